// TIFF pictures as children's pages: the design view draws no TIFF, so every way a TIFF
// becomes a page (a single picture, a side of a spread, the pages of a multi-page TIFF, a
// saved book that still names one) ends with a page picture and a thumbnail the view draws.

#include "KidsBookDesignFixture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "layout/Layout.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/PageInsertion.h"
#include "runners/RunnerFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>

using namespace Velbin;

namespace {

const int WAIT_MS = 30000;
const QSize PICTURE_SIZE(600, 800);

// The format the file's bytes are in, whatever its name says.
QByteArray contentFormat(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

// Why the page's picture or its thumbnail is not in a format the views draw; empty when both
// are.
QString undrawable(Page* page, PageSide side)
{
    const QString picture = page->getLayout()->getImagePath(side);
    for (const QString& file : { picture, QFileUtils::getThumbFileName(picture) }) {
        const QByteArray format = contentFormat(file);
        const QString suffix = QFileInfo(file).suffix();
        if ((format != "jpeg" && format != "png") || (suffix != "jpg" && suffix != "png"))
            return QStringLiteral("%1 holds %2").arg(file, QString::fromLatin1(format));
    }
    return QString();
}

// An insertion as the page manager runs it, without its dialog.
class Unattended : public PageInsertion::Progress
{
public:
    void setText(const QString& /*text*/) override { }
    void setRange(int /*minimum*/, int /*maximum*/) override { }
    void setValue(int /*value*/) override { }
    void setCancellable(bool /*cancellable*/) override { }
    bool isCancelled() override { return false; }
};

bool preparationsDone()
{
    return QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS);
}

} // namespace

class KidsTiffPagesTest : public KidsBookDesignFixture
{
    Q_OBJECT

private:
    // A saved book of one page whose picture is then a TIFF, as an older book names it: the
    // TIFF lies at tiffPath (relative to the page's folder) and the page's picture folder at
    // pictureFolder (a link there is made by the caller). The book is not open.
    QString olderBookNamingATiff(const QString& folder, const QString& tiffPath, QString* pictures)
    {
        m_view.reset();
        m_book = KidsFixture::newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 800);
        auto* page = qobject_cast<KidsBookPage*>(m_book->insertImagePage(KIDS_BOOK, 0));
        page->updateImagePath(
            LEFT_PAGE, KidsFixture::image(freshFolder(m_dir), "art"), QString(), QRect());
        if (!preparationsDone() || !m_book->save())
            return QString();
        const QString png = page->getImagePath(LEFT_PAGE);
        *pictures = QFileInfo(png).absolutePath();
        const QString pageFolder = QFileInfo(page->getHTMLPath()).absolutePath();
        m_book.reset();
        if (!RunnerFixture::writeTiff(
                pageFolder + "/" + tiffPath, { Qt::magenta }, false, PICTURE_SIZE)
                 .isEmpty()
            || !QFile::remove(png) || !QFile::remove(QFileUtils::getThumbFileName(png)))
            return QString();
        QDirIterator styleSheets(folder, { "*.css" }, QDir::Files, QDirIterator::Subdirectories);
        while (styleSheets.hasNext()) {
            const QString path = styleSheets.next();
            QString text = QString::fromUtf8(readFile(path));
            const QString named = QDir(QFileInfo(path).absolutePath()).relativeFilePath(png);
            if (text.contains(named))
                writeFile(path, text.replace(named, tiffPath).toUtf8());
        }
        return folder + "/content.opf";
    }

    // The first page of the book, shown in the design view, draws the colour on the side.
    void showsColour(PageSide side, LayoutType layout, const QColor& colour)
    {
        auto* page = qobject_cast<KidsBookPage*>(m_book->getPage(0));
        QVERIFY(page);
        QVERIFY(show(page));
        QTRY_VERIFY_WITH_TIMEOUT(RunnerFixture::isNear(shownColour(side, layout), colour), WAIT_MS);
    }

