#include "PackageFixture.h"
#include "common/TestRegistry.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace PackageFixture;

namespace {
const QString EPUBCHECK_JAR = QStringLiteral("/usr/share/java/epubcheck.jar");

// What the package format of this program holds on purpose and an EPUB 2 checker reports:
// the package carries its UUID in "unique-identifier" instead of a Dublin Core identifier,
// and the spine carries the page-pairing properties of fixed-layout books.
const QStringList KNOWN_FORMAT_FINDINGS = {
    QStringLiteral("unique-identifier"),
    QStringLiteral("missing required element \"dc:identifier\""),
    QStringLiteral("attribute \"properties\" not allowed here"),
};

QByteArray page(const QString& title)
{
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
        "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>%1</title></head>"
        "<body><div class=\"fs\"><p>%1</p></div></body></html>\n")
        .arg(title)
        .toUtf8();
}

bool isKnownFormatFinding(const QString& line)
{
    for (const QString& known : KNOWN_FORMAT_FINDINGS) {
        if (line.contains(known))
            return true;
    }
    return false;
}
} // namespace

class EpubcheckTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString bookFile(const QString& name) const { return m_dir.filePath("book/" + name); }

    // What the book does when it is created: the program's own entries, then the NCX.
    void createBook(OPFDocument& opf)
    {
        QVERIFY(opf.initialize());
        opf.setMetadataAsMetaTag("book-type", "children");
        opf.setMetadataAsMetaTag("region-mag", "true");
        opf.setMetadataAsMetaTag("fixed-layout", "true");
        opf.setMetadataAsMetaTag("zero-gutter", "true");
        opf.setMetadataAsMetaTag("zero-margin", "true");
        opf.setMetadataAsMetaTag("generator", "Panelora-1.0");
        NcxDocument created(bookFile("toc.ncx"), &opf);
        QVERIFY(QFile::exists(bookFile("toc.ncx")));
    }

    // What the book does on every save, with the navigation regenerated.
    void saveBook(OPFDocument& opf, NcxDocument& ncx)
    {
        opf.setMetadata("dc:title", "Moonlight <& Ærø>", {});
        opf.setMetadata("dc:language", "en", {});
        opf.setMetadata("dc:creator", "A. Author", {});
        opf.setMetadata("dc:publisher", "Small Press", {});
        opf.setSource("QTRV/1.003/baebfe4/mac");
        opf.setMetadataAsMetaTag("orientation-lock", "portrait");
        opf.setMetadataAsMetaTag("primary-writing-mode", "horizontal-lr");
        opf.setMetadataAsMetaTag("original-resolution", "1200x1920");
        opf.setMetadataAsMetaTag("fixed-layout", "true");
        opf.setMetadataAsMetaTag("region-mag", "true");
        opf.setMetadataAsMetaTag("wq-layout-type", "doublepagespread");
        opf.setMetadataAsMetaTag("wq-start-side", "start-left");
        opf.setMetadataAsMetaTag("wq-hd-images", "false");
        opf.setCover(Velbin::CoverImage("cover-image", bookFile("cover-image.png")));
        opf.setToc("toc.xhtml");
        opf.removeAllPages();
        opf.addTocPage();
        const QList<QPair<QString, int>> pages = { { "html/page-1.xhtml", 4 },
            { "html/page-2.xhtml", 8 }, { "html/page-3.xhtml", 16 } };
        for (const auto& page : pages)
            opf.addPage(page.first, page.second);
        opf.addManifestItem("misc/wq_book.log", "wq-book-log", "marvok/data-log", false);
        QVERIFY(opf.save());

        ncx.removeAllNavPoints();
        for (int i = 0; i < pages.size(); ++i)
            ncx.addNavPoint(ncx.getNcxDir().relativeFilePath(bookFile(pages.at(i).first)),
                QStringLiteral("Page-%1").arg(i + 1));
        ncx.setWQGenerated(true);
        QVERIFY(ncx.save());
    }

    void writeBookFiles()
    {
        QVERIFY(writeFile(bookFile("mimetype"), "application/epub+zip"));
        QVERIFY(writeFile(bookFile("META-INF/container.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<container version=\"1.0\" "
            "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
            "<rootfiles><rootfile full-path=\"content.opf\" "
            "media-type=\"application/oebps-package+xml\"/></rootfiles>"
            "</container>\n"));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(writeFile(bookFile(QStringLiteral("html/page-%1.xhtml").arg(i)),
                page(QStringLiteral("Page %1").arg(i))));
        QVERIFY(writeFile(bookFile("toc.xhtml"), page("Contents")));
        QVERIFY(writeFile(bookFile("misc/wq_book.log"), "log\n"));
        QImage cover(40, 64, QImage::Format_RGB32);
        cover.fill(Qt::darkBlue);
        QVERIFY(cover.save(bookFile("cover-image.png")));
    }

private slots:
    void bookFolderPassesTheChecker()
    {
        const QString java = QStandardPaths::findExecutable("java");
        if (java.isEmpty() || !QFile::exists(EPUBCHECK_JAR))
            QSKIP("java or the EPUB checker is not installed");

        writeBookFiles();
        {
            OPFDocument opf(bookFile("content.opf"));
            createBook(opf);
        }
        // Opened again from disk, the way a saved book comes back.
        OPFDocument opf(bookFile("content.opf"));
        QVERIFY(opf.initialize());
        NcxDocument ncx(bookFile(opf.getNcxFile()), &opf);
        saveBook(opf, ncx);
        QCOMPARE(parse(bookFile("toc.ncx")).elementsByTagName("navPoint").count(), 3);

        QProcess checker;
        checker.setProcessChannelMode(QProcess::MergedChannels);
        checker.start(java, { "-jar", EPUBCHECK_JAR, "--mode", "exp", bookFile("") });
        QVERIFY2(checker.waitForFinished(120000), "the checker did not finish");
        const QString output = QString::fromUtf8(checker.readAll());
        QVERIFY2(output.contains("Messages:"), qPrintable(output));

        QStringList unexpected;
        const QStringList lines = output.split('\n');
        for (const QString& line : lines) {
            const bool finding = line.startsWith("ERROR(") || line.startsWith("FATAL(");
            if (finding && !isKnownFormatFinding(line))
                unexpected.append(line);
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    }
};

STORIOLA_TEST(EpubcheckTest)

#include "tst_epubcheck.moc"
