#include "AccessWatch.h"

#include <QFile>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
const uint32_t WATCHED = IN_OPEN | IN_ACCESS | IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM
    | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF;
} // namespace

AccessWatch::AccessWatch()
    : m_handle(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{ }

AccessWatch::~AccessWatch()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

bool AccessWatch::watch(const QString& path)
{
    if (m_handle < 0)
        return false;
    const int watch = inotify_add_watch(
        m_handle, QFile::encodeName(path).constData(), WATCHED | IN_DONT_FOLLOW);
    if (watch < 0)
        return false;
    m_watches << watch;
    m_paths << path;
    return true;
}

QStringList AccessWatch::events()
{
    QStringList found;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(m_handle, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const int index = m_watches.indexOf(event->wd);
            QString name = index >= 0 ? m_paths.at(index) : QStringLiteral("?");
            if (event->len > 0)
                name += QLatin1Char('/') + QFile::decodeName(event->name);
            const uint32_t mask = event->mask;
            if (mask & IN_OPEN)
                found << QStringLiteral("opened ") + name;
            if (mask & IN_ACCESS)
                found << QStringLiteral("read ") + name;
            if (mask & (IN_MODIFY | IN_ATTRIB))
                found << QStringLiteral("written ") + name;
            if (mask & (IN_CREATE | IN_MOVED_TO))
                found << QStringLiteral("created ") + name;
            if (mask & (IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF))
                found << QStringLiteral("removed ") + name;
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    return found;
}
