#ifndef STORIOLA_MODEL_THUMBNAILFILE_H
#define STORIOLA_MODEL_THUMBNAILFILE_H

#include <QString>

#include <memory>

class FileTransaction;
class QImage;

namespace Velbin {

// The thumbnail file of a picture of a book, where the book reads it from: outside the book
// folder where the book holds it until its next save (see UnsavedPictures), else beside the
// picture. It is written in two steps, so that the work that makes it can still drop it at
// the last moment: stage() encodes it and writes it whole beside its place, place() puts it
// there in one rename. A file staged and never placed is taken away when the object goes;
// nothing is then left where the thumbnail would have gone.
class ThumbnailFile
{
public:
    explicit ThumbnailFile(const QString& imagePath);
    ~ThumbnailFile();
    ThumbnailFile(const ThumbnailFile&) = delete;
    ThumbnailFile& operator=(const ThumbnailFile&) = delete;

    // Where the thumbnail goes.
    QString path() const { return m_path; }
    // Writes the image, reduced as a thumbnail file holds it, beside its place; false, logged,
    // when it may not be written there or could not be.
    bool stage(const QImage& image);
    // Puts the staged file in place; false, logged, when it was not staged or could not be.
    bool place();

private:
    QString m_path;
    // Beside the picture, in the book folder (not held outside it).
    bool m_beside = false;
    std::unique_ptr<FileTransaction> m_save;
};

} // namespace Velbin

#endif
