// Benchmark, not part of the test run: how long the whole program's window does not answer
// while the author changes the page list. Each run is the program as the author starts it, in
// a fresh process with a home of its own: the program's own start (its settings, log, style,
// hooks, its main window maximised with its design view, docks and toolbars, the book named
// on the command line opened from the event loop), on an X display under a window manager
// (a virtual one, Xvfb and openbox, started by the benchmark unless --display names one).
// Once the book's first page is shown and its list settled, the page manager's own
// operation is chosen, and the window manager's ping (_NET_WM_PING, which the window answers
// from its event loop) is sent to the main window every 10 ms from another connection to the
// display: the longest a ping waited for its answer is how long the window was frozen. A
// timer on the GUI thread every 10 ms is noted beside it (the gap between its ticks). Both
// run from the choice to the list that shows every page on screen with its thumbnail, the
// pictures prepared and no dialog up, and 2 s on, where the work that follows an operation
// (the design view's page, the web engine's memory) would freeze the window. The cases:
// - in a children's book of two-page spreads (50 and 100 spreads, a painting of 1000 x 1600 as
//   a PNG file on each side, so that its thumbnail file is a PNG file 1,000 pixels high, and a
//   text box on each side, the book saved): the left side of the first page
//   deleted, its right side deleted, the left side deleted in a book whose last spread has
//   its left side only (the deletion leaves it empty and removes it), three pictures added
//   between the two sides of the first page, a blank page added there (an odd number of
//   sides: every later side moves);
// - Delete Page of the middle page of a children's book of 2,000 pages;
// - Add Pages of 100 pictures (1920 x 1200 photographs) to an empty children's book;
// - the 100 pages of a novel's PDF added to an empty children's book.
// Each run takes a fresh copy of the book (with --baseline, the same benchmark built from
// earlier code takes its turn after it, on a copy of its own), and the machine's load (the
// last minute's, /proc/loadavg) is noted before each. Figures are the medians of the rounds,
// with each round's longest ping and load, and the longest ping answered after the operation
// told its end ("at end"). Goal, printed with "holds" or "falls short" (exit 1 when one falls
// short): the window never frozen for more than 100 ms.
//
//     bench_programstall [--rounds 3] [--cases left50,delete2000,...]
//                        [--baseline path/to/earlier/bench_programstall] [--display :N]
//
// The cases are named left50, right50, emptied50, pictures50, blank50 (and the same with 100),
// delete2000, add100 and pdf100. --make writes the book of 50 spreads alone into the folder,
// so that the program can be tried on it by hand:
//
//     bench_programstall --make folder [--spreads 50]

#include "app/Startup.h"
#include "app/WQApplication.h"
#include "benchmarks/BenchmarkSupport.h"
#include "common/DialogAnswerer.h"
#include "common/SignalWaiter.h"
#include "designview/TabManager.h"
#include "integration/KidsFixture.h"
#include "mainwindow/AddPageDialog.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageManagerFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItem>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <thread>
#include <vector>

using namespace Velbin;

