#ifndef STORIOLA_FOUNDATION_WQNETWORKACCESSMANAGER_H
#define STORIOLA_FOUNDATION_WQNETWORKACCESSMANAGER_H

#include "foundation/ContentGate.h"
#include "foundation/ServedFile.h"

#include <QMutex>
#include <QNetworkAccessManager>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class PictureScaler;

namespace Velbin {
namespace Utils {

// Decides, request by request, what a page shown in one of the program's web views may load
// (see WQQWebViewOptions): the program's embedded resources, and local files only inside the
// folder of the open book (none while no book is open). Every refusal is reported through
// requestRejected(); every local image a page asks for is reported through addImage(), even when it
// is refused. A file of the book is served only as the kind its bytes make it (ServedFile: a
// picture the program reads, a font, a stylesheet; never markup, whatever its name, not even a
// page), under the type of that kind, so that the engine reads it as that alone: fonts under a
// fresh family name,
// so that a book's font never clashes with an installed one, stylesheets as the gate serves
// them, and the images of the open book from their thumbnails, each only when its bytes are a
// picture the program reads (PictureReader). No file larger than its kind may be (FileLimits)
// is read at all, and a picture is served through a reply of the program's own that reads it a
// part at a time (WQQFileNetworkReply): the engine would read the toolkit's own reply for a
// file whole, at once, on the application's thread.
//
// Developer mode (hidden switch 0 together with an existing folder under
// "settings/resrootpath") serves the program's stylesheets and scripts from that folder
// instead of the embedded resources, so that they can be edited without a rebuild.
class WQNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit WQNetworkAccessManager(int loadOptions);
    ~WQNetworkAccessManager() override;

    void setLoadOptions(int loadOptions);
    int loadOptions() const { return m_loadOptions; }

    // Hears of a file of the open book that a page asks for and that is not served because
    // its bytes are no picture the program reads: its path and the reason (a clause for a
    // message, PictureReader::refusal()). Called on the thread of the manager that refused
    // it, the application's, for every such request.
    using RefusalNotice = std::function<void(const QString& path, const QString& reason)>;

    // The folder of the open book, and who hears of the files of it that are refused. Thumbnails
    // are read only for images inside it; any other image is served as it is. No folder (the
    // default, and after a book is closed) means that no thumbnail is used. Nothing is ever
    // written: a thumbnail the book lacks is made by the picture worker and held outside the
    // book until its save (see UnsavedFiles). Shared by every manager of the process: there is
    // at most one open book, which sets its folder when it is made and clears it when it goes
    // (it may be made on another thread).
    static void setBookFolder(const QString& folder, RefusalNotice notice = RefusalNotice());
    // Clears the folder, and who hears of its refusals, when it is still the given one.
    static void clearBookFolder(const QString& folder);
    static QString bookFolder();
    // The page size of the open book at folder (ignored for any other folder): a picture
    // larger than the page shows is served as a copy scaled to fit it (PictureScaler).
    static void setBookPageSize(const QString& folder, const QSize& size);
    // Who makes those copies, set by its owner for as long as it lives; none (the default)
    // serves every picture as it is.
    static void setPictureScaler(PictureScaler* scaler);

signals:
    void requestRejected(const QUrl& url);
    void addImage(const QString& path);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
        QIODevice* outgoingData = nullptr) override;
    // The font under a fresh family name, or an empty failing reply.
    QNetworkReply* createCustomFontRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* outgoingData = nullptr);
    // The image's thumbnail; no reply when there is none to serve (the image is then served
    // as it is), a refused one while the book's thumbnail of it is still being made.
    QNetworkReply* createCustomImageRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* outgoingData = nullptr);
    // The local file itself, or a refused reply, reported and logged with the reason.
    QNetworkReply* createFileRequest(
        Operation operation, const QNetworkRequest& request, const QString& localFile);

private:
    bool isRefused(bool permitted, const QString& suffix) const;
    QNetworkReply* createRequestPrivate(Operation operation, const QNetworkRequest& request,
        QIODevice* outgoingData, bool refused, const QString& suffix);
    QNetworkReply* createDeveloperResourceRequest(const QString& urlText);
    QNetworkReply* createRefusedReply(Operation operation, const QNetworkRequest& request);
    // The reply for a file served as its kind is (ServedFile), fonts renamed; none when it
    // cannot be made, with the reason.
    QNetworkReply* servedReply(Operation operation, const QNetworkRequest& request,
        const QString& path, ServedFile& served, QString* refusal);
    // The font under a fresh family name (a WOFF font as it is, which the engine reads
    // itself); false when it cannot be renamed.
    static bool renamedFont(const QByteArray& font, QByteArray* renamed);
    static bool isInsideBookFolder(const QString& path);
    // Tells the open book that a picture a page shows is not served, and why.
    static void tellRefusal(const QString& path, const QString& reason);
    // The picture at path, when its bytes are one that the program reads; else no reply, with
    // the reason (empty when there is no such file).
    QNetworkReply* createPictureReply(
        Operation operation, const QNetworkRequest& request, const QString& path, QString* refusal);
    // The thumbnail file a book carries at thumbPath, served for the picture at imagePath only
    // when it is what the program would have made of it (ImageUtils::thumbnailMisfit); else no
    // reply, with the reason (empty when there is no such file).
    QNetworkReply* createThumbnailReply(Operation operation, const QNetworkRequest& request,
        const QString& imagePath, const QString& thumbPath, QString* refusal);
    // The reply for a file served as its kind is: a picture larger than the open book's page
    // as its scaled copy, anything else as it is.
    QNetworkReply* servedAsIsOrScaled(Operation operation, const QNetworkRequest& request,
        const QString& path, ServedFile& served);

    int m_loadOptions;
    bool m_developerMode = false;
    QString m_resourceRoot;

    static QString s_bookFolder;
    static RefusalNotice s_refusalNotice;
    static QSize s_bookPageSize;
    static QMutex s_bookFolderMutex;
    static PictureScaler* s_pictureScaler;
};

} // namespace Utils
} // namespace Velbin

#endif
