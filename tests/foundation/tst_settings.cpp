/*
 * Checks the WQSettings singleton, the interface language choice and shown-text cutting in
 * LocalizationUtils and InterfaceLanguage, and a few derived constants. SettingsTest and
 * LocalizationTest clear the default QSettings store before each test. Their tests write raw keys
 * with QSettings and read them back through the singleton, or the other way round, so both must
 * use the same store. storeLivesInTheConfigFolder pins that store to an INI file below
 * XDG_CONFIG_HOME. ConstantsTest only compares fixed values.
 */
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "foundation/InterfaceLanguage.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/WQSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using Velbin::Settings::WQSettings;

class SettingsTest : public QObject
{
    Q_OBJECT

private:
    // Every test shares one instance, so the only state carried between tests is the store that
    // init clears.
    WQSettings* settings() { return WQSettings::getInstance(); }

private slots:
    // QTest runs init before each test function, so each test starts from an empty store.
    void init() { QSettings().clear(); }

    void storeLivesInTheConfigFolder()
    {
        // Writing one value makes sure the file exists; the path comes from XDG_CONFIG_HOME, so
        // the test needs that variable set, and the stored bool is read back as the text "false".
        settings()->setMetricsReporting(false);
        const QString expected
            = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Marvok/QTRV.ini");
        QVERIFY2(QFileInfo::exists(expected), qPrintable(expected));
        QSettings raw(expected, QSettings::IniFormat);
        QCOMPARE(raw.value("metrics/reportmetrics").toString(), QStringLiteral("false"));
    }

    // The int columns are cast to BookType and BookOrientation. With an empty store, a comic in
    // portrait gives 600 x 1024 and a manga 758 x 1024; landscape swaps width and height,
    // orientation 2 gives the same as landscape, and an unknown stored mode gives the same as an
    // empty store.
    void deviceDimension_data()
    {
        QTest::addColumn<QString>("storedMode");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("empty store, comic portrait") << QString() << 0 << 0 << 600 << 1024;
        QTest::newRow("empty store, manga portrait") << QString() << 2 << 0 << 758 << 1024;
        QTest::newRow("empty store, kids landscape") << QString() << 1 << 1 << 1024 << 600;
        QTest::newRow("empty store, orientation none") << QString() << 1 << 2 << 1024 << 600;
        QTest::newRow("velmora, kids portrait") << "Velbin Velmora" << 1 << 0 << 758 << 1024;
        QTest::newRow("corvex, manga portrait") << "Velbin Corvex" << 2 << 0 << 758 << 1024;
        QTest::newRow("unknown mode falls back") << "Velbin Nonsuch" << 0 << 0 << 600 << 1024;
    }

    void deviceDimension()
    {
        QFETCH(QString, storedMode);
        QFETCH(int, type);
        QFETCH(int, orientation);
        QFETCH(int, width);
        QFETCH(int, height);
        // Only rows that name a mode write it, so the empty rows test the default.
        if (!storedMode.isEmpty())
            QSettings().setValue("device-mode", storedMode);
        // Starting at zero makes a call that writes nothing fail the compares.
        int actualWidth = 0;
        int actualHeight = 0;
        settings()->getDeviceDimension(Velbin::BookType(type), Velbin::BookOrientation(orientation),
            &actualWidth, &actualHeight);
        QCOMPARE(actualWidth, width);
        QCOMPARE(actualHeight, height);
    }

    // An empty store gives the default mode with no warning. An unknown stored mode gives the same
    // fallback but logs a warning, and the stored text is left as it was.
    void deviceModeFallbackWarnsAndKeepsStoredValue()
    {
        LogCapture log;
        QCOMPARE(settings()->getDeviceMode(), QStringLiteral("Velbin Corvex"));
        QVERIFY(log.messages("WARN").isEmpty());

        QSettings().setValue("device-mode", "Velbin Nonsuch");
        QCOMPARE(settings()->getDeviceMode(), QStringLiteral("Velbin Corvex"));
        QVERIFY(log.contains("WARN", "Settings: Invalid Device Mode. Fallback to Velbin Corvex"));
        QCOMPARE(QSettings().value("device-mode").toString(), QStringLiteral("Velbin Nonsuch"));
    }

