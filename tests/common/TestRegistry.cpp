/*
 * Keeps the test classes in a function-local static vector, so registrations made by static
 * initialisers in other files find it built, whatever their order. runAll separates the "-class"
 * names from the arguments passed on to QtTest and counts each unknown name as a failure. It then
 * runs the matching classes in registration order, each with a fresh object deleted after its run.
 */
#include "common/TestRegistry.h"

#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
struct Entry
{
    QString name;
    TestRegistry::Factory factory;
};

std::vector<Entry>& entries()
{
    static std::vector<Entry> list;
    return list;
}

QString s_currentClass;
} // namespace

bool TestRegistry::add(const char* name, Factory factory)
{
    entries().push_back({ QString::fromLatin1(name), std::move(factory) });
    return true;
}

bool TestRegistry::listRequested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-list-classes") == 0)
            return true;
    }
    return false;
}

void TestRegistry::listClasses()
{
    for (const Entry& entry : entries())
        std::printf("%s\n", qPrintable(entry.name));
    std::fflush(stdout);
}

int TestRegistry::runAll(int argc, char** argv)
{
    QStringList only;
    std::vector<char*> rest;
    rest.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        // A trailing "-class" with no name after it is passed on to QtTest.
        if (qstrcmp(argv[i], "-class") == 0 && i + 1 < argc)
            only << QString::fromLocal8Bit(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    int failures = 0;
    for (const QString& name : only) {
        const bool known = std::any_of(entries().begin(), entries().end(),
            [&name](const Entry& entry) { return entry.name == name; });
        if (!known) {
            std::fprintf(stderr, "No test class named %s\n", qPrintable(name));
            ++failures;
        }
    }
    for (const Entry& entry : entries()) {
        if (!only.isEmpty() && !only.contains(entry.name))
            continue;
        // currentClass() reads this while qExec runs.
        s_currentClass = entry.name;
        std::unique_ptr<QObject> test(entry.factory());
        // Each failing class adds one, so the result counts failing classes and unknown names, not
        // failed functions.
        failures += QTest::qExec(test.get(), int(rest.size()), rest.data()) != 0 ? 1 : 0;
        s_currentClass.clear();
    }
    return failures;
}

QString TestRegistry::currentClass()
{
    return s_currentClass;
}
