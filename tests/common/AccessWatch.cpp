/*
 * Reports what happens to watched paths by reading the Linux fanotify queue, or an inotify queue
 * when fanotify cannot be opened or a file system gives a watched path no handle. watch() first
 * checks that the path lies in the secluded folder. It then either marks the path by handle and
 * records the handles of the path and of its folder in m_folders, or adds an inotify watch whose
 * descriptor sits at the same index in m_watches as its path in m_paths. events() drains whichever
 * queue is open without blocking and turns each event into one line per kind of access.
 */
#include "common/AccessWatch.h"

#include "common/SecludedFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/fanotify.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

const uint32_t WATCHED = IN_OPEN | IN_ACCESS | IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM
    | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF;

// What happens to a file or a folder itself; a folder's entries are made, removed and renamed
// as well, and what happens to the files in it is told too.
const uint64_t OWN_EVENTS
    = FAN_OPEN | FAN_OPEN_EXEC | FAN_ACCESS | FAN_MODIFY | FAN_ATTRIB | FAN_DELETE_SELF;
const uint64_t ENTRY_EVENTS
    = FAN_CREATE | FAN_DELETE | FAN_MOVED_FROM | FAN_MOVED_TO | FAN_EVENT_ON_CHILD | FAN_ONDIR;

// Enough for the handle of a file of any file system.
const unsigned int HANDLE_BYTES = 128;

// The key is the handle type's bytes followed by the handle's own bytes. The same layout is built
// from the handle made at mark time and from the handle in an event, so the two compare equal in
// m_folders.
QByteArray handleKey(const file_handle& handle)
{
    QByteArray key(reinterpret_cast<const char*>(&handle.handle_type), sizeof handle.handle_type);
    key.append(reinterpret_cast<const char*>(handle.f_handle), int(handle.handle_bytes));
    return key;
}

} // namespace

// With FAN_REPORT_DFID_NAME, each event names a folder handle plus an entry name. When
// fanotify_init returns a negative value, inotify is opened instead.
AccessWatch::AccessWatch()
    : m_byHandle(fanotify_init(
        FAN_CLASS_NOTIF | FAN_REPORT_DFID_NAME | FAN_NONBLOCK | FAN_CLOEXEC, O_RDONLY))
{
    if (m_byHandle < 0)
        m_byName = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
}

AccessWatch::~AccessWatch()
{
    // At most one of the two is open at a time. The other one stays -1.
    for (const int handle : { m_byHandle, m_byName }) {
        if (handle >= 0)
            ::close(handle);
    }
}

bool AccessWatch::watch(const QString& path)
{
    if (!SecludedFolder::isEntered()) {
        qWarning("AccessWatch: the test program has no namespace of its own, where other "
                 "processes' accesses would count; the test begins with "
                 "SECLUDED_FOLDER_REQUIRED()");
        return false;
    }
    // The parent folder is resolved rather than the path itself, so a path that does not exist yet
    // can still be checked. For example, with the secluded folder at /s, /s/a/b passes through
    // /s/a, while /sx/b fails because of the added '/'.
    const QString inside = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const QString secluded = QFileInfo(SecludedFolder::path()).canonicalFilePath();
    if (inside != secluded && !inside.startsWith(secluded + QLatin1Char('/'))) {
        qWarning("AccessWatch: %s lies outside the test's secluded folder %s, where other "
                 "processes' accesses would count",
            qPrintable(path), qPrintable(secluded));
        return false;
    }
    if (m_byHandle >= 0) {
        if (watchByHandle(path)) {
            m_paths << path;
            return true;
        }
        // When the path is simply missing, the failure belongs to the path and not to the file
        // system, so fanotify stays in use.
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            return false;
        // A file system whose files have no handles: watched by name from here on, with what
        // was watched before.
        ::close(m_byHandle);
        m_byHandle = -1;
        m_byName = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // Each earlier path is watched again through the recursive watch(), which now takes the
        // inotify branch. This rebuilds m_paths and m_watches in the same order, so their indexes
        // still match.
        const QStringList before = m_paths;
        m_paths.clear();
        for (const QString& watched : before) {
            if (!watch(watched))
                return false;
        }
    }
    if (!watchByName(path))
        return false;
    m_paths << path;
    return true;
}

bool AccessWatch::watchByHandle(const QString& path)
{
    const QFileInfo info(path);
    // A link to a folder counts as a file, because the mark does not follow links.
    const bool folder = info.isDir() && !info.isSymLink();
    const QByteArray own = handle(path);
    // Events name a folder handle: a file's events give its parent's handle and its name, and a
    // folder's own events give its own handle with the name ".". Both handles are therefore needed
    // to turn an event back into a path.
    const QByteArray parent = handle(info.absolutePath());
    if (own.isEmpty() || parent.isEmpty())
        return false;
    const uint64_t events = OWN_EVENTS | (folder ? ENTRY_EVENTS : 0);
    if (fanotify_mark(m_byHandle, FAN_MARK_ADD | FAN_MARK_DONT_FOLLOW, events, AT_FDCWD,
            QFile::encodeName(path).constData())
        != 0)
        return false;
    m_folders.insert(own, path);
    // An existing entry is kept, so a folder that is watched itself keeps the path it was given.
    if (!m_folders.contains(parent))
        m_folders.insert(parent, info.absolutePath());
    return true;
}

