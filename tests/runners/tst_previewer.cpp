/*
 * Tests of the book previewer. VelbinPreviewerHelperTest checks how the program finds and starts
 * the previewer application: from a stored settings key, the user's Applications folder or the
 * program's own folder, with the fake process linked as the launcher and recording how it was
 * started. PreviewWindowTest compiles books with the grevlin program from makeBook's three-page
 * book, with pages of its own written over it, and opens them in a PreviewWindow in this process
 * or in the built previewer started as a process, which writes what it showed as JSON to the file
 * named by VELBIN_PREVIEWER_TEST_REPORT. Its checks cover paging, titles, the window's shape, the
 * page documents in the web view, pop-ups, what a page may load or reach, messages for files that
 * are no book, translations and the guard folder.
 */
#include "RunnerFixture.h"
#include "archives/ZipFixture.h"
#include "common/AccessWatch.h"
#include "common/HostileMarkup.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/EnginePage.h"
#include "foundation/ExternalProgramUtils.h"
#include "foundation/InterfaceLanguage.h"
#include "foundation/PictureGuard.h"
#include "foundation/PictureScaler.h"
#include "package/VelbinPreviewerHelper.h"
#include "tools/previewer/PreviewWindow.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <memory>

using namespace RunnerFixture;
using Velbin::VelbinPreviewer::VelbinPreviewerHelper;

namespace {
// Settings key of the stored previewer location; removed before and after each helper test so no
// test sees another's choice.
const QString KEY = QStringLiteral("settings/velbinpreviewer");
// Path of the launcher inside an application folder; appended to a location ending in "/", as
// installFake's result and getPreviewerLocation's do, it names the program to start.
const QString LAUNCHER = QStringLiteral("Contents/MacOS/Launcher");
// The previewer application built with the project, in the build's binary folder.
const QString REAL_PREVIEWER = BIN_DIR + QStringLiteral("/Velbin Previewer.app");

// Compiles a three-page book with the compiler program; returns the Quib's path.
QString compileBook(const QString& folder)
{
    // makeBook writes the package with red and blue pictures; grevlin is then run from the test
    // with English as its locale.
    const QString opf = makeBook(folder, Qt::red, Qt::blue);
    QProcess grevlin;
    grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
    // Waits up to 30 seconds; a timeout or a non-zero exit gives a null string, which callers
    // check with isEmpty.
    if (!grevlin.waitForFinished(30000) || grevlin.exitCode() != 0)
        return QString();
    return folder + "/book.quib";
}

// A children's page with a picture, a text box styled by the book's stylesheet, a tap
// target with its hidden pop-up, a text box whose pop-up is saved empty (it shows the box's
// text), and a script that must not run.
const char KIDS_PAGE[]
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title>\n"
      "<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/book.css\"/></head>\n"
      "<body><div class=\"fs\"><img src=\"../images/one.png\" alt=\"\"/>\n"
      "<div class=\"txt\" id=\"t1\">Once upon a time</div>\n"
      "<a class=\"app-mrvk-magnify\" id=\"tap1\" style=\"position: absolute; left: 0px; top: 0px; "
      "display: block; width: 300px; height: 300px;\"\n"
      " data-app-mrvk-magnify='{\"sourceId\":\"t1\",\"targetId\":\"pop1\",\"ordinal\":1}'>Tap</a>\n"
      "<div id=\"pop1\" style=\"display: none;\">A secret</div>\n"
      "<div id=\"mrvk-wq-txt-cont-2\" style=\"position: absolute; left: 320px; top: 0px; "
      "width: 200px;\"><a class=\"app-mrvk-magnify\" id=\"mrvk-wq-anchor-2\"\n"
      " data-app-mrvk-magnify='{\"sourceId\":\"mrvk-wq-txt-2\",\"targetId\":\"mrvk-wq-txt-mag-2\","
      "\"ordinal\":2}'><div class=\"txt\" id=\"mrvk-wq-txt-2\">The <b>moon</b> rose</div></a>"
      "</div>\n"
      "<div class=\"target-mag\" id=\"mrvk-wq-txt-mag-2\" style=\"left: 320px; top: 60px; "
      "width: 240px; height: 120px;\"></div>\n"
      "<script type=\"text/javascript\">document.getElementById(\"t1\").textContent = \"script "
      "ran\";</script>\n"
      "</div></body></html>\n";
// A children's page of the given size, its frame as the program writes it, with a tap target
// near the far corner whose pop-up, where the author left it, reaches past both far edges.
QByteArray shapedPage(const QSize& page)
{
    // For a 1200x1920 page the tap target covers 1000 to 1150 across and 1720 to 1870 down, inside
    // the page, while the pop-up, placed at 1100, 1840 with its 400x300 size, would end at 1500,
    // 2140, past both far edges.
    return QString::fromLatin1(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head>\n"
        "<body style=\"margin: 0;\"><div class=\"fs\" style=\"position: relative; "
        "width: %1px; height: %2px; background-color: rgb(200, 220, 240);\">\n"
        "<a class=\"app-mrvk-magnify\" id=\"tap\" style=\"position: absolute; display: "
        "block; left: %3px; top: %4px; width: 150px; height: 150px;\"\n"
        " data-app-mrvk-magnify='{\"targetId\":\"pop\",\"ordinal\":1}'>Tap</a>\n"
        "<div id=\"pop\" style=\"position: absolute; display: none; left: %5px; top: %6px; "
        "width: 400px; height: 300px;\">Far away</div>\n"
        "</div></body></html>\n")
        .arg(page.width())
        .arg(page.height())
        .arg(page.width() - 200)
        .arg(page.height() - 200)
        .arg(page.width() - 100)
        .arg(page.height() - 80)
        .toUtf8();
}
} // namespace

