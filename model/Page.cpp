/*
 * Keeps a page's model in step with its XHTML file. The page owns a Layout that parses the saved
 * markup and produces new markup, and Page wraps it with saving, dirty tracking and stylesheet
 * handling. save opens a FileTransaction; saveInto checks that the page was read and that its
 * markup fits the reading limit, then stages the bytes. A successful commit is followed by
 * noteSaved, which records a FileSource snapshot. needsSaving and holdsOnlyItsFile compare that
 * snapshot with a fresh fileSource(), so a change in anything it gathers makes the page need
 * saving.
 */
#include "model/Page.h"

#include "foundation/BookEnums.h"
#include "foundation/CSSUtils.h"
#include "foundation/Constants.h"
#include "foundation/ContentGate.h"
#include "foundation/DomWriter.h"
#include "foundation/FileLimits.h"
#include "foundation/FileTransaction.h"
#include "foundation/Logger.h"
#include "foundation/MarkupReader.h"
#include "foundation/PageLoader.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/QWebUtils.h"
#include "layout/Layout.h"
#include "layout/StyleLinks.h"
#include "model/FixedLayoutBook.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>

WQ_DECLARE_LOGGER("FixedLayoutBook.Page")

namespace Velbin {

namespace {
// Prepended to every page file saveInto stages, and counted in its size check.
const QByteArray UTF8_BYTE_ORDER_MARK("\xef\xbb\xbf");

// The url(...) references of a stylesheet text.
QStringList cssReferences(const QString& css)
{
    // The backreference makes the closing quote match the opening one, so @import "a.css" yields
    // a.css from capture group 2.
    static const QRegularExpression import(QStringLiteral("@import\\s+(['\"])([^'\"]+)\\1"));
    QStringList references;
    // url(...) addresses come first, then the quoted @import targets; duplicates are kept here and
    // dropped by the caller.
    for (const CSSUtils::Url& url : CSSUtils::urls(css))
        references << url.address;
    for (auto it = import.globalMatch(css); it.hasNext();)
        references << it.next().captured(2);
    return references;
}
} // namespace

// The name argument is not stored; each subclass sets name itself. The display size stays (-1, -1)
// until a subclass copies one from its layout.
Page::Page(const QString& /*name*/, FixedLayoutBook* owner)
    : QObject(owner)
    , pageProperties(0)
    , dirty(false)
    , book(owner)
    , m_displayPageSize(-1, -1)
    , m_createdByPanelora(false)
    , layout(nullptr)
    , m_styleSheetWriteFailed(false)
{ }

Page::~Page()
{
    // The page owns its layout; the layout's connections to this page are cut before it is
    // deleted.
    if (layout) {
        disconnect(layout, nullptr, this, nullptr);
        delete layout;
    }
}

bool Page::save()
{
    // Without a book the transaction is rooted in the page's own folder.
    FileTransaction transaction(book ? book->getBookFolder() : pageFolder());
    if (!saveInto(transaction))
        return false;
    // Nothing reaches disk until commit; when it fails, noteSaved is skipped and the page stays
    // unsaved.
    if (!transaction.commit()) {
        logger().error(QStringLiteral("Failed to save page %1").arg(getHTMLPath()));
        emit emitConsoleMessage(
            tr("Page %1 could not be saved").arg(getHTMLPath().toHtmlEscaped()));
        return false;
    }
    // Only after a committed save does the staged snapshot become the saved one and the dirty flag
    // clear.
    noteSaved();
    return true;
}

bool Page::saveInto(FileTransaction& save, QString* markupWritten)
{
    // Reset so that problems flagged by an earlier attempt neither block nor colour this one.
    m_styleSheetWriteFailed = false;
    m_saveProblem.clear();
    m_savedFormNote.clear();
    const QString path = getHTMLPath();
    // What the program did not read it never writes: the file stays as it is.
    const QString unread = unreadReason();
    if (!unread.isEmpty()) {
        logger().error(
            QStringLiteral("Page %1 is not read (%2); it is not written").arg(path, unread));
        m_saveProblem = tr("Page %1 is not read, so it is not written: %2.")
                            .arg(QDir::toNativeSeparators(path), unread);
        return false;
    }
    // Nor does it write a page that it would not read again: the author's page stays in the
    // book, unsaved, and she is told why.
    const auto refuse = [&](const QString& unreadable) {
        logger().error(QStringLiteral("Page %1 is not written: %2").arg(path, unreadable));
        m_saveProblem = tr("%1 was not saved: %2. Shorten it; until then your changes stay in "
                           "the book, unsaved.")
                            .arg(getName(), unreadable);
        return false;
    };
    const QString markup = getEditedHTML(&save);
    if (markup.trimmed().isEmpty()) {
        // Markup held that the program would not read is loaded into no view, so it gives
        // none back: that is why.
        const QString held = heldMarkup();
        // Held markup over the page limit is refused with a message that says so; empty held
        // markup, or held markup within the limit, falls through to the generic failure.
        const QString unreadable
            = held.isEmpty() ? QString() : FileLimits::markupRefusal(held, FileLimits::PAGE_BYTES);
        if (!unreadable.isEmpty())
            return refuse(unreadable);
        // The markup could not be had (a load that did not finish): the file keeps what it
        // holds and the page stays unsaved.
        logger().error(QStringLiteral("No markup for page %1; it was not saved").arg(path));
        emit emitConsoleMessage(tr("Page %1 could not be saved").arg(path.toHtmlEscaped()));
        return false;
    }
    const QString text = markupForFile(markup);
    const QByteArray bytes = UTF8_BYTE_ORDER_MARK + text.toUtf8();
    // The limit is checked on the exact bytes to be written, BOM and XHTML rewrite included, so
    // markup within the limit as edited can still be refused here.
    const QString unreadable = FileLimits::markupRefusal(bytes, FileLimits::PAGE_BYTES);
    if (!unreadable.isEmpty())
        return refuse(unreadable);
    // A stylesheet write that failed during this save fails the page too; the console message is
    // skipped when m_saveProblem already explains it.
    if (m_styleSheetWriteFailed || !save.stage(path, bytes)) {
        logger().error(QStringLiteral("Failed to save page %1").arg(path));
        if (m_saveProblem.isEmpty())
            emit emitConsoleMessage(tr("Page %1 could not be saved").arg(path.toHtmlEscaped()));
        return false;
    }
    // What the file is made from once the transaction is committed.
    m_stagedSource = fileSource();
    m_savedFormNote = formNoteOfFile(path);
    if (markupWritten)
        *markupWritten = text;
    return true;
}

QString Page::formNoteOfFile(const QString& path) const
{
    QByteArray bytes;
    // A file that cannot be read within the page limit gives no note.
    if (!FileLimits::read(path, FileLimits::PAGE_BYTES, &bytes))
        return QString();
    // Only a file whose decoded text PageLoader rewrites from HTML yields a note; otherwise the
    // result is empty.
    switch (PageLoader::rewriteOf(PageLoader::decode(bytes))) {
    case PageLoader::Rewrite::FromHtml:
        return tr("%1 was saved as XHTML: its file held HTML, which the program reads and "
                  "writes as XHTML.")
            .arg(getName().toHtmlEscaped());
    case PageLoader::Rewrite::None:
        break;
    }
    return QString();
}

void Page::noteSaved()
{
    // m_stagedSource comes from the last successful saveInto, so noteSaved must follow it.
    m_savedSource = m_stagedSource;
    dirty = false;
}

bool Page::needsSaving() const
{
    // A page that was not read never needs saving, matching saveInto, which refuses to write it.
    if (!unreadReason().isEmpty())
        return false;
    // Saving is needed when edited, when no snapshot was ever taken, when anything the file is
    // made from changed since, or when the HTML file is gone.
    return dirty || !m_savedSource.known || !(m_savedSource == fileSource())
        || !QFileInfo(getHTMLPath()).isFile();
}

QString Page::unreadReason() const
{
    return book ? book->unreadReason(this) : QString();
}

void Page::noteReadFromFile()
{
    // A dirty page keeps its earlier snapshot, so its edits still count as unsaved.
    if (!dirty)
        m_savedSource = fileSource();
}

bool Page::holdsOnlyItsFile() const
{
    // Unlike needsSaving, this ignores whether the page was read and whether the file exists.
    return !dirty && m_savedSource.known && m_savedSource == fileSource();
}

QString Page::heldMarkup() const
{
    return layout ? layout->editedMarkup() : QString();
}

Page::FileSource Page::fileSource() const
{
    FileSource source;
    // An unknown source never equals a known snapshot, so a page without a layout needs saving
    // once it has one.
    if (!layout)
        return source;
    source.known = true;
    source.generate = layout->needHTMLGeneration();
    source.markup = heldMarkup();
    source.styleSheet = getCreatedStyleSheet();
    source.styleSheetPath = layout->pageCSSPath();
    source.htmlPath = getHTMLPath();
    // One image path per layout side, in side order, so swapping images changes the source.
    for (int side = 0; side < layout->sideCount(); ++side)
        source.images << layout->getImagePath(PageSide(side));
    // The book's stylesheet link state is part of every page's source, so changing it makes each
    // page with a book need saving.
    if (book)
        source.bookStyleSheets = book->styleSheetLinkState();
    return source;
}

namespace {
// Equal strings, at the cost of a pointer when they share their data.
bool same(const QString& a, const QString& b)
{
    // Null and empty strings count as different. Strings sharing data are matched by pointer
    // first; only then are their contents compared.
    if (a.isNull() != b.isNull() || a.size() != b.size())
        return false;
    return a.constData() == b.constData() || a == b;
}
} // namespace

bool Page::FileSource::operator==(const FileSource& other) const
{
    return known == other.known && generate == other.generate && same(markup, other.markup)
        && same(styleSheet, other.styleSheet) && same(styleSheetPath, other.styleSheetPath)
        && same(htmlPath, other.htmlPath) && images == other.images
        && same(bookStyleSheets, other.bookStyleSheets);
}

QStringList Page::usedFiles(const QString& markup,
    const std::function<bool(const QString&)>& exists,
    const std::function<QString(const QString&)>& styleSheetText) const
{
    const QString folder = pageFolder();
    QStringList files;
    QStringList styleSheets;
    const auto add = [&](const QString& file) {
        if (!file.isEmpty() && !files.contains(file))
            files << file;
    };
    const auto local = [&exists](const QString& reference, const QString& base) {
        // A reference that resolves to no local file, or to one that exists rejects, contributes
        // nothing.
        const QString file = QFileUtils::localFileOfAddress(reference, base);
        return file.isEmpty() || !exists(file) ? QString() : file;
    };
    QXmlStreamReader reader(markup);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QStringRef tag = reader.name();
        // Only link hrefs are followed as stylesheets; img and script give their src, and every
        // element's style attribute its url and @import references.
        if (tag == QLatin1String("link")) {
            const QString file = local(attributes.value(QLatin1String("href")).toString(), folder);
            add(file);
            if (!file.isEmpty())
                styleSheets << file;
        } else if (tag == QLatin1String("img") || tag == QLatin1String("script")) {
            add(local(attributes.value(QLatin1String("src")).toString(), folder));
        }
        for (const QString& reference :
            cssReferences(attributes.value(QLatin1String("style")).toString()))
            add(local(reference, folder));
    }
    // The files the stylesheets use, and the stylesheets they import, in turn.
    for (int index = 0; index < styleSheets.size(); ++index) {
        const QString styleSheet = styleSheets.at(index);
        // A stylesheet's references resolve against its own folder, not the page's.
        const QString styleFolder = QFileInfo(styleSheet).absolutePath();
        for (const QString& reference : cssReferences(styleSheetText(styleSheet))) {
            const QString file = local(reference, styleFolder);
            if (file.isEmpty() || files.contains(file))
                continue;
            add(file);
            // Only references ending in .css, in any case, are read as stylesheets; fonts and
            // images are only listed.
            if (file.endsWith(QLatin1String(".css"), Qt::CaseInsensitive))
                styleSheets << file;
        }
    }
    return files;
}

