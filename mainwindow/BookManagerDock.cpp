#include "mainwindow/BookManagerDock.h"

#include "designview/PageToolbar.h"
#include "foundation/Constants.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/ProgressHandler.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQSettings.h"
#include "layout/Layout.h"
#include "mainwindow/AddPageDialog.h"
#include "mainwindow/BusyRunner.h"
#include "mainwindow/ConfirmationDialog.h"
#include "mainwindow/DeleteConfirmationBox.h"
#include "mainwindow/DeletePageDialog.h"
#include "mainwindow/DialogUtils.h"
#include "mainwindow/DontShowAgainDialog.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/PageInsertionRun.h"
#include "mainwindow/WQNonClosingProgressDialog.h"
#include "model/BookUtils.h"
#include "model/ComicBook.h"
#include "model/FixedLayoutBook.h"
#include "model/ImageElement.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/KidsSideShift.h"
#include "model/Page.h"
#include "model/PreparedPictures.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"
#include "package/PageInsertion.h"
#include "panels/PaneDetectionSettingsDialog.h"
#include "services/CounterMetric.h"
#include "services/MetricManager.h"
#include "services/ScopedTimer.h"
#include "services/TimerMetric.h"
#include "wizards/BookMetadataDialog.h"
#include "wizards/ComicImporterDialog.h"
#include "wizards/KidsBookMetadataDialog.h"

#include "ui_BookManagerDock.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProgressDialog>
#include <QSet>
#include <QSettings>
#include <QTimer>

#include <algorithm>

WQ_DECLARE_LOGGER("BookManagerDock")

using namespace Velbin;
using Velbin::Metrics::MetricManager;
using Velbin::Metrics::ScopedTimer;
using Velbin::Metrics::TimerMetric;

// A change of the page list under way, under a dialog that takes no cancel, which ends in a
// save from the event loop: a change of the sides of a spread book (it runs from the event
// loop too: the sides move through the children's page editor), or a deletion of whole pages.
struct BookManagerDock::SideWork
{
    std::unique_ptr<ui::WQNonClosingProgressDialog> dialog;
    ProgressHandler handler;
    // A deletion is timed, and the views hear of the selection afterwards.
    std::unique_ptr<ScopedTimer> timer;
    bool reselect = false;
    // Whole pages deleted (pagesDeleted() at the end, not sidesChanged()); whether a row was
    // kept current for them, or none is to be.
    bool wholePages = false;
    bool keptRow = false;
    // The work's steps, each on a turn of the event loop of its own, after the window's own
    // events: the turn of the author's choice ends with the dialog shown, and what the work
    // does (the view letting go of its page, the change of the book) follows.
    QTimer next;
    QList<std::function<void()>> steps;

    SideWork()
    {
        next.setSingleShot(true);
        next.setInterval(0);
        QObject::connect(&next, &QTimer::timeout, [this] {
            if (steps.isEmpty())
                return;
            const std::function<void()> step = steps.takeFirst();
            if (!steps.isEmpty())
                next.start();
            step();
        });
    }

    void then(std::function<void()> step)
    {
        steps << std::move(step);
        if (!next.isActive())
            next.start();
    }

    // The dialog shows the sides' progress without turning the event loop at each value.
    void relayTo(std::unique_ptr<ui::WQNonClosingProgressDialog> shown)
    {
        dialog = std::move(shown);
        ui::WQNonClosingProgressDialog* bar = dialog.get();
        QObject::connect(
            &handler, &ProgressHandler::updateMaximumSignal, bar, &QProgressDialog::setMaximum);
        QObject::connect(&handler, &ProgressHandler::updateProgressSignal, bar,
            &ui::WQNonClosingProgressDialog::setProgressValue);
    }
};

namespace {

MetricManager* metrics()
{
    return MetricManager::getInstance();
}

// Paths go into rich text: console lines and warnings.
QString escapedPaths(const QStringList& paths)
{
    QStringList escaped;
    for (const QString& path : paths)
        escaped << path.toHtmlEscaped();
    return escaped.join(QLatin1Char('\n'));
}
} // namespace

BookManagerDock::BookManagerDock(BookController* controller, QWidget* parent)
    : QDockWidget(parent)
    , m_ui(new Ui::BookManagerDock)
    , m_pageToolbar(new PageToolbar)
    , m_controller(controller)
{
    m_ui->setupUi(this);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    FileBrowserTree* tree = m_ui->twComicTree;
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &BookManagerDock::itemSelectionChanged);
    connect(tree, &QTreeWidget::itemClicked, this, &BookManagerDock::itemSelectionChanged);
    connect(tree, &FileBrowserTree::itemPropertyChanged, this, &BookManagerDock::updateBookManager);
    connect(tree, &QWidget::customContextMenuRequested, this,
        &BookManagerDock::getComicTreeContextMenu);

    auto* addMenu = new QMenu(this);
    addMenu->addActions(
        { m_ui->actionNewPage, m_ui->actionAddCustomPage, m_ui->actionInsertBlank });
    m_ui->tbAddPageButton->setMenu(addMenu);
    auto* pageMenu = new QMenu(tr("Page Settings"), this);
    pageMenu->addActions(
        { m_ui->actionSetDPS, m_ui->actionSetFacingPages, m_ui->actionClearPageSettings });
    pageMenu->addSeparator();
    pageMenu->addActions(
        { m_ui->actionSetAllDPS, m_ui->actionSetAllFacingPages, m_ui->actionClearAll });
    m_ui->tbPageSettingButton->setMenu(pageMenu);
    m_ui->tbPageSettingButton->hide();
    auto* bookMenu = new QMenu(this);
    bookMenu->addActions({ m_ui->actionPaneDetectionSetting, m_ui->actionMetaDataSetting });
    m_ui->tbBookSettingButton->setMenu(bookMenu);
    // The delete action carries the shortcut: on the button as well, Qt would find it
    // ambiguous and fire neither.
    m_ui->tbDeletePageButton->setShortcut(QKeySequence());
    addAction(m_ui->actionDeletePage);
    addAction(m_ui->actionNewPage);
    addAction(m_ui->actionInsertBlank);
    addAction(m_ui->actionMetaDataSetting);

    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // An add or a change of sides under way stops before its book goes, alone or with the
    // program.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &BookManagerDock::stopAdding);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &BookManagerDock::stopSideWork);
    if (m_controller) {
        connect(m_controller, &BookController::bookGoing, this, &BookManagerDock::stopAdding);
        connect(m_controller, &BookController::bookGoing, this, &BookManagerDock::stopSideWork);
    }
    connect(m_ui->tbAddPageButton, &QToolButton::clicked, this,
        &BookManagerDock::displayAddNewPageDialog);
    connect(
        m_ui->tbDeletePageButton, &QToolButton::clicked, this, &BookManagerDock::deleteBookPage);
    connect(m_ui->pbTitleView, &QPushButton::clicked, this, &BookManagerDock::showTitleView);
    connect(
        m_ui->pbThumbnailView, &QPushButton::clicked, this, &BookManagerDock::showThumbnailView);
    connect(
        m_ui->actionNewPage, &QAction::triggered, this, &BookManagerDock::displayAddNewPageDialog);
    connect(m_ui->actionAddCustomPage, &QAction::triggered, this,
        &BookManagerDock::displayAddCustomPageDialog);
    connect(m_ui->actionMetaDataSetting, &QAction::triggered, this, &BookManagerDock::editMetadata);
    connect(m_ui->actionPaneDetectionSetting, &QAction::triggered, this,
        &BookManagerDock::editComicBookPaneDetectionSettings);
    connect(m_ui->actionDeletePage, &QAction::triggered, m_ui->tbDeletePageButton,
        &QToolButton::clicked);
    connect(m_ui->actionSetDPS, &QAction::triggered, this, &BookManagerDock::makeDPS);
    connect(
        m_ui->actionSetFacingPages, &QAction::triggered, this, &BookManagerDock::makeFacingPages);
    connect(m_ui->actionClearPageSettings, &QAction::triggered, this,
        QOverload<>::of(&BookManagerDock::clearPageProperties));
    connect(m_ui->actionSetAllDPS, &QAction::triggered, this, &BookManagerDock::makeAllDPS);
    connect(m_ui->actionSetAllFacingPages, &QAction::triggered, this,
        &BookManagerDock::makeAllFacingPages);
    connect(
        m_ui->actionClearAll, &QAction::triggered, this, &BookManagerDock::clearAllPageProperties);
    connect(m_ui->actionInsertBlank, &QAction::triggered, this, &BookManagerDock::insertBlankPage);
    connect(tree, &FileBrowserTree::itemMoved, this, &BookManagerDock::movePages);
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &BookManagerDock::updateContextMenus);

    m_pageToolbar->setObjectName(QStringLiteral("PageToolbar"));
    m_pageToolbar->setFileBrowserTree(tree);
    connect(
        tree, &QTreeWidget::itemSelectionChanged, m_pageToolbar, &PageToolbar::updatePageSelection);
    connect(tree, &QTreeWidget::itemClicked, m_pageToolbar, &PageToolbar::updatePageSelection);
    connect(tree, &FileBrowserTree::itemEdited, m_pageToolbar, &PageToolbar::updatePageSelection);
    m_pageToolbar->hide();

    setObjectName(QStringLiteral("BookManager"));
    retranslate();
}

