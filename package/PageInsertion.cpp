#include "package/PageInsertion.h"

#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"
#include "foundation/ProgressHandler.h"
#include "layout/Layout.h"
#include "model/BookUtils.h"
#include "model/FixedLayoutBook.h"
#include "model/ImageElement.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/KidsSideShift.h"
#include "model/Page.h"
#include "model/PreparedPictures.h"
#include "package/ConvertingImporter.h"
#include "package/PDFImageConversionThread.h"
#include "package/PDFImporter.h"
#include "package/TIFFImageConversionThread.h"
#include "services/ScopedTimer.h"
#include "services/TimerMetric.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRect>
#include <QThread>
#include <QWaitCondition>

#include <memory>
#include <vector>

WQ_DECLARE_LOGGER("PageInsertion")

namespace Velbin {

using Metrics::ScopedTimer;
using Metrics::TimerMetric;

namespace {
// How long one page's image may take to be prepared before its page is kept unprepared.
const int PAGE_IMAGE_TIMEOUT_MS = 120000;

int sidesOf(Page* page)
{
    Layout* layout = page->getLayout();
    return layout ? layout->sideCount() : 1;
}
} // namespace

// Shared with the steps queued to the book's thread, which may outlive a wait that was
// abandoned.
struct PageInsertion::Steps
{
    QMutex mutex;
    QWaitCondition ran;
    bool abandoned = false;

