#ifndef STORIOLA_TOOLS_PREVIEWER_SOURCEACCESS_H
#define STORIOLA_TOOLS_PREVIEWER_SOURCEACCESS_H

#include <QNetworkAccessManager>
#include <QSize>
#include <QString>

class PictureScaler;

// What a page shown in the previewer may load: the files of its book's unpacked source, each
// served as the program serves a file of a book (ServedFile: only as the kind its bytes make
// it, a picture the program reads, a font, a stylesheet, under the type of that kind), and
// nothing else: no markup (no frame, object or other document is shown inside a page, as the
// program shows none), no other local file, no web address. Of the program's resources, only
// its sign for a picture not shown (EngineMarkup::NOT_SHOWN_SIGN), which a page shows in place
// of a picture it gives inline, from the previewer's own resources. The page itself the
// previewer hands the engine as every page is shown (EngineText), never by its address. A picture
// larger than the book's page is served as its copy scaled to fit the page (PictureScaler), as the
// program serves it.
class SourceAccess : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit SourceAccess(QObject* parent = nullptr);

    // The unpacked source; none refuses every file.
    void setFolder(const QString& folder) { m_folder = folder; }
    // Who makes the scaled copies (none serves every picture as it is), and the size of the
    // book's pages.
    void setScaler(PictureScaler* scaler) { m_scaler = scaler; }
    void setPageSize(const QSize& size) { m_pageSize = size; }

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
        QIODevice* outgoingData = nullptr) override;

private:
    // The reply for a file of the source, when the gate lets it through; none otherwise.
    QNetworkReply* servedFile(const QNetworkRequest& request, const QString& path);

    QString m_folder;
    PictureScaler* m_scaler = nullptr;
    QSize m_pageSize;
};

#endif
