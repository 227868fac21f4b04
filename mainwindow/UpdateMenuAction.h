#ifndef STORIOLA_MAINWINDOW_UPDATEMENUACTION_H
#define STORIOLA_MAINWINDOW_UPDATEMENUACTION_H

#include <QObject>

class MainWindow;

// Shows, hides, enables and checks the main window's menus and actions for the open book's
// type (or for no book), and refills the View menu.
class UpdateMenuAction : public QObject
{
    Q_OBJECT

public:
    UpdateMenuAction(MainWindow* window, QObject* parent = nullptr);

public slots:
    void perform();

private:
    MainWindow* m_window;
};

#endif
