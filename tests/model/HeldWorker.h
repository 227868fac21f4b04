#ifndef STORIOLA_TESTS_MODEL_HELDWORKER_H
#define STORIOLA_TESTS_MODEL_HELDWORKER_H

#include "common/BlockingSource.h"
#include "model/ImageElement.h"

#include <QString>

#include <memory>

// Holds the picture worker on a picture of its own until the test lets it go (or, at the latest,
// after latestMs, so that code that waits for the worker does not wait for ever): what is asked of
// the worker meanwhile waits in its queue.
class HeldWorker
{
public:
    // The picture held and the one prepared from it are made in the folder.
    HeldWorker(const QString& folder, int latestMs);
    // Lets the worker go.
    ~HeldWorker();

    // Waits until the worker works on the held picture; false when it does not.
    bool isHolding() const;
    void release();
    // Whether the worker has been let go.
    bool isReleased() const { return m_source.isLetGo(); }

private:
    BlockingSource m_source;
    std::unique_ptr<Velbin::ImageElement> m_element;
};

#endif
