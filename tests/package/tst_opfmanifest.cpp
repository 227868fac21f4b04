/*
 * Tests how OPFDocument edits the manifest, spine and guide. This covers adding and removing items
 * and pages, how item ids are generated, page-property bits and their text, the table-of-contents
 * page and its guide reference, the NCX link, and the cover. The package sits at book/content.opf,
 * so an href such as "../outside.xhtml" points out of the book folder, and init() removes that
 * folder before each test. item() and itemref() build manifest and spine markup, open() writes a
 * package and initializes it once, and ids() collects one attribute from every element of a tag in
 * document order.
 */
#include "PackageFixture.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "package/OPFDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace PackageFixture;

namespace {
// Media type of added pages; item() uses the same default.
const QString XHTML = QStringLiteral("application/xhtml+xml");

// Builds one manifest item whose media type defaults to XHTML.
QString item(const QString& id, const QString& href,
    const QString& mediaType = QStringLiteral("application/xhtml+xml"))
{
    return QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"%3\"/>")
        .arg(id, href, mediaType);
}

// A null properties argument writes no properties attribute at all. An empty, non-null one writes
// properties="". Every itemref is linear="yes".
QString itemref(const QString& idref, const QString& properties = QString())
{
    const QString extra
        = properties.isNull() ? QString() : QStringLiteral(" properties=\"%1\"").arg(properties);
    return QStringLiteral("<itemref idref=\"%1\" linear=\"yes\"%2/>").arg(idref, extra);
}

// One guide reference of type toc pointing at toc.xhtml, the href of the "toc" item in
// openWithToc.
const QString TOC_GUIDE = QStringLiteral(
    "<guide><reference type=\"toc\" title=\"Contents\" href=\"toc.xhtml\"/></guide>");
} // namespace

class OPFManifestTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // One level below the temporary folder, so the folder itself lies outside the book.
    QString opfPath() const { return m_dir.filePath(QStringLiteral("book/content.opf")); }
    // Absolute path of a file inside the book folder.
    QString bookFile(const QString& name) const { return m_dir.filePath("book/" + name); }

    // Metadata comes last because most tests need only manifest, spine and guide.
    std::unique_ptr<OPFDocument> open(const QString& manifest, const QString& spine,
        const QString& guide = QString(), const QString& metadata = QString())
    {
        writeFile(opfPath(), opfPackage(metadata, manifest, spine, guide));
        auto document = std::make_unique<OPFDocument>(opfPath());
        document->initialize();
        return document;
    }

    // A book with a table-of-contents page listed first in the spine, and two pages.
    std::unique_ptr<OPFDocument> openWithToc()
    {
        writeFile(bookFile("toc.xhtml"), "<html/>");
        return open(item("toc", "toc.xhtml") + item("ncx", "toc.ncx", "application/x-dtbncx+xml")
                + item("item-2", "html/a.xhtml") + item("item-3", "html/b.xhtml"),
            itemref("toc") + itemref("item-2") + itemref("item-3", "page-spread-left"), TOC_GUIDE);
    }

    // Returns an empty string for an element that lacks the attribute.
    QStringList ids(const OPFDocument& document, const QString& tag, const QString& attribute)
    {
        QStringList values;
        const QDomNodeList elements = document.elementsByTagName(tag);
        for (int i = 0; i < elements.count(); ++i)
            values.append(elements.item(i).toElement().attribute(attribute));
        return values;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Clears files left in the book by earlier tests.
        QDir(m_dir.filePath("book")).removeRecursively();
    }

    // An href already listed returns that item's id, and neither the id nor the media type changes
    // even with update set. Null and empty hrefs both give an empty result and add nothing.
    void listedHrefKeepsItsItem()
    {
        auto document = open(item("cover-image", "cover-image.png", "image/png"), QString());
        QCOMPARE(document->addManifestItem("cover-image.png", "other", "image/jpeg", true),
            QStringLiteral("cover-image"));
        QCOMPARE(ids(*document, "item", "id"), QStringList { "cover-image" });
        QCOMPARE(ids(*document, "item", "media-type"), QStringList { "image/png" });
        QCOMPARE(document->addManifestItem(QString(), "x", XHTML, true), QString());
        QCOMPARE(document->addManifestItem("", "x", XHTML, true), QString());
    }

    // The candidate id is "item-" plus the manifest's child count, and the comment node counts.
    // Three children give item-3, and after it is added, four give item-4.
    void generatedIdCountsManifestChildren()
    {
        auto document
            = open(item("ncx", "toc.ncx") + "<!-- fonts -->" + item("f", "f.ttf"), QString());
        QCOMPARE(document->addManifestItem("html/a.xhtml", QString(), XHTML, false),
            QStringLiteral("item-3"));
        QCOMPARE(document->addManifestItem("html/b.xhtml", QString(), XHTML, false),
            QStringLiteral("item-4"));
    }

    // Three children make item-3 the candidate, but it is taken, so the count moves on to item-4.
    // item-2 is never reached, so its being taken does not matter.
    void generatedIdSkipsAnIdThatStays()
    {
        auto document = open(
            item("ncx", "toc.ncx") + item("item-3", "fonts/a.ttf") + item("item-2", "fonts/b.ttf"),
            QString());
        QCOMPARE(document->addManifestItem("html/a.xhtml", QString(), XHTML, false),
            QStringLiteral("item-4"));
        QCOMPARE(ids(*document, "item", "id").count("item-3"), 1);
    }

    // Asking for a taken id without update gives a null id, logs the clash, and leaves the
    // existing item untouched.
    void idClashWithoutUpdateIsRefused()
    {
        auto document = open(item("toc", "old.xhtml"), QString());
        LogCapture log;
        const QString id = document->addManifestItem("new.xhtml", "toc", XHTML, false);
        QVERIFY(id.isNull());
        QVERIFY(log.contains("ERROR", "ID clash while adding manifest item: toc"));
        QCOMPARE(ids(*document, "item", "href"), QStringList { "old.xhtml" });
    }

    // With update, the clashing item keeps its id and takes the new href and media type.
    void idClashWithUpdateRepointsTheItem()
    {
        auto document = open(item("cover-image", "cover-image.jpg", "image/jpg"), QString());
        QCOMPARE(document->addManifestItem("cover-image.png", "cover-image", "image/png", true),
            QStringLiteral("cover-image"));
        QCOMPARE(ids(*document, "item", "href"), QStringList { "cover-image.png" });
        QCOMPARE(ids(*document, "item", "media-type"), QStringList { "image/png" });
    }

    // The empty manifest makes the first id item-0. The second call finds the href listed and
    // reuses item-0, but still adds a second itemref. Bits 0 give no properties attribute and a
    // null read; bits 16 give " layout-blank".
    void repeatedPageGivesOneItemAndTwoItemrefs()
    {
        auto document = open(QString(), QString());
        document->addPage("html/a.xhtml", 0);
        document->addPage("html/a.xhtml", 16);
        QCOMPARE(ids(*document, "item", "id"), QStringList { "item-0" });
        QCOMPARE(ids(*document, "itemref", "idref"), (QStringList { "item-0", "item-0" }));
        QCOMPARE(document->getPageCount(), 2);
        QVERIFY(document->getPageProperties(0).isNull());
        QCOMPARE(document->getPageProperties(1), QStringLiteral(" layout-blank"));
        const QDomElement plain = document->elementsByTagName("itemref").item(0).toElement();
        QVERIFY(!plain.hasAttribute("properties"));
    }

    // A null href yields no manifest id, so no itemref is added.
    void refusedItemGivesNoItemref()
    {
        auto document = open(item("item-0", "fonts/a.ttf"), QString());
        document->addSpineItem(QString(), 4);
        QCOMPARE(document->getPageCount(), 0);
    }

    // Bit 1 is facing-page-left, 2 facing-page-right, 4 page-spread-left, 8 page-spread-right and
    // 16 layout-blank. At most one pairing token is written, in the priority spread-left,
    // spread-right, facing-left, facing-right: 11 = 8+2+1 gives spread-right. The blank token is
    // always appended after a space, so 16 alone keeps a leading space and 20 = 16+4 gives two
    // tokens. Bit 32 is ignored.
    void pagePropertyString_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("facing left") << 1 << "facing-page-left";
        QTest::newRow("facing right") << 2 << "facing-page-right";
        QTest::newRow("spread left") << 4 << "page-spread-left";
        QTest::newRow("spread right") << 8 << "page-spread-right";
        QTest::newRow("spread left wins over facing left") << 5 << "page-spread-left";
        QTest::newRow("spread right wins over facing") << 11 << "page-spread-right";
        QTest::newRow("facing left wins over facing right") << 3 << "facing-page-left";
        QTest::newRow("spread left and blank") << 20 << "page-spread-left layout-blank";
        QTest::newRow("blank alone keeps its space") << 16 << " layout-blank";
        QTest::newRow("bits beyond the five") << 32 << "";
    }

    void pagePropertyString()
    {
        QFETCH(int, bits);
        QFETCH(QString, text);
        QCOMPARE(OPFDocument::getPagePropertyString(bits), text);
    }

    // Tokens are split on spaces only, and empty tokens from leading or doubled spaces are
    // skipped. Each exact lowercase known token ORs in its bit, so both pairing tokens survive
    // (1+8 = 9). A tab leaves one unknown token, so that row gives 0.
    void pagePropertiesFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bits");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("spread left") << "page-spread-left" << 4;
        QTest::newRow("two pairing tokens") << "facing-page-left page-spread-right" << 9;
        QTest::newRow("leading space") << " layout-blank" << 16;
        QTest::newRow("double spaces") << "page-spread-right  layout-blank " << 24;
        QTest::newRow("capitals") << "LAYOUT-BLANK" << 0;
        QTest::newRow("unknown tokens ignored") << "rendition:spread-none facing-page-right" << 2;
        QTest::newRow("tab is no separator") << "facing-page-left\tlayout-blank" << 0;
    }

    void pagePropertiesFromString()
    {
        QFETCH(QString, text);
        QFETCH(int, bits);
        QCOMPARE(OPFDocument::getPagePropertiesFromString(text), bits);
    }

    // Pages follow itemref order, and each path is the matching item's href as written, with
    // percent-escapes kept. An itemref naming no item still counts as a page but has a null path.
    // Indexes below 0 or past the end give null.
    void pagesReadInSpineOrder()
    {
        auto document = open(item("a", "html/a%20b.xhtml") + item("b", "html/b.xhtml"),
            itemref("b", "facing-page-right") + itemref("a") + itemref("missing"));
        QCOMPARE(document->getPageCount(), 3);
        QCOMPARE(document->getPagePath(0), QStringLiteral("html/b.xhtml"));
        QCOMPARE(document->getPagePath(1), QStringLiteral("html/a%20b.xhtml"));
        QVERIFY(document->getPagePath(2).isNull());
        QVERIFY(document->getPagePath(3).isNull());
        QVERIFY(document->getPagePath(-1).isNull());
        QCOMPARE(document->getPageProperties(0), QStringLiteral("facing-page-right"));
        QVERIFY(document->getPageProperties(7).isNull());
    }

    // An absolute path inside the book and a relative path with "." and ".." both resolve to a
    // listed href. Each delete removes the item and its itemref. An unlisted path changes nothing.
    void deletePageTakesAbsoluteAndRelativePaths()
    {
        auto document = open(
            item("a", "html/a.xhtml") + item("b", "html/b.xhtml"), itemref("a") + itemref("b"));
        document->deletePage(bookFile("html/a.xhtml"));
        document->deletePage("html/./sub/../b.xhtml");
        QVERIFY(document->elementsByTagName("item").isEmpty());
        QCOMPARE(document->getPageCount(), 0);
        document->deletePage("html/none.xhtml");
    }

    // Every href or path that resolves outside the book folder is refused with a null result and a
    // warning. That includes a relative path whose ".." climbs out after one level and an absolute
    // path elsewhere on the system. Both items stay.
    void deleteManifestItemStaysInsideTheBook()
    {
        auto document = open(item("up", "../outside.xhtml") + item("abs", "/etc/passwd"),
            itemref("up") + itemref("abs"));
        LogCapture log;
        QVERIFY(document->deleteManifestItem("../outside.xhtml").isNull());
        QVERIFY(document->deleteManifestItem(m_dir.filePath("outside.xhtml")).isNull());
        QVERIFY(document->deleteManifestItem("/etc/passwd").isNull());
        QVERIFY(document->deleteManifestItem("html/../../outside.xhtml").isNull());
        QCOMPARE(ids(*document, "item", "id"), (QStringList { "up", "abs" }));
        QVERIFY(!log.messages("WARN").isEmpty());
    }

    // An unknown id only warns; a known one removes the item.
    void deleteManifestItemByIdWarnsWhenMissing()
    {
        auto document = open(item("a", "html/a.xhtml"), QString());
        LogCapture log;
        document->deleteManifestItemById("zz");
        QVERIFY(log.contains("WARN", "No manifest item found with id zz"));
        document->deleteManifestItemById("a");
        QVERIFY(document->elementsByTagName("item").isEmpty());
    }

    // On reading, the spine entry for the guide's toc page is not counted. Page 0 is the next
    // itemref, and it is not reported as the toc page.
    void readingDropsTheTocPageFromTheSpine()
    {
        auto document = openWithToc();
        QCOMPARE(document->getTocPath(), QStringLiteral("toc.xhtml"));
        QCOMPARE(document->getPageCount(), 2);
        QCOMPARE(document->getPagePath(0), QStringLiteral("html/a.xhtml"));
        QVERIFY(!document->isTocPage(0));
    }

    // removeAllPages keeps the toc and ncx items. addTocPage puts the toc itemref first, and new
    // page items follow in the order added. isTocPage counts the toc itemref as page 0, and index
    // 3 lies past the end. Reading the saved file drops the toc again, leaving 2 pages, and bits 8
    // come back as page-spread-right.
    void saveCycleKeepsTheTocPageFirst()
    {
        auto document = openWithToc();
        document->removeAllPages();
        document->addTocPage();
        document->addPage("html/b.xhtml", 8);
        document->addPage("html/a.xhtml", 0);
        QVERIFY(document->save());

        const QDomDocument saved = parse(opfPath());
        const QStringList idrefs = attributes(saved, "itemref", "idref");
        QCOMPARE(idrefs.size(), 3);
        QCOMPARE(idrefs.first(), QStringLiteral("toc"));
        QCOMPARE(attributes(saved, "item", "href"),
            (QStringList { "toc.xhtml", "toc.ncx", "html/b.xhtml", "html/a.xhtml" }));
        QVERIFY(document->isTocPage(0));
        QVERIFY(!document->isTocPage(1));
        QVERIFY(!document->isTocPage(3));

        OPFDocument reread(opfPath());
        QVERIFY(reread.initialize());
        QCOMPARE(reread.getPageCount(), 2);
        QCOMPARE(reread.getPagePath(0), QStringLiteral("html/b.xhtml"));
        QCOMPARE(reread.getPageProperties(0), QStringLiteral("page-spread-right"));
    }

    // The toc itemref exists on disk but is dropped on read. addTocPage reuses the item whose href
    // matches the guide, whatever its id, and a second call adds no second itemref.
    void addTocPageUsesTheListedItem()
    {
        auto document = open(item("contents", "toc.xhtml"), itemref("contents"), TOC_GUIDE);
        QCOMPARE(document->getPageCount(), 0);
        document->addTocPage();
        document->addTocPage();
        QCOMPARE(ids(*document, "itemref", "idref"), QStringList { "contents" });
    }

    void removeAllPagesKeepsNonPageItems()
    {
        auto document = openWithToc();
        document->addTocPage();
        document->removeAllPages();
        QCOMPARE(document->getPageCount(), 0);
        QCOMPARE(ids(*document, "item", "id"), (QStringList { "toc", "ncx" }));
        QCOMPARE(document->getTocPath(), QStringLiteral("toc.xhtml"));
    }

    // With two guide elements no page counts as the toc page, and the guide count is logged.
    void isTocPageNeedsExactlyOneGuide()
    {
        auto document = open(item("toc", "toc.xhtml"), QString(), TOC_GUIDE + TOC_GUIDE);
        document->addTocPage();
        QCOMPARE(document->getPageCount(), 1);
        LogCapture log;
        QVERIFY(!document->isTocPage(0));
        QVERIFY(log.contains("DEBUG", "OPF has 2 guide items"));
    }

    // Pointing the toc at its current href leaves the serialised document identical and the file
    // on disk.
    void setTocWithTheSameHrefChangesNothing()
    {
        auto document = openWithToc();
        const QString before = document->toString();
        document->setToc("toc.xhtml");
        QCOMPARE(document->toString(), before);
        QVERIFY(QFile::exists(bookFile("toc.xhtml")));
    }

    // The existing "toc" item and the single guide reference are repointed, and no second item is
    // added. The old file is deleted only when save writes a package that no longer names it.
    void setTocWithANewHrefRepointsAndTheSaveDeletesTheOldPage()
    {
        auto document = openWithToc();
        document->setToc("contents.xhtml");
        QCOMPARE(document->getTocPath(), QStringLiteral("contents.xhtml"));
        QCOMPARE(document->elementsByTagName("reference").count(), 1);
        QCOMPARE(
            document->getManifestItem("toc").attribute("href"), QStringLiteral("contents.xhtml"));
        QCOMPARE(ids(*document, "item", "id").count("toc"), 1);
        // The old page goes when the package that no longer names it is written.
        QVERIFY(QFile::exists(bookFile("toc.xhtml")));
        QVERIFY(document->save());
        QVERIFY(!QFile::exists(bookFile("toc.xhtml")));
    }

    // The old toc lies outside the book, so it is not deleted and a warning is logged. The toc is
    // still repointed.
    void setTocNeverDeletesOutsideTheBook()
    {
        writeFile(m_dir.filePath("precious.xhtml"), "<html/>");
        const QString guide = QStringLiteral(
            "<guide><reference type=\"toc\" title=\"Contents\" href=\"../precious.xhtml\"/>"
            "</guide>");
        auto document = open(item("toc", "../precious.xhtml"), QString(), guide);
        LogCapture log;
        document->setToc("toc.xhtml");
        QVERIFY(QFile::exists(m_dir.filePath("precious.xhtml")));
        QCOMPARE(document->getTocPath(), QStringLiteral("toc.xhtml"));
        QVERIFY(!log.messages("WARN").isEmpty());
    }

    // QFile::link makes book/linked a symbolic link to a folder outside the book. The old href
    // goes through it, and the file it reaches must survive setToc.
    void setTocNeverFollowsALinkOutOfTheBook()
    {
        writeFile(m_dir.filePath("outside/precious.xhtml"), "<html/>");
        QDir(m_dir.filePath("book")).mkpath(".");
        QVERIFY(QFile::link(m_dir.filePath("outside"), bookFile("linked")));
        const QString guide = QStringLiteral("<guide><reference type=\"toc\" title=\"Contents\" "
                                             "href=\"linked/../linked/precious.xhtml\"/></guide>");
        auto document = open(item("toc", "linked/../linked/precious.xhtml"), QString(), guide);
        document->setToc("toc.xhtml");
        QVERIFY(QFile::exists(m_dir.filePath("outside/precious.xhtml")));
    }

    // Without a guide, setToc appends one after spine holding a single toc reference titled
    // "Contents", and adds a toc item with the XHTML media type.
    void setTocOnABookWithoutGuide()
    {
        auto document = open(item("item-0", "html/a.xhtml"), itemref("item-0"));
        document->setToc("toc.xhtml");
        QVERIFY(document->save());
        const QDomDocument saved = parse(opfPath());
        QCOMPARE(childTags(saved, "package"),
            (QStringList { "metadata", "manifest", "spine", "guide" }));
        const QDomElement reference = saved.elementsByTagName("reference").item(0).toElement();
        QCOMPARE(reference.attribute("type"), QStringLiteral("toc"));
        QCOMPARE(reference.attribute("title"), QStringLiteral("Contents"));
        QCOMPARE(reference.attribute("href"), QStringLiteral("toc.xhtml"));
        QCOMPARE(document->getManifestItem("toc").attribute("media-type"), XHTML);
    }

    // A reference to a file with no manifest item is replaced rather than duplicated, and a toc
    // item is added for the new href.
    void setTocReplacesAStaleReference()
    {
        const QString guide = QStringLiteral(
            "<guide><reference type=\"toc\" title=\"Contents\" href=\"gone.xhtml\"/></guide>");
        auto document = open(QString(), QString(), guide);
        document->setToc("toc.xhtml");
        QCOMPARE(document->elementsByTagName("reference").count(), 1);
        QCOMPARE(document->getTocPath(), QStringLiteral("toc.xhtml"));
        QCOMPARE(document->getManifestItem("toc").attribute("href"), QStringLiteral("toc.xhtml"));
    }

    // A blank href removes the reference but leaves an empty guide. It also removes the toc item
    // and its itemref, while the file stays on disk.
    void setTocWithBlanksRemovesTheToc()
    {
        auto document = openWithToc();
        document->addTocPage();
        document->setToc("  ");
        QCOMPARE(document->elementsByTagName("guide").count(), 1);
        QVERIFY(!document->elementsByTagName("guide").item(0).hasChildNodes());
        QVERIFY(document->getManifestItem("toc").isNull());
        QCOMPARE(ids(*document, "itemref", "idref"), (QStringList { "item-2", "item-3" }));
        QVERIFY(document->getTocPath().isEmpty());
        QVERIFY(QFile::exists(bookFile("toc.xhtml")));
    }

    // With no NCX linked, setNcx adds an item with id "ncx" and the NCX media type, and sets the
    // spine's toc attribute. It also writes the package at once: parse reads the file without any
    // save call.
    void setNcxLinksOnceAndWrites()
    {
        auto document = open(QString(), QString());
        QVERIFY(document->getNcxFile().isNull());
        document->setNcx("toc.ncx");
        QCOMPARE(document->getNcxFile(), QStringLiteral("toc.ncx"));
        const QDomDocument saved = parse(opfPath());
        QCOMPARE(saved.elementsByTagName("spine").item(0).toElement().attribute("toc"),
            QStringLiteral("ncx"));
        QCOMPARE(
            attributes(saved, "item", "media-type"), QStringList { "application/x-dtbncx+xml" });
    }

    // The spine already names an item in its toc attribute, so nothing changes and the file is not
    // rewritten. getNcxFile returns that item's href.
    void setNcxLeavesALinkedPackageAlone()
    {
        writeFile(opfPath(),
            opfPackage(QString(), item("nav", "nav/toc.ncx"), QString(), QString(), "toc=\"nav\""));
        OPFDocument document(opfPath());
        document.initialize();
        const QByteArray before = readFile(opfPath());
        LogCapture log;
        document.setNcx("toc.ncx");
        QVERIFY(log.contains("DEBUG", "NCX already present."));
        QCOMPARE(readFile(opfPath()), before);
        QCOMPARE(document.getNcxFile(), QStringLiteral("nav/toc.ncx"));

        // An item with id "ncx" exists, but the spine has no toc attribute. setNcx leaves
        // getNcxFile null here.
        auto other = open(item("ncx", "other.ncx"), QString());
        other->setNcx("toc.ncx");
        QVERIFY(other->getNcxFile().isNull());
    }

    // The href keeps the suffix's case, while the media type comes from the lowercased suffix: PNG
    // gives image/png, and jpg and jpeg each keep their own name. An absolute path inside the book
    // becomes an href relative to it.
    void coverItem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("mediaType");
        QTest::newRow("capital suffix") << "cover-image.PNG"
                                        << "cover-image.PNG"
                                        << "image/png";
        QTest::newRow("jpg stays jpg") << "cover-image.jpg"
                                       << "cover-image.jpg"
                                       << "image/jpg";
        QTest::newRow("absolute path") << "<book>/images/cover-image.jpeg"
                                       << "images/cover-image.jpeg"
                                       << "image/jpeg";
    }

    // setCover writes both the cover meta, naming the item id, and the manifest item. getCover
    // reads both back through the meta.
    void coverItem()
    {
        QFETCH(QString, path);
        QFETCH(QString, href);
        QFETCH(QString, mediaType);
        path.replace("<book>", m_dir.filePath("book"));
        auto document = open(QString(), QString());
        document->setCover(Velbin::CoverImage("cover-image", path));
        QCOMPARE(document->getMetadata("cover", true), QStringLiteral("cover-image"));
        const QDomElement item = document->getManifestItem("cover-image");
        QCOMPARE(item.attribute("href"), href);
        QCOMPARE(item.attribute("media-type"), mediaType);
        const Velbin::CoverImage cover = document->getCover();
        QCOMPARE(cover.getCoverItemId(), QStringLiteral("cover-image"));
        QCOMPARE(cover.getCoverPath(), href);
    }

    // A new path repoints the one cover item, and a null path leaves it as it was. Three calls
    // still leave one item and one cover meta.
    void coverChangesKeepOneItem()
    {
        auto document = open(QString(), QString());
        document->setCover(Velbin::CoverImage("cover-image", "cover-image.jpg"));
        document->setCover(Velbin::CoverImage("cover-image", "cover-image.png"));
        document->setCover(Velbin::CoverImage("cover-image", QString()));
        QCOMPARE(ids(*document, "item", "href"), QStringList { "cover-image.png" });
        QCOMPARE(ids(*document, "meta", "name"), QStringList { "cover" });
    }

    void missingCoverReadsEmpty_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("manifest");
        QTest::newRow("no meta") << "" << item("cover-image", "c.png", "image/png");
        QTest::newRow("meta without item")
            << "<meta name=\"cover\" content=\"cover-image\"/>" << item("x", "c.png", "image/png");
        QTest::newRow("meta without content") << "<meta name=\"cover\"/>"
                                              << "<item href=\"c.png\" media-type=\"image/png\"/>";
    }

    // A missing meta, a meta naming no item, or a meta with no content each give an empty id and
    // path.
    void missingCoverReadsEmpty()
    {
        QFETCH(QString, metadata);
        QFETCH(QString, manifest);
        auto document = open(manifest, QString(), QString(), metadata);
        const Velbin::CoverImage cover = document->getCover();
        QVERIFY(cover.getCoverItemId().isEmpty());
        QVERIFY(cover.getCoverPath().isEmpty());
    }

    void emptyIdNeverMatches_data()
    {
        QTest::addColumn<QString>("manifest");
        QTest::newRow("item without id")
            << "<item href=\"html/a.xhtml\" media-type=\"application/xhtml+xml\"/>";
        QTest::newRow("item with an empty id") << item("", "html/a.xhtml");
    }

    // Neither an empty nor a null id matches an item lacking an id or having an empty one. A real
    // id is still found after such an item.
    void emptyIdNeverMatches()
    {
        QFETCH(QString, manifest);
        auto document = open(manifest + item("b", "html/b.xhtml"), QString());
        QVERIFY(document->getManifestItem("").isNull());
        QVERIFY(document->getManifestItem(QString()).isNull());
        QCOMPARE(document->getManifestItem("b").attribute("href"), QStringLiteral("html/b.xhtml"));
    }

    // The toc reference has no href, so setToc with a null href removes the reference. The item
    // without an href is not taken for the toc page, and it and its itemref stay.
    void tocReferenceWithoutHrefRemovesNoItem()
    {
        const QString guide
            = QStringLiteral("<guide><reference type=\"toc\" title=\"Contents\"/></guide>");
        auto document = open(
            "<item id=\"font\" media-type=\"application/x-font-ttf\"/>", itemref("font"), guide);
        document->setToc(QString());
        QVERIFY(document->elementsByTagName("reference").isEmpty());
        QCOMPARE(ids(*document, "item", "id"), QStringList { "font" });
        QCOMPARE(ids(*document, "itemref", "idref"), QStringList { "font" });
    }

    // With shared ids each lookup takes the first match. Page 1's itemref therefore resolves to
    // the first item. Deleting by id removes only the first item, after which the second answers
    // for "a". deleteSpineItem likewise removes only the first itemref, the one with properties.
    void sharedKeysFallToTheNextElement()
    {
        auto document = open(item("a", "html/a.xhtml") + item("a", "html/b.xhtml"),
            itemref("a", "facing-page-left") + itemref("a"));
        QCOMPARE(document->getPagePath(1), QStringLiteral("html/a.xhtml"));
        document->deleteManifestItemById("a");
        QCOMPARE(document->getManifestItem("a").attribute("href"), QStringLiteral("html/b.xhtml"));
        document->deleteSpineItem("a");
        QCOMPARE(document->getPageCount(), 1);
        QVERIFY(document->getPageProperties(0).isNull());
        QCOMPARE(document->getPagePath(0), QStringLiteral("html/b.xhtml"));
    }

    // Each save takes the pages out and lists them again: the generated ids come out the same.
    void repeatedSaveCyclesGiveTheSameIds()
    {
        // Items toc and ncx fill two manifest slots, so page ids run item-2 to item-41. The page
        // list rotates each cycle, yet position alone sets the id. Three cycles leave 42 items: no
        // page item is left over from an earlier cycle.
        auto document = openWithToc();
        QStringList pages;
        for (int i = 0; i < 40; ++i)
            pages << QStringLiteral("html/Page-%1.xhtml").arg(i);
        for (int cycle = 0; cycle < 3; ++cycle) {
            document->removeAllPages();
            document->addTocPage();
            for (const QString& page : qAsConst(pages))
                document->addPage(page, 0);
            QCOMPARE(document->getPageCount(), pages.size() + 1);
            QCOMPARE(document->getPagePath(0), QStringLiteral("toc.xhtml"));
            QCOMPARE(document->getPagePath(40), pages.last());
            QCOMPARE(document->getManifestItem("item-2").attribute("href"), pages.first());
            QCOMPARE(document->getManifestItem("item-41").attribute("href"), pages.last());
            QVERIFY(document->isTocPage(0));
            pages.move(0, pages.size() - 1);
        }
        QCOMPARE(ids(*document, "item", "id").size(), 42);
    }

    void plainDomChangesAreSeen()
    {
        // Plain QDom edits made outside the document's methods show up in later lookups. The
        // document keeps no cached view of the manifest or spine.
        auto document = open(
            item("a", "html/a.xhtml") + item("b", "html/b.xhtml"), itemref("a") + itemref("b"));
        QCOMPARE(document->getPagePath(1), QStringLiteral("html/b.xhtml"));
        QDomElement manifest = document->elementsByTagName("manifest").item(0).toElement();
        QDomElement added = document->createElement("item");
        added.setAttribute("id", "c");
        added.setAttribute("href", "html/c.xhtml");
        manifest.appendChild(added);
        QCOMPARE(document->getManifestItem("c").attribute("href"), QStringLiteral("html/c.xhtml"));

        manifest.removeChild(document->getManifestItem("a"));
        QVERIFY(document->getManifestItem("a").isNull());
        // With item "a" gone, page 0's itemref names no item, so its path is null.
        QVERIFY(document->getPagePath(0).isNull());
        QDomElement spine = document->elementsByTagName("spine").item(0).toElement();
        spine.removeChild(spine.lastChildElement("itemref"));
        QCOMPARE(document->getPageCount(), 1);
        // Two children are left in the manifest.
        QCOMPARE(document->addManifestItem("html/d.xhtml", QString(), XHTML, false),
            QStringLiteral("item-2"));
    }
};

STORIOLA_TEST(OPFManifestTest)

#include "tst_opfmanifest.moc"
