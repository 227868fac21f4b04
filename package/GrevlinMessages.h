#ifndef STORIOLA_PACKAGE_GREVLINMESSAGES_H
#define STORIOLA_PACKAGE_GREVLINMESSAGES_H

#include <QString>

// What the book compiler runner shows when a build ends.
namespace Velbin {
namespace Grevlin {
extern const QString GREVLIN_SUCCESS_MSG;
extern const QString GREVLIN_FAILED_MSG;
extern const QString GREVLIN_CANCELED_MSG;
} // namespace Grevlin
} // namespace Velbin

#endif
