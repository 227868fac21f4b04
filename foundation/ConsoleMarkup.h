#ifndef STORIOLA_FOUNDATION_CONSOLEMARKUP_H
#define STORIOLA_FOUNDATION_CONSOLEMARKUP_H

#include <QString>

class QTextCursor;

// Mark-up used in console messages.
extern const QString BOLD_OPEN;
extern const QString BOLD_CLOSE;
extern const QString GREEN_FONT_OPEN;
extern const QString GREEN_FONT_CLOSE;

// What a console message may say beyond its words. A message is text in which only the
// program's own formatting counts: the bold and the green above, line breaks ("<br>", and "<p>"
// between parts), preformatted output ("<pre>", kept with its line ends and spaces) and the
// character references with which a name is written into a message (QString::toHtmlEscaped,
// and numbered ones). Whatever else looks like mark-up, a page's path with a picture element in
// it or an archive entry named like a tag, is shown as the characters it is: no message is
// ever read by a mark-up parser, so none can name a picture, a stylesheet or an address that
// the console would then load.
class ConsoleMarkup
{
public:
    // Writes the message at the cursor, in the cursor's character format with the message's
    // own formatting over it. Line ends in the message break the line, not the paragraph.
    static void insert(QTextCursor& cursor, const QString& message);
};

#endif
