#include "foundation/ConsoleMarkup.h"

const QString BOLD_OPEN = QStringLiteral("<b>");
const QString BOLD_CLOSE = QStringLiteral("</b>");
const QString GREEN_FONT_OPEN = QStringLiteral("<font style=\"color:green\">");
const QString GREEN_FONT_CLOSE = QStringLiteral("</font>");
