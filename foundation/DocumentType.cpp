#include "foundation/DocumentType.h"

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r');
}

// Whether a character may not be part of a name, as far as the prolog's reading needs to tell: the
// rules allow fewer, and a name they would not take makes the reader stop.
bool endsAName(QChar c)
{
    static const QString ends = QStringLiteral(">[]()\"'%&;<=/,|?#");
    return isBlank(c) || ends.contains(c);
}

class Scanner
{
public:
    explicit Scanner(const QString& text)
        : m_text(text)
    { }

    // Whether the prolog holds a document type that is not plainly one without an internal
    // subset (a name, an external identifier, ">"): one that cannot be read so counts as one.
    // A prolog that is not finished holds none that a reader reads.
    bool hasSubset()
    {
        if (!skipProlog() || !atDocumentType())
            return false;
        m_at += 9;
        if (!blank() || name().isEmpty())
            return true;
        skipBlanks();
        if (!externalId())
            return true;
        skipBlanks();
        return !at(QLatin1String(">"));
    }

    // Past the prolog (and the white space after it); -1 when it is not finished.
    int prologEnd()
    {
        if (!skipProlog())
            return -1;
        if (atDocumentType()) {
            m_at += 9;
            if (!blank() || name().isEmpty())
                return -1;
            skipBlanks();
            if (!externalId())
                return -1;
            skipBlanks();
            if (at(QLatin1String("[")) && !passSubset())
                return -1;
            if (!at(QLatin1String(">")))
                return -1;
            ++m_at;
            if (!skipProlog(m_at))
                return -1;
        }
        return m_at;
    }

    // Past the prolog, at the first element; -1 when the prolog is not finished or something
    // else follows it, -2 when the text ends after it.
    int rootStart()
    {
        if (prologEnd() < 0)
            return -1;
        if (m_at >= m_text.size())
            return -2;
        if (m_at + 1 >= m_text.size() || m_text.at(m_at) != QLatin1Char('<')
            || endsAName(m_text.at(m_at + 1)) || m_text.at(m_at + 1) == QLatin1Char('!'))
            return -1;
        return m_at;
    }

private:
    bool at(QLatin1String mark) const { return m_text.midRef(m_at, mark.size()) == mark; }
    bool atDocumentType() const
    {
        return m_text.midRef(m_at, 9).compare(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive) == 0;
    }

    bool blank()
    {
        if (m_at >= m_text.size() || !isBlank(m_text.at(m_at)))
            return false;
        skipBlanks();
        return true;
    }
    void skipBlanks()
    {
        while (m_at < m_text.size() && isBlank(m_text.at(m_at)))
            ++m_at;
    }

    QString name()
    {
        const int start = m_at;
        while (m_at < m_text.size() && !endsAName(m_text.at(m_at)))
            ++m_at;
        return m_text.mid(start, m_at - start);
    }

    // Past what ends at the first mark from here on; false when nothing does.
    bool past(QLatin1String mark)
    {
        const int end = m_text.indexOf(mark, m_at);
        if (end < 0)
            return false;
        m_at = end + mark.size();
        return true;
    }

    // A byte-order mark, white space, the XML declaration, instructions and comments; false
    // when one of them is not finished (a reader reads no further either).
    bool skipProlog(int from = 0)
    {
        m_at = from;
        if (from == 0 && m_at < m_text.size() && m_text.at(m_at) == QChar(0xfeff))
            ++m_at;
        for (;;) {
            skipBlanks();
            if (at(QLatin1String("<!--"))) {
                m_at += 4;
                if (!past(QLatin1String("-->")))
                    return false;
            } else if (at(QLatin1String("<?"))) {
                if (!past(QLatin1String("?>")))
                    return false;
            } else {
                return true;
            }
        }
    }

    // A quoted literal, taken whole; false when it is not there or not closed.
    bool literal()
    {
        if (m_at >= m_text.size())
            return false;
        const QChar quote = m_text.at(m_at);
        if (quote != QLatin1Char('"') && quote != QLatin1Char('\''))
            return false;
        const int end = m_text.indexOf(quote, m_at + 1);
        if (end < 0)
            return false;
        m_at = end + 1;
        return true;
    }

    // "SYSTEM" and a literal, or "PUBLIC" and one or two; true also when there is none.
    bool externalId()
    {
        const bool system = at(QLatin1String("SYSTEM"));
        const bool publicId = at(QLatin1String("PUBLIC"));
        if (!system && !publicId)
            return true;
        m_at += 6;
        if (!blank() || !literal())
            return false;
        if (publicId) {
            const int before = m_at;
            if (!blank() || !literal())
                m_at = before;
        }
        return true;
    }

    // Past the internal subset, from its "[" to the blanks after its "]": each part as the
    // rules delimit it (a comment, an instruction, a parameter entity's use, or a declaration
    // up to its ">" outside quotes); false when it is not finished.
    bool passSubset()
    {
        ++m_at;
        for (;;) {
            skipBlanks();
            if (m_at >= m_text.size())
                return false;
            if (at(QLatin1String("]")))
                break;
            if (!passDeclaration())
                return false;
        }
        ++m_at;
        skipBlanks();
        return true;
    }

    bool passDeclaration()
    {
        if (at(QLatin1String("<!--"))) {
            m_at += 4;
            return past(QLatin1String("-->"));
        }
        if (at(QLatin1String("<?")))
            return past(QLatin1String("?>"));
        if (at(QLatin1String("%")))
            return past(QLatin1String(";"));
        if (!at(QLatin1String("<!")))
            return false;
        for (m_at += 2; m_at < m_text.size();) {
            const QChar c = m_text.at(m_at);
            if (c == QLatin1Char('>')) {
                ++m_at;
                return true;
            }
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                if (!literal())
                    return false;
                continue;
            }
            ++m_at;
        }
        return false;
    }

    const QString& m_text;
    int m_at = 0;
};

} // namespace

bool DocumentType::hasInternalSubset(const QString& text)
{
    return Scanner(text).hasSubset();
}

int DocumentType::rootStart(const QString& text)
{
    return Scanner(text).rootStart();
}

int DocumentType::prologEnd(const QString& text)
{
    Scanner scanner(text);
    const int end = scanner.prologEnd();
    if (end < 0)
        return -1;
    // The white space the reading passed over after the prolog stays in place.
    int at = end;
    while (at > 0 && isBlank(text.at(at - 1)))
        --at;
    return at;
}

bool DocumentType::endsName(QChar c)
{
    return endsAName(c);
}