BookManagerDock::~BookManagerDock()
{
    stopAdding();
    stopSideWork();
    delete m_pageToolbar;
}

PageToolbar* BookManagerDock::getPageToolBar() const
{
    return m_pageToolbar;
}

Page* BookManagerDock::getCurrentPage() const
{
    return m_ui->twComicTree->getCurrentPage();
}

// ---- Taking a book and listing its pages ----

void BookManagerDock::loadBook(FixedLayoutBook* book)
{
    loadBook(book, QStringList());
}

void BookManagerDock::loadBook(FixedLayoutBook* book, const QStringList& imageList)
{
    m_book = book;
    m_unreadImages.clear();
    m_corruptImages.clear();
    m_smallImages.clear();
    m_largeImages.clear();
    if (m_book) {
        connect(m_book, &FixedLayoutBook::imageCorrupted, this,
            &BookManagerDock::addToCorruptImageList, Qt::UniqueConnection);
        // A row names its page by its address: it goes with the page, before it is painted
        // again, whoever deleted the page (a deletion, or the close-up after pages were
        // added to a spread book, while the list still waits to be made anew).
        connect(m_book, &FixedLayoutBook::pageRemoved, this, &BookManagerDock::dropRowsOfPagesGone,
            Qt::UniqueConnection);
        m_ui->pbTitleView->show();
        m_ui->pbThumbnailView->show();
        showThumbnailView();
        emit pagesAdded();
        if (imageList.isEmpty()) {
            displayAddNewPageForBookLoad();
        } else {
            // The pages of a PDF made into this book: the import's own files go as their pages
            // are made; any other file is the author's and stays. The importer and its folder
            // go when this call returns, before the pages are made: its files come along.
            m_temporaryImages.clear();
            m_adoptedFolder = QFileUtils::createTempDir(QStringLiteral("addpages"));
            QStringList images = PageInsertion::adoptImportFiles(imageList, m_adoptedFolder);
            for (const QString& image : qAsConst(images))
                if (PreparedPictures::isImportFile(image))
                    m_temporaryImages << image;
            m_congratulateAfterAdd = true;
            addPages(false, &images, INSERT_AT_END);
            // An add under way ends the load when it finishes.
            if (isAdding())
                return;
            forgetAdoptedFiles();
            congratulateAfterAdd();
        }
    }
    showRefusedImages();
}

void BookManagerDock::displayAddNewPageForBookLoad()
{
    if (!BookUtils::isAddPageAllowed(m_book))
        return;
    QTreeWidgetItem* bookRow = m_ui->twComicTree->topLevelItem(0);
    if (m_book->getPageCount() > 0) {
        if (bookRow && bookRow->childCount() > 0)
            m_ui->twComicTree->setCurrentItem(
                bookRow->child(0), 0, QItemSelectionModel::ClearAndSelect);
        // The row may have been current already, before the views were there to show it.
        emit itemSelectionChanged();
        return;
    }
    m_congratulateAfterAdd = true;
    displayAddNewPageDialog();
    if (!isAdding())
        congratulateAfterAdd();
}

void BookManagerDock::congratulateAfterAdd()
{
    if (!m_congratulateAfterAdd)
        return;
    m_congratulateAfterAdd = false;
    if (m_book && m_book->getPageCount() > 0 && !m_addCancelled)
        congratulateUser();
}

// A rebuild takes no thumbnail (a row decodes its picture when it is painted): a book of
// thousands of pages is listed in a moment, without a progress dialog.
void BookManagerDock::updateBookManager()
{
    FileBrowserTree* tree = m_ui->twComicTree;
    Page* remembered = tree->getCurrentPage();
    {
        const QSignalBlocker quiet(tree);
        tree->clear();
    }
    if (m_book) {
        const BookMetadata metadata = m_book->getBookMetadata();
        tree->addBookTitleItem(metadata.title, BookMetadata::getBookTypeString(m_book->getType()));
        const bool ltr = BookUtils::isLTR(metadata.writingMode);
        tree->setLayoutDirection(
            ltr || tree->getViewMode() == VIEWMODE_TITLE ? Qt::LeftToRight : Qt::RightToLeft);
        const int count = m_book->getPageCount();
        QTreeWidgetItem* chosen = nullptr;
        int chosenColumn = 0;
        QList<QTreeWidgetItem*> rows;
        rows.reserve(count);
        int i = 0;
        while (i < count) {
            Page* page = m_book->getPage(unsigned(i));
            QTreeWidgetItem* row = nullptr;
            if (i + 1 < count) {
                logger().debug(QStringLiteral("Checking if TOC"));
            }
            if (i + 1 < count && canFormTwoPageView(page, m_book->getPage(unsigned(i + 1)))) {
                Page* next = m_book->getPage(unsigned(i + 1));
                row = tree->makePairRow(page, next);
                if (next == remembered) {
                    chosen = row;
                    chosenColumn = 1;
                }
                i += 2;
            } else {
                row = tree->makePageRow(page);
                i += 1;
            }
            rows << row;
            if (page == remembered) {
                chosen = row;
                chosenColumn = 0;
            }
            if (!remembered && !chosen)
                chosen = row;
        }
        tree->addPageRows(rows);
        logger().debug(QStringLiteral("Added all pages to file browser"));
        tree->expandAll();
        if (chosen)
            tree->setCurrentItem(chosen, chosenColumn, QItemSelectionModel::Select);
    }
    updateContextMenus();
    updateMenus();
    emit menuChanged();
    setVisible(m_book != nullptr);
}

