#ifndef STORIOLA_MODEL_STEPPEDSAVE_H
#define STORIOLA_MODEL_STEPPEDSAVE_H

#include <QObject>
#include <QTimer>

#include <memory>

class QThread;

namespace Velbin {

class BookSave;
class FixedLayoutBook;

// A save of the book that goes on from the event loop, so that the window keeps answering
// while many pages are written. It takes the steps of FixedLayoutBook::save() in one save
// (BookSave), whose files are all put in place or none: the pages are staged a few at a
// time, each turn of the event loop giving the save some tens of milliseconds (a page's
// markup may need a web page, which lives on the GUI thread); the files are then put in place
// on a thread of the save's own, and the save is committed on the GUI thread.
//
// The book is to stay as it is while the save runs (its caller keeps a modal dialog up). A
// change made meanwhile is not lost all the same: the book stays changed, to be saved again.
// The save is made and destroyed while its book lives. Destroyed before its end, it writes
// nothing, unless its files were already being put in place: it then waits for them and
// finishes as finishNow() does.
class SteppedSave : public QObject
{
    Q_OBJECT

public:
    explicit SteppedSave(FixedLayoutBook* book, QObject* parent = nullptr);
    ~SteppedSave() override;

    // Starts the save with the book as it is: the kind's metadata goes into the package at
    // once, the other steps follow from the event loop, and finished() at the end, never
    // inside the call.
    void start();
    // Takes every step left at once, waiting for the files if they are being put in place,
    // and returns whether the book was saved; finished() is not sent then.
    bool finishNow();
    // Started and not finished.
    bool isRunning() const;

    // What one turn of the event loop gives the staging of pages, in milliseconds.
    static const int STEP_MS = 25;
#ifdef STORIOLA_WITH_TESTS
    // What a turn gives from now on (0: one page a turn); returns the previous time.
    static int setStepTime(int ms);
    // Holds every save in steps from now on after the turn that staged its first pages, until
    // something finishes it at once (finishNow), so that a test sees it under way; returns the
    // previous value.
    static bool setHeldAfterFirstPages(bool held);
#endif

signals:
    void finished(bool saved);

private:
    enum class Stage { Waiting, Starting, Staging, Placing, Done };

    void begin();
    // The contents' first step, which reads every page: the staging's own turn.
    void beginContents();
    // A turn's step: the contents begun, or some pages staged.
    void stageSomePages();
    // The rest of the staging, after the pages; then the files go to the thread.
    void stageRest();
    void filesPlaced();
    bool commit();
    // Whether the book changed since the save last looked, other than by the save itself.
    void lookForChanges();

    FixedLayoutBook* m_book;
    std::unique_ptr<BookSave> m_save;
    std::unique_ptr<QThread> m_placer;
    QTimer m_nextStep;
    Stage m_stage = Stage::Waiting;
    quint64 m_seenChanges = 0;
    bool m_changedMeanwhile = false;
    bool m_saved = false;
};

} // namespace Velbin

#endif
