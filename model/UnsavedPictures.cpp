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
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

UnsavedPictures::UnsavedPictures() = default;

UnsavedPictures::~UnsavedPictures()
{
    for (const QString& path : m_held.keys())
        releaseFiles(path);
}

QString UnsavedPictures::hold(const QString& path, const QString& source)
{
    if (!m_folder) {
        m_folder = std::make_unique<QTemporaryDir>(
            QDir::temp().filePath(QStringLiteral("storiola-unsaved-XXXXXX")));
    }
    if (!m_folder->isValid()) {
        logger().error(QStringLiteral("No folder for unsaved pictures could be made: %1")
                           .arg(m_folder->errorString()));
        m_folder.reset();
        return QString();
    }
    const QString copy = cleaned(path);
    releaseFiles(copy);
    // The name keeps the copy's suffix, which decides its format.
    const QString file = m_folder->filePath(
        QStringLiteral("%1-%2").arg(++m_count).arg(QFileInfo(copy).fileName()));
    m_held.insert(copy, file);
    m_sources.insert(copy, cleaned(source));
    UnsavedFiles::hold(copy, file);
    UnsavedFiles::hold(QFileUtils::getThumbFileName(copy), QFileUtils::getThumbFileName(file));
    return file;
}

void UnsavedPictures::release(const QString& path)
{
    const QString copy = cleaned(path);
    releaseFiles(copy);
    m_sources.remove(copy);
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
    sources.removeDuplicates();
    return sources;
}

void UnsavedPictures::forgetSource(const QString& source)
{
    const QString picture = cleaned(source);
    for (auto it = m_sources.begin(); it != m_sources.end();) {
        if (it.value() == picture)
            it = m_sources.erase(it);
        else
            ++it;
    }
}

} // namespace Velbin
