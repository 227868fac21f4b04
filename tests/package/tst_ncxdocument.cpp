/*
 * Tests the navigation (NCX) document against files in a temporary book folder: how a new or
 * missing file is built from a template or from a package's spine, how points are renumbered and
 * saved, how labels are read and written by source path, and how an unreadable file is rebuilt.
 * Before each test, init empties the book folder. Each test then writes fixture bytes, builds an
 * NcxDocument on a path, with or without an OPFDocument, and checks either the parsed file or the
 * document's answers. The ncx helper numbers its points from one, the same way the document itself
 * numbers them.
 */
#include "PackageFixture.h"
#include "common/LogCapture.h"
#include "common/NestedMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"

#include <QDir>
#include <QDomDocumentType>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace PackageFixture;

namespace {
// A navigation file with one point per (src, label) pair.
QByteArray ncx(const QList<QPair<QString, QString>>& points)
{
    // Both the id and the playOrder come from this counter, so the second pair gives id="toc-2"
    // and playOrder="2".
    QString navPoints;
    int number = 0;
    for (const auto& point : points) {
        ++number;
        // The multi-argument arg fills %1 twice, %2 with the source and %3 with the label in a
        // single pass, so text that was just substituted is not scanned again.
        navPoints += QStringLiteral("<navPoint id=\"toc-%1\" playOrder=\"%1\"><navLabel><text>%3"
                                    "</text></navLabel><content src=\"%2\"/></navPoint>")
                         .arg(QString::number(number), point.first, point.second);
    }
    // The head holds only the "generated" meta. After setWQGenerated(false) it is therefore the
    // only meta a test finds, with content "false".
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<ncx version=\"2005-1\"><head><meta name=\"generated\" "
                          "content=\"true\"/></head><docTitle><text/></docTitle>"
                          "<navMap>%1</navMap></ncx>\n")
        .arg(navPoints)
        .toUtf8();
}
} // namespace

