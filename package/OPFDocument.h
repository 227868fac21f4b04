#ifndef STORIOLA_PACKAGE_OPFDOCUMENT_H
#define STORIOLA_PACKAGE_OPFDOCUMENT_H

#include "model/CoverImage.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class FileTransaction;

// The OPF 2.0 package of one book, held as a DOM document while the book is open. The object
// is the document itself: other parts may work on it with plain DOM operations.
//
// The package is parsed without namespace processing, so element names are matched literally,
// prefix included, and the first element of a name in document order is the one used. Hrefs
// are given back as the package holds them, relative to the package's folder.
//
// Items are found by id and href, and page references by position and idref, through indexes
// that the functions below keep in step with the manifest and the spine. An index is built
// again when it finds the manifest or spine changed behind it: a new last child, or a found
// element that no longer carries its key there. Other changes to the manifest and spine go
// through these functions.
class OPFDocument : public QObject, public QDomDocument
{
    Q_OBJECT

public:
    explicit OPFDocument(const QString& filePath, QObject* parent = nullptr);

    // Reads the file, or builds the package of a new book when there is none. Runs once. With
    // an opening's cancel, the reading stops once it is set (OpeningSteps), and the package
    // reads as empty.
    bool initialize(const QAtomicInt* cancel = nullptr);
    QString getError() const;
    // Replaces the file by the whole document; false, with the old file intact, on failure
    // and when its reader would refuse it as it is written.
    bool save();
    // The same as part of a save of the book: the package goes to the transaction as a file
    // put in place last, with the removal of files the package no longer names (an old
    // table-of-contents page). False, with nothing staged, for a package that was not read,
    // and for one its reader would refuse as it is written (PackageUtils::writeRefusal), whose
    // reason refusal, when given, receives.
    bool saveInto(FileTransaction& transaction, QString* refusal = nullptr);

    QString getMetadata(const QString& name, bool isMeta) const;
    bool hasMetadata(const QString& name, bool isMeta) const;
    void setMetadata(
        const QString& tag, const QString& text, const QMap<QString, QString>& attributes);
    void setMetadataAsMetaTag(const QString& name, const QString& content);
    void setSource(const QString& source);
    // The Velbin::BookType named by the "book-type" entry, or 3.
    int getBookType() const;

    QString addManifestItem(
        const QString& href, const QString& id, const QString& mediaType, bool update);
    // The first item with the id; an empty id never matches, not even an item without one.
    QDomElement getManifestItem(const QString& id) const;
    QString deleteManifestItem(const QString& path);
    // Every manifest item, in document order.
    QList<QDomElement> manifestItems() const;
    void deleteManifestItemById(const QString& id);

    void addSpineItem(const QString& idref, int pageProperties);
    void deleteSpineItem(const QString& idref);
    void addPage(const QString& path, int pageProperties);
    void deletePage(const QString& path);
    void removeAllPages();
    // Lists the pages (href relative to the package's folder, page-property bits) in the
    // spine in this order, after the table-of-contents page. A page keeps its manifest item
    // and its id; the items of pages no longer listed go. A spine that lists these pages
    // already is left as it is.
    void setPages(const QList<QPair<QString, int>>& pages);
    int getPageCount() const;
    QString getPagePath(int index) const;
    QString getPageProperties(int index) const;
    static QString getPagePropertyString(int pageProperties);
    static int getPagePropertiesFromString(const QString& properties);

    QString getTocPath() const;
    bool isTocPage(int index) const;
    void addTocPage();
    void removeHtmlToc();
    void setToc(const QString& href);

    // Lists the NCX in the manifest and spine and writes the package at once, unless writes
    // are held.
    void setNcx(const QString& href);
    // While held, setNcx only changes the document and leaves the writing to the next save():
    // a new book's package reaches the disk at the book's first save.
    void holdImmediateWrites(bool hold) { m_holdWrites = hold; }
    bool immediateWritesHeld() const { return m_holdWrites; }
    QString getNcxFile() const;

    void setCover(const Velbin::CoverImage& cover);
    Velbin::CoverImage getCover() const;

private:
    bool readFile(const QAtomicInt* cancel);
    void buildTemplate();
    void dropTocPageFromSpine();
    QString opfFolder() const;
    QDomElement firstElement(const QString& name) const;
    QDomElement metaByName(const QString& name) const;
    QDomElement metadataElement(const QString& name, bool isMeta) const;
    QDomElement manifestItemByHref(const QString& href) const;
    QDomElement itemrefAt(int index) const;
    QDomElement itemrefById(const QString& idref) const;
    QDomElement tocReference(const QDomElement& guide) const;
    enum class TocReplacement { None, Unchanged, Repointed };
    TocReplacement replaceTocReference(QDomElement& guide, const QString& href);
    void deleteOldTocFile(const QString& oldHref);
    QString freeGeneratedId() const;
    QString tocItemId() const;

    void ensureIndex() const;
    void rebuildIndex() const;
    void noteLastChildren() const;
    QDomElement indexed(const QHash<QString, QDomElement>& index, const QString& key,
        const QDomElement& parent, const QString& attribute) const;
    void indexItem(const QDomElement& item) const;
    void appendItem(const QDomElement& item);
    void removeItem(QDomElement item);
    void removeItemref(QDomElement itemref);

    QString m_filePath;
    // The package's bytes as last read or written, kept so that the next save writes into
    // their room.
    QByteArray m_bytes;
    QDomElement m_metadata;
    QDomElement m_manifest;
    QDomElement m_spine;
    QString m_error;
    bool m_initialized = false;
    bool m_valid = true;

    // First element in document order per key; empty ids and hrefs are not indexed.
    mutable QHash<QString, QDomElement> m_itemsById;
    mutable QHash<QString, QDomElement> m_itemsByHref;
    mutable QHash<QString, QDomElement> m_itemrefsByIdref;
    mutable QVector<QDomElement> m_itemrefs;
    // Child nodes of the manifest, of every kind.
    mutable int m_manifestNodes = 0;
    mutable QDomNode m_lastManifestNode;
    mutable QDomNode m_lastSpineNode;
    mutable bool m_indexed = false;
    // Keys held by more than one element: removing the first needs a new search.
    mutable QSet<QString> m_sharedKeys;
    bool m_holdWrites = false;
    // Files the package stopped naming, removed when the package is next written.
    QStringList m_pendingRemovals;
};

#endif
