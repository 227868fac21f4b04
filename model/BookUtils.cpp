/*
 * Implements the book rules the views share: whether pages may be added, reading direction,
 * pairing neighbouring pages through their property bits and the index where an added page goes.
 * It also gives the page size of a new book from its images' sizes, and clears inline style
 * properties from a copied HTML fragment. Pairing tests and marks take the same left/right choice
 * from the writing mode, so a pair made is a pair found. The size is the most frequent image size
 * nearest the orientation's ratio, doubled in width for double-page spreads and scaled down to fit
 * LONGEST_SIDE.
 */
#include "model/BookUtils.h"

#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PageLoader.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebViewOptions.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"

#include <QMap>
#include <QPair>
#include <QWebElement>
#include <QWebElementCollection>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QtMath>

#include <algorithm>

WQ_DECLARE_LOGGER("BookUtils")

namespace {
// A fragment of the clipboard parses at once; the limit only guards against a stuck engine.
const int FRAGMENT_LOAD_TIMEOUT_MS = 10000;
} // namespace

QString BookUtils::getHtmlWithoutExcludedStyleAttributes(
    const QString& html, const QStringList& properties)
{
    // Only the document tree is needed: the fragment runs no script and loads nothing.
    Velbin::Utils::WQNetworkAccessManager refuseAll(Velbin::Utils::WQQWebViewOptions::LOAD_NOTHING);
    QWebPage page;
    page.setNetworkAccessManager(&refuseAll);
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    // A load that fails or times out, like a document without a body, returns the input untouched.
    if (!Velbin::PageLoader::loadHtml(page, html, QUrl(), FRAGMENT_LOAD_TIMEOUT_MS)) {
        logger().warn(QStringLiteral("The copied fragment did not load; it is kept as copied"));
        return html;
    }
    const QWebElement body = page.mainFrame()->findFirstElement(QStringLiteral("body"));
    if (body.isNull())
        return html;
    // Elements under body, not body itself; a listed property absent from an element's inline
    // style is left alone, and stylesheet rules are not touched.
    for (QWebElement element : body.findAll(QStringLiteral("*"))) {
        for (const QString& property : properties) {
            if (!element.styleProperty(property, QWebElement::InlineStyle).isEmpty())
                element.setStyleProperty(property, QString());
        }
    }
    // Only the body's content is returned, serialised as XML.
    return body.toInnerXml();
}

using namespace Velbin;

namespace {

// Any one of the four flags counts as pairing in isPairPagePropertySet.
const int PAIRING_BITS
    = FACING_PAGE_LEFT | FACING_PAGE_RIGHT | PAGE_SPREAD_LEFT | PAGE_SPREAD_RIGHT;
// Width-to-height targets: 1.6 for landscape and its reciprocal, 0.625, for portrait.
const float LANDSCAPE_RATIO = 1.6f;
const float PORTRAIT_RATIO = 0.625f;
// Cap on either side of the computed book size, in the units of the image sizes.
const int LONGEST_SIDE = 1920;

float ratioOf(const QSize& size)
{
    return float(size.width()) / float(size.height());
}

// The candidates in size order, thinned to a run whose widths grow and heights shrink.
QList<QSize> thinned(QList<QSize> candidates)
{
    std::sort(candidates.begin(), candidates.end(), comp);
    int current = 0;
    int next = 1;
    // Keeps an entry only when its height is below the last kept one. Example: 800x1200, 900x1200,
    // 1000x1100 thin to 800x1200, 1000x1100.
    while (next < candidates.size()) {
        if (candidates.at(next).height() >= candidates.at(current).height()) {
            candidates.removeAt(next);
        } else {
            current = next;
            ++next;
        }
    }
    return candidates;
}

} // namespace

bool comp(const QSize& a, const QSize& b)
{
    return a.width() < b.width() || (a.width() == b.width() && a.height() < b.height());
}

bool BookUtils::isAddPageAllowed(FixedLayoutBook* book)
{
    if (!book)
        return false;
    const int type = book->getType();
    return type == COMIC_BOOK || type == KIDS_BOOK || type == MANGA_BOOK;
}

bool BookUtils::isLTR(BookPrimaryWritingMode mode)
{
    return mode != WRITINGMODE_HORIZONTAL_RL && mode != WRITINGMODE_VERTICAL_RL;
}

bool BookUtils::isPairPages(Page* first, Page* second, BookPrimaryWritingMode mode, bool spread)
{
    if (!first || !second)
        return false;
    // In a right-to-left mode the earlier page is the right one: with WRITINGMODE_HORIZONTAL_RL
    // the first page must carry the right bit and the second the left.
    const Page* left = isLTR(mode) ? first : second;
    const Page* right = isLTR(mode) ? second : first;
    const int leftBit = spread ? PAGE_SPREAD_LEFT : FACING_PAGE_LEFT;
    const int rightBit = spread ? PAGE_SPREAD_RIGHT : FACING_PAGE_RIGHT;
    return (left->pageProperties & leftBit) && (right->pageProperties & rightBit);
}

