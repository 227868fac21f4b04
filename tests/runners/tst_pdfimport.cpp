/*
 * Tests of the PDF import, which renders a PDF's pages into image files with the pdftoppm renderer
 * in a thread of its own and then lists the page files it made. Most tests use the FakePrograms
 * fixture for pdftoppm, set its behaviour through FAKEPROCESS_ variables in the environment and
 * read back what it recorded; others run the real renderer on PDFs written here with one plain
 * colour per page. ConversionRun drives each thread and collects its progress messages. The checks
 * cover the command line, the private working folder, the listed page names and their order, page
 * preparation, relayed renderer output, and the ways a run can fail or be stopped.
 */
#include "ConversionRun.h"
#include "RunnerFixture.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/ProgressHandler.h"
#include "mainwindow/WQNonClosingProgressDialog.h"
#include "model/ImageElement.h"
#include "model/PreparedPictures.h"
#include "package/PDFImageConversionThread.h"
#include "package/PDFImporter.h"
#include "package/PDFToPPMHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace RunnerFixture;
using Velbin::PDF::PDFImageConversionThread;
using Velbin::PDF::PDFToPPMHelper;

namespace {
// The last progress message a run is expected to give when rendering fails, is stopped, or cannot
// start for want of a folder.
const QString FAILED = QStringLiteral("PDF Image Extraction failed");

} // namespace

// One test object runs every slot, so the three-page PDF written once in initTestCase is shared by
// the tests that need no PDF of their own.
class PDFImportTest : public QObject
{
    Q_OBJECT

private:
    // Holds the PDFs and record files the tests write; QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QString m_pdf;
    // Raised by freshPath before each use, so no two calls give the same path, even across data
    // rows.
    int m_count = 0;

    QString freshPath(const QString& name)
    {
        // With m_count at 0, freshPath("record") gives "1-record" in the temporary folder, and a
        // second freshPath("record") gives "2-record".
        return m_dir.filePath(QStringLiteral("%1-%2").arg(++m_count).arg(name));
    }

    static QString folderOf(const PDFImageConversionThread& thread)
    {
        // The working folder the thread's importer made when it was built; it is null when none
        // could be made, as noTemporaryFolderNoRendering checks.
        return thread.getImporter()->getTemporaryFolder();
    }

private slots:
    void initTestCase()
    {
        m_pdf = m_dir.filePath("three pages.pdf");
        // Red, green and blue pages in that order; realRendererGivesPagesInOrder tells the
        // rendered pages apart by these colours.
        writePdf(m_pdf, { Qt::red, Qt::green, Qt::blue });
    }