bool BookManagerDock::canFormTwoPageView(Page* page, Page* next)
{
    if (!m_book || m_ui->twComicTree->getViewMode() == VIEWMODE_TITLE)
        return false;
    const BookMetadata metadata = m_book->getBookMetadata();
    if (metadata.orientation != ORIENTATION_NONE)
        return false;
    return BookUtils::isDPS(page, next, metadata.writingMode)
        || BookUtils::isFacingPages(page, next, metadata.writingMode);
}

bool BookManagerDock::isPairPages(bool dps)
{
    Page* first = nullptr;
    Page* second = nullptr;
    if (!m_book || !m_ui->twComicTree->getCurrentPairPage(&first, &second))
        return false;
    return BookUtils::isPairPages(first, second, m_book->getBookMetadata().writingMode, dps);
}

bool BookManagerDock::isDPS()
{
    return isPairPages(true);
}

bool BookManagerDock::isFacingPages()
{
    return isPairPages(false);
}

void BookManagerDock::showThumbnailView()
{
    m_ui->twComicTree->setViewMode(VIEWMODE_THUMBNAIL);
    m_ui->pbThumbnailView->setChecked(true);
    updateBookManager();
}

void BookManagerDock::showTitleView()
{
    m_ui->twComicTree->setViewMode(VIEWMODE_TITLE);
    m_ui->pbTitleView->setChecked(true);
    updateBookManager();
}

void BookManagerDock::updateContextMenus()
{
    const bool allowed = BookUtils::isAddPageAllowed(m_book);
    if (!allowed) {
        for (QWidget* control : { static_cast<QWidget*>(m_ui->tbDeletePageButton),
                 static_cast<QWidget*>(m_ui->tbAddPageButton) })
            control->setEnabled(false);
        for (QAction* action : { m_ui->actionNewPage, m_ui->actionAddCustomPage,
                 m_ui->actionPaneDetectionSetting, m_ui->actionInsertBlank })
            action->setEnabled(false);
        m_ui->tbPageSettingButton->hide();
        return;
    }
    const BookType type = m_book->getType();
    const bool kids = type == KIDS_BOOK;
    const bool none = m_book->getBookMetadata().orientation == ORIENTATION_NONE;
    const bool selection = !m_ui->twComicTree->getSelectedPages(false).isEmpty();
    m_ui->tbAddPageButton->setEnabled(true);
    m_ui->actionNewPage->setEnabled(true);
    m_ui->actionAddCustomPage->setEnabled(!kids);
    m_ui->actionAddCustomPage->setVisible(!kids);
    m_ui->actionPaneDetectionSetting->setEnabled(type == COMIC_BOOK && m_book->getPageCount() > 0);
    m_ui->actionPaneDetectionSetting->setVisible(!kids);
    m_ui->tbDeletePageButton->setEnabled(selection);
    m_ui->tbPageSettingButton->setVisible(none && selection);
    m_ui->actionInsertBlank->setEnabled(none ? getCurrentPage() && !kids : kids);
    if (none) {
        m_ui->actionSetDPS->setChecked(isDPS());
        m_ui->actionSetFacingPages->setChecked(isFacingPages());
    }
}

void BookManagerDock::updateMenus()
{
    if (m_book) {
        toggleViewAction()->setEnabled(true);
        if (m_pageToolbar->parentWidget())
            m_pageToolbar->show();
    } else {
        toggleViewAction()->setEnabled(false);
        m_pageToolbar->clearAndDisable();
        m_pageToolbar->hide();
    }
    emit menuChanged();
}

void BookManagerDock::getComicTreeContextMenu(const QPoint& point)
{
    const int kind = m_ui->twComicTree->getItemType(point);
    if (kind == 2 || !m_book)
        return;
    auto* menu = new QMenu(m_ui->twComicTree);
    menu->setLayoutDirection(QApplication::layoutDirection());
    if (kind == 0) {
        logger().debug(QStringLiteral("Page is NULL"));
        menu->addActions({ m_ui->actionMetaDataSetting, m_ui->actionPaneDetectionSetting });
        menu->exec(QCursor::pos());
        menu->deleteLater();
        return;
    }
    menu->addActions({ m_ui->actionNewPage, m_ui->actionAddCustomPage });
    if (m_book->getType() == KIDS_BOOK)
        menu->addAction(m_ui->actionInsertBlank);
    menu->addAction(m_ui->actionDeletePage);
    if (m_book->getBookMetadata().orientation == ORIENTATION_NONE) {
        if (getCurrentPage())
            menu->addAction(m_ui->actionInsertBlank);
        QMenu* pageMenu = m_ui->tbPageSettingButton->menu();
        pageMenu->setTitle(tr("Page Settings"));
        menu->addMenu(pageMenu);
    }
    menu->exec(QCursor::pos());
    menu->deleteLater();
}

void BookManagerDock::clearBookManager()
{
    m_ui->twComicTree->clear();
    m_ui->twComicTree->setHeaderLabels({ QObject::tr("Book") });
    m_pageToolbar->hide();
    hide();
}

void BookManagerDock::closeBook()
{
    logger().debug(QStringLiteral("book closed in book manager"));
    stopAdding();
    stopSideWork();
    m_book = nullptr;
    clearBookManager();
    m_pageToolbar->clearAndDisable();
}

void BookManagerDock::congratulateUser()
{
    if (!m_book || m_book->getPageCount() == 0)
        return;
    const int type = m_book->getType();
    const QString key = QStringLiteral("dontshow.congrat%1").arg(type);
    if (QSettings().value(key, false).toBool())
        return;
    QString text;
    if (type == MANGA_BOOK)
        text = QStringLiteral("<br><p>%1</p>")
                   .arg(tr("You can create Double Page Spreads or Facing Pages by clicking the "
                           "Page Settings button."));
    else if (type == KIDS_BOOK)
        text = tr("<br><br><b>You have successfully imported your pages</b><br><br>")
            + tr("To enhance your book with text pop-ups, use the <b>Add Pop-Up</b> and "
                 "<b>Add Text</b> buttons in the Text Toolbar.");
    else if (type == COMIC_BOOK)
        text = QStringLiteral("<br><p>%1</p>")
                   .arg(tr("You can now create Velbin Panel Views. To add a panel view, right "
                           "click anywhere on an image and choose \"New Velbin Panel.\""));
    // A window of the main window: the window manager keeps it above and gives it the keys.
    DontShowAgainDialog dialog(window());
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setWindowTitle(APP_LONG_NAME);
    dialog.setText(text);
    dialog.exec();
    if (dialog.isDontShow())
        QSettings().setValue(key, true);
}