    // Manga asks for the other mode whatever is stored, comic keeps the stored one, and neither
    // call warns.
    void mangaPrefersVelmoraWithoutWarning()
    {
        QSettings().setValue("device-mode", "Velbin Corvex");
        LogCapture log;
        QCOMPARE(settings()->getPreferredDeviceMode(Velbin::MANGA_BOOK),
            QStringLiteral("Velbin Velmora"));
        QCOMPARE(settings()->getPreferredDeviceMode(Velbin::COMIC_BOOK),
            QStringLiteral("Velbin Corvex"));
        QVERIFY(log.messages("WARN").isEmpty());
    }

    // An empty mode is ignored, so the earlier choice stays.
    void setDeviceModeIgnoresEmptyText()
    {
        settings()->setDeviceMode("Velbin Velmora");
        settings()->setDeviceMode(QString());
        QCOMPARE(settings()->getDeviceMode(), QStringLiteral("Velbin Velmora"));
    }

    // Newest first: adding A again moves it to the front instead of adding a second copy.
    void recentBooks()
    {
        settings()->addToRecentOpenBooks("A");
        settings()->addToRecentOpenBooks("B");
        QCOMPARE(settings()->getRecentOpenBooks(), QStringList({ "B", "A" }));
        settings()->addToRecentOpenBooks("A");
        QCOMPARE(settings()->getRecentOpenBooks(), QStringList({ "A", "B" }));
    }

    // Ten entries are written straight to "ui/recent", book9 first and book0 last. Adding "new"
    // drops book0, the last, and keeps ten.
    void recentBooksAreCappedAtTen()
    {
        QStringList ten;
        // Counting down puts book0 at the end of the list, the place that is dropped first.
        for (int i = 9; i >= 0; --i)
            ten << QStringLiteral("book%1").arg(i);
        QSettings().setValue("ui/recent", ten);

        settings()->addToRecentOpenBooks("new");
        const QStringList afterNew = settings()->getRecentOpenBooks();
        QCOMPARE(afterNew.size(), 10);
        QCOMPARE(afterNew.first(), QStringLiteral("new"));
        QVERIFY(!afterNew.contains("book0"));

        // Re-adding an entry of a full list that is not the last one: the last is dropped
        // to make room, then the repeated entry removed, leaving nine.
        QSettings().setValue("ui/recent", ten);
        settings()->addToRecentOpenBooks("book5");
        const QStringList afterRepeat = settings()->getRecentOpenBooks();
        QCOMPARE(afterRepeat.size(), 9);
        QCOMPARE(afterRepeat.first(), QStringLiteral("book5"));
        QCOMPARE(afterRepeat.count("book5"), 1);
    }

    // LAST_OPEN defaults to the documents folder and LIBRARY_PATH to the home folder. RECENT_BOOKS
    // gives the documents folder even while "ui/recent" holds a list, and setting it leaves that
    // list alone. An empty RESOURCES_DIR writes no key.
    void defaultPaths()
    {
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(settings()->getDefaultPath(WQSettings::LAST_OPEN), documents);
        QCOMPARE(settings()->getDefaultPath(WQSettings::LIBRARY_PATH), QDir::homePath());

        QSettings().setValue("ui/recent", QStringList { "x" });
        QCOMPARE(settings()->getDefaultPath(WQSettings::RECENT_BOOKS), documents);

        settings()->setDefaultPath(WQSettings::RESOURCES_DIR, QString());
        QVERIFY(!QSettings().contains("book/resourcesdir"));
        settings()->setDefaultPath(WQSettings::RECENT_BOOKS, "/somewhere");
        QCOMPARE(QSettings().value("ui/recent").toStringList(), QStringList { "x" });
        settings()->setDefaultPath(WQSettings::RESOURCES_DIR, "/pictures");
        QCOMPARE(
            settings()->getDefaultPath(WQSettings::RESOURCES_DIR), QStringLiteral("/pictures"));
        QCOMPARE(QSettings().value("book/resourcesdir").toString(), QStringLiteral("/pictures"));
    }

