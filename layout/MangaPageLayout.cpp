/*
 * Makes and reads the markup of a page that shows one picture, kept on the left side.
 * generateHTMLFromRegions builds a document of a generator meta, a title and a single img centred
 * on the page at its display size; parseMangaPage reads such markup back, in a view that runs no
 * scripts, into the side's image path, the page's image folder, the generator and the image's
 * sizes. getEditedHTML hands out the held markup, from the page file or freshly generated when the
 * file gives none, and setEditedHTML stores markup and reads it at once. parseMangaPage sets the
 * parsed flag only after the picture's size was read, so a failed read is tried again on the next
 * parsePage().
 */
#include "layout/MangaPageLayout.h"

#include "foundation/DomWriter.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQQWebView.h"
#include "layout/LayoutUtils.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/MangaPage.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomImplementation>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWebElement>

WQ_DECLARE_LOGGER("FixedLayoutBook.KidsBookPageLayout")

namespace Velbin {

namespace {

const int DOM_INDENT = 4;

// Making and handing out the markup logs under the manga page's name.
const Logger& pageLogger()
{
    static const Logger s_logger("FixedLayoutBook.ComicBook.MangaPage");
    return s_logger;
}

} // namespace

MangaPageLayout::MangaPageLayout(MangaPage* ownerPage, QObject* parent)
    : Layout(ownerPage, parent)
{ }

MangaPageLayout::MangaPageLayout(QObject* parent)
    : Layout(parent)
{ }

MangaPageLayout::~MangaPageLayout() = default;

QString MangaPageLayout::generateHTMLFromRegions()
{
    QDomImplementation implementation;
    // A document type named html with no public or system identifier.
    QDomDocument document(
        implementation.createDocumentType(QStringLiteral("html"), QString(), QString()));
    QDomElement html = document.createElement(QStringLiteral("html"));
    document.appendChild(html);
    html.appendChild(generateHeadtag(document));
    html.appendChild(generateComicBody(document));
    return DomWriter::toString(document, DOM_INDENT);
}

QDomElement MangaPageLayout::generateHeadtag(QDomDocument& document) const
{
    pageLogger().info(QStringLiteral("Creating head tag for comic page"));
    QDomElement head = document.createElement(QStringLiteral("head"));
    QDomElement generator = document.createElement(QStringLiteral("meta"));
    generator.setAttribute(QStringLiteral("name"), QStringLiteral("generator"));
    generator.setAttribute(QStringLiteral("content"), BookMetadata::getCreatorWithVersion());
    head.appendChild(generator);
    QDomElement title = document.createElement(QStringLiteral("title"));
    // The title is the picture file's name up to its first dot: /book/images/page01.v2.jpg gives
    // page01; a side without a picture gives an empty title.
    title.appendChild(document.createTextNode(QFileInfo(getImagePath(LEFT_PAGE)).baseName()));
    head.appendChild(title);
    return head;
}

QDomElement MangaPageLayout::generateComicBody(QDomDocument& document) const
{
    pageLogger().info(QStringLiteral("Creating body tag for comic page"));
    QDomElement body = document.createElement(QStringLiteral("body"));
    QDomElement holder = document.createElement(QStringLiteral("div"));
    body.appendChild(holder);
    QDomElement image = document.createElement(QStringLiteral("img"));
    // The src is relative to the page file and percent-encoded, the form
    // LayoutUtils::imagePathInPage decodes and resolves when the page is read again.
    image.setAttribute(QStringLiteral("src"),
        QFileUtils::toSafePercentEncodedPath(
            QFileUtils::getRelativizedPath(htmlPath(LEFT_PAGE), getImagePath(LEFT_PAGE))));
    const QSize size = getDisplayImageSize(LEFT_PAGE);
    // A layout without a page takes the invalid size of -1 x -1, so a 600-pixel-wide image gets
    // horizontal margins of -300px.
    const QSize pageSize = page ? page->displayPageSize() : QSize();
    // Integer halves: a margin drops the odd pixel, and is negative for a larger image.
    const QString horizontal = QString::number((pageSize.width() - size.width()) / 2);
    const QString vertical = QString::number((pageSize.height() - size.height()) / 2);
    // For a page of 800 x 1200 and an image shown at 600 x 900 the margins are 100px left and
    // right and 150px top and bottom, which centres the image.
    image.setAttribute(QStringLiteral("style"),
        QStringLiteral("width:%1px;height:%2px;margin-left:%3px;margin-top:%4px;"
                       "margin-right:%3px;margin-bottom:%4px;")
            .arg(QString::number(size.width()), QString::number(size.height()), horizontal,
                vertical));
    holder.appendChild(image);
    return body;
}

QString MangaPageLayout::getDesignHTML()
{
    // The page has no design markup: an empty, not null, string goes back.
    return QStringLiteral("");
}

QString MangaPageLayout::getEditedHTML(FileTransaction* /*save*/)
{
    pageLogger().info(QStringLiteral("Get edited HTML for comic page"));
    // Null and empty alike count as nothing held, so markup set to an empty string is replaced by
    // the file's or freshly made markup on the next call.
    if (m_editedHTML.isEmpty()) {
        const QString file = htmlPath(LEFT_PAGE);
        const QString saved
            = QFileInfo(file).isFile() ? QFileUtils::getPageContents(file) : QString();
        if (!saved.isEmpty()) {
            holdMarkupOfFile(saved);
        } else {
            // A page file that is missing, or holds nothing, is made afresh: saving nothing
            // would lose the page. The file is written by the page's save.
            setEditedHTML(generateHTMLFromRegions());
        }
    }
    return m_editedHTML;
}

QString MangaPageLayout::editedMarkup() const
{
    return m_editedHTML;
}

void MangaPageLayout::setEditedHTML(const QString& html)
{
    m_editedHTML = html;
    // Every markup set here is read at once, whatever parsed says, so the side's image path and
    // sizes follow the edited markup.
    parseMangaPage(html);
}

void MangaPageLayout::parsePage()
{
    // Once read, the page is not read from its file again; setEditedHTML still reads new markup.
    if (parsed)
        return;
    parseMangaPage(QFileUtils::getPageContents(htmlPath(LEFT_PAGE)));
}

void MangaPageLayout::parseMangaPage(const QString& markup)
{
    logger().info(QStringLiteral("Parsing Manga Page content to update the model"));
    // Empty markup, such as that of a missing page file, leaves the image path as it was; only the
    // sizes below are worked out again from that picture.
    if (!markup.isEmpty()) {
        // The view lives only for this read and is destroyed when the function returns.
        const auto view = LayoutUtils::createReadingView();
        if (!LayoutUtils::setHtml(*view, markup)) {
            // Read nothing rather than an empty document: the page keeps its image and is
            // read again on the next demand.
            logger().error(QStringLiteral("Manga page %1 did not load; nothing was read")
                               .arg(htmlPath(LEFT_PAGE)));
            emit emitConsoleMessage(
                tr("Page %1 could not be read").arg(htmlPath(LEFT_PAGE).toHtmlEscaped()));
            return;
        }
        const QWebElement document = LayoutUtils::documentElement(*view);
        // Markup with no img, or an img without src, empties the side, and the size check below
        // then returns without marking the page read.
        setImagePath(getImagePathFromComicHTML(document), LEFT_PAGE);
        if (page)
            page->setPageImageFolder(LayoutUtils::pageImageFolder(book(), getImagePath(LEFT_PAGE)));
        recordGenerator(getGeneratorFromComicHTML(document));
    }
    // The size comes from the header; an image cut short or without a readable header does
    // not count as loaded.
    const QString imagePath = getImagePath(LEFT_PAGE);
    const QSize size = imagePath.isEmpty() || !ImageUtils::isImageDataComplete(imagePath)
        ? QSize()
        : ImageUtils::getImageDimension(imagePath);
    if (size.width() <= 0 || size.height() <= 0) {
        logger().error(QStringLiteral("Error loading the image for size detection"));
        return;
    }
    setImageSize(size, LEFT_PAGE);
    setImageFileSize(QFileInfo(imagePath).size(), LEFT_PAGE);
    // Without a book the display size is left as it was; the image and file sizes are still set.
    if (const FixedLayoutBook* owner = book()) {
        const BookMetadata metadata = owner->getBookMetadata();
        setDisplayImageSize(
            Page::calculateDisplayImageSize(size, metadata.originalWidth, metadata.originalHeight),
            LEFT_PAGE);
    }
    parsed = true;
    // The thumbnail is dropped after the read, so the next one a view asks for shows the picture
    // just read.
    discardThumbnail();
}

QString MangaPageLayout::getGeneratorFromComicHTML(const QWebElement& document) const
{
    // Only the first generator meta counts; without one a null string goes to recordGenerator.
    const QWebElement generator = document.findFirst(QStringLiteral("meta[name=generator]"));
    if (generator.isNull())
        return QString();
    return generator.attribute(QStringLiteral("content"));
}

QString MangaPageLayout::getImagePathFromComicHTML(const QWebElement& document) const
{
    // The first img of the page, which is the single one generateComicBody writes.
    return LayoutUtils::imagePathInPage(document, QStringLiteral("img"), htmlPath(LEFT_PAGE));
}

} // namespace Velbin
