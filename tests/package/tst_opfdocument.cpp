/*
 * Tests how OPFDocument builds, reads, refuses and saves a package, and how it reads and writes
 * metadata. Each test writes bytes to content.opf in a temporary folder and opens them through
 * open() or openMetadata(), which call initialize once. It then changes the document through its
 * own methods, saves, and parses the written file again to compare its shape. init() deletes the
 * file before each test, so a new-package test never sees a file left by an earlier one.
 * FileSizeLimit shrinks the process's file-size limit for one scope, so a save can be made to fail
 * part-way.
 */
#include "PackageFixture.h"
#include "common/LogCapture.h"
#include "common/NestedMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "foundation/FileTransaction.h"
#include "foundation/Refusal.h"
#include "package/OPFDocument.h"
#include "package/PackageUtils.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <sys/resource.h>

#include <csignal>
#include <memory>

using namespace PackageFixture;

namespace {
// Expected value of both the root's xmlns and the metadata's xmlns:opf in a new package.
const QString OPF_NAMESPACE = QStringLiteral("http://www.idpf.org/2007/opf");

// Lets no process write files beyond a size, so that a save fails half-way the way a full
// disk makes it fail.
class FileSizeLimit
{
public:
    // Saves the current RLIMIT_FSIZE and SIGXFSZ handler so the destructor can put both back. With
    // SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the test process.
    // Only the soft limit is lowered; the hard limit is copied through unchanged.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before the old handler comes back, so no write can raise SIGXFSZ under the
    // default action while the small limit still holds.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    // Limits in force before the constructor ran.
    rlimit m_previous;
    // Handler that std::signal returned for SIGXFSZ.
    void (*m_previousHandler)(int);
};
} // namespace

class OPFDocumentTest : public QObject
{
    Q_OBJECT

private:
    // One folder for every test function of the object; init() clears the package file inside it
    // between tests.
    QTemporaryDir m_dir;

    QString opfPath() const { return m_dir.filePath(QStringLiteral("content.opf")); }

    // Calls initialize exactly once and ignores its result, so tests read the outcome from
    // getError. Because of that call, any later initialize on the returned document returns false.
    std::unique_ptr<OPFDocument> open(const QByteArray& bytes)
    {
        writeFile(opfPath(), bytes);
        auto document = std::make_unique<OPFDocument>(opfPath());
        document->initialize();
        return document;
    }

    // Wraps the given metadata markup in a package with an empty manifest and spine.
    std::unique_ptr<OPFDocument> openMetadata(const QString& metadata)
    {
        return open(opfPackage(metadata, QString(), QString()));
    }

    QDomElement metadataElement(const OPFDocument& document)
    {
        return document.elementsByTagName(QStringLiteral("metadata")).item(0).toElement();
    }

private slots:
    // Runs before each test function.
    void init()
    {
        QFile::remove(opfPath());
        QVERIFY(m_dir.isValid());
    }

