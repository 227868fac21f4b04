/*
 * Holds a book's OPF package as a DOM document and edits its pages, table of contents, navigation
 * file, cover and metadata. initialize reads the file, or builds an empty package when there is
 * none. readFile keeps the metadata, manifest and spine elements and takes the table-of-contents
 * page out of the spine. Items are looked up by id or href, and itemrefs by idref, through hashes
 * rebuilt lazily when the manifest's or spine's last child differs from the one last noted; each
 * answer is checked against the tree before it is trusted. save writes the file at once and
 * saveInto stages it in a transaction; both refuse a package that was not read, and both then
 * delete or stage the old table-of-contents files noted for removal.
 */
#include "package/OPFDocument.h"
#include "foundation/PathUtils.h"

#include "foundation/FileLimits.h"
#include "foundation/FileTransaction.h"
#include "foundation/Logger.h"
#include "foundation/MarkupReader.h"
#include "foundation/QFileUtils.h"
#include "package/OpeningSteps.h"
#include "package/PackageUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

WQ_DECLARE_LOGGER("FixedLayoutBook.OPFDocument")

namespace {
const QString OPF_NAMESPACE = QStringLiteral("http://www.idpf.org/2007/opf");
const QString DC_NAMESPACE = QStringLiteral("http://purl.org/dc/elements/1.1/");

const QString TAG_PACKAGE = QStringLiteral("package");
const QString TAG_METADATA = QStringLiteral("metadata");
const QString TAG_MANIFEST = QStringLiteral("manifest");
const QString TAG_SPINE = QStringLiteral("spine");
const QString TAG_GUIDE = QStringLiteral("guide");
const QString TAG_META = QStringLiteral("meta");
const QString TAG_ITEM = QStringLiteral("item");
const QString TAG_ITEMREF = QStringLiteral("itemref");
const QString TAG_REFERENCE = QStringLiteral("reference");
// Prefixed names: lookups by them compare the tag name as written, prefix included.
const QString TAG_SOURCE = QStringLiteral("dc:source");
const QString TAG_TITLE = QStringLiteral("dc:title");

const QString ATTR_ID = QStringLiteral("id");
const QString ATTR_HREF = QStringLiteral("href");
const QString ATTR_MEDIA_TYPE = QStringLiteral("media-type");
const QString ATTR_IDREF = QStringLiteral("idref");
const QString ATTR_LINEAR = QStringLiteral("linear");
const QString ATTR_PROPERTIES = QStringLiteral("properties");
const QString ATTR_TOC = QStringLiteral("toc");
const QString ATTR_TYPE = QStringLiteral("type");
const QString ATTR_TITLE = QStringLiteral("title");
const QString ATTR_NAME = QStringLiteral("name");
const QString ATTR_CONTENT = QStringLiteral("content");

const QString META_BOOK_TYPE = QStringLiteral("book-type");
const QString META_COVER = QStringLiteral("cover");
const QString BOOK_TYPE_CHILDREN = QStringLiteral("children");
const QString BOOK_TYPE_COMIC = QStringLiteral("comic");

const QString XHTML_MEDIA_TYPE = QStringLiteral("application/xhtml+xml");
const QString NCX_MEDIA_TYPE = QStringLiteral("application/x-dtbncx+xml");
const QString NCX_ID = QStringLiteral("ncx");
const QString TOC_ID = QStringLiteral("toc");
const QString TOC_TITLE = QStringLiteral("Contents");
const QString YES = QStringLiteral("yes");

// Page-property bits and their spine tokens, in the order a written string chooses its one
// pairing token.
struct PropertyToken
{
    int bit;
    const char* token;
};
// The first bit found in this order wins: bits 4 and 1 together write page-spread-left only.
const PropertyToken PAIRING_TOKENS[] = {
    { 4, "page-spread-left" },
    { 8, "page-spread-right" },
    { 1, "facing-page-left" },
    { 2, "facing-page-right" },
};
// Appended after the pairing token, always with a leading space: 16 alone writes " layout-blank".
const PropertyToken BLANK_TOKEN = { 16, "layout-blank" };

// What getBookType returns for a book-type that is neither children (1) nor comic (0), a missing
// entry included.
const int UNKNOWN_BOOK_TYPE = 3;
} // namespace

// Only notes the path: nothing is read until initialize.
OPFDocument::OPFDocument(const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    logger().info(QStringLiteral("Creating OPF document"));
    logger().debug(filePath);
}

// Runs once; a later call returns the first result. A missing file gives an empty package built in
// memory and leaves m_valid as it was; a file that is present but cannot be read sets it false,
// which blocks every later save.
bool OPFDocument::initialize(const QAtomicInt* cancel)
{
    if (m_initialized) {
        logger().warn(QStringLiteral("Already Initialized OPF file."));
        return m_valid;
    }
    logger().info(QStringLiteral("Initializing OPF file"));
    if (QFileInfo::exists(m_filePath))
        m_valid = readFile(cancel);
    else
        buildTemplate();
    m_initialized = true;
    return m_valid;
}

QString OPFDocument::getError() const
{
    return m_error;
}

