/*
 * Drives one children's book through the whole controller path. It is made with two pages whose
 * pictures are drawn here, then saved and exported to a Quib file through a file dialog that
 * DialogAnswerer fills in. It is then checked with the EPUB checker, closed, and opened again from
 * the export. The checker step runs only when java and the checker jar are both found; otherwise
 * it warns and the test goes on. The reopened book is compared with the made one by its page file
 * names, in order, and by its metadata, field by field.
 */
#include "ControllerFixture.h"
#include "archives/ZipFixture.h"
#include "common/AvailableMemory.h"
#include "common/DialogAnswerer.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/QFileUtils.h"
#include "layout/Layout.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Velbin;
using namespace ControllerFixture;

namespace {
const QString EPUBCHECK_JAR = QStringLiteral("/usr/share/java/epubcheck.jar");
// What the package format holds on purpose and an EPUB 2 checker reports (as the package
// tests allow): the UUID in "unique-identifier" and the spine's page-pairing properties.
const QStringList KNOWN_FORMAT_FINDINGS = {
    QStringLiteral("unique-identifier"),
    QStringLiteral("missing required element \"dc:identifier\""),
    QStringLiteral("attribute \"properties\" not allowed here"),
    // The program marks the stylesheet links it writes, to tell them apart when it reads a
    // page again; XHTML 1.1 knows no such attribute.
    QStringLiteral("attribute \"data-app-mrvk-wq-created-style\" not allowed here"),
};

// Draws a 120 by 160 white picture with a filled circle of the given colour and saves it at path.
// It returns an empty string when the save fails, so callers can verify that the result is not
// empty.
QString drawnPage(const QString& path, const QColor& colour)
{
    QImage image(120, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(colour);
    painter.drawEllipse(10, 20, 100, 100);
    painter.end();
    // The folder is made first because the image is saved straight to path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path) ? path : QString();
}

// Only the file names of the pages' HTML paths are kept, so the list from the saved folder and the
// list from the reopened folder can be compared even though the folders differ.
QStringList pageNames(FixedLayoutBook* book)
{
    QStringList names;
    for (int i = 0; i < book->getPageCount(); ++i)
        names << QFileInfo(book->getPage(unsigned(i))->getHTMLPath()).fileName();
    return names;
}
} // namespace

class EndToEndTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void createSaveExportCheckAndReopen()
    {
        Programs programs;
        // Computed in qint64, since 64 * 1024 * 1024 * 1024 = 68,719,476,736 would overflow an
        // int.
        AvailableMemory memory(qint64(64) * 1024 * 1024 * 1024);
        LocalizationUtils::setCurrentLocale("en");
        QSettings().setValue(BookController::DONT_SHOW_PUBLISHING_INFO_KEY, true);

        // 1. A children's book from the factory, with two drawn pages.
        BookController controller;
        const QString folder = m_dir.filePath("Moon");
        controller.newBook(kidsMetadata("Moon"), folder);
        FixedLayoutBook* book = controller.getBook();
        QVERIFY(book);
        const QList<QColor> colours { Qt::red, Qt::blue };
        for (int i = 0; i < colours.size(); ++i) {
            Page* page = book->insertImagePage(KIDS_BOOK, i);
            QVERIFY(page);
            const QString art
                = drawnPage(m_dir.filePath(QStringLiteral("art/page%1.png").arg(i)), colours.at(i));
            QVERIFY(!art.isEmpty());
            // Each page gets its own drawn file: page 0 gets art/page0.png in red and page 1 gets
            // art/page1.png in blue.
            page->getLayout()->updateImagePath(art, QString(), QRect(), LEFT_PAGE);
        }

        // 2. Saved.
        QVERIFY(controller.saveBook(true, BookController::SAVE_CHANGES));
        // A successful save must leave the book with no unsaved changes.
        QVERIFY(!book->isBookDirty());

