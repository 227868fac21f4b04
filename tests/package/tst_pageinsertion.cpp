// The rules of adding pages to a book, without the page manager: the sides of a children's
// spread, cut pages, refused images, closing up a spread behind new pages, and what a
// converter's run gives.

#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/ProgressHandler.h"
#include "integration/KidsFixture.h"
#include "model/BookFixture.h"
#include "model/ComicBook.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/ImageConversionThread.h"
#include "package/PDFImageConversionThread.h"
#include "package/PageInsertion.h"
#include "package/TIFFImageConversionThread.h"
#include "runners/RunnerFixture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Velbin;

namespace {

const int WAIT_MS = 60000;

// "left|right" image names per page of a children's book.
QStringList spreadSides(KidsBook& book)
{
    QStringList sides;
    for (int i = 0; i < book.getPageCount(); ++i)
        sides << KidsFixture::imageNames(qobject_cast<KidsBookPage*>(book.getPage(unsigned(i))));
    return sides;
}

BookMetadata comicRecord()
{
    BookMetadata record = BookFixture::metadata(COMIC_BOOK);
    record.originalWidth = 600;
    record.originalHeight = 800;
    return record;
}

} // namespace

class PageInsertionTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A picture named after its page, big enough for every kind of book.
    QString picture(const QString& name, const QSize& size = QSize(500, 800))
    {
        const QString path = m_dir.filePath(QStringLiteral("pictures/%1.png").arg(name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        BookFixture::writeImage(
            path, BookFixture::plainImage(size, QColor(name.size() * 30, 90, 140)));
        return path;
    }

    QStringList pictures(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names)
            paths << (name.startsWith(QLatin1Char('s')) ? picture(name, QSize(90, 120))
                                                        : picture(name));
        return paths;
    }

    std::unique_ptr<KidsBook> spreadBook(int startSide)
    {
        auto book = KidsFixture::newBook(freshFolder(m_dir), BOOKLAYOUT_DOUBLEPAGESPREAD);
        BookMetadata record = book->getBookMetadata();
        record.startSide = StartSide(startSide);
        book->setBookMetadata(record);
        return book;
    }

private slots:
    void cleanup()
    {
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

    void imagesFillTheSidesOfANewSpreadBook_data()
    {
        QTest::addColumn<int>("startSide");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<int>("sides");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("small");
        QTest::newRow("starting left") << int(STARTSIDE_LEFT) << QStringList { "p1", "p2", "p3" }
                                       << 3 << QStringList { "p1|p2", "p3|-" } << QStringList();
        // The empty first left side counts as a side.
        QTest::newRow("starting right") << int(STARTSIDE_RIGHT) << QStringList { "p1", "p2", "p3" }
                                        << 4 << QStringList { "-|p1", "p2|p3" } << QStringList();
        // A refused image leaves no gap: the next one takes its side.
        QTest::newRow("a small image between")
            << int(STARTSIDE_LEFT) << QStringList { "p1", "s2", "p3", "p4" } << 3
            << QStringList { "p1|p3", "p4|-" } << QStringList { "s2" };
    }

    void imagesFillTheSidesOfANewSpreadBook()
    {
        QFETCH(int, startSide);
        QFETCH(QStringList, images);
        QFETCH(int, sides);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, small);
        std::unique_ptr<KidsBook> book = spreadBook(startSide);
        const BookMetadata before = book->getBookMetadata();
        PageInsertion insertion(book.get());
        ProgressHandler handler;
        const QStringList paths = pictures(images);
        QCOMPARE(insertion.makePages(paths, 0, QStringList(), &handler), sides);
        QCOMPARE(spreadSides(*book), pages);
        QStringList refused;
        for (const QString& path : insertion.smallImages())
            refused << QFileInfo(path).completeBaseName();
        QCOMPARE(refused, small);
        // The first images give a new children's book its size.
        const BookMetadata after = book->getBookMetadata();
        QVERIFY(after.originalWidth != before.originalWidth
            || after.originalHeight != before.originalHeight);
        QVERIFY(book->isBookDirty());
    }

    void cutPagesAreOnePerPieceOrTheWholeImage()
    {
        ComicBook book(comicRecord(), freshFolder(m_dir));
        QImage halves(600, 800, QImage::Format_RGB32);
        halves.fill(Qt::red);
        QPainter(&halves).fillRect(300, 0, 300, 800, Qt::blue);
        const QString cut = m_dir.filePath(QStringLiteral("pictures/halves.png"));
        QDir().mkpath(QFileInfo(cut).absolutePath());
        QVERIFY(BookFixture::writeImage(cut, halves));
        const QString whole = picture(QStringLiteral("whole"), QSize(600, 800));
        QMap<QString, QList<QRectF>> pieces;
        pieces[cut] = { QRectF(300, 0, 300, 800), QRectF(0, 0, 300, 800) };
        PageInsertion insertion(&book);
        ProgressHandler handler;
        QCOMPARE(insertion.cutPages({ cut, whole }, 0, { "c", "w" }, pieces, &handler), 3);
        QCOMPARE(book.getPageCount(), 3);
        QVERIFY(RunnerFixture::isNear(
            RunnerFixture::centreColour(book.getPage(0)->getImagePath()), Qt::blue));
        QVERIFY(RunnerFixture::isNear(
            RunnerFixture::centreColour(book.getPage(1)->getImagePath()), Qt::red));
        QVERIFY(RunnerFixture::isNear(
            RunnerFixture::centreColour(book.getPage(2)->getImagePath()), QColor(5 * 30, 90, 140)));
    }

    void refusedImagesAreListedByReason_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("list");
        QTest::newRow("missing") << int(COMIC_BOOK) << "missing" << false << "console";
        QTest::newRow("damaged") << int(COMIC_BOOK) << "damaged" << false << "corrupt";
        QTest::newRow("small, children's") << int(KIDS_BOOK) << "small" << false << "small";
        QTest::newRow("small, comic") << int(COMIC_BOOK) << "small" << true << "";
        QTest::newRow("usable") << int(KIDS_BOOK) << "usable" << true << "";
    }

    void refusedImagesAreListedByReason()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        QFETCH(bool, valid);
        QFETCH(QString, list);
        std::unique_ptr<FixedLayoutBook> book;
        if (type == KIDS_BOOK)
            book = KidsFixture::newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE);
        else
            book = std::make_unique<ComicBook>(comicRecord(), freshFolder(m_dir));
        QString path = m_dir.filePath(QStringLiteral("pictures/%1.png").arg(kind));
        if (kind == QLatin1String("damaged")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x89PNG\r\n\x1a\n not a picture");
        } else if (kind == QLatin1String("small")) {
            path = picture(kind, QSize(90, 120));
        } else if (kind == QLatin1String("usable")) {
            path = picture(kind);
        }
        PageInsertion insertion(book.get());
        QSignalSpy console(&insertion, &PageInsertion::consoleMessage);
        QCOMPARE(insertion.validateImage(path), valid);
        QCOMPARE(
            insertion.corruptImages(), list == "corrupt" ? QStringList { path } : QStringList());
        QCOMPARE(insertion.smallImages(), list == "small" ? QStringList { path } : QStringList());
        QVERIFY(insertion.largeImages().isEmpty());
        QCOMPARE(console.count(), list == "console" ? 1 : 0);
    }

    void anOddSideInsideASpreadBookClosesUpBehindIt()
    {
        std::unique_ptr<KidsBook> book = spreadBook(STARTSIDE_LEFT);
        PageInsertion insertion(book.get());
        ProgressHandler handler;
        QCOMPARE(insertion.makePages(pictures({ "p1", "p2", "p3", "p4" }), 0, {}, &handler), 4);
        QCOMPARE(insertion.makePages(pictures({ "n1" }), 1, {}, &handler), 1);
        QCOMPARE(spreadSides(*book), QStringList({ "p1|p2", "n1|-", "p3|p4" }));
        PageInsertion::fixAfterInsertion(book.get(), INSERT_AFTER_PAGE, 1, 1, &handler);
        QCOMPARE(spreadSides(*book), QStringList({ "p1|p2", "n1|p3", "p4|-" }));
        // At the end nothing follows that could close up.
        QCOMPARE(insertion.makePages(pictures({ "e1" }), 3, {}, &handler), 1);
        PageInsertion::fixAfterInsertion(book.get(), INSERT_AT_END, 3, 1, &handler);
        QCOMPARE(spreadSides(*book), QStringList({ "p1|p2", "n1|p3", "p4|-", "e1|-" }));
    }

    void converterFollowsTheSuffix_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("converter");
        QTest::newRow("pdf") << "book.PDF"
                             << "PDF";
        QTest::newRow("tif") << "scan.tif"
                             << "TIFF";
        QTest::newRow("tiff") << "scan.tiff"
                              << "TIFF";
        QTest::newRow("image") << "page.png"
                               << "";
    }

    void converterFollowsTheSuffix()
    {
        QFETCH(QString, file);
        QFETCH(QString, converter);
        QObject owner;
        ImageConversionThread* thread = PageInsertion::converterFor(m_dir.filePath(file), &owner);
        QString kind;
        if (qobject_cast<PDF::PDFImageConversionThread*>(thread))
            kind = QStringLiteral("PDF");
        else if (qobject_cast<TIFF::TIFFImageConversionThread*>(thread))
            kind = QStringLiteral("TIFF");
        QCOMPARE(kind, converter);
    }

    void aConversionGivesNamedImagesOrSaysWhy_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("error");
        QTest::newRow("two pages")
            << "pdf" << false << true << QStringList { "story", "story" } << false;
        QTest::newRow("damaged") << "damaged" << false << true << QStringList() << true;
        // Nothing to report: the author stopped it.
        QTest::newRow("cancelled") << "pdf" << true << false << QStringList() << false;
    }

    void aConversionGivesNamedImagesOrSaysWhy()
    {
        QFETCH(QString, content);
        QFETCH(bool, cancel);
        QFETCH(bool, result);
        QFETCH(QStringList, names);
        QFETCH(bool, error);
        const QString pdf = freshFolder(m_dir) + QStringLiteral("/story.pdf");
        if (content == QLatin1String("pdf")) {
            RunnerFixture::writePdf(pdf, { Qt::red, Qt::blue });
        } else {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4\nbroken");
        }
        ComicBook book(comicRecord(), freshFolder(m_dir));
        PageInsertion insertion(&book);
        QSignalSpy console(&insertion, &PageInsertion::consoleMessage);
        QObject owner;
        ImageConversionThread* converter = PageInsertion::converterFor(pdf, &owner);
        QStringList paths;
        QStringList given;
        const bool converted = insertion.convert(
            converter,
            [cancel](ImageConversionThread* thread) {
                if (cancel)
                    thread->stopConversion();
                thread->start();
                thread->wait();
                return cancel;
            },
            &paths, &given);
        QCOMPARE(converted, result);
        QCOMPARE(given, names);
        QCOMPARE(paths.size(), names.size());
        QCOMPARE(!console.isEmpty(), error);
        if (error)
            QVERIFY(console.last().first().toString().contains(QStringLiteral("story.pdf")));
    }
};

STORIOLA_TEST(PageInsertionTest)
#include "tst_pageinsertion.moc"
