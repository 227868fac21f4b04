// The main of every test executable: a private home and settings folder per run, the
// offscreen platform, the program's settings identity and application object.

#include "app/Startup.h"
#include "app/WQApplication.h"
#include "common/TestRegistry.h"
#include "foundation/LoggingUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (TestRegistry::listRequested(argc, argv)) {
        TestRegistry::listClasses();
        return 0;
    }
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/storiola-test-XXXXXX"));
    if (!home.isValid())
        return 2;
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    const QByteArray runtime = root + "/runtime";
    QDir().mkpath(QFile::decodeName(runtime));
    QFile::setPermissions(
        QFile::decodeName(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    QDir().mkpath(QFile::decodeName(root + "/Documents"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    initSettings();
    LoggingUtils::configureDefaults();
    installHooks();
    WQApplication application(argc, argv);
    return TestRegistry::runAll(argc, argv);
}
