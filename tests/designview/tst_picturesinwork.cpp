// A page shown while its picture is still being prepared: the view shows the page at once,
// the event loop keeps turning, and the picture is drawn once it is ready.

#include "KidsBookDesignFixture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/ComicDesignView.h"
#include "designview/PreviewTab.h"
#include "foundation/WQQWebView.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/ComicBook.h"
#include "model/HeldWorker.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "runners/RunnerFixture.h"

#include <QTest>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWidget>

#include <functional>
#include <memory>

using namespace Velbin;

namespace {

const int WAIT_MS = 30000;
// The held worker goes on by itself after this, well before a view that waited for the
// picture would give up waiting: such a view returns only once the worker has gone on.
const int HOLD_LATEST_MS = 12000;

// Counts the turns of the event loop: a timer of no interval fires on every turn.
class LoopTurns
{
public:
    LoopTurns()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { ++m_turns; });
        m_timer.start(0);
    }
    // Whether the loop turns: many more turns come while the test waits.
    bool turn() const
    {
        const int before = m_turns;
        return QTest::qWaitFor([&] { return m_turns > before + 20; }, WAIT_MS);
    }

private:
    QTimer m_timer;
    int m_turns = 0;
};

} // namespace

class PicturesInWorkTest : public KidsBookDesignFixture
{
    Q_OBJECT

private:
    // The view is shown while the worker holds the page's picture back: it returns before the
    // picture is made, without it; the loop keeps turning; once the worker goes on, the
    // picture is drawn in the colour.
    void showsThePictureOnceReady(HeldWorker& held, Page* page, const std::function<bool()>& show,
        const std::function<QColor()>& shown, const QColor& colour)
    {
        QVERIFY(!page->isScaled());
        LoopTurns loop;
        QVERIFY(show());
        QVERIFY2(!held.isReleased(), "showing the page waited for its picture");
        QVERIFY(!page->isScaled());
        QVERIFY(loop.turn());
        QVERIFY(!RunnerFixture::isNear(shown(), colour));
        held.release();
        QTRY_VERIFY_WITH_TIMEOUT(page->isScaled(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(RunnerFixture::isNear(shown(), colour), WAIT_MS);
    }

    // A picture larger than a page image may be, prepared before the book uses it.
    QString largePicture(const QColor& colour)
    {
        const QString picture = freshFolder(m_dir) + "/art.png";
        return BookFixture::writeImage(picture, BookFixture::plainImage(QSize(2400, 3000), colour))
            ? picture
            : QString();
    }

private slots:
    void cleanup()
    {
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

    void aChildrensPageInItsDesignView_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("side");
        QTest::newRow("single page") << int(BOOKLAYOUT_SINGLEPAGE) << int(LEFT_PAGE);
        QTest::newRow("right side of a spread")
            << int(BOOKLAYOUT_DOUBLEPAGESPREAD) << int(RIGHT_PAGE);
    }

    void aChildrensPageInItsDesignView()
    {
        QFETCH(int, layout);
        QFETCH(int, side);
        KidsBookPage* page = newPage(LayoutType(layout), QString());
        HeldWorker held(freshFolder(m_dir), HOLD_LATEST_MS);
        QVERIFY(held.isHolding());
        const QString picture = largePicture(Qt::blue);
        page->updateImagePath(PageSide(side), picture, "p-", QRect());
        showsThePictureOnceReady(
            held, page, [&] { return show(page); },
            [&] { return shownColour(PageSide(side), LayoutType(layout)); }, Qt::blue);
    }

    void aComicPageInItsDesignViewAndPreview()
    {
        const QString folder = freshFolder(m_dir);
        std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->createBook(
            BookFixture::metadata(COMIC_BOOK), folder + "/book"));
        QVERIFY(book);
        HeldWorker held(folder, HOLD_LATEST_MS);
        QVERIFY(held.isHolding());
        Page* page = book->insertImagePage(COMIC_BOOK, 0);
        page->updateImagePath(largePicture(Qt::red), "p-", QRect());
        ComicDesignView view;
        view.resize(1400, 1000);
        QWidget container;
        PreviewTab preview(&container);
        preview.getWebView()->resize(1400, 1000);
        const auto picture = [](QWebFrame* frame) {
            return centreColour(frame->findFirstElement("img.singlePage"));
        };
        showsThePictureOnceReady(
            held, page,
            [&] {
                preview.loadContentFromPage(page);
                return view.setPageAndUpdateView(page);
            },
            [&] { return picture(DesignView::getDesignHtmlFrame(view.webView())); }, Qt::red);
        QTRY_VERIFY_WITH_TIMEOUT(
            RunnerFixture::isNear(picture(preview.getWebView()->page()->mainFrame()), Qt::red),
            WAIT_MS);
    }
};

STORIOLA_TEST(PicturesInWorkTest)

#include "tst_picturesinwork.moc"
