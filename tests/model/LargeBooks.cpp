/*
 * Builds a small saved children's book, then inflates its files on disk to sizes the tests choose.
 * The edits add manifest items, navigation points, repeated spine references and copied pages, and
 * grow pages and stylesheets. Each edit reads a file whole, changes its bytes and writes it back
 * through rewrite. grow inserts generated pieces before a marker and pads with spaces, so the file
 * ends at an exact byte count. pageHrefs finds the pages from the package's manifest and spine
 * with regular expressions. Failures are printed on stderr and turned into false. digests hashes
 * every file so tests can compare folders before and after.
 */
#include "LargeBooks.h"

#include "common/TestFiles.h"
#include "layout/Layout.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <memory>

namespace LargeBooks {

namespace {

// Always returns false, so callers can write "return fail(...)" or chain it after || as the last
// step.
bool fail(const QString& what)
{
    std::fprintf(stderr, "LargeBooks: %s\n", qPrintable(what));
    return false;
}

// The text grown to exactly bytes: count pieces made by piece(i, room) go in before the
// marker, each given an equal share of the room there is (room: how many bytes it may add to
// its shortest form), and white space fills what is left.
bool grow(QByteArray* text, const QByteArray& marker, int count, qint64 bytes,
    const std::function<QByteArray(int index, int room)>& piece)
{
    // The last marker is used. In a stylesheet, that means the insertion goes before the final
    // newline that makeCostlyPages appends.
    const int at = text->lastIndexOf(marker);
    if (at < 0)
        return fail(QStringLiteral("no %1 to grow before").arg(QString::fromLatin1(marker)));
    // Each piece is measured in its shortest form, with room 0. What is left between that and the
    // target is the room to share out.
    qint64 shortest = 0;
    for (int i = 0; i < count; ++i)
        shortest += piece(i, 0).size();
    const qint64 room = bytes - text->size() - shortest;
    if (room < 0)
        return fail(QStringLiteral("%1 pieces do not fit into %2 bytes").arg(count).arg(bytes));
    // Worked example: a 1000-byte text, a target of 10000 and 10 pieces of 50 bytes give room 8500
    // and a share of 850 each. The pieces then add 9000, and no padding is needed. With count 0
    // the whole gap becomes padding.
    const int share = count > 0 ? int(qMin<qint64>(room / count, 1 << 20)) : 0;
    QByteArray added;
    added.reserve(int(bytes - text->size()));
    for (int i = 0; i < count; ++i)
        added += piece(i, share);
    // Whatever integer division and the 1 MiB cap per piece left over becomes spaces after the
    // last piece.
    added += QByteArray(int(bytes - text->size() - added.size()), ' ');
    text->insert(at, added);
    // This check catches any piece that did not grow by exactly the room it was given.
    return text->size() == bytes || fail(QStringLiteral("the size came out wrong"));
}

QByteArray filled(int room)
{
    // Words, as a page's or a label's text has them.
    static const QByteArray words("the moon rose over the quiet sea and the small boat ");
    QByteArray text;
    // Repeats the words and then cuts, so the result is exactly room bytes long; room 0 gives an
    // empty text.
    while (text.size() < room)
        text += words;
    text.truncate(room);
    return text;
}

// Grown pages hold only TAGS elements. ABSENT tags never appear in them and open each generated
// stylesheet rule.
const char* const TAGS[] = { "div", "p", "span", "em", "b", "i", "u", "s" };
const int TAG_COUNT = int(sizeof(TAGS) / sizeof(TAGS[0]));
const char* const ABSENT[] = { "h1", "h2", "h3", "h4", "h5", "h6", "table", "ul" };
const int ABSENT_TAGS = int(sizeof(ABSENT) / sizeof(ABSENT[0]));

bool rewrite(const QString& path, const std::function<bool(QByteArray*)>& change)
{
    QByteArray bytes = readFile(path);
    // An empty read counts as a failure, so an empty file is never passed to change.
    if (bytes.isEmpty())
        return fail(QStringLiteral("%1 could not be read").arg(path));
    return change(&bytes) && writeFile(path, bytes);
}

// The hrefs of the package's pages in their order, and the manifest id of the first.
QStringList pageHrefs(const QByteArray& package, QString* firstId = nullptr)
{
    const QString text = QString::fromUtf8(package);
    // Maps manifest ids to hrefs. The pattern needs id before href within the item and a
    // self-closing tag.
    QMap<QString, QString> hrefs;
    const QRegularExpression item(
        QStringLiteral("<item [^>]*id=\"([^\"]+)\"[^>]*href=\"([^\"]+)\"[^>]*/>"));
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        hrefs.insert(match.captured(1), match.captured(2));
    }
    QStringList pages;
    const QRegularExpression itemref(QStringLiteral("<itemref [^>]*idref=\"([^\"]+)\""));
    for (auto it = itemref.globalMatch(text); it.hasNext();) {
        const QString id = it.next().captured(1);
        const QString href = hrefs.value(id);
        // Skips spine entries whose href is not .html, including ids missing from the manifest,
        // which give an empty href.
        if (!href.endsWith(QLatin1String(".html")))
            continue;
        // Only the first HTML page's id is reported.
        if (pages.isEmpty() && firstId)
            *firstId = id;
        pages << href;
    }
    return pages;
}

// The page grown to exactly bytes with elements more elements, all siblings in its body, each
// with a line of text.
bool growPage(const QString& page, int elements, qint64 bytes)
{
    return rewrite(page, [&](QByteArray* markup) {
        return grow(markup, "</body>", elements, bytes, [](int i, int room) {
            // For example, i = 9 gives "<p class=\"c9\">", then room bytes of words, then "</p>"
            // and a newline. The class numbers repeat every 97 elements.
            const QByteArray tag(TAGS[i % TAG_COUNT]);
            return "<" + tag + " class=\"c" + QByteArray::number(i % 97) + "\">" + filled(room)
                + "</" + tag + ">\n";
        });
    });
}

} // namespace

