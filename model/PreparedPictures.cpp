/*
 * Keeps one table for the whole process, keyed by absolute file path, of page files an import has
 * entered and the pictures offered for them. Each function holds the single mutex around one table
 * operation. A file counts as an import file from enter until take or withdraw removes it, and as
 * offered only while its stored picture has a non-empty path.
 */
#include "model/PreparedPictures.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace Velbin {

namespace {

QMutex s_mutex;

// Every page file known, with its picture once it is prepared (an empty path before).
QHash<QString, PreparedPictures::Picture>& offers()
{
    static QHash<QString, PreparedPictures::Picture> s_offers;
    return s_offers;
}

QString key(const QString& source)
{
    // Relative and absolute spellings of one file meet on one entry.
    return QFileInfo(source).absoluteFilePath();
}

} // namespace

void PreparedPictures::enter(const QString& source)
{
    QMutexLocker locker(&s_mutex);
    offers().insert(key(source), Picture());
}

void PreparedPictures::offer(const QString& source, const Picture& picture)
{
    QMutexLocker locker(&s_mutex);
    offers().insert(key(source), picture);
}

bool PreparedPictures::take(const QString& source, Picture* picture)
{
    QMutexLocker locker(&s_mutex);
    const auto found = offers().find(key(source));
    if (found == offers().end())
        return false;
    // An entered file whose picture was never offered has an empty path, so it returns false. The
    // entry is still erased.
    const bool prepared = !found.value().path.isEmpty();
    if (prepared)
        *picture = found.value();
    offers().erase(found);
    return prepared;
}

void PreparedPictures::withdraw(const QStringList& sources)
{
    QMutexLocker locker(&s_mutex);
    for (const QString& source : sources)
        offers().remove(key(source));
}

bool PreparedPictures::isOffered(const QString& source)
{
    QMutexLocker locker(&s_mutex);
    return !offers().value(key(source)).path.isEmpty();
}

bool PreparedPictures::isImportFile(const QString& source)
{
    QMutexLocker locker(&s_mutex);
    return offers().contains(key(source));
}

} // namespace Velbin
