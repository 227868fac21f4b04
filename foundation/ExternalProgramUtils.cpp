/*
 * Finds the outside programs the application runs, by plain name. findProgram tries each folder of
 * programFolders() in order: the test override folder first, when tests are built and one is set,
 * then the application's own folder. After those it searches the system's search path, and it
 * returns an absolute path or a null string. programPath falls back to the name's path in the
 * application folder. A mutex guards the override folder, which conversion threads read while a
 * test may set it.
 */
#include "foundation/ExternalProgramUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace {
#ifdef STORIOLA_WITH_TESTS
// The conversion threads look programs up while a test may change the folder.
QMutex s_overrideMutex;
QString s_overrideFolder;
#endif

bool isExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// An empty name, one with a slash, "." or ".." could resolve outside the searched folders, so
// findProgram refuses it.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}
} // namespace

QString ExternalProgramUtils::findProgram(const QString& name)
{
    if (!isPlainName(name))
        return QString();
    for (const QString& folder : programFolders()) {
        const QString candidate = QDir(folder).absoluteFilePath(name);
        if (isExecutableFile(candidate))
            return candidate;
    }
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? QString() : QFileInfo(onPath).absoluteFilePath();
}

QString ExternalProgramUtils::programPath(const QString& name)
{
    const QString found = findProgram(name);
    // findProgram gives only a null string or an absolute path, so null alone marks "not found".
    if (!found.isNull())
        return found;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
}

QStringList ExternalProgramUtils::programFolders()
{
    QStringList folders;
#ifdef STORIOLA_WITH_TESTS
    const QString override = overrideFolder();
    if (!override.isEmpty())
        folders << override;
#endif
    folders << QCoreApplication::applicationDirPath();
    return folders;
}

#ifdef STORIOLA_WITH_TESTS
void ExternalProgramUtils::setOverrideFolder(const QString& folder)
{
    const QMutexLocker locker(&s_overrideMutex);
    // Stored absolute, so a later change of working folder does not move the folder searched.
    s_overrideFolder = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString ExternalProgramUtils::overrideFolder()
{
    const QMutexLocker locker(&s_overrideMutex);
    return s_overrideFolder;
}
#endif
