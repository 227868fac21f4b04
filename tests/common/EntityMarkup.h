#ifndef STORIOLA_TESTS_COMMON_ENTITYMARKUP_H
#define STORIOLA_TESTS_COMMON_ENTITYMARKUP_H

#include <QByteArray>

// Documents whose one declared entity, "q" (a run of Q), is used many times: a few kilobytes
// of text that read as megabytes. The entity's declaration comes first (after the XML
// declaration that before may start with), then before, the uses and after (before holds the
// start tags the uses go into, after their end tags).
class EntityMarkup
{
public:
    // The document that reads as exactly length characters as the program counts it (the
    // text, and what each use puts in place): as many uses as fit, then plain text to the
    // length.
    static QByteArray readingAs(
        const QByteArray& before, const QByteArray& after, qint64 length, int each = 4000);
    // The entity used that many times.
    static QByteArray usedTimes(
        const QByteArray& before, const QByteArray& after, int uses, int each = 4000);
};

#endif
