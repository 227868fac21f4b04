// Benchmark, not part of the test run: opening a fixed-layout EPUB of a picture book, unpacking
// included, in the real main window (offscreen), from the open to the first page shown in the
// design view with the page list filled. The EPUB is the archive of a children's book the
// program saved, one 1920 x 1200 JPEG picture a page (pictures of a real page's size), without
// the thumbnail files that only the program's own book folders carry: "mimetype" stored first,
// every other file deflated, as EPUB writers do.
// Prints the CPU and wall time of the open (the median of five), and of its parts: the
// unpacking alone (the importer on a fresh folder) and the page list's painting.
// With --make FILE it only writes the EPUB (for a measurement of other programs on the same
// file); with --write F / --against F it keeps the figures or compares with those of an
// earlier build: each must be at most what it was ("holds") or it "falls short" (exit 1).
//
// With --epub FILE it opens that EPUB (of --pages pages) instead of making one.
//
//     build/tests/controller/bench_epubopen [--pages N] [--make FILE | --epub FILE]
//                                           [--write F] [--against F]

#include "benchmarks/BenchmarkSupport.h"
#include "designview/DesignView.h"
#include "layout/Layout.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"
#include "package/EPub.h"
#include "package/EPubImporter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace Velbin;

namespace {

const int ROUNDS = 5;
struct Figure
{
    double cpu = -1;
    double wall = -1;
};

Figure unpackOnly(const QString& epubPath, const QString& folder)
{
    QElapsedTimer clock;
    clock.start();
    const double start = Bench::processCpuMs();
    EPubImporter importer;
    std::unique_ptr<EPub> epub(importer.importEPub(epubPath, folder));
    const bool ok = epub && !importer.getOPFPath(epub.get()).isEmpty();
    const Figure figure { Bench::processCpuMs() - start, double(clock.elapsed()) };
    epub.reset();
    QDir(folder).removeRecursively();
    return ok ? figure : Figure();
}

// Opens in the main window and waits until the design view shows the first page and the page
// list has painted its rows.
Figure programOpen(const QString& epubPath, int pages)
{
    MainWindow* window = MainWindow::self();
    QElapsedTimer clock;
    clock.start();
    const double start = Bench::processCpuMs();
    window->getBookController()->openBookAction(epubPath);
    const bool shown = QTest::qWaitFor(
        [window, pages] {
            FixedLayoutBook* book = window->getBook();
            if (!book || book->getPageCount() != pages)
                return false;
            for (DesignView* view : window->findChildren<DesignView*>()) {
                if (view->getCurrentPage() == book->getPage(0) && view->isViewReady())
                    return true;
            }
            return false;
        },
        600000);
    // The page list paints its visible rows in the next turns of the event loop.
    QCoreApplication::processEvents();
    const Figure figure { Bench::processCpuMs() - start, double(clock.elapsed()) };
    const QString unpacked = window->getBook()
        ? QFileInfo(window->getBook()->getOPFFilePath()).absolutePath()
        : QString();
    window->getBookController()->closeBook(false);
    QCoreApplication::processEvents();
    // The next open unpacks into the same place again.
    QString top = unpacked;
    while (!top.isEmpty() && QFileInfo(top).dir() != QFileInfo(epubPath).dir())
        top = QFileInfo(top).absolutePath();
    if (!top.isEmpty() && top != QFileInfo(epubPath).absolutePath())
        QDir(top).removeRecursively();
    return shown ? figure : Figure();
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    const QDir home = QDir::home();
    const int count = Bench::argument(arguments, QStringLiteral("--pages")).toInt();
    const int pages = count >= 1 ? count : 500;
    const QString made = Bench::argument(arguments, QStringLiteral("--make"));
    QString epubPath = made.isEmpty() ? home.filePath(QStringLiteral("books/picturebook.epub"))
                                      : QFileInfo(made).absoluteFilePath();
    QDir().mkpath(QFileInfo(epubPath).absolutePath());
    const QString given = Bench::argument(arguments, QStringLiteral("--epub"));
    if (!given.isEmpty())
        epubPath = QFileInfo(given).absoluteFilePath();
    else if (!Bench::writePictureBookEpub(
                 home.filePath(QStringLiteral("source")), epubPath, pages)) {
        std::printf("the EPUB could not be made\n");
        return 1;
    }
    std::printf("EPUB: %d pages, %lld bytes\n", pages, qint64(QFileInfo(epubPath).size()));
    if (!made.isEmpty())
        return 0;

    QList<double> unpackCpu;
    QList<double> unpackWall;
    QList<double> openCpu;
    QList<double> openWall;
    MainWindow::self()->show();
    for (int round = 0; round < ROUNDS; ++round) {
        const Figure unpacked = unpackOnly(epubPath, home.filePath(QStringLiteral("unpacked")));
        const Figure opened = programOpen(epubPath, pages);
        if (unpacked.cpu < 0 || opened.cpu < 0) {
            std::printf("the EPUB did not open with all its pages\n");
            return 1;
        }
        unpackCpu << unpacked.cpu;
        unpackWall << unpacked.wall;
        openCpu << opened.cpu;
        openWall << opened.wall;
    }
    QMap<QString, double> figures;
    figures.insert(QStringLiteral("open-cpu"), Bench::median(openCpu));
    figures.insert(QStringLiteral("open-wall"), Bench::median(openWall));
    figures.insert(QStringLiteral("unpack-cpu"), Bench::median(unpackCpu));
    std::printf("unpacking: %.0f ms CPU, %.0f ms wall\n", Bench::median(unpackCpu),
        Bench::median(unpackWall));
    std::printf("open to the first page shown: %.0f ms CPU, %.0f ms wall (%.2f ms wall a page)\n",
        Bench::median(openCpu), Bench::median(openWall), Bench::median(openWall) / pages);

    Bench::writeFigures(Bench::argument(arguments, QStringLiteral("--write")), figures);
    const QString against = Bench::argument(arguments, QStringLiteral("--against"));
    return against.isEmpty() || Bench::judgeAgainstEarlier(figures, against, 1.0) ? 0 : 1;
}
