#ifndef STORIOLA_PACKAGE_HTMLDEPENDENCIESTRACKER_H
#define STORIOLA_PACKAGE_HTMLDEPENDENCIESTRACKER_H

#include <QDir>
#include <QNetworkAccessManager>

class QWebPage;

// Serves an off-screen page and copies every local file the page loads into a target
// folder, at the place it has relative to the page's own folder: the web engine finds the
// page's stylesheets, images and fonts by loading it. Only files inside the page's folder
// are copied and served; requests for files outside it and requests that are not for local
// files are refused, nothing of them read.
class HtmlDependenciesTracker : public QNetworkAccessManager
{
    Q_OBJECT

public:
    HtmlDependenciesTracker(const QString& sourcePagePath, const QDir& targetFolder);

    // Makes this the page's network access manager, with scripts, plug-ins and media turned
    // off so that the page cannot ask for files beyond those its markup names, nor reach
    // anything past this manager. The page owns the tracker from then on.
    void attachTo(QWebPage* page);

protected:
    QNetworkReply* createRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    // relative: the file's place under the page's folder.
    void copyDependency(const QString& localPath, const QString& relative);

    QString m_sourcePagePath;
    QDir m_targetFolder;
};

#endif
