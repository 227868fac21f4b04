/*
 * Checks that a children's book keeps its picture when its folder or picture name holds characters
 * that URLs or CSS treat specially. Each data row creates a book in a folder with that name and
 * gives its one page a scaled picture. It then calls showAndSave three times: on the new book, on
 * the book reopened from its package, and after the folder is renamed. showAndSave shows the page
 * in a design view, saves the view into the page and the book to disk, then compares canonical
 * paths. The page's image path, the files named by the page stylesheet's url()s and the files
 * listed by the package's items must all include the picture, and no url() may be a file URL.
 */
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/KidsBookDesignView.h"
#include "foundation/CSSUtils.h"
#include "foundation/QFileUtils.h"
#include "integration/KidsFixture.h"
#include "layout/Layout.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Velbin;

namespace {

QString canonical(const QString& path)
{
    // canonicalFilePath resolves links and dot segments, so two spellings of one file compare
    // equal, and it gives an empty string for a file that does not exist, so a missing file never
    // matches.
    return QFileInfo(path).canonicalFilePath();
}

// The files the package lists, each href read as the address it is (decoded once).
QStringList listedFiles(const QString& folder)
{
    // The result of setContent is not checked: a package that does not parse yields no items and
    // an empty list, and the contains check in showAndSave then fails.
    QDomDocument package;
    package.setContent(readFile(folder + "/content.opf"));
    QStringList files;
    const QDomNodeList items = package.elementsByTagName("item");
    for (int i = 0; i < items.size(); ++i) {
        const QString href = items.at(i).toElement().attribute("href");
        // The href is parsed as a URL and its path decoded once, so a picture named art%20x.png
        // matches only if the package escapes the percent sign; an unescaped href would decode to
        // "art x.png", a file that does not exist.
        files << canonical(QDir(folder).filePath(QUrl(href).path(QUrl::FullyDecoded)));
    }
    return files;
}

// The files the url()s of the page's stylesheet name, and whether one is a file URL.
QStringList styleSheetFiles(KidsBookPage* page, bool* absolute)
{
    // The stylesheet path from the layout is relative to the page's HTML folder, while its url()s
    // are resolved below against the stylesheet's own folder, as CSS resolves them.
    const QString path = QDir(QFileInfo(page->getHTMLPath()).absolutePath())
                             .filePath(page->getLayout()->pageCSSPath());
    const QString css = QFileUtils::getContents(path);
    QStringList files;
    for (const CSSUtils::Url& url : CSSUtils::urls(css)) {
        *absolute = *absolute || url.address.startsWith("file:");
        files << canonical(
            QFileUtils::localFileOfAddress(url.address, QFileInfo(path).absolutePath()));
    }
    return files;
}

} // namespace