bool BookUtils::isFacingPages(Page* first, Page* second, BookPrimaryWritingMode mode)
{
    return isPairPages(first, second, mode, false);
}

bool BookUtils::isDPS(Page* first, Page* second, BookPrimaryWritingMode mode)
{
    return isPairPages(first, second, mode, true);
}

void BookUtils::makePairPages(Page* first, Page* second, BookPrimaryWritingMode mode, bool spread)
{
    if (!first || !second)
        return;
    Page* left = isLTR(mode) ? first : second;
    Page* right = isLTR(mode) ? second : first;
    // Same left/right choice as isPairPages, so a pair made here tests true there in the same
    // mode.
    left->addPageProperties(spread ? PAGE_SPREAD_LEFT : FACING_PAGE_LEFT);
    right->addPageProperties(spread ? PAGE_SPREAD_RIGHT : FACING_PAGE_RIGHT);
}

bool BookUtils::isPairPagePropertySet(Page* page)
{
    return page && (page->pageProperties & PAIRING_BITS);
}

int BookUtils::getPageInsertionIndex(int position, int pageCount, int currentIndex, int chosenIndex)
{
    // Example: INSERT_BEFORE_PAGE with no chosen page (-1) and currentIndex 4 gives 4, and
    // INSERT_AFTER_PAGE gives 5. An unknown position keeps currentIndex, and qMax turns a current
    // index of -1 into 0.
    const int chosen = chosenIndex == -1 ? currentIndex : chosenIndex;
    int index = currentIndex;
    switch (position) {
    case INSERT_AT_CURRENT:
        index = currentIndex;
        break;
    case INSERT_AFTER_CURRENT:
        index = currentIndex + 1;
        break;
    case INSERT_AT_END:
        index = pageCount;
        break;
    case INSERT_AT_BEGINNING:
        index = 0;
        break;
    case INSERT_BEFORE_PAGE:
        index = chosen;
        break;
    case INSERT_AFTER_PAGE:
    case INSERT_BETWEEN_SIDES:
        index = chosen + 1;
        break;
    default:
        break;
    }
    return qMax(0, index);
}

QSize BookUtils::maxOccuringPair(const QList<QSize>& sizes, BookOrientation orientation)
{
    QMap<QPair<int, int>, int> counts;
    int most = 0;
    for (const QSize& size : sizes)
        most = qMax(most, ++counts[qMakePair(size.width(), size.height())]);
    QList<QSize> candidates;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() == most)
            candidates << QSize(it.key().first, it.key().second);
    }
    if (candidates.isEmpty())
        return QSize();
    if (candidates.size() > 1)
        candidates = thinned(candidates);
    const float target = orientation == ORIENTATION_LANDSCAPE ? LANDSCAPE_RATIO : PORTRAIT_RATIO;
    QSize best = candidates.first();
    for (const QSize& candidate : candidates) {
        // Strict comparison, so on equal distance the earlier candidate wins. Example: three
        // 1000x1600 and three 1600x1000 images tie; thinning keeps both, and portrait's 0.625
        // picks 1000x1600.
        if (qAbs(ratioOf(candidate) - target) < qAbs(ratioOf(best) - target))
            best = candidate;
    }
    return best;
}

QSize BookUtils::calculateBookSize(
    const QList<QSize>& sizes, BookOrientation orientation, LayoutType layoutType)
{
    const QSize common = maxOccuringPair(sizes, orientation);
    // An empty list gives an invalid size, returned as it is.
    if (!common.isValid())
        return common;
    const int width
        = layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD ? common.width() * 2 : common.width();
    const int height = common.height();
    if (width <= LONGEST_SIDE && height <= LONGEST_SIDE)
        return QSize(width, height);
    // Integer divisions, truncating; each is made only where its divisor exceeds the side.
    const auto widthFitted
        = [=] { return QSize(LONGEST_SIDE, int(qint64(height) * LONGEST_SIDE / width)); };
    const auto heightFitted
        = [=] { return QSize(int(qint64(width) * LONGEST_SIDE / height), LONGEST_SIDE); };
    // qint64 keeps a side times 1920 from overflowing int. Example: 1000x1600 as a double-page
    // spread is 2000x1600; only the width exceeds, giving 1920x1536. With both over, 2400x3000
    // fitted by width is 1920x2400, still too tall, so it is fitted by height to 1536x1920.
    if (width > LONGEST_SIDE && height > LONGEST_SIDE)
        return widthFitted().height() <= LONGEST_SIDE ? widthFitted() : heightFitted();
    return width > LONGEST_SIDE ? widthFitted() : heightFitted();
}

QSize BookUtils::calculateBookSize(
    const QStringList& imagePaths, BookOrientation orientation, LayoutType layoutType)
{
    QList<QSize> sizes;
    // One size per path, as ImageUtils reports it, each counted in the tally.
    for (const QString& path : imagePaths)
        sizes << ImageUtils::getImageDimension(path);
    return calculateBookSize(sizes, orientation, layoutType);
}
