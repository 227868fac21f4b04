/*
 * Builds one document nested a given number of levels deep and encodes it in several forms: plain
 * UTF-8, an entity that opens elements, and UTF-16 or UTF-32 in both byte orders without a
 * byte-order mark, each of these with and without an XML declaration. Each Form carries flags that
 * tell tests how a reader should treat it.
 */
#include "common/NestedMarkup.h"

#include <QTextCodec>

#include <memory>

QByteArray NestedMarkup::withoutMark(const QString& text, const char* codec)
{
    const std::unique_ptr<QTextEncoder> encoder(
        QTextCodec::codecForName(codec)->makeEncoder(QTextCodec::IgnoreHeader));
    return encoder->fromUnicode(text);
}

QList<NestedMarkup::Form> NestedMarkup::forms(
    const QByteArray& before, const QByteArray& after, int levels)
{
    const QByteArray nested = before + QByteArray("<b>").repeated(levels) + "Deepest"
        + QByteArray("</b>").repeated(levels) + after;
    // Every use of the entity opens an element; the end tags close them in the document.
    const QByteArray byEntity = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!DOCTYPE nested [<!ENTITY open \"<b>\">]>\n"
        + before + QByteArray("&open;").repeated(levels) + "Deepest"
        + QByteArray("</b>").repeated(levels) + after;
    // The UTF-8 form is read as XML and by the package's reader; the entity form is not read to
    // its depth as XML, and the package's reader refuses it for its own declarations.
    QList<Form> forms { { QStringLiteral("UTF-8"), nested, true, false, true, Refusal() },
        { QStringLiteral("an entity that opens an element"), byEntity, false, true, false,
            Refusal(Refusal::Kind::OwnDeclarations) } };
    const struct
    {
        const char* codec;
        const char* declared;
        bool package;
    } encodings[] = { { "UTF-16LE", "UTF-16", true }, { "UTF-16BE", "UTF-16", true },
        { "UTF-32LE", "UTF-32", false }, { "UTF-32BE", "UTF-32", false } };
    for (const auto& encoding : encodings) {
        const QString name = QString::fromLatin1(encoding.codec);
        const Refusal refusal = encoding.package ? Refusal() : Refusal::encoding(name);
        forms.append({ name + QStringLiteral(" without a mark"),
            withoutMark(QString::fromUtf8(nested), encoding.codec), true, false, encoding.package,
            refusal });
        // The declaration names UTF-16 or UTF-32 without a byte order and is encoded together with
        // the document.
        const QByteArray declaration
            = QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding.declared + "\"?>\n";
        forms.append({ name + QStringLiteral(" without a mark, declared"),
            withoutMark(QString::fromUtf8(declaration + nested), encoding.codec), true, false,
            encoding.package, refusal });
    }
    return forms;
}
