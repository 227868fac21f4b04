#include "layout/MangaPageLayout.h"

#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQQWebView.h"
#include "layout/LayoutUtils.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/MangaPage.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWebElement>

WQ_DECLARE_LOGGER("FixedLayoutBook.KidsBookPageLayout")

namespace Velbin {

MangaPageLayout::MangaPageLayout(MangaPage* ownerPage, QObject* parent)
    : Layout(ownerPage, parent)
{ }

MangaPageLayout::MangaPageLayout(QObject* parent)
    : Layout(parent)
{ }

MangaPageLayout::~MangaPageLayout() = default;

void MangaPageLayout::parsePage()
{
    if (parsed)
        return;
    parseMangaPage(QFileUtils::getContents(htmlPath(LEFT_PAGE)));
}

void MangaPageLayout::parseMangaPage(const QString& markup)
{
    logger().info(QStringLiteral("Parsing Manga Page content to update the model"));
    if (!markup.isEmpty()) {
        const auto view = LayoutUtils::createReadingView();
        if (!LayoutUtils::setHtml(*view, markup)) {
            // Read nothing rather than an empty document: the page keeps its image and is
            // read again on the next demand.
            logger().error(QStringLiteral("Manga page %1 did not load; nothing was read")
                               .arg(htmlPath(LEFT_PAGE)));
            emit emitConsoleMessage(
                tr("Page %1 could not be read in time").arg(htmlPath(LEFT_PAGE)));
            return;
        }
        const QWebElement document = LayoutUtils::documentElement(*view);
        setImagePath(getImagePathFromComicHTML(document), LEFT_PAGE);
        if (page)
            page->setPageImageFolder(LayoutUtils::pageImageFolder(book(), getImagePath(LEFT_PAGE)));
        recordGenerator(getGeneratorFromComicHTML(document));
    }
    const QString imagePath = getImagePath(LEFT_PAGE);
    const QImage image
        = imagePath.isEmpty() ? QImage() : ImageUtils::getContentSpecificQImage(imagePath);
    if (image.isNull()) {
        logger().error(QStringLiteral("Error loading the image for size detection"));
        return;
    }
    setImageSize(image.size(), LEFT_PAGE);
    setImageFileSize(QFileInfo(imagePath).size(), LEFT_PAGE);
    if (const FixedLayoutBook* owner = book()) {
        const BookMetadata metadata = owner->getBookMetadata();
        setDisplayImageSize(Page::calculateDisplayImageSize(
                                image.size(), metadata.originalWidth, metadata.originalHeight),
            LEFT_PAGE);
    }
    parsed = true;
    updateThumbnail(QString(), QRect(), LEFT_PAGE);
}

QString MangaPageLayout::getGeneratorFromComicHTML(const QWebElement& document) const
{
    const QWebElement generator = document.findFirst(QStringLiteral("meta[name=generator]"));
    if (generator.isNull())
        return QString();
    return generator.attribute(QStringLiteral("content"));
}

QString MangaPageLayout::getImagePathFromComicHTML(const QWebElement& document) const
{
    return LayoutUtils::imagePathInPage(document, QStringLiteral("img"), htmlPath(LEFT_PAGE));
}

void MangaPageLayout::updateThumbnail(
    const QString& imagePath, const QRect& clipRect, PageSide side)
{
    updateImageThumbnail(imagePath, clipRect, side);
}

} // namespace Velbin
