/*
 * Reads an OPF package file into the lists the compiler works from. load() must come first: it
 * reads and parses the file within the package limits and collects every manifest item, with
 * itemFor() resolving each href to an absolute path inside the book folder. It then builds the
 * spine from those items and finds the guide's table-of-contents page and the cover. The element
 * walks compare local names only and search the whole tree beneath an element, so a "title" or
 * "meta" is found at any depth. problems(), navigationPath() and logFiles() work from what load()
 * left behind.
 */
#include "tools/grevlin/BookPackage.h"
#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"
#include "foundation/PathUtils.h"

#include "package/ArchiveUtils.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>

namespace {
const QString LOG_MEDIA_TYPE = QStringLiteral("marvok/data-log");
const QString DEFAULT_LOG = QStringLiteral("misc/wq_book.log");

QString localName(const QDomElement& element)
{
    // "dc:title" gives "title"; a name with no prefix is returned whole.
    return element.tagName().section(QLatin1Char(':'), -1);
}

// Walks depth-first in document order, leaving out root itself and including matches nested inside
// other matches.
QList<QDomElement> elementsNamed(const QDomElement& root, const QString& name)
{
    QList<QDomElement> found;
    QDomNode node = root.firstChild();
    while (!node.isNull()) {
        const QDomElement element = node.toElement();
        if (!element.isNull()) {
            if (localName(element) == name)
                found << element;
            found << elementsNamed(element, name);
        }
        node = node.nextSibling();
    }
    return found;
}

QDomElement firstNamed(const QDomElement& root, const QString& name)
{
    const QList<QDomElement> found = elementsNamed(root, name);
    return found.isEmpty() ? QDomElement() : found.first();
}
} // namespace

bool BookPackage::load(const QString& opfPath)
{
    m_opfPath = QFileInfo(opfPath).absoluteFilePath();
    m_folder = QFileInfo(m_opfPath).absolutePath();
    // Opening a named pipe waits for a writer for ever.
    if (PathUtils::isSpecialFile(m_opfPath)) {
        m_error = QStringLiteral("Package %1 is not a regular file").arg(opfPath);
        return false;
    }
    // Nor is one read that is larger, or nested deeper, than the program reads a package: the
    // walks below follow its elements down on the stack, and its reading stops at an element
    // nested deeper than markup may be.
    QByteArray bytes;
    QString refusal;
    if (!FileLimits::read(m_opfPath, FileLimits::PACKAGE_BYTES, &bytes, &refusal)) {
        m_error = refusal.isEmpty()
            ? QStringLiteral("Unable to read package %1").arg(opfPath)
            : QStringLiteral("%1 is not packed: %2").arg(QFileInfo(m_opfPath).fileName(), refusal);
        return false;
    }
    QDomDocument document;
    MarkupReader::Problem problem;
    if (!MarkupReader::read(&document, bytes, false, FileLimits::PACKAGE_BYTES, &problem)) {
        m_error = problem.beyondLimits()
            ? QStringLiteral("%1 is not packed: %2")
                  .arg(QFileInfo(m_opfPath).fileName(), problem.message)
            : QStringLiteral("Package %1 is not readable: %2 (line %3)")
                  .arg(opfPath, problem.message)
                  .arg(problem.line);
        return false;
    }
    const QDomElement root = document.documentElement();
    const QDomElement manifest = firstNamed(root, QStringLiteral("manifest"));
    // The manifest may sit anywhere beneath the root; only the root's own name is checked.
    if (localName(root) != QLatin1String("package") || manifest.isNull()) {
        m_error = QStringLiteral("Package %1 has no manifest").arg(opfPath);
        return false;
    }
    // The first such element anywhere in the package; the text is empty when there is none.
    m_title = firstNamed(root, QStringLiteral("title")).text();
    m_language = firstNamed(root, QStringLiteral("language")).text();
    QHash<QString, Item> byId;
    for (const QDomElement& element : elementsNamed(manifest, QStringLiteral("item"))) {
        const Item item = itemFor(element.attribute(QStringLiteral("id")),
            element.attribute(QStringLiteral("href")),
            element.attribute(QStringLiteral("media-type")));
        m_manifest << item;
        // Every item stays in m_manifest, but an id that appears twice resolves to its first item.
        if (!byId.contains(item.id))
            byId.insert(item.id, item);
    }
    // A page is one page of the book however many times the spine names it (by one item or
    // by several that lead to the same file), as the program lists it: packed once, where it
    // comes first.
    QSet<QString> listed;
    QHash<QString, QString> resolved;
    const QDomElement spine = firstNamed(root, QStringLiteral("spine"));
    // The spine's "toc" attribute names an item by id; an unknown id leaves the href empty.
    m_navigationHref = byId.value(spine.attribute(QStringLiteral("toc"))).href;
    for (const QDomElement& element : elementsNamed(spine, QStringLiteral("itemref"))) {
        const QString id = element.attribute(QStringLiteral("idref"));
        if (!byId.contains(id)) {
            m_unknownSpineIds << id;
            continue;
        }
        const Item item = byId.value(id);
        // Each item path is resolved once, and where pathInsideFolder gives a null result the item
        // path itself is the key. For example, ids "c1" and "c1b" that both have href "ch1.xhtml"
        // are listed once, and the second adds one to m_repeatedSpineEntries.
        auto file = resolved.constFind(item.path);
        if (file == resolved.constEnd()) {
            const QString inside = PathUtils::pathInsideFolder(m_folder, item.path);
            file = resolved.insert(item.path, inside.isNull() ? item.path : inside);
        }
        // Items whose href leaves the folder have no path, are never counted as repeats and so are
        // each listed.
        if (!item.path.isEmpty() && listed.contains(file.value())) {
            ++m_repeatedSpineEntries;
            continue;
        }
        listed.insert(file.value());
        m_spine << item;
    }
    // The table-of-contents page, as the program finds it: the "toc" reference of the
    // package's one guide.
    const QList<QDomElement> guides = elementsNamed(root, QStringLiteral("guide"));
    // A package with no guide, or with several, gets no table-of-contents page; otherwise the
    // first reference of type "toc" wins.
    for (const QDomElement& reference : guides.size() == 1
            ? elementsNamed(guides.first(), QStringLiteral("reference"))
            : QList<QDomElement>()) {
        if (reference.attribute(QStringLiteral("type")) == QLatin1String("toc")) {
            m_tocPage = itemFor(QString(), reference.attribute(QStringLiteral("href")),
                QStringLiteral("application/xhtml+xml"));
            break;
        }
    }
    for (const QDomElement& meta : elementsNamed(root, QStringLiteral("meta")))
        if (meta.attribute(QStringLiteral("name")) == QLatin1String("cover")) {
            // An unknown id yields an empty Item, which callers of cover() see as no cover.
            m_cover = byId.value(meta.attribute(QStringLiteral("content")));
            break;
        }
    return true;
}

