#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/LoggingUtils.h"
#include "mainwindow/ConsoleDock.h"

#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

// The console shows each message as a paragraph and writes it to the log at DEBUG only.
class ConsoleTest : public QObject
{
    Q_OBJECT

private:
    static QTextEdit* pane(ConsoleDock& console) { return console.findChild<QTextEdit*>(); }

private slots:
    void messagesBecomeParagraphsInOrder()
    {
        ConsoleDock console;
        console.appendConsoleMessage(QStringLiteral("first"));
        console.appendConsoleMessage(QStringLiteral("second"));
        const QTextDocument* document = pane(console)->document();
        QCOMPARE(document->blockCount(), 2);
        QCOMPARE(document->firstBlock().text(), QStringLiteral("first"));
        QCOMPARE(document->lastBlock().text(), QStringLiteral("second"));
        QVERIFY(pane(console)->isReadOnly());
        QCOMPARE(console.objectName(), QStringLiteral("ConsoleDock"));
    }

    void markupShowsAndFileNamesStayText()
    {
        ConsoleDock console;
        const QString path = QStringLiteral("/books/<b>odd</b> & co.opf");
        console.appendConsoleMessage(QStringLiteral("<b>Saved</b> ") + path.toHtmlEscaped());
        const QTextBlock block = pane(console)->document()->firstBlock();
        QCOMPARE(block.text(), QStringLiteral("Saved ") + path);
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
        QCOMPARE(log.messages("DEBUG"), QStringList { "<b>bold</b> news" });
        QVERIFY(log.lines().first().contains(" Console - "));
        log.clear();
        LoggingUtils::setRootLevel(LoggingUtils::Level::Info);
        console.appendConsoleMessage(QStringLiteral("quiet"));
        QVERIFY(log.lines().isEmpty());
        QCOMPARE(pane(console)->document()->lastBlock().text(), QStringLiteral("quiet"));
    }

    // A language change retitles the console and keeps its messages, some of which ask the
    // author to do something.
    void languageChangeKeepsTheMessages()
    {
        ConsoleDock console;
        console.appendConsoleMessage(QStringLiteral("<b>Save</b> again"));
        console.appendConsoleMessage(QStringLiteral("second"));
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
