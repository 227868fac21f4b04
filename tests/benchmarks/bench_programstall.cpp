// Benchmark, not part of the test run: how long the whole program takes over the author's page
// operations, and how long its window does not answer meanwhile. Each run is the program as
// the author starts it, in a fresh process with a home of its own: the program's own start
// (its settings, log, style, hooks, its main window maximised with its design view, docks and
// toolbars, the book named on the command line opened from the event loop), on an X display
// under a window manager (a virtual one, Xvfb and openbox, started by the benchmark unless
// --display names one). Once the book's page is shown in the design view and its list has
// settled, the operation is asked for as the author asks: its dialog is filled in, and the
// author's Return (or click) goes through the X server (XTest) to the window that has the
// focus. From then on, the window manager's ping (_NET_WM_PING, which the window answers from
// its event loop) is sent to the main window every 10 ms from another connection to the
// display. Per run:
// - total: from the Return to the end: the operation has told its end, the list shows every
//   page on screen with its thumbnail, the pictures are prepared, no dialog is up, and the
//   design view shows its page ready (the page script's ready signal);
// - first turn: how long the turn of the event loop that takes the Return runs, from the key's
//   arrival to the next time any event loop of the GUI thread turns (the event dispatcher's
//   awake or aboutToBlock); and "first ping": how long the first ping sent after the key's
//   arrival waited for its answer, as a window manager sees the window after the key;
// - longest stall: the longest a ping waited for its answer, from the Return to 2 s after the
//   end (where the work that follows an operation, the web engine's memory, would freeze the
//   window);
// - stall after: the longest a ping answered after the operation's end waited (the freeze the
//   author meets once the operation is over);
// - the CPU time of the program's process and its children meanwhile;
// - the peak of the program's resident memory from the Return to 2 s after the end (the
//   kernel's high-water mark, reset at the Return).
// The cases:
// - in a children's book of two-page spreads (10, 50 and 100 spreads, a painting of
//   1000 x 1600 as a PNG file on each side, so that its thumbnail file is a PNG file 1,000
//   pixels high, and a text box on each side, the book saved; the first page shown): the left
//   side of the first page deleted; the same in a book whose last spread has its left side
//   only (the deletion leaves it empty and removes it); three pictures added between the two
//   sides of the first page; a blank page added there (an odd number of sides: every later
//   side moves);
// - the same deletion in a book of 10 or 50 spreads whose first page's right side holds 48
//   text boxes (the page shown then holds them), and that page's time to ready: chosen with a
//   click in the list while the second page is shown, until the page script tells it ready,
//   its last box made editable;
// - a walk down the page list of a children's book of 60 spreads: the author clicks the first
//   page in the list and presses Down twenty times, each time waiting until the page is ready
//   and looking at it for 2 s: the total is the time from each key to its page ready, added up,
//   and "stall after" the longest the window did not answer while she looked at the pages;
// - Delete Page of the middle page of a children's book of 2,000 pages;
// - Add Pages of 100 pictures (1920 x 1200 photographs) to an empty children's book;
// - the 100 pages of a novel's PDF added to an empty children's book;
// - the opening of a children's book of 4, 2,000 or 15,000 pages (each a file of its own,
//   Bench::copiedPagesBook) named on the command line: total from the window shown to the book
//   settled, the longest stall, and the stall after the opening's dialog closed (what the
//   author meets once the opening seems over); no first turn;
// - File > Exit (Alt+F, then X, through the X server) pressed at moments of the opening of
//   such a book (--at: milliseconds after the opening's dialog came, or with a c before them
//   after it closed): the time from the keys to the end of the program's event loop, and to
//   the end of the program (its shutdown done).
// Each run takes a fresh copy of the book, made once by this program. With --baseline, the
// same benchmark built against earlier code (scripts/bench-baseline.sh builds it for a commit,
// which --baseline-commit runs) takes its turn after each run, on a copy of its own; several
// earlier builds take their turns one after the other. With
// --busy, every case runs again while that many busy loops of this program (one process each,
// started and ended by it) keep the processors loaded. The machine's load (the last minute's,
// /proc/loadavg) is noted before each run. Figures are the medians of the rounds. Goal,
// printed with "holds" or "falls short" (exit 1 when one falls short or a run fails): the
// window never frozen for more than 100 ms on the quiet machine.
//
//     bench_programstall [--rounds 3] [--cases left50,delete2000,...] [--busy 8]
//                        [--baseline path/to/earlier/bench_programstall | --baseline-commit C]...
//                        [--display :N] [--at 300,1500,c300]
//
// With --cycles or --minutes, a session of the author's ordinary work instead: one program, as
// she works for an hour, through that many cycles (or as many as that many minutes take) on a
// book of spreads (10, 50, 60 or 100, --spreads; 50 unless told): a text box added to the first
// page (Add Text, a word typed into it), a save, three pictures added between the sides of the
// first page, its left side deleted three times (four side shifts, the book as long as
// before), a save, the first page previewed (the HTML Preview tab, looked at, and back to
// Design) and three pages down the page list, each looked at. Per cycle: the resident memory
// 2 s after its end, its peak, its time, the longest the window did not answer, the median
// time of its side deletions and the longest the window did not answer while the author
// looked at the pages. Each build given (--baseline or --baseline-commit, several of them)
// runs the same session after this one, on a copy of the same book, or, with --together, all
// of them at the same time, each on a virtual display of its own. Goal: this build's memory at
// the cycles' ends grows by at most 1 MiB a cycle over the second half of the session (it
// levels off).
//
//     bench_programstall --cycles 30 [--spreads 50] [--baseline-commit C]... [--display :N]
//     bench_programstall --minutes 60 --together --baseline-commit C...
//
// The cases are named left10, boxes10, ready48, left50, boxes50, emptied50, pictures50,
// blank50, left100, emptied100, pictures100, blank100, walk60, delete2000, add100 and pdf100, all
// run by default; right50 and right100 (the right side deleted), open4, open2000, open15000,
// exit2000 and exit15000 (each at every moment of --at, 300,1500,c300 by default) only when named.
// --make writes the book of spreads alone into the folder, so that the program can be tried on it
// by hand:
//
//     bench_programstall --make folder [--spreads 50] [--boxes]

#include "app/Startup.h"
#include "app/WQApplication.h"
#include "benchmarks/BenchmarkSupport.h"
#include "common/DialogAnswerer.h"
#include "common/SignalWaiter.h"
#include "designview/DesignView.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookToolbar.h"
#include "designview/PreviewTab.h"
#include "designview/TabManager.h"
#include "foundation/WQQWebView.h"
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

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QWebFrame>
#include <QWebView>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <thread>
#include <vector>

using namespace Velbin;

namespace {

const double GUI_GAP_GOAL_MS = 100;
// How soon File > Exit ends the program's loop, whenever it is pressed.
const double EXIT_GOAL_MS = 2000;
// The most a session's resident memory may still grow a cycle over its second half, in MiB.
const double SESSION_GROWTH_GOAL_MIB = 1;
// How long the window is watched after the operation has settled.
const int TAIL_MS = 2000;
// How long the window is left alone before the operation, its page shown and its list settled.
const int QUIET_MS = 1000;
// The longest any one wait of a run may take: a run that does not get there fails.
const int WAIT_MS = 240000;
// Where the text boxes of the two sides stand on a canvas 1200 pixels wide.
const int LEFT_BOX = 100;
const int RIGHT_BOX = 700;
// The boxes of the page of many: a grid on the right side of the first page.
const int MANY_BOXES = 48;
const int MANY_BOX_COLUMNS = 8;
const QSize SIDE_PICTURE(1000, 1600);
const QSize ADDED_PICTURE(1920, 1200);
const int ADDED_PICTURES = 100;
const int PDF_PAGES = 100;
const int LARGE_BOOK = 2000;
// The keys and the button the author presses (X keysyms).
const quint32 KEY_RETURN = 0xff0d;
const quint32 KEY_ALT = 0xffe9;
const quint32 KEY_F = 0x66;
const quint32 KEY_X = 0x78;
// How long File > Exit may take before its run fails.
const int EXIT_WAIT_MS = 120000;
const quint32 KEY_CONTROL = 0xffe3;
const quint32 KEY_DOWN = 0xff54;
const quint8 LEFT_BUTTON = 1;
// A walk down the page list: the pages the author goes down, and how long she looks at each
// once it is ready (longer than the web engine's memory keeper waits before it gives back).
const int WALK_PAGES = 20;
const int LOOK_MS = 2000;
// The pages a session's cycle goes down the list, and how long the author looks at the preview.
const int SESSION_WALK_PAGES = 3;

// A case: what the book is, and what the author does to it.
struct Case
{
    QString name;
    QString book;
    QString what;
    // Run when no case is named.
    bool byDefault = true;
};

// A case as the driver runs it: an exit case once for each moment of File > Exit.
struct Planned
{
    Case one;
    QString at;

