/*
 * Gives tests a book and page that keep their page markup as plain HTML holding at most one
 * picture element, plus picture makers and snapshots of a book folder. TestPage builds markup from
 * its image path, or keeps the markup parsePage read from its file in m_editedHTML and hands it
 * back with style links added. TestBook either sets up a new book folder from metadata or opens an
 * existing package by its OPF path. bookFiles, stamps and changed compare a folder before and
 * after an action, ignoring everything under misc/.
 */
#include "BookFixture.h"

#include "foundation/QFileUtils.h"
#include "layout/DomStyleLinks.h"
#include "layout/PageThumbnails.h"
#include "package/OPFDocument.h"
#include "package/TOCDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTest>

#include <sys/stat.h>

using namespace Velbin;

namespace BookFixture {

TestLayout::TestLayout(Page* page)
    : Layout(page)
{ }

TestPage::TestPage(const QString& title, FixedLayoutBook* owner, const QString& htmlPath,
    const QString& imageFolder)
    : Page(title, owner)
{
    setName(title);
    // An empty image folder falls back to the owner book's images path.
    setPageImageFolder(imageFolder.isEmpty() ? owner->getImagesPath() : imageFolder);
    // The layout is made before the signals from it are connected.
    layout = new TestLayout(this);
    connectSignalsFromLayout();
    // With no path given, the file is named by the title in the book's html folder, so "Page-1"
    // becomes <html folder>/Page-1.html.
    const QString path = htmlPath.isEmpty()
        ? owner->getHtmlFolder() + QLatin1Char('/') + title + QStringLiteral(".html")
        : htmlPath;
    // Every side of the layout points at the same page file.
    for (int side = 0; side < layout->sideCount(); ++side)
        layout->setHtmlPath(path, PageSide(side));
    const BookMetadata record = owner->getBookMetadata();
    // The display size is the book's original size, 1200 × 1920 for books made from metadata()
    // below.
    m_displayPageSize = QSize(record.originalWidth, record.originalHeight);
}

QString TestPage::generateHTMLFromRegions()
{
    QDomDocument document;
    QDomElement html = document.createElement("html");
    document.appendChild(html);
    html.appendChild(layout->generateCommonHead(document));
    QDomElement body = document.createElement("body");
    html.appendChild(body);
    // With no image path the body stays empty; otherwise the picture's src is relative to the page
    // file.
    if (!getImagePath().isEmpty()) {
        QDomElement image = document.createElement("img");
        image.setAttribute("src", QFileUtils::getRelativizedPath(getHTMLPath(), getImagePath()));
        body.appendChild(image);
    }
    return document.toString(4);
}

QString TestPage::getDesignHTML()
{
    return generateHTMLFromRegions();
}

QString TestPage::getEditedHTML(FileTransaction* save)
{
    QDomDocument document;
    // m_editedHTML stays null until parsePage or setEditedHTML gives it markup; until then the
    // markup is built afresh from the image path.
    document.setContent(m_editedHTML.isNull() ? generateHTMLFromRegions() : m_editedHTML);
    DomStyleLinks links(document.documentElement());
    // The created style sheet is linked only once one has been set.
    if (!createdStyleSheet.isNull())
        addCreatedStyleSheet(links, createdStyleSheet, save);
    appendBookLevelLinkTag(links);
    return document.toString(4);
}

void TestPage::setEditedHTML(const QString& html)
{
    m_editedHTML = html;
}

QString TestPage::getCreatedStyleSheet() const
{
    return createdStyleSheet;
}

void TestPage::setCreatedStyleSheet(const QString& styleSheet)
{
    // An empty sheet is ignored, so an earlier one is kept.
    if (!styleSheet.isEmpty())
        createdStyleSheet = styleSheet;
}

void TestPage::parsePage()
{
    // An already parsed layout is left as it is, so the page file is read at most once per parse.
    if (layout->isParsed())
        return;
    QDomDocument document;
    document.setContent(QFileUtils::getContents(getHTMLPath()));
    const QDomNodeList metas = document.elementsByTagName("meta");
    QString generator;
    // The first meta named "generator" wins; its content defaults to "" rather than null, so a
    // generator meta without content still ends the loop with an empty name.
    for (int i = 0; i < metas.count() && generator.isNull(); ++i) {
        const QDomElement meta = metas.item(i).toElement();
        if (meta.attribute("name") == QLatin1String("generator"))
            generator = meta.attribute("content", QStringLiteral(""));
    }
    layout->recordGenerator(generator);
    DomStyleLinks links(document.documentElement());
    layout->stripCreatedStyleSheet(links);
    // Only the first img counts; with none, the null node yields an empty src and the image path
    // is left unchanged.
    const QString source = document.elementsByTagName("img").item(0).toElement().attribute("src");
    if (!source.isEmpty()) {
        const QDir folder(QFileInfo(getHTMLPath()).absolutePath());
        // The src is resolved against the page file's folder and cleaned, so "../images/p1.png"
        // from html/Page-1.html becomes images/p1.png under the book folder.
        layout->setImagePath(QDir::cleanPath(folder.absoluteFilePath(source)));
    }
    // The markup is kept with the created style sheet already stripped from it.
    m_editedHTML = document.toString(4);
    layout->parsePage();
}

QString TestPage::getName() const
{
    return name;
}

QString TestPage::heldMarkup() const
{
    return m_editedHTML;
}

TestBook::TestBook(const QString& folder, const BookMetadata& bookMetadata)
{
    bookFolder = folder;
    metadata = bookMetadata;
    setUpFoldersAndFilePath();
    initValues();
    setupOPFMetadata(
        bookMetadata.bookType == KIDS_BOOK ? QStringLiteral("children") : QStringLiteral("comic"));
    setWQMetadata();
    setUpBookLogger();
    updateStyleSheet();
    createNcxFromOpf(QFileInfo(opfPath));
    metadata.tocPath = opfDocument->getTocPath();
    metadata.tocCopied = false;
    tocDocument = new TOCDocument(ncxDocument, metadata);
    // What the book factory's final metadata update does, without marking the book changed.
    metadata = bookMetadata;
    tocDocument->setMetadata(metadata);
}

TestBook::TestBook(const QString& path)
    : FixedLayoutBook(path)
{
    setUpBookLogger();
    initValues();
    // Any type other than KIDS_BOOK read from the package is taken as COMIC_BOOK.
    metadata.bookType = opfDocument->getBookType() == KIDS_BOOK ? KIDS_BOOK : COMIC_BOOK;
    parseOPF();
    tocDocument = new TOCDocument(ncxDocument, metadata);
}

bool TestBook::save()
{
    // The count rises on every call, whether or not the contents are saved.
    ++saves;
    saveBookMetadata();
    // Only comic books write border metadata.
    if (getType() == COMIC_BOOK)
        saveBorderMetadata();
    return saveBookContents();
}

BookType TestBook::getType() const
{
    return metadata.bookType;
}

bool TestBook::updateStyleSheet()
{
    return true;
}

Page* TestBook::createPage(const QString& htmlPath, const QString& title)
{
    return new TestPage(title, this, htmlPath);
}

QString TestBook::getPageTitle(const QString& label, int index)
{
    // Children's books, and any page with no label, are numbered from one, so index 0 becomes
    // prefix 1; other pages get an empty title.
    if (getType() == KIDS_BOOK || label.isEmpty())
        return s_pageTitlePrefix.arg(index + 1);
    return QString();
}

Page* TestBook::createImagePage(
    BookType type, const QString& imageFolder, const QString& htmlPath, const QString& title)
{
    Q_UNUSED(type)
    auto* page = new TestPage(title, this, htmlPath, imageFolder);
    // An image page starts out changed, so the next save writes it.
    page->markAsDirty();
    return page;
}

void TestBook::appendPage(Page* page)
{
    pages.append(page);
}

void TestBook::writeTemplateStyleSheet(const QString& text)
{
    QFileUtils::setContents(templateCSSPath, text, getBookFolder());
}

QString TestBook::nextTitleNumber() const
{
    return QString::number(nextPageNumber);
}

BookMetadata metadata(BookType type)
{
    BookMetadata record;
    record.title = QStringLiteral("Moon");
    record.bookType = type;
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    return record;
}

QImage noisyImage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    // The fixed seed gives the same pixels for the same size, and the top byte keeps every pixel
    // opaque.
    QRandomGenerator random(42);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

QImage plainImage(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QImage scannedPage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 236));
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Serif"));
    // The type height is a eightieth of the page, at least 6 pixels: 24 for a page 1920 high.
    font.setPixelSize(qMax(6, size.height() / 80));
    painter.setFont(font);
    painter.setPen(QColor(35, 35, 35));
    const QString line = QStringLiteral(
        "the road ran on along the river and the fox followed it past the mill where the old");
    // Lines run from a eighteenth down to seventeen eighteenths of the height, a fifty-eighth
    // apart: for 1920, from 106 to 1813 in steps of 33.
    for (int y = size.height() / 18; y < size.height() * 17 / 18; y += qMax(1, size.height() / 58))
        painter.drawText(size.width() / 11, y, line);
    painter.end();
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Each pixel is turned grey and shifted by a seeded amount from -8 to 8, clamped to
            // 0–255.
            const int level = qBound(0, qGray(row[x]) + int(random.bounded(17)) - 8, 255);
            row[x] = qRgb(level, level, level);
        }
    }
    return image;
}

