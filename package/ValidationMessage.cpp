/*
 * Builds one pre-build finding from the page it concerns and the text found.
 */
#include "package/ValidationMessage.h"

namespace Velbin {
namespace Validator {

ValidationMessage::ValidationMessage(const QString& file, const QString& message)
    : file(file)
    , message(message)
{ }

} // namespace Validator
} // namespace Velbin
