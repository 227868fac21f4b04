// The reading of the pages of a book just opened, from the event loop: nothing inside start(),
// every page over turns of the loop with the count told, and nothing once its cancel is set.

#include "common/TestRegistry.h"
#include "layout/Layout.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/LargeBooks.h"
#include "model/Page.h"
#include "model/PageReading.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace Velbin;

namespace {

const int WAIT_MS = 60000;

// The book opened as the program opens one: on a thread of its own, which hands it to the
// GUI thread with its pages unread.
std::unique_ptr<FixedLayoutBook> openedElsewhere(const QString& opf)
{
    FixedLayoutBook* book = nullptr;
    std::unique_ptr<QThread> opening(QThread::create([&book, opf] {
        book = BookFactory::getInstance()->getBook(opf);
        if (book)
            book->moveToThread(QCoreApplication::instance()->thread());
    }));
    opening->start();
    opening->wait();
    return std::unique_ptr<FixedLayoutBook>(book);
}

int pagesRead(const FixedLayoutBook& book)
{
    int read = 0;
    for (int i = 0; i < book.getPageCount(); ++i)
        read += book.getPage(unsigned(i))->getLayout()->isParsed() ? 1 : 0;
    return read;
}

} // namespace

class PageReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void readsThePagesFromTheLoop_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("to the end") << false;
        QTest::newRow("cancelled") << true;
    }

    void readsThePagesFromTheLoop()
    {
        QFETCH(bool, cancelled);
        QTemporaryDir dir;
        const QString opf = LargeBooks::savedBook(dir.filePath(QStringLiteral("book")));
        QVERIFY(!opf.isEmpty());
        std::unique_ptr<FixedLayoutBook> book = openedElsewhere(opf);
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), 2);
        QCOMPARE(pagesRead(*book), 0);

        QAtomicInt cancel;
        PageReading reading(book.get(), &cancel);
        QSignalSpy progress(&reading, &PageReading::progress);
        QSignalSpy finished(&reading, &PageReading::finished);
        if (cancelled)
            cancel.storeRelease(1);
        reading.start();
        QCOMPARE(reading.pagesRead(), 0);
        QCOMPARE(pagesRead(*book), 0);
        QVERIFY(finished.isEmpty());

        QVERIFY(finished.wait(WAIT_MS));
        QCOMPARE(finished.first().first().toBool(), !cancelled);
        QCOMPARE(pagesRead(*book), cancelled ? 0 : 2);
        QCOMPARE(reading.pagesRead(), cancelled ? 0 : 2);
        if (cancelled) {
            QVERIFY(progress.isEmpty());
        } else {
            QVERIFY(!progress.isEmpty());
            QCOMPARE(progress.last(), (QList<QVariant> { 2, 2 }));
        }
    }
};

STORIOLA_TEST(PageReadingTest)
#include "tst_pagereading.moc"
