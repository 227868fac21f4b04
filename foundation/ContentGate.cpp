#include "foundation/ContentGate.h"

#include "foundation/DocumentType.h"
#include "foundation/FileLimits.h"
#include "foundation/InlinePictures.h"
#include "foundation/MarkupReader.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace {

// The first bytes of the fonts a page may name: TrueType (two forms), OpenType, a collection of
// either, WOFF and WOFF 2.
bool isFont(const QByteArray& head)
{
    static const QList<QByteArray> signatures = { QByteArrayLiteral("\x00\x01\x00\x00"),
        QByteArrayLiteral("true"), QByteArrayLiteral("typ1"), QByteArrayLiteral("OTTO"),
        QByteArrayLiteral("ttcf"), QByteArrayLiteral("wOFF"), QByteArrayLiteral("wOF2") };
    for (const QByteArray& signature : signatures) {
        if (head.startsWith(signature))
            return true;
    }
    return false;
}

QByteArray pictureType(const QByteArray& format)
{
    if (format == "pbm" || format == "pgm" || format == "ppm")
        return QByteArrayLiteral("image/x-portable-anymap");
    return QByteArrayLiteral("image/") + format;
}

// Markup, by its first character past white space, in any text a page's bytes decode to.
bool isMarkup(const QString& text)
{
    for (const QChar c : text) {
        if (c == QChar(0xfeff) || c.isSpace())
            continue;
        return c == QLatin1Char('<');
    }
    return false;
}

} // namespace

ContentGate::Verdict ContentGate::of(const QByteArray& head, qint64 size)
{
    Verdict verdict;
    const QByteArray format = PictureReader::formatOf(head);
    if (!format.isEmpty()) {
        verdict.why = size > FileLimits::PICTURE_BYTES ? Refusal::pictureTooLarge(size) : Refusal();
        verdict.kind = verdict.why.isNull() ? Kind::Picture : Kind::Refused;
        verdict.contentType = pictureType(format);
        return verdict;
    }
    if (isFont(head)) {
        verdict.why = size > FileLimits::FILE_BYTES
            ? Refusal::tooLarge(size, FileLimits::FILE_BYTES)
            : Refusal();
        verdict.kind = verdict.why.isNull() ? Kind::Font : Kind::Refused;
        verdict.contentType = QByteArrayLiteral("application/octet-stream");
        return verdict;
    }
    // A drawing, an icon file ...: the reason a picture gets, where a page shows it as one.
    const Refusal::Kind named = PictureReader::contentRefusal(head);
    if (named != Refusal::Kind::None) {
        verdict.why = Refusal(named);
        return verdict;
    }
    // Markup in whichever text its bytes are read as: the one a page's bytes decode to, and the
    // bytes as ASCII (a declaration that names an encoding is written so).
    const QString text = MarkupReader::pageText(head);
    if (isMarkup(text) || isMarkup(QString::fromLatin1(head.left(HEAD_SIZE)))) {
        const int root = DocumentType::rootStart(text);
        const bool page = root >= 0
            && text.midRef(root + 1, 4).compare(QLatin1String("html"), Qt::CaseInsensitive) == 0
            && (root + 5 >= text.size() || DocumentType::endsName(text.at(root + 5)));
        verdict.why = !page                 ? Refusal(Refusal::Kind::Markup)
            : size > FileLimits::PAGE_BYTES ? Refusal::tooLarge(size, FileLimits::PAGE_BYTES)
                                            : Refusal();
        verdict.kind = verdict.why.isNull() ? Kind::Page : Kind::Refused;
        verdict.contentType = QByteArrayLiteral("application/xhtml+xml; charset=utf-8");
        return verdict;
    }
    // What is left may only be a stylesheet, within a stylesheet's limit; and text holds no
    // character zero: bytes that decode to one are of some other kind.
    if (size > FileLimits::PAGE_BYTES) {
        verdict.why = Refusal::tooLarge(size, FileLimits::PAGE_BYTES);
        return verdict;
    }
    if (text.contains(QChar(0))) {
        verdict.why = Refusal(Refusal::Kind::OtherContent);
        return verdict;
    }
    verdict.kind = Kind::StyleSheet;
    verdict.contentType = QByteArrayLiteral("text/css; charset=utf-8");
    return verdict;
}

QString ContentGate::styleSheetText(const QByteArray& bytes)
{
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec) {
        // The one rule a stylesheet names its encoding by, at its very start; an encoding that
        // does not read it as ASCII (UTF-16 named in a file written a byte a character) is
        // passed over, as CSS passes it over.
        static const QRegularExpression charset(
            QStringLiteral("^@charset \"([A-Za-z0-9._:-]+)\";"));
        const QRegularExpressionMatch match = charset.match(QString::fromLatin1(bytes.left(64)));
        QTextCodec* named
            = match.hasMatch() ? QTextCodec::codecForName(match.captured(1).toLatin1()) : nullptr;
        if (named && named->toUnicode(bytes.left(match.capturedLength())) == match.captured(0))
            codec = named;
    }
    if (codec) {
        QString text = codec->toUnicode(bytes);
        if (text.startsWith(QChar(0xfeff)))
            text.remove(0, 1);
        return text;
    }
    // Else UTF-8; a file that is not (an older one written in the locale's encoding) reads as
    // ISO 8859-1, every byte a character.
    QTextCodec::ConverterState state;
    const QString text
        = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return QString::fromLatin1(bytes);
}

QByteArray ContentGate::servedStyleSheet(const QByteArray& bytes)
{
    return InlinePictures::withoutForeignData(styleSheetText(bytes)).toUtf8();
}

QString ContentGate::markupClause()
{
    return tr("it holds markup that is no page (a drawing, a feed, a transform or the like), which "
              "no page of a book is given");
}

QString ContentGate::otherClause()
{
    return tr("it is neither a picture, a font nor a stylesheet that the program reads");
}
