#include "app/WQApplication.h"

#include "mainwindow/MainWindow.h"
#include "package/BookController.h"

#include <QFileOpenEvent>

#include <exception>

WQApplication::WQApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{ }

WQApplication::~WQApplication() = default;

bool WQApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent*>(event)->file();
        MainWindow* window = MainWindow::self();
        window->showMaximized();
        window->getBookController()->openBookAction(path);
    }
    return QApplication::event(event);
}

bool WQApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& exception) {
        qCritical("Exception thrown: %s", exception.what());
        return false;
    }
}
