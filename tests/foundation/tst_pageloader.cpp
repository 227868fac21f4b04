/*
 * Tests how PageLoader turns markup into the program's XHTML, tells what that rewrite changes,
 * locates XML problems, decodes page bytes and loads pages into a QWebPage. Each data function
 * feeds rows to the slot of the same name without "_data". The helper xmlRoot re-parses results
 * namespace-aware to prove they are well-formed. FullStopTranslator, installed on
 * QCoreApplication, makes the XML parser's messages end in a chosen full stop. Two tests change
 * process-wide state (an installed translator, suspended loading) and undo it before their checks,
 * so a failing check leaves nothing behind for the tests after it.
 */
#include "common/TestRegistry.h"
#include "foundation/EngineMarkup.h"
#include "foundation/FileLimits.h"
#include "foundation/PageLoader.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

using Velbin::PageLoader;

namespace {

// The root element of well-formed, namespace-aware XML; a null element otherwise.
QDomElement xmlRoot(const QString& text, QString* problem)
{
    // Parsed with namespace processing on, so an undeclared prefix or a root outside any namespace
    // shows in the result. problem must not be null: on failure it is written through.
    QDomDocument document;
    int line = 0;
    // On failure the document holds no element, so the returned element is null. The parser's text
    // gets the line and the whole input appended, for the failure message.
    if (!document.setContent(text, true, problem, &line))
        *problem += QStringLiteral(" at line %1: ").arg(line) + text;
    return document.documentElement();
}

// Gives the XML parser's texts in a language whose sentences end with the full stop given.
class FullStopTranslator : public QTranslator
{
public:
    explicit FullStopTranslator(const QString& stop)
        : m_stop(stop)
    { }
    // A QTranslator with nothing loaded counts as empty; answering false lets installTranslator
    // report success for this one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
        int /*n*/) const override
    {
        // Only the XML stream reader's texts are changed. A null string leaves every other text
        // untranslated.
        if (qstrcmp(context, "QXmlStream") != 0)
            return QString();
        QString text = QString::fromUtf8(source);
        // Any existing "." is removed before the chosen stop is added, so a message never ends
        // with two stops; "Expected X." with "。" gives "Expected X。".
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        // Counted so the test can prove the parser's text really passed through this translator;
        // mutable because translate is const.
        ++m_used;
        return text + m_stop;
    }
    int used() const { return m_used; }

private:
    QString m_stop;
    mutable int m_used = 0;
};

} // namespace

class PageLoaderTest : public QObject
{
    Q_OBJECT

private slots:
    void markupBecomesXhtml_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QStringList>("kept");

