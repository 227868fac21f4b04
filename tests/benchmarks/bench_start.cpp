// Benchmark, not part of the test run: what the whole program costs as an author starts it, and
// what it keeps doing once it has opened a book. The program (the storiola executable of this
// build, or --program) runs in a process of its own with a fresh home and settings, on the X
// display that DISPLAY names (Xvfb with a window manager, as a desktop), with nothing of the
// benchmark in it:
// - start: the program started bare; the CPU time (user and system, of all its threads, from
//   /proc/<pid>/stat) it has used when its main window is first shown (a visible window of the
//   process, asked of the X server through xdotool every 10 ms), and the wall time from the
//   start to then;
// - open: the program started with the EPUB of a saved picture book of 500 pages on its command
//   line (one 1920 x 1200 photograph a page, no thumbnail files, as bench_epubopen makes it);
//   the CPU and wall time until the design view has shown the first page (its page script's
//   "loading done" in the program's log), then the CPU time it uses in the 20 s after that,
//   while the author only looks (the work it keeps doing in the background).
// Each run is a fresh process of this program (a "child") that starts the program and reads
// these figures; with --baseline the same benchmark built from earlier code takes its turn
// after it, starting its own build's program (or --baseline-program), so that a busy machine
// weighs on both alike. The machine's load (the last minute's, /proc/loadavg) is noted before
// each run. Printed: the medians of the rounds, beside the earlier build's, each round's figure
// @ the load; with a baseline, the goals "no costlier than the earlier build" with "holds" or
// "falls short" (a figure holds within a tenth of the earlier one or 50 ms, whichever is more:
// what two runs of the same build differ by), exit 1 when one falls short.
//
//     bench_start [--rounds 3] [--cases start,open] [--pages 500] [--epub FILE]
//                 [--program path/to/storiola] [--baseline path/to/earlier/bench_start]
//                 [--baseline-program path/to/earlier/storiola]
//
// It needs an X display and xdotool (apt-get install xdotool), e.g.:
//
//     Xvfb :71 -screen 0 1920x1080x24 & DISPLAY=:71 openbox &
//     DISPLAY=:71 build/tests/benchmarks/bench_start --baseline ../earlier/build/...

#include "benchmarks/BenchmarkSupport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

const int WINDOW_WAIT_MS = 120000;
const int PAGE_WAIT_MS = 600000;
const int BACKGROUND_MS = 20000;
const int POLL_MS = 10;
// The page script of the design view writes it into the program's log once it has the page.
const QByteArray PAGE_SHOWN = "loading done";

struct Case
{
    QString name;
    QString what;
};

const QList<Case> CASES {
    { "start", "a bare start, to the main window shown" },
    { "open", "the 500-page EPUB named on the command line, to its first page shown" },
};

// ---- A child: one start of the program ----

// The CPU time of every thread of the process so far, in milliseconds; negative once it is
// gone. The fields after the command's closing parenthesis start at the state (field 3):
// utime and stime are fields 14 and 15.
double programCpuMs(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

bool windowShown(const QString& xdotool, qint64 pid)
{
    QProcess search;
    search.start(xdotool,
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
            QString::number(pid) });
    return search.waitForFinished(10000) && search.exitCode() == 0
        && !search.readAllStandardOutput().trimmed().isEmpty();
}

// Whether the log has grown by the line since the last look (from where it left off, less the
// line's length, so that a line cut by the last read is found whole).
bool logShows(const QString& path, qint64& from, const QByteArray& line)
{
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly) || !log.seek(qMax<qint64>(0, from - line.size())))
        return false;
    const QByteArray added = log.readAll();
    from = log.pos();
    return added.contains(line);
}

// Waits, looking every 10 ms, until shown() holds or the program has ended or the time is up.
template <typename Shown> bool waitFor(const QProcess& program, int limitMs, Shown shown)
{
    QElapsedTimer clock;
    clock.start();
    while (program.state() == QProcess::Running && clock.elapsed() < limitMs) {
        if (shown())
            return true;
        QThread::msleep(POLL_MS);
    }
    return false;
}

// The environment of a person's first start: a home and settings of its own, the X display.
QProcessEnvironment personEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The benchmark's own process draws offscreen; the program draws on the display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

