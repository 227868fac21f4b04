#include "package/EPub.h"

#include "foundation/FileLimits.h"
#include "foundation/Logger.h"
#include "foundation/MarkupReader.h"
#include "foundation/PathUtils.h"
#include "package/UnzipWrapper.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

WQ_DECLARE_LOGGER("EPub")

namespace {
QString firstMatch(const QStringList& entries, const QString& pattern)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    for (const QString& entry : entries)
        if (expression.match(entry).hasMatch())
            return entry;
    return QString();
}

// A document of the archive, read as the program reads the book's own documents: none larger
// than a package may be, nor nested deeper than markup may (its reading stops there). False,
// with the reason logged, when it is not read.
bool readDocument(QDomDocument* document, const QString& path, bool namespaces)
{
    QByteArray bytes;
    QString refusal;
    MarkupReader::Problem problem;
    if (!FileLimits::read(path, FileLimits::PACKAGE_BYTES, &bytes, &refusal)) {
        logger().warn(
            QStringLiteral("%1 is not read: %2")
                .arg(path, refusal.isEmpty() ? QStringLiteral("it cannot be opened") : refusal));
        return false;
    }
    if (MarkupReader::read(document, bytes, namespaces, FileLimits::PACKAGE_BYTES, &problem))
        return true;
    logger().warn(QStringLiteral("%1 is not read: %2 (line %3, column %4)")
                      .arg(path, problem.message)
                      .arg(problem.line)
                      .arg(problem.column));
    return false;
}

// The "full-path" of the first "rootfile" element of a container file; empty when absent.
QString rootfileFullPath(const QString& containerPath)
{
    QDomDocument document;
    if (!readDocument(&document, containerPath, false))
        return QString();
    return document.elementsByTagName(QStringLiteral("rootfile"))
        .item(0)
        .toElement()
        .attribute(QStringLiteral("full-path"));
}

// The href of every manifest item of a package document, whatever prefix its elements use.
QStringList manifestHrefs(const QString& opfPath)
{
    QDomDocument document;
    if (!readDocument(&document, opfPath, true))
        return {};
    const QDomElement package = document.documentElement();
    QStringList hrefs;
    for (QDomElement part = package.firstChildElement(); !part.isNull();
         part = part.nextSiblingElement()) {
        if (part.localName() != QLatin1String("manifest"))
            continue;
        for (QDomElement item = part.firstChildElement(); !item.isNull();
             item = item.nextSiblingElement()) {
            if (item.localName() == QLatin1String("item")
                && item.hasAttribute(QStringLiteral("href")))
                hrefs << item.attribute(QStringLiteral("href"));
        }
    }
    return hrefs;
}
} // namespace

EPub::EPub(const QString& epubPath, const QString& outputFolder)
    : m_epubPath(epubPath)
    , m_outputFolder(outputFolder)
    , m_unzip(new UnzipWrapper(epubPath))
{ }

EPub::~EPub()
{
    close();
    delete m_unzip;
}

int EPub::open()
{
    if (m_open)
        return 0;
    const int result = m_unzip->open();
    m_open = result == 0;
    return result;
}

void EPub::close()
{
    if (!m_open)
        return;
    m_unzip->close();
    m_open = false;
}

QDir EPub::extractFiles()
{
    return m_unzip->extractAll(m_outputFolder);
}

QString EPub::getOPFPath()
{
    if (!m_opfPath.isEmpty())
        return m_opfPath;
    const QStringList entries = m_unzip->list();
    const QString named = opfFromContainer(entries);
    // Only a name that is one of the archive's own entries is kept: the container file is
    // outside input and may name anything, a path above the output folder included.
    if (!named.isEmpty() && entries.contains(named)) {
        m_opfPath = named;
        return m_opfPath;
    }
    m_opfPath = firstMatch(entries, QStringLiteral(".*[.]opf"));
    if (m_opfPath.isEmpty()) {
        logger().warn(QStringLiteral("OPF file NOT found in %1").arg(m_epubPath));
        emit emitConsoleMessage(tr("OPF file NOT found in %1").arg(m_epubPath));
    }
    return m_opfPath;
}

QString EPub::opfFromContainer(const QStringList& entries)
{
    const QString container = firstMatch(entries, QStringLiteral(".*container.xml"));
    if (container.isEmpty() || open() != 0)
        return QString();
    if (m_unzip->extractFile(container, m_outputFolder) != 0) {
        emit emitConsoleMessage(tr("Unable to open container.xml"));
        return QString();
    }
    close();
    return rootfileFullPath(QDir(m_outputFolder).filePath(container));
}

QStringList EPub::skippedEntries() const
{
    return m_unzip->skippedEntries();
}

QStringList EPub::duplicateEntries() const
{
    return m_unzip->duplicateEntries();
}

QStringList EPub::failedEntries() const
{
    return m_unzip->failedEntries();
}

QStringList EPub::neededEntries()
{
    const QString opf = getOPFPath();
    if (opf.isEmpty())
        return {};
    QStringList needed { opf };
    const QString root = QDir(m_outputFolder).absolutePath();
    const QString opfFolder = QFileInfo(QDir(root).filePath(opf)).path();
    for (const QString& href : manifestHrefs(QDir(m_outputFolder).filePath(opf))) {
        const QUrl url(href);
        if (!url.isRelative() || href.startsWith(QLatin1Char('#')))
            continue;
        // The book reads an href as a path from its package's folder: one that leads out of
        // the output folder, an absolute path elsewhere among them, names no entry.
        const QString path = PathUtils::joinedPath(opfFolder, url.path(QUrl::FullyDecoded));
        if (path.startsWith(root + QLatin1Char('/')))
            needed << path.mid(root.size() + 1);
    }
    return needed;
}

bool EPub::extractionLimitExceeded() const
{
    return m_unzip->limitExceeded();
}

QString EPub::extractionLimitClause() const
{
    return m_unzip->limitClause();
}
