#ifndef STORIOLA_TESTS_TESTMAIN_H
#define STORIOLA_TESTS_TESTMAIN_H

#include "common/SecludedFolder.h"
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
    // The workers of the layers that keep no thread.
    struct NoWorkers
    {
    };

    // With "-list-classes" only lists the registered classes. Otherwise gives the run a
    // temporary folder of its own (SecludedFolder: the run fails where it cannot be made the
    // program's own), a private home and settings folder, the offscreen platform, the
    // program's settings identity and log defaults, then installs the hooks, makes the
    // application object and runs the registered classes (see TestRegistry) while an object of
    // Workers lives: it owns the threads the linked layers keep, made after the application
    // object and stopped and joined when it goes, before that object goes. The temporary
    // folder goes last.
    template <typename Application = QApplication, typename Workers = NoWorkers>
    static int run(int argc, char** argv, void (*installHooks)() = nullptr)
    {
        if (TestRegistry::listRequested(argc, argv)) {
            TestRegistry::listClasses();
            return 0;
        }
        // Before any thread: a thread keeps the namespace it was made in.
        if (SecludedFolder::enter() == SecludedFolder::Outcome::Failed)
            return 2;
        int result = 2;
        {
            const std::unique_ptr<QTemporaryDir> home = prepare();
            if (!home)
                return 2;
            if (installHooks)
                installHooks();
            Application application(argc, argv);
            [[maybe_unused]] Workers workers;
            result = TestRegistry::runAll(argc, argv);
        }
        SecludedFolder::leave();
        return result;
    }

private:
    // The private home, made the process's home and settings folders; null when it cannot be
    // made.
    static std::unique_ptr<QTemporaryDir> prepare();
};

#endif
