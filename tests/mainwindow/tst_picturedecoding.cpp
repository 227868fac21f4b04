// What the page manager decodes of page pictures: nothing when a book is opened (sizes come
// from the headers, thumbnails from their files), each added picture once and on the image
// worker, and nothing of a picture beyond the pixel limit.

#include "PageManagerFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/KidsBookDesignView.h"
#include "foundation/ImageUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/UnsavedFiles.h"
#include "foundation/WQQWebView.h"
#include "layout/Layout.h"
#include "layout/ThumbnailJob.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/ConfirmationDialog.h"
#include "mainwindow/FileBrowserTree.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/HeldThumbnailFile.h"
#include "model/HeldWorker.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"
#include "runners/RunnerFixture.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWaitCondition>
#include <QWebElement>
#include <QWebFrame>

#include <memory>

using namespace Velbin;
using PageManagerFixture::Manager;

namespace {

const int WAIT_MS = 60000;

// The decodes of pictures while it lives: the files, and which of them the GUI thread decoded.
// Gated, it holds every decoding on another thread (the picture worker's) once it is noted,
// until open() (or, at the latest, WAIT_MS later, so that nothing waits for ever): what is
// made of pictures meanwhile waits for it, while the GUI thread goes on.
class Decodes
{
public:
    explicit Decodes(bool gated = false)
        : m_gated(gated)
    {
        m_previous = ImageUtils::setDecodeObserver([this](const QString& path) {
            QMutexLocker locker(&m_mutex);
            m_all << path;
            if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
                m_onGuiThread << path;
                return;
            }
            QDeadlineTimer latest(WAIT_MS);
            while (m_gated && m_opened.wait(&m_mutex, latest)) { }
        });
    }
    ~Decodes()
    {
        open();
        ImageUtils::setDecodeObserver(m_previous);
    }
    void open()
    {
        QMutexLocker locker(&m_mutex);
        m_gated = false;
        m_opened.wakeAll();
    }
    int count() const
    {
        QMutexLocker locker(&m_mutex);
        return m_all.size();
    }

    QStringList all() const
    {
        QMutexLocker locker(&m_mutex);
        return m_all;
    }
    QStringList onGuiThread() const
    {
        QMutexLocker locker(&m_mutex);
        return m_onGuiThread;
    }
    // The decoded files that are pictures, not thumbnail files.
    QStringList pictures() const
    {
        QStringList found;
        for (const QString& path : all()) {
            if (!QFileInfo(path).completeBaseName().endsWith(QLatin1String("_thumb")))
                found << path;
        }
        return found;
    }

private:
    ImageUtils::DecodeObserver m_previous;
    mutable QMutex m_mutex;
    QWaitCondition m_opened;
    bool m_gated;
    QStringList m_all;
    QStringList m_onGuiThread;
};

// A picture with some detail, as artwork has.
QImage artwork(const QSize& size, int hue)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor::fromHsv(hue, 120, 230));
    painter.setBrush(QColor::fromHsv((hue + 180) % 360, 200, 120));
    painter.drawEllipse(picture.rect().adjusted(20, 20, -20, -20));
    return picture;
}

// Whether the view draws a picture on its page: the centre of the page's picture is neither
// left transparent nor white.
bool drawsPicture(KidsBookDesignView& view)
{
    QWebFrame* frame = DesignView::getDesignHtmlFrame(view.getWebView());
    QWebElement element = frame ? frame->findFirstElement("#page-img") : QWebElement();
    if (element.isNull() || element.geometry().isEmpty())
        return false;
    QImage image(element.geometry().size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    element.render(&painter);
    painter.end();
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    return centre.alpha() == 255 && centre != QColor(Qt::white);
}

// The colour of the ellipse in the middle of page i's picture on the side (see artwork and
// savedBook).
QColor ellipseOf(int page, PageSide side)
{
    return QColor::fromHsv((40 * (2 * page + int(side)) % 360 + 180) % 360, 200, 120);
}

// What a spread page's row shows in the middle of its side.
QColor shownSide(FileBrowserTree* tree, Page* page, PageSide side)
{
    const QImage shown = tree->pageIcon(page).pixmap(200).toImage();
    return shown.pixelColor(
        side == LEFT_PAGE ? shown.width() / 4 : 3 * shown.width() / 4, shown.height() / 2);
}

QMap<QString, QDateTime> thumbnailTimes(const QString& folder)
{
    QMap<QString, QDateTime> times;
    for (const QFileInfo& file : QDir(folder).entryInfoList({ "*_thumb.*" }, QDir::Files))
        times.insert(file.fileName(), file.lastModified());
    return times;
}

} // namespace

class PictureDecodingTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The saved book opened by a page manager whose list is on screen, in the icon view.
    static FixedLayoutBook* listed(Manager& manager, const QString& opf)
    {
        manager.dock->resize(300, 700);
        manager.dock->show();
        if (!QTest::qWaitForWindowExposed(manager.dock.get()))
            return nullptr;
        manager.controller->openBookAction(opf);
        manager.call("showThumbnailView");
        return manager.controller->getBook();
    }

    // A saved children's book of two (or more) pages of 1920 x 1200 pictures (a picture a
    // side); its package path.
    QString savedBook(LayoutType layout, int pages = 2)
    {
        BookMetadata record
            = PageManagerFixture::metadata(KIDS_BOOK, ORIENTATION_LANDSCAPE, layout);
        record.originalWidth = 1920;
        record.originalHeight = 1200;
        const QString folder = freshFolder(m_dir);
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->createBook(record, folder));
        const bool spread = layout == BOOKLAYOUT_DOUBLEPAGESPREAD;
        const QSize size = spread ? QSize(960, 1200) : QSize(1920, 1200);
        for (int i = 0; i < pages; ++i) {
            Page* page = book->insertImagePage(KIDS_BOOK, i);
            for (int side = 0; side < (spread ? 2 : 1); ++side) {
                const QString picture = folder + QStringLiteral("-art/p%1-%2.jpg").arg(i).arg(side);
                QDir().mkpath(QFileInfo(picture).absolutePath());
                artwork(size, 40 * (2 * i + side) % 360).save(picture, "JPG");
                page->getLayout()->updateImagePath(picture, QString(), QRect(), PageSide(side));
            }
        }
        if (!QTest::qWaitFor(
                [&book] { return !ScaleImageThread::isProcessing() && book->isSaveEnabled(); },
                WAIT_MS)
            || !book->save())
            return QString();
        return book->getOPFFilePath();
    }

