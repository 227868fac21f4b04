#include "foundation/ImageUtils.h"

#include "foundation/AreaReducer.h"
#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"
#include "foundation/GreyLevels.h"
#include "foundation/ImageBuffers.h"
#include "foundation/JpegReader.h"
#include "foundation/JpegWriter.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"
#include "foundation/PngWriter.h"
#include "foundation/PpmReader.h"
#include "foundation/QFileUtils.h"
#include "foundation/ServedFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QSize>

#include <climits>

WQ_DECLARE_LOGGER("ImageUtils")

namespace Velbin {

const QString ImageUtils::GIF_EXTENSION = QStringLiteral("gif");
const QString ImageUtils::JPG_EXTENSION = QStringLiteral("jpg");
const QString ImageUtils::JPEG_EXTENSION = QStringLiteral("jpeg");
const QString ImageUtils::PNG_EXTENSION = QStringLiteral("png");
const QString ImageUtils::TIF_EXTENSION = QStringLiteral("tif");
const QString ImageUtils::TIFF_EXTENSION = QStringLiteral("tiff");
const QString ImageUtils::BMP_EXTENSION = QStringLiteral("bmp");
const QString ImageUtils::PPM_EXTENSION = QStringLiteral("ppm");
const QString ImageUtils::SVG_EXTENSION = QStringLiteral("svg");

namespace {

const int MAX_IMAGE_SIDE = 1920;
// Page artwork needs more than this many pixels on at least one side.
const int MIN_USABLE_SIDE = 399;

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

const QByteArray JPEG_SIGNATURE("\xFF\xD8\xFF");
const QByteArray PNG_SIGNATURE("\x89PNG\r\n\x1A\n");
const QByteArray BMP_SIGNATURE("BM");

// The end-of-image marker follows the start of the last scan; entropy-coded data never holds
// the marker's bytes, and an embedded thumbnail ends before the main image's scans.
bool isJpegComplete(const QByteArray& bytes)
{
    // Most files end with the end-of-image marker: every scan before it is closed then, and
    // only an image without any scan is incomplete. Found at once, where the search for the
    // last scan would read the whole file.
    if (bytes.endsWith(QByteArrayLiteral("\xFF\xD9")))
        return bytes.indexOf(QByteArrayLiteral("\xFF\xDA")) >= 0;
    const int lastScan = bytes.lastIndexOf(QByteArrayLiteral("\xFF\xDA"));
    return lastScan >= 0 && bytes.indexOf(QByteArrayLiteral("\xFF\xD9"), lastScan + 2) >= 0;
}

bool isPngComplete(const QByteArray& bytes)
{
    return bytes.lastIndexOf(QByteArrayLiteral("IEND"))
        > bytes.lastIndexOf(QByteArrayLiteral("IDAT"));
}

quint32 littleEndian(const QByteArray& bytes, int at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// The pixel data starts inside the file and, when it is not compressed, ends inside it too;
// bytes are the first BMP_HEADER_SIZE of the file (or all of a shorter one).
const int BMP_HEADER_SIZE = 34;
bool isBmpComplete(const QByteArray& bytes, qint64 size)
{
    if (size < 26)
        return false;
    const qint64 offset = littleEndian(bytes, 10, 4);
    if (offset >= size)
        return false;
    const quint32 header = littleEndian(bytes, 14, 4);
    qint64 width = 0;
    qint64 height = 0;
    qint64 depth = 0;
    quint32 compression = 0;
    if (header == 12) {
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        depth = littleEndian(bytes, 24, 2);
    } else if (header >= 40 && size >= 34) {
        width = qint32(littleEndian(bytes, 18, 4));
        height = qAbs(qint64(qint32(littleEndian(bytes, 22, 4))));
        depth = littleEndian(bytes, 28, 2);
        compression = littleEndian(bytes, 30, 4);
    } else {
        return true;
    }
    // Uncompressed rows (BI_RGB, BI_BITFIELDS) are padded to four bytes.
    if ((compression != 0 && compression != 3) || width <= 0 || depth <= 0)
        return true;
    const qint64 rowBytes = (width * depth + 31) / 32 * 4;
    return height <= (size - offset) / rowBytes;
}

// How much of a file is read at a time to find what tells that it is whole: a file that is
// whole tells it near its start and its end, and is not read further.
const qint64 LOOKED_AT = 64 * 1024;
// The most of a file that is searched for what tells that it is whole, where its ends do not
// tell: the search runs where it is asked, the application's thread among them. No picture
// has tens of megabytes before its first scan, and a larger file whose ends do not tell is
// left to its decoder, on the picture worker, which finds where it is cut short.
const qint64 SEARCHED = qint64(64) << 20;

QByteArray readAt(QFile& file, qint64 at, qint64 count)
{
    return file.seek(at) ? file.read(count) : QByteArray();
}

// Whether the file is whole, where its ends tell it: a JPEG file closed by its end-of-image
// marker is whole when a scan starts anywhere in it (looked for from the start), a PNG file
// whose last chunks hold its end chunk is whole when no image data follows it. -1 where the
// ends do not tell.
int completeByItsEnds(QFile& file, const QByteArray& head, qint64 size)
{
    if (head.startsWith(JPEG_SIGNATURE)) {
        if (size < 2 || readAt(file, size - 2, 2) != QByteArrayLiteral("\xFF\xD9"))
            return -1;
        // Blocks overlapping by a byte, so that no marker falls between two.
        for (qint64 at = 0; at < qMin(size, SEARCHED); at += LOOKED_AT - 1) {
            const QByteArray block = readAt(file, at, LOOKED_AT);
            if (block.contains(QByteArrayLiteral("\xFF\xDA")))
                return 1;
            if (block.size() < LOOKED_AT)
                break;
        }
        return 0;
    }
    if (head.startsWith(PNG_SIGNATURE)) {
        const qint64 from = qMax<qint64>(0, size - LOOKED_AT);
        const QByteArray tail = readAt(file, from, size - from);
        // The last end chunk of the file lies in its tail, and so does any image data after it.
        const int end = tail.lastIndexOf(QByteArrayLiteral("IEND"));
        if (end < 0)
            return -1;
        return tail.lastIndexOf(QByteArrayLiteral("IDAT")) < end ? 1 : 0;
    }
    if (head.startsWith(BMP_SIGNATURE)) {
        const QByteArray header = readAt(file, 0, BMP_HEADER_SIZE);
        if (header.size() < qMin<qint64>(size, BMP_HEADER_SIZE))
            return 0;
        return isBmpComplete(header, size) ? 1 : 0;
    }
    return -1;
}

#ifdef STORIOLA_WITH_TESTS
QMutex s_observerMutex;
ImageUtils::DecodeObserver s_decodeObserver;
ImageUtils::EncodeObserver s_encodeObserver;
#endif

#ifdef STORIOLA_WITH_TESTS
// Calls the observer a test has set, if any, outside the lock.
template <typename Observer, typename Value>
void tellObserver(const Observer& stored, const Value& value)
{
    Observer observer;
    {
        QMutexLocker locker(&s_observerMutex);
        observer = stored;
    }
    if (observer)
        observer(value);
}
#endif

// Every decoding and encoding of pixels is told here first (to a test's observer; nothing in
// a build without the tests).
void noteDecode([[maybe_unused]] const QString& path)
{
#ifdef STORIOLA_WITH_TESTS
    tellObserver(s_decodeObserver, path);
#endif
}

void noteEncode([[maybe_unused]] const QSize& size)
{
#ifdef STORIOLA_WITH_TESTS
    tellObserver(s_encodeObserver, size);
#endif
}

// The picture of the file, through the one reader of pictures: null, with the reason in the
// log, when it refuses the file (no regular file, or a format whose reader could reach out).
bool isReadable(PictureReader& picture, const QString& path)
{
    if (picture.canRead())
        return true;
    // A missing picture is no news.
    if (QFileInfo::exists(path))
        logger().warn(QStringLiteral("Picture %1 is not read: %2").arg(path, picture.refusal()));
    return false;
}

QImage decode(PictureReader& picture, const QString& path)
{
    if (!isReadable(picture, path))
        return QImage();
    noteDecode(path);
    return picture.read();
}

// Read through the one reader of pictures (PictureReader), which decides the format from the
// file's bytes: a JPEG is then decoded by the library itself (see JpegReader), reduced by the
// decoder where atLeast allows; a binary PPM by PpmReader (reduced from its rows when a
// smaller size is asked for); anything else by the toolkit's reader of its format. Large
// pictures are decoded one after another: their memory comes from buffers (the shared cache
// when none is given), so that it serves again. scaledSize, when valid, is the size the result
// must have; a PPM reduced to it comes in the form given.
QImage readByContent(const QString& absolutePath, const QSize& scaledSize = QSize(),
    const QSize& atLeast = QSize(), ImageBuffers* buffers = nullptr,
    AreaReducer::Result form = AreaReducer::Result::Rgb32)
{
    if (!buffers)
        buffers = &ImageBuffers::shared();
    PictureReader picture(absolutePath);
    if (!isReadable(picture, absolutePath))
        return QImage();
    noteDecode(absolutePath);
    if (picture.format() == "jpeg") {
        QImage image
            = JpegReader::read(absolutePath, scaledSize.isValid() ? scaledSize : atLeast, buffers);
        if (!image.isNull()) {
            if (scaledSize.isValid() && image.size() != scaledSize)
                image = image.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return image;
        }
    }
    if (picture.format() == "ppm" && PpmReader::isPpm(absolutePath)) {
        // Reduced as its rows are read: never whole in memory.
        if (scaledSize.isValid()) {
            const QImage reduced = PpmReader::readReduced(absolutePath, scaledSize, nullptr, form);
            if (!reduced.isNull())
                return reduced;
        }
        QImage image = PpmReader::read(absolutePath, buffers);
        if (!image.isNull()) {
            if (scaledSize.isValid() && image.size() != scaledSize)
                image = image.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return image;
        }
    }
    QImageReader& reader = picture.reader();
    const bool readerScales
        = scaledSize.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize);
    if (readerScales)
        reader.setScaledSize(scaledSize);
    // The readers decode into an image of their size and format when given one.
    QImage image;
    if (!readerScales)
        image = buffers->take(reader.size(), QImage::Format_RGB32);
    if (!picture.read(&image))
        return QImage();
    // As the toolkit's reader scales for a format whose decoder cannot.
    if (scaledSize.isValid() && !readerScales && image.size() != scaledSize)
        image = image.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// The toolkit's writer takes the PNG pictures that PngWriter does not (palettes, grey levels)
// at zlib's level 4, the first of its lazy matching: it takes level (100 - quality) * 9 / 91.
const int TOOLKIT_PNG_LEVEL = 4;
const int PNG_QUALITY = 100 - (TOOLKIT_PNG_LEVEL * 91 + 8) / 9;

// Rounds halves up; a very thin image keeps at least one pixel across.
int reducedSide(int side, double ratio)
{
    return qMax(1, qRound(side / ratio));
}

QImage loadSide(const QString& path, const QSize& target)
{
    if (path.isEmpty())
        return QImage();
    return ImageUtils::getContentSpecificScaledQImage(path, target);
}

QImage whiteImage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

bool ImageUtils::isImageResolutionAllowed(int width, int height)
{
    return width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE;
}

bool ImageUtils::isImageFileExtension(const QString& text)
{
    for (const QString* extension : { &GIF_EXTENSION, &JPG_EXTENSION, &JPEG_EXTENSION,
             &PNG_EXTENSION, &BMP_EXTENSION, &SVG_EXTENSION }) {
        if (text.endsWith(*extension, Qt::CaseSensitive))
            return true;
    }
    return false;
}

QString ImageUtils::getOutputImageFormat(const QString& fileName)
{
    for (const QString* extension :
        { &JPG_EXTENSION, &JPEG_EXTENSION, &PPM_EXTENSION, &TIFF_EXTENSION, &TIF_EXTENSION }) {
        if (fileName.endsWith(*extension, Qt::CaseInsensitive))
            return JPG_EXTENSION;
    }
    return PNG_EXTENSION;
}

QString ImageUtils::getSupportedInputImageFormatFilter()
{
    //: Keep the patterns in brackets as they are.
    return QCoreApplication::translate(
        "Velbin::ImageUtils", "Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)");
}

QString ImageUtils::getCoverImageFilterForKidsBook()
{
    //: Keep the patterns in brackets as they are.
    return QCoreApplication::translate(
        "Velbin::ImageUtils", "Images (*.png *.jpg *.jpeg *.bmp *.pdf)");
}

QString ImageUtils::getSupportedSingleImageFormatFilter()
{
    //: Keep the patterns in brackets as they are.
    return QCoreApplication::translate("Velbin::ImageUtils", "Images (*.png *.jpg *.jpeg *.bmp)");
}

QString ImageUtils::getPDFFilter()
{
    //: Keep the patterns in brackets as they are.
    return QCoreApplication::translate("Velbin::ImageUtils", "PDF Files (*.pdf)");
}

QImage ImageUtils::getContentSpecificQImage(const QString& path)
{
    return readByContent(absolute(path));
}

QImage ImageUtils::getContentSpecificScaledQImage(
    const QString& path, const QSize& target, AreaReducer::Result form)
{
    const QString file = absolute(path);
    const QSize size = getImageDimension(file);
    if (size.width() <= 0 || size.height() <= 0)
        return readByContent(file);
    if (size.width() <= target.width() && size.height() <= target.height())
        return readByContent(file);
    // The reduction happens in the decoder, so a large file is never decoded whole.
    const double ratio = size.width() > size.height() ? double(size.width()) / target.width()
                                                      : double(size.height()) / target.height();
    return readByContent(file,
        QSize(reducedSide(size.width(), ratio), reducedSide(size.height(), ratio)), QSize(),
        nullptr, form);
}

QImage ImageUtils::getContentSpecificScaledQImage(
    const QString& path, qint64 side, AreaReducer::Result form)
{
    const int square = static_cast<int>(side);
    return getContentSpecificScaledQImage(path, QSize(square, square), form);
}

QImage ImageUtils::getReducibleQImage(
    const QString& path, const QSize& atLeast, ImageBuffers* buffers)
{
    return readByContent(absolute(path), QSize(), atLeast, buffers);
}

QByteArray ImageUtils::encodeImage(const QImage& image, const QByteArray& format, int bandRows)
{
    noteEncode(image.size());
    QByteArray bytes;
    // Room for the picture uncompressed, so that the file is never copied as it grows: pages
    // of it never written are never touched.
    bytes.reserve(
        int(qMin<qint64>(qint64(image.width()) * image.height() * 4 + 4096, INT_MAX / 2)));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!saveImage(image, &buffer, format, bandRows))
        return QByteArray();
    return bytes;
}

QByteArray ImageUtils::encodeRows(const QSize& size, int dotsPerMeterX, int dotsPerMeterY,
    const QByteArray& format, const std::function<bool(const RowSink& sink)>& produce)
{
    if (!encodesRows(format) || size.isEmpty())
        return QByteArray();
    noteEncode(size);
    QByteArray bytes;
    // As encodeImage: room for the picture uncompressed, touched only as far as it is written.
    bytes.reserve(int(qMin<qint64>(qint64(size.width()) * size.height() * 4 + 4096, INT_MAX / 2)));
    for (const auto components : { JpegWriter::Components::Grey, JpegWriter::Components::Colour }) {
        const bool grey = components == JpegWriter::Components::Grey;
        // Emptied, its room kept.
        bytes.resize(0);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        JpegWriter::Rows rows(size, dotsPerMeterX, dotsPerMeterY, &buffer, components);
        bool written = true;
        bool coloured = false;
        const bool all = produce([&](const GreyLevels::Row& row) {
            if (coloured
                || (grey && !row.levels && !GreyLevels::isGreyRow(row.pixels, size.width()))) {
                coloured = true;
                return false;
            }
            written = rows.add(row) && written;
            return true;
        });
        if (coloured)
            continue;
        if (!all || !written || !rows.finish())
            return QByteArray();
        return bytes;
    }
    return QByteArray();
}

bool ImageUtils::encodesRows(const QByteArray& format)
{
    return (format == "jpg" || format == "jpeg") && JpegWriter::Rows::available();
}

bool ImageUtils::saveImage(
    const QImage& image, QIODevice* device, const QByteArray& format, int bandRows)
{
    if (image.isNull())
        return false;
    if (format == "png" && PngWriter::takes(image.format()))
        return PngWriter::write(image, device, bandRows);
    if ((format == "jpg" || format == "jpeg") && JpegWriter::takes(image))
        return JpegWriter::write(image, device);
    QImageWriter writer(device, format);
    if (format == "png")
        writer.setQuality(PNG_QUALITY);
    // Tables made for the picture, as JpegWriter writes the pictures it takes.
    if (format == "jpg" || format == "jpeg")
        writer.setOptimizedWrite(true);
    return writer.write(image);
}

bool ImageUtils::saveImage(const QImage& image, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = saveImage(image, &file, formatOfPath(path));
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QByteArray ImageUtils::formatOfPath(const QString& path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
}

QSize ImageUtils::getImageDimension(const QString& path)
{
    return PictureReader(absolute(path)).size();
}

QImage ImageUtils::getContentSpecificScaledQImageDPS(
    const QString& leftPath, const QString& rightPath, qint64 width, qint64 height)
{
    if ((leftPath.isEmpty() && rightPath.isEmpty()) || width <= 0 || height <= 0)
        return QImage();
    const QSize box(static_cast<int>(width), static_cast<int>(height));
    return composeSpread(loadSide(leftPath, box), loadSide(rightPath, box), box);
}

QImage ImageUtils::composeSpread(QImage left, QImage right, const QSize& box)
{
    if ((left.isNull() && right.isNull()) || box.isEmpty())
        return QImage();
    if (left.isNull())
        left = whiteImage(right.size());
    if (right.isNull())
        right = whiteImage(left.size());
    left = left.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    right = right.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    const int canvasHeight = qMax(left.height(), right.height());
    QImage canvas = whiteImage(QSize(left.width() + right.width(), canvasHeight));
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, (canvasHeight - left.height()) / 2, left);
    painter.drawImage(left.width(), (canvasHeight - right.height()) / 2, right);
    painter.end();
    return canvas;
}

bool ImageUtils::isWithinPixelLimit(const QSize& size)
{
    return size.width() > 0 && size.height() > 0
        && qint64(size.width()) * qint64(size.height()) <= MAX_PAGE_PIXELS;
}

int ImageUtils::getImageValidationStatus(const QString& path)
{
    if (path.isEmpty())
        return ImagePathEmpty;
    if (!QFileInfo::exists(path))
        return ImageMissing;
    if (!isImageDataComplete(path))
        return ImageUnreadable;
    const QString file = absolute(path);
    PictureReader picture(file);
    if (!isReadable(picture, file) || !picture.reader().canRead())
        return ImageUnreadable;
    QSize size = picture.size();
    // A format whose header does not tell the size is decoded to learn it.
    if (!size.isValid()) {
        const QImage image = decode(picture, file);
        if (image.isNull())
            return ImageUnreadable;
        size = image.size();
    }
    if (size.width() <= 0 || size.height() <= 0)
        return ImageUnreadable;
    if (!isWithinPixelLimit(size))
        return ImageTooLarge;
    if (size.width() > MIN_USABLE_SIDE || size.height() > MIN_USABLE_SIDE)
        return ImageValid;
    return ImageTooSmall;
}

QSize ImageUtils::thumbnailSize(const QSize& size)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= THUMBNAIL_FILE_SIDE && height <= THUMBNAIL_FILE_SIDE)
        return size;
    const double ratio = (width > height ? width : height) / double(THUMBNAIL_FILE_SIDE);
    // As the toolkit's scaling into the box sizes its result.
    const QSize box(qRound(width / ratio), qRound(height / ratio));
    const QSize scaled = size.scaled(box, Qt::KeepAspectRatio);
    return QSize(qMax(scaled.width(), 1), qMax(scaled.height(), 1));
}