private slots:
    void aTiffPictureBecomesAPictureTheViewDraws_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("side");
        QTest::newRow("single page") << int(BOOKLAYOUT_SINGLEPAGE) << int(LEFT_PAGE);
        QTest::newRow("right side of a spread")
            << int(BOOKLAYOUT_DOUBLEPAGESPREAD) << int(RIGHT_PAGE);
    }

    void aTiffPictureBecomesAPictureTheViewDraws()
    {
        QFETCH(int, layout);
        QFETCH(int, side);
        KidsBookPage* page = newPage(LayoutType(layout), QString());
        const QString tiff = freshFolder(m_dir) + "/scan.tif";
        QCOMPARE(RunnerFixture::writeTiff(tiff, { Qt::red }, false, PICTURE_SIZE), QString());
        page->updateImagePath(PageSide(side), tiff, QString(), QRect());
        QVERIFY(preparationsDone());
        QCOMPARE(undrawable(page, PageSide(side)), QString());
        showsColour(PageSide(side), LayoutType(layout), Qt::red);
    }

    void theMultiPageTiffImportGivesPicturesTheViewDraws()
    {
        m_view.reset();
        m_book = KidsFixture::newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1200, 800);
        const QString tiff = freshFolder(m_dir) + "/scans.tiff";
        // Compressed as JPEG, the pages are YCbCr and go through the RGBA converter.
        QCOMPARE(
            RunnerFixture::writeTiff(tiff, { Qt::blue, Qt::green }, true, PICTURE_SIZE), QString());
        PageInsertion insertion(m_book.get());
        Unattended progress;
        const PageInsertion::Outcome outcome
            = insertion.insertFiles({ tiff }, 0, INSERT_AT_END, &progress);
        QCOMPARE(outcome.placedImages, 2);
        QVERIFY(preparationsDone());
        for (int i = 0; i < 2; ++i)
            QCOMPARE(undrawable(m_book->getPage(unsigned(i)), LEFT_PAGE), QString());
        showsColour(LEFT_PAGE, BOOKLAYOUT_SINGLEPAGE, Qt::blue);
    }

    // A book whose page names a TIFF picture, as one saved before such pictures were
    // converted: opened, it shows a converted copy, which its save writes into the book, and
    // saved, it names the copy.
    void aBookThatNamesATiffShowsAndKeepsItsConvertedCopy()
    {
        const QString folder = freshFolder(m_dir) + "/book";
        m_view.reset();
        m_book = KidsFixture::newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 800);
        auto* page = qobject_cast<KidsBookPage*>(m_book->insertImagePage(KIDS_BOOK, 0));
        page->updateImagePath(
            LEFT_PAGE, KidsFixture::image(freshFolder(m_dir), "art"), QString(), QRect());
        QVERIFY(preparationsDone());
        QVERIFY(m_book->save());
        const QString png = page->getImagePath(LEFT_PAGE);
        const QString tiff = QFileInfo(png).absolutePath() + "/art.tif";
        m_book.reset();
        QCOMPARE(RunnerFixture::writeTiff(tiff, { Qt::magenta }, false, PICTURE_SIZE), QString());
        QVERIFY(QFile::remove(png));
        QVERIFY(QFile::remove(QFileUtils::getThumbFileName(png)));
        int named = 0;
        QDirIterator styleSheets(folder, { "*.css" }, QDir::Files, QDirIterator::Subdirectories);
        while (styleSheets.hasNext()) {
            const QString path = styleSheets.next();
            QString text = QString::fromUtf8(readFile(path));
            if (!text.contains("art.png"))
                continue;
            text.replace("art.png", "art.tif");
            QVERIFY(writeFile(path, text.toUtf8()));
            ++named;
        }
        QCOMPARE(named, 1);

        m_book = std::make_unique<KidsBook>(folder + "/content.opf");
        QCOMPARE(m_book->getPageCount(), 1);
        page = qobject_cast<KidsBookPage*>(m_book->getPage(0));
        QSignalSpy told(page, &Page::emitConsoleMessage);
        page->parsePage();
        const QString copy = page->getImagePath(LEFT_PAGE);
        QCOMPARE(QFileInfo(copy).absolutePath(), QFileInfo(tiff).absolutePath());
        QVERIFY(!QFileInfo::exists(copy));
        // Once the copy is made, the author is told and asked to save the change; the TIFF
        // stays as it was.
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, WAIT_MS);
        QVERIFY(told.first().first().toString().contains("art.tif"));
        QVERIFY(m_book->isBookDirty());
        QVERIFY(QFileInfo::exists(tiff));
        showsColour(LEFT_PAGE, BOOKLAYOUT_SINGLEPAGE, Qt::magenta);
        if (QTest::currentTestFailed())
            return;
        m_view->saveToModel();
        QVERIFY(m_book->save());
        QCOMPARE(undrawable(page, LEFT_PAGE), QString());
        m_view.reset();
        m_book.reset();

        m_book = std::make_unique<KidsBook>(folder + "/content.opf");
        page = qobject_cast<KidsBookPage*>(m_book->getPage(0));
        page->parsePage();
        QCOMPARE(page->getImagePath(LEFT_PAGE), copy);
        QVERIFY(!m_book->isBookDirty());
        showsColour(LEFT_PAGE, BOOKLAYOUT_SINGLEPAGE, Qt::magenta);
    }

    void aConvertedCopyNeverTakesTheNameOfALink_data()
    {
        QTest::addColumn<bool>("leadsSomewhere");
        QTest::newRow("a link that leads nowhere yet") << false;
        QTest::newRow("a link to a file outside") << true;
    }

    // The name a converted copy would take is a link that leads out of the book: the copy
    // takes the next free name, the save writes it, and neither the link nor what it leads to
    // is touched.
    void aConvertedCopyNeverTakesTheNameOfALink()
    {
        QFETCH(bool, leadsSomewhere);
        const QString folder = freshFolder(m_dir) + "/book";
        QString pictures;
        const QString opf = olderBookNamingATiff(folder, "scaled-images/art.tif", &pictures);
        QVERIFY(!opf.isEmpty());
        const QString outside = freshFolder(m_dir) + "/outside.jpg";
        if (leadsSomewhere)
            QVERIFY(writeFile(outside, "the author's own"));
        const QString link = pictures + "/art.jpg";
        QVERIFY(QFile::link(outside, link));

        m_book = std::make_unique<KidsBook>(opf);
        auto* page = qobject_cast<KidsBookPage*>(m_book->getPage(0));
        page->parsePage();
        QCOMPARE(page->getImagePath(LEFT_PAGE), pictures + "/art-1.jpg");
        QVERIFY(QTest::qWaitFor([page] { return page->isScaled(); }, WAIT_MS));
        QVERIFY(preparationsDone());
        QVERIFY2(m_book->save(), qPrintable(m_book->saveError()));
        QCOMPARE(undrawable(page, LEFT_PAGE), QString());
        QCOMPARE(QFileInfo(link).symLinkTarget(), outside);
        QCOMPARE(QFileInfo::exists(outside), leadsSomewhere);
        if (leadsSomewhere)
            QCOMPARE(readFile(outside), QByteArray("the author's own"));
    }
};

STORIOLA_TEST(KidsTiffPagesTest)

#include "tst_kidstiffpages.moc"
