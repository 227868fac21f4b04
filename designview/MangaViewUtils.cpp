/*
 * Helpers that fill the manga template and put pages into it. One pair of settable hooks supplies
 * and updates the view orientation. Without hooks the view counts as portrait and updates are
 * dropped. getDesignHtmlEmbeddedAsFrame puts the device width, height and border image into the
 * template text. After the template has loaded, loadPageToView picks the page or a two-page
 * spread, hands the web page the markup of each page and calls the template's script functions
 * with addresses, properties, sizes and orientation.
 */
#include "designview/MangaViewUtils.h"

#include "designview/DesignView.h"
#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "foundation/StringUtils.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQSettings.h"
#include "model/BookMetadata.h"
#include "model/BookUtils.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/OPFDocument.h"

#include <QHash>
#include <QMap>
#include <QUrl>
#include <QWebFrame>
#include <QWebView>

WQ_DECLARE_LOGGER("FixedLayoutBook.MangaBook.MangaViewUtils")

namespace {

MangaViewUtils::ViewOrientationHooks& hooks()
{
    // A function-local static, built on first use and shared by every caller.
    static MangaViewUtils::ViewOrientationHooks s_hooks;
    return s_hooks;
}

} // namespace

MangaViewUtils::ViewOrientationHooks MangaViewUtils::setViewOrientationHooks(
    const ViewOrientationHooks& newHooks)
{
    // The previous hooks are returned, so a caller can put them back later.
    const ViewOrientationHooks previous = hooks();
    hooks() = newHooks;
    return previous;
}

Velbin::BookOrientation MangaViewUtils::viewOrientation()
{
    return hooks().current ? hooks().current() : Velbin::ORIENTATION_PORTRAIT;
}

void MangaViewUtils::updateViewOrientation(Velbin::BookOrientation orientation)
{
    if (hooks().update)
        hooks().update(orientation);
}

QString MangaViewUtils::getDesignHtmlEmbeddedAsFrame(const QString& templatePath)
{
    int width = 0;
    int height = 0;
    // The device size is taken for manga books in the current view orientation, whatever the
    // book's own orientation is.
    Velbin::Settings::WQSettings::getInstance()->getDeviceDimension(
        Velbin::MANGA_BOOK, viewOrientation(), &width, &height);
    QMap<QString, QString> placeholders;
    placeholders.insert(Velbin::ZT9_NEW_DEVICE_WIDTH, QString::number(width));
    placeholders.insert(Velbin::ZT9_NEW_DEVICE_HEIGHT, QString::number(height));
    placeholders.insert(
        Velbin::ZT9_WEBKIT_BORDER_IMAGE, DesignView::BORDER_IMAGE.arg(8).arg(8).arg(8).arg(8));
    const QString text = QFileUtils::getContents(templatePath);
    // An unreadable template is logged, but the empty text still goes through the replacement and
    // is returned.
    if (text.isEmpty())
        logger().error(QStringLiteral("The manga template %1 cannot be read").arg(templatePath));
    return StringUtils::replaceContents(text, placeholders);
}

QString MangaViewUtils::scriptUrl(const QString& path)
{
    // Fully encoded, an address holds no quote, backslash or line end.
    return QLatin1Char('"')
        + QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded(QUrl::FullyEncoded))
        + QLatin1Char('"');
}

