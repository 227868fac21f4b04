#ifndef STORIOLA_FOUNDATION_SERVEDFILE_H
#define STORIOLA_FOUNDATION_SERVEDFILE_H

#include "foundation/ContentGate.h"
#include "foundation/Refusal.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QSize>
#include <QString>

#include <memory>

class QFile;
class QNetworkReply;
class QNetworkRequest;

// What a web engine is served of a file a page asks for, the one way the program's network
// access manager, the previewer's and the table-of-contents copier serve one: the regular file
// at the path (never a named pipe, a device or a socket), opened once, its kind decided from
// its bytes (ContentGate), served under the type of that kind and nothing else. A picture and a
// font are read a part at a time as the engine takes them; a stylesheet is read whole (within
// its limit) and served as ContentGate::servedStyleSheet makes it. A page is never served: the
// engine's policy (EngineMarkup) loads no frame or object, and no page is shown inside another;
// nor is markup of any other kind, or anything else. A picture is served only when its header
// tells its size (PictureReader::shownSize), no pixel of it decoded, and that size is within
// FileLimits::SHOWN_PICTURE_PIXELS: the engine decodes whole, on the window's thread, what it is
// served.
class ServedFile
{
    Q_DECLARE_TR_FUNCTIONS(ServedFile)

public:
    explicit ServedFile(const QString& path);
    ~ServedFile();
    ServedFile(ServedFile&&) noexcept;
    ServedFile& operator=(ServedFile&&) noexcept;

    // Served: a picture, a font or a stylesheet within the limit of its kind.
    bool isServed() const { return m_why.isNull() && m_file; }
    ContentGate::Kind kind() const { return m_verdict.kind; }
    // Why it is not served; null when there is no file to open at all.
    const Refusal& why() const { return m_why; }
    // The open file (a font to read whole, as the program renames it); null when not served.
    QFile* file() const { return m_file.get(); }
    // A stylesheet's bytes as the file holds them (what a copy of it writes); empty for the
    // other kinds.
    const QByteArray& styleSheetBytes() const { return m_styleSheet; }
    // A picture's size as its header tells it (served or refused for its pixels); invalid for
    // the other kinds and for a picture whose header tells none.
    QSize pictureSize() const { return m_pictureSize; }
    // Why a picture of that size is not served: more pixels than SHOWN_PICTURE_PIXELS; null
    // when it is within them.
    static Refusal pixelRefusal(const QSize& size);

    // The reply that serves it (a picture or a font read a part at a time, a stylesheet's
    // served text), taking the file over; null when it is not served.
    QNetworkReply* reply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
        QObject* parent);

    // Why a page is not served to a page, as a clause for a message.
    static QString pageClause();
    // Why a picture of that size is not served, as a clause for a message.
    static QString pixelClause(const QSize& size);
    // Why a picture whose header tells no size is not served.
    static QString unmeasuredClause();

private:
    ContentGate::Verdict m_verdict;
    Refusal m_why;
    std::unique_ptr<QFile> m_file;
    QByteArray m_styleSheet;
    QSize m_pictureSize;
};

#endif
