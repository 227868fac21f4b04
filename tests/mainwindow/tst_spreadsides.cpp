// One side of a children's spread page deleted from the page manager as the author does it:
// the Delete Page dialog, the progress while the later sides move, and the book on disk
// afterwards, with nothing else done.

#include "PageManagerFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "integration/KidsFixture.h"
#include "mainwindow/BookManagerDock.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <memory>

using namespace Velbin;
using PageManagerFixture::deleteSide;
using PageManagerFixture::Manager;

namespace {

// Long enough for a few pages through the children's page editor on a loaded machine.
const int SHIFT_TIMEOUT_MS = 60000;
// Where the text boxes of the two sides stand on a canvas 1200 pixels wide.
const int LEFT_BOX = 100;
const int RIGHT_BOX = 700;

// Per page: "left picture,right picture/text boxes", the texts sorted.
QStringList sides(FixedLayoutBook* book)
{
    static const QRegularExpression text(QStringLiteral("class=\"txt\"[^>]*>([^<]*)<"));
    QStringList result;
    for (int i = 0; i < book->getPageCount(); ++i) {
        auto* page = static_cast<KidsBookPage*>(book->getPage(unsigned(i)));
        QStringList pictures;
        for (PageSide side : { LEFT_PAGE, RIGHT_PAGE }) {
            const QString path = page->getImagePath(side);
            pictures << (path.isEmpty() ? QStringLiteral("-") : QFileInfo(path).completeBaseName());
        }
        QStringList texts;
        auto found = text.globalMatch(page->getEditedHTML());
        while (found.hasNext())
            texts << found.next().captured(1);
        texts.sort();
        result << pictures.join(QLatin1Char(',')) + QLatin1Char('/') + texts.join(QLatin1Char(','));
    }
    return result;
}

// The book as its folder holds it.
QStringList sidesOnDisk(FixedLayoutBook* book)
{
    KidsBook saved(book->getOPFFilePath());
    return sides(&saved);
}

} // namespace

class SpreadSidesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_manager = std::make_unique<Manager>(); }
    void cleanup() { m_manager.reset(); }

    // The book on disk is what the list shows once the sides have moved, saved without a
    // question and without a save of the author's; the last page keeps a side and stays.
    void aDeletedSideIsOnDiskAsListed_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("left side")
            << "left" << QStringList({ "p1,p2/L1,R1", "p4,p5/L3,R2", "p6,-/R3" });
        QTest::newRow("right side")
            << "right" << QStringList({ "p1,p2/L1,R1", "p3,p5/L2,L3", "p6,-/R3" });
    }

    void aDeletedSideIsOnDiskAsListed()
    {
        QFETCH(QString, side);
        QFETCH(QStringList, expected);
        FixedLayoutBook* book = openWithTexts(3);
        QVERIFY(book);
        QSignalSpy changed(m_manager->dock.get(), &BookManagerDock::sidesChanged);
        DialogAnswerer answers({ deleteSide(side == "left" ? "left" : "right") });
        clickDelete(1);
        QVERIFY(answers.done());
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, SHIFT_TIMEOUT_MS);
        QCOMPARE(sides(book), expected);
        QVERIFY(!book->isBookDirty());
        QCOMPARE(sidesOnDisk(book), expected);
    }

    // The window manager's close (Alt+F4) reaches the progress dialog while the sides move:
    // it stays, the program's windows stay blocked, and the work ends as it would have.
    void theProgressCannotBeClosedWhileTheSidesMove()
    {
        FixedLayoutBook* book = openWithTexts(2);
        QVERIFY(book);
        QSignalSpy changed(m_manager->dock.get(), &BookManagerDock::sidesChanged);
        QSignalSpy console(m_manager->controller.get(), &BookController::consoleMessage);
        QSignalSpy letGo(m_manager->dock.get(), &BookManagerDock::pageChanged);
        DialogAnswerer answers({ deleteSide("right") });
        clickDelete(0);
        QVERIFY(answers.done());
        const QPointer<QProgressDialog> progress
            = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        QVERIFY(progress);
        // The turn of the author's choice ends with the dialog shown: the view lets go of its
        // page on a turn after it.
        QCOMPARE(letGo.count(), 0);
        QVERIFY(progress->labelText().startsWith(QLatin1String("Deleting the selection")));
        QSignalSpy canceled(progress.data(), &QProgressDialog::canceled);
        progress->windowHandle()->close();
        progress->close();
        QCOMPARE(changed.count(), 0);
        QVERIFY(progress->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), progress.data());
        QCOMPARE(canceled.count(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, SHIFT_TIMEOUT_MS);
        QCOMPARE(letGo.count(), 1);
        QVERIFY(!progress || !progress->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        const QStringList expected({ "p1,p3/L1,L2", "p4,-/R2" });
        QCOMPARE(sides(book), expected);
        QCOMPARE(sidesOnDisk(book), expected);
        QCOMPARE(console.count(), 0);
    }

    // The book is saved once the sides have moved, from the event loop while the dialog stays
    // up: the loop turns while the save's files are staged. A last page left empty goes with
    // that save: the list lets it go at once, and its file goes when the progress ends.
    void theSaveAfterTheSidesMoveLetsTheLoopTurn_data()
    {
        QTest::addColumn<bool>("lastHalf");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the last page keeps a side")
            << false << QStringList({ "p2,p3/L2,R1", "p4,p5/L3,R2", "p6,p7/L4,R3", "p8,-/R4" });
        QTest::newRow("the last page left empty")
            << true << QStringList({ "p2,p3/L2,R1", "p4,p5/L3,R2", "p6,p7/L4,R3" });
    }

    void theSaveAfterTheSidesMoveLetsTheLoopTurn()
    {
        QFETCH(bool, lastHalf);
        QFETCH(QStringList, expected);
        FixedLayoutBook* book = openWithTexts(4, lastHalf);
        QVERIFY(book);
        const QString lastFile = book->getPage(3)->getHTMLPath();
        QSignalSpy changed(m_manager->dock.get(), &BookManagerDock::sidesChanged);
        const PageManagerFixture::TurnsWhileSaving turns(book);
        int strayRows = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (!m_manager->listsOnlyTheBooksPages())
                ++strayRows;
        });
        watch.start(0);
        DialogAnswerer answers({ deleteSide("left") });
        clickDelete(0);
        QVERIFY(answers.done());
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, SHIFT_TIMEOUT_MS);
        watch.stop();
        QVERIFY2(turns.count() >= 2, qPrintable(QString::number(turns.count())));
        QCOMPARE(strayRows, 0);
        QCOMPARE(sides(book), expected);
        QVERIFY(!book->isBookDirty());
        QCOMPARE(sidesOnDisk(book), expected);
        QCOMPARE(QFileInfo::exists(lastFile), !lastHalf);
        QCOMPARE(PageManagerFixture::stagedFiles(book), QStringList());
    }

    // A page whose script fails stops the deletion: every side stays where it was, the
    // author is told, and nothing is saved, not even the changes she had not saved yet.
    void aFailedDeletionKeepsEverySideAndSavesNothing()
    {
        FixedLayoutBook* book = openWithTexts(3);
        QVERIFY(book);
        // An unsaved edit of the second page whose pop-up data is not JSON: its script throws.
        static_cast<KidsBookPage*>(book->getPage(1))
            ->setHTMLBody(KidsFixture::spreadBody({ KidsFixture::box(LEFT_BOX, "L2"),
                KidsFixture::box(RIGHT_BOX, "R2"),
                "<div data-app-mrvk-wq-text-idx=\"90\" style=\"position: absolute; left: 800px; "
                "top: 300px; width: 50px; height: 20px;\"><a class=\"app-mrvk-magnify\" "
                "data-app-mrvk-magnify=\"{broken\"><div class=\"txt\">B</div></a></div>" }));
        book->setBookDirty();
        const QStringList before = sides(book);
        const QMap<QString, QByteArray> disk = BookFixture::bookFiles(book->getBookFolder());
        QSignalSpy changed(m_manager->dock.get(), &BookManagerDock::sidesChanged);
        QSignalSpy console(m_manager->controller.get(), &BookController::consoleMessage);
        QSignalSpy shown(m_manager->dock.get(), &BookManagerDock::forceShowConsole);
        DialogAnswerer answers({ deleteSide("right") });
        clickDelete(0);
        QVERIFY(answers.done());
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, SHIFT_TIMEOUT_MS);

        QCOMPARE(sides(book), before);
        QCOMPARE(BookFixture::bookFiles(book->getBookFolder()), disk);
        QVERIFY(book->isBookDirty());
        QCOMPARE(console.count(), 1);
        const QString told = console.first().first().toString();
        QVERIFY2(told.contains("Page-2") && told.contains("No page was changed"), qPrintable(told));
        QCOMPARE(shown.count(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    // A spread book of the pages, pictured p1, p2, ... side after side, with a text box on
    // each side (L1 and R1 on the first page), saved; the page manager shows it. With
    // lastHalf, the last page has its left side only. Null when it could not be made.
    FixedLayoutBook* openWithTexts(int pages, bool lastHalf = false)
    {
        FixedLayoutBook* book
            = m_manager->open(PageManagerFixture::metadata(
                                  KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
                m_manager->pictures(2 * pages - (lastHalf ? 1 : 0)));
        if (!book || book->getPageCount() != pages)
            return nullptr;
        for (int i = 0; i < pages; ++i) {
            const QString n = QString::number(i + 1);
            QStringList boxes { KidsFixture::box(LEFT_BOX, "L" + n) };
            if (!lastHalf || i + 1 < pages)
                boxes << KidsFixture::box(RIGHT_BOX, "R" + n);
            static_cast<KidsBookPage*>(book->getPage(unsigned(i)))
                ->setHTMLBody(KidsFixture::spreadBody(boxes));
        }
        if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, SHIFT_TIMEOUT_MS))
            return nullptr;
        book->setBookDirty();
        m_manager->controller->saveBook(false, BookController::SAVE_CHANGES);
        m_manager->dock->show();
        return book;
    }

    // Selects the page and presses the page manager's Delete button.
    void clickDelete(int page)
    {
        m_manager->select(m_manager->page(page));
        auto* button
            = m_manager->dock->findChild<QToolButton*>(QStringLiteral("tbDeletePageButton"));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::unique_ptr<Manager> m_manager;
};

STORIOLA_TEST(SpreadSidesTest)

#include "tst_spreadsides.moc"