void MangaViewUtils::loadPageToView(Velbin::Page* page, QWebView* view)
{
    if (!page || !view)
        return;
    Velbin::FixedLayoutBook* book = page->getBook();
    const Velbin::BookMetadata metadata = book->getBookMetadata();
    const Velbin::BookPrimaryWritingMode mode = metadata.writingMode;
    const QString modeText = Velbin::BookMetadata::getBookPrimaryWritingModeString(mode);
    // The script receives the direction as the number 1 or 0.
    const int ltr = BookUtils::isLTR(mode) ? 1 : 0;
    const Velbin::BookOrientation orientation = metadata.orientation;
    const QString orientationText = Velbin::BookMetadata::getOrientationString(orientation);
    const Velbin::BookOrientation viewOrient = viewOrientation();

    int width = 0;
    int height = 0;
    // A book with a fixed orientation is sized by that orientation. Only books without one follow
    // the view.
    Velbin::Settings::WQSettings::getInstance()->getDeviceDimension(book->getType(),
        orientation == Velbin::ORIENTATION_NONE ? viewOrient : orientation, &width, &height);

    QList<Velbin::Page*> pages { page };
    // Spreads are shown only for books without a fixed orientation, and only in a landscape view.
    if (orientation == Velbin::ORIENTATION_NONE && viewOrient == Velbin::ORIENTATION_LANDSCAPE) {
        const int index = book->getPageNum(page);
        Velbin::Page* previous = index > 0 ? book->getPage(unsigned(index - 1)) : nullptr;
        // A page not found in the book gives index -1, so it has neither a previous nor a next
        // page and is shown alone.
        Velbin::Page* next = index >= 0 && index + 1 < book->getPageCount()
            ? book->getPage(unsigned(index + 1))
            : nullptr;
        auto pairs = [mode](Velbin::Page* first, Velbin::Page* second) {
            return first && second
                && (BookUtils::isDPS(first, second, mode)
                    || BookUtils::isFacingPages(first, second, mode));
        };
        // The previous page is tried first. If page 4 pairs with both 3 and 5, the view shows 3
        // and 4.
        if (pairs(previous, page))
            pages = { previous, page };
        else if (pairs(page, next))
            pages = { page, next };
    }

    QStringList urls;
    QStringList properties;
    // The frames show each page as it is held, saved or not: only a save writes its file.
    QHash<QString, QString> markups;
    for (Velbin::Page* shown : pages) {
        // The markups are keyed by file path, one entry per path.
        markups.insert(shown->getHTMLPath(), shown->getShownHTML());
        urls << scriptUrl(shown->getHTMLPath());
        properties << OPFDocument::getPagePropertyString(shown->pageProperties);
    }
    if (auto* webPage = qobject_cast<WQQWebPage*>(view->page()))
        webPage->setFrameMarkups(markups);
    else
        logger().warn(QStringLiteral("The view shows the pages' files, not the pages as held"));

    // For example, width 768, height 1024 and ltr 0 give "',768,1024,0,'". This closes the
    // properties argument, adds the three numbers and opens the quoted orientation argument.
    const QString sizes = QStringLiteral("',%1,%2,%3,'").arg(width).arg(height).arg(ltr);
    QWebFrame* frame = view->page()->mainFrame();
    frame->evaluateJavaScript(
        QStringLiteral("setWritingMode('") + modeText + QStringLiteral("');"));
    // The spread call receives both addresses, both property strings, the sizes and the
    // orientation, with the pages numbered 1 and 2.
    if (pages.size() == 2) {
        frame->evaluateJavaScript(
            QStringLiteral("getPagePathDetails(%1,%2);").arg(urls[0], urls[1]));
        frame->evaluateJavaScript(QStringLiteral("loadTwoPages(1,2,'") + properties[0]
            + QStringLiteral("','") + properties[1] + sizes + orientationText
            + QStringLiteral("');"));
    } else {
        // A single page passes its address twice, so the script gets the same two arguments in
        // either case.
        frame->evaluateJavaScript(QStringLiteral("getPagePathDetails(%1,%1);").arg(urls[0]));
        frame->evaluateJavaScript(QStringLiteral("loadPage(1,'") + properties[0] + sizes
            + orientationText + QStringLiteral("');"));
        // Only the first iframe's inline left and top are cleared, and only for a single page.
        frame->evaluateJavaScript(
            QStringLiteral("document.getElementsByTagName('iframe')[0].style.left='';"
                           "document.getElementsByTagName('iframe')[0].style.top='';"));
    }
    // Runs after every load, for single pages and spreads alike.
    frame->evaluateJavaScript(QStringLiteral("disableImageDragging();"));
}