// A children's book keeps its artwork whatever its folder and its pictures are named: a page
// shown in the design view and saved names its picture so that the book, reopened in place or
// moved, still shows it, and its package lists it.
class KidsArtworkFoldersTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Reset in cleanup and before each reopening, so only one book object holds the folder at a
    // time.
    std::unique_ptr<KidsBook> m_book;

    // Shows the first page in a design view, saves it into the book, saves the book, and
    // checks what the page and the package name.
    void showAndSave(const QString& folder, const QString& pictureName)
    {
        auto* page = qobject_cast<KidsBookPage*>(m_book->getPage(0));
        QVERIFY(page);
        // Empty when the scaled copy is not under html/scaled-images of this folder; the message
        // then names the folder that failed.
        const QString picture = canonical(folder + "/html/scaled-images/" + pictureName);
        QVERIFY2(!picture.isEmpty(), qPrintable(folder));
        // The page model must already name this file before the view touches the page.
        QCOMPARE(canonical(page->getImagePath(LEFT_PAGE)), picture);
        {
            // The view lives only in this block, so it is destroyed once its content is saved into
            // the page and before the book writes its files.
            KidsBookDesignView view;
            view.resize(1400, 1000);
            QSignalSpy ready(&view, &DesignView::pageLoaded);
            QVERIFY(view.setPageAndUpdateView(page));
            // The spy exists before setPageAndUpdateView, so a pageLoaded emitted inside that call
            // is counted rather than waited for in vain.
            QVERIFY(ready.count() > 0 || ready.wait(15000));
            view.saveToModel();
        }
        QVERIFY(m_book->save());
        bool absolute = false;
        const QStringList named = styleSheetFiles(page, &absolute);
        QVERIFY2(named.contains(picture), qPrintable(named.join('|')));
        // A file: URL names one absolute place, which the renamed folder of the last step would no
        // longer match.
        QVERIFY(!absolute);
        QVERIFY2(listedFiles(folder).contains(picture), qPrintable(listedFiles(folder).join('|')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Stops the explanation shown before a pop-up is added from waiting for a user.
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
    }

    // Drops each row's book so the next row starts from a fresh folder.
    void cleanup() { m_book.reset(); }

    void artworkStaysWithThePage_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("pictureBase");
        // Apostrophes and double quotes end quoted CSS strings and HTML attributes, so each must
        // survive being written into the stylesheet.
        QTest::newRow("apostrophe") << "Emma's Day"
                                    << "art";
        QTest::newRow("double quotes") << "Say \"Hi\""
                                       << "art";
        // A literal %20 in a folder name becomes a blank if anything decodes the path one time too
        // many.
        QTest::newRow("encoded blank") << "Day%20One"
                                       << "art";
        QTest::newRow("percent sign") << "100% Fun"
                                      << "art";
        // A hash starts a URL fragment; parentheses end an unquoted CSS url().
        QTest::newRow("hash") << "No #1"
                              << "art";
        QTest::newRow("parentheses") << "Day (one)"
                                     << "art";
        QTest::newRow("blanks") << "Two  Blanks"
                                << "art";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Émile été 日本") << "art";
        // The last two rows keep a plain folder and put the special characters in the picture's
        // name instead.
        QTest::newRow("encoded blank in the picture's name") << "Plain"
                                                             << "art%20x";
        QTest::newRow("all of them in the picture's name")
            << "Plain" << QString::fromUtf8("Tom's \"dog\" (1) #2 50% é");
    }

    void artworkStaysWithThePage()
    {
        QFETCH(QString, folderName);
        QFETCH(QString, pictureBase);
        // Each row gets a fresh parent folder, and the book folder inside it carries the row's
        // name, so the special characters sit in the book's own path.
        const QString folder = QDir(freshFolder(m_dir)).filePath(folderName);
        const QString pictureName = pictureBase + ".png";
        m_book = KidsFixture::newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 800);
        auto* page = qobject_cast<KidsBookPage*>(m_book->insertImagePage(KIDS_BOOK, 0));
        // The source picture lives outside the book; showAndSave expects the book's scaled copy
        // under html/scaled-images.
        page->updateImagePath(
            LEFT_PAGE, KidsFixture::image(freshFolder(m_dir), pictureBase), QString(), QRect());
        // Scaling runs on another thread; without this wait the scaled picture may not exist yet
        // when showAndSave looks for it.
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 20000));
        showAndSave(folder, pictureName);
        // A failing QVERIFY in showAndSave returns only from that helper, so the test stops here
        // itself.
        if (QTest::currentTestFailed())
            return;
        m_book.reset();

        // Reopened in place.
        m_book = std::make_unique<KidsBook>(folder + "/content.opf");
        // One page in, one page out: the reopened package has lost or gained no page.
        QCOMPARE(m_book->getPageCount(), 1);
        showAndSave(folder, pictureName);
        if (QTest::currentTestFailed())
            return;
        m_book.reset();

        // Moved.
        const QString moved = QFileInfo(folder).absolutePath() + "/moved " + folderName;
        // The book is renamed, not copied, so nothing can still reach the picture at its old path.
        QVERIFY(QDir().rename(folder, moved));
        m_book = std::make_unique<KidsBook>(moved + "/content.opf");
        QCOMPARE(m_book->getPageCount(), 1);
        showAndSave(moved, pictureName);
    }
};

STORIOLA_TEST(KidsArtworkFoldersTest)

#include "tst_kidsartworkfolders.moc"
