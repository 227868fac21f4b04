#include "MainWindowFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/HTMLViewTab.h"
#include "designview/SearchableTextEdit.h"
#include "designview/TabManager.h"
#include "foundation/Constants.h"
#include "foundation/PageLoader.h"
#include "foundation/QFileUtils.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidgetItem>

#include <memory>

using namespace Velbin;

namespace {
// Every file of the book in the folder, by path, with its bytes; the book's log, which every
// action writes to, is left out.
QMap<QString, QByteArray> bookFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path != QDir(folder).filePath(FixedLayoutBook::s_bookLogFile))
            files.insert(path, readFile(path));
    }
    return files;
}

// The files added, changed or gone since, by path relative to the folder.
QStringList changes(const QString& folder, const QMap<QString, QByteArray>& before,
    const QMap<QString, QByteArray>& after)
{
    QStringList changed;
    QSet<QString> paths(before.keyBegin(), before.keyEnd());
    paths.unite(QSet<QString>(after.keyBegin(), after.keyEnd()));
    for (const QString& path : qAsConst(paths)) {
        if (before.value(path) != after.value(path)
            || before.contains(path) != after.contains(path))
            changed << QDir(folder).relativeFilePath(path);
    }
    changed.sort();
    return changed;
}

// Rewrites every file of the folder with the suffix: each text replaced by the one after it.
bool replaceInFiles(const QString& folder, const QString& suffix, const QStringList& replacements)
{
    QDirIterator it(folder, { "*." + suffix }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString text = QString::fromUtf8(readFile(path));
        for (int i = 0; i + 1 < replacements.size(); i += 2)
            text.replace(replacements[i], replacements[i + 1]);
        if (!writeFile(path, text.toUtf8()))
            return false;
    }
    return true;
}

// A children's book of spreads as older versions of the program left it: its one page shows
// a TIFF picture on its left side and nothing on its right one, and the package lists the
// TIFF. Its package path.
QString olderTiffBook(const QString& folder)
{
    BookMetadata record;
    record.title = QStringLiteral("Old");
    record.bookType = KIDS_BOOK;
    record.layoutType = BOOKLAYOUT_DOUBLEPAGESPREAD;
    record.orientation = ORIENTATION_LANDSCAPE;
    record.originalWidth = 1200;
    record.originalHeight = 800;
    std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->createBook(record, folder));
    if (!book)
        return QString();
    Page* page = book->insertImagePage(KIDS_BOOK, 0);
    const QString art = folder + QStringLiteral("-art/art.png");
    QDir().mkpath(QFileInfo(art).absolutePath());
    QImage picture(600, 800, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    if (!picture.save(art))
        return QString();
    page->getLayout()->updateImagePath(art, QString(), QRect(), LEFT_PAGE);
    if (!QTest::qWaitFor([&] { return page->isScaled() && book->isSaveEnabled(); }, 20000)
        || !book->save())
        return QString();
    const QString png = page->getLayout()->getImagePath(LEFT_PAGE);
    const QString opf = book->getOPFFilePath();
    book.reset();
    const QString tiff = QFileInfo(png).absolutePath() + QStringLiteral("/art.tif");
    if (!picture.save(tiff, "TIFF") || !QFile::remove(png)
        || !QFile::remove(QFileUtils::getThumbFileName(png)))
        return QString();
    if (!replaceInFiles(folder, "css", { "art.png", "art.tif" })
        || !replaceInFiles(folder, "opf", { "art.png", "art.tif" }))
        return QString();
    QDomDocument package;
    package.setContent(readFile(opf));
    const QDomNodeList items = package.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.size(); ++i) {
        QDomElement item = items.at(i).toElement();
        if (item.attribute(QStringLiteral("href")).endsWith(QLatin1String("art.tif")))
            item.setAttribute(QStringLiteral("media-type"), QStringLiteral("image/tiff"));
    }
    return writeFile(opf, package.toByteArray(4)) ? opf : QString();
}

// The manifest items' references with their media types, "href media-type" each.
QStringList manifest(const QString& opf)
{
    QDomDocument package;
    package.setContent(readFile(opf));
    QStringList items;
    const QDomNodeList list = package.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement item = list.at(i).toElement();
        items << item.attribute(QStringLiteral("href")) + QLatin1Char(' ')
                + item.attribute(QStringLiteral("media-type"));
    }
    return items;
}
} // namespace

