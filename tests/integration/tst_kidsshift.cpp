#include "KidsFixture.h"
#include "common/LogCapture.h"
#include "common/MessageCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/ProgressHandler.h"
#include "layout/Layout.h"
#include "model/BookFixture.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/KidsPageScriptSession.h"
#include "model/KidsSideShift.h"
#include "model/ScaleImageThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>

#include <memory>

using namespace Velbin;
using namespace KidsFixture;

namespace {

const int LEFT_BOX = 100;
const int RIGHT_BOX = 1100;

// What a test says about the sides of every page: "texts of the left side/texts of the
// right side/left image|right image" per page.
QStringList contents(KidsBook& book)
{
    QStringList result;
    for (int i = 0; i < book.getPageCount(); ++i) {
        auto* page = qobject_cast<KidsBookPage*>(book.getPage(unsigned(i)));
        result << texts(page, LEFT_PAGE).join(',') + '/' + texts(page, RIGHT_PAGE).join(',') + '/'
                + imageNames(page);
    }
    return result;
}

} // namespace

// Deleting and moving one side of a spread page: every later side moves one place to the
// front, images and text boxes together, through the page script of the processor. Every
// look at a page loads it into its own processor, so the cases are spread over three
// classes (deleting, moving, failing), each within a test's time on a small machine.
class KidsShiftFixture : public QObject
{
    Q_OBJECT

protected:
    QTemporaryDir m_dir;
    std::unique_ptr<ProcessorCount> m_processors;

    // Pages 1..count, each with the images pNl and pNr and the text boxes LN and RN; a page
    // may also carry extra markup.
    std::unique_ptr<KidsBook> spreadBook(int count, const QMap<int, QString>& extras = {})
    {
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, BOOKLAYOUT_DOUBLEPAGESPREAD);
        for (int number = 1; number <= count; ++number) {
            auto* page = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, number - 1));
            const QString n = QString::number(number);
            page->updateImagePath(LEFT_PAGE, image(folder, "p" + n + "l"), QString(), QRect());
            page->updateImagePath(RIGHT_PAGE, image(folder, "p" + n + "r"), QString(), QRect());
            page->setHTMLBody(spreadBody(
                { box(LEFT_BOX, "L" + n), box(RIGHT_BOX, "R" + n), extras.value(number) }));
        }
        return book;
    }

    KidsBookPage* page(KidsBook& book, int index)
    {
        return qobject_cast<KidsBookPage*>(book.getPage(unsigned(index)));
    }

private slots:
    void init() { m_processors = std::make_unique<ProcessorCount>(); }
    void cleanup()
    {
        m_processors.reset();
        KidsPageScriptSession::setReadyTimeoutMs(30000);
    }
};

class KidsShiftTest : public KidsShiftFixture
{
    Q_OBJECT

private slots:
    void startingState()
    {
        auto book = spreadBook(2);
        QCOMPARE(contents(*book), QStringList({ "L1/R1/p1l|p1r", "L2/R2/p2l|p2r" }));
    }