    void metricsReporting()
    {
        // An empty store reports metrics as on.
        QVERIFY(settings()->getMetricsReporting());
        settings()->setMetricsReporting(false);
        QVERIFY(!settings()->getMetricsReporting());
    }

    // A switch counts as set only when its key holds one exact text belonging to that switch;
    // other text, or another switch's text, leaves it off. REPORT_METRICS has no such text and
    // logs one error, an unknown attribute value logs another, and both are matched as the log
    // spells them.
    void developerSwitches()
    {
        LogCapture log;
        QVERIFY(!settings()->isAttributeSet(WQSettings::WEB_INSPECTOR));
        QSettings().setValue("settings/webinspector", "wrong text");
        QVERIFY(!settings()->isAttributeSet(WQSettings::WEB_INSPECTOR));
        QSettings().setValue("settings/webinspector", "open-the-inspector");
        QVERIFY(settings()->isAttributeSet(WQSettings::WEB_INSPECTOR));
        QSettings().setValue("settings/ignore-ssl", "trust-any-server");
        QVERIFY(settings()->isAttributeSet(WQSettings::IGNORE_SSL));
        QSettings().setValue("settings/loglevel", "tell-me-everything");
        QVERIFY(settings()->isAttributeSet(WQSettings::LOG_LEVEL));
        // A switch's text only works for its own switch.
        QSettings().setValue("settings/loglevel", "open-the-inspector");
        QVERIFY(!settings()->isAttributeSet(WQSettings::LOG_LEVEL));

        QVERIFY(!settings()->isAttributeSet(WQSettings::REPORT_METRICS));
        QVERIFY(log.contains("ERROR", "Failed to find expected value for the attribtue"));
        QVERIFY(!settings()->isAttributeSet(WQSettings::Attributes(42)));
        QVERIFY(log.contains("ERROR", "Failed to find string mapping for the attribtue"));
        // The switch texts never reach the log.
        for (const QString& line : log.lines())
            QVERIFY(!line.contains("open-the-inspector") && !line.contains("tell-me"));
    }
};

