#include "model/SteppedSave.h"

#include "foundation/Logger.h"
#include "model/BookSave.h"
#include "model/FixedLayoutBook.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

WQ_DECLARE_LOGGER("FixedLayoutBook.SteppedSave")

namespace Velbin {

namespace {
#ifdef STORIOLA_WITH_TESTS
int s_stepMs = SteppedSave::STEP_MS;
bool s_heldAfterFirstPages = false;
#else
const int s_stepMs = SteppedSave::STEP_MS;
#endif
} // namespace

#ifdef STORIOLA_WITH_TESTS
int SteppedSave::setStepTime(int ms)
{
    const int previous = s_stepMs;
    s_stepMs = ms;
    return previous;
}

bool SteppedSave::setHeldAfterFirstPages(bool held)
{
    const bool previous = s_heldAfterFirstPages;
    s_heldAfterFirstPages = held;
    return previous;
}
#endif

SteppedSave::SteppedSave(FixedLayoutBook* book, QObject* parent)
    : QObject(parent)
    , m_book(book)
{
    // A timer, not a queued call: the window's own timers and events take their turns between
    // the steps, where a chain of queued calls would run ahead of them.
    m_nextStep.setSingleShot(true);
    m_nextStep.setInterval(0);
    connect(&m_nextStep, &QTimer::timeout, this, &SteppedSave::stageSomePages);
}

SteppedSave::~SteppedSave()
{
    // Files being put in place cannot be taken back: the book learns what was written. A
    // save still staging goes with everything it staged.
    if (m_stage == Stage::Placing) {
        m_placer->wait();
        commit();
    }
}

void SteppedSave::start()
{
    if (m_stage != Stage::Waiting)
        return;
    begin();
    m_nextStep.start();
}

bool SteppedSave::isRunning() const
{
    return m_stage == Stage::Starting || m_stage == Stage::Staging || m_stage == Stage::Placing;
}

void SteppedSave::begin()
{
    m_book->prepareSave();
    m_save = std::make_unique<BookSave>(*m_book);
    m_seenChanges = m_book->m_changes;
    m_stage = Stage::Starting;
}

void SteppedSave::beginContents()
{
    lookForChanges();
    m_save->beginContents();
    m_seenChanges = m_book->m_changes;
    m_stage = Stage::Staging;
}

void SteppedSave::stageSomePages()
{
    // The contents are begun on a turn of their own: that step reads the whole book.
    if (m_stage == Stage::Starting) {
        beginContents();
        m_nextStep.start();
        return;
    }
    if (m_stage != Stage::Staging)
        return;
    lookForChanges();
    bool done = false;
    const bool staged = m_save->stagePages(QDeadlineTimer(s_stepMs), &done);
    m_seenChanges = m_book->m_changes;
    if (staged && !done) {
#ifdef STORIOLA_WITH_TESTS
        if (s_heldAfterFirstPages)
            return;
#endif
        m_nextStep.start();
        return;
    }
    stageRest();
    // Renames and syncs wait for the disk: they go to a thread of their own, which touches
    // nothing but the save's files.
    m_stage = Stage::Placing;
    BookSave* save = m_save.get();
    m_placer.reset(QThread::create([save] { save->placeFiles(); }));
    connect(m_placer.get(), &QThread::finished, this, &SteppedSave::filesPlaced);
    m_placer->start();
}

void SteppedSave::stageRest()
{
    // After a failure nothing more is staged: the commit discards what was.
    if (m_save->endContents())
        m_book->stageOwnFiles(*m_save);
    m_seenChanges = m_book->m_changes;
}

void SteppedSave::filesPlaced()
{
    if (m_stage != Stage::Placing)
        return;
    m_placer->wait();
    emit finished(commit());
}

bool SteppedSave::finishNow()
{
    switch (m_stage) {
    case Stage::Waiting:
        begin();
        [[fallthrough]];
    case Stage::Starting:
        beginContents();
        [[fallthrough]];
    case Stage::Staging: {
        lookForChanges();
        bool done = false;
        while (!done && m_save->stagePages(QDeadlineTimer(QDeadlineTimer::Forever), &done)) { }
        stageRest();
        m_save->placeFiles();
        return commit();
    }
    case Stage::Placing:
        m_placer->wait();
        return commit();
    case Stage::Done:
        break;
    }
    return m_saved;
}

bool SteppedSave::commit()
{
    lookForChanges();
    m_saved = m_save->commit();
    m_save.reset();
    m_stage = Stage::Done;
    if (m_changedMeanwhile) {
        logger().info(QStringLiteral("The book in %1 changed while it was saved; it keeps the "
                                     "change to be saved")
                          .arg(m_book->getBookFolder()));
        m_book->setBookDirty();
    }
    return m_saved;
}

void SteppedSave::lookForChanges()
{
    if (m_book->m_changes != m_seenChanges)
        m_changedMeanwhile = true;
}

} // namespace Velbin