QString savedBook(const QString& folder)
{
    using namespace Velbin;
    BookMetadata record;
    record.title = QStringLiteral("Moon");
    record.bookType = KIDS_BOOK;
    record.layoutType = BOOKLAYOUT_SINGLEPAGE;
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->createBook(record, folder));
    if (!book)
        return QString();
    for (int i = 0; i < 2; ++i) {
        // The pictures go in a sibling folder, the book folder's path plus "-art", outside the
        // book itself.
        const QString picture = folder + QStringLiteral("-art/p%1.png").arg(i + 1);
        QDir().mkpath(QFileInfo(picture).absolutePath());
        QImage image(120, 192, QImage::Format_RGB32);
        // Hues 0 and 120 give the two pages clearly different colours.
        image.fill(QColor::fromHsv(i * 120, 200, 200));
        if (!image.save(picture))
            return QString();
        Page* page = book->insertImagePage(KIDS_BOOK, i);
        // The picture is placed on the left side of each page's layout, at index i.
        page->getLayout()->updateImagePath(picture, QString(), QRect(), LEFT_PAGE);
    }
    // The pictures are prepared for the pages before the book is saved.
    if (!QTest::qWaitFor(
            [&book] { return !ScaleImageThread::isProcessing() && book->isSaveEnabled(); }, 60000))
        return QString();
    return book->save() ? book->getOPFFilePath() : QString();
}

bool addManifestItems(const QString& opf, int items, qint64 bytes)
{
    return rewrite(opf, [&](QByteArray* package) {
        return grow(package, "</manifest>", items, bytes, [](int i, int room) {
            // The room is filled with x characters in the href's file name. For example, i = 3 and
            // room 2 give "html/images/extra-3-xx.png".
            return QStringLiteral("<item id=\"extra-%1\" href=\"html/images/extra-%1-%2.png\" "
                                  "media-type=\"image/png\"/>\n")
                .arg(i)
                .arg(QString(room, QLatin1Char('x')))
                .toUtf8();
        });
    });
}

bool addNavigationPoints(const QString& opf, int points, qint64 bytes)
{
    const QStringList pages = pageHrefs(readFile(opf));
    if (pages.isEmpty())
        return fail(QStringLiteral("the book has no page"));
    // toc.ncx is looked for in the package's own folder.
    const QString ncx = QFileInfo(opf).dir().filePath(QStringLiteral("toc.ncx"));
    return rewrite(ncx, [&](QByteArray* navigation) {
        // A book saved without its navigation rebuilt has an empty map.
        navigation->replace("<navMap/>", "<navMap></navMap>");
        return grow(navigation, "</navMap>", points, bytes, [&pages](int i, int room) {
            // For example, i = 0 gives id extra-0 and playOrder 100, with "Part 100 " followed by
            // room bytes of words as its label. Every point links to the first page.
            return QStringLiteral("<navPoint id=\"extra-%1\" playOrder=\"%2\"><navLabel><text>"
                                  "Part %2 %3</text></navLabel><content src=\"%4\"/></navPoint>\n")
                .arg(i)
                .arg(i + 100)
                .arg(QString::fromLatin1(filled(room)), pages.first())
                .toUtf8();
        });
    });
}

bool repeatFirstPage(const QString& opf, int times, qint64 pageBytes)
{
    QString id;
    const QStringList pages = pageHrefs(readFile(opf), &id);
    if (pages.isEmpty())
        return fail(QStringLiteral("the book has no page"));
    const QString page = QFileInfo(opf).dir().filePath(pages.first());
    // The first page is grown once, and only then is its spine reference repeated. Because of &&,
    // a failed growth leaves the package untouched.
    return growPage(page, PAGE_ELEMENTS, pageBytes) && rewrite(opf, [&](QByteArray* package) {
        const QByteArray itemref = QStringLiteral("<itemref idref=\"%1\"/>").arg(id).toUtf8();
        const int at = package->indexOf("</spine>");
        if (at < 0)
            return fail(QStringLiteral("the package has no spine"));
        package->insert(at, itemref.repeated(times));
        return true;
    });
}

