#include "package/TOCDocument.h"

#include "foundation/FileLimits.h"

#include <QDir>
#include <QTextCodec>

TOCDocument::TOCDocument(NcxDocument* ncxDocument)
    : m_ncxDocument(ncxDocument)
{ }

TOCDocument::TOCDocument(NcxDocument* ncxDocument, const Velbin::BookMetadata& metadata)
    : m_ncxDocument(ncxDocument)
{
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
    if (!tocFile.isEmpty())
        m_tocPagePath = QDir(bookFolder).absoluteFilePath(tocFile);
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

// A page that announces its character set as HTML does (byte-order mark or meta charset) is
// decoded with it; otherwise the XML rules apply (declaration, else UTF-8). A missing or
// malformed page leaves the document empty.
void TOCDocument::readTocPage()
{
    // Opening a named pipe waits for a writer for ever: such a page reads as missing, as does
    // one larger than a page can sensibly be (not read at all) or nested deeper.
    QByteArray bytes;
    FileLimits::readMarkup(m_tocPagePath, FileLimits::PAGE_BYTES, &bytes);
    QTextCodec* codec = QTextCodec::codecForHtml(bytes, nullptr);
    const bool parsed
        = codec ? setContent(codec->toUnicode(bytes), false) : setContent(bytes, false);
    if (!parsed)
        clear();
}