    bool isExit() const { return one.name.startsWith(QLatin1String("exit")); }
    // The figures are kept under it.
    QString key() const { return at.isEmpty() ? one.name : one.name + QLatin1Char('@') + at; }
};

const QList<Case> CASES {
    { "left10", "spreads10", "Delete Page, left side, in a book of 10 spreads" },
    { "boxes10", "boxes10", "Delete Page, left side, 10 spreads, a page of 48 boxes shown" },
    { "ready48", "boxes10", "the page of 48 boxes chosen in the list, until it is ready" },
    { "left50", "spreads50", "Delete Page, left side, in a book of 50 spreads" },
    { "boxes50", "boxes50", "Delete Page, left side, 50 spreads, a page of 48 boxes shown" },
    { "emptied50", "emptied50", "Delete Page, left side, emptying the last of 50 spreads" },
    { "pictures50", "spreads50", "3 pictures added between the sides, 50 spreads" },
    { "blank50", "spreads50", "a blank page added between the sides, 50 spreads" },
    { "left100", "spreads100", "Delete Page, left side, in a book of 100 spreads" },
    { "emptied100", "emptied100", "Delete Page, left side, emptying the last of 100 spreads" },
    { "pictures100", "spreads100", "3 pictures added between the sides, 100 spreads" },
    { "blank100", "spreads100", "a blank page added between the sides, 100 spreads" },
    { "walk60", "spreads60", "20 pages down the list of 60 spreads, each looked at for 2 s" },
    { "delete2000", "pages2000", "Delete Page in the middle of a book of 2,000 pages" },
    { "add100", "empty", "Add Pages of 100 pictures to an empty book" },
    { "pdf100", "empty", "the 100 pages of a text PDF added to an empty book" },
    { "right50", "spreads50", "Delete Page, right side, in a book of 50 spreads", false },
    { "right100", "spreads100", "Delete Page, right side, in a book of 100 spreads", false },
    { "open4", "copies4", "the opening of a book of 4 pages", false },
    { "open2000", "copies2000", "the opening of a book of 2,000 pages", false },
    { "open15000", "copies15000", "the opening of a book of 15,000 pages", false },
    { "exit2000", "copies2000", "File > Exit as a book of 2,000 pages opens", false },
    { "exit15000", "copies15000", "File > Exit as a book of 15,000 pages opens", false },
};

// One clock for the threads of a child: nanoseconds since its first use.
qint64 nowNs()
{
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point origin = Clock::now();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - origin).count();
}

// ---- The X server: the window manager's ping, the author's keys and clicks ----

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
        m_thread = std::thread([this] { run(); });
        return true;
    }

    bool isRunning() const { return m_thread.joinable(); }

    void stop()
    {
        if (!m_thread.joinable())
            return;
        m_stop = true;
        m_thread.join();
        const qint64 end = nowNs();
        for (std::size_t i = m_answered + 1; i < m_sent.size(); ++i)
            note(i, end);
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    }

    double longest() const { return double(m_longestNs) / 1e6; }
    // After stop(): the longest wait of the pings answered at or after the moment (in
    // nowNs()), in milliseconds: how long the window was frozen after it.
    double longestAnsweredFrom(qint64 moment) const
    {
        qint64 longest = 0;
        for (std::size_t i = 1; i < m_sent.size(); ++i) {
            if (m_answeredAt.at(i) >= moment)
                longest = qMax(longest, m_answeredAt.at(i) - m_sent.at(i));
        }
        return double(longest) / 1e6;
    }
    // After stop(): the longest wait of the pings sent from the first moment until the second
    // (in nowNs()), in milliseconds: how long the window froze meanwhile.
    double longestSentBetween(qint64 from, qint64 to) const
    {
        qint64 longest = 0;
        for (std::size_t i = 1; i < m_sent.size(); ++i) {
            if (m_sent.at(i) >= from && m_sent.at(i) < to)
                longest = qMax(longest, m_answeredAt.at(i) - m_sent.at(i));
        }
        return double(longest) / 1e6;
    }
    // After stop(): how long the first ping sent at or after the moment (in nowNs()) waited
    // for its answer, in milliseconds; -1 when none was.
    double firstWaitFrom(qint64 moment) const
    {
        for (std::size_t i = 1; i < m_sent.size(); ++i) {
            if (m_sent.at(i) >= moment)
                return double(m_answeredAt.at(i) - m_sent.at(i)) / 1e6;
        }
        return -1;
    }

private:
    void note(std::size_t ping, qint64 answered)
    {
        m_answeredAt[ping] = answered;
        m_longestNs = qMax(m_longestNs, answered - m_sent.at(ping));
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
        m_answeredAt.push_back(-1);
        xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT,
            reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

    void run()
    {
        // Number 0 is never sent: the answered count starts below the first.
        m_sent.push_back(0);
        m_answeredAt.push_back(0);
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
                            note(i, now);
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
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    // Written by the thread while it runs, read after it has ended.
    std::vector<qint64> m_sent;
    std::vector<qint64> m_answeredAt;
    std::size_t m_answered = 0;
    qint64 m_longestNs = 0;
};

// The author's keyboard and mouse, through the X server's test extension: the events reach
// the program as a person's do, at the window that has the focus or under the pointer.
class AuthorInput
{
public:
    AuthorInput()
        : m_connection(xcb_connect(nullptr, nullptr))
    { }
    ~AuthorInput() { xcb_disconnect(m_connection); }
    AuthorInput(const AuthorInput&) = delete;
    AuthorInput& operator=(const AuthorInput&) = delete;

    // Presses and releases the key, with Ctrl held down when asked; false when the display
    // has no key for it.
    bool press(quint32 keysym, bool control = false)
    {
        const xcb_keycode_t key = keycode(keysym);
        const xcb_keycode_t ctrl = control ? keycode(KEY_CONTROL) : xcb_keycode_t(0);
        if (key == 0 || (control && ctrl == 0))
            return false;
        if (control)
            fake(XCB_KEY_PRESS, ctrl);
        fake(XCB_KEY_PRESS, key);
        fake(XCB_KEY_RELEASE, key);
        if (control)
            fake(XCB_KEY_RELEASE, ctrl);
        xcb_flush(m_connection);
        return true;
    }

    // Holds the modifier down while the key is pressed and released; false when the display
    // has no key for one of them.
    bool chord(quint32 modifierKeysym, quint32 keysym)
    {
        const xcb_keycode_t modifier = keycode(modifierKeysym);
        const xcb_keycode_t key = keycode(keysym);
        if (modifier == 0 || key == 0)
            return false;
        fake(XCB_KEY_PRESS, modifier);
        fake(XCB_KEY_PRESS, key);
        fake(XCB_KEY_RELEASE, key);
        fake(XCB_KEY_RELEASE, modifier);
        xcb_flush(m_connection);
        return true;
    }

    // Moves the pointer to the point of the screen and clicks the button there.
    void click(const QPoint& point, quint8 button)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
            int16_t(point.x()), int16_t(point.y()), 0);
        fake(XCB_BUTTON_PRESS, button);
        fake(XCB_BUTTON_RELEASE, button);
        xcb_flush(m_connection);
    }

private:
    void fake(quint8 type, quint8 detail)
    {
        xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    xcb_keycode_t keycode(quint32 keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(m_connection,
            xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)), nullptr);
        if (!mapping)
            return 0;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
        const int perKey = mapping->keysyms_per_keycode;
        xcb_keycode_t found = 0;
        for (int key = 0; key < count && found == 0; ++key) {
            for (int level = 0; level < perKey; ++level) {
                if (symbols[key * perKey + level] == keysym) {
                    found = xcb_keycode_t(setup->min_keycode + key);
                    break;
                }
            }
        }
        std::free(mapping);
        return found;
    }

    xcb_connection_t* m_connection;
};

// The turn of the event loop that takes the author's key (Return, or Down in the page list; or
// click): from the key's arrival at the application to the next time an event loop of the GUI
// thread turns, nested ones too (the event dispatcher's awake or aboutToBlock, emitted as each turn
// begins).
class TurnWatch : public QObject
{
public:
    TurnWatch()
    {
        qApp->installEventFilter(this);
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &TurnWatch::turned,
            Qt::DirectConnection);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TurnWatch::turned,
            Qt::DirectConnection);
    }

    // The next Return (or click of the left button) is the author's.
    void arm() { m_armed = true; }
    // When the key arrived, in nowNs(); -1 before it.
    qint64 keyNs() const { return m_keyNs; }
    // In milliseconds; -1 while the turn runs or before the key.
    double firstTurn() const { return m_endNs < 0 ? -1 : double(m_endNs - m_keyNs) / 1e6; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (!m_armed || !event->spontaneous())
            return false;
        bool author = false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            author = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
        } else if (event->type() == QEvent::MouseButtonPress) {
            author = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        }
        if (author) {
            m_armed = false;
            m_keyNs = nowNs();
        }
        return false;
    }

private:
    void turned()
    {
        if (m_keyNs >= 0 && m_endNs < 0)
            m_endNs = nowNs();
    }

    bool m_armed = false;
    qint64 m_keyNs = -1;
    qint64 m_endNs = -1;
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

// The boxes of the page of many, on its right side, as the page's markup holds them.
QStringList manyBoxes()
{
    QStringList boxes;
    for (int i = 0; i < MANY_BOXES; ++i) {
        const int n = 1000 + i;
        boxes << QStringLiteral("<div id=\"mrvk-wq-txt-cont-%1\" data-app-mrvk-wq-text-idx=\"%1\" "
                                "style=\"position: absolute; left: %2px; top: %3px; width: 56px; "
                                "height: 40px;\"><a id=\"mrvk-wq-anchor-%1\" "
                                "class=\"app-mrvk-magnify\"><div id=\"mrvk-wq-txt-%1\" "
                                "class=\"txt\">Box %4</div></a></div>")
                     .arg(n)
                     .arg(620 + 70 * (i % MANY_BOX_COLUMNS))
                     .arg(20 + 70 * (i / MANY_BOX_COLUMNS))
                     .arg(i + 1);
    }
    return boxes;
}

// A saved children's book of two-page spreads with a text box on each side; with emptied, its
// last spread has its left side only; with many, the right side of its first page holds the
// boxes of the page of many instead of one. Its package path.
QString spreadBook(const QString& folder, int spreads, bool emptied, bool many)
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
        if (many && i == 0)
            boxes << manyBoxes();
        else if (!emptied || i + 1 < spreads)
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

