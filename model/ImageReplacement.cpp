#include "model/ImageReplacement.h"

#include "foundation/FileLimits.h"
#include "foundation/FileTransaction.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"
#include "foundation/QFileUtils.h"
#include "model/ImageElement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSize>

WQ_DECLARE_LOGGER("ImageReplacement")

namespace Velbin {

ImageReplacement::ImageReplacement(
    const QString& bookFolder, const QString& original, QObject* parent)
    : QObject(parent)
    , m_bookFolder(bookFolder)
    , m_original(original)
{ }

bool ImageReplacement::isInsideBook() const
{
    return !m_bookFolder.isEmpty() && PathUtils::isInsideFolder(m_bookFolder, m_original);
}

ImageReplacement::Check ImageReplacement::check(const QString& image)
{
    m_readError.clear();
    // The author's choice is not read at all when it is a named pipe: its open would wait for
    // a writer for ever.
    if (PathUtils::isSpecialFile(image)) {
        m_readError = tr("it is not a regular file");
        return UNREADABLE;
    }
    const QSize oldSize = ImageUtils::getImageDimension(m_original);
    const QSize newSize = ImageUtils::getImageDimension(image);
    if (!newSize.isValid() || newSize.isEmpty()) {
        PictureReader picture(image);
        if (!picture.canRead())
            m_readError = picture.refusal();
        else if (picture.read().isNull() && picture.reader().error() != QImageReader::UnknownError)
            m_readError = picture.reader().errorString();
        else
            m_readError = tr("its width and height are unknown");
        return UNREADABLE;
    }
    if (!ImageUtils::isImageResolutionAllowed(newSize.width(), newSize.height()))
        return TOO_LARGE;
    const double oldRatio = oldSize.height() > 0 ? double(oldSize.width()) / oldSize.height() : 1.0;
    const double newRatio = double(newSize.width()) / newSize.height();
    return qAbs(oldRatio - newRatio) > 0.001 ? OTHER_ASPECT : ACCEPTED;
}

bool ImageReplacement::replace(const QString& image)
{
    if (!replaceFile(image))
        return false;
    const QImage replaced = ImageUtils::getContentSpecificQImage(m_original);
    if (replaced.isNull())
        logger().error(QStringLiteral(
            "Image failed to load while creating the thumb version of replaced image"));
    else
        ImageElement::createImageThumbVersion(replaced, m_original);
    return true;
}

bool ImageReplacement::replaceFile(const QString& image)
{
    // The new image is written whole beside the original and put in its place in one step:
    // the original stays as it was unless the new one is in place.
    QByteArray bytes;
    FileTransaction save(QFileInfo(m_original).absolutePath());
    if (!FileLimits::read(image, FileLimits::PICTURE_BYTES, &bytes)
        || !save.stage(m_original, bytes) || !save.commit()) {
        logger().warn(
            QStringLiteral("Cannot copy selected file to new location. Image replace failed."));
        emit failed(
            tr("Cannot copy the selected file to its new place; the image was not replaced."));
        return false;
    }
    // The thumbnail goes only once the new image is in place: a failed copy keeps both.
    const QString thumb = QFileUtils::getThumbFileName(m_original);
    // A thumbnail that was never made is no failure.
    if (QFileInfo::exists(thumb) && !QFile::remove(thumb)) {
        logger().warn(
            QStringLiteral("Cannot remove the old thumb image file. Image delete failed."));
        emit failed(tr("The image was replaced, but its old thumbnail could not be removed."));
    }
    return true;
}

} // namespace Velbin
