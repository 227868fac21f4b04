/*
 * Builds XML documents that declare one entity q, a run of Q, and use it many times, placing the
 * DOCTYPE after any XML declaration in before. readingAs sizes the uses to a target length,
 * usedTimes takes an explicit count, and inEveryEncoding wraps a document in a fixed list of
 * encodings.
 */
#include "common/EntityMarkup.h"

#include "common/NestedMarkup.h"
#include "foundation/FileLimits.h"

#include <QTextCodec>

namespace {
// The declaration of the entity, after the XML declaration that before may start with.
QByteArray declared(const QByteArray& before, int each)
{
    // The cut falls just after the first ?>, so the DOCTYPE follows the XML declaration as XML
    // requires.
    const int prolog = before.startsWith("<?xml") ? before.indexOf("?>") + 2 : 0;
    return before.left(prolog) + "<!DOCTYPE document [<!ENTITY q \"" + QByteArray(each, 'Q')
        + "\">]>" + before.mid(prolog);
}

const QByteArray USE = "&q;";
} // namespace

QByteArray EntityMarkup::readingAs(
    const QByteArray& before, const QByteArray& after, qint64 length, int each)
{
    const QByteArray head = declared(before, each);
    // Counted as written: with the byte-order mark a page is written with (a length about a
    // page's limit), none for the package's kind (a length about its limit).
    const int mark = length <= FileLimits::PAGE_BYTES + 1 ? FileLimits::MARK_BYTES : 0;
    // What the uses and the filler must fill once the mark, the head and after are counted.
    const qint64 room = length - mark - head.size() - after.size();
    // Each use costs its three written bytes plus the each bytes it reads as; with room 12040 and
    // each 4000, uses is 3 (3 × 4003 = 12009) and filler is 31 bytes of x.
    const int uses = int(room / (USE.size() + each));
    const int filler = int(room - qint64(uses) * (USE.size() + each));
    return head + USE.repeated(uses) + QByteArray(filler, 'x') + after;
}

QByteArray EntityMarkup::usedTimes(
    const QByteArray& before, const QByteArray& after, int uses, int each)
{
    return declared(before, each) + USE.repeated(uses) + after;
}

QList<EntityMarkup::Encoded> EntityMarkup::inEveryEncoding(const QByteArray& document)
{
    const auto declaration = [](const char* encoding) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>";
    };
    const QString text = QString::fromLatin1(document);
    const QString utf16 = QString::fromLatin1(declaration("UTF-16")) + text;
    // The marked UTF-16 forms put the mark bytes in front of withoutMark's output, and the
    // unmarked forms use that output alone.
    QList<Encoded> forms {
        { QStringLiteral("UTF-8"), document },
        { QStringLiteral("UTF-8 with its mark"), "\xef\xbb\xbf" + document },
        { QStringLiteral("UTF-16LE with its mark"),
            "\xff\xfe" + NestedMarkup::withoutMark(utf16, "UTF-16LE") },
        { QStringLiteral("UTF-16BE with its mark"),
            "\xfe\xff" + NestedMarkup::withoutMark(utf16, "UTF-16BE") },
        { QStringLiteral("UTF-16LE without a mark"), NestedMarkup::withoutMark(utf16, "UTF-16LE") },
        { QStringLiteral("UTF-16BE without a mark"), NestedMarkup::withoutMark(utf16, "UTF-16BE") },
        { QStringLiteral("Latin-1, declared"), declaration("ISO-8859-1") + document },
        { QStringLiteral("IBM037 after a declaration in ASCII"),
            declaration("IBM037") + QTextCodec::codecForName("IBM037")->fromUnicode(text) },
        { QStringLiteral("UTF-8, declared in more than 200 bytes"),
            "<?xml version=\"1.0\"" + QByteArray(300, ' ') + "encoding=\"UTF-8\"?>" + document },
    };
    return forms;
}
