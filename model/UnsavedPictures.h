#ifndef STORIOLA_MODEL_UNSAVEDPICTURES_H
#define STORIOLA_MODEL_UNSAVEDPICTURES_H

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

namespace Velbin {

// The pictures a book shows that only its next save writes into the book folder: a page that
// reads a picture in a format the views do not draw shows a converted copy of it instead.
// Each copy keeps its path in the book; its bytes and its thumbnail's wait in a folder of the
// book's own outside the book folder (see UnsavedFiles) until a save stages them. The picture
// a copy replaces is remembered until a save has taken it out of the package. The thumbnail
// a picture of the book lacked, made while the book is shown, waits there the same way.
// Used on the book's thread.
class UnsavedPictures
{
public:
    UnsavedPictures();
    // Every copy still held goes, with its files.
    ~UnsavedPictures();
    UnsavedPictures(const UnsavedPictures&) = delete;
    UnsavedPictures& operator=(const UnsavedPictures&) = delete;

    // Holds a copy of the source at the path: the file that is to hold its bytes, its
    // thumbnail beside it; empty, logged, when no place outside the book could be had.
    QString hold(const QString& path, const QString& source);
    // Gives the copy up with its files; its source is no longer replaced by it.
    void release(const QString& path);
    // The copy was written into the book: it is no longer held, but its source stays
    // replaced until the package no longer lists it.
    void written(const QString& path);
    bool isHeld(const QString& path) const;

    // Holds the thumbnail of the picture at path (a picture of the book that is not held
    // itself): from now on its thumbnail is read and written in a file outside the book, which
    // is returned; empty, logged, when no place outside the book could be had. A thumbnail
    // already held keeps its file.
    QString holdThumbnail(const QString& path);
    // The held thumbnails' paths in the book, each with the path of its picture.
    QMap<QString, QString> heldThumbnails() const;
    // The thumbnail was written into the book: it is no longer held.
    void thumbnailWritten(const QString& thumbnailPath);
    QStringList paths() const;
    // The pictures that copies replaced, held or written.
    QStringList replacedSources() const;
    void forgetSource(const QString& source);

private:
    void releaseFiles(const QString& path);
    // The folder of the held files, made on first demand; null when it cannot be made.
    QTemporaryDir* folder();
    void releaseThumbnail(const QString& thumbnailPath);

    std::unique_ptr<QTemporaryDir> m_folder;
    // The held copies' paths with the files that hold them.
    QMap<QString, QString> m_held;
    // The copies' paths with the pictures they replace.
    QMap<QString, QString> m_sources;
    // The held thumbnails' paths with the files that hold them, and with their pictures.
    QMap<QString, QString> m_thumbnails;
    QMap<QString, QString> m_thumbnailPictures;
    int m_count = 0;
};

} // namespace Velbin

#endif
