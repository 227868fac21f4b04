// Benchmark, not part of the test run: Delete Page of one page in the middle of a saved
// children's book of 2,000 pages, from the page manager as the author does it (what "Delete
// Page and Save" calls): the page leaves the book and the list, and the book is saved. Measured
// from the author's choice to the end of the deletion's progress: the longest time the GUI
// thread did not answer (a timer on it every 10 ms, the gap between two ticks: the window is
// frozen that long), the process's CPU time and the wall time; then the book on disk is
// weighed against the list.
//
// The driver makes the book once; each round copies it and deletes the page in a fresh
// process of this program (with --baseline, the same program built from an earlier state of
// the code takes its turn after it, on a copy of its own). Figures are the medians of the
// rounds. Goals, printed with "holds" or "falls short" (exit 1 when one falls short): the
// window never frozen for more than 100 ms, and the book on disk as the list shows it when the
// progress ends, the deleted page's file gone.
//
//     bench_pagedelete [--rounds 5] [--pages 2000] [--baseline path/to/earlier/bench_pagedelete]

#include "benchmarks/BenchmarkSupport.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/PageManagerFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"
#include "package/OPFDocument.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTreeWidgetItem>

#include <cstdio>

using namespace Velbin;

namespace {

const int PAGES = 2000;
const double GUI_GAP_GOAL_MS = 100;
const int WAIT_MS = 600000;

// The pages the list shows, in its order, by their files relative to the package's folder.
QStringList listedPages(const PageManagerFixture::Manager& desk, const QDir& packageFolder)
{
    QStringList pages;
    QTreeWidgetItem* bookRow = desk.tree()->topLevelItem(0);
    for (int row = 0; bookRow && row < bookRow->childCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            if (Page* page = FileBrowserTree::pageOf(bookRow->child(row), column))
                pages << packageFolder.relativeFilePath(page->getHTMLPath());
        }
    }
    return pages;
}

// The pages the package on disk lists, in its order.
QStringList savedPages(const QString& opfPath)
{
    OPFDocument package(opfPath);
    QStringList pages;
    if (!package.initialize())
        return pages;
    for (int i = 0; i < package.getPageCount(); ++i)
        pages << package.getPagePath(i);
    return pages;
}

int child(const QString& opfPath)
{
    PageManagerFixture::Manager desk;
    desk.controller->openBookAction(opfPath);
    FixedLayoutBook* book = desk.controller->getBook();
    if (!book || book->getPageCount() < 2)
        return 1;
    const int count = book->getPageCount();
    if (!QTest::qWaitFor([&desk, count] { return desk.row(count - 1) != nullptr; }, WAIT_MS))
        return 1;
    desk.dock->show();
    Page* doomed = desk.page(count / 2);
    const QString doomedFile = doomed->getHTMLPath();
    desk.select(doomed);
    if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS))
        return 1;

    const double cpuBefore = Bench::processCpuMs();
    Bench::GuiGapProbe probe;
    QElapsedTimer clock;
    clock.start();
    probe.start();
    // What the author's "Delete Page and Save" calls. The deletion has ended once the page is
    // gone and no progress is up.
    QMetaObject::invokeMethod(desk.dock.get(), "deleteSelectedPage", Qt::QueuedConnection);
    if (!QTest::qWaitFor(
            [book, count] {
                return book->getPageCount() == count - 1 && !QApplication::activeModalWidget();
            },
            WAIT_MS))
        return 1;
    probe.stop();
    Bench::report("cpu", Bench::processCpuMs() - cpuBefore);
    Bench::report("wall", double(clock.nsecsElapsed()) / 1e6);
    Bench::report("gap", probe.largestGap());
    const QStringList listed = listedPages(desk, QFileInfo(opfPath).absoluteDir());
    Bench::report("saved",
        listed.size() == count - 1 && listed == savedPages(opfPath)
            && !QFileInfo::exists(doomedFile));
    return 0;
}

struct Figures
{
    QList<double> cpu;
    QList<double> wall;
    QList<double> gap;
    bool saved = true;

