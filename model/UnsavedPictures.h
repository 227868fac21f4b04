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
// a copy replaces is remembered until a save has taken it out of the package. Used on the
// book's thread.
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
    QStringList paths() const;
    // The pictures that copies replaced, held or written.
    QStringList replacedSources() const;
    void forgetSource(const QString& source);

private:
    void releaseFiles(const QString& path);

    std::unique_ptr<QTemporaryDir> m_folder;
    // The held copies' paths with the files that hold them.
    QMap<QString, QString> m_held;
    // The copies' paths with the pictures they replace.
    QMap<QString, QString> m_sources;
    int m_count = 0;
};

} // namespace Velbin

#endif
