#include "tools/grevlin/PageImageFinder.h"
#include "foundation/FileLimits.h"
#include "foundation/PathUtils.h"

#include "package/ArchiveUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QStringList IMAGE_SUFFIXES = { QStringLiteral("png"), QStringLiteral("jpg"),
    QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("tif"),
    QStringLiteral("tiff"), QStringLiteral("ppm"), QStringLiteral("webp"), QStringLiteral("svg") };

// A regular file only (opening a named pipe waits for a writer for ever), and none larger
// than a page or a stylesheet may be, which is not read at all.
QString readText(const QString& path)
{
    QByteArray bytes;
    FileLimits::read(path, FileLimits::PAGE_BYTES, &bytes);
    return QString::fromUtf8(bytes);
}

// One expression, so that the references come out in document order: an img element's
// source, an SVG image's link, a stylesheet link, or a CSS url(...).
const QRegularExpression& referencePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("<img\\b[^>]*?\\bsrc\\s*=\\s*[\"']([^\"']+)[\"']"
                       "|<image\\b[^>]*?\\bhref\\s*=\\s*[\"']([^\"']+)[\"']"
                       "|(<link\\b[^>]*>)"
                       "|url\\(\\s*[\"']?([^\"')]+?)[\"']?\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString stylesheetHref(const QString& linkTag)
{
    static const QRegularExpression rel(QStringLiteral("\\brel\\s*=\\s*[\"']?stylesheet"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression href(QStringLiteral("\\bhref\\s*=\\s*[\"']([^\"']+)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    if (!rel.match(linkTag).hasMatch())
        return QString();
    return href.match(linkTag).captured(1);
}
} // namespace

PageImageFinder::PageImageFinder(const QString& bookFolder)
    : m_bookFolder(bookFolder)
{ }

QStringList PageImageFinder::imagesOf(const QString& pagePath) const
{
    QStringList images;
    for (const QString& path : referencesIn(pagePath, true))
        if (isImage(path) && !images.contains(path))
            images << path;
    return images;
}

QStringList PageImageFinder::referencesIn(const QString& filePath, bool followStylesheets) const
{
    QStringList found;
    QRegularExpressionMatchIterator matches = referencePattern().globalMatch(readText(filePath));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (!match.captured(3).isEmpty()) {
            const QString stylesheet = resolve(stylesheetHref(match.captured(3)), filePath);
            if (followStylesheets && !stylesheet.isEmpty())
                found << referencesIn(stylesheet, false);
            continue;
        }
        for (int group : { 1, 2, 4 }) {
            const QString path = resolve(match.captured(group), filePath);
            if (!path.isEmpty())
                found << path;
        }
    }
    return found;
}

QString PageImageFinder::resolve(const QString& reference, const QString& fromFile) const
{
    const QUrl url(reference.trimmed());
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
    return IMAGE_SUFFIXES.contains(QFileInfo(path).suffix().toLower());
}
