#ifndef STORIOLA_MODEL_KIDSSIDESHIFT_H
#define STORIOLA_MODEL_KIDSSIDESHIFT_H

#include "foundation/BookEnums.h"
#include "layout/SidePicture.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <functional>

class ProgressHandler;

namespace Velbin {

class KidsBook;
class KidsBookPage;
class KidsPageScriptSession;

// One deletion, move or shift of page sides in a children's spread book under way (made by
// KidsBook::deletePage, movePage and shiftPagesLeft). The pages are loaded into one
// off-screen children's page editor from the last to the first, and each page's script works
// out the page's new sides once it has reported ready: the work goes on from the event loop,
// and nothing waits. Each page takes a few turns of the loop: its script's work, a turn for
// each of its steps, the page's new markup made of it, the next page's load. The pages are
// changed only once every one of them has answered, all in one go and without a web page, so
// that a page that fails stops the shift with no page changed and no side taken out of the
// book. A shift that changed pages marks the book changed; their thumbnails are made again
// when next shown. The shift belongs to its book and goes with it; once finished() is sent it
// deletes itself.
class KidsSideShift : public QObject
{
    Q_OBJECT

public:
    ~KidsSideShift() override;

signals:
    // The work has ended, never inside the call that started it. Not succeeded: it stopped,
    // and the book's console says where and why.
    void finished(bool succeeded);

private:
    friend class KidsBook;

    KidsSideShift(KidsBook* book, ProgressHandler* handler);
    // Shifts the sides from the start side of the page at the start index to the right side
    // of the page at the end index (both in the book), the given content arriving at the end;
    // then follows once every page has been changed.
    void shift(int startIndex, PageSide startSide, int endIndex, const SidePicture& picture,
        const QVariant& elements, std::function<void()> then);
    // Ends the work: finished() follows from the event loop. Only the first end counts. The
    // last step, when given, is taken on the turn that sends finished(), just before it: a
    // change that whoever hears the end must see before the event loop turns again.
    void finish(bool succeeded, std::function<void()> lastStep = nullptr);

    // What a page's step changes, noted until every page has answered.
    struct PageChange
    {
        KidsBookPage* page = nullptr;
        QString styleSheet;
        QString body;
        // The page's markup with that body, and the markup it was made from.
        QString markup;
        QString madeFrom;
        // The picture that arrives on the right side.
        SidePicture rightImage;
        bool stopAtRight = false;
    };

    // Builds the editor the pages are loaded into.
    void openEditor();
    void loadPage();
    void pageLoaded(KidsBookPage* page, bool ready);
    // The script's work on the page loaded, a turn of the event loop for each step: reading
    // both sides and carrying on what leaves the left one, the left side's new text boxes, the
    // right side's, the elements of the pictures the sides are to take, then what that makes
    // of the page noted with the images it is to take.
    void workOnPage();
    void shiftLeftSide();
    void shiftRightSide();
    // Each side that is to take a picture has the element that shows it: the page script
    // makes it again where the author took it out and the page leaves a sound place for it;
    // where it leaves none, the shift stops.
    void placePictures();
    // Why the side's picture has no place on the page loaded, for the author.
    static QString missingPlace(PageSide side, const QString& id, const QString& className);
    void notePageChange();
    // The noted page's new markup, on a turn of its own; then the next page.
    void makePageMarkup();
    void nextPage();
    // The step on a later turn of the event loop, after the window's own events.
    void later(void (KidsSideShift::*step)());
    // Starts the page's change in the editor: its script reads both sides of the page loaded,
    // and what leaves it is carried on. False, with nothing carried on, when the script failed.
    bool beginPageChange(KidsBookPage* page, bool stopAtRight);
    // Stops the shift at the page loaded, with the editor's reason.
    void stopAtLoadedPage();
    // Changes every noted page, from the last to the first, and marks the book changed.
    void applyChanges();
    KidsBookPage* page(int index) const;

    KidsBook* m_book;
    QPointer<ProgressHandler> m_handler;
    KidsPageScriptSession* m_session = nullptr;
    std::function<void()> m_then;
    KidsBookPage* m_first = nullptr;
    PageSide m_startSide = LEFT_PAGE;
    int m_startIndex = 0;
    int m_endIndex = 0;
    // The page at work, loaded into the editor once its script is ready, and how many came
    // before it.
    int m_index = 0;
    KidsBookPage* m_loaded = nullptr;
    int m_pagesDone = 0;
    // The content carried to the page at work.
    SidePicture m_image;
    QVariant m_elements;
    // The change of the page at work, noted once its script's work is done.
    PageChange m_change;
    QList<PageChange> m_changes;
    bool m_ending = false;
    QTimer m_nextStep;
    void (KidsSideShift::*m_step)() = nullptr;
};

} // namespace Velbin

#endif
