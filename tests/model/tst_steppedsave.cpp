// The save that goes on from the event loop: it writes what a save made at once writes, all of
// it or nothing, lets the event loop turn while it runs, keeps a change made meanwhile, and
// ends cleanly when it is finished at once or dropped.

#include "BookFixture.h"
#include "common/TestRegistry.h"
#include "layout/Layout.h"
#include "model/BookFactory.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "model/SteppedSave.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Velbin;

namespace {

const int PAGES = 6;
const int WAIT_MS = 60000;

// A new book of the kind in the folder whose pages show pictures, none of them saved yet.
std::unique_ptr<FixedLayoutBook> pictureBook(
    const QString& folder, BookType type, LayoutType layout, int pages = PAGES)
{
    BookMetadata record = BookFixture::metadata(type);
    record.layoutType = layout;
    std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->createBook(record, folder));
    if (!book)
        return nullptr;
    const QString art = folder + QStringLiteral("-art");
    const QList<PageSide> sides = layout == BOOKLAYOUT_DOUBLEPAGESPREAD
        ? QList<PageSide> { LEFT_PAGE, RIGHT_PAGE }
        : QList<PageSide> { LEFT_PAGE };
    for (int i = 0; i < pages; ++i) {
        Page* page = book->insertImagePage(type, i);
        for (PageSide side : sides) {
            const QString picture
                = QStringLiteral("%1/p%2-%3.png").arg(art).arg(i + 1).arg(int(side));
            if (!page
                || !BookFixture::writeImage(picture,
                    BookFixture::plainImage(QSize(500, 800), QColor::fromHsv(i * 40, 200, 200))))
                return nullptr;
            page->getLayout()->updateImagePath(picture, QString(), QRect(), side);
        }
    }
    if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS))
        return nullptr;
    return book;
}

// The files of a book, the identifiers in its package and navigation left out: two books
// made alike differ only in those.
QMap<QString, QByteArray> comparableFiles(const QString& folder)
{
    QMap<QString, QByteArray> files = BookFixture::bookFiles(folder);
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (!it.key().endsWith(QLatin1String(".opf")) && !it.key().endsWith(QLatin1String(".ncx")))
            continue;
        QString text = QString::fromUtf8(it.value());
        text.replace(
            QRegularExpression(QStringLiteral("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")),
            QStringLiteral("uuid"));
        it.value() = text.toUtf8();
    }
    return files;
}

QStringList temporaryFiles(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, { QStringLiteral("*.wq-new") }, QDir::Files | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// Calls the step on every turn of the event loop while it lives, as a window's events would
// be served.
class LoopTurns
{
public:
    explicit LoopTurns(std::function<void()> step)
        : m_step(std::move(step))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_step(); });
        m_timer.start(0);
    }

private:
    std::function<void()> m_step;
    QTimer m_timer;
};

} // namespace

class SteppedSaveTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_previousStep = 0;

