#ifndef STORIOLA_TESTS_COMMON_ENTITYMARKUP_H
#define STORIOLA_TESTS_COMMON_ENTITYMARKUP_H

#include <QByteArray>
#include <QList>
#include <QString>

// Documents whose one declared entity, "q" (a run of Q), is used many times: a few kilobytes
// of text that read as megabytes. The entity's declaration comes first (after the XML
// declaration that before may start with), then before, the uses and after (before holds the
// start tags the uses go into, after their end tags).
class EntityMarkup
{
public:
    // The document that reads as exactly length bytes as the program counts it (the text as
    // written, its byte-order mark included, and what each use puts in place): as many uses as
    // fit, then plain text to the length.
    static QByteArray readingAs(
        const QByteArray& before, const QByteArray& after, qint64 length, int each = 4000);
    // The entity used that many times.
    static QByteArray usedTimes(
        const QByteArray& before, const QByteArray& after, int uses, int each = 4000);

    // A document in one of the encodings a book's file may come in.
    struct Encoded
    {
        QString name;
        QByteArray bytes;
    };
    // The document (ASCII, without an XML declaration) in every encoding that has taken a
    // count and a reader apart: UTF-8 with and without its mark, UTF-16 in both orders with
    // and without it, Latin-1 and the EBCDIC code page IBM037 named by a declaration written
    // in ASCII (the rest in that encoding), and UTF-8 named by a declaration longer than 200
    // bytes. Each but the first two forms starts with its XML declaration.
    static QList<Encoded> inEveryEncoding(const QByteArray& document);
};

#endif
