/*
 * Holds the cover's manifest item id and image path as a plain pair; the default constructor
 * leaves both empty.
 */
#include "model/CoverImage.h"

namespace Velbin {

CoverImage::CoverImage() = default;

CoverImage::CoverImage(const QString& itemId, const QString& path)
    : m_itemId(itemId)
    , m_path(path)
{ }

QString CoverImage::getCoverItemId() const
{
    return m_itemId;
}

void CoverImage::setCoverItemId(const QString& itemId)
{
    m_itemId = itemId;
}

QString CoverImage::getCoverPath() const
{
    return m_path;
}

void CoverImage::setCoverPath(const QString& path)
{
    m_path = path;
}

} // namespace Velbin
