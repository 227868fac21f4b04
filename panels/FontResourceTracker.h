#ifndef STORIOLA_PANELS_FONTRESOURCETRACKER_H
#define STORIOLA_PANELS_FONTRESOURCETRACKER_H

#include "foundation/WQNetworkAccessManager.h"

// Reports every font file and stylesheet that a page asks for; fonts are served under a
// fresh family name.
class FontResourceTracker : public Velbin::Utils::WQNetworkAccessManager
{
    Q_OBJECT

public:
    FontResourceTracker();

signals:
    void fontRequested(const QString& localFile);
    void cssFileRequested(const QString& localFile);
    // A page links a stylesheet that is not there.
    void missingCssFileRequested(const QString& localFile);

protected:
    QNetworkReply* createRequest(QNetworkAccessManager::Operation operation,
        const QNetworkRequest& request, QIODevice* outgoingData = nullptr) override;
};

#endif
