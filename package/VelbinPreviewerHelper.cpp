/*
 * Locates the previewer's application folder and launches its program, detached, on a compiled
 * book. openPreviewer() takes the folder saved in the settings. When that is blank, it searches
 * applicationFolders() through getPreviewerLocation(), then starts the launcher inside the folder
 * with the book's path as its only argument. When no launcher is found, it asks for an error box
 * through showErrorDialog. If the saved folder held none, it also overwrites the setting with the
 * result of a fresh search.
 */
#include "package/VelbinPreviewerHelper.h"

#include "foundation/ExternalProgramUtils.h"
#include "foundation/Logger.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

WQ_DECLARE_LOGGER("VelbinPreviewerHelper")

namespace {
const char PUBLISHING_PAGE[] = "https://publishing.velbin.example/";
}

namespace Velbin {
namespace VelbinPreviewer {

const QString VelbinPreviewerHelper::VELBIN_PREVIEWER_EXECUTABLE_MAC
    = QStringLiteral("Contents/MacOS/Launcher");
const QString VelbinPreviewerHelper::PREVIEWER_BUNDLE_NAME = QStringLiteral("Velbin Previewer.app");
const QString VelbinPreviewerHelper::SETTINGS_KEY = QStringLiteral("settings/velbinpreviewer");
const QString VelbinPreviewerHelper::EMPTY_ERROR_MESSAGE = VelbinPreviewerHelper::notFoundMessage();

VelbinPreviewerHelper::VelbinPreviewerHelper(QObject* parent)
    : QObject(parent)
{ }

QString VelbinPreviewerHelper::notFoundMessage()
{
    return tr("Cannot find Velbin Previewer on your computer. If you need to install it, please "
              "visit <a href=\"%1\">%1 </a>.<br /> If Velbin Previewer is installed, please "
              "specify its location using the Preferences command, and then try again.")
        .arg(QLatin1String(PUBLISHING_PAGE));
}

QStringList VelbinPreviewerHelper::applicationFolders()
{
    return ExternalProgramUtils::programFolders()
        << QDir::home().filePath(QStringLiteral("Applications")) << QStringLiteral("/opt")
        << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
}

QString VelbinPreviewerHelper::getPreviewerLocation()
{
    // Folders are tried in applicationFolders() order, so a bundle in the program's own folders
    // wins over one in /usr/share.
    for (const QString& folder : applicationFolders()) {
        const QString bundle = QDir(folder).absoluteFilePath(PREVIEWER_BUNDLE_NAME);
        const QFileInfo launcher(QDir(bundle).filePath(VELBIN_PREVIEWER_EXECUTABLE_MAC));
        // Both checks must pass: a bundle whose launcher lacks the execute permission is passed
        // over, and the search goes on.
        if (launcher.isFile() && launcher.isExecutable())
            return bundle + QLatin1Char('/');
    }
    return QString();
}

void VelbinPreviewerHelper::openPreviewer(const QString& quibPath)
{
    logger().info(QStringLiteral("Opening previewer"));
    QSettings settings;
    m_location = settings.value(SETTINGS_KEY).toString();
    // An empty location, as the preferences store it when no previewer was found then, names
    // none: a previewer installed since is looked up.
    if (m_location.trimmed().isEmpty())
        m_location = getPreviewerLocation();
    if (m_location.trimmed().isEmpty()) {
        emit showErrorDialog(notFoundMessage());
    } else {
        const QString launcher = QDir(m_location).filePath(VELBIN_PREVIEWER_EXECUTABLE_MAC);
        // Here only a file is required, not the execute permission that getPreviewerLocation()
        // demands; a start that fails is only logged, with no dialog.
        if (QFileInfo(launcher).isFile()) {
            if (!QProcess::startDetached(launcher, { quibPath }))
                logger().warn(QStringLiteral("Could not start %1").arg(launcher));
            return;
        }
        // A folder named in the preferences that holds no previewer gives way to the one
        // found now (possibly none).
        settings.setValue(SETTINGS_KEY, getPreviewerLocation());
        emit showErrorDialog(EMPTY_ERROR_MESSAGE);
    }
    // Reached on both not-found paths; a launcher that exists returns before it.
    logger().error(EMPTY_ERROR_MESSAGE);
}

} // namespace VelbinPreviewer
} // namespace Velbin
