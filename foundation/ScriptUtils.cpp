#include "foundation/ScriptUtils.h"

#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

WQ_DECLARE_LOGGER("ScriptUtils")

namespace {

const QString REQUIRES_SUFFIX = QStringLiteral(".requires");
const QString RESOURCE_PREFIX = QStringLiteral(":/");

#ifdef STORIOLA_WITH_TESTS
QMutex s_rootMutex;
QString s_root = RESOURCE_PREFIX;
#endif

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
    for (const QString& listed : dependencies) {
        const QString dependency = Velbin::ScriptUtils::resolveScriptPath(listed);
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

#ifdef STORIOLA_WITH_TESTS
void ScriptUtils::setScriptResourceRoot(const QString& root)
{
    QMutexLocker lock(&s_rootMutex);
    s_root = root.isEmpty() ? RESOURCE_PREFIX : root;
    if (!s_root.endsWith(QLatin1Char('/')))
        s_root += QLatin1Char('/');
}
#endif

QString ScriptUtils::scriptResourceRoot()
{
#ifdef STORIOLA_WITH_TESTS
    QMutexLocker lock(&s_rootMutex);
    return s_root;
#else
    return RESOURCE_PREFIX;
#endif
}

QString ScriptUtils::resolveScriptPath(const QString& script)
{
    const QString root = scriptResourceRoot();
    if (root == RESOURCE_PREFIX || !script.startsWith(RESOURCE_PREFIX) || script.startsWith(root))
        return script;
    return root + script.mid(RESOURCE_PREFIX.size());
}

QStringList ScriptUtils::getImmediateDependentScriptList(const QString& script)
{
    QStringList dependencies
        = QFileUtils::getContentLines(resolveScriptPath(script) + REQUIRES_SUFFIX);
    for (QString& dependency : dependencies)
        dependency = dependency.trimmed();
    return dependencies;
}

QStringList ScriptUtils::getScriptList(const QString& script, QStringList placed)
{
    Resolution resolution;
    resolution.placed = std::move(placed);
    for (QString& path : resolution.placed)
        path = resolveScriptPath(path);
    place(resolveScriptPath(script), resolution);
    return resolution.placed;
}

} // namespace Velbin