int child(const QString& name, const QString& program, const QString& epub, const QString& homes)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty() || !QFileInfo(program).isExecutable())
        return 2;
    QTemporaryDir home(homes + QStringLiteral("/person-XXXXXX"));
    QStringList arguments;
    if (name == QLatin1String("open")) {
        // The program unpacks the book beside its EPUB: a link of the EPUB in the home, so that
        // each run unpacks afresh and the home takes it all away.
        const QString book = home.filePath(QFileInfo(epub).fileName());
        if (::link(QFile::encodeName(epub).constData(), QFile::encodeName(book).constData()) != 0
            && !QFile::copy(epub, book))
            return 2;
        arguments << book;
    }
    QProcess storiola;
    storiola.setProcessEnvironment(personEnvironment(home.path()));
    storiola.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    storiola.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    storiola.start(program, arguments);
    if (!storiola.waitForStarted(30000))
        return 1;
    const qint64 pid = storiola.processId();
    const auto end = [&storiola] {
        storiola.terminate();
        if (!storiola.waitForFinished(30000)) {
            storiola.kill();
            storiola.waitForFinished(30000);
        }
    };
    if (name == QLatin1String("start")) {
        const bool shown = waitFor(
            storiola, WINDOW_WAIT_MS, [&xdotool, pid] { return windowShown(xdotool, pid); });
        const double wall = double(clock.nsecsElapsed()) / 1e6;
        const double cpu = programCpuMs(pid);
        end();
        if (!shown || cpu < 0)
            return 1;
        Bench::report(QStringLiteral("cpu"), cpu);
        Bench::report(QStringLiteral("wall"), wall);
        return 0;
    }
    const QString log = home.filePath(QStringLiteral(".velbin/QTRV.log"));
    qint64 read = 0;
    const bool shown = waitFor(
        storiola, PAGE_WAIT_MS, [&log, &read] { return logShows(log, read, PAGE_SHOWN); });
    const double wall = double(clock.nsecsElapsed()) / 1e6;
    const double cpu = programCpuMs(pid);
    // The author looks at the page: the program is left alone for the time.
    QThread::msleep(BACKGROUND_MS);
    const double after = programCpuMs(pid);
    const bool running = storiola.state() == QProcess::Running;
    end();
    if (!shown || !running || cpu < 0 || after < 0)
        return 1;
    Bench::report(QStringLiteral("cpu"), cpu);
    Bench::report(QStringLiteral("wall"), wall);
    Bench::report(QStringLiteral("after"), after - cpu);
    return 0;
}

// ---- The driver ----

struct Figures
{
    QList<double> cpu;
    QList<double> wall;
    QList<double> after;
    QList<double> load;

    bool add(const Bench::Run& run, double loadBefore)
    {
        if (!run.ok)
            return false;
        cpu << run.figures.value(QStringLiteral("cpu"));
        wall << run.figures.value(QStringLiteral("wall"));
        if (run.figures.contains(QStringLiteral("after")))
            after << run.figures.value(QStringLiteral("after"));
        load << loadBefore;
        return true;
    }
};

void printRow(const char* label, const QList<double>& values, const QList<double>& load)
{
    if (values.isEmpty())
        return;
    std::printf("    %-22s %7.0f  ", label, Bench::median(values));
    for (int i = 0; i < values.size(); ++i)
        std::printf(" %.0f@%.1f", values.at(i), load.value(i));
    std::printf("\n");
}

void print(const char* build, const Figures& figures, bool open)
{
    std::printf("  %s\n", build);
    printRow("CPU (ms)", figures.cpu, figures.load);
    printRow(open ? "wall to page (ms)" : "wall to window (ms)", figures.wall, figures.load);
    printRow("CPU in 20 s after (ms)", figures.after, figures.load);
}

bool noCostlier(const QString& goal, const QList<double>& now, const QList<double>& earlier)
{
    if (now.isEmpty() || earlier.isEmpty())
        return true;
    const double mine = Bench::median(now);
    const double theirs = Bench::median(earlier);
    return Bench::judge(goal, mine <= theirs + qMax(theirs / 10, 50.0),
        QString::asprintf("%.0f ms against %.0f ms", mine, theirs));
}

