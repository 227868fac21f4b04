/*
 * Checks the console dock by appending messages through appendConsoleMessage and reading back the
 * QTextDocument of the QTextEdit it holds. The tests compare paragraph texts, character formats
 * read fragment by fragment, the log lines a LogCapture catches, and the title after a language
 * change. The mark-up table pairs each message with the plain text expected and with the parts
 * expected in bold, in green or in a fixed font. Those messages are built from the program's own
 * mark-up constants, so a test fails when the console honours anything other than those.
 */
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/ConsoleMarkup.h"
#include "foundation/LoggingUtils.h"
#include "mainwindow/ConsoleDock.h"

#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>

namespace {
// A line break inside a paragraph reads back as this character in a block's text, not as a
// newline.
const QChar BREAK(QChar::LineSeparator);

// The text of the pane's last paragraph whose characters have the property, run after run.
QString textWhere(const QTextEdit* pane, const std::function<bool(const QTextCharFormat&)>& has)
{
    // Fragments are joined in document order, so a property that covers two separate runs gives
    // their texts run together; no match gives an empty string, which the table writes as
    // QString().
    QString text;
    const QTextBlock block = pane->document()->lastBlock();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        if (has(it.fragment().charFormat()))
            text += it.fragment().text();
    }
    return text;
}
} // namespace

// The console shows each message as a paragraph and writes it to the log at DEBUG only.
class ConsoleTest : public QObject
{
    Q_OBJECT

private:
    // The first QTextEdit under the dock is taken as the message pane.
    static QTextEdit* pane(ConsoleDock& console) { return console.findChild<QTextEdit*>(); }

private slots:
    void messagesBecomeParagraphsInOrder()
    {
        ConsoleDock console;
        console.appendConsoleMessage(QStringLiteral("first"));
        console.appendConsoleMessage(QStringLiteral("second"));
        const QTextDocument* document = pane(console)->document();
        // Two appends give exactly two blocks: the first message does not leave an empty paragraph
        // in front of it.
        QCOMPARE(document->blockCount(), 2);
        QCOMPARE(document->firstBlock().text(), QStringLiteral("first"));
        QCOMPARE(document->lastBlock().text(), QStringLiteral("second"));
        QVERIFY(pane(console)->isReadOnly());
        QCOMPARE(console.objectName(), QStringLiteral("ConsoleDock"));
    }

    void markupShowsAndFileNamesStayText()
    {
        ConsoleDock console;
        // The path carries mark-up and an ampersand of its own; escaped, it reads back literally,
        // and only the leading <b> is taken as formatting.
        const QString path = QStringLiteral("/books/<b>odd</b> & co.opf");
        console.appendConsoleMessage(QStringLiteral("<b>Saved</b> ") + path.toHtmlEscaped());
        const QTextBlock block = pane(console)->document()->firstBlock();
        QCOMPARE(block.text(), QStringLiteral("Saved ") + path);
        // The first fragment is exactly the bold word, and the next one, starting at the space, is
        // not bold.
        QTextBlock::iterator fragment = block.begin();
        QCOMPARE(fragment.fragment().text(), QStringLiteral("Saved"));
        QCOMPARE(fragment.fragment().charFormat().fontWeight(), int(QFont::Bold));
        ++fragment;
        QVERIFY(fragment.fragment().charFormat().fontWeight() != int(QFont::Bold));
    }

    void messagesAreLoggedAtDebugOnly()
    {
        ConsoleDock console;
        LogCapture log;
        console.appendConsoleMessage(QStringLiteral("<b>bold</b> news"));
        // The log gets the message as written, tags and all, at DEBUG, on a line that names the
        // Console logger.
        QCOMPARE(log.messages("DEBUG"), QStringList { "<b>bold</b> news" });
        QVERIFY(log.lines().first().contains(" Console - "));
        log.clear();
        // With the root level raised to Info the debug line is dropped, yet the pane still shows
        // the message.
        LoggingUtils::setRootLevel(LoggingUtils::Level::Info);
        console.appendConsoleMessage(QStringLiteral("quiet"));
        QVERIFY(log.lines().isEmpty());
        QCOMPARE(pane(console)->document()->lastBlock().text(), QStringLiteral("quiet"));
    }

