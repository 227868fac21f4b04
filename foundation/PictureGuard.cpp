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

QString PictureGuard::inactiveText(const QString& pluginFolder)
{
    return QCoreApplication::translate("PictureGuard",
        "Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). "
        "Without it, an image in a book could make Storiola read files outside the book. "
        "Please install Storiola again.")
        .arg(QDir::toNativeSeparators(
            QDir::cleanPath(QDir(pluginFolder).filePath(QStringLiteral("imageformats")))));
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
