#ifndef STORIOLA_PACKAGE_FIXEDLAYOUTBOOKVALIDATOR_H
#define STORIOLA_PACKAGE_FIXEDLAYOUTBOOKVALIDATOR_H

#include "package/ValidationMessage.h"

#include <QList>
#include <QObject>

namespace Velbin {

class FixedLayoutBook;

namespace Validator {

// The check of an open book before a build. A manga page whose facing or spread partner is
// missing is turned back into a single page, and the book saved.
class FixedLayoutBookValidator : public QObject
{
    Q_OBJECT

public:
    // The book is borrowed.
    explicit FixedLayoutBookValidator(Velbin::FixedLayoutBook* book);

    QList<ValidationMessage> validate();
    QList<ValidationMessage> validateAndFixPageProperties();

private:
    Velbin::FixedLayoutBook* m_book;
    QList<ValidationMessage> m_messages;
};

} // namespace Validator
} // namespace Velbin

#endif
