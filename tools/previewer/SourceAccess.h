#ifndef STORIOLA_TOOLS_PREVIEWER_SOURCEACCESS_H
#define STORIOLA_TOOLS_PREVIEWER_SOURCEACCESS_H

#include <QNetworkAccessManager>
#include <QString>

// What a page shown in the previewer may load: the files of its book's unpacked source and
// pictures given inline, nothing else (no other local file, no web address). A file of the
// source that is no document, stylesheet or font is served only when it is a picture the
// previewer reads (PictureReader).
class SourceAccess : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit SourceAccess(QObject* parent = nullptr);

    // The unpacked source; none refuses every file.
    void setFolder(const QString& folder) { m_folder = folder; }

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
        QIODevice* outgoingData = nullptr) override;

private:
    QString m_folder;
};

#endif
