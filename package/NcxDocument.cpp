#include "package/NcxDocument.h"

#include "foundation/Constants.h"
#include "foundation/FileLimits.h"
#include "foundation/FileTransaction.h"
#include "foundation/Logger.h"
#include "foundation/MarkupReader.h"
#include "foundation/QFileUtils.h"
#include "package/OPFDocument.h"
#include "package/OpeningSteps.h"
#include "package/PackageUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

WQ_DECLARE_LOGGER("FixedLayoutBook.NcxDocument")

namespace {
const QString TEMPLATE_RESOURCE = QStringLiteral(":/html/ncx/template.toc.ncx");

const QString TAG_NAV_MAP = QStringLiteral("navMap");
const QString TAG_NAV_POINT = QStringLiteral("navPoint");
const QString TAG_NAV_LABEL = QStringLiteral("navLabel");
const QString TAG_TEXT = QStringLiteral("text");
const QString TAG_CONTENT = QStringLiteral("content");
const QString TAG_HEAD = QStringLiteral("head");
const QString TAG_META = QStringLiteral("meta");
const QString TAG_ITEMREF = QStringLiteral("itemref");
const QString TAG_ITEM = QStringLiteral("item");

const QString ATTR_ID = QStringLiteral("id");
const QString ATTR_PLAY_ORDER = QStringLiteral("playOrder");
const QString ATTR_SRC = QStringLiteral("src");
const QString ATTR_NAME = QStringLiteral("name");
const QString ATTR_CONTENT = QStringLiteral("content");
const QString ATTR_IDREF = QStringLiteral("idref");
const QString ATTR_HREF = QStringLiteral("href");

const QString GENERATED = QStringLiteral("generated");
const QString LAYOUT_BLANK = QStringLiteral("layout-blank");

// The whole file; with opened false when it cannot be read, and the reason in tooLarge, when
// given, for a file larger than a navigation document can sensibly be (not read at all).
QByteArray readAll(const QString& path, bool* opened, QString* tooLarge = nullptr)
{
    QByteArray bytes;
    *opened = FileLimits::read(path, FileLimits::PACKAGE_BYTES, &bytes, tooLarge);
    return bytes;
}
} // namespace

NcxDocument::NcxDocument(const QString& filePath, OPFDocument* opfDocument, const QString& refusal,
    const QAtomicInt* cancel)
    : m_filePath(filePath)
    , m_ncxDir(QFileInfo(filePath).absolutePath())
    , m_opfDocument(opfDocument)
{
    if (!refusal.isEmpty()) {
        logger().warn(QStringLiteral("NCX file %1 is not read: %2").arg(filePath, refusal));
        rebuildFromPackage(refusal);
    } else if (QFileInfo::exists(filePath)) {
        logger().info(QStringLiteral("NCX file exists %1").arg(filePath));
        QString problem;
        m_readable = readFile(&problem, cancel);
        if (!m_readable && !OpeningSteps::stopped(cancel))
            rebuildFromPackage(problem);
    } else {
        logger().debug(QStringLiteral("No NCX found at %1").arg(filePath));
        createFromTemplate();
    }
}

// An NCX that cannot be read leaves the document empty.
bool NcxDocument::readFile(QString* problem, const QAtomicInt* cancel)
{
    bool opened = false;
    QString tooLarge;
    const QByteArray data = readAll(m_filePath, &opened, &tooLarge);
    // A document nested deeper than markup may be is not read either: its reading stops there.
    // Tens of thousands of points take a while to read: an opening that can be stopped looks
    // at its cancel as the reading goes.
    std::function<bool()> stop;
    if (cancel)
        stop = [cancel] { return OpeningSteps::stopBefore(OpeningSteps::Navigation, cancel); };
    MarkupReader::Problem read;
    if (!opened || !MarkupReader::read(this, data, false, FileLimits::PACKAGE_BYTES, &read, stop)) {
        clear();
        if (opened && OpeningSteps::stopped(cancel)) {
            logger().info(QStringLiteral("Reading the NCX file %1 stopped").arg(m_filePath));
            return false;
        }
        QString message = read.message;
        if (!opened)
            message = !tooLarge.isEmpty()
                ? tooLarge
                : QCoreApplication::translate("NcxDocument", "the file cannot be opened");
        logger().warn(QStringLiteral("NCX file %1 could not be read: %2 on line %3 at column %4")
                          .arg(m_filePath, message)
                          .arg(read.line)
                          .arg(read.column));
        if (problem) {
            *problem = opened && !read.beyondLimits()
                ? QCoreApplication::translate("NcxDocument", "%1 on line %2 at column %3")
                      .arg(message)
                      .arg(read.line)
                      .arg(read.column)
                : message;
        }
        return false;
    }
    // A navigation the program reads is one its saves can write: measured as they write it.
    const qint64 written = PackageUtils::documentBytes(*this).size();
    if (written > FileLimits::PACKAGE_BYTES) {
        clear();
        const QString refusal = Refusal::writtenTooLarge(written, FileLimits::PACKAGE_BYTES).text();
        logger().warn(QStringLiteral("NCX file %1 could not be read: %2").arg(m_filePath, refusal));
        if (problem)
            *problem = refusal;
        return false;
    }
    m_navMap = elementsByTagName(TAG_NAV_MAP).item(0).toElement();
    m_indexed = false;
    return true;
}