// Checks where VelbinPreviewerHelper looks for the previewer, what it stores under KEY, what it
// starts with which arguments, and which error dialogs and log lines it gives.
class VelbinPreviewerHelperTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A previewer application folder whose launcher is the fake process.
    QString installFake(const QString& parent)
    {
        // The launcher is a link to the fake process, which records its program and arguments when
        // FAKEPROCESS_RECORD names a file.
        const QString bundle = parent + "/Velbin Previewer.app";
        QDir().mkpath(bundle + "/Contents/MacOS");
        QFile::link(FAKE_PROCESS, bundle + "/" + LAUNCHER);
        // Ends in "/", the form in which getPreviewerLocation gives a location, so the two can be
        // compared as strings.
        return bundle + "/";
    }

private slots:
    void init()
    {
        // The search of the program's own folders must not find the project's previewer.
        ExternalProgramUtils::setOverrideFolder(QString());
        // Clears the stored location and the user's Applications folder, so only what a test
        // installs itself can be found.
        QSettings().remove(KEY);
        QDir(QDir::home().filePath("Applications")).removeRecursively();
    }

    void cleanup()
    {
        QSettings().remove(KEY);
        QDir(QDir::home().filePath("Applications")).removeRecursively();
    }

    // No key, or an empty one as the preferences store it when no previewer was found then:
    // the previewer installed since is looked up and started.
    void absentKeyStartsTheFoundPreviewer_data()
    {
        QTest::addColumn<bool>("keySet");
        QTest::addColumn<QString>("location");
        QTest::newRow("key absent") << false << QString();
        QTest::newRow("empty key") << true << "";
        // A key of blanks only counts as no key.
        QTest::newRow("only blanks") << true << "  ";
    }

    void absentKeyStartsTheFoundPreviewer()
    {
        QFETCH(bool, keySet);
        QFETCH(QString, location);
        if (keySet)
            QSettings().setValue(KEY, location);
        const QString installed = installFake(QDir::home().filePath("Applications"));
        // Found in the Applications folder under home although the key is absent or blank.
        QCOMPARE(VelbinPreviewerHelper::getPreviewerLocation(), installed);

        const QString record
            = m_dir.filePath(QString("%1.record").arg(QLatin1String(QTest::currentDataTag())));
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) } });
        VelbinPreviewerHelper helper;
        QSignalSpy errors(&helper, &VelbinPreviewerHelper::showErrorDialog);
        LogCapture log;
        helper.openPreviewer("/books/one.quib");
        QVERIFY(waitForRecord(record));
        QCOMPARE(recordedArguments(record), QStringList { "/books/one.quib" });
        // The book path is the only argument, and the program started is the launcher inside the
        // found folder.
        QCOMPARE(records(record).first().value("program").toString(), installed + LAUNCHER);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(helper.getLocation(), installed);
        QVERIFY(log.contains("INFO", "Opening previewer"));
        // The found location is used but not written back: the key stays absent, or blank, as it
        // was.
        QCOMPARE(QSettings().contains(KEY), keySet);
    }

    void pathsWithBlanksArriveWhole()
    {
        const QString bundle = installFake(freshFolder(m_dir, "my previewers"));
        // Blanks, and a comma, in both the previewer's folder and the book's name; the book must
        // still arrive as one argument.
        const QString book = freshFolder(m_dir, "my books") + "/A book, with blanks.quib";
        QSettings().setValue(KEY, bundle);
        const QString record = m_dir.filePath("blanks.record");
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) } });
        VelbinPreviewerHelper helper;
        helper.openPreviewer(book);
        QVERIFY(waitForRecord(record));
        QCOMPARE(recordedArguments(record), QStringList { book });
    }

    void folderWithoutLauncherIsReplacedByTheFoundOne()
    {
        const QString installed = installFake(QDir::home().filePath("Applications"));
        // A stored folder that exists but holds no launcher.
        QSettings().setValue(KEY, freshFolder(m_dir, "empty"));
        VelbinPreviewerHelper helper;
        QSignalSpy errors(&helper, &VelbinPreviewerHelper::showErrorDialog);
        LogCapture log;
        helper.openPreviewer("/books/one.quib");
        // One error dialog with EMPTY_ERROR_MESSAGE, logged once, and the stored key replaced by
        // the folder that was found.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), VelbinPreviewerHelper::EMPTY_ERROR_MESSAGE);
        QCOMPARE(QSettings().value(KEY).toString(), installed);
        QCOMPARE(log.count("ERROR", VelbinPreviewerHelper::EMPTY_ERROR_MESSAGE), 1);
    }

    void noPreviewerAnywhere_data()
    {
        QTest::addColumn<bool>("keySet");
        QTest::addColumn<QString>("location");
        QTest::newRow("key absent") << false << QString();
        QTest::newRow("only blanks") << true << "   ";
    }

    void noPreviewerAnywhere()
    {
        QFETCH(bool, keySet);
        QFETCH(QString, location);
        if (keySet)
            QSettings().setValue(KEY, location);
        VelbinPreviewerHelper helper;
        QSignalSpy errors(&helper, &VelbinPreviewerHelper::showErrorDialog);
        LogCapture log;
        helper.openPreviewer("/books/one.quib");
        QCOMPARE(errors.count(), 1);
        const QString message = errors.first().first().toString();
        // The message begins with a fixed sentence and carries link markup; the key is left as it
        // was, absent or blank.
        QVERIFY(message.startsWith("Cannot find Velbin Previewer on your computer."));
        QVERIFY(message.contains(" </a>.<br /> If Velbin Previewer is installed"));
        QCOMPARE(QSettings().contains(KEY), keySet);
        QVERIFY(log.contains("ERROR", VelbinPreviewerHelper::EMPTY_ERROR_MESSAGE));
    }

    void ownFolderHoldsTheProjectsPreviewer()
    {
        QVERIFY(QFileInfo(REAL_PREVIEWER + "/" + LAUNCHER).isExecutable());
        // With the override folder set to the build's binaries, the project's own previewer is
        // found before the one installed in Applications.
        ExternalProgramUtils::setOverrideFolder(BIN_DIR);
        installFake(QDir::home().filePath("Applications"));
        QCOMPARE(VelbinPreviewerHelper::getPreviewerLocation(), REAL_PREVIEWER + "/");
    }

    void realPreviewerShowsTheFirstPage()
    {
        const QString book = compileBook(freshFolder(m_dir, "compiled"));
        QVERIFY(!book.isEmpty());
        QSettings().setValue(KEY, REAL_PREVIEWER);
        const QString report = m_dir.filePath("previewer-report.json");
        Environment environment({ { "VELBIN_PREVIEWER_TEST_REPORT", QFile::encodeName(report) } });
        VelbinPreviewerHelper helper;
        QSignalSpy errors(&helper, &VelbinPreviewerHelper::showErrorDialog);
        helper.openPreviewer(book);
        // Waits up to 30 seconds for the previewer process to write its report.
        QVERIFY(waitForFile(report, 30000));
        // Written whole before the previewer quits.
        QTRY_VERIFY_WITH_TIMEOUT(QJsonDocument::fromJson(readFile(report)).isObject(), 5000);
        const QJsonObject shown = QJsonDocument::fromJson(readFile(report)).object();
        QCOMPARE(shown.value("arguments").toVariant().toStringList(), QStringList { book });
        QCOMPARE(shown.value("page").toInt(), 1);
        QCOMPARE(shown.value("pages").toInt(), 3);
        QCOMPARE(shown.value("pageNumber").toString(), QStringLiteral("Page 1 of 3"));
        // The width of page 1's picture, as the previewer reports it for this book.
        QCOMPARE(shown.value("imageWidth").toInt(), 8);
        QCOMPARE(errors.count(), 0);
    }
};