namespace {

const double GUI_GAP_GOAL_MS = 100;
// How long the window is watched after the operation has settled.
const int TAIL_MS = 2000;
const int WAIT_MS = 600000;
// Where the text boxes of the two sides stand on a canvas 1200 pixels wide.
const int LEFT_BOX = 100;
const int RIGHT_BOX = 700;
const QSize SIDE_PICTURE(1000, 1600);
const QSize ADDED_PICTURE(1920, 1200);
const int ADDED_PICTURES = 100;
const int PDF_PAGES = 100;
const int LARGE_BOOK = 2000;

// A case: what the book is, and what the author does to it.
struct Case
{
    QString name;
    QString book;
    QString what;
};

const QList<Case> CASES {
    { "left50", "spreads50", "Delete Page, left side, in a book of 50 spreads" },
    { "right50", "spreads50", "Delete Page, right side, in a book of 50 spreads" },
    { "emptied50", "emptied50", "Delete Page, left side, emptying the last of 50 spreads" },
    { "pictures50", "spreads50", "3 pictures added between the sides, 50 spreads" },
    { "blank50", "spreads50", "a blank page added between the sides, 50 spreads" },
    { "left100", "spreads100", "Delete Page, left side, in a book of 100 spreads" },
    { "right100", "spreads100", "Delete Page, right side, in a book of 100 spreads" },
    { "emptied100", "emptied100", "Delete Page, left side, emptying the last of 100 spreads" },
    { "pictures100", "spreads100", "3 pictures added between the sides, 100 spreads" },
    { "blank100", "spreads100", "a blank page added between the sides, 100 spreads" },
    { "delete2000", "pages2000", "Delete Page in the middle of a book of 2,000 pages" },
    { "add100", "empty", "Add Pages of 100 pictures to an empty book" },
    { "pdf100", "empty", "the 100 pages of a text PDF added to an empty book" },
};

// ---- The window manager's ping ----

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Sends a window _NET_WM_PING every 10 ms from a connection and a thread of its own, as a
// window manager asks whether a window still answers, and notes how long each ping waited
// for its answer. A window answers from its event loop: the longest wait is the longest the
// window was frozen. A ping not answered by stop() counts up to then.
class WindowPing
{
public:
    explicit WindowPing(quint32 window)
        : m_window(window)
    { }
    ~WindowPing() { stop(); }
    WindowPing(const WindowPing&) = delete;
    WindowPing& operator=(const WindowPing&) = delete;

    // False when the display cannot be reached.
    bool start()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            return false;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // The window answers to the root window with this mask.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_protocols = internAtom(m_connection, "WM_PROTOCOLS");
        m_ping = internAtom(m_connection, "_NET_WM_PING");
        m_origin = Clock::now();
        m_thread = std::thread([this] { run(); });
        return true;
    }

    // The moment the operation told its end: the waits that end after it are told apart.
    void mark() { m_markNs = nowNs(); }

    void stop()
    {
        if (!m_thread.joinable())
            return;
        m_stop = true;
        m_thread.join();
        const qint64 end = nowNs();
        for (std::size_t i = m_answered + 1; i < m_sent.size(); ++i)
            note(m_sent.at(i), end);
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    }

    double longest() const { return double(m_longestNs) / 1e6; }
    double longestAfterMark() const { return double(m_longestAfterMarkNs) / 1e6; }

private:
    using Clock = std::chrono::steady_clock;

    qint64 nowNs() const
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - m_origin)
            .count();
    }

    void note(qint64 sent, qint64 answered)
    {
        m_longestNs = qMax(m_longestNs, answered - sent);
        const qint64 mark = m_markNs;
        if (mark >= 0 && answered >= mark)
            m_longestAfterMarkNs = qMax(m_longestAfterMarkNs, answered - sent);
    }

    void send()
    {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = m_window;
        event.type = m_protocols;
        event.data.data32[0] = m_ping;
        // The ping's number comes back with its answer.
        event.data.data32[1] = uint32_t(m_sent.size());
        event.data.data32[2] = m_window;
        m_sent.push_back(nowNs());
        xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT,
            reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

    void run()
    {
        // Number 0 is never sent: the answered count starts below the first.
        m_sent.push_back(0);
        const qint64 interval = 10 * 1000 * 1000;
        qint64 next = nowNs();
        pollfd display { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
        while (!m_stop && !xcb_connection_has_error(m_connection)) {
            if (nowNs() >= next) {
                send();
                next += interval;
            }
            const qint64 wait = qMax<qint64>(0, next - nowNs());
            ::poll(&display, 1, int(wait / 1000000) + 1);
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                    const std::size_t number = message->data.data32[1];
                    if (message->type == m_protocols && message->data.data32[0] == m_ping
                        && number > m_answered && number < m_sent.size()) {
                        // The window answers in order: every ping up to this one is answered.
                        const qint64 now = nowNs();
                        for (std::size_t i = m_answered + 1; i <= number; ++i)
                            note(m_sent.at(i), now);
                        m_answered = number;
                    }
                }
                std::free(event);
            }
        }
    }

    const quint32 m_window;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
    Clock::time_point m_origin;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    std::atomic<qint64> m_markNs { -1 };
    // Written by the thread while it runs, read after it has ended.
    std::vector<qint64> m_sent;
    std::size_t m_answered = 0;
    qint64 m_longestNs = 0;
    qint64 m_longestAfterMarkNs = 0;
};