void Page::parseLayoutOnGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    // With no application, or off its thread, nothing is parsed and a warning is logged.
    if (!application || thread() != application->thread()) {
        logger().warn(QStringLiteral("Parsing page: Non UI Thread"));
        return;
    }
    // A page the program does not read is never read, not even on demand.
    if (layout->isParsed() || !unreadReason().isEmpty())
        return;
    // Reading the file changes nothing the file is made from: a page that held nothing but
    // its file before still needs no saving.
    const bool asRead = holdsOnlyItsFile();
    layout->parsePage();
    // The snapshot is refreshed only when the page held nothing but its file and parsing
    // succeeded; otherwise it stays as it was.
    if (asRead && layout->isParsed())
        m_savedSource = fileSource();
}

QString Page::nameOfReadPage() const
{
    // The name shown depends on the saved markup, which is read on first demand.
    const_cast<Page*>(this)->parsePage();
    // An unparsed page, or one with a name, shows name even if it is empty; otherwise the left
    // HTML file name, and failing that the left image's file name.
    if (!layout->isParsed() || !name.isEmpty())
        return name;
    const QString html = layout->htmlPath(LEFT_PAGE);
    if (!html.isEmpty())
        return QFileInfo(html).fileName();
    return QFileInfo(layout->getImagePath(LEFT_PAGE)).fileName();
}