    void deleteSide_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("side");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("right side")
            << 1 << 1 << QStringList({ "L1/R1/p1l|p1r", "L2/L3/p2l|p3l", "R3//p3r|-" });
        QTest::newRow("left side")
            << 1 << 0 << QStringList({ "L1/R1/p1l|p1r", "R2/L3/p2r|p3l", "R3//p3r|-" });
        QTest::newRow("last page")
            << 2 << 1 << QStringList({ "L1/R1/p1l|p1r", "L2/R2/p2l|p2r", "L3//p3l|-" });
    }

    void deleteSide()
    {
        QFETCH(int, index);
        QFETCH(int, side);
        QFETCH(QStringList, expected);
        auto book = spreadBook(3);
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 20000));
        QVERIFY(book->save());
        ProgressHandler handler;
        QVERIFY(succeeded(book->deletePage(page(*book, index), PageSide(side), &handler)));
        QCOMPARE(contents(*book), expected);
        // The changed pages are the book's changes until it is saved.
        QVERIFY(book->isBookDirty());
    }

    // The moved sides show in the pages' thumbnails, also where one was made before.
    void thumbnailsShowTheMovedSides()
    {
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, BOOKLAYOUT_DOUBLEPAGESPREAD);
        const QList<QColor> colours { Qt::red, Qt::green, Qt::blue, Qt::yellow };
        for (int index = 0; index < 2; ++index) {
            auto* added = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, index));
            for (PageSide side : { LEFT_PAGE, RIGHT_PAGE }) {
                const QString picture
                    = QStringLiteral("%1/c%2-%3.png").arg(folder).arg(index).arg(int(side));
                QVERIFY(BookFixture::writeImage(picture,
                    BookFixture::plainImage(QSize(90, 120), colours.at(2 * index + int(side)))));
                added->updateImagePath(side, picture, QString(), QRect());
            }
            added->setHTMLBody(spreadBody({ box(LEFT_BOX, "L"), box(RIGHT_BOX, "R") }));
        }
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 20000));
        const auto shown = [&book, this](PageSide side) {
            const QImage thumbnail = BookFixture::madeThumbnail(page(*book, 0)).toImage();
            const int x = side == LEFT_PAGE ? thumbnail.width() / 4 : 3 * thumbnail.width() / 4;
            return thumbnail.pixelColor(x, thumbnail.height() / 2);
        };
        QCOMPARE(shown(RIGHT_PAGE), QColor(Qt::green));
        ProgressHandler handler;
        QVERIFY(succeeded(book->deletePage(page(*book, 0), RIGHT_PAGE, &handler)));
        QCOMPARE(shown(LEFT_PAGE), QColor(Qt::red));
        QCOMPARE(shown(RIGHT_PAGE), QColor(Qt::blue));
    }

    // The shift goes on from the main loop while each page's script starts: the call returns
    // before anything has moved, and no loop of its own turns meanwhile, whether the pages
    // load or one never does and the time limit ends the shift.
    void theShiftRunsFromTheMainLoop_data()
    {
        QTest::addColumn<bool>("neverReady");
        QTest::addColumn<QString>("secondPage");
        QTest::newRow("pages that load") << false << "p2r|-";
        QTest::newRow("a page that never loads") << true << "p2l|p2r";
    }

    void theShiftRunsFromTheMainLoop()
    {
        QFETCH(bool, neverReady);
        QFETCH(QString, secondPage);
        if (neverReady)
            KidsPageScriptSession::setReadyTimeoutMs(300);
        auto book = spreadBook(2,
            neverReady ? QMap<int, QString> { { 2, "<div id=\"test-never-ready\"></div>" } }
                       : QMap<int, QString>());
        QThread* gui = QThread::currentThread();
        const int baseLevel = gui->loopLevel();
        int ticks = 0;
        int deeper = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            if (gui->loopLevel() != baseLevel)
                ++deeper;
        });
        timer.start(0);
        ProgressHandler handler;
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        KidsSideShift* work = book->deletePage(page(*book, 0), RIGHT_PAGE, &handler);
        QCOMPARE(ticks, 0);
        QCOMPARE(imageNames(page(*book, 1)), QStringLiteral("p2l|p2r"));
        QCOMPARE(succeeded(work), !neverReady);
        timer.stop();
        QVERIFY(ticks > 0);
        QCOMPARE(deeper, 0);
        QCOMPARE(imageNames(page(*book, 1)), secondPage);
        QCOMPARE(console.count(), neverReady ? 1 : 0);
        if (neverReady)
            QVERIFY(console.first().first().toString().contains("did not load in time"));
    }

    // The second page's author took the element of one side's picture out of its HTML, and
    // the book was saved and opened again; deleting the left side of the first page then
    // brings that side a picture. The element is made again where the page's canvas leaves a
    // sound place for it, and the picture shows: the book read anew from its files finds
    // every picture where the page list put it. Where the page leaves no such place, the
    // shift stops at the page and changes nothing.
    void everyShiftedPictureShows_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("missing");
        // The pictures of each page read anew; none when the shift is to stop.
        QTest::addColumn<QStringList>("expected");
        const QString left = "<div class=\"leftPage\" id=\"page-img-left\"></div>";
        const QString right = "<div class=\"rightPage\" id=\"page-img-right\"></div>";
        QTest::newRow("right side's taken out")
            << "<body><div class=\"fs\">" + left + "%1</div></body>"
            << "page-img-right" << QStringList({ "p1r|p2l", "-|p3l", "p3r|-" });
        QTest::newRow("left side's taken out")
            << "<body><div class=\"fs\">" + right + "%1</div></body>"
            << "page-img-left" << QStringList({ "p1r|-", "p2r|p3l", "p3r|-" });
        QTest::newRow("only its id left") << "<body><div class=\"fs\">" + left
                + "<div id=\"page-img-right\"></div>%1</div></body>"
                                          << "page-img-right" << QStringList();
        QTest::newRow("only its class left")
            << "<body><div class=\"fs\">" + left + "<div class=\"rightPage\"></div>%1</div></body>"
            << "page-img-right" << QStringList();
        QTest::newRow("two canvases")
            << "<body><div class=\"fs\">" + right + "%1</div><div class=\"fs\"></div></body>"
            << "page-img-left" << QStringList();
    }

    void everyShiftedPictureShows()
    {
        QFETCH(QString, body);
        QFETCH(QString, missing);
        QFETCH(QStringList, expected);
        auto made = spreadBook(3);
        page(*made, 1)->setHTMLBody(body.arg(box(LEFT_BOX, "L2") + box(RIGHT_BOX, "R2")));
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 20000));
        QVERIFY(made->save());
        const QString package = made->getOPFFilePath();
        made.reset();
        const auto pictures = [](KidsBook& book) {
            QStringList names;
            for (int i = 0; i < book.getPageCount(); ++i)
                names << imageNames(qobject_cast<KidsBookPage*>(book.getPage(unsigned(i))));
            return names;
        };
        auto book = std::make_unique<KidsBook>(package);
        const QStringList before = pictures(*book);
        QCOMPARE(before.at(1), missing == "page-img-right" ? "p2l|-" : "-|p2r");
        const QMap<QString, QByteArray> saved = BookFixture::bookFiles(book->getBookFolder());
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        ProgressHandler handler;
        const bool shifted = succeeded(book->deletePage(page(*book, 0), LEFT_PAGE, &handler));
        if (expected.isEmpty()) {
            QVERIFY(!shifted);
            QCOMPARE(console.count(), 1);
            // As the console shows it: the message is markup, with the names escaped.
            const QString told
                = QTextDocumentFragment::fromHtml(console.first().first().toString()).toPlainText();
            QVERIFY2(told.contains("Page-2") && told.contains('"' + missing + '"')
                    && told.contains("No page was changed"),
                qPrintable(told));
            QCOMPARE(pictures(*book), before);
            QVERIFY(!book->isBookDirty());
            QCOMPARE(BookFixture::bookFiles(book->getBookFolder()), saved);
            return;
        }
        QVERIFY(shifted);
        QCOMPARE(console.count(), 0);
        QCOMPARE(pictures(*book), expected);
        QVERIFY(book->save());
        // The element is made behind the text boxes, the left side's before the right side's.
        const QString markup = QString::fromUtf8(readFile(page(*book, 1)->getHTMLPath()));
        const int leftAt = markup.indexOf("id=\"page-img-left\"");
        const int rightAt = markup.indexOf("id=\"page-img-right\"");
        QVERIFY2(leftAt >= 0 && leftAt < rightAt && rightAt < markup.indexOf("mrvk-wq-txt-cont"),
            qPrintable(markup));
        book.reset();
        KidsBook opened(package);
        QCOMPARE(pictures(opened), expected);
    }

    void emptiedLastPageGoes()
    {
        auto book = spreadBook(2);
        KidsBookPage* second = page(*book, 1);
        // The second page keeps only its left side.
        second->updateImagePath(RIGHT_PAGE, QString(), QString(), QRect());
        second->setHTMLBody(spreadBody({ box(LEFT_BOX, "L2") }));
        const QString secondFile = second->getHTMLPath();
        QVERIFY(book->save());
        QVERIFY(QFileInfo::exists(secondFile));
        // Only its file goes: its own stylesheet stays, in the folder and in the package.
        const QFileInfo secondStyle(QFileInfo(secondFile)
                                        .absoluteDir()
                                        .absoluteFilePath(second->getLayout()->pageCSSPath()));
        QVERIFY(secondStyle.isFile());
        const auto packageNames = [&book](const QString& name) {
            QFile package(book->getOPFFilePath());
            return package.open(QIODevice::ReadOnly) && package.readAll().contains(name.toUtf8());
        };
        QVERIFY(packageNames(secondStyle.fileName()));

        ProgressHandler handler;
        QVERIFY(succeeded(book->deletePage(page(*book, 0), RIGHT_PAGE, &handler)));
        QCOMPARE(book->getPageCount(), 1);
        // The deletion writes nothing: the page's file goes with the book's next save, which
        // writes the package without it.
        QVERIFY(QFileInfo::exists(secondFile));
        QVERIFY(book->isBookDirty());
        QVERIFY(book->save());
        QVERIFY(!QFileInfo::exists(secondFile));
        QVERIFY(!packageNames(QFileInfo(secondFile).fileName()));
        QVERIFY(QFileInfo(secondStyle.filePath()).isFile());
        QVERIFY(packageNames(secondStyle.fileName()));
        QCOMPARE(page(*book, 0)->getName(), QStringLiteral("Page-1"));
        QCOMPARE(contents(*book), QStringList { "L1/L2/p1l|p2l" });
    }
};

