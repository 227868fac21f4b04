#include "designview/SearchableTextEdit.h"

#include <QTextCursor>

SearchableTextEdit::SearchableTextEdit(QWidget* parent)
    : QTextEdit(parent)
{ }

bool SearchableTextEdit::search(const QString& phrase)
{
    const bool wasReadOnly = isReadOnly();
    if (!wasReadOnly)
        setReadOnly(true);
    // Moving on to the end of the word skips further matches that start inside it.
    moveCursor(m_lastFound ? QTextCursor::EndOfWord : QTextCursor::Start);
    m_lastFound = find(phrase);
    if (!m_lastFound) {
        moveCursor(QTextCursor::Start);
        m_lastFound = find(phrase);
    }
    setReadOnly(wasReadOnly);
    return m_lastFound;
}
