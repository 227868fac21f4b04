#ifndef STORIOLA_FOUNDATION_CONSOLEMARKUP_H
#define STORIOLA_FOUNDATION_CONSOLEMARKUP_H

#include <QString>

// Mark-up used in console messages.
extern const QString BOLD_OPEN;
extern const QString BOLD_CLOSE;
extern const QString GREEN_FONT_OPEN;
extern const QString GREEN_FONT_CLOSE;

#endif
