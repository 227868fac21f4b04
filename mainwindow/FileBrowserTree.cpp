#include "mainwindow/FileBrowserTree.h"

FileBrowserTree::FileBrowserTree(QWidget* parent)
    : QTreeWidget(parent)
{ }

void FileBrowserTree::changePageIndex(const QString& index)
{
    Q_UNUSED(index)
}

void FileBrowserTree::changePageName(const QString& name)
{
    Q_UNUSED(name)
}

void FileBrowserTree::changePageProperty(int property)
{
    Q_UNUSED(property)
}
