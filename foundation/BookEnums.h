#ifndef STORIOLA_FOUNDATION_BOOKENUMS_H
#define STORIOLA_FOUNDATION_BOOKENUMS_H

// The book enumerations; their package strings are converted by Velbin::BookMetadata.
namespace Velbin {

// Fixed to int: a record may carry a number that names no kind (from a setting or a
// caller's int), and the code that meets it must be able to read it to refuse it.
enum BookType : int { COMIC_BOOK = 0, KIDS_BOOK = 1, MANGA_BOOK = 2 };

enum BookOrientation { ORIENTATION_PORTRAIT = 0, ORIENTATION_LANDSCAPE = 1, ORIENTATION_NONE = 2 };

enum LayoutType { BOOKLAYOUT_NONE = 0, BOOKLAYOUT_SINGLEPAGE = 1, BOOKLAYOUT_DOUBLEPAGESPREAD = 2 };

enum StartSide { STARTSIDE_LEFT = 0, STARTSIDE_RIGHT = 1 };

// Panel movement times two plus page turn.
enum BookPrimaryWritingMode {
    WRITINGMODE_HORIZONTAL_LR = 0,
    WRITINGMODE_HORIZONTAL_RL = 1,
    WRITINGMODE_VERTICAL_LR = 2,
    WRITINGMODE_VERTICAL_RL = 3
};

enum PageTurnDirection { PAGE_TURN_LEFT_TO_RIGHT = 0, PAGE_TURN_RIGHT_TO_LEFT = 1 };

enum PanelMovementDirection { PANEL_MOVEMENT_HORIZONTAL = 0, PANEL_MOVEMENT_VERTICAL = 1 };

enum PageSide { LEFT_PAGE = 0, RIGHT_PAGE = 1 };

// Bits of a page's page-property value.
enum PageProperty {
    FACING_PAGE_LEFT = 1,
    FACING_PAGE_RIGHT = 2,
    PAGE_SPREAD_LEFT = 4,
    PAGE_SPREAD_RIGHT = 8,
    LAYOUT_BLANK = 16
};

// Where the add-page dialog puts new pages.
enum PAGE_INSERT_POSITION {
    INSERT_AT_CURRENT = 0,
    INSERT_AFTER_CURRENT = 1,
    INSERT_AT_END = 2,
    INSERT_AT_BEGINNING = 3,
    INSERT_BEFORE_PAGE = 4,
    INSERT_AFTER_PAGE = 5,
    INSERT_BETWEEN_SIDES = 6
};

} // namespace Velbin

#endif