    bool add(const Bench::Run& run)
    {
        if (!run.ok)
            return false;
        cpu << run.figures.value("cpu");
        wall << run.figures.value("wall");
        gap << run.figures.value("gap");
        saved &= run.figures.value("saved") == 1;
        return true;
    }

    void print(const char* name) const
    {
        std::printf("%-12s %12.0f %12.0f %14.0f   ", name, Bench::median(cpu), Bench::median(wall),
            Bench::median(gap));
        for (double value : gap)
            std::printf(" %.0f", value);
        std::printf("\n");
    }
};

// A copy of the saved book, for one run to change: its package's path.
QString copyOfBook(const QString& book, const QString& package, const QString& copy)
{
    QDir(copy).removeRecursively();
    if (QProcess::execute(QStringLiteral("cp"), { QStringLiteral("-a"), book, copy }) != 0)
        return QString();
    return QDir(copy).filePath(QDir(book).relativeFilePath(package));
}

int driver(int rounds, int pages, const QString& baseline)
{
    QTemporaryDir work;
    const QString homes = work.filePath("homes");
    QDir().mkpath(homes);
    QStringList pictures;
    for (int i = 0; i < 4; ++i) {
        const QString picture = work.filePath(QStringLiteral("art-%1.jpg").arg(i));
        if (!Bench::flatArtwork(QSize(960, 600), i + 1).save(picture))
            return 2;
        pictures << picture;
    }
    const QString book = work.filePath("book");
    const QString package = Bench::savedPictureBook(book, pictures, pages);
    if (package.isEmpty())
        return 2;
    std::printf("a book of %d pages made\n", pages);
    std::fflush(stdout);

    Figures now;
    Figures earlier;
    const QString copy = work.filePath("copy");
    for (int round = 0; round < rounds; ++round) {
        const QStringList arguments { "--child", "--homes", homes, "--book",
            copyOfBook(book, package, copy) };
        if (!now.add(Bench::run(QCoreApplication::applicationFilePath(), arguments)))
            return 1;
        if (!baseline.isEmpty()) {
            const QStringList again { "--child", "--homes", homes, "--book",
                copyOfBook(book, package, copy) };
            if (!earlier.add(Bench::run(baseline, again)))
                return 1;
        }
        std::printf("round %d of %d done\n", round + 1, rounds);
        std::fflush(stdout);
    }
    QDir(copy).removeRecursively();
    std::printf(
        "\nDelete Page of one page of a book of %d pages. Medians of %d rounds:\n", pages, rounds);
    std::printf("%-12s %12s %12s %14s    %s\n", "", "CPU (ms)", "wall (ms)", "GUI gap (ms)",
        "gap of each round");
    if (!baseline.isEmpty())
        earlier.print("earlier");
    now.print("now");
    std::printf("\n");
    const double gap = Bench::median(now.gap);
    bool all = Bench::judge(
        QString::asprintf("the window never frozen for more than %.0f ms", GUI_GAP_GOAL_MS),
        gap <= GUI_GAP_GOAL_MS, QString::asprintf("%.0f ms", gap));
    all &= Bench::judge(QStringLiteral("the book on disk as the list shows it when the progress "
                                       "ends"),
        now.saved, now.saved ? QStringLiteral("every round") : QStringLiteral("not every round"));
    return all ? 0 : 1;
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "child", "Runs one deletion (the driver's own call)." });
    parser.addOption({ "homes", "Where a child makes its home.", "folder" });
    parser.addOption({ "book", "The package of the book a child deletes a page of.", "file" });
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "5" });
    parser.addOption({ "pages", "The book's pages.", "count", QString::number(PAGES) });
    parser.addOption({ "baseline", "The same benchmark built from earlier code.", "program" });
    parser.process(arguments);
    if (parser.isSet("child"))
        return child(parser.value("book"));
    return driver(qMax(1, parser.value("rounds").toInt()), qMax(2, parser.value("pages").toInt()),
        parser.value("baseline"));
}