// Writes the document over the file, then deletes the old table-of-contents files noted by
// deleteOldTocFile. They go only after the new package, which no longer names them, is on disk.
bool OPFDocument::save()
{
    logger().info(QStringLiteral("Saving OPF"));
    logger().debug(m_filePath);
    // A package that could not be read is held as an empty document: writing it would
    // destroy the file the author may still mend by hand.
    if (!m_valid || documentElement().isNull()) {
        logger().error(QStringLiteral("Not saving OPF: the package was not read"));
        return false;
    }
    QString refusal;
    // A refusal text means the bytes would fail the program's own reading; failure with an empty
    // refusal is logged as a failure to open the file.
    if (!PackageUtils::writeDocument(*this, m_filePath, &refusal)) {
        if (refusal.isEmpty())
            logger().error(QStringLiteral("Failed to open OPF for saving"));
        else
            logger().error(QStringLiteral("Not saving OPF %1: %2").arg(m_filePath, refusal));
        return false;
    }
    // A file that cannot be deleted is logged and dropped all the same: the list is emptied either
    // way.
    for (const QString& path : qAsConst(m_pendingRemovals)) {
        if (!QFile::remove(path))
            logger().warn(QStringLiteral("File %1 could not be deleted").arg(path));
    }
    m_pendingRemovals.clear();
    return true;
}

// The transactional form of save: the package bytes and the pending removals are staged, and
// nothing is written here.
bool OPFDocument::saveInto(FileTransaction& transaction, QString* refusal)
{
    logger().info(QStringLiteral("Saving OPF"));
    logger().debug(m_filePath);
    if (!m_valid || documentElement().isNull()) {
        logger().error(QStringLiteral("Not saving OPF: the package was not read"));
        return false;
    }
    // Serialised into m_bytes, the buffer readFile left, which writeRefusal and the transaction
    // then read.
    PackageUtils::documentBytes(*this, &m_bytes);
    // Nor is a package written that the program would not read again: the file stays as it
    // is, and the book keeps its changes, unsaved.
    const QString refused = PackageUtils::writeRefusal(m_bytes);
    if (refusal)
        *refusal = refused;
    if (!refused.isEmpty()) {
        logger().error(QStringLiteral("Not saving OPF %1: %2").arg(m_filePath, refused));
        return false;
    }
    if (!transaction.stage(m_filePath, m_bytes, FileTransaction::Final)) {
        logger().error(QStringLiteral("Failed to open OPF for saving"));
        return false;
    }
    // A file already gone needs no removal; the others go with the pass.
    QStringList pending;
    for (const QString& path : qAsConst(m_pendingRemovals)) {
        if (QFileInfo::exists(path)) {
            transaction.stageRemoval(path);
            pending << path;
        }
    }
    // Only removals actually staged stay pending; a later save drops each one whose file is gone
    // by then.
    m_pendingRemovals = pending;
    return true;
}

// Reads the file within the package size limit, parses it, then measures it as a save would write
// it. On any failure the document is cleared and m_error holds the reason; a stopped reading also
// frees the buffer.
bool OPFDocument::readFile(const QAtomicInt* cancel)
{
    QByteArray data;
    // Opening a named pipe waits for a writer for ever: such a package reads as empty; so
    // does one larger than a package can sensibly be, which is not read at all, and one nested
    // deeper than markup may be, which its reading stops at.
    QString tooLarge;
    FileLimits::read(m_filePath, FileLimits::PACKAGE_BYTES, &data, &tooLarge);
    // A package of tens of thousands of items takes a while to read: an opening that can be
    // stopped looks at its cancel as the reading goes.
    std::function<bool()> stop;
    if (cancel)
        stop = [cancel] { return OpeningSteps::stopBefore(OpeningSteps::Package, cancel); };
    MarkupReader::Problem problem;
    // A too-large file is never parsed; otherwise parsing ends early once stop returns true.
    bool parsed = tooLarge.isEmpty()
        && MarkupReader::read(this, data, false, FileLimits::PACKAGE_BYTES, &problem, stop);
    // The bytes read are the room the saves write the package into: memory already in use,
    // about as large as the package they write.
    m_bytes = data;
    // The index describes whatever document was held before; it is rebuilt on its next use.
    m_indexed = false;
    // A package the program reads is one its saves can write: measured as they write it.
    if (parsed) {
        PackageUtils::documentBytes(*this, &m_bytes);
        if (m_bytes.size() > FileLimits::PACKAGE_BYTES) {
            // The size refusal replaces any parse problem, so the error below reports the written
            // size.
            tooLarge = Refusal::writtenTooLarge(m_bytes.size(), FileLimits::PACKAGE_BYTES).text();
            parsed = false;
        }
    }
    if (parsed) {
        // Later edits go through these handles, which hold the first metadata, manifest and spine
        // in document order.
        m_metadata = firstElement(TAG_METADATA);
        m_manifest = firstElement(TAG_MANIFEST);
        m_spine = firstElement(TAG_SPINE);
    } else if (OpeningSteps::stopped(cancel)) {
        // Nothing more of a package whose opening stopped is wanted.
        clear();
        m_bytes.clear();
        m_error = QStringLiteral("the reading was stopped");
        logger().info(QStringLiteral("Reading the package %1 stopped").arg(m_filePath));
        return false;
    } else {
        // Nothing of a partly parsed package is kept: an unread package reads as empty.
        clear();
        // A size refusal is preferred; then a problem past the markup limits, whose message is
        // used as it stands; otherwise the parse problem with its line and column.
        m_error = !tooLarge.isEmpty() ? tooLarge
            : problem.beyondLimits()  ? problem.message
                                      : tr("OPF parse error: %1 on line %2 at column %3")
                                           .arg(problem.message)
                                           .arg(problem.line)
                                           .arg(problem.column);
        logger().error(m_error);
    }
    // Also runs after a failure, where the cleared document has no guide to take a page from.
    dropTocPageFromSpine();
    return parsed;
}

