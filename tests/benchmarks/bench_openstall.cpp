// Benchmark, not part of the test run: opening a stranger's book as large as the program's
// limits let it be, in the real main window (offscreen unless QT_QPA_PLATFORM names another
// platform), as the program opens a book named on its command line. The books:
// - a package of 8 MiB - 1 holding 60,000 manifest items;
// - a navigation file of 8 MiB - 1 holding 43,047 navigation points;
// - a page of 256 KiB - 1 named 2,000, 20,000 and 150,000 times in the page order (a book of
//   two pages);
// - two pages of 256 KiB - 1 (2,418 elements each) with their own stylesheets of 256 KiB - 1
//   (2,863 rules whose right-most part is a tag, chained by sibling combinators);
// - a children's book of 2,000 and one of 15,000 pages as the program saves them, each page a
//   file of its own (Bench::copiedPagesBook).
// For each book, in a fresh process of this program on a fresh copy of the book each time:
// - open: the time until the opening has given the book, the time until the design view
//   shows its first page and the window has answered again for a second, and the longest
//   time the window did not answer meanwhile (a timer on the GUI thread every 10 ms notes the
//   gaps between its ticks), with the process's CPU time, and the longest gap after the
//   opening's dialog closed (what the author meets once the opening seems over);
// - cancel: Cancel on the opening's progress clicked at a moment (--at: milliseconds after the
//   opening's dialog came, or with a c before them after it closed), and the time from then
//   to the opening's end (its dialog gone, its thread joined), when the dialog was still up
//   to click;
// - exit: File > Exit at that moment, and the time from then to the end of the program's event
//   loop and to the end of its shutdown.
// The press is posted to the window's event queue from a thread of its own at that moment, as
// a click of the person's arrives whether the window answers or not, and counts from then.
// Each run notes the machine's load (the last minute's, /proc/loadavg) before it and whether
// the book's files (all but the book's own log) are byte for byte what they were. With
// --baseline the same benchmark built from earlier code takes its turn after each run.
// Goals, printed with "holds" or "falls short" (exit 1 when one falls short): Cancel and Exit
// taken within 2 s at every moment, and the book unchanged.
//
//     bench_openstall [--rounds 3] [--cases items60000,...] [--at 100,1500,c300]
//                     [--baseline path/to/earlier/bench_openstall]
//     bench_openstall --make <case> <folder>     (the book alone, to try by hand)
//
// The cases are items60000, points43047, repeats2000, repeats20000, repeats150000, costly,
// pages2000 and pages15000.

#include "app/Startup.h"
#include "benchmarks/BenchmarkSupport.h"
#include "common/DialogAnswerer.h"
#include "designview/DesignView.h"
#include "designview/TabManager.h"
#include "foundation/FileLimits.h"
#include "mainwindow/MainWindow.h"
#include "model/FixedLayoutBook.h"
#include "model/LargeBooks.h"
#include "package/BookController.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

using namespace Velbin;

