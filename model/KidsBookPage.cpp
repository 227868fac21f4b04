#include "model/KidsBookPage.h"

#include "foundation/Logger.h"
#include "layout/KidsBookPageLayout.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBook.h"
#include "model/KidsPageScriptSession.h"

#include <QThread>

WQ_DECLARE_LOGGER("KidsBookPage")

namespace Velbin {

namespace {
const QString MAGNIFY_ANCHORS = QStringLiteral("a.app-mrvk-magnify");
}

KidsBookPage::KidsBookPage(const QString& imageFolder, const QString& htmlPath,
    const QString& title, FixedLayoutBook* owner)
    : Page(title, owner)
{
    setPageImageFolder(imageFolder);
    name = title;
    const BookMetadata record = owner->getBookMetadata();
    createLayout(htmlPath);
    if (record.layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD && layout->sideCount() > 1) {
        const QSize side(record.originalWidth / 2, record.originalHeight);
        layout->setDisplayImageSize(side, LEFT_PAGE);
        layout->setDisplayImageSize(side, RIGHT_PAGE);
    } else {
        layout->setDisplayImageSize(QSize(record.originalWidth, record.originalHeight), LEFT_PAGE);
    }
    m_displayPageSize = QSize(record.originalWidth, record.originalHeight);
    markAsDirty();
    parsePage();
}

KidsBookPage::KidsBookPage(const QString& htmlPath, FixedLayoutBook* owner, const QString& title)
    : Page(title, owner)
{
    name = title;
    createLayout(htmlPath);
    parsePage();
}

void KidsBookPage::createLayout(const QString& htmlPath)
{
    layout = new KidsBookPageLayout(this);
    connectSignalsFromLayout();
    layout->setHtmlPath(htmlPath, LEFT_PAGE);
}

KidsBookPageLayout* KidsBookPage::kidsLayout() const
{
    return static_cast<KidsBookPageLayout*>(layout);
}

bool KidsBookPage::isSpreadBook() const
{
    return book && book->getBookMetadata().layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD
        && layout->sideCount() > 1;
}

QString KidsBookPage::getName() const
{
    return KidsBook::pageTitle(getPageNum() + 1);
}

bool KidsBookPage::isWQCreatedPage() const
{
    return createdByPanelora();
}

void KidsBookPage::setTitle(const QString& title)
{
    name = title;
}

QString KidsBookPage::getImagePath(PageSide side) const
{
    return layout->getImagePath(side);
}

void KidsBookPage::setImagePath(const QString& path, PageSide side)
{
    kidsLayout()->setImagePath(path, side);
}

void KidsBookPage::updateImagePath(
    PageSide side, const QString& imagePath, const QString& prefix, const QRect& clipRect)
{
    layout->updateImagePath(imagePath, prefix, clipRect, side);
}

void KidsBookPage::setHTMLBody(const QString& body)
{
    kidsLayout()->setHTMLBody(body);
}

bool KidsBookPage::isEmpty()
{
    if (!Page::isEmpty())
        return false;
    KidsPageScriptSession session;
    if (!session.load(this)) {
        logger().warn(QStringLiteral("Page %1 could not be looked into; it counts as not empty")
                          .arg(getHTMLPath()));
        emit emitConsoleMessage(
            tr("Could not tell whether %1 is empty: %2").arg(getName(), session.error()));
        return false;
    }
    return session.countElements(MAGNIFY_ANCHORS) == 0;
}

QVariant KidsBookPage::getElementsData(PageSide side, bool* ok)
{
    if (ok)
        *ok = true;
    if (!isSpreadBook())
        return QVariant();
    KidsPageScriptSession session;
    QVariant data;
    const bool answered = session.load(this)
        && session.call(QStringLiteral("WQKidsEdit.getElementsData(%1)").arg(int(side)), &data);
    if (!answered) {
        emit emitConsoleMessage(
            tr("The text boxes of %1 could not be read: %2").arg(getName(), session.error()));
        if (ok)
            *ok = false;
        return QVariant();
    }
    return data;
}

} // namespace Velbin
