#include "foundation/PictureScaler.h"

#include "foundation/PendingPictureReply.h"
#include "foundation/PictureReader.h"
#include "foundation/ServedFile.h"
#include "foundation/WQQRefusedNetworkReply.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>

namespace {
// Two copies at a time: a page of photographs fills twice as fast, and no more than two whole
// pictures of the formats that cannot be decoded reduced are in memory at once.
const int THREADS = 2;
const int JPEG_QUALITY = 90;
} // namespace

PictureScaler::PictureScaler(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_folder(folder)
{
    m_pool.setMaxThreadCount(THREADS);
}

PictureScaler::~PictureScaler()
{
    m_pool.clear();
    m_pool.waitForDone();
    // Their pages went first; whatever still waits misses its picture.
    for (const QList<QPointer<PendingPictureReply>>& replies : qAsConst(m_waiting)) {
        for (const QPointer<PendingPictureReply>& reply : replies) {
            if (reply)
                reply->fail();
        }
    }
}

QSize PictureScaler::boxFor(const QSize& page)
{
    return page.isValid() && !page.isEmpty() ? page
                                             : QSize(PROGRAM_PICTURE_SIDE, PROGRAM_PICTURE_SIDE);
}

QSize PictureScaler::servedSize(const QSize& picture, const QSize& page)
{
    const QSize box = boxFor(page);
    const auto fits = [&picture](const QSize& room) {
        return picture.width() <= room.width() && picture.height() <= room.height();
    };
    if (!picture.isValid() || picture.isEmpty() || fits(box)
        || fits(QSize(PROGRAM_PICTURE_SIDE, PROGRAM_PICTURE_SIDE)))
        return picture;
    const QSize fitted = picture.scaled(box, Qt::KeepAspectRatio);
    return QSize(qMax(1, fitted.width()), qMax(1, fitted.height()));
}

QString PictureScaler::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/scaled-pictures");
}

QNetworkReply* PictureScaler::copyReply(const QString& path, const QSize& page,
    QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
{
    const Copy copy = copyOf(path, page);
    if (copy.refused) {
        qWarning("%s is not served: it has more pixels than any picture is decoded with",
            qUtf8Printable(path));
        return new Velbin::Utils::WQQRefusedNetworkReply(operation, request, parent);
    }
    if (copy.key.isEmpty())
        return nullptr;
    // Kept from an earlier showing: served as any picture is (ServedFile), a part at a time.
    ServedFile kept(copy.path);
    if (kept.isServed() && kept.kind() == ContentGate::Kind::Picture)
        return kept.reply(operation, request, parent);
    auto* reply = new PendingPictureReply(operation, request, parent);
    const bool inWork = m_waiting.contains(copy.key);
    m_waiting[copy.key].append(reply);
    if (!inWork)
        start(path, copy);
    return reply;
}

PictureScaler::Copy PictureScaler::copyOf(const QString& path, const QSize& page) const
{
    Copy copy;
    PictureReader picture(path);
    const QSize size = picture.size();
    copy.size = servedSize(size, page);
    if (copy.size == size)
        return copy;
    // Only the JPEG decoder reduces as it decodes; every other reader decodes whole first.
    copy.refused
        = qint64(size.width()) * size.height() > MAX_WHOLE_PIXELS && picture.format() != "jpeg";
    const QFileInfo file(path);
    const QString identity = QStringLiteral("%1\n%2\n%3\n%4x%5")
                                 .arg(file.absoluteFilePath())
                                 .arg(file.size())
                                 .arg(file.lastModified().toMSecsSinceEpoch())
                                 .arg(copy.size.width())
                                 .arg(copy.size.height());
    copy.key = QString::fromLatin1(
        QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex());
    // A photograph stays a JPEG; any other picture becomes a PNG, which keeps what it is
    // drawn with (transparency, a palette's exact colours).
    copy.format = picture.format() == "jpeg" ? QByteArrayLiteral("jpeg") : QByteArrayLiteral("png");
    copy.path = m_folder + QLatin1Char('/') + copy.key
        + (copy.format == "jpeg" ? QStringLiteral(".jpg") : QStringLiteral(".png"));
    return copy;
}

void PictureScaler::start(const QString& source, const Copy& copy)
{
    const Hook before = m_beforeScaling;
    m_pool.start([this, source, copy, before] {
        if (before)
            before(source);
        const QByteArray bytes = make(source, copy);
        QMetaObject::invokeMethod(
            this,
            [this, key = copy.key, bytes, format = copy.format] { finish(key, bytes, format); },
            Qt::QueuedConnection);
    });
}

void PictureScaler::finish(const QString& key, const QByteArray& bytes, const QByteArray& format)
{
    const QList<QPointer<PendingPictureReply>> replies = m_waiting.take(key);
    for (const QPointer<PendingPictureReply>& reply : replies) {
        if (!reply)
            continue;
        if (bytes.isEmpty())
            reply->fail();
        else
            reply->deliver(bytes, contentType(format));
    }
}

QByteArray PictureScaler::make(const QString& source, const Copy& copy)
{
    PictureReader picture(source);
    if (!picture.canRead()) {
        qWarning(
            "No scaled copy of %s: %s", qUtf8Printable(source), qUtf8Printable(picture.refusal()));
        return QByteArray();
    }
    QImageReader& reader = picture.reader();
    // The engine shows a picture's pixels as they are stored, whatever its header says of
    // their orientation: so does the copy.
    reader.setAutoTransform(false);
    if (reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(copy.size);
    QImage image = picture.read();
    if (image.isNull()) {
        qWarning("No scaled copy of %s: %s", qUtf8Printable(source),
            qUtf8Printable(reader.errorString()));
        return QByteArray();
    }
    if (image.size() != copy.size)
        image = image.scaled(copy.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, copy.format);
    if (copy.format == "jpeg")
        writer.setQuality(JPEG_QUALITY);
    if (!writer.write(image))
        return QByteArray();
    // Kept for the next showing; a copy that cannot be kept is served all the same.
    QDir().mkpath(QFileInfo(copy.path).absolutePath());
    QSaveFile kept(copy.path);
    if (!kept.open(QIODevice::WriteOnly) || kept.write(bytes) != bytes.size() || !kept.commit())
        qWarning("The scaled copy of %s is not kept at %s", qUtf8Printable(source),
            qUtf8Printable(copy.path));
    return bytes;
}

QByteArray PictureScaler::contentType(const QByteArray& format)
{
    return format == "jpeg" ? QByteArrayLiteral("image/jpeg") : QByteArrayLiteral("image/png");
}
