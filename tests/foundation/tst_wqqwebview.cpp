/*
 * Drives the program's web view through real key presses and page scripts. Copy and cut of an
 * editable block must strip background colours from the HTML, keep the whole fragment, and add the
 * view's own marker format holding the same bytes as the HTML. A paste keeps markup that carries
 * that marker, takes only plain characters from anything else, inserts nothing for an image, and
 * leaves the clipboard holding what it held before. Further cases check that console lines and
 * script errors reach the log, that alerts open a message box, that a view deletes only a network
 * manager it made itself, and that only the program can give a frame a new document. Each test
 * builds its own view.
 */
#include "WebTestSupport.h"
#include "common/DialogAnswerer.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "foundation/WQQWebView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebElement>

using Velbin::Utils::WQQWebView;
using namespace WebTestSupport;

namespace {
// The page every editor test loads: %1 takes the block's markup, and every helper script looks the
// block up by the id "ed".
const char* const EDITABLE_PAGE
    = "<html><head></head><body><div id=\"ed\" contenteditable=\"true\">%1</div></body></html>";

QClipboard* clipboard()
{
    return QApplication::clipboard();
}

// The clipboard takes ownership of the data, so callers hand over a fresh heap object and must not
// delete it afterwards.
void putOnClipboard(QMimeData* data)
{
    clipboard()->setMimeData(data);
}
} // namespace

// QtTest runs each private slot as a test case and calls init before each one; a slot ending in
// _data supplies the rows for the test slot of the same name.
class WebViewTest : public QObject
{
    Q_OBJECT

private:
    // A shown view with an editable block holding the markup, focused, caret at its end.
    bool openEditor(WQQWebView& view, const QString& markup)
    {
        // The view is shown, activated and focused before the load so that the key clicks the
        // tests send later land in the editable block.
        view.resize(600, 400);
        view.show();
        QApplication::setActiveWindow(&view);
        view.setFocus();
        // A failed load makes this return false, so the caller stops at its QVERIFY instead of
        // typing into an empty page.
        if (!setHtmlAndWait(view, QString::fromLatin1(EDITABLE_PAGE).arg(markup)))
            return false;
        // Focuses the block and puts a collapsed range at the end of its contents, so typed or
        // pasted input goes after the markup; with markup "x", pressing A gives "xa".
        evaluate(view,
            "var e = document.getElementById('ed'); e.focus();"
            "var r = document.createRange(); r.selectNodeContents(e);"
            "r.collapse(false); var s = getSelection(); s.removeAllRanges();"
            "s.addRange(r);");
        return true;
    }

    QString editorHtml(WQQWebView& view)
    {
        return evaluate(view, "document.getElementById('ed').innerHTML").toString();
    }

    QString editorText(WQQWebView& view)
    {
        // textContent drops every tag, so a pasted <br> adds nothing: "a<b & c\nnext line" reads
        // back as "a<b & cnext line".
        return evaluate(view, "document.getElementById('ed').textContent").toString();
    }

    void copyAll(WQQWebView& view, Qt::Key key = Qt::Key_C)
    {
        // Selects the whole block before the shortcut, so Ctrl+C copies all of it and Ctrl+X cuts
        // all of it; the key defaults to C.
        evaluate(view,
            "var r = document.createRange();"
            "r.selectNodeContents(document.getElementById('ed'));"
            "var s = getSelection(); s.removeAllRanges(); s.addRange(r);");
        QTest::keyClick(&view, key, Qt::ControlModifier);
    }

private slots:
    // Empties the clipboard before each test so that nothing copied by an earlier case can make a
    // later check pass.
    void init() { clipboard()->clear(); }

