#include "ZipFixture.h"

#include <QFile>

#include <zip.h>

namespace {
const uLong MADE_BY_UNIX = (3 << 8) | 20;
const uLong FILE_MODE = 0100644;
const uLong LINK_MODE = 0120777;
} // namespace

bool ZipFixture::write(const QString& path, const QList<Entry>& entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const Entry& entry : entries) {
        zip_fileinfo info = {};
        info.tmz_date.tm_year = 2020;
        info.tmz_date.tm_mday = 1;
        info.external_fa = (entry.symlink ? LINK_MODE : FILE_MODE) << 16;
        ok = ok
            && zipOpenNewFileInZip4_64(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0,
                   nullptr, Z_DEFLATED, 9, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                   nullptr, 0, MADE_BY_UNIX, 0, 0)
                == ZIP_OK
            && zipWriteInFileInZip(zip, entry.data.constData(), unsigned(entry.data.size()))
                == ZIP_OK
            && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

bool ZipFixture::patch(const QString& path, const QByteArray& from, const QByteArray& to, bool all)
{
    QFile file(path);
    if (from.size() != to.size() || !file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const int first = bytes.indexOf(from);
    if (first < 0)
        return false;
    if (all)
        bytes.replace(from, to);
    else
        bytes.replace(first, from.size(), to);
    file.seek(0);
    return file.write(bytes) == bytes.size();
}

QByteArray ZipFixture::containerXml(const QString& fullPath)
{
    return QByteArrayLiteral("<?xml version=\"1.0\"?>\n"
                             "<container version=\"1.0\" "
                             "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
                             "  <rootfiles>\n    <rootfile full-path=\"")
        + fullPath.toUtf8()
        + QByteArrayLiteral("\" media-type=\"application/oebps-package+xml\"/>\n"
                            "  </rootfiles>\n</container>\n");
}