int driver(int rounds, const QStringList& names, const QStringList& ownArguments,
    const QString& baseline, const QStringList& baselineArguments)
{
    QList<Case> cases;
    for (const Case& one : CASES) {
        if (names.isEmpty() || names.contains(one.name))
            cases << one;
    }
    if (cases.isEmpty())
        return 2;
    if (qEnvironmentVariableIsEmpty("DISPLAY")
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        std::printf("bench_start needs an X display (DISPLAY) and xdotool\n");
        return 2;
    }
    QTemporaryDir work;
    const QString homes = work.filePath(QStringLiteral("homes"));
    QDir().mkpath(homes);
    QMap<QString, Figures> now;
    QMap<QString, Figures> earlier;
    const auto runCase = [&](const QString& bench, const QStringList& extra, const Case& one,
                             Figures& figures) {
        const QStringList arguments = QStringList { "--child", one.name, "--homes", homes } + extra;
        const double load = Bench::loadAverage();
        return figures.add(Bench::run(bench, arguments), load);
    };
    for (int round = 0; round < rounds; ++round) {
        for (const Case& one : cases) {
            if (!runCase(QCoreApplication::applicationFilePath(), ownArguments, one, now[one.name]))
                return 1;
            if (!baseline.isEmpty()
                && !runCase(baseline, baselineArguments, one, earlier[one.name]))
                return 1;
        }
        std::printf("round %d of %d done\n", round + 1, rounds);
        std::fflush(stdout);
    }
    std::printf("\nThe whole program on the display, a fresh home each run. Medians of %d rounds, "
                "then each round's figure @ the load before it:\n",
        rounds);
    for (const Case& one : cases) {
        std::printf("%s (%s)\n", qPrintable(one.what), qPrintable(one.name));
        const bool open = one.name == QLatin1String("open");
        if (!baseline.isEmpty())
            print("earlier", earlier[one.name], open);
        print("now", now[one.name], open);
    }
    std::printf("\n");
    bool all = true;
    for (const Case& one : cases) {
        const Figures& mine = now[one.name];
        const Figures& theirs = earlier[one.name];
        all &= noCostlier(one.name + QStringLiteral(": CPU no more than the earlier build's"),
            mine.cpu, theirs.cpu);
        all &= noCostlier(one.name + QStringLiteral(": wall time no more than the earlier build's"),
            mine.wall, theirs.wall);
        all &= noCostlier(
            one.name + QStringLiteral(": CPU in the 20 s after no more than the earlier build's"),
            mine.after, theirs.after);
    }
    return all ? 0 : 1;
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "child", "Runs one case (the driver's own call).", "case" });
    parser.addOption({ "homes", "Where a child makes the program's home.", "folder" });
    parser.addOption({ "program", "The program to start.", "path", STORIOLA_PROGRAM });
    parser.addOption({ "epub", "The EPUB the open case names (made when not given).", "file" });
    parser.addOption({ "pages", "The pages of the EPUB made.", "count", "500" });
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "3" });
    parser.addOption({ "cases", "The cases to run, by name, comma-separated.", "names" });
    parser.addOption({ "baseline", "The same benchmark built from earlier code.", "program" });
    parser.addOption(
        { "baseline-program", "The program the baseline starts (its own build's).", "path" });
    parser.process(arguments);
    if (parser.isSet("child")) {
        return child(parser.value("child"), parser.value("program"), parser.value("epub"),
            parser.value("homes"));
    }
    const QStringList names = parser.value("cases").split(',', Qt::SkipEmptyParts);
    QString epub = parser.value("epub");
    if (epub.isEmpty() && (names.isEmpty() || names.contains(QStringLiteral("open")))) {
        epub = QDir::home().filePath(QStringLiteral("books/picturebook.epub"));
        QDir().mkpath(QFileInfo(epub).absolutePath());
        const int pages = qMax(1, parser.value("pages").toInt());
        if (!Bench::writePictureBookEpub(
                QDir::home().filePath(QStringLiteral("source")), epub, pages)) {
            std::printf("the EPUB could not be made\n");
            return 1;
        }
        std::printf("EPUB: %d pages, %lld bytes\n", pages, qint64(QFileInfo(epub).size()));
    }
    QStringList common;
    if (!epub.isEmpty())
        common << "--epub" << QFileInfo(epub).absoluteFilePath();
    QStringList baselineArguments = common;
    if (parser.isSet("baseline-program"))
        baselineArguments << "--program" << parser.value("baseline-program");
    return driver(qMax(1, parser.value("rounds").toInt()), names,
        common + QStringList { "--program", parser.value("program") }, parser.value("baseline"),
        baselineArguments);
}