bool made(QMap<QString, QString>& books, const QString& name, const QString& opf)
{
    books[name] = opf;
    if (opf.isEmpty())
        return false;
    std::printf("book %s made\n", qPrintable(name));
    std::fflush(stdout);
    return true;
}

// The books and the files to add, in the folder: each book's package path by its name, and
// the files under "pictures", "between" and "pdf".
QMap<QString, QString> makeBooks(const QString& folder, const QSet<QString>& wanted)
{
    QMap<QString, QString> books;
    const auto need = [&wanted](const QString& book) { return wanted.contains(book); };
    struct Spreads
    {
        QString name;
        int spreads;
        bool emptied;
        bool many;
    };
    const QList<Spreads> spreadBooks { { "spreads10", 10, false, false },
        { "boxes10", 10, false, true }, { "spreads50", 50, false, false },
        { "boxes50", 50, false, true }, { "emptied50", 50, true, false },
        { "spreads60", 60, false, false }, { "spreads100", 100, false, false },
        { "emptied100", 100, true, false } };
    for (const Spreads& one : spreadBooks) {
        if (need(one.name)
            && !made(books, one.name,
                spreadBook(QDir(folder).filePath(one.name), one.spreads, one.emptied, one.many)))
            return {};
    }
    QDir().mkpath(folder);
    QStringList flat;
    for (int i = 0; i < 4; ++i) {
        flat << QDir(folder).filePath(QStringLiteral("flat-%1.jpg").arg(i));
        if (!Bench::flatArtwork(QSize(960, 600), i + 1).save(flat.last()))
            return {};
    }
    if (need("pages2000")
        && !made(books, "pages2000",
            Bench::savedPictureBook(QDir(folder).filePath("pages2000"), flat, LARGE_BOOK)))
        return {};
    for (const int pages : { 4, 2000, 15000 }) {
        const QString name = QStringLiteral("copies%1").arg(pages);
        if (need(name)
            && !made(books, name, Bench::copiedPagesBook(QDir(folder).filePath(name), flat, pages)))
            return {};
    }
    QDir().mkpath(QDir(folder).filePath("pdf"));
    if (writePictures(QDir(folder).filePath("pictures"), ADDED_PICTURES, ADDED_PICTURE, 10)
            .isEmpty()
        || writePictures(QDir(folder).filePath("between"), 3, SIDE_PICTURE, 3, true).isEmpty()
        || !Bench::writeTextBookPdf(QDir(folder).filePath("pdf/novel.pdf"), PDF_PAGES))
        return {};
    books["empty"] = QString();
    return books;
}

// ---- A child: one case in the main window ----

FileBrowserTree* pageList()
{
    return MainWindow::self()->getBookManager()->findChild<FileBrowserTree*>();
}

// Every page on screen in the list shows its thumbnail, no picture is being prepared and no
// dialog is up: what the author sees of the list is finished.
bool listSettled()
{
    if (DialogAnswerer::currentDialog() || ScaleImageThread::isProcessing())
        return false;
    FileBrowserTree* tree = pageList();
    if (!tree || !tree->topLevelItem(0))
        return true;
    // The rows on screen, from the top down: a list of thousands of rows is not walked whole.
    const QRect screen = tree->viewport()->rect();
    for (QModelIndex index = tree->indexAt(QPoint(tree->columnViewportPosition(0) + 1, 0));
         index.isValid() && tree->visualRect(index).top() <= screen.bottom();
         index = tree->indexBelow(index)) {
        for (int column = 0; column < 2; ++column) {
            const QModelIndex cell = index.sibling(index.row(), column);
            Page* page = FileBrowserTree::pageOf(cell);
            // A row is made with a plain page, and shows it until its thumbnail is there.
            if (page
                && tree->pageIcon(page).cacheKey()
                    == cell.data(Qt::DecorationRole).value<QIcon>().cacheKey())
                return false;
        }
    }
    return true;
}

// The design view on screen, if any.
DesignView* shownDesignView()
{
    for (DesignView* view : MainWindow::self()->findChildren<DesignView*>()) {
        if (view->isVisible())
            return view;
    }
    return nullptr;
}

// The design view shows the page the tabs show, ready (or the book has no page to show).
bool viewReady()
{
    TabManager* tabs = MainWindow::self()->getTabManager();
    Page* page = tabs ? tabs->getActivePage() : nullptr;
    if (!page)
        return MainWindow::self()->getBookController()->getBook()
            && MainWindow::self()->getBookController()->getBook()->getPageCount() == 0;
    DesignView* view = shownDesignView();
    return view && view->getCurrentPage() == page && view->isViewReady();
}

// The cell of the page in the list, or null; its column in column.
QTreeWidgetItem* cellOf(Page* page, int* column)
{
    FileBrowserTree* tree = pageList();
    QTreeWidgetItem* bookRow = tree->topLevelItem(0);
    for (int row = 0; bookRow && row < bookRow->childCount(); ++row) {
        for (int side = 0; side < 2; ++side) {
            if (FileBrowserTree::pageOf(bookRow->child(row), side) == page) {
                *column = side;
                return bookRow->child(row);
            }
        }
    }
    return nullptr;
}

// The page's row current and on screen, as the author's click leaves it.
void selectPage(int index)
{
    FileBrowserTree* tree = pageList();
    int column = 0;
    QTreeWidgetItem* item = cellOf(
        MainWindow::self()->getBookController()->getBook()->getPage(unsigned(index)), &column);
    if (!item)
        return;
    tree->setCurrentItem(item, column, QItemSelectionModel::ClearAndSelect);
    tree->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

// Where on the screen the author clicks the page's cell in the list.
QPoint cellOnScreen(Page* page)
{
    FileBrowserTree* tree = pageList();
    int column = 0;
    QTreeWidgetItem* item = cellOf(page, &column);
    if (!item)
        return QPoint(-1, -1);
    const QRect row = tree->visualItemRect(item);
    const int left = tree->header()->sectionViewportPosition(column);
    const QPoint centre(left + tree->header()->sectionSize(column) / 2, row.center().y());
    if (!tree->viewport()->rect().contains(centre))
        return QPoint(-1, -1);
    return tree->viewport()->mapToGlobal(centre);
}

// What the author chooses in the file dialog, typed into its name field as it quotes several
// files; the key that accepts it is pressed by the caller.
void typeFileNames(QWidget* widget, const QStringList& files)
{
    auto* dialog = static_cast<QFileDialog*>(widget);
    dialog->setDirectory(QFileInfo(files.first()).absolutePath());
    QStringList names;
    for (const QString& file : files)
        names << '"' + QFileInfo(file).fileName() + '"';
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        edit->setFocus();
        edit->setText(files.size() == 1 ? QFileInfo(files.first()).fileName() : names.join(' '));
    }
}

// Places the pages between the sides of the first page in the Add Page dialog.
void betweenTheSidesOfPageOne(QWidget* widget)
{
    auto* dialog = static_cast<AddPageDialog*>(widget);
    auto* position = dialog->findChild<QComboBox*>("cmbPosition");
    for (int i = 0; i < position->count(); ++i) {
        position->setCurrentIndex(i);
        if (dialog->getPageInsertPosition() == INSERT_BETWEEN_SIDES)
            break;
    }
    dialog->findChild<QComboBox*>("cmbPageNumber")->setCurrentIndex(0);
}

// Ends a run that cannot go on, from wherever it is (a dialog's own event loop among them).
[[noreturn]] void failRun(const QString& why)
{
    std::printf("%s\n", qPrintable(why));
    std::fflush(stdout);
    std::_Exit(1);
}

// A dialog is ready for the author's key once it has the focus.
bool hasFocus(QWidget* dialog)
{
    if (dialog->isActiveWindow())
        return true;
    dialog->activateWindow();
    return false;
}

// The kernel's high-water mark of the process's resident memory starts again from now.
void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The process's peak resident memory since the last reset, in MiB; 0 when it cannot be read.
double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// The figures of one run in the program.
struct Measure
{
    TurnWatch turn;
    std::unique_ptr<WindowPing> ping;
    AuthorInput input;
    double cpuBefore = 0;
    // The pages the design views told ready since the key, and the last of them.
    int loaded = 0;
    Page* readyPage = nullptr;
    // Whether the key starts the high-water mark of the memory again (a session keeps its
    // cycle's).
    bool resetsPeak = true;

    // The ping begins, then the author's key (Return unless told) or her click at the point
    // goes to the display.
    bool press(const QPoint& point = QPoint(-1, -1), quint32 key = KEY_RETURN)
    {
        cpuBefore = Bench::processCpuMs() + Bench::childrenCpuMs();
        if (resetsPeak)
            resetPeakMemory();
        if (!ping->start())
            return false;
        // A few pings answered first: the window answers as it did.
        QTest::qWait(50);
        turn.arm();
        if (point.x() < 0)
            return input.press(key);
        input.click(point, LEFT_BUTTON);
        return true;
    }
};

// The answer that fills in a dialog of the class and then presses the author's Return.
DialogAnswerer::Answer pressReturnIn(
    const char* className, Measure* measure, const std::function<void(QWidget*)>& fill)
{
    return DialogAnswerer::until(className, [measure, fill](QWidget* dialog) {
        if (!hasFocus(dialog))
            return false;
        if (fill)
            fill(dialog);
        if (!measure->press())
            failRun(QStringLiteral("the author's key could not be pressed"));
        return true;
    });
}

// The controller's openingUnderWay(bool), which an earlier program may not have, as the
// toggled(bool) of an action of its own: found by name, so that this benchmark builds
// against such a program too (whose runs of the opening cases then fail).
QAction* openingUnderWay(BookController* controller)
{
    auto* relay = new QAction(controller);
    relay->setCheckable(true);
    if (!QObject::connect(controller, SIGNAL(openingUnderWay(bool)), relay, SLOT(setChecked(bool))))
        failRun(QStringLiteral("this program does not tell when an opening is under way"));
    return relay;
}

