/*
 * Writes a console message into a QTextCursor as formatted text without handing it to any mark-up
 * parser. `insert` walks the message one character at a time. It gives a fixed list of tags to
 * `tagAt`, ampersand references to `referenceAt`, and everything else to `Writer` as plain text.
 * `Writer` gathers text into a run and writes that run, with the bold, green and fixed-pitch
 * formatting then in force, whenever a tag changes the formatting and once at the end. Line ends
 * become Unicode line separators, so the whole message stays in the cursor's paragraph.
 */
#include "foundation/ConsoleMarkup.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QTextCharFormat>
#include <QTextCursor>

// `tagAt` compares against these exact strings, so changing one changes which text the console
// treats as formatting.
const QString BOLD_OPEN = QStringLiteral("<b>");
const QString BOLD_CLOSE = QStringLiteral("</b>");
const QString GREEN_FONT_OPEN = QStringLiteral("<font style=\"color:green\">");
const QString GREEN_FONT_CLOSE = QStringLiteral("</font>");

namespace {

// NONE means the '<' starts no known tag and is shown as it is.
enum class Tag { NONE, BOLD, BOLD_END, GREEN, GREEN_END, BREAK, PARAGRAPH, PRE, PRE_END };

// The tags the program's messages are written with, as they write them (letter case aside).
Tag tagAt(const QString& message, int at, int* length)
{
    // No entry is a prefix of another ("<b>" and "<br>" differ at their third character, as do
    // "<p>" and "<pre>"), so at most one entry can match and the order of the table does not
    // matter.
    static const struct
    {
        QString text;
        Tag tag;
    } TAGS[] = {
        { BOLD_OPEN, Tag::BOLD },
        { BOLD_CLOSE, Tag::BOLD_END },
        { GREEN_FONT_OPEN, Tag::GREEN },
        { GREEN_FONT_CLOSE, Tag::GREEN_END },
        { QStringLiteral("<br>"), Tag::BREAK },
        { QStringLiteral("<br/>"), Tag::BREAK },
        { QStringLiteral("<br />"), Tag::BREAK },
        { QStringLiteral("<p>"), Tag::PARAGRAPH },
        { QStringLiteral("</p>"), Tag::PARAGRAPH },
        { QStringLiteral("<pre>"), Tag::PRE },
        { QStringLiteral("</pre>"), Tag::PRE_END },
    };
    for (const auto& known : TAGS) {
        // midRef stops at the end of the message, so a tag cut off there ("<b" at the very end) is
        // shorter than the entry and does not match.
        if (message.midRef(at, known.text.size()).compare(known.text, Qt::CaseInsensitive) == 0) {
            *length = known.text.size();
            return known.tag;
        }
    }
    return Tag::NONE;
}

// The character a reference at `at` ("&lt;", "&#60;", "&#x3c;") stands for, or nothing when
// there is none there: the ampersand is then one of the text's own.
QString referenceAt(const QString& message, int at, int* length)
{
    // A reference may be at most ten characters from '&' to ';': "&#x10FFFF;" has its ';' nine
    // places after the '&' and still fits, while a far-off ';' leaves the ampersand as text.
    const int end = message.indexOf(QLatin1Char(';'), at);
    if (end < 0 || end - at > 10)
        return QString();
    const QStringRef name = message.midRef(at + 1, end - at - 1);
    *length = end - at + 1;
    static const struct
    {
        QLatin1String name;
        QChar character;
    } NAMED[] = {
        { QLatin1String("lt"), QLatin1Char('<') },
        { QLatin1String("gt"), QLatin1Char('>') },
        { QLatin1String("amp"), QLatin1Char('&') },
        { QLatin1String("quot"), QLatin1Char('"') },
        { QLatin1String("apos"), QLatin1Char('\'') },
        { QLatin1String("nbsp"), QChar(QChar::Nbsp) },
    };
    for (const auto& named : NAMED) {
        // Names are compared with letter case, so "&LT;" is not a reference.
        if (name == named.name)
            return QString(named.character);
    }
    if (!name.startsWith(QLatin1Char('#')))
        return QString();
    bool number = false;
    // "#x3c" reads "3c" in base 16 and "#60" reads "60" in base 10; both give 60, the character
    // '<'.
    const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
        ? name.mid(2).toUInt(&number, 16)
        : name.mid(1).toUInt(&number, 10);
    // Zero, values past the Unicode range and surrogate halves stand for no character, so the text
    // keeps its ampersand.
    if (!number || code == 0 || code > 0x10FFFF || QChar::isSurrogate(code))
        return QString();
    return QString::fromUcs4(&code, 1);
}

// The message written piece by piece: each run of text in the formatting its tags give it.
class Writer
{
public:
    // The base format is taken once, so every run is built on the cursor's format as it was when
    // the message began.
    explicit Writer(QTextCursor& cursor)
        : m_cursor(cursor)
        , m_base(cursor.charFormat())
    { }