// An empty OPF 2.0 package whose unique-identifier attribute is a fresh QUuid in its braced string
// form, with empty metadata, manifest and spine; nothing is written to disk here.
void OPFDocument::buildTemplate()
{
    QDomElement package = createElement(TAG_PACKAGE);
    package.setAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    package.setAttribute(QStringLiteral("unique-identifier"), QUuid::createUuid().toString());
    package.setAttribute(QStringLiteral("xmlns"), OPF_NAMESPACE);
    appendChild(package);

    m_metadata = createElement(TAG_METADATA);
    m_metadata.setAttribute(QStringLiteral("xmlns:dc"), DC_NAMESPACE);
    m_metadata.setAttribute(QStringLiteral("xmlns:opf"), OPF_NAMESPACE);
    package.appendChild(m_metadata);
    m_manifest = createElement(TAG_MANIFEST);
    package.appendChild(m_manifest);
    m_spine = createElement(TAG_SPINE);
    package.appendChild(m_spine);
}

// The spine in memory lists the pages only, so that page indices count pages; every save
// puts the table-of-contents page back first (addTocPage).
void OPFDocument::dropTocPageFromSpine()
{
    const QString tocHref = getTocPath();
    if (tocHref.isEmpty())
        return;
    // The page is found through its manifest item: the guide names its href, and the spine names
    // the item's id.
    const QDomElement item = manifestItemByHref(tocHref);
    if (item.isNull())
        return;
    QDomElement itemref = itemrefById(item.attribute(ATTR_ID));
    if (!itemref.isNull())
        removeItemref(itemref);
}

// The absolute folder of the package file; manifest hrefs are relative to it.
QString OPFDocument::opfFolder() const
{
    return QFileInfo(m_filePath).absolutePath();
}

// The first element of the name in document order anywhere in the package, not only among the
// package element's children.
QDomElement OPFDocument::firstElement(const QString& name) const
{
    return elementsByTagName(name).item(0).toElement();
}

QDomElement OPFDocument::metaByName(const QString& name) const
{
    return PackageUtils::childByAttribute(m_metadata, TAG_META, ATTR_NAME, name);
}

// A meta entry is found by its name attribute, any other entry by its tag: the first such entry in
// document order within the metadata.
QDomElement OPFDocument::metadataElement(const QString& name, bool isMeta) const
{
    if (isMeta)
        return metaByName(name);
    if (m_metadata.isNull())
        return QDomElement();
    return m_metadata.elementsByTagName(name).item(0).toElement();
}

QString OPFDocument::getMetadata(const QString& name, bool isMeta) const
{
    const QDomElement element = metadataElement(name, isMeta);
    if (element.isNull())
        return QString();
    // A present entry never reads as null, even when it holds no value.
    const QDomNode first = element.firstChild();
    // A meta entry's value is its content attribute. Another entry's value is its first child when
    // that child is text, so an entry that begins with an element child reads as empty.
    const QString value = isMeta ? element.attribute(ATTR_CONTENT)
                                 : (first.isText() ? first.nodeValue() : QString());
    return value.isNull() ? QStringLiteral("") : value;
}

bool OPFDocument::hasMetadata(const QString& name, bool isMeta) const
{
    return !metadataElement(name, isMeta).isNull();
}

// Meta entries are matched by their name attribute; any other tag reuses its first entry. New text
// is appended, so on a meta entry found again it follows any text already there, while another
// entry loses its leading text first. For example, an empty text on dc:title clears the title's
// value. The given attributes are set over existing ones.
void OPFDocument::setMetadata(
    const QString& tag, const QString& text, const QMap<QString, QString>& attributes)
{
    if (m_metadata.isNull())
        return;
    QDomElement element;
    if (tag == TAG_META) {
        element = metaByName(attributes.value(ATTR_NAME));
    } else {
        element = metadataElement(tag, false);
        if (!element.isNull() && element.firstChild().isText())
            element.removeChild(element.firstChild());
    }
    if (element.isNull()) {
        element = createElement(tag);
        m_metadata.appendChild(element);
    }
    if (!text.isEmpty())
        element.appendChild(createTextNode(text));
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        element.setAttribute(it.key(), it.value());
}

void OPFDocument::setMetadataAsMetaTag(const QString& name, const QString& content)
{
    QMap<QString, QString> attributes;
    attributes.insert(ATTR_NAME, name);
    attributes.insert(ATTR_CONTENT, content);
    setMetadata(TAG_META, QString(), attributes);
}

// Leaves exactly one dc:source, holding the given text, as the last child of dc:title's parent.
// Without a dc:title, every source entry is removed and none is added.
void OPFDocument::setSource(const QString& source)
{
    if (m_metadata.isNull())
        return;
    QList<QDomElement> sources;
    const QDomNodeList found = m_metadata.elementsByTagName(TAG_SOURCE);
    for (int i = 0; i < found.count(); ++i)
        sources.append(found.item(i).toElement());
    const QDomElement title = metadataElement(TAG_TITLE, false);
    // The one entry that already holds this history stays where it is: an unchanged book
    // saved again writes the same package.
    if (sources.size() == 1 && !title.isNull() && sources.first().parentNode() == title.parentNode()
        && sources.first().childNodes().count() == 1 && sources.first().firstChild().isText()
        && sources.first().firstChild().nodeValue() == source)
        return;
    // Every existing source goes, wherever it stood, so a later call never finds two of them.
    for (QDomElement& element : sources)
        element.parentNode().removeChild(element);

    if (title.isNull()) {
        logger().warn(QStringLiteral("Cannot stamp source! dc:title not found!"));
        return;
    }
    QDomElement element = createElement(TAG_SOURCE);
    element.appendChild(createTextNode(source));
    // Appended after all other children of the title's parent, so a changed source moves to the
    // end.
    title.parentNode().appendChild(element);
}

