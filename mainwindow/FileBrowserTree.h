#ifndef STORIOLA_MAINWINDOW_FILEBROWSERTREE_H
#define STORIOLA_MAINWINDOW_FILEBROWSERTREE_H

#include <QTreeWidget>

namespace Velbin {
class Page;
}

// Stand-in for the page manager's page tree until it is built: it holds the current page and
// records the changes asked of it.
class FileBrowserTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit FileBrowserTree(QWidget* parent = nullptr);

    Velbin::Page* getCurrentPage() const { return m_currentPage; }
    void setCurrentPage(Velbin::Page* page) { m_currentPage = page; }

public slots:
    void changePageIndex(const QString& index);
    void changePageName(const QString& name);
    void changePageProperty(int property);

signals:
    void itemEdited(int column, const QString& text);

private:
    Velbin::Page* m_currentPage = nullptr;
};

#endif