    // Each row gives the markup to copy and the texts that must survive the strip; "red" shows
    // that only the background colour is removed from a style that also sets the text colour.
    void copyStripsExcludedStylesAndKeepsTheWholeFragment_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("styled spans and siblings")
            << "<span style=\"background-color: yellow; color: red\">Hello</span> "
               "<b style=\"background-color: blue\">brave</b> <i>World</i>"
            << QStringList { "Hello", "brave", "World", "red" };
        QTest::newRow("no span") << "<b>bold</b> and <i>italic</i>"
                                 << QStringList { "bold", "and", "italic" };
    }

    void copyStripsExcludedStylesAndKeepsTheWholeFragment()
    {
        QFETCH(QString, markup);
        QFETCH(QStringList, kept);
        WQQWebView view;
        QVERIFY(openEditor(view, markup));
        copyAll(view);
        const QMimeData* copied = clipboard()->mimeData();
        QVERIFY(copied->hasHtml());
        const QString html = copied->html();
        // No background colour may remain anywhere in the copied HTML, while every listed text
        // must still be there.
        QVERIFY2(!html.contains("background-color"), qPrintable(html));
        for (const QString& text : kept)
            QVERIFY2(html.contains(text), qPrintable(text + " missing from " + html));
        // The marker format holds byte for byte the same data as the HTML format.
        QCOMPARE(copied->data(WQQWebView::WQ_MIMETYPE), copied->data(WQQWebView::HTML_MIMETYPE));
    }

    void cutMarksTheClipboardToo()
    {
        WQQWebView view;
        QVERIFY(openEditor(view, "<span style=\"background-color: red\">gone</span>"));
        // Ctrl+X empties the block but still puts both the marker format and the cut HTML on the
        // clipboard.
        copyAll(view, Qt::Key_X);
        QCOMPARE(editorText(view), QString());
        QVERIFY(clipboard()->mimeData()->hasFormat(WQQWebView::WQ_MIMETYPE));
        QVERIFY(clipboard()->mimeData()->html().contains("gone"));
    }

    void pasteOfCopiedMarkupKeepsIt()
    {
        WQQWebView source;
        QVERIFY(openEditor(source,
            "<span style=\"background-color: yellow\">Hello</span> "
            "<b>World</b>"));
        copyAll(source);
        // The marker bytes from the copy must be present before the paste, and they are compared
        // again once the paste is done.
        const QByteArray marked = clipboard()->mimeData()->data(WQQWebView::WQ_MIMETYPE);
        QVERIFY(!marked.isEmpty());

        WQQWebView target;
        QVERIFY(openEditor(target, QString()));
        // Pastes into an empty block; the single <b> counted below shows that the bold element
        // came over, while the source's background colour did not.
        QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
        const QString pasted = editorHtml(target);
        QVERIFY2(pasted.contains("Hello") && pasted.contains("World"), qPrintable(pasted));
        QCOMPARE(evaluate(target, "document.querySelectorAll('#ed b').length").toInt(), 1);
        QVERIFY2(!pasted.contains("background-color"), qPrintable(pasted));
        // The clipboard holds again what it held before the paste.
        QCOMPARE(clipboard()->mimeData()->data(WQQWebView::WQ_MIMETYPE), marked);
    }

    // Rows hold optional HTML, the plain text, and the text expected in the block: a newline
    // becomes one <br>, which textContent leaves out, and markup characters arrive as characters
    // rather than tags.
    void pasteOfPlainTextInsertsItsCharacters_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("markup characters") << QString() << "a<b & c\nnext line"
                                           << "a<b & cnext line";
        QTest::newRow("rich text of another program") << "<i>slanted</i>"
                                                      << "slanted\nsecond"
                                                      << "slantedsecond";
    }

    void pasteOfPlainTextInsertsItsCharacters()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QFETCH(QString, expectedText);
        auto* data = new QMimeData;
        data->setText(text);
        // Only rows with HTML add it, to show that rich text lacking the marker format is still
        // pasted as its plain text.
        if (!html.isEmpty())
            data->setHtml(html);
        putOnClipboard(data);
        WQQWebView view;
        QVERIFY(openEditor(view, QString()));
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editorText(view), expectedText);
        // Exactly one line break for the one newline, and no bold or italic element even when the
        // clipboard offered <i>.
        QCOMPARE(evaluate(view, "document.querySelectorAll('#ed br').length").toInt(), 1);
        QCOMPARE(evaluate(view, "document.querySelectorAll('#ed b, #ed i').length").toInt(), 0);
        // The clipboard still offers the original text after the paste.
        QCOMPARE(clipboard()->mimeData()->text(), text);
    }

    void pasteOfAnImagePastesNothingAndKeepsIt()
    {
        // A 16 by 16 image is the only clipboard content; the paste must leave "kept" unchanged,
        // and the image, at its size, on the clipboard.
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        clipboard()->setImage(picture);
        WQQWebView view;
        QVERIFY(openEditor(view, "kept"));
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editorHtml(view), QStringLiteral("kept"));
        QVERIFY(clipboard()->mimeData()->hasImage());
        QCOMPARE(clipboard()->image().size(), QSize(16, 16));
    }

    void otherKeysLeaveTheClipboardAsItWas()
    {
        clipboard()->setText(QStringLiteral("unchanged"));
        WQQWebView view;
        QVERIFY(openEditor(view, "x"));
        // A plain letter and Ctrl+Shift+V must leave the clipboard text as it was, while the
        // letter is typed after the x.
        QTest::keyClick(&view, Qt::Key_A);
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard()->text(), QStringLiteral("unchanged"));
        QVERIFY(editorText(view).startsWith("xa"));
    }

    void scriptConsoleLinesGoToTheLog()
    {
        LogCapture log;
        WQQWebView view;
        // Past the door, whose policy runs no script of a page's own.
        SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
        EnginePage::setContentAsGiven(view.page()->mainFrame(),
            QString::fromUtf8("<html><body><script>\n"
                              "console.log('caf\u00e9 %2 ' + 41);\n"
                              "undefinedFunction();\n"
                              "</script></body></html>")
                .toUtf8(),
            QStringLiteral("text/html; charset=utf-8"));
        QVERIFY(loaded.wait(LOAD_TIMEOUT_MS));
        // The non-ASCII character arrives as a question mark, and %2 is logged as written rather
        // than taken as a format argument.
        QVERIFY(log.contains("INFO", "JS Console:caf? %2 41: line:2 srcId:"));
        // The reference error must be logged exactly once.
        QCOMPARE(log.messages("INFO")
                     .filter("JS Console:ReferenceError: Can't find variable: "
                             "undefinedFunction: line:3 srcId:")
                     .size(),
            1);
    }

    void alertsAreShownInAMessageBox()
    {
        WQQWebView view;
        QVERIFY(setHtmlAndWait(view, "<html><body></body></html>"));
        // Accepts the first message box that appears and records its text; the check expects the
        // application's long name, a line break, then the alert text.
        DialogAnswerer answerer(
            { DialogAnswerer::Answer("QMessageBox", DialogAnswerer::accept()) });
        evaluate(view, "alert('Hello from the page')");
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seen(),
            QStringList(Velbin::APP_LONG_NAME + QStringLiteral("\nHello from the page")));
    }

    void aViewDeletesOnlyTheManagerItMade()
    {
        // A QPointer turns null when its object is deleted, which shows whether the view destroyed
        // the manager.
        QPointer<QNetworkAccessManager> made;
        {
            WQQWebView view;
            made = view.networkAccessManager();
            QVERIFY(made);
            QVERIFY(setHtmlAndWait(view, "<html><body>x</body></html>"));
        }
        QVERIFY(made.isNull());
        QNetworkAccessManager given;
        QPointer<QNetworkAccessManager> kept(&given);
        {
            // A manager passed in by the caller must outlive the view that used it.
            WQQWebView view(nullptr, 0, &given);
        }
        QVERIFY(!kept.isNull());
    }

    // Each row gives extra head markup, a script run after the load, whether the action tries to
    // leave the document, and the log text expected when it is refused; only a plain jump to #mark
    // stays inside.
    void onlyTheProgramGivesAFrameItsDocument_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("moves");
        // What refuses it: the page's navigation policy.
        QTest::addColumn<QString>("refusal");
        const QString navigation = QStringLiteral("navigation to");
        const QString click = QStringLiteral("document.getElementById('go').click();");
        QTest::newRow("a jump to a mark of the page") << "" << click << false << QString();
        QTest::newRow("a jump to a mark, with a base of the page's own")
            << "<base href=\"other.html\"/>" << click << true << navigation;
        QTest::newRow("a link to another page")
            << ""
            << "document.getElementById('other').click();" << true << navigation;
        QTest::newRow("a script") << ""
                                  << "location.href = 'other.html';" << true << navigation;
        QTest::newRow("a form") << ""
                                << "document.getElementById('form').submit();" << true
                                << navigation;
        QTest::newRow("a refresh") << "<meta http-equiv=\"refresh\" content=\"0;url=other.html\"/>"
                                   << "" << true << navigation;
    }

    // A frame shows the document the program gave it: a jump to one of its marks stays in
    // it; anything else the page starts (a link, a script, a form, a refresh, a mark that
    // the page's own base makes another document's) is refused.
    void onlyTheProgramGivesAFrameItsDocument()
    {
        QFETCH(QString, head);
        QFETCH(QString, action);
        QFETCH(bool, moves);
        QFETCH(QString, refusal);
        // other.html exists in a real folder and the page gets a file address beside it, so a move
        // that is refused is not refused for a missing target.
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath("other.html"), "<html><body>other</body></html>"));
        const QUrl page = QUrl::fromLocalFile(folder.filePath("page.html"));
        WQQWebView view;
        QVERIFY(setHtmlAndWait(view,
            QStringLiteral("<html><head>%1</head><body><a id=\"go\" href=\"#mark\">go</a>"
                           "<a id=\"other\" href=\"other.html\">other</a>"
                           "<form id=\"form\" action=\"other.html\"></form>"
                           "<p id=\"mark\">here</p></body></html>")
                .arg(head),
            page));
        // Log capture starts after the load, so only messages caused by the action are seen.
        LogCapture log;
        QSignalSpy started(view.page(), &QWebPage::loadStarted);
        evaluate(view, action);
        // A refusal may be logged after the script returns, so the check retries until the message
        // appears; a jump inside the page instead sets the frame's fragment to "mark".
        if (moves)
            QTRY_VERIFY(!log.messages("INFO").filter(refusal).isEmpty());
        else
            QCOMPARE(view.page()->mainFrame()->url().fragment(), QStringLiteral("mark"));
        // In every row no load may start, and the original paragraph must still be in the frame.
        QCOMPARE(started.count(), 0);
        QCOMPARE(view.page()->mainFrame()->findFirstElement("#mark").toPlainText(),
            QStringLiteral("here"));
    }
};

// The moc file included below supplies the Q_OBJECT code for this class, which is declared only in
// this source file.
STORIOLA_TEST(WebViewTest)
#include "tst_wqqwebview.moc"