// Most tests use a PreviewWindow in this process; the built previewer is started as a process
// where its start-up, the stored interface language or its folder layout is under test.
class PreviewWindowTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The three-page book compiled once in initTestCase; its third page has no picture and ends
    // with "The end".
    QString m_book;
    // The same book with KIDS_PAGE as page 1 and a stylesheet of its own, compiled once for the
    // page and pop-up tests.
    QString m_kidsBook;

    // The point of the view where the element's centre is shown: an element's box is in the
    // view's coordinates, zoom included (no page here is scrolled).
    static QPoint centreInView(const QWebElement& element) { return element.geometry().center(); }

private slots:
    void initTestCase()
    {
        m_book = compileBook(m_dir.filePath("book"));
        QVERIFY(!m_book.isEmpty());
        const QString folder = m_dir.filePath("kids");
        const QString opf = makeBook(folder, Qt::red, Qt::blue);
        // Page 1 becomes KIDS_PAGE; the stylesheet colours its text boxes green and keeps
        // target-mag pop-ups hidden above the page until shown.
        writeFile(folder + "/html/page-1.xhtml", KIDS_PAGE);
        writeFile(folder + "/css/book.css",
            "div.txt { color: rgb(0, 128, 0); }\n"
            "div.target-mag { position: absolute; display: none; background-color: white; "
            "z-index: 12000; }\n");
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "kids.quib", opf });
        QVERIFY(grevlin.waitForFinished(30000));
        QCOMPARE(grevlin.exitCode(), 0);
        m_kidsBook = folder + "/kids.quib";
    }

    void turnsPagesInReadingOrder()
    {
        PreviewWindow window;
        QVERIFY(window.openBook(m_book));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pageCount(), 3);
        QCOMPARE(window.currentPage(), 0);
        QCOMPARE(window.pageNumberText(), QStringLiteral("Page 1 of 3"));
        // Tolerance 0: the pixel at (4, 3) of page 1's picture must be exactly red.
        QVERIFY(isNear(window.pageImage().pixelColor(4, 3), Qt::red, 0));
        QVERIFY(window.message().isEmpty());
        QVERIFY(window.windowTitle().startsWith("Three Pages"));

        auto* previous = window.findChild<QPushButton*>("previousButton");
        auto* next = window.findChild<QPushButton*>("nextButton");
        QVERIFY(previous && next);
        // The previous button is off on the first page.
        QVERIFY(!previous->isEnabled());

        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(window.currentPage(), 1);
        QVERIFY(isNear(window.pageImage().pixelColor(4, 3), Qt::blue, 0));
        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(window.currentPage(), 2);
        QCOMPARE(window.pageNumberText(), QStringLiteral("Page 3 of 3"));
        // The third page has no picture, so pageImage is null.
        QVERIFY(window.pageImage().isNull());
        // A page without a picture still shows its document.
        QTRY_VERIFY(window.pageText().contains("The end"));
        QVERIFY(window.message().isEmpty());
        QVERIFY(!next->isEnabled());
        // Past the last page nothing moves.
        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(window.currentPage(), 2);

        // Left, then the previous button, take page 3 back to page 1; a further Left is ignored.
        QTest::keyClick(&window, Qt::Key_Left);
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(window.currentPage(), 0);
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(window.currentPage(), 0);
    }

    // A title of any length (a package's entities may make one of millions of characters)
    // shows by its start in the window's title, as the program shows it.
    void aLongTitleShowsItsStart()
    {
        const QString folder = m_dir.filePath("titled");
        const QString opf = makeBook(folder);
        // One character more than SHOWN_LENGTH; the window title is expected as SHOWN_LENGTH
        // characters, an ellipsis (U+2026) and " - Velbin Previewer".
        const QString title(InterfaceLanguage::SHOWN_LENGTH + 1, QLatin1Char('Q'));
        QVERIFY(writeFile(opf, readFile(opf).replace("Three Pages", title.toUtf8())));
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "titled.quib", opf });
        QVERIFY(grevlin.waitForFinished(30000));
        QCOMPARE(grevlin.exitCode(), 0);
        PreviewWindow window;
        QVERIFY2(window.openBook(folder + "/titled.quib"), qPrintable(window.message()));
        QCOMPARE(window.windowTitle(),
            QString(InterfaceLanguage::SHOWN_LENGTH, QLatin1Char('Q')) + QChar(0x2026)
                + " - Velbin Previewer");
    }

    void pagesShowTheAuthorsDocument()
    {
        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY(window.openBook(m_kidsBook));
        window.resize(600, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!ready.isEmpty() && !window.pageText().isEmpty());
        // Its text, styled by its stylesheet, scripts off; unpacked away from the book.
        QVERIFY2(window.pageText().contains("Once upon a time"), qPrintable(window.pageText()));
        QVERIFY(!window.documentPath().startsWith(
            QFileInfo(QFileInfo(m_kidsBook).path()).canonicalFilePath()));
        QWebFrame* frame = window.documentView()->page()->mainFrame();
        // The computed colour shows book.css applied, and "Once upon a time" above shows the
        // page's script did not run.
        QCOMPARE(frame->findFirstElement("#t1").styleProperty("color", QWebElement::ComputedStyle),
            QStringLiteral("rgb(0, 128, 0)"));

        // A double click on the tap target shows its pop-up, a second one hides it again.
        QWebElement popup = frame->findFirstElement("#pop1");
        QCOMPARE(
            popup.styleProperty("display", QWebElement::ComputedStyle), QStringLiteral("none"));
        // centreInView gives the view point of the tap target, where the double click lands.
        const QPoint tap = centreInView(frame->findFirstElement("#tap1"));
        QTest::mouseDClick(window.documentView(), Qt::LeftButton, Qt::NoModifier, tap);
        QCOMPARE(
            popup.styleProperty("display", QWebElement::ComputedStyle), QStringLiteral("block"));
        // togglePopupAt at the same point hides the open pop-up and returns true; at (590, 790),
        // the far corner of the 600x800 window, there is no tap target, so it returns false.
        QVERIFY(window.togglePopupAt(tap));
        QCOMPARE(
            popup.styleProperty("display", QWebElement::ComputedStyle), QStringLiteral("none"));
        QVERIFY(!window.togglePopupAt(QPoint(590, 790)));

        // The next page, a picture page, shows its picture in its document.
        QTest::keyClick(&window, Qt::Key_Right);
        // Page 2's document loads after the key press, hence the wait for its path.
        QTRY_VERIFY(window.documentPath().endsWith("page-2.xhtml"));
        QVERIFY(isNear(window.pageImage().pixelColor(4, 3), Qt::blue, 0));
    }

    // A compiled book's picture larger than its page (the package's "original-resolution")
    // is shown as a copy scaled to the page, as the program shows it; one that fits is served
    // as it is, and no copy is made of it.
    void picturesLargerThanThePageAreShownScaled()
    {
        const QString folder = m_dir.filePath("scaled");
        const QString opf = makeBook(folder, Qt::red, Qt::blue);
        // The book claims a 2400x3000 page through its original-resolution metadata.
        QVERIFY(writeFile(opf,
            readFile(opf).replace("</metadata>",
                "<meta name=\"original-resolution\" content=\"2400x3000\"/></metadata>")));
        // 4800x3600 is twice the page's width; scaled to the page's width of 2400 it becomes
        // 2400x1800, keeping its 4:3 shape.
        QImage large(4800, 3600, QImage::Format_RGB32);
        large.fill(Qt::darkGreen);
        QVERIFY(large.save(folder + "/images/two.png"));
        // one.png, from makeBook, fits the page and is expected at its own size.
        const QSize own = QImage(folder + "/images/one.png").size();
        QVERIFY(writeFile(folder + "/html/page-1.xhtml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head>\n"
            "<body><img src=\"../images/one.png\" alt=\"\"/>"
            "<img src=\"../images/two.png\" alt=\"\"/>"
            "</body></html>\n"));
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "scaled.quib", opf });
        QVERIFY(grevlin.waitForFinished(30000));
        QCOMPARE(grevlin.exitCode(), 0);

        // The scaler writes its scaled copies into this folder, so they can be counted afterwards.
        PictureScaler scaler(m_dir.filePath("scaled-copies"));
        PreviewWindow window;
        window.setPictureScaler(&scaler);
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY(window.openBook(folder + "/scaled.quib"));
        QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty(), 15000);
        QCOMPARE(window.bookPageSize(), QSize(2400, 3000));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Laid out at the sizes of what the engine was handed (scripts are off in the
        // previewer: its computed style tells them, in the page's pixels within the zoom's
        // rounding).
        QList<QSize> shown;
        const QWebElementCollection pictures
            = window.documentView()->page()->mainFrame()->findAllElements("img");
        for (const QWebElement& picture : pictures) {
            const auto pixels = [&picture](const char* side) {
                return qRound(
                    picture.styleProperty(side, QWebElement::ComputedStyle).chopped(2).toDouble());
            };
            shown << QSize(pixels("width"), pixels("height"));
        }
        QCOMPARE(shown, QList<QSize>({ own, QSize(2400, 1800) }));
        // One file: only the large picture was copied, and one.png was served as it is.
        QCOMPARE(QDir(scaler.folder()).entryList(QDir::Files).size(), 1);
    }

    // A page written as HTML shows its text as the program shows it: made XHTML by the
    // program's own reading, not by the engine's reading of XHTML.
    void anHtmlPageShowsItsText()
    {
        const QString folder = m_dir.filePath("html-page");
        const QString opf = makeBook(folder, Qt::red, Qt::blue);
        // Written as HTML, with no XML declaration, an unclosed img, br and p, so only a reading
        // that repairs it gives XHTML.
        QVERIFY(writeFile(folder + "/html/page-1.xhtml",
            "<!DOCTYPE html>\n<html><head><title>p</title></head><body>"
            "<img src=\"../images/one.png\" alt=\"\"><p style=\"position: absolute; top: 4px\">"
            "Over the picture<br>and on</body></html>\n"));
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "html.quib", opf });
        QVERIFY(grevlin.waitForFinished(30000));
        QCOMPARE(grevlin.exitCode(), 0);
        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY2(window.openBook(folder + "/html.quib"), qPrintable(window.message()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!ready.isEmpty() && !window.pageText().isEmpty());
        QVERIFY2(window.pageText().contains("Over the picture"), qPrintable(window.pageText()));
        QVERIFY(window.pageText().contains("and on"));
        // The picture before the text is shown as well.
        QVERIFY(isNear(window.pageImage().pixelColor(4, 3), Qt::red, 0));
    }

    // A double click on a text box shows its pop-up with the box's text when the pop-up was
    // saved empty, and a click beside it closes it; a pop-up with text of its own keeps it.
    void popupsShowTheirTextAndCloseOnAClickBeside()
    {
        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY(window.openBook(m_kidsBook));
        window.resize(600, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!ready.isEmpty() && !window.pageText().isEmpty());
        QWebView* view = window.documentView();
        QWebFrame* frame = view->page()->mainFrame();
        // The pop-up of the second text box, saved empty in KIDS_PAGE.
        QWebElement linked = frame->findFirstElement("#mrvk-wq-txt-mag-2");
        const QString display = "display";

        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier,
            centreInView(frame->findFirstElement("#mrvk-wq-txt-2")));
        QVERIFY(window.isPopupOpen());
        QCOMPARE(linked.styleProperty(display, QWebElement::ComputedStyle), QString("block"));
        // It now holds the box's text with its markup: the bold word is still in a b element.
        QCOMPARE(linked.toPlainText(), QString("The moon rose"));
        QCOMPARE(linked.findFirst("b").toPlainText(), QString("moon"));

        // A click on the pop-up keeps it; one beside it closes it.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centreInView(linked));
        QCOMPARE(linked.styleProperty(display, QWebElement::ComputedStyle), QString("block"));
        QTest::mouseClick(
            view, Qt::LeftButton, Qt::NoModifier, QPoint(view->width() - 4, view->height() - 4));
        QVERIFY(!window.isPopupOpen());
        QCOMPARE(linked.styleProperty(display, QWebElement::ComputedStyle), QString("none"));

        // The tap target's pop-up shows its own text, and a double click elsewhere that opens
        // another pop-up closes it first.
        QWebElement own = frame->findFirstElement("#pop1");
        QTest::mouseDClick(
            view, Qt::LeftButton, Qt::NoModifier, centreInView(frame->findFirstElement("#tap1")));
        QCOMPARE(own.styleProperty(display, QWebElement::ComputedStyle), QString("block"));
        QCOMPARE(own.toPlainText(), QString("A secret"));
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier,
            centreInView(frame->findFirstElement("#mrvk-wq-txt-2")));
        // Opening the second pop-up has closed the first one.
        QCOMPARE(own.styleProperty(display, QWebElement::ComputedStyle), QString("none"));
        QCOMPARE(linked.styleProperty(display, QWebElement::ComputedStyle), QString("block"));
    }

    // A picture a page gives inline shows as the program's sign for a picture not shown, as
    // the design view shows it.
    void anInlinePictureShowsTheSign()
    {
        const QString folder = m_dir.filePath("inline");
        QVERIFY(QDir().mkpath(folder));
        // A 4x4 red picture given inline as base64 in a data: URL and laid out at 100x100.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer png;
        QVERIFY(png.open(QIODevice::WriteOnly) && picture.save(&png, "PNG"));
        const QString quib = pageQuib(folder,
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head><body>"
            "<img id=\"given\" width=\"100\" height=\"100\" alt=\"\" src=\"data:image/png;base64,"
                + png.data().toBase64() + "\"/><p>The first page</p></body></html>");
        QVERIFY(!quib.isEmpty());
        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY(window.openBook(quib));
        window.resize(600, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!ready.isEmpty() && window.pageText().contains("The first page"));
        QWebView* view = window.documentView();
        const QPoint centre = centreInView(view->page()->mainFrame()->findFirstElement("#given"));
        // The sign's crossing stroke goes through its middle.
        QTRY_COMPARE(QColor(view->grab().toImage().pixel(centre)), QColor(0x70, 0x70, 0x70));
    }

    // A page of a book shows nothing from outside the book's source, and its audio and
    // video reach nothing at all.
    void aPageReachesNothingOutsideItsSource()
    {
        SECLUDED_FOLDER_REQUIRED();
        const QString folder = m_dir.filePath("reaching");
        const QString opf = makeBook(folder, Qt::red, Qt::blue);
        // The compiler, a program of its own that the test starts, reads the page too.
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        // The secret lies outside the book's source, in a folder that AccessWatch watches for any
        // access.
        const QString secret = outside.filePath("secret.html");
        writeFile(secret, "<html><body>not for you</body></html>");
        AccessWatch watch;
        QVERIFY(watch.watch(QFileInfo(secret).path()));
        HostileMarkup hostile(secret);
        QString page = QString::fromLatin1(KIDS_PAGE);
        // An iframe pointing at the secret, and the markup HostileMarkup gives for it, are added
        // at the end of the page.
        page.replace("</div></body>",
            "<iframe src=\"" + QUrl::fromLocalFile(secret).toString() + "\"></iframe>"
                + hostile.body(true) + "</div></body>");
        writeFile(folder + "/html/page-1.xhtml", page.toUtf8());
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "reaching.quib", opf });
        QVERIFY(grevlin.waitForFinished(30000));
        QCOMPARE(grevlin.exitCode(), 0);

        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY(window.openBook(folder + "/reaching.quib"));
        QTRY_VERIFY(!ready.isEmpty() && window.pageText().contains("Once upon a time"));
        const QList<QWebFrame*> frames = window.documentView()->page()->mainFrame()->childFrames();
        // The iframe exists, yet it shows none of the secret's text.
        QVERIFY(!frames.isEmpty());
        QVERIFY(!frames.first()->toPlainText().contains("not for you"));
        // A media element starts its load from a timer of its own, once the page is in.
        bool turned = false;
        // A zero-time single shot fires only once the event loop has turned, so media loads
        // started from their own timers have had their chance before the counts are read.
        QTimer::singleShot(0, [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        // No connection was made, no media target was reached and nothing touched the watched
        // folder.
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.mediaReached(), QStringList());
        QCOMPARE(watch.events(), QStringList());
    }

    // A previewed page goes nowhere of its own: a link followed or a form sent by a click
    // leaves the page as it was shown, and of what a click sets off only a jump to a mark of
    // the page itself is taken.
    void aPageGoesNowhereOfItsOwn()
    {
        const QString folder = m_dir.filePath("going");
        QVERIFY(QDir().mkpath(folder));
        const QString quib = pageQuib(folder,
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head><body>"
            "<p><a id=\"jump\" href=\"#end\">To the end</a></p>"
            "<p><a id=\"link\" href=\"page-2.xhtml\">To the next page</a></p>"
            "<form action=\"page-2.xhtml\"><input id=\"send\" type=\"submit\" value=\"Send\"/>"
            "</form><p>The first page</p><p id=\"end\">End</p>"
            "</body></html>");
        QVERIFY(!quib.isEmpty());
        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY(window.openBook(quib));
        window.resize(600, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!ready.isEmpty() && window.pageText().contains("The first page"));
        QWebView* view = window.documentView();
        QWebFrame* frame = view->page()->mainFrame();
        // The page's URL before any click, compared with the URL after the clicks.
        const QUrl shown = frame->url();
        QSignalSpy started(view, &QWebView::loadStarted);
        QStringList refused;
        // Each refused navigation names its target; only its file name is kept.
        if (auto* page = qobject_cast<EnginePage*>(view->page()))
            connect(page, &EnginePage::navigationRefused, this,
                [&refused](const QUrl& target) { refused << target.fileName(); });
        const auto click = [&](const char* id) {
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                centreInView(frame->findFirstElement(QLatin1Char('#') + QLatin1String(id))));
        };

        // The click reaches the page: the jump is taken.
        click("jump");
        // The jump to #end is taken: only the fragment changes.
        QTRY_COMPARE(frame->url().fragment(), QStringLiteral("end"));
        for (const char* id : { "link", "send" }) {
            click(id);
            // Waits until the click is either refused or has started a load, then requires a
            // refusal, for page-2.xhtml, and clears the list for the next element.
            QTRY_VERIFY2(!refused.isEmpty() || !started.isEmpty(), id);
            QCOMPARE(refused, QStringList { "page-2.xhtml" });
            refused.clear();
        }
        // No load was started, the URL without its fragment is unchanged and the first page is
        // still shown.
        QCOMPARE(started.count(), 0);
        QCOMPARE(frame->url().adjusted(QUrl::RemoveFragment), shown);
        QVERIFY(window.pageText().contains("The first page"));
        QCOMPARE(window.currentPage(), 0);
    }

    void hostileSourceShowsTheError()
    {
        const QString inner = m_dir.filePath("hostile-source.zip");
        QVERIFY(ZipFixture::write(inner,
            { { "content.opf", "<package/>" }, { "html/page-1.xhtml", "<html/>" },
                { "../outside.xhtml", "<html>not for you</html>" } }));
        const QByteArray manifest
            = "{\"format\": 1, \"title\": \"Hostile\", "
              "\"package\": \"content.opf\", \"source\": \"source/book.zip\", "
              "\"pages\": [{\"document\": \"html/page-1.xhtml\", \"images\": []}]}";
        const QString quib = m_dir.filePath("hostile.quib");
        QVERIFY(ZipFixture::write(quib,
            { { "mimetype", "application/x-velbin-quib" }, { "META-INF/quib.json", manifest },
                { "source/book.zip", readFile(inner) } }));
        PreviewWindow window;
        // Opening fails before any page is shown, so there is no document and no page.
        QVERIFY(!window.openBook(quib));
        QVERIFY2(window.message().contains("unsafe entry: ../outside.xhtml"),
            qPrintable(window.message()));
        QVERIFY(window.documentPath().isEmpty());
        QCOMPARE(window.pageCount(), 0);
    }

    void fileThatIsNoQuibGetsAMessage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text file") << QByteArray("just some text\n");
        QTest::newRow("missing file") << QByteArray();
    }

    void fileThatIsNoQuibGetsAMessage()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(QStringLiteral("%1.quib").arg(QTest::currentDataTag()));
        // Empty content writes no file, so the "missing file" row opens a path that does not
        // exist.
        if (!content.isEmpty())
            writeFile(path, content);
        PreviewWindow window;
        QVERIFY(!window.openBook(path));
        QCOMPARE(window.pageCount(), 0);
        // With no book open, the current page is -1.
        QCOMPARE(window.currentPage(), -1);
        QVERIFY(window.message().startsWith("This book cannot be shown."));
        QVERIFY(window.message().contains("is not a Quib book"));
        QVERIFY(window.pageNumberText().isEmpty());
    }

    // The window takes the shape of the book's pages, as large as most of the screen allows
    // and in its middle, and a pop-up that would reach past the page is shown on it.
    void windowTakesThePageShape_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::newRow("portrait") << QSize(1200, 1920);
        QTest::newRow("landscape") << QSize(1920, 1200);
        // A spread far wider than high, 1920x598.
        QTest::newRow("spread") << QSize(1920, 598);
    }

    void windowTakesThePageShape()
    {
        QFETCH(QSize, page);
        const QString folder
            = m_dir.filePath(QStringLiteral("shaped-%1").arg(QTest::currentDataTag()));
        const QString opf = makeBook(folder, Qt::red, Qt::blue);
        writeFile(folder + "/html/page-1.xhtml", shapedPage(page));
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "shaped.quib", opf });
        QVERIFY(grevlin.waitForFinished(30000));
        QCOMPARE(grevlin.exitCode(), 0);

        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY(window.openBook(folder + "/shaped.quib"));
        QTRY_VERIFY(!ready.isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pageSize(), page);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(window.frameGeometry()));
        // The frame is centred in the screen's available area within 4 pixels, measured as the
        // Manhattan length of the offset.
        QVERIFY((window.frameGeometry().center() - screen.center()).manhattanLength() <= 4);
        // The page fills the view, whole: the view has the page's shape.
        QWebView* view = window.documentView();
        const QSizeF shown = QSizeF(page) * view->zoomFactor();
        // The page scaled by the view's zoom must fit in the view within one pixel, and meet the
        // view within two pixels on at least one side.
        QVERIFY2(shown.width() <= view->width() + 1 && shown.height() <= view->height() + 1
                && (view->width() - shown.width() <= 2 || view->height() - shown.height() <= 2),
            qPrintable(QStringLiteral("%1x%2 in %3x%4")
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(view->width())
                           .arg(view->height())));
        // The view has the page's shape: cross-multiplied, one pixel of rounding in the view's
        // width changes the difference by page.height() and one in its height by page.width(),
        // which the bound allows.
        QVERIFY(qAbs(view->width() * page.height() - view->height() * page.width())
            <= page.width() + page.height());

        QWebFrame* frame = view->page()->mainFrame();
        QTest::mouseDClick(
            view, Qt::LeftButton, Qt::NoModifier, centreInView(frame->findFirstElement("#tap")));
        QVERIFY(window.isPopupOpen());
        // Moved in from both far edges just far enough, in the page's pixels.
        QWebElement popup = frame->findFirstElement("#pop");
        const auto at = [&popup](const char* side) {
            return qRound(
                popup.styleProperty(side, QWebElement::ComputedStyle).chopped(2).toDouble());
        };
        // The pop-up is moved so its far edges meet the page's: for a 1200x1920 page, left 1200 -
        // 400 = 800 and top 1920 - 300 = 1620.
        QCOMPARE(at("left"), page.width() - 400);
        QCOMPARE(at("top"), page.height() - 300);
    }

    // The previewer shows its texts in the interface language the author chose in the
    // program, from the program's translations, in each of the ten languages.
    void programSpeaksTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : { "en", "de", "es", "fr", "it", "ja", "nl", "pt", "ru", "zh" })
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void programSpeaksTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QTranslator translation;
        // The program's translation file qtrv_ with the language code, from the build's locale
        // folder.
        QVERIFY(translation.load("qtrv_" + language, BIN_DIR + "/locale"));
        const QString pageNumber
            = translation.translate("PreviewWindow", "Page %1 of %2").arg(1).arg(3);
        // Each language but English must change the page number text, so a translation that did
        // not load is noticed.
        QVERIFY(pageNumber != QStringLiteral("Page 1 of 3") || language == "en");
        // The language reaches the started previewer through the stored ui/locale setting, which
        // is removed after the run and before the checks.
        QSettings().setValue(QStringLiteral("ui/locale"), language);
        const QString report = m_dir.filePath("language-" + language + ".json");
        QProcess previewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELBIN_PREVIEWER_TEST_REPORT", report);
        previewer.setProcessEnvironment(environment);
        previewer.start(REAL_PREVIEWER + "/" + LAUNCHER, { m_book });
        QVERIFY(previewer.waitForFinished(30000));
        QSettings().remove(QStringLiteral("ui/locale"));
        QCOMPARE(previewer.exitCode(), 0);
        const QJsonObject shown = QJsonDocument::fromJson(readFile(report)).object();
        // The previewer's page number text matches the program's own translation of "Page 1 of 3".
        QCOMPARE(shown.value("pageNumber").toString(), pageNumber);
    }

    // The previewer copied without its guard (its "Contents/PlugIns") opens no book: its
    // window says why, and the book is not read.
    void withoutItsGuardNoBookIsOpened()
    {
        SECLUDED_FOLDER_REQUIRED();
        if (!QFileInfo::exists(QLibraryInfo::location(QLibraryInfo::PluginsPath)
                + QStringLiteral("/imageformats/libqsvg.so")))
            QSKIP("the toolkit has no SVG reader here that the guard would keep out");
        const QString bare = m_dir.filePath("Bare.app/Contents/MacOS");
        QVERIFY(QDir().mkpath(bare));
        // Only the launcher is copied, so no Contents/PlugIns lies beside the copy; it is made
        // readable and executable by its owner.
        QVERIFY(QFile::copy(REAL_PREVIEWER + "/" + LAUNCHER, bare + "/Launcher"));
        QVERIFY(QFile::setPermissions(bare + "/Launcher", QFile::ReadOwner | QFile::ExeOwner));
        // The previewer is a process of its own that the test starts.
        QTemporaryDir own;
        QVERIFY(own.isValid());
        const QString book = own.filePath(QFileInfo(m_book).fileName());
        // A copy of the book in a folder of its own, watched, so that any read of it shows as an
        // event.
        QVERIFY(QFile::copy(m_book, book));
        AccessWatch watch;
        QVERIFY(watch.watch(book));
        const QString report = m_dir.filePath("unguarded-report.json");
        QProcess previewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELBIN_PREVIEWER_TEST_REPORT", report);
        previewer.setProcessEnvironment(environment);
        previewer.start(bare + "/Launcher", { book });
        QVERIFY(previewer.waitForFinished(30000));
        QCOMPARE(previewer.exitCode(), 0);
        const QJsonObject shown = QJsonDocument::fromJson(readFile(report)).object();
        QCOMPARE(shown.value("pages").toInt(), 0);
        QCOMPARE(shown.value("message").toString(),
            PictureGuard::inactiveText(QFileInfo(bare).canonicalFilePath() + "/../PlugIns"));
        const QStringList events = watch.events();
        // No access events: the book was not opened at all.
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
    }

    void programReportsAFileThatIsNoQuib()
    {
        const QString path = m_dir.filePath("notes.quib");
        // Plain text in a file whose name ends in .quib.
        writeFile(path, "plain text");
        const QString report = m_dir.filePath("no-quib-report.json");
        QProcess previewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELBIN_PREVIEWER_TEST_REPORT", report);
        previewer.setProcessEnvironment(environment);
        previewer.start(REAL_PREVIEWER + "/" + LAUNCHER, { path });
        QVERIFY(previewer.waitForFinished(30000));
        QCOMPARE(previewer.exitCode(), 0);
        const QJsonObject shown = QJsonDocument::fromJson(readFile(report)).object();
        QCOMPARE(shown.value("pages").toInt(), 0);
        // The process reports no pages and the same message the window gives for a file that is no
        // book.
        QVERIFY(shown.value("message").toString().contains("is not a Quib book"));
    }
};

STORIOLA_TEST(VelbinPreviewerHelperTest)
STORIOLA_TEST(PreviewWindowTest)
#include "tst_previewer.moc"
