#include "model/ThumbnailFile.h"

#include "foundation/FileTransaction.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/UnsavedFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>

WQ_DECLARE_LOGGER("FixedLayoutBook.Layout")

namespace Velbin {

ThumbnailFile::ThumbnailFile(const QString& imagePath)
{
    const QString held = UnsavedFiles::heldFile(QFileUtils::getThumbFileName(imagePath));
    m_beside = held.isEmpty();
    m_path = m_beside ? QFileUtils::getThumbFileName(UnsavedFiles::readable(imagePath)) : held;
}

// A transaction not committed takes its temporary file away.
ThumbnailFile::~ThumbnailFile() = default;

bool ThumbnailFile::stage(const QImage& image)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    // Beside its picture and nowhere else, whatever a link of that name points to.
    if (image.isNull() || (m_beside && !PathUtils::isInsideFolder(folder, m_path))) {
        logger().error(QStringLiteral("Failed to save scaled thumb image"));
        return false;
    }
    const QByteArray bytes = ImageUtils::encodeImage(
        ImageUtils::thumbnailImage(image), ImageUtils::formatOfPath(m_path));
    // Replaced whole when it is placed: a view may be reading it meanwhile.
    m_save = std::make_unique<FileTransaction>(folder);
    if (bytes.isEmpty() || !m_save->stage(QFileInfo(m_path).absoluteFilePath(), bytes)) {
        m_save.reset();
        logger().error(QStringLiteral("Failed to save scaled thumb image"));
        return false;
    }
    return true;
}

bool ThumbnailFile::place()
{
    const std::unique_ptr<FileTransaction> save = std::move(m_save);
    if (!save || !save->commit()) {
        logger().error(QStringLiteral("Failed to save scaled thumb image"));
        return false;
    }
    if (!m_beside)
        return true;
    // A thumbnail that already held these bytes was left alone; its time must still say that
    // it is as new as its picture.
    QFile written(m_path);
    return written.open(QIODevice::Append)
        && written.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

} // namespace Velbin