QImage ImageUtils::thumbnailImage(const QImage& image, ImageBuffers* buffers)
{
    const QSize size = thumbnailSize(image.size());
    if (size == image.size())
        return image;
    // An opaque picture is reduced by the program's own reduction, a third of the toolkit's
    // cost; one with transparency by the toolkit.
    if (image.format() == QImage::Format_RGB32) {
        const QImage reduced = AreaReducer::reduced(image, size, buffers);
        if (!reduced.isNull())
            return reduced;
    }
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool ImageUtils::writeThumbnail(const QImage& image, const QString& path)
{
    const QString thumbPath = QFileUtils::getThumbFileName(path);
    // Written beside its image and nowhere else, whatever a link of that name points to.
    if (image.isNull() || !PathUtils::isInsideFolder(QFileInfo(path).absolutePath(), thumbPath))
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)
        || !saveImage(thumbnailImage(image), &buffer, formatOfPath(thumbPath)))
        return false;
    // Replaced whole: a view may be reading the thumbnail meanwhile.
    if (!QFileUtils::writeBytesAtomically(thumbPath, bytes, QFileInfo(path).absolutePath()))
        return false;
    // A thumbnail that already held these bytes was left alone; its time must still say that
    // it is as new as its picture.
    QFile written(thumbPath);
    return written.open(QIODevice::Append)
        && written.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

