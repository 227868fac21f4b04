#include "model/FixedLayoutBook.h"

#include "foundation/Constants.h"
#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"
#include "foundation/FileTransaction.h"
#include "foundation/FontRename.h"
#include "foundation/Logger.h"
#include "foundation/PageLoader.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/StringUtils.h"
#include "foundation/WQNetworkAccessManager.h"
#include "layout/Layout.h"
#include "layout/PageThumbnails.h"
#include "model/BookSave.h"
#include "model/ComicPage.h"
#include "model/ImageElement.h"
#include "model/KidsBookPage.h"
#include "model/MangaPage.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "model/UnsavedPictures.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"
#include "package/OpeningSteps.h"
#include "package/PackageUtils.h"
#include "package/TOCDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMetaMethod>
#include <QMetaObject>
#include <QThread>

#include <memory>

WQ_DECLARE_LOGGER("FixedLayoutBook")

namespace Velbin {

const QString FixedLayoutBook::s_bookLogFile = QStringLiteral("misc/wq_book.log");
const QString FixedLayoutBook::s_logFileMime = QStringLiteral("marvok/data-log");
const QString FixedLayoutBook::s_logItemId = QStringLiteral("wq-book-log");
const QString FixedLayoutBook::s_pageTitlePrefix
    = QStringLiteral(QT_TRANSLATE_NOOP("Velbin::FixedLayoutBook", "Page-%1"));
const QString FixedLayoutBook::FILE_NOT_FOUND_MSG
    = QStringLiteral(QT_TRANSLATE_NOOP("Velbin::FixedLayoutBook", "File Not Found: %1"));
const QString FixedLayoutBook::INVALID_ORIGINAL_RES = QStringLiteral(
    QT_TRANSLATE_NOOP("Velbin::FixedLayoutBook", "WARNING: Invalid Original Resolution"));

namespace {

const qint64 BOOK_LOG_SIZE = 524288;
const int BOOK_LOG_BACKUPS = 1;
const QString FONT_MEDIA_TYPE_PREFIX = QStringLiteral("application/x-font-");
const QString CHARSET_RULE = QStringLiteral("@charset");
const char* const CONTEXT = "Velbin::FixedLayoutBook";
const QString GENERATOR = QStringLiteral("Panelora-1.0");
const QString TRUE_TEXT = QStringLiteral("true");
const QString FALSE_TEXT = QStringLiteral("false");
const QString HTML_SUFFIX = QStringLiteral("html");
// A 1920 x 1920 image at 4 bytes a pixel.
const qint64 LARGE_IMAGE_BYTES = 14745600;
const QMap<QString, QString> NO_ATTRIBUTES;

QString translated(const QString& text)
{
    return QCoreApplication::translate(CONTEXT, text.toUtf8().constData());
}

bool makeFolder(const QString& folder)
{
    return QDir(folder).exists() || QDir().mkpath(folder);
}

// A font's file name goes into stylesheet text: escaped, it can neither end the string or
// the url it stands in nor add rules of its own.
QString escapedForCss(const QString& text, const QString& specials)
{
    QString escaped;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            escaped += QLatin1Char('\\') + QString::number(c.unicode(), 16) + QLatin1Char(' ');
        } else if (c == QLatin1Char('\\') || specials.contains(c)) {
            escaped += QLatin1Char('\\');
            escaped += c;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QString fontFaceRule(const QString& family, const QString& url)
{
    return QStringLiteral("@font-face {\n") + QStringLiteral("font-family: '")
        + escapedForCss(family, QStringLiteral("'\"")) + QStringLiteral("';\n")
        + QStringLiteral("font-style: normal;\n") + QStringLiteral("font-weight: normal;\n")
        + QStringLiteral("src: url(") + escapedForCss(url, QStringLiteral("'\"() \t"))
        + QStringLiteral(");\n") + QStringLiteral("}\n");
}

// What the author is told of the package's entries that name a page listed before: one line
// however many there are, naming the first few pages, which is enough to find them.
QString repeatedPagesMessage(const QStringList& paths, int repeats)
{
    logger().warn(QStringLiteral("%1 entries of the package name a page listed before: %2")
                      .arg(repeats)
                      .arg(paths.join(QStringLiteral(", "))));
    const int shown = 5;
    QString names = QStringList(paths.mid(0, shown)).join(QStringLiteral(", ")).toHtmlEscaped();
    if (paths.size() > shown)
        names += QStringLiteral(", …");
    return FixedLayoutBook::tr("%n entries of the book's page order name a page already listed "
                               "and were left out, so that each page is listed once: %1",
        nullptr, repeats)
        .arg(names);
}

} // namespace

FixedLayoutBook::FixedLayoutBook()
    : saveCounter(0)
    , buildCounter(0)
    , nextPageNumber(1)
    , dirty(false)
    , opfDocument(nullptr)
    , ncxDocument(nullptr)
    , tocDocument(nullptr)
    , m_pageThumbnails(new PageThumbnails(this))
{ }

FixedLayoutBook::FixedLayoutBook(const QString& path)
    : FixedLayoutBook()
{
    opfPath = path;
    bookFolder = QFileInfo(path).absolutePath();
    // A save cut short in its last pass is finished before anything of the book is read.
    FileTransaction::recover(bookFolder, { bookFolder + QLatin1Char('/') + WQ_DEFAULT_DIR_HTML });
    opfDocument = new OPFDocument(opfPath, this);
    opfDocument->initialize();
    readNavigation();
}

FixedLayoutBook::FixedLayoutBook(
    const QString& path, OPFDocument* package, const QAtomicInt* cancel)
    : FixedLayoutBook()
{
    // The opening finished a save cut short before it read the package.
    opfPath = path;
    bookFolder = QFileInfo(path).absolutePath();
    package->setParent(this);
    opfDocument = package;
    m_openingCancel = cancel;
    readNavigation();
}

void FixedLayoutBook::readNavigation()
{
    setUpFoldersAndFilePath();
    createNcxFromOpf(QFileInfo(opfPath));
    metadata.tocPath = opfDocument->getTocPath();
    metadata.tocCopied = false;
}

FixedLayoutBook::~FixedLayoutBook()
{
    // Nothing of this book may be in the image worker's hands once the pages go.
    ScaleImageThread::forgetBook(this);
    const QList<Page*> ownPages = pages;
    pages.clear();
    qDeleteAll(ownPages);
    delete tocDocument;
    delete ncxDocument;
    delete opfDocument;
    if (bookLogAppender)
        LoggingUtils::removeAppender(bookLogAppender);
    Utils::WQNetworkAccessManager::clearBookFolder(bookFolder);
}

PageThumbnails& FixedLayoutBook::pageThumbnails() const
{
    return *m_pageThumbnails;
}

UnsavedPictures& FixedLayoutBook::unsavedPictures()
{
    if (!m_unsavedPictures)
        m_unsavedPictures = std::make_unique<UnsavedPictures>();
    return *m_unsavedPictures;
}

void FixedLayoutBook::setPageImageFolder(const QString& folder)
{
    pageImageFolder = folder;
}

OPFDocument* FixedLayoutBook::getOpfDocument() const
{
    return opfDocument;
}

NcxDocument* FixedLayoutBook::getNcxDocument() const
{
    return ncxDocument;
}

TOCDocument* FixedLayoutBook::getTocDocument() const
{
    return tocDocument;
}

int FixedLayoutBook::getPageCount() const
{
    return pages.size();
}

Page* FixedLayoutBook::getPage(unsigned index) const
{
    return index < unsigned(pages.size()) ? pages.at(int(index)) : nullptr;
}

int FixedLayoutBook::getPageNum(const Page* page) const
{
    for (const int guess : { m_pageNumGuess, m_pageNumGuess + 1 }) {
        if (guess >= 0 && guess < pages.size() && pages.at(guess) == page)
            return m_pageNumGuess = guess;
    }
    const int found = pages.indexOf(const_cast<Page*>(page));
    if (found >= 0)
        m_pageNumGuess = found;
    return found;
}

QString FixedLayoutBook::getBookFolder() const
{
    return bookFolder;
}

QString FixedLayoutBook::getHtmlFolder() const
{
    return htmlFolder;
}

QString FixedLayoutBook::getFontsFolder() const
{
    return fontsFolder;
}

QString FixedLayoutBook::getOPFFilePath() const
{
    return opfPath;
}

QString FixedLayoutBook::getQuibFilePath() const
{
    return quibPath;
}

QString FixedLayoutBook::getImagesPath() const
{
    return pageImageFolder;
}

QString FixedLayoutBook::getTemplateCSSPath() const
{
    return templateCSSPath;
}

QString FixedLayoutBook::getFontCSSPath() const
{
    return fontCSSPath;
}

QString FixedLayoutBook::getBookLogPath() const
{
    return bookLogPath;
}

void FixedLayoutBook::setTemplateCSSPath(const QString& path)
{
    if (!path.isEmpty())
        templateCSSPath = path;
}

void FixedLayoutBook::setFontCSSPath(const QString& path)
{
    if (!path.isEmpty())
        fontCSSPath = path;
}

BookMetadata FixedLayoutBook::getBookMetadata() const
{
    return metadata;
}

void FixedLayoutBook::setBookMetadata(const BookMetadata& newMetadata)
{
    metadata = newMetadata;
    tellPageSize();
    if (tocDocument)
        tocDocument->setMetadata(metadata);
    setBookDirty();
}

ImageGuideline FixedLayoutBook::getImageGuideline() const
{
    return ImageGuideline::of(metadata);
}

bool FixedLayoutBook::isBookDirty() const
{
    return dirty;
}

void FixedLayoutBook::setBookDirty()
{
    dirty = true;
    ++m_changes;
}

QString FixedLayoutBook::saveError() const
{
    return m_saveError;
}

QString FixedLayoutBook::styleSheetLinkState() const
{
    if (!m_fixedLinkState.isNull())
        return m_fixedLinkState;
    const auto state = [](const QString& path) {
        return path + (QFileInfo::exists(path) ? QLatin1Char('+') : QLatin1Char('-'));
    };
    return state(fontCSSPath) + QLatin1Char('\n') + state(templateCSSPath);
}

bool FixedLayoutBook::isSaveEnabled() const
{
    return saveCounter.loadAcquire() == 0;
}

bool FixedLayoutBook::isBuildEnabled() const
{
    return !pages.isEmpty() && buildCounter.loadAcquire() == 0;
}

void FixedLayoutBook::setSaveEnabled(bool enabled)
{
    saveCounter.fetchAndAddOrdered(enabled ? 1 : -1);
    tellValuesChanged();
}

void FixedLayoutBook::setBuildEnabled(bool enabled)
{
    buildCounter.fetchAndAddOrdered(enabled ? 1 : -1);
    tellValuesChanged();
}

// The picture worker takes and gives back the counters on its own thread: whoever listens to
// the book hears of it on the book's thread, as of every other change.
void FixedLayoutBook::tellValuesChanged()
{
    if (QThread::currentThread() == thread()) {
        emit valuesChanged();
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { emit valuesChanged(); }, Qt::QueuedConnection);
}

bool FixedLayoutBook::addEmbeddedFont(const QString& fontPath, QString* refusal)
{
    logger().info(QStringLiteral("Copying font"));
    logger().debug(fontsFolder);
    const QFileInfo font(fontPath);
    const QString target = fontsFolder + QLatin1Char('/') + font.fileName();
    const QString family = font.baseName();
    // Nothing of a font goes in that the program would not read, the compiler not pack, or
    // that the font stylesheet could not take: neither its file, nor its package entry, nor
    // its rule. A font stylesheet that is there but is not read (larger than a stylesheet
    // may be, or no regular file) is left as it is, written anew from nothing it would lose
    // its rules; nor is one written that the program would then not read, measured as it is
    // written, with its byte-order mark.
    QByteArray fontBytes;
    QString notAdded = fontRefusal(fontPath, &fontBytes);
    QByteArray styleSheet;
    if (notAdded.isEmpty())
        notAdded = fontStyleSheetWithRule(
            fontFaceRule(family, QFileUtils::getRelativizedPath(fontCSSPath, target)), &styleSheet);
    if (!notAdded.isEmpty()) {
        logger().error(QStringLiteral("The font %1 is not added: %2").arg(fontPath, notAdded));
        if (refusal)
            *refusal = notAdded;
        return false;
    }
    // The bytes read and looked at are the ones copied: a font already there stays.
    const bool copied = !QFileInfo::exists(target) && !QFileInfo(target).isSymLink()
        && QFileUtils::writeBytesAtomically(target, fontBytes, bookFolder);
    if (!copied) {
        logger().error(QStringLiteral("Failed to copy font."));
        logger().debug(fontPath);
    }
    if (opfDocument) {
        opfDocument->addManifestItem(
            PackageUtils::hrefOfPath(QFileUtils::getRelativizedPath(opfPath, target)), family,
            FONT_MEDIA_TYPE_PREFIX + font.suffix(), false);
    }
    const bool ruleAdded = QFileUtils::writeStyleSheet(fontCSSPath, styleSheet, bookFolder);
    setBookDirty();
    return copied && ruleAdded;
}

QString FixedLayoutBook::fontRefusal(const QString& path, QByteArray* bytes)
{
    QString tooLarge;
    if (!FileLimits::read(path, FileLimits::FILE_BYTES, bytes, &tooLarge)) {
        if (!tooLarge.isEmpty())
            return tooLarge;
        return PathUtils::isSpecialFile(path) ? tr("it is not a regular file")
                                              : tr("it could not be read");
    }
    // The web views are served every font renamed (WQNetworkAccessManager): one that cannot
    // be renamed is one they never show.
    QByteArray renamed;
    if (renameFontData(*bytes, QStringLiteral("probe"), renamed) == 0)
        return tr("it is not a TrueType or OpenType font that the program reads");
    return QString();
}

QString FixedLayoutBook::fontStyleSheetWithRule(const QString& rule, QByteArray* bytes) const
{
    QString text;
    ContentGate::StyleSheetEncoding encoding;
    const QString unread = fontStyleSheetText(&text, &encoding);
    if (!unread.isEmpty())
        return tr("the book's font stylesheet %1 is not read: %2")
            .arg(QDir::toNativeSeparators(fontCSSPath), unread);
    QString unheld;
    *bytes = ContentGate::styleSheetBytes(text + rule, encoding, &unheld);
    if (!unheld.isEmpty())
        return tr("the book's font stylesheet %1 cannot take its rule: %2")
            .arg(QDir::toNativeSeparators(fontCSSPath), unheld);
    const QString tooLarge = QFileUtils::styleSheetRefusal(*bytes);
    if (!tooLarge.isEmpty())
        return tr("with it the book's font stylesheet %1 would be larger than the program "
                  "reads: %2")
            .arg(QDir::toNativeSeparators(fontCSSPath), tooLarge);
    return QString();
}

QString FixedLayoutBook::fontStyleSheetText(
    QString* text, ContentGate::StyleSheetEncoding* encoding) const
{
    const QString refusal = styleSheetRefusal(fontCSSPath);
    if (!refusal.isEmpty())
        return refusal;
    const QFileInfo sheet(fontCSSPath);
    if (!sheet.exists()) {
        // A new one, as the program writes its own text.
        text->clear();
        encoding->by = ContentGate::StyleSheetEncoding::By::ByteOrderMark;
        encoding->codec = QByteArrayLiteral("UTF-8");
    } else {
        QString why;
        if (!QFileUtils::readStyleSheet(fontCSSPath, text, encoding, &why))
            return why.isEmpty() ? tr("it could not be read") : why;
    }
    if (!text->contains(CHARSET_RULE, Qt::CaseInsensitive))
        text->prepend(QStringLiteral("@charset UTF-8;\n"));
    return QString();
}

QString FixedLayoutBook::styleSheetRefusal(const QString& path) const
{
    const QFileInfo sheet(path);
    if (path.isEmpty() || (!sheet.exists() && !sheet.isSymLink()))
        return QString();
    if (PathUtils::pathInsideFolder(bookFolder, path).isNull())
        return tr("it lies outside the book folder");
    if (PathUtils::isSpecialFile(path))
        return tr("it is not a regular file");
    return FileLimits::refusal(sheet.size(), FileLimits::PAGE_BYTES);
}

QByteArray FixedLayoutBook::templateStyleSheetBytes(const QString& resource) const
{
    QMap<QString, QString> placeholders;
    placeholders.insert(WQ_TEMPLATE_BORDER_COLOR, metadata.borderColor.name());
    placeholders.insert(WQ_TEMPLATE_BORDER_WIDTH, QString::number(metadata.borderWidth));
    return ContentGate::styleSheetBytes(
        StringUtils::replaceContents(QFileUtils::getContents(resource), placeholders));
}

void FixedLayoutBook::setUpFoldersAndFilePath()
{
    makeFolder(bookFolder);
    htmlFolder = bookFolder + QLatin1Char('/') + WQ_DEFAULT_DIR_HTML;
    makeFolder(htmlFolder);
    pageImageFolder = htmlFolder + QLatin1Char('/') + WQ_DEFAULT_DIR_SCALED_IMAGES;
    makeFolder(pageImageFolder);
    if (opfPath.isEmpty())
        opfPath = bookFolder + QLatin1Char('/') + WQ_DEFAULT_FILE_OPF;
    quibPath
        = bookFolder + QLatin1Char('/') + QFileInfo(opfPath).baseName() + QStringLiteral(".quib");
    // The web views serve this book's page images from their thumbnails, and the book tells
    // the author of a picture of it that they refuse (the views belong to the application's
    // thread, where the book is by then).
    Utils::WQNetworkAccessManager::setBookFolder(bookFolder,
        [this](const QString& path, const QString& reason) { tellPictureNotShown(path, reason); });
    tellPageSize();
}

void FixedLayoutBook::initValues()
{
    htmlFolder = bookFolder + QLatin1Char('/') + WQ_DEFAULT_DIR_HTML;
    makeFolder(htmlFolder);
    fontsFolder = bookFolder + QLatin1Char('/') + WQ_DEFAULT_DIR_FONTS;
    makeFolder(fontsFolder);
    const QDir html(htmlFolder);
    templateCSSPath = html.absoluteFilePath(WQ_DEFAULT_FILE_TEMPLATE);
    fontCSSPath = html.absoluteFilePath(WQ_DEFAULT_FILE_FONTS);
}

void FixedLayoutBook::setUpBookLogger()
{
    if (bookFolder.isEmpty())
        return;
    bookLogPath = s_bookLogFile;
    const QDomElement item
        = opfDocument ? opfDocument->getManifestItem(s_logItemId) : QDomElement();
    const QString href = item.attribute(QStringLiteral("href"));
    if (!href.isEmpty()) {
        // The package names the log; a log outside the book folder would be written there.
        if (PathUtils::pathInsideFolder(bookFolder, href).isNull()) {
            logger().warn(QStringLiteral("Book log %1 lies outside the book folder; using %2")
                              .arg(PathUtils::joinedPath(bookFolder, href), s_bookLogFile));
        } else {
            bookLogPath = href;
        }
    }
    if (bookLogAppender)
        LoggingUtils::removeAppender(bookLogAppender);
    bookLogAppender = nullptr;
    const QString logFile = PathUtils::joinedPath(bookFolder, bookLogPath);
    // The log is written to whatever its path leads to: a link, or a folder on the way that
    // leads out of the book, would carry the program's lines (and text from the book in them)
    // into a file of the author's elsewhere.
    if (PathUtils::pathInsideFolder(bookFolder, bookLogPath).isNull()
        || PathUtils::isLinked(logFile)) {
        logger().warn(QStringLiteral("Book log %1 is a link or lies outside the book folder; "
                                     "the book writes no log of its own")
                          .arg(logFile));
        queueConsoleMessage(tr("The book's log %1 is a link or lies outside the book folder, so "
                               "the book writes no log of its own; the program's log has "
                               "everything.")
                                .arg(QDir::toNativeSeparators(logFile).toHtmlEscaped()));
        return;
    }
    // Opening a named pipe for writing waits for a reader for ever.
    if (PathUtils::isSpecialFile(logFile)) {
        logger().warn(QStringLiteral("Book log %1 is not a regular file; the book writes no log "
                                     "of its own")
                          .arg(logFile));
        queueConsoleMessage(tr("The book's log %1 is not a regular file, so the book writes no "
                               "log of its own; the program's log has everything.")
                                .arg(QDir::toNativeSeparators(logFile).toHtmlEscaped()));
        return;
    }
    bookLogAppender
        = LoggingUtils::addRollingFileAppender(logFile, BOOK_LOG_SIZE, BOOK_LOG_BACKUPS);
    if (!bookLogAppender)
        logger().warn(QStringLiteral("Book log %1 could not be opened").arg(logFile));
}

void FixedLayoutBook::createNavigation()
{
    createNcxFromOpf(QFileInfo(opfPath));
    metadata.tocPath = opfDocument->getTocPath();
    metadata.tocCopied = false;
    tocDocument = new TOCDocument(ncxDocument, metadata, true);
}

void FixedLayoutBook::readExisting(const QString& path)
{
    // An opening stopped while it read the package's documents wants nothing more of the
    // book, not a line in its log.
    if (!OpeningSteps::stopped(m_openingCancel)) {
        setUpBookLogger();
        beginReadingExisting(path);
        metadata.bookType = getType();
        initValues();
        if (parseOPF()) {
            tocDocument = new TOCDocument(ncxDocument, metadata, true);
            tellUnreadBookFiles();
        }
    }
    // The cancel belongs to the opening, which the book outlives.
    m_openingCancel = nullptr;
}

void FixedLayoutBook::beginReadingExisting(const QString& /*path*/) { }

void FixedLayoutBook::createNcxFromOpf(const QFileInfo& opfFile)
{
    const QString folder = opfFile.absolutePath();
    QString ncxPath = QDir(folder).absoluteFilePath(WQ_DEFAULT_NCX_FILE_NAME);
    const QString href = opfDocument ? opfDocument->getNcxFile() : QString();
    if (!href.isEmpty()) {
        const QString inside = PathUtils::pathInsideFolder(folder, href);
        if (inside.isNull()) {
            logger().warn(QStringLiteral("NCX file %1 lies outside the book folder; using %2")
                              .arg(PathUtils::joinedPath(folder, href), WQ_DEFAULT_NCX_FILE_NAME));
        } else {
            ncxPath = inside;
        }
    }
    // The file is read only when it is a regular file inside the book: a link may lead to a
    // file of the author's elsewhere, and opening a named pipe waits for a writer for ever.
    QString refusal;
    if (PathUtils::pathInsideFolder(folder, ncxPath).isNull())
        refusal = tr("it lies outside the book folder");
    else if (PathUtils::isSpecialFile(ncxPath))
        refusal = tr("it is not a regular file");
    delete ncxDocument;
    ncxDocument = new NcxDocument(ncxPath, opfDocument, refusal, m_openingCancel);
    if (!ncxDocument->rebuiltBecause().isEmpty()) {
        // The book in memory is not the one on disk: saving writes the navigation made anew.
        setBookDirty();
        queueConsoleMessage(tr("The navigation file %1 could not be read (%2). It was made again "
                               "from the book's pages; save the book to replace the unreadable "
                               "file.")
                                .arg(QDir::toNativeSeparators(ncxPath).toHtmlEscaped(),
                                    ncxDocument->rebuiltBecause().toHtmlEscaped()));
    }
}

Page* FixedLayoutBook::createImagePage(
    BookType type, const QString& imageFolder, const QString& htmlPath, const QString& title)
{
    if (type == COMIC_BOOK)
        return new ComicPage(imageFolder, htmlPath, title, this);
    if (type == MANGA_BOOK)
        return new MangaPage(imageFolder, htmlPath, title, this);
    if (type == KIDS_BOOK)
        return new KidsBookPage(imageFolder, htmlPath, title, this);
    logger().warn(QStringLiteral("No page of book type %1 can be made for %2 (%3, %4)")
                      .arg(type)
                      .arg(htmlPath, title, imageFolder));
    return nullptr;
}

Page* FixedLayoutBook::insertImagePage(BookType type, int index)
{
    if (pageImageFolder.isEmpty()) {
        const QString firstFolder = pages.isEmpty() ? QString() : pages.first()->pageImageFolder();
        if (!firstFolder.isEmpty() && !insideBook(firstFolder).isNull()) {
            pageImageFolder = firstFolder;
        } else {
            pageImageFolder = htmlFolder + QLatin1Char('/') + WQ_DEFAULT_DIR_SCALED_IMAGES;
            makeFolder(pageImageFolder);
        }
    }
    if (type != COMIC_BOOK && type != KIDS_BOOK && type != MANGA_BOOK)
        return nullptr;
    const QString htmlPath = getPageFileName(pages.size());
    const QString title = type == KIDS_BOOK ? translated(s_pageTitlePrefix).arg(nextPageNumber)
                                            : s_pageTitlePrefix.arg(nextPageNumber);
    Page* page = createImagePage(type, pageImageFolder, htmlPath, title);
    if (!page)
        return nullptr;
    ++nextPageNumber;
    if (type == KIDS_BOOK)
        connect(page, &Page::imageCorrupted, this, &FixedLayoutBook::imageCorrupted);
    connect(page, &Page::emitConsoleMessage, this, &FixedLayoutBook::emitConsoleMessage);
    // Every empty list is shared with every other: an empty book's set is never taken as read.
    const bool indexed = !pages.isEmpty() && indexedPages.isSharedWith(pages);
    // Released first, so that the insertion does not copy the list.
    indexedPages = QList<Page*>();
    pages.insert(qBound(0, index, pages.size()), page);
    if (indexed) {
        pageFilePaths.insert(QDir::cleanPath(QFileInfo(page->getHTMLPath()).absoluteFilePath()));
        indexedPages = pages;
    }
    setBookDirty();
    return page;
}

void FixedLayoutBook::deletePage(Page* page, bool removeFile)
{
    removePage(page, removeFile);
    saveBookContents();
    setBookDirty();
}

void FixedLayoutBook::deletePageUnsaved(Page* page, bool removeFile)
{
    removePage(page, removeFile);
    setBookDirty();
}

void FixedLayoutBook::deleteInvalidPage(Page* page)
{
    removePage(page, true);
    setBookDirty();
}

void FixedLayoutBook::removePage(Page* page, bool removeFile)
{
    const QString path = page->getHTMLPath();
    // A page not read leaves the package by the address the package gave it.
    const QString href = unreadReason(page).isEmpty() ? path : packageHref(page);
    m_unreadPages.remove(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const int index = pages.indexOf(page);
    if (index >= 0) {
        logger().info(QString::asprintf("Deleting page from index %d", index));
        pages.removeAt(index);
        delete page;
        emit pageRemoved();
    }
    // Only the page's own file goes: its stylesheet and its pictures stay in the book, and
    // in its package.
    if (removeFile) {
        // The file goes with the next save, once the package no longer names it: a save cut
        // short must not leave a package that names a file already gone.
        const QString inside = insideBook(path);
        if (inside.isNull() || !QFileInfo(inside).isFile())
            logger().warn(QStringLiteral("File %1 could not be deleted").arg(path));
        else if (!m_filesToRemove.contains(inside))
            m_filesToRemove << inside;
    }
    if (opfDocument)
        opfDocument->deletePage(href);
    restoreNcxFromBook(false);
}

void FixedLayoutBook::movePages(QList<Page*> movedPages, int targetIndex)
{
    int target = targetIndex;
    for (Page* page : movedPages) {
        const int index = pages.indexOf(page);
        if (index < 0)
            continue;
        logger().info(QString::asprintf("Moving page from %d to %d", index, target));
        pages.removeAt(index);
        pages.insert(qBound(0, target, pages.size()), page);
        if (target < index)
            ++target;
    }
    restoreNcxFromBook(false);
    setBookDirty();
}

QString FixedLayoutBook::getPageFileName(int number) const
{
    const QString base = s_pageTitlePrefix.arg(number);
    QString name = QStringLiteral("%1/%2.%3").arg(htmlFolder, base, HTML_SUFFIX);
    // A page not yet saved holds its name as well as a file on disk does.
    for (int counter = 1; QFileInfo::exists(name) || isPageFile(name); ++counter) {
        name = QStringLiteral("%1/%2-%3.%4")
                   .arg(htmlFolder, base, QString::number(counter), HTML_SUFFIX);
    }
    return name;
}

bool FixedLayoutBook::isPageFile(const QString& path) const
{
    if (pages.isEmpty() || !indexedPages.isSharedWith(pages)) {
        pageFilePaths.clear();
        for (const Page* page : pages)
            pageFilePaths.insert(
                QDir::cleanPath(QFileInfo(page->getHTMLPath()).absoluteFilePath()));
        indexedPages = pages;
    }
    return pageFilePaths.contains(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

void FixedLayoutBook::restoreNcxFromBook(bool rebuild)
{
    if (!ncxDocument)
        return;
    ncxDocument->removeAllNavPoints();
    if (!rebuild)
        return;
    const QDir ncxFolder = ncxDocument->getNcxDir();
    for (int index = 0; index < pages.size(); ++index) {
        const Page* page = pages.at(index);
        QString label = page->getName();
        if (label.isEmpty())
            label = s_pageTitlePrefix.arg(index + 1);
        const QString title = getPageTitle(label, index);
        if (!title.isEmpty())
            label = title;
        ncxDocument->addNavPoint(ncxFolder.relativeFilePath(page->getHTMLPath()), label);
    }
    ncxDocument->setWQGenerated(true);
}

qint64 FixedLayoutBook::getBookPhysicalSize() const
{
    qint64 size = 0;
    for (const Page* page : pages)
        size += page->getLayout()->getTotalImageFilesSize();
    return size;
}

qint64 FixedLayoutBook::getBookMemorySize() const
{
    const qint64 files = getBookPhysicalSize();
    qint64 largest = 0;
    for (const Page* page : pages) {
        const QSize size = page->getLayout()->getImageSize(LEFT_PAGE);
        if (size.width() > 0 && size.height() > 0)
            largest = qMax(largest, qint64(size.width()) * size.height() * 4);
    }
    if (largest > LARGE_IMAGE_BYTES)
        return 2 * files + largest + LARGE_IMAGE_BYTES;
    return 2 * (files + largest);
}

QStringList FixedLayoutBook::takePendingConsoleMessages()
{
    QStringList messages;
    messages.swap(pendingConsoleMessages);
    return messages;
}

bool FixedLayoutBook::hasPendingConsoleMessages() const
{
    return !pendingConsoleMessages.isEmpty();
}

void FixedLayoutBook::emitPendingConsoleMessages()
{
    // Opening a book may turn an event loop before the opener has connected: the messages
    // then wait for the first connection (see connectNotify).
    if (!isSignalConnected(QMetaMethod::fromSignal(&FixedLayoutBook::emitConsoleMessage)))
        return;
    const QStringList messages = takePendingConsoleMessages();
    for (const QString& message : messages)
        emit emitConsoleMessage(message);
    if (m_showConsoleWithMessages && !messages.isEmpty()) {
        m_showConsoleWithMessages = false;
        emit forceShowConsole();
    }
}

void FixedLayoutBook::showConsoleWithMessages()
{
    m_showConsoleWithMessages = true;
}

void FixedLayoutBook::connectNotify(const QMetaMethod& signal)
{
    QObject::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&FixedLayoutBook::emitConsoleMessage)) {
        QMetaObject::invokeMethod(
            this, [this] { emitPendingConsoleMessages(); }, Qt::QueuedConnection);
    }
}

void FixedLayoutBook::queueConsoleMessage(const QString& message)
{
    logger().warn(message);
    if (pendingConsoleMessages.isEmpty()) {
        // Posted to the book itself, the call follows the book when it moves to another
        // thread.
        QMetaObject::invokeMethod(
            this, [this] { emitPendingConsoleMessages(); }, Qt::QueuedConnection);
    }
    pendingConsoleMessages << message;
}

void FixedLayoutBook::tellPictureNotShown(const QString& path, const QString& reason)
{
    tellPictureRefused(path, Layout::pictureNotShown(path, reason));
}

void FixedLayoutBook::tellPictureRefused(const QString& path, const QString& message)
{
    const QString key = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (m_filesToldNotShown.contains(key))
        return;
    const QFileInfo file(path);
    if (QFileUtils::isCssSuffix(file.suffix())) {
        if (file.size() <= FileLimits::PAGE_BYTES)
            return;
        m_filesToldNotShown.insert(key);
        queueConsoleMessage(Layout::styleSheetTooLarge(path, file.size()));
        return;
    }
    // The author looks for a picture where its page is shown: the first one not shown shows
    // the console, which says why; those after it leave the console as she left it.
    if (!m_pictureToldOnConsole) {
        m_pictureToldOnConsole = true;
        showConsoleWithMessages();
    }
    m_filesToldNotShown.insert(key);
    queueConsoleMessage(message);
}

bool FixedLayoutBook::wasToldNotShown(const QString& path) const
{
    return m_filesToldNotShown.contains(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

QString FixedLayoutBook::unreadReason(const Page* page) const
{
    if (m_unreadPages.isEmpty() || !page)
        return QString();
    return m_unreadPages.value(QDir::cleanPath(QFileInfo(page->getHTMLPath()).absoluteFilePath()))
        .reason.text();
}

void FixedLayoutBook::keepPageUnread(
    const QString& htmlPath, const QString& href, const Refusal& reason)
{
    const QString key = QDir::cleanPath(QFileInfo(htmlPath).absoluteFilePath());
    if (m_unreadPages.contains(key))
        return;
    m_unreadPages.insert(key, UnreadPage { href, reason });
    queueConsoleMessage(tr("Page %1 is not shown: %2. The book keeps it as it is, in its place; "
                           "it cannot be compiled until the page is mended or deleted.")
                            .arg(QDir::toNativeSeparators(htmlPath).toHtmlEscaped(),
                                reason.text().toHtmlEscaped()));
}

void FixedLayoutBook::keepPageUnread(
    const QString& htmlPath, const QString& href, const QString& reason)
{
    keepPageUnread(htmlPath, href, Refusal::words(reason));
}

QString FixedLayoutBook::packageHref(const Page* page) const
{
    const QString path = page->getHTMLPath();
    const auto unread
        = m_unreadPages.constFind(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // The address the package gave, as it gave it: the entry stays as it was.
    if (unread != m_unreadPages.constEnd() && !unread->href.isEmpty())
        return unread->href;
    return QFileUtils::getRelativizedPath(opfPath, path);
}

namespace {
// A line of the files that keep a book from being compiled: the file, relative to the book
// folder, and why the program does not read it.
QString unreadLine(const QDir& folder, const QString& file, const QString& reason)
{
    return QStringLiteral("%1: %2").arg(
        QDir::toNativeSeparators(folder.relativeFilePath(file)), reason);
}

// The same line of a picture, with the pages that show it by their names.
QString unreadLine(
    const QDir& folder, const QString& file, const QString& reason, const QString& pages)
{
    //: A picture of the book, the pages that show it by their names ("Page-2, Page-5"), and
    //: why the program does not read it.
    return FixedLayoutBook::tr("%1 on %2: %3")
        .arg(QDir::toNativeSeparators(folder.relativeFilePath(file)), pages, reason);
}
} // namespace

QStringList FixedLayoutBook::unreadPageFiles() const
{
    QStringList files;
    const QDir folder(bookFolder);
    for (const Page* page : pages) {
        const QString reason = unreadReason(page);
        if (reason.isEmpty())
            continue;
        // By the name the page list shows, which the author deletes it by, its file beside.
        const QString file = QDir::toNativeSeparators(folder.relativeFilePath(page->getHTMLPath()));
        const QString name = page->getName();
        //: A page of the book by the name the page list shows ("Page-2"), its file, and why
        //: the program does not read it.
        files << (name.isEmpty() ? QStringLiteral("%1: %2").arg(file, reason)
                                 : tr("%1 (%2): %3").arg(name, file, reason));
    }
    return files;
}

QStringList FixedLayoutBook::unreadPictures() const
{
    // Each picture once, in the order the pages first show it, with why and the pages that
    // show it.
    QStringList files;
    QHash<QString, QStringList> shownOn;
    QHash<QString, QString> reasons;
    for (Page* page : pages) {
        if (!unreadReason(page).isEmpty())
            continue;
        // A side showing a picture the program does not read would be packed without it.
        page->parsePage();
        const Layout* layout = page->getLayout();
        for (int side = 0; layout && side < layout->sideCount(); ++side) {
            const Refusal picture = layout->pictureRefusal(PageSide(side));
            if (picture.isNull())
                continue;
            const QString file = layout->referencedPicture(PageSide(side));
            if (!shownOn.contains(file)) {
                files << file;
                reasons.insert(file, picture.text());
            }
            QStringList& names = shownOn[file];
            if (!names.contains(page->getName()))
                names << page->getName();
        }
    }
    QStringList lines;
    const QDir folder(bookFolder);
    for (const QString& file : qAsConst(files)) {
        lines << unreadLine(
            folder, file, reasons.value(file), shownOn.value(file).join(QStringLiteral(", ")));
    }
    return lines;
}

QStringList FixedLayoutBook::unreadStyleSheets() const
{
    QStringList files;
    const QDir folder(bookFolder);
    for (const QString& sheet : { templateCSSPath, fontCSSPath }) {
        const QString reason = styleSheetRefusal(sheet);
        if (!reason.isEmpty())
            files << unreadLine(folder, sheet, reason);
    }
    return files;
}

void FixedLayoutBook::tellUnreadBookFiles()
{
    for (const QString& sheet : { templateCSSPath, fontCSSPath }) {
        const QString reason = styleSheetRefusal(sheet);
        if (reason.isEmpty())
            continue;
        // Told here, as the book opens, and not again when a view is refused it.
        m_filesToldNotShown.insert(QDir::cleanPath(QFileInfo(sheet).absoluteFilePath()));
        queueConsoleMessage(
            tr("The book's stylesheet %1 is not read: %2. The book keeps it as it is, in its "
               "place, and its pages are shown without it; the book cannot be compiled until "
               "the stylesheet is mended and the book opened again.")
                .arg(QDir::toNativeSeparators(sheet).toHtmlEscaped(), reason.toHtmlEscaped()));
    }
    const QString toc = tocDocument ? tocDocument->unreadReason() : QString();
    if (!toc.isEmpty())
        queueConsoleMessage(
            tr("The table of contents %1 is not read: %2. The book keeps it as "
               "it is, in its place.")
                .arg(QDir::toNativeSeparators(tocDocument->getTocPagePath()).toHtmlEscaped(),
                    toc.toHtmlEscaped()));
}

void FixedLayoutBook::setupOPFMetadata(const QString& bookType)
{
    delete opfDocument;
    opfDocument = new OPFDocument(opfPath, this);
    opfDocument->initialize();
    // Nothing of a new book's package is written before its first save.
    opfDocument->holdImmediateWrites(true);
    opfDocument->setMetadataAsMetaTag(OPFMetadata::METADATA_BOOK_TYPE, bookType);
    opfDocument->setMetadataAsMetaTag(OPFMetadata::METADATA_REGION_MAG, TRUE_TEXT);
    opfDocument->setMetadataAsMetaTag(OPFMetadata::METADATA_FIXED_LAYOUT, TRUE_TEXT);
    opfDocument->setMetadataAsMetaTag(OPFMetadata::METADATA_ZERO_GUTTER, TRUE_TEXT);
    opfDocument->setMetadataAsMetaTag(OPFMetadata::METADATA_ZERO_MARGIN, TRUE_TEXT);
    opfDocument->setMetadataAsMetaTag(OPFMetadata::WQ_METADATA_GENERATOR, GENERATOR);
}

void FixedLayoutBook::setWQMetadata()
{
    const auto metaOr = [this](const QString& name, const QString& fallback) {
        const QString value = opfDocument->getMetadata(name, true);
        return value.isEmpty() ? fallback : value;
    };
    const QString color = metaOr(OPFMetadata::WQ_METADATA_BORDER_COLOR, WQ_DEFAULT_BORDER_COLOR);
    const QString width = metaOr(OPFMetadata::WQ_METADATA_BORDER_WIDTH, WQ_DEFAULT_BORDER_WIDTH);
    const QString hdImages = metaOr(OPFMetadata::WQ_METADATA_HD_IMAGE, WQ_DEFAULT_HD_IMAGE);
    metadata.layoutType = BookMetadata::getLayoutTypeFromString(
        opfDocument->getMetadata(OPFMetadata::WQ_METADATA_LAYOUT_TYPE, true));
    metadata.startSide = BookMetadata::getStartSideFromString(
        opfDocument->getMetadata(OPFMetadata::WQ_METADATA_START_SIDE, true));
    metadata.borderColor = QColor(color);
    metadata.borderWidth = width.toInt();
    metadata.hdImages = hdImages == TRUE_TEXT;
}

void FixedLayoutBook::saveBookMetadata()
{
    opfDocument->setMetadata(OPFMetadata::METADATA_TITLE, metadata.title, NO_ATTRIBUTES);
    opfDocument->setMetadata(OPFMetadata::METADATA_LANGUAGE, metadata.language, NO_ATTRIBUTES);
    opfDocument->setMetadata(OPFMetadata::METADATA_AUTHOR, metadata.author, NO_ATTRIBUTES);
    opfDocument->setMetadata(OPFMetadata::METADATA_PUBLISHER, metadata.publisher, NO_ATTRIBUTES);
    opfDocument->setSource(metadata.getUpdatedSource());
    opfDocument->setMetadataAsMetaTag(OPFMetadata::METADATA_ORIENTATION_LOCK,
        BookMetadata::getOrientationString(metadata.orientation));
    opfDocument->setMetadataAsMetaTag(OPFMetadata::METADATA_PRIMARY_WRITING_MODE,
        BookMetadata::getBookPrimaryWritingModeString(metadata.writingMode));
    opfDocument->setMetadataAsMetaTag(OPFMetadata::METADATA_ORIGINAL_RESOLUTION,
        QStringLiteral("%1x%2").arg(metadata.originalWidth).arg(metadata.originalHeight));
    opfDocument->setMetadataAsMetaTag(OPFMetadata::METADATA_FIXED_LAYOUT, TRUE_TEXT);
    opfDocument->setMetadataAsMetaTag(
        OPFMetadata::METADATA_REGION_MAG, metadata.bookType == MANGA_BOOK ? FALSE_TEXT : TRUE_TEXT);
    opfDocument->setMetadataAsMetaTag(OPFMetadata::WQ_METADATA_LAYOUT_TYPE,
        BookMetadata::getLayoutTypeString(metadata.layoutType));
    opfDocument->setMetadataAsMetaTag(
        OPFMetadata::WQ_METADATA_START_SIDE, BookMetadata::getStartSideString(metadata.startSide));
    opfDocument->setMetadataAsMetaTag(
        OPFMetadata::WQ_METADATA_HD_IMAGE, metadata.hdImages ? TRUE_TEXT : FALSE_TEXT);
    opfDocument->setCover(metadata.cover);
    opfDocument->setToc(metadata.tocPath);
}

void FixedLayoutBook::saveBorderMetadata()
{
    opfDocument->setMetadataAsMetaTag(
        OPFMetadata::WQ_METADATA_BORDER_COLOR, metadata.borderColor.name());
    opfDocument->setMetadataAsMetaTag(
        OPFMetadata::WQ_METADATA_BORDER_WIDTH, QString::number(metadata.borderWidth));
}

bool FixedLayoutBook::parseOPF()
{
    logger().info(QStringLiteral("Parsing OPF..."));
    metadata.title = opfDocument->getMetadata(OPFMetadata::METADATA_TITLE, false);
    metadata.author = opfDocument->getMetadata(OPFMetadata::METADATA_AUTHOR, false);
    metadata.publisher = opfDocument->getMetadata(OPFMetadata::METADATA_PUBLISHER, false);
    metadata.language = opfDocument->getMetadata(OPFMetadata::METADATA_LANGUAGE, false);
    metadata.source = opfDocument->getMetadata(OPFMetadata::WQ_METADATA_SOURCE, false);
    metadata.orientation = BookMetadata::getOrientationFromString(
        opfDocument->getMetadata(OPFMetadata::METADATA_ORIENTATION_LOCK, true));
    metadata.writingMode = BookMetadata::getPrimaryWritingModeFromString(
        opfDocument->getMetadata(OPFMetadata::METADATA_PRIMARY_WRITING_MODE, true));
    setWQMetadata();
    parseResolution();
    metadata.cover = opfDocument->getCover();
    metadata.folderPath = bookFolder;
    metadata.coverCopied = false;

    const int count = opfDocument->getPageCount();
    logger().debug(QStringLiteral("%1 pages in OPF").arg(count));
    m_fixedLinkState = QString();
    m_fixedLinkState = styleSheetLinkState();
    // A page file is one page of the book: a package that names it again (a hostile one may
    // name it a hundred thousand times) would have it read, listed and saved once per entry.
    // Each file is decided once, before anything of it is read, by its href and then by its
    // path: listed (true), whether read or kept unread in its place, or missing (false). An
    // entry that names it again is left out unread, told of in one line when the file is
    // listed, and not again when its absence was told.
    QHash<QString, bool> hrefsDecided;
    QHash<QString, bool> filesDecided;
    QStringList repeated;
    QSet<QString> repeatedPaths;
    int repeats = 0;
    const auto repeat = [&](bool listed, const QString& path) {
        if (!listed)
            return;
        ++repeats;
        if (!repeatedPaths.contains(path)) {
            repeatedPaths.insert(path);
            repeated << path;
        }
    };
    bool stopped = false;
    for (int index = 0; index < count; ++index) {
        if (OpeningSteps::stopBefore(OpeningSteps::Pages, m_openingCancel)) {
            stopped = true;
            break;
        }
        const QString href = opfDocument->getPagePath(index);
        const QString path = PathUtils::joinedPath(bookFolder, href);
        const auto sameHref = hrefsDecided.constFind(href);
        if (sameHref != hrefsDecided.constEnd()) {
            repeat(*sameHref, path);
            continue;
        }
        const QString inside = insideBook(href);
        const QString file = inside.isNull() ? QDir::cleanPath(path) : inside;
        const auto sameFile = filesDecided.constFind(file);
        if (sameFile != filesDecided.constEnd()) {
            hrefsDecided.insert(href, *sameFile);
            repeat(*sameFile, path);
            continue;
        }
        hrefsDecided.insert(href, false);
        filesDecided.insert(file, false);
        logger().debug(QStringLiteral("Parsing page %1").arg(index));
        logger().debug(QStringLiteral("Opening page: ") + path);
        // A page that is not read keeps its place in the book as it is. Nor is one far larger
        // than a page can be read, whole, by the page's parsing, nor one nested deeper than a
        // page can be, which its readers would follow down on the stack.
        Refusal unread;
        QByteArray markup;
        if (inside.isNull() && !href.isEmpty()) {
            unread = Refusal(Refusal::Kind::OutsideBook);
        } else if (!inside.isNull()
            && (PathUtils::isSpecialFile(inside) || QFileInfo(inside).isDir())) {
            unread = Refusal(Refusal::Kind::NotRegularFile);
        } else if (inside.isNull() || !QFileInfo(inside).isFile()) {
            queueConsoleMessage(translated(FILE_NOT_FOUND_MSG).arg(path.toHtmlEscaped()));
            continue;
        } else {
            FileLimits::readMarkup(inside, FileLimits::PAGE_BYTES, &markup, &unread);
        }
        QString label;
        if (ncxDocument)
            label = ncxDocument->getTextForContent(ncxDocument->getNcxDir().relativeFilePath(file));
        const QString title = getPageTitle(label, index);
        if (!title.isEmpty())
            label = title;
        // Known before the page is made, which reads it where it can.
        if (!unread.isNull())
            keepPageUnread(file, href, unread);
        Page* page = createPage(file, label);
        if (!page) {
            m_unreadPages.remove(file);
            continue;
        }
        page->pageProperties
            = OPFDocument::getPagePropertiesFromString(opfDocument->getPageProperties(index));
        connect(page, &Page::emitConsoleMessage, this, &FixedLayoutBook::emitConsoleMessage);
        pages.append(page);
        hrefsDecided.insert(href, true);
        filesDecided.insert(file, true);
        // Nor is a page read whose own stylesheet is not: known now, it is told as the book
        // opens.
        if (!unread.isNull()
            || page->getLayout()->keepsUnreadForItsStyleSheet(PageLoader::decode(markup)))
            continue;
        page->noteReadFromFile();
        // Saved images were prepared when they were added: every side counts as done, but
        // for a copy that reading the page asked for (a picture no view draws).
        Layout* layout = page->getLayout();
        for (int side = 0; side < layout->sideCount(); ++side) {
            if (!layout->isScaling(PageSide(side)) && !layout->isPreparationPending(PageSide(side)))
                layout->setScalingState(ImageElement::SCALED, PageSide(side));
        }
    }
    if (stopped) {
        m_fixedLinkState = QString();
        return false;
    }
    if (repeats > 0)
        queueConsoleMessage(repeatedPagesMessage(repeated, repeats));
    for (const Page* page : qAsConst(pages)) {
        const QString firstFolder = page->pageImageFolder();
        if (firstFolder.isEmpty())
            continue;
        if (!insideBook(firstFolder).isNull())
            pageImageFolder = firstFolder;
        break;
    }
    nextPageNumber = count + 1;
    m_fixedLinkState = QString();
    emit isBuildFeasible();
    return true;
}

void FixedLayoutBook::parseResolution()
{
    const QString resolution
        = opfDocument->getMetadata(OPFMetadata::METADATA_ORIGINAL_RESOLUTION, true);
    const int cross = resolution.indexOf(QLatin1Char('x'));
    bool widthRead = false;
    bool heightRead = false;
    const int width = (cross < 0 ? resolution : resolution.left(cross)).toInt(&widthRead);
    const int height = (cross < 0 ? resolution : resolution.mid(cross + 1)).toInt(&heightRead);
    if (!widthRead || !heightRead)
        queueConsoleMessage(translated(INVALID_ORIGINAL_RES));
    metadata.originalWidth = widthRead ? width : 1200;
    metadata.originalHeight = heightRead ? height : 1920;
    tellPageSize();
}

void FixedLayoutBook::tellPageSize() const
{
    // The web views serve no picture of it with more pixels than its page shows.
    Utils::WQNetworkAccessManager::setBookPageSize(
        bookFolder, QSize(metadata.originalWidth, metadata.originalHeight));
}

bool FixedLayoutBook::save()
{
    prepareSave();
    BookSave save(*this);
    if (save.stageContents())
        stageOwnFiles(save);
    return save.commit();
}

void FixedLayoutBook::prepareSave()
{
    saveBookMetadata();
}

Refusal FixedLayoutBook::packageSaveRefusal()
{
    if (!opfDocument)
        return Refusal();
    // Put in as the save puts them in, in memory only: nothing is written until a save.
    prepareSave();
    addLogManifestItem();
    const qint64 written = PackageUtils::documentBytes(*opfDocument).size();
    return written > FileLimits::PACKAGE_BYTES
        ? Refusal::writtenTooLarge(written, FileLimits::PACKAGE_BYTES)
        : Refusal();
}

bool FixedLayoutBook::stageOwnFiles(BookSave& /*save*/)
{
    return true;
}

bool FixedLayoutBook::saveBookContents()
{
    BookSave save(*this);
    save.stageContents();
    return save.commit();
}

void FixedLayoutBook::removeMissingFilesFromManifest()
{
    const QDir folder = QFileInfo(opfPath).absoluteDir();
    for (const QDomElement& item : opfDocument->manifestItems()) {
        const QString mediaType = item.attribute(QStringLiteral("media-type"));
        const bool pageFile = mediaType == QLatin1String("text/css")
            || mediaType.startsWith(QLatin1String("image/"))
            || mediaType.startsWith(QLatin1String("application/x-font-"));
        const QString href = item.attribute(QStringLiteral("href"));
        // An href is an address, decoded once; the program once wrote the path as it was.
        const bool present
            = QFileInfo(folder.absoluteFilePath(PackageUtils::pathOfHref(href))).isFile()
            || QFileInfo(folder.absoluteFilePath(href)).isFile();
        if (pageFile && !present) {
            logger().info(QStringLiteral("%1 is gone; it leaves the package").arg(href));
            opfDocument->deleteManifestItem(href);
        }
    }
}

void FixedLayoutBook::addLogManifestItem()
{
    opfDocument->addManifestItem(bookLogPath, s_logItemId, s_logFileMime, false);
}

QString FixedLayoutBook::insideBook(const QString& path) const
{
    return PathUtils::pathInsideFolder(bookFolder, path);
}

} // namespace Velbin
