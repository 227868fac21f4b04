/*
 * Answers getLinkHref from the implementation's hrefs(): the last matching href, for either form
 * of document.
 */
#include "layout/StyleLinks.h"

namespace Velbin {

StyleLinks::~StyleLinks() = default;

QString StyleLinks::getLinkHref(const QString& attribute, const QString& value) const
{
    const QStringList found = hrefs(attribute, value);
    return found.isEmpty() ? QString() : found.last();
}

} // namespace Velbin
