#ifndef STORIOLA_FOUNDATION_DOCUMENTTYPE_H
#define STORIOLA_FOUNDATION_DOCUMENTTYPE_H

#include <QHash>
#include <QList>
#include <QString>

// The prolog of markup text as the rules of XML read it, before any reader of the toolkit's
// or the web engine's sees it: a byte-order mark, white space, the XML declaration,
// instructions and comments, then the document type with its internal subset (quoted values,
// comments and instructions inside it read as such, so that a "]" or ">" in a value ends
// nothing). The internal subset is read for what a reader would put in place of the text: the
// general entities it declares and the values its attribute lists give by default. What the
// rules do not allow there, and what the program does not read there (parameter entities, one
// of the five predefined entities declared again), makes the reading fail: a document whose
// type is read here is read by every reader with the same declarations.
class DocumentType
{
public:
    enum class Outcome {
        // No document type, or one without an internal subset.
        None,
        // An internal subset, read whole.
        Read,
        // An internal subset that is not read (detail() says why).
        Unread,
    };

    // An attribute's default, as an attribute list declares it.
    struct Default
    {
        QString attribute;
        QString value;
    };

    static DocumentType of(const QString& text);

    Outcome outcome() const { return m_outcome; }
    // Where the rest of the document starts, past the document type (Read).
    int bodyStart() const { return m_bodyStart; }
    // Why an internal subset is not read, for the log.
    const QString& detail() const { return m_detail; }
    // Each declared entity's value, its character references resolved as its declaration
    // resolves them; an external one's is null (nothing is put in place of its uses). A name
    // declared again holds every value it was given, one after the other.
    const QHash<QString, QString>& entities() const { return m_entities; }
    // The defaults each element takes, by the element's name as written.
    const QHash<QString, QList<Default>>& defaults() const { return m_defaults; }

    // Whether the text's prolog holds a document type that is not plainly one without an
    // internal subset (a name, an external identifier, ">"): one that cannot be read so counts
    // as one. A prolog that is not finished holds none a reader reads.
    static bool hasInternalSubset(const QString& text);
    // Where the first element starts, past the prolog; -1 when the prolog is not finished or
    // is followed by anything but an element ("<" and a name), -2 when the text ends after a
    // whole prolog.
    static int rootStart(const QString& text);

    // The entities every reader puts one character in place of, whatever a document declares.
    static bool isPredefined(const QString& name);
    // Whether a character may not be part of a name, as far as the readings here need to
    // tell: the rules allow fewer, and a name they would not take makes the reader stop.
    static bool endsName(QChar c);

private:
    Outcome m_outcome = Outcome::None;
    int m_bodyStart = 0;
    QString m_detail;
    QHash<QString, QString> m_entities;
    QHash<QString, QList<Default>> m_defaults;
};

#endif
