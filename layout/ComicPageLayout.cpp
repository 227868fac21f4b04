/*
 * Builds, loads and reads back the XHTML of a comic page. generateHTMLFromRegions assembles a DOM
 * document: the common head, then a body whose canvas div holds the page image, one tap-target
 * panel per region and, after all panels, one empty magnification container per region, tied to
 * its panel by number. loadHTMLToView picks what to show in a view: the held edited markup,
 * freshly generated markup, or the page's file. getEditedHTML and getDesignHTML start from it and
 * then adjust links or design mode. parseComicPage reads markup back into the model (image path,
 * pane count, generator) and then measures the image, unless a preparation of the image is under
 * way.
 */
#include "layout/ComicPageLayout.h"

#include "foundation/DomWriter.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PageLoader.h"
#include "foundation/QDomUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/QWebUtils.h"
#include "foundation/WQQWebView.h"
#include "layout/LayoutUtils.h"
#include "layout/WebStyleLinks.h"
#include "model/ComicPage.h"
#include "model/ComicRegion.h"
#include "model/FixedLayoutBook.h"
#include "model/ImageElement.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomImplementation>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWebElement>
#include <QWebElementCollection>

WQ_DECLARE_LOGGER("FixedLayoutBook.ComicPageLayout")

namespace Velbin {

namespace {

// Ids are built from these: region n gets the panel "reg-n", its anchor "reg-n-txt" and the
// magnification container "mag-reg-n-txt". For n = 3 that is reg-3, reg-3-txt and mag-reg-3-txt.
const QString REGION_PREFIX = QStringLiteral("reg-");
const QString MAGNIFIED_PREFIX = QStringLiteral("mag-");
const QString TEXT_SUFFIX = QStringLiteral("-txt");
// getPaneCountFromComicHTML counts anchors by this exact class, so a page written with another
// value would read back as having no panes.
const QString MAGNIFY_CLASS = QStringLiteral("app-mrvk-magnify");
const QString MAGNIFY_ATTRIBUTE = QStringLiteral("data-app-mrvk-magnify");
// Indent width handed to DomWriter::toString when the generated document is serialized.
const int DOM_INDENT = 4;

QString decimalText(int value)
{
    return QString::number(value);
}

// With an empty className the element gets no class attribute at all, rather than an empty one.
QDomElement domElement(QDomDocument& document, const QString& tag, const QString& className = {})
{
    QDomElement created = document.createElement(tag);
    if (!className.isEmpty())
        created.setAttribute(QStringLiteral("class"), className);
    return created;
}

// The data-app-mrvk-magnify value: its members in this order, which a JSON object of the
// library would not keep.
QString magnifyData(int number)
{
    // For number 2 this gives {"targetId":"mag-reg-2-txt","sourceId":"reg-2-txt","ordinal":2}.
    // targetId matches the id set in getMagnifiedRegionHTML and sourceId matches the anchor id set
    // in getRegionHTML.
    const QString source = REGION_PREFIX + QString::number(number) + TEXT_SUFFIX;
    return QStringLiteral("{\"targetId\":\"%1\",\"sourceId\":\"%2\",\"ordinal\":%3}")
        .arg(MAGNIFIED_PREFIX + source, source, QString::number(number));
}

} // namespace

ComicPageLayout::ComicPageLayout(ComicPage* ownerPage, QObject* parent)
    : Layout(ownerPage, parent)
{ }

ComicPageLayout::ComicPageLayout(QObject* parent)
    : Layout(parent)
{ }

ComicPageLayout::~ComicPageLayout() = default;

// The static_cast relies on page having been given as a ComicPage.
ComicPage* ComicPageLayout::comicPage() const
{
    return static_cast<ComicPage*>(page);
}

// The doctype is "html" with empty public and system identifiers, and the root carries the XHTML
// namespace as a plain xmlns attribute.
QString ComicPageLayout::generateHTMLFromRegions()
{
    QDomImplementation implementation;
    QDomDocument document(
        implementation.createDocumentType(QStringLiteral("html"), QString(), QString()));
    QDomElement html = document.createElement(QStringLiteral("html"));
    html.setAttribute(QStringLiteral("xmlns"), PageLoader::XHTML_NAMESPACE);
    document.appendChild(html);
    // The head comes first: a new page's stylesheet made with the body is linked only once
    // it has been written, when the page is saved.
    html.appendChild(generateHeadtag(document));
    html.appendChild(generateComicBody(document));
    return DomWriter::toString(document, DOM_INDENT);
}

// The check on the page CSS path only adds a log line: the head is generateCommonHead's either
// way.
QDomElement ComicPageLayout::generateHeadtag(QDomDocument& document) const
{
    logger().info(QStringLiteral("Creating head tag for comic page"));
    if (!m_pageCSSPath.isEmpty())
        logger().info(QStringLiteral("Creating page level CSS link"));
    return generateCommonHead(document);
}

// Layout is body > div.fs (the canvas) > div > img.singlePage. Region panels and magnification
// containers are then appended to the canvas, not to the holder.
QDomElement ComicPageLayout::generateComicBody(QDomDocument& document)
{
    logger().info(QStringLiteral("Creating body tag for comic page"));
    scaleImageIfNeeded();
    QDomElement body = domElement(document, QStringLiteral("body"));
    QDomElement canvas = domElement(document, QStringLiteral("div"), QStringLiteral("fs"));
    body.appendChild(canvas);
    QDomElement holder = domElement(document, QStringLiteral("div"));
    canvas.appendChild(holder);
    QDomElement image = domElement(document, QStringLiteral("img"), QStringLiteral("singlePage"));
    image.setAttribute(QStringLiteral("src"), imageSource());
    image.setAttribute(QStringLiteral("alt"), QString());
    holder.appendChild(image);

    // Without a page CSS path, a stylesheet sized from the image and the canvas is handed to the
    // page. getEditedHTML later writes it and links it through addCreatedStyleSheet.
    if (m_pageCSSPath.isEmpty() && page) {
        logger().info(QStringLiteral("Creating page level CSS as there is none"));
        page->setCreatedStyleSheet(newPageStyleSheet());
    }
    // Without a page there are no regions, and the canvas holds only the image. Panels are
    // numbered from 1 in region order. All panels come before all containers, so the containers
    // follow every panel.
    const QList<ComicRegion> regions = page ? comicPage()->regions() : QList<ComicRegion>();
    for (int index = 0; index < regions.size(); ++index)
        canvas.appendChild(getRegionHTML(document, regions.at(index), index + 1));
    for (int number = 1; number <= regions.size(); ++number)
        canvas.appendChild(getMagnifiedRegionHTML(document, number));
    return body;
}

// Path from the page's HTML file to its image, made relative and percent-encoded. Both the main
// image and every magnified copy use it.
QString ComicPageLayout::imageSource() const
{
    return QFileUtils::toSafePercentEncodedPath(
        QFileUtils::getRelativizedPath(htmlPath(LEFT_PAGE), getImagePath(LEFT_PAGE)));
}

// Margins centre the image on the canvas. A 1200x1600 canvas with a 1000x1500 image gives 100px
// left and right and 50px top and bottom. The division is integer, so a difference of 101 gives 50
// on each side. The result is one line of CSS for div.fs and img.singlePage.
QString ComicPageLayout::newPageStyleSheet() const
{
    const QSize image = getDisplayImageSize(LEFT_PAGE);
    const QSize canvas = page->displayPageSize();
    const int horizontal = (canvas.width() - image.width()) / 2;
    const int vertical = (canvas.height() - image.height()) / 2;
    const QString width = decimalText(image.width());
    const QString height = decimalText(image.height());
    return QStringLiteral("div.fs {") + QStringLiteral("margin-top: ") + decimalText(vertical)
        + QStringLiteral("px;") + QStringLiteral("margin-bottom: ") + decimalText(vertical)
        + QStringLiteral("px;") + QStringLiteral("margin-left: ") + decimalText(horizontal)
        + QStringLiteral("px;") + QStringLiteral("margin-right: ") + decimalText(horizontal)
        + QStringLiteral("px;") + QStringLiteral("width: ") + width + QStringLiteral("px;")
        + QStringLiteral("height: ") + height + QStringLiteral("px;") + QStringLiteral(" }")
        + QStringLiteral("img.singlePage {") + QStringLiteral("width: ") + width
        + QStringLiteral("px;") + QStringLiteral("height: ") + height + QStringLiteral("px;")
        + QStringLiteral(" }");
}

// Builds div#reg-n (active region style) > a#reg-n-txt with the magnify class and data. The anchor
// holds div.target-mag-lb and div#reg-n-magTarget (container style), and the latter holds
// img.target-mag (image style).
QDomElement ComicPageLayout::getRegionHTML(
    QDomDocument& document, const ComicRegion& region, int number) const
{
    const QString id = REGION_PREFIX + QString::number(number);
    QDomElement panel = domElement(document, QStringLiteral("div"));
    panel.setAttribute(QStringLiteral("id"), id);
    panel.setAttribute(QStringLiteral("style"), comicPage()->getActiveRegionStyle(region));

    QDomElement anchor = domElement(document, QStringLiteral("a"), MAGNIFY_CLASS);
    anchor.setAttribute(QStringLiteral("id"), id + TEXT_SUFFIX);
    anchor.setAttribute(MAGNIFY_ATTRIBUTE, magnifyData(number));
    panel.appendChild(anchor);

    QDomElement lightBox
        = domElement(document, QStringLiteral("div"), QStringLiteral("target-mag-lb"));
    // The single space keeps the light box non-empty, so it is written with an end tag, as with
    // the container in getMagnifiedRegionHTML.
    lightBox.appendChild(document.createTextNode(QStringLiteral(" ")));
    anchor.appendChild(lightBox);

    QString containerStyle;
    QString imageStyle;
    // Fills both out-parameters: the container's style and the magnified image's style.
    comicPage()->getRegionMagnificationStyle(region, containerStyle, imageStyle);
    QDomElement window = domElement(document, QStringLiteral("div"), QStringLiteral("target-mag"));
    window.setAttribute(QStringLiteral("id"), id + QStringLiteral("-magTarget"));
    window.setAttribute(QStringLiteral("style"), containerStyle);
    anchor.appendChild(window);

    QDomElement magnified
        = domElement(document, QStringLiteral("img"), QStringLiteral("target-mag"));
    magnified.setAttribute(QStringLiteral("src"), imageSource());
    magnified.setAttribute(QStringLiteral("alt"), QString());
    magnified.setAttribute(QStringLiteral("style"), imageStyle);
    window.appendChild(magnified);
    return panel;
}

QDomElement ComicPageLayout::getMagnifiedRegionHTML(QDomDocument& document, int number) const
{
    QDomElement parent
        = domElement(document, QStringLiteral("div"), QStringLiteral("target-mag-parent"));
    // The id equals magnifyData's targetId for the same number, which is how the anchor finds its
    // container.
    parent.setAttribute(QStringLiteral("id"),
        MAGNIFIED_PREFIX + REGION_PREFIX + QString::number(number) + TEXT_SUFFIX);
    // Written with an end tag: a self-closed div would swallow what follows it.
    parent.appendChild(document.createTextNode(QString()));
    return parent;
}

// Three sources are tried in order: held markup when no generation is needed, generated markup
// when it is flagged or the file is missing, else the file. On failure the flag and the held
// markup are left unchanged.
bool ComicPageLayout::loadHTMLToView(Utils::WQQWebView& view)
{
    if (!m_needHTMLGeneration && !m_editedHTML.isEmpty()) {
        // Showing the held markup changes nothing of the book: whoever changed the markup
        // has marked the book changed.
        logger().info(QStringLiteral("Loading HTML already edited HTML"));
        // The held markup is set only when the view's content differs from it, so an unchanged
        // view is not reloaded.
        if (!QDomUtils::isHTMLEqual(m_editedHTML, LayoutUtils::toHtml(view))
            && !LayoutUtils::setHtml(view, m_editedHTML))
            return reportNotLoaded();
        return true;
    }
    const QString file = htmlPath(LEFT_PAGE);
    if (m_needHTMLGeneration || !QFileInfo(file).isFile()) {
        logger().info(QStringLiteral("Generating HTML for comic page for loading HTML"));
        if (!LayoutUtils::setHtml(view, generateHTMLFromRegions()))
            return reportNotLoaded();
        // The flag is cleared only after a successful load. setEditedHTML then keeps the view's
        // serialization and reads it into the model through parseComicPage.
        m_needHTMLGeneration = false;
        setEditedHTML(LayoutUtils::toHtml(view));
        return true;
    }
    logger().info(QStringLiteral("Reading HTML for comic page from file for loading HTML"));
    // The file goes in as bytes, so the view does the decoding. The view's text is then held.
    if (!LayoutUtils::setContent(view, QFileUtils::getContentsAsBytes(file)))
        return reportNotLoaded();
    // The page's file shown is no change of the page.
    holdMarkupOfFile(LayoutUtils::toHtml(view));
    return true;
}

// Always false, so callers can return its result directly.
bool ComicPageLayout::reportNotLoaded()
{
    const QString file = htmlPath(LEFT_PAGE);
    logger().error(QStringLiteral("Comic page %1 did not load; it is left as it was").arg(file));
    emit emitConsoleMessage(tr("Page %1 could not be loaded").arg(file.toHtmlEscaped()));
    return false;
}

// Empty when the page could not be loaded. The created stylesheet is added only when it is not
// blank. The book-level link is appended whenever there is a page. save is passed through to
// addCreatedStyleSheet.
QString ComicPageLayout::getEditedHTML(FileTransaction* save)
{
    logger().info(QStringLiteral("Get edited HTML for comic page"));
    const auto view = LayoutUtils::createReadingView();
    if (!loadHTMLToView(*view))
        return QString();
    WebStyleLinks links(LayoutUtils::documentElement(*view));
    const QString styleSheet = page ? page->getCreatedStyleSheet() : QString();
    if (!styleSheet.trimmed().isEmpty()) {
        logger().info(QStringLiteral("Added the page level created stylesheet to the HTML"));
        page->addCreatedStyleSheet(links, styleSheet, save);
    }
    if (page)
        page->appendBookLevelLinkTag(links);
    return LayoutUtils::toHtml(*view);
}

// The page is parsed on demand and its image preparation started before loading. The design-mode
// changes apply only to the view's copy, which is what is returned.
QString ComicPageLayout::getDesignHTML()
{
    parseOnDemand();
    logger().info(QStringLiteral("Get design view HTML for comic page"));
    scaleImageIfNeeded();
    const auto view = LayoutUtils::createReadingView();
    if (!loadHTMLToView(*view))
        return QString();
    QWebElement document = LayoutUtils::documentElement(*view);
    QWebUtils::giveHead(document);
    if (page)
        comicPage()->modifyForDesignMode(document);
    return LayoutUtils::toHtml(*view);
}

QString ComicPageLayout::editedMarkup() const
{
    return m_editedHTML;
}

// An empty text leaves the held markup and the model as they were. Otherwise the markup is
// replaced and then read into the model.
void ComicPageLayout::setEditedHTML(const QString& html)
{
    if (html.isEmpty()) {
        logger().warn(QStringLiteral("New Edited HTML is empty!!!"));
        return;
    }
    m_editedHTML = html;
    parseComicPage(html);
}

QString ComicPageLayout::editedHTML() const
{
    return m_editedHTML;
}

// Returns at once once parsed. Otherwise reads the page's file; empty contents skip straight to
// measuring and still mark the page parsed.
void ComicPageLayout::parsePage()
{
    if (parsed)
        return;
    parseComicPage(QFileUtils::getPageContents(htmlPath(LEFT_PAGE)));
}

void ComicPageLayout::parseComicPage(const QString& html)
{
    if (!html.isEmpty()) {
        const auto view = LayoutUtils::createReadingView();
        if (!LayoutUtils::setHtml(*view, html)) {
            // Read nothing rather than an empty document: the page keeps its image and
            // panels and is read again on the next demand.
            logger().error(QStringLiteral("Comic page %1 did not load; nothing was read")
                               .arg(htmlPath(LEFT_PAGE)));
            emit emitConsoleMessage(
                tr("Page %1 could not be read").arg(htmlPath(LEFT_PAGE).toHtmlEscaped()));
            return;
        }
        const QWebElement document = LayoutUtils::documentElement(*view);
        WebStyleLinks links(document);
        stripCreatedStyleSheet(links);
        // The image path is read from the markup; the page's image folder is then derived from the
        // path as it stands after any replacement.
        const QString image = getImagePathFromComicHTML(document);
        // The preparation worker may be reading the path: it is replaced only by another.
        if (image != getImagePath(LEFT_PAGE))
            setImagePath(image, LEFT_PAGE);
        if (page) {
            page->setPageImageFolder(LayoutUtils::pageImageFolder(book(), getImagePath(LEFT_PAGE)));
            comicPage()->setPaneCount(getPaneCountFromComicHTML(document));
        }
        recordGenerator(getGeneratorFromComicHTML(document));
    }
    // Runs for empty markup too, so a page with no markup is still measured and marked parsed.
    measureImage();
    parsed = true;
    discardThumbnail();
}

// The sizes of an image being prepared are the preparation's to write.
void ComicPageLayout::measureImage()
{
    // The sizes are left untouched while the image is being prepared or queued.
    if (isScaling(LEFT_PAGE) || preparationPending())
        return;
    const QString image = getImagePath(LEFT_PAGE);
    // An empty path gives the size -1x-1. QFileInfo of an empty path reports a file size of 0.
    const QSize size = image.isEmpty() ? QSize(-1, -1) : ImageUtils::getImageDimension(image);
    setImageSize(size, LEFT_PAGE);
    setImageFileSize(QFileInfo(image).size(), LEFT_PAGE);
    const FixedLayoutBook* owner = book();
    // The display size is set only with a book and a positive width and height. Otherwise the
    // previous display size stays.
    if (owner && size.width() > 0 && size.height() > 0) {
        // A page read back is shown as it was when its image was adopted.
        const QSize box = owner->getImageGuideline().displayBox;
        setDisplayImageSize(
            Page::calculateDisplayImageSize(size, box.width(), box.height()), LEFT_PAGE);
    }
}

QString ComicPageLayout::getImagePathFromComicHTML(const QWebElement& document) const
{
    // Image path from the "div img" match, given the page's HTML path to resolve against.
    return LayoutUtils::imagePathInPage(document, QStringLiteral("div img"), htmlPath(LEFT_PAGE));
}

int ComicPageLayout::getPaneCountFromComicHTML(const QWebElement& document) const
{
    logger().info(QStringLiteral("Parsing comic page for counting number of panes"));
    // The [class=...] selector matches only an exact class value, so an anchor with an extra class
    // is not counted.
    return document.findAll(QStringLiteral("a[class=") + MAGNIFY_CLASS + QLatin1Char(']')).count();
}

QString ComicPageLayout::getGeneratorFromComicHTML(const QWebElement& document) const
{
    // Empty when there is no generator meta element. A meta element without content also yields an
    // empty string.
    const QWebElement generator = document.findFirst(QStringLiteral("meta[name=generator]"));
    if (generator.isNull())
        return QString();
    return generator.attribute(QStringLiteral("content"));
}

// Starts a preparation only for an image that is neither prepared, being prepared nor queued.
void ComicPageLayout::scaleImageIfNeeded()
{
    // A preparation under way is not waited for: the page is shown as the picture's header
    // gives it, and the element tells its end to whoever shows it (Layout::picturesForView).
    if (isScaled(LEFT_PAGE) || isScaling(LEFT_PAGE) || preparationPending())
        return;
    logger().info(QStringLiteral("Preparing the page image %1, which was never prepared")
                      .arg(getImagePath(LEFT_PAGE)));
    startScaling(LEFT_PAGE);
}

// A queued image waits with the state "not started" too; asking again would prepare the
// image from the named copy, which is not written yet, instead of from its source.
bool ComicPageLayout::preparationPending() const
{
    return isPreparationPending(LEFT_PAGE);
}

// Forwards to waitUntilScaled with the given timeout, which defaults to PREPARATION_TIMEOUT_MS.
bool ComicPageLayout::waitForPreparedImage(int timeoutMs) const
{
    return waitUntilScaled(LEFT_PAGE, timeoutMs);
}

} // namespace Velbin