QString Page::markupForFile(const QString& html) const
{
    // Converted to XHTML first, then the mrvk attributes are removed from the result.
    return QWebUtils::cleanMrvkAttributes(PageLoader::toXhtml(html));
}

void Page::markAsDirty()
{
    dirty = true;
}

bool Page::isDirty() const
{
    return dirty;
}

QString Page::generateHTMLFromRegions()
{
    return layout->generateHTMLFromRegions();
}

QString Page::getDesignHTML()
{
    return layout->getDesignHTML();
}

QString Page::getEditedHTML(FileTransaction* save)
{
    return layout->getEditedHTML(save);
}

QString Page::getShownHTML()
{
    const QString markup = getEditedHTML();
    // With no created stylesheet, with empty markup, or with markup MarkupReader cannot read
    // within the page limit, the edited markup is returned unchanged.
    if (markup.isEmpty() || createdStyleSheet.isNull())
        return markup;
    QDomDocument document;
    if (!MarkupReader::read(&document, markup, false, FileLimits::PAGE_BYTES))
        return markup;
    // The stylesheet text is held relative to the page's folder, as the page's own style.
    const QDomNodeList links = document.elementsByTagName(QStringLiteral("link"));
    // Walked from the end because replaceChild takes each link out of the list elementsByTagName
    // returns, which follows the document.
    for (int i = links.size() - 1; i >= 0; --i) {
        QDomElement link = links.at(i).toElement();
        // Only links whose created attribute holds its own name are swapped for an inline style
        // carrying the created stylesheet text.
        if (link.attribute(Layout::CREATED_ATTRIBUTE) != Layout::CREATED_ATTRIBUTE)
            continue;
        QDomElement style = document.createElement(QStringLiteral("style"));
        style.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
        style.setAttribute(Layout::CREATED_ATTRIBUTE, Layout::CREATED_ATTRIBUTE);
        style.appendChild(document.createTextNode(createdStyleSheet));
        link.parentNode().replaceChild(style, link);
    }
    return DomWriter::toString(document, -1);
}

