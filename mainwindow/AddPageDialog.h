#ifndef STORIOLA_MAINWINDOW_ADDPAGEDIALOG_H
#define STORIOLA_MAINWINDOW_ADDPAGEDIALOG_H

#include "foundation/BookEnums.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AddPageDialog;
}

// Asks where pages (or one blank page) go in a children's book that has pages: at either
// end, before or after a chosen page or, in a two-page-spread book, between its sides.
class AddPageDialog : public QDialog
{
    Q_OBJECT

public:
    AddPageDialog(Velbin::LayoutType layout, QWidget* parent = nullptr);
    ~AddPageDialog() override;

    // The English texts of the position choices; every use translates them again.
    static const QString BEFORE_PAGE;
    static const QString AFTER_PAGE;
    static const QString BETWEEN_SIDES;
    static const QString BEGINNING_OF_BOOK;
    static const QString END_OF_BOOK;

public slots:
    void handlePositionComboChange();
    void setNumberOfPages(int n);
    // x is a zero-based page index.
    void setDefaultPage(int x);
    // Zero-based; -1 while the list is empty.
    int getPageNumber();
    Velbin::PAGE_INSERT_POSITION getPageInsertPosition();
    void setIsBlankPage(bool isBlank);

private:
    void fillPositions();

    Velbin::LayoutType m_layout;
    std::unique_ptr<Ui::AddPageDialog> m_ui;
};

#endif