namespace {

const double TAKEN_GOAL_MS = 2000;
const int WAIT_MS = 600000;
// The window has answered again once it has turned its loop for this long without a gap.
const qint64 QUIET_MS = 1000;
const qint64 GAP_MS = 100;

struct Case
{
    QString name;
    QString what;
};

const QList<Case> CASES {
    { "items60000", "a package of 8 MiB - 1 with 60,000 manifest items" },
    { "points43047", "a navigation file of 8 MiB - 1 with 43,047 points" },
    { "repeats2000", "a page of 256 KiB - 1 named 2,000 times" },
    { "repeats20000", "a page of 256 KiB - 1 named 20,000 times" },
    { "repeats150000", "a page of 256 KiB - 1 named 150,000 times" },
    { "costly", "two pages of 256 KiB - 1 with their stylesheets of 256 KiB - 1" },
    { "pages2000", "a children's book of 2,000 pages" },
    { "pages15000", "a children's book of 15,000 pages" },
};

// ---- The books ----

// A saved children's book of two pages in the folder, made into the case's book; its package
// path, or empty.
QString makeBook(const QString& name, const QString& folder)
{
    if (name.startsWith("pages")) {
        QStringList pictures;
        for (int i = 0; i < 4; ++i) {
            pictures << folder + QStringLiteral("-flat-%1.jpg").arg(i);
            QDir().mkpath(QFileInfo(pictures.last()).absolutePath());
            if (!Bench::flatArtwork(QSize(960, 600), i + 1).save(pictures.last()))
                return QString();
        }
        return Bench::copiedPagesBook(folder, pictures, name.mid(5).toInt());
    }
    const QString opf = LargeBooks::savedBook(folder);
    if (opf.isEmpty())
        return QString();
    const qint64 package = FileLimits::PACKAGE_BYTES - 1;
    const qint64 page = FileLimits::PAGE_BYTES - 1;
    bool made = false;
    if (name == "items60000")
        made = LargeBooks::addManifestItems(opf, 60000, package);
    else if (name == "points43047")
        made = LargeBooks::addNavigationPoints(opf, 43047, package);
    else if (name.startsWith("repeats"))
        made = LargeBooks::repeatFirstPage(opf, name.mid(7).toInt(), page);
    else if (name == "costly")
        made = LargeBooks::makeCostlyPages(opf, page);
    return made ? opf : QString();
}

// The book's files but its own log, which every opening writes to.
QMap<QString, QByteArray> bookDigests(const QString& opf)
{
    QMap<QString, QByteArray> files = LargeBooks::digests(QFileInfo(opf).absolutePath());
    for (auto it = files.begin(); it != files.end();) {
        if (it.key().startsWith(QLatin1String("misc/wq_book.log")))
            it = files.erase(it);
        else
            ++it;
    }
    return files;
}

// ---- A child: one opening in the main window ----

// The design view shows the book's first page.
bool firstPageShown()
{
    MainWindow* window = MainWindow::self();
    FixedLayoutBook* book = window ? window->getBook() : nullptr;
    if (!book || book->getPageCount() == 0)
        return false;
    const QList<DesignView*> views = window->findChildren<DesignView*>();
    return std::any_of(views.cbegin(), views.cend(), [book](DesignView* view) {
        return view->getCurrentPage() == book->getPage(0) && view->isViewReady();
    });
}

// Posts the press to the GUI thread at the moment, from a thread of its own: it arrives as a
// person's click does, whether the window answers then or not.
class Presser : public QThread
{
public:
    Presser(qint64 atMs, std::function<void()> press)
        : m_at(atMs)
        , m_press(std::move(press))
    { }
    // The moment counts from now.
    void start(const QElapsedTimer& clock)
    {
        m_clock = clock;
        m_from = clock.elapsed();
        QThread::start();
    }
    qint64 pressedNs() const { return m_pressed.load(); }

protected:
    void run() override
    {
        const qint64 wait = m_from + m_at - m_clock.elapsed();
        if (wait > 0)
            QThread::msleep(quint64(wait));
        m_pressed.store(m_clock.nsecsElapsed());
        QMetaObject::invokeMethod(qApp, m_press, Qt::QueuedConnection);
    }

private:
    qint64 m_at;
    std::function<void()> m_press;
    QElapsedTimer m_clock;
    qint64 m_from = 0;
    std::atomic<qint64> m_pressed { -1 };
};

// The moment is in ms after the opening's dialog came, or, with a c before it, after the
// dialog closed.
int child(const QString& mode, const QString& opf, const QString& at)
{
    const bool fromClose = at.startsWith(QLatin1Char('c'));
    const qint64 atMs = at.mid(fromClose ? 1 : 0).toLongLong();
    // The notices an author has turned off long ago.
    QSettings().setValue(QStringLiteral("dontshow.congrat1"), true);
    MainWindow* window = MainWindow::self();
    // A common screen's size; the program shows its window maximised.
    window->resize(1920, 1080);
    // A question to save the book (there should be none: opening changes nothing) is
    // answered with Discard, and noted.
    DialogAnswerer answerer(
        { DialogAnswerer::optional(DialogAnswerer::press(QMessageBox::Discard)) }, WAIT_MS);

    QElapsedTimer clock;
    Bench::GuiGapProbe probe;
    qint64 openedNs = -1;
    qint64 shownNs = -1;
    qint64 loopEndNs = -1;
    bool cancelTaken = false;
    bool dialogAtPress = false;
    const double cpuBefore = Bench::processCpuMs();
    QObject::connect(window->getBookController(),
        static_cast<void (BookController::*)(FixedLayoutBook*)>(&BookController::bookLoaded),
        window, [&] { openedNs = clock.nsecsElapsed(); });
    // The dialog closes as the opening ends; what the book's window does then is the
    // author's to wait for.
    qint64 closedNs = -1;
    std::function<void()> dialogClosed;
    QObject::connect(
        window->getBookController(), &BookController::openingUnderWay, window, [&](bool underWay) {
            if (underWay || closedNs >= 0)
                return;
            closedNs = clock.nsecsElapsed();
            probe.mark();
            if (dialogClosed)
                dialogClosed();
        });

    std::unique_ptr<Presser> presser;
    if (mode == "cancel") {
        presser = std::make_unique<Presser>(atMs, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(DialogAnswerer::currentDialog());
            QPushButton* button = dialog ? dialog->findChild<QPushButton*>() : nullptr;
            dialogAtPress = button != nullptr;
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            cancelTaken = true;
        });
    } else if (mode == "exit") {
        presser = std::make_unique<Presser>(atMs, [window, &dialogAtPress] {
            dialogAtPress = qobject_cast<QProgressDialog*>(DialogAnswerer::currentDialog());
            window->findChild<QAction*>(QStringLiteral("actionExit"))->trigger();
        });
    }
    if (presser && fromClose)
        dialogClosed = [&] { presser->start(clock); };
    // Open: the first page shown, then quiet for a second; the program then quits. The
    // moment of the press counts from the opening's dialog, or from the book when the dialog
    // came and went between two looks; or from the dialog's close.
    QTimer watch;
    qint64 quietSince = -1;
    qint64 lastTick = 0;
    qint64 cancelEndNs = -1;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (presser && !fromClose && !presser->isRunning() && !presser->isFinished()
            && (qobject_cast<QProgressDialog*>(DialogAnswerer::currentDialog()) || openedNs >= 0))
            presser->start(clock);
        if (shownNs < 0 && firstPageShown())
            shownNs = now;
        if (now - lastTick > GAP_MS * 1000000)
            quietSince = now;
        lastTick = now;
        if (mode == "open" && shownNs >= 0 && now - quietSince > QUIET_MS * 1000000)
            QCoreApplication::quit();
        if (mode == "cancel" && cancelTaken && !DialogAnswerer::currentDialog()) {
            cancelEndNs = now;
            QCoreApplication::quit();
        }
        if (now > qint64(WAIT_MS) * 1000000)
            QCoreApplication::exit(1);
    });
    clock.start();
    probe.start();
    watch.start(10);
    QByteArray program("storiola");
    QByteArray argument = QFile::encodeName(opf);
    char* argv[] = { program.data(), argument.data(), nullptr };
    const int result = runMainWindow(*qApp, 2, argv);
    loopEndNs = clock.nsecsElapsed();
    probe.stop();
    watch.stop();
    if (presser)
        presser->wait();
    MainWindow::shutDown();
    const qint64 endNs = clock.nsecsElapsed();
    if (result != 0)
        return 1;
    if (!answerer.seen().isEmpty())
        std::printf("asked: %s\n", qPrintable(answerer.seen().join(' ')));
    const auto ms = [](qint64 ns) { return double(ns) / 1e6; };
    Bench::report("gap", probe.largestGap());
    Bench::report("after", closedNs < 0 ? -1 : probe.largestGapAfterMark());
    Bench::report("cpu", Bench::processCpuMs() - cpuBefore);
    if (mode == "open") {
        if (openedNs < 0 || shownNs < 0)
            return 1;
        Bench::report("opened", ms(openedNs));
        Bench::report("shown", ms(shownNs));
    } else {
        const qint64 pressed = presser->pressedNs();
        if (pressed < 0)
            return 1;
        Bench::report("dialog", dialogAtPress ? 1 : 0);
        Bench::report("taken", ms((mode == "cancel" ? cancelEndNs : loopEndNs) - pressed));
        Bench::report("ended", ms(endNs - pressed));
        Bench::report("opened", openedNs < 0 ? -1 : ms(openedNs));
    }
    return 0;
}

