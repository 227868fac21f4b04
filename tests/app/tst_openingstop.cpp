#include "app/Startup.h"
#include "common/DialogAnswerer.h"
#include "common/SignalWaiter.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "mainwindow/MainWindow.h"
#include "model/FixedLayoutBook.h"
#include "model/LargeBooks.h"
#include "model/PageReading.h"
#include "package/BookController.h"
#include "package/OpeningSteps.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// The threads of this process that run under the name.
int threadsNamed(const QByteArray& name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

// The opening held at a step of a phase (the count-th) until the test lets it go, and the
// steps it takes after that. The opening's thread is held at the step itself; the reading of
// the pages, which is the window's own thread's, after the turn of its event loop that took
// the step, looking at nothing but its cancel until the test lets it go on.
class HeldOpening
{
public:
    HeldOpening(OpeningSteps::Phase phase, int count)
        : m_phase(phase)
        , m_count(count)
    {
        OpeningSteps::setObserver([this](OpeningSteps::Phase at) { observe(at); });
        if (phase == OpeningSteps::Reading)
            Velbin::PageReading::setHeldAfterFirstPages(true);
    }
    ~HeldOpening()
    {
        OpeningSteps::setObserver({});
        release();
        goOnReading();
    }
    bool isHeld() const { return m_held.loadAcquire() != 0; }
    // The step held looks at the cancel (the pages' reading looks at it all the while).
    void release() { m_release.release(); }
    // The pages' reading goes on.
    void goOnReading() { Velbin::PageReading::setHeldAfterFirstPages(false); }
    int stepsAfter() const { return m_after.loadAcquire(); }
    // Without the event loop: until the opening has taken a step after the one it was held at,
    // or its thread has ended.
    bool waitForNextStepOrEnd() const
    {
        QDeadlineTimer deadline(120000);
        while (stepsAfter() == 0 && threadsNamed("OpenBookThread") > 0) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(1);
        }
        return true;
    }

private:
    // On the thread that takes the step.
    void observe(OpeningSteps::Phase phase)
    {
        if (isHeld()) {
            m_after.fetchAndAddOrdered(1);
            return;
        }
        if (phase != m_phase || ++m_steps < m_count)
            return;
        m_held.storeRelease(1);
        // The window's thread is not held here: the reading holds itself after this turn.
        if (phase == OpeningSteps::Reading)
            return;
        // Bounded, so that a test that fails to let go does not hold the program for ever.
        m_release.tryAcquire(1, 120000);
    }

    const OpeningSteps::Phase m_phase;
    const int m_count;
    int m_steps = 0;
    QAtomicInt m_held;
    QAtomicInt m_after;
    QSemaphore m_release;
};

// The book's files but its own log, which an opening may write to before it is stopped.
QMap<QString, QByteArray> bookFiles(const QString& opf)
{
    QMap<QString, QByteArray> files = LargeBooks::digests(QFileInfo(opf).absolutePath());
    files.remove(QStringLiteral("misc/wq_book.log"));
    return files;
}

// What the window is sent while a book opens, as a window manager pings a window: an input
// event (a press of Shift, which asks nothing of it) posted to it on a turn of its event loop,
// the next once it has handled that one. Each handling notes how many pages the opening's bar
// shows read, once the bar counts the pages.
class OpeningPing : public QObject
{
public:
    explicit OpeningPing(QWidget* window)
        : m_window(window)
    {
        m_window->installEventFilter(this);
        connect(&m_turn, &QTimer::timeout, this, [this] {
            if (m_posted)
                return;
            m_posted = true;
            QCoreApplication::postEvent(
                m_window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
        });
        m_turn.start(0);
    }
    ~OpeningPing() override { m_window->removeEventFilter(this); }
    // The pages read, as the bar showed them, each time the window handled an event while it
    // counted them.
    QList<int> readWhenHandled() const { return m_read; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::KeyPress && m_posted) {
            m_posted = false;
            if (const QProgressDialog* bar = openingBar())
                m_read << bar->value();
        }
        return false;
    }

private:
    // The opening's dialog once its bar counts pages.
    static const QProgressDialog* openingBar()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const auto* bar = qobject_cast<QProgressDialog*>(widget);
            if (bar && bar->isVisible() && bar->maximum() > 0)
                return bar;
        }
        return nullptr;
    }

    QWidget* m_window;
    QTimer m_turn;
    bool m_posted = false;
    QList<int> m_read;
};

} // namespace

