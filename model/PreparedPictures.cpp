#include "model/PreparedPictures.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace Velbin {

namespace {

QMutex s_mutex;

QHash<QString, PreparedPictures::Picture>& offers()
{
    static QHash<QString, PreparedPictures::Picture> s_offers;
    return s_offers;
}

QString key(const QString& source)
{
    return QFileInfo(source).absoluteFilePath();
}

} // namespace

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
    *picture = found.value();
    offers().erase(found);
    return true;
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
    return offers().contains(key(source));
}

} // namespace Velbin
