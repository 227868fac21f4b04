#ifndef STORIOLA_LAYOUT_SIDEPICTURE_H
#define STORIOLA_LAYOUT_SIDEPICTURE_H

#include "foundation/Refusal.h"

#include <QSize>
#include <QString>

namespace Velbin {

// A side's picture as it goes from one side to another (a change of a spread book's sides,
// Layout::sidePicture): a picture of the book, or one the program does not read, kept as the
// reference the page gives (the file the page names, never read, copied, converted or
// emptied) with why it is not read.
struct SidePicture
{
    QString path;
    Refusal unread;
    // The size the page shows it at; invalid when not known.
    QSize shown;

    bool isEmpty() const { return path.isEmpty(); }
    bool isUnread() const { return !unread.isNull(); }
};

} // namespace Velbin

#endif
