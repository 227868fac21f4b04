/*
 * Lists the image files a page shows, as paths inside the book folder, in order of first
 * reference. imagesOf() turns the page into XHTML the way it is displayed, and collect() walks its
 * addresses, reading each linked stylesheet and the addresses in it. resolve() turns each
 * reference into an existing file inside the folder, and isImage() then decides by suffix alone.
 */
#include "tools/grevlin/PageImageFinder.h"

#include "foundation/ContentGate.h"
#include "foundation/EngineText.h"
#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"
#include "foundation/PathUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const QStringList IMAGE_SUFFIXES = { QStringLiteral("png"), QStringLiteral("jpg"),
    QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("tif"),
    QStringLiteral("tiff"), QStringLiteral("ppm"), QStringLiteral("webp"), QStringLiteral("svg") };

// A regular file only (opening a named pipe waits for a writer for ever), and none larger
// than a page or a stylesheet may be, which is not read at all.
QByteArray readBytes(const QString& path)
{
    QByteArray bytes;
    FileLimits::read(path, FileLimits::PAGE_BYTES, &bytes);
    return bytes;
}

} // namespace

PageImageFinder::PageImageFinder(const QString& bookFolder)
    : m_bookFolder(bookFolder)
{ }

QStringList PageImageFinder::imagesOf(const QString& pagePath) const
{
    // Read as the program shows the page: its text as a page decodes, made XHTML.
    const QString xhtml = EngineText::pageXhtml(MarkupReader::pageText(readBytes(pagePath)));
    QStringList images;
    // A page that yields no XHTML has no images.
    if (!xhtml.isNull())
        collect(PageAddresses::ofPage(xhtml), pagePath, true, &images);
    return images;
}

void PageImageFinder::collect(const QList<PageAddresses::Address>& addresses, const QString& from,
    bool followStyleSheets, QStringList* images) const
{
    for (const PageAddresses::Address& address : addresses) {
        const QString path = resolve(address.reference, from);
        if (path.isEmpty())
            continue;
        if (address.kind == PageAddresses::Kind::StyleSheet) {
            // Only stylesheets the page links are read; a stylesheet's own references to other
            // stylesheets are passed over, which ends the recursion after one level. References
            // inside a stylesheet resolve against the stylesheet's own path.
            if (followStyleSheets)
                collect(PageAddresses::ofStyleSheet(ContentGate::styleSheetText(readBytes(path))),
                    path, false, images);
            continue;
        }
        // Pictures count from the page, and any address from CSS counts when its suffix is an
        // image's. An image already listed keeps its first place.
        if ((address.kind == PageAddresses::Kind::Picture || address.inCss) && isImage(path)
            && !images->contains(path))
            images->append(path);
    }
}

QString PageImageFinder::resolve(const QString& reference, const QString& fromFile) const
{
    const QUrl url(reference.trimmed());
    // Decoding drops the query and the fragment: "../img/a.png?v=2" resolves to "../img/a.png",
    // taken from the referring file's folder.
    const QString relative = url.path(QUrl::FullyDecoded);
    if (reference.isEmpty() || !url.isRelative() || relative.isEmpty()
        || relative.startsWith(QLatin1Char('/')))
        return QString();
    const QString path
        = QDir::cleanPath(QFileInfo(fromFile).absolutePath() + QLatin1Char('/') + relative);
    if (!PathUtils::isInsideFolder(m_bookFolder, path) || !QFileInfo(path).isFile())
        return QString();
    return path;
}

bool PageImageFinder::isImage(const QString& path) const
{
    // The suffix is lowercased first, so "Cover.JPG" counts.
    return IMAGE_SUFFIXES.contains(QFileInfo(path).suffix().toLower());
}
