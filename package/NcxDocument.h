#ifndef STORIOLA_PACKAGE_NCXDOCUMENT_H
#define STORIOLA_PACKAGE_NCXDOCUMENT_H

#include <QAtomicInt>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>
#include <QVector>

class FileTransaction;
class OPFDocument;

// The NCX 2005-1 navigation file of one book, held as a DOM document: one navigation point
// per page, labelled with the page's name. A book without the file gets one made from the
// embedded template and the package's spine; so does a book whose file cannot be read, and
// that one is written over the unreadable file at the next save.
class NcxDocument : public QDomDocument
{
public:
    // Reads the file, or creates it; the package document is borrowed from the book. With a
    // refusal (why the book does not read its file), the file is not opened at all: the
    // document is made again from the package as for an unreadable file. With an opening's
    // cancel, the reading stops once it is set (OpeningSteps): the document is left empty,
    // made again from nothing, and never written.
    NcxDocument(const QString& filePath, OPFDocument* opfDocument,
        const QString& refusal = QString(), const QAtomicInt* cancel = nullptr);

    QDir getNcxDir() const;
    QString filePath() const { return m_filePath; }
    void removeAllNavPoints();
    void addNavPoint(const QString& src, const QString& label);
    void setWQGenerated(bool generated);
    // Relabels the point whose source, resolved against the NCX folder, ends with the
    // (absolute) page path, letter case included.
    void setTextForContent(const QString& pagePath, const QString& label);
    // The label of the point whose source, as written, ends the (relative) page path,
    // letter case ignored; a null string when none does.
    QString getTextForContent(const QString& pagePath) const;
    // Replaces the file by the whole document; false, with the old file intact, on failure
    // and when its reader would refuse it as it is written.
    bool save();
    // The same as part of a save of the book: the file goes to the transaction, to be put in
    // place at the end of its pass. False, with nothing staged, for a document its reader
    // would refuse as it is written (PackageUtils::writeRefusal), whose reason refusal, when
    // given, receives.
    bool saveInto(FileTransaction& transaction, QString* refusal = nullptr);
    // Why the file could not be read when the document was made again from the package;
    // empty otherwise.
    QString rebuiltBecause() const;

private:
    bool readFile(QString* problem = nullptr, const QAtomicInt* cancel = nullptr);
    void createFromTemplate();
    void rebuildFromPackage(const QString& problem);
    bool isWritable() const;
    void addSpinePages();
    QDomElement contentOf(const QDomElement& navPoint, int index) const;
    void ensureIndex() const;
    void rebuildIndex() const;
    void indexNavPoint(const QDomElement& content, const QDomElement& label, int position) const;

    // A navigation point found by its source: where it stands in document order, and the
    // element of its label's text (the first text element within it).
    struct IndexedPoint
    {
        QDomElement label;
        int position = 0;
    };

    QString m_filePath;
    QDir m_ncxDir;
    QDomElement m_navMap;
    OPFDocument* m_opfDocument;
    bool m_readable = true;
    QString m_rebuiltBecause;

    // The navigation points, counted, and the first of each case-folded source with the
    // lengths those sources have; built again when the navigation map's last child is not
    // the one last seen.
    mutable int m_navPointCount = 0;
    mutable QHash<QString, IndexedPoint> m_pointsBySource;
    mutable QVector<int> m_sourceLengths;
    mutable QDomNode m_lastNavMapNode;
    mutable bool m_indexed = false;
};

#endif