// A book as large as the program's limits let it be takes a while to open, in each of its
// phases: Cancel and File > Exit are taken at the next step of the opening, whatever the
// phase, and leave the book as it was.
// Cancel and File > Exit are classes of their own, each run in a process of its own: once the
// program's loop has ended with File > Exit, no other loop of the process turns.
class OpeningStopFixture : public QObject
{
    Q_OBJECT

protected:
    QTemporaryDir m_dir;
    int m_case = 0;

private slots:
    void cleanup() { OpeningSteps::setObserver({}); }

protected:
    void phases()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("step");
        QTest::newRow("the package of 60,000 items")
            << "items" << int(OpeningSteps::Package) << 100;
        QTest::newRow("the navigation of 43,047 points")
            << "points" << int(OpeningSteps::Navigation) << 100;
        QTest::newRow("a page named 150,000 times")
            << "repeats" << int(OpeningSteps::Pages) << 75000;
        QTest::newRow("the pages' markup read") << "pages" << int(OpeningSteps::Reading) << 1;
    }

    // The opening is held at a step of the phase; the press comes as the author's would, and
    // the opening, let go, takes no further step: the window's loop ends with it (File >
    // Exit, the window's close button, Alt+F and X) or goes on without a book (Cancel), the
    // opening's thread has ended, and every file of the book is as it was.
    void stopAtTheNextStep(bool exit)
    {
        stopAtTheNextStep(exit ? QStringLiteral("exit") : QStringLiteral("cancel"));
    }

    // The author's press while the dialog stands beside the window: it is the window's as
    // much as the dialog's, which shows without taking the keyboard from it.
    static void press(const QString& how, QWidget* dialog, MainWindow* window)
    {
        if (how == "cancel") {
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        } else if (how == "exit") {
            window->findChild<QAction*>("actionExit")->trigger();
        } else if (how == "close") {
            // As the window manager closes it.
            window->windowHandle()->close();
        } else {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            QTest::keyClick(menu, Qt::Key_X);
        }
    }

    void stopAtTheNextStep(const QString& how)
    {
        const bool exit = how != "cancel";
        QFETCH(QString, book);
        QFETCH(int, phase);
        QFETCH(int, step);
        const QString folder = m_dir.filePath(QStringLiteral("case%1").arg(++m_case));
        const QString opf = LargeBooks::savedBook(folder);
        QVERIFY(!opf.isEmpty());
        if (book == "items")
            QVERIFY(LargeBooks::addManifestItems(opf, 60000, FileLimits::PACKAGE_BYTES - 1));
        else if (book == "points")
            QVERIFY(LargeBooks::addNavigationPoints(opf, 43047, FileLimits::PACKAGE_BYTES - 1));
        else if (book == "repeats")
            QVERIFY(LargeBooks::repeatFirstPage(opf, 150000, FileLimits::PAGE_BYTES - 1));
        const QMap<QString, QByteArray> before = bookFiles(opf);

        MainWindow* window = MainWindow::self();
        HeldOpening held(OpeningSteps::Phase(phase), step);
        // Pressed once the opening is held: the dialog stays up all through the opening, and
        // the pages are read only once the window's thread has come back to its loop.
        bool nextStepWaited = false;
        DialogAnswerer answerer({ DialogAnswerer::until("QProgressDialog",
                                    [&held, how, window, &nextStepWaited](QWidget* dialog) {
                                        if (!held.isHeld())
                                            return false;
                                        press(how, dialog, window);
                                        held.release();
                                        // What the press did, it did then: the window's loop
                                        // does not turn until the opening has taken its next
                                        // step or ended.
                                        nextStepWaited = held.waitForNextStepOrEnd();
                                        return true;
                                    }) },
            120000);
        if (exit) {
            // The program's own loop, the book named on its command line.
            bool boundPassed = false;
            QTimer bound;
            connect(&bound, &QTimer::timeout, qApp, [&boundPassed] {
                boundPassed = true;
                qApp->exit(1);
            });
            bound.start(240000);
            QByteArray program("storiola");
            QByteArray argument = QFile::encodeName(opf);
            char* argv[] = { program.data(), argument.data(), nullptr };
            QCOMPARE(runMainWindow(*qApp, 2, argv), 0);
            QVERIFY(!boundPassed);
            QVERIFY(!window->isVisible());
        } else {
            window->show();
            window->getBookController()->openBookAction(opf);
            QVERIFY(window->isVisible());
        }
        QVERIFY(answerer.done());
        QVERIFY(nextStepWaited);
        QVERIFY(held.isHeld());
        QCOMPARE(held.stepsAfter(), 0);
        QVERIFY(!window->getBookController()->getBook());
        // A joined thread may stay in the system's list for a moment.
        QTRY_COMPARE(threadsNamed("OpenBookThread"), 0);
        QVERIFY(bookFiles(opf) == before);
    }
};

class OpeningCancelTest : public OpeningStopFixture
{
    Q_OBJECT

private slots:
    void cancelStopsAtTheNextStep_data() { phases(); }
    void cancelStopsAtTheNextStep() { stopAtTheNextStep(false); }
};

class OpeningExitTest : public OpeningStopFixture
{
    Q_OBJECT

private slots:
    void exitStopsAtTheNextStep_data() { phases(); }
    void exitStopsAtTheNextStep() { stopAtTheNextStep(true); }
};

