#include "model/KidsSideShift.h"

#include "foundation/Logger.h"
#include "foundation/ProgressHandler.h"
#include "foundation/WebMemory.h"
#include "layout/KidsBookPageLayout.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/KidsPageScriptSession.h"

#include <memory>

WQ_DECLARE_LOGGER("FixedLayoutBook.KidsBook.KidsSideShift")

namespace Velbin {

namespace {
const QString PAGE_DATA_OBJECT = QStringLiteral("pageData");
const char* const PAGE_DATA_PROPERTY = "data";
} // namespace

KidsSideShift::KidsSideShift(KidsBook* book, ProgressHandler* handler)
    : QObject(book)
    , m_book(book)
    , m_handler(handler)
{
    // A timer, not a queued call: the window's own timers and events take their turns between
    // the steps.
    m_nextStep.setSingleShot(true);
    m_nextStep.setInterval(0);
    connect(&m_nextStep, &QTimer::timeout, this, [this] {
        if (m_step && !m_ending)
            (this->*m_step)();
    });
}

KidsSideShift::~KidsSideShift()
{
    // A shift dropped under way has ended its run too.
    if (m_session)
        Utils::WebMemory::runEnded();
}

void KidsSideShift::shift(int startIndex, PageSide startSide, int endIndex,
    const SidePicture& picture, const QVariant& elements, std::function<void()> then)
{
    m_startIndex = startIndex;
    m_startSide = startSide;
    m_endIndex = endIndex;
    m_index = endIndex;
    m_pagesDone = 0;
    m_image = picture;
    m_elements = elements;
    m_then = std::move(then);
    // A page the program does not read cannot take or give a side: nothing moves.
    for (int index = startIndex; index <= endIndex; ++index) {
        KidsBookPage* through = page(index);
        const QString unread = through ? through->unreadReason() : QString();
        if (!unread.isEmpty()) {
            m_book->reportStoppedShift(through, tr("the page is not read (%1)").arg(unread));
            finish(false);
            return;
        }
    }
    m_first = page(startIndex);
    if (m_handler)
        m_handler->updateMaximum(endIndex - startIndex);
    // The call that starts the shift comes on the turn of the author's choice: the editor is
    // built, and its first page loaded, on turns of their own.
    later(&KidsSideShift::openEditor);
}

void KidsSideShift::openEditor()
{
    // One editor for the whole shift, whose pages come as one run.
    m_session = new KidsPageScriptSession(this);
    Utils::WebMemory::runStarted();
    if (!m_session->isAvailable()) {
        m_book->reportStoppedShift(nullptr, m_session->error());
        finish(false);
        return;
    }
    later(&KidsSideShift::loadPage);
}

void KidsSideShift::loadPage()
{
    KidsBookPage* current = page(m_index);
    if (!current) {
        m_book->reportStoppedShift(nullptr, m_session->error());
        finish(false);
        return;
    }
    m_session->load(current, [this, current](bool ready) { pageLoaded(current, ready); });
}

void KidsSideShift::pageLoaded(KidsBookPage* current, bool ready)
{
    if (!ready) {
        m_book->reportStoppedShift(current, m_session->error());
        finish(false);
        return;
    }
    // The script starts up on the turn that answers: its work on the page takes the next.
    m_loaded = current;
    later(&KidsSideShift::workOnPage);
}

void KidsSideShift::workOnPage()
{
    KidsBookPage* current = m_loaded;
    const bool stopAtRight = current == m_first && m_startSide == RIGHT_PAGE;
    if (!beginPageChange(current, stopAtRight)) {
        stopAtLoadedPage();
        return;
    }
    later(&KidsSideShift::shiftLeftSide);
}

void KidsSideShift::shiftLeftSide()
{
    QVariant none;
    if (!m_change.stopAtRight
        && !m_session->call(QStringLiteral("WQKidsEdit.shiftLeftSide()"), &none)) {
        stopAtLoadedPage();
        return;
    }
    later(&KidsSideShift::shiftRightSide);
}

void KidsSideShift::shiftRightSide()
{
    QVariant none;
    if (!m_session->call(QStringLiteral("WQKidsEdit.shiftRightSide()"), &none)) {
        stopAtLoadedPage();
        return;
    }
    later(&KidsSideShift::placePictures);
}

void KidsSideShift::placePictures()
{
    // The right side takes the picture carried to it; the left side takes the right side's.
    QList<PageSide> pictured;
    if (!m_change.stopAtRight && !m_change.page->getLayout()->sidePicture(RIGHT_PAGE).isEmpty())
        pictured << LEFT_PAGE;
    if (!m_change.rightImage.isEmpty())
        pictured << RIGHT_PAGE;
    for (const PageSide side : qAsConst(pictured)) {
        const LayoutType spread = BOOKLAYOUT_DOUBLEPAGESPREAD;
        const QString id = KidsBookPageLayout::getImageElementId(side, spread);
        const QString className = KidsBookPageLayout::getImageElementClass(side, spread);
        const QString after = side == RIGHT_PAGE
            ? KidsBookPageLayout::getImageElementId(LEFT_PAGE, spread)
            : QString();
        QVariant place;
        if (!m_session->call(QStringLiteral("WQKidsEdit.sidePictureElement('%1', '%2', '%3')")
                                 .arg(id, className, after),
                &place)) {
            stopAtLoadedPage();
            return;
        }
        const QString answer = place.toString();
        if (answer == QLatin1String("made")) {
            // The author took the element out in the page's HTML: the picture needs it back.
            logger().info(QStringLiteral("%1 gets its element %2 again for the picture it takes")
                              .arg(m_change.page->getHTMLPath(), id));
        } else if (answer != QLatin1String("present")) {
            // A picture no view would show must not arrive here: nothing moves.
            m_book->reportStoppedShift(m_loaded, missingPlace(side, id, className));
            finish(false);
            return;
        }
    }
    later(&KidsSideShift::notePageChange);
}

QString KidsSideShift::missingPlace(PageSide side, const QString& id, const QString& className)
{
    const QString reason = side == RIGHT_PAGE
        ? tr("its HTML lacks the element that shows its right side's picture (one with the id "
             "\"%1\" and the class \"%2\") and leaves no sound place to make it")
        : tr("its HTML lacks the element that shows its left side's picture (one with the id "
             "\"%1\" and the class \"%2\") and leaves no sound place to make it");
    return reason.arg(id, className);
}

void KidsSideShift::notePageChange()
{
    if (!m_session->pageContent(&m_change.styleSheet, &m_change.body)) {
        stopAtLoadedPage();
        return;
    }
    m_changes << m_change;
    m_change = PageChange();
    if (m_handler)
        m_handler->updateProgress(m_pagesDone, QString());
    later(&KidsSideShift::makePageMarkup);
}

void KidsSideShift::stopAtLoadedPage()
{
    m_book->reportStoppedShift(m_loaded, m_session->error());
    finish(false);
}

void KidsSideShift::makePageMarkup()
{
    PageChange& change = m_changes.last();
    change.markup = change.page->markupWithBody(change.body);
    change.madeFrom = change.page->getLayout()->editedMarkup();
    later(&KidsSideShift::nextPage);
}

void KidsSideShift::nextPage()
{
    if (m_index > m_startIndex) {
        --m_index;
        ++m_pagesDone;
        loadPage();
        return;
    }
    // The editor is emptied and goes before what follows the shift, and what the pages it
    // loaded left is cleared before the shift tells its end.
    m_session->deleteLater();
    m_session = nullptr;
    Utils::WebMemory::runEnded();
    applyChanges();
    m_then();
}

void KidsSideShift::later(void (KidsSideShift::*step)())
{
    m_step = step;
    m_nextStep.start();
}

bool KidsSideShift::beginPageChange(KidsBookPage* current, bool stopAtRight)
{
    // The script reads the elements that move onto this page's right side from here.
    const auto pageData = std::make_unique<QObject>(m_book);
    pageData->setProperty(PAGE_DATA_PROPERTY, m_elements);
    m_session->publishObject(PAGE_DATA_OBJECT, pageData.get());
    QVariant leftElements;
    const QString call = QStringLiteral("WQKidsEdit.beginShiftPageLeft(%1, %2)")
                             .arg(PAGE_DATA_OBJECT + QLatin1Char('.') + PAGE_DATA_PROPERTY,
                                 stopAtRight ? QStringLiteral("1") : QStringLiteral("0"));
    if (!m_session->call(call, &leftElements))
        return false;
    m_change = PageChange();
    m_change.page = current;
    m_change.rightImage = m_image;
    m_change.stopAtRight = stopAtRight;
    // What leaves this page goes on to the page before it: the left side's text boxes and,
    // unless the shift stops at this page's right side, its image.
    m_elements = leftElements;
    m_image = stopAtRight ? SidePicture() : current->getLayout()->sidePicture(LEFT_PAGE);
    return true;
}

void KidsSideShift::applyChanges()
{
    for (const PageChange& change : qAsConst(m_changes)) {
        KidsBookPage* changed = change.page;
        if (!change.styleSheet.isEmpty())
            changed->setCreatedStyleSheet(change.styleSheet);
        // The markup made for the page, unless the page's own changed since (a body the page
        // refused was told of, and the page keeps its own).
        if (changed->getLayout()->editedMarkup() != change.madeFrom)
            changed->setHTMLBody(change.body);
        else if (!change.markup.isNull())
            changed->setEditedHTML(change.markup);
        m_book->shiftPageLeft(changed, change.rightImage, change.stopAtRight);
        changed->getLayout()->discardThumbnail();
    }
    m_changes.clear();
    // The pages are the book's: until it is saved, the book counts as changed.
    m_book->setBookDirty();
}

void KidsSideShift::finish(bool succeeded, std::function<void()> lastStep)
{
    if (m_ending)
        return;
    m_ending = true;
    QMetaObject::invokeMethod(
        this,
        [this, succeeded, lastStep] {
            if (lastStep)
                lastStep();
            emit finished(succeeded);
            deleteLater();
        },
        Qt::QueuedConnection);
}

KidsBookPage* KidsSideShift::page(int index) const
{
    return index < 0 || index >= m_book->getPageCount()
        ? nullptr
        : qobject_cast<KidsBookPage*>(m_book->getPage(unsigned(index)));
}

} // namespace Velbin
