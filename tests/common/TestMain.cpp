/*
 * Builds the private home for a test run: a temporary folder whose path becomes HOME and the XDG
 * config, data, cache and runtime roots, with a Documents folder. The settings identity and
 * logging defaults are applied only after that. The caller owns the returned folder, which is
 * removed when it is destroyed.
 */
#include "common/TestMain.h"

#include "foundation/LoggingUtils.h"
#include "foundation/WQSettings.h"

#include <QDir>
#include <QFile>

std::unique_ptr<QTemporaryDir> TestMain::prepare()
{
    auto home = std::make_unique<QTemporaryDir>(
        QDir::tempPath() + QStringLiteral("/storiola-test-XXXXXX"));
    if (!home->isValid())
        return nullptr;
    const QByteArray root = QFile::encodeName(home->path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    const QByteArray runtime = root + "/runtime";
    QDir().mkpath(QFile::decodeName(runtime));
    // Owner-only access for the runtime folder.
    QFile::setPermissions(
        QFile::decodeName(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    QDir().mkpath(QFile::decodeName(root + "/Documents"));
    // A platform chosen from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    Velbin::Settings::WQSettings::setIdentity();
    LoggingUtils::configureDefaults();
    return home;
}
