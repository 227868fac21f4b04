#include "designview/SearchableTextEdit.h"

#include "foundation/ProgramTextDocument.h"

#include <QTextCursor>

SearchableTextEdit::SearchableTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    // The panes show a page's markup and the program's messages, which carry names from the
    // book: nothing in them is loaded from outside the program, and what is pasted or dropped
    // in comes as text.
    setDocument(new ProgramTextDocument(this));
    setAcceptRichText(false);
}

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
