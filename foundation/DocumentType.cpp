#include "foundation/DocumentType.h"

#include <QStringList>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r');
}

// Whether a character may not be part of a name, as far as the count needs to tell: the rules
// allow fewer, and a name they would not take makes the reader stop.
bool endsAName(QChar c)
{
    static const QString ends = QStringLiteral(">[]()\"'%&;<=/,|?#");
    return isBlank(c) || ends.contains(c);
}

// The entities every reader puts one character in place of, whatever a document declares.
bool isPredefinedName(const QString& name)
{
    return name == QLatin1String("amp") || name == QLatin1String("lt")
        || name == QLatin1String("gt") || name == QLatin1String("apos")
        || name == QLatin1String("quot");
}

class Scanner
{
public:
    using Outcome = DocumentType::Outcome;
    using Default = DocumentType::Default;

    explicit Scanner(const QString& text)
        : m_text(text)
    { }

    // None when the text's prolog holds no document type with an internal subset.
    Outcome read()
    {
        if (!skipProlog() || !at(QLatin1String("<!DOCTYPE")))
            return Outcome::None;
        m_at += 9;
        if (!blank() || name().isEmpty())
            return unread(QStringLiteral("a document type without a name"));
        skipBlanks();
        if (!externalId(false))
            return unread(QStringLiteral("an external identifier it does not read"));
        skipBlanks();
        if (at(QLatin1String(">")))
            return Outcome::None;
        if (!at(QLatin1String("[")))
            return unread(QStringLiteral("a document type it does not read"));
        ++m_at;
        while (m_at < m_text.size()) {
            skipBlanks();
            if (at(QLatin1String("]"))) {
                ++m_at;
                skipBlanks();
                if (!at(QLatin1String(">")))
                    return unread(QStringLiteral("an unfinished document type"));
                m_bodyStart = m_at + 1;
                return Outcome::Read;
            }
            if (!declaration())
                return Outcome::Unread;
        }
        return unread(QStringLiteral("an unfinished document type"));
    }

    // Whether the prolog holds a document type that is not plainly one without an internal
    // subset (a name, an external identifier, ">"): one that cannot be read so counts as one.
    // A prolog that is not finished holds none that a reader reads.
    bool hasSubset()
    {
        if (!skipProlog())
            return false;
        if (!at(QLatin1String("<!DOCTYPE")))
            return false;
        m_at += 9;
        if (!blank() || name().isEmpty())
            return true;
        skipBlanks();
        if (!externalId(false))
            return true;
        skipBlanks();
        return !at(QLatin1String(">"));
    }

    // Past the prolog, at the first element; -1 when the prolog is not finished or something
    // else follows it, -2 when the text ends after it.
    int rootStart()
    {
        if (!skipProlog())
            return -1;
        if (at(QLatin1String("<!DOCTYPE"))) {
            m_at += 9;
            if (!blank() || name().isEmpty())
                return -1;
            skipBlanks();
            if (!externalId(false))
                return -1;
            skipBlanks();
            if (at(QLatin1String("["))) {
                ++m_at;
                for (;;) {
                    skipBlanks();
                    if (m_at >= m_text.size())
                        return -1;
                    if (at(QLatin1String("]")))
                        break;
                    if (!passDeclaration())
                        return -1;
                }
                ++m_at;
                skipBlanks();
            }
            if (!at(QLatin1String(">")))
                return -1;
            ++m_at;
            if (!skipProlog(m_at))
                return -1;
        }
        if (m_at >= m_text.size())
            return -2;
        if (m_at + 1 >= m_text.size() || m_text.at(m_at) != QLatin1Char('<')
            || endsAName(m_text.at(m_at + 1)) || m_text.at(m_at + 1) == QLatin1Char('!'))
            return -1;
        return m_at;
    }

    int bodyStart() const { return m_bodyStart; }
    const QString& detail() const { return m_detail; }
    // Each declared entity's value; an external one's is null (nothing is put in its place).
    const QHash<QString, QString>& entities() const { return m_entities; }
    const QHash<QString, QList<Default>>& defaults() const { return m_defaults; }

private:
    Outcome unread(const QString& why)
    {
        m_detail = why;
        return Outcome::Unread;
    }
    bool fail(const QString& why)
    {
        m_detail = why;
        return false;
    }