// The window's close button, and File > Exit reached from the keyboard, while the opening's
// dialog is up: neither is lost, each stops the opening and ends the program.
class OpeningCloseTest : public OpeningStopFixture
{
    Q_OBJECT

private slots:
    void theWindowsOwnWaysOutStopIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("step");
        QTest::newRow("the close button") << "close"
                                          << "items" << int(OpeningSteps::Package) << 100;
        QTest::newRow("Alt+F, then X") << "keys"
                                       << "items" << int(OpeningSteps::Package) << 100;
    }
    void theWindowsOwnWaysOutStopIt()
    {
        QFETCH(QString, how);
        stopAtTheNextStep(how);
    }
};

// The pages of a book are read under the opening's dialog, on the window's own thread: the
// window answers meanwhile, but takes nothing but what stops the opening, and shows itself
// busy, until every page is read and the book is shown.
class OpeningWindowTest : public OpeningStopFixture
{
    Q_OBJECT

private slots:
    void theWindowIsHeldUntilThePagesAreRead()
    {
        const QString opf = LargeBooks::savedBook(m_dir.filePath(QStringLiteral("held")));
        QVERIFY(!opf.isEmpty());
        const QMap<QString, QByteArray> before = bookFiles(opf);
        MainWindow* window = MainWindow::self();
        window->show();
        BookController* controller = window->getBookController();
        const auto action = [window](const char* name) {
            return window->findChild<QAction*>(QLatin1String(name));
        };
        HeldOpening held(OpeningSteps::Reading, 1);
        // What the window is while its pages are read, each time it is looked at.
        struct Seen
        {
            bool book = true;
            bool open = true;
            bool central = true;
            bool exit = false;
            bool busy = false;
            int read = -1;
            int pages = -1;
        } seen;
        int looks = 0;
        DialogAnswerer answerer({ DialogAnswerer::until("QProgressDialog",
                                    [&](QWidget* dialog) {
                                        if (!held.isHeld())
                                            return false;
                                        auto* progress = qobject_cast<QProgressDialog*>(dialog);
                                        seen.book = controller->getBook() != nullptr;
                                        seen.open = action("actionOpen")->isEnabled();
                                        seen.central = window->centralWidget()->isEnabled();
                                        seen.exit = action("actionExit")->isEnabled();
                                        seen.busy = window->cursor().shape() == Qt::BusyCursor;
                                        seen.read = progress->value();
                                        seen.pages = progress->maximum();
                                        // Looked at on later turns too: the window stays so while
                                        // it waits.
                                        if (++looks < 3)
                                            return false;
                                        held.goOnReading();
                                        return true;
                                    }) },
            120000);
        controller->openBookAction(opf);
        QVERIFY(answerer.done());
        QCOMPARE(looks, 3);
        QVERIFY(!seen.book);
        QVERIFY(!seen.open);
        QVERIFY(!seen.central);
        QVERIFY(seen.exit);
        QVERIFY(seen.busy);
        // The bar counts the pages read: a turn reads one at least, as many as its time
        // lets it.
        QVERIFY(seen.read >= 1 && seen.read <= 2);
        QCOMPARE(seen.pages, 2);

        // Read and shown: the window is the author's again.
        FixedLayoutBook* book = controller->getBook();
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), 2);
        QVERIFY(action("actionOpen")->isEnabled());
        QVERIFY(window->centralWidget()->isEnabled());
        QVERIFY(window->cursor().shape() != Qt::BusyCursor);
        QVERIFY(!DialogAnswerer::currentDialog());
        QVERIFY(controller->closeBook(false));
        QVERIFY(bookFiles(opf) == before);
    }

    // The pages of a book of many are read a few on each turn of the window's loop, never all
    // in one: an event that comes to the window meanwhile is handled between the reads, with
    // pages still to be read.
    void theWindowAnswersBetweenThePageReads()
    {
        // Far more than one turn of the reading reads, however fast the machine.
        const int pages = 2000;
        const QString opf = LargeBooks::savedBook(m_dir.filePath(QStringLiteral("many")));
        QVERIFY(!opf.isEmpty());
        QVERIFY(LargeBooks::addPages(opf, pages - 2));
        MainWindow* window = MainWindow::self();
        window->show();
        BookController* controller = window->getBookController();
        const auto closing = qScopeGuard([controller] {
            if (controller->getBook())
                controller->closeBook(false);
        });
        QList<int> read;
        {
            const OpeningPing ping(window);
            controller->openBookAction(opf);
            read = ping.readWhenHandled();
        }
        FixedLayoutBook* book = controller->getBook();
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), pages);
        QStringList seen;
        for (const int n : qAsConst(read))
            seen << QString::number(n);
        QVERIFY2(
            std::any_of(read.cbegin(), read.cend(), [pages](int n) { return n > 0 && n < pages; }),
            qPrintable(QStringLiteral("the window handled events with these pages read of %1: %2")
                           .arg(pages)
                           .arg(seen.join(QLatin1Char(' ')))));
    }
};

STORIOLA_TEST(OpeningCancelTest)
STORIOLA_TEST(OpeningExitTest)
STORIOLA_TEST(OpeningCloseTest)
STORIOLA_TEST(OpeningWindowTest)

#include "tst_openingstop.moc"
