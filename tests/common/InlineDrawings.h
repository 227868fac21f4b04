#ifndef STORIOLA_TESTS_COMMON_INLINEDRAWINGS_H
#define STORIOLA_TESTS_COMMON_INLINEDRAWINGS_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// The ways a page can make a web engine read what no network access manager serves it: an SVG
// drawing given inline (its document type puts a 4,000-character entity in place tens of
// thousands of times, gigabytes once read), by every form a page can name one in, and pages
// of such entities that a frame or an object would show. Each door of the engine (the
// program's views, the table-of-contents copier, the previewer, the compiler) is tried with
// all of them, under a memory ceiling.
class InlineDrawings
{
public:
    struct Form
    {
        QString name;
        // Into the page's head, its body, and after its root element.
        QByteArray head;
        QByteArray body;
        QByteArray after;
        // Files beside the page, by name: a stylesheet the head links ("own.css"), a page
        // a frame names.
        QMap<QString, QByteArray> files;
    };

    // The drawing, its entity used that many times.
    static QByteArray drawing(int uses);
    // As an inline address, its bytes in base64.
    static QByteArray address(int uses);
    static QList<Form> forms();
    // A page of XHTML with the form in it, and a paragraph that reads "Shown".
    static QByteArray page(const Form& form);
};

#endif