    void text(const QString& text)
    {
        // Between the parts, in neither's formatting (the run is empty after a tag).
        if (m_breakPending) {
            m_cursor.insertText(QString(QChar(QChar::LineSeparator)), m_base);
            m_breakPending = false;
        }
        m_run += text;
        m_lineStarted = true;
    }

    // A separator in the run takes the current formatting and cancels any pending break. So
    // "a</p><br>b" gives one break between a and b, not two.
    void lineBreak()
    {
        m_run += QChar(QChar::LineSeparator);
        m_lineStarted = false;
        m_breakPending = false;
    }

    // A paragraph or a preformatted part is on lines of its own: what follows it in the
    // message starts a new line.
    void ownLine()
    {
        // A break is owed only after text on the line, so a "<p>" at the start of a message, or
        // "<p><p>", adds no empty line.
        if (m_lineStarted)
            m_breakPending = true;
        m_lineStarted = false;
    }

    void tag(Tag tag)
    {
        // Text before the tag is written first, in the formatting it was gathered under.
        flush();
        switch (tag) {
        case Tag::BOLD:
            ++m_bold;
            break;
        case Tag::BOLD_END:
            // A stray closing tag stops at zero, so it cannot cancel a later opening tag.
            m_bold = qMax(0, m_bold - 1);
            break;
        case Tag::GREEN:
            ++m_green;
            break;
        case Tag::GREEN_END:
            m_green = qMax(0, m_green - 1);
            break;
        case Tag::BREAK:
            lineBreak();
            break;
        case Tag::PARAGRAPH:
            ownLine();
            break;
        case Tag::PRE:
            ownLine();
            ++m_pre;
            break;
        case Tag::PRE_END:
            ownLine();
            m_pre = qMax(0, m_pre - 1);
            break;
        case Tag::NONE:
            break;
        }
    }

    // Called before each tag and at the end; an empty run writes nothing.
    void flush()
    {
        if (m_run.isEmpty())
            return;
        QTextCharFormat format = m_base;
        if (m_bold > 0)
            format.setFontWeight(QFont::Bold);
        if (m_green > 0)
            format.setForeground(QColor(0x00, 0x80, 0x00));
        if (m_pre > 0) {
            format.setFontFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
            format.setFontFixedPitch(true);
        }
        m_cursor.insertText(m_run, format);
        m_run.clear();
    }

private:
    QTextCursor& m_cursor;
    const QTextCharFormat m_base;
    QString m_run;
    // These are counts, not flags: two opening tags need two closing tags before the formatting
    // ends.
    int m_bold = 0;
    int m_green = 0;
    int m_pre = 0;
    bool m_lineStarted = false;
    // Never written by `flush`, so a break still owed at the end of the message (after a final
    // "</p>") is dropped.
    bool m_breakPending = false;
};

} // namespace

void ConsoleMarkup::insert(QTextCursor& cursor, const QString& message)
{
    Writer writer(cursor);
    int at = 0;
    while (at < message.size()) {
        const QChar c = message.at(at);
        // Stays one unless `tagAt` or `referenceAt` matched a longer piece.
        int length = 1;
        if (c == QLatin1Char('<')) {
            const Tag tag = tagAt(message, at, &length);
            if (tag != Tag::NONE)
                writer.tag(tag);
            else
                writer.text(c);
        } else if (c == QLatin1Char('&')) {
            const QString character = referenceAt(message, at, &length);
            if (character.isEmpty())
                length = 1;
            writer.text(character.isEmpty() ? QString(c) : character);
        } else if (c == QLatin1Char('\n')) {
            writer.lineBreak();
        } else if (c != QLatin1Char('\r')) {
            // '\r' is dropped, so "\r\n" makes one break, not two.
            writer.text(c);
        }
        at += length;
    }
    // Writes the last run; without this call, text after the final tag would be lost.
    writer.flush();
}