bool makeCostlyPages(const QString& opf, qint64 bytes)
{
    const QDir folder = QFileInfo(opf).dir();
    const QStringList pages = pageHrefs(readFile(opf));
    if (pages.isEmpty())
        return fail(QStringLiteral("the book has no page"));
    for (const QString& href : pages) {
        const QString page = folder.filePath(href);
        const QRegularExpression link(
            QStringLiteral("<link [^>]*href=\"([^\"]*mrvk-wq-style-[^\"]+\\.css)\""));
        const QString sheet = QFileInfo(page).dir().filePath(
            link.match(QString::fromUtf8(readFile(page))).captured(1));
        if (!QFileInfo(sheet).isFile())
            return fail(QStringLiteral("%1 links no stylesheet of its own").arg(page));
        if (!growPage(page, PAGE_ELEMENTS, bytes))
            return false;
        const bool sheetGrown = rewrite(sheet, [&](QByteArray* css) {
            // The appended newline becomes the marker, so the rules land at the end of the sheet.
            css->append("\n");
            return grow(css, "\n", SHEET_RULES, bytes, [](int i, int room) {
                // A tag the page does not have, then two it has: every element of the page
                // is matched against the rules of its tag, each looking back along all of
                // its siblings before it fails.
                return QByteArray(ABSENT[i % ABSENT_TAGS]) + " ~ "
                    + QByteArray(TAGS[(i / TAG_COUNT) % TAG_COUNT]) + " ~ "
                    + QByteArray(TAGS[i % TAG_COUNT]) + " { color: #"
                    + QByteArray::number(0x100000 + i, 16) + "; }" + QByteArray(room, ' ') + "\n";
            });
        });
        // Each page and its stylesheet are grown to the same bytes, one page at a time. The first
        // failure stops the loop, and pages already changed stay changed.
        if (!sheetGrown)
            return false;
    }
    return true;
}

bool addPages(const QString& opf, int count)
{
    const QDir folder = QFileInfo(opf).dir();
    QString firstId;
    const QStringList pages = pageHrefs(readFile(opf), &firstId);
    if (pages.isEmpty())
        return fail(QStringLiteral("the book has no page"));
    const QString page = folder.filePath(pages.first());
    const QString markup = QString::fromUtf8(readFile(page));
    const QRegularExpression link(
        QStringLiteral("<link [^>]*href=\"([^\"]*mrvk-wq-style-[^\"]+\\.css)\""));
    // Each added page is a copy of the first page, with its link pointed at its own copy of the
    // first page's stylesheet.
    const QString sheetHref = link.match(markup).captured(1);
    const QString sheet = QFileInfo(page).dir().filePath(sheetHref);
    if (sheetHref.isEmpty() || !QFileInfo(sheet).isFile())
        return fail(QStringLiteral("%1 links no stylesheet of its own").arg(page));
    const QByteArray sheetBytes = readFile(sheet);
    QByteArray items;
    QByteArray itemrefs;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("added-%1").arg(i);
        // For example, a first page "html/page1.html" and i = 0 give "html/added-0.html".
        const QString pageHref
            = QFileInfo(pages.first()).path() + QLatin1Char('/') + name + QStringLiteral(".html");
        const QString copySheetHref = QFileInfo(sheetHref).path() + QLatin1Char('/')
            + QStringLiteral("mrvk-wq-style-") + name + QStringLiteral(".css");
        QString copy = markup;
        // Every occurrence of the stylesheet href in the copied markup is replaced.
        copy.replace(sheetHref, copySheetHref);
        // The page path is relative to the package folder, and the sheet path is relative to the
        // page's folder, as link hrefs are.
        if (!writeFile(folder.filePath(pageHref), copy.toUtf8())
            || !writeFile(QFileInfo(page).dir().filePath(copySheetHref), sheetBytes))
            return fail(QStringLiteral("%1 could not be written").arg(pageHref));
        items += QStringLiteral(
            "<item id=\"%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>\n")
                     .arg(name, pageHref)
                     .toUtf8();
        itemrefs += QStringLiteral("<itemref idref=\"%1\"/>\n").arg(name).toUtf8();
    }
    // All page files are written before the package is touched. The manifest items and spine
    // references then go in with a single rewrite.
    return rewrite(opf, [&](QByteArray* package) {
        const int manifest = package->indexOf("</manifest>");
        if (manifest < 0)
            return fail(QStringLiteral("the package has no manifest"));
        package->insert(manifest, items);
        // The spine is looked up only after the manifest insertion, because that insertion shifts
        // every position after it.
        const int spine = package->indexOf("</spine>");
        if (spine < 0)
            return fail(QStringLiteral("the package has no spine"));
        package->insert(spine, itemrefs);
        return true;
    });
}

QMap<QString, QByteArray> digests(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Walks subdirectories and includes hidden and system files. Keys are paths relative to the
    // folder, and values are SHA-256 digests of the contents.
    QDirIterator it(
        folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path),
            QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256));
    }
    return files;
}

} // namespace LargeBooks
