#include "mainwindow/MainWindow.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "package/BookController.h"

#include <QAction>
#include <QMenuBar>

WQ_DECLARE_LOGGER("MainWindow")

MainWindow* MainWindow::s_inst = nullptr;

MainWindow* MainWindow::self()
{
    if (!s_inst)
        s_inst = new MainWindow;
    return s_inst;
}

MainWindow::MainWindow()
    : m_bookController(new BookController(this))
{
    logger().info(QStringLiteral("Setting up UI"));
    setWindowTitle(Velbin::APP_LONG_NAME);
    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    QAction* open = fileMenu->addAction(tr("&Open Book..."));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, m_bookController,
        [this] { m_bookController->openBookAction(QString()); });
    QAction* quit = fileMenu->addAction(tr("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QMainWindow::close);
}

BookController* MainWindow::getBookController() const
{
    return m_bookController;
}
