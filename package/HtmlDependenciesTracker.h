#ifndef STORIOLA_PACKAGE_HTMLDEPENDENCIESTRACKER_H
#define STORIOLA_PACKAGE_HTMLDEPENDENCIESTRACKER_H

#include <QDir>
#include <QNetworkAccessManager>

class QWebPage;

// Serves an off-screen page and copies every local file the page loads into a target
// folder, at the place it has relative to the page's own folder: the web engine finds the
// page's stylesheets, images and fonts by loading it. Only files inside the page's folder
// are copied; requests that are not for local files are refused.
class HtmlDependenciesTracker : public QNetworkAccessManager
{
    Q_OBJECT

public:
    HtmlDependenciesTracker(const QString& sourcePagePath, const QDir& targetFolder);

    // Makes this the page's network access manager, with scripts and plug-ins turned off so
    // that the page cannot ask for files beyond those its markup names. The page owns the
    // tracker from then on.
    void attachTo(QWebPage* page);

protected:
    QNetworkReply* createRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    void copyDependency(const QString& localPath);

    QString m_sourcePagePath;
    QDir m_targetFolder;
};

#endif