QString ImageUtils::upToDateThumbnail(const QString& imagePath)
{
    if (imagePath.isEmpty())
        return QString();
    const QFileInfo image(imagePath);
    const QFileInfo thumb(QFileUtils::getThumbFileName(imagePath));
    if (!image.isFile() || !thumb.isFile() || thumb.size() == 0)
        return QString();
    if (thumb.lastModified() < image.lastModified())
        return QString();
    // Read in place of its picture only as what the program would have made of it.
    const ServedFile served(thumb.absoluteFilePath());
    if (!served.isServed() || served.kind() != ContentGate::Kind::Picture
        || !thumbnailMisfit(imagePath, thumb.absoluteFilePath(), served).isEmpty())
        return QString();
    return thumb.absoluteFilePath();
}

QString ImageUtils::thumbnailMisfit(
    const QString& imagePath, const QString& thumbPath, const ServedFile& thumb)
{
    // A book may carry any file under a thumbnail's name: it stands for its picture only as
    // what the program itself writes there, never for a picture the program would not serve.
    const ServedFile picture(imagePath);
    if (!picture.isServed() || picture.kind() != ContentGate::Kind::Picture)
        return QStringLiteral("its picture is not served either");
    QByteArray written = formatOfPath(thumbPath);
    if (written == "jpg")
        written = "jpeg";
    if (PictureReader::formatOf(thumb.file()->peek(PictureReader::HEAD_SIZE)) != written)
        return QStringLiteral("it is not in the format the program writes a thumbnail in");
    const QSize made = thumbnailSize(picture.pictureSize());
    const QSize size = thumb.pictureSize();
    if (size.width() > made.width() || size.height() > made.height())
        return QStringLiteral("it measures %1 x %2, more than the program makes of its picture "
                              "(%3 x %4)")
            .arg(size.width())
            .arg(size.height())
            .arg(made.width())
            .arg(made.height());
    return QString();
}

