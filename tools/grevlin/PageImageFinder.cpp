#include "tools/grevlin/PageImageFinder.h"
#include "foundation/DocumentType.h"
#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"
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
// than a page or a stylesheet may be, which is not read at all; decoded as the program
// decodes a page.
QString readText(const QString& path)
{
    QByteArray bytes;
    FileLimits::read(path, FileLimits::PAGE_BYTES, &bytes);
    return MarkupReader::pageText(bytes);
}

// A start tag of an element that makes the engine load what it names, and an attribute of it
// that names something.
const QRegularExpression& loadingTagPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?(img|image|use|feimage|iframe|frame|object|"
                       "embed|applet|script|input|video|audio|source|track|body|table|td)\\b"
                       "[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& loadingAttributePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\s(?:[A-Za-z_][\\w.-]*:)?(src|href|data|poster|background|srcset)"
                       "\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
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

QList<PageImageFinder::Load> PageImageFinder::loadsOf(const QString& pagePath) const
{
    QList<Load> loads;
    const QString text = readText(pagePath);
    QRegularExpressionMatchIterator tags = loadingTagPattern().globalMatch(text);
    while (tags.hasNext()) {
        const QRegularExpressionMatch tag = tags.next();
        const QString element = tag.captured(1).toLower();
        QRegularExpressionMatchIterator attributes
            = loadingAttributePattern().globalMatch(tag.captured(0));
        while (attributes.hasNext()) {
            const QRegularExpressionMatch attribute = attributes.next();
            const QString name = attribute.captured(1).toLower();
            const QString value = attribute.captured(2) + attribute.captured(3);
            const bool picture = (element == QLatin1String("img") && name == QLatin1String("src"))
                || (element == QLatin1String("image") && name == QLatin1String("href"));
            loads.append({ value, resolve(value, pagePath), picture });
        }
    }
    for (const QString& path : referencesIn(pagePath, true))
        loads.append({ QDir(m_bookFolder).relativeFilePath(path), path, false });
    // The stylesheets themselves, and the inline addresses of the styles.
    QRegularExpressionMatchIterator matches = referencePattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (!match.captured(3).isEmpty()) {
            const QString href = stylesheetHref(match.captured(3));
            if (!href.isEmpty())
                loads.append({ href, resolve(href, pagePath), false });
        } else if (!match.captured(4).isEmpty()
            && match.captured(4).trimmed().startsWith(
                QLatin1String("data:"), Qt::CaseInsensitive)) {
            loads.append({ match.captured(4), QString(), false });
        }
    }
    return loads;
}

bool PageImageFinder::namesTransform(const QString& pagePath)
{
    const QString text = readText(pagePath);
    const int root = DocumentType::rootStart(text);
    return text.leftRef(root < 0 ? text.size() : root)
        .contains(QLatin1String("<?xml-stylesheet"), Qt::CaseInsensitive);
}
