#ifndef STORIOLA_TOOLS_PREVIEWER_SOURCEACCESS_H
#define STORIOLA_TOOLS_PREVIEWER_SOURCEACCESS_H

#include <QNetworkAccessManager>
#include <QString>

// What a page shown in the previewer may load: the files of its book's unpacked source, each
// served as the program serves a file of a book (ServedFile: only as the kind its bytes make
// it, a picture the program reads, a font, a stylesheet, under the type of that kind), and
// nothing else: no markup (no frame, object or other document is shown inside a page, as the
// program shows none), no other local file, no web address. Of the program's resources, only
// its sign for a picture not shown (EngineMarkup::NOT_SHOWN_SIGN), which a page shows in place
// of a picture it gives inline, from the previewer's own resources. The page itself the
// previewer hands the engine as every page is shown (EngineText), never by its address.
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
    // The reply for a file of the source, when the gate lets it through; none otherwise.
    QNetworkReply* servedFile(const QNetworkRequest& request, const QString& path);

    QString m_folder;
};

#endif