BookPackage::Item BookPackage::itemFor(
    const QString& id, const QString& href, const QString& mediaType)
{
    Item item { id, href, mediaType, QString() };
    const QUrl url(href);
    // Decoding drops the query, the fragment and percent escapes: "text/ch%201.xhtml#p3" becomes
    // "text/ch 1.xhtml".
    const QString relative = url.path(QUrl::FullyDecoded);
    // An empty href, one with a scheme, or a rooted path keeps an empty path and counts as outside
    // the folder.
    if (href.isEmpty() || !url.isRelative() || relative.startsWith(QLatin1Char('/')))
        return item;
    const QString path = QDir::cleanPath(m_folder + QLatin1Char('/') + relative);
    auto inside = m_insideFolder.constFind(path);
    if (inside == m_insideFolder.constEnd())
        inside = m_insideFolder.insert(
            path, PathUtils::isInsideFolder(m_folder, path) && path != m_folder);
    if (inside.value())
        item.path = path;
    return item;
}

QStringList BookPackage::problems() const
{
    QStringList found;
    // Each file is looked at once, however many items name it.
    QHash<QString, bool> isFile;
    for (const Item& item : m_manifest) {
        if (item.path.isEmpty()) {
            found << QStringLiteral("Error: File outside the book folder: %1").arg(item.href);
            continue;
        }
        auto file = isFile.constFind(item.path);
        // QFileInfo::isFile is false for a folder too, so a folder is reported missing.
        if (file == isFile.constEnd())
            file = isFile.insert(item.path, QFileInfo(item.path).isFile());
        if (!file.value())
            found << QStringLiteral("Error: Missing file: %1").arg(item.href);
    }
    return found;
}

QString BookPackage::navigationPath() const
{
    const QString inside = m_navigationHref.isEmpty()
        ? QString()
        : PathUtils::pathInsideFolder(m_folder, m_navigationHref);
    // A null result, which includes the case of no "toc" item, falls back to toc.ncx in the
    // package's folder.
    return inside.isNull() ? QDir(m_folder).absoluteFilePath(QStringLiteral("toc.ncx")) : inside;
}

QStringList BookPackage::logFiles() const
{
    QStringList logs;
    for (const Item& item : m_manifest)
        if (item.mediaType == LOG_MEDIA_TYPE && !item.path.isEmpty())
            logs << item.path;
    if (logs.isEmpty())
        logs << QDir(m_folder).absoluteFilePath(DEFAULT_LOG);
    return logs;
}