private slots:
    // One page a turn: the turns the tests count do not depend on the machine's speed.
    void initTestCase() { m_previousStep = SteppedSave::setStepTime(0); }
    void cleanupTestCase() { SteppedSave::setStepTime(m_previousStep); }

    // Two books made alike, one saved at once and the other in steps, hold the same files,
    // byte for byte; the book saved in steps is clean, and the event loop turned while it
    // was saved.
    void writesWhatASaveAtOnceWrites_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("layout");
        QTest::newRow("children's book") << int(KIDS_BOOK) << int(BOOKLAYOUT_SINGLEPAGE);
        QTest::newRow("children's spreads") << int(KIDS_BOOK) << int(BOOKLAYOUT_DOUBLEPAGESPREAD);
        QTest::newRow("comic book") << int(COMIC_BOOK) << int(BOOKLAYOUT_SINGLEPAGE);
        QTest::newRow("manga") << int(MANGA_BOOK) << int(BOOKLAYOUT_SINGLEPAGE);
    }

    void writesWhatASaveAtOnceWrites()
    {
        QFETCH(int, type);
        QFETCH(int, layout);
        const QString atOnceFolder = freshFolder(m_dir, QStringLiteral("at-once"));
        const QString steppedFolder = freshFolder(m_dir, QStringLiteral("stepped"));
        const auto atOnce = pictureBook(atOnceFolder, BookType(type), LayoutType(layout));
        const auto stepped = pictureBook(steppedFolder, BookType(type), LayoutType(layout));
        QVERIFY(atOnce && stepped);
        QVERIFY(atOnce->save());

        SteppedSave save(stepped.get());
        QSignalSpy finished(&save, &SteppedSave::finished);
        int turnsWhileSaving = 0;
        const LoopTurns turns([&] { turnsWhileSaving += save.isRunning() ? 1 : 0; });
        save.start();
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(WAIT_MS));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!save.isRunning());

        QVERIFY(!stepped->isBookDirty());
        QVERIFY(stepped->saveError().isEmpty());
        QVERIFY2(turnsWhileSaving >= PAGES - 1, qPrintable(QString::number(turnsWhileSaving)));
        const QMap<QString, QByteArray> expected = comparableFiles(atOnceFolder);
        QCOMPARE(comparableFiles(steppedFolder).keys(), expected.keys());
        QCOMPARE(comparableFiles(steppedFolder), expected);
        QVERIFY(temporaryFiles(steppedFolder).isEmpty());
        for (int i = 0; i < stepped->getPageCount(); ++i)
            QVERIFY(!stepped->getPage(unsigned(i))->needsSaving());
    }

    // A page that cannot be written half way fails the whole save: no file of the book
    // changes, none is left behind, and the book keeps its changes and says why.
    void aPageThatCannotBeWrittenWritesNothing()
    {
        const QString folder = freshFolder(m_dir);
        const auto book = pictureBook(folder, KIDS_BOOK, BOOKLAYOUT_SINGLEPAGE);
        QVERIFY(book);
        // A folder where the fourth page's file goes.
        QVERIFY(QDir().mkpath(book->getPage(3)->getHTMLPath()));
        const QMap<QString, QByteArray> before = BookFixture::bookFiles(folder);

        SteppedSave save(book.get());
        QSignalSpy finished(&save, &SteppedSave::finished);
        save.start();
        QVERIFY(finished.wait(WAIT_MS));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(BookFixture::bookFiles(folder), before);
        QVERIFY(temporaryFiles(folder).isEmpty());
        QVERIFY(book->isBookDirty());
        QVERIFY(!book->saveError().isEmpty());
        QVERIFY(book->getPage(0)->needsSaving());
    }

    // The book changed while the save ran is saved as it was when the save began, and stays
    // changed: the next save writes the change.
    void aChangeMadeMeanwhileIsKept()
    {
        const QString folder = freshFolder(m_dir);
        const auto book = pictureBook(folder, MANGA_BOOK, BOOKLAYOUT_SINGLEPAGE);
        QVERIFY(book);
        SteppedSave save(book.get());
        QSignalSpy finished(&save, &SteppedSave::finished);
        bool changed = false;
        const LoopTurns turns([&] {
            if (save.isRunning() && !changed) {
                changed = true;
                BookMetadata record = book->getBookMetadata();
                record.title = QStringLiteral("Sun");
                book->setBookMetadata(record);
            }
        });
        save.start();
        QVERIFY(finished.wait(WAIT_MS));
        QVERIFY(changed);
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(book->isBookDirty());
        QVERIFY(!readFile(book->getOPFFilePath()).contains("Sun"));
        QVERIFY(book->save());
        QVERIFY(readFile(book->getOPFFilePath()).contains("Sun"));
        QVERIFY(!book->isBookDirty());
    }

    // Finished at once half way, the save writes everything at once and sends no signal;
    // dropped half way, it writes nothing.
    void finishedAtOnceOrDroppedHalfWay_data()
    {
        QTest::addColumn<bool>("finishNow");
        QTest::newRow("finished at once") << true;
        QTest::newRow("dropped") << false;
    }

    void finishedAtOnceOrDroppedHalfWay()
    {
        QFETCH(bool, finishNow);
        const QString folder = freshFolder(m_dir);
        const auto book = pictureBook(folder, KIDS_BOOK, BOOKLAYOUT_SINGLEPAGE);
        QVERIFY(book);
        const QMap<QString, QByteArray> before = BookFixture::bookFiles(folder);
        auto save = std::make_unique<SteppedSave>(book.get());
        QSignalSpy finished(save.get(), &SteppedSave::finished);
        int turnsWhileSaving = 0;
        bool finishedAtOnce = false;
        const LoopTurns turns([&] {
            // A few pages staged, one a turn.
            if (!save || !save->isRunning() || ++turnsWhileSaving < 3)
                return;
            if (finishNow) {
                finishedAtOnce = save->finishNow();
                QVERIFY(!save->isRunning());
            }
            save.reset();
        });
        save->start();
        QTRY_VERIFY_WITH_TIMEOUT(!save, WAIT_MS);
        QCOMPARE(finishedAtOnce, finishNow);
        // Nothing comes of the save afterwards: its thread was joined as it went, and what it
        // had left for the event loop is all delivered here.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        QVERIFY(temporaryFiles(folder).isEmpty());
        QCOMPARE(book->isBookDirty(), !finishNow);
        if (!finishNow) {
            QCOMPARE(BookFixture::bookFiles(folder), before);
            return;
        }
        for (int i = 0; i < book->getPageCount(); ++i)
            QVERIFY(QFileInfo(book->getPage(unsigned(i))->getHTMLPath()).isFile());
        QDomDocument package;
        QVERIFY(package.setContent(readFile(book->getOPFFilePath())));
        QCOMPARE(package.elementsByTagName("itemref").count(), PAGES);
    }
};

STORIOLA_TEST(SteppedSaveTest)

#include "tst_steppedsave.moc"