// ---- The driver ----

struct Figures
{
    QMap<QString, QList<double>> values;
    QList<double> load;
    int changed = 0;

    void add(const Bench::Run& run, double loadBefore, bool unchanged)
    {
        for (auto it = run.figures.cbegin(); it != run.figures.cend(); ++it)
            values[it.key()] << it.value();
        load << loadBefore;
        changed += unchanged ? 0 : 1;
    }
    double median(const QString& name) const { return Bench::median(values.value(name)); }
    QString each(const QString& name) const
    {
        QString text;
        const QList<double> list = values.value(name);
        for (int i = 0; i < list.size(); ++i)
            text += QString::asprintf(" %.0f@%.1f", list.at(i), load.value(i));
        return text;
    }
};

QString copyOfBook(const QString& opf, const QString& copy)
{
    QDir(copy).removeRecursively();
    if (QProcess::execute(
            QStringLiteral("cp"), { QStringLiteral("-a"), QFileInfo(opf).absolutePath(), copy })
        != 0)
        return QString();
    return QDir(copy).filePath(QFileInfo(opf).fileName());
}

// The moment's figures, or a dash where the opening had ended before the press (Cancel).
QString pressFigures(const Figures& cancel, const Figures& exit)
{
    const int up = int(std::count_if(cancel.values.value("dialog").cbegin(),
        cancel.values.value("dialog").cend(), [](double dialog) { return dialog > 0; }));
    const QString taken = cancel.median("dialog") > 0
        ? QString::asprintf("%7.0f", cancel.median("taken"))
        : QStringLiteral("      -");
    return QString::asprintf("cancel %s (%d/%d up)  exit %7.0f (%7.0f)", qPrintable(taken), up,
        int(cancel.values.value("dialog").size()), exit.median("taken"), exit.median("ended"));
}

