#include "common/DialogAnswerer.h"
#include "common/LogCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/DesignViewTab.h"
#include "designview/TabManager.h"
#include "foundation/ExternalProgramUtils.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/ConsoleDock.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include <memory>

using namespace Velbin;

// The road of a new user: open a children's book, look at its tabs, add a text box, switch the
// interface language and back, save, cancel the book settings, preview the book and close it. With
// STORIOLA_WALK_SHOTS naming a folder, each stop is pictured there.
class NewUserWalkTest : public QObject
{
    Q_OBJECT

private:
    static DesignView* designView(MainWindow* window)
    {
        auto* tab
            = static_cast<DesignViewTab*>(window->getTabManager()->getTab(TabManager::DESIGN_TAB));
        return tab->getDesignView();
    }

    void picture(const QString& name)
    {
        const QString folder = qEnvironmentVariable("STORIOLA_WALK_SHOTS");
        if (!folder.isEmpty())
            MainWindow::self()->grab().save(QDir(folder).filePath(name + ".png"));
    }

    // A children's book of two plain pictures, saved; its package path.
    static QString savedBook(const QString& folder)
    {
        BookMetadata record;
        record.title = QStringLiteral("Walk");
        record.bookType = KIDS_BOOK;
        record.layoutType = BOOKLAYOUT_SINGLEPAGE;
        record.orientation = ORIENTATION_PORTRAIT;
        record.originalWidth = 1200;
        record.originalHeight = 1920;
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->createBook(record, folder));
        if (!book)
            return QString();
        for (int i = 0; i < 2; ++i) {
            Page* page = book->insertImagePage(KIDS_BOOK, i);
            const QString image = QDir(folder).filePath(QStringLiteral("art/p%1.png").arg(i));
            QDir().mkpath(QFileInfo(image).absolutePath());
            QImage art(600, 960, QImage::Format_RGB32);
            art.fill(QColor::fromHsv(i * 120, 160, 220));
            art.save(image);
            page->getLayout()->updateImagePath(image, QString(), QRect(), LEFT_PAGE);
        }
        if (!QTest::qWaitFor([&book] { return book->isSaveEnabled(); }, 20000))
            return QString();
        return book->save() ? book->getOPFFilePath() : QString();
    }