void Page::setEditedHTML(const QString& html)
{
    layout->setEditedHTML(html);
}

void Page::holdMalformedMarkup(const QString& markup, const PageLoader::XhtmlProblem& problem)
{
    m_malformedMarkup = markup;
    m_malformedProblem = problem;
}

void Page::dropMalformedMarkup()
{
    m_malformedMarkup = QString();
    m_malformedProblem = PageLoader::XhtmlProblem();
}

QString Page::getCreatedStyleSheet() const
{
    return createdStyleSheet;
}

void Page::setCreatedStyleSheet(const QString& styleSheet)
{
    // An empty stylesheet is ignored and the previous one kept.
    if (styleSheet.isEmpty()) {
        logger().warn(QStringLiteral("New page level CSS is empty !!!"));
        return;
    }
    createdStyleSheet = styleSheet;
}

void Page::parsePage()
{
    parseLayoutOnGuiThread();
}

QString Page::getImagePath() const
{
    return layout->getImagePath(LEFT_PAGE);
}

FixedLayoutBook* Page::getBook() const
{
    return book;
}

Layout* Page::getLayout() const
{
    return layout;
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
    // The given properties replace the old ones, except that LAYOUT_BLANK, once set, stays: with
    // LAYOUT_BLANK set, adding 0 leaves just LAYOUT_BLANK.
    pageProperties = properties | (pageProperties & LAYOUT_BLANK);
}

QString Page::getHTMLPath() const
{
    return layout->htmlPath(LEFT_PAGE);
}

bool Page::isEmpty() const
{
    return !layout || layout->isEmpty();
}

