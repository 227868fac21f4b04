#ifndef STORIOLA_PACKAGE_TOCDOCUMENT_H
#define STORIOLA_PACKAGE_TOCDOCUMENT_H

#include "model/BookMetadata.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QString>

class NcxDocument;

// The HTML table-of-contents page of one book, bound to the book's navigation document. The
// page is only read, never written.
class TOCDocument : public QDomDocument
{
    Q_DECLARE_TR_FUNCTIONS(TOCDocument)

public:
    // The navigation document is borrowed: it lives as long as the book that owns both.
    explicit TOCDocument(NcxDocument* ncxDocument);
    // Bound to a book: takes a copy of its metadata and the page it names. The page a book's
    // package names (ofThePackage) is read only inside the book folder, links resolved: a page
    // the package leads elsewhere is kept unread, saying so (the author's own choice of a page,
    // which a save copies into the book, may lie anywhere).
    TOCDocument(
        NcxDocument* ncxDocument, const Velbin::BookMetadata& metadata, bool ofThePackage = false);

    // Replaces the copy of the book's metadata and follows its table-of-contents file.
    void setMetadata(const Velbin::BookMetadata& metadata);
    Velbin::BookMetadata getMetadata() const;

    // Takes the table-of-contents file a book's metadata names: tocFile relative to
    // bookFolder, or absolute. An empty tocFile keeps the page already taken; the page is
    // then read again, so the document follows the file on disk.
    void setTocFile(const QString& bookFolder, const QString& tocFile);

    QString getTocPagePath() const;
    NcxDocument* getNcxDocument() const;
    // Why the program does not read the page it took, as a clause (no regular file, larger
    // than a page may be, nested too deep): the page is kept as it is, unread. Empty when it
    // is read, and when there is no such page or it is not well-formed, which only leaves the
    // document empty.
    QString unreadReason() const;

private:
    void readTocPage();

    NcxDocument* m_ncxDocument;
    Velbin::BookMetadata m_metadata;
    QString m_tocPagePath;
    // The page the package names, where it is taken from the package.
    QString m_packagePagePath;
    QString m_bookFolder;
    QString m_unreadReason;
};

#endif
