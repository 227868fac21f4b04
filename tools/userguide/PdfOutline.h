#ifndef STORIOLA_TOOLS_USERGUIDE_PDFOUTLINE_H
#define STORIOLA_TOOLS_USERGUIDE_PDFOUTLINE_H

#include <QList>
#include <QRectF>
#include <QString>

// Adds a document outline (the bookmarks a PDF viewer lists beside the pages) and links
// within the document to a PDF file that QPdfWriter wrote, which can do neither. The file is
// changed by an incremental update, as PDF readers expect one: the bytes written stay as they
// are, and the new objects (outline, links), a new catalog naming the outline, the pages'
// link lists and a cross-reference section for them are appended, its trailer pointing back
// to the first one.
//
// Places are given in the coordinates of the page as QPdfWriter paints it: pixels at the
// writer's resolution, from the page's top left corner.
class PdfOutline
{
public:
    // resolution: the writer's dots per inch; pageHeight: the page's height in points.
    PdfOutline(int resolution, double pageHeight);

    // An outline entry under the last entry of the level above (level 1 is the top level),
    // in document order; it shows the page (0-based) from the given height down.
    void addEntry(const QString& title, int level, int page, double top);
    // A link: a click on the area of the page shows the target page from the given height.
    void addLink(int page, const QRectF& area, int targetPage, double targetTop);

    // Appends the update to the file; false, with the reason, when the file is no PDF of the
    // kind QPdfWriter writes (a cross-reference table, a flat page tree) or cannot be written.
    bool writeInto(const QString& path, QString* error) const;

    // A PDF text string: UTF-16 with its byte order mark, in hexadecimal.
    static QByteArray textString(const QString& text);

private:
    struct Entry
    {
        QString title;
        int level;
        int page;
        double top;
    };
    struct Link
    {
        int page;
        QRectF area;
        int targetPage;
        double targetTop;
    };

    double toPoints(double pixels) const;
    QByteArray destination(const QList<int>& pages, int page, double top) const;

    int m_resolution;
    double m_pageHeight;
    QList<Entry> m_entries;
    QList<Link> m_links;
};

#endif