// ---- The books, made once by the driver ----

// Photographs as JPEG files, or paintings as PNG files.
QStringList writePictures(
    const QString& folder, int count, const QSize& size, int distinct, bool paintings = false)
{
    QDir().mkpath(folder);
    QStringList pictures;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("p%1.%2")
                                                       .arg(i + 1, 3, 10, QLatin1Char('0'))
                                                       .arg(paintings ? "png" : "jpg"));
        if (i < distinct) {
            const QImage picture
                = paintings ? Bench::smoothArtwork(size, i + 1) : Bench::photoArtwork(size, i + 1);
            if (!picture.save(path))
                return QStringList();
        } else if (!QFile::copy(pictures.at(i % distinct), path)) {
            return QStringList();
        }
        pictures << path;
    }
    return pictures;
}

// A saved children's book of two-page spreads with a text box on each side; with emptied, its
// last spread has its left side only. Its package path.
QString spreadBook(const QString& folder, int spreads, bool emptied)
{
    PageManagerFixture::Manager desk;
    const QStringList pictures
        = writePictures(folder + "-art", 2 * spreads - (emptied ? 1 : 0), SIDE_PICTURE, 12, true);
    FixedLayoutBook* book = desk.open(
        PageManagerFixture::metadata(KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
        folder, pictures);
    if (!book || book->getPageCount() != spreads)
        return QString();
    for (int i = 0; i < spreads; ++i) {
        const QString n = QString::number(i + 1);
        QStringList boxes { KidsFixture::box(LEFT_BOX, "L" + n) };
        if (!emptied || i + 1 < spreads)
            boxes << KidsFixture::box(RIGHT_BOX, "R" + n);
        static_cast<KidsBookPage*>(book->getPage(unsigned(i)))
            ->setHTMLBody(KidsFixture::spreadBody(boxes));
    }
    if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS))
        return QString();
    book->setBookDirty();
    desk.controller->saveBook(false, BookController::SAVE_CHANGES);
    return book->isBookDirty() ? QString() : book->getOPFFilePath();
}

// The books and the files to add, in the folder: each book's package path by its name, and
// the files under "pictures", "between" and "pdf".
QMap<QString, QString> makeBooks(const QString& folder, const QSet<QString>& wanted)
{
    QMap<QString, QString> made;
    const auto need = [&wanted](const QString& book) { return wanted.contains(book); };
    for (const int spreads : { 50, 100 }) {
        for (const bool emptied : { false, true }) {
            const QString name
                = QStringLiteral("%1%2").arg(emptied ? "emptied" : "spreads").arg(spreads);
            if (!need(name))
                continue;
            made[name] = spreadBook(QDir(folder).filePath(name), spreads, emptied);
            if (made[name].isEmpty())
                return {};
            std::printf("book %s made\n", qPrintable(name));
            std::fflush(stdout);
        }
    }
    if (need("pages2000")) {
        QStringList flat;
        for (int i = 0; i < 4; ++i) {
            flat << QDir(folder).filePath(QStringLiteral("flat-%1.jpg").arg(i));
            if (!Bench::flatArtwork(QSize(960, 600), i + 1).save(flat.last()))
                return {};
        }
        made["pages2000"]
            = Bench::savedPictureBook(QDir(folder).filePath("pages2000"), flat, LARGE_BOOK);
        if (made["pages2000"].isEmpty())
            return {};
        std::printf("book pages2000 made\n");
        std::fflush(stdout);
    }
    QDir().mkpath(QDir(folder).filePath("pdf"));
    if (writePictures(QDir(folder).filePath("pictures"), ADDED_PICTURES, ADDED_PICTURE, 10)
            .isEmpty()
        || writePictures(QDir(folder).filePath("between"), 3, SIDE_PICTURE, 3, true).isEmpty()
        || !Bench::writeTextBookPdf(QDir(folder).filePath("pdf/novel.pdf"), PDF_PAGES))
        return {};
    made["empty"] = QString();
    return made;
}