// When the window asks about unsaved changes and what it writes: only edits not yet saved
// bring the question, and cancelling a question or the book's settings writes nothing.
class MainWindowSaveTest : public MainWindowFixture
{
    Q_OBJECT

private:
    // Whether closing the book would ask about unsaved changes now. The question, if it
    // comes, is cancelled: nothing is saved or closed.
    bool savePromptComes()
    {
        DialogAnswerer answerer(
            { DialogAnswerer::optional(DialogAnswerer::press(QMessageBox::Cancel)) });
        return !controller()->saveBook(false, BookController::ASK_USER);
    }

    // Closes the book as the File menu does; whether the save question came (it is answered
    // with Discard).
    bool closingAsks()
    {
        DialogAnswerer answerer(
            { DialogAnswerer::optional(DialogAnswerer::press(QMessageBox::Discard)) });
        ui()->actionCloseBook->trigger();
        return controller()->getBook() || !answerer.seen().isEmpty();
    }

private slots:
    void savePromptOnlyForUnsavedEdits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("edit");
        QTest::newRow("children's") << int(KIDS_BOOK)
                                    << "WQKidsEdit.addBaseTextWithTextPopup(undefined, 300, 100, "
                                       "true);";
        QTest::newRow("comic") << int(COMIC_BOOK)
                               << "GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {left: 200, top: "
                                  "200});";
    }

    // Closing asks about unsaved changes only while the book holds an edit that is not saved:
    // not after the book was opened or saved, nor after looking at its pages in another
    // language; such looking writes nothing.
    void savePromptOnlyForUnsavedEdits()
    {
        QFETCH(int, type);
        QFETCH(QString, edit);
        MainWindow::setLocaleFolder(QStringLiteral(STORIOLA_BIN_DIR "/locale"));
        window()->addLanguageMenu();
        FixedLayoutBook* book = loadWithPages(type);
        QVERIFY(book);
        ui()->actionSave->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(designPageStarted(), 20000);
        const QString folder = book->getBookFolder();
        if (type == KIDS_BOOK) {
            // Only children's books are opened again.
            const QString opf = book->getOPFFilePath();
            QVERIFY(!closingAsks());
            controller()->openBookAction(opf);
            QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager(), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(designPageStarted(), 20000);
        }
        QVERIFY(!savePromptComes());
        const QMap<QString, QByteArray> saved = bookFiles(folder);

        showPage(1);
        showPage(0);
        for (const QString& code : { QStringLiteral("de"), QStringLiteral("en") }) {
            chooseLanguage(code);
            QTRY_COMPARE(ui()->menuFile->title(),
                code == "de" ? QStringLiteral("&Datei") : QStringLiteral("&File"));
            QTRY_VERIFY_WITH_TIMEOUT(designPageStarted(), 20000);
        }
        QVERIFY(!savePromptComes());
        ui()->actionSave->trigger();
        QCOMPARE(bookFiles(folder), saved);

        runInDesignPage(edit);
        QVERIFY(savePromptComes());
        // An edit carried into the page by leaving it is still unsaved.
        showPage(1);
        QVERIFY(savePromptComes());
        ui()->actionSave->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(designPageStarted(), 20000);
        showPage(0);
        QVERIFY(!closingAsks());
    }

    void cancelledBookSettingsWriteNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("pageMoved");
        QTest::newRow("children's, saved") << int(KIDS_BOOK) << false;
        QTest::newRow("children's, a page moved") << int(KIDS_BOOK) << true;
        QTest::newRow("comic, a page moved") << int(COMIC_BOOK) << true;
    }

    // Cancel in a book's settings leaves every file of the book as it was, and any change not
    // yet saved still waiting for a save.
    void cancelledBookSettingsWriteNothing()
    {
        QFETCH(int, type);
        QFETCH(bool, pageMoved);
        FixedLayoutBook* book = loadWithPages(type);
        QVERIFY(book);
        ui()->actionSave->trigger();
        QVERIFY(!book->isBookDirty());
        if (pageMoved)
            book->movePages({ book->getPage(0) }, 2);
        const QMap<QString, QByteArray> before = bookFiles(book->getBookFolder());
        QVERIFY(!before.isEmpty());

        const DialogAnswerer::Answer cancel(
            type == KIDS_BOOK ? "KidsBookMetadataDialog" : "BookMetadataDialog",
            [](QWidget* dialog) {
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            });
        DialogAnswerer answerer({ cancel });
        window()->getBookManager()->findChild<QAction*>("actionMetaDataSetting")->trigger();
        QVERIFY(answerer.done());
        QCOMPARE(bookFiles(book->getBookFolder()), before);
        QCOMPARE(book->isBookDirty(), pageMoved);
    }

    void leavingWithAHeldHtmlEditAsks_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Exit") << "actionExit";
        QTest::newRow("Close Book") << "actionCloseBook";
        QTest::newRow("Open") << "actionOpen";
    }

    // The author types an unclosed tag in the HTML tab and leaves the book, answering Save: the
    // page is saved as its last well-formed version, she is told so, and she stays with her
    // text unless she drops it, which lets her go on.
    void leavingWithAHeldHtmlEditAsks()
    {
        QFETCH(QString, action);
        FixedLayoutBook* book = loadWithPages(KIDS_BOOK);
        QVERIFY(book);
        ui()->actionSave->trigger();
        TabManager* tabs = window()->getTabManager();
        Page* page = tabs->getActivePage();
        const QString name = page->getName();
        ui()->actionHtml_View->trigger();
        QTabBar* bar = ui()->pageTabWidget->tabBar();
        QTest::mouseClick(
            bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(TabManager::HTML_TAB).center());
        QCOMPARE(tabs->getCurrentTabIndex(), int(TabManager::HTML_TAB));
        auto* editor = static_cast<HTMLViewTab*>(tabs->getTab(TabManager::HTML_TAB))->getEditor();
        QTextCursor cursor = editor->document()->find(QStringLiteral("</body>"));
        QVERIFY(!cursor.isNull());
        cursor.setPosition(cursor.selectionStart());
        editor->setTextCursor(cursor);
        QTest::keyClicks(editor, QStringLiteral("<b>Moonlight"));
        const QString slip = editor->toPlainText();
        const int typedTo = editor->textCursor().position();
        QVERIFY(slip.contains(QStringLiteral("<b>Moonlight</body>")));

        QAction* leave = window()->findChild<QAction*>(action);
        QVERIFY(leave);
        {
            // Return takes the box's default answer.
            const DialogAnswerer::Answer back(
                "QMessageBox", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
            DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Save), back });
            leave->trigger();
            QVERIFY(answerer.done());
            QCOMPARE(answerer.seen().size(), 2);
            const QString told = answerer.seen().at(1);
            QVERIFY2(told.startsWith(Velbin::APP_LONG_NAME + "\n"), qPrintable(told));
            QVERIFY2(told.contains("edit of " + name + " is not well-formed"), qPrintable(told));
        }
        QVERIFY(window()->isVisible());
        QCOMPARE(controller()->getBook(), book);
        QCOMPARE(tabs->getCurrentTabIndex(), int(TabManager::HTML_TAB));
        QCOMPARE(editor->toPlainText(), slip);
        // Where she was typing, to go on.
        QCOMPARE(editor->textCursor().position(), typedTo);
        const QString onDisk = QString::fromUtf8(readFile(page->getHTMLPath()));
        QVERIFY2(PageLoader::isXhtml(onDisk), qPrintable(onDisk));
        QVERIFY(!onDisk.contains(QStringLiteral("Moonlight")));

        {
            const DialogAnswerer::Answer drop("QMessageBox", [](QWidget* dialog) {
                auto* box = static_cast<QMessageBox*>(dialog);
                for (QAbstractButton* button : box->buttons())
                    if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                        QTest::mouseClick(button, Qt::LeftButton);
            });
            QList<DialogAnswerer::Answer> answers { DialogAnswerer::press(QMessageBox::Save),
                drop };
            // Another book is not chosen after all: the book stays, without the edit.
            if (action == "actionOpen")
                answers << DialogAnswerer::choose(QString());
            DialogAnswerer answerer(answers);
            leave->trigger();
            QVERIFY(answerer.done());
        }
        if (action == "actionExit") {
            QVERIFY(!window()->isVisible());
            QVERIFY(!controller()->getBook());
            window()->show();
        } else if (action == "actionCloseBook") {
            QVERIFY(!controller()->getBook());
        } else {
            QCOMPARE(controller()->getBook(), book);
            QVERIFY(page->malformedMarkup().isNull());
            QVERIFY(!editor->toPlainText().contains(QStringLiteral("Moonlight")));
            QVERIFY(!tabs->isViewDirty());
            ui()->actionSave->trigger();
            QCOMPARE(QString::fromUtf8(readFile(page->getHTMLPath())), onDisk);
        }
    }

    // A book whose page names a TIFF picture, as older books did, is shown with a converted
    // copy of it: opening and looking write nothing, and a Discard leaves every file as it
    // was. The copy reaches the book with its save, which lists it in place of the TIFF; the
    // empty side of the spread keeps a box of its own.
    void anOlderTiffBookIsWrittenOnlyBySaving()
    {
        const QString folder = m_dir.filePath(QStringLiteral("older-tiff"));
        const QString opf = olderTiffBook(folder);
        QVERIFY(!opf.isEmpty());
        QVERIFY(manifest(opf).contains(QStringLiteral("html/scaled-images/art.tif image/tiff")));
        controller()->closeBook(false);
        const QMap<QString, QByteArray> before = bookFiles(folder);

        // As the command line hands it over; the page list and the design view show it.
        controller()->openBookAction(opf);
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager() && designPageStarted(), 30000);
        FileBrowserTree* tree = window()->getBookManager()->findChild<FileBrowserTree*>();
        tree->grab();
        Page* page = controller()->getBook()->getPage(0);
        const QString copy = page->getLayout()->getImagePath(LEFT_PAGE);
        QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("art.jpg"));
        QVERIFY(!BookFixture::madeThumbnail(page).isNull());
        QStringList changed = changes(folder, before, bookFiles(folder));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
        // The page now names the copy: closing asks, and Discard writes nothing.
        QVERIFY(closingAsks());
        changed = changes(folder, before, bookFiles(folder));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));

        controller()->openBookAction(opf);
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager() && designPageStarted(), 30000);
        QTRY_VERIFY(ui()->actionSave->isEnabled());
        ui()->actionSave->trigger();
        QVERIFY(!controller()->getBook()->isBookDirty());
        const QStringList items = manifest(opf);
        QVERIFY2(items.contains(QStringLiteral("html/scaled-images/art.jpg image/jpeg")),
            qPrintable(items.join(", ")));
        QVERIFY2(
            !items.join(' ').contains(QStringLiteral("art.tif")), qPrintable(items.join(", ")));
        QVERIFY(QImage(copy).size() == QSize(600, 800));
        QVERIFY(QFileInfo::exists(QFileUtils::getThumbFileName(copy)));
        const QRegularExpression negative(QStringLiteral(":\\s*-\\d"));
        QDirIterator styleSheets(folder, { "*.css" }, QDir::Files, QDirIterator::Subdirectories);
        while (styleSheets.hasNext()) {
            const QString path = styleSheets.next();
            const QString text = QString::fromUtf8(readFile(path));
            QVERIFY2(!text.contains(negative), qPrintable(path + ": " + text));
        }
        // The empty side fills its half of the canvas, as the side of a new page does.
        Page* saved = controller()->getBook()->getPage(0);
        const QString pageStyleSheet = QString::fromUtf8(readFile(
            QFileInfo(saved->getHTMLPath()).dir().filePath(saved->getLayout()->pageCSSPath())));
        const QString emptySide
            = QRegularExpression(QStringLiteral("#page-img-right\\s*\\{([^}]*)\\}"))
                  .match(pageStyleSheet)
                  .captured(1);
        QVERIFY2(emptySide.contains("width: 600px") && emptySide.contains("height: 800px")
                && !emptySide.contains(QRegularExpression("margin[^;]*[1-9]")),
            qPrintable(pageStyleSheet));
        QVERIFY(!closingAsks());
    }

    void cancelledQuitKeepsBookAndWindow()
    {
        FixedLayoutBook* book = load(KIDS_BOOK);
        QSettings().remove(QStringLiteral("Layout"));
        book->setBookDirty();
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Cancel) });
        QVERIFY(!window()->close());
        QVERIFY(answerer.done());
        QCOMPARE(controller()->getBook(), book);
        QVERIFY(window()->isVisible());
        QVERIFY(window()->getTabManager());
        // The layout was stored before the question was asked.
        QVERIFY(QSettings().contains(QStringLiteral("Layout/kids_state")));
    }
};

STORIOLA_TEST(MainWindowSaveTest)

#include "tst_mainwindowsave.moc"
