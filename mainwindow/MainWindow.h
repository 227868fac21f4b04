#ifndef STORIOLA_MAINWINDOW_MAINWINDOW_H
#define STORIOLA_MAINWINDOW_MAINWINDOW_H

#include <QMainWindow>

class BookController;

// The single main window, created on the first call of self() and never deleted.
// For now it carries only the File menu's Open action; docks, tabs and toolbars follow.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static MainWindow* self();

    BookController* getBookController() const;

private:
    MainWindow();

    BookController* m_bookController;

    static MainWindow* s_inst;
};

#endif
