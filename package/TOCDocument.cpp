#include "package/TOCDocument.h"

#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"
#include "foundation/PathUtils.h"

#include <QFileInfo>

TOCDocument::TOCDocument(NcxDocument* ncxDocument)
    : m_ncxDocument(ncxDocument)
{ }

TOCDocument::TOCDocument(
    NcxDocument* ncxDocument, const Velbin::BookMetadata& metadata, bool ofThePackage)
    : m_ncxDocument(ncxDocument)
{
    if (ofThePackage && !metadata.tocPath.isEmpty())
        m_packagePagePath = PathUtils::joinedPath(metadata.folderPath, metadata.tocPath);
    setMetadata(metadata);
}

void TOCDocument::setMetadata(const Velbin::BookMetadata& metadata)
{
    m_metadata = metadata;
    setTocFile(metadata.folderPath, metadata.tocPath);
}

Velbin::BookMetadata TOCDocument::getMetadata() const
{
    return m_metadata;
}

void TOCDocument::setTocFile(const QString& bookFolder, const QString& tocFile)
{
    if (!tocFile.isEmpty()) {
        m_tocPagePath = PathUtils::joinedPath(bookFolder, tocFile);
        m_bookFolder = bookFolder;
    }
    if (!m_tocPagePath.isEmpty())
        readTocPage();
}

QString TOCDocument::getTocPagePath() const
{
    return m_tocPagePath;
}

NcxDocument* TOCDocument::getNcxDocument() const
{
    return m_ncxDocument;
}

// The page is decoded as every page is (MarkupReader::pageText) and read as XML. A missing or
// malformed page leaves the document empty.
void TOCDocument::readTocPage()
{
    // Opening a named pipe waits for a writer for ever: such a page is not read, nor one
    // larger than a page can sensibly be (not read at all), nested deeper, which its reading
    // stops at, or whose entities make it larger, which its reading refuses before it starts.
    // Each is kept unread, and says why.
    m_unreadReason.clear();
    if (!m_packagePagePath.isEmpty() && m_tocPagePath == m_packagePagePath
        && PathUtils::pathInsideFolder(m_bookFolder, m_tocPagePath).isNull()) {
        clear();
        m_unreadReason = tr("it lies outside the book folder");
        return;
    }
    QByteArray bytes;
    QString tooLarge;
    if (!FileLimits::read(m_tocPagePath, FileLimits::PAGE_BYTES, &bytes, &tooLarge)) {
        const QFileInfo page(m_tocPagePath);
        if (!tooLarge.isEmpty())
            m_unreadReason = tooLarge;
        else if (page.exists() && !page.isFile())
            m_unreadReason = tr("it is not a regular file");
    }
    MarkupReader::Problem problem;
    if (!MarkupReader::read(
            this, MarkupReader::pageText(bytes), false, FileLimits::PAGE_BYTES, &problem)) {
        clear();
        if (problem.beyondLimits() && m_unreadReason.isEmpty())
            m_unreadReason = problem.message;
    }
}

QString TOCDocument::unreadReason() const
{
    return m_unreadReason;
}
