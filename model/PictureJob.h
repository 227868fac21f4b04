#ifndef STORIOLA_MODEL_PICTUREJOB_H
#define STORIOLA_MODEL_PICTUREJOB_H

#include "model/ImageElement.h"
#include "model/ImageGuideline.h"
#include "model/PreparedPictures.h"
#include "model/WorkerJob.h"

#include <QMutex>
#include <QRect>
#include <QString>
#include <QStringList>

#ifdef STORIOLA_WITH_TESTS
#include <functional>
#endif

namespace Velbin {

class FixedLayoutBook;
class ImagePreparation;

// One piece of work of the picture worker for one page side: the preparation of its picture,
// or the thumbnails of a picture the side uses as it is. The work owns what it reads and
// writes; it reaches its element and the element's book only through its links, which whoever
// forgets the element or the book cuts at once, without waiting for the work. A job whose
// element is forgotten stops at its next step and tells nothing; one whose book is forgotten
// no longer touches the book's counters either. Made on the thread that asks, run on the
// worker (or, without one, on the thread that asks). What the work needs of the book (its
// image guideline) is taken when the job is made: the worker reads nothing of the book, and
// the book's counters it takes and gives back tell their change on the book's own thread.
class PictureJob final : public WorkerJob
{
public:
    PictureJob(
        ImageElement* element, ImageElement::Job kind, const QString& input, const QRect& clipRect);

    ImageElement::Job kind() const { return m_kind; }
    // Whether the job still works for the element, or for a side of the book.
    bool isFor(const ImageElement* element) const override;
    bool isForBook(const FixedLayoutBook* book) const override;
    // Still works for its element and has not told it its end yet.
    bool isLive() const override;
    // Only the preparation writes the side's picture; thumbnail files are the views'.
    bool writesPagePicture() const override { return m_kind == ImageElement::Job::Prepare; }
    // The element no longer hears of the job; its book's counters are still given back.
    void forgetElement() override;
    // Neither the element nor the book hears of the job any more.
    void forgetBook() override;

    // The work. A job whose element was forgotten before it began, or whose element no
    // longer waits for work (its state is not "not started"), does nothing.
    void run() override;

    // Writes the prepared picture at path; out is the page picture. What went wrong is
    // logged and added to messages.
    static bool writePrepared(
        ImagePreparation& preparation, const QString& path, QImage& out, QStringList* messages);

#ifdef STORIOLA_WITH_TESTS
    // For tests: called on the worker with the picture's path once its thumbnail file is
    // written beside its place and before it is put there, while the job's links may still be
    // cut; returns the observer it replaces.
    using StagedObserver = std::function<void(const QString& imagePath)>;
    static StagedObserver setThumbnailStagedObserver(StagedObserver observer);
#endif

private:
    bool begin();
    bool abandoned() const;
    void prepare();
    void makeThumbnails();
    bool decodable(const QString& source, bool* unreadable);
    // A picture the program does not take, told through the book, once however many jobs
    // find it, and held for the console until someone listens (as the book does for the other
    // pictures it does not show); nothing when the element or the book is forgotten.
    void tellRefusal(const QString& path, const QString& message);
    bool adoptPrepared(const PreparedPictures::Picture& prepared);
    void writeThumbnails(const QImage& image);
#ifdef STORIOLA_WITH_TESTS
    static void tellThumbnailStaged(const QString& imagePath);
#endif
    void takeCounters();
    void releaseCounters();
    void fail(bool sourceUnreadable = false);
    // Gives the element the results and the final state, with what is to be told.
    void finish();
    void tell(const QString& message);

    const ImageElement::Job m_kind;
    const QString m_input;
    const QRect m_clipRect;

    // The links, and whether the element was told: read and cut under the link's lock.
    mutable QMutex m_link;
    ImageElement* m_element;
    FixedLayoutBook* m_book;
    bool m_finished = false;

    // The book's guideline when the job was asked for.
    const ImageGuideline m_guideline;

    // Taken when the work begins.
    QString m_imagePath;
    ImageElement::Snapshot m_results;
    QStringList m_messages;
    bool m_countersTaken = false;
};

} // namespace Velbin

#endif
