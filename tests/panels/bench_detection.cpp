// Time of panel detection per page:
// - the detector alone on drawn pages of 1200 x 1920 and 2400 x 3600 pixels (CPU time per
//   page, the median of three rounds); with --write FILE the figures are kept, with
//   --against FILE (figures an earlier build wrote) each size says whether it takes at most
//   0.75 times the earlier time ("holds") or not ("falls short");
// - a comic book's prepared pages, the detector run directly on each, against the detection
//   thread that the view and "detect in all pages" start for each page in turn.
// Exits 1 when a goal falls short or the thread adds more than 50 ms per page.
//
//     QT_QPA_PLATFORM=offscreen build/tests/panels/bench_detection [--write F] [--against F]
#include "benchmarks/BenchmarkSupport.h"
#include "common/SignalWaiter.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/ComicBook.h"
#include "model/ComicPage.h"
#include "model/ScaleImageThread.h"
#include "panels/RegionDetectionThread.h"
#include "panels/RegionDetector.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

const int PAGES = 10;
const int ROUNDS = 3;
const int PAGES_PER_ROUND = 3;

double cpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// CPU milliseconds per page of the detector on a drawn page of the size: the median of the
// rounds.
double detectorTime(const QString& folder, const QSize& size)
{
    const QString path
        = folder + QStringLiteral("/page-%1x%2.jpg").arg(size.width()).arg(size.height());
    BookFixture::threePanelPage(size, 8).save(path, "JPG", 90);
    RegionDetection::RegionDetector detector;
    std::vector<double> rounds;
    for (int round = 0; round < ROUNDS; ++round) {
        const double start = cpuMilliseconds();
        for (int i = 0; i < PAGES_PER_ROUND; ++i)
            detector.getRegions(path.toStdString(), -1, -1, -1);
        rounds.push_back((cpuMilliseconds() - start) / PAGES_PER_ROUND);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    const QDir home = QDir::home();

    QMap<QString, double> sizes;
    for (const QSize& size : { QSize(1200, 1920), QSize(2400, 3600) }) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        sizes.insert(name, detectorTime(home.path(), size));
        std::printf(
            "detector alone: %.1f ms CPU per %s page\n", sizes.value(name), qPrintable(name));
    }
    Bench::writeFigures(Bench::argument(arguments, QStringLiteral("--write")), sizes);
    const QString against = Bench::argument(arguments, QStringLiteral("--against"));
    const bool sizesHold = against.isEmpty() || Bench::judgeAgainstEarlier(sizes, against, 0.75);

    Velbin::BookMetadata record = BookFixture::metadata(Velbin::COMIC_BOOK);
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    const QString folder = home.path() + QStringLiteral("/book");
    std::unique_ptr<Velbin::ComicBook> book(qobject_cast<Velbin::ComicBook*>(
        Velbin::BookFactory::getInstance()->createBook(record, folder)));
    for (int i = 0; i < PAGES; ++i) {
        const QString source = folder + QStringLiteral("-source%1.png").arg(i);
        BookFixture::writeImage(source, BookFixture::threePanelPage(QSize(1200, 1920), 8));
        book->insertImagePage(Velbin::COMIC_BOOK, i)->updateImagePath(source, "p-", QRect());
    }
    if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 120000))
        return 1;

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < PAGES; ++i)
        qobject_cast<Velbin::ComicPage*>(book->getPage(unsigned(i)))->findAndSortRegions();
    const double direct = double(timer.elapsed()) / PAGES;

    timer.restart();
    for (int i = 0; i < PAGES; ++i) {
        RegionDetectionThread thread(qobject_cast<Velbin::ComicPage*>(book->getPage(unsigned(i))));
        thread.start();
        SignalWaiter::waitUntil([&thread] { return thread.isFinished(); }, 600000);
    }
    const double threaded = double(timer.elapsed()) / PAGES;
    std::printf("panel detection: %.1f ms per page directly, %.1f ms per page on the detection "
                "thread (%d pages of 1200 x 1920)\n",
        direct, threaded, PAGES);
    return sizesHold && threaded <= direct + 50 ? 0 : 1;
}