int OPFDocument::getBookType() const
{
    const QString type = getMetadata(META_BOOK_TYPE, true);
    if (type == BOOK_TYPE_CHILDREN)
        return 1;
    if (type == BOOK_TYPE_COMIC)
        return 0;
    return UNKNOWN_BOOK_TYPE;
}

// Returns the id of the item that lists href. An item already listing href wins, and its media
// type stays as it is. Otherwise an item holding the asked id is repointed when update is set, or
// a new item is appended under id or a generated one. An empty string means nothing was added: an
// empty href, no manifest, or an id held elsewhere without update. For example, ("p1.xhtml",
// "toc", type, true) while "toc" lists "old.xhtml" repoints that item and returns "toc".
QString OPFDocument::addManifestItem(
    const QString& href, const QString& id, const QString& mediaType, bool update)
{
    if (href.isEmpty() || m_manifest.isNull())
        return QString();
    const QDomElement listed = manifestItemByHref(href);
    if (!listed.isNull())
        return listed.attribute(ATTR_ID);
    if (!id.isEmpty()) {
        QDomElement existing = getManifestItem(id);
        if (!existing.isNull()) {
            if (!update) {
                logger().error(QStringLiteral("ID clash while adding manifest item: ") + id);
                return QString();
            }
            existing.setAttribute(ATTR_HREF, href);
            existing.setAttribute(ATTR_MEDIA_TYPE, mediaType);
            // The href index still maps the old href to this element, so the whole index is marked
            // stale.
            m_indexed = false;
            return id;
        }
    }
    const QString newId = id.isEmpty() ? freeGeneratedId() : id;
    QDomElement item = createElement(TAG_ITEM);
    item.setAttribute(ATTR_ID, newId);
    item.setAttribute(ATTR_HREF, href);
    item.setAttribute(ATTR_MEDIA_TYPE, mediaType);
    appendItem(item);
    return newId;
}

// "item-" and the manifest's child count; the page items that own such ids are all removed
// before the pages are listed again, so the count is normally free. When an item that stays
// holds it, the next free number is taken.
QString OPFDocument::freeGeneratedId() const
{
    ensureIndex();
    // Counts up from the manifest's number of child nodes, every node and not only items. With
    // three nodes and item-3 held, item-4 is tried next and returned if it is free.
    for (int number = m_manifestNodes;; ++number) {
        const QString id = QStringLiteral("item-%1").arg(number);
        if (getManifestItem(id).isNull())
            return id;
    }
}

QDomElement OPFDocument::getManifestItem(const QString& id) const
{
    if (id.isEmpty())
        return QDomElement();
    return indexed(m_itemsById, id, m_manifest, ATTR_ID);
}

// An empty href names no file: an item without one is never found by it.
QDomElement OPFDocument::manifestItemByHref(const QString& href) const
{
    if (href.isEmpty())
        return QDomElement();
    return indexed(m_itemsByHref, href, m_manifest, ATTR_HREF);
}

// The last-child check catches DOM edits made at the ends of the manifest or spine behind the
// index. An edit elsewhere is caught later, when indexed checks the element it finds.
void OPFDocument::ensureIndex() const
{
    if (m_indexed && m_manifest.lastChild() == m_lastManifestNode
        && m_spine.lastChild() == m_lastSpineNode)
        return;
    rebuildIndex();
}

// The first item or itemref of each key wins. A key seen twice goes into m_sharedKeys, so that a
// later removal knows a second holder may take its place.
void OPFDocument::rebuildIndex() const
{
    m_itemsById.clear();
    m_itemsByHref.clear();
    m_itemrefsByIdref.clear();
    m_itemrefs.clear();
    m_sharedKeys.clear();
    m_manifestNodes = 0;
    for (QDomNode node = m_manifest.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // Every child node is counted, so freeGeneratedId starts past whitespace and comments as
        // well.
        ++m_manifestNodes;
        const QDomElement item = node.toElement();
        if (!item.isNull() && item.tagName() == TAG_ITEM)
            indexItem(item);
    }
    // Only itemrefs directly under the spine are indexed and counted as pages.
    for (QDomElement itemref = m_spine.firstChildElement(TAG_ITEMREF); !itemref.isNull();
         itemref = itemref.nextSiblingElement(TAG_ITEMREF)) {
        const QString idref = itemref.attribute(ATTR_IDREF);
        if (m_itemrefsByIdref.contains(idref))
            m_sharedKeys.insert(idref);
        else
            m_itemrefsByIdref.insert(idref, itemref);
        m_itemrefs.append(itemref);
    }
    m_indexed = true;
    noteLastChildren();
}

void OPFDocument::noteLastChildren() const
{
    m_lastManifestNode = m_manifest.lastChild();
    m_lastSpineNode = m_spine.lastChild();
}

// The indexed element of the key, checked to still be a child of the parent carrying the key;
// when it is not, the index is built again and asked once more.
QDomElement OPFDocument::indexed(const QHash<QString, QDomElement>& index, const QString& key,
    const QDomElement& parent, const QString& attribute) const
{
    // An element that left its parent, or whose key attribute changed since indexing, triggers one
    // full rebuild; the rebuilt answer is returned unchecked.
    ensureIndex();
    const QDomElement element = index.value(key);
    if (element.isNull() || (element.parentNode() == parent && element.attribute(attribute) == key))
        return element;
    rebuildIndex();
    return index.value(key);
}

