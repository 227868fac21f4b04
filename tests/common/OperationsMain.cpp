// The main of the tests of the operations: the file utilities reach the importers as they do
// in the program; nothing of the user interface is registered. The main owns the image
// worker.

#include "common/TestMain.h"
#include "model/ScaleImageThread.h"
#include "package/PackageImportHooks.h"

int main(int argc, char** argv)
{
    return TestMain::run<QApplication, ScaleImageThread>(argc, argv, &PackageImportHooks::install);
}