private slots:
    void openLookSaveClose()
    {
        QTemporaryDir dir;
        const QString opf = savedBook(dir.filePath(QStringLiteral("walk")));
        QVERIFY(!opf.isEmpty());
        MainWindow* window = MainWindow::self();
        Ui::MainWindow* ui = window->getMainWindowUi();
        window->show();
        picture("1-welcome");

        // As the command line hands it over.
        window->getBookController()->openBookAction(opf);
        QTRY_VERIFY_WITH_TIMEOUT(window->getTabManager(), 20000);
        FixedLayoutBook* book = window->getBook();
        QCOMPARE(book->getPageCount(), 2);
        QCOMPARE(ui->pageTabWidget->count(), 1);
        ui->actionHtml_View->trigger();
        ui->actionPreview->trigger();
        QStringList tabs;
        for (int i = 0; i < ui->pageTabWidget->count(); ++i)
            tabs << ui->pageTabWidget->tabText(i);
        QCOMPARE(tabs, (QStringList { "Design", "HTML", "HTML Preview" }));
        QVERIFY(ui->menuBar->actions().contains(ui->menuEdit->menuAction()));
        QVERIFY(ui->actionConsole->isEnabled());
        ui->actionConsole->trigger();
        QVERIFY(window->getConsoleDock()->isVisible());
        // The page is pictured once the design view shows it, and edited once the view has
        // noted what the page held at its start (a call it queues as it reports ready).
        DesignView* view = designView(window);
        QTRY_VERIFY_WITH_TIMEOUT(view->isViewReady(), 20000);
        QCoreApplication::processEvents();
        picture("2-book");

        // A text box on the first page, then the interface in German and back, twice: the
        // window stays and so does the text box.
        const QString addText
            = QStringLiteral("WQKidsEdit.addBaseTextWithTextPopup(undefined, 300, 100, true);");
        DesignView::getDesignHtmlFrame(view->findChild<QWebView*>())->evaluateJavaScript(addText);
        MainWindow::setLocaleFolder(QStringLiteral(STORIOLA_BIN_DIR "/locale"));
        window->addLanguageMenu();
        for (const QString& code : { QStringLiteral("de"), QStringLiteral("en"),
                 QStringLiteral("de"), QStringLiteral("en") }) {
            for (QAction* action : window->getLanguageMenu()->actions())
                if (action->data().toString() == code)
                    action->trigger();
            const bool german = code == QStringLiteral("de");
            QTRY_COMPARE(ui->menuFile->title(), german ? QStringLiteral("&Datei") : "&File");
            QTRY_VERIFY_WITH_TIMEOUT(view->isViewReady(), 20000);
            if (german)
                picture("3-german");
        }
        QCOMPARE(window->getBook(), book);

        // Saved, the text box is in the page's file, and closing would ask nothing.
        QTRY_VERIFY(ui->actionSave->isEnabled());
        ui->actionSave->trigger();
        QVERIFY(!book->isBookDirty());
        QVERIFY(readFile(book->getPage(0)->getHTMLPath()).contains("mrvk-wq-txt-cont-1"));
        QVERIFY(!window->getTabManager()->isViewDirty());

        // Book Settings, then Cancel: nothing is saved.
        LogCapture log;
        DialogAnswerer settings(
            { DialogAnswerer::Answer("KidsBookMetadataDialog", [this](QWidget* dialog) {
                picture("4-settings");
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            }) });
        window->getBookManager()->findChild<QAction*>("actionMetaDataSetting")->trigger();
        QVERIFY(settings.done());
        QVERIFY(!log.contains("INFO", "Saving book..."));
        QVERIFY(!book->isBookDirty());

        // Create Book Preview: the book compiler of the project builds it, and the previewer
        // (a stand-in that notes how it was started) gets the compiled book.
        ExternalProgramUtils::setOverrideFolder(QStringLiteral(STORIOLA_BIN_DIR));
        const QString app = dir.filePath(QStringLiteral("Velbin Previewer.app"));
        QVERIFY(QDir().mkpath(app + "/Contents/MacOS"));
        QVERIFY(
            QFile::link(QStringLiteral(STORIOLA_FAKE_PROCESS), app + "/Contents/MacOS/Launcher"));
        QSettings().setValue(QStringLiteral("settings/velbinpreviewer"), app);
        const QString launches = dir.filePath(QStringLiteral("launches.jsonl"));
        qputenv("FAKEPROCESS_RECORD", QFile::encodeName(launches));
        ui->actionBuildAndPreviewVJ5->trigger();
        ExternalProgramUtils::setOverrideFolder(QString());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(launches), 20000);
        qunsetenv("FAKEPROCESS_RECORD");
        QTRY_VERIFY(readFile(launches).contains(".quib"));
        picture("5-previewed");

        // Nothing changed since the save: closing asks nothing.
        DialogAnswerer answerer(
            { DialogAnswerer::optional(DialogAnswerer::press(QMessageBox::Cancel)) });
        ui->actionCloseBook->trigger();
        QCOMPARE(answerer.seen(), QStringList());
        QVERIFY(!window->getBook());
        QCOMPARE(ui->pageTabWidget->count(), 1);
        QCOMPARE(ui->pageTabWidget->tabText(0), QStringLiteral("Welcome"));
        picture("6-closed");
        ui->actionHtml_View->trigger();
        ui->actionPreview->trigger();
        MainWindow::setLocaleFolder(QString());
        window->addLanguageMenu();
    }
};

STORIOLA_TEST(NewUserWalkTest)

#include "tst_walk.moc"
