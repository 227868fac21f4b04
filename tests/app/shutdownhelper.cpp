// A second process for the tests of the program's end: the whole program (runStoriola), quit
// one way once it is at work, then asked what is left of it after runStoriola returned.
//
//     SHUTDOWN_HELPER_WAY=close|exit|quit|install [SHUTDOWN_HELPER_LEAVE_THREAD=<name>]
//         shutdown_helper [book.opf]
//
// "close" closes the main window (a close event, as from the window manager), "exit"
// triggers File > Exit, "quit" ends the event loop with no window closed
// (QCoreApplication::quit()), "install" asks for the update's installation (the update
// manager's installRequested()). The program is at work once its window is shown, the book
// named opened and its views made, and the update check and the installer's download both
// run (the settings point the program at a feed that offers an update whose download does
// not end). SHUTDOWN_HELPER_LEAVE_THREAD starts a thread of that name that nothing ends, as a
// thread the program forgot would be: the check must find it.
//
// It prints what it found, a line each: the event loop's result; whether the main window,
// the page manager, the update manager and its two threads were deleted; the threads that
// came after the application object and are still there, by name (a thread of Qt's bears
// its object's or class's name; those the web engine and the system's libraries start for
// themselves bear the process's name and are not counted); whether MainWindow::self() made
// a window again. A thread that was stopped and joined may still be listed for a moment
// while the system takes it down: the list is read again until no thread is left or the
// threads left have had ample time to go. Exit code 0 unless the program could not be
// brought to work.

#include "app/Startup.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/MainWindow.h"
#include "services/UpdateCheckThread.h"
#include "services/UpdateDownloadThread.h"
#include "services/UpdateManager.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <cstdio>

using Velbin::Update::UpdateManager;

namespace {

const int POLL_MS = 20;
const int READY_WITHIN_MS = 60000;
// The time a joined thread may take to leave the system's list, on a loaded machine and
// under the sanitizers: far more than it needs, and far less than the half minute that the
// toolkit's idle pooled threads live on when the program does not end them.
const int THREADS_GONE_WITHIN_MS = 10000;

struct Watch
{
    // The threads of the process when the application object was made.
    QSet<QString> threadsBefore;
    bool book = false;
    bool ready = false;
    QPointer<MainWindow> window;
    QPointer<BookManagerDock> pageManager;
    QPointer<UpdateManager> updates;
    QPointer<QThread> check;
    QPointer<QThread> download;
    // The thread that nothing ends, when one was asked for.
    QThread* forgotten = nullptr;
};

Watch& watch()
{
    static Watch instance;
    return instance;
}

QSet<QString> threadIds()
{
    const QStringList ids
        = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return QSet<QString>(ids.cbegin(), ids.cend());
}

QString threadName(const QString& id)
{
    QFile file(QStringLiteral("/proc/self/task/%1/comm").arg(id));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

// A thread that nothing ends: it waits for a release that never comes.
class ForgottenThread : public QThread
{
public:
    explicit ForgottenThread(const QString& name) { setObjectName(name); }

protected:
    void run() override { m_never.acquire(); }

private:
    QSemaphore m_never;
};

bool running(QThread* thread)
{
    return thread && thread->isRunning();
}

// The program is at work: the window shown, the book's views made, both update threads
// running.
bool atWork()
{
    MainWindow* window = MainWindow::self();
    if (!window || !window->isVisible() || QApplication::activeModalWidget())
        return false;
    if (watch().book && !window->getTabManager())
        return false;
    auto* updates = window->findChild<UpdateManager*>();
    return updates && running(updates->checkThread()) && running(updates->downloadThread());
}

void quitTheProgram(const QByteArray& way)
{
    MainWindow* window = MainWindow::self();
    Watch& seen = watch();
    seen.window = window;
    seen.pageManager = window->getBookManager();
    seen.updates = window->findChild<UpdateManager*>();
    seen.check = seen.updates->checkThread();
    seen.download = seen.updates->downloadThread();
    if (way == "close") {
        window->close();
    } else if (way == "exit") {
        window->findChild<QAction*>(QStringLiteral("actionExit"))->trigger();
    } else if (way == "quit") {
        QCoreApplication::quit();
    } else if (way == "install") {
        emit seen.updates->installRequested();
    } else {
        std::printf("unknown way %s\n", way.constData());
        QCoreApplication::exit(2);
    }
}

void startDriving()
{
    watch().threadsBefore = threadIds();
    const QString forgotten = qEnvironmentVariable("SHUTDOWN_HELPER_LEAVE_THREAD");
    if (!forgotten.isEmpty()) {
        watch().forgotten = new ForgottenThread(forgotten);
        watch().forgotten->start();
    }
    const QByteArray way = qgetenv("SHUTDOWN_HELPER_WAY");
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, way] {
        if (!atWork())
            return;
        poll->stop();
        watch().ready = true;
        quitTheProgram(way);
    });
    poll->start(POLL_MS);
    QTimer::singleShot(READY_WITHIN_MS, qApp, [] {
        if (!watch().ready)
            QCoreApplication::exit(3);
    });
}

Q_COREAPP_STARTUP_FUNCTION(startDriving)

// The threads that came after the application object and are still there, by name, sorted.
QStringList threadsLeft()
{
    // A thread of Qt's takes the name of its object or class; the threads the web engine and
    // the system's libraries start for themselves keep the process's name. Qt's D-Bus
    // connection is Qt's own and goes with its library. (The network library's bearer thread
    // and the toolkit's pooled threads are told to end and joined as the program ends; they
    // may be listed for a moment after that.)
    const QString unnamed = threadName(QString::number(QCoreApplication::applicationPid()));
    QStringList left;
    for (const QString& id : threadIds()) {
        const QString name = threadName(id);
        // A thread that ended while the list was read is not left.
        if (name.isNull())
            continue;
        if (!watch().threadsBefore.contains(id) && name != unnamed
            && name != QLatin1String("QDBusConnection"))
            left << name;
    }
    left.sort();
    return left;
}

const char* deleted(const QObject* object)
{
    return object ? "left" : "deleted";
}

} // namespace

int main(int argc, char** argv)
{
    watch().book = argc == 2;
    const int result = runStoriola(argc, argv);
    const Watch& seen = watch();
    if (!seen.ready) {
        std::printf("the program never came to work\n");
        return 1;
    }
    std::printf("event loop result %d\n", result);
    std::printf("main window %s\n", deleted(seen.window));
    std::printf("page manager %s\n", deleted(seen.pageManager));
    std::printf("update manager %s\n", deleted(seen.updates));
    std::printf("update check thread %s\n", deleted(seen.check));
    std::printf("update download thread %s\n", deleted(seen.download));
    QStringList left = threadsLeft();
    QElapsedTimer clock;
    clock.start();
    while (!left.isEmpty() && !clock.hasExpired(THREADS_GONE_WITHIN_MS)) {
        QThread::msleep(POLL_MS);
        left = threadsLeft();
    }
    std::printf("threads left: %s\n", qPrintable(left.join(QStringLiteral(", "))));
    if (!seen.window)
        std::printf("main window after the end: %s\n", MainWindow::self() ? "made again" : "none");
    return 0;
}
