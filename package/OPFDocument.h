#ifndef STORIOLA_PACKAGE_OPFDOCUMENT_H
#define STORIOLA_PACKAGE_OPFDOCUMENT_H

#include "model/CoverImage.h"

#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QObject>
#include <QString>

// The OPF 2.0 package of one book, held as a DOM document while the book is open. The object
// is the document itself: other parts may work on it with plain DOM operations.
//
// The package is parsed without namespace processing, so element names are matched literally,
// prefix included, and the first element of a name in document order is the one used. Hrefs
// are given back as the package holds them, relative to the package's folder.
class OPFDocument : public QObject, public QDomDocument
{
    Q_OBJECT

public:
    explicit OPFDocument(const QString& filePath, QObject* parent = nullptr);

    // Reads the file, or builds the package of a new book when there is none. Runs once.
    bool initialize();
    QString getError() const;
    // Replaces the file by the whole document; false, with the old file intact, on failure.
    bool save();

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
    QDomElement getManifestItem(const QString& id) const;
    QString deleteManifestItem(const QString& path);
    void deleteManifestItemById(const QString& id);

    void addSpineItem(const QString& idref, int pageProperties);
    void deleteSpineItem(const QString& idref);
    void addPage(const QString& path, int pageProperties);
    void deletePage(const QString& path);
    void removeAllPages();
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
    QString getNcxFile() const;

    void setCover(const Velbin::CoverImage& cover);
    Velbin::CoverImage getCover() const;

private:
    bool readFile();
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

    QString m_filePath;
    QDomElement m_metadata;
    QDomElement m_manifest;
    QDomElement m_spine;
    QString m_error;
    bool m_initialized = false;
    bool m_valid = true;
    bool m_holdWrites = false;
};

#endif
