#include "foundation/ImageBuffers.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Velbin {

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
        std::free(block.data);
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
        data = static_cast<uchar*>(std::malloc(bytes));
        capacity = bytes;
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
        std::free(loan->data);
    delete loan;
}

} // namespace Velbin
