#include "MainWindowFixture.h"
#include "common/LogCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/DesignViewTab.h"
#include "designview/HTMLViewTab.h"
#include "designview/SearchableTextEdit.h"
#include "designview/TabManager.h"
#include "mainwindow/MainWindow.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"

#include "ui_MainWindow.h"

#include <QApplication>
#include <QChildEvent>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Velbin;

namespace {
// Notes the objects below the top-level widgets that are destroyed while it watches, and
// counts the language changes that are then still delivered to one of them. A language change
// goes down through the widgets, to each of their children; the children of other objects
// never get one, and it does not look into them (some are the web engine's own, built without
// the type information that a sanitized build checks every call against).
class DeliveryWatch : public QObject
{
public:
    DeliveryWatch()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            follow(top);
        qApp->installEventFilter(this);
    }
    ~DeliveryWatch() override { qApp->removeEventFilter(this); }

    int lateDeliveries = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && m_gone.contains(receiver))
            ++lateDeliveries;
        else if (event->type() == QEvent::ChildAdded && isWidget(receiver))
            follow(static_cast<QChildEvent*>(event)->child());
        return false;
    }

private:
    void follow(QObject* object)
    {
        m_gone.remove(object);
        connect(
            object, &QObject::destroyed, this, [this](QObject* gone) { m_gone << gone; },
            Qt::UniqueConnection);
        if (isWidget(object)) {
            for (QObject* child : object->children())
                follow(child);
        }
    }

    // Asked of the meta-object, which calls nothing of the object in this program's code.
    static bool isWidget(QObject* object) { return QWidget::staticMetaObject.cast(object); }

    QSet<QObject*> m_gone;
};
} // namespace