// The opening of the book named on the command line, watched from the window's showing: the
// window pinged all along, the moment its dialog closed noted, until the list and the page
// shown have settled. The exit code of the run.
int openingCase(MainWindow* window)
{
    BookController* controller = window->getBookController();
    const qint64 startNs = nowNs();
    const double cpuBefore = Bench::processCpuMs() + Bench::childrenCpuMs();
    resetPeakMemory();
    WindowPing ping(quint32(window->winId()));
    if (!ping.start())
        return 1;
    qint64 closedNs = -1;
    QObject::connect(openingUnderWay(controller), &QAction::toggled, window, [&closedNs](bool on) {
        if (!on && closedNs < 0)
            closedNs = nowNs();
    });
    if (controller->getBook() || DialogAnswerer::currentDialog())
        failRun(QStringLiteral("the book was opening before it was watched"));
    if (!SignalWaiter::waitUntil(
            [&] {
                return closedNs >= 0 && controller->getBook() && window->getTabManager()
                    && listSettled() && viewReady();
            },
            WAIT_MS)) {
        std::printf("the book did not open and settle\n");
        return 1;
    }
    const double total = double(nowNs() - startNs) / 1e6;
    QTest::qWait(TAIL_MS);
    ping.stop();
    Bench::report("cpu", Bench::processCpuMs() + Bench::childrenCpuMs() - cpuBefore);
    Bench::report("total", total);
    Bench::report("turn", -1);
    Bench::report("ping", -1);
    Bench::report("stall", ping.longest());
    Bench::report("after", ping.longestAnsweredFrom(closedNs));
    Bench::report("pages", controller->getBook()->getPageCount());
    Bench::report("peak", peakMemoryMiB());
    return 0;
}

// File > Exit as the book named on the command line opens: Alt+F and X go through the X
// server from a thread of their own at the moment (ms after the opening's dialog came, or with
// a c before them after it closed), whether the window answers then or not; the loop's end
// and the program's are noted from there (runChild).
std::atomic<qint64> s_exitPressedNs { -1 };
std::atomic<qint64> s_loopEndedNs { -1 };
std::thread s_exitPresser;

void pressExitLater(qint64 waitMs)
{
    s_exitPresser = std::thread([waitMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        AuthorInput input;
        s_exitPressedNs.store(nowNs());
        if (!input.chord(KEY_ALT, KEY_F) || !input.press(KEY_X))
            failRun(QStringLiteral("File > Exit could not be pressed"));
        // A program that does not end fails its run.
        const qint64 deadline = nowNs() + qint64(EXIT_WAIT_MS) * 1000000;
        while (s_loopEndedNs.load() < 0 && nowNs() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (s_loopEndedNs.load() < 0)
            failRun(QStringLiteral("File > Exit was not taken"));
    });
}

void armExit(MainWindow* window, const QString& at)
{
    if (window->getBookController()->getBook() || DialogAnswerer::currentDialog())
        failRun(QStringLiteral("the book was opening before File > Exit was ready"));
    const bool fromClose = at.startsWith(QLatin1Char('c'));
    const qint64 waitMs = at.mid(fromClose ? 1 : 0).toLongLong();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { s_loopEndedNs.store(nowNs()); });
    QObject::connect(openingUnderWay(window->getBookController()), &QAction::toggled, window,
        [fromClose, waitMs](bool underWay) {
            if (underWay != fromClose && !s_exitPresser.joinable())
                pressExitLater(waitMs);
        });
}

// The program's start has opened the book named on its command line (none: a new book is
// made, as an empty case needs) and shows its page.
bool bookShown(const QString& opf)
{
    MainWindow* window = MainWindow::self();
    if (!QTest::qWaitForWindowExposed(window, WAIT_MS))
        return false;
    BookController* controller = window->getBookController();
    if (opf.isEmpty()) {
        // The page manager offers to add pages to an empty book at once: not now.
        DialogAnswerer answerer({ DialogAnswerer::reject() }, WAIT_MS);
        controller->newBook(Bench::kidsBook(false), QDir::home().filePath("book"));
        return controller->getBook();
    }
    return SignalWaiter::waitUntil(
        [window, controller] {
            return controller->getBook() && window->getTabManager()
                && window->getTabManager()->getActivePage();
        },
        WAIT_MS);
}

// Counts the pages the design views tell ready from the author's key on, and the last of them.
void watchReadyPages(Measure& measure)
{
    for (DesignView* view : MainWindow::self()->findChildren<DesignView*>()) {
        QObject::connect(view, &DesignView::pageLoaded, &measure.turn, [view, &measure] {
            if (measure.turn.keyNs() >= 0) {
                ++measure.loaded;
                measure.readyPage = view->getCurrentPage();
            }
        });
    }
}

// The operation of the case (any but ready48), on the page chosen in the list: asked for as
// the author asks, its dialogs answered, her Return pressed. Waits until it has told its end
// (its moment, in nowNs(), in endNs) and the list and the page shown have settled; false, with
// what went wrong printed, when it does not get there.
bool operate(const QString& name, const QString& files, Measure& measure, qint64* endNs)
{
    BookManagerDock* dock = MainWindow::self()->getBookManager();
    QStringList added;
    if (name.startsWith("pictures"))
        added = QDir(files + "/between").entryList({ "*.png" }, QDir::Files);
    else if (name == "add100")
        added = QDir(files + "/pictures").entryList({ "*.jpg" }, QDir::Files);
    else if (name == "pdf100")
        added = QStringList { "novel.pdf" };
    const QString addedFolder = files
        + (name.startsWith("pictures") ? "/between"
                : name == "add100"     ? "/pictures"
                                       : "/pdf");
    for (QString& file : added)
        file = QDir(addedFolder).filePath(file);

    QSignalSpy sidesChanged(dock, &BookManagerDock::sidesChanged);
    QSignalSpy pagesDeleted(dock, &BookManagerDock::pagesDeleted);
    QSignalSpy addingFinished(dock, &BookManagerDock::addingFinished);
    watchReadyPages(measure);
    QSignalSpy* end = &sidesChanged;
    // Once answered, the answerer looks at the dialogs no more: the operation's own progress
    // dialog comes and goes.
    std::unique_ptr<DialogAnswerer> answers;
    const auto answer = [&answers](const QList<DialogAnswerer::Answer>& list) {
        answers = std::make_unique<DialogAnswerer>(list, WAIT_MS);
    };
    const bool between = name.startsWith("pictures") || name.startsWith("blank");
    if (name.startsWith("left") || name.startsWith("emptied") || name.startsWith("boxes")
        || name.startsWith("right")) {
        const char* side = name.startsWith("right") ? "right" : "left";
        answer({ pressReturnIn("DeletePageDialog", &measure, [side](QWidget* dialog) {
            dialog->findChild<QAbstractButton*>(QString::fromLatin1(side))->setChecked(true);
        }) });
        QMetaObject::invokeMethod(dock, "deleteBookPage", Qt::QueuedConnection);
    } else if (name == "delete2000") {
        end = &pagesDeleted;
        answer({ pressReturnIn("DeleteConfirmationBox", &measure, nullptr) });
        QMetaObject::invokeMethod(dock, "deleteBookPage", Qt::QueuedConnection);
    } else if (name.startsWith("blank")) {
        answer({ pressReturnIn("AddPageDialog", &measure, betweenTheSidesOfPageOne) });
        QMetaObject::invokeMethod(dock, "insertBlankPage", Qt::QueuedConnection);
    } else {
        end = &addingFinished;
        const auto choose = [added](QWidget* dialog) { typeFileNames(dialog, added); };
        if (between)
            answer({ DialogAnswerer::Answer(
                         "QFileDialog", DialogAnswerer::then(choose, DialogAnswerer::accept())),
                pressReturnIn("AddPageDialog", &measure, betweenTheSidesOfPageOne) });
        else
            answer({ pressReturnIn("QFileDialog", &measure, choose) });
        QMetaObject::invokeMethod(dock, "displayAddNewPageDialog", Qt::QueuedConnection);
    }
    if (!SignalWaiter::waitUntil([end] { return !end->isEmpty(); }, WAIT_MS)) {
        std::printf("the operation did not end\n");
        return false;
    }
    *endNs = nowNs();
    if (!SignalWaiter::waitUntil(
            [&measure] { return listSettled() && measure.loaded > 0 && viewReady(); }, WAIT_MS)) {
        std::printf("the list or the design view did not settle\n");
        return false;
    }
    return true;
}

// The page is the one the tabs show, ready in the design view, and the list has settled.
bool pageReady(Page* page)
{
    TabManager* tabs = MainWindow::self()->getTabManager();
    return tabs && tabs->getActivePage() == page && listSettled() && viewReady();
}

// The author clicks the page's cell in the list, which takes the keyboard, and waits until the
// page is ready; false when its cell is not on screen or the page does not come.
bool clickPage(AuthorInput& input, int index)
{
    Page* page = MainWindow::self()->getBookController()->getBook()->getPage(unsigned(index));
    const QPoint cell = cellOnScreen(page);
    if (cell.x() < 0)
        return false;
    input.click(cell, LEFT_BUTTON);
    return SignalWaiter::waitUntil([page] { return pageReady(page); }, WAIT_MS);
}