void BookManagerDock::showValidationWarning(ValidationMessageType type)
{
    QString text;
    if (type == VALIDATION_UNREAD) {
        // Each image in a sentence of its own: the reason is a clause about the image.
        QStringList lines;
        for (const auto& unread : qAsConst(m_unreadImages))
            lines << tr("Image %1 was skipped: %2")
                         .arg(QDir::toNativeSeparators(unread.first).toHtmlEscaped(),
                             unread.second.toHtmlEscaped());
        text = lines.join(QStringLiteral("\n\n"));
        m_unreadImages.clear();
    } else if (type == VALIDATION_CORRUPT) {
        text = tr("\nOne or more images were skipped because they could be corrupt:\n\n%1")
                   .arg(escapedPaths(m_corruptImages));
        m_corruptImages.clear();
    } else if (type == VALIDATION_LARGE) {
        text = tr("\nOne or more images were skipped because they have more than %n million "
                  "pixels:\n\n%1",
            nullptr, ImageUtils::MAX_PAGE_PIXELS / 1000000)
                   .arg(escapedPaths(m_largeImages));
        m_largeImages.clear();
    } else {
        text = tr("\nOne or more images were skipped because they are smaller than %1x%2: \n\n%3")
                   .arg(MIN_KIDS_IMAGE_SIZE)
                   .arg(MIN_KIDS_IMAGE_SIZE)
                   .arg(escapedPaths(m_smallImages));
        m_smallImages.clear();
    }
    ConfirmationDialog dialog;
    dialog.setWindowTitle(APP_LONG_NAME);
    dialog.showCancelButton(false);
    dialog.setLearnMore(false);
    // Rich text, so that the escaped paths read as they are.
    dialog.setText(QStringLiteral("<p>%1</p>")
                       .arg(text.trimmed().replace(QLatin1Char('\n'), QStringLiteral("<br/>"))));
    dialog.exec();
}

void BookManagerDock::addToCorruptImageList(const QString& imagePath)
{
    m_corruptImages << imagePath;
}

void BookManagerDock::addToSmallImageList(const QString& imagePath)
{
    m_smallImages << imagePath;
}

void BookManagerDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (m_book) {
            const QString header = BookMetadata::getBookTypeString(m_book->getType());
            m_ui->twComicTree->setHeaderLabels(
                { header, QStringLiteral(" "), QStringLiteral(" ") });
            // The list is rebuilt once the change has reached every widget: a rebuild updates
            // the window's menus, which must not change while the event is handed out.
            if (!m_relistQueued) {
                m_relistQueued = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_relistQueued = false;
                        updateBookManager();
                    },
                    Qt::QueuedConnection);
            }
        }
    }
    QDockWidget::changeEvent(event);
}

void BookManagerDock::retranslate()
{
    m_ui->retranslateUi(this);
    m_ui->tbDeletePageButton->setShortcut(QKeySequence());
    if (QMenu* pageMenu = m_ui->tbPageSettingButton->menu())
        pageMenu->setTitle(tr("Page Settings"));
}

int BookManagerDock::currentPageIndex() const
{
    Page* page = getCurrentPage();
    if (page && m_book)
        return m_book->getPageNum(page);
    return m_book ? m_book->getPageCount() - 1 : -1;
}

QTreeWidgetItem* BookManagerDock::rowOfPage(Page* page, int* column) const
{
    QTreeWidgetItem* bookRow = m_ui->twComicTree->topLevelItem(0);
    for (int row = 0; bookRow && row < bookRow->childCount(); ++row)
        for (int c = 0; c < 2; ++c)
            if (FileBrowserTree::pageOf(bookRow->child(row), c) == page) {
                *column = c;
                return bookRow->child(row);
            }
    return nullptr;
}

void BookManagerDock::selectAllRows()
{
    m_ui->twComicTree->selectAll();
}

// ---- Adding pages ----

void BookManagerDock::displayAddNewPageDialog()
{
    if (!BookUtils::isAddPageAllowed(m_book))
        return;
    addPages(false, nullptr, getCurrentPage() ? INSERT_AFTER_CURRENT : INSERT_AT_END);
}

void BookManagerDock::displayAddCustomPageDialog()
{
    if (!BookUtils::isAddPageAllowed(m_book))
        return;
    addPages(true, nullptr, getCurrentPage() ? INSERT_AFTER_CURRENT : INSERT_AT_END);
}

void BookManagerDock::addPages()
{
    addPages(false);
}

void BookManagerDock::addPages(bool isAdvanced)
{
    addPages(isAdvanced, nullptr);
}

void BookManagerDock::addPages(bool isAdvanced, QStringList* selectedFiles)
{
    addPages(isAdvanced, selectedFiles, INSERT_AT_END);
}

bool BookManagerDock::askInsertPosition(bool blank, PAGE_INSERT_POSITION* position, int* chosen)
{
    if (m_book->getType() != KIDS_BOOK || m_book->getPageCount() == 0)
        return true;
    auto* dialog = new AddPageDialog(m_book->getBookMetadata().layoutType);
    dialog->setIsBlankPage(blank);
    dialog->setNumberOfPages(m_book->getPageCount());
    Page* current = getCurrentPage();
    dialog->setDefaultPage(current ? m_book->getPageNum(current) : m_book->getPageCount());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted) {
        *position = dialog->getPageInsertPosition();
        *chosen = dialog->getPageNumber();
    }
    dialog->deleteLater();
    return accepted;
}

bool BookManagerDock::refusesShiftThroughUnread(
    int insertIndex, PAGE_INSERT_POSITION position, int sides)
{
    if (!m_book || m_book->getType() != KIDS_BOOK || position == INSERT_AT_END
        || m_book->getBookMetadata().layoutType != BOOKLAYOUT_DOUBLEPAGESPREAD)
        return false;
    const auto refuse = [this](const QString& message) {
        logger().warn(message);
        emit consoleMessage(message.toHtmlEscaped());
        DialogUtils::plainMessage(this, QMessageBox::Warning, APP_LONG_NAME, message);
        return true;
    };
    // Between the sides of a page, that page's right side moves behind the new ones.
    if (position == INSERT_BETWEEN_SIDES && insertIndex >= 1
        && insertIndex <= m_book->getPageCount()) {
        const Page* chosen = m_book->getPage(unsigned(insertIndex - 1));
        const QString unread = chosen->unreadReason();
        if (!unread.isEmpty())
            return refuse(tr("Nothing was added: the right side of %1 would move behind the "
                             "new pages, but %1 is not read (%2). Add the pages elsewhere, or "
                             "delete %1 first.")
                              .arg(chosen->getName(), unread));
    }
    // An even number of sides fills whole pages: the pages after them keep their sides.
    if (sides >= 0 && sides % 2 == 0)
        return false;
    for (int index = insertIndex; index < m_book->getPageCount(); ++index) {
        const Page* page = m_book->getPage(unsigned(index));
        const QString unread = page->unreadReason();
        if (unread.isEmpty())
            continue;
        if (sides < 0)
            return refuse(tr("Nothing was added: an odd number of sides added there would move "
                             "the sides of the pages after that place through %1, which is not "
                             "read (%2), and how many sides these files give is known only "
                             "once they are read. Add the pages at the end of the book, or "
                             "delete %1 first.")
                              .arg(page->getName(), unread));
        return refuse(tr("Nothing was added: the pages after that place would move "
                         "their sides through %1, which is not read (%2). Add the "
                         "pages at the end of the book, or delete %1 first.")
                          .arg(page->getName(), unread));
    }
    return false;
}

