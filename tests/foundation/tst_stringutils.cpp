/*
 * Tests three string helpers. replaceContents substitutes keys in ascending key order, so text
 * brought in by one replacement can be filled by a later key but not by an earlier one. shorten
 * keeps both ends of a text around dots, within a limit. xmlEncode escapes markup characters in
 * place. Each data-driven slot reads the rows that its _data table builds, and STORIOLA_TEST
 * registers both classes.
 */
#include "common/TestRegistry.h"
#include "foundation/StringUtils.h"
#include "foundation/XmlUtils.h"

#include <QTest>

class StringUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void replaceContents()
    {
        const QString text = QStringLiteral("w=%%a%% h=%%b%%");
        // An empty map returns the text unchanged.
        QCOMPARE(StringUtils::replaceContents(text, {}), text);
        // Keys in ascending order: what %%a%% brings in is filled by %%b%% after it ...
        QCOMPARE(StringUtils::replaceContents(text, { { "%%a%%", "<%%b%%>" }, { "%%b%%", "2" } }),
            QString("w=<2> h=2"));
        // ... but not the other way round.
        QCOMPARE(StringUtils::replaceContents(text, { { "%%a%%", "1" }, { "%%b%%", "<%%a%%>" } }),
            QString("w=1 h=<%%a%%>"));
        // Keys match case-sensitively, so "%%a%%" does not replace "%%A%%".
        QCOMPARE(StringUtils::replaceContents("%%A%%", { { "%%a%%", "1" } }), QString("%%A%%"));
    }

    void shorten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("dotsOnTop");
        QTest::addColumn<QString>("shortened");
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        // 1 + 26 + 1 + 20 gives 48 characters.
        const QString path48 = "/" + letters + "/" + letters.left(20);
        // With a limit of 45 and dots on top, these 48 characters are returned whole.
        QTest::newRow("48 characters stay whole") << path48 << 45 << true << path48;
        const QString path49 = path48 + "u";
        // With one more character the row expects 22 characters, the three dots and the last 22
        // characters: 47 in all.
        QTest::newRow("49 characters")
            << path49 << 45 << true << path49.left(22) + "..." + path49.right(22);
        // Without dots on top, a limit of 10 gives 3 + 3 + 3 = 9 characters.
        QTest::newRow("limit without dots on top")
            << letters.left(11) << 10 << false << QString("abc...ijk");
        // A text exactly at the limit is returned as is.
        QTest::newRow("at the limit") << letters.left(10) << 10 << false << letters.left(10);
        // Too small a limit for any kept character: never longer than the limit.
        QTest::newRow("room for the dots only") << letters.left(6) << 3 << false << "...";
        // When the limit is smaller than the three dots, only that many dots are returned.
        QTest::newRow("limit 2") << letters.left(6) << 2 << false << "..";
        QTest::newRow("limit 0") << letters.left(6) << 0 << false << "";
        // A negative limit gives an empty string, even with dots on top.
        QTest::newRow("negative limit") << letters.left(6) << -5 << true << "";
    }

    void shorten()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(bool, dotsOnTop);
        QFETCH(QString, shortened);
        QCOMPARE(StringUtils::shorten(text, n, dotsOnTop), shortened);
    }
};

class XmlUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void xmlEncode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("operators") << "a < b && c"
                                   << "a &lt; b &amp;&amp; c";
        // An existing entity is escaped again, so encoding twice is not the same as encoding once.
        QTest::newRow("existing entity") << "&amp;"
                                         << "&amp;amp;";
        // Only <, > and & are escaped; double and single quotes pass through.
        QTest::newRow("quotes stay") << "<b class=\"x\">'y'</b>"
                                     << "&lt;b class=\"x\"&gt;'y'&lt;/b&gt;";
    }

    void xmlEncode()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        // xmlEncode rewrites its argument, so the same variable is compared afterwards.
        Velbin::XmlUtils::xmlEncode(text);
        QCOMPARE(text, encoded);
    }
};

STORIOLA_TEST(StringUtilsTest)
STORIOLA_TEST(XmlUtilsTest)

#include "tst_stringutils.moc"