// Down the page list from the page chosen, whose cell has the keyboard: that many times the
// author presses Down, waits until the next page is ready, and looks at it for a moment. The
// first key goes through the measure, which pings the window from then on. The times from
// each key to its page ready are added up in waited, and each look (from the page ready to
// the end of the look, in nowNs()) is noted in looks. False, with what went wrong printed,
// when a page does not come.
bool walkDown(
    int from, int pages, Measure& measure, double* waited, QList<QPair<qint64, qint64>>* looks)
{
    FixedLayoutBook* book = MainWindow::self()->getBookController()->getBook();
    *waited = 0;
    for (int i = 1; i <= pages && from + i < book->getPageCount(); ++i) {
        Page* page = book->getPage(unsigned(from + i));
        const bool pressed
            = i == 1 ? measure.press(QPoint(-1, -1), KEY_DOWN) : measure.input.press(KEY_DOWN);
        const qint64 key = nowNs();
        if (!pressed || !SignalWaiter::waitUntil([page] { return pageReady(page); }, WAIT_MS)) {
            std::printf("page %d did not come down the list\n", from + i + 1);
            return false;
        }
        const qint64 ready = nowNs();
        *waited += double(ready - key) / 1e6;
        QTest::qWait(LOOK_MS);
        looks->append({ ready, nowNs() });
    }
    return true;
}

// The longest the window froze while the author looked at the pages, in milliseconds.
double longestWhileLooking(const WindowPing& ping, const QList<QPair<qint64, qint64>>& looks)
{
    double longest = 0;
    for (const auto& look : looks)
        longest = qMax(longest, ping.longestSentBetween(look.first, look.second));
    return longest;
}

// One case in the program, once its event loop runs: its main window shown as the program's
// start shows it, the book named on its command line opened by the program (an empty case
// makes a new book). The exit code of the run.
int child(const Case& which, const QString& opf, const QString& files)
{
    DialogAnswerer::setFailureHandler(&failRun);
    // The notices an author has turned off long ago.
    QSettings().setValue(QStringLiteral("dontshow.congrat1"), true);
    MainWindow* window = MainWindow::self();
    if (which.name.startsWith("open"))
        return openingCase(window);
    if (!bookShown(opf))
        return 1;
    FixedLayoutBook* book = window->getBookController()->getBook();
    const int pages = book->getPageCount();
    const bool ready48 = which.name == "ready48";
    selectPage(which.name == "delete2000" ? pages / 2 : ready48 ? 1 : 0);
    // The page of many boxes, above the one shown, on screen to be clicked.
    if (ready48)
        pageList()->scrollToTop();
    if (!SignalWaiter::waitUntil([] { return listSettled() && viewReady(); }, WAIT_MS))
        return 1;
    QTest::qWait(QUIET_MS);

    Measure measure;
    measure.ping = std::make_unique<WindowPing>(quint32(window->winId()));
    qint64 endNs = 0;
    if (which.name.startsWith("walk")) {
        // The author clicks the page shown in the list, and goes down from there.
        if (!clickPage(measure.input, 0))
            failRun(QStringLiteral("the first page is not on screen"));
        QTest::qWait(QUIET_MS);
        double waited = 0;
        QList<QPair<qint64, qint64>> looks;
        if (!walkDown(0, WALK_PAGES, measure, &waited, &looks))
            return 1;
        measure.ping->stop();
        Bench::report("cpu", Bench::processCpuMs() + Bench::childrenCpuMs() - measure.cpuBefore);
        Bench::report("total", waited);
        Bench::report("turn", measure.turn.firstTurn());
        Bench::report("ping", measure.ping->firstWaitFrom(measure.turn.keyNs()));
        Bench::report("stall", measure.ping->longest());
        Bench::report("after", longestWhileLooking(*measure.ping, looks));
        Bench::report("pages", looks.size());
        Bench::report("peak", peakMemoryMiB());
        return 0;
    }
    if (ready48) {
        watchReadyPages(measure);
        Page* many = book->getPage(0);
        const QPoint cell = cellOnScreen(many);
        if (cell.x() < 0 || !measure.press(cell))
            failRun(QStringLiteral("the page of many boxes is not on screen"));
        if (!SignalWaiter::waitUntil(
                [&] { return measure.readyPage == many && measure.loaded > 0 && viewReady(); },
                WAIT_MS))
            return 1;
        endNs = nowNs();
    } else if (!operate(which.name, files, measure, &endNs)) {
        return 1;
    }
    const double total = double(nowNs() - measure.turn.keyNs()) / 1e6;
    QTest::qWait(TAIL_MS);
    measure.ping->stop();
    Bench::report("cpu", Bench::processCpuMs() + Bench::childrenCpuMs() - measure.cpuBefore);
    Bench::report("total", total);
    Bench::report("turn", measure.turn.firstTurn());
    Bench::report("ping", measure.ping->firstWaitFrom(measure.turn.keyNs()));
    Bench::report("stall", measure.ping->longest());
    Bench::report("after", measure.ping->longestAnsweredFrom(endNs));
    Bench::report("pages", book->getPageCount());
    Bench::report("peak", peakMemoryMiB());
    return 0;
}

// ---- A child: a session of the author's ordinary work ----

// The process's resident memory now, in MiB; 0 when it cannot be read.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// What the design view's page holds: its text boxes, or how often its text holds the word.
int inDesignPage(const QString& word = QString())
{
    DesignView* view = shownDesignView();
    QWebView* web = view ? view->findChild<QWebView*>() : nullptr;
    if (!web)
        return -1;
    const QString script = word.isEmpty()
        ? QStringLiteral("document.querySelectorAll('[id^=\"mrvk-wq-txt-cont-\"]').length")
        : QStringLiteral("document.body.textContent.split('%1').length - 1").arg(word);
    return DesignView::getDesignHtmlFrame(web)->evaluateJavaScript(script).toInt();
}

// Add Text: the author clicks the toolbar's button and types a word into the box it adds.
bool addText(AuthorInput& input)
{
    QToolButton* button = nullptr;
    for (KidsBookToolbar* toolbar : MainWindow::self()->findChildren<KidsBookToolbar*>()) {
        if (toolbar->isVisible())
            button = toolbar->addTextButton();
    }
    if (!button || !button->isEnabled()) {
        std::printf("no Add Text button\n");
        return false;
    }
    const int boxes = inDesignPage();
    const QString word = QStringLiteral("moon");
    const int words = inDesignPage(word);
    input.click(button->mapToGlobal(button->rect().center()), LEFT_BUTTON);
    if (!SignalWaiter::waitUntil([boxes] { return inDesignPage() > boxes; }, WAIT_MS)) {
        std::printf("Add Text added no box\n");
        return false;
    }
    for (const QChar letter : word)
        input.press(letter.unicode());
    if (!SignalWaiter::waitUntil([word, words] { return inDesignPage(word) > words; }, WAIT_MS)) {
        std::printf("the word typed did not reach the box\n");
        return false;
    }
    return true;
}

// Save: the author's Ctrl+S, until the book is saved.
bool save(AuthorInput& input)
{
    FixedLayoutBook* book = MainWindow::self()->getBookController()->getBook();
    if (!input.press('s', true)
        || !SignalWaiter::waitUntil([book] { return !book->isBookDirty(); }, WAIT_MS)) {
        std::printf("the book was not saved\n");
        return false;
    }
    return true;
}

// Where on the screen the author clicks the tab that holds the widget, and the tab widget's index
// of that tab; (-1, -1) when it is in no tab shown.
QPoint tabOnScreen(QWidget* inside, int* index)
{
    for (QTabWidget* tabs : MainWindow::self()->findChildren<QTabWidget*>()) {
        for (QWidget* widget = inside; widget; widget = widget->parentWidget()) {
            *index = tabs->indexOf(widget);
            if (*index >= 0) {
                QTabBar* bar = tabs->tabBar();
                return bar->mapToGlobal(bar->tabRect(*index).center());
            }
        }
    }
    *index = -1;
    return QPoint(-1, -1);
}

// The author's preview of the page shown: she clicks the HTML Preview tab (turned on in the
// View menu), looks at the page there for a moment once it is shown, and clicks the Design
// tab, until the design view shows the page ready again.
bool preview(AuthorInput& input)
{
    TabManager* tabs = MainWindow::self()->getTabManager();
    auto* tab = static_cast<PreviewTab*>(tabs->getTab(TabManager::PREVIEW_TAB));
    QWebView* web = tab ? tab->getWebView() : nullptr;
    DesignView* design = shownDesignView();
    int previewIndex = -1;
    int designIndex = -1;
    const QPoint previewAt = web ? tabOnScreen(web, &previewIndex) : QPoint(-1, -1);
    if (!design || previewIndex < 0) {
        std::printf("no HTML Preview tab or no design view\n");
        return false;
    }
    QSignalSpy shown(web, &QWebView::loadFinished);
    input.click(previewAt, LEFT_BUTTON);
    if (!SignalWaiter::waitUntil(
            [&] {
                return tabs->getCurrentTabIndex() == TabManager::PREVIEW_TAB && !shown.isEmpty()
                    && web->isVisible() && listSettled();
            },
            WAIT_MS)) {
        std::printf("the preview did not show the page\n");
        return false;
    }
    QTest::qWait(LOOK_MS);
    // The window's controls have moved: the design view's toolbar is hidden with it.
    const QPoint designAt = tabOnScreen(design, &designIndex);
    if (designIndex < 0) {
        std::printf("no Design tab\n");
        return false;
    }
    input.click(designAt, LEFT_BUTTON);
    if (!SignalWaiter::waitUntil(
            [&] {
                return tabs->getCurrentTabIndex() == TabManager::DESIGN_TAB && listSettled()
                    && viewReady();
            },
            WAIT_MS)) {
        std::printf("the design view did not come back after the preview\n");
        return false;
    }
    return true;
}