bool Page::isScaled() const
{
    // The left side must be scaled; in a double-page spread with two sides the right side must be
    // as well.
    if (!layout->isScaled(LEFT_PAGE))
        return false;
    const bool spread = book && book->getBookMetadata().layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD;
    return !spread || layout->sideCount() < 2 || layout->isScaled(RIGHT_PAGE);
}

void Page::updateThumbnail(const QString& imagePath, const QRect& clipRect)
{
    layout->updateThumbnail(imagePath, clipRect, LEFT_PAGE);
}

void Page::updateImagePath(const QString& imagePath, const QString& prefix, const QRect& clipRect)
{
    layout->updateImagePath(imagePath, prefix, clipRect, LEFT_PAGE);
}

QSize Page::calculateDisplayImageSize(const QSize& size, int maxWidth, int maxHeight)
{
    const int width = size.width();
    const int height = size.height();
    // A size within both limits is returned as is; otherwise it is fitted by whichever limit
    // binds, keeping the aspect ratio and truncating the derived side. Example: 2000x1000 into
    // 1000x1000 has ratio 2 above 1, giving 1000x500; 800x1600 has ratio 0.5, giving 500x1000.
    if (width <= maxWidth && height <= maxHeight)
        return size;
    const double ratio = double(width) / height;
    if (ratio > double(maxWidth) / maxHeight)
        return QSize(maxWidth, static_cast<int>(maxWidth / ratio));
    return QSize(static_cast<int>(ratio * maxHeight), maxHeight);
}

void Page::appendBookLevelLinkTag(StyleLinks& document)
{
    const QString html = getHTMLPath();
    // book must be non-null here. Each book-level sheet is linked relative to the page's HTML
    // file, and only if its file exists.
    const QString fontCSS = book->getFontCSSPath();
    if (QFileInfo::exists(fontCSS)) {
        logger().info(QStringLiteral("Adding book level link tag for font css"));
        document.deDuplicateLinks(Layout::CREATED_ATTRIBUTE, Layout::FONT_ATTRIBUTE,
            QFileUtils::getRelativizedPath(html, fontCSS));
    }
    const QString templateCSS = book->getTemplateCSSPath();
    if (QFileInfo::exists(templateCSS)) {
        logger().info(QStringLiteral("Adding book level link tag for template css"));
        document.deDuplicateLinks(Layout::CREATED_ATTRIBUTE, Layout::TEMPLATE_ATTRIBUTE,
            QFileUtils::getRelativizedPath(html, templateCSS));
    }
}

QString Page::generateCSSPath(const QString& hint) const
{
    const QString folder = pageFolder();
    // Named from PREFIX_CSS and the HTML base name, which drops every suffix: page3.x.xhtml gives
    // PREFIX_CSS plus page3.css.
    const QString fileName
        = PREFIX_CSS + QFileInfo(getHTMLPath()).baseName() + QStringLiteral(".css");
    QString target = folder;
    if (!hint.trimmed().isEmpty()) {
        // Only the folder part of the hint, resolved against the page folder, is used. It is taken
        // only if that folder exists and the file there would lie inside the book.
        const QString hinted = QFileInfo(QDir(folder).absoluteFilePath(hint)).absolutePath();
        // A folder outside the book is never written to.
        if (QFileInfo(hinted).isDir()
            && !insideBook(hinted + QLatin1Char('/') + fileName).isNull()) {
            target = hinted;
        }
    }
    // Returned relative to the page folder: a hint of styles/a.css gives styles/ followed by the
    // generated file name.
    return QDir(folder).relativeFilePath(target + QLatin1Char('/') + fileName);
}

