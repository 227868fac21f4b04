// A second process for the tests of the picture guard: the whole program (runStoriola), built
// into a folder of its own with no guard beside it ("plugins/imageformats"), as a program
// copied alone would be.
//
//     unguarded_helper [book.opf]
//
// It answers every message box that comes up as Escape does, and leaves the program
// once its main window is shown (the program came to work). It prints what it saw, a line
// each: "message: <title> | <text>" for each box, "main window shown" when it was, and
// "result <n>" with the program's result. Exit code 0 unless the program neither refused nor
// came to work in time.

#include "app/Startup.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

const int POLL_MS = 20;
const int WITHIN_MS = 60000;

bool g_windowShown = false;
bool g_timedOut = false;

void look()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            std::printf(
                "message: %s | %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
            std::fflush(stdout);
            box->reject();
        } else if (qobject_cast<MainWindow*>(widget) && !g_windowShown) {
            g_windowShown = true;
            QCoreApplication::quit();
        }
    }
}

void startLooking()
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, &look);
    poll->start(POLL_MS);
    QTimer::singleShot(WITHIN_MS, qApp, [] {
        g_timedOut = true;
        QCoreApplication::exit(3);
    });
}

Q_COREAPP_STARTUP_FUNCTION(startLooking)

} // namespace

int main(int argc, char** argv)
{
    const int result = runStoriola(argc, argv);
    if (g_windowShown)
        std::printf("main window shown\n");
    std::printf("result %d\n", result);
    return g_timedOut ? 1 : 0;
}
