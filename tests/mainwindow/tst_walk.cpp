#include "common/DialogAnswerer.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/DesignViewTab.h"
#include "designview/TabManager.h"
#include "foundation/ExternalProgramUtils.h"
#include "layout/Layout.h"
#include "mainwindow/ConsoleDock.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"

#include "ui_MainWindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Velbin;

// The road of a new user: open a children's book, look at its tabs,
// save it and close it. With STORIOLA_WALK_SHOTS naming a folder, each stop is pictured there.
class NewUserWalkTest : public QObject
{
    Q_OBJECT

private:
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
        // The page is pictured once the design view shows it.
        auto* design
            = static_cast<DesignViewTab*>(window->getTabManager()->getTab(TabManager::DESIGN_TAB));
        QTRY_VERIFY_WITH_TIMEOUT(design->getDesignView()->isViewReady(), 20000);
        picture("2-book");

        book->setBookDirty();
        QTRY_VERIFY(ui->actionSave->isEnabled());
        ui->actionSave->trigger();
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
        picture("3-previewed");

        // The open page view always counts as edited, so closing asks once more.
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Discard) });
        ui->actionCloseBook->trigger();
        QVERIFY(answerer.done());
        QVERIFY(!window->getBook());
        QCOMPARE(ui->pageTabWidget->count(), 1);
        QCOMPARE(ui->pageTabWidget->tabText(0), QStringLiteral("Welcome"));
        picture("4-closed");
        ui->actionHtml_View->trigger();
        ui->actionPreview->trigger();
    }
};

STORIOLA_TEST(NewUserWalkTest)

#include "tst_walk.moc"
