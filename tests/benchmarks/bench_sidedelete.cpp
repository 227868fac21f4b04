// Benchmark, not part of the test run: deleting the left side of the first page of a
// children's book of 50 two-page spreads (a text box on each side, the book saved), from the
// page manager as the author does it: every later side moves back by one through the
// children's page editor, then the book is saved and the list rebuilt. Measured from the
// author's choice to the list that shows the moved sides: the longest time the GUI thread did
// not answer (a timer on it every 10 ms, the gap between two ticks: the window is frozen that
// long), also after the last page's sides were worked out (the pages changed, the save and the
// list: "at end"), the process's CPU time and the wall time.
//
// Each round runs the deletion in a fresh process of this program (with --baseline, the same
// program built from an earlier state of the code takes its turn after it). Figures are the
// medians of the rounds. Goals, printed with "holds" or "falls short" (exit 1 when one falls
// short): the window never frozen for more than 200 ms, during the deletion and at its end;
// and the book saved as the list shows it.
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
const double GUI_GAP_GOAL_MS = 200;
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

int child(int spreads)
{
    PageManagerFixture::Manager desk;
    FixedLayoutBook* book = desk.open(
        PageManagerFixture::metadata(KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
        desk.pictures(2 * spreads));
    if (!book || book->getPageCount() != spreads)
        return 1;
    for (int i = 0; i < spreads; ++i) {
        const QString n = QString::number(i + 1);
        static_cast<KidsBookPage*>(book->getPage(unsigned(i)))
            ->setHTMLBody(KidsFixture::spreadBody(
                { KidsFixture::box(LEFT_BOX, "L" + n), KidsFixture::box(RIGHT_BOX, "R" + n) }));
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
    Bench::report("saved", !book->isBookDirty() && leftPictures(&saved) == leftPictures(book));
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

    void print(const char* name) const
    {
        std::printf("%-12s %12.0f %12.0f %14.0f %14.0f\n", name, Bench::median(cpu),
            Bench::median(wall), Bench::median(gap), Bench::median(endGap));
    }
};

int driver(int rounds, int spreads, const QString& baseline)
{
    QTemporaryDir work;
    const QString homes = work.filePath("homes");
    QDir().mkpath(homes);
    const QStringList arguments { "--child", "--spreads", QString::number(spreads), "--homes",
        homes };
    Figures now;
    Figures earlier;
    for (int round = 0; round < rounds; ++round) {
        if (!now.add(Bench::run(QCoreApplication::applicationFilePath(), arguments)))
            return 1;
        if (!baseline.isEmpty() && !earlier.add(Bench::run(baseline, arguments)))
            return 1;
        std::printf("round %d of %d done\n", round + 1, rounds);
        std::fflush(stdout);
    }
    std::printf(
        "\nOne side deleted from a book of %d spreads. Medians of %d rounds:\n", spreads, rounds);
    std::printf(
        "%-12s %12s %12s %14s %14s\n", "", "CPU (ms)", "wall (ms)", "GUI gap (ms)", "at end (ms)");
    if (!baseline.isEmpty())
        earlier.print("earlier");
    now.print("now");
    std::printf("\n");
    const double gap = Bench::median(now.gap);
    const double endGap = Bench::median(now.endGap);
    bool all = Bench::judge(
        QString::asprintf("the window never frozen for more than %.0f ms", GUI_GAP_GOAL_MS),
        gap <= GUI_GAP_GOAL_MS, QString::asprintf("%.0f ms", gap));
    all &= Bench::judge(QString::asprintf("nor for more than %.0f ms at the end (the pages "
                                          "changed, the save, the list)",
                            GUI_GAP_GOAL_MS),
        endGap <= GUI_GAP_GOAL_MS, QString::asprintf("%.0f ms", endGap));
    all &= Bench::judge(QStringLiteral("the book saved as the list shows it"), now.saved,
        now.saved ? QStringLiteral("every round") : QStringLiteral("not every round"));
    return all ? 0 : 1;
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "child", "Runs one deletion (the driver's own call)." });
    parser.addOption({ "homes", "Where a child makes its home.", "folder" });
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "3" });
    parser.addOption({ "spreads", "The book's pages.", "count", QString::number(SPREADS) });
    parser.addOption({ "baseline", "The same benchmark built from earlier code.", "program" });
    parser.process(arguments);
    const int spreads = qMax(2, parser.value("spreads").toInt());
    if (parser.isSet("child"))
        return child(spreads);
    return driver(qMax(1, parser.value("rounds").toInt()), spreads, parser.value("baseline"));
}
