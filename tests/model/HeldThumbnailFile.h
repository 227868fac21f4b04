#ifndef STORIOLA_TESTS_MODEL_HELDTHUMBNAILFILE_H
#define STORIOLA_TESTS_MODEL_HELDTHUMBNAILFILE_H

#include "model/PictureJob.h"

#include <QString>

#include <memory>

// Holds the picture worker once it has written the thumbnail file of the picture at imagePath
// beside its place, before it puts it there (PictureJob::setThumbnailStagedObserver), until
// the test lets it go, or at the latest latestMs later, so that nothing waits for ever: the
// job's side can be taken away meanwhile, and what is queued waits behind it.
class HeldThumbnailFile
{
public:
    HeldThumbnailFile(const QString& imagePath, int latestMs);
    // Lets the worker go.
    ~HeldThumbnailFile();

    // Waits, within the bound, until the worker is held there; false when it is not.
    bool isHolding(int waitMs) const;
    void release();
    // Whether the worker was let go before the test let it go.
    bool wasLetGoLate() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
    Velbin::PictureJob::StagedObserver m_previous;
};

#endif