        // 3. Exported with the compiler.
        const QString exported = m_dir.filePath("out/Moon.quib");
        QDir().mkpath(m_dir.filePath("out"));
        {
            // The one answer chooses the export path in the dialog that exportAction opens, and
            // done() fails if that dialog never came. The block ends the answerer before the next
            // step opens dialogs of its own.
            DialogAnswerer answerer({ DialogAnswerer::choose(exported) });
            controller.exportAction();
            QVERIFY(answerer.done());
        }
        QVERIFY(QFile(exported).size() > 0);

        // 4. The saved folder passes the EPUB checker, but for the format's known findings.
        const QString java = QStandardPaths::findExecutable("java");
        if (!java.isEmpty() && QFile::exists(EPUBCHECK_JAR)) {
            // A copy with the container files an EPUB carries beside the package.
            const QString checked = m_dir.filePath("checked");
            QVERIFY(QFileUtils::copyRecursively(folder, checked));
            writeFile(checked + "/mimetype", "application/epub+zip");
            writeFile(checked + "/META-INF/container.xml",
                ZipFixture::containerXml(QFileInfo(book->getOPFFilePath()).fileName()));
            QProcess checker;
            checker.setProcessChannelMode(QProcess::MergedChannels);
            // The exp mode checks an unpacked folder rather than a zipped file, which is why the
            // mimetype and container files were written beside the package.
            checker.start(java, { "-jar", EPUBCHECK_JAR, "--mode", "exp", checked + "/" });
            // The checker is given 120000 ms, two minutes.
            QVERIFY2(checker.waitForFinished(120000), "the checker did not finish");
            const QString output = QString::fromUtf8(checker.readAll());
            QVERIFY2(output.contains("Messages:"), qPrintable(output));
            QStringList unexpected;
            QStringList pageFindings;
            // Only ERROR and FATAL lines that match no known finding are kept. Those naming a page
            // under html go to pageFindings and the rest to unexpected, so a failure prints each
            // group apart.
            for (const QString& line : output.split('\n')) {
                bool known = false;
                for (const QString& finding : KNOWN_FORMAT_FINDINGS)
                    known = known || line.contains(finding);
                if ((!line.startsWith("ERROR(") && !line.startsWith("FATAL(")) || known)
                    continue;
                if (line.contains(".epub/html/"))
                    pageFindings << line;
                else
                    unexpected << line;
            }
            QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
            QVERIFY2(pageFindings.isEmpty(), qPrintable(pageFindings.join('\n')));
        } else {
            qWarning("java or the EPUB checker is not installed: the check is left out");
        }

        // 5. Opened again from the export, through the source extractor.
        const BookMetadata made = book->getBookMetadata();
        const QStringList madePages = pageNames(book);
        QVERIFY(controller.closeBook());
        {
            // Opening a Quib asks for a folder to hold its source; the answer is "reopened", and
            // the next check requires the package to be there.
            DialogAnswerer answerer({ DialogAnswerer::choose(m_dir.filePath("reopened")) });
            controller.openBookAction(exported);
            QVERIFY(answerer.done());
        }
        FixedLayoutBook* reopened = controller.getBook();
        QVERIFY(reopened);
        QCOMPARE(QFileInfo(reopened->getOPFFilePath()).absolutePath(), m_dir.filePath("reopened"));
        QCOMPARE(pageNames(reopened), madePages);
        const BookMetadata back = reopened->getBookMetadata();
        QCOMPARE(back.title, made.title);
        QCOMPARE(back.language, made.language);
        QCOMPARE(int(back.bookType), int(made.bookType));
        QCOMPARE(int(back.layoutType), int(made.layoutType));
        QCOMPARE(back.originalWidth, made.originalWidth);
        QCOMPARE(back.originalHeight, made.originalHeight);
        // Every page of the reopened book must have its HTML file on disk.
        for (int i = 0; i < reopened->getPageCount(); ++i)
            QVERIFY(QFile::exists(reopened->getPage(unsigned(i))->getHTMLPath()));
    }
};

STORIOLA_TEST(EndToEndTest)
#include "tst_endtoend.moc"
