// Benchmark, not part of the test run: opening a children's book whose pages carry real-size
// pictures (1920 x 1200 JPEG files, written once per run).
// - the model: CPU time per page of opening the book through the book controller and reading
//   every page as the page manager lists it (its name and its thumbnail), the median of three
//   opens;
// - the program: CPU and wall time from the open to the first page shown in the design view
//   of the real main window (offscreen), the median of three opens;
// - the open grows linearly with the pages (a tenth of the pages against all of them).
// With --write FILE the figures are kept; with --against FILE (figures an earlier build
// wrote) each goal says whether it takes at most 0.3 times the earlier CPU time ("holds") or
// not ("falls short"). Exits 1 when a goal falls short.
//
//     build/tests/controller/bench_controller [--pages N] [--write F] [--against F]

#include "benchmarks/BenchmarkSupport.h"
#include "designview/DesignView.h"
#include "layout/Layout.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

using namespace Velbin;

namespace {

const int ROUNDS = 3;
const int DISTINCT_PICTURES = 8;
const double GOAL = 0.3;

double cpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figure
{
    double cpu;
    double wall;
};

// Open through the controller and read every page as the page manager lists it.
Figure modelOpen(const QString& opf, int pages)
{
    BookController controller;
    QElapsedTimer clock;
    clock.start();
    const double start = cpuMilliseconds();
    controller.openBookAction(opf);
    FixedLayoutBook* book = controller.getBook();
    if (!book || book->getPageCount() != pages)
        return { -1, -1 };
    for (int i = 0; i < pages; ++i) {
        Page* page = book->getPage(unsigned(i));
        page->getName();
        BookFixture::madeThumbnail(page);
    }
    const Figure figure { cpuMilliseconds() - start, double(clock.elapsed()) };
    controller.closeBook(false);
    return figure;
}

// Open in the main window and wait until the design view shows the first page.
Figure programOpen(const QString& opf)
{
    MainWindow* window = MainWindow::self();
    QElapsedTimer clock;
    clock.start();
    const double start = cpuMilliseconds();
    window->getBookController()->openBookAction(opf);
    const bool shown = QTest::qWaitFor(
        [window] {
            FixedLayoutBook* book = window->getBook();
            if (!book || book->getPageCount() == 0)
                return false;
            for (DesignView* view : window->findChildren<DesignView*>()) {
                if (view->getCurrentPage() == book->getPage(0) && view->isViewReady())
                    return true;
            }
            return false;
        },
        600000);
    const Figure figure { cpuMilliseconds() - start, double(clock.elapsed()) };
    window->getBookController()->closeBook(false);
    QCoreApplication::processEvents();
    return shown ? figure : Figure { -1, -1 };
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    const QDir home = QDir::home();
    const int given = Bench::argument(arguments, QStringLiteral("--pages")).toInt();
    const int all = given >= 10 ? given : 500;

    QStringList pictures;
    for (int i = 0; i < DISTINCT_PICTURES; ++i) {
        const QString path = home.filePath(QStringLiteral("picture%1.jpg").arg(i));
        // Painted with detail enough to give a JPEG file of a real page's size.
        Bench::photoArtwork(QSize(1920, 1200), i + 1).save(path, "JPG", 90);
        pictures << path;
    }
    std::printf("pictures: 1920 x 1200 JPEG, %lld bytes each on average\n",
        qint64(QFileInfo(pictures.first()).size()));
    const QString small
        = Bench::savedPictureBook(home.filePath(QStringLiteral("small")), pictures, all / 10);
    const QString large
        = Bench::savedPictureBook(home.filePath(QStringLiteral("large")), pictures, all);
    if (small.isEmpty() || large.isEmpty()) {
        std::printf("the books could not be made\n");
        return 1;
    }

    // Interleaved: small and large book in turn, each three times.
    std::vector<double> smallCpu;
    std::vector<double> largeCpu;
    std::vector<double> largeWall;
    for (int round = 0; round < ROUNDS; ++round) {
        const Figure a = modelOpen(small, all / 10);
        const Figure b = modelOpen(large, all);
        if (a.cpu < 0 || b.cpu < 0) {
            std::printf("a book did not open with all its pages\n");
            return 1;
        }
        smallCpu.push_back(a.cpu);
        largeCpu.push_back(b.cpu);
        largeWall.push_back(b.wall);
    }
    QMap<QString, double> figures;
    figures.insert(QStringLiteral("model-cpu-per-page"), median(largeCpu) / all);
    std::printf("model: %d pages opened and read in %.0f ms CPU (%.0f ms wall), %.2f ms CPU per "
                "page; %d pages in %.0f ms CPU\n",
        all, median(largeCpu), median(largeWall), median(largeCpu) / all, all / 10,
        median(smallCpu));
    const double ratio = median(largeCpu) / qMax(1.0, median(smallCpu));
    const bool linear = ratio <= 1.1 * 10 + 1;
    std::printf("goal: the model's open of 10x the pages at most 11x the CPU time: %.1fx %s\n",
        ratio, linear ? "holds" : "falls short");

    MainWindow::self()->show();
    std::vector<double> firstCpu;
    std::vector<double> firstWall;
    for (int round = 0; round < ROUNDS; ++round) {
        const Figure figure = programOpen(large);
        if (figure.cpu < 0) {
            std::printf("the first page was not shown\n");
            return 1;
        }
        firstCpu.push_back(figure.cpu);
        firstWall.push_back(figure.wall);
    }
    figures.insert(QStringLiteral("first-page-cpu"), median(firstCpu));
    figures.insert(QStringLiteral("first-page-wall"), median(firstWall));
    std::printf("program: the first page of %d shown after %.0f ms CPU, %.0f ms wall\n", all,
        median(firstCpu), median(firstWall));

    Bench::writeFigures(Bench::argument(arguments, QStringLiteral("--write")), figures);
    const QString against = Bench::argument(arguments, QStringLiteral("--against"));
    const bool holds = against.isEmpty()
        || Bench::judgeAgainstEarlier(figures, against, GOAL,
            { QStringLiteral("model-cpu-per-page"), QStringLiteral("first-page-cpu") });
    return holds && linear ? 0 : 1;
}