    void onlyTheProgramsFormattingCounts_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("bold");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("fixed");
        const QString picture = QStringLiteral("<img src=\"/an/absolute/path/private.png\" "
                                               "width=\"120\">");
        // Green covers "Found in 0.5 s", bold only "0.5", and " then" lies outside both.
        QTest::newRow("the program's bold and green") << GREEN_FONT_OPEN + "Found in " + BOLD_OPEN
                + "0.5" + BOLD_CLOSE + " s" + GREEN_FONT_CLOSE + " then"
                                                      << "Found in 0.5 s then"
                                                      << "0.5"
                                                      << "Found in 0.5 s" << QString();
        // The picture tag is part of a file name the book gives, so it must show as text and never
        // become an image.
        QTest::newRow("a page's path as the book names it")
            << "File Not Found: /book/html/" + picture + ".html"
            << "File Not Found: /book/html/" + picture + ".html" << QString() << QString()
            << QString();
        QTest::newRow("an escaped name that looks like the program's own mark-up")
            << BOLD_OPEN + "Saved" + BOLD_CLOSE + " " + QString("<b>odd</b> & co").toHtmlEscaped()
            << "Saved <b>odd</b> & co"
            << "Saved" << QString() << QString();
        QTest::newRow("other tags, a link and a stylesheet")
            << "<i>a</i><a href=\"http://example.com/\">b</a><link rel=\"stylesheet\" "
               "href=\"/x.css\"/><table><tr><td>c"
            << "<i>a</i><a href=\"http://example.com/\">b</a><link rel=\"stylesheet\" "
               "href=\"/x.css\"/><table><tr><td>c"
            << QString() << QString() << QString();
        // Only well-formed references turn into characters; the bare ampersand, the unknown name,
        // the null and surrogate code points and the reference without a semicolon all stay as
        // typed.
        QTest::newRow("references, and ampersands that are none")
            << "&lt;&#62;&#x26;&quot;&apos;&nbsp;|& &bogus; &#0; &#xD800; &amp"
            << QStringLiteral("<>&\"'\u00a0|& &bogus; &#0; &#xD800; &amp") << QString() << QString()
            << QString();
        // Every kind of break, a <p> included, stays inside the one paragraph, which is why the
        // block count in the test stays at two.
        QTest::newRow("line breaks stay in the message's paragraph")
            << "one<br>two<BR/>three\nfour<p>five</p>"
            << QString("one%1two%1three%1four%1five").arg(BREAK) << QString() << QString()
            << QString();
        // Inside pre the double spaces and the escaped tag are kept, and only the preformatted
        // part is in a fixed font.
        QTest::newRow("a program's output, spaces kept")
            << "Built:<pre>a  &lt;b&gt;\n  c</pre>" << QString("Built:%1a  <b>%1  c").arg(BREAK)
            << QString() << QString() << QString("a  <b>%1  c").arg(BREAK);
    }

    // A message keeps the program's own formatting and nothing else: whatever else looks like
    // mark-up, a name from a book above all, reads as it is written, and no picture, link or
    // stylesheet comes of it.
    void onlyTheProgramsFormattingCounts()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(QString, bold);
        QFETCH(QString, green);
        QFETCH(QString, fixed);
        ConsoleDock console;
        // A message before the one under test shows that the new one gets its own paragraph and
        // leaves the earlier one as it was.
        console.appendConsoleMessage(QStringLiteral("before"));
        console.appendConsoleMessage(message);
        const QTextEdit* text = pane(console);
        QTextDocument* document = text->document();
        QCOMPARE(document->blockCount(), 2);
        QCOMPARE(document->lastBlock().text(), shown);
        QCOMPARE(
            textWhere(text,
                [](const QTextCharFormat& format) { return format.fontWeight() == QFont::Bold; }),
            bold);
        QCOMPARE(textWhere(text,
                     [](const QTextCharFormat& format) {
                         // The program's green is the colour 0, 0x80, 0.
                         return format.foreground().color() == QColor(0, 0x80, 0);
                     }),
            green);
        QCOMPARE(
            textWhere(text, [](const QTextCharFormat& format) { return format.fontFixedPitch(); }),
            fixed);
        // An image, a link or a table cell made from the message would show up here, and none is
        // expected.
        QCOMPARE(textWhere(text,
                     [](const QTextCharFormat& format) {
                         return format.isImageFormat() || format.isAnchor()
                             || format.isTableCellFormat();
                     }),
            QString());
        QCOMPARE(document->firstBlock().text(), QStringLiteral("before"));
    }

    // A language change retitles the console and keeps its messages, some of which ask the
    // author to do something.
    void languageChangeKeepsTheMessages()
    {
        ConsoleDock console;
        console.appendConsoleMessage(QStringLiteral("<b>Save</b> again"));
        console.appendConsoleMessage(QStringLiteral("second"));
        // The contents are taken before the change and the title set to something else, so that
        // both a lost message and a missing retitle would show.
        const QString shown = console.contents();
        console.setWindowTitle(QStringLiteral("old"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&console, &change);
        QCOMPARE(console.contents(), shown);
        QCOMPARE(pane(console)->document()->blockCount(), 2);
        QCOMPARE(console.windowTitle(), QStringLiteral("Console"));
    }
};

STORIOLA_TEST(ConsoleTest)

#include "tst_console.moc"
