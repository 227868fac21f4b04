#ifndef STORIOLA_FOUNDATION_IMAGEBUFFERS_H
#define STORIOLA_FOUNDATION_IMAGEBUFFERS_H

#include <QImage>
#include <QSize>
#include <QtGlobal>

#include <memory>

namespace Velbin {

// Memory for large pictures decoded one after another (page pictures of 10 to 35 MB),
// kept for the next picture instead of being given back to the system: the first touch of
// fresh memory costs a page fault per 4 KB, and on a virtual machine those faults cost more
// than the decoding itself. Where the system has them, a large block is made of huge pages,
// so that even its first touch costs few faults. The memory of an image taken here goes back
// to its cache when the last copy of the image goes, also after the cache itself has gone.
// Any thread.
class ImageBuffers
{
public:
    // Keeps up to keptBytes of free memory (blocks beyond are given back).
    explicit ImageBuffers(qint64 keptBytes);
    // Gives back the free memory; memory still in use goes back when its images go.
    ~ImageBuffers();
    ImageBuffers(const ImageBuffers&) = delete;
    ImageBuffers& operator=(const ImageBuffers&) = delete;

    // A new image of that size and format (its pixels not set), in a free block large enough
    // when there is one; null when the memory cannot be had.
    QImage take(const QSize& size, QImage::Format format);
    // The bytes kept free now.
    qint64 freeBytes() const;

    // The cache of the image worker, which prepares one picture at a time: one page picture.
    static ImageBuffers& shared();
    static const qint64 SHARED_BYTES = 64 * 1024 * 1024;

private:
    struct State;
    struct Loan;
    // The cleanup of an image taken here: its memory goes back to the cache, or to the system.
    static void giveBack(void* info);

    std::shared_ptr<State> m_state;
};

} // namespace Velbin

#endif
