#include "KidsFixture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/HTMLViewTab.h"
#include "designview/PreviewTab.h"
#include "designview/SearchableTextEdit.h"
#include "designview/TabManager.h"
#include "foundation/FileLimits.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQQWebView.h"
#include "layout/Layout.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/KidsBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QWebElement>
#include <QWebFrame>

#include <algorithm>
#include <memory>

using namespace Velbin;
using namespace BookFixture;

namespace {

const int WAIT_MS = 60000;

// The helper program: a second process that opens the book and saves it.
int runHelper(const QStringList& arguments, const QString& hashSeed = QString(),
    QProcess::ExitStatus* status = nullptr)
{
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!hashSeed.isNull())
        environment.insert(QStringLiteral("QT_HASH_SEED"), hashSeed);
    helper.setProcessEnvironment(environment);
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QStringLiteral(STORIOLA_BOOK_HELPER), arguments);
    if (!helper.waitForFinished(WAIT_MS))
        return -1;
    if (status)
        *status = helper.exitStatus();
    return helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -2;
}

} // namespace

class BookSaveTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_case = 0;

    QString freshFolder() { return m_dir.filePath(QStringLiteral("book%1").arg(++m_case)); }

    // A children's book of pages with pictures, added as the page manager adds them, saved.
    std::unique_ptr<KidsBook> savedBook(const QString& folder, int count)
    {
        auto book = KidsFixture::newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        for (int i = 0; i < count; ++i) {
            Page* page = book->insertImagePage(KIDS_BOOK, i);
            page->updateImagePath(
                KidsFixture::image(m_dir.path(), QStringLiteral("p%1").arg(i)), "", QRect());
            if (!QTest::qWaitFor([page] { return page->isScaled(); }, WAIT_MS))
                return nullptr;
            page->updateThumbnail(page->getImagePath(), QRect());
        }
        if (!book->save())
            return nullptr;
        return book;
    }

    static void changePage(Page* page, const QString& text)
    {
        QString markup = page->getEditedHTML();
        markup.replace("</body>", "<p>" + text + "</p></body>");
        page->setEditedHTML(markup);
    }

