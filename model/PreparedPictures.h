#ifndef STORIOLA_MODEL_PREPAREDPICTURES_H
#define STORIOLA_MODEL_PREPAREDPICTURES_H

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Velbin {

// Page pictures prepared ahead of their pages: the PDF import makes each page file it renders
// into the page picture of its book (see ImagePreparation) as soon as the renderer has written
// it, on threads of its own, while the renderer goes on with the next pages; the image worker
// then takes the picture over when the page is made from that file, instead of decoding it.
// The page file is kept cut to its header, which still tells the page's size to the checks and
// the book size that come before. Every page file of such an import is known here, prepared
// or not, so that whoever makes pages from files can tell the import's own temporary files
// (which go once their pages are made) from files of the author. Any thread.
class PreparedPictures
{
public:
    struct Picture
    {
        // The page picture and its thumbnail file, in the import's temporary folder.
        QString path;
        QString thumbnailPath;
        QSize size;
        qint64 fileSize = 0;
        // The thumbnail of the page list.
        QImage pageThumbnail;
        // The byte limit it was fitted to.
        qint64 limit = 0;
    };

    // A page file of an import, its picture not prepared (yet).
    static void enter(const QString& source);
    // The prepared picture of the page file at source.
    static void offer(const QString& source, const Picture& picture);
    // Hands the prepared picture of source over; false when it has none. Either way the file
    // is no longer known.
    static bool take(const QString& source, Picture* picture);
    // Forgets these page files (their files go with the import's folder).
    static void withdraw(const QStringList& sources);
    static bool isOffered(const QString& source);
    // Whether the file is a page file of an import in progress.
    static bool isImportFile(const QString& source);
};

} // namespace Velbin

#endif