// ---- A child: one case in the main window ----

FileBrowserTree* pageList()
{
    return MainWindow::self()->getBookManager()->findChild<FileBrowserTree*>();
}

// The page cells of the list on screen.
int cellsOnScreen()
{
    FileBrowserTree* tree = pageList();
    QTreeWidgetItem* bookRow = tree ? tree->topLevelItem(0) : nullptr;
    int cells = 0;
    for (int row = 0; bookRow && row < bookRow->childCount(); ++row) {
        QTreeWidgetItem* item = bookRow->child(row);
        if (!tree->visualItemRect(item).intersects(tree->viewport()->rect()))
            continue;
        for (int column = 0; column < 2; ++column)
            cells += FileBrowserTree::pageOf(item, column) ? 1 : 0;
    }
    return cells;
}

// Every page on screen in the list shows its thumbnail, no picture is being prepared and no
// dialog is up: what the author sees is finished.
bool settled()
{
    if (DialogAnswerer::currentDialog() || ScaleImageThread::isProcessing())
        return false;
    FileBrowserTree* tree = pageList();
    QTreeWidgetItem* bookRow = tree ? tree->topLevelItem(0) : nullptr;
    if (!bookRow)
        return true;
    const QRect screen = tree->viewport()->rect();
    for (int row = 0; row < bookRow->childCount(); ++row) {
        QTreeWidgetItem* item = bookRow->child(row);
        for (int column = 0; column < 2; ++column) {
            Page* page = FileBrowserTree::pageOf(item, column);
            if (!page || !tree->visualItemRect(item).intersects(screen))
                continue;
            // A row is made with a plain page, and shows it until its thumbnail is there.
            if (tree->pageIcon(page).cacheKey() == item->icon(column).cacheKey())
                return false;
        }
    }
    return true;
}

bool waitUntilSettled()
{
    return SignalWaiter::waitUntil(settled, WAIT_MS);
}

// The page's row current and on screen, as the author's click leaves it.
void selectPage(int index)
{
    FileBrowserTree* tree = pageList();
    Page* page = MainWindow::self()->getBookController()->getBook()->getPage(unsigned(index));
    QTreeWidgetItem* bookRow = tree->topLevelItem(0);
    for (int row = 0; bookRow && row < bookRow->childCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            if (FileBrowserTree::pageOf(bookRow->child(row), column) == page) {
                tree->setCurrentItem(
                    bookRow->child(row), column, QItemSelectionModel::ClearAndSelect);
                tree->scrollToItem(bookRow->child(row), QAbstractItemView::PositionAtTop);
                return;
            }
        }
    }
}

// Answers the question where the new pages go: between the sides of the first page.
DialogAnswerer::Answer betweenTheSidesOfPageOne()
{
    return DialogAnswerer::Answer("AddPageDialog", [](QWidget* widget) {
        auto* dialog = static_cast<AddPageDialog*>(widget);
        auto* position = dialog->findChild<QComboBox*>("cmbPosition");
        for (int i = 0; i < position->count(); ++i) {
            position->setCurrentIndex(i);
            if (dialog->getPageInsertPosition() == INSERT_BETWEEN_SIDES)
                break;
        }
        dialog->findChild<QComboBox*>("cmbPageNumber")->setCurrentIndex(0);
        dialog->accept();
    });
}

