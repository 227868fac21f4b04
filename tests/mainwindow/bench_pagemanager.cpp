// Benchmark, not part of the test run: the page manager's work grows linearly with the
// pages. Rebuilding the page tree of a 500-page book, adding 200 pictures and adding a
// 100-page PDF each take at most 1.1 times ten times as long as a tenth of the work, plus
// 5 ms for the resolution of the clock; the peak memory of the process while pictures are
// added is printed beside it.
// Run: build/tests/mainwindow/bench_pagemanager [QTest's arguments]

#include "PageManagerFixture.h"
#include "benchmarks/BenchmarkSupport.h"
#include "mainwindow/BookManagerDock.h"
#include "model/FixedLayoutBook.h"
#include "package/BookController.h"
#include "runners/RunnerFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <ctime>

using namespace Velbin;
using PageManagerFixture::Manager;

namespace {
// The peak resident size of the process so far, in MiB.
double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Ten times the work may take ten times as long, with a tenth more for noise and a few
// milliseconds for the clock.
const double TOLERANCE = 1.1;
const double ALLOWANCE_MS = 5;

bool linear(const char* what, double small, double large)
{
    const double limit = TOLERANCE * 10 * small + ALLOWANCE_MS;
    const bool holds = large <= limit;
    qInfo("%s: %.1f ms against %.1f ms for a tenth, ratio %.1f (at most %.1f ms) %s", what, large,
        small, large / qMax(small, 0.001), limit, holds ? "holds" : "falls short");
    return holds;
}

double milliseconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// The GUI thread's own CPU time: the rebuild is its work alone, and other programs on the
// machine do not count in it.
double threadCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}
} // namespace

class PageManagerBenchmark : public QObject
{
    Q_OBJECT

private:
    // Rebuilds of the page tree of a book of image-less pages, in CPU time, best of five.
    static double rebuildTime(int pages)
    {
        Manager manager;
        FixedLayoutBook* book = manager.open(
            PageManagerFixture::metadata(COMIC_BOOK, ORIENTATION_NONE), manager.pictures(1));
        for (int i = 1; i < pages; ++i)
            book->insertImagePage(COMIC_BOOK, i);
        double best = -1;
        for (int run = 0; run < 5; ++run) {
            const double start = threadCpuMilliseconds();
            manager.dock->updateBookManager();
            const double time = threadCpuMilliseconds() - start;
            best = best < 0 ? time : qMin(best, time);
        }
        return best;
    }

    static double addTime(const QStringList& files, int expectedPages)
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(1));
        QElapsedTimer clock;
        clock.start();
        manager.addPages(false, files, INSERT_AT_END);
        const double time = milliseconds(clock);
        return book->getPageCount() == 1 + expectedPages ? time : -1;
    }

private slots:
    void rebuildingTheTreeGrowsLinearly()
    {
        QVERIFY(linear("tree of 500 pages", rebuildTime(50), rebuildTime(500)));
    }

    void addingPicturesGrowsLinearly()
    {
        Manager source;
        const QStringList pictures = source.pictures(200, QSize(800, 1200));
        const double before = peakMiB();
        const double small = addTime(pictures.mid(0, 20), 20);
        const double large = addTime(pictures, 200);
        QVERIFY(small > 0 && large > 0);
        qInfo("peak memory %.0f MiB before, %.0f MiB after adding the pictures", before, peakMiB());
        QVERIFY(linear("200 pictures", small, large));
    }

    void addingAPdfGrowsLinearly()
    {
        QTemporaryDir dir;
        QList<QColor> colours;
        for (int i = 0; i < 100; ++i)
            colours << QColor::fromHsv((i * 37) % 360, 200, 200);
        const QString small = dir.filePath(QStringLiteral("small.pdf"));
        const QString large = dir.filePath(QStringLiteral("large.pdf"));
        RunnerFixture::writePdf(small, colours.mid(0, 10), 100);
        RunnerFixture::writePdf(large, colours, 100);
        const double smallTime = addTime({ small }, 10);
        const double largeTime = addTime({ large }, 100);
        QVERIFY(smallTime > 0 && largeTime > 0);
        QVERIFY(linear("100-page PDF", smallTime, largeTime));
    }
};

int benchmarkMain(const QStringList& arguments)
{
    PageManagerBenchmark benchmark;
    return QTest::qExec(&benchmark, arguments);
}

#include "bench_pagemanager.moc"
