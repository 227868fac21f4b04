/*
 * Checks manga books only. validate() clears the messages, then for a manga book gathers the
 * findings of validateAndFixPageProperties(). That method walks the pages in order and reverts
 * each page marked as one of a pair that has no partner. It saves the book once at the end if any
 * page changed.
 */
#include "package/FixedLayoutBookValidator.h"

#include "model/BookUtils.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/OPFDocument.h"

namespace Velbin {
namespace Validator {

FixedLayoutBookValidator::FixedLayoutBookValidator(FixedLayoutBook* book)
    : m_book(book)
{ }

QList<ValidationMessage> FixedLayoutBookValidator::validate()
{
    m_messages.clear();
    if (m_book && m_book->getType() == MANGA_BOOK)
        m_messages += validateAndFixPageProperties();
    return m_messages;
}

QList<ValidationMessage> FixedLayoutBookValidator::validateAndFixPageProperties()
{
    QList<ValidationMessage> findings;
    if (!m_book)
        return findings;
    const BookPrimaryWritingMode mode = m_book->getBookMetadata().writingMode;
    const int count = m_book->getPageCount();
    bool changed = false;
    int index = 0;
    while (index < count) {
        Page* page = m_book->getPage(index);
        if (!BookUtils::isPairPagePropertySet(page)) {
            ++index;
            continue;
        }
        Page* next = index + 1 < count ? m_book->getPage(index + 1) : nullptr;
        // A pair found is passed over whole: when pages 0 and 1 form a spread, index goes from 0
        // to 2, so page 1 is never taken as the start of another pair.
        if (BookUtils::isDPS(page, next, mode) || BookUtils::isFacingPages(page, next, mode)) {
            index += 2;
            continue;
        }
        findings << ValidationMessage(page->getName(),
            tr("Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.")
                .arg(OPFDocument::getPagePropertyString(page->pageProperties)));
        page->addPageProperties(0);
        changed = true;
        ++index;
    }
    if (changed)
        m_book->save();
    return findings;
}

} // namespace Validator
} // namespace Velbin