STORIOLA_TEST(KidsShiftTest)

class KidsShiftMoveTest : public KidsShiftFixture
{
    Q_OBJECT

private slots:
    void moveRightSide()
    {
        auto book = spreadBook(3);
        ProgressHandler handler;
        QVERIFY(succeeded(book->movePage(page(*book, 0), RIGHT_PAGE, 2, RIGHT_PAGE, &handler)));
        QCOMPARE(
            contents(*book), QStringList({ "L1/L2/p1l|p2l", "R2/L3/p2r|p3l", "R3/R1/p3r|p1r" }));
    }

    // Every box keeps its text, its style and its pop-up's own text when its side moves.
    void stylesAndPopupsTravel_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("delete left side") << "delete";
        QTest::newRow("move a side") << "move";
        QTest::newRow("shift pages") << "shift";
    }

    void stylesAndPopupsTravel()
    {
        QFETCH(QString, operation);
        auto book = spreadBook(3);
        KidsBookPage* first = page(*book, 0);
        // The right side of page 1 gets a styled box with a pop-up of its own.
        first->setHTMLBody(spreadBody({ box(LEFT_BOX, "L1"),
            "<div id=\"mrvk-wq-txt-cont-900\" data-app-mrvk-wq-text-idx=\"900\" style=\"position: "
            "absolute; left: 1300px; top: 200px; width: 200px; height: 80px;\"><a "
            "id=\"mrvk-wq-anchor-900\" class=\"app-mrvk-magnify\" data-app-mrvk-magnify='{"
            "\"sourceId\":\"mrvk-wq-txt-900\",\"targetId\":\"mrvk-wq-txt-mag-900\",\"ordinal\":1}'>"
            "<div id=\"mrvk-wq-txt-900\" class=\"txt\">Styled <b>words</b></div></a></div>"
            "<div id=\"mrvk-wq-txt-mag-900\" class=\"target-mag\" "
            "data-app-mrvk-wq-text-idx=\"900\" "
            "style=\"position: absolute; left: 1300px; top: 200px;\">Own words</div>" }));
        first->setCreatedStyleSheet(first->getCreatedStyleSheet()
            + "\n#mrvk-wq-txt-900 { color: rgb(200, 0, 0); font-size: 2em; }");
        ProgressHandler handler;
        if (operation == "delete")
            QVERIFY(succeeded(book->deletePage(page(*book, 0), LEFT_PAGE, &handler)));
        else if (operation == "move")
            QVERIFY(succeeded(book->movePage(page(*book, 0), RIGHT_PAGE, 2, RIGHT_PAGE, &handler)));
        else
            QVERIFY(succeeded(book->shiftPagesLeft(
                0, LEFT_PAGE, &handler, 2, RIGHT_PAGE, QString(), QVariant())));
        // Find the styled box wherever it went.
        int found = 0;
        for (int i = 0; i < book->getPageCount(); ++i) {
            for (PageSide side : { LEFT_PAGE, RIGHT_PAGE }) {
                for (const QVariant& item : elementsData(page(*book, i), side).toList()) {
                    const QVariantMap box = item.toMap();
                    if (!box.value("content").toString().contains("Styled"))
                        continue;
                    ++found;
                    QCOMPARE(box.value("content").toString(), QString("Styled <b>words</b>"));
                    QStringList styles;
                    for (const QVariant& style : box.value("styles").toList())
                        styles << style.toMap().value("propName").toString() + ":"
                                + style.toMap().value("propValue").toString();
                    styles.sort();
                    QCOMPARE(styles, QStringList({ "color:rgb(200, 0, 0)", "font-size:2em" }));
                    QCOMPARE(box.value("target").toMap().value("content").toString(),
                        QString("Own words"));
                }
            }
        }
        QCOMPARE(found, 1);
    }

    void progressAndEndOfBook()
    {
        auto book = spreadBook(4);
        ProgressHandler handler;
        QSignalSpy maximum(&handler, &ProgressHandler::updateMaximumSignal);
        QSignalSpy progress(&handler, &ProgressHandler::updateProgressSignal);
        MessageCapture messages;
        // Past the last page means the last page; a left end side is taken as the right.
        QVERIFY(succeeded(
            book->shiftPagesLeft(1, RIGHT_PAGE, &handler, 99, LEFT_PAGE, QString(), QVariant())));
        QVERIFY(messages.warnings().contains("LEFT PAGE is not supported. Will assume right page"));
        QCOMPARE(maximum.count(), 1);
        QCOMPARE(maximum.first().first().toInt(), 2);
        QList<int> values;
        for (const QList<QVariant>& call : progress)
            values << call.first().toInt();
        QCOMPARE(values, QList<int>({ 0, 1, 2 }));
    }
};

