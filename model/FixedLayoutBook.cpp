#include "model/FixedLayoutBook.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"
#include "package/TOCDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

} // namespace

FixedLayoutBook::FixedLayoutBook()
    : saveCounter(0)
    , buildCounter(0)
    , nextPageNumber(1)
    , dirty(false)
    , opfDocument(nullptr)
    , ncxDocument(nullptr)
    , tocDocument(nullptr)
{ }

FixedLayoutBook::FixedLayoutBook(const QString& path)
    : FixedLayoutBook()
{
    opfPath = path;
    bookFolder = QFileInfo(path).absolutePath();
    opfDocument = new OPFDocument(opfPath, this);
    opfDocument->initialize();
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
    return pages.indexOf(const_cast<Page*>(page));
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
    if (tocDocument)
        tocDocument->setMetadata(metadata);
    dirty = true;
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
    emit valuesChanged();
}

void FixedLayoutBook::setBuildEnabled(bool enabled)
{
    buildCounter.fetchAndAddOrdered(enabled ? 1 : -1);
    emit valuesChanged();
}

void FixedLayoutBook::addEmbeddedFont(const QString& fontPath)
{
    logger().info(QStringLiteral("Copying font"));
    logger().debug(fontsFolder);
    const QFileInfo font(fontPath);
    const QString target = fontsFolder + QLatin1Char('/') + font.fileName();
    if (!QFile::copy(fontPath, target)) {
        logger().error(QStringLiteral("Failed to copy font."));
        logger().debug(fontPath);
    }
    const QString family = font.baseName();
    if (opfDocument) {
        opfDocument->addManifestItem(QFileUtils::getRelativizedPath(opfPath, target), family,
            FONT_MEDIA_TYPE_PREFIX + font.suffix(), false);
    }
    appendFontRule(fontFaceRule(family, QFileUtils::getRelativizedPath(fontCSSPath, target)));
    dirty = true;
}

void FixedLayoutBook::appendFontRule(const QString& rule)
{
    const QString old = QFileUtils::getContents(fontCSSPath);
    if (!old.contains(CHARSET_RULE, Qt::CaseInsensitive))
        QFileUtils::setContentsAsUTF8(fontCSSPath, QStringLiteral("@charset UTF-8;\n") + old);
    QFileUtils::setContentsAsUTF8(fontCSSPath, QFileUtils::getContents(fontCSSPath) + rule);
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
        if (QFileUtils::pathInsideFolder(bookFolder, href).isNull()) {
            logger().warn(QStringLiteral("Book log %1 lies outside the book folder; using %2")
                              .arg(href, s_bookLogFile));
        } else {
            bookLogPath = href;
        }
    }
    if (bookLogAppender)
        LoggingUtils::removeAppender(bookLogAppender);
    const QString logFile = QDir::cleanPath(bookFolder + QLatin1Char('/') + bookLogPath);
    bookLogAppender
        = LoggingUtils::addRollingFileAppender(logFile, BOOK_LOG_SIZE, BOOK_LOG_BACKUPS);
    if (!bookLogAppender)
        logger().warn(QStringLiteral("Book log %1 could not be opened").arg(logFile));
}

void FixedLayoutBook::createNcxFromOpf(const QFileInfo& opfFile)
{
    const QString folder = opfFile.absolutePath();
    QString ncxPath = QDir(folder).absoluteFilePath(WQ_DEFAULT_NCX_FILE_NAME);
    const QString href = opfDocument ? opfDocument->getNcxFile() : QString();
    if (!href.isEmpty()) {
        const QString inside = QFileUtils::pathInsideFolder(folder, href);
        if (inside.isNull()) {
            logger().warn(QStringLiteral("NCX file %1 lies outside the book folder; using %2")
                              .arg(href, WQ_DEFAULT_NCX_FILE_NAME));
        } else {
            ncxPath = inside;
        }
    }
    delete ncxDocument;
    ncxDocument = new NcxDocument(ncxPath, opfDocument);
}

} // namespace Velbin
