// Benchmark, not part of the test run: opening a 500-page children's book must take at most
// twice ten times as long as opening a 50-page one (opening grows linearly with the pages).
// Run: build/tests/controller/bench_controller

#include "ControllerFixture.h"
#include "common/TestRegistry.h"
#include "model/FixedLayoutBook.h"
#include "package/BookController.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace ControllerFixture;

class BookOpenBenchmark : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The best of a few opens, in milliseconds.
    qint64 openTime(const QString& opf, int pages)
    {
        QList<qint64> times;
        for (int run = 0; run < 3; ++run) {
            BookController controller;
            QElapsedTimer clock;
            clock.start();
            controller.openBookAction(opf);
            times << qMax<qint64>(1, clock.elapsed());
            if (!controller.getBook() || controller.getBook()->getPageCount() != pages)
                return -1;
        }
        return *std::min_element(times.begin(), times.end());
    }

private slots:
    void openingGrowsLinearly()
    {
        const QString small = savedKidsBook(m_dir.filePath("small"), 50);
        const QString large = savedKidsBook(m_dir.filePath("large"), 500);
        QVERIFY(!small.isEmpty() && !large.isEmpty());
        const qint64 smallTime = openTime(small, 50);
        const qint64 largeTime = openTime(large, 500);
        QVERIFY(smallTime > 0 && largeTime > 0);
        qInfo("50 pages: %lld ms, 500 pages: %lld ms, ratio %.1f (at most 20)", smallTime,
            largeTime, double(largeTime) / double(smallTime));
        QVERIFY(largeTime <= 20 * qMax<qint64>(smallTime, 10));
    }
};

STORIOLA_TEST(BookOpenBenchmark)
#include "bench_openbook.moc"