void OPFDocument::indexItem(const QDomElement& item) const
{
    // Each item is indexed by id and by href alike; an empty key is not indexed.
    for (const QString* attribute : { &ATTR_ID, &ATTR_HREF }) {
        QHash<QString, QDomElement>& index = attribute == &ATTR_ID ? m_itemsById : m_itemsByHref;
        const QString key = item.attribute(*attribute);
        if (key.isEmpty())
            continue;
        if (index.contains(key))
            m_sharedKeys.insert(key);
        else
            index.insert(key, item);
    }
}

void OPFDocument::appendItem(const QDomElement& item)
{
    // Brings the index up to date before the incremental update; noteLastChildren then marks it
    // current with the new child as the last one.
    ensureIndex();
    m_manifest.appendChild(item);
    ++m_manifestNodes;
    indexItem(item);
    noteLastChildren();
}

void OPFDocument::removeItem(QDomElement item)
{
    ensureIndex();
    // removeChild returns a null node when item is not a child of the manifest: nothing changes
    // then.
    if (m_manifest.removeChild(item).isNull())
        return;
    --m_manifestNodes;
    for (const QString* attribute : { &ATTR_ID, &ATTR_HREF }) {
        QHash<QString, QDomElement>& index = attribute == &ATTR_ID ? m_itemsById : m_itemsByHref;
        const QString key = item.attribute(*attribute);
        // Only the indexed holder of a key is dropped; a later item sharing the key was never in
        // the index.
        if (index.value(key) != item)
            continue;
        index.remove(key);
        // A later item with the same key is now the first: only a new search finds it.
        if (m_sharedKeys.contains(key))
            m_indexed = false;
    }
    noteLastChildren();
}

void OPFDocument::removeItemref(QDomElement itemref)
{
    ensureIndex();
    if (m_spine.removeChild(itemref).isNull())
        return;
    // QDomElement compares by node, so this removes that itemref's own entry.
    m_itemrefs.removeOne(itemref);
    const QString idref = itemref.attribute(ATTR_IDREF);
    if (m_itemrefsByIdref.value(idref) == itemref) {
        m_itemrefsByIdref.remove(idref);
        if (m_sharedKeys.contains(idref))
            m_indexed = false;
    }
    noteLastChildren();
}

QList<QDomElement> OPFDocument::manifestItems() const
{
    return PackageUtils::childElements(m_manifest, TAG_ITEM);
}

// Takes a path that is either relative to the package folder or absolute, removes the manifest
// item listing it and returns that item's id. The result is null when the path lies outside the
// folder or no item lists it; the file itself stays on disk. For example, /b/OEBPS/p1.xhtml with
// the package in /b/OEBPS is looked up as p1.xhtml.
QString OPFDocument::deleteManifestItem(const QString& path)
{
    const QString folder = opfFolder();
    const QString relative
        = QDir::cleanPath(QDir::isRelativePath(path) ? path : QDir(folder).relativeFilePath(path));
    // Only files of this book are ever taken out of its package.
    if (PathUtils::pathInsideFolder(folder, relative).isNull()) {
        logger().warn(
            QStringLiteral("%1 is outside the book folder; manifest unchanged").arg(path));
        return QString();
    }
    // The cleaned path is compared with the href as written, so an item written as ./p1.xhtml is
    // not found.
    QDomElement item = manifestItemByHref(relative);
    if (item.isNull())
        return QString();
    removeItem(item);
    return item.attribute(ATTR_ID);
}

void OPFDocument::deleteManifestItemById(const QString& id)
{
    QDomElement item = getManifestItem(id);
    if (item.isNull()) {
        logger().warn(QStringLiteral("No manifest item found with id %1").arg(id));
        return;
    }
    removeItem(item);
}

// Appends a linear itemref. Properties are written only for bits that give a token: bit 32 alone
// writes none.
void OPFDocument::addSpineItem(const QString& idref, int pageProperties)
{
    if (idref.isEmpty() || m_spine.isNull())
        return;
    QDomElement itemref = createElement(TAG_ITEMREF);
    itemref.setAttribute(ATTR_IDREF, idref);
    itemref.setAttribute(ATTR_LINEAR, YES);
    const QString properties = getPagePropertyString(pageProperties);
    if (pageProperties != 0 && !properties.isEmpty())
        itemref.setAttribute(ATTR_PROPERTIES, properties);
    // The index is brought up to date first, so that the incremental update below applies to a
    // current index.
    ensureIndex();
    m_spine.appendChild(itemref);
    m_itemrefs.append(itemref);
    if (m_itemrefsByIdref.contains(idref))
        m_sharedKeys.insert(idref);
    else
        m_itemrefsByIdref.insert(idref, itemref);
    noteLastChildren();
}

void OPFDocument::deleteSpineItem(const QString& idref)
{
    QDomElement itemref = itemrefById(idref);
    if (!itemref.isNull())
        removeItemref(itemref);
}

// An href already listed reuses its item's id, so a page added twice gets two itemrefs to one
// item.
void OPFDocument::addPage(const QString& path, int pageProperties)
{
    const QString id = addManifestItem(path, QString(), XHTML_MEDIA_TYPE, false);
    addSpineItem(id, pageProperties);
}

void OPFDocument::deletePage(const QString& path)
{
    // Only the first itemref of the returned id is removed.
    const QString id = deleteManifestItem(path);
    if (!id.isNull())
        deleteSpineItem(id);
}

