#include "foundation/FileLimits.h"

#include "foundation/InterfaceLanguage.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"

#include <QFile>
#include <QLocale>

QString FileLimits::sizeText(qint64 bytes)
{
    // Whole units where the size is one (the limits are), else one decimal.
    qint64 unit = 1;
    while (unit <= (Q_INT64_C(1) << 50) && bytes >= unit * 1024)
        unit *= 1024;
    return InterfaceLanguage::locale().formattedDataSize(
        bytes, bytes % unit == 0 ? 0 : 1, QLocale::DataSizeTraditionalFormat);
}

QString FileLimits::refusal(qint64 size, qint64 limit)
{
    if (size <= limit)
        return QString();
    return tr("it is too large (%1); the program reads no file of its kind larger than %2")
        .arg(sizeText(size), sizeText(limit));
}

QString FileLimits::refusalOf(QFile& file)
{
    if (!PictureReader::formatOf(file.peek(PictureReader::HEAD_SIZE)).isEmpty())
        return PictureReader::sizeRefusal(file.size());
    return refusal(file.size(), FILE_BYTES);
}

bool FileLimits::read(const QString& path, qint64 limit, QByteArray* bytes, QString* refusal)
{
    QFile file;
    if (!PathUtils::openRegularFile(file, path))
        return false;
    const qint64 size = file.size();
    if (size > limit) {
        if (refusal)
            *refusal = FileLimits::refusal(size, limit);
        return false;
    }
    // Exactly the bytes the file holds: nothing more is taken if it grows meanwhile, and a
    // file that shrinks is not read whole.
    QByteArray data(int(size), Qt::Uninitialized);
    qint64 read = 0;
    while (read < size) {
        const qint64 count = file.read(data.data() + read, size - read);
        if (count <= 0)
            return false;
        read += count;
    }
    *bytes = data;
    return true;
}
