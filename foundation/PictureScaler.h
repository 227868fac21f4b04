#ifndef STORIOLA_FOUNDATION_PICTURESCALER_H
#define STORIOLA_FOUNDATION_PICTURESCALER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <functional>

class PendingPictureReply;
class QNetworkReply;
class QNetworkRequest;

// Serves the web engine no picture with more pixels than a page shows: a picture larger than
// its book's page (boxFor) is served as a copy scaled to fit the page, keeping its aspect
// ratio; a picture that fits, or that is no larger than the pictures the program makes
// itself, is left to its caller to serve as it is, byte for byte. The engine decodes whatever
// it is served whole, on the window's thread, as it paints: a page of photographs straight
// from a camera held the window for seconds and took gigabytes.
//
// A copy is made on threads of the scaler's own, never on the window's: the picture is read
// through PictureReader, reduced as it is decoded where its format allows (the JPEG decoder
// skips the pixels it drops), scaled to its size and written into the scaler's folder, a cache
// of the program's outside every book, under a name made of the picture's path, size, time of
// change and the copy's size: a book's folder is never written, and the next showing of the
// same picture serves the copy kept. Meanwhile the page is served a reply that ends once the
// copy is made (PendingPictureReply): the window answers, and the page shows the picture when
// it is ready.
//
// Owned by whoever owns the program's lifetime; it lives on the window's thread, where its
// replies are made and ended. Its destructor drops the copies not begun, lets those in work
// end and joins its threads: their pages go before it.
class PictureScaler : public QObject
{
    Q_OBJECT

public:
    // The copies are kept in folder, made when missing.
    explicit PictureScaler(const QString& folder, QObject* parent = nullptr);
    ~PictureScaler() override;

    // The longest side of the page pictures the program itself makes (the size guideline's).
    // A picture within it is served as it is whatever the page: every picture of a book the
    // program made (a landscape picture on a portrait page, a thumbnail on a page smaller than
    // it) looks as it does, at every zoom.
    static constexpr int PROGRAM_PICTURE_SIDE = 1920;
    // The box a copy of a picture on a page of that size fits: the page; a square of
    // PROGRAM_PICTURE_SIDE when the book gives no page size.
    static QSize boxFor(const QSize& page);
    // The size a picture of that size is served at on a page of that size: its own when it
    // fits the box or PROGRAM_PICTURE_SIDE (or is not known), else the largest that fits the
    // box keeping its aspect ratio, a pixel at least.
    static QSize servedSize(const QSize& picture, const QSize& page);
    // The most pixels of a picture decoded whole for its copy (a format whose decoder cannot
    // reduce it: all but JPEG), the most a side's picture may have; a larger one is not
    // served at all.
    static constexpr qint64 MAX_WHOLE_PIXELS = 100000000;
    // The program's cache folder for the copies.
    static QString defaultFolder();

    // The reply that serves the picture at path, a page of that size showing it, as its copy:
    // the copy kept, or one that ends once the copy is made. Null when it is served as it is
    // (servedSize), or its size cannot be told from its header. A picture
    // that would be decoded whole beyond MAX_WHOLE_PIXELS gets a refused reply.
    QNetworkReply* copyReply(const QString& path, const QSize& page,
        QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
        QObject* parent);

    QString folder() const { return m_folder; }

    // Called on the thread that makes a copy, before it reads the picture at path.
    using Hook = std::function<void(const QString& path)>;
    void setBeforeScaling(Hook hook) { m_beforeScaling = std::move(hook); }

private:
    struct Copy
    {
        // Empty when the picture is served as it is.
        QString key;
        QString path;
        QSize size;
        QByteArray format;
        // Too many pixels to decode whole.
        bool refused = false;
    };
    Copy copyOf(const QString& path, const QSize& page) const;
    void start(const QString& source, const Copy& copy);
    void finish(const QString& key, const QByteArray& bytes, const QByteArray& format);
    // The copy's bytes, written at its path too; empty when the picture cannot be read.
    static QByteArray make(const QString& source, const Copy& copy);
    static QByteArray contentType(const QByteArray& format);

    QString m_folder;
    Hook m_beforeScaling;
    // The replies that wait for each copy in work, by its key.
    QHash<QString, QList<QPointer<PendingPictureReply>>> m_waiting;
    QThreadPool m_pool;
};

#endif
