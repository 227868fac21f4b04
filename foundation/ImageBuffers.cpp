#include "foundation/ImageBuffers.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace Velbin {

namespace {

#ifdef Q_OS_LINUX
// Blocks of at least this size are mapped in whole huge pages of the system: a page picture
// then costs a few dozen page faults on its first touch instead of thousands, which on a
// virtual machine cost more than the decoding itself. A smaller block goes to the heap.
const size_t HUGE_PAGE = 2 * 1024 * 1024;
#endif

// The block's memory and its capacity, at least the bytes asked for; null when it cannot be
// had.
uchar* allocate(size_t bytes, size_t* capacity)
{
#ifdef Q_OS_LINUX
    if (bytes >= HUGE_PAGE) {
        const size_t rounded = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
        // Mapped with a huge page more, to cut a block that starts on a huge page's boundary.
        void* mapped = mmap(nullptr, rounded + HUGE_PAGE, PROT_READ | PROT_WRITE,
            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        auto* start = static_cast<uchar*>(mapped);
        const size_t head
            = (HUGE_PAGE - reinterpret_cast<std::uintptr_t>(start) % HUGE_PAGE) % HUGE_PAGE;
        if (head > 0)
            munmap(start, head);
        munmap(start + head + rounded, HUGE_PAGE - head);
        // Only advice: without huge pages the block works as any other.
        madvise(start + head, rounded, MADV_HUGEPAGE);
        *capacity = rounded;
        return start + head;
    }
#endif
    *capacity = bytes;
    return static_cast<uchar*>(std::malloc(bytes));
}

void release(uchar* data, size_t capacity)
{
#ifdef Q_OS_LINUX
    if (capacity >= HUGE_PAGE) {
        munmap(data, capacity);
        return;
    }
#endif
    std::free(data);
}

} // namespace

struct ImageBuffers::State
{
    struct Block
    {
        uchar* data;
        size_t capacity;
    };
    QMutex mutex;
    std::vector<Block> free;
    qint64 freeBytes = 0;
    qint64 keptBytes = 0;
    bool closed = false;
};

// What an image taken from a cache carries back to it.
struct ImageBuffers::Loan
{
    std::shared_ptr<State> state;
    uchar* data;
    size_t capacity;
};

ImageBuffers::ImageBuffers(qint64 keptBytes)
    : m_state(std::make_shared<State>())
{
    m_state->keptBytes = keptBytes;
}

ImageBuffers::~ImageBuffers()
{
    QMutexLocker locker(&m_state->mutex);
    m_state->closed = true;
    for (const State::Block& block : m_state->free)
        release(block.data, block.capacity);
    m_state->free.clear();
    m_state->freeBytes = 0;
}

QImage ImageBuffers::take(const QSize& size, QImage::Format format)
{
    const int depth = QImage(1, 1, format).depth();
    if (size.isEmpty() || depth <= 0)
        return QImage();
    // Rows aligned to 32 bits, as the toolkit's own images have them.
    const qsizetype bytesPerLine = (qsizetype(size.width()) * depth + 31) / 32 * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    uchar* data = nullptr;
    size_t capacity = 0;
    {
        QMutexLocker locker(&m_state->mutex);
        auto best = m_state->free.end();
        for (auto it = m_state->free.begin(); it != m_state->free.end(); ++it) {
            if (it->capacity >= bytes
                && (best == m_state->free.end() || it->capacity < best->capacity))
                best = it;
        }
        if (best != m_state->free.end()) {
            data = best->data;
            capacity = best->capacity;
            m_state->freeBytes -= qint64(capacity);
            m_state->free.erase(best);
        }
    }
    if (!data) {
        data = allocate(bytes, &capacity);
        if (!data)
            return QImage();
    }
    auto* loan = new Loan { m_state, data, capacity };
    return QImage(data, size.width(), size.height(), bytesPerLine, format, giveBack, loan);
}

qint64 ImageBuffers::freeBytes() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->freeBytes;
}

ImageBuffers& ImageBuffers::shared()
{
    static ImageBuffers s_shared(SHARED_BYTES);
    return s_shared;
}

void ImageBuffers::giveBack(void* info)
{
    auto* loan = static_cast<Loan*>(info);
    bool kept = false;
    {
        QMutexLocker locker(&loan->state->mutex);
        State& state = *loan->state;
        if (!state.closed && state.freeBytes + qint64(loan->capacity) <= state.keptBytes) {
            state.free.push_back({ loan->data, loan->capacity });
            state.freeBytes += qint64(loan->capacity);
            kept = true;
        }
    }
    if (!kept)
        release(loan->data, loan->capacity);
    delete loan;
}

} // namespace Velbin