// The interface language: its menu made from the translation files, the choice kept and
// the window retranslated, with a book open and its edits kept.
class MainWindowLanguageTest : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void languageChoiceIsStoredAndRetranslates()
    {
        MainWindow::setLocaleFolder(QStringLiteral(STORIOLA_BIN_DIR "/locale"));
        window()->addLanguageMenu();
        auto choose = [this](const QString& code) {
            for (QAction* action : window()->getLanguageMenu()->actions())
                if (action->data().toString() == code)
                    action->trigger();
        };
        choose(QStringLiteral("de"));
        QCOMPARE(QSettings().value("ui/locale").toString(), QStringLiteral("de"));
        auto* open = ui()->welcomeTab->findChild<QPushButton*>(QStringLiteral("btnOpen"));
        QTRY_COMPARE(open->text(), QStringLiteral("Vorhandenes Buch öffnen..."));
        QCOMPARE(ui()->menuFile->title(), QStringLiteral("&Datei"));
        QCOMPARE(window()->getLanguageMenu()->title(), QStringLiteral("Sprache"));
        QCOMPARE(window()->getLanguageMenu()->actions().size(), 10);
        choose(QStringLiteral("en"));
        QTRY_COMPARE(open->text(), QStringLiteral("Open an Existing Book..."));
    }

    void languageSwitchKeepsTheEdits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tab");
        const char* const kinds[] = { "comic", "children's", "manga" };
        const char* const tabs[] = { "Design", "HTML", "HTML Preview" };
        for (int type : { KIDS_BOOK, COMIC_BOOK, MANGA_BOOK })
            for (int tab = 0; tab < 3; ++tab)
                QTest::addRow("%s, %s", kinds[type], tabs[tab]) << type << tab;
    }

    // Switching the language with a book open, back and forth, keeps the window and every
    // edit not yet saved: a saved book then holds them.
    void languageSwitchKeepsTheEdits()
    {
        QFETCH(int, type);
        QFETCH(int, tab);
        MainWindow::setLocaleFolder(QStringLiteral(STORIOLA_BIN_DIR "/locale"));
        window()->addLanguageMenu();
        FixedLayoutBook* book = loadWithPages(type);
        QVERIFY(book);
        TabManager* tabs = window()->getTabManager();
        Page* page = tabs->getActivePage();
        ui()->actionHtml_View->trigger();
        ui()->actionPreview->trigger();

        // An edit in the HTML tab, carried into the page when the tab is left.
        ui()->pageTabWidget->setCurrentIndex(TabManager::HTML_TAB);
        auto* editor = static_cast<HTMLViewTab*>(tabs->getTab(TabManager::HTML_TAB))->getEditor();
        QVERIFY(editor->toPlainText().contains("</body>"));
        editor->setPlainText(
            editor->toPlainText().replace("</body>", "<p id=\"typed-in-html\">Kept</p></body>"));
        ui()->pageTabWidget->setCurrentIndex(tab);
        QCOMPARE(tabs->getCurrentTabIndex(), tab);
        DesignView* view
            = static_cast<DesignViewTab*>(tabs->getTab(TabManager::DESIGN_TAB))->getDesignView();
        const bool styled = tab == TabManager::DESIGN_TAB && type == KIDS_BOOK;
        if (styled) {
            // A stylesheet change as the Edit CSS dialog sends it.
            QTRY_VERIFY_WITH_TIMEOUT(view->isViewReady(), 20000);
            emit view->pageSpecificCSSModified(
                view->getPageSpecificCSS() + "\n#typed-in-css { color: red; }");
        }

        for (const QString& code : { QStringLiteral("de"), QStringLiteral("en"),
                 QStringLiteral("de"), QStringLiteral("en") }) {
            DeliveryWatch watch;
            chooseLanguage(code);
            QTRY_COMPARE(ui()->menuFile->title(),
                code == "de" ? QStringLiteral("&Datei") : QStringLiteral("&File"));
            if (styled)
                QTRY_VERIFY_WITH_TIMEOUT(view->isViewReady(), 20000);
            QCoreApplication::processEvents();
            QCOMPARE(watch.lateDeliveries, 0);
        }
        QCOMPARE(controller()->getBook(), book);
        QCOMPARE(tabs->getCurrentTabIndex(), tab);
        QCOMPARE(tabs->getActivePage(), page);

        ui()->actionSave->trigger();
        QVERIFY(readFile(page->getHTMLPath()).contains("typed-in-html"));
        if (styled)
            QVERIFY(page->getCreatedStyleSheet().contains("typed-in-css"));
    }

    void languageMenuFromTheFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("warnings");
        QTest::newRow("none") << QStringList() << QStringList() << false << 0;
        QTest::newRow("named and unnamed") << QStringList { "qtrv_de.qm", "qtrv_xx.qm" }
                                           << QStringList { "", "Deutsch" } << true << 0;
        QTest::newRow("broken file")
            << QStringList { "qtrv_de.qm", "qtrv_zz.qm" } << QStringList { "Deutsch" } << true << 1;
    }

    void languageMenuFromTheFiles()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, enabled);
        QFETCH(int, warnings);
        QFETCH(QStringList, files);
        QTemporaryDir folder;
        for (const QString& file : files) {
            const QString target = folder.filePath(file);
            if (file == "qtrv_de.qm") {
                QVERIFY(QFile::copy(STORIOLA_BIN_DIR "/locale/qtrv_de.qm", target));
            } else if (file == "qtrv_xx.qm") {
                // A translation that leaves "English" untranslated.
                const QString ts = folder.filePath("xx.ts");
                writeFile(ts,
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS "
                    "version=\"2.1\" language=\"xx\"><context><name>MainWindow</name>"
                    "<message><source>Save</source><translation>Sav</translation>"
                    "</message></context></TS>");
                QCOMPARE(QProcess::execute(STORIOLA_LRELEASE, { "-silent", ts, "-qm", target }), 0);
            } else {
                writeFile(target, "not a translation");
            }
        }
        MainWindow::setLocaleFolder(folder.path());
        LogCapture log;
        window()->addLanguageMenu();
        MainWindow::setLocaleFolder(QString());
        QStringList shown;
        for (QAction* action : window()->getLanguageMenu()->actions())
            shown << action->text();
        shown.sort();
        QCOMPARE(shown, entries);
        QCOMPARE(window()->getLanguageMenu()->isEnabled(), enabled);
        QCOMPARE(log.messages("WARN").filter("Translator failed to load ").size(), warnings);
        QVERIFY(ui()->menuUtilities->actions().contains(window()->getLanguageMenu()->menuAction()));
        QCOMPARE(ui()->menuUtilities->actions().size(), 2);
    }
};

STORIOLA_TEST(MainWindowLanguageTest)

#include "tst_mainwindowlanguage.moc"
