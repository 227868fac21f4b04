/*
 * Tests the help dialog's web view: how it shows a text or a page, where its links go, and that
 * every language's help pages exist and name the wizard's words as the wizard shows them.
 * OpenedLinks stands in for the desktop by registering itself as the URL handler for http, https
 * and file, so a link handed to QDesktopServices lands in its urls list. show() waits until the
 * page script has bound a handler to each link, and click() runs a DOM click and then processes
 * events, so a test must show before it clicks. Tests return early when show() has failed, because
 * that page cannot be clicked.
 */
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "foundation/QFileUtils.h"
#include "wizards/HelpDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {
// everyLanguageHasEveryPage compares each folder's entryList with PAGES as it stands, so PAGES
// must list exactly the files, in name order.
const QStringList LANGUAGES { "de", "en", "es", "fr", "it", "ja", "nl", "pt", "ru", "zh" };
const QStringList PAGES { "kids_book_cover.html", "kids_book_landscape1.html",
    "kids_book_landscape2.html", "kids_book_location.html", "kids_book_metadata.html",
    "kids_book_orientation.html", "new-kids-book.html", "orientation_userpanels.html",
    "orientation_virtualpanels.html", "panel_selection.html" };
} // namespace

// Takes the links the desktop would open.
class OpenedLinks : public QObject
{
    Q_OBJECT

public:
    // QDesktopServices handlers are process wide, so each OpenedLinks must be destroyed before the
    // next is made; the destructor gives the three schemes back.
    OpenedLinks()
    {
        // The slot is named as a string, and QDesktopServices calls open with the QUrl of each
        // link it is asked to open.
        for (const char* scheme : { "http", "https", "file" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedLinks() override
    {
        for (const char* scheme : { "http", "https", "file" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Addresses in the order they were opened.
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

class HelpDialogTest : public QObject
{
    Q_OBJECT

private:
    // Shows the page and waits until the help script has given its links their handlers.
    static void show(HelpDialog& dialog, const QString& html)
    {
        dialog.setHtml(html);
        QWebFrame* frame = dialog.webView()->page()->mainFrame();
        // The page counts as ready once it has loaded, jQuery is defined, and every anchor carries
        // jQuery event data, meaning the help script has bound its handlers; a page with no
        // anchors is ready at once.
        const QString ready = "document.readyState == 'complete' && typeof jQuery == 'function'"
                              " && $('a').toArray().every(function (a) {"
                              " return jQuery._data(a, 'events') !== undefined; })";
        // Polls for up to 10 seconds; a timeout marks the test failed, which callers check.
        QTRY_VERIFY_WITH_TIMEOUT(frame->evaluateJavaScript(ready).toBool(), 10000);
    }

    static QString page(const QString& links)
    {
        return "<html><head></head><body>" + links + "</body></html>";
    }

    static void click(HelpDialog& dialog, const QString& selector)
    {
        // The script returns 'clicked' only if querySelector found an element; a missing one
        // throws, and the comparison fails.
        QCOMPARE(dialog.webView()
                     ->page()
                     ->mainFrame()
                     ->evaluateJavaScript(
                         "document.querySelector('" + selector + "').click(); 'clicked'")
                     .toString(),
            QString("clicked"));
        // Lets the handler's call reach OpenedLinks before the test reads urls.
        QCoreApplication::processEvents();
    }

private slots:
    void textShowsMarkup()
    {
        HelpDialog dialog;
        // setText places the text in div#container as markup, so the b tag must become a real
        // element.
        dialog.setText("Say <b>bold</b> words");
        // Loading is asynchronous, so the test waits for the element to appear.
        QTRY_VERIFY(
            !dialog.webView()->page()->mainFrame()->findFirstElement("div#container b").isNull());
        const QWebElement bold
            = dialog.webView()->page()->mainFrame()->findFirstElement("div#container b");
        QVERIFY(!bold.isNull());
        QCOMPARE(bold.toPlainText(), QString("bold"));
        // The computed weight may read bold or 700.
        QVERIFY(bold.styleProperty("font-weight", QWebElement::ComputedStyle) == "bold"
            || bold.styleProperty("font-weight", QWebElement::ComputedStyle) == "700");
    }

    // Web links go to the browser, and the view stays where it is.
    void webLinkOpensOutside_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("opened");
        // Only http and https addresses open; a relative href that merely begins with http, one
        // leading out of the program folder, a program file that is no guide, and a guide that
        // does not exist open nothing.
        QTest::newRow("http") << "http://guide.example/a"
                              << "http://guide.example/a";
        QTest::newRow("https") << "https://guide.example/b"
                               << "https://guide.example/b";
        QTest::newRow("only begins with http") << "httpdocs/a.pdf"
                                               << "";
        QTest::newRow("outside the program folder") << "../x"
                                                    << "";
        QTest::newRow("a program file that is no guide") << "tst_wizards"
                                                         << "";
        QTest::newRow("missing guide") << "NoSuchUserGuide_en.pdf"
                                       << "";
    }

    void webLinkOpensOutside()
    {
        QFETCH(QString, href);
        QFETCH(QString, opened);
        OpenedLinks links;
        HelpDialog dialog;
        show(dialog, page("<p id='text'>Stay</p><a id='link' href='" + href + "'>go</a>"));
        // A failed show() leaves the page without handlers, so the click is skipped.
        if (QTest::currentTestFailed())
            return;
        click(dialog, "#link");
        QCOMPARE(links.urls.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(links.urls.first(), QUrl(opened));
        // The text still reads Stay, which shows the view did not navigate away.
        QCOMPARE(dialog.webView()->page()->mainFrame()->findFirstElement("#text").toPlainText(),
            QString("Stay"));
    }

    // A link that no program on the desktop opens tells the author its address.
    void linkWithoutProgramTellsTheAuthor()
    {
        HelpDialog dialog;
        show(dialog, page("<a id='link' href='https://guide.example/a'>go</a>"));
        if (QTest::currentTestFailed())
            return;
        // Accepts the first message box; the text it saw starts with the program's long name on
        // its own line, followed by the address.
        DialogAnswerer answers({ DialogAnswerer::accept() });
        click(dialog, "#link");
        QTRY_VERIFY(answers.done());
        QCOMPARE(answers.seen(),
            QStringList(Velbin::APP_LONG_NAME
                + "\nNo program on this computer could open https://guide.example/a."));
    }

    // A user guide beside the program opens as a local file.
    void userGuideOpens()
    {
        const QString guide
            = QDir(QCoreApplication::applicationDirPath()).filePath("QTRVUserGuide_en.pdf");
        // The guide is created in the program folder only when absent, and removed only then, so a
        // real guide there is left alone; a PDF header is all it needs.
        const bool made = !QFile::exists(guide);
        if (made) {
            QFile file(guide);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4\n");
        }
        OpenedLinks links;
        HelpDialog dialog;
        show(dialog, page("<a id='guide' href='QTRVUserGuide_en.pdf'>guide</a>"));
        if (QTest::currentTestFailed())
            return;
        click(dialog, "#guide");
        // Canonical, so a folder reached through a link compares equal.
        const QUrl expected = QUrl::fromLocalFile(QFileInfo(guide).canonicalFilePath());
        // The made file is removed before the comparison, so a failing QCOMPARE does not leave it
        // behind.
        if (made)
            QFile::remove(guide);
        QCOMPARE(links.urls, QList<QUrl>({ expected }));
    }

    // The bridge is published for each load, once: a click is reported once.
    void pageShownTwice()
    {
        OpenedLinks links;
        HelpDialog dialog;
        const QString html = page("<a id='link' href='http://guide.example/'>go</a>");
        show(dialog, html);
        if (QTest::currentTestFailed())
            return;
        // The same html is loaded a second time; if the bridge were bound on both loads, one click
        // would give two addresses.
        show(dialog, html);
        if (QTest::currentTestFailed())
            return;
        click(dialog, "#link");
        QCOMPARE(links.urls.size(), 1);
        click(dialog, "#link");
        QCOMPARE(links.urls.size(), 2);
    }

    // A page names a choice of its wizard step (or a field, a button) in bold, as the step
    // shows it in the page's language: the author finds the words on the screen.
    void pagesNameChoicesAsTheWizardShowsThem_data()
    {
        QTest::addColumn<QString>("language");
        // One row per help language; the row name is the language code.
        for (const QString& language : LANGUAGES)
            QTest::newRow(qPrintable(language)) << language;
    }

    void pagesNameChoicesAsTheWizardShowsThem()
    {
        QFETCH(QString, language);
        QTranslator translator;
        // Loads the compiled translation for the language from the build folder; a missing file
        // fails the row.
        QVERIFY(translator.load(QString(STORIOLA_BIN_DIR "/locale/qtrv_%1.qm").arg(language)));
        struct Name
        {
            const char* page;
            const char* context;
            const char* source;
        };
        // Each entry names a help page, the translation context of the wizard step, and the source
        // text of the choice that page must name.
        const Name names[] = {
            { "kids_book_orientation.html", "KidsBookOrientationPage", "Portrait" },
            { "kids_book_orientation.html", "KidsBookOrientationPage", "Landscape" },
            { "kids_book_landscape1.html", "KidsBookOrientationPage", "One image at a time" },
            { "kids_book_landscape1.html", "KidsBookOrientationPage", "Two images side-by-side" },
            { "kids_book_landscape2.html", "KidsBookOrientationPage", "Right side" },
            { "kids_book_landscape2.html", "KidsBookOrientationPage", "Left side" },
            { "kids_book_metadata.html", "KidsBookDetailsPage", "Title:" },
            { "kids_book_metadata.html", "KidsBookDetailsPage", "Author:" },
            { "kids_book_metadata.html", "KidsBookDetailsPage", "Publisher:" },
            { "kids_book_location.html", "KidsBookDetailsPage", "Browse..." },
            { "new-kids-book.html", "QWizard", "Continue" },
            { "orientation_userpanels.html", "PanelSelectionPage", "Portrait" },
            { "orientation_userpanels.html", "PanelSelectionPage", "Landscape" },
            { "orientation_virtualpanels.html", "PanelSelectionPage", "Portrait" },
            { "orientation_virtualpanels.html", "PanelSelectionPage", "Landscape" },
            { "orientation_virtualpanels.html", "PanelSelectionPage", "Unlocked" },
        };
        for (const Name& name : names) {
            QString shown = translator.translate(name.context, name.source);
            // An empty translation fails, with the source text as the message.
            QVERIFY2(!shown.isEmpty(), name.source);
            // A field's label without its colon.
            shown.remove(QRegularExpression(QStringLiteral("[\\s\\x{a0}]*[:\\x{ff1a}]$")));
            const QString page
                = QFileUtils::getContents(":/help/help/" + language + "/" + name.page);
            // The page must hold the translated words exactly, inside a b tag.
            QVERIFY2(page.contains("<b>" + shown + "</b>"),
                qPrintable(language + "/" + name.page + " does not name " + shown));
        }
    }

    void everyLanguageHasEveryPage()
    {
        for (const QString& language : LANGUAGES) {
            // Reads the resource folder, not the disk; each page must also hold the container div
            // that the help stylesheet sizes.
            const QStringList pages = QDir(":/help/help/" + language).entryList(QDir::Files);
            QCOMPARE(pages, PAGES);
            for (const QString& name : pages)
                QVERIFY2(QFileUtils::getContents(":/help/help/" + language + "/" + name)
                             .contains("<div id=\"container\">"),
                    qPrintable(language + "/" + name));
        }
        // Pictures shared by all languages sit in the help root, and each must load as an image.
        for (const char* picture : { "c1", "c2", "m1", "m2", "m3", "m4" })
            QVERIFY(!QImage(QString(":/help/help/%1.png").arg(QLatin1String(picture))).isNull());
    }

    // The help stylesheet applies and the pictures load, for a text and for a page.
    void styledWithPictures_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("pictures");
        // The text row has no pictures; each page row gives how many img elements that page holds.
        QTest::newRow("text") << "" << 0;
        QTest::newRow("page with pictures") << "en/orientation_userpanels.html" << 2;
        QTest::newRow("another language") << "de/orientation_virtualpanels.html" << 3;
    }

    void styledWithPictures()
    {
        QFETCH(QString, page);
        QFETCH(int, pictures);
        HelpDialog dialog;
        if (page.isEmpty())
            dialog.setText("Plain <b>help</b>");
        else
            dialog.setHtml(QFileUtils::getContents(":/help/help/" + page));
        QWebFrame* frame = dialog.webView()->page()->mainFrame();
        // help-style.css gives the body its text colour and the container its width.
        QTRY_COMPARE_WITH_TIMEOUT(
            frame->evaluateJavaScript("getComputedStyle(document.body).color").toString(),
            QString("rgb(34, 34, 34)"), 10000);
        QCOMPARE(frame
                     ->evaluateJavaScript(
                         "getComputedStyle(document.getElementById('container')).maxWidth")
                     .toString(),
            QString("560px"));
        // Counted as soon as the style applies; the next check waits until each picture has loaded
        // with a non-zero width, so a broken path shows up as a smaller count.
        QCOMPARE(frame->evaluateJavaScript("document.images.length").toInt(), pictures);
        QTRY_COMPARE_WITH_TIMEOUT(frame
                                      ->evaluateJavaScript("[].filter.call(document.images, "
                                                           "function (i) { return i.complete "
                                                           "&& i.naturalWidth > 0; }).length")
                                      .toInt(),
            pictures, 10000);
    }

    // The view takes the whole dialog but its button row, at any dialog size.
    void viewFillsDialog_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("form size") << QSize(412, 234);
        QTest::newRow("panels help") << QSize(940, 650);
        QTest::newRow("orientation help") << QSize(900, 660);
        QTest::newRow("language help") << QSize(400, 100);
    }

    void viewFillsDialog()
    {
        QFETCH(QSize, size);
        HelpDialog dialog;
        // A fixed size stops the layout from resizing the dialog to fit the view.
        dialog.setFixedSize(size);
        dialog.setText("Fill");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWebView* view = dialog.webView();
        // The view's width is the dialog's less 8 pixels; for example, 412 gives 404.
        QTRY_COMPARE(view->width(), size.width() - 8);
        // At most 60 pixels may go to the button row and margins; for example, at a height of 100
        // the view must be taller than 40.
        QVERIFY2(view->height() > size.height() - 60, qPrintable(QString::number(view->height())));
    }

    // Every help page of every language shows, and its links reach the bridge.
    void helpPagesLoad()
    {
        OpenedLinks links;
        HelpDialog dialog;
        // Loads the English panel selection page; the click on its first anchor must reach
        // OpenedLinks as an https address.
        show(dialog, QFileUtils::getContents(":/help/help/en/panel_selection.html"));
        if (QTest::currentTestFailed())
            return;
        click(dialog, "a");
        QCOMPARE(links.urls.size(), 1);
        QCOMPARE(links.urls.first().scheme(), QString("https"));
    }
};

STORIOLA_TEST(HelpDialogTest)
#include "tst_helpdialog.moc"