// Removes every itemref and the manifest item each names, except the table-of-contents item; that
// item stays, but its itemref goes as well.
void OPFDocument::removeAllPages()
{
    if (!m_spine.hasChildNodes())
        return;
    ensureIndex();
    const QString tocId = tocItemId();
    // A copy: deleteManifestItemById may rebuild the index and replace m_itemrefs.
    const QVector<QDomElement> itemrefs = m_itemrefs;
    // The items go first, while the index still matches the spine.
    for (int index = itemrefs.size() - 1; index >= 0; --index) {
        const QString idref = itemrefs.at(index).attribute(ATTR_IDREF);
        if (!idref.isEmpty() && idref != tocId)
            deleteManifestItemById(idref);
    }
    for (int index = itemrefs.size() - 1; index >= 0; --index) {
        QDomElement itemref = itemrefs.at(index);
        if (m_spine.removeChild(itemref).isNull()) {
            logger().info(QStringLiteral("Node not delete from spine(id:%1)")
                              .arg(itemref.attribute(ATTR_IDREF)));
        }
    }
    m_itemrefs.clear();
    m_itemrefsByIdref.clear();
    noteLastChildren();
}

// Makes the spine the table-of-contents itemref, when the guide names an item, followed by the
// given pages in order, each a path and property bits. A spine that already matches item for item
// is left alone, so an unchanged book writes the same package. Otherwise, items of pages no longer
// listed are removed, every page itemref goes, and the pages are added again; hrefs still listed
// reuse their items.
void OPFDocument::setPages(const QList<QPair<QString, int>>& pages)
{
    if (m_spine.isNull() || m_manifest.isNull())
        return;
    ensureIndex();
    const QString tocId = tocItemId();
    QVector<QDomElement> pageRefs;
    for (const QDomElement& itemref : qAsConst(m_itemrefs)) {
        // With no table-of-contents item, every itemref counts as a page.
        if (tocId.isNull() || itemref.attribute(ATTR_IDREF) != tocId)
            pageRefs.append(itemref);
    }
    // The table-of-contents itemref must lead the spine; anywhere else, the pages are listed
    // again.
    const bool tocInPlace = tocId.isNull()
        || (!m_itemrefs.isEmpty() && m_itemrefs.first().attribute(ATTR_IDREF) == tocId);
    bool same = tocInPlace && pageRefs.size() == pages.size();
    for (int i = 0; same && i < pages.size(); ++i) {
        const QDomElement& itemref = pageRefs.at(i);
        const QDomElement item = getManifestItem(itemref.attribute(ATTR_IDREF));
        // A page matches when its item has the same href and the xhtml media type, and its itemref
        // is linear. Its properties attribute must be present exactly when the bits give a string,
        // and hold that string; bits 0 against a present but empty attribute do not match.
        const QString properties
            = pages.at(i).second != 0 ? getPagePropertyString(pages.at(i).second) : QString();
        same = !item.isNull() && item.attribute(ATTR_HREF) == pages.at(i).first
            && item.attribute(ATTR_MEDIA_TYPE) == XHTML_MEDIA_TYPE
            && itemref.attribute(ATTR_LINEAR) == YES
            && itemref.hasAttribute(ATTR_PROPERTIES) == !properties.isEmpty()
            && itemref.attribute(ATTR_PROPERTIES) == properties;
    }
    if (same)
        return;

    QSet<QString> listed;
    for (const QPair<QString, int>& page : pages)
        listed.insert(page.first);
    QStringList unlisted;
    for (const QDomElement& itemref : qAsConst(pageRefs)) {
        const QString idref = itemref.attribute(ATTR_IDREF);
        const QDomElement item = getManifestItem(idref);
        if (!item.isNull() && !listed.contains(item.attribute(ATTR_HREF))
            && !unlisted.contains(idref))
            unlisted << idref;
    }
    for (const QString& idref : qAsConst(unlisted))
        deleteManifestItemById(idref);
    // All page references go at once; the index is built again on its next use.
    for (const QDomElement& itemref : qAsConst(pageRefs)) {
        if (m_spine.removeChild(itemref).isNull())
            logger().info(QStringLiteral("Node not delete from spine(id:%1)")
                              .arg(itemref.attribute(ATTR_IDREF)));
    }
    // Marked stale rather than updated: the index still names the removed itemrefs, and
    // addTocPage's first lookup rebuilds it.
    m_indexed = false;
    addTocPage();
    for (const QPair<QString, int>& page : pages)
        addPage(page.first, page.second);
}

// Counts every itemref in the spine, the table-of-contents one included whenever it is there.
int OPFDocument::getPageCount() const
{
    ensureIndex();
    return m_itemrefs.size();
}

QDomElement OPFDocument::itemrefById(const QString& idref) const
{
    return indexed(m_itemrefsByIdref, idref, m_spine, ATTR_IDREF);
}

// An itemref at the index that is no longer in the spine triggers a rebuild; value then gives a
// null element when the rebuilt list is shorter.
QDomElement OPFDocument::itemrefAt(int index) const
{
    ensureIndex();
    if (index < 0 || index >= m_itemrefs.size())
        return QDomElement();
    if (m_itemrefs.at(index).parentNode() != m_spine)
        rebuildIndex();
    return m_itemrefs.value(index);
}

// The href exactly as written, relative to the package folder.
QString OPFDocument::getPagePath(int index) const
{
    const QDomElement itemref = itemrefAt(index);
    if (itemref.isNull())
        return QString();
    const QDomElement item = getManifestItem(itemref.attribute(ATTR_IDREF));
    if (item.isNull())
        return QString();
    return item.attribute(ATTR_HREF);
}