// Each private slot is one test. QTest calls init before every one of them, and every one works in
// the same book folder.
class NcxDocumentTest : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests; only its "book" subfolder is cleared between them.
    QTemporaryDir m_dir;

    QString bookFile(const QString& name) const { return m_dir.filePath("book/" + name); }

    // Writes the bytes as content.opf and returns the initialized package, owned by the caller, so
    // a test can pass its raw pointer to an NcxDocument that must link to it or read its spine.
    std::unique_ptr<OPFDocument> openPackage(const QByteArray& bytes)
    {
        writeFile(bookFile("content.opf"), bytes);
        auto document = std::make_unique<OPFDocument>(bookFile("content.opf"));
        document->initialize();
        return document;
    }

    // Values in document order. The NcxDocument itself is also passed here, where a QDomDocument
    // is taken, so in-memory points can be checked without saving.
    QStringList navAttributes(const QDomDocument& document, const QString& attribute)
    {
        return attributes(document, "navPoint", attribute);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Removing the folder and creating it again keeps files from an earlier test, such as
        // toc.ncx or the "plain" file, from reaching the next one.
        QDir(m_dir.filePath("book")).removeRecursively();
        QDir().mkpath(m_dir.filePath("book"));
    }

    void newBookGetsTheTemplate()
    {
        OPFDocument opf(bookFile("content.opf"));
        QVERIFY(opf.initialize());
        // No toc.ncx exists yet, so building the document with a package writes the template to
        // disk straight away, with no call to save.
        NcxDocument document(bookFile("toc.ncx"), &opf);

        const QDomDocument saved = parse(bookFile("toc.ncx"));
        QVERIFY(declares(saved, "UTF-8"));
        QCOMPARE(saved.doctype().name(), QStringLiteral("ncx"));
        QCOMPARE(saved.doctype().publicId(), QStringLiteral("-//NISO//DTD ncx 2005-1//EN"));
        const QDomElement root = saved.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("ncx"));
        QCOMPARE(root.attribute("xmlns"), QStringLiteral("http://www.daisy.org/z3986/2005/ncx/"));
        QCOMPARE(root.attribute("version"), QStringLiteral("2005-1"));
        QCOMPARE(root.attribute("xml:lang"), QStringLiteral("en-US"));
        QCOMPARE(childTags(saved, "ncx"), (QStringList { "head", "docTitle", "navMap" }));
        QCOMPARE(attributes(saved, "meta", "name"),
            (QStringList {
                "dtb:uid", "dtb:depth", "dtb:totalPageCount", "dtb:maxPageNumber", "generated" }));
        // The uid and depth metas are empty, both counts are "0", and "generated" is "true".
        QCOMPARE(attributes(saved, "meta", "content"), (QStringList { "", "", "0", "0", "true" }));
        QCOMPARE(saved.elementsByTagName("text").count(), 1);
        QVERIFY(saved.elementsByTagName("text").item(0).toElement().text().isEmpty());
        QVERIFY(!saved.elementsByTagName("navMap").item(0).hasChildNodes());

        // The package is changed as well: its spine names the "ncx" item, and the manifest gains a
        // single item pointing at toc.ncx.
        const QDomDocument package = parse(bookFile("content.opf"));
        QCOMPARE(package.elementsByTagName("spine").item(0).toElement().attribute("toc"),
            QStringLiteral("ncx"));
        QCOMPARE(attributes(package, "item", "href"), QStringList { "toc.ncx" });
        // getNcxDir is the folder of the NCX file, here the book folder itself. Sources of points
        // are made relative to it.
        QCOMPARE(document.getNcxDir().absolutePath(), QDir(bookFile("")).absolutePath());
    }

    void missingNcxIsMadeFromTheSpine()
    {
        // Of the three spine entries, item-2 carries layout-blank, even with a leading space, and
        // gets no point. Numbering stays gapless: item-3 becomes toc-2 with playOrder 2, and each
        // label is the item's id.
        auto opf = openPackage(opfPackage(QString(),
            "<item id=\"item-1\" href=\"html/a.xhtml\" media-type=\"application/xhtml+xml\"/>"
            "<item id=\"item-2\" href=\"html/blank.xhtml\" media-type=\"application/xhtml+xml\"/>"
            "<item id=\"item-3\" href=\"html/c.xhtml\" media-type=\"application/xhtml+xml\"/>",
            "<itemref idref=\"item-1\" linear=\"yes\" properties=\"page-spread-left\"/>"
            "<itemref idref=\"item-2\" linear=\"yes\" properties=\" layout-blank\"/>"
            "<itemref idref=\"item-3\" linear=\"yes\"/>"));
        NcxDocument document(bookFile("toc.ncx"), opf.get());

        const QDomDocument saved = parse(bookFile("toc.ncx"));
        QCOMPARE(navAttributes(saved, "id"), (QStringList { "toc-1", "toc-2" }));
        QCOMPARE(navAttributes(saved, "playOrder"), (QStringList { "1", "2" }));
        QCOMPARE(
            attributes(saved, "content", "src"), (QStringList { "html/a.xhtml", "html/c.xhtml" }));
        const QDomNodeList texts
            = saved.elementsByTagName("navMap").item(0).toElement().elementsByTagName("text");
        QCOMPARE(texts.item(0).toElement().text(), QStringLiteral("item-1"));
        QCOMPARE(texts.item(1).toElement().text(), QStringLiteral("item-3"));
        // Building the missing file also records its name in the package.
        QCOMPARE(opf->getNcxFile(), QStringLiteral("toc.ncx"));
    }

    void pointsAreNumberedAfterRemoval()
    {
        writeFile(bookFile("toc.ncx"),
            ncx({ { "html/a.xhtml", "A" }, { "html/b.xhtml", "B" }, { "html/c.xhtml", "C" } }));
        // With a null package, the document works from the file alone.
        NcxDocument document(bookFile("toc.ncx"), nullptr);
        // After removal, numbering restarts, so the three new points are toc-1 to toc-3 and do not
        // continue from toc-4. The null label on the third point still produces a point.
        document.removeAllNavPoints();
        document.addNavPoint("html/c.xhtml", "Page-1");
        document.addNavPoint("html/a.xhtml", "Page-2");
        document.addNavPoint("html/b.xhtml", QString());
        document.setWQGenerated(false);
        QVERIFY(document.save());

        const QDomDocument saved = parse(bookFile("toc.ncx"));
        QCOMPARE(navAttributes(saved, "id"), (QStringList { "toc-1", "toc-2", "toc-3" }));
        QCOMPARE(navAttributes(saved, "playOrder"), (QStringList { "1", "2", "3" }));
        QCOMPARE(attributes(saved, "content", "src"),
            (QStringList { "html/c.xhtml", "html/a.xhtml", "html/b.xhtml" }));
        QCOMPARE(attributes(saved, "meta", "content"), QStringList { "false" });
        const QDomElement first = saved.elementsByTagName("navPoint").item(0).toElement();
        QCOMPARE(childTags(saved, "navPoint"), (QStringList { "navLabel", "content" }));
        QCOMPARE(first.firstChildElement("navLabel").firstChildElement("text").text(),
            QStringLiteral("Page-1"));
    }

    void writerMatchesResolvedSourceWithCase()
    {
        writeFile(bookFile("toc.ncx"), ncx({ { "html/a.xhtml", "A" }, { "html/b.xhtml", "B" } }));
        NcxDocument document(bookFile("toc.ncx"), nullptr);
        LogCapture log;
        // The writer resolves "sub/.." and then needs an exact, case-sensitive match against the
        // source, so html/b.xhtml is renamed while HTML/A.xhtml is refused with a warning.
        document.setTextForContent(bookFile("html/sub/../b.xhtml"), "Renamed");
        QVERIFY(log.contains("INFO", "Match found, setting Renamed as page title"));
        QCOMPARE(document.getTextForContent("html/b.xhtml"), QStringLiteral("Renamed"));

        document.setTextForContent(bookFile("HTML/A.xhtml"), "Wrong case");
        QVERIFY(log.contains("WARN", "Wrong case not set."));
        QCOMPARE(document.getTextForContent("html/a.xhtml"), QStringLiteral("A"));
    }

    void readerMatchesWrittenSourceIgnoringCase()
    {
        writeFile(bookFile("toc.ncx"), ncx({ { "html/Page-1.xhtml", "First" } }));
        NcxDocument document(bookFile("toc.ncx"), nullptr);
        // The reader ignores case and accepts a point whose source ends the asked path. That is
        // why "book/html/page-1.xhtml" finds "html/Page-1.xhtml".
        QCOMPARE(document.getTextForContent("HTML/page-1.XHTML"), QStringLiteral("First"));
        QCOMPARE(document.getTextForContent("book/html/page-1.xhtml"), QStringLiteral("First"));
        LogCapture log;
        // When no point matches, the answer is a null string and a warning is logged.
        QVERIFY(document.getTextForContent("html/page-2.xhtml").isNull());
        QVERIFY(log.contains("WARN", "returning null string"));
    }

    void emptyLabelsStayEmpty()
    {
        // An empty label reads as null, and setting text on that point still leaves it reading
        // null.
        writeFile(bookFile("toc.ncx"), ncx({ { "html/a.xhtml", "" } }));
        NcxDocument document(bookFile("toc.ncx"), nullptr);
        QVERIFY(document.getTextForContent("html/a.xhtml").isNull());
        document.setTextForContent(bookFile("html/a.xhtml"), "Named");
        QVERIFY(document.getTextForContent("html/a.xhtml").isNull());
    }

    void pointWithoutContentIsSkipped()
    {
        // The first point has no content element, so it is skipped with a warning naming index 0,
        // and the lookup goes on to the second point.
        writeFile(bookFile("toc.ncx"),
            "<ncx><navMap><navPoint id=\"toc-1\"><navLabel><text>X</text></navLabel>"
            "</navPoint><navPoint id=\"toc-2\"><navLabel><text>Y</text></navLabel>"
            "<content src=\"html/y.xhtml\"/></navPoint></navMap></ncx>");
        NcxDocument document(bookFile("toc.ncx"), nullptr);
        LogCapture log;
        QCOMPARE(document.getTextForContent("html/y.xhtml"), QStringLiteral("Y"));
        QVERIFY(log.contains("WARN", "Content node not found for navPoint 0"));
    }

    void unreadableNcxIsMadeAgain_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // These rows expect an empty reason, and contains() with an empty string is always true,
        // so for them only a non-empty rebuiltBecause is checked.
        QTest::newRow("malformed") << QByteArray("<ncx><navMap><navPoint></ncx>") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
        // The navigation map and the point around the nesting hold three levels.
        for (const int depth : { FileLimits::MARKUP_DEPTH + 1, 100000 }) {
            // A form the package reader accepts must be refused for depth. Any other form must be
            // refused for the reason NestedMarkup gives for it.
            for (const NestedMarkup::Form& form : NestedMarkup::forms(
                     "<ncx><navMap><navPoint>", "</navPoint></navMap></ncx>", depth - 3))
                QTest::addRow("%s, %d levels", qPrintable(form.name), depth)
                    << form.bytes
                    << (form.package ? FileLimits::depthClause() : form.packageRefusal.text());
        }
    }

    // An unreadable file is made again from the template, as a missing one is, and says why
    // (nested too deep where its reader reads it, else in an encoding or with declarations of
    // its own that it does not read); reading it writes nothing, and the next save replaces it.
    void unreadableNcxIsMadeAgain()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        writeFile(bookFile("toc.ncx"), bytes);
        NcxDocument document(bookFile("toc.ncx"), nullptr);
        QVERIFY(!document.rebuiltBecause().isEmpty());
        QVERIFY2(document.rebuiltBecause().contains(reason), qPrintable(document.rebuiltBecause()));
        // Reading the file rebuilt the document in memory only; the file on disk still holds the
        // bytes as written.
        QCOMPARE(readFile(bookFile("toc.ncx")), bytes);
        document.addNavPoint("html/a.xhtml", "A");
        QVERIFY(document.save());
        // The saved file comes back readable, without a rebuild reason, and holds the added point.
        NcxDocument reread(bookFile("toc.ncx"), nullptr);
        QVERIFY(reread.rebuiltBecause().isEmpty());
        QCOMPARE(reread.getTextForContent("html/a.xhtml"), QStringLiteral("A"));
    }

    void saveWithoutPathWritesNothing()
    {
        LogCapture log;
        // With no path, save fails, logs, and leaves the book folder without files.
        NcxDocument document(QString(), nullptr);
        QVERIFY(!document.save());
        QVERIFY(log.contains("INFO", "No NCX file yet, cant save NCX"));
        QVERIFY(QDir(m_dir.filePath("book")).entryList(QDir::Files).isEmpty());
    }

    void templateThatCannotBeWrittenLeavesThePackageLinked()
    {
        // "plain" is an ordinary file, so plain/toc.ncx cannot be written. Save fails, yet the
        // package still names toc.ncx.
        writeFile(bookFile("plain"), "not a folder");
        OPFDocument opf(bookFile("content.opf"));
        opf.initialize();
        NcxDocument document(bookFile("plain/toc.ncx"), &opf);
        QVERIFY(!document.save());
        QCOMPARE(opf.getNcxFile(), QStringLiteral("toc.ncx"));
    }

    // Of the points whose source ends the path, whatever its length, the first one answers.
    void readerTakesTheFirstMatchingPoint_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("label");
        // The asked path is book/html/page-1.xhtml. Here both sources end it, and the first gives
        // "one".
        QTest::newRow("longer source first") << "html/page-1.xhtml"
                                             << "page-1.xhtml"
                                             << "one";
        // PAGE-1.xhtml ends the path when case is ignored, so the shorter source, listed first,
        // answers.
        QTest::newRow("shorter source first") << "PAGE-1.xhtml"
                                              << "html/page-1.xhtml"
                                              << "one";
        QTest::newRow("same source twice") << "html/page-1.xhtml"
                                           << "html/page-1.xhtml"
                                           << "one";
        // other/page-1.xhtml does not end the path, but "1.XHTML" does, since matching compares
        // text and not folder names. The second point answers with "two".
        QTest::newRow("only the second ends it") << "other/page-1.xhtml"
                                                 << "1.XHTML"
                                                 << "two";
        // The first source is longer than the path, and the empty second source matches nothing,
        // so the answer is null. An empty label column stands for null.
        QTest::newRow("source longer than the path") << "x/book/html/page-1.xhtml"
                                                     << ""
                                                     << "";
    }

    void readerTakesTheFirstMatchingPoint()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, label);
        writeFile(bookFile("toc.ncx"), ncx({ { first, "one" }, { second, "two" } }));
        NcxDocument document(bookFile("toc.ncx"), nullptr);
        // Matches the empty label column to the null string that a failed lookup returns.
        QCOMPARE(document.getTextForContent("book/html/page-1.xhtml"),
            label.isEmpty() ? QString() : label);
    }

    // A point's source and label are the first content and text elements within it, in
    // document order, also where points nest: the first point whose source ends the path
    // answers.
    void nestedPointsTakeTheFirstContentAndLabelWithin_data()
    {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("forA");
        QTest::addColumn<QString>("forB");
        const QString a = "<navLabel><text>A</text></navLabel><content src=\"html/a.xhtml\"/>";
        const QString b = "<navLabel><text>B</text></navLabel><content src=\"html/b.xhtml\"/>";
        QTest::newRow("within, after the content")
            << "<navPoint>" + a + "<navPoint>" + b + "</navPoint></navPoint>"
            << "A"
            << "B";
        // The outer point's first content in document order is the inner html/b.xhtml, and its
        // first text is A. The outer point comes first, so b gives "A" and a matches no point.
        QTest::newRow("within, before the content")
            << "<navPoint><navLabel><text>A</text></navLabel><navPoint>" + b
                + "</navPoint><content src=\"html/a.xhtml\"/></navPoint>"
            << ""
            << "A";
        // The outer and the inner point both take B and html/b.xhtml, so a finds nothing.
        QTest::newRow("within, before the label")
            << "<navPoint><navPoint>" + b + "</navPoint>" + a + "</navPoint>"
            << ""
            << "B";
        // The outer point's first text is C, from a point without content, and its first content
        // is html/b.xhtml, 300 levels deeper. So b gives "C".
        QTest::newRow("deep within, after a point without content")
            << "<navPoint><navPoint><navLabel><text>C</text></navLabel></navPoint><navPoint>"
                + QString("<navPoint>").repeated(300) + b + QString("</navPoint>").repeated(300)
                + "</navPoint>" + a + "</navPoint>"
            << ""
            << "C";
    }

    void nestedPointsTakeTheFirstContentAndLabelWithin()
    {
        QFETCH(QString, points);
        QFETCH(QString, forA);
        QFETCH(QString, forB);
        // Written with no head, only a navigation map around the points.
        writeFile(bookFile("toc.ncx"), "<ncx><navMap>" + points.toUtf8() + "</navMap></ncx>");
        NcxDocument document(bookFile("toc.ncx"), nullptr);
        QCOMPARE(document.getTextForContent("html/a.xhtml"), forA.isEmpty() ? QString() : forA);
        QCOMPARE(document.getTextForContent("html/b.xhtml"), forB.isEmpty() ? QString() : forB);
    }

    void pointsFollowTheNavigationMap()
    {
        writeFile(bookFile("toc.ncx"), ncx({ { "html/a.xhtml", "A" }, { "html/b.xhtml", "B" } }));
        NcxDocument document(bookFile("toc.ncx"), nullptr);
        QCOMPARE(document.getTextForContent("html/a.xhtml"), QStringLiteral("A"));
        // An added point can be found at once without saving, and its id continues the numbering
        // as toc-3.
        document.addNavPoint("html/c.xhtml", "C");
        QCOMPARE(document.getTextForContent("html/c.xhtml"), QStringLiteral("C"));
        QCOMPARE(navAttributes(document, "id").last(), QStringLiteral("toc-3"));

        // After removal, lookups miss, and the next point starts again at toc-1.
        document.removeAllNavPoints();
        QVERIFY(document.getTextForContent("html/a.xhtml").isNull());
        document.addNavPoint("html/b.xhtml", "Again");
        QCOMPARE(document.getTextForContent("html/b.xhtml"), QStringLiteral("Again"));
        QCOMPARE(navAttributes(document, "id"), QStringList { "toc-1" });
    }

    void everyItemOfASpineIdGetsAPoint()
    {
        // The manifest uses id "a" twice and the spine names an id "missing". Each manifest item
        // carrying a spine id gets a point, in spine order and then manifest order, and "missing"
        // gets none. Play orders stay 1 to 3.
        auto opf = openPackage(opfPackage(QString(),
            "<item id=\"a\" href=\"html/a.xhtml\" media-type=\"application/xhtml+xml\"/>"
            "<item id=\"b\" href=\"html/b.xhtml\" media-type=\"application/xhtml+xml\"/>"
            "<item id=\"a\" href=\"html/a2.xhtml\" media-type=\"application/xhtml+xml\"/>",
            "<itemref idref=\"b\" linear=\"yes\"/><itemref idref=\"missing\" linear=\"yes\"/>"
            "<itemref idref=\"a\" linear=\"yes\"/>"));
        NcxDocument document(bookFile("toc.ncx"), opf.get());
        QCOMPARE(attributes(parse(bookFile("toc.ncx")), "content", "src"),
            (QStringList { "html/b.xhtml", "html/a.xhtml", "html/a2.xhtml" }));
        QCOMPARE(navAttributes(document, "playOrder"), (QStringList { "1", "2", "3" }));
    }
};

STORIOLA_TEST(NcxDocumentTest)

#include "tst_ncxdocument.moc"
