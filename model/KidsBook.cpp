/*
 * Keeps a children's book's page titles tied to page positions and runs the side operations of a
 * spread book. Every base operation that adds, removes or reorders pages is followed by a pass
 * that retitles pages from pageTitle(). The side operations create a KidsSideShift, check the
 * range in startShift() and hand the work the shift along with a step to run when it succeeds.
 * deletePage() then asks the last page whether it is empty, and movePage() first reads the moved
 * side's text boxes through the page script.
 */
#include "model/KidsBook.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "foundation/ProgressHandler.h"
#include "foundation/QFileUtils.h"
#include "layout/Layout.h"
#include "model/KidsBookPage.h"
#include "model/KidsSideShift.h"
#include "package/OPFDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

WQ_DECLARE_LOGGER("FixedLayoutBook.KidsBook")

namespace Velbin {

namespace {

const QString TEMPLATE_RESOURCE = QStringLiteral(":/css/css/template-kids-style.css");

} // namespace

KidsBook::KidsBook(const BookMetadata& bookMetadata, const QString& folder)
{
    bookFolder = folder;
    logger().info(QStringLiteral("Creating kids book "));
    logger().debug(bookMetadata.title);
    logger().debug(folder);
    metadata = bookMetadata;
    setUpFoldersAndFilePath();
    initValues();
    setupOPFMetadata(BookTypeString::ChildrensBook);
    setWQMetadata();
    setUpBookLogger();
    updateStyleSheet();
    createNavigation();
}

KidsBook::KidsBook(const QString& path)
    : FixedLayoutBook(path)
{
    readExisting(path);
}

KidsBook::KidsBook(const QString& path, OPFDocument* package, const QAtomicInt* cancel)
    : FixedLayoutBook(path, package, cancel)
{
    readExisting(path);
}

void KidsBook::beginReadingExisting(const QString& path)
{
    logger().info(QStringLiteral("Opening kids book"));
    logger().debug(path);
    const QFileInfo package(path);
    // The working file sits beside the package under its base name: /books/a/book.opf gives
    // /books/a/book.quib. baseName() stops at the first dot, so my.book.opf gives my.quib.
    quibPath = QDir(package.absolutePath()).absoluteFilePath(package.baseName() + ".quib");
}

void KidsBook::deletePage(Page* page, bool removeFile)
{
    FixedLayoutBook::deletePage(page, removeFile);
    // Removing a page moves every later page one place forward, so all titles are rewritten from
    // their new positions.
    fixPageOrder();
}

void KidsBook::deletePageUnsaved(Page* page, bool removeFile)
{
    FixedLayoutBook::deletePageUnsaved(page, removeFile);
    fixPageOrder();
}

void KidsBook::deleteInvalidPage(Page* page)
{
    FixedLayoutBook::deleteInvalidPage(page);
    fixPageOrder();
}

void KidsBook::movePages(QList<Page*> movedPages, int targetIndex)
{
    // Pages may land before their old places, so retitling starts at the front.
    FixedLayoutBook::movePages(movedPages, targetIndex);
    fixPageOrder();
}

Page* KidsBook::insertImagePage(BookType type, int index)
{
    Page* page = FixedLayoutBook::insertImagePage(type, index);
    // The pages before the new one keep their places and titles.
    if (page)
        fixPageOrderFrom(getPageNum(page));
    return page;
}

void KidsBook::prepareSave()
{
    logger().info(QStringLiteral("Generating kids book OPF..."));
    saveBookMetadata();
}

BookType KidsBook::getType() const
{
    return KIDS_BOOK;
}

Page* KidsBook::createPage(const QString& htmlPath, const QString& title)
{
    logger().info(QStringLiteral("Adding page"));
    logger().debug(htmlPath);
    return new KidsBookPage(htmlPath, this, title);
}

QString KidsBook::pageTitle(int position)
{
    // The text is looked up in the FixedLayoutBook translation context, so both classes share one
    // translation; arg() puts the position into the text's lowest-numbered marker.
    return QCoreApplication::translate(
        "Velbin::FixedLayoutBook", s_pageTitlePrefix.toUtf8().constData())
        .arg(position);
}

QString KidsBook::getPageTitle(const QString& /*label*/, int index)
{
    // The label plays no part: index 0 is titled with position 1.
    return pageTitle(index + 1);
}

void KidsBook::fixPageOrder()
{
    fixPageOrderFrom(0);
}

void KidsBook::fixPageOrderFrom(int first)
{
    // A negative start counts as 0, which is what insertImagePage() passes when the new page is
    // not found. Pages that are not KidsBookPage objects keep their titles. With five pages and a
    // start of 2, the third to fifth pages are titled 3, 4 and 5.
    for (int index = qMax(0, first); index < pages.size(); ++index) {
        if (auto* page = qobject_cast<KidsBookPage*>(pages.at(index)))
            page->setTitle(pageTitle(index + 1));
    }
}

bool KidsBook::updateStyleSheet()
{
    logger().info(QStringLiteral("Saving stylesheet"));
    logger().debug(getTemplateCSSPath());
    return QFileUtils::writeStyleSheet(
        getTemplateCSSPath(), templateStyleSheetBytes(TEMPLATE_RESOURCE), bookFolder);
}

KidsBookPage* KidsBook::kidsPage(int index) const
{
    // Null when the page there is not a KidsBookPage.
    return qobject_cast<KidsBookPage*>(getPage(unsigned(index)));
}

KidsSideShift* KidsBook::deletePage(Page* page, PageSide side, ProgressHandler* handler)
{
    auto* work = new KidsSideShift(this, handler);
    const int index = getPageNum(page);
    // Even a refused request returns its work, finished as failed, so callers always learn the
    // outcome through the same object.
    if (index < 0) {
        logger().warn(QStringLiteral("A side of a page outside the book cannot be deleted"));
        work->finish(false);
        return work;
    }
    // Deleting a side is a shift that ends at the last page's right side with an empty picture and
    // no elements, so the content behind the deleted side moves forward and the last right side is
    // left blank.
    startShift(work, index, side, -1, RIGHT_PAGE, SidePicture(), QVariant(), [this, work] {
        KidsBookPage* last = pages.isEmpty() ? nullptr : kidsPage(pages.size() - 1);
        // An empty book, or a last page that is not a KidsBookPage, ends the work as done without
        // a removal.
        if (!last) {
            work->finish(true);
            return;
        }
        // The work is the receiver, so if the work is gone before the page script answers, the
        // answer is dropped.
        last->isEmpty(work, [this, work, last](bool empty) {
            if (!empty) {
                work->finish(true);
                return;
            }
            // The page goes on the turn that tells the end, so that whoever lists the pages
            // lets it go before the event loop turns again. It is saved with the shifted
            // pages by whoever asked for the deletion: a whole save here would hold up the
            // window.
            work->finish(true, [this, last] { deletePageUnsaved(last, true); });
        });
    });
    return work;
}

KidsSideShift* KidsBook::movePage(
    Page* page, PageSide side, int targetIndex, PageSide targetSide, ProgressHandler* handler)
{
    auto* work = new KidsSideShift(this, handler);
    auto* moved = qobject_cast<KidsBookPage*>(page);
    // Only a children's page of this book in a spread layout has sides that can move.
    if (!moved || getPageNum(page) < 0 || metadata.layoutType != BOOKLAYOUT_DOUBLEPAGESPREAD) {
        logger().warn(QStringLiteral("Only a side of a spread page of the book can be moved"));
        work->finish(false);
        return work;
    }
    // The content that leaves the start side is the content that arrives at the target.
    const SidePicture picture = moved->getLayout()->sidePicture(side);
    // The text boxes are read first, through the page script; the shift starts only once they
    // arrive.
    moved->getElementsData(side, work, [=](const QVariant& elements, bool read) {
        if (!read) {
            emit emitConsoleMessage(tr("%1 was not moved: its text boxes could not be read")
                                        .arg(moved->getName().toHtmlEscaped()));
            work->finish(false);
            return;
        }
        // The start index is read again when the elements arrive. If the page has left the book by
        // then, it is -1 and startShift() fails the work.
        startShift(work, getPageNum(moved), side, targetIndex, targetSide, picture, elements,
            [work] { work->finish(true); });
    });
    return work;
}

KidsSideShift* KidsBook::shiftPagesLeft(int startIndex, PageSide startSide,
    ProgressHandler* handler, int endIndex, PageSide endSide, const QString& imagePath,
    const QVariant& elementsData)
{
    auto* work = new KidsSideShift(this, handler);
    // Only the path is known here, so the picture has no refusal and a null size.
    startShift(work, startIndex, startSide, endIndex, endSide,
        SidePicture { imagePath, Refusal(), QSize() }, elementsData,
        [work] { work->finish(true); });
    return work;
}

void KidsBook::startShift(KidsSideShift* work, int startIndex, PageSide startSide, int endIndex,
    PageSide endSide, const SidePicture& picture, const QVariant& elementsData,
    std::function<void()> then)
{
    const int lastIndex = pages.size() - 1;
    // An end of -1 or past the last page means the last page: with four pages, 9 becomes 3.
    if (endIndex == -1 || endIndex > lastIndex)
        endIndex = lastIndex;
    // Any other end side is only warned about; the shift still ends at a right side.
    if (endSide != RIGHT_PAGE)
        qWarning("LEFT PAGE is not supported. Will assume right page");
    // A start past the clamped end fails: with four pages, a start of 5 and an end of -1 give 5 >
    // 3. An empty book clamps the end to -1, so every start fails.
    if (metadata.layoutType != BOOKLAYOUT_DOUBLEPAGESPREAD || startIndex < 0
        || startIndex > endIndex) {
        logger().warn(QStringLiteral("No sides to shift from page %1 to page %2")
                          .arg(startIndex)
                          .arg(endIndex));
        work->finish(false);
        return;
    }
    work->shift(startIndex, startSide, endIndex, picture, elementsData, std::move(then));
}

void KidsBook::reportStoppedShift(KidsBookPage* page, const QString& reason)
{
    // A null page means the shift stopped before reaching any page.
    if (!page) {
        logger().error(QStringLiteral("Page sides not moved: %1").arg(reason));
        emit emitConsoleMessage(
            tr("The page sides were not moved: %1.").arg(reason.toHtmlEscaped()));
        return;
    }
    const QString name = page->getName();
    logger().error(QStringLiteral("Shifting page sides stopped at %1: %2").arg(name, reason));
    // Names and reasons are HTML-escaped so that characters in them are not read as markup in the
    // console message.
    emit emitConsoleMessage(tr("Moving the page sides stopped at %1: %2.")
                                .arg(name.toHtmlEscaped(), reason.toHtmlEscaped())
        + QLatin1Char(' ') + tr("No page was changed."));
}

SidePicture KidsBook::shiftPageLeft(
    KidsBookPage* page, const SidePicture& picture, bool stopAtRight)
{
    Layout* layout = page->getLayout();
    // The right picture is read before it is overwritten because it then goes to the left side.
    const SidePicture right = layout->sidePicture(RIGHT_PAGE);
    layout->takeSidePicture(RIGHT_PAGE, picture);
    // When stopping at the right side, its old picture is dropped and the left side stays as it
    // was.
    if (stopAtRight)
        return SidePicture();
    const SidePicture left = layout->sidePicture(LEFT_PAGE);
    layout->takeSidePicture(LEFT_PAGE, right);
    return left;
}

} // namespace Velbin
