#ifndef STORIOLA_TOOLS_USERGUIDE_GUIDEPAGES_H
#define STORIOLA_TOOLS_USERGUIDE_GUIDEPAGES_H

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextBlock>

class QPagedPaintDevice;
class QTextDocument;
class QTextTable;

// The user guide's text laid out on the pages of a PDF writer, as a reader wants a printed
// guide: a heading never stands alone at the foot of a page, nor a picture apart from its
// caption; the contents list (the document's first table, one row per chapter) shows the
// page of each chapter; every page has its number at its foot. It also tells where each
// heading is and where each row of the contents lies, for the bookmarks and links of the
// PDF (PdfOutline).
class GuidePages
{
public:
    struct Heading
    {
        QString title;
        int level = 0;
        int page = 0; // 0-based
        double top = 0; // from the page's top edge, in the device's pixels
    };
    struct Link
    {
        int page = 0;
        QRectF area; // on the page, in the device's pixels
        int heading = 0; // index into headings()
    };

    // The document is laid out for the device's page size with margins of 2 cm (the margins
    // of QTextDocument::print); the contents rows list the level-2 headings after the table,
    // in order.
    GuidePages(QTextDocument* document, QPagedPaintDevice* device);

    // Lays out and numbers; false, with the reason, when the contents table does not have a
    // row for each chapter.
    bool layOut(QString* error);
    // Paints every page on the device (a painter must not be active on it).
    bool print();

    int pageCount() const;
    QList<Heading> headings() const { return m_headings; }
    QList<Link> links() const { return m_links; }

private:
    double pageHeight() const;
    int pageOf(double y) const;
    double lineTop(const QTextBlock& block, bool last) const;
    bool keepsWithNext(const QTextBlock& block) const;
    bool keepTogether();
    void findHeadings();
    bool fillContents(QString* error);
    QTextTable* contentsTable() const;

    QTextDocument* m_document;
    QPagedPaintDevice* m_device;
    double m_margin;
    QList<Heading> m_headings;
    QList<Link> m_links;
};

#endif