    bool isAbandoned()
    {
        QMutexLocker locker(&mutex);
        return abandoned;
    }
};

PageInsertion::PageInsertion(FixedLayoutBook* book, QObject* parent)
    : QObject(parent)
    , m_book(book)
    , m_steps(std::make_shared<Steps>())
{ }

PageInsertion::~PageInsertion() = default;

void PageInsertion::abandon()
{
    QMutexLocker locker(&m_steps->mutex);
    m_steps->abandoned = true;
    m_steps->ran.wakeAll();
}

bool PageInsertion::cancelHeard(Progress* progress) const
{
    // An empty step: once it has run, the book's thread has handled every event that came
    // before it, the author's click on Cancel included.
    if (!onBook([] {}))
        return true;
    return progress->isCancelled();
}

bool PageInsertion::abandoned() const
{
    QMutexLocker locker(&m_steps->mutex);
    return m_steps->abandoned;
}

bool PageInsertion::onBook(const std::function<void()>& step) const
{
    if (!m_book || QThread::currentThread() == m_book->thread()) {
        if (abandoned())
            return false;
        step();
        return true;
    }
    // Not a blocking queued call: the book's thread may itself be waiting for this one to end
    // (an owner that goes), and then abandons the insertion, which wakes the wait here. A
    // step is abandoned only by its own thread, never while it runs.
    const std::shared_ptr<Steps> steps = m_steps;
    const auto done = std::make_shared<bool>(false);
    QMutexLocker locker(&steps->mutex);
    if (steps->abandoned)
        return false;
    QMetaObject::invokeMethod(
        m_book,
        [steps, done, step] {
            {
                QMutexLocker locker(&steps->mutex);
                if (steps->abandoned)
                    return;
            }
            step();
            QMutexLocker locker(&steps->mutex);
            *done = true;
            steps->ran.wakeAll();
        },
        Qt::QueuedConnection);
    while (!*done && !steps->abandoned)
        steps->ran.wait(&steps->mutex);
    return *done;
}

bool PageInsertion::onBookUntilDone(
    const std::function<void(const std::function<void()>& done)>& start) const
{
    const std::shared_ptr<Steps> steps = m_steps;
    const auto ended = std::make_shared<bool>(false);
    const std::function<void()> done = [steps, ended] {
        QMutexLocker locker(&steps->mutex);
        *ended = true;
        steps->ran.wakeAll();
    };
    if (!onBook([&] { start(done); }))
        return false;
    QMutexLocker locker(&steps->mutex);
    // The book's own thread cannot sleep here: its event loop brings the work to its end.
    if (!m_book || QThread::currentThread() == m_book->thread())
        return *ended;
    while (!*ended && !steps->abandoned)
        steps->ran.wait(&steps->mutex);
    return *ended;
}

PageInsertion::Outcome PageInsertion::insertFiles(const QStringList& files, int insertIndex,
    PAGE_INSERT_POSITION position, Progress* progress, const PieceChooser& choosePieces)
{
    Outcome outcome;
    QStringList images;
    QStringList names;
    // Deleted at the end, a cancelled one too: a stopped conversion leaves nothing behind.
    std::vector<std::unique_ptr<QThread>> converters;
    for (const QString& file : regularFilesOnly(files)) {
        ScopedTimer fileTimer(&TimerMetric::IMPORT_IMAGE);
        if (cancelHeard(progress)) {
            fileTimer.commit();
            outcome.cancelled = true;
            break;
        }
        if (file.isEmpty()) {
            fileTimer.commit();
            continue;
        }
        ImageConversionThread* converter = converterFor(file);
        if (!converter) {
            progress->setText(
                tr("Importing image %1 ...").arg(QFileInfo(file).fileName().toHtmlEscaped()));
            images << file;
            names << QString();
            fileTimer.commit();
            continue;
        }
        converters.emplace_back(converter);
        const bool pdf = qobject_cast<PDF::PDFImageConversionThread*>(converter) != nullptr;
        // A file that gives no pages, or is cancelled, is not timed.
        ScopedTimer kindTimer(pdf ? &TimerMetric::IMPORT_PDF : &TimerMetric::IMPORT_TIFF);
        if (!choosePieces)
            preparePages(converter);
        const int before = images.size();
        outcome.cancelled = !convert(converter, progress, &images, &names);
        for (int i = before; i < images.size(); ++i)
            m_temporaryImages.insert(images.at(i));
        if (images.size() > before)
            kindTimer.commit();
        if (outcome.cancelled)
            break;
        if (images.size() > before)
            fileTimer.commit();
    }

    outcome.wantedImages = images.size();
    m_placedImages = 0;
    if (!outcome.cancelled) {
        progress->setText(tr("Processing pages..."));
        outcome.sides = placeImages(images, insertIndex, names, progress, choosePieces);
        outcome.cancelled = cancelHeard(progress);
    }
    outcome.placedImages = m_placedImages;
    bool spreadBook = false;
    onBook(
        [&] { spreadBook = m_book->getBookMetadata().layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD; });
    if (spreadBook) {
        // Also after a cancel: the pages made stay, and the book closes up behind them.
        progress->setCancellable(false);
        const std::shared_ptr<Steps> steps = m_steps;
        onBookUntilDone([&](const std::function<void()>& done) {
            // It relays the closing up's progress until that has ended; an insertion
            // abandoned meanwhile has its progress no more.
            auto* relay = new ProgressHandler(m_book);
            connect(relay, &ProgressHandler::updateMaximumSignal, relay,
                [steps, progress](int maximum) {
                    if (!steps->isAbandoned())
                        progress->setRange(0, maximum);
                });
            connect(
                relay, &ProgressHandler::updateProgressSignal, relay, [steps, progress](int value) {
                    if (!steps->isAbandoned())
                        progress->setValue(value);
                });
            fixAfterInsertion(qobject_cast<KidsBook*>(m_book), position, insertIndex, outcome.sides,
                // A close-up that stopped moved no side, and the console says why: the new
                // pages stay as they were put in.
                relay, [relay, done](bool) {
                    relay->deleteLater();
                    done();
                });
        });
    }
    progress->setText(tr("Cleaning up..."));
    converters.clear();
    releaseAll();
    return outcome;
}

namespace {
bool isPdf(const QString& file)
{
    return QFileInfo(file).suffix().toLower() == QLatin1String("pdf");
}

bool isTiff(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == QLatin1String("tiff") || suffix == QLatin1String("tif");
}
} // namespace

ImageConversionThread* PageInsertion::converterFor(const QString& file, QObject* parent)
{
    if (isPdf(file))
        return new PDF::PDFImageConversionThread(file, parent);
    if (isTiff(file))
        return new TIFF::TIFFImageConversionThread(file, parent);
    return nullptr;
}

int PageInsertion::sidesBeforeReading(const QStringList& files, bool cutIntoPieces)
{
    if (cutIntoPieces)
        return -1;
    for (const QString& file : files) {
        if (isPdf(file) || isTiff(file))
            return -1;
    }
    return files.size();
}

bool PageInsertion::convert(
    ImageConversionThread* converter, Progress* progress, QStringList* images, QStringList* names)
{
    const QString file = converter->getFilePath();
    const bool pdf = qobject_cast<PDF::PDFImageConversionThread*>(converter) != nullptr;
    progress->setText(tr("Importing Images from %1 <br/> Please wait, this may take a while...")
                          .arg(QFileInfo(file).fileName().toHtmlEscaped()));
    logger().info(QStringLiteral("Extracting images"));
    logger().debug(file);
    connect(converter, &ImageConversionThread::emitImageConversionMessage, this,
        &PageInsertion::consoleMessage);
    connect(converter, &ImageConversionThread::emitImageConversionMessage, this,
        &PageInsertion::forceShowConsole);
    bool cancelled = false;
    const auto cancel = [converter, pdf, &cancelled] {
        logger().info(pdf ? QStringLiteral("PDF import was cancelled!")
                          : QStringLiteral("TIFF import was cancelled!"));
        converter->stopConversion();
        cancelled = true;
    };
    // A cancel from before the start: the converter never runs.
    if (progress->isCancelled()) {
        cancel();
    } else {
        converter->start();
        // Sleeps on the worker, waking now and then to hear a cancel; a cancel that comes
        // after the run drops its images all the same.
        while (!converter->wait(WAIT_SLICE_MS))
            if (!cancelled && progress->isCancelled())
                cancel();
        if (!cancelled && progress->isCancelled())
            cancel();
    }
    // The converter's texts come from its thread queued to its objects here: they are
    // delivered now, in the order they were written and before the outcome is told. Only
    // theirs: nothing else waiting in the event queue runs.
    QCoreApplication::sendPostedEvents(converter->getImporter(), QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(converter, QEvent::MetaCall);
    const QStringList converted = converter->getImageList();
    if (converted.isEmpty()) {
        if (!cancelled) {
            emit consoleMessage((pdf ? tr("Error importing PDF %1") : tr("Error importing TIFF %1"))
                                    .arg(file.toHtmlEscaped()));
            emit forceShowConsole();
        }
        return !cancelled;
    }
    if (cancelled)
        return false;
    const QString baseName = QFileInfo(file).baseName();
    for (const QString& image : converted) {
        *images << image;
        *names << baseName;
    }
    return true;
}

void PageInsertion::preparePages(ImageConversionThread* converter) const
{
    auto* pdf = qobject_cast<PDF::PDFImageConversionThread*>(converter);
    if (!pdf || !m_book)
        return;
    ImageGuideline guideline;
    if (!onBook([&] { guideline = m_book->getImageGuideline(); }))
        return;
    pdf->getImporter()->preparePages(
        ImageElement::getMaxImageAllowableSize(guideline.bookType, guideline.hdImages),
        guideline.bookType, 0);
}

QStringList PageInsertion::adoptImportFiles(const QStringList& images, const QString& folder)
{
    const QDir pages(folder);
    // The pictures apart from the page files, whose names theirs may repeat.
    const QDir pictures(pages.filePath(QStringLiteral("prepared")));
    if (folder.isEmpty() || !pages.exists() || !pages.mkpath(pictures.path()))
        return images;
    const auto move = [](const QString& path, const QDir& into) {
        const QString target = into.absoluteFilePath(QFileInfo(path).fileName());
        if (!QFileInfo::exists(target) && QFile::rename(path, target))
            return target;
        return QString();
    };
    QStringList adopted;
    for (const QString& image : images) {
        if (!PreparedPictures::isImportFile(image)) {
            adopted << image;
            continue;
        }
        PreparedPictures::Picture picture;
        const bool prepared = PreparedPictures::take(image, &picture);
        const QString moved = move(image, pages);
        if (moved.isEmpty()) {
            logger().warn(QStringLiteral("Could not keep the imported page %1").arg(image));
            adopted << image;
            continue;
        }
        adopted << moved;
        if (!prepared) {
            PreparedPictures::enter(moved);
            continue;
        }
        picture.path = move(picture.path, pictures);
        if (!picture.thumbnailPath.isEmpty())
            picture.thumbnailPath = move(picture.thumbnailPath, pictures);
        // A picture not kept is prepared again from the page file.
        if (picture.path.isEmpty())
            PreparedPictures::enter(moved);
        else
            PreparedPictures::offer(moved, picture);
    }
    return adopted;
}

void PageInsertion::setTemporaryImages(const QStringList& images)
{
    m_temporaryImages = QSet<QString>(images.cbegin(), images.cend());
}

void PageInsertion::releaseAll()
{
    for (const QString& image : QStringList(m_temporaryImages.values()))
        release(image);
}

void PageInsertion::release(const QString& image)
{
    if (!m_temporaryImages.remove(image))
        return;
    // A page picture prepared from it and not taken (the image was refused) goes as well.
    PreparedPictures::Picture prepared;
    if (PreparedPictures::take(image, &prepared)) {
        QFile::remove(prepared.path);
        QFile::remove(prepared.thumbnailPath);
    }
    QFile::remove(image);
}

QStringList PageInsertion::regularFilesOnly(const QStringList& files, QStringList* names)
{
    QStringList kept;
    QStringList keptNames;
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files.at(i);
        // Looked at without opening it: opening a named pipe waits for a writer for ever.
        if (!file.isEmpty() && PathUtils::isSpecialFile(file)) {
            logger().warn(QStringLiteral("%1 is not a regular file; it is not added").arg(file));
            emit consoleMessage(
                tr("Could not open %1: it is not a regular file.").arg(file.toHtmlEscaped()));
            emit forceShowConsole();
            continue;
        }
        kept << file;
        if (names)
            keptNames << names->value(i);
    }
    if (names)
        *names = keptNames;
    return kept;
}

int PageInsertion::placeImages(const QStringList& chosenImages, int insertIndex,
    const QStringList& chosenNames, Progress* progress, const PieceChooser& choosePieces)
{
    // Before anything reads them, the cutting dialog included.
    QStringList names = chosenNames;
    const QStringList images = regularFilesOnly(chosenImages, &names);
    if (images.isEmpty()) {
        logger().warn(QStringLiteral("Image list is empty"));
        return 0;
    }
    progress->setRange(0, images.size());
    if (!choosePieces)
        return makePages(images, insertIndex, names, progress);
    QMap<QString, QList<QRectF>> pieces;
    bool chosen = false;
    onBook([&] { chosen = choosePieces(images, &pieces); });
    if (!chosen)
        return 0;
    return cutPages(images, insertIndex, names, pieces, progress);
}

int PageInsertion::makePages(
    const QStringList& images, int insertIndex, const QStringList& names, Progress* progress)
{
    const int count = images.size();
    int sides = count;
    BookMetadata metadata;
    BookType type = COMIC_BOOK;
    int pageCount = 0;
    if (!onBook([&] {
            metadata = m_book->getBookMetadata();
            type = m_book->getType();
            pageCount = m_book->getPageCount();
        }))
        return 0;
    const bool spread = type == KIDS_BOOK && metadata.layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD;
    int startSide = 0;
    if (metadata.layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD && pageCount == 0)
        startSide = metadata.startSide;
    if (type == KIDS_BOOK && pageCount == 0) {
        // Only the headers are read.
        const QSize size
            = BookUtils::calculateBookSize(images, metadata.orientation, metadata.layoutType);
        metadata.originalWidth = size.width();
        metadata.originalHeight = size.height();
        onBook([&] {
            m_book->setBookMetadata(metadata);
            m_book->setBookDirty();
        });
    }
    int index = insertIndex;
    int i = 0;
    while (i < count) {
        if (cancelHeard(progress)) {
            sides -= count - i;
            break;
        }
        progress->setText(tr("Processing page %1 of %2: %3")
                              .arg(i + 1)
                              .arg(count)
                              .arg(QFileInfo(images.at(i)).fileName().toHtmlEscaped()));
        if (!validateImage(images.at(i))) {
            release(images.at(i));
            --sides;
            ++i;
            continue;
        }
        // The sides this page fills, as counted in sides, and the pictures on them.
        int held = 1;
        int pictures = 0;
        int rightFrom = i + 1;
        const bool leftEmpty = startSide == STARTSIDE_RIGHT;
        if (leftEmpty) {
            ++sides;
            rightFrom = i;
        } else {
            ++pictures;
        }
        int next = i + 1;
        int examined = i;
        int right = -1;
        if (spread) {
            int j = rightFrom;
            for (; j < count; ++j) {
                if (validateImage(images.at(j)))
                    break;
                --sides;
            }
            if (j < count) {
                right = j;
                ++held;
                ++pictures;
                examined = j;
                next = j + 1;
            } else {
                examined = count;
                next = count;
            }
            startSide = 0;
        }
        // The page and its pictures' names in one step: their preparation is queued to the
        // picture worker.
        Page* page = nullptr;
        onBook([&] {
            page = m_book->insertImagePage(type, index);
            if (!page)
                return;
            if (!leftEmpty)
                page->updateImagePath(images.at(i), names.value(i), QRect());
            if (right >= 0)
                static_cast<KidsBookPage*>(page)->updateImagePath(
                    RIGHT_PAGE, images.at(right), names.value(right), QRect());
        });
        if (!page)
            break;
        if (finishPage(page, progress)) {
            ++index;
            m_placedImages += pictures;
        } else {
            sides -= held;
        }
        for (int k = i; k < next; ++k)
            release(images.at(k));
        progress->setValue(examined);
        i = next;
    }
    return sides;
}

int PageInsertion::cutPages(const QStringList& images, int insertIndex, const QStringList& names,
    const QMap<QString, QList<QRectF>>& pieces, Progress* progress)
{
    BookType type = COMIC_BOOK;
    if (!onBook([&] { type = m_book->getType(); }))
        return 0;
    int index = insertIndex;
    int made = 0;
    for (int m = 0; m < images.size() && !cancelHeard(progress); ++m) {
        progress->setText(tr("Processing image %1 of %2").arg(m + 1).arg(images.size()));
        const QList<QRectF> cut = pieces.value(images.at(m));
        logger().info(
            QStringLiteral("For image %1, count of pages created: #%2").arg(m).arg(cut.size()));
        QList<QRect> clips;
        for (const QRectF& piece : cut)
            clips << QRect(int(piece.x()), int(piece.y()), int(piece.width()), int(piece.height()));
        if (clips.isEmpty())
            clips << QRect();
        bool placed = false;
        for (const QRect& clip : qAsConst(clips)) {
            Page* page = nullptr;
            onBook([&] {
                page = m_book->insertImagePage(type, index);
                if (page)
                    page->updateImagePath(
                        images.at(m), names.value(m) + QStringLiteral("%1").arg(made), clip);
            });
            if (!page)
                break;
            if (finishPage(page, progress)) {
                ++index;
                ++made;
                placed = true;
            }
        }
        if (placed)
            ++m_placedImages;
        release(images.at(m));
        progress->setValue(m);
    }
    return made;
}

bool PageInsertion::validateImage(const QString& imagePath)
{
    switch (ImageUtils::getImageValidationStatus(imagePath)) {
    case ImageUtils::ImageMissing:
        logger().error(QStringLiteral("Image file at given path does not exist"));
        emit consoleMessage(tr("Image file does not exist %1").arg(imagePath.toHtmlEscaped()));
        return false;
    case ImageUtils::ImageUnreadable: {
        // A file that is no picture the program reads is told with its reason; one in a
        // format it reads that does not decode may be damaged.
        const QString refusal = PictureReader::check(imagePath);
        if (refusal.isEmpty())
            m_corruptImages << imagePath;
        else
            m_unreadImages << qMakePair(imagePath, refusal);
        return false;
    }
    case ImageUtils::ImageTooLarge:
        logger().warn(
            QStringLiteral("Image %1 has more pixels than a page image may have").arg(imagePath));
        m_largeImages << imagePath;
        return false;
    case ImageUtils::ImageTooSmall:
        if (m_book->getType() == KIDS_BOOK) {
            m_smallImages << imagePath;
            return false;
        }
        return true;
    default:
        return true;
    }
}

bool PageInsertion::finishPage(Page* page, Progress* progress)
{
    // Woken by each side's end of preparation, not by a poll, and without turning the event
    // loop: a page whose picture was prepared ahead is finished at once. The wait is the
    // insertion's own; the book's thread is asked only for the sides and the outcome.
    QList<const ImageElement*> awaited;
    if (!onBook([&] {
            Layout* layout = page->getLayout();
            for (int side = 0; layout && side < sidesOf(page); ++side)
                if (!layout->element(PageSide(side))->isEmptyElement())
                    awaited << layout->element(PageSide(side));
        }))
        return false;
    QElapsedTimer clock;
    clock.start();
    for (const ImageElement* element : qAsConst(awaited)) {
        for (;;) {
            const int left = PAGE_IMAGE_TIMEOUT_MS - int(clock.elapsed());
            if (element->blockUntilScaled(qBound(0, left, WAIT_SLICE_MS)) || left <= 0
                || abandoned())
                break;
            // The page is made whatever the answer: a cancel is heard before the next one.
            if (progress)
                progress->isCancelled();
        }
    }
    bool kept = false;
    onBook([&] { kept = keepFinishedPage(page); });
    return kept;
}

bool PageInsertion::keepFinishedPage(Page* page)
{
    Layout* layout = page->getLayout();
    if (!page->isScaled())
        logger().warn(QStringLiteral("Page image not prepared in time: %1").arg(page->getName()));
    bool leftFailed = false;
    bool rightFailed = false;
    for (int side = 0; layout && side < sidesOf(page); ++side) {
        if (layout->getImagePath(PageSide(side)).isEmpty())
            continue;
        const ImageElement* element = layout->element(PageSide(side));
        if (element->scalingState() != ImageElement::SCALE_FAILED)
            continue;
        (side == LEFT_PAGE ? leftFailed : rightFailed) = true;
        // Only the preparation decodes the picture: a damaged one is listed as the check
        // before it lists a picture it can tell is damaged.
        if (element->isSourceUnreadable() && !m_corruptImages.contains(element->inputImage()))
            m_corruptImages << element->inputImage();
    }
    // Only the left picture decides whether the page stays: a spread page whose right picture
    // failed keeps its left one, and its right side stays empty rather than naming a picture
    // that no view can show.
    if (leftFailed) {
        m_book->deleteInvalidPage(page);
        return false;
    }
    if (rightFailed)
        layout->updateImagePath(QString(), QString(), QRect(), RIGHT_PAGE);
    page->updateThumbnail(page->getImagePath(), QRect());
    return true;
}

void PageInsertion::fixAfterInsertion(KidsBook* book, PAGE_INSERT_POSITION position, int beginIndex,
    int sidesInserted, ProgressHandler* handler, std::function<void(bool succeeded)> done)
{
    const auto finish = [done](bool succeeded) {
        if (done)
            done(succeeded);
    };
    if (!book || book->getBookMetadata().layoutType != BOOKLAYOUT_DOUBLEPAGESPREAD
        || sidesInserted <= 0) {
        finish(true);
        return;
    }
    const int begin = beginIndex;
    const int sides = sidesInserted;
    // Only a side of one of the new pages is ever closed up, and only an empty one.
    auto emptySide = [book](int index, PageSide side) -> Page* {
        if (index < 0 || index >= book->getPageCount())
            return nullptr;
        Page* page = book->getPage(unsigned(index));
        Layout* layout = page->getLayout();
        if (!layout || sidesOf(page) < 2 || !layout->getImagePath(side).isEmpty())
            return nullptr;
        return page;
    };
    // Closes up the side when it is empty, then ends.
    const auto closeUp = [book, handler, finish, emptySide](int index, PageSide side) {
        Page* page = emptySide(index, side);
        if (!page) {
            finish(true);
            return;
        }
        connect(book->deletePage(page, side, handler), &KidsSideShift::finished, book, finish);
    };
    if (position == INSERT_BETWEEN_SIDES) {
        if (begin < 1 || begin > book->getPageCount()) {
            finish(true);
            return;
        }
        Page* chosen = book->getPage(unsigned(begin - 1));
        connect(book->movePage(chosen, RIGHT_PAGE, begin + (sides - 1) / 2, RIGHT_PAGE, handler),
            &KidsSideShift::finished, book, [sides, begin, closeUp, finish](bool moved) {
                // The chosen page keeps its right side: the new sides are not closed up.
                if (moved && sides % 2 == 1)
                    closeUp(begin + sides / 2, LEFT_PAGE);
                else
                    finish(moved);
            });
        return;
    }
    if (position == INSERT_AT_END || sides % 2 == 0) {
        finish(true);
        return;
    }
    closeUp(begin + sides / 2, RIGHT_PAGE);
}

} // namespace Velbin
