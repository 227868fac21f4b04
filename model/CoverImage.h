#ifndef STORIOLA_MODEL_COVERIMAGE_H
#define STORIOLA_MODEL_COVERIMAGE_H

#include <QString>

namespace Velbin {

// The cover of a book: its manifest item id and the image file.
class CoverImage
{
public:
    CoverImage();
    CoverImage(const QString& itemId, const QString& path);

    QString getCoverItemId() const;
    void setCoverItemId(const QString& itemId);
    QString getCoverPath() const;
    void setCoverPath(const QString& path);

private:
    QString m_itemId;
    QString m_path;
};

} // namespace Velbin

#endif
