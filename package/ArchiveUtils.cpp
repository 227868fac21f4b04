#include "package/ArchiveUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

const qint64 ArchiveUtils::MAX_EXTRACTED_BYTES = Q_INT64_C(4) * 1024 * 1024 * 1024;
const qint64 ArchiveUtils::MAX_EXPANSION_RATIO = 100;

namespace {
// Host systems of the zip "version made by" field whose attributes carry a Unix file mode.
const quint32 HOST_UNIX = 3;
const quint32 HOST_DARWIN = 19;
const quint32 MODE_TYPE_MASK = 0170000;
const quint32 MODE_SYMLINK = 0120000;
} // namespace

bool ArchiveUtils::isSafeEntryName(const QString& name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)) || drive.match(name).hasMatch())
        return false;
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
    return ((externalAttributes >> 16) & MODE_TYPE_MASK) == MODE_SYMLINK;
}

qint64 ArchiveUtils::extractionLimit(qint64 archiveSize)
{
    if (archiveSize <= 0)
        return 0;
    if (archiveSize > MAX_EXTRACTED_BYTES / MAX_EXPANSION_RATIO)
        return MAX_EXTRACTED_BYTES;
    return archiveSize * MAX_EXPANSION_RATIO;
}