STORIOLA_TEST(KidsShiftMoveTest)

// A page that cannot be read or changed stops the shift, and says so.
class KidsShiftFailureTest : public KidsShiftFixture
{
    Q_OBJECT

private slots:
    // A page whose script fails stops the shift before any page has changed: every side is
    // still in the book, in its place, and nothing is written or marked to be saved.
    void failingScriptStopsTheShift_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("delete a side") << "delete";
        QTest::newRow("move a side") << "move";
    }

    void failingScriptStopsTheShift()
    {
        QFETCH(QString, operation);
        // Pop-up data that is not JSON makes the page script throw.
        auto book = spreadBook(3,
            { { 2,
                "<div data-app-mrvk-wq-text-idx=\"90\" style=\"position: absolute; left: 1300px; "
                "top: 300px; width: 50px; height: 20px;\"><a id=\"broken\" "
                "class=\"app-mrvk-magnify\" "
                "data-app-mrvk-magnify=\"{broken\"><div class=\"txt\">B</div></a></div>" } });
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 20000));
        QVERIFY(book->save());
        const QMap<QString, QByteArray> saved = BookFixture::bookFiles(book->getBookFolder());
        ProgressHandler handler;
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        KidsSideShift* work = operation == "delete"
            ? book->deletePage(page(*book, 0), RIGHT_PAGE, &handler)
            : book->movePage(page(*book, 0), RIGHT_PAGE, 2, RIGHT_PAGE, &handler);
        QVERIFY(!succeeded(work));
        QCOMPARE(console.count(), 1);
        const QString message = console.first().first().toString();
        QVERIFY2(message.contains("Page-2") && message.contains("No page was changed"),
            qPrintable(message));
        QVERIFY(!book->isBookDirty());
        QCOMPARE(BookFixture::bookFiles(book->getBookFolder()), saved);
        // The failing page is looked at through its markup, since its script cannot read it.
        QCOMPARE(texts(page(*book, 0), LEFT_PAGE), QStringList { "L1" });
        QCOMPARE(texts(page(*book, 0), RIGHT_PAGE), QStringList { "R1" });
        QCOMPARE(imageNames(page(*book, 0)), QStringLiteral("p1l|p1r"));
        QCOMPARE(imageNames(page(*book, 1)), QStringLiteral("p2l|p2r"));
        const QString second = page(*book, 1)->getEditedHTML();
        QVERIFY(second.contains(">L2<") && second.contains(">R2<") && second.contains(">B<"));
        QCOMPARE(texts(page(*book, 2), LEFT_PAGE), QStringList { "L3" });
        QCOMPARE(texts(page(*book, 2), RIGHT_PAGE), QStringList { "R3" });
        QCOMPARE(imageNames(page(*book, 2)), QStringLiteral("p3l|p3r"));
    }

    void pageThatNeverLoadsStopsTheShift()
    {
        KidsPageScriptSession::setReadyTimeoutMs(300);
        auto book = spreadBook(2, { { 2, "<div id=\"test-never-ready\"></div>" } });
        ProgressHandler handler;
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        QVERIFY(!succeeded(book->deletePage(page(*book, 0), RIGHT_PAGE, &handler)));
        QCOMPARE(console.count(), 1);
        QVERIFY(console.first().first().toString().contains("No page was changed"));
        KidsPageScriptSession::setReadyTimeoutMs(30000);
        // The second page's editor never starts, so look at it through its markup.
        QCOMPARE(imageNames(page(*book, 1)), QStringLiteral("p2l|p2r"));
        QCOMPARE(texts(page(*book, 0), RIGHT_PAGE), QStringList { "R1" });
    }

    void aRefusedLoadStopsTheShiftAtOnce()
    {
        auto book = spreadBook(2, { { 2, "<div id=\"test-refused\"></div>" } });
        ProgressHandler handler;
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        LogCapture log;
        QVERIFY(!succeeded(book->deletePage(page(*book, 0), RIGHT_PAGE, &handler)));
        QCOMPARE(console.count(), 1);
        QVERIFY(console.first().first().toString().contains("No page was changed"));
        const QString errors = log.messages("ERROR").join('\n');
        QVERIFY2(
            errors.contains("was not loaded") && !errors.contains("in time"), qPrintable(errors));
        QCOMPARE(texts(page(*book, 0), RIGHT_PAGE), QStringList { "R1" });
    }

    void withoutEditorNothingMoves()
    {
        const KidsPageEditor::Factory editors = KidsPageEditor::setFactory(nullptr);
        auto book = spreadBook(2);
        ProgressHandler handler;
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        QVERIFY(!succeeded(book->deletePage(page(*book, 0), RIGHT_PAGE, &handler)));
        QVERIFY(!succeeded(book->movePage(page(*book, 0), RIGHT_PAGE, 1, RIGHT_PAGE, &handler)));
        // The move also says why it could not read the side it was to move.
        QCOMPARE(console.count(), 3);
        KidsPageEditor::setFactory(editors);
        QCOMPARE(contents(*book), QStringList({ "L1/R1/p1l|p1r", "L2/R2/p2l|p2r" }));
    }
};

