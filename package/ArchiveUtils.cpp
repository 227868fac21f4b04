/*
 * Implements the archive-entry rules. Name checks reject any path that could leave the unpack
 * folder. Symbolic links are found in the Unix mode a zip entry carries, and the total unpack
 * limit is a constant that test builds can lower through an atomic override.
 */
#include "package/ArchiveUtils.h"

#include "foundation/FileLimits.h"

#include <QRegularExpression>

#include <atomic>

const qint64 ArchiveUtils::MAX_EXTRACTED_BYTES = Q_INT64_C(4) * 1024 * 1024 * 1024;
const qint64 ArchiveUtils::MAX_ENTRY_BYTES = FileLimits::PICTURE_BYTES;

namespace {
// Host systems of the zip "version made by" field whose attributes carry a Unix file mode.
const quint32 HOST_UNIX = 3;
const quint32 HOST_DARWIN = 19;
const quint32 MODE_TYPE_MASK = 0170000;
const quint32 MODE_SYMLINK = 0120000;

#ifdef STORIOLA_WITH_TESTS
std::atomic<qint64> s_totalLimit { 0 };
#endif
} // namespace

bool ArchiveUtils::isSafeEntryName(const QString& name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)) || drive.match(name).hasMatch())
        return false;
    // Only whole segments count: "a/../b" splits into a, .., b and is refused, while "a..b" has no
    // ".." segment and passes.
    return !name.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

QString ArchiveUtils::displayName(const QString& name)
{
    QString shown = name;
    return shown.replace(QChar(0), QLatin1String("\\0"));
}

bool ArchiveUtils::isSymbolicLink(quint32 versionMadeBy, quint32 externalAttributes)
{
    const quint32 host = (versionMadeBy >> 8) & 0xff;
    if (host != HOST_UNIX && host != HOST_DARWIN)
        return false;
    // Example: attributes 0xA1FF0000 give mode 0120777, whose type bits are 0120000, so the entry
    // is a link.
    return ((externalAttributes >> 16) & MODE_TYPE_MASK) == MODE_SYMLINK;
}

qint64 ArchiveUtils::totalLimit()
{
#ifdef STORIOLA_WITH_TESTS
    if (const qint64 lowered = s_totalLimit.load())
        return lowered;
#endif
    return MAX_EXTRACTED_BYTES;
}

#ifdef STORIOLA_WITH_TESTS
void ArchiveUtils::setTotalLimit(qint64 bytes)
{
    // A negative value is clamped to 0, which totalLimit takes as no override.
    s_totalLimit.store(qMax<qint64>(0, bytes));
}
#endif