// A session in the program: cycles of the author's ordinary work on a book of spreads, in one
// process, as she works for an hour: a text box added to the first page (Add Text, a word
// typed into it) and the book saved; three pictures added between the sides of the first
// page; its left side deleted three times (the book as long as before: four side shifts in
// all); the book saved; the first page previewed (the HTML Preview tab, and back to Design);
// and three pages down the page list from the first, each looked at for a moment. Each step
// waits, as the author does, until the list and the page shown have settled, and each cycle
// ends 2 s after its last step (where the web engine's memory has been cleared and given
// back). Per cycle: the resident memory at its end, its peak (the kernel's high-water mark,
// from the cycle's start), its time, the longest the window did not answer through it, the
// median time of its side deletions (from the Return to the list and the page settled) and
// the longest the window did not answer while the author looked at the pages down the list.
// The cycles end after that many (cycles) or once that many minutes have passed since the
// first began, whichever comes first (0: no bound).
int session(const QString& opf, const QString& files, int cycles, int minutes)
{
    DialogAnswerer::setFailureHandler(&failRun);
    // The notices an author has turned off long ago.
    QSettings().setValue(QStringLiteral("dontshow.congrat1"), true);
    QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
    if (!bookShown(opf))
        return 1;
    MainWindow* window = MainWindow::self();
    // The author shows the preview's tab (View > Preview).
    auto* previewShown = window->findChild<QAction*>(QStringLiteral("actionPreview"));
    if (!previewShown) {
        std::printf("no View > Preview\n");
        return 1;
    }
    if (!previewShown->isChecked())
        previewShown->trigger();
    AuthorInput input;
    // The first page chosen and shown, its list settled, and a moment for the author to look.
    const auto firstPage = [] {
        selectPage(0);
        if (!SignalWaiter::waitUntil([] { return listSettled() && viewReady(); }, WAIT_MS)) {
            std::printf("the first page did not settle\n");
            return false;
        }
        QTest::qWait(QUIET_MS);
        return true;
    };
    if (!firstPage())
        return 1;
    QTest::qWait(TAIL_MS);
    Bench::report("rss0", residentMiB());
    const qint64 sessionStart = nowNs();
    for (int cycle = 1; (cycles <= 0 || cycle <= cycles)
         && (minutes <= 0 || nowNs() - sessionStart < qint64(minutes) * 60 * 1000000000);
         ++cycle) {
        const qint64 start = nowNs();
        resetPeakMemory();
        WindowPing ping(quint32(window->winId()));
        if (!ping.start())
            return 1;
        QList<double> shifts;
        const auto operation = [&](const QString& name) {
            Measure measure;
            measure.resetsPeak = false;
            measure.ping = std::make_unique<WindowPing>(quint32(window->winId()));
            qint64 endNs = 0;
            if (!firstPage() || !operate(name, files, measure, &endNs))
                return false;
            if (name == QLatin1String("left"))
                shifts << double(nowNs() - measure.turn.keyNs()) / 1e6;
            measure.ping->stop();
            return true;
        };
        if (!firstPage() || !addText(input) || !save(input) || !operation("pictures"))
            return 1;
        for (int i = 0; i < 3; ++i) {
            if (!operation("left"))
                return 1;
        }
        if (!save(input) || !firstPage() || !preview(input))
            return 1;
        double looking = 0;
        {
            Measure measure;
            measure.resetsPeak = false;
            measure.ping = std::make_unique<WindowPing>(quint32(window->winId()));
            double waited = 0;
            QList<QPair<qint64, qint64>> looks;
            if (!firstPage() || !clickPage(input, 0)
                || !walkDown(0, SESSION_WALK_PAGES, measure, &waited, &looks))
                return 1;
            measure.ping->stop();
            looking = longestWhileLooking(*measure.ping, looks);
        }
        QTest::qWait(TAIL_MS);
        ping.stop();
        const QString n = QString::number(cycle);
        Bench::report("rss" + n, residentMiB());
        Bench::report("peak" + n, peakMemoryMiB());
        Bench::report("time" + n, double(nowNs() - start) / 1e9);
        Bench::report("stall" + n, ping.longest());
        Bench::report("shift" + n, Bench::median(shifts));
        Bench::report("looking" + n, looking);
    }
    return 0;
}

// ---- The driver ----

struct Figures
{
    QList<double> total;
    QList<double> turn;
    QList<double> ping;
    QList<double> stall;
    QList<double> after;
    QList<double> cpu;
    QList<double> pages;
    QList<double> peak;
    QList<double> taken;
    QList<double> ended;
    QList<double> load;
    int failed = 0;

    void add(const Bench::Run& run, double loadBefore)
    {
        if (!run.ok) {
            ++failed;
            return;
        }
        total << run.figures.value("total");
        turn << run.figures.value("turn");
        ping << run.figures.value("ping");
        stall << run.figures.value("stall");
        after << run.figures.value("after");
        cpu << run.figures.value("cpu");
        pages << run.figures.value("pages");
        peak << run.figures.value("peak");
        taken << run.figures.value("taken");
        ended << run.figures.value("ended");
        load << loadBefore;
    }

    void print(const QString& name, bool exit) const
    {
        if (exit) {
            std::printf("  %-16s File > Exit taken %7.0f, program ended %7.0f ", qPrintable(name),
                Bench::median(taken), Bench::median(ended));
            for (int i = 0; i < taken.size(); ++i)
                std::printf(" %.0f/%.0f@%.1f", taken.at(i), ended.at(i), load.at(i));
            std::printf(
                "%s\n", failed > 0 ? qPrintable(QStringLiteral("  (%1 failed)").arg(failed)) : "");
            return;
        }
        std::printf("  %-16s %9.0f %9.0f %9.0f %9.0f %6.0f %9.0f %6.0f %6.0f ", qPrintable(name),
            Bench::median(total), Bench::median(turn), Bench::median(ping), Bench::median(stall),
            Bench::median(after), Bench::median(cpu), Bench::median(pages), Bench::median(peak));
        for (int i = 0; i < stall.size(); ++i)
            std::printf(" %.0f/%.0f/%.0f/%.0f/%.0f@%.1f", total.at(i), turn.at(i), ping.at(i),
                stall.at(i), after.at(i), load.at(i));
        std::printf(
            "%s\n", failed > 0 ? qPrintable(QStringLiteral("  (%1 failed)").arg(failed)) : "");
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

// Busy loops that keep the processors loaded while they live: processes of this program, one
// loop each.
class BusyLoops
{
public:
    explicit BusyLoops(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_loops.push_back(std::make_unique<QProcess>());
            m_loops.back()->start(QCoreApplication::applicationFilePath(), { "--spin" });
            m_loops.back()->waitForStarted(WAIT_MS);
        }
    }
    ~BusyLoops()
    {
        for (const std::unique_ptr<QProcess>& loop : m_loops) {
            loop->kill();
            loop->waitForFinished(10000);
        }
    }
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> m_loops;
};

// How long a busy loop runs at most, in seconds.
const int SPIN_LIMIT_S = 4 * 3600;
// How long the busy loops run before the first run: the load noted is the last minute's.
const int BUSY_WARMUP_MS = 30000;

// The environment the program runs in: on the display named, or else on a virtual one
// started for the runs (false when none could be).
bool displayForRuns(
    VirtualDisplay& virtualDisplay, QString display, QProcessEnvironment* environment)
{
    if (display.isEmpty()) {
        display = virtualDisplay.start();
        if (display.isEmpty()) {
            std::printf("No virtual display could be started (Xvfb and openbox are needed), "
                        "and none was named with --display\n");
            return false;
        }
    }
    *environment = QProcessEnvironment::systemEnvironment();
    environment->insert(QStringLiteral("DISPLAY"), display);
    environment->insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment->remove(QStringLiteral("WAYLAND_DISPLAY"));
    return true;
}

// The builds are run by name ("now" first, then the earlier ones), each after the other in
// every round.
int driver(int rounds, const QStringList& names, const QList<QPair<QString, QString>>& builds,
    const QProcessEnvironment& environment, const QList<int>& busyLevels,
    const QStringList& moments)
{
    QList<Planned> cases;
    QSet<QString> books;
    for (const Case& one : CASES) {
        if (names.isEmpty() ? one.byDefault : names.contains(one.name)) {
            books << one.book;
            if (!Planned { one, QString() }.isExit())
                cases << Planned { one, QString() };
            else
                for (const QString& at : moments)
                    cases << Planned { one, at };
        }
    }
    if (cases.isEmpty())
        return 2;
    QTemporaryDir work;
    const QString homes = work.filePath("homes");
    QDir().mkpath(homes);
    const QString files = work.filePath("files");
    const QMap<QString, QString> made = makeBooks(files, books);
    if (made.isEmpty())
        return 2;
    // By build, busy loops and case.
    QMap<QString, QMap<int, QMap<QString, Figures>>> figures;
    const QString copy = work.filePath("copy");
    const auto runCase = [&](const QString& program, const Planned& planned, Figures& figures) {
        QStringList arguments { "--child", planned.one.name, "--homes", homes, "--files", files,
            "--book", copyOfBook(made.value(planned.one.book), copy) };
        if (planned.isExit())
            arguments << "--at" << planned.at;
        const double load = Bench::loadAverage();
        figures.add(Bench::run(program, arguments, environment), load);
    };
    for (const int busy : busyLevels) {
        BusyLoops loops(busy);
        if (busy > 0)
            QTest::qWait(BUSY_WARMUP_MS);
        for (int round = 0; round < rounds; ++round) {
            for (const Planned& one : cases) {
                for (const auto& build : builds)
                    runCase(build.second, one, figures[build.first][busy][one.key()]);
            }
            std::printf("%d busy loops: round %d of %d done\n", busy, round + 1, rounds);
            std::fflush(stdout);
        }
    }
    QDir(copy).removeRecursively();
    std::printf("\nThe whole program's page operations, from the author's Return (or click) to "
                "the list and the page shown settled. Medians of %d rounds (ms), then each "
                "round's total/first turn/first ping/longest stall/stall after (ms) @ the load "
                "before it:\n",
        rounds);
    std::printf("  %-16s %9s %9s %9s %9s %6s %9s %6s %6s\n", "", "total", "1st turn", "1st ping",
        "stall", "after", "CPU", "pages", "MiB");
    for (const Planned& one : cases) {
        std::printf("%s (%s)%s\n", qPrintable(one.one.what), qPrintable(one.one.name),
            one.at.isEmpty() ? ""
                             : qPrintable(QStringLiteral(", pressed %1 ms after the dialog %2")
                                              .arg(one.at.mid(one.at.startsWith('c') ? 1 : 0),
                                                  one.at.startsWith('c') ? "closed" : "came")));
        for (const int busy : busyLevels) {
            const QString load = busy > 0 ? QStringLiteral(", %1 busy").arg(busy) : QString();
            for (int i = builds.size() - 1; i >= 0; --i)
                figures[builds.at(i).first][busy][one.key()].print(
                    builds.at(i).first + load, one.isExit());
        }
    }
    std::printf("\n");
    bool all = true;
    const int quiet = busyLevels.first();
    for (const Planned& one : cases) {
        const Figures& now = figures[builds.first().first][quiet][one.key()];
        if (one.isExit()) {
            const double taken = Bench::median(now.taken);
            all &= Bench::judge(QString::asprintf("%s: File > Exit taken within %.0f ms",
                                    qPrintable(one.key()), EXIT_GOAL_MS),
                taken <= EXIT_GOAL_MS && now.failed == 0 && !now.taken.isEmpty(),
                QString::asprintf("%.0f ms", taken));
            continue;
        }
        // An opening's own steps take their turns; what follows its dialog is the author's.
        const bool opening = one.one.name.startsWith(QLatin1String("open"));
        const double stall = Bench::median(opening ? now.after : now.stall);
        all &= Bench::judge(QString::asprintf("%s: the window never frozen for more than %.0f ms%s",
                                qPrintable(one.one.name), GUI_GAP_GOAL_MS,
                                opening ? " after the opening's dialog closed" : ""),
            stall <= GUI_GAP_GOAL_MS && now.failed == 0 && !now.stall.isEmpty(),
            QString::asprintf("%.0f ms", stall));
    }
    return all ? 0 : 1;
}

// A session's figures, by cycle (0: before the first), of one build.
struct SessionFigures
{
    QString build;
    bool ok = false;
    double minutes = 0;
    QList<double> rss;
    QList<double> peak;
    QList<double> time;
    QList<double> stall;
    QList<double> shift;
    QList<double> looking;

