#ifndef STORIOLA_DESIGNVIEW_CSSEDITINGCONTROLLER_H
#define STORIOLA_DESIGNVIEW_CSSEDITINGCONTROLLER_H

#include "designview/CSSEditingData.h"

// What the stylesheet editor's bridge asks: the stylesheet being edited now.
class CSSEditingController
{
public:
    virtual ~CSSEditingController() = default;
    virtual Velbin::CSSEditingData getCurrentCSSData() const = 0;
};

#endif
