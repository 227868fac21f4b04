#include "layout/Layout.h"

#include "foundation/CSSUtils.h"
#include "foundation/Constants.h"
#include "foundation/FileLimits.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"
#include "foundation/QFileUtils.h"
#include "foundation/ServedFile.h"
#include "foundation/UnsavedFiles.h"
#include "layout/LayoutUtils.h"
#include "layout/PageThumbnails.h"
#include "layout/StyleLinks.h"
#include "layout/ThumbnailRecipe.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/ImageElement.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "model/UnsavedPictures.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QXmlStreamReader>

#include <stdexcept>

WQ_DECLARE_LOGGER("FixedLayoutBook.Layout")

namespace Velbin {

const QString Layout::CREATED_ATTRIBUTE = QStringLiteral("data-app-mrvk-wq-created-style");
const QString Layout::TEMPLATE_ATTRIBUTE = QStringLiteral("data-app-mrvk-wq-template-style");
const QString Layout::FONT_ATTRIBUTE = QStringLiteral("data-app-mrvk-wq-font-style");
const QString Layout::NOT_SHOWN_SIGN = QStringLiteral("qrc:/icon/icons/not-shown.svg");

namespace {

const int LONGEST_SIDE = 1920;
const int SMALL_SIDE = 399;
// Names tried when another writer takes the free name first.
const int NAME_RESERVATION_ATTEMPTS = 100;
// The class of the styles the page scripts put into a page and take out of what they give back
// (CustomTagClasses.injectedStyle of res/js/custom-values.js).
const QString INJECTED_STYLE_CLASS = QStringLiteral("data-app-mrvk-wq-injected-style");

bool sameContents(const QString& first, const QString& second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    if (a.canonicalFilePath() == b.canonicalFilePath())
        return true;
    if (a.size() != b.size())
        return false;
    // Compared a block at a time: two pictures need no memory of their size.
    QFile one;
    QFile other;
    if (!PathUtils::openRegularFile(one, first) || !PathUtils::openRegularFile(other, second))
        return false;
    const qint64 block = 64 * 1024;
    for (;;) {
        const QByteArray mine = one.read(block);
        if (mine != other.read(block))
            return false;
        if (mine.size() < block)
            return one.error() == QFileDevice::NoError && other.error() == QFileDevice::NoError;
    }
}

// Why the picture in the file at path is not read: the picture reader's refusal, or more
// pixels than a page picture may have (only its header is read).
Refusal readRefusal(const QString& path)
{
    PictureReader picture(path);
    if (!picture.canRead())
        return picture.why();
    const QSize size = picture.size();
    if (size.isValid() && !ImageUtils::isWithinPixelLimit(size))
        return Refusal::tooManyPixels(size, ImageUtils::MAX_PAGE_PIXELS);
    return Refusal();
}

// Why a side's picture that the book holds is not shown: as readRefusal(), or more pixels
// than a picture is shown with (ServedFile), as every view and the compiler decide it. The
// program prepares no side that large; a book may hold one all the same.
Refusal shownRefusal(const QString& path)
{
    const Refusal unread = readRefusal(path);
    if (!unread.isNull())
        return unread;
    const ServedFile served(path);
    const Refusal::Kind kind = served.why().kind();
    return kind == Refusal::Kind::TooManyPixelsShown || kind == Refusal::Kind::UnmeasuredPicture
        ? served.why()
        : Refusal();
}

QDomElement styleLink(QDomDocument& document, const QString& value, const QString& href)
{
    QDomElement link = document.createElement(QStringLiteral("link"));
    link.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
    link.setAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    link.setAttribute(QStringLiteral("href"), href);
    link.setAttribute(Layout::CREATED_ATTRIBUTE, value);
    return link;
}

} // namespace

Layout::Layout(Page* ownerPage, QObject* parent)
    : QObject(parent ? parent : ownerPage)
    , page(ownerPage)
    , parsed(false)
    , m_needHTMLGeneration(false)
{
    FixedLayoutBook* owner = book();
    elements << new ImageElement(owner, this);
    if (owner && owner->getBookMetadata().layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD)
        elements << new ImageElement(owner, this);
    for (ImageElement* element : qAsConst(elements)) {
        connect(element, &ImageElement::preparationFinished, this, [this, element] {
            preparationEnded(element);
            // The picture, or its thumbnail file, is there now.
            discardThumbnail();
        });
    }
}

Layout::Layout(QObject* parent)
    : QObject(parent)
    , page(nullptr)
    , parsed(false)
    , m_needHTMLGeneration(false)
{ }

Layout::~Layout()
{
    while (!elements.isEmpty())
        delete elements.takeLast();
}

void Layout::parsePage()
{
    parsed = true;
}

bool Layout::isParsed() const
{
    return parsed;
}

QString Layout::generateHTMLFromRegions()
{
    return QString();
}

QString Layout::getDesignHTML()
{
    return QString();
}

QString Layout::getEditedHTML(FileTransaction* /*save*/)
{
    return QString();
}

void Layout::setEditedHTML(const QString& /*html*/) { }

QString Layout::editedMarkup() const
{
    return QString();
}

void Layout::holdMarkupOfFile(const QString& markup)
{
    const bool asRead = page && page->holdsOnlyItsFile();
    setEditedHTML(markup);
    if (asRead)
        page->noteReadFromFile();
}

void Layout::parseOnDemand()
{
    if (page)
        page->parsePage();
    else
        parsePage();
}

void Layout::updateThumbnail(const QString& imagePath, const QRect& clipRect, PageSide side)
{
    m_thumbnailPath = imagePath;
    m_thumbnailClip = clipRect;
    m_thumbnailSide = side;
    thumbnailChanged();
}

ThumbnailRecipe Layout::thumbnailRecipe()
{
    ThumbnailRecipe recipe;
    if (!parsed)
        return recipe;
    const PageSide side = m_thumbnailSide < elements.size() ? m_thumbnailSide : LEFT_PAGE;
    const QString source = m_thumbnailPath.isEmpty() ? getImagePath(side) : m_thumbnailPath;
    if (source.isEmpty() && pictureRefusal(side).isNull())
        return recipe;
    recipe.kind = ThumbnailRecipe::Kind::Picture;
    addThumbnailSide(recipe, source, side);
    recipe.clipRect = m_thumbnailClip;
    recipe.box = QSize(LayoutUtils::THUMBNAIL_SIDE, LayoutUtils::THUMBNAIL_SIDE);
    if (const FixedLayoutBook* owner = book()) {
        const BookMetadata record = owner->getBookMetadata();
        recipe.canvas = QSize(record.originalWidth, record.originalHeight);
    }
    return recipe;
}

void Layout::addThumbnailSide(ThumbnailRecipe& recipe, const QString& path, PageSide side) const
{
    ThumbnailRecipe::Side part;
    // A picture the program does not read is marked as such, and not read.
    part.notShown = !pictureRefusal(side).isNull();
    part.path = part.notShown ? QString() : path;
    const ImageElement* element = checkedElement(side);
    if (!part.notShown && path == element->imagePath()) {
        part.made = element->pageThumbnail();
        part.knownSize = element->imageSize();
    }
    recipe.sides << part;
}

QList<ImageElement*> Layout::sidesWithoutThumbnailFile() const
{
    QList<ImageElement*> missing;
    for (int side = 0; side < elements.size(); ++side) {
        ImageElement* element = elements.at(side);
        const QString image = element->imagePath();
        // Nothing is made of a picture the program does not read.
        if (image.isEmpty() || !pictureRefusal(PageSide(side)).isNull())
            continue;
        // A picture still to be prepared is no picture yet (a converted copy is an empty file
        // until then): its preparation makes its thumbnails.
        const bool preparing = isScaling(PageSide(side)) || isPreparationPending(PageSide(side));
        const QString file = UnsavedFiles::readable(image);
        if (preparing || (QFileInfo(file).isFile() && LayoutUtils::thumbnailFile(image).isEmpty()))
            missing.append(element);
    }
    return missing;
}

void Layout::queueThumbnailFile(ImageElement* element)
{
    const QString image = element->imagePath();
    const bool preparing = element->isScaling()
        || (element->isScaleNotStarted() && !element->scalingTask().m_inputImage.isEmpty());
    // A held copy keeps its thumbnail beside it, outside the book; a picture in work gets
    // its thumbnail from that work.
    if (!preparing && book() && UnsavedFiles::heldFile(image).isEmpty()
        && !insideBook(image, QStringLiteral("Page image")).isNull()
        && book()->unsavedPictures().holdThumbnail(image).isEmpty()) {
        // Without a place outside the book no thumbnail is made: nothing is written into it.
        element->setScalingState(ImageElement::SCALED);
        return;
    }
    queueThumbnails(element, image);
}

QList<ImageElement*> Layout::picturesForView()
{
    QList<ImageElement*> waiting;
    const QList<ImageElement*> missing = sidesWithoutThumbnailFile();
    for (int side = 0; side < elements.size(); ++side) {
        ImageElement* element = elements.at(side);
        if (!missing.contains(element))
            continue;
        const bool inWork = isScaling(PageSide(side)) || isPreparationPending(PageSide(side));
        if (!inWork && element->scalingState() == ImageElement::SCALE_FAILED)
            continue;
        if (!inWork)
            queueThumbnailFile(element);
        if (isScaling(PageSide(side)) || isPreparationPending(PageSide(side)))
            waiting.append(element);
    }
    return waiting;
}

void Layout::preparationEnded(ImageElement* element)
{
    const auto shown = m_shownBeforePreparation.find(element);
    if (shown == m_shownBeforePreparation.end())
        return;
    const QSize before = shown.value();
    m_shownBeforePreparation.erase(shown);
    if (element->scalingState() == ImageElement::SCALED && before != element->displayImageSize()) {
        logger().info(QStringLiteral("The prepared picture %1 is shown at another size; the page "
                                     "is made again")
                          .arg(element->imagePath()));
        m_needHTMLGeneration = true;
    }
}

void Layout::discardThumbnail()
{
    m_thumbnailPath.clear();
    m_thumbnailClip = QRect();
    m_thumbnailSide = LEFT_PAGE;
    thumbnailChanged();
}

void Layout::thumbnailChanged()
{
    if (page && book())
        book()->pageThumbnails().pageChanged(page);
}

QString Layout::pageCSSPath() const
{
    return m_pageCSSPath;
}

void Layout::setPageCSSPath(const QString& path)
{
    m_pageCSSPath = path;
}

bool Layout::needHTMLGeneration() const
{
    return m_needHTMLGeneration;
}

void Layout::setNeedHTMLGeneration(bool needed)
{
    m_needHTMLGeneration = needed;
}

int Layout::sideCount() const
{
    return elements.size();
}

ImageElement* Layout::element(PageSide side) const
{
    return checkedElement(side);
}

ImageElement* Layout::checkedElement(PageSide side) const
{
    if (int(side) < 0 || int(side) >= elements.size())
        throw std::out_of_range("page side out of range");
    return elements.at(int(side));
}

QString Layout::htmlPath(PageSide side) const
{
    return checkedElement(side)->m_htmlPath;
}

void Layout::setHtmlPath(const QString& path, PageSide side)
{
    checkedElement(side)->m_htmlPath = path;
}

QString Layout::getImagePath(PageSide side) const
{
    return checkedElement(side)->imagePath();
}

void Layout::setImagePath(const QString& path, PageSide side)
{
    // A picture the page names that leads out of the book, by a path or a link, is not the
    // book's: it is never opened, as if it were missing.
    const bool outside
        = !path.isEmpty() && book() && insideBook(path, QStringLiteral("Page picture")).isNull();
    // Nor is one that is no regular file: opening a named pipe waits for a writer for ever.
    const bool special = !outside && !path.isEmpty()
        && (PathUtils::isSpecialFile(path) || QFileInfo(path).isDir());
    // Nor is one that is no picture the program reads (a drawing would draw what it names),
    // nor one of more pixels than a page picture may have: it stays the page's, marked as not
    // shown, and the author learns why.
    Refusal unread = outside ? Refusal(Refusal::Kind::PictureOutsideBook)
        : special            ? Refusal(Refusal::Kind::PictureNotRegularFile)
                             : Refusal();
    if (special)
        logger().warn(QStringLiteral("Page picture %1 is not a regular file").arg(path));
    if (!outside && !special && QFileInfo(path).isFile()) {
        unread = shownRefusal(path);
        if (!unread.isNull()) {
            logger().warn(
                QStringLiteral("Page picture %1 is not read: %2").arg(path, unread.text()));
        }
    }
    if (!unread.isNull()) {
        const QString refusal = unread.text();
        // The book tells it once, in the same words however it comes to it, however often the
        // page is read or a view asks for the picture after.
        if (FixedLayoutBook* owner = book())
            owner->tellPictureNotShown(path, refusal);
        else
            tellAuthor(pictureNotShown(path, refusal));
    }
    // Whatever is done with the side, the page goes on naming the picture it names.
    if (unread.isNull())
        m_unreadPictures.remove(int(side));
    else
        m_unreadPictures.insert(int(side), SidePicture { path, unread, QSize() });
    const QString picture = outside || special ? QString() : path;
    ImageElement* element = checkedElement(side);
    const bool changed = element->imagePath() != picture;
    element->setImagePath(picture);
    element->m_isEmpty = picture.isEmpty();
    if (changed)
        thumbnailChanged();
}

SidePicture Layout::sidePicture(PageSide side) const
{
    const ImageElement* element = checkedElement(side);
    SidePicture picture = m_unreadPictures.value(
        int(side), SidePicture { element->imagePath(), Refusal(), QSize() });
    picture.shown = element->displayImageSize();
    return picture;
}

Refusal Layout::pictureRefusal(PageSide side) const
{
    return m_unreadPictures.value(int(side)).unread;
}

QString Layout::referencedPicture(PageSide side) const
{
    return sidePicture(side).path;
}

void Layout::takeSidePicture(PageSide side, const SidePicture& picture)
{
    if (picture.unread.isNull()) {
        updateImagePath(picture.path, QString(), QRect(), side);
        return;
    }
    // A picture the program does not read moves as the reference it is: the page names the
    // same file, which nothing reads, copies or prepares. Its element names it only where
    // reading the page would have had it name it.
    ImageElement* element = checkedElement(side);
    ScaleImageThread::forgetElement(element);
    element->clearImage();
    const Refusal::Kind kind = picture.unread.kind();
    const bool unnamed
        = kind == Refusal::Kind::PictureOutsideBook || kind == Refusal::Kind::PictureNotRegularFile;
    element->setImagePath(unnamed ? QString() : picture.path);
    element->m_isEmpty = unnamed;
    element->setScalingState(ImageElement::SCALED);
    // Shown at the size it had, or filling its side when that is not known.
    const FixedLayoutBook* owner = book();
    const QSize box = owner ? owner->getImageGuideline().displayBox : picture.shown;
    element->setDisplayImageSize(picture.shown.isValid() ? picture.shown : box);
    m_unreadPictures.insert(int(side), picture);
    m_needHTMLGeneration = true;
    discardThumbnail();
}

QString Layout::styleSheetTooLarge(const QString& path, qint64 size)
{
    return tr("Stylesheet %1 is too large (%2) and was not read")
        .arg(QDir::toNativeSeparators(path).toHtmlEscaped(), FileLimits::sizeText(size));
}

QString Layout::pictureNotShown(const QString& path, const QString& reason)
{
    return tr("Image %1 is not shown: %2")
        .arg(QDir::toNativeSeparators(path).toHtmlEscaped(), reason.toHtmlEscaped());
}

QString Layout::pictureNotShownText(const QString& path, const QString& reason)
{
    return tr("Image %1 is not shown: %2").arg(QDir::toNativeSeparators(path), reason);
}

QString Layout::pictureNotShownLine(PageSide side) const
{
    const auto picture = m_unreadPictures.constFind(int(side));
    if (picture == m_unreadPictures.constEnd() || picture->unread.isNull())
        return QString();
    const FixedLayoutBook* owner = book();
    const QString path
        = owner ? QDir(owner->getBookFolder()).relativeFilePath(picture->path) : picture->path;
    return pictureNotShownText(path, picture->unread.text());
}

QStringList Layout::picturesNotShown() const
{
    QStringList lines;
    for (int side = 0; side < elements.size(); ++side) {
        const QString line = pictureNotShownLine(PageSide(side));
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

QString Layout::sideSelector(PageSide /*side*/) const
{
    return QString();
}

namespace {
// Text as a string of a stylesheet, between double quotes.
QString cssString(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\A "));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
} // namespace

QList<Layout::SideNotShown> Layout::sidesNotShown() const
{
    QList<SideNotShown> sides;
    for (int side = 0; side < elements.size(); ++side) {
        SideNotShown marked { sideSelector(PageSide(side)), pictureNotShownLine(PageSide(side)) };
        if (!marked.told.isEmpty() && !marked.selector.isEmpty())
            sides << marked;
    }
    return sides;
}

QString Layout::withPicturesNotShownMarked(const QString& markup) const
{
    QString rules;
    for (const SideNotShown& side : sidesNotShown()) {
        // Its own background in place of the picture's, which the view then never asks for.
        rules += side.selector
            + QStringLiteral(" { background: #d8d8d8 url(\"%1\") no-repeat center / 40% auto "
                             "!important; }\n")
                  .arg(NOT_SHOWN_SIGN);
        rules += side.selector
            + QStringLiteral("::after { content: %1; position: absolute; left: 0; right: 0; "
                             "top: 0; padding: 0.6em; font: 36px/1.3 sans-serif; color: #222; "
                             "background: rgba(255, 255, 255, 0.85); text-align: center; "
                             "overflow-wrap: break-word; word-wrap: break-word; }\n")
                  .arg(cssString(side.told));
    }
    if (rules.isEmpty())
        return markup;
    // Markup read as XHTML: the rules are text of the style element, escaped as such.
    const QString style = QStringLiteral("<style type=\"text/css\" class=\"%1\">%2</style>")
                              .arg(INJECTED_STYLE_CLASS, rules.toHtmlEscaped());
    QString marked = markup;
    const int head = marked.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    if (head >= 0)
        return marked.insert(head, style);
    // A page without a head: the style goes first into its body, where the engine reads it
    // all the same.
    const int body = marked.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    const int bodyEnd = body < 0 ? -1 : marked.indexOf(QLatin1Char('>'), body);
    if (bodyEnd < 0)
        return markup;
    return marked.insert(bodyEnd + 1, style);
}

void Layout::tellAuthor(const QString& message)
{
    // A page being read is not connected to its book yet, and the book may be read before the
    // window listens to it: the book keeps the message until someone does.
    if (FixedLayoutBook* owner = book()) {
        owner->queueConsoleMessage(message);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, message] { emit emitConsoleMessage(message); }, Qt::QueuedConnection);
}

int Layout::getScalingState(PageSide side) const
{
    return checkedElement(side)->scalingState();
}

void Layout::setScalingState(int state, PageSide side)
{
    checkedElement(side)->setScalingState(state);
}

bool Layout::isScaleNotStarted(PageSide side) const
{
    return checkedElement(side)->isScaleNotStarted();
}

bool Layout::isScaling(PageSide side) const
{
    return checkedElement(side)->isScaling();
}

bool Layout::isScaled(PageSide side) const
{
    const ImageElement* element = checkedElement(side);
    return element->isEmptyElement() || element->isScaled();
}

bool Layout::isPreparationPending(PageSide side) const
{
    const ImageElement* element = checkedElement(side);
    return element->isScaleNotStarted() && !element->scalingTask().m_inputImage.isEmpty();
}

bool Layout::waitUntilScaled(PageSide side, int timeoutMs) const
{
    const ImageElement* element = checkedElement(side);
    return element->isEmptyElement() || element->waitUntilScaled(timeoutMs);
}

bool Layout::blockUntilScaled(PageSide side, int timeoutMs) const
{
    const ImageElement* element = checkedElement(side);
    return element->isEmptyElement() || element->blockUntilScaled(timeoutMs);
}

QSize Layout::getImageSize(PageSide side) const
{
    return checkedElement(side)->imageSize();
}

void Layout::setImageSize(const QSize& size, PageSide side)
{
    checkedElement(side)->setImageSize(size);
}

qint64 Layout::getImageFileSize(PageSide side) const
{
    return checkedElement(side)->imageFileSize();
}

void Layout::setImageFileSize(qint64 size, PageSide side)
{
    checkedElement(side)->setImageFileSize(size);
}

QSize Layout::getDisplayImageSize(PageSide side) const
{
    return checkedElement(side)->displayImageSize();
}

void Layout::setDisplayImageSize(const QSize& size, PageSide side)
{
    checkedElement(side)->setDisplayImageSize(size);
}

qint64 Layout::getTotalImageFilesSize() const
{
    qint64 total = 0;
    for (const ImageElement* element : elements)
        total += element->imageFileSize();
    return total;
}

bool Layout::isEmpty() const
{
    // A picture the program does not read is a picture of the page all the same.
    if (!m_unreadPictures.isEmpty())
        return false;
    for (const ImageElement* element : elements) {
        if (!element->isEmptyElement())
            return false;
    }
    return true;
}

bool Layout::isScalable(const QSize& size, const QRect& clipRect, bool force) const
{
    if (force)
        return true;
    if (size.width() > LONGEST_SIDE || size.height() > LONGEST_SIDE)
        return true;
    if (clipRect.isValid())
        return true;
    const FixedLayoutBook* owner = book();
    const bool childrensBook = owner && owner->getType() == KIDS_BOOK;
    return !childrensBook && size.width() <= SMALL_SIDE && size.height() <= SMALL_SIDE;
}

void Layout::updateImagePath(
    const QString& imagePath, const QString& prefix, const QRect& clipRect, PageSide side)
{
    if (adoptImage(imagePath, prefix, clipRect, side, CopyPlace::BookFolder))
        discardThumbnail();
}

bool Layout::takeUnsavedCopy(const QString& picture, PageSide side)
{
    const bool taken = adoptImage(picture, QString(), QRect(), side, CopyPlace::Unsaved);
    if (taken)
        discardThumbnail();
    return taken;
}

bool Layout::adoptImage(const QString& imagePath, const QString& prefix, const QRect& clipRect,
    PageSide side, CopyPlace place)
{
    ImageElement* element = checkedElement(side);
    // A picture of the book that only the next save writes is read where it waits.
    const QString source = UnsavedFiles::readable(imagePath);
    // A missing file changes nothing: the side keeps its image and any queued preparation.
    if (!imagePath.isEmpty() && !QFileInfo(source).isFile()) {
        logger().error(QStringLiteral("Image file given for scaling does not exist"));
        emit emitConsoleMessage(tr("Image file does not exist %1").arg(imagePath.toHtmlEscaped()));
        return false;
    }
    // A picture the program does not read is not taken: it is neither copied nor given a
    // name reserved for a copy that could never be made. It fails as a picture that cannot be
    // decoded does, and the side keeps what it shows.
    const Refusal unread = imagePath.isEmpty() ? Refusal() : readRefusal(source);
    if (!unread.isNull()) {
        logger().error(QStringLiteral("Image %1 is not taken: %2").arg(imagePath, unread.text()));
        if (element->isEmptyElement())
            element->setScalingState(ImageElement::SCALE_FAILED);
        emit imageCorrupted(imagePath);
        return false;
    }
    // The element may be queued or in work with its old image: it is changed only once the
    // worker no longer holds it.
    ScaleImageThread::forgetElement(element);
    m_unreadPictures.remove(int(side));
    if (imagePath.isEmpty()) {
        element->clearImage();
        element->m_isEmpty = true;
        m_needHTMLGeneration = true;
        return true;
    }
    // Only the header is read here: the pixels are decoded once, by the preparation worker.
    const QSize headerSize = ImageUtils::getImageDimension(source);
    const bool excluded = QFileUtils::isExcludedFormat(imagePath);
    const bool converted = excluded || headerSize.width() > LONGEST_SIDE
        || headerSize.height() > LONGEST_SIDE || clipRect.isValid();
    const bool complete = ImageUtils::isImageDataComplete(source);
    if (!complete)
        logger().error(QStringLiteral("Image %1 is cut short or damaged").arg(imagePath));
    const bool readable = complete && headerSize.width() > 0 && headerSize.height() > 0;
    const QString target = adoptedPath(imagePath, prefix, converted, place);
    const bool held = converted && place == CopyPlace::Unsaved;
    if (held && (!book() || book()->unsavedPictures().hold(target, imagePath).isEmpty()))
        return false;
    element->setImagePath(target);
    element->m_isEmpty = false;
    bool thumbnailNeeded = false;
    if (!converted) {
        // A picture the book holds unsaved at the same place stays held there.
        if (!UnsavedFiles::exists(target) && !QFile::copy(source, target))
            logger().warn(QStringLiteral("Could not copy %1 to %2").arg(imagePath, target));
        // A copy the book already holds keeps a thumbnail that is up to date.
        thumbnailNeeded = readable && LayoutUtils::thumbnailFile(target).isEmpty();
    }
    if (!readable) {
        // The name taken for a copy that will never be written is given back.
        if (held)
            book()->unsavedPictures().release(target);
        else if (converted && QFileInfo(target).size() == 0)
            QFile::remove(target);
        element->setScalingState(ImageElement::SCALE_FAILED);
        emit imageCorrupted(imagePath);
        return !held;
    }
    element->setImageSize(headerSize);
    element->setImageFileSize(QFileInfo(source).size());
    const FixedLayoutBook* owner = book();
    const QSize box = owner ? owner->getImageGuideline().displayBox : headerSize;
    element->setDisplayImageSize(
        Page::calculateDisplayImageSize(headerSize, box.width(), box.height()));
    if (isScalable(headerSize, clipRect, excluded))
        queuePreparation(element, imagePath, clipRect);
    else if (thumbnailNeeded)
        queueThumbnails(element, imagePath);
    else
        element->setScalingState(ImageElement::SCALED);
    m_needHTMLGeneration = true;
    return true;
}

// A converted copy takes the first free name, which is taken at once by an empty file so that
// no other image is given it before the copy is written (a copy held unsaved is taken among
// the unsaved files instead); a plain copy keeps the source's name unless a different file
// holds it, and reuses a copy of the same file.
QString Layout::adoptedPath(
    const QString& source, const QString& prefix, bool converted, CopyPlace place) const
{
    const QFileInfo info(source);
    const QString folder = page ? page->pageImageFolder() : QString();
    if (converted) {
        const QString suffix = ImageUtils::getOutputImageFormat(source);
        QString name;
        for (int attempt = 0; attempt < NAME_RESERVATION_ATTEMPTS; ++attempt) {
            name = QFileUtils::getFileName(folder, prefix + info.completeBaseName(), suffix);
            if (place == CopyPlace::Unsaved)
                break;
            // Taken, or not to be taken here at all (the preparation then reports it).
            QFile reservation(name);
            if (reservation.open(QIODevice::WriteOnly | QIODevice::NewOnly)
                || !QFileInfo::exists(name)) {
                break;
            }
        }
        return QFileInfo(name).absoluteFilePath();
    }
    QString candidate = folder + QLatin1Char('/') + info.fileName();
    for (int counter = 1; UnsavedFiles::exists(candidate); ++counter) {
        if (sameContents(UnsavedFiles::readable(source), UnsavedFiles::readable(candidate)))
            break;
        candidate
            = QStringLiteral("%1/%2-%3.%4")
                  .arg(folder, info.completeBaseName(), QString::number(counter), info.suffix());
    }
    return QFileInfo(candidate).absoluteFilePath();
}

void Layout::startScaling(PageSide side)
{
    ImageElement* element = checkedElement(side);
    queuePreparation(element, element->imagePath(), element->clipRect());
}

void Layout::scaleImage(const QString& imagePath, const QRect& clipRect, PageSide side)
{
    queuePreparation(checkedElement(side), imagePath, clipRect);
}

void Layout::queuePreparation(ImageElement* element, const QString& source, const QRect& clipRect)
{
    // The prepared image is written over the element's file: never over one outside the book.
    if (book() && insideBook(element->imagePath(), QStringLiteral("Page image")).isNull()) {
        element->setScalingState(ImageElement::SCALED);
        return;
    }
    const FixedLayoutBook* owner = book();
    m_shownBeforePreparation.insert(element, element->displayImageSize());
    element->setScalingTask(
        ScalingTask(source, clipRect, element, owner ? owner->parent() : nullptr));
}

void Layout::queueThumbnails(ImageElement* element, const QString& source)
{
    // The thumbnail is written beside the element's file: never beside one outside the book.
    if (book() && insideBook(element->imagePath(), QStringLiteral("Page image")).isNull()) {
        element->setScalingState(ImageElement::SCALED);
        return;
    }
    // A preparation of the element that is still to come makes the thumbnails itself.
    if (!ScaleImageThread::requestThumbnail(element, source))
        return;
    ScalingTask task;
    task.m_inputImage = source;
    element->setScalingTask(task);
}

void Layout::stripCreatedStyleSheet(StyleLinks& document)
{
    const bool holds = page && !page->getCreatedStyleSheet().isNull();
    QString styleSheet;
    if (stripCreatedLinks(document, holds, &styleSheet) && page)
        page->setCreatedStyleSheet(styleSheet);
}

Refusal Layout::ownStyleSheetRefusal(const QString& href) const
{
    if (href.isEmpty())
        return Refusal();
    const QString joined = PathUtils::joinedPath(pageFolder(), href);
    const QString path
        = PathUtils::pathInsideFolder(book() ? book()->getBookFolder() : pageFolder(), joined);
    if (path.isNull())
        return Refusal::styleSheet(joined, Refusal(Refusal::Kind::OutsideBook));
    if (PathUtils::isSpecialFile(path))
        return Refusal::styleSheet(path, Refusal(Refusal::Kind::NotRegularFile));
    const qint64 size = QFileInfo(path).size();
    if (size > FileLimits::PAGE_BYTES)
        return Refusal::styleSheet(path, Refusal::tooLarge(size, FileLimits::PAGE_BYTES));
    return Refusal();
}

bool Layout::keepsUnreadForItsStyleSheet(const QString& markup)
{
    FixedLayoutBook* owner = book();
    if (!page || !owner)
        return false;
    // The page's own stylesheet is the last link the program made, as the reading takes it.
    QString href;
    QXmlStreamReader reader(markup);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::Invalid) {
        if (reader.isEndElement() && reader.name() == QLatin1String("head"))
            break;
        if (!reader.isStartElement() || reader.name() != QLatin1String("link"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.value(CREATED_ATTRIBUTE) == CREATED_ATTRIBUTE)
            href = attributes.value(QLatin1String("href")).toString();
    }
    const Refusal unread = ownStyleSheetRefusal(href);
    if (unread.isNull())
        return false;
    logger().warn(
        QStringLiteral("Page %1 is not read: %2").arg(page->getHTMLPath(), unread.text()));
    owner->keepPageUnread(page->getHTMLPath(), QString(), unread);
    return true;
}

bool Layout::stripCreatedLinks(StyleLinks& document, bool holdsStyleSheet, QString* styleSheet)
{
    const QStringList pageLinks = document.hrefs(CREATED_ATTRIBUTE, CREATED_ATTRIBUTE);
    if (pageLinks.isEmpty()) {
        logger().info(QStringLiteral("%1 created stylesheet not found").arg(APP_LONG_NAME));
        return false;
    }
    QString pageStyleSheet;
    const QString href = pageLinks.last();
    if (href.isEmpty()) {
        m_pageCSSPath.clear();
    } else {
        pageStyleSheet = insideBook(href, QStringLiteral("Page stylesheet"));
        if (!pageStyleSheet.isNull())
            m_pageCSSPath = href;
        const Refusal unread = ownStyleSheetRefusal(href);
        const QString shownPath = QDir::toNativeSeparators(pageStyleSheet);
        const qint64 size = pageStyleSheet.isNull() ? 0 : QFileInfo(pageStyleSheet).size();
        FixedLayoutBook* owner = book();
        if (!unread.isNull() && !parsed && page && owner) {
            // A saved page whose own stylesheet is not read shows nothing of what that
            // stylesheet places on it: it is not read either, and both stay as they are.
            logger().warn(
                QStringLiteral("Page %1 is not read: %2").arg(page->getHTMLPath(), unread.text()));
            owner->keepPageUnread(page->getHTMLPath(), QString(), unread);
            return false;
        }
        // Markup the author gave the page that links such a stylesheet: the page no longer
        // links it, styles given to the page from now on go into a file of its own, and the
        // file stays in the book as it is.
        if (!unread.isNull() && !pageStyleSheet.isNull()) {
            logger().warn(QStringLiteral("Page stylesheet %1 is not read: %2 bytes")
                              .arg(pageStyleSheet)
                              .arg(size));
            const QString message = PathUtils::isSpecialFile(pageStyleSheet)
                ? tr("Stylesheet %1 is not a regular file and was not read")
                      .arg(shownPath.toHtmlEscaped())
                : styleSheetTooLarge(pageStyleSheet, size);
            QMetaObject::invokeMethod(
                this, [this, message] { emit emitConsoleMessage(message); }, Qt::QueuedConnection);
            pageStyleSheet.clear();
            m_pageCSSPath.clear();
        }
    }
    FixedLayoutBook* owner = book();
    const QString templateHref = document.getLinkHref(CREATED_ATTRIBUTE, TEMPLATE_ATTRIBUTE);
    if (!templateHref.isEmpty() && owner) {
        logger().info(QStringLiteral("Obtained book level template CSS path from HTML"));
        owner->setTemplateCSSPath(insideBook(templateHref, QStringLiteral("Template stylesheet")));
    }
    const QString fontHref = document.getLinkHref(CREATED_ATTRIBUTE, FONT_ATTRIBUTE);
    if (!fontHref.isEmpty() && owner) {
        logger().info(QStringLiteral("Obtained book level font CSS path from HTML"));
        owner->setFontCSSPath(insideBook(fontHref, QStringLiteral("Font stylesheet")));
    }
    logger().info(
        QStringLiteral("Removing the %1 created style sheet links from DOM").arg(APP_LONG_NAME));
    document.removeLinks(CREATED_ATTRIBUTE, CREATED_ATTRIBUTE);
    if (!pageStyleSheet.isEmpty() && !holdsStyleSheet) {
        logger().info(
            QStringLiteral("Reading the content from %1 created style sheet").arg(APP_LONG_NAME));
        const QString saved = QFileUtils::getStyleSheetContents(pageStyleSheet);
        *styleSheet = styleSheetFromFile(saved, pageStyleSheet);
        // A file that names the book's own files by absolute addresses is mended on save.
        if (*styleSheet != saved && page)
            page->markAsDirty();
        return true;
    }
    logger().info(
        QStringLiteral("%1 created stylesheet not found and already stripped.").arg(APP_LONG_NAME));
    logger().debug(elements.isEmpty() ? QString() : htmlPath(LEFT_PAGE));
    return false;
}

QString Layout::styleSheetForFile(const QString& text, const QString& styleSheetPath)
{
    return rebaseStyleSheet(
        text, styleSheetPath, pageFolder(), QFileInfo(styleSheetPath).absolutePath());
}

QString Layout::styleSheetFromFile(const QString& text, const QString& styleSheetPath)
{
    return rebaseStyleSheet(
        text, styleSheetPath, QFileInfo(styleSheetPath).absolutePath(), pageFolder());
}

QString Layout::rebaseStyleSheet(const QString& text, const QString& styleSheetPath,
    const QString& fromFolder, const QString& toFolder)
{
    const FixedLayoutBook* owner = book();
    if (!owner || text.isEmpty())
        return text;
    QStringList outside;
    const QString rebased
        = CSSUtils::rebaseUrls(text, fromFolder, toFolder, owner->getBookFolder(), &outside);
    const QString name = QFileInfo(styleSheetPath).fileName();
    for (const QString& url : qAsConst(outside)) {
        if (m_reportedUrls.contains(url))
            continue;
        m_reportedUrls.insert(url);
        logger().warn(QStringLiteral("Page stylesheet %1 refers to %2 outside the book folder")
                          .arg(name, url));
        const QString message
            = tr("Page stylesheet %1 refers to %2, which lies outside the book folder; it is "
                 "left as it is")
                  .arg(name.toHtmlEscaped(), url.toHtmlEscaped());
        const QString file = url.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
            ? QUrl(url).toLocalFile()
            : QDir(fromFolder).absoluteFilePath(QUrl::fromPercentEncoding(url.toUtf8()));
        // Queued: a page read while it is being built is not connected to its book yet. A
        // side's picture that the book told about as not shown, as the page was read, is not
        // told again in other words.
        QMetaObject::invokeMethod(
            this,
            [this, message, file] {
                const FixedLayoutBook* owner = book();
                if (!owner || !owner->wasToldNotShown(file))
                    emit emitConsoleMessage(message);
            },
            Qt::QueuedConnection);
    }
    return rebased;
}

QDomElement Layout::generateCommonHead(QDomDocument& document) const
{
    QDomElement head = document.createElement(QStringLiteral("head"));
    const QString html = htmlPath(LEFT_PAGE);
    if (const FixedLayoutBook* owner = book()) {
        head.appendChild(styleLink(document, TEMPLATE_ATTRIBUTE,
            QFileUtils::getRelativizedPath(html, owner->getTemplateCSSPath())));
        // The font stylesheet is written with the first embedded font; until then there is
        // nothing to link.
        if (QFileInfo::exists(owner->getFontCSSPath())) {
            head.appendChild(styleLink(document, FONT_ATTRIBUTE,
                QFileUtils::getRelativizedPath(html, owner->getFontCSSPath())));
        }
    }
    if (!m_pageCSSPath.isEmpty())
        head.appendChild(styleLink(document, CREATED_ATTRIBUTE, m_pageCSSPath));
    QDomElement generator = document.createElement(QStringLiteral("meta"));
    generator.setAttribute(QStringLiteral("name"), QStringLiteral("generator"));
    generator.setAttribute(QStringLiteral("content"), BookMetadata::getCreatorWithVersion());
    head.appendChild(generator);
    QDomElement title = document.createElement(QStringLiteral("title"));
    // An explicit end tag even for an empty title.
    title.appendChild(document.createTextNode(QFileInfo(getImagePath(LEFT_PAGE)).baseName()));
    head.appendChild(title);
    return head;
}

bool Layout::isToolFamilyGenerator(const QString& generator)
{
    return generator.startsWith(BookMetadata::getCreatorPrefix(), Qt::CaseSensitive);
}

void Layout::recordGenerator(const QString& generator)
{
    const bool ours = isToolFamilyGenerator(generator);
    if (ours)
        logger().info(QStringLiteral("Page generated by %1").arg(APP_LONG_NAME));
    else
        logger().info(QStringLiteral("Non %1 generated page").arg(APP_LONG_NAME));
    if (page)
        page->setCreatedByPanelora(ours);
}

FixedLayoutBook* Layout::book() const
{
    return page ? page->getBook() : nullptr;
}

QString Layout::pageFolder() const
{
    return elements.isEmpty() ? QString() : QFileInfo(htmlPath(LEFT_PAGE)).absolutePath();
}

QString Layout::insideBook(const QString& path, const QString& what) const
{
    const QString resolved = PathUtils::joinedPath(pageFolder(), path);
    const FixedLayoutBook* owner = book();
    if (!owner)
        return resolved;
    const QString inside = PathUtils::pathInsideFolder(owner->getBookFolder(), resolved);
    if (inside.isNull()) {
        logger().warn(QStringLiteral("%1 %2 lies outside the book folder and is left alone")
                          .arg(what, resolved));
    }
    return inside;
}

} // namespace Velbin