    void rendererCommandLine_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("expected");
        // A positive limit n becomes "-f 1 -l n", the first n pages. The path is one list entry,
        // blank included, and the output root "./" puts the pages into the working folder.
        QTest::newRow("cover only")
            << 1 << "/books/a b.pdf"
            << QStringList { "-r", "300", "-f", "1", "-l", "1", "/books/a b.pdf", "./" };
        QTest::newRow("twelve pages")
            << 12 << "/books/a.pdf"
            << QStringList { "-r", "300", "-f", "1", "-l", "12", "/books/a.pdf", "./" };
        // Neither -1 nor 0 limits the pages: no -f/-l range is passed, so the renderer renders
        // every page.
        QTest::newRow("no limit") << -1 << "/books/a.pdf"
                                  << QStringList { "-r", "300", "/books/a.pdf", "./" };
        QTest::newRow("limit 0") << 0 << "/books/a.pdf"
                                 << QStringList { "-r", "300", "/books/a.pdf", "./" };
        // The renderer runs in the import folder: a relative path is made absolute first.
        QTest::newRow("relative path")
            << -1 << "a.pdf"
            << QStringList { "-r", "300", QDir::current().absoluteFilePath("a.pdf"), "./" };
    }

    void rendererCommandLine()
    {
        QFETCH(int, limit);
        QFETCH(QString, input);
        QFETCH(QStringList, expected);
        PDFToPPMHelper helper;
        helper.setNumberOfPagesToConvert(limit);
        QCOMPARE(helper.getArguments(input), expected);
        // Only the program's file name is compared, because the folder it is found in differs
        // between machines.
        QCOMPARE(QFileInfo(helper.getProgram()).fileName(), PDFToPPMHelper::PROGRAM);
    }

    void rendererRunsInAPrivateFolder()
    {
        FakePrograms fakes({ "pdftoppm" });
        const QString record = freshPath("record");
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) } });
        PDFImageConversionThread thread(m_pdf);
        thread.setPagesToConvert(1);
        const QString folder = folderOf(thread);
        // The folder is made directly under the system temporary path, with a "pdfimport-" prefix
        // on its name.
        QVERIFY(QFileInfo(folder).fileName().startsWith("pdfimport-"));
        QCOMPARE(QFileInfo(folder).absolutePath(), QDir(QDir::tempPath()).absolutePath());
        // Masking with 0x0077 keeps Qt's group and other permission bits; none may be set, so only
        // the owner can open the folder and its pages.
        QCOMPARE(QFile::permissions(folder) & 0x0077, QFileDevice::Permissions());
        ConversionRun run(&thread);
        QVERIFY(run.start());
        // The fake recorded the folder it was started in: the renderer runs inside the import
        // folder, which is why the output root "./" lands the pages there.
        QCOMPARE(records(record).value(0).value("workingFolder").toString(), folder);
        QCOMPARE(recordedArguments(record),
            QStringList({ "-r", "300", "-f", "1", "-l", "1", m_pdf, "./" }));
    }

    void realRendererGivesPagesInOrder_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("pages");
        QTest::newRow("all pages") << -1 << 3;
        QTest::newRow("cover") << 1 << 1;
        QTest::newRow("two") << 2 << 2;
        // A limit past the page count, 5 for this three-page PDF, renders the 3 pages there are,
        // with no error.
        QTest::newRow("limit past the end") << 5 << 3;
    }

    void realRendererGivesPagesInOrder()
    {
        QFETCH(int, limit);
        QFETCH(int, pages);
        auto thread = std::make_unique<PDFImageConversionThread>(m_pdf);
        thread->setPagesToConvert(limit);
        ConversionRun run(thread.get());
        QVERIFY(run.start());
        const QStringList images = thread->getImageList();
        QCOMPARE(images.size(), pages);
        const QList<QColor> colours { Qt::red, Qt::green, Qt::blue };
        for (int i = 0; i < pages; ++i) {
            // Each page lies in the import's folder and is renamed page-N from 1, so index i holds
            // page i + 1, whose colour is checked at its centre.
            QCOMPARE(QFileInfo(images.at(i)).absolutePath(), folderOf(*thread));
            QCOMPARE(QFileInfo(images.at(i)).fileName(), QStringLiteral("page-%1.ppm").arg(i + 1));
            QVERIFY2(isNear(centreColour(images.at(i)), colours.at(i)), qPrintable(images.at(i)));
        }
        // A run that succeeds relays no messages at all.
        QCOMPARE(run.messages, QStringList());

        const QString folder = folderOf(*thread);
        // Destroying the thread removes its folder with the pages in it, so the listed paths are
        // only good while the thread lives.
        thread.reset();
        QVERIFY(!QFileInfo::exists(folder));
    }

    // Listed in the plain name order of what the renderer wrote, which is page order; a
    // name that does not start with a letter or digit (the renderer's own "-1.ppm") gets a
    // prefix, so that no page file looks like an option to a command-line tool.
    void listsOnlyPageImagesInPlainNameOrder_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("mixed names")
            << "-2.ppm,a.ppm,-1.ppm,B.ppm,notes.txt,-3.pgm"
            << QStringList({ "page-1.ppm", "page-2.ppm", "B.ppm", "a.ppm" });
        QTest::newRow("zero-padded pages")
            << "-10.ppm,-09.ppm" << QStringList({ "page-09.ppm", "page-10.ppm" });
        QTest::newRow("hidden name") << ".x.ppm" << QStringList({ "page.x.ppm" });
        QTest::newRow("prefixed name already written")
            << "page-1.ppm,-1.ppm" << QStringList({ "page2-1.ppm", "page-1.ppm" });
    }

    void listsOnlyPageImagesInPlainNameOrder()
    {
        QFETCH(QString, written);
        QFETCH(QStringList, listed);
        FakePrograms fakes({ "pdftoppm" });
        Environment environment({ { "FAKEPROCESS_CREATE_FILES", written.toUtf8() } });
        PDFImageConversionThread thread(m_pdf);
        ConversionRun run(&thread);
        QVERIFY(run.start());
        const QStringList images = thread.getImageList();
        QCOMPARE(namesOf(images), listed);
        // Each listed path must be a file under its new name, so the renaming is checked on disk
        // and not only in the list.
        for (const QString& image : images)
            QVERIFY2(QFileInfo(image).isFile(), qPrintable(image));
    }

    // Pages prepared as they are rendered: each page the book takes is made into its page
    // picture (offered to the image worker with its thumbnail) and its file cut to its header,
    // which still tells the page's size; the cover, and the pages the book would refuse, are
    // left as rendered. The list keeps page order; what was offered goes with the import.
    void pagesArePreparedAsTheyAreRendered_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("prepared");
        // 144 points at 300 dots per inch: 600 pixels; 72 points: 300 pixels.
        QTest::newRow("children's book") << int(Velbin::KIDS_BOOK) << 144 << true;
        // Pages of 300 pixels are left as rendered for a children's book but prepared for a comic
        // book.
        QTest::newRow("children's book, small pages") << int(Velbin::KIDS_BOOK) << 72 << false;
        QTest::newRow("comic book, small pages") << int(Velbin::COMIC_BOOK) << 72 << true;
    }

    void pagesArePreparedAsTheyAreRendered()
    {
        QFETCH(int, type);
        QFETCH(int, side);
        QFETCH(bool, prepared);
        const QString pdf = freshPath("four pages.pdf");
        const QList<QColor> colours { Qt::red, Qt::green, Qt::blue, Qt::yellow };
        writePdf(pdf, colours, side);
        // For example, side 144 gives 144 * 300 / 72 = 600 pixels and side 72 gives 300.
        const int pixels = side * 300 / 72;
        auto thread = std::make_unique<PDFImageConversionThread>(pdf);
        const qint64 limit
            = Velbin::ImageElement::getMaxImageAllowableSize(Velbin::BookType(type), false);
        // The last argument 1 leaves the first page, the cover, as rendered;
        // greyPagesAreStoredGrey passes 0 and gets its first page prepared too.
        thread->getImporter()->preparePages(limit, Velbin::BookType(type), 1);
        ConversionRun run(thread.get());
        QVERIFY(run.start());
        const QStringList images = thread->getImageList();
        QCOMPARE(namesOf(images),
            QStringList({ "page-1.ppm", "page-2.ppm", "page-3.ppm", "page-4.ppm" }));
        QVERIFY(!Velbin::PreparedPictures::isOffered(images.first()));
        QVERIFY(isNear(centreColour(images.first()), colours.first()));
        QStringList offered;
        for (int i = 1; i < images.size(); ++i) {
            QVERIFY(Velbin::PreparedPictures::isImportFile(images.at(i)));
            // A page file cut to its header still reads as the rendered size, 600x600 or 300x300.
            QCOMPARE(QImageReader(images.at(i)).size(), QSize(pixels, pixels));
            QCOMPARE(Velbin::PreparedPictures::isOffered(images.at(i)), prepared);
            if (!prepared) {
                QVERIFY(isNear(centreColour(images.at(i)), colours.at(i)));
                continue;
            }
            // Under 100 bytes: only the header is left of a prepared page's file, while its
            // picture lives elsewhere.
            QVERIFY(QFileInfo(images.at(i)).size() < 100);
            offered << images.at(i);
        }
        if (!offered.isEmpty()) {
            Velbin::PreparedPictures::Picture picture;
            // take hands over what was offered for the second page, whose colour is green.
            QVERIFY(Velbin::PreparedPictures::take(offered.first(), &picture));
            QVERIFY(isNear(centreColour(picture.path), colours.at(1)));
            QCOMPARE(QImageReader(picture.path).size(), picture.size);
            // The picture is at least 400 pixels wide: a 600-pixel page keeps 600, and a 300-pixel
            // comic page gives 400.
            QCOMPARE(picture.size.width(), qMax(pixels, 400));
            QCOMPARE(picture.limit, limit);
            QVERIFY(QFileInfo::exists(picture.thumbnailPath));
            QVERIFY(!picture.pageThumbnail.isNull());
        }
        const QString folder = folderOf(*thread);
        // Ending the import removes its folder and withdraws what it offered, so afterwards no
        // listed path counts as an import file.
        thread.reset();
        QVERIFY(!QFileInfo::exists(folder));
        for (const QString& image : images)
            QVERIFY(!Velbin::PreparedPictures::isImportFile(image));
    }

    // A page of black text is rendered in grey levels only: its page picture and its
    // thumbnail are stored with one colour channel; a page with one word in red keeps its
    // colour.
    void greyPagesAreStoredGrey()
    {
        const QString pdf = freshPath("novel.pdf");
        QPdfWriter writer(pdf);
        // A6 at 300 dots per inch. Both pages get 30 lines of black text 50 pixels apart, and the
        // second adds one red word below them.
        writer.setPageSize(QPageSize(QPageSize::A6));
        writer.setResolution(300);
        QPainter painter(&writer);
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(40);
        painter.setFont(font);
        const QString text = QStringLiteral("The long road ran on over the hill to the mill.");
        for (int line = 0; line < 30; ++line)
            painter.drawText(100, 150 + line * 50, text);
        writer.newPage();
        for (int line = 0; line < 30; ++line)
            painter.drawText(100, 150 + line * 50, text);
        painter.setPen(Qt::red);
        painter.drawText(100, 1700, QStringLiteral("red"));
        painter.end();
        auto thread = std::make_unique<PDFImageConversionThread>(pdf);
        thread->getImporter()->preparePages(
            Velbin::ImageElement::getMaxImageAllowableSize(Velbin::KIDS_BOOK, false),
            Velbin::KIDS_BOOK, 0);
        ConversionRun run(thread.get());
        QVERIFY(run.start());
        const QStringList images = thread->getImageList();
        QCOMPARE(images.size(), 2);
        for (int i = 0; i < images.size(); ++i) {
            Velbin::PreparedPictures::Picture picture;
            QVERIFY(Velbin::PreparedPictures::take(images.at(i), &picture));
            // Only the all-black first page is expected as one grey channel; the red word keeps
            // the second page RGB32, for its picture and its thumbnail alike.
            const QImage::Format stored = i == 0 ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
            QCOMPARE(QImageReader(picture.path).imageFormat(), stored);
            QCOMPARE(QImageReader(picture.thumbnailPath).imageFormat(), stored);
        }
    }

    // A cancel while pages are rendered and prepared leaves nothing behind.
    void cancelWhilePreparingLeavesNothing()
    {
        const QString pdf = freshPath("long.pdf");
        QList<QColor> colours;
        for (int i = 0; i < 40; ++i)
            colours << QColor::fromHsv(i * 9, 200, 200);
        // Forty pages of different hues, each 300 points square (1250 pixels at 300 dots per
        // inch), so the run lasts long enough to be stopped while it works.
        writePdf(pdf, colours, 300);
        auto thread = std::make_unique<PDFImageConversionThread>(pdf);
        thread->getImporter()->preparePages(
            Velbin::ImageElement::getMaxImageAllowableSize(Velbin::KIDS_BOOK, false),
            Velbin::KIDS_BOOK, 0);
        const QString folder = folderOf(*thread);
        ConversionRun run(thread.get());
        thread->start();
        // Waits, up to 20 seconds, until a prepared "*.page.jpg" file exists, so the stop comes
        // while pages are being prepared.
        QTRY_VERIFY_WITH_TIMEOUT(
            !QDir(folder).entryList({ "*.page.jpg" }, QDir::Files).isEmpty(), 20000);
        thread->stopConversion();
        QVERIFY(run.waitForEnd(20000));
        QVERIFY(thread->getImageList().isEmpty());
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(run.messages.last(), FAILED);
    }

    void relaysTheRenderersOutput()
    {
        FakePrograms fakes({ "pdftoppm" });
        // The first part arrives with "\n" line ends, wrapped in <pre>; the form feed starts a
        // second message, in which "<" is escaped. Standard error is not relayed.
        Environment environment({ { "FAKEPROCESS_STDOUT", "one\r\ntwo\r\n\fa < b" },
            { "FAKEPROCESS_STDERR", "never shown" } });
        PDFImageConversionThread thread(m_pdf);
        ConversionRun run(&thread);
        QVERIFY(run.start());
        QCOMPARE(run.messages, QStringList({ "<pre>one\ntwo</pre>", "a &lt; b" }));
    }

    void failedRenderingListsNothing_data()
    {
        // With fake true the FakePrograms renderer runs with setting set to value; with fake false
        // the real renderer runs on the broken file.
        QTest::addColumn<bool>("fake");
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("exit code 1")
            << true << QByteArray("FAKEPROCESS_EXIT_CODE") << QByteArray("1");
        QTest::newRow("crash") << true << QByteArray("FAKEPROCESS_CRASH") << QByteArray("1");
        QTest::newRow("not a PDF (real renderer)") << false << QByteArray() << QByteArray();
    }

    void failedRenderingListsNothing()
    {
        QFETCH(bool, fake);
        QFETCH(QByteArray, setting);
        QFETCH(QByteArray, value);
        const QString input = freshPath("broken.pdf");
        // A PDF header and nothing more, which the real renderer cannot read.
        writeFile(input, "%PDF-1.4 and nothing more");
        FakePrograms fakes(fake ? QStringList { "pdftoppm" } : QStringList());
        // The fake writes a page file even when it then fails, so the empty list shows that the
        // pages of a failed run are not listed.
        Environment environment({ { "FAKEPROCESS_CREATE_FILES", "-1.ppm" } });
        if (!setting.isEmpty())
            environment.set(setting, value);
        PDFImageConversionThread thread(input);
        ConversionRun run(&thread);
        QVERIFY(run.start());
        QVERIFY(thread.getImageList().isEmpty());
        QCOMPARE(run.messages.last(), FAILED);
    }

    void missingRendererReportsOnlyWhy()
    {
        FakePrograms emptyFolder;
        // No fake is installed and PATH names a path that does not exist, so no renderer can be
        // found.
        Environment environment({ { "PATH", QFile::encodeName(freshPath("nowhere")) } });
        PDFImageConversionThread thread(m_pdf);
        ConversionRun run(&thread);
        QVERIFY(run.start());
        QVERIFY(thread.getImageList().isEmpty());
        // Only the reason is reported, with no FAILED message after it.
        QCOMPARE(run.messages.size(), 1);
        QVERIFY(run.messages.first() != FAILED);
        QVERIFY(!run.messages.first().isEmpty());
    }

    void cancelFromTheProgressDialogKillsTheRenderer()
    {
        FakePrograms fakes({ "pdftoppm" });
        const QString record = freshPath("record");
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) },
            { "FAKEPROCESS_CREATE_FILES", "-1.ppm" }, { "FAKEPROCESS_STDOUT", "page 1\n" },
            { "FAKEPROCESS_DELAY_MS", "600000" } });
        // As the page manager wires it.
        ui::WQNonClosingProgressDialog dialog;
        dialog.setRange(0, 0);
        ProgressHandler handler;
        handler.setProgressDialog(&dialog);
        auto thread = std::make_unique<PDFImageConversionThread>(m_pdf);
        // The cancel reaches the thread only through this connection, made as the page manager
        // makes it.
        connect(&handler, &ProgressHandler::canceled, thread.get(),
            &PDFImageConversionThread::stopConversion);
        const QString folder = folderOf(*thread);
        ConversionRun run(thread.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        thread->start();
        QVERIFY(waitForRecord(record));
        // Waits for the first page file, so the cancel comes while the renderer is in the middle
        // of its run.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + "/-1.ppm"), 20000);
        QPushButton* cancel = dialog.findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(handler.wasCanceled());
        QVERIFY(run.waitForEnd(20000));
        // endedEarly shows that the fake was ended before its delay ran out.
        QVERIFY(endedEarly(record));
        QVERIFY(thread->getImageList().isEmpty());
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(run.messages.last(), FAILED);
    }

    void stopBeforeTheStartRunsNothing()
    {
        FakePrograms fakes({ "pdftoppm" });
        const QString record = freshPath("record");
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) } });
        PDFImageConversionThread thread(m_pdf);
        const QString folder = folderOf(thread);
        ConversionRun run(&thread);
        // A stop before the start is kept: the run that follows never starts the renderer, as the
        // missing record shows.
        thread.stopConversion();
        QVERIFY(run.start());
        QVERIFY(!QFileInfo::exists(record));
        QVERIFY(thread.getImageList().isEmpty());
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(run.messages, QStringList { FAILED });
    }

    void stopAfterTheRunDropsTheImages()
    {
        PDFImageConversionThread thread(m_pdf);
        ConversionRun run(&thread);
        QVERIFY(run.start());
        QCOMPARE(thread.getImageList().size(), 3);
        // A stop after a finished run still drops the list and removes the folder.
        thread.stopConversion();
        QVERIFY(thread.getImageList().isEmpty());
        QVERIFY(!QFileInfo::exists(folderOf(thread)));
    }

    void deletingARunningThreadStopsIt()
    {
        FakePrograms fakes({ "pdftoppm" });
        const QString record = freshPath("record");
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) },
            { "FAKEPROCESS_DELAY_MS", "600000" } });
        auto thread = std::make_unique<PDFImageConversionThread>(m_pdf);
        const QString folder = folderOf(*thread);
        thread->start();
        QVERIFY(waitForRecord(record));
        // Destroying the thread while the renderer waits must end the renderer and remove the
        // folder.
        thread.reset();
        QVERIFY(endedEarly(record));
        QVERIFY(!QFileInfo::exists(folder));
    }

    void noTemporaryFolderNoRendering()
    {
        FakePrograms fakes({ "pdftoppm" });
        const QString record = freshPath("record");
        const QString plainFile = freshPath("plain-file");
        writeFile(plainFile, "not a folder");
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) },
            { "TMPDIR", QFile::encodeName(plainFile) } });
        LogCapture log;
        PDFImageConversionThread thread(m_pdf);
        // The folder is already null after construction, and an error was logged then.
        QVERIFY(folderOf(thread).isNull());
        QVERIFY(!log.messages("ERROR").isEmpty());
        ConversionRun run(&thread);
        QVERIFY(run.start());
        // No record was written, so the renderer was never started.
        QVERIFY(!QFileInfo::exists(record));
        QVERIFY(thread.getImageList().isEmpty());
        QCOMPARE(run.messages, QStringList { FAILED });
    }
};

STORIOLA_TEST(PDFImportTest)
#include "tst_pdfimport.moc"
