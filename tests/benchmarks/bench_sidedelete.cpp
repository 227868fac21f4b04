// Benchmark, not part of the test run: deleting the left side of the first page of a
// children's book of 50 two-page spreads (a text box on each side, the book saved), from the
// page manager as the author does it: every later side moves back by one through the
// children's page editor, then the book is saved and the list rebuilt. Two books: one whose
// last spread is full, which keeps its last page, and one whose last spread has its left side
// only, which the deletion leaves empty and removes. Measured from the author's choice to the
// list that shows the moved sides: the longest time the GUI thread did not answer (a timer on
// it every 10 ms, the gap between two ticks: the window is frozen that long), also after the
// last page's sides were worked out (the pages changed, the removal of an emptied page, the
// save and the list: "at end"), the process's CPU time and the wall time.
//
// Each round runs each deletion in a fresh process of this program (with --baseline, the same
// program built from an earlier state of the code takes its turn after it). Figures are the
// medians of the rounds. Goals, printed with "holds" or "falls short" (exit 1 when one falls
// short), for each book: the window never frozen for more than 100 ms, during the deletion
// and at its end; and the book saved as the list shows it.
//
//     bench_sidedelete [--rounds 3] [--spreads 50] [--baseline path/to/earlier/bench_sidedelete]

#include "benchmarks/BenchmarkSupport.h"
#include "integration/KidsFixture.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/PageManagerFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

using namespace Velbin;

namespace {

const int SPREADS = 50;
const double GUI_GAP_GOAL_MS = 100;
const int WAIT_MS = 600000;
// Where the text boxes of the two sides stand on a canvas 1200 pixels wide.
const int LEFT_BOX = 100;
const int RIGHT_BOX = 700;

// The left picture of each page, by its file's name.
QStringList leftPictures(FixedLayoutBook* book)
{
    QStringList pictures;
    for (int i = 0; i < book->getPageCount(); ++i)
        pictures << QFileInfo(
            static_cast<KidsBookPage*>(book->getPage(unsigned(i)))->getImagePath(LEFT_PAGE))
                        .completeBaseName();
    return pictures;
}

// With emptied, the last spread has its left side only: the deletion leaves it empty.
int child(int spreads, bool emptied)
{
    PageManagerFixture::Manager desk;
    FixedLayoutBook* book = desk.open(
        PageManagerFixture::metadata(KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
        desk.pictures(2 * spreads - (emptied ? 1 : 0)));
    if (!book || book->getPageCount() != spreads)
        return 1;
    for (int i = 0; i < spreads; ++i) {
        const QString n = QString::number(i + 1);
        QStringList boxes { KidsFixture::box(LEFT_BOX, "L" + n) };
        if (!emptied || i + 1 < spreads)
            boxes << KidsFixture::box(RIGHT_BOX, "R" + n);
        static_cast<KidsBookPage*>(book->getPage(unsigned(i)))
            ->setHTMLBody(KidsFixture::spreadBody(boxes));
    }
    if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS))
        return 1;
    book->setBookDirty();
    desk.controller->saveBook(false, BookController::SAVE_CHANGES);
    desk.dock->show();
    desk.select(desk.page(0));

    QSignalSpy changed(desk.dock.get(), &BookManagerDock::sidesChanged);
    const double cpuBefore = Bench::processCpuMs();
    Bench::GuiGapProbe probe;
    const PageManagerFixture::ProgressSteps steps(
        [&probe](QProgressDialog* /*dialog*/, int /*value*/) { probe.mark(); });
    QElapsedTimer clock;
    clock.start();
    probe.start();
    // What the Delete Page dialog's choice of the left side calls.
    QMetaObject::invokeMethod(
        desk.dock.get(), "deletePageFromSpread", Qt::QueuedConnection, Q_ARG(int, int(LEFT_PAGE)));
    if (!changed.wait(WAIT_MS))
        return 1;
    probe.stop();
    Bench::report("cpu", Bench::processCpuMs() - cpuBefore);
    Bench::report("wall", double(clock.nsecsElapsed()) / 1e6);
    Bench::report("gap", probe.largestGap());
    Bench::report("endgap", probe.largestGapAfterMark());
    // The book on disk is the list's.
    KidsBook saved(book->getOPFFilePath());
    Bench::report("saved",
        !book->isBookDirty() && book->getPageCount() == spreads - (emptied ? 1 : 0)
            && leftPictures(&saved) == leftPictures(book));
    return 0;
}

