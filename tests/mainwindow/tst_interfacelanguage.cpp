/*
 * Switches the interface language through the main window's Language menu and checks the texts
 * that follow against those loaded directly from the .qm files. choose() points the window at the
 * build's locale folder, rebuilds the menu and triggers the entry whose data is the language code.
 * cleanup() goes back to English, clears the folder and stores "en" as the setting, so that each
 * test starts in English. The program's texts are checked under their contexts, and Qt's texts
 * against the system's qtbase files; when those files are not installed, that test is skipped.
 */
#include "common/TestRegistry.h"
#include "foundation/ImageUtils.h"
#include "mainwindow/MainWindow.h"
#include "model/KidsBook.h"
#include "wizards/BookFolderRules.h"
#include "wizards/KidsBookDetailsPage.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTranslator>

// The interface in the language the author picks: the program's texts, looked up under the
// contexts the translation files give them, and Qt's own texts from the system's files.
class InterfaceLanguageTest : public QObject
{
    Q_OBJECT

private:
    // Every action whose data equals the code is triggered, and the test fails if there is none.
    static void choose(const QString& code)
    {
        MainWindow::setLocaleFolder(QStringLiteral(STORIOLA_BIN_DIR "/locale"));
        MainWindow::self()->addLanguageMenu();
        bool found = false;
        for (QAction* action : MainWindow::self()->getLanguageMenu()->actions()) {
            if (action->data().toString() == code) {
                action->trigger();
                found = true;
            }
        }
        QVERIFY2(found, qPrintable(QStringLiteral("no Language entry for ") + code));
    }

    static QString qtTranslations(const QString& name)
    {
        // For example "de" gives qtbase_de.qm in Qt's translations folder.
        return QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_")
            + name + QStringLiteral(".qm");
    }

private slots:
    void cleanup()
    {
        choose(QStringLiteral("en"));
        MainWindow::setLocaleFolder(QString());
        QSettings().setValue("ui/locale", "en");
    }

    // Texts of classes in namespaces, of helpers without a class of their own and of lists
    // filled from tables reach the user translated.
    void programTextsUseTheirContexts()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(STORIOLA_BIN_DIR "/locale/qtrv_de.qm")));
        // Like QCoreApplication::translate, this falls back to the source text when the file has
        // no translation for it.
        auto de = [&german](const char* context, const char* source) {
            const QString text = german.translate(context, source);
            return text.isEmpty() ? QString::fromUtf8(source) : text;
        };
        choose(QStringLiteral("de"));
        // The kids' book page title is looked up under the FixedLayoutBook context, not the
        // KidsBook one.
        QCOMPARE(Velbin::KidsBook::pageTitle(3), de("Velbin::FixedLayoutBook", "Page-%1").arg(3));
        QCOMPARE(Velbin::ImageUtils::getPDFFilter(), de("Velbin::ImageUtils", "PDF Files (*.pdf)"));
        // Empty folder and name give the unknown-error text with an empty argument.
        QCOMPARE(BookFolderRules::checkFolder(QString(), QString()),
            de("BookFolderRules", "Unknown error while setting folder path: %1").arg(QString()));
        KidsBookDetailsPage page;
        auto* languages = page.findChild<QComboBox*>();
        QVERIFY(languages);
        // An index above zero means the translated name is listed and is not merely the first
        // entry.
        QVERIFY(languages->findText(de("LanguageNames", "German")) > 0);
        // The translations differ from the English texts, so the comparisons above tell.
        QVERIFY(de("Velbin::ImageUtils", "PDF Files (*.pdf)") != "PDF Files (*.pdf)");
        QVERIFY(de("LanguageNames", "German") != "German");
    }

    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("qtFile");
        QTest::newRow("German") << "de"
                                << "de";
        QTest::newRow("Japanese") << "ja"
                                  << "ja";
        // For these two languages Qt's file carries a country, zh_CN and pt_BR, while the
        // program's code does not.
        QTest::newRow("Chinese: the file of China") << "zh"
                                                    << "zh_CN";
        QTest::newRow("Portuguese: the file of Brazil") << "pt"
                                                        << "pt_BR";
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, qtFile);
        if (!QFileInfo::exists(qtTranslations(qtFile)))
            QSKIP("Qt's translations are not installed (qttranslations5-l10n)");
        QTranslator expected;
        QVERIFY(expected.load(qtTranslations(qtFile)));
        // The expected text must exist in Qt's file, or the comparison below would prove nothing.
        const QString lookIn = expected.translate("QFileDialog", "Look in:");
        QVERIFY(!lookIn.isEmpty());

        choose(code);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
        // Where Qt and the program both have a text, the program's own translation wins
        // (Japanese: the two differ).
        QTranslator own;
        // QTranslator::load also tries the name with ".qm" added, so the code alone is enough.
        QVERIFY(own.load(QStringLiteral(STORIOLA_BIN_DIR "/locale/qtrv_") + code));
        const QString ownContinue = own.translate("QWizard", "Continue");
        // The check applies only where the program's file translates this text.
        if (!ownContinue.isEmpty())
            QCOMPARE(QCoreApplication::translate("QWizard", "Continue"), ownContinue);

        // Back in English, Qt's text is the source again, so Qt's translator was taken away as
        // well.
        choose(QStringLiteral("en"));
        QCOMPARE(
            QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    }
};

STORIOLA_TEST(InterfaceLanguageTest)

#include "tst_interfacelanguage.moc"
