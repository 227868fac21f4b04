#ifndef STORIOLA_DESIGNVIEW_PAGETOOLBAR_H
#define STORIOLA_DESIGNVIEW_PAGETOOLBAR_H

#include <QToolBar>

class FileBrowserTree;
class QComboBox;
class QLabel;
class QLineEdit;

// The position, name and page property of the page selected in the page tree, as fields
// whose edits the tree carries out.
class PageToolbar : public QToolBar
{
    Q_OBJECT

public:
    explicit PageToolbar(QWidget* parent = nullptr);

    void setFileBrowserTree(FileBrowserTree* tree);
    void clearAndDisable();

public slots:
    void updatePageSelection();

signals:
    void pageNameChanged(const QString& name);
    void pageNumberChanged(const QString& number);
    void pagePropertyChanged(int property);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void changePageName();
    void changePageNumber();
    void changePageProperty();

private:
    void retranslate();
    void showProperties(int properties);

    QLabel* m_pageLabel;
    QLabel* m_nameLabel;
    QLabel* m_propertyLabel;
    FileBrowserTree* m_fileBrowserTree = nullptr;
    QLineEdit* m_pageNumber;
    QLineEdit* m_pageName;
    QComboBox* m_pageProperty;
    bool m_numberEdited = false;
};

#endif