struct Figures
{
    QList<double> cpu;
    QList<double> wall;
    QList<double> gap;
    QList<double> endGap;
    bool saved = true;

    bool add(const Bench::Run& run)
    {
        if (!run.ok)
            return false;
        cpu << run.figures.value("cpu");
        wall << run.figures.value("wall");
        gap << run.figures.value("gap");
        endGap << run.figures.value("endgap");
        saved &= run.figures.value("saved") == 1;
        return true;
    }

    void print(const QString& name) const
    {
        std::printf("%-28s %12.0f %12.0f %14.0f %14.0f\n", qPrintable(name), Bench::median(cpu),
            Bench::median(wall), Bench::median(gap), Bench::median(endGap));
    }
};

// The two books: the last spread full, and the last spread left empty by the deletion.
const QStringList CASES { QStringLiteral("full"), QStringLiteral("emptied") };

QString caseName(const QString& book)
{
    return book == QLatin1String("full") ? QStringLiteral("last spread kept")
                                         : QStringLiteral("last spread emptied");
}

int driver(int rounds, int spreads, const QString& baseline)
{
    QTemporaryDir work;
    const QString homes = work.filePath("homes");
    QDir().mkpath(homes);
    QMap<QString, Figures> now;
    QMap<QString, Figures> earlier;
    for (int round = 0; round < rounds; ++round) {
        for (const QString& book : CASES) {
            QStringList arguments { "--child", "--spreads", QString::number(spreads), "--homes",
                homes };
            if (book == QLatin1String("emptied"))
                arguments << "--emptied";
            if (!now[book].add(Bench::run(QCoreApplication::applicationFilePath(), arguments)))
                return 1;
            if (!baseline.isEmpty() && !earlier[book].add(Bench::run(baseline, arguments)))
                return 1;
        }
        std::printf("round %d of %d done\n", round + 1, rounds);
        std::fflush(stdout);
    }
    std::printf(
        "\nOne side deleted from a book of %d spreads. Medians of %d rounds:\n", spreads, rounds);
    std::printf(
        "%-28s %12s %12s %14s %14s\n", "", "CPU (ms)", "wall (ms)", "GUI gap (ms)", "at end (ms)");
    for (const QString& book : CASES) {
        if (!baseline.isEmpty())
            earlier[book].print("earlier, " + caseName(book));
        now[book].print("now, " + caseName(book));
    }
    std::printf("\n");
    bool all = true;
    for (const QString& book : CASES) {
        const Figures& figures = now[book];
        const double gap = Bench::median(figures.gap);
        const double endGap = Bench::median(figures.endGap);
        all &= Bench::judge(QString::asprintf("%s: the window never frozen for more than %.0f ms",
                                qPrintable(caseName(book)), GUI_GAP_GOAL_MS),
            gap <= GUI_GAP_GOAL_MS, QString::asprintf("%.0f ms", gap));
        all &= Bench::judge(
            QString::asprintf("%s: nor for more than %.0f ms at the end (the pages changed, "
                              "the save, the list)",
                qPrintable(caseName(book)), GUI_GAP_GOAL_MS),
            endGap <= GUI_GAP_GOAL_MS, QString::asprintf("%.0f ms", endGap));
        all &= Bench::judge(
            caseName(book) + QStringLiteral(": the book saved as the list shows it"), figures.saved,
            figures.saved ? QStringLiteral("every round") : QStringLiteral("not every round"));
    }
    return all ? 0 : 1;
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "child", "Runs one deletion (the driver's own call)." });
    parser.addOption({ "emptied", "The child's last spread has its left side only." });
    parser.addOption({ "homes", "Where a child makes its home.", "folder" });
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "3" });
    parser.addOption({ "spreads", "The book's pages.", "count", QString::number(SPREADS) });
    parser.addOption({ "baseline", "The same benchmark built from earlier code.", "program" });
    parser.process(arguments);
    const int spreads = qMax(2, parser.value("spreads").toInt());
    if (parser.isSet("child"))
        return child(spreads, parser.isSet("emptied"));
    return driver(qMax(1, parser.value("rounds").toInt()), spreads, parser.value("baseline"));
}
