/*
 * Tests which previewer path the preferences dialog shows, taken from the stored setting or from a
 * bundle installed under the home folder's Applications. It also checks that accepting or pressing
 * Escape writes the shown path, trimmed, back to the settings key, and that a language change sets
 * the dialog's titles again. Each test builds a fresh dialog, and cleanup removes both the key and
 * the Applications folder, so no row sees another row's setting or bundle.
 */
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "mainwindow/FileSelectWidget.h"
#include "mainwindow/SettingsDialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The preferences show where the previewer lives and store what they show on every way out.
class PreferencesTest : public QObject
{
    Q_OBJECT

private:
    // The key the dialog has already read by the time it is built and writes when it closes.
    const QString KEY = QStringLiteral("settings/velbinpreviewer");

    // A previewer that the application lookup finds, in the private home's Applications.
    static QString installPreviewer()
    {
        const QString bundle
            = QDir::home().filePath(QStringLiteral("Applications/Velbin Previewer.app"));
        const QString launcher = bundle + QStringLiteral("/Contents/MacOS/Launcher");
        writeFile(launcher, "#!/bin/sh\n");
        QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The bundle is returned with a trailing slash, and that exact text is what the
        // found-previewer row expects the dialog to show.
        return bundle + QLatin1Char('/');
    }

private slots:
    void cleanup()
    {
        QSettings().remove(KEY);
        QDir(QDir::home().filePath(QStringLiteral("Applications"))).removeRecursively();
    }

    void shownPathComesFromStoreOrLookup_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("shown");
        // A null stored value writes no key at all, while "home" becomes the real home folder, a
        // path that exists.
        QTest::newRow("nothing stored or found") << QString() << false << QString();
        QTest::newRow("stored path vanished") << "/no/such/Previewer.app" << true << "found";
        QTest::newRow("stored path exists") << "home" << true << "home";
    }

    void shownPathComesFromStoreOrLookup()
    {
        QFETCH(QString, stored);
        QFETCH(bool, installed);
        QFETCH(QString, shown);
        const QString found = installed ? installPreviewer() : QString();
        if (stored == "home")
            stored = QDir::homePath();
        if (!stored.isNull())
            QSettings().setValue(KEY, stored);
        SettingsDialog dialog;
        // In the vanished row a path was stored, yet the lookup result is expected. In the empty
        // row an empty path is expected.
        const QString expected = shown == "found" ? found
            : shown == "home"                     ? QDir::homePath()
                                                  : shown;
        QCOMPARE(dialog.previewerPath(), expected);
        dialog.accept();
        // Accepting must create the key even when the shown path is empty.
        QVERIFY(QSettings().contains(KEY));
        QCOMPARE(QSettings().value(KEY).toString(), expected);
    }

    void escapeStoresTheTrimmedPath()
    {
        SettingsDialog dialog;
        // The path field is the line edit inside the dialog's file selector. It is read-only, so
        // setText is the only way to put text in it here.
        auto* field = dialog.findChild<FileSelectWidget*>()->findChild<QLineEdit*>();
        QVERIFY(field->isReadOnly());
        // The leading spaces and trailing newline must be dropped on save, but the trailing slash
        // is kept.
        field->setText(QStringLiteral("  /opt/Velbin Previewer.app/ \n"));
        dialog.show();
        // Escape hides the dialog, and the path is still stored.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(QSettings().value(KEY).toString(), QStringLiteral("/opt/Velbin Previewer.app/"));
    }

    void generalPageIsRetranslated()
    {
        SettingsDialog dialog;
        QLabel* title = dialog.findChild<QLabel*>(QStringLiteral("m_pageTitle"));
        QCOMPARE(title->text(), QStringLiteral("General"));
        // Overwriting the title proves that the LanguageChange handler, not the constructor, puts
        // the text back.
        title->setText(QStringLiteral("old"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&dialog, &change);
        QCOMPARE(title->text(), QStringLiteral("General"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    }
};

STORIOLA_TEST(PreferencesTest)

#include "tst_preferences.moc"
