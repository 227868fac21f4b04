#include "model/Page.h"

#include "model/BookEnums.h"
#include "model/FixedLayoutBook.h"

namespace Velbin {

Page::Page(const QString& /*name*/, FixedLayoutBook* book)
    : QObject(book)
    , pageProperties(0)
    , dirty(false)
    , book(book)
    , m_displayPageSize(-1, -1)
    , m_createdByPanelora(false)
{ }

Page::~Page() = default;

void Page::markAsDirty()
{
    dirty = true;
}

bool Page::isDirty() const
{
    return dirty;
}

FixedLayoutBook* Page::getBook() const
{
    return book;
}

int Page::getPageNum() const
{
    return book ? book->getPageNum(this) : -1;
}

void Page::markBookDirty()
{
    if (book)
        book->setBookDirty();
}

bool Page::isBookMarkedDirty() const
{
    return book && book->isBookDirty();
}

void Page::setName(const QString& newName)
{
    name = newName;
}

QString Page::pageImageFolder() const
{
    return m_pageImageFolder;
}

void Page::setPageImageFolder(const QString& folder)
{
    m_pageImageFolder = folder;
}

QSize Page::displayPageSize() const
{
    return m_displayPageSize;
}

bool Page::createdByPanelora() const
{
    return m_createdByPanelora;
}

void Page::setCreatedByPanelora(bool created)
{
    m_createdByPanelora = created;
}

void Page::addPageProperties(int properties)
{
    pageProperties = properties | (pageProperties & LAYOUT_BLANK);
}

QSize Page::calculateDisplayImageSize(const QSize& size, int maxWidth, int maxHeight)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= maxWidth && height <= maxHeight)
        return size;
    const double ratio = double(width) / height;
    if (ratio > double(maxWidth) / maxHeight)
        return QSize(maxWidth, static_cast<int>(maxWidth / ratio));
    return QSize(static_cast<int>(ratio * maxHeight), maxHeight);
}

} // namespace Velbin
