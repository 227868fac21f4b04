#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFixture.h"
#include "model/ComicPage.h"
#include "model/FixedLayoutBook.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"

#include <QApplication>
#include <QPainter>
#include <QProgressDialog>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace Velbin;

namespace {

const int WAIT_MS = 60000;

// How many passes of event processing the caller runs in, one inside the other: the frames
// of the event dispatcher's processEvents(), one for each loop that an exec() turns and for
// each processEvents() call (whose own frame the compiler may leave out).
int eventProcessingDepth()
{
    void* frames[256];
    const int count = backtrace(frames, 256);
    char** names = backtrace_symbols(frames, count);
    int depth = 0;
    for (int i = 0; names && i < count; ++i)
        if (std::strstr(names[i], "EventDispatcher") && std::strstr(names[i], "processEvents"))
            ++depth;
    std::free(names);
    return depth;
}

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

    // The bar moves on page by page while the dialog's own loop turns: between two pages the
    // GUI thread turns no loop of its own (a modal dialog's setValue() would), so every tick
    // of a 0-ms timer comes from that one loop, none from a pass of event processing inside
    // it.
    void progressAdvancesWithoutTurningTheLoop()
    {
        FixedLayoutBook* book = comicBook(4);
        QVERIFY(book);
        QSet<int> values;
        QSet<int> depths;
        QTimer ticks;
        connect(&ticks, &QTimer::timeout, this, [&values, &depths] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            values << dialog->value();
            depths << eventProcessingDepth();
        });
        ticks.start(0);
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
        QMetaObject::invokeMethod(MainWindow::self(), "detectPanesInAllPages");
        ticks.stop();
        QVERIFY(answerer.done());
        QCOMPARE(panelCounts(book), QList<int>({ 3, 3, 3, 3 }));
        QList<int> seen = depths.values();
        std::sort(seen.begin(), seen.end());
        QCOMPARE(seen, QList<int>({ 1 }));
        // Told after each page, while the next one is detected.
        for (int done : { 0, 1, 2 })
            QVERIFY2(values.contains(done), qPrintable(QString::number(done)));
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