    // With no file on disk, initialize builds the template in memory. The saved bytes must begin
    // with the root element, so no declaration comes before it. unique-identifier is a braced
    // lowercase GUID, yet the package holds no dc:identifier and all three sections are empty.
    void newPackageHasTheTemplateShape()
    {
        OPFDocument document(opfPath());
        QVERIFY(document.initialize());
        QVERIFY2(!QFile::exists(opfPath()), "a new package reaches the disk only on save");
        QVERIFY(document.save());

        const QByteArray bytes = readFile(opfPath());
        QVERIFY2(bytes.startsWith("<package"), bytes.left(40).constData());
        const QDomDocument saved = parse(opfPath());
        const QDomElement root = saved.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("package"));
        QCOMPARE(root.attribute("version"), QStringLiteral("2.0"));
        QCOMPARE(root.attribute("xmlns"), OPF_NAMESPACE);
        // The hex class is substituted into each group, giving 8-4-4-4-12 digits between braces.
        const QString hex = QStringLiteral("[0-9a-f]");
        const QRegularExpression braced(
            QStringLiteral("^\\{%1{8}-%1{4}-%1{4}-%1{4}-%1{12}\\}$").arg(hex));
        QVERIFY2(braced.match(root.attribute("unique-identifier")).hasMatch(),
            qPrintable(root.attribute("unique-identifier")));
        QCOMPARE(childTags(saved, "package"), (QStringList { "metadata", "manifest", "spine" }));
        const QDomElement metadata = root.firstChildElement("metadata");
        QCOMPARE(
            metadata.attribute("xmlns:dc"), QStringLiteral("http://purl.org/dc/elements/1.1/"));
        QCOMPARE(metadata.attribute("xmlns:opf"), OPF_NAMESPACE);
        for (const char* section : { "metadata", "manifest", "spine" })
            QVERIFY2(!root.firstChildElement(section).hasChildNodes(), section);
        QVERIFY(saved.elementsByTagName("dc:identifier").isEmpty());
    }

    // 38 characters is 32 hex digits, 4 hyphens and 2 braces. Two documents built at once must not
    // share an identifier.
    void newPackagesHaveTheirOwnIdentifier()
    {
        OPFDocument first(m_dir.filePath("a.opf"));
        OPFDocument second(m_dir.filePath("b.opf"));
        first.initialize();
        second.initialize();
        const QString firstId = first.documentElement().attribute("unique-identifier");
        QCOMPARE(firstId.size(), 38);
        QVERIFY(firstId != second.documentElement().attribute("unique-identifier"));
    }

    // The truncated package fails to parse on the first initialize. Writing a valid file
    // afterwards does not let a second initialize run: it returns false and warns. So the first
    // result stands even when it was a failure.
    void secondInitializeKeepsTheFirstResult()
    {
        auto document = open("<package><metadata>");
        LogCapture log;
        writeFile(opfPath(), opfPackage(QString(), QString(), QString()));
        QVERIFY(!document->initialize());
        QVERIFY(log.contains("WARN", "Already Initialized OPF file."));
    }

    void malformedPackageGivesParseError()
    {
        const QByteArray broken = "<package>\n<metadata>\n</package>\n";
        LogCapture log;
        auto document = open(broken);
        QVERIFY(!document->initialize());
        const QRegularExpression format(
            QStringLiteral("^OPF parse error: (.+) on line (\\d+) at column (\\d+)$"));
        const QRegularExpressionMatch match = format.match(document->getError());
        QVERIFY2(match.hasMatch(), qPrintable(document->getError()));
        QCOMPARE(match.captured(2), QStringLiteral("3"));
        QVERIFY(match.captured(3).toInt() > 0);
        QVERIFY(log.contains("ERROR", document->getError()));

        // After a failed read, lookups give empty values and addPage is taken without effect. save
        // refuses, so the broken bytes stay byte-for-byte on disk.
        QCOMPARE(document->getMetadata("dc:title", false), QString());
        QCOMPARE(document->getPageCount(), 0);
        document->addPage("html/page.xhtml", 0);
        QVERIFY2(!document->save(), "an unread package is never written over");
        QCOMPARE(readFile(opfPath()), broken);
    }

    // Depths run at the limit (read), one past it (refused), and far past it. The expected error
    // is picked in this order: the form's own refusal, then the depth clause when depth exceeds
    // FileLimits::MARKUP_DEPTH, else a null string.
    void nestedPackageIsNotRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The error the package is refused with; empty when it is read.
        QTest::addColumn<QString>("error");
        // The package and its metadata hold two levels.
        for (const int depth : { FileLimits::MARKUP_DEPTH, FileLimits::MARKUP_DEPTH + 1, 100000 }) {
            for (const NestedMarkup::Form& form : NestedMarkup::forms(
                     "<package><metadata>", "</metadata><manifest/><spine/></package>", depth - 2))
                QTest::addRow("%s, %d levels", qPrintable(form.name), depth)
                    << form.bytes
                    << (!form.package                             ? form.packageRefusal.text()
                               : depth > FileLimits::MARKUP_DEPTH ? FileLimits::depthClause()
                                                                  : QString());
        }
    }

    // A package nested deeper than markup may be is refused with the reason, its depth; one
    // in an encoding the program does not read a package in, or that declares entities of its
    // own, is refused for that before its depth is seen. Neither is ever written over, and
    // its reading builds nothing that a walk would follow down.
    void nestedPackageIsNotRead()
    {
        // The fetched error is compared exactly, so a package that is read must leave getError
        // empty.
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        auto document = open(bytes);
        QCOMPARE(document->getError(), error);
        if (error.isEmpty())
            return;
        // A refused package leaves no document element, so nothing exists that a later walk could
        // descend.
        QVERIFY(document->documentElement().isNull());
        document->addPage("html/page.xhtml", 0);
        QVERIFY(!document->save());
        QCOMPARE(readFile(opfPath()), bytes);
    }

    // Opening a folder as a file yields no bytes, which is reported with the same prefix as a
    // parse error.
    void unreadableFileIsAnInvalidPackage()
    {
        // A folder where the package should be: it exists but gives no bytes.
        QDir(m_dir.path()).mkdir("folder.opf");
        OPFDocument document(m_dir.filePath("folder.opf"));
        QVERIFY(!document.initialize());
        QVERIFY(document.getError().startsWith("OPF parse error: "));
    }

    // isNull separates an absent entry (null string) from one present but empty (empty, non-null
    // string). A dc:title whose only child is an element reads as empty, not as the element's
    // text. A meta is found only as a direct child of metadata, while Dublin Core elements are
    // found at any depth. Names match exactly: case and prefix count.
    void metadataReads_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isMeta");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isNull");
        QTest::newRow("title") << "<dc:title>Moon</dc:title>"
                               << "dc:title" << false << "Moon" << false;
        QTest::newRow("empty title") << "<dc:title/>"
                                     << "dc:title" << false << "" << false;
        QTest::newRow("no title") << "<dc:creator>A</dc:creator>"
                                  << "dc:title" << false << "" << true;
        QTest::newRow("title holding an element") << "<dc:title><b>Moon</b></dc:title>"
                                                  << "dc:title" << false << "" << false;
        QTest::newRow("meta") << "<meta name=\"cover\" content=\"cover-image\"/>"
                              << "cover" << true << "cover-image" << false;
        QTest::newRow("meta without content") << "<meta name=\"cover\"/>"
                                              << "cover" << true << "" << false;
        QTest::newRow("meta with empty content") << "<meta name=\"cover\" content=\"\"/>"
                                                 << "cover" << true << "" << false;
        QTest::newRow("no meta") << "<meta name=\"other\" content=\"x\"/>"
                                 << "cover" << true << "" << true;
        QTest::newRow("meta names are case-sensitive") << "<meta name=\"Cover\" content=\"x\"/>"
                                                       << "cover" << true << "" << true;
        QTest::newRow("nested meta is not found")
            << "<x-group><meta name=\"cover\" content=\"x\"/></x-group>"
            << "cover" << true << "" << true;
        QTest::newRow("nested Dublin Core element is found")
            << "<x-group><dc:title>Moon</dc:title></x-group>"
            << "dc:title" << false << "Moon" << false;
        QTest::newRow("other prefix is another name") << "<dcterms:title>Moon</dcterms:title>"
                                                      << "dc:title" << false << "" << true;
    }

    // hasMetadata must agree with whether the read value is non-null.
    void metadataReads()
    {
        QFETCH(QString, metadata);
        QFETCH(QString, name);
        QFETCH(bool, isMeta);
        QFETCH(QString, value);
        QFETCH(bool, isNull);
        auto document = openMetadata(metadata);
        const QString read = document->getMetadata(name, isMeta);
        QCOMPARE(read.isNull(), isNull);
        QCOMPARE(read, value);
        // Absent entries are the only ones hasMetadata reports false for.
        QCOMPARE(document->hasMetadata(name, isMeta), !isNull);
    }

    // Existing entries are changed where they stand. A null value empties dc:title but keeps the
    // element. New names go to the end of metadata in call order: the element order becomes meta,
    // dc:title, meta, dc:language, meta.
    void setMetadataWritesInPlaceOrAtTheEnd()
    {
        auto document = openMetadata("<meta name=\"fixed-layout\" content=\"false\"/>"
                                     "<dc:title>Old</dc:title>"
                                     "<meta name=\"book-type\" content=\"children\"/>");
        document->setMetadataAsMetaTag("fixed-layout", "true");
        document->setMetadata("dc:title", QString(), {});
        document->setMetadata("dc:language", "en", {});
        document->setMetadataAsMetaTag("wq-hd-images", "false");
        QVERIFY(document->save());

        const QDomDocument saved = parse(opfPath());
        QCOMPARE(childTags(saved, "metadata"),
            (QStringList { "meta", "dc:title", "meta", "dc:language", "meta" }));
        QCOMPARE(attributes(saved, "meta", "name"),
            (QStringList { "fixed-layout", "book-type", "wq-hd-images" }));
        QCOMPARE(
            attributes(saved, "meta", "content"), (QStringList { "true", "children", "false" }));
        QVERIFY(!saved.elementsByTagName("dc:title").item(0).hasChildNodes());
        QCOMPARE(saved.elementsByTagName("dc:language").item(0).toElement().text(),
            QStringLiteral("en"));
        // The appended meta carries only name and content, and has no children.
        const QDomElement added = saved.elementsByTagName("meta").item(2).toElement();
        QCOMPARE(added.attributes().count(), 2);
        QVERIFY(!added.hasChildNodes());
    }

    // The old text is replaced by one text node. opf:role is kept, and the given opf:file-as is
    // added next to it.
    void setMetadataReplacesTextAndKeepsOtherAttributes()
    {
        auto document = openMetadata("<dc:creator opf:role=\"aut\">Old</dc:creator>");
        document->setMetadata("dc:creator", "New", { { "opf:file-as", "New" } });
        const QDomElement creator = document->elementsByTagName("dc:creator").item(0).toElement();
        QCOMPARE(creator.childNodes().count(), 1);
        QCOMPARE(creator.text(), QStringLiteral("New"));
        QCOMPARE(creator.attribute("opf:role"), QStringLiteral("aut"));
        QCOMPARE(creator.attribute("opf:file-as"), QStringLiteral("New"));
    }

    // Rows cover no earlier dc:source, two, three with one nested inside another element, and an
    // empty source.
    void setSourceLeavesOneSourceLast_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("source");
        QTest::newRow("none before") << "<dc:title>T</dc:title><meta name=\"a\" content=\"b\"/>"
                                     << "QTRV/1.003/baebfe4/mac";
        QTest::newRow("two before") << "<dc:source>x</dc:source><dc:title>T</dc:title>"
                                       "<dc:source>y</dc:source><meta name=\"a\" content=\"b\"/>"
                                    << "other#QTRV/1.003/baebfe4/mac";
        QTest::newRow("three before, one nested")
            << "<dc:source>x</dc:source><dc:title>T</dc:title><dc:source>y</dc:source>"
               "<x-group><dc:source>z</dc:source></x-group>"
            << "QTRV/1.003/baebfe4/mac";
        QTest::newRow("empty history") << "<dc:title>T</dc:title>"
                                       << "";
    }

    // Every dc:source anywhere in the document is removed, nested ones too. Exactly one is added,
    // as the last child element of metadata, and an empty source still gives an element.
    void setSourceLeavesOneSourceLast()
    {
        QFETCH(QString, metadata);
        QFETCH(QString, source);
        auto document = openMetadata(metadata);
        document->setSource(source);
        QVERIFY(document->save());

        const QDomDocument saved = parse(opfPath());
        QCOMPARE(saved.elementsByTagName("dc:source").count(), 1);
        const QDomElement last
            = saved.elementsByTagName("metadata").item(0).toElement().lastChildElement();
        QCOMPARE(last.tagName(), QStringLiteral("dc:source"));
        QCOMPARE(last.text(), source);
        QCOMPARE(document->getMetadata("dc:source", false), source);
    }

    // Without a dc:title the old sources are still removed, but none is added.
    void setSourceWithoutTitleOnlyRemoves()
    {
        auto document = openMetadata("<dc:source>x</dc:source><dc:source>y</dc:source>");
        LogCapture log;
        document->setSource("QTRV/1.003/baebfe4/mac");
        QVERIFY(log.contains("WARN", "Cannot stamp source! dc:title not found!"));
        QVERIFY(document->elementsByTagName("dc:source").isEmpty());
    }

    // Only exact lowercase "children" gives 1 and "comic" gives 0. Any other value, a capitalised
    // one, or a missing entry gives 3.
    void bookType_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<int>("type");
        QTest::newRow("children") << "<meta name=\"book-type\" content=\"children\"/>" << 1;
        QTest::newRow("comic") << "<meta name=\"book-type\" content=\"comic\"/>" << 0;
        QTest::newRow("capitalised") << "<meta name=\"book-type\" content=\"Children\"/>" << 3;
        QTest::newRow("manga") << "<meta name=\"book-type\" content=\"manga\"/>" << 3;
        QTest::newRow("missing") << "" << 3;
    }

    void bookType()
    {
        QFETCH(QString, metadata);
        QFETCH(int, type);
        QCOMPARE(openMetadata(metadata)->getBookType(), type);
    }

    // The UTF-16 row rewrites the declaration, then encodes the text little-endian and prepends
    // the FF FE mark itself.
    void readPackageKeepsItsEncoding_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("bytes");
        // The error the package is refused with; empty for one the program reads.
        QTest::addColumn<QString>("error");
        const QByteArray package = opfPackage("<dc:title>Old</dc:title>", QString(), QString());
        QTest::newRow("UTF-8") << "UTF-8" << package << QString();
        const QString utf16
            = QString::fromUtf8(package).replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"");
        QTest::newRow("UTF-16") << "UTF-16"
                                << "\xff\xfe" + NestedMarkup::withoutMark(utf16, "UTF-16LE")
                                << QString();
        // A package is written in UTF-8 or UTF-16 alone.
        QTest::newRow("Latin-1") << "ISO-8859-1"
                                 << QByteArray(package).replace(
                                        "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"")
                                 << Refusal::encoding("ISO-8859-1").text();
    }

    // A save writes the package in the encoding it was read in; one in an encoding the program
    // does not read a package in is refused, saying so, and never written over.
    void readPackageKeepsItsEncoding()
    {
        // The title is set even on a refused package, so the save result must follow the error
        // alone.
        QFETCH(QString, encoding);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        auto document = open(bytes);
        QCOMPARE(document->getError(), error);
        document->setMetadata("dc:title", QStringLiteral("Mondlicht \u00fc"), {});
        QCOMPARE(document->save(), error.isEmpty());
        if (!error.isEmpty()) {
            QCOMPARE(readFile(opfPath()), bytes);
            return;
        }
        // The file must declare the encoding it was read in and decode with that codec. "\n
        // <metadata" shows that children of package are written on their own lines, indented four
        // spaces.
        QVERIFY(declares(parse(opfPath()), encoding));
        const QString saved
            = QTextCodec::codecForName(encoding.toLatin1())->toUnicode(readFile(opfPath()));
        QVERIFY2(saved.contains(QStringLiteral("<dc:title>Mondlicht \u00fc</dc:title>")),
            qPrintable(saved));
        QVERIFY(saved.contains("\n    <metadata"));
    }

    // Each save writes into the room of the bytes last read or written: the package written
    // is the document's text in UTF-8 whole, whether it grows or shrinks, whatever the text
    // holds (characters beyond Latin, beyond the basic plane, markup characters).
    void savesWriteTheWholeTextInUtf8()
    {
        // The titles test escaping (& < " in text and in an attribute) and a surrogate pair. They
        // also shrink the file to one character and grow it past 9000 UTF-8 bytes with 3000
        // three-byte characters.
        auto document = openMetadata("<dc:title>Old</dc:title>");
        const QStringList titles {
            QStringLiteral("Mondlicht \u00fc \u6708\u306e\u5149 \U0001F319 & <b> \"x\""),
            QStringLiteral("\u00e9"),
            QStringLiteral("short"),
            QString(3000, QChar(0x6708)) + QStringLiteral(" end"),
        };
        for (const QString& title : titles) {
            document->setMetadata("dc:title", title, { { QStringLiteral("note"), title } });
            // A fresh transaction on the package folder for each round. saveInto only stages the
            // write, and commit is what puts it in place.
            FileTransaction transaction(m_dir.path());
            QVERIFY(document->saveInto(transaction));
            QVERIFY(transaction.commit());
            const QByteArray saved = readFile(opfPath());
            // The file must equal exactly what PackageUtils::documentBytes gives for the document.
            QCOMPARE(saved, PackageUtils::documentBytes(*document));
            const QDomElement read = parse(opfPath())
                                         .elementsByTagName(QStringLiteral("dc:title"))
                                         .item(0)
                                         .toElement();
            QCOMPARE(read.text(), title);
            QCOMPARE(read.attribute(QStringLiteral("note")), title);
        }
    }

    // Two hundred itemrefs and items make the new text far longer than the old file plus 64 bytes,
    // so the write runs into the limit part-way.
    void failedWriteKeepsTheOldPackage()
    {
        auto document = openMetadata("<dc:title>Kept</dc:title>");
        const QByteArray before = readFile(opfPath());
        for (int i = 0; i < 200; ++i)
            document->addPage(QStringLiteral("html/page-%1.xhtml").arg(i), 4);
        LogCapture log;
        {
            FileSizeLimit limit(before.size() + 64);
            QVERIFY(!document->save());
        }
        // The failed save leaves the old bytes whole and logs an error. The document keeps its
        // changes, so the next save writes all 200 itemrefs.
        QCOMPARE(readFile(opfPath()), before);
        QVERIFY(!log.messages("ERROR").isEmpty());
        QVERIFY(document->save());
        QCOMPARE(parse(opfPath()).elementsByTagName("itemref").count(), 200);
    }

    // "plain" is a file, so the package's folder cannot be created or opened. initialize builds
    // the template, and save fails with the logged error.
    void saveIntoMissingFolderFails()
    {
        writeFile(m_dir.filePath("plain"), "not a folder");
        OPFDocument document(m_dir.filePath("plain/content.opf"));
        document.initialize();
        LogCapture log;
        QVERIFY(!document.save());
        QVERIFY(log.contains("ERROR", "Failed to open OPF for saving"));
    }
};

STORIOLA_TEST(OPFDocumentTest)

#include "tst_opfdocument.moc"