QImage threePanelPage(const QSize& size, int penWidth)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, penWidth));
    const int w = size.width();
    const int h = size.height();
    // One wide panel above two side by side: for 1200 × 1920 the rectangles start at (60, 96)
    // sized 1080 × 768, then (60, 960) and (660, 960), each 480 × 864.
    painter.drawRect(w / 20, h / 20, w * 18 / 20, h * 8 / 20);
    painter.drawRect(w / 20, h * 10 / 20, w * 8 / 20, h * 9 / 20);
    painter.drawRect(w * 11 / 20, h * 10 / 20, w * 8 / 20, h * 9 / 20);
    return image;
}

bool writeImage(const QString& path, const QImage& image)
{
    // Missing parent folders are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path);
}

QMap<QString, QByteArray> bookFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(folder).relativeFilePath(it.next());
        // Paths are relative to the folder; anything under misc/ is left out.
        if (!path.startsWith(QStringLiteral("misc/")))
            files[path] = readFile(folder + QLatin1Char('/') + path);
    }
    return files;
}

QMap<QString, Stamp> stamps(const QString& folder)
{
    QMap<QString, Stamp> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        struct stat status;
        if (relative.startsWith(QLatin1String("misc/"))
            || ::stat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        // A file rewritten with the same bytes still differs by its inode or its change time in
        // nanoseconds.
        files[relative] = Stamp { readFile(path), qint64(status.st_ino),
            qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec };
    }
    return files;
}

QStringList changed(const QMap<QString, Stamp>& before, const QMap<QString, Stamp>& after)
{
    QStringList names;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // A name counts once if new or differently stamped; names only in before are added as
        // gone, and the list is sorted.
        if (!before.contains(it.key()) || !(before.value(it.key()) == it.value()))
            names << it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            names << it.key();
    }
    names.sort();
    return names;
}

QPixmap madeThumbnail(Page* page, int timeoutMs)
{
    PageThumbnails& thumbnails = page->getBook()->pageThumbnails();
    QTest::qWaitFor(
        [&thumbnails, page] {
            // Asking for the thumbnail inside the wait gives it the chance to be made; if it is
            // still not up to date at the timeout, an empty pixmap comes back.
            thumbnails.thumbnail(page);
            return thumbnails.isUpToDate(page);
        },
        timeoutMs);
    return thumbnails.isUpToDate(page) ? thumbnails.thumbnail(page) : QPixmap();
}

} // namespace BookFixture
