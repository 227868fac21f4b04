// The main of the tests of the user interface and the application: every hook as the
// program's start-up installs it, and the program's application object. The main owns the
// image worker, as the program's start-up does.

#include "app/Startup.h"
#include "app/WQApplication.h"
#include "common/TestMain.h"
#include "model/ScaleImageThread.h"

int main(int argc, char** argv)
{
    return TestMain::run<WQApplication, ScaleImageThread>(argc, argv, &installHooks);
}
