#include "model/KidsSideShift.h"

#include "foundation/ProgressHandler.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/KidsPageScriptSession.h"

#include <memory>

namespace Velbin {

namespace {
const QString PAGE_DATA_OBJECT = QStringLiteral("pageData");
const char* const PAGE_DATA_PROPERTY = "data";
} // namespace

KidsSideShift::KidsSideShift(KidsBook* book, ProgressHandler* handler)
    : QObject(book)
    , m_book(book)
    , m_handler(handler)
{ }

KidsSideShift::~KidsSideShift() = default;

void KidsSideShift::shift(int startIndex, PageSide startSide, int endIndex,
    const QString& imagePath, const QVariant& elements, std::function<void()> then)
{
    m_startIndex = startIndex;
    m_startSide = startSide;
    m_endIndex = endIndex;
    m_index = endIndex;
    m_step = 0;
    m_image = imagePath;
    m_elements = elements;
    m_then = std::move(then);
    // One editor for the whole shift.
    m_session = new KidsPageScriptSession(this);
    m_first = page(startIndex);
    if (!m_session->isAvailable()) {
        m_book->reportStoppedShift(nullptr, m_session->error());
        finish(false);
        return;
    }
    if (m_handler)
        m_handler->updateMaximum(endIndex - startIndex);
    loadPage();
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
    const bool stopAtRight = current == m_first && m_startSide == RIGHT_PAGE;
    if (!ready || !notePageChange(current, stopAtRight)) {
        m_book->reportStoppedShift(current, m_session->error());
        finish(false);
        return;
    }
    if (m_handler)
        m_handler->updateProgress(m_step, QString());
    if (m_index > m_startIndex) {
        --m_index;
        ++m_step;
        loadPage();
        return;
    }
    // The editor is emptied and goes before what follows the shift.
    m_session->deleteLater();
    m_session = nullptr;
    applyChanges();
    m_then();
}

bool KidsSideShift::notePageChange(KidsBookPage* current, bool stopAtRight)
{
    // The script reads the elements that move onto this page's right side from here.
    const auto pageData = std::make_unique<QObject>(m_book);
    pageData->setProperty(PAGE_DATA_PROPERTY, m_elements);
    m_session->publishObject(PAGE_DATA_OBJECT, pageData.get());
    QVariant leftElements;
    const QString call = QStringLiteral("WQKidsEdit.shiftPageLeft(%1, %2)")
                             .arg(PAGE_DATA_OBJECT + QLatin1Char('.') + PAGE_DATA_PROPERTY,
                                 stopAtRight ? QStringLiteral("1") : QStringLiteral("0"));
    PageChange change;
    if (!m_session->call(call, &leftElements)
        || !m_session->pageContent(&change.styleSheet, &change.body))
        return false;
    change.page = current;
    change.rightImage = m_image;
    change.stopAtRight = stopAtRight;
    m_changes << change;
    // What leaves this page goes on to the page before it: the left side's text boxes and,
    // unless the shift stops at this page's right side, its image.
    m_elements = leftElements;
    m_image = stopAtRight ? QString() : current->getImagePath(LEFT_PAGE);
    return true;
}

void KidsSideShift::applyChanges()
{
    for (const PageChange& change : qAsConst(m_changes)) {
        KidsBookPage* changed = change.page;
        if (!change.styleSheet.isEmpty())
            changed->setCreatedStyleSheet(change.styleSheet);
        changed->setHTMLBody(change.body);
        m_book->shiftPageLeft(changed, change.rightImage, change.stopAtRight);
        changed->updateThumbnail(QString(), QRect());
    }
    m_changes.clear();
    // The pages are the book's: until it is saved, the book counts as changed.
    m_book->setBookDirty();
}

void KidsSideShift::finish(bool succeeded)
{
    if (m_ending)
        return;
    m_ending = true;
    QMetaObject::invokeMethod(
        this,
        [this, succeeded] {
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
