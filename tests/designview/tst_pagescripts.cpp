/*
 * Tests the shared page-script library by loading it into a page through PageScriptHarness and
 * evaluating script expressions there, then comparing the results as strings, lists or booleans.
 * One harness is built in initTestCase and kept in m_harness for the tests that need only the
 * library and a div with id "taken". Tests that need their own markup build a local harness on
 * each call, so their pages never touch the shared one. Data-driven tests pair a _data slot that
 * adds rows with a slot that fetches them. The url() cases come from the shared cssUrlCases and
 * cssUrlNames, so the page scripts are held to the same cases as the stylesheet utilities.
 */
#include "common/CssUrlCases.h"
#include "common/PageScriptHarness.h"
#include "common/TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QWebFrame>

#include <memory>

namespace {

// Resource path of the library loaded into every harness in this file, shared and local alike.
const QString COMMON = QStringLiteral(":/js/js/common.js");

// The text as a script expression.
QString literal(const QString& text)
{
    // Wraps the text in a one-element JSON array and indexes it, so the JSON writer escapes any
    // quote, backslash or line break. For example, a'b"c becomes ["a'b\"c"][0], which evaluates
    // back to the same string.
    return QString::fromUtf8(QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact))
        + QStringLiteral("[0]");
}

} // namespace

