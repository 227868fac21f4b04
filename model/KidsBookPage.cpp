/*
 * Ties a children's page to its KidsBookPageLayout and uses an off-screen page script session to
 * answer what the markup alone does not: whether the page holds magnifier anchors and which text
 * boxes a side carries. withPageScript() loads one session per question, runs the step once it is
 * loaded and deletes the session afterwards. Answers come inside the call when no script is
 * needed, and otherwise later, from the event loop.
 */
#include "model/KidsBookPage.h"

#include "foundation/Logger.h"
#include "layout/KidsBookPageLayout.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBook.h"
#include "model/KidsPageScriptSession.h"

#include <QPointer>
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
        // Each side of a spread gets half the original width, rounded down: 2048 by 768 gives two
        // sides of 1024 by 768.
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
    // Signals are connected before the path is set, so anything the layout signals while taking
    // the path reaches the page.
    connectSignalsFromLayout();
    layout->setHtmlPath(htmlPath, LEFT_PAGE);
}

KidsBookPageLayout* KidsBookPage::kidsLayout() const
{
    // Both constructors create the layout as a KidsBookPageLayout in createLayout(), which this
    // static cast relies on.
    return static_cast<KidsBookPageLayout*>(layout);
}

bool KidsBookPage::isSpreadBook() const
{
    // A page without a book never counts as a spread page.
    return book && book->getBookMetadata().layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD
        && layout->sideCount() > 1;
}

QString KidsBookPage::getName() const
{
    // The name is worked out from the current position, not from the stored title: index 0 is page
    // 1.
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

QString KidsBookPage::markupWithBody(const QString& body)
{
    return kidsLayout()->markupWithBody(body);
}

void KidsBookPage::withPageScript(
    QObject* receiver, std::function<void(KidsPageScriptSession& session, bool ready)> step)
{
    auto* session = new KidsPageScriptSession(this);
    // The receiver is held weakly: if it is destroyed while the page loads, the step is skipped,
    // but the session is still deleted.
    const QPointer<QObject> listener(receiver);
    session->load(this, [session, listener, step](bool ready) {
        // The editor goes once the step is over, on the next turn of the event loop.
        session->deleteLater();
        if (listener)
            step(*session, ready);
    });
}

void KidsBookPage::isEmpty(QObject* receiver, std::function<void(bool empty)> answer)
{
    // A page the base check finds not empty is answered at once, inside the call, with no script
    // loaded.
    if (!Page::isEmpty()) {
        answer(false);
        return;
    }
    withPageScript(receiver, [this, answer](KidsPageScriptSession& session, bool ready) {
        // A page that cannot be looked into counts as not empty, so a caller that removes empty
        // pages keeps it.
        if (!ready) {
            logger().warn(QStringLiteral("Page %1 could not be looked into; it counts as not empty")
                              .arg(getHTMLPath()));
            emit emitConsoleMessage(
                tr("Could not tell whether %1 is empty: %2")
                    .arg(getName().toHtmlEscaped(), session.error().toHtmlEscaped()));
            answer(false);
            return;
        }
        answer(session.countElements(MAGNIFY_ANCHORS) == 0);
    });
}

void KidsBookPage::getElementsData(
    PageSide side, QObject* receiver, std::function<void(const QVariant& data, bool read)> answer)
{
    // Outside a spread there is no side content to move: the answer comes at once, marked read,
    // with null data.
    if (!isSpreadBook()) {
        answer(QVariant(), true);
        return;
    }
    withPageScript(receiver, [this, side, answer](KidsPageScriptSession& session, bool ready) {
        QVariant data;
        // The side is passed to the script as its integer value.
        if (!ready
            || !session.call(
                QStringLiteral("WQKidsEdit.getElementsData(%1)").arg(int(side)), &data)) {
            emit emitConsoleMessage(
                tr("The text boxes of %1 could not be read: %2")
                    .arg(getName().toHtmlEscaped(), session.error().toHtmlEscaped()));
            answer(QVariant(), false);
            return;
        }
        answer(data, true);
    });
}

} // namespace Velbin