QString OPFDocument::getPageProperties(int index) const
{
    const QDomElement itemref = itemrefAt(index);
    if (itemref.isNull() || !itemref.hasAttribute(ATTR_PROPERTIES))
        return QString();
    return itemref.attribute(ATTR_PROPERTIES);
}

// Examples: 9 (8 and 1) gives page-spread-right, because 8 comes first in the token order; 20 (16
// and 4) gives "page-spread-left layout-blank".
QString OPFDocument::getPagePropertyString(int pageProperties)
{
    QString properties;
    for (const PropertyToken& pairing : PAIRING_TOKENS) {
        if (pageProperties & pairing.bit) {
            properties = QLatin1String(pairing.token);
            break;
        }
    }
    if (pageProperties & BLANK_TOKEN.bit)
        properties += QLatin1Char(' ') + QLatin1String(BLANK_TOKEN.token);
    return properties;
}

// Unlike the writer, every pairing token found is added in: "facing-page-left page-spread-left"
// gives 5, which writes back as page-spread-left alone. Unknown tokens are ignored.
int OPFDocument::getPagePropertiesFromString(const QString& properties)
{
    int bits = 0;
    // Empty parts are skipped, so the leading space of " layout-blank" reads back as 16.
    const QStringList parts = properties.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        for (const PropertyToken& pairing : PAIRING_TOKENS) {
            if (part == QLatin1String(pairing.token))
                bits |= pairing.bit;
        }
        if (part == QLatin1String(BLANK_TOKEN.token))
            bits |= BLANK_TOKEN.bit;
    }
    return bits;
}

QDomElement OPFDocument::tocReference(const QDomElement& guide) const
{
    return PackageUtils::childByAttribute(guide, TAG_REFERENCE, ATTR_TYPE, TOC_ID);
}

// Reads the first guide only; a missing guide or reference gives an empty string, as a null
// element's attribute does.
QString OPFDocument::getTocPath() const
{
    return tocReference(firstElement(TAG_GUIDE)).attribute(ATTR_HREF);
}

bool OPFDocument::isTocPage(int index) const
{
    const QDomElement itemref = itemrefAt(index);
    const QString tocId = tocItemId();
    return !itemref.isNull() && !tocId.isNull() && itemref.attribute(ATTR_IDREF) == tocId;
}

// The id of the manifest item that lists the table-of-contents page of the package's one
// guide; null when there is no such item.
QString OPFDocument::tocItemId() const
{
    // No guide, or more than one, gives no id, whereas getTocPath reads the first guide
    // regardless.
    const int guides = elementsByTagName(TAG_GUIDE).count();
    if (guides != 1) {
        logger().debug(QStringLiteral("OPF has %1 guide items").arg(guides));
        return QString();
    }
    const QString tocHref = getTocPath();
    if (tocHref.isEmpty())
        return QString();
    const QDomElement item = manifestItemByHref(tocHref);
    if (item.isNull())
        return QString();
    // Never null: an item without an id matches a reference without an idref.
    const QString id = item.attribute(ATTR_ID);
    return id.isNull() ? QStringLiteral("") : id;
}

// Puts the guide's table-of-contents page first in the spine when its item is listed and no
// itemref names it yet.
void OPFDocument::addTocPage()
{
    const QString href = getTocPath();
    if (href.isEmpty())
        return;
    const QDomElement item = manifestItemByHref(href);
    if (item.isNull()) {
        logger().debug(QStringLiteral("toc: manifest item empty"));
        return;
    }
    const QString id = item.attribute(ATTR_ID);
    if (!itemrefById(id).isNull())
        return;
    logger().debug(QStringLiteral("toc not found in spine"));
    // The item's own id: "toc" for every page this program lists, and the only reference
    // that stays valid for a table of contents listed by another tool.
    QDomElement itemref = createElement(TAG_ITEMREF);
    itemref.setAttribute(ATTR_IDREF, id);
    itemref.setAttribute(ATTR_LINEAR, YES);
    // A null reference node makes the itemref the spine's first child.
    m_spine.insertBefore(itemref, QDomNode());
    m_itemrefs.prepend(itemref);
    // No shared-key check is needed: itemrefById has just found no itemref for this id.
    m_itemrefsByIdref.insert(id, itemref);
    noteLastChildren();
}

// Drops the guide's toc reference, the manifest item listing its page and that item's first
// itemref; the page file stays on disk. The reference goes even when no item lists it.
void OPFDocument::removeHtmlToc()
{
    QDomElement guide = firstElement(TAG_GUIDE);
    if (guide.isNull())
        return;
    QDomElement reference = tocReference(guide);
    if (reference.isNull())
        return;
    QDomElement item = manifestItemByHref(reference.attribute(ATTR_HREF));
    guide.removeChild(reference);
    if (item.isNull())
        return;
    QDomElement itemref = itemrefById(item.attribute(ATTR_ID));
    removeItem(item);
    if (!itemref.isNull())
        removeItemref(itemref);
}

