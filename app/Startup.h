#ifndef STORIOLA_APP_STARTUP_H
#define STORIOLA_APP_STARTUP_H

#include "foundation/PictureScaler.h"
#include "foundation/WebMemory.h"
#include "model/ScaleImageThread.h"

class QApplication;

// Fixes the identity of the settings store; runs before any settings object is made.
void initSettings();

// Registers what the lower rooms reach upward through: the importers behind the file
// utilities, the image worker's notice and the children's page editor. Runs before any of
// them is used, in the program and in the test executables that link the user interface.
void installHooks();

// Applies the embedded application style sheet; an unreadable resource gives none.
void applyApplicationStyleSheet(QApplication& application);

// Hands a book named as the one command-line argument to the book controller.
// argc and argv are as left by the application object; any other count opens nothing.
void openCommandLineBook(int argc, char** argv);

// Shows the main window and runs the event loop until the program quits; the book named on
// the command line (see openCommandLineBook) opens once the loop runs. The loop's result.
int runMainWindow(QApplication& application, int argc, char** argv);

// Tells the author, in a message box in place of the main window, that the program opens no
// book because its picture guard is not active (PictureGuard: missing or not loaded), and
// that it must be installed again. The program's result: 1.
int refuseWithoutPictureGuard();

// The whole start of the program: the body of main(), and its end. Without the picture
// guard (WQApplication::picturesGuarded) the main window is not shown and no book is opened:
// refuseWithoutPictureGuard in its place. The end is the same whichever way the event loop
// ended (the window closed, File > Exit, the update's installation, a quit from elsewhere):
// the metrics upload thread is stopped and joined, then the main window goes with everything
// it owns (MainWindow::shutDown: its workers first), then what the run owns (InterfaceRun),
// all before the application object goes.
int runStoriola(int& argc, char** argv);

// What a run of the program's user interface owns besides its application object: made after
// it and gone before it. As it goes, the main window, when one was made, goes first
// (MainWindow::shutDown): the open book's pictures still need the image worker. Then the web
// engine's memory keeper and the image worker, which stops and joins its thread. The scaler of
// the pictures the web views are served goes before them, once no view is left to wait for a
// copy: it joins its threads. The test executables of the user interface, the benchmarks and
// the guide's pictures own one too.
class InterfaceRun
{
public:
    InterfaceRun();
    ~InterfaceRun();
    InterfaceRun(const InterfaceRun&) = delete;
    InterfaceRun& operator=(const InterfaceRun&) = delete;

private:
    ScaleImageThread m_pictureWorker;
    Velbin::Utils::WebMemory m_webMemory;
    // Last, so that it goes first.
    PictureScaler m_pictureScaler;
};

#endif