void NcxDocument::createFromTemplate()
{
    bool opened = false;
    const QByteArray templateBytes = readAll(TEMPLATE_RESOURCE, &opened);
    if (QFileUtils::writeBytesAtomically(
            m_filePath, templateBytes, QFileInfo(m_filePath).absolutePath())) {
        m_readable = readFile();
    } else {
        logger().warn(QStringLiteral("Can not write NCX file"));
        m_readable = false;
    }
    addSpinePages();
    setWQGenerated(true);
    save();
    if (m_opfDocument)
        m_opfDocument->setNcx(Velbin::WQ_DEFAULT_NCX_FILE_NAME);
}

// An unreadable file is made again as a missing one is, from the template and the package's
// spine, but only in memory: the file is replaced when the book is next saved.
void NcxDocument::rebuildFromPackage(const QString& problem)
{
    bool opened = false;
    const QByteArray templateBytes = readAll(TEMPLATE_RESOURCE, &opened);
    if (!opened || !MarkupReader::read(this, templateBytes, false, FileLimits::PACKAGE_BYTES)) {
        clear();
        return;
    }
    m_navMap = elementsByTagName(TAG_NAV_MAP).item(0).toElement();
    m_indexed = false;
    m_readable = true;
    m_rebuiltBecause = problem;
    logger().warn(QStringLiteral("NCX file %1 is made again from the package").arg(m_filePath));
    addSpinePages();
    setWQGenerated(true);
    if (m_opfDocument && m_opfDocument->getNcxFile().isEmpty()) {
        // Opening writes nothing: the package names the file from its next save on.
        const bool held = m_opfDocument->immediateWritesHeld();
        m_opfDocument->holdImmediateWrites(true);
        m_opfDocument->setNcx(QFileInfo(m_filePath).fileName());
        m_opfDocument->holdImmediateWrites(held);
    }
}

QString NcxDocument::rebuiltBecause() const
{
    return m_rebuiltBecause;
}

// One navigation point per page that is not blank, labelled with its manifest id.
void NcxDocument::addSpinePages()
{
    if (!m_opfDocument)
        return;
    // Every item of an id, in document order. The node lists are copied first: a list is
    // gathered again after each change to any document, and every navigation point is one.
    const QDomNodeList itemrefList = m_opfDocument->elementsByTagName(TAG_ITEMREF);
    QVector<QDomElement> itemrefs;
    itemrefs.reserve(itemrefList.count());
    for (int i = 0; i < itemrefList.count(); ++i)
        itemrefs.append(itemrefList.item(i).toElement());
    const QDomNodeList items = m_opfDocument->elementsByTagName(TAG_ITEM);
    QHash<QString, QVector<int>> itemsById;
    QVector<QDomElement> itemElements;
    itemElements.reserve(items.count());
    for (int j = 0; j < items.count(); ++j) {
        itemElements.append(items.item(j).toElement());
        itemsById[itemElements.last().attribute(ATTR_ID)].append(j);
    }
    for (int i = 0; i < itemrefs.size(); ++i) {
        if (m_opfDocument->getPageProperties(i).contains(LAYOUT_BLANK))
            continue;
        const QString idref = itemrefs.at(i).attribute(ATTR_IDREF);
        for (int j : itemsById.value(idref)) {
            const QDomElement& item = itemElements.at(j);
            logger().debug(QStringLiteral("Found %1 at %2 in spine and at %3 in menifest")
                               .arg(idref)
                               .arg(i)
                               .arg(j));
            addNavPoint(item.attribute(ATTR_HREF), idref);
        }
    }
}

QDir NcxDocument::getNcxDir() const
{
    return m_ncxDir;
}

