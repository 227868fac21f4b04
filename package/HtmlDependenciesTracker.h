#ifndef STORIOLA_PACKAGE_HTMLDEPENDENCIESTRACKER_H
#define STORIOLA_PACKAGE_HTMLDEPENDENCIESTRACKER_H

#include "foundation/ContentGate.h"

#include <QDir>
#include <QNetworkAccessManager>

class EnginePage;
class ServedFile;

namespace Velbin {
namespace Utils {
class WQQFileNetworkReply;
}
} // namespace Velbin

// Serves an off-screen page and copies every local file the page loads into a target
// folder, at the place it has relative to the page's own folder: the web engine finds the
// page's stylesheets, images and fonts by loading it. Only regular files inside the page's
// folder are copied and served, each read once, and only as the kind their bytes make them
// (ContentGate: pictures and fonts a part at a time, stylesheets as the gate serves them);
// requests for files outside it, for a named pipe, a device or a socket, for markup or any
// other kind, for a file larger than its kind may be (FileLimits), and requests that are not
// for local files are refused, nothing of them read.
// A copy that cannot be made whole is removed, with the reason in the log and told to the
// author (emitConsoleMessage): the page is then in its new place without that file.
class HtmlDependenciesTracker : public QNetworkAccessManager
{
    Q_OBJECT

public:
    HtmlDependenciesTracker(const QString& sourcePagePath, const QDir& targetFolder);

    // Makes this the page's network access manager, with scripts turned off (an engine page
    // has no plug-ins and no media) so that the page cannot ask for files beyond those its
    // markup names, nor reach anything past this manager. The page owns the tracker from
    // then on.
    void attachTo(EnginePage* page);
    // Reads the source page as the program reads a page and hands the page it is attached to
    // that text as every page is shown (EngineText::shownPage), never the file by its address:
    // the engine finds what the page loads by loading it through this tracker. False, with the
    // reason in refusal, when the page is not read; nothing is loaded then.
    bool loadPage(QString* refusal = nullptr);

signals:
    // A copy cut short, for the console.
    void emitConsoleMessage(const QString& message);

protected:
    QNetworkReply* createRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    // A reply that fails at once, having read nothing.
    QNetworkReply* refused(Operation operation);
    // The stylesheet at relative, copied as it is and served as the gate serves it.
    QNetworkReply* styleSheetReply(Operation operation, const QNetworkRequest& request,
        ServedFile& served, const QString& localPath, const QString& relative);
    // Where a file at relative (its place under the page's folder) is copied to.
    QString targetOf(const QString& relative) const;
    // The file at localPath, as the reply reads it, written at its place in the target folder.
    void copyDependency(const QString& localPath, const QString& relative,
        Velbin::Utils::WQQFileNetworkReply* reply);

    // The copy of localPath to target was cut short by problem and removed: in the log and
    // on the console.
    void tellCutShort(const QString& localPath, const QString& target, const QString& problem);

    QString m_sourcePagePath;
    QDir m_targetFolder;
    EnginePage* m_page = nullptr;
};

#endif
