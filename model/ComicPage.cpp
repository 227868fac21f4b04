/*
 * Models a comic page. It builds a ComicPageLayout for its XHTML file and finds panels by running
 * the region detector on the prepared page image. The detected pixel rectangles are turned into
 * percent of that image and sorted into reading order. Each panel becomes inline style text for a
 * tap target and a magnification window holding the enlarged image, in percent of the display page
 * size, with every edge snapped to the middle of a whole pixel. For the design view, the page gets
 * the editing script and its page stylesheet as an editable style element in the head.
 */
#include "model/ComicPage.h"

#include "foundation/ConsoleMarkup.h"
#include "foundation/Logger.h"
#include "foundation/PictureReader.h"
#include "foundation/QWebUtils.h"
#include "foundation/ScriptUtils.h"
#include "layout/ComicPageLayout.h"
#include "layout/KidsBookPageLayout.h"
#include "layout/WebStyleLinks.h"
#include "model/BookMetadata.h"
#include "model/Comparator.h"
#include "model/FixedLayoutBook.h"
#include "model/ImageElement.h"
#include "panels/RegionDetector.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <QWebElement>

#include <cmath>

WQ_DECLARE_LOGGER("FixedLayoutBook.ComicBook.ComicPage")

namespace Velbin {

namespace {

const QString COMIC_EDIT_SCRIPT = QStringLiteral(":/js/js/comic-edit.js");
const QString EDITING_STYLE_CLASS = QStringLiteral("data-app-mrvk-wq-editing-style");
// Each panel is enlarged by this factor unless that would overflow the page; FULL is the whole
// page, 100 percent.
const double MAGNIFICATION = 1.5;
const double FULL = 100.0;

// Decimal numbers in styles: at most six significant digits, no trailing zeros.
QString decimal(double value)
{
    // For example 12.5 gives "12.5" and 100.0 / 3 gives "33.3333".
    return QString::number(value, 'g', 6);
}

} // namespace

ComicPage::ComicPage(const QString& imageFolder, const QString& htmlPath, const QString& pageName,
    FixedLayoutBook* owner)
    : Page(pageName, owner)
    , m_paneCount(-1)
    , m_regionsSorted(false)
{
    m_pageImageFolder = imageFolder;
    name = pageName;
    setUp(htmlPath);
    dirty = true;
    parsePage();
}

ComicPage::ComicPage(const QString& htmlPath, const QString& pageName, FixedLayoutBook* owner)
    : Page(pageName, owner)
    , m_paneCount(-1)
    , m_regionsSorted(false)
{
    name = pageName;
    setUp(htmlPath);
    parsePage();
}

ComicPage::~ComicPage() = default;

// The book's original resolution is given to the layout before the path. m_displayPageSize is read
// back afterwards, so it is whatever size the layout then holds.
void ComicPage::setUp(const QString& htmlPath)
{
    layout = new ComicPageLayout(this);
    connectSignalsFromLayout();
    if (book) {
        const BookMetadata metadata = book->getBookMetadata();
        layout->setDisplayImageSize(QSize(metadata.originalWidth, metadata.originalHeight));
    }
    layout->setHtmlPath(htmlPath);
    m_displayPageSize = layout->getDisplayImageSize();
}

ComicPageLayout* ComicPage::comicLayout() const
{
    // The cast holds because setUp always makes the layout a ComicPageLayout.
    return static_cast<ComicPageLayout*>(layout);
}

void ComicPage::setCreatedStyleSheet(const QString& styleSheet)
{
    if (!styleSheet.isEmpty()) {
        // "Discarding" is logged only when earlier text was set (not null); empty text logs
        // nothing but is still passed on.
        if (!createdStyleSheet.isNull())
            logger().info(QStringLiteral("Discarding earlier page level CSS"));
        logger().info(QStringLiteral("Setting new page level CSS"));
    }
    Page::setCreatedStyleSheet(styleSheet);
}

QString ComicPage::getName() const
{
    return nameOfReadPage();
}

bool ComicPage::hasPanes() const
{
    // Both -1 (unknown) and 0 count as no panels.
    return m_paneCount > 0;
}

int ComicPage::paneCount() const
{
    return m_paneCount;
}

void ComicPage::setPaneCount(int count)
{
    m_paneCount = count;
}

bool ComicPage::isWQCreatedPage() const
{
    return m_createdByPanelora;
}

Comic::PaneDetectionParams ComicPage::getPaneDetectionParams() const
{
    return m_detectionParams;
}

void ComicPage::setPaneDetectionParams(const Comic::PaneDetectionParams& params)
{
    m_detectionParams = params;
}

QList<ComicRegion> ComicPage::regions() const
{
    return m_regions;
}

void ComicPage::setRegions(const QList<ComicRegion>& newRegions)
{
    m_regions = newRegions;
}

bool ComicPage::areRegionsSorted() const
{
    return m_regionsSorted;
}

void ComicPage::sortRegions()
{
    // With fewer than two panels nothing moves. The flag stays set until findAndSortRegions clears
    // it; setRegions leaves it, so panels set later are not sorted again here.
    if (m_regions.size() >= 2 && !m_regionsSorted)
        Comparator::sortRegions(m_regions);
    m_regionsSorted = true;
}

bool ComicPage::compareRegions(const ComicRegion& first, const ComicRegion& second)
{
    return Comparator::compare(first.getStdRect(), second.getStdRect());
}

QList<ComicRegion> ComicPage::convertToComicRegions(
    const std::vector<RegionDetection::Region>& detected, const QSize& imageSize)
{
    // For example, on an 800 x 1200 image a region at 200, 300, sized 400 x 600, becomes 25, 25,
    // 50, 50 percent.
    const double width = imageSize.width();
    const double height = imageSize.height();
    QList<ComicRegion> converted;
    for (const RegionDetection::Region& region : detected) {
        converted << ComicRegion(region.x / width * FULL, region.y / height * FULL,
            region.width / width * FULL, region.height / height * FULL);
    }
    return converted;
}

bool ComicPage::findAndSortRegions()
{
    ComicPageLayout* pageLayout = comicLayout();
    // Both checks come after the wait, because the scaling state and size are final only once
    // preparation has ended.
    pageLayout->scaleImageIfNeeded();
    // Detection reads the prepared file: it must be written and measured first.
    if (!pageLayout->waitForPreparedImage()) {
        logger().error(QStringLiteral("The page image %1 was not prepared in time for pane "
                                      "detection")
                           .arg(getImagePath()));
        return false;
    }
    if (pageLayout->getScalingState(LEFT_PAGE) == ImageElement::SCALE_FAILED) {
        logger().error(QStringLiteral("The page image %1 could not be prepared; pane detection "
                                      "skipped")
                           .arg(getImagePath()));
        return false;
    }
    const QSize prepared = pageLayout->getImageSize(LEFT_PAGE);
    if (prepared.width() <= 0 || prepared.height() <= 0) {
        logger().error(QStringLiteral("Scaling failed to return scaled size for pane detection"));
        return false;
    }
    const QString imagePath = getImagePath();
    logger().info(QStringLiteral("<font style=\"color:orange\">Beginning Region Detection %1 "
                                 "</font>")
                      .arg(imagePath));
    const qint64 started = QDateTime::currentMSecsSinceEpoch();

    RegionDetection::RegionDetector detector;
    // The detector takes the margins right, left, top, bottom, in that order.
    detector.setMargins(m_detectionParams.rightMargin, m_detectionParams.leftMargin,
        m_detectionParams.topMargin, m_detectionParams.bottomMargin);
    const QColor& background = m_detectionParams.backgroundColor;
    // The detector's decoder is handed only a picture that the program reads: any other
    // file, like an unreadable one, has no panels.
    const QString refusal = PictureReader::check(imagePath);
    if (!refusal.isEmpty())
        logger().warn(QStringLiteral("The page image %1 is not read for pane detection: %2")
                          .arg(imagePath, refusal));
    // A refused picture gives an empty list. The call still returns true, and any earlier panels
    // are replaced by none.
    const std::vector<RegionDetection::Region> detected = refusal.isEmpty()
        ? detector.getRegions(imagePath.toUtf8().toStdString(), background.red(),
            background.green(), background.blue())
        : std::vector<RegionDetection::Region>();
    m_regions = convertToComicRegions(detected, pageLayout->getImageSize(LEFT_PAGE));

    const double seconds = (QDateTime::currentMSecsSinceEpoch() - started) / 1000.0;
    logger().info(QStringLiteral("%1 Found Regions in %2 %3 ( %4 sec) %5 %6")
                      .arg(GREEN_FONT_OPEN, imagePath, BOLD_OPEN, QString::number(seconds, 'g', 2),
                          BOLD_CLOSE, GREEN_FONT_CLOSE));
    // Cleared so that sortRegions orders the new list rather than skipping it.
    m_regionsSorted = false;
    sortRegions();
    pageLayout->setNeedHTMLGeneration(true);
    return true;
}

double ComicPage::getPixelPerfectPercentage(int pixel, int total)
{
    // Nothing is a percentage of nothing; the style keeps a number.
    if (total == 0)
        return 0;
    // The middle of the pixel is taken so that the percentage maps back into it: pixel 10 of 200
    // gives 10.5 * 100 / 200 = 5.25, and 5.25 percent of 200 is 10.5, inside pixel 10. Pixel -10
    // gives -5.25.
    const double middle = pixel >= 0 ? pixel + 0.5 : pixel - 0.5;
    return middle * FULL / total;
}

int ComicPage::round(double value)
{
    // Below zero the half is taken off and the result rounded up, so that -2.5 gives -3 and
    // -2.4 gives -2, as 2.5 gives 3 and 2.4 gives 2.
    if (value < 0)
        return static_cast<int>(std::ceil(value - 0.5));
    return static_cast<int>(std::floor(value + 0.5));
}

double ComicPage::recomputePixelPerfectPercentage(double percentage, int total)
{
    // Snaps a percentage to a whole pixel's middle: 33.3 percent of 600 is 199.8, which rounds to
    // 200 and gives 200.5 * 100 / 600 = 33.4167.
    return getPixelPerfectPercentage(round(total * percentage / FULL), total);
}

QString ComicPage::getActiveRegionStyle(const ComicRegion& region) const
{
    const QSize canvas = m_displayPageSize;
    // Each edge is snapped on its own against the display page size, width and left on its width,
    // height and top on its height.
    return QStringLiteral("width: ")
        + decimal(recomputePixelPerfectPercentage(region.width(), canvas.width()))
        + QStringLiteral("%; ") + QStringLiteral("height: ")
        + decimal(recomputePixelPerfectPercentage(region.height(), canvas.height()))
        + QStringLiteral("%; ") + QStringLiteral("left: ")
        + decimal(recomputePixelPerfectPercentage(region.left(), canvas.width()))
        + QStringLiteral("%; ") + QStringLiteral("top: ")
        + decimal(recomputePixelPerfectPercentage(region.top(), canvas.height()))
        + QStringLiteral("%; ");
}

QRectF ComicPage::magnificationWindow(const ComicRegion& region, double* factor)
{
    // For a panel at 20, 30 sized 40 x 20: the window is 60 x 30 at scale 1.5. The spread is 0.25,
    // so left = 20 - 40 * 0.25 = 10 and top = 30 - 20 * 0.25 = 25, giving (10, 25, 60, 30).
    const double regionWidth = region.width();
    const double regionHeight = region.height();
    double scale = MAGNIFICATION;
    double width = regionWidth * MAGNIFICATION;
    double height;
    // A panel wider than 100 / 1.5 percent fills the page width: width 80 gives scale 1.25, width
    // 100, height times 1.25. The height test after it may then lower the scale again.
    if (width > FULL) {
        scale = FULL / regionWidth;
        height = regionHeight * scale;
        width = FULL;
    } else {
        height = regionHeight * MAGNIFICATION;
    }
    if (height > FULL) {
        scale = FULL / regionHeight;
        width = regionWidth * scale;
        height = FULL;
    }
    // The window grows by (scale - 1) times the panel's size, half of it on each side, so it stays
    // centred on the panel.
    const double spread = (scale - 1) * 0.5;
    double left = qMax(0.0, region.left() - regionWidth * spread);
    double top = qMax(0.0, region.top() - regionHeight * spread);
    // The window is at most 100 wide and high, so pulling it back inside never puts it below zero.
    if (left + width > FULL)
        left = FULL - width;
    if (top + height > FULL)
        top = FULL - height;
    if (factor)
        *factor = scale;
    return QRectF(left, top, width, height);
}

void ComicPage::getRegionMagnificationStyle(
    const ComicRegion& region, QString& containerStyle, QString& imageStyle) const
{
    // Always overwritten, since magnificationWindow is given the pointer.
    double factor = MAGNIFICATION;
    const QRectF window = magnificationWindow(region, &factor);
    const QSize canvas = m_displayPageSize;
    const QSize image = layout->getDisplayImageSize(LEFT_PAGE);
    // The enlarged image in whole pixels: a 1000-pixel-wide display image at factor 1.5 is 1500
    // wide.
    const int zoomedWidth = round(image.width() * factor);
    const int zoomedHeight = round(image.height() * factor);
    const double windowWidth = recomputePixelPerfectPercentage(window.width(), canvas.width());
    const double windowHeight = recomputePixelPerfectPercentage(window.height(), canvas.height());
    containerStyle = QStringLiteral("left: ")
        + decimal(recomputePixelPerfectPercentage(window.left(), canvas.width()))
        + QStringLiteral("%; ") + QStringLiteral("top: ")
        + decimal(recomputePixelPerfectPercentage(window.top(), canvas.height()))
        + QStringLiteral("%; ") + QStringLiteral("width: ") + decimal(windowWidth)
        + QStringLiteral("%; ") + QStringLiteral("height: ") + decimal(windowHeight)
        + QStringLiteral("%; ");

    // The image is shifted left by the panel's own left edge in enlarged pixels: 20 percent of
    // 1500 is an offset of -300.
    const int offsetX = -round(region.left() * zoomedWidth / FULL);
    const int offsetY = -round(region.top() * zoomedHeight / FULL);
    // Truncated, not rounded. A container of zero pixels gives offsets of 0 through
    // getPixelPerfectPercentage.
    const int containerWidth = static_cast<int>(image.width() * windowWidth / FULL);
    const int containerHeight = static_cast<int>(image.height() * windowHeight / FULL);
    imageStyle = QStringLiteral("position: absolute; ") + QStringLiteral("left: ")
        + decimal(getPixelPerfectPercentage(offsetX, containerWidth)) + QStringLiteral("%; ")
        + QStringLiteral("top: ") + decimal(getPixelPerfectPercentage(offsetY, containerHeight))
        + QStringLiteral("%; ") + QStringLiteral("width: ") + QString::number(zoomedWidth)
        + QStringLiteral("px; ") + QStringLiteral("height: ") + QString::number(zoomedHeight)
        + QStringLiteral("px; ");
}

void ComicPage::modifyForDesignMode(QWebElement& document)
{
    logger().info(QStringLiteral("Modifying HTML for design view"));
    // Only the program's scripts may run in the design view: the view shows the page as every
    // page is shown (EngineMarkup::shown), which takes out every other.
    QWebUtils::injectScriptTags(document,
        ScriptUtils::getScriptList(COMIC_EDIT_SCRIPT, QStringList()),
        KidsBookPageLayout::INJECTED_SCRIPT);
    WebStyleLinks links(document);
    appendBookLevelLinkTag(links);
    stripCreatedStyleSheet(links);
    QWebElement head = document.findFirst(QStringLiteral("head"));
    addCreatedStyleSheetAsStyle(head);
}

void ComicPage::addCreatedStyleSheetAsStyle(QWebElement& head)
{
    if (head.isNull())
        return;
    // Markup given to the head directly is dropped by the engine: the element is made in the
    // body and moved.
    QWebElement body = head.document().findFirst(QStringLiteral("body"));
    if (body.isNull())
        return;
    body.appendInside(QStringLiteral("<style> </style>"));
    head.appendInside(body.lastChild().takeFromDocument());
    QWebElement style = head.lastChild();
    style.setAttribute(QStringLiteral("class"), EDITING_STYLE_CLASS);
    const QString folder = QFileInfo(getHTMLPath()).absolutePath();
    const QString cssPath = layout->pageCSSPath();
    const QString href = cssPath.isEmpty()
        ? QUrl::fromLocalFile(folder).toString() + QLatin1Char('/')
        : QUrl::fromLocalFile(QDir::cleanPath(QDir(folder).absoluteFilePath(cssPath))).toString();
    style.setAttribute(QStringLiteral("href"), href);
    // Whitespace-only text leaves the element as made, holding a single space.
    if (!createdStyleSheet.trimmed().isEmpty()) {
        // A style element takes its content literally up to its end tag, which the text
        // therefore must not hold; "\/" is the same character to the stylesheet.
        QString text = createdStyleSheet;
        // Only "</" followed by "style", in any case, is changed: "</STYLE>" becomes "<\/STYLE>".
        text.replace(QRegularExpression(
                         QStringLiteral("</(?=style)"), QRegularExpression::CaseInsensitiveOption),
            QStringLiteral("<\\/"));
        style.setInnerXml(text);
    }
}

} // namespace Velbin
