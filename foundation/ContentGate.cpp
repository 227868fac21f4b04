#include "foundation/ContentGate.h"

#include "foundation/DocumentType.h"
#include "foundation/FileLimits.h"
#include "foundation/InlinePictures.h"
#include "foundation/MarkupReader.h"

#include <QRegularExpression>
#include <QSet>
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

// A byte-order mark, and the codec of the text after it.
struct ByteOrderMark
{
    QByteArray bytes;
    QByteArray codec;
};

// In the order the toolkit looks for them: a UTF-32 mark in little-endian order starts as a
// UTF-16 one does.
const ByteOrderMark MARKS[] = {
    { QByteArrayLiteral("\x00\x00\xFE\xFF"), QByteArrayLiteral("UTF-32BE") },
    { QByteArrayLiteral("\xFF\xFE\x00\x00"), QByteArrayLiteral("UTF-32LE") },
    { QByteArrayLiteral("\xFE\xFF"), QByteArrayLiteral("UTF-16BE") },
    { QByteArrayLiteral("\xFF\xFE"), QByteArrayLiteral("UTF-16LE") },
    { QByteArrayLiteral("\xEF\xBB\xBF"), QByteArrayLiteral("UTF-8") },
};

// The mark the bytes start with; null without one.
const ByteOrderMark* markOf(const QByteArray& bytes)
{
    for (const ByteOrderMark& mark : MARKS) {
        if (bytes.startsWith(mark.bytes))
            return &mark;
    }
    return nullptr;
}

QByteArray markBytesOf(const QByteArray& codec)
{
    for (const ByteOrderMark& mark : MARKS) {
        if (mark.codec == codec)
            return mark.bytes;
    }
    return QByteArray();
}

// Neither reads nor writes a mark of its own: the mark is the stylesheet's, kept apart.
QString decodedIn(const QByteArray& bytes, QTextCodec* codec)
{
    return QTextDecoder(codec, QTextCodec::IgnoreHeader).toUnicode(bytes);
}

QByteArray encodedIn(const QString& text, QTextCodec* codec)
{
    return QTextEncoder(codec, QTextCodec::IgnoreHeader).fromUnicode(text);
}

// The one rule a stylesheet names its encoding by, at its very start, as CSS writes it.
const QRegularExpression& charsetRule()
{
    static const QRegularExpression rule(QStringLiteral("^@charset \"([A-Za-z0-9._:-]+)\";"));
    return rule;
}

// The codec the "@charset" rule at the start of the bytes names; null without one, or when
// that codec does not read the rule as written (UTF-16 named in a file written a byte a
// character), which CSS passes over.
QTextCodec* charsetRuleCodec(const QByteArray& bytes)
{
    const QRegularExpressionMatch match = charsetRule().match(QString::fromLatin1(bytes.left(64)));
    QTextCodec* named
        = match.hasMatch() ? QTextCodec::codecForName(match.captured(1).toLatin1()) : nullptr;
    if (named && named->toUnicode(bytes.left(match.capturedLength())) == match.captured(0))
        return named;
    return nullptr;
}

// The codec the text's own "@charset" rule names, when the rule, written in it, reads itself.
QTextCodec* charsetRuleCodecOfText(const QString& text)
{
    const QRegularExpressionMatch match = charsetRule().match(text.left(64));
    QTextCodec* named
        = match.hasMatch() ? QTextCodec::codecForName(match.captured(1).toLatin1()) : nullptr;
    if (named && charsetRuleCodec(encodedIn(match.captured(0), named)) == named)
        return named;
    return nullptr;
}

QByteArray encoded(const QString& text, const ContentGate::StyleSheetEncoding& encoding)
{
    QTextCodec* codec = QTextCodec::codecForName(encoding.codec);
    if (!codec)
        return QByteArray();
    const bool marked = encoding.by == ContentGate::StyleSheetEncoding::By::ByteOrderMark;
    return (marked ? markBytesOf(encoding.codec) : QByteArray()) + encodedIn(text, codec);
}

// The characters of the text, each once and in their order, that the codec does not give
// back as they were.
QStringList charactersNotHeld(const QString& text, const QByteArray& codecName)
{
    QStringList characters;
    QTextCodec* codec = QTextCodec::codecForName(codecName);
    if (!codec)
        return characters;
    QSet<QString> seen;
    for (int i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        i += character.size() - 1;
        if (seen.contains(character))
            continue;
        seen.insert(character);
        if (decodedIn(encodedIn(character, codec), codec) != character)
            characters << character;
    }
    return characters;
}

