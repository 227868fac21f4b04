/*
 * Builds manga pages on a MangaPageLayout. Both constructors store the title, create the layout
 * for the XHTML path and read the page at once. The first also records an image folder and marks
 * the page dirty. Markup generation goes straight to the layout, and the page's name is the one
 * read from its saved markup.
 */
#include "model/MangaPage.h"

#include "layout/MangaPageLayout.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"

#include <QDomDocument>
#include <QDomElement>
#include <QThread>

namespace Velbin {

MangaPage::MangaPage(const QString& imageFolder, const QString& htmlPath, const QString& title,
    FixedLayoutBook* owner)
    : Page(title, owner)
{
    m_pageImageFolder = imageFolder;
    name = title;
    setUp(htmlPath);
    // Set after setUp and before parsing, so the new page counts as needing a save.
    dirty = true;
    parsePage();
}

MangaPage::MangaPage(const QString& htmlPath, const QString& title, FixedLayoutBook* owner)
    : Page(title, owner)
{
    name = title;
    setUp(htmlPath);
    parsePage();
}

MangaPage::~MangaPage() = default;

void MangaPage::setUp(const QString& htmlPath)
{
    // Signals are connected before the HTML path is given, so anything the layout emits while
    // taking it already reaches the page.
    layout = new MangaPageLayout(this);
    connectSignalsFromLayout();
    layout->setHtmlPath(htmlPath);
    // Without a book the layout keeps its own display size; with one it takes the book's original
    // width and height.
    if (book) {
        const BookMetadata metadata = book->getBookMetadata();
        layout->setDisplayImageSize(QSize(metadata.originalWidth, metadata.originalHeight));
    }
    m_displayPageSize = layout->getDisplayImageSize();
}

MangaPageLayout* MangaPage::mangaLayout() const
{
    // The cast holds because setUp always assigns a MangaPageLayout to layout.
    return static_cast<MangaPageLayout*>(layout);
}

QDomElement MangaPage::generateHeadtag(QDomDocument& document) const
{
    return mangaLayout()->generateHeadtag(document);
}

QDomElement MangaPage::generateComicBody(QDomDocument& document) const
{
    return mangaLayout()->generateComicBody(document);
}

void MangaPage::setCreatedStyleSheet(const QString& styleSheet)
{
    // Kept even when empty: unlike the other kinds, a manga page holds what it is given.
    createdStyleSheet = styleSheet.isNull() ? QStringLiteral("") : styleSheet;
}

QString MangaPage::getName() const
{
    // The base class reads the page on demand, then returns the set name or, when that is empty, a
    // file name from the layout.
    return nameOfReadPage();
}

} // namespace Velbin
