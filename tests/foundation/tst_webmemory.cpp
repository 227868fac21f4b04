#include "common/TestRegistry.h"
#include "foundation/SystemUtils.h"
#include "foundation/WebMemory.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

using Velbin::Utils::WebMemory;

class WebMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    // What the engine frees stays the program's: the allocator keeps it for the next pages
    // and, while the keeper lives, gives nothing back by itself. Once the views have been
    // left alone after a clearing that follows the pages' end, the keeper gives it back to
    // the system; a page left before then puts the giving back off.
    void aClearingGivesBackWhatIsFreed()
    {
        WebMemory memory;
        QCOMPARE(WebMemory::running(), &memory);
        // The views are not left alone until the test says.
        memory.setGiveBackQuietMs(24 * 60 * 60 * 1000);
        // The engine's first clearing starts it up: what that takes is not the test's.
        WebMemory::pageLeft();
        WebMemory::runEnded();
        QTRY_COMPARE_WITH_TIMEOUT(memory.clearings(), 1, WAIT_MS);
        const qint64 mib = 1024 * 1024;
        const qint64 start = SystemUtils::residentMemory();
        QVERIFY(start > 0);
        // 64 MiB freed in pieces among memory still in use (each piece followed by a small
        // block that stays), as a page's many objects are freed among the program's.
        const std::size_t piece = 32 * 1024;
        std::vector<void*> pieces;
        std::vector<void*> kept;
        const auto release = qScopeGuard([&kept] {
            for (void* block : kept)
                std::free(block);
        });
        for (int i = 0; i < 2048; ++i) {
            pieces.push_back(std::malloc(piece));
            std::memset(pieces.back(), 1, piece);
            kept.push_back(std::malloc(64));
        }
        for (void* block : pieces)
            std::free(block);
        const qint64 held = SystemUtils::residentMemory();
        QVERIFY2(held - start >= 56 * mib, "the allocator keeps what was freed");

        // Pages come again: nothing is given back while they do. Their run ends, and the
        // memory is cleared; what is free is given back once the views are left alone.
        WebMemory::pageLeft();
        QVERIFY(!memory.isGivingBackDue());
        WebMemory::runEnded();
        QTRY_COMPARE_WITH_TIMEOUT(memory.clearings(), 2, WAIT_MS);
        QVERIFY(memory.isGivingBackDue());
        QCOMPARE(memory.givings(), 0);
        memory.setGiveBackQuietMs(0);
        QTRY_COMPARE_WITH_TIMEOUT(memory.givings(), 1, WAIT_MS);
        const qint64 after = SystemUtils::residentMemory();
        QVERIFY2(held - after >= 48 * mib,
            qPrintable(
                QStringLiteral("%1 MiB held, %2 MiB after").arg(held / mib).arg(after / mib)));

        // A clearing while pages keep coming (the program has grown) gives nothing back: the
        // next pages take what it frees, and the giving back would hold the operation.
        qint64 grown = qint64(1) << 30;
        WebMemory::setMemoryReader([&grown] { return grown; });
        const auto restore = qScopeGuard([] { WebMemory::setMemoryReader(nullptr); });
        memory.setGiveBackQuietMs(24 * 60 * 60 * 1000);
        WebMemory::pageLeft();
        grown += WebMemory::GROWTH_BEFORE_CLEARING;
        WebMemory::pageLeft();
        QVERIFY(memory.isClearingDue());
        QTRY_COMPARE_WITH_TIMEOUT(memory.clearings(), 3, WAIT_MS);
        QVERIFY(!memory.isGivingBackDue());

        // Nor one made while a run goes on, its pages coming however slowly: the views left
        // alone between two of them. What the run left is given back once it has ended.
        WebMemory::runStarted();
        WebMemory::pageLeft();
        WebMemory::pageLeft();
        WebMemory::pageShown();
        const auto quiet = qScopeGuard([&memory] { memory.setQuietMs(WebMemory::QUIET_MS); });
        memory.setQuietMs(0);
        QTRY_COMPARE_WITH_TIMEOUT(memory.clearings(), 4, WAIT_MS);
        QVERIFY(!memory.isGivingBackDue());
        WebMemory::pageLeft();
        WebMemory::runEnded();
        QTRY_COMPARE_WITH_TIMEOUT(memory.clearings(), 5, WAIT_MS);
        QVERIFY(memory.isGivingBackDue());
        // The view shows its page again after the run: the giving back waits until it has
        // come, then follows.
        WebMemory::pageLeft();
        QVERIFY(!memory.isGivingBackDue());
        WebMemory::pageShown();
        QVERIFY(memory.isGivingBackDue());
        memory.setGiveBackQuietMs(0);
        QTRY_COMPARE_WITH_TIMEOUT(memory.givings(), 2, WAIT_MS);

        // A page shown outside a run without a clearing (the author's page shown again after
        // a save): what the engine freed meanwhile is given back once the views are left
        // alone; inside a run, not before it has ended.
        memory.setGiveBackQuietMs(24 * 60 * 60 * 1000);
        const int clearings = memory.clearings();
        WebMemory::pageLeft();
        WebMemory::pageShown();
        QVERIFY(memory.isGivingBackDue());
        QCOMPARE(memory.clearings(), clearings);
        WebMemory::runStarted();
        QVERIFY(!memory.isGivingBackDue());
        WebMemory::pageLeft();
        WebMemory::pageShown();
        QVERIFY(!memory.isGivingBackDue());
    }

    // The giving back is made on the keeper's own thread: held there, it holds neither the
    // window's thread nor its allocations, and the pages that come meanwhile are cleared as
    // ever; it is counted once it has been made.
    void theGivingBackHoldsNoOtherThread()
    {
        WebMemory memory;
        memory.setGiveBackQuietMs(24 * 60 * 60 * 1000);
        QSemaphore entered;
        QSemaphore released;
        std::atomic<bool> onTheWindowsThread { false };
        std::atomic<bool> heldToTheEnd { true };
        QThread* window = QThread::currentThread();
        WebMemory::setGiveBackObserver([&] {
            onTheWindowsThread = QThread::currentThread() == window;
            entered.release();
            // Held on the window's thread, the giving back would hold the test's own checks
            // with it: it is let go at once, and the test fails on what it found.
            if (onTheWindowsThread)
                return;
            // Bounded: a giving back that is never let go fails instead of hanging.
            if (!released.tryAcquire(1, WAIT_MS))
                heldToTheEnd = false;
        });
        const auto restore = qScopeGuard([&released] {
            released.release();
            WebMemory::setGiveBackObserver(nullptr);
        });
        QSignalSpy gaveBack(&memory, &WebMemory::gaveBack);
        WebMemory::pageLeft();
        WebMemory::pageShown();
        QVERIFY(memory.isGivingBackDue());
        memory.setGiveBackQuietMs(0);
        QTRY_VERIFY_WITH_TIMEOUT(entered.available() == 1, WAIT_MS);
        QVERIFY2(!onTheWindowsThread, "the giving back was made on the window's thread");

        // The giving back is held: the window's thread turns its event loop, takes and frees
        // memory, and its pages come and are cleared (the giving back after them put off).
        memory.setGiveBackQuietMs(24 * 60 * 60 * 1000);
        std::vector<void*> blocks;
        for (int i = 0; i < 4096; ++i) {
            blocks.push_back(std::malloc(16 * 1024));
            std::memset(blocks.back(), 1, 16 * 1024);
        }
        for (void* block : blocks)
            std::free(block);
        const int clearings = memory.clearings();
        memory.setQuietMs(0);
        const auto quiet = qScopeGuard([&memory] { memory.setQuietMs(WebMemory::QUIET_MS); });
        WebMemory::runStarted();
        WebMemory::pageLeft();
        WebMemory::runEnded();
        QTRY_COMPARE_WITH_TIMEOUT(memory.clearings(), clearings + 1, WAIT_MS);
        QCOMPARE(memory.givings(), 0);
        QVERIFY(gaveBack.isEmpty());

        released.release();
        QTRY_COMPARE_WITH_TIMEOUT(memory.givings(), 1, WAIT_MS);
        QCOMPARE(gaveBack.size(), 1);
        QVERIFY(heldToTheEnd);
    }

private:
    static const int WAIT_MS = 60000;
};

STORIOLA_TEST(WebMemoryTest)

#include "tst_webmemory.moc"
