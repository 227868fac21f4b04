#ifndef STORIOLA_FOUNDATION_SCRIPTUTILS_H
#define STORIOLA_FOUNDATION_SCRIPTUTILS_H

#include <QString>
#include <QStringList>

namespace Velbin {

// The order in which the program's page scripts are injected into a page. A script's
// dependencies are listed, one resource path a line, in the resource named after the script
// with ".requires" appended.
class ScriptUtils
{
public:
    // The trimmed lines of the script's ".requires" list; empty without a list.
    static QStringList getImmediateDependentScriptList(const QString& script);

    // placed, followed by every dependency of the script not yet in it (depth first,
    // dependencies before the scripts that need them), followed by the script itself.
    // A missing script is left out with all its dependencies.
    static QStringList getScriptList(const QString& script, QStringList placed);
};

} // namespace Velbin

#endif
