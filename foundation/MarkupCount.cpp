#include "foundation/MarkupCount.h"

#include "foundation/DocumentType.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

// Sums and products that stop just past a cap, so that nothing overflows and every count ends
// as soon as it is known to be too large.
class Tally
{
public:
    explicit Tally(qint64 cap)
        : m_cap(qMax<qint64>(0, cap))
    { }

    qint64 sum(qint64 a, qint64 b) const
    {
        return a > m_cap || b > m_cap ? m_cap + 1 : qMin(a + b, m_cap + 1);
    }
    qint64 product(qint64 count, qint64 each) const
    {
        if (count <= 0 || each <= 0)
            return 0;
        return count > (m_cap + 1) / each ? m_cap + 1 : qMin(count * each, m_cap + 1);
    }
    bool beyond(qint64 value) const { return value > m_cap; }
    qint64 over() const { return m_cap + 1; }

private:
    const qint64 m_cap;
};

// The bytes of one UTF-16 unit in UTF-8: a pair of surrogates makes four, two for each.
int utf8Bytes(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80)
        return 1;
    if (u < 0x800 || c.isSurrogate())
        return 2;
    return 3;
}

// A character put in place by an entity or a default, as the program's writers write it:
// those that markup escapes in text or in an attribute's value take their escape, "&quot;" the
// longest. A "<" of an entity's value starts markup, written as it is.
int writtenBytes(QChar c)
{
    switch (c.unicode()) {
    case '>':
        return 4;
    case '&':
        return 5;
    case '"':
    case '\'':
        return 6;
    default:
        return utf8Bytes(c);
    }
}

// Counts what the reader makes of a document whose type declares entities or attribute lists:
// the length of each entity with every entity it uses in place, and what each element takes by
// default, from the document type alone; then the uses and the elements of the rest.
class ExpansionCount
{
public:
    ExpansionCount(const QString& text, const DocumentType& type, qint64 cap, int mark)
        : m_text(text)
        , m_type(type)
        , m_tally(cap)
        , m_mark(mark)
    { }

    MarkupCount::Result count()
    {
        MarkupCount::Result result;
        // The entities first without the defaults of the elements they make, then the
        // defaults, which may hold no entity that makes an element (the rules allow no "<" in
        // an attribute's value), then the entities again with those defaults.
        measureEntities();
        if (!measureDefaults()) {
            result.length = m_tally.over();
            result.uncounted = true;
            result.detail = m_detail;
            return result;
        }
        if (!m_elementDefaults.isEmpty())
            measureEntities();
        // The reader puts every default in place once as it reads the document type.
        m_total = m_tally.sum(MarkupCount::plainLength(m_text, m_mark), m_typeDefaults);
        if (!countBody()) {
            result.length = m_tally.over();
            result.uncounted = true;
            result.detail = m_detail;
            return result;
        }
        result.length = m_total;
        if (m_tally.beyond(m_total))
            explain(&result);
        return result;
    }

private:
    // The resolver of the reading without the document type: every use of a name the
    // document declares, counted, and nothing put in its place.
    class UseCounter : public QXmlStreamEntityResolver
    {
    public:
        explicit UseCounter(ExpansionCount& count)
            : m_count(count)
        { }

        QString resolveUndeclaredEntity(const QString& name) override
        {
            const auto length = m_count.m_lengths.constFind(name);
            if (length != m_count.m_lengths.cend()) {
                ++m_count.m_uses[name];
                m_count.m_total = m_count.m_tally.sum(m_count.m_total, *length);
            }
            // Empty, not null: a null answer leaves the reference to the reader's rules.
            return QString::fromLatin1("", 0);
        }

    private:
        ExpansionCount& m_count;
    };