QImage ImageUtils::getPreviewQImage(const QString& imagePath, const QSize& box)
{
    const QString thumb = upToDateThumbnail(imagePath);
    if (!thumb.isEmpty()) {
        const QImage preview = getContentSpecificScaledQImage(thumb, box);
        if (!preview.isNull())
            return preview;
    }
    return getContentSpecificScaledQImage(imagePath, box);
}

#ifdef STORIOLA_WITH_TESTS
ImageUtils::DecodeObserver ImageUtils::setDecodeObserver(DecodeObserver observer)
{
    QMutexLocker locker(&s_observerMutex);
    DecodeObserver previous = std::move(s_decodeObserver);
    s_decodeObserver = std::move(observer);
    return previous;
}

ImageUtils::EncodeObserver ImageUtils::setEncodeObserver(EncodeObserver observer)
{
    QMutexLocker locker(&s_observerMutex);
    EncodeObserver previous = std::move(s_encodeObserver);
    s_encodeObserver = std::move(observer);
    return previous;
}
#endif

bool ImageUtils::isImageDataComplete(const QString& path)
{
    const QFileInfo info(absolute(path));
    // A pipe or a device is left to the reader, which refuses it without opening it.
    if (info.exists() && !info.isFile())
        return true;
    QFile file;
    if (!PathUtils::openRegularFile(file, info.absoluteFilePath()))
        return false;
    const qint64 size = file.size();
    // Nor is a file larger than any picture searched: the reader refuses it unread.
    if (size == 0 || size > FileLimits::PICTURE_BYTES)
        return true;
    // Only these formats are looked at: the file is not read for any other (a rendered PDF
    // page is 25 MB).
    const QByteArray head = file.peek(PNG_SIGNATURE.size());
    if (!head.startsWith(JPEG_SIGNATURE) && !head.startsWith(PNG_SIGNATURE)
        && !head.startsWith(BMP_SIGNATURE))
        return true;
    // Read at its ends only where they tell: mapping a page picture's file whole costs more
    // than the decision (the image worker and the page's checks each ask it).
    const int byItsEnds = completeByItsEnds(file, head, size);
    if (byItsEnds >= 0)
        return byItsEnds == 1;
    if (size > SEARCHED)
        return true;
    const uchar* mapped = file.map(0, size);
    const QByteArray bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                 int(qMin<qint64>(size, INT_MAX)))
                                    : file.readAll();
    if (bytes.startsWith(JPEG_SIGNATURE))
        return isJpegComplete(bytes);
    return isPngComplete(bytes);
}

} // namespace Velbin
