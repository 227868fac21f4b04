#include "foundation/PictureGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

const QList<QByteArray>& PictureGuard::guardedFormats()
{
    static const QList<QByteArray> formats = { "svg", "svgz" };
    return formats;
}

void PictureGuard::install(const QString& pluginFolder)
{
    // Put first: the toolkit looks through the library paths in order.
    if (QDir(pluginFolder).exists(QStringLiteral("imageformats")))
        QCoreApplication::addLibraryPath(pluginFolder);
}

QString PictureGuard::pluginFolderOf(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("plugins"));
}

bool PictureGuard::isActive()
{
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    for (const QByteArray& format : guardedFormats()) {
        if (readable.contains(format))
            return false;
    }
    return true;
}