void printCase(const QString& who, const QString& name, const QStringList& moments,
    const QMap<QString, Figures>& figures)
{
    const Figures open = figures.value(name + "open");
    int changed = open.changed;
    QString presses;
    for (const QString& at : moments) {
        const QString key = name + at;
        presses += QStringLiteral(" | @%1: ").arg(at)
            + pressFigures(figures.value(key + "cancel"), figures.value(key + "exit"));
        changed += figures.value(key + "cancel").changed + figures.value(key + "exit").changed;
    }
    std::printf("  %-8s opened %6.0f shown %6.0f gap %6.0f after %6.0f cpu %6.0f%s%s\n",
        qPrintable(who), open.median("opened"), open.median("shown"), open.median("gap"),
        open.median("after"), open.median("cpu"), qPrintable(presses),
        changed > 0 ? "  THE BOOK CHANGED ON DISK" : "");
    std::printf("           each round (ms@load): shown%s, gap%s, after%s\n",
        qPrintable(open.each("shown")), qPrintable(open.each("gap")),
        qPrintable(open.each("after")));
}

int driver(
    int rounds, const QStringList& names, const QStringList& moments, const QString& baseline)
{
    QList<Case> cases;
    for (const Case& one : CASES) {
        if (names.isEmpty() || names.contains(one.name))
            cases << one;
    }
    if (cases.isEmpty() || moments.isEmpty())
        return 2;
    QTemporaryDir work;
    const QString homes = work.filePath("homes");
    QDir().mkpath(homes);
    QMap<QString, QString> books;
    for (const Case& one : cases) {
        books[one.name] = makeBook(one.name, work.filePath("books/" + one.name));
        if (books[one.name].isEmpty()) {
            std::printf("the book %s could not be made\n", qPrintable(one.name));
            return 2;
        }
    }
    // Each run: its mode, its moment, and the key of its figures.
    struct Run
    {
        QString mode;
        QString at;
        QString key;
    };
    QMap<QString, Figures> now;
    QMap<QString, Figures> earlier;
    const QString copy = work.filePath("copy");
    const auto runOne
        = [&](const QString& program, const Case& one, const Run& which, Figures& figures) {
              const QString opf = copyOfBook(books[one.name], copy);
              if (opf.isEmpty())
                  return false;
              const QMap<QString, QByteArray> before = bookDigests(opf);
              const double load = Bench::loadAverage();
              const Bench::Run run = Bench::run(program,
                  { "--child", one.name, "--mode", which.mode, "--book", opf, "--at", which.at,
                      "--homes", homes });
              if (!run.ok)
                  return false;
              figures.add(run, load, bookDigests(opf) == before);
              return true;
          };
    for (int round = 0; round < rounds; ++round) {
        for (const Case& one : cases) {
            QList<Run> runs { { "open", "0", one.name + "open" } };
            for (const QString& at : moments) {
                for (const QString mode : { "cancel", "exit" })
                    runs << Run { mode, at, one.name + at + mode };
            }
            for (const Run& which : runs) {
                if (!runOne(QCoreApplication::applicationFilePath(), one, which, now[which.key]))
                    return 1;
                if (!baseline.isEmpty() && !runOne(baseline, one, which, earlier[which.key]))
                    return 1;
            }
            std::printf("round %d of %d: %s done\n", round + 1, rounds, qPrintable(one.name));
            std::fflush(stdout);
        }
    }
    QDir(copy).removeRecursively();
    std::printf("\nOpening each book in the main window, medians of %d rounds, in ms: the book "
                "given, its first page shown, the longest the window did not answer, and after "
                "the opening's dialog closed, the CPU time; then for each moment @ (ms after "
                "the opening's dialog came, or with c after it closed), the time from Cancel to "
                "the opening's end (with how many runs still had the dialog up "
                "to press), and from File > Exit to the end of the event loop (and of the "
                "program's shutdown).\n",
        rounds);
    for (const Case& one : cases) {
        std::printf("%s (%s)\n", qPrintable(one.what), qPrintable(one.name));
        if (!baseline.isEmpty())
            printCase("earlier", one.name, moments, earlier);
        printCase("now", one.name, moments, now);
    }
    std::printf("\n");
    bool all = true;
    for (const Case& one : cases) {
        int changed = now[one.name + "open"].changed;
        for (const QString& at : moments) {
            const QString key = one.name + at;
            const Figures& cancel = now[key + "cancel"];
            const Figures& exit = now[key + "exit"];
            changed += cancel.changed + exit.changed;
            if (cancel.median("dialog") > 0)
                all &= Bench::judge(QString::asprintf("%s @%s: Cancel taken within %.0f ms",
                                        qPrintable(one.name), qPrintable(at), TAKEN_GOAL_MS),
                    cancel.median("taken") <= TAKEN_GOAL_MS,
                    QString::asprintf("%.0f ms", cancel.median("taken")));
            all &= Bench::judge(QString::asprintf("%s @%s: File > Exit taken within %.0f ms",
                                    qPrintable(one.name), qPrintable(at), TAKEN_GOAL_MS),
                exit.median("taken") <= TAKEN_GOAL_MS,
                QString::asprintf("%.0f ms", exit.median("taken")));
        }
        all &= Bench::judge(
            QString::asprintf("%s: the book unchanged on disk", qPrintable(one.name)), changed == 0,
            QString::asprintf("%d run(s) changed it", changed));
    }
    return all ? 0 : 1;
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "child", "Runs one case (the driver's own call).", "case" });
    parser.addOption({ "mode", "What the child does: open, cancel or exit.", "mode" });
    parser.addOption({ "book", "The package of the book a child opens.", "file" });
    parser.addOption({ "homes", "Where a child makes its home.", "folder" });
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "3" });
    parser.addOption({ "cases", "The cases to run, by name, comma-separated.", "names" });
    parser.addOption({ "at",
        "When Cancel and Exit are pressed, in ms after the opening's dialog came (after it "
        "closed with a c before them); a child takes one moment, the driver a comma-separated "
        "list.",
        "ms", "100,1500" });
    parser.addOption({ "baseline", "The same benchmark built from earlier code.", "program" });
    parser.addOption({ "make", "Writes the case's book into the folder.", "case" });
    parser.addPositionalArgument("folder", "Where --make writes the book.");
    parser.process(arguments);
    if (parser.isSet("make")) {
        const QString folder = parser.positionalArguments().value(0);
        const QString opf = folder.isEmpty() ? QString() : makeBook(parser.value("make"), folder);
        std::printf("%s\n", opf.isEmpty() ? "the book could not be made" : qPrintable(opf));
        return opf.isEmpty() ? 1 : 0;
    }
    if (parser.isSet("child"))
        return child(parser.value("mode"), parser.value("book"), parser.value("at"));
    const QStringList names = parser.value("cases").split(',', Qt::SkipEmptyParts);
    const QStringList moments = parser.value("at").split(',', Qt::SkipEmptyParts);
    return driver(
        qMax(1, parser.value("rounds").toInt()), names, moments, parser.value("baseline"));
}