private slots:
    // The default build leaves the helper program out; ctest builds it before these tests.
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(QStringLiteral(STORIOLA_BOOK_HELPER)),
            "the helper program " STORIOLA_BOOK_HELPER " is not built: run these tests through "
            "ctest, or build the target book_helper");
    }

    void cleanup()
    {
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

    // Nothing a save would write reaches a file before every file of it could be written:
    // pages changed before the one that cannot be written keep their old files.
    void failureBeforeThePassLeavesEveryFile()
    {
        const QString folder = freshFolder();
        auto book = savedBook(folder, 3);
        QVERIFY(book);
        for (int i = 0; i < 3; ++i)
            changePage(book->getPage(unsigned(i)), "changed");
        BookMetadata metadata = book->getBookMetadata();
        metadata.title = "Changed";
        book->setBookMetadata(metadata);
        // A folder where the last page's file belongs: only that page cannot be written.
        const QString blocked = book->getPage(2)->getHTMLPath();
        QVERIFY(QFile::remove(blocked));
        QVERIFY(QDir().mkpath(blocked));
        const QMap<QString, QByteArray> before = bookFiles(folder);

        QVERIFY(!book->save());
        QVERIFY(book->isBookDirty());
        QCOMPARE(bookFiles(folder), before);
        QVERIFY(book->saveError().contains(QDir::toNativeSeparators(blocked)));

        QVERIFY(QDir().rmdir(blocked));
        QVERIFY(book->save());
        for (int i = 0; i < 3; ++i)
            QVERIFY(readFile(book->getPage(unsigned(i))->getHTMLPath()).contains("changed"));
        QVERIFY(readFile(book->getOPFFilePath()).contains("Changed"));
    }

    void interruptedSaveLeavesOneWholeBook_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<bool>("finished");
        // Whether the save had put some of its files in place when it was killed.
        QTest::addColumn<bool>("begun");
        QTest::newRow("before the pass") << "before" << false << false;
        QTest::newRow("as the pass starts") << "start" << true << false;
        QTest::newRow("half way") << "middle" << true << true;
        QTest::newRow("before the package") << "last" << true << true;
    }

    // A save killed once its files are all written is finished when the book is next opened;
    // one killed before leaves the book as it was. Never a mix of both. The author is told
    // what became of the save, and none of its files is taken for a stranger's.
    void interruptedSaveLeavesOneWholeBook()
    {
        QFETCH(QString, stop);
        QFETCH(bool, finished);
        QFETCH(bool, begun);
        const QString folder = freshFolder();
        QVERIFY(savedBook(folder, 4));
        const QString opf = folder + "/content.opf";
        const QMap<QString, QByteArray> old = bookFiles(folder);
        // The same save, not interrupted, in a copy: the book as the save leaves it.
        const QString copy = freshFolder();
        QVERIFY(QFileUtils::copyRecursively(folder, copy));
        QCOMPARE(runHelper({ "change", copy + "/content.opf", "none" }), 0);
        const QMap<QString, QByteArray> saved = bookFiles(copy);
        QVERIFY(saved != old);

        QProcess::ExitStatus status = QProcess::NormalExit;
        runHelper({ "change", opf, stop }, QString(), &status);
        QCOMPARE(status, QProcess::CrashExit);
        QSignalSpy console(BookFactory::getInstance(), &BookFactory::emitConsoleMessage);
        std::unique_ptr<FixedLayoutBook> reopened(BookFactory::getInstance()->getBook(opf));
        QVERIFY(reopened);
        QCOMPARE(bookFiles(folder), finished ? saved : old);
        QCOMPARE(reopened->getPageCount(), 4);
        QStringList told;
        for (const QList<QVariant>& arguments : console)
            told << arguments.at(0).toString();
        const QString said = told.join('\n');
        QVERIFY2(!said.contains("of the save journal named"), qPrintable(said));
        const QRegularExpression before(
            "files it had put in place before it was cut short: (\\d+)");
        const QRegularExpressionMatch placed = before.match(said);
        QVERIFY2(placed.hasMatch() == finished, qPrintable(said));
        if (finished)
            QCOMPARE(placed.captured(1).toInt() > 0, begun);
    }

    // An unchanged book is written by no save: not again in the process that saved it, not
    // by another process with a hash seed of its own.
    void unchangedBookIsNotWrittenAgain()
    {
        const QString folder = freshFolder();
        auto book = savedBook(folder, 3);
        QVERIFY(book);
        const QMap<QString, Stamp> before = stamps(folder);
        book->setBookDirty();
        QVERIFY(book->save());
        QCOMPARE(changed(before, stamps(folder)), QStringList());
        const QString opf = book->getOPFFilePath();
        book.reset();

        std::unique_ptr<FixedLayoutBook> reopened(BookFactory::getInstance()->getBook(opf));
        QVERIFY(reopened);
        QVERIFY(reopened->save());
        reopened.reset();
        QCOMPARE(changed(before, stamps(folder)), QStringList());
        for (const char* seed : { "1", "2" }) {
            QCOMPARE(runHelper({ "resave", opf }, seed), 0);
            QCOMPARE(changed(before, stamps(folder)), QStringList());
        }
    }

    void newBooksAreWrittenAlikeByEveryRun_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("children's book") << "kids";
        QTest::newRow("children's book of spreads") << "spread";
        QTest::newRow("comic book") << "comic";
    }

    // The same new book made and saved by two processes, each with a hash seed of its own,
    // is the same bytes: the pages, made anew, and every other file (but the package's
    // identifier, new for every book).
    void newBooksAreWrittenAlikeByEveryRun()
    {
        QFETCH(QString, kind);
        const QString picture = m_dir.filePath(QStringLiteral("seed%1.png").arg(++m_case));
        QVERIFY(writeImage(picture, plainImage(QSize(600, 960), Qt::darkGreen)));
        QList<QMap<QString, QByteArray>> written;
        for (const char* seed : { "1", "2" }) {
            const QString folder = freshFolder() + "/book";
            QCOMPARE(runHelper({ "new", kind, folder, picture }, seed), 0);
            QMap<QString, QByteArray> files = bookFiles(folder);
            QVERIFY(files.contains("content.opf"));
            static const QRegularExpression identifier(
                QStringLiteral("unique-identifier=\"\\{[-0-9a-f]+\\}\""));
            QString package = QString::fromUtf8(files.value("content.opf"));
            QCOMPARE(package.count(identifier), 1);
            files["content.opf"] = package.replace(identifier, "unique-identifier").toUtf8();
            written << files;
        }
        QCOMPARE(written.at(0).keys(), written.at(1).keys());
        QVERIFY(written.at(0).keys().filter(QRegularExpression("^html/.*\\.html$")).size() == 2);
        for (const QString& name : written.at(0).keys())
            QVERIFY2(written.at(0).value(name) == written.at(1).value(name), qPrintable(name));
    }

    // An author who changes a page, looks at it in the preview and in the HTML tab and then
    // closes without saving finds her book as she last saved it; the preview shows the change.
    void lookingAtAChangedPageWritesNothing()
    {
        const QString folder = freshFolder();
        auto book = savedBook(folder, 1);
        QVERIFY(book);
        Page* page = book->getPage(0);
        page->setCreatedStyleSheet(".a { color: red; }");
        page->markAsDirty();
        QVERIFY(book->save());
        const QMap<QString, QByteArray> saved = bookFiles(folder);
        const auto red = [](const QMap<QString, QByteArray>& files) {
            return std::count_if(files.cbegin(), files.cend(),
                [](const QByteArray& bytes) { return bytes.contains("color: red"); });
        };
        QCOMPARE(red(saved), 1);
        // The change as the design view hands it to the page.
        page->setCreatedStyleSheet(".a { color: blue; }");
        page->markAsDirty();

        QTabWidget tabWidget;
        TabManager tabs(&tabWidget);
        tabWidget.resize(900, 700);
        tabWidget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabWidget));
        QVERIFY(tabs.changePage(page));
        QTabBar* bar = tabWidget.tabBar();
        auto* preview = static_cast<PreviewTab*>(tabs.getTab(TabManager::PREVIEW_TAB));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(TabManager::PREVIEW_TAB).center());
        QCOMPARE(tabs.getCurrentTabIndex(), int(TabManager::PREVIEW_TAB));
        QWebFrame* frame = preview->getWebView()->page()->mainFrame();
        const QString colour = QStringLiteral(
            "(function () { var p = document.createElement('p'); p.className = 'a';"
            " document.body.appendChild(p); return getComputedStyle(p).color; })()");
        QTRY_COMPARE_WITH_TIMEOUT(frame->evaluateJavaScript(colour).toString(),
            QStringLiteral("rgb(0, 0, 255)"), WAIT_MS);
        QCOMPARE(bookFiles(folder), saved);

        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(TabManager::HTML_TAB).center());
        QCOMPARE(tabs.getCurrentTabIndex(), int(TabManager::HTML_TAB));
        auto* html = static_cast<HTMLViewTab*>(tabs.getTab(TabManager::HTML_TAB));
        QVERIFY(html->getEditor()->toPlainText().contains("data-app-mrvk-wq-created-style"));
        QCOMPARE(bookFiles(folder), saved);

        tabs.clear();
        book.reset();
        QCOMPARE(bookFiles(folder), saved);
    }

    void aSavePastALimitWritesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        // How many bytes past its limit the file would be as the save writes it.
        QTest::addColumn<int>("past");
        QTest::newRow("package at its limit") << "package" << 0;
        QTest::newRow("package a byte past it") << "package" << 1;
        QTest::newRow("navigation at its limit") << "navigation" << 0;
        QTest::newRow("navigation a byte past it") << "navigation" << 1;
        QTest::newRow("page at its limit with its byte-order mark") << "page" << 0;
        QTest::newRow("page a byte past it") << "page" << 1;
        QTest::newRow("page at its limit without its byte-order mark") << "page" << 3;
        QTest::newRow("page stylesheet at its limit") << "stylesheet" << 0;
        QTest::newRow("page stylesheet a byte past it") << "stylesheet" << 1;
    }

    // A save writes a file of the book only when the program would read it again: as it is
    // written, byte-order mark included, it is within the limit of its kind. Past it, the save
    // writes nothing at all, says which file and which limit, and the book keeps the change,
    // unsaved; the author who takes it back saves as before.
    void aSavePastALimitWritesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(int, past);
        const QString folder = freshFolder();
        auto book = savedBook(folder, 1);
        QVERIFY(book);
        Page* page = book->getPage(0);
        const QString markup = page->getEditedHTML();
        const QString styleSheet = page->getCreatedStyleSheet();
        QVERIFY(!styleSheet.isEmpty());
        book->restoreNcxFromBook(true);
        // The file and limit of the kind, and a change of it that grows it by one byte a
        // character.
        const QString pageFolder = QFileInfo(page->getHTMLPath()).absolutePath();
        QString file = QDir(pageFolder).filePath(page->getLayout()->pageCSSPath());
        if (kind == "package")
            file = book->getOPFFilePath();
        else if (kind == "navigation")
            file = folder + "/toc.ncx";
        else if (kind == "page")
            file = page->getHTMLPath();
        const qint64 limit = kind == "package" || kind == "navigation" ? FileLimits::PACKAGE_BYTES
                                                                       : FileLimits::PAGE_BYTES;
        const auto grow = [&](int count) {
            const QString filler(count, QLatin1Char('a'));
            if (kind == "package") {
                BookMetadata metadata = book->getBookMetadata();
                metadata.title = filler;
                book->setBookMetadata(metadata);
            } else if (kind == "navigation") {
                book->getNcxDocument()->setTextForContent(page->getHTMLPath(), filler);
                book->setBookDirty();
            } else if (kind == "page") {
                page->setEditedHTML(
                    QString(markup).replace("</body>", "<p>" + filler + "</p></body>"));
                page->markAsDirty();
            } else {
                page->setCreatedStyleSheet(styleSheet + "/* " + filler + " */");
                page->markAsDirty();
            }
        };
        grow(100);
        QVERIFY(book->save());
        const int count = int(100 + limit - QFileInfo(file).size()) + past;
        grow(count);
        const QMap<QString, Stamp> before = stamps(folder);

        QCOMPARE(book->save(), past == 0);
        if (past == 0) {
            QCOMPARE(QFileInfo(file).size(), limit);
            QVERIFY(!book->isBookDirty());
            return;
        }
        QCOMPARE(changed(before, stamps(folder)), QStringList());
        QVERIFY(book->isBookDirty());
        const QString error = book->saveError();
        QVERIFY2(error.contains(FileLimits::sizeText(limit)), qPrintable(error));
        const QString named = kind == "package" || kind == "navigation"
            ? QDir::toNativeSeparators(file)
            : page->getName();
        QVERIFY2(error.contains(named), qPrintable(error));
        // The change is still the book's; taken back, the book saves.
        QString held = page->getCreatedStyleSheet();
        if (kind == "package")
            held = book->getBookMetadata().title;
        else if (kind == "navigation")
            held = book->getNcxDocument()->getTextForContent(
                QDir(folder).relativeFilePath(page->getHTMLPath()));
        else if (kind == "page")
            held = page->getLayout()->editedMarkup(); // As held: no view takes it past the limit.
        QVERIFY(held.contains(QString(count, QLatin1Char('a'))));
        grow(10);
        QVERIFY(book->save());
        QVERIFY(QFileInfo(file).size() < limit);
    }

    void aPageStyleSheetKeepsItsEncoding_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("typed");
        const QString cyrillic = QStringLiteral("/* Привет */\n");
        QTest::newRow("ISO 8859-5, as its rule says")
            << QByteArray("ISO-8859-5") << QByteArray()
            << QStringLiteral("@charset \"ISO-8859-5\";\n/* Мир */\n") << cyrillic;
        QTest::newRow("UTF-16 with its mark") << QByteArray("UTF-16BE") << QByteArray("\xFE\xFF")
                                              << QStringLiteral("/* café */\n") << cyrillic;
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray("ISO-8859-1") << QByteArray() << QStringLiteral("/* café */\n")
            << QStringLiteral("/* déjà */\n");
        QTest::newRow("a character its encoding cannot hold")
            << QByteArray("ISO-8859-1") << QByteArray() << QStringLiteral("/* café */\n")
            << cyrillic;
    }

    // A page's own stylesheet is saved in the encoding its file is read in: its words keep
    // their bytes. What that encoding cannot hold is not saved: the save says so and the book
    // keeps the change.
    void aPageStyleSheetKeepsItsEncoding()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QByteArray, mark);
        QFETCH(QString, saved);
        QFETCH(QString, typed);
        const QString folder = freshFolder();
        auto book = savedBook(folder, 1);
        QVERIFY(book);
        Page* page = book->getPage(0);
        const QString file = QDir(QFileInfo(page->getHTMLPath()).absolutePath())
                                 .filePath(page->getLayout()->pageCSSPath());
        QTextEncoder encoder(QTextCodec::codecForName(codec), QTextCodec::IgnoreHeader);
        // The file as a stranger's book holds it, its rule (if any) first.
        const QString old = saved + page->getCreatedStyleSheet();
        const QByteArray before = mark + encoder.fromUnicode(old);
        QVERIFY(writeFile(file, before));
        const QString changed = old + typed;
        page->setCreatedStyleSheet(changed);
        page->markAsDirty();
        const bool held = QTextCodec::codecForName(codec)->canEncode(changed);
        QCOMPARE(book->save(), held);
        if (held) {
            QCOMPARE(readFile(file), mark + encoder.fromUnicode(changed));
            return;
        }
        const QString error = book->saveError();
        QVERIFY2(error.contains(page->getName()) && error.contains("ISO-8859-1")
                && error.contains("U+041F"),
            qPrintable(error));
        QCOMPARE(readFile(file), before);
        QVERIFY(book->isBookDirty());
    }

    // Deleting a page writes the package and navigation and takes that page's file away; its
    // own stylesheet stays, on disk and in the package, and every other page file stays as it
    // was, even one changed on disk since it was saved.
    void deletingAPageLeavesTheOtherPagesAlone()
    {
        const QString folder = freshFolder();
        auto book = savedBook(folder, 4);
        QVERIFY(book);
        const QString other = book->getPage(3)->getHTMLPath();
        QVERIFY(writeFile(other, readFile(other) + "<!-- kept -->"));
        const QMap<QString, Stamp> before = stamps(folder);
        Page* page = book->getPage(1);
        const QString doomed = QDir(folder).relativeFilePath(page->getHTMLPath());
        const QString doomedStyle = QDir(folder).relativeFilePath(
            QFileInfo(page->getHTMLPath()).dir().filePath(page->getLayout()->pageCSSPath()));
        QVERIFY(before.contains(doomedStyle));
        book->deletePage(page, true);
        QVERIFY(!QFileInfo::exists(folder + "/" + doomed));
        const QStringList written = changed(before, stamps(folder));
        QVERIFY(written.contains("content.opf"));
        QVERIFY(written.contains(doomed));
        for (const QString& name : written)
            QVERIFY2(name == doomed || !name.startsWith("html/"), qPrintable(name));
        OPFDocument package(book->getOPFFilePath());
        QVERIFY(package.initialize());
        QCOMPARE(package.getPageCount(), 3);
        QVERIFY(QFileInfo(folder + "/" + doomedStyle).isFile());
        QStringList listed;
        for (const QDomElement& item : package.manifestItems())
            listed << item.attribute("href");
        QVERIFY2(listed.contains(doomedStyle), qPrintable(listed.join(' ')));
    }
};

STORIOLA_TEST(BookSaveTest)

#include "tst_booksave.moc"
