/*
 * Maps a book type to a new design view of its kind, or null when no case matches.
 */
#include "designview/DesignViewFactory.h"

#include "designview/ComicDesignView.h"
#include "designview/KidsBookDesignView.h"
#include "designview/MangaDesignView.h"

namespace Velbin {

DesignView* DesignViewFactory::getDesignView(BookType type)
{
    switch (type) {
    case COMIC_BOOK:
        return new ComicDesignView();
    case KIDS_BOOK:
        return new KidsBookDesignView();
    case MANGA_BOOK:
        return new MangaDesignView();
    }
    // Reached only by a type that none of the cases names.
    return nullptr;
}

} // namespace Velbin
