#ifndef STORIOLA_MAINWINDOW_BOOKMANAGERDOCK_H
#define STORIOLA_MAINWINDOW_BOOKMANAGERDOCK_H

#include "foundation/BookEnums.h"
#include "package/PageInsertion.h"

#include <QDockWidget>
#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

class BookController;
class PageInsertionRun;
class PageToolbar;
class ProgressHandler;
class QTreeWidgetItem;

namespace Ui {
class BookManagerDock;
}

namespace ui {
class WQNonClosingProgressDialog;
}

namespace Velbin {
class FixedLayoutBook;
class KidsBook;
class Page;
namespace Metrics {
class ScopedTimer;
}
} // namespace Velbin

// The page manager: the dock that lists the open book's pages in the page tree and through
// which every change of the page list runs (adding, deleting, moving, pairing, blank pages).
// Every such change ends in a full rebuild of the tree, which keeps the current page; an
// operation that may remove or insert pages first sends pageChanged(nullptr) so that the
// views let go of the page they show.
class BookManagerDock : public QDockWidget
{
    Q_OBJECT

public:
    enum ValidationMessageType {
        VALIDATION_CORRUPT = 0,
        VALIDATION_SMALL = 1,
        // More pixels than a page image may have (ImageUtils::MAX_PAGE_PIXELS).
        VALIDATION_LARGE = 2,
        // No picture the program reads (an SVG drawing, another format), each with why.
        VALIDATION_UNREAD = 3
    };

    BookManagerDock(BookController* controller, QWidget* parent = nullptr);
    ~BookManagerDock() override;

    PageToolbar* getPageToolBar() const;
    Velbin::Page* getCurrentPage() const;

    void congratulateUser();
    // Whether an add of pages is under way: its insertion runs on a worker until it finishes
    // (addingFinished()).
    bool isAdding() const;
    void showValidationWarning(ValidationMessageType type);

    // Images at most this small on both sides are refused in children's books.
    static const int MIN_KIDS_IMAGE_SIZE = 400;

signals:
    void itemSelectionChanged();
    void bookSaved();
    void pageChanged(Velbin::Page* page);
    void consoleMessage(const QString& message);
    void menuChanged();
    void pagesAdded();
    // An add of pages has finished: its pages are in the list, its messages were answered.
    void addingFinished();
    // The sides of a spread book have moved (a side deleted, or the book closed up behind a
    // blank page): the book is saved and the list shows it.
    void sidesChanged();
    // Whole pages were deleted: the book is saved without them and the list shows it.
    void pagesDeleted();
    void forceShowConsole();
    void showLandscapeMode();

public slots:
    void updateBookManager();
    void loadBook(Velbin::FixedLayoutBook* book);
    void loadBook(Velbin::FixedLayoutBook* book, const QStringList& imageList);
    void closeBook();
    void editComicBookPaneDetectionSettings();
    void showTitleView();
    void showThumbnailView();
    void displayAddNewPageForBookLoad();
    void addToCorruptImageList(const QString& imagePath);
    void addToSmallImageList(const QString& imagePath);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void updateContextMenus();
    void getComicTreeContextMenu(const QPoint& point);
    void clearBookManager();
    bool isPairPages(bool dps);
    bool isDPS();
    bool isFacingPages();
    bool canFormTwoPageView(Velbin::Page* page, Velbin::Page* next);

    // Adding pages.
    void displayAddNewPageDialog();
    void displayAddCustomPageDialog();
    // Asks for the files (unless given) and where they go, then starts their insertion under
    // a progress dialog and returns: addingFinished() tells its end.
    void addPages(bool isAdvanced, QStringList* selectedFiles,
        Velbin::PAGE_INSERT_POSITION pageInsertPosition);
    void addPages(bool isAdvanced, QStringList* selectedFiles);
    void addPages(bool isAdvanced);
    void addPages();
    int addPagesToFixedLayoutBook(const QStringList& images, bool isAdvanced, int insertIndex,
        const QStringList& names, ProgressHandler* handler);
    void fixPagesAfterInsertion(Velbin::KidsBook* kidsBook,
        Velbin::PAGE_INSERT_POSITION pageInsertPosition, int insertBeginIndex,
        int totalImagesInserted, ProgressHandler* handler);
    bool postAddPageAction(Velbin::Page* page);
    bool validateImageAndUpdateLists(const QString& imagePath);

