#include "model/ImageReplacement.h"

#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "model/ImageElement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSize>

WQ_DECLARE_LOGGER("ImageReplacement")

// The texts are the image manager's: they keep its translations.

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
    const QSize oldSize = ImageUtils::getImageDimension(m_original);
    const QSize newSize = ImageUtils::getImageDimension(image);
    if (!newSize.isValid() || newSize.isEmpty()) {
        QImageReader reader(image);
        reader.setDecideFormatFromContent(true);
        if (reader.read().isNull() && reader.error() != QImageReader::UnknownError)
            m_readError = reader.errorString();
        else
            m_readError = QCoreApplication::translate(
                "ImageManagerDock", "its width and height are unknown");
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
    QFile::remove(backupPath());
    return true;
}

QString ImageReplacement::backupPath() const
{
    return m_original + QStringLiteral(".temp");
}

bool ImageReplacement::replaceFile(const QString& image)
{
    const QString backup = backupPath();
    QFile::remove(backup);
    if (!QFile::copy(m_original, backup)) {
        logger().warn(QStringLiteral("Cannot backup the old image file. Image replace failed"));
        emit failed(QCoreApplication::translate(
            "ImageManagerDock", "Can not backup the current image file. Image replace failed."));
        return false;
    }
    if (!QFile::remove(m_original)) {
        logger().warn(QStringLiteral("Cannot remove the old image file. Image replace failed."));
        emit failed(QCoreApplication::translate(
            "ImageManagerDock", "Can not remove the current image file. Image replace failed."));
        return false;
    }
    if (!QFile::copy(image, m_original)) {
        logger().warn(
            QStringLiteral("Cannot copy selected file to new location. Image replace failed."));
        emit failed(QCoreApplication::translate("ImageManagerDock",
            "Can not copy selected file to new location. Image replace failed."));
        restoreBackup();
        return false;
    }
    // The thumbnail goes only once the new image is in place: a failed copy keeps both.
    const QString thumb = QFileUtils::getThumbFileName(m_original);
    // A thumbnail that was never made is no failure.
    if (QFileInfo::exists(thumb) && !QFile::remove(thumb)) {
        logger().warn(
            QStringLiteral("Cannot remove the old thumb image file. Image delete failed."));
        emit failed(QCoreApplication::translate("ImageManagerDock",
            "Can not replace the current image thumb file. Image remove failed."));
    }
    return true;
}

void ImageReplacement::restoreBackup()
{
    const QString backup = backupPath();
    // A rename needs no room on the disk; a file left in the original's place goes first.
    QFile::remove(m_original);
    if (QFile::rename(backup, m_original))
        return;
    logger().error(QStringLiteral("The old image could not be restored from %1").arg(backup));
    emit failed(QCoreApplication::translate(
        "ImageManagerDock", "The current image could not be restored. It is kept as %1.")
                    .arg(QDir::toNativeSeparators(backup).toHtmlEscaped()));
}

} // namespace Velbin
