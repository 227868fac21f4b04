#ifndef STORIOLA_TOOLS_GREVLIN_BOOKPACKAGE_H
#define STORIOLA_TOOLS_GREVLIN_BOOKPACKAGE_H

#include <QHash>
#include <QList>
#include <QStringList>

// The OPF package of the book being compiled: its manifest, spine and the metadata the
// compiled book carries. Element names are compared without their namespace prefix.
class BookPackage
{
public:
    struct Item
    {
        QString id;
        QString href;
        QString mediaType;
        // Absolute path of the file; empty when the href leaves the book folder.
        QString path;
    };

    // False when the package cannot be read; error() says why.
    bool load(const QString& opfPath);
    QString error() const { return m_error; }

    QString opfPath() const { return m_opfPath; }
    QString folder() const { return m_folder; }
    QString title() const { return m_title; }
    QString language() const { return m_language; }
    QList<Item> manifest() const { return m_manifest; }
    // The manifest items of the spine, in reading order, each page once: where the spine
    // names a page again (the same file, by one item or another), it is listed where it comes
    // first.
    QList<Item> spine() const { return m_spine; }
    // How many entries of the spine name a page it lists before them.
    int repeatedSpineEntries() const { return m_repeatedSpineEntries; }
    // Spine references that name no manifest item.
    QStringList unknownSpineIds() const { return m_unknownSpineIds; }
    // The cover image's manifest item; an item without id when the package names none.
    Item cover() const { return m_cover; }
    // The table-of-contents page the package's guide names; an item without a path when it
    // names none, or one outside the book folder.
    Item tocPage() const { return m_tocPage; }

    // Absolute paths of the book's own log files (manifest items of the log's media type, or
    // the default log when the package names none): the author's, never published.
    QStringList logFiles() const;

    // One line per manifest file that is missing or lies outside the book folder.
    QStringList problems() const;

    // The navigation document the program reads with the package: the file the spine's
    // "toc" item names, where it lies inside the book folder, else "toc.ncx" beside the
    // package (which need not exist: the program then makes it).
    QString navigationPath() const;

private:
    Item itemFor(const QString& id, const QString& href, const QString& mediaType);

    QString m_opfPath;
    QString m_folder;
    QString m_error;
    QString m_title;
    QString m_language;
    QString m_navigationHref;
    QList<Item> m_manifest;
    QList<Item> m_spine;
    QStringList m_unknownSpineIds;
    int m_repeatedSpineEntries = 0;
    Item m_cover;
    Item m_tocPage;
    // Whether a path lies inside the book folder, decided once for each path however many
    // items name it.
    QHash<QString, bool> m_insideFolder;
};

#endif