    // Page operations.
    void editMetadata();
    void deleteSelectedPagesAfterConfirmation();
    // Deletes the selected pages at once, then saves the book from the event loop under a
    // progress dialog and returns: pagesDeleted() tells its end.
    void deleteSelectedPage();
    void deletePageFromSpread(int pageSide);
    void deleteBookPage();
    void movePages(QList<Velbin::Page*> pages, int targetIndex);
    void makePairPages(bool dps);
    void makeDPS();
    void makeFacingPages();
    void makeAllDPS();
    void makeAllFacingPages();
    void clearPageProperties(bool lastAction);
    void clearPageProperties();
    void clearAllPageProperties();
    void insertBlankPage();
    void insertKidsBookBlankPage();
    void insertMangaBookBlankPage();

private:
    void retranslate();
    // The end of an add, on the GUI thread once its insertion has finished: the refused
    // images and the save, which goes on from the event loop; then endAdding().
    void finishAdding();
    // The list, the cancel's message, and a load's congratulation.
    void endAdding();
    // Stops an add under way (its worker joined) without finishing it: the book goes.
    void stopAdding();
    struct SideWork;
    // The end of a change of sides, once the book has moved them (or stopped, changing none),
    // or of a deletion of whole pages: the save, which goes on from the event loop; then
    // endSideWork(), the list.
    void finishSideWork(SideWork* finished, bool succeeded);
    void endSideWork();
    // Takes out of the list, without a word to the views, the rows of the pages the book no
    // longer has, so that none is painted from a page gone; the other rows stay as they are
    // until the list is made anew.
    void dropRowsOfPagesGone();
    // Drops a change of sides under way without finishing it: the book, which runs it, goes.
    void stopSideWork();
    // The congratulation of a book loaded with or for its first pages, once they are added.
    void congratulateAfterAdd();
    // Removes the folder of the import files that a load took over for its add.
    void forgetAdoptedFiles();
    void updateMenus();
    int currentPageIndex() const;
    // Asks a children's book with pages where new pages go; false when the author cancels.
    bool askInsertPosition(bool blank, Velbin::PAGE_INSERT_POSITION* position, int* chosen);
    // Whether adding that many sides (-1: not known before the files are read) at the index
    // would move the sides of a page the program does not read: the page chosen between its
    // sides, or, where an odd number of sides leaves a side to close up, a page after them.
    // The author is told then, and nothing is added.
    bool refusesShiftThroughUnread(
        int insertIndex, Velbin::PAGE_INSERT_POSITION position, int sides);
    // Tells the author that an add was cancelled and how many of its pages it added.
    void tellAddCancelled(int added, int wanted);
    // How the images of an add are cut into pages: by the author in the comic importer
    // dialog, or not at all (none).
    Velbin::PageInsertion::PieceChooser piecesOf(bool isAdvanced);
    // One warning per reason for the images an add refused.
    void showRefusedImages();
    // The insertion rules on the open book, their console texts the dock's.
    std::unique_ptr<Velbin::PageInsertion> pageInsertion();
    // Lists the images the insertion refused, for the warnings.
    void keepRefused(const Velbin::PageInsertion& insertion);
    QTreeWidgetItem* rowOfPage(Velbin::Page* page, int* column) const;
    void selectAllRows();

    std::unique_ptr<Ui::BookManagerDock> m_ui;
    Velbin::FixedLayoutBook* m_book = nullptr;
    PageToolbar* m_pageToolbar;
    BookController* m_controller;
    QList<QPair<QString, QString>> m_unreadImages;
    QStringList m_corruptImages;
    QStringList m_smallImages;
    QStringList m_largeImages;
    // The images of the add under way that are its own temporary files (pages converted from
    // PDF and TIFF files, or the page files of the PDF import of a new book, as
    // PreparedPictures knows them): each goes as soon as its page is made.
    QStringList m_temporaryImages;
    // The last add was cancelled: the author is told so, and not congratulated.
    bool m_addCancelled = false;
    // The add under way: its dialog, its insertion and the insertion's run, and its timer.
    std::unique_ptr<ui::WQNonClosingProgressDialog> m_addDialog;
    std::unique_ptr<Velbin::PageInsertion> m_insertion;
    std::unique_ptr<PageInsertionRun> m_insertionRun;
    std::unique_ptr<Velbin::Metrics::ScopedTimer> m_importTimer;
    // A load waits for its add to congratulate the author.
    bool m_congratulateAfterAdd = false;
    // Where a load keeps the import files it was handed until its add has made their pages.
    QString m_adoptedFolder;
    // A rebuild of the list after a language change is waiting for the event loop.
    bool m_relistQueued = false;
    // The change of a spread book's sides, or the deletion of whole pages, under way: its
    // dialog and progress.
    std::unique_ptr<SideWork> m_sideWork;
};

#endif