void BookManagerDock::addPages(
    bool isAdvanced, QStringList* selectedFiles, PAGE_INSERT_POSITION pageInsertPosition)
{
    // The dialog of an add under way is modal: only a program's own call comes here then.
    if (isAdding()) {
        logger().warn(QStringLiteral("An add of pages is under way already"));
        return;
    }
    // Whatever way it ends, the add leaves no temporary image behind.
    const QStringList handedOver = m_temporaryImages;
    m_temporaryImages.clear();
    m_addCancelled = false;
    if (!BookUtils::isAddPageAllowed(m_book))
        return;
    logger().info(QStringLiteral("Adding page(s) to book..."));
    m_temporaryImages = handedOver;
    Settings::WQSettings* settings = Settings::WQSettings::getInstance();
    QStringList files;
    if (selectedFiles)
        files = *selectedFiles;
    else
        files = QFileDialog::getOpenFileNames(this, tr("Add Pages"),
            DialogUtils::startFolder(settings->getDefaultPath(Settings::WQSettings::RESOURCES_DIR)),
            ImageUtils::getSupportedInputImageFormatFilter());
    if (files.isEmpty()) {
        logger().info(QStringLiteral("No files selected. Exiting."));
        return;
    }
    settings->setDefaultPath(
        Settings::WQSettings::RESOURCES_DIR, QFileInfo(files.first()).absolutePath());

    const int current = currentPageIndex();
    int chosen = -1;
    PAGE_INSERT_POSITION position = pageInsertPosition;
    if (!askInsertPosition(false, &position, &chosen))
        return;
    const int pageCount = m_book->getPageCount();
    const int insertIndex = BookUtils::getPageInsertionIndex(position, pageCount, current, chosen);
    if (insertIndex == pageCount && position != INSERT_BETWEEN_SIDES)
        position = INSERT_AT_END;
    if (refusesShiftThroughUnread(
            insertIndex, position, PageInsertion::sidesBeforeReading(files, isAdvanced)))
        return;

    logger().info(QStringLiteral("Adding page(s) to book..."));
    // The whole add, up to the rebuilt page list.
    m_importTimer = std::make_unique<ScopedTimer>(&TimerMetric::IMPORT_IMAGES);
    m_addDialog = BusyRunner::dialog(tr("Adding Pages ..."));
    m_insertionRun = std::make_unique<PageInsertionRun>();
    m_insertionRun->showOn(m_addDialog.get());

    m_unreadImages.clear();
    m_corruptImages.clear();
    m_smallImages.clear();
    m_largeImages.clear();
    m_insertion = pageInsertion();
    m_insertion->setTemporaryImages(m_temporaryImages);
    m_temporaryImages.clear();
    // The insertion runs on the run's worker and finishes in finishAdding(); meanwhile the
    // event loop paints the dialog and hears its Cancel. It begins once the dialog is placed,
    // a turn after the author's choice: the view lets go of its page then.
    PageInsertion* insertion = m_insertion.get();
    const PageInsertion::PieceChooser choosePieces = piecesOf(isAdvanced);
    PageInsertionRun* run = m_insertionRun.get();
    connect(run, &PageInsertionRun::finished, this, &BookManagerDock::finishAdding);
    connect(m_addDialog.get(), &ui::WQNonClosingProgressDialog::placed, run,
        [this, run, insertion, files, insertIndex, position, choosePieces] {
            emit pageChanged(nullptr);
            run->start(insertion, [=](PageInsertion::Progress* progress) {
                return insertion->insertFiles(files, insertIndex, position, progress, choosePieces);
            });
        });
    m_addDialog->showPlaced();
}

bool BookManagerDock::isAdding() const
{
    return m_insertionRun != nullptr;
}

void BookManagerDock::finishAdding()
{
    PageInsertionRun* run = m_insertionRun.get();
    keepRefused(*m_insertion);
    showRefusedImages();
    // The warnings turn the event loop: the add may have been stopped meanwhile.
    if (m_insertionRun.get() != run)
        return;
    // The new pages are saved at once, as every other change of the page list is, from the
    // event loop while the dialog stays up.
    if (m_book
        && (m_book->getBookMetadata().layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD
            || run->outcome().placedImages > 0)) {
        m_addDialog->setAllowCancel(false);
        m_controller->saveBookInSteps(m_addDialog.get(), [this, run](bool /*saved*/) {
            if (m_insertionRun.get() == run)
                endAdding();
        });
        return;
    }
    endAdding();
}

void BookManagerDock::endAdding()
{
    // Taken from the members first: the dialogs below turn the event loop.
    auto dialog = std::move(m_addDialog);
    const auto insertion = std::move(m_insertion);
    const auto importTimer = std::move(m_importTimer);
    const PageInsertion::Outcome outcome = m_insertionRun->outcome();
    // It may have sent the signal being handled.
    m_insertionRun.release()->deleteLater();
    dialog->finish();
    updateBookManager();
    importTimer->commit();
    m_addCancelled = outcome.cancelled;
    if (outcome.cancelled)
        tellAddCancelled(outcome.placedImages, outcome.wantedImages);
    m_controller->isBuildFeasible();
    forgetAdoptedFiles();
    // Gone before a load's congratulation comes, as the window it hands the keys back to.
    dialog.reset();
    if (m_congratulateAfterAdd) {
        congratulateAfterAdd();
        showRefusedImages();
    }
    emit addingFinished();
}

void BookManagerDock::stopAdding()
{
    if (!m_insertionRun)
        return;
    logger().info(QStringLiteral("Stopping the add under way"));
    m_insertionRun->stop();
    // It may be sending the signal being handled, its end.
    m_insertionRun.release()->deleteLater();
    m_insertion.reset();
    m_addDialog.reset();
    m_importTimer.reset();
    m_congratulateAfterAdd = false;
    forgetAdoptedFiles();
}

