#include "foundation/ScriptUtils.h"

#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"

#include <QSet>

WQ_DECLARE_LOGGER("ScriptUtils")

namespace {

const QString REQUIRES_SUFFIX = QStringLiteral(".requires");

// One resolution of an entry script: the scripts whose dependencies are being placed, and
// the cycles already reported, so that each cycle is logged once.
struct Resolution
{
    QStringList placed;
    QStringList inProgress;
    QSet<QString> reportedCycles;
};

void place(const QString& script, Resolution& resolution)
{
    if (!QFileUtils::exists(script))
        return;
    resolution.inProgress << script;
    const QStringList dependencies = Velbin::ScriptUtils::getImmediateDependentScriptList(script);
    for (const QString& dependency : dependencies) {
        if (resolution.placed.contains(dependency))
            continue;
        if (resolution.inProgress.contains(dependency)) {
            // The script needs itself through this dependency; placing it again would
            // never end, so the requirement is cut and the script comes where it stands.
            if (!resolution.reportedCycles.contains(dependency)) {
                resolution.reportedCycles.insert(dependency);
                logger().warn(QStringLiteral("Cyclic script requirement: %1 requires %2")
                                  .arg(script, dependency));
            }
            continue;
        }
        place(dependency, resolution);
    }
    resolution.inProgress.removeLast();
    resolution.placed << script;
}

} // namespace

namespace Velbin {

QStringList ScriptUtils::getImmediateDependentScriptList(const QString& script)
{
    QStringList dependencies = QFileUtils::getContentLines(script + REQUIRES_SUFFIX);
    for (QString& dependency : dependencies)
        dependency = dependency.trimmed();
    return dependencies;
}

QStringList ScriptUtils::getScriptList(const QString& script, QStringList placed)
{
    Resolution resolution;
    resolution.placed = std::move(placed);
    place(script, resolution);
    return resolution.placed;
}

} // namespace Velbin
