#include "layout/KidsBookPageLayout.h"

#include "foundation/CSSUtils.h"
#include "foundation/Constants.h"
#include "foundation/DomWriter.h"
#include "foundation/FileLimits.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/MarkupReader.h"
#include "foundation/PageLoader.h"
#include "foundation/PathUtils.h"
#include "foundation/QDomUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/QWebUtils.h"
#include "foundation/ScriptUtils.h"
#include "foundation/UnsavedFiles.h"
#include "foundation/WQQWebView.h"
#include "layout/DomStyleLinks.h"
#include "layout/EngineFormDocument.h"
#include "layout/PageStyleSheets.h"
#include "layout/ThumbnailRecipe.h"
#include "layout/WebStyleLinks.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/ImageElement.h"
#include "model/KidsBookPage.h"
#include "model/UnsavedPictures.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomImplementation>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWebElement>
#include <QWebElementCollection>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <cmath>
#include <memory>

WQ_DECLARE_LOGGER("FixedLayoutBook.KidsBookPageLayout")

namespace Velbin {

const QString KidsBookPageLayout::INJECTED_SCRIPT
    = QStringLiteral("data-app-mrvk-wq-injected-script");
const QString KidsBookPageLayout::IMAGE_ELEMENT_ID = QStringLiteral("page-img");
const QString KidsBookPageLayout::IMAGE_ELEMENT_LEFT_ID = QStringLiteral("page-img-left");
const QString KidsBookPageLayout::IMAGE_ELEMENT_RIGHT_ID = QStringLiteral("page-img-right");

namespace {

const QString EDIT_LOADER_SCRIPT = QStringLiteral(":/js/js/kids-book-edit-loader.js");
const QString XHTML_NAMESPACE = QStringLiteral("http://www.w3.org/1999/xhtml");
const QString XHTML_TRANSITIONAL_DTD
    = QStringLiteral("http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd");
const int THUMBNAIL_SIDE = 200;
const int SPREAD_THUMBNAIL_WIDTH = 100;

#ifdef STORIOLA_WITH_TESTS
bool s_readingWithoutView = true;
bool s_writingWithoutView = true;
#else
const bool s_readingWithoutView = true;
const bool s_writingWithoutView = true;
#endif

// Halves round upward: floor(x + 0.5).
int rounded(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

QString px(int value)
{
    return QString::number(value) + QStringLiteral("px");
}

QString declaration(const QString& name, const QString& value)
{
    return name + QStringLiteral(": ") + value + QLatin1Char(';');
}

// The body element of an editor's markup as XHTML.
QString xhtmlBody(const QString& body)
{
    const QString document = PageLoader::toXhtml(
        QStringLiteral("<html><head><title></title></head>") + body + QStringLiteral("</html>"));
    const int start = document.indexOf(QStringLiteral("<body"));
    const int end = document.lastIndexOf(QStringLiteral("</body>"));
    if (start < 0 || end < start)
        return body;
    return document.mid(start, end + int(qstrlen("</body>")) - start);
}

// The design view reads its markup as HTML, whose parser moves what follows the body's end
// tag into the body: white space there would reach the page's body, and its file, with every
// save. The markup ends with the body and the document.
QString endingWithTheBody(const QString& markup)
{
    const QLatin1String bodyEnd("</body>");
    const int end = markup.lastIndexOf(bodyEnd, -1, Qt::CaseInsensitive);
    if (end < 0)
        return markup;
    const int after = end + bodyEnd.size();
    if (markup.midRef(after).trimmed().compare(QLatin1String("</html>"), Qt::CaseInsensitive) != 0)
        return markup;
    return markup.left(after) + QStringLiteral("</html>");
}

// The view of every off-screen operation: its own manager for the option, and no scripts:
// the layout works on the document only, and a page's scripts must not run here.
std::unique_ptr<Utils::WQQWebView> offScreenView(int loadOptions)
{
    auto view = std::make_unique<Utils::WQQWebView>(nullptr, loadOptions);
    view->page()->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    return view;
}

} // namespace

KidsBookPageLayout::KidsBookPageLayout(KidsBookPage* ownerPage, QObject* parent)
    : Layout(ownerPage, parent)
{ }

KidsBookPageLayout::KidsBookPageLayout(QObject* parent)
    : Layout(parent)
{ }

KidsBookPageLayout::~KidsBookPageLayout() = default;

#ifdef STORIOLA_WITH_TESTS
bool KidsBookPageLayout::setReadingWithoutView(bool allowed)
{
    const bool previous = s_readingWithoutView;
    s_readingWithoutView = allowed;
    return previous;
}

bool KidsBookPageLayout::setWritingWithoutView(bool allowed)
{
    const bool previous = s_writingWithoutView;
    s_writingWithoutView = allowed;
    return previous;
}
#endif

QString KidsBookPageLayout::getImageElementId(PageSide side, LayoutType layoutType)
{
    if (side == RIGHT_PAGE)
        return IMAGE_ELEMENT_RIGHT_ID;
    // A book without a valid layout type has single pages throughout: its rules must name
    // the div its pages carry.
    return layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD ? IMAGE_ELEMENT_LEFT_ID : IMAGE_ELEMENT_ID;
}

QString KidsBookPageLayout::getImageElementClass(PageSide side, LayoutType layoutType)
{
    if (side == RIGHT_PAGE)
        return QStringLiteral("rightPage");
    return layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD ? QStringLiteral("leftPage")
                                                     : QStringLiteral("singlePage");
}

LayoutType KidsBookPageLayout::layoutType() const
{
    const FixedLayoutBook* owner = book();
    return owner ? owner->getBookMetadata().layoutType : BOOKLAYOUT_SINGLEPAGE;
}

QSize KidsBookPageLayout::shownSize(PageSide side, bool spread) const
{
    const QSize size = getDisplayImageSize(side);
    if (size.width() > 0 && size.height() > 0)
        return size;
    // A side without a picture (or with one whose size is not known) takes its whole share of
    // the canvas, as the sides of a new page do: its rule never gets a negative size.
    const QSize book = canvas();
    return spread ? QSize(book.width() / 2, book.height()) : book;
}

QSize KidsBookPageLayout::canvas() const
{
    const FixedLayoutBook* owner = book();
    if (!owner)
        return QSize(-1, -1);
    const BookMetadata record = owner->getBookMetadata();
    return QSize(record.originalWidth, record.originalHeight);
}

// ---- Markup and stylesheet of a page -------------------------------------------------------

QString KidsBookPageLayout::generateHTMLFromRegions()
{
    QDomDocument made;
    const QString markup = markupFromRegions(&made);
    return made.isNull() ? markup : DomWriter::toString(made, 4);
}

QString KidsBookPageLayout::markupFromRegions(QDomDocument* made)
{
    const QString styleSheet = page ? page->getCreatedStyleSheet() : QString();
    QString result;
    if (!styleSheet.isEmpty()) {
        // Edited before: the body stays, only the image rules follow the model.
        page->setCreatedStyleSheet(rewriteImageRules(styleSheet));
        if (!m_editedHTML.isNull()) {
            result = m_editedHTML;
        } else if (QFileInfo::exists(htmlPath(LEFT_PAGE))) {
            // Never shown in a view since it was read: its saved document is the one to keep.
            logger().info(QStringLiteral("Taking the saved kids page as its markup"));
            result = QFileUtils::getPageContents(htmlPath(LEFT_PAGE));
        } else {
            *made = generateNewDocument(false);
        }
    } else {
        *made = generateNewDocument(true);
    }
    m_needHTMLGeneration = false;
    return result;
}

bool KidsBookPageLayout::isMadeAnew() const
{
    // As loadHTMLToView() and generateHTMLFromRegions() choose.
    if (elements.isEmpty() || (!m_needHTMLGeneration && !m_editedHTML.isEmpty()))
        return false;
    const bool saved = QFileInfo::exists(htmlPath(LEFT_PAGE));
    if (saved && !m_needHTMLGeneration)
        return false;
    const QString styleSheet = page ? page->getCreatedStyleSheet() : QString();
    return styleSheet.isEmpty() || (m_editedHTML.isNull() && !saved);
}

QDomDocument KidsBookPageLayout::generateNewDocument(bool makeStyleSheet)
{
    QDomImplementation implementation;
    QDomDocument document(implementation.createDocumentType(
        QStringLiteral("html"), QString(), XHTML_TRANSITIONAL_DTD));
    QDomElement html = document.createElement(QStringLiteral("html"));
    html.setAttribute(QStringLiteral("xmlns"), XHTML_NAMESPACE);
    document.appendChild(html);
    html.appendChild(generateHeadtag(document));
    html.appendChild(generateKidsBody(document, makeStyleSheet));
    return document;
}

QString KidsBookPageLayout::rewriteImageRules(const QString& styleSheet) const
{
    QString rewritten = styleSheet;
    const LayoutType type = layoutType();
    CSSUtils::setSelectedRule(&rewritten, QLatin1Char('#') + getImageElementId(LEFT_PAGE, type),
        generateCSSForImage(LEFT_PAGE, type));
    if (type == BOOKLAYOUT_DOUBLEPAGESPREAD && sideCount() > 1) {
        CSSUtils::setSelectedRule(&rewritten, QLatin1Char('#') + IMAGE_ELEMENT_RIGHT_ID,
            generateCSSForImage(RIGHT_PAGE, BOOKLAYOUT_DOUBLEPAGESPREAD));
    }
    return rewritten;
}

QDomElement KidsBookPageLayout::generateHeadtag(QDomDocument& document)
{
    logger().info(QStringLiteral("Creating head tag for kids page"));
    if (!m_pageCSSPath.isEmpty())
        logger().info(QStringLiteral("Creating page level CSS link"));
    QDomElement head = generateCommonHead(document);
    QDomElement contentType = document.createElement(QStringLiteral("meta"));
    contentType.setAttribute(QStringLiteral("http-equiv"), QStringLiteral("content-type"));
    contentType.setAttribute(QStringLiteral("content"), QStringLiteral("text/html; charset=utf-8"));
    head.insertBefore(contentType, head.firstChild());
    return head;
}

QDomElement KidsBookPageLayout::generateKidsBody(QDomDocument& document, bool makeStyleSheet)
{
    if (layoutType() == BOOKLAYOUT_DOUBLEPAGESPREAD && sideCount() > 1)
        return generateKidsBodyForTwoPageSpread(document, makeStyleSheet);
    return generateKidsBodySinglePage(document, makeStyleSheet);
}

namespace {

QDomElement pageDiv(QDomDocument& document, const QString& className, const QString& id)
{
    QDomElement div = document.createElement(QStringLiteral("div"));
    div.setAttribute(QStringLiteral("class"), className);
    div.setAttribute(QStringLiteral("id"), id);
    // An explicit end tag: a self-closed div would swallow what follows it in a browser.
    div.appendChild(document.createTextNode(QString()));
    return div;
}

QDomElement canvasDiv(QDomDocument& document)
{
    QDomElement canvas = document.createElement(QStringLiteral("div"));
    canvas.setAttribute(QStringLiteral("class"), QStringLiteral("fs"));
    return canvas;
}

} // namespace

QDomElement KidsBookPageLayout::generateKidsBodySinglePage(
    QDomDocument& document, bool makeStyleSheet)
{
    logger().info(QStringLiteral("Creating body tag for kids page"));
    QDomElement body = document.createElement(QStringLiteral("body"));
    QDomElement canvasElement = canvasDiv(document);
    canvasElement.appendChild(pageDiv(
        document, getImageElementClass(LEFT_PAGE, BOOKLAYOUT_SINGLEPAGE), IMAGE_ELEMENT_ID));
    body.appendChild(canvasElement);
    if (makeStyleSheet && m_pageCSSPath.isEmpty() && page) {
        logger().info(QStringLiteral("Creating page level CSS as there is none"));
        page->setCreatedStyleSheet(canvasRule() + singlePageRule());
    }
    return body;
}

QDomElement KidsBookPageLayout::generateKidsBodyForTwoPageSpread(
    QDomDocument& document, bool makeStyleSheet)
{
    logger().info(QStringLiteral("Creating body tag for kids page spread"));
    QDomElement body = document.createElement(QStringLiteral("body"));
    QDomElement canvasElement = canvasDiv(document);
    canvasElement.appendChild(pageDiv(document,
        getImageElementClass(LEFT_PAGE, BOOKLAYOUT_DOUBLEPAGESPREAD), IMAGE_ELEMENT_LEFT_ID));
    canvasElement.appendChild(pageDiv(document,
        getImageElementClass(RIGHT_PAGE, BOOKLAYOUT_DOUBLEPAGESPREAD), IMAGE_ELEMENT_RIGHT_ID));
    body.appendChild(canvasElement);
    if (makeStyleSheet && m_pageCSSPath.isEmpty() && page) {
        logger().info(QStringLiteral("Creating page level CSS as there is none"));
        page->setCreatedStyleSheet(canvasRule()
            + getCSSForPageinDPS(IMAGE_ELEMENT_LEFT_ID, LEFT_PAGE)
            + getCSSForPageinDPS(IMAGE_ELEMENT_RIGHT_ID, RIGHT_PAGE));
    }
    return body;
}

QString KidsBookPageLayout::canvasRule() const
{
    const QSize book = canvas();
    return QStringLiteral("div.fs {") + declaration(QStringLiteral("width"), px(book.width()))
        + declaration(QStringLiteral("height"), px(book.height())) + QStringLiteral(" }\n");
}

QString KidsBookPageLayout::imageReference(PageSide side) const
{
    const FixedLayoutBook* owner = book();
    // A picture the program does not read stays named as it is.
    const QString image = referencedPicture(side);
    if (!owner || image.isEmpty())
        return QString();
    return QFileUtils::toSafePercentEncodedPath(
        QFileUtils::getRelativizedPath(owner->getTemplateCSSPath(), image));
}

namespace {

struct SideBox
{
    QString width;
    QString height;
    QString horizontalMargin;
    QString verticalMargin;
};

QString backgroundDeclarations(const QString& reference, const SideBox& box)
{
    return declaration(QStringLiteral("background-image"),
               QStringLiteral("url(") + reference + QLatin1Char(')'))
        + declaration(QStringLiteral("background-size"), box.width + QLatin1Char(' ') + box.height);
}

QString sizeDeclarations(const SideBox& box)
{
    return declaration(QStringLiteral("width"), box.width)
        + declaration(QStringLiteral("height"), box.height);
}

QString verticalMargins(const SideBox& box)
{
    return declaration(QStringLiteral("margin-top"), box.verticalMargin)
        + declaration(QStringLiteral("margin-bottom"), box.verticalMargin);
}

QString horizontalSpreadMargins(PageSide side, const SideBox& box)
{
    if (side == LEFT_PAGE) {
        return declaration(QStringLiteral("margin-left"), box.horizontalMargin)
            + QStringLiteral("margin-right: 0px;");
    }
    return QStringLiteral("margin-left: 0px;")
        + declaration(QStringLiteral("margin-right"), box.horizontalMargin);
}

// The image centred on the whole canvas.
SideBox singleBox(const QSize& image, const QSize& canvas)
{
    // The halving truncates toward zero before any rounding.
    return SideBox { px(image.width()), px(image.height()),
        px(rounded((canvas.width() - image.width()) / 2)),
        px(rounded((canvas.height() - image.height()) / 2)) };
}

// The image against the spine on its half of the canvas.
SideBox spreadBox(const QSize& image, const QSize& canvas)
{
    return SideBox { px(image.width()), px(image.height()),
        px(rounded(canvas.width() * 0.5 - image.width())),
        px(rounded((canvas.height() - image.height()) / 2)) };
}

QString leftPosition(const QSize& canvas)
{
    return QStringLiteral("left:") + px(rounded(canvas.width() * 0.5)) + QLatin1Char(';');
}

} // namespace

QString KidsBookPageLayout::singlePageRule() const
{
    const SideBox box = singleBox(shownSize(LEFT_PAGE, false), canvas());
    const QString reference = imageReference(LEFT_PAGE);
    QString rule = QLatin1Char('#') + IMAGE_ELEMENT_ID + QStringLiteral(" {") + verticalMargins(box)
        + declaration(QStringLiteral("margin-left"), box.horizontalMargin)
        + declaration(QStringLiteral("margin-right"), box.horizontalMargin);
    if (!reference.isEmpty())
        rule += backgroundDeclarations(reference, box);
    return rule + sizeDeclarations(box) + QStringLiteral(" }\n");
}

QString KidsBookPageLayout::getCSSForPageinDPS(const QString& id, PageSide side) const
{
    const QSize book = canvas();
    const SideBox box = spreadBox(shownSize(side, true), book);
    const QString reference = imageReference(side);
    QString rule = QLatin1Char('#') + id + QStringLiteral(" {") + horizontalSpreadMargins(side, box)
        + verticalMargins(box);
    if (side == RIGHT_PAGE)
        rule += leftPosition(book);
    if (!reference.isEmpty())
        rule += backgroundDeclarations(reference, box);
    return rule + sizeDeclarations(box) + QStringLiteral(" }");
}

QString KidsBookPageLayout::generateCSSForImage(PageSide side, LayoutType type) const
{
    const QSize book = canvas();
    if (type != BOOKLAYOUT_DOUBLEPAGESPREAD) {
        const SideBox box = singleBox(shownSize(side, false), book);
        // Written also without an image, so that a removed image leaves the page.
        return backgroundDeclarations(imageReference(side), box) + verticalMargins(box)
            + declaration(QStringLiteral("margin-left"), box.horizontalMargin)
            + declaration(QStringLiteral("margin-right"), box.horizontalMargin)
            + sizeDeclarations(box);
    }
    const SideBox box = spreadBox(shownSize(side, true), book);
    QString declarations = horizontalSpreadMargins(side, box);
    if (side == RIGHT_PAGE)
        declarations += leftPosition(book);
    declarations += verticalMargins(box);
    const QString reference = imageReference(side);
    if (!reference.isEmpty())
        declarations += backgroundDeclarations(reference, box);
    return declarations + sizeDeclarations(box);
}

// ---- Reading a saved page -------------------------------------------------------------------

void KidsBookPageLayout::parsePage()
{
    if (parsed)
        return;
    parseKidsBookPage(
        elements.isEmpty() ? QString() : QFileUtils::getPageContents(htmlPath(LEFT_PAGE)));
}

void KidsBookPageLayout::parseKidsBookPage(const QString& markup)
{
    if (!markup.isEmpty() && keepsUnreadForItsStyleSheet(markup))
        return;
    if (!markup.isEmpty() && page && !readWithoutView(markup) && !readInView(markup))
        return;
    // A page found unread as it was read (its own stylesheet is not) holds nothing read.
    if (page && !page->unreadReason().isEmpty())
        return;
    parsed = true;
    convertExcludedPictures();
    discardThumbnail();
}

// A page of well-formed XHTML whose stylesheets settle the backgrounds of its page divs is
// read as a DOM document: no web page is loaded for it.
bool KidsBookPageLayout::readWithoutView(const QString& markup)
{
    const FixedLayoutBook* owner = book();
    if (!owner || !s_readingWithoutView || !PageLoader::isXhtml(markup))
        return false;
    QDomDocument document;
    if (!MarkupReader::read(&document, markup, false, FileLimits::PAGE_BYTES))
        return false;
    const PageStyleSheets styleSheets(document, page->getHTMLPath(), owner->getBookFolder());
    const LayoutType type = layoutType();
    const bool spread = type == BOOKLAYOUT_DOUBLEPAGESPREAD && sideCount() > 1;
    QStringList backgrounds;
    for (const QString& name : spread
            ? QStringList { QStringLiteral("leftPage"), QStringLiteral("rightPage") }
            : QStringList { QStringLiteral("singlePage") }) {
        bool settled = false;
        backgrounds << styleSheets.backgroundImage(firstOfClass(document, name), &settled);
        if (!settled)
            return false;
    }
    logger().info(QStringLiteral("Reading kids page %1 as a document").arg(page->getHTMLPath()));
    readSides(backgrounds, type);
    setImageFolderFromSides(type);
    QString generator;
    const QDomNodeList metas = document.elementsByTagName(QStringLiteral("meta"));
    for (int i = 0; i < metas.size(); ++i) {
        const QDomElement meta = metas.at(i).toElement();
        if (meta.attribute(QStringLiteral("name")) == QLatin1String("generator")) {
            generator = meta.attribute(QStringLiteral("content"));
            break;
        }
    }
    recordGenerator(generator);
    DomStyleLinks links(document.documentElement());
    stripCreatedStyleSheet(links);
    return true;
}

bool KidsBookPageLayout::readInView(const QString& markup)
{
    const auto view = offScreenView(Utils::WQQWebViewOptions::LOAD_HTML_AND_CSS);
    // The page's stylesheet links resolve against its own folder.
    if (!PageLoader::load(*view->page(), markup, QUrl::fromLocalFile(page->getHTMLPath()))) {
        // Nothing is read and the page stays unread, so that it is read on next demand.
        logger().error(
            QStringLiteral("Kids page %1 did not load; nothing was read").arg(page->getHTMLPath()));
        emit emitConsoleMessage(
            tr("Page %1 could not be read").arg(page->getHTMLPath().toHtmlEscaped()));
        return false;
    }
    const QWebElement document = view->page()->mainFrame()->documentElement();
    inlineStyleSheets(document);
    const LayoutType type = layoutType();
    const bool spread = type == BOOKLAYOUT_DOUBLEPAGESPREAD && sideCount() > 1;
    QStringList backgrounds;
    for (const QString& selector : spread
            ? QStringList { QStringLiteral(".leftPage"), QStringLiteral(".rightPage") }
            : QStringList { QStringLiteral(".singlePage") }) {
        backgrounds << document.findFirst(selector).styleProperty(
            QStringLiteral("background-image"), QWebElement::ComputedStyle);
    }
    readSides(backgrounds, type);
    setImageFolderFromSides(type);
    recordGenerator(getGeneratorFromKidsHTML(document));
    WebStyleLinks links(document);
    stripCreatedStyleSheet(links);
    return true;
}

// The view loads the page from memory inside the call, but its stylesheet files only on later
// turns of the event loop, which the reading does not wait for: their text goes into the
// document instead, where it applies at once, in the order of the links.
void KidsBookPageLayout::inlineStyleSheets(const QWebElement& document)
{
    const FixedLayoutBook* owner = book();
    QWebElement body = document.findFirst(QStringLiteral("body"));
    if (!owner || body.isNull())
        return;
    for (QWebElement link : document.findAll(QStringLiteral("link"))) {
        if (link.attribute(QStringLiteral("rel"))
                .trimmed()
                .compare(QLatin1String("stylesheet"), Qt::CaseInsensitive)
            != 0)
            continue;
        const QUrl url(link.attribute(QStringLiteral("href")));
        const QString local = url.isRelative() ? url.path(QUrl::FullyDecoded) : url.toLocalFile();
        const QString path
            = local.isEmpty() ? QString() : insideBook(local, QStringLiteral("Page stylesheet"));
        // A sheet larger than a stylesheet may be is not read (FileLimits): nor does the
        // engine get it.
        if (path.isEmpty() || !QFileInfo(path).isFile() || PathUtils::isSpecialFile(path)
            || QFileInfo(path).size() > FileLimits::PAGE_BYTES)
            continue;
        const QString css = CSSUtils::rebaseUrls(QFileUtils::getStyleSheetContents(path),
            QFileInfo(path).absolutePath(), pageFolder(), owner->getBookFolder());
        // Markup put into the head is dropped by the engine: the element is made in the body
        // and moved.
        body.appendInside(QStringLiteral("<style type=\"text/css\"></style>"));
        QWebElement style = body.lastChild().takeFromDocument();
        if (link.hasAttribute(QStringLiteral("media")))
            style.setAttribute(QStringLiteral("media"), link.attribute(QStringLiteral("media")));
        style.setPlainText(css);
        link.appendOutside(style);
    }
}

void KidsBookPageLayout::readSides(const QStringList& backgrounds, LayoutType type)
{
    const QSize book = canvas();
    if (type == BOOKLAYOUT_DOUBLEPAGESPREAD && sideCount() > 1) {
        Layout::setImagePath(imagePathFromBackground(backgrounds.value(0)), LEFT_PAGE);
        Layout::setImagePath(imagePathFromBackground(backgrounds.value(1)), RIGHT_PAGE);
        readSideSizes(LEFT_PAGE, book.width() / 2, book.height());
        readSideSizes(RIGHT_PAGE, book.width() / 2, book.height());
        return;
    }
    Layout::setImagePath(imagePathFromBackground(backgrounds.value(0)), LEFT_PAGE);
    readSideSizes(LEFT_PAGE, book.width(), book.height());
}

void KidsBookPageLayout::readSideSizes(PageSide side, int maxWidth, int maxHeight)
{
    const QString image = getImagePath(side);
    const QSize size = image.isEmpty() ? QSize(-1, -1) : ImageUtils::getImageDimension(image);
    setImageSize(size, side);
    setImageFileSize(image.isEmpty() ? 0 : QFileInfo(image).size(), side);
    setDisplayImageSize(Page::calculateDisplayImageSize(size, maxWidth, maxHeight), side);
}

void KidsBookPageLayout::setImageFolderFromSides(LayoutType type)
{
    QString path = getImagePath(LEFT_PAGE);
    if (path.isEmpty() && type == BOOKLAYOUT_DOUBLEPAGESPREAD && sideCount() > 1)
        path = getImagePath(RIGHT_PAGE);
    if (path.isEmpty()) {
        logger().warn(QStringLiteral("Could not set image directory for page, falling back to "
                                     "default html directory"));
        path = htmlPath(LEFT_PAGE);
    }
    QString folder = QFileInfo(path).absolutePath();
    // New images of the page are copied into this folder: never into one outside the book.
    if (book() && insideBook(folder, QStringLiteral("Page image folder")).isNull())
        folder = book()->getImagesPath();
    page->setPageImageFolder(folder);
}

// Books made before such pictures were converted as they were added name them as they are.
// Reading writes nothing: the copy waits outside the book folder until the book is saved. The
// reading does not wait for the copy either: the page names it at once, a view shows it once
// it is made (Layout::picturesForView), and only then is the page changed for good, or, when
// the picture cannot be converted, given its picture back.
void KidsBookPageLayout::convertExcludedPictures()
{
    if (!page || !book())
        return;
    for (int side = 0; side < sideCount(); ++side) {
        const PageSide pageSide = PageSide(side);
        const QString picture = getImagePath(pageSide);
        if (picture.isEmpty() || !QFileUtils::isExcludedFormat(picture)
            || !QFileInfo(picture).isFile())
            continue;
        const bool generationWanted = m_needHTMLGeneration;
        ImageElement* element = this->element(pageSide);
        // Connected before the request, queued: without a worker the copy is made inside it.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(
            element, &ImageElement::preparationFinished, this,
            [this, connection, pageSide, picture, generationWanted] {
                disconnect(*connection);
                conversionEnded(pageSide, picture, generationWanted);
            },
            Qt::QueuedConnection);
        if (!takeUnsavedCopy(picture, pageSide)) {
            disconnect(*connection);
            keepExcludedPicture(pageSide, picture, generationWanted);
            continue;
        }
        m_conversions.insert(pageSide, getImagePath(pageSide));
        // A save meanwhile would name a copy not written yet: the book is saved once it is.
        book()->setSaveEnabled(false);
    }
}

void KidsBookPageLayout::conversionEnded(
    PageSide side, const QString& picture, bool generationWanted)
{
    if (!m_conversions.contains(side))
        return;
    const QString copy = m_conversions.take(side);
    book()->setSaveEnabled(true);
    // The side was given another picture meanwhile: the conversion is no longer its concern.
    if (getImagePath(side) != copy)
        return;
    if (getScalingState(side) == ImageElement::SCALE_FAILED) {
        if (copy != picture)
            book()->unsavedPictures().release(copy);
        // A view may have shown the page naming the copy meanwhile: it is made again.
        keepExcludedPicture(side, picture, generationWanted || !m_needHTMLGeneration);
        return;
    }
    logger().info(
        QStringLiteral("Page picture %1 is shown from its converted copy %2").arg(picture, copy));
    emit emitConsoleMessage(
        tr("The page image %1 is in a format that the reading devices do not show; the page now "
           "shows %2, made from it. Save the book to keep the change.")
            .arg(QFileInfo(picture).fileName().toHtmlEscaped(),
                QFileInfo(copy).fileName().toHtmlEscaped()));
    page->markAsDirty();
    page->markBookDirty();
}

// The page keeps naming its picture: nothing of the book is changed.
void KidsBookPageLayout::keepExcludedPicture(
    PageSide side, const QString& picture, bool generationWanted)
{
    logger().warn(QStringLiteral("Page picture %1 could not be converted").arg(picture));
    Layout::setImagePath(picture, side);
    setScalingState(ImageElement::SCALED, side);
    m_needHTMLGeneration = generationWanted;
}

QString KidsBookPageLayout::getImagePathFromKidsHTML(const QWebElement& element) const
{
    return imagePathFromBackground(
        element.styleProperty(QStringLiteral("background-image"), QWebElement::ComputedStyle));
}

QString KidsBookPageLayout::imagePathFromBackground(const QString& background) const
{
    logger().info(QStringLiteral("Parsing kids page for image path"));
    // The engine writes the address in quotes, a quote in it escaped: 'Emma\'s Day/...'.
    const QList<CSSUtils::Url> urls = CSSUtils::urls(background);
    if (urls.isEmpty())
        return QString();
    const QString address = urls.first().address;
    const QString path
        = QFileUtils::localFileOfAddress(address, QFileInfo(htmlPath(LEFT_PAGE)).absolutePath());
    if (path.isEmpty())
        return QString();
    if (QUrl(address).scheme().isEmpty())
        logger().info(QStringLiteral("Found relative image path in comic page"));
    else
        logger().info(QStringLiteral("Found absolute image path in comic page"));
    // A named pipe, a device or a folder goes on to setImagePath, which refuses it and says so.
    const QFileInfo file(path);
    return file.isFile() || file.isDir() || PathUtils::isSpecialFile(path) ? path : QString();
}

QDomElement KidsBookPageLayout::firstOfClass(const QDomDocument& document, const QString& name)
{
    QList<QDomNode> pending { document.documentElement() };
    while (!pending.isEmpty()) {
        const QDomNode node = pending.takeFirst();
        if (!node.isElement())
            continue;
        const QDomElement element = node.toElement();
        if (element.attribute(QStringLiteral("class"))
                .split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                .contains(name))
            return element;
        for (QDomNode child = node.lastChild(); !child.isNull(); child = child.previousSibling())
            pending.prepend(child);
    }
    return QDomElement();
}

QString KidsBookPageLayout::getGeneratorFromKidsHTML(const QWebElement& element)
{
    const QWebElement generator = element.findFirst(QStringLiteral("meta[name=generator]"));
    return generator.isNull() ? QString() : generator.attribute(QStringLiteral("content"));
}

// ---- Views of the page ----------------------------------------------------------------------

bool KidsBookPageLayout::loadHTMLToView(Utils::WQQWebView& view)
{
    QWebFrame* frame = view.page()->mainFrame();
    bool keepEdited = false;
    bool fromFile = false;
    bool loaded = false;
    if (!m_needHTMLGeneration && !m_editedHTML.isEmpty()) {
        // Showing the held markup changes nothing of the book: whoever changed the markup
        // has marked the book changed.
        keepEdited = true;
        if (QDomUtils::isHTMLEqual(m_editedHTML, frame->toPlainText()))
            return true;
        loaded = PageLoader::load(*view.page(), m_editedHTML);
    } else {
        const QString file = elements.isEmpty() ? QString() : htmlPath(LEFT_PAGE);
        if (!QFileInfo::exists(file) || m_needHTMLGeneration) {
            logger().info(QStringLiteral("Generating HTML for kids page for loading HTML"));
            loaded = PageLoader::load(*view.page(), generateHTMLFromRegions());
        } else {
            loaded = PageLoader::load(*view.page(), QFileUtils::getContentsAsBytes(file));
            fromFile = true;
        }
    }
    if (!loaded) {
        const QString name = elements.isEmpty() ? QString() : htmlPath(LEFT_PAGE);
        logger().error(QStringLiteral("Kids page %1 did not load").arg(name));
        emit emitConsoleMessage(tr("Page %1 could not be loaded").arg(name.toHtmlEscaped()));
        return false;
    }
    // The page's file shown is no change of the page: its file stays as it is.
    if (fromFile)
        holdMarkupOfFile(PageLoader::toXhtml(*view.page()));
    else if (!keepEdited)
        setEditedMarkupFromView(view);
    return true;
}

void KidsBookPageLayout::setEditedMarkupFromView(Utils::WQQWebView& view)
{
    setEditedHTML(PageLoader::toXhtml(*view.page()));
}

QString KidsBookPageLayout::getDesignHTML()
{
    const auto view = offScreenView(Utils::WQQWebViewOptions::LOAD_HTML_ONLY);
    if (!loadHTMLToView(*view))
        return QString();
    QWebElement element = view->page()->mainFrame()->documentElement();
    QWebUtils::giveHead(element);
    modifyForDesignMode(element);
    return endingWithTheBody(view->page()->mainFrame()->toHtml());
}

void KidsBookPageLayout::modifyForDesignMode(QWebElement& element)
{
    // The design view runs scripts: only the ones injected now run there, since the view shows
    // the page as every page is shown (EngineMarkup::shown), which takes out every other.
    const QStringList scripts = ScriptUtils::getScriptList(EDIT_LOADER_SCRIPT, QStringList());
    QWebUtils::injectScriptTags(element, scripts, INJECTED_SCRIPT);
    WebStyleLinks links(element);
    stripCreatedStyleSheet(links);
    if (page)
        page->appendBookLevelLinkTag(links);
}

QString KidsBookPageLayout::getEditedHTML(FileTransaction* save)
{
    if (s_writingWithoutView && page && isMadeAnew())
        return editedHTMLMadeAnew(save);
    const auto view = offScreenView(Utils::WQQWebViewOptions::LOAD_HTML_ONLY);
    if (!loadHTMLToView(*view))
        return QString();
    return editedHTMLOfView(*view, save);
}

QString KidsBookPageLayout::editedHTMLMadeAnew(FileTransaction* save)
{
    logger().info(QStringLiteral("Generating HTML for kids page for saving"));
    QDomDocument made;
    markupFromRegions(&made);
    EngineFormDocument document(made);
    if (document.isNull()) {
        // Text the engine would not take as it is: the web page writes it.
        logger().info(
            QStringLiteral("Kids page %1 is written through a web page").arg(htmlPath(LEFT_PAGE)));
        const auto view = offScreenView(Utils::WQQWebViewOptions::LOAD_HTML_ONLY);
        if (!PageLoader::load(*view->page(), DomWriter::toString(made, 4))) {
            logger().error(QStringLiteral("Kids page %1 did not load").arg(htmlPath(LEFT_PAGE)));
            emit emitConsoleMessage(
                tr("Page %1 could not be loaded").arg(htmlPath(LEFT_PAGE).toHtmlEscaped()));
            return QString();
        }
        setEditedMarkupFromView(*view);
        return editedHTMLOfView(*view, save);
    }
    setEditedHTML(document.toXhtml());
    linkStyleSheets(document, save);
    return document.toXhtml();
}

QString KidsBookPageLayout::editedHTMLOfView(Utils::WQQWebView& view, FileTransaction* save)
{
    WebStyleLinks links(view.page()->mainFrame()->documentElement());
    linkStyleSheets(links, save);
    return PageLoader::toXhtml(*view.page());
}

void KidsBookPageLayout::linkStyleSheets(StyleLinks& links, FileTransaction* save)
{
    if (!page)
        return;
    const QString styleSheet = page->getCreatedStyleSheet();
    if (!styleSheet.isNull())
        page->addCreatedStyleSheet(links, styleSheet, save);
    page->appendBookLevelLinkTag(links);
}

void KidsBookPageLayout::setHTMLBody(const QString& body)
{
    const QString markup = markupWithBody(body);
    if (!markup.isNull())
        setEditedHTML(markup);
}

QString KidsBookPageLayout::markupWithBody(const QString& body)
{
    // An editor that could not give its body back must not empty the page, nor may anything
    // but one body element take its place.
    const QString trimmed = body.trimmed();
    if (!isPageBody(trimmed)) {
        logger().warn(trimmed.isEmpty()
                ? QStringLiteral("New page body is empty; the page keeps its body")
                : QStringLiteral("New page body is not one body element; the page keeps its body"));
        emit emitConsoleMessage(
            tr("The page editor gave back no usable page body; %1 keeps its text boxes.")
                .arg(QFileInfo(htmlPath(LEFT_PAGE)).fileName().toHtmlEscaped()));
        return QString();
    }
    const auto view = offScreenView(Utils::WQQWebViewOptions::LOAD_HTML_ONLY);
    if (!loadHTMLToView(*view))
        return QString();
    QWebElement bodyElement
        = view->page()->mainFrame()->documentElement().findFirst(QStringLiteral("body"));
    // The page is an XML document: an editor's HTML body is made XHTML before it goes in.
    bodyElement.setOuterXml(xhtmlBody(body));
    return PageLoader::toXhtml(*view->page());
}

bool KidsBookPageLayout::isPageBody(const QString& body)
{
    const QString trimmed = body.trimmed();
    return trimmed.startsWith(QLatin1String("<body"), Qt::CaseInsensitive)
        && trimmed.endsWith(QLatin1String("</body>"), Qt::CaseInsensitive)
        && trimmed.indexOf(QLatin1String("<body"), 1, Qt::CaseInsensitive) < 0;
}

QString KidsBookPageLayout::editedMarkup() const
{
    return m_editedHTML;
}

void KidsBookPageLayout::setEditedHTML(const QString& html)
{
    if (html.isEmpty()) {
        logger().warn(QStringLiteral("New Edited HTML is empty!!!"));
        return;
    }
    m_editedHTML = html;
}

QString KidsBookPageLayout::editedHTML() const
{
    return m_editedHTML;
}

void KidsBookPageLayout::setImagePath(const QString& path, PageSide side)
{
    Layout::setImagePath(path, side);
    if (page)
        page->updateThumbnail(QString(), QRect());
}

void KidsBookPageLayout::scaleImageIfNeeded()
{
    // A preparation under way is not waited for: the element tells its end.
    if (isScaled(LEFT_PAGE) || isScaling(LEFT_PAGE) || isPreparationPending(LEFT_PAGE))
        return;
    logger().info(QStringLiteral("Starting the preparation of the kids page image"));
    startScaling(LEFT_PAGE);
}

// ---- Thumbnail ------------------------------------------------------------------------------

ThumbnailRecipe KidsBookPageLayout::thumbnailRecipe()
{
    ThumbnailRecipe recipe;
    if (!parsed || !book())
        return recipe;
    const bool spread = isSpread();
    const QString left = getImagePath(LEFT_PAGE);
    const QString right = spread ? getImagePath(RIGHT_PAGE) : QString();
    recipe.box = QSize(THUMBNAIL_SIDE, THUMBNAIL_SIDE);
    recipe.canvas = canvas();
    const bool marked
        = !pictureRefusal(LEFT_PAGE).isNull() || (spread && !pictureRefusal(RIGHT_PAGE).isNull());
    if (left.isEmpty() && right.isEmpty() && !marked) {
        recipe.kind = ThumbnailRecipe::Kind::Blank;
        return recipe;
    }
    recipe.kind = spread ? ThumbnailRecipe::Kind::Spread : ThumbnailRecipe::Kind::Picture;
    recipe.sideBox = QSize(SPREAD_THUMBNAIL_WIDTH, THUMBNAIL_SIDE);
    recipe.clipRect = thumbnailClip();
    addThumbnailSide(recipe, left, LEFT_PAGE);
    recipe.sides.first().missingWarning
        = QStringLiteral("Updating thumbnail: Image does not exist in the specified path");
    if (spread) {
        addThumbnailSide(recipe, right, RIGHT_PAGE);
        recipe.sides.last().missingWarning = QStringLiteral(
            "Updating thumbnail: (Right side) Image does not exist in the specified path");
    }
    return recipe;
}

QString KidsBookPageLayout::sideSelector(PageSide side) const
{
    const LayoutType type = isSpread() ? BOOKLAYOUT_DOUBLEPAGESPREAD : BOOKLAYOUT_SINGLEPAGE;
    return QLatin1Char('.') + getImageElementClass(side, type);
}

bool KidsBookPageLayout::isSpread() const
{
    return layoutType() == BOOKLAYOUT_DOUBLEPAGESPREAD && sideCount() > 1;
}

} // namespace Velbin