private slots:
    void openingDecodesNoPagePicture_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("stale");
        QTest::newRow("single pages") << int(BOOKLAYOUT_SINGLEPAGE) << false;
        QTest::newRow("spreads") << int(BOOKLAYOUT_DOUBLEPAGESPREAD) << false;
        QTest::newRow("a thumbnail older than its picture") << int(BOOKLAYOUT_SINGLEPAGE) << true;
    }

    void openingDecodesNoPagePicture()
    {
        QFETCH(int, layout);
        QFETCH(bool, stale);
        const QString opf = savedBook(LayoutType(layout));
        QVERIFY(!opf.isEmpty());
        const QString images = QFileInfo(opf).absolutePath() + "/html/scaled-images";
        const QStringList pictures
            = QDir(images).entryList({ "*.jpg" }, QDir::Files).filter(QRegExp("^p\\d-\\d\\.jpg$"));
        QCOMPARE(pictures.size(), layout == BOOKLAYOUT_DOUBLEPAGESPREAD ? 4 : 2);
        QStringList expected;
        if (stale) {
            // The author changed the first picture after its thumbnail was made.
            const QString first = images + "/" + pictures.first();
            QFile file(first);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(
                QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
            expected << first;
        }
        const QMap<QString, QDateTime> thumbnails = thumbnailTimes(images);
        QCOMPARE(thumbnails.size(), pictures.size());

        Decodes decodes;
        Manager manager;
        manager.controller->openBookAction(opf);
        FixedLayoutBook* book = manager.controller->getBook();
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), 2);
        for (int i = 0; i < 2; ++i) {
            Layout* pageLayout = book->getPage(unsigned(i))->getLayout();
            QVERIFY(!BookFixture::madeThumbnail(book->getPage(unsigned(i))).isNull());
            QCOMPARE(pageLayout->getImageSize(LEFT_PAGE),
                layout == BOOKLAYOUT_DOUBLEPAGESPREAD ? QSize(960, 1200) : QSize(1920, 1200));
        }
        QCOMPARE(decodes.pictures(), expected);
        // Thumbnail files that are up to date are not written again.
        QCOMPARE(thumbnailTimes(images), thumbnails);
    }

    void theListDecodesOnlyTheThumbnailsOnScreen()
    {
        const int pages = 12;
        const QString opf = savedBook(BOOKLAYOUT_SINGLEPAGE, pages);
        QVERIFY(!opf.isEmpty());
        const auto thumbnailOf = [](const QStringList& decoded, int page) {
            return !decoded.filter(QRegExp(QStringLiteral("/p%1-0_thumb\\.").arg(page))).isEmpty();
        };

        Decodes decodes;
        Manager manager;
        manager.dock->resize(300, 600);
        manager.dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(manager.dock.get()));
        manager.controller->openBookAction(opf);
        QVERIFY(manager.controller->getBook());
        QCOMPARE(manager.tree()->topLevelItem(0)->childCount(), pages);
        QTRY_VERIFY_WITH_TIMEOUT(thumbnailOf(decodes.all(), 0), WAIT_MS);
        const QStringList shown = decodes.all();
        QCOMPARE(decodes.pictures(), QStringList());
        QVERIFY2(shown.size() < pages / 2, qPrintable(shown.join(QLatin1Char(' '))));
        QVERIFY(!thumbnailOf(shown, pages - 1));

        // Scrolled to, the last page shows its own.
        manager.tree()->scrollToItem(manager.row(pages - 1));
        QTRY_VERIFY_WITH_TIMEOUT(thumbnailOf(decodes.all(), pages - 1), WAIT_MS);
        QCOMPARE(decodes.pictures(), QStringList());
    }

    // A book whose pictures lack their thumbnail files is shown from thumbnails the worker
    // makes, held outside the book: opened, listed, shown in a view and closed without a
    // save, it leaves its folder as it was. Its save writes them beside their pictures.
    void missingThumbnailsAreMadeOutsideTheBook()
    {
        const QString opf = savedBook(BOOKLAYOUT_SINGLEPAGE);
        QVERIFY(!opf.isEmpty());
        const QString folder = QFileInfo(opf).absolutePath();
        QDir images(folder + "/html/scaled-images");
        const QStringList thumbnails = images.entryList({ "*_thumb.*" }, QDir::Files);
        QCOMPARE(thumbnails.size(), 2);
        for (const QString& name : thumbnails)
            QVERIFY(images.remove(name));
        const QMap<QString, QByteArray> before = BookFixture::bookFiles(folder);

        for (const bool save : { false, true }) {
            Decodes decodes;
            Manager manager;
            manager.dock->resize(300, 600);
            manager.dock->show();
            QVERIFY(QTest::qWaitForWindowExposed(manager.dock.get()));
            manager.controller->openBookAction(opf);
            FixedLayoutBook* book = manager.controller->getBook();
            QVERIFY(book);
            FileBrowserTree* tree = manager.tree();
            const qint64 plain = manager.row(0)->icon(0).cacheKey();
            tree->viewport()->repaint();
            for (int i = 0; i < 2; ++i)
                QCOMPARE(tree->pageIcon(book->getPage(unsigned(i))).cacheKey(), plain);
            KidsBookDesignView view;
            view.resize(1400, 1000);
            QVERIFY(view.setPageAndUpdateView(book->getPage(0)));

            for (int i = 0; i < 2; ++i) {
                Page* page = book->getPage(unsigned(i));
                QTRY_VERIFY_WITH_TIMEOUT(tree->pageIcon(page).cacheKey() != plain, WAIT_MS);
            }
            // The view is shown its page's thumbnail once it is made.
            QTRY_VERIFY_WITH_TIMEOUT(drawsPicture(view), WAIT_MS);
            QCOMPARE(decodes.pictures().size(), 2);
            QCOMPARE(decodes.onGuiThread(), QStringList());
            QCOMPARE(BookFixture::bookFiles(folder), before);
            // A save, made for a change of the author's, writes the thumbnails as well.
            if (save)
                QVERIFY(book->save());
            QVERIFY(manager.controller->closeBook(false, false));
            QVERIFY(!manager.controller->getBook());
            if (!save)
                QCOMPARE(BookFixture::bookFiles(folder), before);
        }
        QCOMPARE(images.entryList({ "*_thumb.*" }, QDir::Files), thumbnails);
        for (const QString& name : thumbnails)
            QCOMPARE(QImage(images.filePath(name)).size(), QSize(1000, 625));
    }

    // A book whose pictures lack their thumbnail files is shown while the worker makes them:
    // Delete Page is offered at once all the same, as the author clicks it, and the page goes
    // and is saved. The thumbnail file in work for its picture, let go only then, is dropped
    // (none beside the picture, none where the book holds it, nothing left of it), and the
    // other pages' thumbnails come.
    void deletePageIsOfferedWhileThumbnailFilesAreMade()
    {
        const int pages = 4;
        const QString opf = savedBook(BOOKLAYOUT_SINGLEPAGE, pages);
        QVERIFY(!opf.isEmpty());
        QDir images(QFileInfo(opf).absolutePath() + "/html/scaled-images");
        for (const QString& name : images.entryList({ "*_thumb.*" }, QDir::Files))
            QVERIFY(images.remove(name));
        const QStringList before = images.entryList(QDir::Files | QDir::Hidden | QDir::System);
        const QString doomed = images.filePath("p0-0.jpg");

        HeldThumbnailFile held(doomed, WAIT_MS);
        Manager manager;
        FixedLayoutBook* book = listed(manager, opf);
        QVERIFY(book);
        QVERIFY(held.isHolding(WAIT_MS));
        const QString heldPlace = UnsavedFiles::heldFile(QFileUtils::getThumbFileName(doomed));
        QVERIFY(!heldPlace.isEmpty());
        FileBrowserTree* tree = manager.tree();
        const qint64 plain = manager.row(0)->icon(0).cacheKey();

        // Whatever comes is noted and closed: the question, or a notice that holds it off.
        QString offered;
        DialogAnswerer answers({ DialogAnswerer::Answer([&offered](QWidget* dialog) {
            offered = QString::fromLatin1(dialog->metaObject()->className());
            static_cast<QDialog*>(dialog)->accept();
        }) });
        QSignalSpy deleted(manager.dock.get(), &BookManagerDock::pagesDeleted);
        manager.select(book->getPage(0));
        QTest::mouseClick(
            manager.dock->findChild<QToolButton*>(QStringLiteral("tbDeletePageButton")),
            Qt::LeftButton);
        QVERIFY(answers.done());
        QCOMPARE(offered, QStringLiteral("DeleteConfirmationBox"));
        QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, WAIT_MS);
        QCOMPARE(book->getPageCount(), pages - 1);
        QVERIFY(!book->isBookDirty());
        QCOMPARE(PageManagerFixture::savedPages(book), pages - 1);
        QVERIFY2(held.isHolding(0), "the deletion waited for the thumbnail file");

        held.release();
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
        QVERIFY(!held.wasLetGoLate());
        QVERIFY(!QFileInfo::exists(heldPlace));
        // The pictures stay; only thumbnails of the other pages' pictures may have joined
        // them, written by the save.
        for (const QString& name : images.entryList(QDir::Files | QDir::Hidden | QDir::System))
            QVERIFY2(before.contains(name)
                    || (name.contains("_thumb.") && !name.startsWith(QLatin1String("p0-"))),
                qPrintable(name));
        for (int i = 0; i < book->getPageCount(); ++i) {
            Page* page = book->getPage(unsigned(i));
            QTRY_VERIFY_WITH_TIMEOUT(tree->pageIcon(page).cacheKey() != plain, WAIT_MS);
        }
    }

    // A book that names a picture no view draws (a TIFF) is listed at once while the
    // worker is held on other work: its row shows a plain page, the event loop keeps turning,
    // and the converted copy's thumbnail takes its place once the worker goes on. The book
    // folder stays as it was.
    void aRowIsListedBeforeItsPictureIsConverted()
    {
        const QString opf = savedBook(BOOKLAYOUT_SINGLEPAGE);
        QVERIFY(!opf.isEmpty());
        const QString folder = QFileInfo(opf).absolutePath();
        const QString jpeg = folder + "/html/scaled-images/p0-0.jpg";
        QVERIFY(QFile::remove(jpeg));
        QVERIFY(QFile::remove(QFileUtils::getThumbFileName(jpeg)));
        QCOMPARE(RunnerFixture::writeTiff(folder + "/html/scaled-images/p0-0.tif", { Qt::magenta },
                     false, QSize(960, 600)),
            QString());
        int named = 0;
        for (const QFileInfo& css :
            QDir(folder + "/html").entryInfoList({ "*.css" }, QDir::Files)) {
            QString text = QString::fromUtf8(readFile(css.filePath()));
            if (!text.contains("p0-0.jpg"))
                continue;
            QVERIFY(writeFile(css.filePath(), text.replace("p0-0.jpg", "p0-0.tif").toUtf8()));
            ++named;
        }
        QCOMPARE(named, 1);
        const QMap<QString, QByteArray> before = BookFixture::bookFiles(folder);

        HeldWorker held(freshFolder(m_dir), WAIT_MS / 3);
        QVERIFY(held.isHolding());
        Manager manager;
        manager.dock->resize(300, 600);
        manager.dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(manager.dock.get()));
        QTimer turns;
        int turned = 0;
        connect(&turns, &QTimer::timeout, [&turned] { ++turned; });
        turns.start(0);
        manager.controller->openBookAction(opf);
        FixedLayoutBook* book = manager.controller->getBook();
        QVERIFY(book);
        Page* page = book->getPage(0);
        QVERIFY2(!held.isReleased(), "listing the page waited for its picture");
        QVERIFY(!page->isScaled());
        // A save now would name a copy not made yet.
        QVERIFY(!book->isSaveEnabled());
        FileBrowserTree* tree = manager.tree();
        const qint64 plain = manager.row(0)->icon(0).cacheKey();
        tree->viewport()->repaint();
        QCOMPARE(tree->pageIcon(page).cacheKey(), plain);
        const int listed = turned;
        QTRY_VERIFY(turned > listed + 20);

        held.release();
        QTRY_VERIFY_WITH_TIMEOUT(tree->pageIcon(page).cacheKey() != plain, WAIT_MS);
        QVERIFY(!page->getImagePath().endsWith(".tif"));
        QTRY_VERIFY(book->isSaveEnabled());
        const QImage thumbnail = BookFixture::madeThumbnail(page).toImage();
        QVERIFY(RunnerFixture::isNear(
            thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2), Qt::magenta));
        QCOMPARE(BookFixture::bookFiles(folder), before);
    }

    void addingAPictureDecodesItOnceOnTheWorker_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::newRow("prepared") << QSize(2400, 3600) << "large.jpg";
        QTest::newRow("used as it is") << QSize(1200, 1600) << "fits.png";
    }

    void addingAPictureDecodesItOnceOnTheWorker()
    {
        QFETCH(QSize, size);
        QFETCH(QString, name);
        Manager manager;
        FixedLayoutBook* book = manager.open(PageManagerFixture::metadata(KIDS_BOOK));
        QVERIFY(book);
        const QString picture = manager.path("in/" + name);
        QDir().mkpath(manager.path("in"));
        QVERIFY(artwork(size, 200).save(picture));

        Decodes decodes;
        QCOMPARE(manager.addPagesToBook({ picture }, false, 0), 1);
        QCOMPARE(book->getPageCount(), 1);
        Page* page = book->getPage(0);
        const QPixmap thumbnail = BookFixture::madeThumbnail(page);
        QCOMPARE(qMax(thumbnail.width(), thumbnail.height()), 200);
        QVERIFY(QFileInfo::exists(QFileUtils::getThumbFileName(page->getImagePath())));
        QCOMPARE(decodes.all(), QStringList { picture });
        QCOMPARE(decodes.onGuiThread(), QStringList());
    }

    // The page list never reads a picture while it paints: each row shows a plain page, and
    // the painting is done while the picture worker is still held on the first thumbnail it
    // reads; once the worker goes on, each row shows its page's pictures side by side, read
    // from their thumbnail files.
    void theListPaintsWhileThumbnailsAreMade()
    {
        const int pages = 3;
        const QString opf = savedBook(BOOKLAYOUT_DOUBLEPAGESPREAD, pages);
        QVERIFY(!opf.isEmpty());
        Manager manager;
        FixedLayoutBook* book = listed(manager, opf);
        QVERIFY(book);
        FileBrowserTree* tree = manager.tree();
        const qint64 plain = manager.row(0)->icon(0).cacheKey();

        Decodes decodes(true);
        tree->viewport()->repaint();
        QTRY_COMPARE_WITH_TIMEOUT(decodes.count(), 1, WAIT_MS);
        tree->viewport()->repaint();
        for (int i = 0; i < pages; ++i)
            QCOMPARE(tree->pageIcon(book->getPage(unsigned(i))).cacheKey(), plain);
        QCOMPARE(decodes.count(), 1);

        decodes.open();
        for (int i = 0; i < pages; ++i) {
            Page* page = book->getPage(unsigned(i));
            QTRY_VERIFY_WITH_TIMEOUT(tree->pageIcon(page).cacheKey() != plain, WAIT_MS);
            QCOMPARE(tree->pageIcon(page).pixmap(200).size(), QSize(200, 125));
            for (const PageSide side : { LEFT_PAGE, RIGHT_PAGE })
                QVERIFY(RunnerFixture::isNear(shownSide(tree, page, side), ellipseOf(i, side)));
        }
        QCOMPARE(decodes.onGuiThread(), QStringList());
        QCOMPARE(decodes.pictures(), QStringList());
    }

    // A page whose picture changed keeps showing its last thumbnail while the new one is made.
    void aChangedPageShowsItsLastThumbnailMeanwhile()
    {
        const QString opf = savedBook(BOOKLAYOUT_DOUBLEPAGESPREAD);
        QVERIFY(!opf.isEmpty());
        Manager manager;
        FixedLayoutBook* book = listed(manager, opf);
        QVERIFY(book);
        FileBrowserTree* tree = manager.tree();
        Page* page = book->getPage(0);
        const QColor old = ellipseOf(0, LEFT_PAGE);
        QTRY_VERIFY_WITH_TIMEOUT(
            RunnerFixture::isNear(shownSide(tree, page, LEFT_PAGE), old), WAIT_MS);
        const QString other = manager.path("in/other.jpg");
        QDir().mkpath(manager.path("in"));
        QVERIFY(artwork(QSize(960, 1200), 300).save(other));

        Decodes decodes(true);
        page->getLayout()->updateImagePath(other, QString(), QRect(), LEFT_PAGE);
        tree->viewport()->repaint();
        QTRY_COMPARE_WITH_TIMEOUT(decodes.count(), 1, WAIT_MS);
        tree->viewport()->repaint();
        QVERIFY(RunnerFixture::isNear(shownSide(tree, page, LEFT_PAGE), old));
        QVERIFY(RunnerFixture::isNear(shownSide(tree, page, RIGHT_PAGE), ellipseOf(0, RIGHT_PAGE)));

        decodes.open();
        const QColor now = QColor::fromHsv(120, 200, 120);
        QTRY_VERIFY_WITH_TIMEOUT(
            RunnerFixture::isNear(shownSide(tree, page, LEFT_PAGE), now), WAIT_MS);
        QVERIFY(RunnerFixture::isNear(shownSide(tree, page, RIGHT_PAGE), ellipseOf(0, RIGHT_PAGE)));
        QCOMPARE(decodes.onGuiThread(), QStringList());
    }

    // The thumbnails asked for a book that closes are dropped: the one the worker reads goes
    // no further, the others are never read, and the book folder stays as it was.
    void aClosedBooksThumbnailsAreDropped()
    {
        const QString opf = savedBook(BOOKLAYOUT_DOUBLEPAGESPREAD, 3);
        QVERIFY(!opf.isEmpty());
        const QString folder = QFileInfo(opf).absolutePath();
        const QMap<QString, QByteArray> before = BookFixture::bookFiles(folder);
        Manager manager;
        QPointer<FixedLayoutBook> book = listed(manager, opf);
        QVERIFY(book);

        Decodes decodes(true);
        manager.tree()->viewport()->repaint();
        QTRY_COMPARE_WITH_TIMEOUT(decodes.count(), 1, WAIT_MS);
        QVERIFY(manager.controller->closeBook(false, false));
        QTRY_VERIFY(!book);
        decodes.open();
        // Work queued after the book's runs after whatever of it is left.
        QObject owner;
        bool ran = false;
        ScaleImageThread::queue(std::make_shared<ThumbnailJob>(ThumbnailRecipe(), &owner, nullptr,
            [&ran](const QImage& /*thumbnail*/, const QString& /*problem*/, const Refusal&) {
                ran = true;
            }));
        QTRY_VERIFY_WITH_TIMEOUT(ran, WAIT_MS);
        QCOMPARE(decodes.count(), 1);
        QCOMPARE(BookFixture::bookFiles(folder), before);
    }

    void anOversizePictureIsRefusedUnread()
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(1));
        const QString huge = manager.path("in/huge.jpg");
        QVERIFY(writeFile(huge, jpegClaiming(QSize(30000, 30000))));
        QString warning;
        DialogAnswerer answers(
            { DialogAnswerer::Answer("ConfirmationDialog", [&warning](QWidget* dialog) {
                warning = static_cast<ConfirmationDialog*>(dialog)->text();
                static_cast<ConfirmationDialog*>(dialog)->accept();
            }) });
        // The rows on screen have made their thumbnails before.
        manager.tree()->grab();
        QVERIFY(!BookFixture::madeThumbnail(book->getPage(0)).isNull());
        Decodes decodes;
        manager.addPages(false, { huge }, INSERT_AT_END);
        QVERIFY(answers.done());
        QCOMPARE(book->getPageCount(), 1);
        QCOMPARE(decodes.all(), QStringList());
        QVERIFY2(warning.contains("have more than 100 million pixels"), qPrintable(warning));
        QVERIFY2(warning.contains(huge), qPrintable(warning));
    }
};

STORIOLA_TEST(PictureDecodingTest)

#include "tst_picturedecoding.moc"
