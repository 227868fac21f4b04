/*
 * A QObject with a page's HTML path and an empty flag that starts true; nothing here clears it.
 */
#include "model/Element.h"

namespace Velbin {

Element::Element(QObject* parent)
    : QObject(parent)
    , m_isEmpty(true)
{ }

QString Element::htmlPath() const
{
    return m_htmlPath;
}

void Element::setHtmlPath(const QString& path)
{
    m_htmlPath = path;
}

bool Element::isEmptyElement() const
{
    return m_isEmpty;
}

} // namespace Velbin
