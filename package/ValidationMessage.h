#ifndef STORIOLA_PACKAGE_VALIDATIONMESSAGE_H
#define STORIOLA_PACKAGE_VALIDATIONMESSAGE_H

#include <QString>

namespace Velbin {
namespace Validator {

// One finding of the check before a build: the page it is about and what was found.
class ValidationMessage
{
public:
    ValidationMessage() = default;
    ValidationMessage(const QString& file, const QString& message);

    QString file;
    QString message;
};

} // namespace Validator
} // namespace Velbin

#endif