    bool at(QLatin1String mark) const { return m_text.midRef(m_at, mark.size()) == mark; }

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
    bool literal(QString* value = nullptr)
    {
        if (m_at >= m_text.size())
            return false;
        const QChar quote = m_text.at(m_at);
        if (quote != QLatin1Char('"') && quote != QLatin1Char('\''))
            return false;
        const int end = m_text.indexOf(quote, m_at + 1);
        if (end < 0)
            return false;
        if (value)
            *value = m_text.mid(m_at + 1, end - m_at - 1);
        m_at = end + 1;
        return true;
    }

    // "SYSTEM" and a literal, or "PUBLIC" and two (the second optional where required is
    // false, as in a notation); true also when there is none.
    bool externalId(bool required, bool* found = nullptr)
    {
        if (found)
            *found = false;
        const bool system = at(QLatin1String("SYSTEM"));
        const bool publicId = at(QLatin1String("PUBLIC"));
        if (!system && !publicId)
            return !required;
        m_at += 6;
        if (!blank() || !literal())
            return false;
        if (found)
            *found = true;
        if (publicId) {
            const int before = m_at;
            if (!blank() || !literal())
                m_at = before;
        }
        return true;
    }

    // Past any one part of an internal subset, as the rules delimit it: a comment, an
    // instruction, a parameter entity's use, or a declaration up to its ">" outside quotes.
    bool passDeclaration()
    {
        if (at(QLatin1String("<!--"))) {
            m_at += 4;
            return past(QLatin1String("-->"));
        }
        if (at(QLatin1String("<?")))
            return past(QLatin1String("?>"));
        if (at(QLatin1String("%"))) {
            return past(QLatin1String(";"));
        }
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

    bool declaration()
    {
        if (at(QLatin1String("<!--"))) {
            m_at += 4;
            return past(QLatin1String("-->")) || fail(QStringLiteral("an unfinished comment"));
        }
        if (at(QLatin1String("<?")))
            return past(QLatin1String("?>")) || fail(QStringLiteral("an unfinished instruction"));
        if (at(QLatin1String("<!ENTITY")))
            return entity();
        if (at(QLatin1String("<!ATTLIST")))
            return attributeList();
        if (at(QLatin1String("<!ELEMENT")))
            return element();
        if (at(QLatin1String("<!NOTATION")))
            return notation();
        if (at(QLatin1String("%")))
            return fail(QStringLiteral("parameter entities"));
        return fail(QStringLiteral("a declaration it does not read"));
    }

    bool entity()
    {
        m_at += 8;
        if (!blank())
            return fail(QStringLiteral("an entity without a name"));
        if (at(QLatin1String("%")))
            return fail(QStringLiteral("parameter entities"));
        const QString entity = name();
        if (entity.isEmpty() || !blank())
            return fail(QStringLiteral("an entity without a name"));
        if (isPredefinedName(entity))
            return fail(QStringLiteral("the predefined entity %1 declared again").arg(entity));
        QString value;
        bool external = false;
        if (literal(&value)) {
            if (!resolveCharacters(&value))
                return false;
        } else if (!externalId(true, &external) || !external) {
            return fail(QStringLiteral("an entity it does not read"));
        } else {
            const int before = m_at;
            if (blank() && at(QLatin1String("NDATA"))) {
                m_at += 5;
                if (!blank() || name().isEmpty())
                    return fail(QStringLiteral("an entity it does not read"));
            } else {
                m_at = before;
            }
        }
        skipBlanks();
        if (!at(QLatin1String(">")))
            return fail(QStringLiteral("an entity it does not read"));
        ++m_at;
        // A name declared again counts with every value it was given: whichever binds, the
        // count is no less.
        QString& held = m_entities[entity];
        if (external)
            return true;
        held = held.isNull() ? value : held + value;
        return true;
    }

    // An entity's value as its declaration makes it: each character reference replaced by
    // its character; a parameter entity's use, which a declaration of the internal subset
    // may not hold, is not read.
    bool resolveCharacters(QString* value)
    {
        if (value->contains(QLatin1Char('%')))
            return fail(QStringLiteral("parameter entities"));
        QString resolved;
        resolved.reserve(value->size());
        for (int i = 0; i < value->size(); ++i) {
            if (value->midRef(i, 2) != QLatin1String("&#")) {
                resolved += value->at(i);
                continue;
            }
            const int end = value->indexOf(QLatin1Char(';'), i);
            if (end < 0)
                return fail(QStringLiteral("a character reference it does not read"));
            const QStringRef digits = value->midRef(i + 2, end - i - 2);
            bool number = false;
            const uint code = digits.startsWith(QLatin1Char('x'))
                ? digits.mid(1).toUInt(&number, 16)
                : digits.toUInt(&number, 10);
            if (!number || code == 0 || code > 0x10ffff)
                return fail(QStringLiteral("a character reference it does not read"));
            resolved += QString::fromUcs4(&code, 1);
            i = end;
        }
        *value = resolved;
        return true;
    }

    bool attributeList()
    {
        m_at += 9;
        if (!blank())
            return fail(QStringLiteral("an attribute list without an element"));
        const QString element = name();
        if (element.isEmpty())
            return fail(QStringLiteral("an attribute list without an element"));
        for (;;) {
            skipBlanks();
            if (at(QLatin1String(">"))) {
                ++m_at;
                return true;
            }
            const QString attribute = name();
            if (attribute.isEmpty() || !blank() || !attributeType() || !blank())
                return fail(QStringLiteral("an attribute list it does not read"));
            if (at(QLatin1String("#REQUIRED"))) {
                m_at += 9;
                continue;
            }
            if (at(QLatin1String("#IMPLIED"))) {
                m_at += 8;
                continue;
            }
            if (at(QLatin1String("#FIXED"))) {
                m_at += 6;
                if (!blank())
                    return fail(QStringLiteral("an attribute list it does not read"));
            }
            QString value;
            if (!literal(&value) || value.contains(QLatin1Char('<')))
                return fail(QStringLiteral("an attribute list it does not read"));
            m_defaults[element].append({ attribute, value });
        }
    }

    bool attributeType()
    {
        if (at(QLatin1String("NOTATION"))) {
            m_at += 8;
            if (!blank())
                return false;
        }
        if (at(QLatin1String("("))) {
            const int end = m_text.indexOf(QLatin1Char(')'), m_at);
            if (end < 0)
                return false;
            const QStringRef names = m_text.midRef(m_at + 1, end - m_at - 1);
            if (names.contains(QLatin1Char('%')) || names.contains(QLatin1Char('"'))
                || names.contains(QLatin1Char('\'')) || names.contains(QLatin1Char('>')))
                return false;
            m_at = end + 1;
            return true;
        }
        static const QStringList types = { QStringLiteral("CDATA"), QStringLiteral("IDREFS"),
            QStringLiteral("IDREF"), QStringLiteral("ID"), QStringLiteral("ENTITY"),
            QStringLiteral("ENTITIES"), QStringLiteral("NMTOKENS"), QStringLiteral("NMTOKEN") };
        return types.contains(name());
    }

    bool element()
    {
        const int end = m_text.indexOf(QLatin1Char('>'), m_at);
        if (end < 0)
            return fail(QStringLiteral("an unfinished element declaration"));
        const QStringRef model = m_text.midRef(m_at, end - m_at);
        if (model.contains(QLatin1Char('%')) || model.contains(QLatin1Char('"'))
            || model.contains(QLatin1Char('\'')) || model.indexOf(QLatin1Char('<'), 1) >= 0)
            return fail(QStringLiteral("an element declaration it does not read"));
        m_at = end + 1;
        return true;
    }

    bool notation()
    {
        m_at += 10;
        if (!blank() || name().isEmpty() || !blank() || !externalId(true))
            return fail(QStringLiteral("a notation it does not read"));
        skipBlanks();
        if (!at(QLatin1String(">")))
            return fail(QStringLiteral("a notation it does not read"));
        ++m_at;
        return true;
    }

    const QString& m_text;
    int m_at = 0;
    int m_bodyStart = 0;
    QString m_detail;
    QHash<QString, QString> m_entities;
    QHash<QString, QList<Default>> m_defaults;
};

} // namespace

DocumentType DocumentType::of(const QString& text)
{
    Scanner scanner(text);
    DocumentType type;
    type.m_outcome = scanner.read();
    type.m_bodyStart = scanner.bodyStart();
    type.m_detail = scanner.detail();
    type.m_entities = scanner.entities();
    type.m_defaults = scanner.defaults();
    return type;
}

bool DocumentType::hasInternalSubset(const QString& text)
{
    return Scanner(text).hasSubset();
}

int DocumentType::rootStart(const QString& text)
{
    return Scanner(text).rootStart();
}

bool DocumentType::isPredefined(const QString& name)
{
    return isPredefinedName(name);
}

bool DocumentType::endsName(QChar c)
{
    return endsAName(c);
}
