// The main of the tests of the book: the book fills no hook of its own, so whatever reaches
// upward finds nothing registered, as it would without the user interface; a test that needs
// an upward part registers a double of its own. The main owns the image worker.

#include "common/TestMain.h"
#include "model/ScaleImageThread.h"

int main(int argc, char** argv)
{
    return TestMain::run<QApplication, ScaleImageThread>(argc, argv);
}
