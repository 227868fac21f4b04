// The main of the tests of the operations: the file utilities reach the importers as they do
// in the program; nothing of the user interface is registered. The image worker is stopped
// at the end.

#include "common/TestMain.h"
#include "model/ScaleImageThread.h"
#include "package/PackageImportHooks.h"

int main(int argc, char** argv)
{
    return TestMain::run(argc, argv, &PackageImportHooks::install, &ScaleImageThread::shutdown);
}
