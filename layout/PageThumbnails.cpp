#include "layout/PageThumbnails.h"

#include "foundation/UnsavedFiles.h"
#include "layout/Layout.h"
#include "layout/LayoutUtils.h"
#include "layout/ThumbnailJob.h"
#include "model/FixedLayoutBook.h"
#include "model/ImageElement.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>

namespace Velbin {

PageThumbnails::PageThumbnails(FixedLayoutBook* book)
    : QObject(book)
    , m_book(book)
{ }

PageThumbnails::~PageThumbnails()
{
    for (const PageEntry& entry : qAsConst(m_pages)) {
        if (entry.job)
            entry.job->forget();
    }
    for (const PictureEntry& entry : qAsConst(m_pictures)) {
        if (entry.job)
            entry.job->forget();
    }
}

QPixmap PageThumbnails::thumbnail(Page* page)
{
    if (!page)
        return QPixmap();
    auto entry = m_pages.find(page);
    if (entry == m_pages.end()) {
        entry = m_pages.insert(page, PageEntry());
        connect(page, &QObject::destroyed, this, [this, page] { forgetPage(page); });
    }
    if (entry->made != entry->changes && entry->asked != entry->changes)
        ask(page);
    const auto now = m_pages.constFind(page);
    return now == m_pages.constEnd() ? QPixmap() : now->pixmap;
}

bool PageThumbnails::isUpToDate(const Page* page) const
{
    const auto entry = m_pages.constFind(page);
    return entry != m_pages.constEnd() && entry->made == entry->changes;
}

void PageThumbnails::pageChanged(Page* page)
{
    // A page changed on another thread (a book being read) is told here on the book's.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, page] { pageChanged(page); }, Qt::QueuedConnection);
        return;
    }
    auto entry = m_pages.find(page);
    // A page no view asked for is made when one does.
    if (entry == m_pages.end())
        return;
    ++entry->changes;
    emit thumbnailChanged(page);
}

void PageThumbnails::ask(Page* page)
{
    // Read before anything is looked at: the reading changes the page's look. A page that
    // cannot be read is tried again once it changes.
    page->parsePage();
    Layout* layout = page->getLayout();
    auto entry = m_pages.find(page);
    if (entry == m_pages.end())
        return;
    if (entry->job) {
        entry->job->forget();
        entry->job.reset();
    }
    entry->asked = entry->changes;
    // A page the program does not read is shown as such, never as a blank page.
    if (!page->unreadReason().isEmpty()) {
        const BookMetadata record = m_book->getBookMetadata();
        entry->pixmap = QPixmap::fromImage(
            ThumbnailJob::unreadPage(QSize(record.originalWidth, record.originalHeight),
                QSize(LayoutUtils::THUMBNAIL_SIDE, LayoutUtils::THUMBNAIL_SIDE)));
        entry->made = entry->asked;
        return;
    }
    if (!layout || !layout->isParsed()) {
        entry->made = entry->asked;
        return;
    }
    if (picturesComing(page, *entry))
        return;
    const ThumbnailRecipe recipe = layout->thumbnailRecipe();
    // What is made is the page as it is now, which asking for its thumbnail files may have
    // changed.
    const quint64 look = entry->changes;
    entry->asked = look;
    switch (recipe.kind) {
    case ThumbnailRecipe::Kind::Keep:
        entry->made = look;
        return;
    case ThumbnailRecipe::Kind::Blank:
        entry->pixmap = QPixmap::fromImage(ThumbnailJob::blankPage(recipe));
        entry->made = look;
        return;
    case ThumbnailRecipe::Kind::Picture:
    case ThumbnailRecipe::Kind::Spread:
        break;
    }
    entry->job = std::make_shared<ThumbnailJob>(recipe, this, m_book,
        [this, page, look](const QImage& thumbnail, const QString& problem, const Refusal&) {
            made(page, look, thumbnail, problem);
        });
    ScaleImageThread::queue(entry->job);
}

bool PageThumbnails::picturesComing(Page* page, PageEntry& entry)
{
    Layout* layout = page->getLayout();
    const QList<ImageElement*> missing = layout->sidesWithoutThumbnailFile();
    bool coming = false;
    for (int side = 0; side < layout->sideCount(); ++side) {
        ImageElement* element = layout->element(PageSide(side));
        if (!missing.contains(element))
            continue;
        const auto inWork = [layout, side] {
            return layout->isScaling(PageSide(side))
                || layout->isPreparationPending(PageSide(side));
        };
        // A picture that failed would fail again; one whose files were asked for before is
        // read whole for the thumbnail instead.
        if (!inWork() && element->scalingState() != ImageElement::SCALE_FAILED
            && !entry.filesAsked.contains(element->imagePath())) {
            entry.filesAsked.insert(element->imagePath());
            layout->queueThumbnailFile(element);
        }
        coming = coming || inWork();
    }
    return coming;
}

void PageThumbnails::made(Page* page, quint64 look, const QImage& thumbnail, const QString& problem)
{
    auto entry = m_pages.find(page);
    // A page that went, or whose next look was asked for since, takes nothing of this one.
    if (entry == m_pages.end() || entry->asked != look)
        return;
    entry->job.reset();
    entry->made = look;
    if (!problem.isEmpty())
        emit page->emitConsoleMessage(problem);
    // Without one the last thumbnail stays.
    if (thumbnail.isNull())
        return;
    entry->pixmap = QPixmap::fromImage(thumbnail);
    emit thumbnailChanged(page);
}

QPixmap PageThumbnails::pictureThumbnail(const QString& path, const QSize& box)
{
    const QFileInfo file(UnsavedFiles::readable(path));
    const QString stamp
        = QStringLiteral("%1 %2").arg(file.lastModified().toMSecsSinceEpoch()).arg(file.size());
    PictureEntry& entry = m_pictures[path];
    if (entry.made == stamp || entry.asked == stamp)
        return entry.pixmap;
    if (entry.job)
        entry.job->forget();
    entry.asked = stamp;
    ThumbnailRecipe recipe;
    recipe.kind = ThumbnailRecipe::Kind::Picture;
    recipe.box = box;
    ThumbnailRecipe::Side side;
    side.path = path;
    recipe.sides << side;
    entry.job = std::make_shared<ThumbnailJob>(recipe, this, m_book,
        [this, path, stamp](const QImage& thumbnail, const QString& /*problem*/,
            const Refusal& notShown) { pictureMade(path, stamp, thumbnail, notShown); });
    ScaleImageThread::queue(entry.job);
    return entry.pixmap;
}

void PageThumbnails::pictureMade(
    const QString& path, const QString& stamp, const QImage& thumbnail, const Refusal& notShown)
{
    auto entry = m_pictures.find(path);
    if (entry == m_pictures.end() || entry->asked != stamp)
        return;
    entry->job.reset();
    entry->made = stamp;
    entry->notShown = notShown;
    if (!thumbnail.isNull())
        entry->pixmap = QPixmap::fromImage(thumbnail);
    emit pictureThumbnailMade(path);
}

Refusal PageThumbnails::pictureNotShown(const QString& path) const
{
    return m_pictures.value(path).notShown;
}

void PageThumbnails::forgetPage(const Page* page)
{
    const auto entry = m_pages.find(page);
    if (entry == m_pages.end())
        return;
    if (entry->job)
        entry->job->forget();
    m_pages.erase(entry);
}

} // namespace Velbin