bool Page::addCreatedStyleSheet(
    StyleLinks& document, const QString& styleSheet, FileTransaction* save)
{
    // With no created styles, a page stylesheet inside the book is staged for removal when saving,
    // and the call still succeeds.
    if (styleSheet.isEmpty()) {
        logger().warn(
            QStringLiteral("No %1 created styles available for this page").arg(APP_LONG_NAME));
        const QString existing
            = layout->pageCSSPath().isEmpty() ? QString() : insideBook(layout->pageCSSPath());
        if (!existing.isNull() && save)
            save->stageRemoval(existing);
        return true;
    }
    if (layout->pageCSSPath().isEmpty())
        layout->setPageCSSPath(generateCSSPath(document.firstLinkHref()));
    QString target = insideBook(layout->pageCSSPath());
    // A stored path outside the book is replaced by a fresh one in the page folder.
    if (target.isNull()) {
        logger().warn(QStringLiteral("Page stylesheet %1 lies outside the book folder; the page "
                                     "gets its own")
                          .arg(layout->pageCSSPath()));
        layout->setPageCSSPath(generateCSSPath(QString()));
        target = insideBook(layout->pageCSSPath());
    }
    document.deDuplicateLinks(
        Layout::CREATED_ATTRIBUTE, Layout::CREATED_ATTRIBUTE, layout->pageCSSPath());
    // Only a save writes: the page as it is looked at links the file the save will write.
    if (!save)
        return true;
    // Written in the encoding the file there is read in, so that what did not change keeps
    // its bytes.
    ContentGate::StyleSheetEncoding encoding;
    // Reading the existing file fills encoding; a new file keeps the default.
    if (!target.isNull() && QFileInfo(target).isFile())
        QFileUtils::getStyleSheetContents(target, &encoding);
    QString unheld;
    // With a null target the raw text is encoded; otherwise it first goes through the layout's
    // styleSheetForFile for that target.
    const QByteArray bytes = ContentGate::styleSheetBytes(
        target.isNull() ? styleSheet : layout->styleSheetForFile(styleSheet, target), encoding,
        &unheld);
    // A non-empty reason from the encoder stops the write, and m_styleSheetWriteFailed then makes
    // saveInto refuse the page.
    if (!unheld.isEmpty()) {
        logger().error(QStringLiteral("Page stylesheet %1 is not written: %2").arg(target, unheld));
        m_saveProblem = tr("The stylesheet of %1 was not saved: %2. Until then your changes stay "
                           "in the book, unsaved.")
                            .arg(getName(), unheld);
        m_styleSheetWriteFailed = true;
        return false;
    }
    // A stylesheet the program would not read again is not written.
    const QString tooLarge = QFileUtils::styleSheetRefusal(bytes);
    if (!tooLarge.isEmpty()) {
        logger().error(
            QStringLiteral("Page stylesheet %1 is not written: %2").arg(target, tooLarge));
        m_saveProblem = tr("The stylesheet of %1 was not saved: %2. Shorten it; until then your "
                           "changes stay in the book, unsaved.")
                            .arg(getName(), tooLarge);
        m_styleSheetWriteFailed = true;
        return false;
    }
    // A target still null after the fallback ends here as a failed write.
    if (target.isNull() || !save->stage(target, bytes)) {
        logger().error(QStringLiteral("Failed to write page stylesheet %1").arg(target));
        emit emitConsoleMessage(
            tr("Page stylesheet %1 could not be saved").arg(layout->pageCSSPath().toHtmlEscaped()));
        m_styleSheetWriteFailed = true;
        return false;
    }
    return true;
}

void Page::stripCreatedStyleSheet(StyleLinks& document)
{
    QString styleSheet;
    // The layout is told whether a created stylesheet is already held; when it reports one, the
    // text it found replaces createdStyleSheet.
    if (layout->stripCreatedLinks(document, !createdStyleSheet.isNull(), &styleSheet))
        createdStyleSheet = styleSheet;
}

void Page::connectSignalsFromLayout()
{
    // Forwarded signal to signal, so whoever listens to the page hears the layout.
    connect(layout, &Layout::emitConsoleMessage, this, &Page::emitConsoleMessage);
    connect(layout, &Layout::emitConsoleDebugMessage, this, &Page::emitConsoleDebugMessage);
    connect(layout, &Layout::imageCorrupted, this, &Page::imageCorrupted);
}

QString Page::pageFolder() const
{
    return QFileInfo(getHTMLPath()).absolutePath();
}

// The path resolved against the page's folder when it lies inside the book folder.
QString Page::insideBook(const QString& path) const
{
    // Without a book every resolved path counts as inside. Otherwise pathInsideFolder decides, and
    // callers read a null result as outside the book.
    const QString resolved = PathUtils::joinedPath(pageFolder(), path);
    if (!book)
        return resolved;
    return PathUtils::pathInsideFolder(book->getBookFolder(), resolved);
}

} // namespace Velbin
