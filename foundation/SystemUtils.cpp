#include "foundation/SystemUtils.h"

#include "foundation/Logger.h"

#include <QFile>
#include <QList>
#include <QString>

#include <limits>

#include <unistd.h>

WQ_DECLARE_LOGGER("SystemUtils")

namespace {

const QByteArray TOTAL_KEY = QByteArrayLiteral("MemTotal:");
const QByteArray AVAILABLE_KEY = QByteArrayLiteral("MemAvailable:");
const QString KERNEL_MEMINFO = QStringLiteral("/proc/meminfo");

#ifdef STORIOLA_WITH_TESTS
QString& meminfoPath()
{
    static QString path = KERNEL_MEMINFO;
    return path;
}
#else
QString meminfoPath()
{
    return KERNEL_MEMINFO;
}
#endif

// The kernel gives sizes as "<key>:   <number> kB".
qint64 kibiBytesValue(const QByteArray& line, const QByteArray& key)
{
    QByteArray value = line.mid(key.size()).trimmed();
    if (value.endsWith("kB"))
        value.chop(2);
    bool ok = false;
    const qint64 kibiBytes = value.trimmed().toLongLong(&ok);
    return ok && kibiBytes >= 0 ? kibiBytes : -1;
}

} // namespace

qint64 SystemUtils::getSystemAvailableMemory()
{
    return getAvailableMemoryFrom(meminfoPath());
}

#ifdef STORIOLA_WITH_TESTS
void SystemUtils::setMeminfoPath(const QString& path)
{
    meminfoPath() = path.isEmpty() ? KERNEL_MEMINFO : path;
}
#endif

qint64 SystemUtils::getAvailableMemoryFrom(const QString& meminfoPath)
{
    QFile file(meminfoPath);
    const QByteArray contents = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QByteArray reported;
    qint64 available = -1;
    for (const QByteArray& line : contents.split('\n')) {
        if (line.startsWith(TOTAL_KEY)) {
            reported += line + '\n';
        } else if (line.startsWith(AVAILABLE_KEY)) {
            reported += line + '\n';
            available = kibiBytesValue(line, AVAILABLE_KEY);
        }
    }
    logger().info(QStringLiteral("Available Memory (RAM): ") + QString::fromLatin1(reported));
    if (available < 0 || available > std::numeric_limits<qint64>::max() / 1024)
        return 0;
    return available * 1024;
}

qint64 SystemUtils::residentMemory()
{
    // The second figure of the kernel's statm: the pages resident now.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> figures = statm.read(256).split(' ');
    bool number = false;
    const qint64 pages = figures.value(1).toLongLong(&number);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return number && pages > 0 && pageSize > 0 ? pages * pageSize : 0;
}