void NcxDocument::removeAllNavPoints()
{
    while (m_navMap.hasChildNodes())
        m_navMap.removeChild(m_navMap.lastChild());
    m_indexed = false;
}

void NcxDocument::addNavPoint(const QString& src, const QString& label)
{
    if (m_navMap.isNull())
        return;
    ensureIndex();
    const int number = m_navPointCount + 1;
    QDomElement navPoint = createElement(TAG_NAV_POINT);
    navPoint.setAttribute(ATTR_ID, QStringLiteral("toc-%1").arg(number));
    navPoint.setAttribute(ATTR_PLAY_ORDER, QString::number(number));

    QDomElement navLabel = createElement(TAG_NAV_LABEL);
    QDomElement text = createElement(TAG_TEXT);
    text.appendChild(createTextNode(label));
    navLabel.appendChild(text);
    navPoint.appendChild(navLabel);

    QDomElement content = createElement(TAG_CONTENT);
    content.setAttribute(ATTR_SRC, src);
    navPoint.appendChild(content);
    m_navMap.appendChild(navPoint);
    m_navPointCount = number;
    indexNavPoint(content, text, number - 1);
    m_lastNavMapNode = m_navMap.lastChild();
}

void NcxDocument::ensureIndex() const
{
    if (!m_indexed || m_navMap.lastChild() != m_lastNavMapNode)
        rebuildIndex();
}

// One walk through the document in order: a point's content and label are the first content
// and text elements within it. The points still waiting for them are among those open around
// the element the walk is at, and each is given its own once, so that the walk stays one pass
// however deep the points nest and however many there are.
void NcxDocument::rebuildIndex() const
{
    m_pointsBySource.clear();
    m_sourceLengths.clear();
    struct Point
    {
        QDomElement content;
        QDomElement label;
    };
    QVector<Point> points;
    QVector<int> awaitingContent;
    QVector<int> awaitingLabel;
    const auto give = [&points](QVector<int>& awaiting, const QDomElement& element, bool content) {
        for (int position : qAsConst(awaiting))
            (content ? points[position].content : points[position].label) = element;
        awaiting.clear();
    };
    // A point that ends without one waits no more: it is the innermost of those waiting.
    const auto end = [](QVector<int>& awaiting, int position) {
        if (!awaiting.isEmpty() && awaiting.last() == position)
            awaiting.removeLast();
    };
    QVector<int> open;
    QDomNode node = firstChild();
    while (!node.isNull()) {
        const QDomElement element = node.toElement();
        const QString name = element.tagName();
        if (name == TAG_NAV_POINT) {
            open.append(points.size());
            awaitingContent.append(points.size());
            awaitingLabel.append(points.size());
            points.append(Point());
        } else if (name == TAG_CONTENT) {
            give(awaitingContent, element, true);
        } else if (name == TAG_TEXT) {
            give(awaitingLabel, element, false);
        }
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        // Out of the node, and of every element it was the last of.
        while (!node.isNull()) {
            if (node.isElement() && node.nodeName() == TAG_NAV_POINT) {
                end(awaitingContent, open.last());
                end(awaitingLabel, open.last());
                open.removeLast();
            }
            if (!node.nextSibling().isNull()) {
                node = node.nextSibling();
                break;
            }
            node = node.parentNode();
            if (node.isDocument())
                node = QDomNode();
        }
    }
    m_navPointCount = points.size();
    for (int position = 0; position < points.size(); ++position) {
        if (points.at(position).content.isNull())
            logger().warn(QStringLiteral("Content node not found for navPoint %1").arg(position));
        else
            indexNavPoint(points.at(position).content, points.at(position).label, position);
    }
    m_lastNavMapNode = m_navMap.lastChild();
    m_indexed = true;
}

void NcxDocument::indexNavPoint(
    const QDomElement& content, const QDomElement& label, int position) const
{
    const QString source = content.attribute(ATTR_SRC).toCaseFolded();
    if (source.isEmpty() || m_pointsBySource.contains(source))
        return;
    m_pointsBySource.insert(source, IndexedPoint { label, position });
    if (!m_sourceLengths.contains(source.size()))
        m_sourceLengths.append(source.size());
}

