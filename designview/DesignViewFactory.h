#ifndef STORIOLA_DESIGNVIEW_DESIGNVIEWFACTORY_H
#define STORIOLA_DESIGNVIEW_DESIGNVIEWFACTORY_H

#include "foundation/BookEnums.h"

class DesignView;

namespace Velbin {

// Makes the design view that fits a book type.
class DesignViewFactory
{
public:
    // A new view without parent, owned by the caller; null for an unknown type.
    static DesignView* getDesignView(BookType type);
};

} // namespace Velbin

#endif