        // The foreign document type must give way to the program's own, which the single
        // "<!DOCTYPE" check enforces.
        QTest::newRow("xhtml with another doctype")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE html SYSTEM "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
               "<body><div class=\"fs\"></div><p>a<br/>b</p></body></html>"
            << QStringList { "<div class=\"fs\"></div>", "<br/>" };
        QTest::newRow("html of void elements")
            << "<!DOCTYPE html><html><head><link rel=\"stylesheet\" href=\"a.css\">"
               "<meta name=\"generator\" content=\"QTRV/1\"><title>t</title></head>"
               "<body><div class=\"fs\"><img src=\"a b.png\"><br></div></body></html>"
            << QStringList { "href=\"a.css\"", "content=\"QTRV/1\"", "src=\"a b.png\"",
                   "<div class=\"fs\">" };
        // An HTML reading turns a stray XML declaration into a comment; the "<!--?xml" check
        // guards against that surviving.
        QTest::newRow("declaration read as html")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><html><body><p>x</p></body></html>"
            << QStringList { "<p>x</p>" };
        QTest::newRow("xml without namespace")
            << "<html><head><title>t</title></head><body><p class=\"c\">x</p></body></html>"
            << QStringList { "<p class=\"c\">x</p>" };
        // The unclosed paragraphs must be closed. The script's "<" and "&&" must come back escaped
        // for XML, and &nbsp; as the character itself.
        QTest::newRow("entities, script text and unclosed paragraphs")
            << "<html><body><p>a&nbsp;b &amp; ç<p>c<script>if (1 < 2 && 3) {}</script>"
               "</body></html>"
            << QStringList { QStringLiteral("a\u00a0b &amp; ç"), "&lt; 2 &amp;&amp; 3" };
        // HTML that XML cannot hold as it is written.
        QTest::newRow("comment with double hyphens")
            << "<html><body><!-- ------- section ------- --><p>kept</p></body></html>"
            << QStringList { "<!-- - - - - - - - section - - - - - - - -->", "<p>kept</p>" };
        // The prefixed names must stay as written, while the result still parses with namespace
        // processing on.
        QTest::newRow("undeclared prefixes")
            << "<html><body><p v:shapes=\"s1\">a<o:p>b</o:p></p></body></html>"
            << QStringList { "v:shapes=\"s1\"", "<o:p>b</o:p>" };
        // Unquoted attribute values get quoted, and the word processor's "<![if …]>" markers
        // become comments.
        QTest::newRow("word processor page")
            << "<html xmlns:o=\"urn:o\" xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
               "<style><!-- p.x {margin:0} --></style></head><body lang=EN-US><p class=x>Hello"
               "<o:p></o:p></p><![if !supportLists]>1.<![endif]></body></html>"
            << QStringList { "xmlns:o=\"urn:o\"", "<p class=\"x\">Hello<o:p></o:p></p>",
                   "p.x {margin:0}", "<!--[if !supportLists]-->1." };
        // Per the expected text: the attribute named "[x]" and the U+0001 character are dropped,
        // the element written "c<d" comes back as a span, and the comment ending in "---" gets a
        // space so it no longer ends in "--->".
        QTest::newRow("names and characters that XML cannot hold")
            << QStringLiteral("<html><body><p [x]=\"1\" ok=\"2\">a\u0001b<c<d>e</c<d></p>"
                              "<!--ends with a hyphen---></body></html>")
            << QStringList { "<p ok=\"2\">ab<span>e</span></p>", "<!--ends with a hyphen- -->" };
    }

    void markupBecomesXhtml()
    {
        QFETCH(QString, markup);
        QFETCH(QStringList, kept);
        const QString xhtml = PageLoader::toXhtml(markup);
        // The result must begin with exactly the declaration, a newline, the program's document
        // type and a newline, before the root.
        QVERIFY2(xhtml.startsWith(EngineMarkup::XML_DECLARATION + '\n' + EngineMarkup::XHTML_DOCTYPE
                     + "\n<html"),
            qPrintable(xhtml));
        QCOMPARE(xhtml.count("<!DOCTYPE"), 1);
        QVERIFY(!xhtml.contains("<!--?xml"));
        QString problem;
        const QDomElement root = xmlRoot(xhtml, &problem);
        QVERIFY2(!root.isNull(), qPrintable(problem));
        QCOMPARE(root.namespaceURI(), PageLoader::XHTML_NAMESPACE);
        // isXhtml must agree with the namespace-aware parse just made.
        QVERIFY(PageLoader::isXhtml(xhtml));
        for (const QString& text : kept)
            QVERIFY2(xhtml.contains(text), qPrintable(text + " in " + xhtml));
        // Made once, it stays as it is.
        QCOMPARE(PageLoader::toXhtml(xhtml), xhtml);
    }

    void whatIsRewrittenIsTold_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<int>("rewrite");
        // &e; is declared by no document type, so XML cannot read this body as it is.
        const QString body = QStringLiteral(
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>&e;</p></body></html>");
        // Markup already made by toXhtml needs nothing rewritten.
        QTest::newRow("xhtml") << PageLoader::toXhtml("<html><body><p>x</p></body></html>")
                               << int(PageLoader::Rewrite::None);
        // The prolog is read by the rules of XML: a quoted ">" ends no document type.
        QTest::newRow("xhtml whose document type names a \">\" in its literal")
            << "<!DOCTYPE html SYSTEM \"a>b.dtd\"><html xmlns=\"http://www.w3.org/1999/xhtml\">"
               "<body><p>x</p></body></html>"
            << int(PageLoader::Rewrite::None);
        QTest::newRow("html") << "<html><body><p>a<br>b</p></body></html>"
                              << int(PageLoader::Rewrite::FromHtml);
        // The undeclared entity alone makes the markup count as HTML.
        QTest::newRow("an entity no doctype declares")
            << body << int(PageLoader::Rewrite::FromHtml);
    }

    // What making markup the program's XHTML changes of it beyond its prolog, for the author.
    void whatIsRewrittenIsTold()
    {
        QFETCH(QString, markup);
        QFETCH(int, rewrite);
        // Compared as int because the Rewrite enum has no QTest printer.
        QCOMPARE(int(PageLoader::rewriteOf(markup)), rewrite);
    }

    // Lines and columns count from 1; 0 and 0 mean no problem.
    void problemsAreFoundWhereTheParserStops_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<qint64>("column");
        const QString prolog
            = EngineMarkup::XML_DECLARATION + '\n' + EngineMarkup::XHTML_DOCTYPE + '\n';
        const QString root = "<html xmlns=\"http://www.w3.org/1999/xhtml\">";
        QTest::newRow("well-formed, with the entities of the document type") << prolog + root
                + "<body><p>a&nbsp;b&copy;</p></body></html>" << qint64(0) << qint64(0);
        QTest::newRow("closing quote deleted") << prolog + root
                + "\n<body>\n<div class=\"fs><div id=\"page-img\"></div></div>"
                  "</body></html>" << qint64(5) << qint64(16);
        QTest::newRow("html void element")
            << root + "<body><br></body></html>" << qint64(1) << qint64(60);
        // Well-formed, but the root has no XHTML namespace; the stop is the ">" of "<html>",
        // column 6.
        QTest::newRow("no XHTML root") << "<html><body/></html>" << qint64(1) << qint64(6);
        QTest::newRow("empty") << " " << qint64(1) << qint64(1);
    }

    void problemsAreFoundWhereTheParserStops()
    {
        QFETCH(QString, markup);
        QFETCH(qint64, line);
        QFETCH(qint64, column);
        const PageLoader::XhtmlProblem problem = PageLoader::xhtmlProblem(markup);
        // A problem is null exactly when no line is given.
        QCOMPARE(problem.isNull(), line == 0);
        QCOMPARE(problem.line, line);
        QCOMPARE(problem.column, column);
        // Shown inside brackets in a sentence of the program's ("column 16: ...)."), the
        // parser's text brings no full stop of its own.
        QVERIFY2(!problem.message.endsWith(QLatin1Char('.')), qPrintable(problem.message));
    }

    void theParsersFullStopIsLeftToTheSentence_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("Latin") << ".";
        QTest::newRow("Japanese and Chinese") << QStringLiteral("\u3002");
        QTest::newRow("full-width") << QStringLiteral("\uff0e");
    }

    // The parser's text comes in the interface language, ended by its full stop: the
    // messages that show it end their sentence after a bracket ("…：%4）。") themselves.
    void theParsersFullStopIsLeftToTheSentence()
    {
        QFETCH(QString, stop);
        // The translator lives on the stack and must be removed before it is destroyed.
        FullStopTranslator translator(stop);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const PageLoader::XhtmlProblem problem = PageLoader::xhtmlProblem(
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p></div></body></html>");
        // Removed before any check, so a failing check leaves no translator installed for later
        // tests.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(translator.used() > 0);
        QVERIFY(!problem.isNull());
        QVERIFY2(!problem.message.endsWith(stop), qPrintable(problem.message));
        // Guards against a message stripped down to almost nothing.
        QVERIFY2(problem.message.size() > 5, qPrintable(problem.message));
    }

    void emptyMarkupStaysEmpty()
    {
        // Markup of whitespace only gives an empty string, not a document made of a prolog alone.
        QVERIFY(PageLoader::toXhtml(QStringLiteral(" \n")).isEmpty());
        QVERIFY(!PageLoader::isXhtml(QString()));
    }

    void pageFileBytesAreDecoded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("utf-8 with byte-order mark")
            << QByteArray("\xef\xbb\xbf<html><body>\xc3\xa6</body></html>");
        QTest::newRow("utf-8 without mark") << QByteArray("<html><body>\xc3\xa6</body></html>");
        QTest::newRow("declared latin-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                          "<html><body>\xe6</body></html>");
    }

    void pageFileBytesAreDecoded()
    {
        QFETCH(QByteArray, bytes);
        // The three rows hold the same æ: as UTF-8 with a byte-order mark, without one, and as one
        // Latin-1 byte named by the XML declaration.
        const QString text = PageLoader::decode(bytes);
        // The byte-order mark must not survive as a U+FEFF character.
        QVERIFY(!text.startsWith(QChar(0xfeff)));
        QVERIFY2(text.contains(QStringLiteral("<body>\u00e6</body>")), qPrintable(text));
    }

    // A content policy of the page's own is not applied by the engine (it could refuse what the
    // program's policy lets the page load), and the page is given back with it as it has it.
    void aPagesOwnPolicyIsHeldAndGivenBack()
    {
        const QString policy
            = "<meta content=\"style-src 'none'\" http-equiv=\"Content-Security-Policy\" />";
        const QString markup = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>" + policy
            + "<style>p { color: rgb(1, 2, 3); }</style></head><body><p>styled</p></body></html>";
        QWebPage page;
        QVERIFY(PageLoader::load(page, markup));
        // The computed colour proves the style was applied although the page's own policy forbids
        // styles.
        QCOMPARE(page.mainFrame()->findFirstElement("p").styleProperty(
                     "color", QWebElement::ComputedStyle),
            QStringLiteral("rgb(1, 2, 3)"));
        // The serialization must give back the policy element verbatim, in its place in the head.
        const QString xhtml = PageLoader::toXhtml(page);
        QVERIFY2(xhtml.contains("<head>" + policy + "<style>"), qPrintable(xhtml));
    }

    // A page that is not well-formed XML, as imported books hold, opens and reads back as
    // XHTML with its text intact.
    void brokenPageOpensAsXhtml()
    {
        QWebPage page;
        // Scripts are off, so only the loader shapes the document.
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        QVERIFY(PageLoader::load(page,
            QByteArray("\xef\xbb\xbf<html><head><title>T</title><link rel=stylesheet href=a.css>"
                       "</head><body><div class=fs><p>Gr\xc3\xbc\xc3\x9f"
                       "e<br></div></body>"
                       "</html>")));
        // The unclosed br gives the trailing newline in the plain text.
        QCOMPARE(page.mainFrame()->findFirstElement("div.fs p").toPlainText(),
            QStringLiteral("Grüße\n"));
        const QString xhtml = PageLoader::toXhtml(page);
        QString problem;
        QVERIFY2(!xmlRoot(xhtml, &problem).isNull(), qPrintable(problem));
        QVERIFY(xhtml.contains(QStringLiteral("Grüße<br />")));
        // The engine's unquoted attributes come back quoted, and the void link is closed with "
        // />".
        QVERIFY(xhtml.contains("<link rel=\"stylesheet\" href=\"a.css\" />"));
    }

    void markupNestedTooDeepIsNotLoaded_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("loaded");
        // Far enough past the limit that no lenient count of levels still fits.
        const int beyond = FileLimits::MARKUP_DEPTH + 100;
        // The html and body elements are two of the levels.
        const int within = FileLimits::MARKUP_DEPTH - 2;
        QTest::newRow("XHTML at the limit")
            << QString("<b>").repeated(within) + "x" + QString("</b>").repeated(within) << true;
        QTest::newRow("XHTML a level beyond it")
            << QString("<b>").repeated(within + 1) + "x" + QString("</b>").repeated(within + 1)
            << false;
        // HTML's unclosed divs nest, each inside the one before.
        QTest::newRow("HTML left open") << QString("<div>").repeated(beyond) + "<br>" << false;
        // HTML opens an element that closes itself as XML would have it: the engine nests
        // these where a reading of the markup does not.
        QTest::newRow("HTML the engine nests")
            << QString("<div/>").repeated(beyond) + "<br>" << false;
        // br holds no content, so the lines stay side by side inside one div, well within the
        // limit.
        QTest::newRow("HTML's elements without content")
            << "<div>" + QString("line<br>").repeated(beyond) + "</div>" << true;
    }

    // Markup nested deeper than markup may be, as XML or as the engine reads HTML, is not
    // loaded: the page keeps what it showed.
    void markupNestedTooDeepIsNotLoaded()
    {
        QFETCH(QString, body);
        QFETCH(bool, loaded);
        QWebPage page;
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        const QString head = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>";
        // A first page is loaded so that a refused load can be shown to leave it in place.
        QVERIFY(PageLoader::load(page, head + "<p id=\"before\">before</p></body></html>"));
        QCOMPARE(
            PageLoader::load(page, head + "<p id=\"after\">after</p>" + body + "</body></html>"),
            loaded);
        // The old paragraph is gone only if the new markup loaded, and the new one is present only
        // then.
        QCOMPARE(page.mainFrame()->findFirstElement("#before").isNull(), loaded);
        QCOMPARE(page.mainFrame()->findFirstElement("#after").isNull(), !loaded);
    }

    // What a document names outside itself loads on later turns of the event loop: the load
    // is over when the call returns all the same, with the document, and no event of the
    // loop is handled inside it.
    void aLoadTurnsNoEventLoop()
    {
        QTemporaryDir folder;
        QFile inner(folder.filePath("inner.html"));
        QVERIFY(inner.open(QIODevice::WriteOnly));
        inner.write("<html><body><p>inner</p></body></html>");
        inner.close();
        QWebPage page;
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        // The spy shows how often the page finished loading: once during the call, and not again
        // afterwards.
        QSignalSpy finished(&page, &QWebPage::loadFinished);
        QList<int> levels;
        // A zero timer fires on the first pass of any event loop. Had the load run a nested loop,
        // the level recorded would be 1 or more and would be recorded before the load returned.
        QTimer::singleShot(0, this, [&levels] { levels << QThread::currentThread()->loopLevel(); });
        QVERIFY(PageLoader::load(page,
            QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>"
                           "<iframe src=\"inner.html\"></iframe><object data=\"inner.html\">"
                           "</object><p id=\"text\">text</p></body></html>"),
            QUrl::fromLocalFile(folder.filePath("page.xhtml"))));
        // Nothing may be recorded yet: an event handled inside the load would have fired the
        // timer.
        QVERIFY2(levels.isEmpty(), "an event was handled inside the load");
        QCOMPARE(page.mainFrame()->findFirstElement("#text").toPlainText(), QStringLiteral("text"));
        QCOMPARE(finished.count(), 1);
        // QTRY_COMPARE processes events, so the timer now fires at the test's own level, 0.
        QTRY_COMPARE(levels, QList<int> { 0 });
        // Nothing went on loading after the call.
        QCOMPARE(finished.count(), 1);
    }

    void suspendedLoadFailsAndKeepsThePage()
    {
        QWebPage page;
        QVERIFY(PageLoader::load(page, QStringLiteral("<html><body><p>kept</p></body></html>")));
        // Suspension is set through a static call, so it holds for every page until it is turned
        // off.
        PageLoader::setLoadingSuspended(true);
        const bool loaded
            = PageLoader::load(page, QStringLiteral("<html><body><p>new</p></body></html>"));
        const bool htmlLoaded = PageLoader::loadHtml(page, QStringLiteral("<p>new</p>"));
        // Turned off before the checks, so a failing check cannot leave loading suspended for
        // later tests.
        PageLoader::setLoadingSuspended(false);
        QVERIFY(!loaded);
        QVERIFY(!htmlLoaded);
        // Neither refused call touched the page: the first paragraph is still there.
        QCOMPARE(page.mainFrame()->findFirstElement("p").toPlainText(), QStringLiteral("kept"));
    }
};

STORIOLA_TEST(PageLoaderTest)

#include "tst_pageloader.moc"