// One case in the program, once its event loop runs: its main window shown as the program's
// start shows it, the book named on its command line opened by the program (an empty case
// makes a new book). The exit code of the run.
int child(const Case& which, const QString& opf, const QString& files)
{
    // The notices an author has turned off long ago.
    QSettings().setValue(QStringLiteral("dontshow.congrat1"), true);
    MainWindow* window = MainWindow::self();
    if (!QTest::qWaitForWindowExposed(window, WAIT_MS))
        return 1;
    BookController* controller = window->getBookController();
    if (opf.isEmpty()) {
        // The page manager offers to add pages to an empty book at once: not now.
        DialogAnswerer answerer({ DialogAnswerer::reject() });
        controller->newBook(Bench::kidsBook(false), QDir::home().filePath("book"));
        if (!controller->getBook())
            return 1;
    } else if (!SignalWaiter::waitUntil(
                   [window, controller] {
                       return controller->getBook() && window->getTabManager()
                           && window->getTabManager()->getActivePage();
                   },
                   WAIT_MS)) {
        return 1;
    }
    BookManagerDock* dock = window->getBookManager();
    FileBrowserTree* tree = pageList();
    int paints = 0;
    struct PaintCounter : QObject
    {
        int* count;
        explicit PaintCounter(int* count)
            : count(count)
        { }
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    tree->viewport()->installEventFilter(&counter);
    FixedLayoutBook* book = controller->getBook();
    const int pages = book->getPageCount();
    selectPage(which.name == "delete2000" ? pages / 2 : 0);
    if (!waitUntilSettled())
        return 1;

    QStringList added;
    if (which.name.startsWith("pictures"))
        added = QDir(files + "/between").entryList({ "*.png" }, QDir::Files);
    else if (which.name == "add100")
        added = QDir(files + "/pictures").entryList({ "*.jpg" }, QDir::Files);
    else if (which.name == "pdf100")
        added = QStringList { "novel.pdf" };
    const QString addedFolder = files
        + (which.name.startsWith("pictures") ? "/between"
                : which.name == "add100"     ? "/pictures"
                                             : "/pdf");
    for (QString& file : added)
        file = QDir(addedFolder).filePath(file);

    QSignalSpy sidesChanged(dock, &BookManagerDock::sidesChanged);
    QSignalSpy pagesDeleted(dock, &BookManagerDock::pagesDeleted);
    QSignalSpy addingFinished(dock, &BookManagerDock::addingFinished);
    const bool between = which.name.startsWith("pictures") || which.name.startsWith("blank");
    std::unique_ptr<DialogAnswerer> answers;
    if (between)
        answers = std::make_unique<DialogAnswerer>(
            QList<DialogAnswerer::Answer> { betweenTheSidesOfPageOne() }, WAIT_MS);
    paints = 0;
    const double cpuBefore = Bench::processCpuMs() + Bench::childrenCpuMs();
    WindowPing ping(quint32(window->winId()));
    Bench::GuiGapProbe probe;
    QElapsedTimer clock;
    clock.start();
    if (!ping.start())
        return 1;
    probe.start();
    QSignalSpy* end = &sidesChanged;
    if (which.name.startsWith("left") || which.name.startsWith("emptied")) {
        QMetaObject::invokeMethod(
            dock, "deletePageFromSpread", Qt::QueuedConnection, Q_ARG(int, int(LEFT_PAGE)));
    } else if (which.name.startsWith("right")) {
        QMetaObject::invokeMethod(
            dock, "deletePageFromSpread", Qt::QueuedConnection, Q_ARG(int, int(RIGHT_PAGE)));
    } else if (which.name.startsWith("blank")) {
        QMetaObject::invokeMethod(dock, "insertBlankPage", Qt::QueuedConnection);
    } else if (which.name == "delete2000") {
        end = &pagesDeleted;
        QMetaObject::invokeMethod(dock, "deleteSelectedPage", Qt::QueuedConnection);
    } else {
        end = &addingFinished;
        QTimer::singleShot(0, dock, [dock, &added] {
            QMetaObject::invokeMethod(dock, "addPages", Qt::DirectConnection, Q_ARG(bool, false),
                Q_ARG(QStringList*, &added), Q_ARG(Velbin::PAGE_INSERT_POSITION, INSERT_AT_END));
        });
    }
    if (end->isEmpty() && !end->wait(WAIT_MS))
        return 1;
    ping.mark();
    probe.mark();
    if (!waitUntilSettled())
        return 1;
    const double wall = double(clock.nsecsElapsed()) / 1e6;
    // What follows an operation once it is over (the design view's page loaded again, the
    // web engine's memory cleared when the views are left alone) comes within a second.
    QTest::qWait(TAIL_MS);
    probe.stop();
    ping.stop();
    Bench::report("cpu", Bench::processCpuMs() + Bench::childrenCpuMs() - cpuBefore);
    Bench::report("wall", wall);
    Bench::report("gap", ping.longest());
    Bench::report("endgap", ping.longestAfterMark());
    Bench::report("timergap", probe.largestGap());
    Bench::report("paints", paints);
    Bench::report("shown", cellsOnScreen());
    Bench::report("pages", controller->getBook()->getPageCount());
    return 0;
}

// ---- The driver ----

struct Figures
{
    QList<double> gap;
    QList<double> endGap;
    QList<double> timerGap;
    QList<double> pages;
    QList<double> shown;
    QList<double> wall;
    QList<double> cpu;
    QList<double> load;
    int paints = 0;

    bool add(const Bench::Run& run, double loadBefore)
    {
        if (!run.ok)
            return false;
        gap << run.figures.value("gap");
        endGap << run.figures.value("endgap");
        timerGap << run.figures.value("timergap");
        pages << run.figures.value("pages");
        shown << run.figures.value("shown");
        wall << run.figures.value("wall");
        cpu << run.figures.value("cpu");
        load << loadBefore;
        paints = qMin(paints == 0 ? INT_MAX : paints, int(run.figures.value("paints")));
        return true;
    }

    void print(const QString& name) const
    {
        std::printf("  %-8s %9.0f %9.0f %9.0f %9.0f %9.0f %6.0f %6.0f  ", qPrintable(name),
            Bench::median(gap), Bench::median(endGap), Bench::median(timerGap), Bench::median(wall),
            Bench::median(cpu), Bench::median(pages), Bench::median(shown));
        for (int i = 0; i < gap.size(); ++i)
            std::printf(" %.0f@%.1f", gap.at(i), load.at(i));
        std::printf("%s\n", paints > 0 ? "" : "  (the list was not painted)");
    }
};

// A copy of the book's folder for one run to change: its package's path (empty for no book).
QString copyOfBook(const QString& opf, const QString& copy)
{
    QDir(copy).removeRecursively();
    if (opf.isEmpty())
        return QString();
    const QString folder = QFileInfo(opf).absolutePath();
    if (QProcess::execute(QStringLiteral("cp"), { QStringLiteral("-a"), folder, copy }) != 0)
        return QString();
    return QDir(copy).filePath(QFileInfo(opf).fileName());
}

// A display of its own for the runs: a virtual X server with a window manager, as the
// author's desktop has one; both end with it.
class VirtualDisplay
{
public:
    ~VirtualDisplay()
    {
        for (QProcess* process : { &m_windowManager, &m_server }) {
            process->terminate();
            if (!process->waitForFinished(10000))
                process->kill();
            process->waitForFinished(10000);
        }
    }

    // The display's name (":N"), or empty when none could be started.
    QString start()
    {
        for (int number = 140; number < 200; ++number) {
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
            if (QFile::exists(socket)
                || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            const QString name = QStringLiteral(":%1").arg(number);
            m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            m_server.start(QStringLiteral("Xvfb"),
                { name, "-screen", "0", "1920x1080x24", "-nolisten", "tcp" });
            if (!m_server.waitForStarted(WAIT_MS)
                || !SignalWaiter::waitUntil(
                    [this, &socket] {
                        return QFile::exists(socket) || m_server.state() != QProcess::Running;
                    },
                    WAIT_MS)
                || m_server.state() != QProcess::Running)
                return QString();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("DISPLAY"), name);
            m_windowManager.setProcessEnvironment(environment);
            m_windowManager.start(QStringLiteral("openbox"), QStringList());
            if (!m_windowManager.waitForStarted(WAIT_MS) || !windowManagerRuns(name))
                return QString();
            return name;
        }
        return QString();
    }

private:
    // The window manager has announced itself on the root window.
    static bool windowManagerRuns(const QString& name)
    {
        xcb_connection_t* connection = xcb_connect(qPrintable(name), nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_atom_t check = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
        const bool runs = SignalWaiter::waitUntil(
            [connection, root, check] {
                xcb_get_property_reply_t* reply = xcb_get_property_reply(connection,
                    xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
                const bool announced = reply && xcb_get_property_value_length(reply) > 0;
                std::free(reply);
                return announced;
            },
            WAIT_MS);
        xcb_disconnect(connection);
        return runs;
    }

    QProcess m_server;
    QProcess m_windowManager;
};

int driver(int rounds, const QStringList& names, const QString& baseline, QString display)
{
    QList<Case> cases;
    QSet<QString> books;
    for (const Case& one : CASES) {
        if (names.isEmpty() || names.contains(one.name)) {
            cases << one;
            books << one.book;
        }
    }
    if (cases.isEmpty())
        return 2;
    VirtualDisplay virtualDisplay;
    if (display.isEmpty()) {
        display = virtualDisplay.start();
        if (display.isEmpty()) {
            std::printf("No virtual display could be started (Xvfb and openbox are needed), "
                        "and none was named with --display\n");
            return 2;
        }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QTemporaryDir work;
    const QString homes = work.filePath("homes");
    QDir().mkpath(homes);
    const QString files = work.filePath("files");
    const QMap<QString, QString> made = makeBooks(files, books);
    if (made.isEmpty())
        return 2;
    QMap<QString, Figures> now;
    QMap<QString, Figures> earlier;
    const QString copy = work.filePath("copy");
    const auto runCase = [&](const QString& program, const Case& one, Figures& figures) {
        const QStringList arguments { "--child", one.name, "--homes", homes, "--files", files,
            "--book", copyOfBook(made.value(one.book), copy) };
        const double load = Bench::loadAverage();
        return figures.add(Bench::run(program, arguments, environment), load);
    };
    for (int round = 0; round < rounds; ++round) {
        for (const Case& one : cases) {
            if (!runCase(QCoreApplication::applicationFilePath(), one, now[one.name]))
                return 1;
            if (!baseline.isEmpty() && !runCase(baseline, one, earlier[one.name]))
                return 1;
        }
        std::printf("round %d of %d done\n", round + 1, rounds);
        std::fflush(stdout);
    }
    QDir(copy).removeRecursively();
    std::printf(
        "\nThe longest time the whole program's window did not answer the window manager's "
        "ping, its page list shown. Medians of %d rounds, then each round's longest ping (ms) "
        "@ the load before it:\n",
        rounds);
    std::printf("  %-8s %9s %9s %9s %9s %9s %6s %6s\n", "", "ping (ms)", "at end", "timer gap",
        "wall (ms)", "CPU (ms)", "pages", "shown");
    for (const Case& one : cases) {
        std::printf("%s (%s)\n", qPrintable(one.what), qPrintable(one.name));
        if (!baseline.isEmpty())
            earlier[one.name].print("earlier");
        now[one.name].print("now");
    }
    std::printf("\n");
    bool all = true;
    for (const Case& one : cases) {
        const Figures& figures = now[one.name];
        const double gap = Bench::median(figures.gap);
        all &= Bench::judge(QString::asprintf("%s: the window never frozen for more than %.0f ms",
                                qPrintable(one.name), GUI_GAP_GOAL_MS),
            gap <= GUI_GAP_GOAL_MS && figures.paints > 0, QString::asprintf("%.0f ms", gap));
    }
    return all ? 0 : 1;
}

// ---- A child: the program itself ----

struct ChildRun
{
    Case which;
    QString opf;
    QString files;
};
ChildRun* s_child = nullptr;

MainWindow* shownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget))
            return window->isVisible() ? window : nullptr;
    }
    return nullptr;
}

