#include "PackageFixture.h"
#include "common/SignalWaiter.h"
#include "common/TestRegistry.h"
#include "designview/KidsBookDesignView.h"
#include "foundation/WQQWebView.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBookPage.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"
#include "package/PDFImporter.h"
#include "runners/RunnerFixture.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>

#include <memory>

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

// What the saved pages hold on purpose: the program marks the stylesheet links it writes,
// so that it can tell them apart when it reads the page again; XHTML 1.1 knows no such
// attribute.
const QStringList KNOWN_PAGE_FINDINGS = {
    QStringLiteral("attribute \"data-app-mrvk-wq-created-style\" not allowed here"),
};

// What a page with text boxes holds on purpose: the reading devices find a text box and its
// pop-up by these attributes, the editor marks the texts it styles, and the text of a box is
// a block inside its anchor; XHTML 1.1 allows none of these.
const QStringList KNOWN_TEXT_BOX_FINDINGS = {
    QStringLiteral("attribute \"mrvk-wq-id-rtbar\" not allowed here"),
    QStringLiteral("attribute \"data-app-mrvk-wq-text-idx\" not allowed here"),
    QStringLiteral("attribute \"data-app-mrvk-magnify\" not allowed here"),
    QStringLiteral("element \"div\" not allowed here; expected the element end-tag, text or "
                   "element \"a\""),
};

bool isKnownFormatFinding(const QString& line, const QStringList& alsoKnown = {})
{
    for (const QString& known : KNOWN_FORMAT_FINDINGS + alsoKnown) {
        if (line.contains(known))
            return true;
    }
    return false;
}

bool checkerInstalled()
{
    return !QStandardPaths::findExecutable("java").isEmpty() && QFile::exists(EPUBCHECK_JAR);
}

// The EPUB checker's own library in one Java start for every book of the class (see
// BookChecker.java): the checker spends most of its time compiling its schemas, once a start.
class BookChecker
{
public:
    void start()
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Quick compilation only, and one collector: the checker runs a few seconds, and on a
        // small or loaded machine the optimising compiler's threads would cost more than
        // they win.
        m_process.start(QStandardPaths::findExecutable("java"),
            { "-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-cp", EPUBCHECK_JAR,
                QStringLiteral(STORIOLA_BOOK_CHECKER) });
    }

    void stop()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    // What the checker says about the unpacked book folder, into output; false when it did
    // not finish the book in time (output then holds what it said, such as why it ended).
    bool check(const QString& folder, QString* output)
    {
        static const QByteArray DONE = "BookChecker: done\n";
        m_process.write(folder.toUtf8() + '\n');
        QByteArray said;
        QDeadlineTimer deadline(120000);
        bool finished = true;
        while (finished && !said.endsWith(DONE)) {
            finished = m_process.waitForReadyRead(int(deadline.remainingTime()));
            said += m_process.readAll();
        }
        if (finished)
            said.chop(DONE.size());
        *output = QString::fromUtf8(said);
        return finished;
    }

private:
    QProcess m_process;
};

// The checker's fatal errors and errors on the unpacked book folder, less the known
// findings of the package format; the whole output in output.
QStringList unexpectedFindings(
    BookChecker& checker, const QString& folder, QString* output, const QStringList& alsoKnown = {})
{
    if (!checker.check(folder, output))
        return { QStringLiteral("the checker did not finish: ") + *output };
    QStringList unexpected;
    const QStringList lines = output->split('\n');
    for (const QString& line : lines) {
        const bool finding = line.startsWith("ERROR(") || line.startsWith("FATAL(");
        if (finding && !isKnownFormatFinding(line, alsoKnown))
            unexpected.append(line);
    }
    return unexpected;
}

// What an EPUB archive adds around a book folder: its type and the container naming the
// package file. The book folder itself holds neither.
bool writeEpubWrapper(const QString& folder)
{
    return writeFile(folder + "/mimetype", "application/epub+zip")
        && writeFile(folder + "/META-INF/container.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<container version=\"1.0\" "
            "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
            "<rootfiles><rootfile full-path=\"content.opf\" "
            "media-type=\"application/oebps-package+xml\"/></rootfiles>"
            "</container>\n");
}

// What the author gives a new book of the kind.
Velbin::BookMetadata newBookRecord(Velbin::BookType type)
{
    Velbin::BookMetadata record;
    record.title = QStringLiteral("Moonlight <& Ærø>");
    record.author = QStringLiteral("A. Author");
    record.publisher = QStringLiteral("Small Press");
    record.language = QStringLiteral("en");
    record.bookType = type;
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    return record;
}

bool waitUntilPrepared(Velbin::FixedLayoutBook& book)
{
    return SignalWaiter::waitUntil([&] {
        for (int i = 0; i < book.getPageCount(); ++i) {
            if (!book.getPage(unsigned(i))->isScaled())
                return false;
        }
        return true;
    });
}
} // namespace

class EpubcheckTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    BookChecker m_checker;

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
    // Started before the first book is made, so that Java starts while the book is built.
    void initTestCase()
    {
        if (checkerInstalled())
            m_checker.start();
    }
    void cleanupTestCase() { m_checker.stop(); }

    void bookFolderPassesTheChecker()
    {
        if (!checkerInstalled())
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

        QString output;
        const QStringList unexpected
            = unexpectedFindings(m_checker, m_dir.filePath("book"), &output);
        QVERIFY2(output.contains("Messages:"), qPrintable(output));
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    }

    // A children's book made from a PDF the way the program adds PDF pages, one page edited
    // in the design view, and saved.
    void childrensBookFromPdfPassesTheChecker()
    {
        if (!checkerInstalled())
            QSKIP("java or the EPUB checker is not installed");
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("the PDF renderer is not installed");
        const QString pdf = m_dir.filePath("two pages.pdf");
        RunnerFixture::writePdf(pdf, { Qt::red, Qt::blue }, 60);
        Velbin::PDF::PDFImporter importer;
        QStringList images;
        QVERIFY(importer.importImages(pdf, images));
        QCOMPARE(images.size(), 2);

        const QString folder = m_dir.filePath("kids");
        std::unique_ptr<Velbin::FixedLayoutBook> book(
            Velbin::BookFactory::getInstance()->createBook(
                newBookRecord(Velbin::KIDS_BOOK), folder));
        QVERIFY(book);
        for (int i = 0; i < images.size(); ++i) {
            auto* page
                = qobject_cast<Velbin::KidsBookPage*>(book->insertImagePage(Velbin::KIDS_BOOK, i));
            QVERIFY(page);
            page->updateImagePath(Velbin::LEFT_PAGE, images.at(i), QString(), QRect());
        }
        QVERIFY(waitUntilPrepared(*book));
        // The author puts a text box with its pop-up on the first page and moves it.
        {
            KidsBookDesignView view;
            QSignalSpy ready(&view, &DesignView::pageLoaded);
            QVERIFY(view.setPageAndUpdateView(book->getPage(0)));
            QVERIFY(ready.count() > 0 || ready.wait(15000));
            DesignView::getDesignHtmlFrame(view.getWebView())
                ->evaluateJavaScript(
                    "WQKidsEdit.addBaseTextWithTextPopup({left: 40, top: 40}, 300, 100, true);"
                    "var box = document.getElementById('mrvk-wq-txt-cont-1');"
                    "box.style.left = '200px'; WQKidsEdit.moveRegion(box);");
            view.saveToModel();
            QVERIFY(book->getPage(0)->getCreatedStyleSheet().contains("mrvk-wq-txt-cont-1"));
        }
        // As before an export: the navigation is rebuilt, then the book saved.
        book->restoreNcxFromBook(true);
        QVERIFY(book->save());
        QVERIFY(!book->isBookDirty());
        QVERIFY(writeEpubWrapper(folder));

        QString output;
        const QStringList unexpected = unexpectedFindings(
            m_checker, folder, &output, KNOWN_PAGE_FINDINGS + KNOWN_TEXT_BOX_FINDINGS);
        QVERIFY2(output.contains("Messages:"), qPrintable(output));
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    }

    void comicBookWithTwoImagePagesPassesTheChecker()
    {
        if (!checkerInstalled())
            QSKIP("java or the EPUB checker is not installed");
        const QString folder = m_dir.filePath("comic");
        std::unique_ptr<Velbin::FixedLayoutBook> book(
            Velbin::BookFactory::getInstance()->createBook(
                newBookRecord(Velbin::COMIC_BOOK), folder));
        QVERIFY(book);
        for (int i = 0; i < 2; ++i) {
            const QString image = m_dir.filePath(QStringLiteral("art-%1.png").arg(i));
            QImage art(600, 900, QImage::Format_RGB32);
            art.fill(i == 0 ? Qt::darkGreen : Qt::darkYellow);
            QVERIFY(art.save(image));
            Velbin::Page* page = book->insertImagePage(Velbin::COMIC_BOOK, i);
            QVERIFY(page);
            page->updateImagePath(image, QString(), QRect());
        }
        QVERIFY(waitUntilPrepared(*book));
        // As before an export: the navigation is rebuilt, then the book saved.
        book->restoreNcxFromBook(true);
        QVERIFY(book->save());
        QVERIFY(!book->isBookDirty());
        QVERIFY(writeEpubWrapper(folder));

        QString output;
        const QStringList unexpected
            = unexpectedFindings(m_checker, folder, &output, KNOWN_PAGE_FINDINGS);
        QVERIFY2(output.contains("Messages:"), qPrintable(output));
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    }
};

STORIOLA_TEST(EpubcheckTest)

#include "tst_epubcheck.moc"