    // The least-squares slope of the resident memory at the cycles' ends over the second half
    // of the cycles, in MiB a cycle: whether the session still grows at its end.
    double lateGrowth() const
    {
        const int first = qMax(1, int(rss.size()) / 2);
        const int count = int(rss.size()) - first;
        if (count < 2)
            return 0;
        double meanX = 0;
        double meanY = 0;
        for (int i = first; i < rss.size(); ++i) {
            meanX += i;
            meanY += rss.at(i);
        }
        meanX /= count;
        meanY /= count;
        double covariance = 0;
        double variance = 0;
        for (int i = first; i < rss.size(); ++i) {
            covariance += (i - meanX) * (rss.at(i) - meanY);
            variance += (i - meanX) * (i - meanX);
        }
        return covariance / variance;
    }

    // The median over the cycles of one figure, or the largest.
    static double medianOf(const QList<double>& perCycle) { return Bench::median(perCycle.mid(1)); }
    static double largestOf(const QList<double>& perCycle)
    {
        double largest = 0;
        for (int i = 1; i < perCycle.size(); ++i)
            largest = qMax(largest, perCycle.at(i));
        return largest;
    }

    void read(const Bench::Run& run)
    {
        ok = run.ok;
        minutes = run.wallMs / 60000;
        for (int cycle = 0; run.figures.contains(QStringLiteral("rss%1").arg(cycle)); ++cycle) {
            const QString n = QString::number(cycle);
            rss << run.figures.value("rss" + n);
            peak << run.figures.value("peak" + n);
            time << run.figures.value("time" + n);
            stall << run.figures.value("stall" + n);
            shift << run.figures.value("shift" + n);
            looking << run.figures.value("looking" + n);
        }
        if (!run.ok)
            std::printf("%s failed after %d cycles\n", qPrintable(build), int(rss.size()) - 1);
    }
};

// Runs the programs all at the same time, each to its end (at most limitMs), and reads their
// figures as Bench::run does (the CPU times are not told apart).
QList<Bench::Run> runTogether(const QList<QPair<QString, QStringList>>& programs,
    const QList<QProcessEnvironment>& environments, int limitMs)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    QList<Bench::Run> runs;
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < programs.size(); ++i) {
        processes.push_back(std::make_unique<QProcess>());
        QProcess* process = processes.back().get();
        process->setProcessEnvironment(environments.at(i));
        process->setProcessChannelMode(QProcess::SeparateChannels);
        const int which = i;
        QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
            [&runs, &wall, which] { runs[which].wallMs = double(wall.nsecsElapsed()) / 1e6; });
        runs << Bench::Run();
        process->start(programs.at(i).first, programs.at(i).second);
    }
    const auto allEnded = [&processes] {
        return std::all_of(
            processes.begin(), processes.end(), [](const std::unique_ptr<QProcess>& one) {
                return one->state() == QProcess::NotRunning;
            });
    };
    SignalWaiter::waitUntil(allEnded, limitMs);
    for (int i = 0; i < programs.size(); ++i) {
        QProcess* process = processes.at(std::size_t(i)).get();
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(30000);
            runs[i].wallMs = double(wall.nsecsElapsed()) / 1e6;
        }
        Bench::Run& run = runs[i];
        run.output = QString::fromLocal8Bit(process->readAllStandardOutput());
        for (const QString& line : run.output.split(QLatin1Char('\n'))) {
            const QStringList parts = line.split(QLatin1Char(' '));
            if (parts.size() == 3 && parts.first() == QLatin1String("figure"))
                run.figures.insert(parts.at(1), parts.at(2).toDouble());
        }
        run.ok = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        if (!run.ok)
            std::printf("%s failed:\n%s%s\n", qPrintable(programs.at(i).first),
                qPrintable(run.output.right(2000)),
                qPrintable(QString::fromLocal8Bit(process->readAllStandardError()).right(2000)));
    }
    return runs;
}

