#ifndef STORIOLA_DESIGNVIEW_HTMLHIGHLIGHTER_H
#define STORIOLA_DESIGNVIEW_HTMLHIGHLIGHTER_H

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours markup line by line: comments, tag names, attribute names and values. The state at
// a line's end carries comments, tags and quoted values on to the next line.
class HTMLHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit HTMLHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    enum Token {
        TAG_OPEN,
        TAG_CLOSE,
        COMMENT_OPEN,
        COMMENT_CLOSE,
        WORD,
        EQUALS,
        SPACE,
        QUOTE,
        END
    };
    enum State { TEXT, COMMENT, TAG_NAME, INSIDE_TAG, VALUE_EXPECTED, QUOTED_VALUE };

    static Token nextToken(const QString& text, int position, int* length);

    QTextCharFormat m_commentFormat;
    QTextCharFormat m_tagFormat;
    QTextCharFormat m_attributeFormat;
    QTextCharFormat m_valueFormat;
};

#endif