STORIOLA_TEST(KidsShiftFailureTest)

// A page of any form an author's book may hold shifts as any other: its script starts, its
// sides move, and its file keeps that form; a page whose script cannot start stops the shift
// at once, in the author's words.
class KidsShiftPageFormTest : public KidsShiftFixture
{
    Q_OBJECT

private slots:
    void pagesOfAnyFormShift_data()
    {
        // Into the second page's body; what of its head is replaced, and by what.
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("replacement");
        // What its file holds, and does not hold, once the shift is saved.
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("gone");
        QTest::newRow("a page without a head")
            << QString() << "<head>[\\s\\S]*</head>" << QString() << "<body"
            << "<head";
        QTest::newRow("an inline drawing")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"drawn\" class=\"mark\" "
               "width=\"8\" height=\"8\"><rect class=\"dot\" width=\"4\" height=\"4\"/></svg>"
            << QString() << QString() << "<body" << QString();
        // Kept where it was, its attributes in their order.
        const QString policy
            = "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self' data:\"";
        QTest::newRow("a content policy of the page's own") << QString() << "<head>"
                                                            << "<head>" + policy + "/>"
                                                            << "<head>" + policy << QString();
    }

    void pagesOfAnyFormShift()
    {
        QFETCH(QString, extra);
        QFETCH(QString, head);
        QFETCH(QString, replacement);
        QFETCH(QString, kept);
        QFETCH(QString, gone);
        auto book = spreadBook(3, { { 2, extra } });
        KidsBookPage* second = page(*book, 1);
        if (!head.isEmpty()) {
            QString markup = second->getEditedHTML();
            QVERIFY(markup.contains(QRegularExpression(head)));
            second->setEditedHTML(markup.replace(QRegularExpression(head), replacement));
        }
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 20000));
        QVERIFY(book->save());
        ProgressHandler handler;
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        QVERIFY2(succeeded(book->deletePage(page(*book, 0), RIGHT_PAGE, &handler)),
            qPrintable(console.isEmpty() ? QString() : console.first().first().toString()));
        QCOMPARE(contents(*book), QStringList({ "L1/L2/p1l|p2l", "R2/L3/p2r|p3l", "R3//p3r|-" }));
        QVERIFY(book->save());
        const QString file = QString::fromUtf8(readFile(page(*book, 1)->getHTMLPath()));
        QVERIFY2(file.contains(kept), qPrintable(file));
        QVERIFY2(gone.isEmpty() || !file.contains(gone), qPrintable(file));
    }

    void aPageWhoseScriptCannotStartStopsTheShiftAtOnce()
    {
        auto book = spreadBook(2, { { 2, "<div id=\"test-no-scripts\"></div>" } });
        ProgressHandler handler;
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        LogCapture log;
        QVERIFY(!succeeded(book->deletePage(page(*book, 0), RIGHT_PAGE, &handler)));
        QCOMPARE(console.count(), 1);
        const QString message = console.first().first().toString();
        QVERIFY2(message.contains("Page-2 could not be opened for editing")
                && message.contains("No page was changed"),
            qPrintable(message));
        // Told once the page had loaded, not at the end of the time its script had to start.
        QVERIFY(!log.messages("ERROR").join('\n').contains("in time"));
        QCOMPARE(texts(page(*book, 0), RIGHT_PAGE), QStringList { "R1" });
    }
};

STORIOLA_TEST(KidsShiftPageFormTest)

#include "tst_kidsshift.moc"