// The session (--cycles, --minutes): each build runs it in one process of its own, on a copy
// of the same book, in turn, or all at the same time (together), each on a virtual display of
// its own, so that the machine's load weighs on them alike; the figures of each cycle side by
// side, then each build's summary. Goal: the resident memory of this build no longer grows in
// the second half of the session.
int sessionDriver(int cycles, int minutes, int spreads,
    const QList<QPair<QString, QString>>& builds, bool together, const QString& display,
    const QProcessEnvironment& environment)
{
    const QString book = QStringLiteral("spreads%1").arg(spreads);
    QTemporaryDir work;
    const QString homes = work.filePath("homes");
    QDir().mkpath(homes);
    const QString files = work.filePath("files");
    const QMap<QString, QString> made = makeBooks(files, { book });
    if (made.value(book).isEmpty())
        return 2;
    // At most 5 minutes a cycle, or half an hour past the minutes.
    const int limitMs = (minutes > 0 ? minutes + 30 : qMax(20, 5 * cycles)) * 60 * 1000;
    const QString length = minutes > 0 ? QStringLiteral("%1 minutes").arg(minutes)
            + (cycles > 0 ? QStringLiteral(" (at most %1 cycles)").arg(cycles) : QString())
                                       : QStringLiteral("%1 cycles").arg(cycles);
    QList<SessionFigures> sessions;
    const auto arguments = [&](int i) {
        return QStringList { "--child", "session", "--cycles", QString::number(cycles), "--minutes",
            QString::number(minutes), "--homes", homes, "--files", files, "--book",
            copyOfBook(made.value(book), work.filePath(QStringLiteral("copy%1").arg(i))) };
    };
    if (together) {
        std::vector<std::unique_ptr<VirtualDisplay>> displays;
        QList<QPair<QString, QStringList>> programs;
        QList<QProcessEnvironment> environments;
        for (int i = 0; i < builds.size(); ++i) {
            displays.push_back(std::make_unique<VirtualDisplay>());
            const QString name = displays.back()->start();
            if (name.isEmpty()) {
                std::printf(
                    "No virtual display could be started for %s\n", qPrintable(builds.at(i).first));
                return 2;
            }
            QProcessEnvironment own = environment;
            own.insert(QStringLiteral("DISPLAY"), name);
            environments << own;
            programs.append({ builds.at(i).second, arguments(i) });
            std::printf("%s: a session of %s on %s\n", qPrintable(builds.at(i).first),
                qPrintable(length), qPrintable(name));
        }
        std::printf("all at the same time, load %.1f\n", Bench::loadAverage());
        std::fflush(stdout);
        const QList<Bench::Run> runs = runTogether(programs, environments, limitMs);
        for (int i = 0; i < builds.size(); ++i) {
            SessionFigures figures;
            figures.build = builds.at(i).first;
            figures.read(runs.at(i));
            sessions << figures;
        }
    } else {
        for (int i = 0; i < builds.size(); ++i) {
            SessionFigures figures;
            figures.build = builds.at(i).first;
            std::printf("%s: a session of %s on %s, load %.1f\n", qPrintable(figures.build),
                qPrintable(length), qPrintable(display), Bench::loadAverage());
            std::fflush(stdout);
            figures.read(Bench::run(
                builds.at(i).second, arguments(i), environment, QString(), QString(), limitMs));
            sessions << figures;
        }
    }
    std::printf("load after: %.1f\n", Bench::loadAverage());
    int most = 0;
    for (const SessionFigures& one : sessions)
        most = qMax(most, int(one.rss.size()) - 1);
    std::printf("\nA session of %s in a book of %d spreads (Add Text and a save, 3 pictures "
                "added between the sides of the first page, its left side deleted three times, "
                "a save, the first page previewed, 3 pages down the list): the program's "
                "resident memory at the end of each cycle / its peak in the cycle (MiB), the "
                "cycle's time (s), the longest the window did not answer in it (ms), the median "
                "time of its side deletions (ms) and the longest the window did not answer "
                "while the author looked at the pages down the list (ms):\n",
        qPrintable(length), spreads);
    std::printf("  %5s", "cycle");
    for (const SessionFigures& one : sessions)
        std::printf("  %-40s", qPrintable(one.build));
    std::printf("\n");
    for (int cycle = 0; cycle <= most; ++cycle) {
        std::printf("  %5d", cycle);
        for (const SessionFigures& one : sessions) {
            if (cycle >= one.rss.size())
                std::printf("  %-40s", "-");
            else if (cycle == 0)
                std::printf("  %-40s", qPrintable(QString::asprintf("%.0f", one.rss.at(0))));
            else
                std::printf("  %-40s",
                    qPrintable(QString::asprintf("%.0f / %.0f  %.0f s  %.0f  %.0f  %.0f",
                        one.rss.at(cycle), one.peak.at(cycle), one.time.at(cycle),
                        one.stall.at(cycle), one.shift.at(cycle), one.looking.at(cycle))));
        }
        std::printf("\n");
    }
    std::printf("\n  %-16s %7s %7s %7s %7s %7s %9s %7s %7s %7s %7s %7s\n", "", "start", "cycle 1",
        "last", "max end", "peak", "late/cyc", "cycles", "minutes", "stall", "shift", "looking");
    for (const SessionFigures& one : sessions) {
        if (one.rss.size() < 2) {
            std::printf("  %-16s no cycle\n", qPrintable(one.build));
            continue;
        }
        std::printf("  %-16s %7.0f %7.0f %7.0f %7.0f %7.0f %9.1f %7d %7.1f %7.0f %7.0f %7.0f\n",
            qPrintable(one.build), one.rss.first(), one.rss.at(1), one.rss.last(),
            SessionFigures::largestOf(one.rss), SessionFigures::largestOf(one.peak),
            one.lateGrowth(), int(one.rss.size()) - 1, one.minutes,
            SessionFigures::largestOf(one.stall), SessionFigures::medianOf(one.shift),
            SessionFigures::largestOf(one.looking));
    }
    std::printf("  (stall and looking: the longest of the cycles; shift: the median of the "
                "cycles' medians)\n\n");
    const SessionFigures& now = sessions.first();
    return Bench::judge(QString::asprintf("%s: the resident memory at the cycles' ends grows by "
                                          "at most %.0f MiB a cycle over the session's second half",
                            qPrintable(now.build), SESSION_GROWTH_GOAL_MIB),
               now.ok && (minutes > 0 || now.rss.size() == cycles + 1) && now.rss.size() > 2
                   && now.lateGrowth() <= SESSION_GROWTH_GOAL_MIB,
               QString::asprintf("%.1f MiB a cycle", now.lateGrowth()))
        ? 0
        : 1;
}

// ---- A child: the program itself ----

struct ChildRun
{
    Case which;
    QString opf;
    QString files;
    // When File > Exit is pressed (the exit cases).
    QString at;
    // A session's cycles and minutes (0: no bound); neither for a case.
    int cycles = 0;
    int minutes = 0;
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
    MainWindow* window = shownMainWindow();
    if (!window) {
        QTimer::singleShot(10, qApp, &startCaseWhenShown);
        return;
    }
    // The program's own File > Exit ends its loop.
    if (s_child->which.name.startsWith("exit")) {
        armExit(window, s_child->at);
        return;
    }
    QCoreApplication::exit(s_child->which.name == QLatin1String("session")
            ? session(s_child->opf, s_child->files, s_child->cycles, s_child->minutes)
            : child(s_child->which, s_child->opf, s_child->files));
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
            if (value == QLatin1String("session"))
                run.which.name = value;
        } else if (name == "--cycles") {
            run.cycles = value.toInt();
        } else if (name == "--minutes") {
            run.minutes = value.toInt();
        } else if (name == "--homes") {
            homes = value;
        } else if (name == "--files") {
            run.files = value;
        } else if (name == "--book") {
            run.opf = value;
        } else if (name == "--at") {
            run.at = value;
        }
    }
    if (run.which.name.isEmpty()
        || (run.which.name == QLatin1String("session")) != (run.cycles > 0 || run.minutes > 0))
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
    const int code = runStoriola(count, arguments.data());
    if (!run.which.name.startsWith("exit"))
        return code;
    const qint64 endedNs = nowNs();
    if (s_exitPresser.joinable())
        s_exitPresser.join();
    const qint64 pressedNs = s_exitPressedNs.load();
    if (code != 0 || pressedNs < 0 || s_loopEndedNs.load() < 0)
        return 1;
    Bench::report("taken", double(s_loopEndedNs.load() - pressedNs) / 1e6);
    Bench::report("ended", double(endedNs - pressedNs) / 1e6);
    return 0;
}

} // namespace

// The driver, and --make: a benchmark process of its own (offscreen), which makes the books.
int benchmarkMain(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "3" });
    parser.addOption({ "cases", "The cases to run, by name, comma-separated.", "names" });
    parser.addOption({ "baseline",
        "The same benchmark built from earlier code (a session takes several).", "program" });
    parser.addOption({ "baseline-commit",
        "Builds the baseline for that commit (a session takes several).", "commit" });
    // (The application object takes "--session" for itself.)
    parser.addOption({ "cycles", "A session of that many cycles instead of the cases.", "count" });
    parser.addOption({ "minutes",
        "A session of cycles until that many minutes have passed (with --cycles: at most that "
        "many).",
        "count" });
    parser.addOption(
        { "together", "The builds' sessions at the same time, each on a display of its own." });
    parser.addOption({ "busy", "Every case again beside that many busy loops.", "count" });
    parser.addOption({ "make", "Writes the book of spreads into the folder.", "folder" });
    parser.addOption({ "spreads",
        "The spreads of the book --make writes, or of the session's (10, 50, 60 or 100).", "count",
        "50" });
    parser.addOption({ "boxes", "The book --make writes holds the page of 48 boxes." });
    parser.addOption(
        { "display", "The X display to run the program on (else a virtual one).", "name" });
    parser.addOption({ "at",
        "When the exit cases press File > Exit, in ms after the opening's dialog came (after it "
        "closed with a c before them), comma-separated.",
        "ms", "300,1500,c300" });
    parser.process(arguments);
    if (parser.isSet("make")) {
        const QString opf = spreadBook(parser.value("make"),
            qMax(2, parser.value("spreads").toInt()), false, parser.isSet("boxes"));
        std::printf("%s\n", opf.isEmpty() ? "the book could not be made" : qPrintable(opf));
        return opf.isEmpty() ? 1 : 0;
    }
    // This build first, then the earlier ones, by the name they are shown with.
    QList<QPair<QString, QString>> builds { { QStringLiteral("now"),
        QCoreApplication::applicationFilePath() } };
    for (const QString& given : parser.values("baseline"))
        builds.append({ QStringLiteral("earlier %1").arg(builds.size()), given });
    for (const QString& commit : parser.values("baseline-commit")) {
        QString program;
        if (!Bench::baselineProgram(QString(), commit, &program))
            return 2;
        builds.append({ commit, program });
    }
    VirtualDisplay virtualDisplay;
    QProcessEnvironment environment;
    if (!displayForRuns(virtualDisplay, parser.value("display"), &environment))
        return 2;
    if (parser.isSet("cycles") || parser.isSet("minutes")) {
        const int spreads = parser.value("spreads").toInt();
        if (spreads != 10 && spreads != 50 && spreads != 60 && spreads != 100) {
            std::printf("A session's book has 10, 50, 60 or 100 spreads\n");
            return 2;
        }
        const int minutes = qMax(0, parser.value("minutes").toInt());
        const int cycles = parser.isSet("cycles") ? qMax(1, parser.value("cycles").toInt()) : 0;
        return sessionDriver(cycles, minutes, spreads, builds, parser.isSet("together"),
            environment.value(QStringLiteral("DISPLAY")), environment);
    }
    QList<int> busyLevels { 0 };
    if (parser.value("busy").toInt() > 0)
        busyLevels << parser.value("busy").toInt();
    const QStringList names = parser.value("cases").split(',', Qt::SkipEmptyParts);
    return driver(qMax(1, parser.value("rounds").toInt()), names, builds, environment, busyLevels,
        parser.value("at").split(',', Qt::SkipEmptyParts));
}

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--child") == 0)
            return runChild(argc, argv);
        // A busy loop of the driver's, until it is killed, its driver ends, or, at the latest,
        // after as long as a run of every case may take.
        if (qstrcmp(argv[i], "--spin") == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const qint64 end = nowNs() + qint64(SPIN_LIMIT_S) * 1000 * 1000 * 1000;
            for (volatile unsigned long spin = 0; nowNs() < end;) {
                for (int step = 0; step < 1000000; ++step)
                    spin = spin + 1;
            }
            return 0;
        }
    }
    return Bench::benchmarkProcess(argc, argv);
}
