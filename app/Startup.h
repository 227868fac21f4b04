#ifndef STORIOLA_APP_STARTUP_H
#define STORIOLA_APP_STARTUP_H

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

// The whole start of the program: the body of main(), and its end: every thread it started
// is stopped and joined before the application object goes.
int runStoriola(int& argc, char** argv);

#endif
