#include "foundation/XmlUtils.h"

#include <QString>

namespace Velbin {

void XmlUtils::xmlEncode(QString& text)
{
    // The ampersand goes first, or the entities written below would be escaped again.
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

} // namespace Velbin
