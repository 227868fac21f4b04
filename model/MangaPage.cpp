#include "model/MangaPage.h"

#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "layout/MangaPageLayout.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomImplementation>
#include <QFileInfo>
#include <QThread>

WQ_DECLARE_LOGGER("FixedLayoutBook.ComicBook.MangaPage")

namespace Velbin {

namespace {
const int DOM_INDENT = 4;
}

MangaPage::MangaPage(const QString& imageFolder, const QString& htmlPath, const QString& title,
    FixedLayoutBook* owner)
    : Page(title, owner)
{
    m_pageImageFolder = imageFolder;
    name = title;
    setUp(htmlPath);
    dirty = true;
    parsePage();
}

MangaPage::MangaPage(const QString& htmlPath, const QString& title, FixedLayoutBook* owner)
    : Page(title, owner)
{
    name = title;
    setUp(htmlPath);
    parsePage();
}

MangaPage::~MangaPage() = default;

void MangaPage::setUp(const QString& htmlPath)
{
    layout = new MangaPageLayout(this);
    connectSignalsFromLayout();
    layout->setHtmlPath(htmlPath);
    if (book) {
        const BookMetadata metadata = book->getBookMetadata();
        layout->setDisplayImageSize(QSize(metadata.originalWidth, metadata.originalHeight));
    }
    m_displayPageSize = layout->getDisplayImageSize();
}

MangaPageLayout* MangaPage::mangaLayout() const
{
    return static_cast<MangaPageLayout*>(layout);
}

QString MangaPage::generateHTMLFromRegions()
{
    QDomImplementation implementation;
    QDomDocument document(
        implementation.createDocumentType(QStringLiteral("html"), QString(), QString()));
    QDomElement html = document.createElement(QStringLiteral("html"));
    document.appendChild(html);
    html.appendChild(generateHeadtag(document));
    html.appendChild(generateComicBody(document));
    return document.toString(DOM_INDENT);
}

QDomElement MangaPage::generateHeadtag(QDomDocument& document) const
{
    logger().info(QStringLiteral("Creating head tag for comic page"));
    QDomElement head = document.createElement(QStringLiteral("head"));
    QDomElement generator = document.createElement(QStringLiteral("meta"));
    generator.setAttribute(QStringLiteral("name"), QStringLiteral("generator"));
    generator.setAttribute(QStringLiteral("content"), BookMetadata::getCreatorWithVersion());
    head.appendChild(generator);
    QDomElement title = document.createElement(QStringLiteral("title"));
    title.appendChild(
        document.createTextNode(QFileInfo(layout->getImagePath(LEFT_PAGE)).baseName()));
    head.appendChild(title);
    return head;
}

QDomElement MangaPage::generateComicBody(QDomDocument& document) const
{
    logger().info(QStringLiteral("Creating body tag for comic page"));
    QDomElement body = document.createElement(QStringLiteral("body"));
    QDomElement holder = document.createElement(QStringLiteral("div"));
    body.appendChild(holder);
    QDomElement image = document.createElement(QStringLiteral("img"));
    image.setAttribute(QStringLiteral("src"),
        QFileUtils::toSafePercentEncodedPath(QFileUtils::getRelativizedPath(
            layout->htmlPath(LEFT_PAGE), layout->getImagePath(LEFT_PAGE))));
    const QSize size = layout->getDisplayImageSize(LEFT_PAGE);
    // Integer halves: a margin drops the odd pixel, and is negative for a larger image.
    const QString horizontal = QString::number((m_displayPageSize.width() - size.width()) / 2);
    const QString vertical = QString::number((m_displayPageSize.height() - size.height()) / 2);
    image.setAttribute(QStringLiteral("style"),
        QStringLiteral("width:%1px;height:%2px;margin-left:%3px;margin-top:%4px;"
                       "margin-right:%3px;margin-bottom:%4px;")
            .arg(QString::number(size.width()), QString::number(size.height()), horizontal,
                vertical));
    holder.appendChild(image);
    return body;
}

QString MangaPage::getDesignHTML()
{
    return QStringLiteral("");
}

QString MangaPage::getEditedHTML()
{
    logger().info(QStringLiteral("Get edited HTML for comic page"));
    if (m_editedHTML.isEmpty()) {
        const QString file = layout->htmlPath(LEFT_PAGE);
        const QString saved = QFileInfo(file).isFile() ? QFileUtils::getContents(file) : QString();
        if (!saved.isEmpty()) {
            setEditedHTML(saved);
        } else {
            // A page file that is missing, or holds nothing, is made afresh: saving nothing
            // would lose the page.
            const QString generated = generateHTMLFromRegions();
            QFileUtils::setContentsAsUTF8(file, generated);
            setEditedHTML(generated);
        }
    }
    return m_editedHTML;
}

void MangaPage::setEditedHTML(const QString& html)
{
    m_editedHTML = html;
    mangaLayout()->parseMangaPage(html);
}

QString MangaPage::getCreatedStyleSheet() const
{
    return createdStyleSheet;
}

void MangaPage::setCreatedStyleSheet(const QString& styleSheet)
{
    // Kept even when empty: unlike the other kinds, a manga page holds what it is given.
    createdStyleSheet = styleSheet.isNull() ? QStringLiteral("") : styleSheet;
}

void MangaPage::parsePage()
{
    parseLayoutOnGuiThread();
}

QString MangaPage::getName() const
{
    return nameOfReadPage();
}

} // namespace Velbin
