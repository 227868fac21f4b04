#ifndef STORIOLA_MODEL_IMAGEREPLACEMENT_H
#define STORIOLA_MODEL_IMAGEREPLACEMENT_H

#include <QObject>
#include <QString>

namespace Velbin {

// The rules of putting another image file in the place of one of a book's images, apart from
// the dock where the author asks for it: only an image inside the book folder is replaced,
// by one that can be read and is not too large; the new one takes the original's place whole
// or not at all. The image's thumbnail is made anew from the new image.
class ImageReplacement : public QObject
{
    Q_OBJECT

public:
    enum Check {
        ACCEPTED,
        // Its size cannot be read: readError() says why.
        UNREADABLE,
        // A side is longer than a page image's may be.
        TOO_LARGE,
        // Usable, but its aspect ratio is not the original's: the author decides.
        OTHER_ASPECT
    };

    ImageReplacement(const QString& bookFolder, const QString& original, QObject* parent = nullptr);

    bool isInsideBook() const;
    // What stands against the image taking the original's place.
    Check check(const QString& image);
    QString readError() const { return m_readError; }
    // Puts the image in the original's place and makes its thumbnail; false when the original
    // stays (a failure is told through failed()).
    bool replace(const QString& image);

signals:
    void failed(const QString& message);

private:
    bool replaceFile(const QString& image);

    const QString m_bookFolder;
    const QString m_original;
    QString m_readError;
};

} // namespace Velbin

#endif
