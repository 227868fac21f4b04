#ifndef STORIOLA_TESTS_TESTMAIN_H
#define STORIOLA_TESTS_TESTMAIN_H

#include "common/TestRegistry.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

// The start of every test executable. Each support library has a main of its own that runs
// this with the hooks its layers can fill: none below the operations, the importers for the
// operations, the program's own start-up hooks (and its application object) for the user
// interface.
class TestMain
{
public:
    // With "-list-classes" only lists the registered classes. Otherwise gives the run a
    // private home and settings folder, the offscreen platform, the program's settings identity
    // and log defaults, then installs the hooks, makes the application object and runs the
    // registered classes (see TestRegistry). Then shutdown stops and joins the threads the
    // linked layers keep, before the application object goes.
    template <typename Application = QApplication>
    static int run(
        int argc, char** argv, void (*installHooks)() = nullptr, void (*shutdown)() = nullptr)
    {
        if (TestRegistry::listRequested(argc, argv)) {
            TestRegistry::listClasses();
            return 0;
        }
        const std::unique_ptr<QTemporaryDir> home = prepare();
        if (!home)
            return 2;
        if (installHooks)
            installHooks();
        Application application(argc, argv);
        const int failed = TestRegistry::runAll(argc, argv);
        if (shutdown)
            shutdown();
        return failed;
    }

private:
    // The private home, made the process's home and settings folders; null when it cannot be
    // made.
    static std::unique_ptr<QTemporaryDir> prepare();
};

#endif