// The shared page-script library, run in a real page with its real chain.
class PageScriptLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The harness lives for the whole class run; the evaluate rows that test getNonExistingId
        // rely on the div with id "taken" loaded here.
        m_harness.reset(new PageScriptHarness());
        // Set before load, so the library starts with no locale given; theDefaultLocaleIsEnglish
        // then checks that this ends up as "en".
        m_harness->setLocale(QString());
        QVERIFY(m_harness->load(QStringLiteral("<div id=\"taken\"></div>"), COMMON));
        // A defined wqdraggable plug-in shows the library registered its jQuery plug-ins before
        // any test slot runs.
        QCOMPARE(m_harness->evaluate(QStringLiteral("typeof jQuery.fn.wqdraggable")).toString(),
            QStringLiteral("function"));
    }

    void theDefaultLocaleIsEnglish()
    {
        QCOMPARE(m_harness->evaluate(QStringLiteral("locale")).toString(), QStringLiteral("en"));
        QCOMPARE(m_harness->evaluate(QStringLiteral("Messages.enterTextHere")).toString(),
            QStringLiteral("ENTER TEXT HERE"));
        QCOMPARE(m_harness->evaluate(QStringLiteral("MenuLabels.deletePane")).toString(),
            QStringLiteral("Delete Panel"));
    }

    void everyLocaleHasEveryKey()
    {
        // Walks every key of the en table in Messages_L and MenuLabels_L and, for each of the ten
        // locales, records locale.table.key where the locale table is absent or the key is not a
        // string. For example, a missing German deletePane gives "de.MenuLabels.deletePane"; an
        // empty join means nothing is missing.
        const QString script = QStringLiteral(
            "(function () {"
            "  var missing = [];"
            "  ['en','de','es','fr','it','ja','zh','ru','pt','nl'].forEach(function (l) {"
            "    [['Messages', Messages_L], ['MenuLabels', MenuLabels_L]].forEach(function (t) {"
            "      for (var k in t[1].en) if (!t[1][l] || typeof t[1][l][k] !== 'string')"
            "        missing.push(l + '.' + t[0] + '.' + k);"
            "    });"
            "  });"
            "  return missing.join(' ');"
            "})();");
        QCOMPARE(m_harness->evaluate(script).toString(), QString());
        // A spot check that the Dutch table holds translated text, not a copy of the English.
        QCOMPARE(m_harness->evaluate(QStringLiteral("Messages_L.nl.enterTextHere")).toString(),
            QStringLiteral("HIER TEKST INVOEREN"));
    }

    void evaluate_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        // Adds one named row of script and expected text; both are given as UTF-8 literals.
        auto row = [](const char* name, const char* script, const char* expected) {
            QTest::newRow(name) << QString::fromUtf8(script) << QString::fromUtf8(expected);
        };
        // Each channel becomes two uppercase hex digits: 9 gives 09, 10 gives 0A and 255 gives FF.
        // The following rows expect rgba text, colour names and non-string values back unchanged.
        row("rgb", "convertRgbToHex('rgb(9, 10, 255)')", "#090AFF");
        row("rgb without blanks", "convertRgbToHex('rgb(0,128,15)')", "#00800F");
        row("rgba unchanged", "convertRgbToHex('rgba(0, 0, 0, 0)')", "rgba(0, 0, 0, 0)");
        row("name unchanged", "convertRgbToHex('red')", "red");
        // String() turns whatever is returned into text, so a number or undefined can be compared
        // with the string column.
        row("no text unchanged", "String(convertRgbToHex(12))", "12");
        row("undefined unchanged", "String(convertRgbToHex(undefined))", "undefined");
        // Each #n# is replaced by the nth argument. Only its first occurrence is replaced, and
        // "$&" and "$1" in an argument are inserted as written rather than read as replacement
        // patterns.
        row("sprintf", "sprintf('Element #1#  has #2#', 'a', 'b')", "Element a  has b");
        row("sprintf first only", "sprintf('#1# and #1#', 'x')", "x and #1#");
        row("sprintf dollar kept", "sprintf('#1#', '$&$1')", "$&$1");
        row("sprintf without arguments", "sprintf()", "");
        row("sprintf with text only", "sprintf('#1#')", "#1#");
        // A prefix with no element of that id comes back as it is; the taken row expects
        // prefix-digits instead, and an undefined prefix gives an empty string.
        row("free id", "getNonExistingId('free')", "free");
        row("undefined prefix", "getNonExistingId(undefined)", "");
        row("taken id", "/^taken-\\d+$/.test(getNonExistingId('taken'))", "true");
        // The expected positions fit a margin of 30 when the last argument is true and 10 when it
        // is false. Here the left edge 700 plus width 500 passes the right edge 1000, so left
        // becomes 1000 - 500 - 30 = 470, while top 100 stays.
        row("popup to the left",
            "JSON.stringify(rectifyRegion("
            "{left: 700, top: 100, width: 500, height: 100},"
            "{left: 0, top: 0, right: 1000, bottom: 1000}, true))",
            "{\"top\":100,\"left\":470}");
        // A box at the window's corner is pushed in by the margin: 0 becomes 30 on both axes.
        row("popup at the edge",
            "JSON.stringify(rectifyRegion("
            "{left: 0, top: 0, width: 500, height: 100},"
            "{left: 0, top: 0, right: 1000, bottom: 1000}, true))",
            "{\"top\":30,\"left\":30}");
        // Pulling the box back from the right would give 1000 - 2000 - 10 = -1010; the expected 10
        // shows the left and top margin wins.
        row("box larger than the window",
            "JSON.stringify(rectifyRegion("
            "{left: 50, top: 50, width: 2000, height: 2000},"
            "{left: 0, top: 0, right: 1000, bottom: 1000}, false))",
            "{\"top\":10,\"left\":10}");
        // The bottom 950 + 100 = 1050 passes 1000, so top becomes 1000 - 100 - 10 = 890; left 100
        // fits and stays.
        row("box at the bottom",
            "JSON.stringify(rectifyRegion("
            "{left: 100, top: 950, width: 100, height: 100},"
            "{left: 0, top: 0, right: 1000, bottom: 1000}, false))",
            "{\"top\":890,\"left\":100}");
    }
    void evaluate()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QCOMPARE(m_harness->evaluate(script).toString(), expected);
    }

    // The page scripts read url()s as the stylesheet utilities do, case by case.
    void cssUrls_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QStringList>("addresses");
        // Each shared case becomes one row named after it: tokens are the exact url() texts
        // expected in the CSS, and addresses are the addresses read from them.
        for (const CssUrlCase& c : cssUrlCases())
            QTest::newRow(qPrintable(c.name)) << c.css << c.tokens << c.addresses;
    }
    void cssUrls()
    {
        QFETCH(QString, css);
        QFETCH(QStringList, tokens);
        QFETCH(QStringList, addresses);
        // The CSS is embedded twice through literal, once as the argument and once as the string
        // that start and length cut from. Each result is therefore [token text, address]; for
        // example, start 4 and length 10 yield the ten characters from offset 4.
        const QVariantList found = m_harness
                                       ->evaluate(QStringLiteral("cssUrls(%1).map(function (u) {"
                                                                 " return [%1.substr(u.start, "
                                                                 "u.length), u.address]; })")
                                                      .arg(literal(css)))
                                       .toList();
        QStringList readTokens;
        QStringList readAddresses;
        for (const QVariant& url : found) {
            // QList::value gives a default value when an index is out of range, so a malformed
            // result shows up as a mismatch rather than a crash.
            readTokens << url.toList().value(0).toString();
            readAddresses << url.toList().value(1).toString();
        }
        QCOMPARE(readTokens, tokens);
        QCOMPARE(readAddresses, addresses);
    }

    void cssUrlTextReadsBack()
    {
        // A round trip: cssUrlText writes a url() for each name, and cssUrls must read that text
        // back as exactly one url whose address is the name.
        for (const QString& name : cssUrlNames()) {
            const QString text
                = m_harness->evaluate(QStringLiteral("cssUrlText(%1)").arg(literal(name)))
                      .toString();
            const QVariantList read
                = m_harness
                      ->evaluate(QStringLiteral("cssUrls(%1).map(function (u) {"
                                                " return [u.length, u.address]; })")
                                     .arg(literal(text)))
                      .toList();
            QCOMPARE(read.size(), 1);
            // A length equal to the whole text means the url() written covers all of it, with
            // nothing left outside the token.
            QCOMPARE(read.first().toList().value(0).toInt(), text.size());
            QCOMPARE(read.first().toList().value(1).toString(), name);
        }
    }

    void getAnchorElement_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the anchor")
            << QStringLiteral("document.getElementById('a1')") << QStringLiteral("a1");
        QTest::newRow("one anchor inside")
            << QStringLiteral("document.getElementById('c1')") << QStringLiteral("a1");
        QTest::newRow("two anchors inside")
            << QStringLiteral("document.getElementById('both')") << QStringLiteral("undefined");
        QTest::newRow("inside an anchor")
            << QStringLiteral("document.getElementById('t1')") << QStringLiteral("a1");
        QTest::newRow("no anchor around")
            << QStringLiteral("document.getElementById('plain')") << QStringLiteral("undefined");
        QTest::newRow("a text node") << QStringLiteral("document.getElementById('t1').firstChild")
                                     << QStringLiteral("undefined");
        QTest::newRow("undefined") << QStringLiteral("undefined") << QStringLiteral("undefined");
    }
    void getAnchorElement()
    {
        QFETCH(QString, start);
        QFETCH(QString, expected);
        // In this markup, "both" holds two anchors, c1 holds anchor a1 and t1 sits inside a1. So a
        // start inside or around exactly one anchor yields it, while two anchors, no anchor, a
        // text node or undefined yield undefined.
        PageScriptHarness harness;
        QVERIFY(harness.load(
            QStringLiteral("<div id=\"both\">"
                           "<div id=\"c1\"><a id=\"a1\" class=\"app-mrvk-magnify\">"
                           "<p id=\"t1\" class=\"txt\">one</p></a></div>"
                           "<div id=\"c2\"><a id=\"a2\" class=\"app-mrvk-magnify\"></a></div>"
                           "</div><p id=\"plain\">plain</p>"),
            COMMON));
        // Maps undefined to the text 'undefined' and otherwise returns the id, since the result is
        // compared as a string.
        const QString script = QStringLiteral("(function () { var a = getAnchorElement(%1);"
                                              " return a === undefined ? 'undefined' : a.id; })();")
                                   .arg(start);
        QCOMPARE(harness.evaluate(script).toString(), expected);
    }

    void getFullSpreadDiv_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        // The rows expect a positioned .fs element to be chosen first. With a static .fs, a
        // relatively positioned .wq-mrvk-fs div is chosen; with neither, a relative div inside .fs
        // is chosen, and null comes back when none of these exists.
        QTest::newRow("positioned .fs")
            << QStringLiteral("<div id=\"r\" style=\"position:relative\"></div>"
                              "<div id=\"f\" class=\"fs\" style=\"position:absolute\"></div>")
            << QStringLiteral("f");
        QTest::newRow("static .fs, added div")
            << QStringLiteral("<div class=\"fs\"></div><div id=\"w\" class=\"wq-mrvk-fs\" "
                              "style=\"position:relative\"></div>")
            << QStringLiteral("w");
        QTest::newRow("relative div") << QStringLiteral(
            "<div class=\"fs\"><div><div id=\"r\" style=\"position:relative\"></div></div></div>")
                                      << QStringLiteral("r");
        QTest::newRow("none") << QStringLiteral(
            "<div class=\"fs\"></div><div class=\"wq-mrvk-fs\"></div>")
                              << QStringLiteral("null");
    }
    void getFullSpreadDiv()
    {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        PageScriptHarness harness;
        QVERIFY(harness.load(body, COMMON));
        QCOMPARE(
            harness
                .evaluate(QStringLiteral(
                    "(function () { var d = getFullSpreadDiv(); return d ? d.id : 'null'; })();"))
                .toString(),
            expected);
        // Every row, including the one that finds nothing, expects the function to log a console
        // line starting with "getFullSpreadDiv: ".
        QVERIFY(harness.consoleMessages.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("getFullSpreadDiv: ")));
    }

    void magnifyHandlersAreNeverSplicedFromHostileIds()
    {
        PageScriptHarness harness;
        // The first anchor's id holds quotes and a call. Both anchors name source s and target t,
        // so the magnifier's effect can be checked apart from the id.
        QVERIFY(harness.load(QStringLiteral("<a id=\"x');alert('hi\" class=\"app-mrvk-magnify\" "
                                            "data-app-mrvk-magnify='{\"sourceId\":\"s\","
                                            "\"targetId\":\"t\",\"ordinal\":1}'>"
                                            "<p id=\"s\" class=\"txt\">one</p></a>"
                                            "<div id=\"t\" class=\"target-mag\"></div>"
                                            "<a id=\"ok\" class=\"app-mrvk-magnify\" "
                                            "data-app-mrvk-magnify='{\"sourceId\":\"s\","
                                            "\"targetId\":\"t\",\"ordinal\":2}'></a>"),
            COMMON));
        harness.evaluate(
            QStringLiteral("$('.app-mrvk-magnify').each(function () {"
                           " injectRegionMagnifier(this, 'magnifyRegion', 'shrinkRegion'); });"));
        // An anchor with a plain id gets the handler written as attribute text with its own id and
        // the target id.
        QCOMPARE(harness
                     .evaluate(QStringLiteral("document.getElementById('ok')."
                                              "getAttribute('ondblclick')"))
                     .toString(),
            QStringLiteral("magnifyRegion('ok','t');"));
        // No attribute is written for the quoted id; getAttribute's null reaches Qt as a null
        // variant.
        QVERIFY(harness
                    .evaluate(QStringLiteral("document.getElementById(\"x');alert('hi\")."
                                             "getAttribute('ondblclick')"))
                    .isNull());
        // Double-clicking that anchor still has to work: no alert is raised, yet target t gets the
        // display class and the source text "one".
        harness.evaluate(QStringLiteral("$(document.getElementById(\"x');alert('hi\"))"
                                        ".trigger('dblclick');"));
        QVERIFY(harness.alerts.isEmpty());
        QCOMPARE(
            harness.evaluate(QStringLiteral("$('#t').hasClass('data-app-mrvk-wq-display-block')"))
                .toBool(),
            true);
        QCOMPARE(
            harness.evaluate(QStringLiteral("$('#t').text()")).toString(), QStringLiteral("one"));
    }

    void thePlugInsReportUnknownMethods()
    {
        PageScriptHarness harness;
        QVERIFY(harness.load(
            QStringLiteral("<div id=\"box\" style=\"position:absolute\">b</div>"), COMMON));
        // wqdraggable adds four handle divs, one for each of n, s, e and w, each also carrying the
        // shared style class.
        QCOMPARE(harness
                     .evaluate(QStringLiteral(
                         "$('#box').wqdraggable();"
                         "$('#box').children('div.data-app-mrvk-wq-drag-style')"
                         ".map(function () { return this.className; }).get().join(' ');"))
                     .toString(),
            QStringLiteral("data-app-mrvk-wq-drag-style data-app-mrvk-wq-drag-n "
                           "data-app-mrvk-wq-drag-style data-app-mrvk-wq-drag-s "
                           "data-app-mrvk-wq-drag-style data-app-mrvk-wq-drag-e "
                           "data-app-mrvk-wq-drag-style data-app-mrvk-wq-drag-w"));
        // After destroy no child elements remain; the text "b" is a text node, which children()
        // does not count.
        QCOMPARE(harness
                     .evaluate(QStringLiteral("$('#box').wqdraggable('destroy');"
                                              "$('#box').children().length"))
                     .toInt(),
            0);
        // Calls a plug-in with an unknown method and returns the thrown message; note that
        // wqtoolbar reports itself as jQuery.toolbar.
        const QString unknown
            = QStringLiteral("(function () { try { $('#box').%1('nope'); return ''; }"
                             " catch (e) { return e.message; } })();");
        QCOMPARE(harness.evaluate(unknown.arg(QStringLiteral("wqdraggable"))).toString(),
            QStringLiteral("Method nope does not exist on jQuery.wqdraggable"));
        QCOMPARE(harness.evaluate(unknown.arg(QStringLiteral("wqtoolbar"))).toString(),
            QStringLiteral("Method nope does not exist on jQuery.toolbar"));
        // With type 'always', the toolbar's bar is shown as inline-block.
        QCOMPARE(
            harness
                .evaluate(QStringLiteral("$('#box').wqtoolbar({type: 'always'});"
                                         "$('#box .data-app-mrvk-wq-toolbar-bar').css('display')"))
                .toString(),
            QStringLiteral("inline-block"));
    }

private:
    // Shared harness from initTestCase; the unique_ptr frees it together with the test object.
    std::unique_ptr<PageScriptHarness> m_harness;
};

STORIOLA_TEST(PageScriptLibraryTest)
#include "tst_pagescripts.moc"