void NcxDocument::setWQGenerated(bool generated)
{
    const QString value = generated ? QStringLiteral("true") : QStringLiteral("false");
    QDomElement head = elementsByTagName(TAG_HEAD).item(0).toElement();
    if (head.isNull())
        return;
    QDomElement marker;
    for (QDomElement child = head.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.attribute(ATTR_NAME) == GENERATED) {
            marker = child;
            break;
        }
    }
    if (marker.isNull()) {
        marker = createElement(TAG_META);
        marker.setAttribute(ATTR_NAME, GENERATED);
        head.appendChild(marker);
    }
    marker.setAttribute(ATTR_CONTENT, value);
}

QDomElement NcxDocument::contentOf(const QDomElement& navPoint, int index) const
{
    const QDomElement content = navPoint.elementsByTagName(TAG_CONTENT).item(0).toElement();
    if (content.isNull())
        logger().warn(QStringLiteral("Content node not found for navPoint %1").arg(index));
    return content;
}

void NcxDocument::setTextForContent(const QString& pagePath, const QString& label)
{
    const QString path = QDir::cleanPath(pagePath);
    const QDomNodeList navPoints = elementsByTagName(TAG_NAV_POINT);
    logger().debug(QStringLiteral("Searching for path %1 in ncx with nav points %2")
                       .arg(path)
                       .arg(navPoints.count()));
    for (int i = 0; i < navPoints.count(); ++i) {
        const QDomElement navPoint = navPoints.item(i).toElement();
        const QDomElement content = contentOf(navPoint, i);
        if (content.isNull())
            continue;
        const QString source
            = QDir::cleanPath(m_ncxDir.absoluteFilePath(content.attribute(ATTR_SRC)));
        if (!source.endsWith(path))
            continue;
        QDomNode first = navPoint.elementsByTagName(TAG_TEXT).item(0).firstChild();
        if (!first.isNull())
            first.setNodeValue(label);
        logger().info(QStringLiteral("Match found, setting %1 as page title").arg(label));
        return;
    }
    logger().warn(QStringLiteral("%1 not set.").arg(label));
}

// The sources that end the path are its case-folded endings of the lengths sources have; of
// those, the point first in document order answers.
QString NcxDocument::getTextForContent(const QString& pagePath) const
{
    ensureIndex();
    logger().debug(QStringLiteral("Searching for path %1 in ncx with nav points %2")
                       .arg(pagePath)
                       .arg(m_navPointCount));
    const QString folded = pagePath.toCaseFolded();
    IndexedPoint found;
    found.position = -1;
    for (int length : qAsConst(m_sourceLengths)) {
        if (length > folded.size())
            continue;
        const auto it = m_pointsBySource.constFind(folded.right(length));
        if (it != m_pointsBySource.constEnd()
            && (found.position < 0 || it->position < found.position))
            found = *it;
    }
    if (found.position < 0) {
        logger().warn(QStringLiteral("returning null string"));
        return QString();
    }
    const QString label = found.label.firstChild().nodeValue();
    logger().info(QStringLiteral("Match found, returning %1 as page title").arg(label));
    return label;
}

bool NcxDocument::isWritable() const
{
    if (m_filePath.isEmpty()) {
        logger().info(QStringLiteral("No NCX file yet, cant save NCX"));
        return false;
    }
    logger().info(QStringLiteral("Saving NCX"));
    logger().debug(m_filePath);
    // What stays on disk of a file that could not be read is still the author's navigation.
    if (!m_readable || documentElement().isNull()) {
        logger().warn(
            QStringLiteral("NCX file %1 was not read; not overwriting it").arg(m_filePath));
        return false;
    }
    return true;
}

bool NcxDocument::save()
{
    if (!isWritable())
        return false;
    QString refusal;
    if (!PackageUtils::writeDocument(*this, m_filePath, &refusal)) {
        if (refusal.isEmpty())
            logger().warn(QStringLiteral("Can not write NCX file"));
        else
            logger().warn(QStringLiteral("Not writing NCX file %1: %2").arg(m_filePath, refusal));
        return false;
    }
    return true;
}

bool NcxDocument::saveInto(FileTransaction& transaction, QString* refusal)
{
    if (!isWritable())
        return false;
    const QByteArray bytes = PackageUtils::documentBytes(*this);
    // A navigation the program would not read again is not written: the file stays as it is.
    const QString refused = PackageUtils::writeRefusal(bytes);
    if (refusal)
        *refusal = refused;
    if (!refused.isEmpty()) {
        logger().warn(QStringLiteral("Not writing NCX file %1: %2").arg(m_filePath, refused));
        return false;
    }
    if (!transaction.stage(m_filePath, bytes, FileTransaction::Final)) {
        logger().warn(QStringLiteral("Can not write NCX file"));
        return false;
    }
    return true;
}
