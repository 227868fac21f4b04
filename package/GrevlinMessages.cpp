/*
 * The log lines the book compiler runner writes when a build succeeds, fails or is cancelled.
 */
#include "package/GrevlinMessages.h"

namespace Velbin {
namespace Grevlin {
const QString GREVLIN_SUCCESS_MSG = QStringLiteral("VJ5 Built Successfully.");
const QString GREVLIN_FAILED_MSG = QStringLiteral("Building VJ5 Failed.");
const QString GREVLIN_CANCELED_MSG = QStringLiteral("VJ5 Build Cancelled.");
} // namespace Grevlin
} // namespace Velbin