// Tests the stored interface language, the shared choice rule and the cutting of shown text.
class LocalizationTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    void storedSupportedCodeIsKept()
    {
        // A supported code is stored and read back unchanged.
        LocalizationUtils::setCurrentLocale("de");
        QCOMPARE(LocalizationUtils::getCurrentLocale(), QStringLiteral("de"));
    }

    void unsupportedOrEmptyCodeIsReplacedAndStored()
    {
        // The installer's language must itself be supported, since it is what replaces an
        // unsupported code.
        const QString system = LocalizationUtils::getInstallerChoosenLanguage();
        QVERIFY(LocalizationUtils::supportedLocales.contains(system));
        // An unsupported code is replaced on reading, and the replacement is written back to
        // "ui/locale"; with the key removed, the same happens.
        LocalizationUtils::setCurrentLocale("sv");
        QCOMPARE(LocalizationUtils::getCurrentLocale(), system);
        QCOMPARE(QSettings().value("ui/locale").toString(), system);
        QSettings().remove("ui/locale");
        QCOMPARE(LocalizationUtils::getCurrentLocale(), system);
        QCOMPARE(QSettings().value("ui/locale").toString(), system);
    }

    // The rule the program and the previewer share: the stored choice, else the system's
    // language, else English.
    void choiceRule_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("stored") << "ja"
                                << "de_DE"
                                << "ja";
        QTest::newRow("nothing stored") << ""
                                        << "pt_BR"
                                        << "pt";
        QTest::newRow("stored language not offered") << "sv"
                                                     << "nl_BE"
                                                     << "nl";
        QTest::newRow("neither offered") << "sv"
                                         << "fi_FI"
                                         << "en";
        QTest::newRow("system C") << ""
                                  << "C"
                                  << "en";
    }

    void choiceRule()
    {
        QFETCH(QString, stored);
        QFETCH(QString, system);
        QFETCH(QString, chosen);
        QCOMPARE(InterfaceLanguage::choose(stored, system), chosen);
        // The list of offered codes must equal the supported locales, so both sides of the rule
        // accept the same set.
        QCOMPARE(InterfaceLanguage::codes(), LocalizationUtils::supportedLocales);
    }

    // A book's text that a line shows is cut, but never inside a character of two UTF-16
    // units: its start then ends before that character.
    void shownTextKeepsWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kept");
        const QString moon = QString::fromUcs4(U"\U0001F319");
        const int cut = InterfaceLanguage::SHOWN_LENGTH;
        QTest::newRow("across the cut") << QString(cut - 1, 'a') + moon + "end" << cut - 1;
        QTest::newRow("ending at the cut") << QString(cut - 2, 'a') + moon + "end" << cut;
        QTest::newRow("each of them, across") << "a" + moon.repeated(cut) << cut - 1;
        QTest::newRow("each of them, ending at it") << moon.repeated(cut) << cut;
        QTest::newRow("last of a text shown whole") << QString(cut - 2, 'a') + moon << cut;
    }

    void shownTextKeepsWholeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, kept);
        const QString shown = InterfaceLanguage::shownText(text);
        // The expected text is the kept units plus an ellipsis, or the whole text when it all
        // fits.
        QCOMPARE(shown, kept == text.size() ? text : text.left(kept) + QChar(0x2026));
        QVERIFY(shown.isValidUtf16());
    }

    // Run by CTest under a chosen LC_ALL with the language it must give.
    void systemLanguage()
    {
        // Skipped unless CTest sets the expected code; LC_ALL then decides the system language.
        const QString expected = qEnvironmentVariable("STORIOLA_EXPECTED_LANGUAGE");
        if (expected.isEmpty())
            QSKIP("needs STORIOLA_EXPECTED_LANGUAGE and LC_ALL");
        LogCapture log;
        QCOMPARE(LocalizationUtils::getCurrentLocale(), expected);
        QCOMPARE(QSettings().value("ui/locale").toString(), expected);
        // Falling back to the default locale logs a warning, while any other code logs an info
        // line naming it.
        if (expected == LocalizationUtils::DEFAULT_LOCALE)
            QVERIFY(log.contains("WARN", "Falling back to default locale"));
        else
            QVERIFY(log.contains("INFO", QStringLiteral("Using %1").arg(expected)));
    }
};

class ConstantsTest : public QObject
{
    Q_OBJECT

private slots:
    // The file names are the CSS prefix plus a suffix, so changing the prefix changes both.
    void derivedNames()
    {
        QCOMPARE(Velbin::PREFIX_CSS, QStringLiteral("mrvk-wq-style-"));
        QCOMPARE(Velbin::WQ_DEFAULT_FILE_FONTS, QStringLiteral("mrvk-wq-style-fonts.css"));
        QCOMPARE(Velbin::WQ_DEFAULT_FILE_TEMPLATE, QStringLiteral("mrvk-wq-style-template.css"));
        QCOMPARE(Velbin::WQ_DEVICE_MODES.first(), QStringLiteral("Velbin Corvex"));
        QCOMPARE(Velbin::FFV1_DEVICE_MODES.first(), QStringLiteral("Velbin Corvex"));
        QCOMPARE(Velbin::FFV2_DEVICE_MODES, QStringList { "Velbin Velmora" });
    }

    void languageMap()
    {
        // Keys are matched exactly: "cy-GB" has an entry, but "cy" does not.
        QCOMPARE(Velbin::WQ_LANG_MAP.size(), 33);
        QCOMPARE(Velbin::WQ_LANG_MAP.value("nb"), QString::fromUtf8("Bokm\xc3\xa5l Norwegian"));
        QCOMPARE(Velbin::WQ_LANG_MAP.value("frp"),
            QString::fromUtf8("Proven\xc3\xa7"
                              "al"));
        QCOMPARE(Velbin::WQ_LANG_MAP.value("cy-GB"), QStringLiteral("Welsh"));
        QVERIFY(!Velbin::WQ_LANG_MAP.contains("cy"));
    }
};

// Registers the three test classes.
STORIOLA_TEST(SettingsTest)
STORIOLA_TEST(LocalizationTest)
STORIOLA_TEST(ConstantsTest)

#include "tst_settings.moc"
