#include "foundation/ImageUtils.h"

#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSize>

#include <climits>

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

// The pixel data starts inside the file and, when it is not compressed, ends inside it too.
bool isBmpComplete(const QByteArray& bytes)
{
    const qint64 size = bytes.size();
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

QImage readByContent(const QString& absolutePath, const QSize& scaledSize = QSize())
{
    QImageReader reader(absolutePath);
    reader.setDecideFormatFromContent(true);
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    return reader.read();
}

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
    if (fileName.endsWith(GIF_EXTENSION, Qt::CaseInsensitive))
        return GIF_EXTENSION;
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

QImage ImageUtils::getContentSpecificScaledQImage(const QString& path, const QSize& target)
{
    const QString file = absolute(path);
    const QSize size = QImageReader(file).size();
    if (size.width() <= 0 || size.height() <= 0)
        return QImageReader(file).read();
    if (size.width() <= target.width() && size.height() <= target.height())
        return readByContent(file);
    // The reduction happens in the decoder, so a large file is never decoded whole.
    const double ratio = size.width() > size.height() ? double(size.width()) / target.width()
                                                      : double(size.height()) / target.height();
    return readByContent(
        file, QSize(reducedSide(size.width(), ratio), reducedSide(size.height(), ratio)));
}

QImage ImageUtils::getContentSpecificScaledQImage(const QString& path, qint64 side)
{
    const int square = static_cast<int>(side);
    return getContentSpecificScaledQImage(path, QSize(square, square));
}

QSize ImageUtils::getImageDimension(const QString& path)
{
    return QImageReader(absolute(path)).size();
}

QImage ImageUtils::getContentSpecificScaledQImageDPS(
    const QString& leftPath, const QString& rightPath, qint64 width, qint64 height)
{
    if ((leftPath.isEmpty() && rightPath.isEmpty()) || width <= 0 || height <= 0)
        return QImage();
    const QSize box(static_cast<int>(width), static_cast<int>(height));
    QImage left = loadSide(leftPath, box);
    QImage right = loadSide(rightPath, box);
    if (left.isNull() && right.isNull())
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

int ImageUtils::getImageValidationStatus(const QString& path)
{
    if (path.isEmpty())
        return ImagePathEmpty;
    if (!QFileInfo::exists(path))
        return ImageMissing;
    if (!isImageDataComplete(path))
        return ImageUnreadable;
    const QImage image = getContentSpecificQImage(path);
    if (image.isNull())
        return ImageUnreadable;
    if (image.width() > MIN_USABLE_SIDE || image.height() > MIN_USABLE_SIDE)
        return ImageValid;
    return ImageTooSmall;
}

bool ImageUtils::writeThumbnail(const QImage& image, const QString& path)
{
    const int thumbnailSide = 1000;
    const QString thumbPath = QFileUtils::getThumbFileName(path);
    // Written beside its image and nowhere else, whatever a link of that name points to.
    if (!PathUtils::isInsideFolder(QFileInfo(path).absolutePath(), thumbPath)
        || !image.save(thumbPath))
        return false;
    const int width = image.width();
    const int height = image.height();
    if (width > thumbnailSide || height > thumbnailSide) {
        const double ratio = (width > height ? width : height) / double(thumbnailSide);
        image
            .scaled(QSize(qRound(width / ratio), qRound(height / ratio)), Qt::KeepAspectRatio,
                Qt::SmoothTransformation)
            .save(thumbPath);
    }
    return true;
}

bool ImageUtils::isImageDataComplete(const QString& path)
{
    const QFileInfo info(absolute(path));
    // A pipe or a device can be read only once: by the decoder.
    if (info.exists() && !info.isFile())
        return true;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size == 0)
        return true;
    const uchar* mapped = file.map(0, size);
    const QByteArray bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                 int(qMin<qint64>(size, INT_MAX)))
                                    : file.readAll();
    if (bytes.startsWith(JPEG_SIGNATURE))
        return isJpegComplete(bytes);
    if (bytes.startsWith(PNG_SIGNATURE))
        return isPngComplete(bytes);
    if (bytes.startsWith(BMP_SIGNATURE))
        return isBmpComplete(bytes);
    return true;
}

} // namespace Velbin
