#include "app/WQApplication.h"

#include "foundation/EditingKeys.h"
#include "foundation/Logger.h"
#include "foundation/PictureGuard.h"
#include "foundation/WQQWebPage.h"
#include "mainwindow/MainWindow.h"
#include "package/BookController.h"

#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QWebFrame>
#include <QWebSettings>

#include <exception>

WQ_DECLARE_LOGGER("WQApplication")

WQApplication::WQApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The script engine reads its options once, as it starts (below). Its garbage collector
    // stops the GUI thread while it runs, and by default it waits there for helper threads
    // that mark beside it and for the threads of the optimising compiler to pause: on a busy
    // machine, where those threads wait for a processor, a collection of some tens of
    // milliseconds froze the window for several times that (pages loaded one after the other
    // into an editor, as a shift of a book's sides does, stalled it 150-250 ms at load 10).
    // The program's page scripts are short and gain nothing from that compiler (they take
    // less time without it), so the collector marks on the GUI thread alone and the baseline
    // compiler is the highest. The engine's own memory allocator gives every page of memory
    // it frees back to the system at once, each time asking every processor the program ran
    // on to forget the page (a side shift frees and takes again hundreds of megabytes): on a
    // busy machine, where those processors answer late, that took more than half of a
    // shift's time. The engine takes its memory from the program's allocator instead (the
    // one the foundation layer links for the whole process), which keeps what it frees for the
    // next pages (the memory keeper, WebMemory, gives it back from a thread of its own once an
    // operation is over).
    // Options set in the environment are kept.
    const QList<QPair<const char*, QByteArray>> engine {
        { "JSC_numberOfGCMarkers", QByteArrayLiteral("1") },
        { "JSC_useDFGJIT", QByteArrayLiteral("false") },
        { "Malloc", QByteArrayLiteral("1") },
    };
    QList<const char*> set;
    for (const auto& option : engine) {
        if (!qEnvironmentVariableIsSet(option.first)) {
            qputenv(option.first, option.second);
            set << option.first;
        }
    }
    // Every web page of the program, its views' and the plain ones that only read markup:
    // the engine's media player would open what a page names by itself, past the network
    // access manager (streams, sockets, files, descriptors). No page plays media. (The
    // engine's settings need the application's fonts, hence here.)
    QWebSettings::globalSettings()->setAttribute(QWebSettings::MediaEnabled, false);
    // Nor does any reader of the toolkit's follow what a picture names: the engine hands the
    // pictures it does not decode itself to whichever reader their bytes suit. Nothing has
    // read a picture yet. Without the guard the program opens no book (runStoriola says why).
    PictureGuard::install(PictureGuard::pluginFolderOf(applicationDirPath()));
    m_picturesGuarded = PictureGuard::isActive();
    if (!m_picturesGuarded)
        logger().error(QStringLiteral("The picture readers that follow references could not be "
                                      "kept out: %1 has no guard; no book is opened")
                           .arg(PictureGuard::pluginFolderOf(applicationDirPath())));
    // The engine starts its media library when a page first runs a script, and the library
    // lists its plugins then. When its list is missing or out of date (a new profile, plugins
    // installed since) it lists them in a helper process split off from this one: every page
    // of memory the process held was then shared with it, and the next write to each was
    // slowed, the open book's all through the book's first save. No page plays media, so the
    // library is given no plugin folder to list (one the person chose is kept), and it is
    // started here, while the process is small. Its list of no plugins is kept in the
    // program's own cache, not in the one every media program of the person shares, which it
    // would empty. The programs the program starts later (the previewer) get the environment
    // it was given.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(cache);
    const QList<QPair<const char*, QByteArray>> media {
        { "GST_PLUGIN_SYSTEM_PATH_1_0", QByteArray() },
        { "GST_REGISTRY_1_0", QFile::encodeName(cache + QStringLiteral("/media-plugins.bin")) },
    };
    for (const auto& variable : media) {
        if (!qEnvironmentVariableIsSet(variable.first)) {
            qputenv(variable.first, variable.second);
            set << variable.first;
        }
    }
    WQQWebPage().mainFrame()->evaluateJavaScript(QStringLiteral("0"));
    // The engine has read them all: the programs started later get the environment as given.
    for (const char* variable : qAsConst(set))
        qunsetenv(variable);
}

WQApplication::~WQApplication() = default;

bool WQApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen && m_picturesGuarded) {
        const QString path = static_cast<QFileOpenEvent*>(event)->file();
        // None once the program has ended.
        if (MainWindow* window = MainWindow::self()) {
            window->showMaximized();
            window->getBookController()->openBookAction(path);
        }
    }
    return QApplication::event(event);
}

bool WQApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        const bool handled = QApplication::notify(receiver, event);
        // A key a text editor edits with is the editor's, not a window's shortcut's, while it
        // has the keyboard (EditingKeys).
        if (event->type() == QEvent::ShortcutOverride && !event->isAccepted()
            && EditingKeys::keepsKey(receiver, static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return handled;
    } catch (const std::exception& exception) {
        qCritical("Exception thrown: %s", exception.what());
        return false;
    }
}