uint codeOf(const QString& character)
{
    return character.size() == 2 ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                                 : character.at(0).unicode();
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

QString ContentGate::styleSheetText(const QByteArray& bytes, StyleSheetEncoding* encoding)
{
    StyleSheetEncoding found;
    QString text;
    if (const ByteOrderMark* mark = markOf(bytes)) {
        found.by = StyleSheetEncoding::By::ByteOrderMark;
        found.codec = mark->codec;
        text = decodedIn(bytes.mid(mark->bytes.size()), QTextCodec::codecForName(mark->codec));
    } else if (QTextCodec* named = charsetRuleCodec(bytes)) {
        found.by = StyleSheetEncoding::By::CharsetRule;
        found.codec = named->name();
        text = named->toUnicode(bytes);
    } else {
        // Else UTF-8; a file that is not (an older one written in the locale's encoding)
        // reads as ISO 8859-1, every byte a character.
        QTextCodec::ConverterState state;
        text
            = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
        if (state.invalidChars != 0 || state.remainingChars != 0) {
            found.by = StyleSheetEncoding::By::NotUtf8;
            found.codec = QByteArrayLiteral("ISO-8859-1");
            text = QString::fromLatin1(bytes);
        }
    }
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    if (encoding)
        *encoding = found;
    return text;
}

QByteArray ContentGate::styleSheetBytes(
    const QString& text, const StyleSheetEncoding& encoding, QString* refusal)
{
    if (refusal)
        refusal->clear();
    StyleSheetEncoding target;
    if (encoding.by == StyleSheetEncoding::By::ByteOrderMark) {
        target = encoding;
    } else if (QTextCodec* named = charsetRuleCodecOfText(text)) {
        target.by = StyleSheetEncoding::By::CharsetRule;
        target.codec = named->name();
    } else if (encoding.by == StyleSheetEncoding::By::NotUtf8) {
        target = encoding;
    }
    QByteArray bytes = encoded(text, target);
    if (styleSheetText(bytes) == text)
        return bytes;
    // Text in ISO 8859-1 whose bytes happen to be UTF-8 throughout would read as UTF-8: it is
    // written in UTF-8 then, which reads back as it is.
    if (target.by == StyleSheetEncoding::By::NotUtf8 && QString::fromLatin1(bytes) == text) {
        bytes = text.toUtf8();
        if (styleSheetText(bytes) == text)
            return bytes;
    }
    if (refusal) {
        const QString codec = QString::fromLatin1(target.codec);
        const QStringList unheld = charactersNotHeld(text, target.codec);
        QStringList named;
        for (const QString& character : unheld) {
            named << QStringLiteral("\"%1\" (U+%2)")
                         .arg(character,
                             QStringLiteral("%1")
                                 .arg(codeOf(character), 4, 16, QLatin1Char('0'))
                                 .toUpper());
        }
        *refusal = unheld.isEmpty()
            ? tr("written in %1, it would not read back as the same text").arg(codec)
            : tr("the encoding it is written in, %1, cannot hold %2: write them as CSS escapes "
                 "(such as %3) or leave them out")
                  .arg(codec, named.join(QStringLiteral(", ")),
                      QStringLiteral("\\%1 ").arg(codeOf(unheld.first()), 0, 16));
    }
    return QByteArray();
}

QString ContentGate::styleSheetEditRefusal(const QByteArray& bytes)
{
    const Verdict verdict = of(bytes.left(HEAD_SIZE), bytes.size());
    if (verdict.kind == Kind::Picture || verdict.kind == Kind::Font)
        return tr("it holds a picture or a font, not the text of a stylesheet");
    if (verdict.kind == Kind::Page)
        return Refusal(Refusal::Kind::Page).text();
    StyleSheetEncoding encoding;
    const QString text = styleSheetText(bytes, &encoding);
    if (text.contains(QChar(0)))
        return tr("it holds a character zero, which is no text");
    if (!verdict.served())
        return verdict.why.text();
    if (styleSheetBytes(text, encoding) != bytes)
        return tr("some of its bytes are no text in %1, the encoding it is read in, and a save "
                  "would change them")
            .arg(QString::fromLatin1(encoding.codec));
    return QString();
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
