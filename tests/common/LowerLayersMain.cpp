// The main of the tests of the foundation: it fills no hook of its own, so whatever reaches
// upward finds nothing registered, as it would without the user interface. A test that needs
// an upward part registers a double of its own. The foundation keeps no thread.

#include "common/TestMain.h"

int main(int argc, char** argv)
{
    return TestMain::run(argc, argv);
}
