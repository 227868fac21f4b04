#ifndef STORIOLA_FOUNDATION_SCRIPTUTILS_H
#define STORIOLA_FOUNDATION_SCRIPTUTILS_H

#include <QString>
#include <QStringList>

namespace Velbin {

// The order in which the program's page scripts are injected into a page. A script's
// dependencies are listed, one resource path a line, in the resource named after the script
// with ".requires" appended.
//
// Scripts and lists are read below a resource root: the resource tree itself (":/") unless
// a test sets another, e.g. a tree of stand-in scripts registered under a prefix of its own.
// A script path ":/js/js/common.js" then stands for the resource root + "js/js/common.js",
// and the lists returned name the scripts where they were found.
class ScriptUtils
{
public:
#ifdef STORIOLA_WITH_TESTS
    // Sets the root (a resource folder ending in "/"); an empty text restores the default.
    static void setScriptResourceRoot(const QString& root);
#endif
    static QString scriptResourceRoot();
    // Where a script path is read under the current root. A path below the root already, or
    // one that is not a resource path, stays as it is.
    static QString resolveScriptPath(const QString& script);

    // The trimmed lines of the script's ".requires" list; empty without a list.
    static QStringList getImmediateDependentScriptList(const QString& script);

    // placed, followed by every dependency of the script not yet in it (depth first,
    // dependencies before the scripts that need them), followed by the script itself, each
    // as resolved under the root. A missing script is left out with all its dependencies.
    static QStringList getScriptList(const QString& script, QStringList placed);
};

} // namespace Velbin

#endif
