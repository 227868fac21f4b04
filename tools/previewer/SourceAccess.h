#ifndef STORIOLA_TOOLS_PREVIEWER_SOURCEACCESS_H
#define STORIOLA_TOOLS_PREVIEWER_SOURCEACCESS_H

#include <QNetworkAccessManager>
#include <QString>

// What a page shown in the previewer may load: the files of its book's unpacked source and
// pictures given inline, nothing else (no other local file, no web address). A file of the
// source is served as it is unless its bytes are in a format that no reader of pictures may
// see (PictureReader::refusalByContent), whatever its name, or it is larger than a file of its
// kind may be, or a document nested deeper than markup may be (FileLimits).
class SourceAccess : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit SourceAccess(QObject* parent = nullptr);

    // The unpacked source; none refuses every file.
    void setFolder(const QString& folder) { m_folder = folder; }

    // Why the document (a page, or the document of a frame) is not shown: its elements nest
    // deeper than markup may, which the web engine would follow down; empty when they do not,
    // and for a file that is no document.
    static QString documentRefusal(const QString& path);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
        QIODevice* outgoingData = nullptr) override;

private:
    QString m_folder;
};

#endif
