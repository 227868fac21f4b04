// Benchmark, not part of the test run: the page manager's work grows linearly with the
// pages. Rebuilding the page tree of a 500-page book, adding 200 pictures and adding a
// 100-page PDF each take at most twice ten times as long as a tenth of the work; the peak
// memory of the process while pictures are added is printed beside it.
// Run: build/tests/mainwindow/bench_pagemanager

#include "../runners/RunnerFixture.h"
#include "PageManagerFixture.h"
#include "common/TestRegistry.h"
#include "mainwindow/BookManagerDock.h"
#include "model/FixedLayoutBook.h"
#include "package/BookController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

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

bool linear(const char* what, qint64 small, qint64 large)
{
    qInfo("%s: %lld ms against %lld ms for a tenth, ratio %.1f (at most 20)", what, large, small,
        double(large) / double(qMax<qint64>(small, 1)));
    return large <= 20 * qMax<qint64>(small, 10);
}
} // namespace

class PageManagerBenchmark : public QObject
{
    Q_OBJECT

private:
    // Rebuilds of the page tree of a book of image-less pages, best of three.
    static qint64 rebuildTime(int pages)
    {
        Manager manager;
        FixedLayoutBook* book = manager.open(
            PageManagerFixture::metadata(COMIC_BOOK, ORIENTATION_NONE), manager.pictures(1));
        for (int i = 1; i < pages; ++i)
            book->insertImagePage(COMIC_BOOK, i);
        qint64 best = -1;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer clock;
            clock.start();
            manager.dock->updateBookManager();
            const qint64 time = clock.elapsed();
            best = best < 0 ? time : qMin(best, time);
        }
        return best;
    }

    static qint64 addTime(const QStringList& files, int expectedPages)
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(1));
        QElapsedTimer clock;
        clock.start();
        manager.addPages(false, files, INSERT_AT_END);
        const qint64 time = clock.elapsed();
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
        const qint64 small = addTime(pictures.mid(0, 20), 20);
        const qint64 large = addTime(pictures, 200);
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
        const qint64 smallTime = addTime({ small }, 10);
        const qint64 largeTime = addTime({ large }, 100);
        QVERIFY(smallTime > 0 && largeTime > 0);
        QVERIFY(linear("100-page PDF", smallTime, largeTime));
    }
};

STORIOLA_TEST(PageManagerBenchmark)
#include "bench_pagemanager.moc"