    // The rest of the document read without its type: the uses of each entity and the
    // elements of each name that takes defaults. False when that reading stops before the
    // end for a reason of its own: the entities put in place could make a reader read on.
    bool countBody()
    {
        if (m_tally.beyond(m_total) || (m_lengths.isEmpty() && m_elementDefaults.isEmpty()))
            return true;
        QXmlStreamReader reader(m_text.mid(m_type.bodyStart()));
        reader.setNamespaceProcessing(false);
        UseCounter counter(*this);
        reader.setEntityResolver(&counter);
        while (!reader.atEnd() && !m_tally.beyond(m_total)) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto given = m_elementDefaults.constFind(reader.qualifiedName().toString());
            if (given != m_elementDefaults.cend()) {
                m_total = m_tally.sum(m_total, *given);
                m_defaultsMade = m_tally.sum(m_defaultsMade, *given);
            }
        }
        if (!reader.hasError() || m_tally.beyond(m_total))
            return true;
        m_detail = QStringLiteral("a document not read to its end without its entities (%1)")
                       .arg(reader.errorString());
        return false;
    }

    // A reference at at in value ("&name;"): the name, and where it ends; a null name when
    // there is none.
    static QString referenceAt(const QString& value, int at, int* end)
    {
        *end = at + 1;
        while (*end < value.size() && !DocumentType::endsName(value.at(*end)))
            ++*end;
        if (*end == at + 1 || *end >= value.size() || value.at(*end) != QLatin1Char(';'))
            return QString();
        return value.mid(at + 1, *end - at - 1);
    }

    bool isInternal(const QString& name) const
    {
        const auto entity = m_type.entities().constFind(name);
        return entity != m_type.entities().cend() && !entity->isNull();
    }

    // What a value makes from at on, once every entity it uses and every default of the
    // elements it makes is in place, added to length; makes tells whether it makes an element.
    // The first internal entity not measured yet and not open stops it, in inner.
    qint64 valueLength(const QString& value, int* at, qint64 length, bool* makes,
        const QSet<QString>& open, QString* inner)
    {
        while (*at < value.size() && !m_tally.beyond(length)) {
            const QChar c = value.at(*at);
            int end = 0;
            const QString referred
                = c == QLatin1Char('&') ? referenceAt(value, *at, &end) : QString();
            if (!referred.isNull()) {
                const auto measured = m_lengths.constFind(referred);
                if (isInternal(referred) && measured == m_lengths.cend()
                    && !open.contains(referred)) {
                    *inner = referred;
                    return length;
                }
                *at = end + 1;
                if (DocumentType::isPredefined(referred))
                    length = m_tally.sum(length, 6);
                else if (measured != m_lengths.cend())
                    length = m_tally.sum(length, *measured);
                else if (!isInternal(referred))
                    length = m_tally.sum(length, referred.size() + 2);
                // An open one closes a cycle, which counts nothing: the reader refuses it.
                *makes = *makes || m_makesElements.value(referred);
                continue;
            }
            if (c == QLatin1Char('<')) {
                *makes = true;
                end = *at + 1;
                while (end < value.size() && !DocumentType::endsName(value.at(end)))
                    ++end;
                length = m_tally.sum(
                    length, m_elementDefaults.value(value.mid(*at + 1, end - *at - 1), 0));
            }
            length = m_tally.sum(length, writtenBytes(c));
            ++*at;
        }
        return length;
    }

    // The length of each internal entity, depth first without recursion.
    void measureEntities()
    {
        m_lengths.clear();
        m_makesElements.clear();
        for (auto entity = m_type.entities().cbegin(); entity != m_type.entities().cend();
             ++entity) {
            if (!entity.value().isNull())
                measure(entity.key());
        }
    }

    void measure(const QString& root)
    {
        struct Part
        {
            QString name;
            int at;
            qint64 length;
            bool makes;
        };
        if (m_lengths.contains(root))
            return;
        QSet<QString> open { root };
        std::vector<Part> parts { { root, 0, 0, false } };
        while (!parts.empty()) {
            Part& part = parts.back();
            const QString value = m_type.entities().value(part.name);
            QString inner;
            part.length = valueLength(value, &part.at, part.length, &part.makes, open, &inner);
            if (!inner.isNull()) {
                open.insert(inner);
                parts.push_back({ inner, 0, 0, false });
                continue;
            }
            const Part done = part;
            m_lengths.insert(done.name, done.length);
            m_makesElements.insert(done.name, done.makes);
            open.remove(done.name);
            parts.pop_back();
            // The outer value goes on at the use that opened it, now measured.
        }
    }

    // What every element of each name takes by default, as written (the name, "=", two
    // quotes and a space beside the value), with the entities of its values in place; false
    // when a value uses an entity that makes an element.
    bool measureDefaults()
    {
        m_typeDefaults = 0;
        m_elementDefaults.clear();
        QHash<QString, qint64> given;
        for (auto element = m_type.defaults().cbegin(); element != m_type.defaults().cend();
             ++element) {
            qint64 each = 0;
            for (const DocumentType::Default& entry : element.value()) {
                int at = 0;
                bool makes = false;
                QString inner;
                const qint64 value = valueLength(entry.value, &at, 0, &makes, {}, &inner);
                if (makes || !inner.isNull()) {
                    m_detail = QStringLiteral("an attribute's default that makes elements");
                    return false;
                }
                m_typeDefaults = m_tally.sum(m_typeDefaults, value);
                each = m_tally.sum(each, m_tally.sum(value, entry.attribute.toUtf8().size() + 4));
            }
            given.insert(element.key(), each);
        }
        m_elementDefaults = given;
        return true;
    }

    void explain(MarkupCount::Result* result) const
    {
        QList<QPair<qint64, QString>> made;
        for (auto use = m_uses.cbegin(); use != m_uses.cend(); ++use) {
            const qint64 each = m_lengths.value(use.key());
            if (each > 0)
                made.append({ m_tally.product(use.value(), each), use.key() });
        }
        std::sort(made.begin(), made.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        const qint64 defaults = m_tally.sum(m_typeDefaults, m_defaultsMade);
        if (defaults > 0 && (made.isEmpty() || defaults >= made.first().first)) {
            result->defaults = true;
            return;
        }
        for (int i = 0; i < made.size() && i < 3; ++i)
            result->entities << made.at(i).second;
    }

    const QString& m_text;
    const DocumentType& m_type;
    const Tally m_tally;
    const int m_mark;
    QHash<QString, qint64> m_lengths;
    QHash<QString, bool> m_makesElements;
    QHash<QString, qint64> m_uses;
    QHash<QString, qint64> m_elementDefaults;
    qint64 m_typeDefaults = 0;
    qint64 m_defaultsMade = 0;
    qint64 m_total = 0;
    QString m_detail;
};

} // namespace

qint64 MarkupCount::plainLength(const QString& text, int mark)
{
    qint64 length = mark;
    for (const QChar c : text)
        length += utf8Bytes(c);
    return length;
}

MarkupCount::Result MarkupCount::of(const QString& text, qint64 cap, int mark)
{
    const Tally tally(cap);
    Result result;
    // Every entity and attribute list is declared by its keyword, written out.
    if (!text.contains(QLatin1String("<!ENTITY")) && !text.contains(QLatin1String("<!ATTLIST"))) {
        result.length = tally.sum(plainLength(text, mark), 0);
        return result;
    }
    const DocumentType type = DocumentType::of(text);
    switch (type.outcome()) {
    case DocumentType::Outcome::None:
        result.length = tally.sum(plainLength(text, mark), 0);
        return result;
    case DocumentType::Outcome::Unread:
        result.length = tally.over();
        result.uncounted = true;
        result.detail = type.detail();
        return result;
    case DocumentType::Outcome::Read:
        break;
    }
    if (type.entities().isEmpty() && type.defaults().isEmpty()) {
        result.length = tally.sum(plainLength(text, mark), 0);
        return result;
    }
    return ExpansionCount(text, type, cap, mark).count();
}
