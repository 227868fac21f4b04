#ifndef STORIOLA_PACKAGE_TOCDOCUMENT_H
#define STORIOLA_PACKAGE_TOCDOCUMENT_H

#include <QDomDocument>
#include <QString>

class NcxDocument;

// The HTML table-of-contents page of one book, bound to the book's navigation document. The
// page is only read, never written.
class TOCDocument : public QDomDocument
{
public:
    // The navigation document is borrowed: it lives as long as the book that owns both.
    explicit TOCDocument(NcxDocument* ncxDocument);

    // Takes the table-of-contents file a book's metadata names: tocFile relative to
    // bookFolder, or absolute. An empty tocFile keeps the page already taken; the page is
    // then read again, so the document follows the file on disk.
    void setTocFile(const QString& bookFolder, const QString& tocFile);

    QString getTocPagePath() const;
    NcxDocument* getNcxDocument() const;

private:
    void readTocPage();

    NcxDocument* m_ncxDocument;
    QString m_tocPagePath;
};

#endif