// Starts the case once the program's start has shown its main window and its event loop runs;
// the loop ends with the case's result.
void startCaseWhenShown()
{
    if (!shownMainWindow()) {
        QTimer::singleShot(10, qApp, &startCaseWhenShown);
        return;
    }
    QCoreApplication::exit(child(s_child->which, s_child->opf, s_child->files));
}

// Called as the program's application object is made.
void driveTheProgram()
{
    QTimer::singleShot(0, qApp, &startCaseWhenShown);
}

// A child: "--child <case> --homes <folder> --files <folder> --book <package>". The program's
// own start runs, with the book (when there is one) as its command line, and the case is
// driven from its event loop.
int runChild(int argc, char** argv)
{
    QString homes;
    ChildRun run;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray name = argv[i];
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (name == "--child") {
            for (const Case& one : CASES) {
                if (one.name == value)
                    run.which = one;
            }
        } else if (name == "--homes") {
            homes = value;
        } else if (name == "--files") {
            run.files = value;
        } else if (name == "--book") {
            run.opf = value;
        }
    }
    if (run.which.name.isEmpty())
        return 2;
    const std::unique_ptr<QTemporaryDir> home = Bench::prepareHome(homes);
    if (!home->isValid())
        return 2;
    s_child = &run;
    qAddPreRoutine(&driveTheProgram);
    QByteArray book = QFile::encodeName(run.opf);
    std::vector<char*> arguments { argv[0] };
    if (!book.isEmpty())
        arguments.push_back(book.data());
    int count = int(arguments.size());
    return runStoriola(count, arguments.data());
}

} // namespace

// The driver, and --make: a benchmark process of its own (offscreen), which makes the books.
int benchmarkMain(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "3" });
    parser.addOption({ "cases", "The cases to run, by name, comma-separated.", "names" });
    parser.addOption({ "baseline", "The same benchmark built from earlier code.", "program" });
    parser.addOption({ "make", "Writes the book of spreads into the folder.", "folder" });
    parser.addOption({ "spreads", "The spreads of the book --make writes.", "count", "50" });
    parser.addOption(
        { "display", "The X display to run the program on (else a virtual one).", "name" });
    parser.process(arguments);
    if (parser.isSet("make")) {
        const QString opf
            = spreadBook(parser.value("make"), qMax(2, parser.value("spreads").toInt()), false);
        std::printf("%s\n", opf.isEmpty() ? "the book could not be made" : qPrintable(opf));
        return opf.isEmpty() ? 1 : 0;
    }
    const QStringList names = parser.value("cases").split(',', Qt::SkipEmptyParts);
    return driver(qMax(1, parser.value("rounds").toInt()), names, parser.value("baseline"),
        parser.value("display"));
}

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--child") == 0)
            return runChild(argc, argv);
    }
    return Bench::benchmarkProcess(argc, argv);
}
