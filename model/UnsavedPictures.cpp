#include "model/UnsavedPictures.h"

#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "foundation/UnsavedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

WQ_DECLARE_LOGGER("FixedLayoutBook")

namespace Velbin {

namespace {
QString cleaned(const QString& path)
{
    // Keys are absolute and cleaned, so "a/./b.png" and "a/b.png" share one entry.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

UnsavedPictures::UnsavedPictures() = default;

UnsavedPictures::~UnsavedPictures()
{
    // keys() returns a copy, so releaseFiles may take entries out of m_held while the loop runs.
    for (const QString& path : m_held.keys())
        releaseFiles(path);
    for (const QString& thumbnail : m_thumbnails.keys())
        releaseThumbnail(thumbnail);
}

QTemporaryDir* UnsavedPictures::folder()
{
    if (!m_folder) {
        m_folder = std::make_unique<QTemporaryDir>(
            QDir::temp().filePath(QStringLiteral("storiola-unsaved-XXXXXX")));
    }
    if (!m_folder->isValid()) {
        logger().error(QStringLiteral("No folder for unsaved pictures could be made: %1")
                           .arg(m_folder->errorString()));
        // An invalid folder is discarded, so the next call tries to make a new one instead of
        // returning the broken one.
        m_folder.reset();
        return nullptr;
    }
    return m_folder.get();
}

QString UnsavedPictures::hold(const QString& path, const QString& source)
{
    if (!folder())
        return QString();
    const QString copy = cleaned(path);
    // Holding the same path again first deletes the files held before. The counter then gives a
    // fresh name, such as "4-page.png" after "3-page.png".
    releaseFiles(copy);
    // The name keeps the copy's suffix, which decides its format.
    const QString file = m_folder->filePath(
        QStringLiteral("%1-%2").arg(++m_count).arg(QFileInfo(copy).fileName()));
    m_held.insert(copy, file);
    m_sources.insert(copy, cleaned(source));
    UnsavedFiles::hold(copy, file);
    // The picture's thumbnail is redirected along with it, to the matching thumbnail name of the
    // held file.
    UnsavedFiles::hold(QFileUtils::getThumbFileName(copy), QFileUtils::getThumbFileName(file));
    return file;
}

void UnsavedPictures::release(const QString& path)
{
    const QString copy = cleaned(path);
    releaseFiles(copy);
    m_sources.remove(copy);
}

QString UnsavedPictures::holdThumbnail(const QString& path)
{
    const QString thumbnail = cleaned(QFileUtils::getThumbFileName(path));
    const QString known = m_thumbnails.value(thumbnail);
    // A thumbnail that is already held keeps its file, so repeated calls return the same path and
    // use no new number.
    if (!known.isEmpty())
        return known;
    if (!folder())
        return QString();
    // The name keeps the thumbnail's suffix, which decides its format.
    const QString file = m_folder->filePath(
        QStringLiteral("%1-%2").arg(++m_count).arg(QFileInfo(thumbnail).fileName()));
    m_thumbnails.insert(thumbnail, file);
    m_thumbnailPictures.insert(thumbnail, cleaned(path));
    UnsavedFiles::hold(thumbnail, file);
    return file;
}

QMap<QString, QString> UnsavedPictures::heldThumbnails() const
{
    return m_thumbnailPictures;
}

void UnsavedPictures::thumbnailWritten(const QString& thumbnailPath)
{
    releaseThumbnail(cleaned(thumbnailPath));
}

void UnsavedPictures::releaseThumbnail(const QString& thumbnail)
{
    const QString file = m_thumbnails.take(thumbnail);
    m_thumbnailPictures.remove(thumbnail);
    // A thumbnail that was never held, or was already released, leaves UnsavedFiles and the disk
    // untouched.
    if (file.isEmpty())
        return;
    UnsavedFiles::release(thumbnail);
    QFile::remove(file);
}

void UnsavedPictures::written(const QString& path)
{
    releaseFiles(cleaned(path));
}

void UnsavedPictures::releaseFiles(const QString& copy)
{
    const QString file = m_held.take(copy);
    if (file.isEmpty())
        return;
    UnsavedFiles::release(copy);
    UnsavedFiles::release(QFileUtils::getThumbFileName(copy));
    QFile::remove(file);
    QFile::remove(QFileUtils::getThumbFileName(file));
}

bool UnsavedPictures::isHeld(const QString& path) const
{
    return m_held.contains(cleaned(path));
}

QStringList UnsavedPictures::paths() const
{
    return m_held.keys();
}

QStringList UnsavedPictures::replacedSources() const
{
    QStringList sources = m_sources.values();
    // Several held copies may share one source, and each source is listed once.
    sources.removeDuplicates();
    return sources;
}

void UnsavedPictures::forgetSource(const QString& source)
{
    const QString picture = cleaned(source);
    for (auto it = m_sources.begin(); it != m_sources.end();) {
        // erase returns the next iterator, so every copy with this source is dropped in one pass.
        if (it.value() == picture)
            it = m_sources.erase(it);
        else
            ++it;
    }
}

} // namespace Velbin