bool AccessWatch::watchByName(const QString& path)
{
    if (m_byName < 0)
        return false;
    const int watch = inotify_add_watch(
        m_byName, QFile::encodeName(path).constData(), WATCHED | IN_DONT_FOLLOW);
    if (watch < 0)
        return false;
    m_watches << watch;
    return true;
}

QStringList AccessWatch::events()
{
    return m_byHandle >= 0 ? eventsByHandle() : eventsByName();
}

QStringList AccessWatch::eventsByHandle()
{
    QStringList found;
    alignas(fanotify_event_metadata) char buffer[8192];
    // Reads continue until read() returns 0 or -1. With FAN_NONBLOCK, -1 means the queue is empty.
    for (;;) {
        const ssize_t length = ::read(m_byHandle, buffer, sizeof buffer);
        if (length <= 0)
            break;
        auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
        for (ssize_t left = length; FAN_EVENT_OK(event, left);
             event = FAN_EVENT_NEXT(event, left)) {
            const uint64_t mask = event->mask;
            // An overflow event names no file. It still yields a line, so a test that expects no
            // events sees that some were lost.
            if (mask & FAN_Q_OVERFLOW) {
                found << QStringLiteral("events lost: too many at once");
                continue;
            }
            QString name = QStringLiteral("?");
            const char* info = reinterpret_cast<const char*>(event) + event->metadata_len;
            const char* end = reinterpret_cast<const char*>(event) + event->event_len;
            // Each info record's len covers the whole record. A zero len ends the walk, since the
            // loop would otherwise never advance.
            while (info + sizeof(fanotify_event_info_header) <= end) {
                const auto* header = reinterpret_cast<const fanotify_event_info_header*>(info);
                if (header->len == 0)
                    break;
                if (header->info_type == FAN_EVENT_INFO_TYPE_DFID_NAME) {
                    const auto* fid = reinterpret_cast<const fanotify_event_info_fid*>(info);
                    const auto* handle = reinterpret_cast<const file_handle*>(fid->handle);
                    // The entry name follows the handle bytes as a null-terminated string.
                    const char* entry
                        = reinterpret_cast<const char*>(handle->f_handle) + handle->handle_bytes;
                    // For example, a handle of /s/d with the entry "f" and FAN_CREATE gives
                    // "created /s/d/f". A folder that is not known gives "?".
                    name = m_folders.value(handleKey(*handle), QStringLiteral("?"));
                    if (qstrcmp(entry, ".") != 0)
                        name += QLatin1Char('/') + QFile::decodeName(entry);
                }
                info += header->len;
            }
            // One event can carry several bits, and each bit adds its own line.
            if (mask & (FAN_OPEN | FAN_OPEN_EXEC))
                found << QStringLiteral("opened ") + name;
            if (mask & FAN_ACCESS)
                found << QStringLiteral("read ") + name;
            if (mask & (FAN_MODIFY | FAN_ATTRIB))
                found << QStringLiteral("written ") + name;
            if (mask & (FAN_CREATE | FAN_MOVED_TO))
                found << QStringLiteral("created ") + name;
            if (mask & (FAN_DELETE | FAN_MOVED_FROM | FAN_DELETE_SELF))
                found << QStringLiteral("removed ") + name;
        }
    }
    return found;
}

QStringList AccessWatch::eventsByName()
{
    QStringList found;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(m_byName, buffer, sizeof buffer);
        if (length <= 0)
            break;
        // Each record is the inotify_event header followed by len bytes of padded name.
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const int index = m_watches.indexOf(event->wd);
            // An inotify event for an entry inside a watched folder carries the entry's name. An
            // event for the watched path itself has len 0.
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

QByteArray AccessWatch::handle(const QString& path)
{
    // The storage leaves room for HANDLE_BYTES bytes of handle. name_to_handle_at fails when the
    // handle does not fit or the file system gives none, and the result is then empty.
    alignas(file_handle) char storage[sizeof(file_handle) + HANDLE_BYTES] = {};
    auto* handle = reinterpret_cast<file_handle*>(storage);
    handle->handle_bytes = HANDLE_BYTES;
    int mount = 0;
    // Not followed: a link is watched as the link, as the mark takes it.
    if (name_to_handle_at(AT_FDCWD, QFile::encodeName(path).constData(), handle, &mount, 0) != 0)
        return QByteArray();
    return handleKey(*handle);
}
