/*
 * Each line is cut into tokens by nextToken, and highlightBlock walks them through a small state
 * machine that picks a format for each token and the state for the one after it. The state reached
 * at the line's end is stored as the block state, and the next line starts from it. That is how a
 * comment, an open tag or a quoted value running over several lines keeps its colour.
 */
#include "designview/HTMLHighlighter.h"

namespace {

bool isSpace(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
        || c == QLatin1Char(' ');
}

bool endsWord(QChar c)
{
    return isSpace(c) || c == QLatin1Char('"') || c == QLatin1Char('-') || c == QLatin1Char('/')
        || c == QLatin1Char('<') || c == QLatin1Char('=') || c == QLatin1Char('>');
}

} // namespace

HTMLHighlighter::HTMLHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_commentFormat.setForeground(Qt::green);
    m_commentFormat.setFontItalic(true);
    m_tagFormat.setForeground(Qt::blue);
    m_tagFormat.setFontWeight(QFont::Bold);
    m_attributeFormat.setForeground(Qt::red);
    m_attributeFormat.setFontWeight(QFont::Bold);
    m_valueFormat.setForeground(Qt::darkMagenta);
}

// The order of the checks matters: "-->" and "/>" are tried before the single characters, and
// "<!--" before a plain "<". Every token but END is at least one character long, so the loop in
// highlightBlock always moves on.
HTMLHighlighter::Token HTMLHighlighter::nextToken(const QString& text, int p, int* length)
{
    *length = 0;
    if (p >= text.size())
        return END;
    const QStringRef rest = text.midRef(p);
    const QChar c = text.at(p);
    *length = 1;
    if (isSpace(c))
        return SPACE;
    if (c == QLatin1Char('"'))
        return QUOTE;
    if (rest.startsWith(QLatin1String("-->"))) {
        *length = 3;
        return COMMENT_CLOSE;
    }
    if (rest.startsWith(QLatin1String("/>"))) {
        *length = 2;
        return TAG_CLOSE;
    }
    if (c == QLatin1Char('>'))
        return TAG_CLOSE;
    if (rest.startsWith(QLatin1String("<!--"))) {
        *length = 4;
        return COMMENT_OPEN;
    }
    if (rest.startsWith(QLatin1String("</"))) {
        *length = 2;
        return TAG_OPEN;
    }
    // "<!" that does not open a comment (a doctype, for one) is not a tag: it falls through to the
    // word rule, so "<!DOCTYPE" is one WORD of 9 characters.
    if (c == QLatin1Char('<') && !rest.startsWith(QLatin1String("<!")))
        return TAG_OPEN;
    if (c == QLatin1Char('='))
        return EQUALS;
    // A word runs up to the next word-ending character. For "href=" this gives a WORD of 4, then
    // EQUALS.
    int end = p + 1;
    while (end < text.size() && !endsWord(text.at(end)))
        ++end;
    *length = end - p;
    return WORD;
}

void HTMLHighlighter::highlightBlock(const QString& text)
{
    int state = previousBlockState();
    // The first line has a previous state of -1, and any value outside the enum is treated the
    // same way: the line starts as plain text.
    if (state < TEXT || state > QUOTED_VALUE)
        state = TEXT;
    int position = 0;
    int length = 0;
    for (Token token = nextToken(text, position, &length); token != END;
         position += length, token = nextToken(text, position, &length)) {
        const QTextCharFormat* format = nullptr;
        // A token that the current state does not expect gets no format and drops back to TEXT. A
        // quote right after "<" is one example.
        int next = TEXT;
        switch (state) {
        case TEXT:
            if (token == TAG_OPEN) {
                format = &m_tagFormat;
                next = TAG_NAME;
            } else if (token == COMMENT_OPEN) {
                format = &m_commentFormat;
                next = COMMENT;
            }
            break;
        case COMMENT:
            format = &m_commentFormat;
            // Everything up to "-->" is comment, even across lines and even if it looks like a
            // tag.
            next = token == COMMENT_CLOSE ? TEXT : COMMENT;
            break;
        case TAG_NAME:
            if (token == WORD) {
                format = &m_tagFormat;
                next = INSIDE_TAG;
            } else if (token == SPACE) {
                next = TAG_NAME;
            } else if (token == TAG_CLOSE) {
                // "<>" or "</>" closes at once, and the text after it is plain again.
                format = &m_tagFormat;
            }
            break;
        case INSIDE_TAG:
            if (token == WORD) {
                format = &m_attributeFormat;
                next = INSIDE_TAG;
            } else if (token == EQUALS) {
                format = &m_attributeFormat;
                next = VALUE_EXPECTED;
            } else if (token == SPACE) {
                next = INSIDE_TAG;
            } else if (token == TAG_CLOSE) {
                format = &m_tagFormat;
            }
            break;
        case VALUE_EXPECTED:
            if (token == QUOTE) {
                format = &m_valueFormat;
                next = QUOTED_VALUE;
            } else if (token == WORD) {
                format = &m_valueFormat;
                next = INSIDE_TAG;
            } else if (token == SPACE) {
                next = VALUE_EXPECTED;
            }
            break;
        case QUOTED_VALUE:
            format = &m_valueFormat;
            // Inside quotes every token is value, including spaces and ">", until the closing
            // quote returns to attributes.
            next = token == QUOTE ? INSIDE_TAG : QUOTED_VALUE;
            break;
        }
        if (format)
            setFormat(position, length, *format);
        state = next;
    }
    setCurrentBlockState(state);
}