// A blank href removes the table of contents. Otherwise the guide gets a single toc reference to
// href, and a guide is made under the package element when there is none. The manifest then lists
// href under the id toc, unless an existing item was repointed to it.
void OPFDocument::setToc(const QString& href)
{
    logger().debug(QStringLiteral("Toc %1").arg(href));
    if (href.trimmed().isEmpty()) {
        logger().debug(QStringLiteral("Deleting HTML TOC from book"));
        removeHtmlToc();
        return;
    }
    QDomElement guide = firstElement(TAG_GUIDE);
    TocReplacement replacement = TocReplacement::None;
    if (!guide.isNull()) {
        logger().debug(QStringLiteral("guide node found"));
        replacement = replaceTocReference(guide, href);
        if (replacement == TocReplacement::Unchanged)
            return;
    } else {
        logger().debug(QStringLiteral("No guide node in opf, creating one"));
        QDomElement package = firstElement(TAG_PACKAGE);
        if (package.isNull())
            return;
        guide = createElement(TAG_GUIDE);
        package.appendChild(guide);
    }
    QDomElement reference = createElement(TAG_REFERENCE);
    reference.setAttribute(ATTR_TYPE, TOC_ID);
    reference.setAttribute(ATTR_TITLE, TOC_TITLE);
    reference.setAttribute(ATTR_HREF, href);
    guide.appendChild(reference);
    // With no repoint, addManifestItem returns an item already listing href, repoints the item
    // holding the id toc, or adds one under that id.
    if (replacement != TocReplacement::Repointed)
        addManifestItem(href, TOC_ID, XHTML_MEDIA_TYPE, true);
}

// Takes the old table-of-contents reference out of the guide. When a manifest item lists the
// old page, that item now lists the new one and the old page file goes. A stale reference
// that no item lists is dropped as well, so that the guide names the new page only.
OPFDocument::TocReplacement OPFDocument::replaceTocReference(
    QDomElement& guide, const QString& href)
{
    QDomElement old = tocReference(guide);
    if (old.isNull())
        return TocReplacement::None;
    logger().debug(QStringLiteral("removing old toc reference node"));
    const QString oldHref = old.attribute(ATTR_HREF);
    QDomElement item = manifestItemByHref(oldHref);
    // Same href and already listed: nothing changes, and the caller adds no reference either.
    if (!item.isNull() && oldHref == href)
        return TocReplacement::Unchanged;
    guide.removeChild(old);
    if (item.isNull())
        return TocReplacement::None;
    // The item keeps its id, so spine itemrefs that name it now open the new page.
    item.setAttribute(ATTR_HREF, href);
    m_indexed = false;
    deleteOldTocFile(oldHref);
    return TocReplacement::Repointed;
}

void OPFDocument::deleteOldTocFile(const QString& oldHref)
{
    // The href comes from the package: only a file inside the book folder may go.
    const QString path = PathUtils::pathInsideFolder(opfFolder(), oldHref);
    if (path.isNull()) {
        logger().warn(
            QStringLiteral("File %1 is outside the book folder and was not deleted").arg(oldHref));
        return;
    }
    // Gone with the next save: until then the package on disk still names it.
    if (!m_pendingRemovals.contains(path))
        m_pendingRemovals << path;
}

// Registers the navigation file once: the spine's toc attribute names the id ncx, and a manifest
// item under that id lists href. An existing toc attribute or ncx item leaves everything as it is.
// Unless writes are held, the package is saved at once.
void OPFDocument::setNcx(const QString& href)
{
    if (m_spine.hasAttribute(ATTR_TOC)) {
        logger().debug(QStringLiteral("NCX already present."));
        return;
    }
    if (!getManifestItem(NCX_ID).isNull()) {
        logger().debug(QStringLiteral("Other element with ncx id present in manifest"));
        return;
    }
    QDomElement manifest = firstElement(TAG_MANIFEST);
    if (manifest.isNull() || m_spine.isNull())
        return;
    m_spine.setAttribute(ATTR_TOC, NCX_ID);
    QDomElement item = createElement(TAG_ITEM);
    item.setAttribute(ATTR_ID, NCX_ID);
    item.setAttribute(ATTR_HREF, href);
    item.setAttribute(ATTR_MEDIA_TYPE, NCX_MEDIA_TYPE);
    // Appended outside appendItem, so the index is marked stale instead of updated.
    manifest.appendChild(item);
    m_indexed = false;
    if (!m_holdWrites)
        save();
}

// The href of the item named by the spine's toc attribute; null when either is missing.
QString OPFDocument::getNcxFile() const
{
    const QString toc = m_spine.attribute(ATTR_TOC);
    if (toc.isEmpty())
        return QString();
    const QDomElement item = getManifestItem(toc);
    return item.isNull() ? QString() : item.attribute(ATTR_HREF);
}

// Sets the cover meta to the cover's item id and lists the image under that id. Its href is made
// relative to the package folder when the path is absolute, and its media type comes from the
// suffix, so cover.PNG gives image/png. An item already holding the id is repointed.
void OPFDocument::setCover(const Velbin::CoverImage& cover)
{
    const QString path = cover.getCoverPath();
    if (path.isEmpty())
        return;
    setMetadataAsMetaTag(META_COVER, cover.getCoverItemId());
    const QString href
        = QDir::isAbsolutePath(path) ? QDir(opfFolder()).relativeFilePath(path) : path;
    const QString mediaType = QStringLiteral("image/") + QFileInfo(path).suffix().toLower();
    addManifestItem(href, cover.getCoverItemId(), mediaType, true);
}

// A default CoverImage when the cover meta is empty or names no manifest item.
Velbin::CoverImage OPFDocument::getCover() const
{
    const QString id = getMetadata(META_COVER, true);
    if (id.isEmpty())
        return Velbin::CoverImage();
    const QDomElement item = getManifestItem(id);
    if (item.isNull())
        return Velbin::CoverImage();
    return Velbin::CoverImage(id, item.attribute(ATTR_HREF));
}
