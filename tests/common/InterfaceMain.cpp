// The main of the tests of the user interface and the application: every hook as the
// program's start-up installs it, and the program's application object. The main owns what
// the program's start-up owns for a run (InterfaceRun), and ends it as the program does: the
// main window, when a test made one, goes with everything it owns before the image worker.

#include "app/Startup.h"
#include "app/WQApplication.h"
#include "common/TestMain.h"

int main(int argc, char** argv)
{
    return TestMain::run<WQApplication, InterfaceRun>(argc, argv, &installHooks);
}
