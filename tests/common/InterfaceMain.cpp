// The main of the tests of the user interface and the application: every hook as the
// program's start-up installs it, and the program's application object. The program's
// workers are stopped at the end, as the program stops them.

#include "app/Startup.h"
#include "app/WQApplication.h"
#include "common/TestMain.h"

int main(int argc, char** argv)
{
    return TestMain::run<WQApplication>(argc, argv, &installHooks, &stopWorkers);
}
