/*
 * Installs a staged-thumbnail observer that blocks the worker thread on a condition variable when
 * the staged path is the chosen image, and lets the test see and end that wait. The constructor
 * swaps in the observer and keeps the one it replaced. The destructor releases the worker and puts
 * the old observer back. The test thread and the worker share State through a shared_ptr, guarded
 * by its mutex: reached when the worker arrives, open when the test lets go, late when latestMs
 * ran out first.
 */
#include "HeldThumbnailFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <mutex>

using Velbin::PictureJob;

namespace {
// Both sides compare paths in this absolute, cleaned form, so a relative path given by the test
// still matches the worker's.
QString cleaned(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

struct HeldThumbnailFile::State
{
    QString path;
    int latestMs = 0;
    std::mutex mutex;
    std::condition_variable letGo;
    bool reached = false;
    bool open = false;
    bool late = false;
};

HeldThumbnailFile::HeldThumbnailFile(const QString& imagePath, int latestMs)
    : m_state(std::make_shared<State>())
{
    m_state->path = cleaned(imagePath);
    m_state->latestMs = latestMs;
    // The observer holds the state it waits on, should the job be let go as this goes.
    m_previous = PictureJob::setThumbnailStagedObserver([state = m_state](const QString& path) {
        if (cleaned(path) != state->path)
            return;
        std::unique_lock<std::mutex> lock(state->mutex);
        state->reached = true;
        // The predicate means a release made before the wait starts, or a spurious wakeup, is
        // handled correctly; late is set only when latestMs passes with open still false.
        if (!state->letGo.wait_for(
                lock, std::chrono::milliseconds(state->latestMs), [&state] { return state->open; }))
            state->late = true;
    });
}

HeldThumbnailFile::~HeldThumbnailFile()
{
    release();
    PictureJob::setThumbnailStagedObserver(m_previous);
}

bool HeldThumbnailFile::isHolding(int waitMs) const
{
    const std::shared_ptr<State> state = m_state;
    return QTest::qWaitFor(
        [state] {
            std::lock_guard<std::mutex> lock(state->mutex);
            return state->reached && !state->open && !state->late;
        },
        waitMs);
}

void HeldThumbnailFile::release()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->open = true;
    m_state->letGo.notify_all();
}

bool HeldThumbnailFile::wasLetGoLate() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->late;
}
