#ifndef STORIOLA_MAINWINDOW_BOOKMANAGERDOCK_H
#define STORIOLA_MAINWINDOW_BOOKMANAGERDOCK_H

#include <QDockWidget>
#include <QStringList>

class BookController;
class PageToolbar;
class QListWidget;

namespace Velbin {
class FixedLayoutBook;
class Page;
} // namespace Velbin

// TEMPORARY stand-in until the page manager exists: the book's pages as a plain list whose
// selection becomes the current page. Loading a book reports its pages as added at once.
class BookManagerDock : public QDockWidget
{
    Q_OBJECT

public:
    BookManagerDock(BookController* controller, QWidget* parent = nullptr);
    ~BookManagerDock() override;

    Velbin::Page* getCurrentPage() const;
    PageToolbar* getPageToolBar() const;
    void updateBookManager(bool reload);

public slots:
    void loadBook(Velbin::FixedLayoutBook* book);
    void loadBook(Velbin::FixedLayoutBook* book, const QStringList& imageList);
    void closeBook();
    void editComicBookPaneDetectionSettings();

signals:
    void pageChanged(Velbin::Page* page);
    void pagesAdded();
    void itemSelectionChanged();
    void menuChanged();
    void bookSaved();
    void consoleMessage(const QString& message);
    void forceShowConsole();
    void showLandscapeMode();

private:
    void fillList();

    Velbin::FixedLayoutBook* m_book = nullptr;
    QListWidget* m_list;
    PageToolbar* m_pageToolbar;
};

#endif
