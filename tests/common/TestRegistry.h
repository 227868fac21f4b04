#ifndef STORIOLA_TESTS_TESTREGISTRY_H
#define STORIOLA_TESTS_TESTREGISTRY_H

#include <QObject>

#include <functional>

// Test classes of one executable register themselves here; the shared main runs them all,
// or only those named with "-class Name" (repeatable), passing the other arguments to QtTest.
// A name that no class has fails the run. "-list-classes" prints the names, one a line, and
// runs nothing (the build makes one test entry per class from that list).
class TestRegistry
{
public:
    using Factory = std::function<QObject*()>;

    static bool add(const char* name, Factory factory);
    // True when the arguments ask for the list of classes only.
    static bool listRequested(int argc, char** argv);
    static void listClasses();
    static int runAll(int argc, char** argv);
    // The name of the class running now; empty outside a run.
    static QString currentClass();
};

#define STORIOLA_TEST(Class)                                                                       \
    static const bool s_registered_##Class                                                         \
        = TestRegistry::add(#Class, [] { return static_cast<QObject*>(new Class); });

#endif
