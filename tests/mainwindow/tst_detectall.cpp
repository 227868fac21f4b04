#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFixture.h"
#include "model/ComicPage.h"
#include "model/FixedLayoutBook.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace Velbin;

namespace {

const int WAIT_MS = 60000;

} // namespace

// Panel detection in every page of a comic book, from the main window.
class DetectAllPagesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_books = 0;

    FixedLayoutBook* comicBook(int pages)
    {
        BookController* controller = MainWindow::self()->getBookController();
        controller->closeBook(false);
        QCoreApplication::processEvents();
        BookMetadata record = BookFixture::metadata(COMIC_BOOK);
        record.originalWidth = 1200;
        record.originalHeight = 1920;
        const QString folder = m_dir.filePath(QString::number(++m_books));
        // The page manager offers to add pages to an empty book at once: they come below.
        DialogAnswerer answerer({ DialogAnswerer::reject() });
        controller->newBook(record, folder);
        QCoreApplication::processEvents();
        FixedLayoutBook* book = controller->getBook();
        if (!book)
            return nullptr;
        for (int i = 0; i < pages; ++i) {
            const QString source = folder + QString("-source%1.png").arg(i);
            BookFixture::writeImage(source, BookFixture::threePanelPage(QSize(1200, 1920), 8));
            book->insertImagePage(COMIC_BOOK, book->getPageCount())
                ->updateImagePath(source, "p-", QRect());
        }
        if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS))
            return nullptr;
        return book;
    }

    static QList<int> panelCounts(FixedLayoutBook* book)
    {
        QList<int> counts;
        for (int i = 0; i < book->getPageCount(); ++i)
            counts << qobject_cast<ComicPage*>(book->getPage(unsigned(i)))->regions().size();
        return counts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MainWindow::self()->show();
    }

    void cleanupTestCase() { MainWindow::self()->getBookController()->closeBook(false); }

    void everyPageIsDetected()
    {
        FixedLayoutBook* book = comicBook(3);
        QVERIFY(book);
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
        QMetaObject::invokeMethod(MainWindow::self(), "detectPanesInAllPages");
        QVERIFY(answerer.done());
        QCOMPARE(panelCounts(book), QList<int>({ 3, 3, 3 }));
    }

    // Cancel stops before the next page; the page being detected is finished, never half done.
    void cancelLetsTheRunningPageFinish()
    {
        FixedLayoutBook* book = comicBook(3);
        QVERIFY(book);
        DialogAnswerer answerer(
            { DialogAnswerer::press(QMessageBox::Ok), DialogAnswerer::cancelProgress() });
        QMetaObject::invokeMethod(MainWindow::self(), "detectPanesInAllPages");
        QVERIFY(answerer.done());
        const QList<int> counts = panelCounts(book);
        QCOMPARE(counts.first(), 3);
        for (int count : counts)
            QVERIFY(count == 0 || count == 3);
    }
};

STORIOLA_TEST(DetectAllPagesTest)
#include "tst_detectall.moc"
