/*
 * Opens a Quib book with minizip and hands out its manifest and entries. open() must succeed
 * first: it checks that the first entry is the mimetype entry holding exactly the MIMETYPE text,
 * then reads and parses the manifest that sourceEntry() and pageImages() read later. Every entry
 * read goes through locate(), which makes a name the current entry only when it passes
 * ArchiveUtils::isSafeEntryName, matches the stored name whole and is no symbolic link. It then
 * goes through copyCurrent(), which inflates that entry into a device and stops once the count
 * passes the caller's limit. All these calls share the one handle, so each read moves the current
 * entry.
 */
#include "tools/QuibReader.h"

#include "package/ArchiveUtils.h"
#include "tools/QuibFormat.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <unzip.h>

namespace {
const int COPY_BUFFER_SIZE = 65536;

unzFile handleOf(void* handle)
{
    return static_cast<unzFile>(handle);
}

// The name of the current entry, NUL bytes included.
QString currentName(unzFile handle, unz_file_info64* info)
{
    // The first call only learns the name's length. The second reads the name into a buffer one
    // byte longer, whose last byte takes the terminator and is chopped off, so a name with an
    // embedded NUL keeps all its bytes.
    if (unzGetCurrentFileInfo64(handle, info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return QString();
    QByteArray raw(int(info->size_filename) + 1, '\0');
    if (unzGetCurrentFileInfo64(handle, info, raw.data(), uLong(raw.size()), nullptr, 0, nullptr, 0)
        != UNZ_OK)
        return QString();
    raw.chop(1);
    return QString::fromUtf8(raw.constData(), raw.size());
}
} // namespace

QuibReader::QuibReader(const QString& path)
    : m_path(path)
{ }

QuibReader::~QuibReader()
{
    // m_handle is set whenever unzOpen64 succeeds, even when open() then refuses the file, so the
    // archive is closed here.
    if (m_handle)
        unzClose(handleOf(m_handle));
}

bool QuibReader::open()
{
    m_handle = unzOpen64(QFile::encodeName(m_path).constData());
    if (!m_handle) {
        m_error = QStringLiteral("%1 is not a Quib book: it is no zip archive.").arg(m_path);
        return false;
    }
    if (!firstEntryIsMimetype()) {
        m_error = QStringLiteral("%1 is not a Quib book.").arg(m_path);
        return false;
    }
    const QByteArray manifest
        = readEntry(QString::fromLatin1(QuibFormat::MANIFEST_ENTRY), QuibFormat::MANIFEST_BYTES);
    const QJsonDocument document = QJsonDocument::fromJson(manifest);
    // object() of a document that is no object is empty, so a refused manifest leaves m_manifest
    // empty. A manifest that is missing or too large comes back as empty bytes and fails to parse.
    m_manifest = document.object();
    if (!document.isObject()
        || m_manifest.value(QStringLiteral("format")).toInt() != QuibFormat::FORMAT_VERSION) {
        m_error = QStringLiteral("%1 is not a Quib book: its manifest is unreadable.").arg(m_path);
        return false;
    }
    return true;
}

bool QuibReader::firstEntryIsMimetype()
{
    if (unzGoToFirstFile(handleOf(m_handle)) != UNZ_OK)
        return false;
    unz_file_info64 info;
    if (currentName(handleOf(m_handle), &info) != QLatin1String(QuibFormat::MIMETYPE_ENTRY))
        return false;
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    // The limit is the text's length plus its terminating NUL, so copying stops soon after the
    // start of any longer entry. The comparison then accepts only the exact text, with no line
    // end.
    return copyCurrent(&content, qint64(sizeof(QuibFormat::MIMETYPE)))
        && content.data() == QuibFormat::MIMETYPE;
}

QString QuibReader::sourceEntry() const
{
    // Anchored and case-insensitive: "source/Book.EPUB" passes, while "source/a/b.zip" and
    // "source/b.zip.txt" do not.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("source/[^/]+[.](epub|zip)")),
        QRegularExpression::CaseInsensitiveOption);
    const QString source = m_manifest.value(QStringLiteral("source")).toString();
    if (!pattern.match(source).hasMatch() || !ArchiveUtils::isSafeEntryName(source))
        return QString();
    return source;
}

QList<QStringList> QuibReader::pageImages() const
{
    QList<QStringList> pages;
    // A page whose image names all fail the check still adds an empty list, so the indices of the
    // result stay aligned with the manifest's pages.
    for (const QJsonValue& page : m_manifest.value(QStringLiteral("pages")).toArray()) {
        QStringList images;
        for (const QJsonValue& image : page.toObject().value(QStringLiteral("images")).toArray())
            if (ArchiveUtils::isSafeEntryName(image.toString()))
                images << image.toString();
        pages << images;
    }
    return pages;
}

bool QuibReader::copyEntry(const QString& name, QIODevice* output)
{
    // The source archive, which holds the whole book: no more than a book may unpack to.
    return locate(name) && copyCurrent(output, ArchiveUtils::totalLimit());
}

QByteArray QuibReader::readEntry(const QString& name, qint64 maxSize)
{
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!locate(name) || !copyCurrent(&content, qMin(maxSize, ArchiveUtils::MAX_ENTRY_BYTES)))
        return QByteArray();
    return content.data();
}

qint64 QuibReader::entrySize(const QString& name)
{
    unz_file_info64 info;
    if (!locate(name)
        || unzGetCurrentFileInfo64(handleOf(m_handle), &info, nullptr, 0, nullptr, 0, nullptr, 0)
            != UNZ_OK)
        return -1;
    return qint64(info.uncompressed_size);
}

bool QuibReader::locate(const QString& name)
{
    if (!m_handle || !ArchiveUtils::isSafeEntryName(name))
        return false;
    // Passing 1 makes the lookup case-sensitive.
    if (unzLocateFile(handleOf(m_handle), name.toUtf8().constData(), 1) != UNZ_OK)
        return false;
    unz_file_info64 info;
    // The whole stored name must match: minizip compares names only up to a NUL.
    return currentName(handleOf(m_handle), &info) == name
        && !ArchiveUtils::isSymbolicLink(quint32(info.version), quint32(info.external_fa));
}

bool QuibReader::copyCurrent(QIODevice* output, qint64 limit)
{
    const unzFile handle = handleOf(m_handle);
    if (unzOpenCurrentFile(handle) != UNZ_OK)
        return false;
    QByteArray buffer(COPY_BUFFER_SIZE, '\0');
    qint64 total = 0;
    bool ok = true;
    for (;;) {
        const int count = unzReadCurrentFile(handle, buffer.data(), unsigned(buffer.size()));
        // Zero marks the entry's end; a negative count marks a read error.
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        total += count;
        // The limit is checked before writing, so no chunk that crosses it reaches the output.
        if (total > limit || output->write(buffer.constData(), count) != count) {
            ok = false;
            break;
        }
    }
    // Closing checks the entry's CRC once it has been read whole.
    return unzCloseCurrentFile(handle) == UNZ_OK && ok;
}
