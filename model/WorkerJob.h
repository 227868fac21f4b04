#ifndef STORIOLA_MODEL_WORKERJOB_H
#define STORIOLA_MODEL_WORKERJOB_H

namespace Velbin {

class FixedLayoutBook;
class ImageElement;

// One piece of work of the picture worker (ScaleImageThread): made on the thread that asks, it
// owns what it reads and writes and reaches those it works for only through links that they
// cut, without waiting, when they go; the work then stops at its next step and tells nothing.
// The preparation of a page side's picture (PictureJob) is one; the thumbnail a view shows
// (ThumbnailJob) another.
class WorkerJob
{
public:
    virtual ~WorkerJob() = default;

    // The work, on the worker.
    virtual void run() = 0;
    // Whether the job still works for a side of the book; forgetBook() cuts every link to it.
    virtual bool isForBook(const FixedLayoutBook* book) const = 0;
    virtual void forgetBook() = 0;
    // Whether the job still works for the element, and has not told it its end yet (live);
    // forgetElement() cuts the link. Only the work for a page side has an element.
    virtual bool isFor(const ImageElement* /*element*/) const { return false; }
    virtual bool isLive() const { return false; }
    virtual void forgetElement() { }
    // Whether the job makes or writes a picture of a page side, or its thumbnail files: a
    // side waits for it. Work that only shows a picture takes a moment and goes before it.
    virtual bool preparesPicture() const { return true; }
    // Whether the job writes a page side's picture itself (a converted or reduced copy in the
    // side's place, whose name a converted copy takes in the book folder as an empty file
    // until then): a page that went meanwhile would leave that file in the book, unlisted, so
    // the page manager lets no page go while such work waits or works
    // (ScaleImageThread::isWritingPagePicture). Thumbnail files are not such work: a job
    // whose side goes writes none.
    virtual bool writesPagePicture() const { return false; }

protected:
    WorkerJob() = default;
    WorkerJob(const WorkerJob&) = delete;
    WorkerJob& operator=(const WorkerJob&) = delete;
};

} // namespace Velbin

#endif