void BookManagerDock::forgetAdoptedFiles()
{
    if (m_adoptedFolder.isEmpty())
        return;
    // A page file left (refused, or not reached) is known no more.
    QStringList left;
    QDirIterator files(m_adoptedFolder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        left << files.next();
    PreparedPictures::withdraw(left);
    QFileUtils::removeDir(m_adoptedFolder);
    m_adoptedFolder.clear();
}

void BookManagerDock::tellAddCancelled(int added, int wanted)
{
    ConfirmationDialog dialog;
    dialog.setWindowTitle(APP_LONG_NAME);
    dialog.showCancelButton(false);
    dialog.setLearnMore(false);
    dialog.setText(added > 0
            ? tr("The import was cancelled. %n page(s) of %1 were added.", nullptr, added)
                  .arg(wanted)
            : tr("The import was cancelled. No pages were added."));
    dialog.exec();
}

int BookManagerDock::addPagesToFixedLayoutBook(const QStringList& images, bool isAdvanced,
    int insertIndex, const QStringList& names, ProgressHandler* handler)
{
    m_unreadImages.clear();
    m_corruptImages.clear();
    m_smallImages.clear();
    m_largeImages.clear();
    // On this thread: the insertion takes its steps of the book at once.
    PageInsertionRun progress;
    progress.relayTo(handler);
    const auto insertion = pageInsertion();
    const int sides
        = insertion->placeImages(images, insertIndex, names, &progress, piecesOf(isAdvanced));
    keepRefused(*insertion);
    showRefusedImages();
    return sides;
}

PageInsertion::PieceChooser BookManagerDock::piecesOf(bool isAdvanced)
{
    if (!isAdvanced)
        return PageInsertion::PieceChooser();
    return [this](const QStringList& images, QMap<QString, QList<QRectF>>* pieces) {
        logger().info(QStringLiteral("Opening Comic Import Dialog ..."));
        ComicImporterDialog dialog(images, this,
            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                | Qt::WindowMaximizeButtonHint);
        dialog.setWindowTitle(APP_LONG_NAME);
        dialog.exec();
        if (dialog.wasCancelled())
            return false;
        *pieces = dialog.imageRectsMap();
        dialog.close();
        return true;
    };
}

void BookManagerDock::showRefusedImages()
{
    if (!m_unreadImages.isEmpty())
        showValidationWarning(VALIDATION_UNREAD);
    if (!m_corruptImages.isEmpty())
        showValidationWarning(VALIDATION_CORRUPT);
    if (!m_smallImages.isEmpty())
        showValidationWarning(VALIDATION_SMALL);
    if (!m_largeImages.isEmpty())
        showValidationWarning(VALIDATION_LARGE);
}

bool BookManagerDock::validateImageAndUpdateLists(const QString& imagePath)
{
    const auto insertion = pageInsertion();
    const bool valid = insertion->validateImage(imagePath);
    keepRefused(*insertion);
    return valid;
}

bool BookManagerDock::postAddPageAction(Page* page)
{
    const auto insertion = pageInsertion();
    const bool kept = insertion->finishPage(page);
    keepRefused(*insertion);
    return kept;
}

std::unique_ptr<PageInsertion> BookManagerDock::pageInsertion()
{
    auto insertion = std::make_unique<PageInsertion>(m_book);
    connect(
        insertion.get(), &PageInsertion::consoleMessage, this, &BookManagerDock::consoleMessage);
    connect(insertion.get(), &PageInsertion::forceShowConsole, this,
        &BookManagerDock::forceShowConsole);
    return insertion;
}

void BookManagerDock::keepRefused(const PageInsertion& insertion)
{
    // The book reports damaged images of its own as well: each is listed once.
    const auto keep = [](QStringList* list, const QStringList& refused) {
        for (const QString& path : refused)
            if (!list->contains(path))
                *list << path;
    };
    for (const auto& unread : insertion.unreadImages()) {
        const auto same
            = [&unread](const QPair<QString, QString>& kept) { return kept.first == unread.first; };
        if (std::none_of(m_unreadImages.cbegin(), m_unreadImages.cend(), same))
            m_unreadImages << unread;
    }
    keep(&m_corruptImages, insertion.corruptImages());
    keep(&m_smallImages, insertion.smallImages());
    keep(&m_largeImages, insertion.largeImages());
}

void BookManagerDock::fixPagesAfterInsertion(KidsBook* kidsBook,
    PAGE_INSERT_POSITION pageInsertPosition, int insertBeginIndex, int totalImagesInserted,
    ProgressHandler* handler)
{
    PageInsertion::fixAfterInsertion(
        kidsBook, pageInsertPosition, insertBeginIndex, totalImagesInserted, handler);
}

// ---- Page operations ----

void BookManagerDock::editMetadata()
{
    if (!m_book)
        return;
    logger().info(QStringLiteral("Editing metadata..."));
    metrics()->updateCounter(&Metrics::CounterMetric::METADATA_EDIT);
    const QString opf = m_book->getOPFFilePath();
    bool accepted = false;
    if (m_book->getType() == KIDS_BOOK) {
        KidsBookMetadataDialog dialog;
        dialog.setWindowTitle(APP_LONG_NAME);
        dialog.setBookMetadata(m_book->getBookMetadata());
        connect(&dialog, &KidsBookMetadataDialog::emitConsoleMessage, this,
            &BookManagerDock::consoleMessage);
        accepted = dialog.exec() == QDialog::Accepted;
        if (accepted) {
            BookMetadata metadata = dialog.getBookMetadata();
            metadata.copyCover(opf);
            if (!metadata.isCoverCopied())
                emit consoleMessage(tr("Cover image could not be copied!"));
            m_book->setBookMetadata(metadata);
        }
    } else {
        BookMetadataDialog dialog;
        dialog.setWindowTitle(APP_LONG_NAME);
        dialog.setBookMetadata(m_book->getBookMetadata());
        dialog.setOrigResDisabled(m_book->getPageCount() > 0);
        connect(&dialog, &BookMetadataDialog::emitConsoleMessage, this,
            &BookManagerDock::consoleMessage);
        accepted = dialog.exec() == QDialog::Accepted;
        if (accepted) {
            BookMetadata metadata = dialog.getBookMetadata();
            if (m_book->getType() == MANGA_BOOK
                && m_book->getBookMetadata().orientation == ORIENTATION_NONE
                && metadata.orientation != ORIENTATION_NONE)
                clearAllPageProperties();
            metadata.copyCover(opf);
            if (!metadata.isCoverCopied())
                emit consoleMessage(tr("Cover image could not be copied!"));
            // The table of contents' files follow as its page loads, after this returns; a
            // copy cut short is told as the failed copy below is.
            const QPointer<BookManagerDock> dock(this);
            const auto cutShort = [dock](const QString& message) {
                if (!dock)
                    return;
                emit dock->consoleMessage(message);
                emit dock->forceShowConsole();
            };
            if (!metadata.copyToc(opf, cutShort)) {
                // The book keeps the table of contents it has.
                emit consoleMessage(
                    tr("The table of contents %1 could not be copied into the "
                       "book. The book keeps its previous table of contents.")
                        .arg(QDir::toNativeSeparators(metadata.tocPath).toHtmlEscaped()));
                emit forceShowConsole();
                const BookMetadata current = m_book->getBookMetadata();
                metadata.tocPath = current.tocPath;
                metadata.tocCopied = current.tocCopied;
            }
            m_book->setBookMetadata(metadata);
        }
    }
    // Cancel changes nothing and writes nothing.
    if (!accepted)
        return;
    updateBookManager();
    emit bookSaved();
}

void BookManagerDock::editComicBookPaneDetectionSettings()
{
    auto* comic = qobject_cast<ComicBook*>(m_book);
    if (!comic)
        return;
    PaneDetectionSettingsDialog dialog(comic);
    dialog.setWindowTitle(APP_LONG_NAME);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.exec();
}

void BookManagerDock::deleteBookPage()
{
    const QList<Page*> selected = m_ui->twComicTree->getSelectedPages(false);
    if (selected.isEmpty() || !m_book)
        return;
    // Only a page picture being written holds the pages: thumbnails being made for the views
    // (many, as a book without thumbnail files opens) are dropped with their pages.
    if (ScaleImageThread::isWritingPagePicture()) {
        ScaleImageThread::showActionBlockDialog();
        return;
    }
    const BookMetadata metadata = m_book->getBookMetadata();
    // A page the program does not read goes whole: its sides are not read to be moved.
    if (m_book->getType() == KIDS_BOOK && metadata.layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD
        && selected.size() == 1 && selected.first()->unreadReason().isEmpty()) {
        DeletePageDialog dialog;
        if (dialog.exec() != QDialog::Accepted)
            return;
        switch (dialog.checkButtonSelected()) {
        case 1:
            deletePageFromSpread(LEFT_PAGE);
            break;
        case 2:
            deletePageFromSpread(RIGHT_PAGE);
            break;
        default:
            deleteSelectedPage();
            break;
        }
        return;
    }
    deleteSelectedPagesAfterConfirmation();
}

void BookManagerDock::deleteSelectedPagesAfterConfirmation()
{
    DeleteConfirmationBox box(nullptr, true);
    box.setCheckBoxNeeded(false);
    if (m_ui->twComicTree->getSelectedPages(false).size() > 1)
        box.setText(tr("Are you sure you want to delete the selected pages?"));
    box.setOkButtonText(tr("Delete Page and Save"));
    if (box.exec() == QDialog::Accepted)
        deleteSelectedPage();
}

void BookManagerDock::deleteSelectedPage()
{
    auto timer = std::make_unique<ScopedTimer>(&TimerMetric::VIEW_DELETE);
    const QList<Page*> selected = m_ui->twComicTree->getSelectedPages(false);
    // One change of the page list at a time: the book stays as it is while it is saved.
    if (selected.isEmpty() || !m_book || m_sideWork)
        return;
    if (ScaleImageThread::isWritingPagePicture()) {
        ScaleImageThread::showActionBlockDialog();
        return;
    }
    Page* highest = selected.first();
    Page* lowest = selected.first();
    for (Page* page : selected) {
        if (m_book->getPageNum(page) > m_book->getPageNum(highest))
            highest = page;
        if (m_book->getPageNum(page) < m_book->getPageNum(lowest))
            lowest = page;
    }
    logger().info(QStringLiteral("Max Page num : %1").arg(m_book->getPageNum(highest)));

    // The row to keep current, on the list as it is before the deletion.
    Page* keep = nullptr;
    int column = 0;
    QTreeWidgetItem* bookRow = m_ui->twComicTree->topLevelItem(0);
    if (QTreeWidgetItem* high = rowOfPage(highest, &column)) {
        const int row = bookRow->indexOfChild(high);
        if (row + 1 < bookRow->childCount())
            keep = FileBrowserTree::pageOf(bookRow->child(row + 1), 0);
    }
    if (!keep)
        if (QTreeWidgetItem* low = rowOfPage(lowest, &column)) {
            const int row = bookRow->indexOfChild(low);
            if (row > 0)
                keep = FileBrowserTree::pageOf(bookRow->child(row - 1), 0);
        }
    if (selected.contains(keep))
        keep = nullptr;

    // The dialog is shown on the turn of the author's choice; the view lets go of its page,
    // and the pages go, on turns that follow. The book is then saved from the event loop
    // while the dialog stays up, so that the window keeps answering however many pages the
    // book has.
    auto work = std::make_unique<SideWork>();
    work->timer = std::move(timer);
    work->reselect = true;
    work->wholePages = true;
    work->keptRow = keep != nullptr;
    auto progress = BusyRunner::dialog(tr("Deleting the selection and updating the book..."),
        nullptr, BusyRunner::NOT_CANCELLABLE);
    progress->show();
    work->relayTo(std::move(progress));
    SideWork* running = work.get();
    m_sideWork = std::move(work);
    running->then([this] { emit pageChanged(nullptr); });
    running->then([this, running, selected, keep] {
        for (Page* page : selected)
            m_book->deletePageUnsaved(page, true);
        int column = 0;
        const QSignalBlocker quiet(m_ui->twComicTree);
        m_ui->twComicTree->clearSelection();
        if (QTreeWidgetItem* row = keep ? rowOfPage(keep, &column) : nullptr)
            m_ui->twComicTree->setCurrentItem(row, column, QItemSelectionModel::ClearAndSelect);
        // The list lets go of the pages gone before the event loop turns again.
        finishSideWork(running, true);
    });
}

void BookManagerDock::deletePageFromSpread(int pageSide)
{
    const QList<Page*> selected = m_ui->twComicTree->getSelectedPages(false);
    if (selected.size() != 1 || !m_book || m_sideWork)
        return;
    auto work = std::make_unique<SideWork>();
    work->timer = std::make_unique<ScopedTimer>(&TimerMetric::VIEW_DELETE);
    work->reselect = true;
    auto progress = std::make_unique<ui::WQNonClosingProgressDialog>();
    progress->setAllowCancel(false);
    progress->setLabelText(tr("Deleting the selection and updating the book..."));
    progress->setRange(0, 0);
    progress->show();
    work->relayTo(std::move(progress));
    SideWork* running = work.get();
    m_sideWork = std::move(work);
    running->then([this] { emit pageChanged(nullptr); });
    Page* page = selected.first();
    running->then([this, running, page, pageSide] {
        auto* kids = qobject_cast<KidsBook*>(m_book);
        if (!kids || !qobject_cast<KidsBookPage*>(page)) {
            finishSideWork(running, true);
            return;
        }
        connect(kids->deletePage(page, PageSide(pageSide), &running->handler),
            &KidsSideShift::finished, this,
            [this, running](bool succeeded) { finishSideWork(running, succeeded); });
    });
}

void BookManagerDock::finishSideWork(SideWork* finished, bool succeeded)
{
    // A work stopped with its book is not finished.
    if (!m_sideWork || m_sideWork.get() != finished)
        return;
    // The list lets go of the pages the book dropped (the deleted ones, a last page left
    // empty) before the event loop paints it again; it is made anew at the end.
    dropRowsOfPagesGone();
    // The book as the list shows it is saved without asking, from the event loop while the
    // dialog stays up. A change of sides that stopped has moved no side, and its console
    // message says why: nothing half done is saved, and whatever else the book was changed
    // by stays for the author to save.
    if (succeeded) {
        m_controller->saveBookInSteps(finished->dialog.get(), [this, finished](bool /*saved*/) {
            if (m_sideWork.get() == finished)
                endSideWork();
        });
        return;
    }
    emit forceShowConsole();
    endSideWork();
}

void BookManagerDock::endSideWork()
{
    const std::unique_ptr<SideWork> work = std::move(m_sideWork);
    work->dialog->finish();
    updateBookManager();
    if (work->wholePages && !work->keptRow)
        m_ui->twComicTree->clearSelection();
    if (work->timer)
        work->timer->commit();
    if (work->reselect)
        emit itemSelectionChanged();
    if (work->wholePages)
        emit pagesDeleted();
    else
        emit sidesChanged();
}

void BookManagerDock::dropRowsOfPagesGone()
{
    FileBrowserTree* tree = m_ui->twComicTree;
    QTreeWidgetItem* bookRow = tree->topLevelItem(0);
    if (!bookRow)
        return;
    QSet<const Page*> inBook;
    for (int i = 0; m_book && i < m_book->getPageCount(); ++i)
        inBook.insert(m_book->getPage(unsigned(i)));
    QList<QTreeWidgetItem*> gone;
    bool halfGone = false;
    for (int row = 0; row < bookRow->childCount() && !halfGone; ++row) {
        int shown = 0;
        int left = 0;
        for (int column = 0; column < 2; ++column) {
            // Only the page's address is looked at: the page itself may be gone.
            if (const Page* page = FileBrowserTree::pageOf(bookRow->child(row), column)) {
                ++shown;
                left += inBook.contains(page) ? 1 : 0;
            }
        }
        if (shown > 0 && left == 0)
            gone << bookRow->child(row);
        halfGone = left > 0 && left < shown;
    }
    const QSignalBlocker quiet(tree);
    // A pair of pages of which one is gone is shown anew with the whole list.
    if (halfGone)
        updateBookManager();
    else
        qDeleteAll(gone);
}

void BookManagerDock::stopSideWork()
{
    if (!m_sideWork)
        return;
    logger().info(QStringLiteral("Stopping the change of page sides under way"));
    m_sideWork.reset();
}

void BookManagerDock::movePages(QList<Page*> pages, int targetIndex)
{
    if (!m_book || pages.isEmpty())
        return;
    ScopedTimer timer(&TimerMetric::VIEW_REORDER);
    m_book->movePages(pages, targetIndex);
    updateBookManager();
    timer.commit();
}

void BookManagerDock::makeDPS()
{
    const bool checked = m_ui->actionSetDPS->isChecked();
    clearPageProperties(false);
    m_ui->actionSetDPS->setChecked(checked);
    makePairPages(true);
}

void BookManagerDock::makeFacingPages()
{
    const bool checked = m_ui->actionSetFacingPages->isChecked();
    clearPageProperties(false);
    m_ui->actionSetFacingPages->setChecked(checked);
    makePairPages(false);
}

void BookManagerDock::makeAllDPS()
{
    selectAllRows();
    m_ui->actionSetDPS->setChecked(true);
    makeDPS();
}

void BookManagerDock::makeAllFacingPages()
{
    selectAllRows();
    m_ui->actionSetFacingPages->setChecked(true);
    makeFacingPages();
}

void BookManagerDock::makePairPages(bool dps)
{
    if (!m_book)
        return;
    QAction* action = dps ? m_ui->actionSetDPS : m_ui->actionSetFacingPages;
    if (!action->isChecked()) {
        clearPageProperties();
        return;
    }
    QList<Page*> work = m_ui->twComicTree->getSelectedPages(true);
    const int count = m_book->getPageCount();
    const BookPrimaryWritingMode mode = m_book->getBookMetadata().writingMode;
    const int pairBits
        = FACING_PAGE_LEFT | FACING_PAGE_RIGHT | PAGE_SPREAD_LEFT | PAGE_SPREAD_RIGHT;
    bool changed = false;
    while (!work.isEmpty()) {
        Page* p = work.first();
        const int index = m_book->getPageNum(p);
        if (index + 1 < count) {
            Page* q = m_book->getPage(unsigned(index + 1));
            if (!(q->pageProperties & pairBits) || canFormTwoPageView(p, q)) {
                BookUtils::makePairPages(p, q, mode, dps);
                work.removeAll(q);
                changed = true;
            }
        }
        work.removeAll(p);
    }
    emit showLandscapeMode();
    if (changed)
        updateBookManager();
    m_book->setBookDirty();
}

void BookManagerDock::clearPageProperties()
{
    clearPageProperties(true);
}

void BookManagerDock::clearPageProperties(bool lastAction)
{
    if (!m_book)
        return;
    QList<Page*> pages = m_ui->twComicTree->getSelectedPages(true);
    if (pages.size() % 2 == 1) {
        // Its partner must not stay half paired.
        const int after = m_book->getPageNum(pages.last()) + 1;
        if (after < m_book->getPageCount())
            pages << m_book->getPage(unsigned(after));
    }
    for (Page* page : qAsConst(pages))
        page->addPageProperties(0);
    m_book->setBookDirty();
    if (lastAction && !pages.isEmpty())
        updateBookManager();
}

void BookManagerDock::clearAllPageProperties()
{
    selectAllRows();
    clearPageProperties();
}

void BookManagerDock::insertBlankPage()
{
    if (!m_book)
        return;
    if (m_book->getType() == KIDS_BOOK)
        insertKidsBookBlankPage();
    else
        insertMangaBookBlankPage();
}

void BookManagerDock::insertKidsBookBlankPage()
{
    logger().info(QStringLiteral("Adding blank page to kids book"));
    const int current = currentPageIndex();
    PAGE_INSERT_POSITION position = INSERT_AT_END;
    int chosen = -1;
    if (!askInsertPosition(true, &position, &chosen))
        return;
    const int pageCount = m_book->getPageCount();
    const int insertIndex = BookUtils::getPageInsertionIndex(position, pageCount, current, chosen);
    if (insertIndex == pageCount && position != INSERT_BETWEEN_SIDES)
        position = INSERT_AT_END;
    if (m_sideWork || refusesShiftThroughUnread(insertIndex, position, 1))
        return;
    auto progress = BusyRunner::dialog(tr("Adding Blank Page..."));
    progress->show();
    if (m_book->getBookMetadata().layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD) {
        progress->setAllowCancel(false);
        // The book closes up behind the new page from the event loop; the turn of the
        // author's choice ends with the dialog shown.
        auto work = std::make_unique<SideWork>();
        work->relayTo(std::move(progress));
        SideWork* running = work.get();
        m_sideWork = std::move(work);
        running->then([this] { emit pageChanged(nullptr); });
        running->then([this, running, insertIndex, position] {
            m_book->insertImagePage(m_book->getType(), insertIndex);
            const QPointer<BookManagerDock> dock(this);
            PageInsertion::fixAfterInsertion(qobject_cast<KidsBook*>(m_book), position, insertIndex,
                1, &running->handler, [dock, running](bool succeeded) {
                    if (dock)
                        dock->finishSideWork(running, succeeded);
                });
        });
        return;
    }
    emit pageChanged(nullptr);
    m_book->insertImagePage(m_book->getType(), insertIndex);
    progress->finish();
    updateBookManager();
}

void BookManagerDock::insertMangaBookBlankPage()
{
    const QString folder = QFileUtils::createTempDir(QStringLiteral("blankTmp"));
    const QString blank = QDir(folder).filePath(QStringLiteral("blank.jpg"));
    const BookMetadata metadata = m_book->getBookMetadata();
    QPixmap pixmap(metadata.originalWidth, metadata.originalHeight);
    pixmap.fill(Qt::white);
    pixmap.save(blank);
    if (Page* current = getCurrentPage()) {
        Page* page = m_book->insertImagePage(m_book->getType(), m_book->getPageNum(current));
        if (page) {
            page->updateImagePath(blank, QString(), QRect());
            if (postAddPageAction(page))
                page->pageProperties = LAYOUT_BLANK;
            else
                logger().warn(
                    QStringLiteral("Inserting Blank Page failed! Could not generate thumbnail"));
        }
        updateBookManager();
    }
    // Whether or not a page was made, the folder goes.
    if (!folder.isEmpty() && QFileInfo::exists(folder))
        QFileUtils::removeDir(folder);
}
