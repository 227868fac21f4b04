#ifndef STORIOLA_PACKAGE_VELBINPREVIEWERHELPER_H
#define STORIOLA_PACKAGE_VELBINPREVIEWERHELPER_H

#include <QObject>
#include <QStringList>

namespace Velbin {
namespace VelbinPreviewer {

// Finds the separately installed Velbin Previewer and starts it, detached, on a compiled
// book. The previewer is an application folder "Velbin Previewer.app" whose program is
// "Contents/MacOS/Launcher" inside it, started with the book's path as its one argument.
// The user may name the folder in the preferences ("settings/velbinpreviewer"); otherwise
// it is looked for in the usual application folders (see getPreviewerLocation()). When it
// cannot be found, the main window is asked to show an error box. GUI thread only.
class VelbinPreviewerHelper : public QObject
{
    Q_OBJECT

public:
    explicit VelbinPreviewerHelper(QObject* parent = nullptr);

    // The first "Velbin Previewer.app" folder that holds an executable launcher, with its
    // final "/", searched in the folders of applicationFolders(); empty when there is none.
    static QString getPreviewerLocation();
    // In this order: the program's own folders (ExternalProgramUtils::programFolders(): the
    // folder of the application's executable, where the project builds its own previewer),
    // ~/Applications, /opt, /usr/local/share, /usr/share.
    static QStringList applicationFolders();

    // Starts the previewer on the compiled book, or reports that it cannot be found.
    void openPreviewer(const QString& quibPath);
    // The location used by the last openPreviewer().
    QString getLocation() const { return m_location; }

    // The not-found message as prepared when the program starts, before any translation.
    static const QString EMPTY_ERROR_MESSAGE;
    static const QString VELBIN_PREVIEWER_EXECUTABLE_MAC;
    static const QString PREVIEWER_BUNDLE_NAME;
    static const QString SETTINGS_KEY;

signals:
    void showErrorDialog(const QString& message);

private:
    static QString notFoundMessage();

    QString m_location;
};

} // namespace VelbinPreviewer
} // namespace Velbin

#endif
