#include "foundation/CSSUtils.h"

#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <QUrl>

WQ_DECLARE_LOGGER("CSSUtils")

const QString CSSUtils::FONT_FACE = QStringLiteral("@font-face");
const QString CSSUtils::FONT_FAMILY = QStringLiteral("font-family");

namespace {

// One "@font-face" block: from the keyword up to and including the next "}", or to the end
// of the text when no "}" follows.
struct Block
{
    int start = -1;
    int end = -1; // index of the closing "}", -1 when there is none

    bool found() const { return start >= 0; }
    int length(const QString& text) const { return (end < 0 ? text.size() : end + 1) - start; }
};

Block nextBlock(const QString& text, int from)
{
    Block block;
    block.start = text.indexOf(CSSUtils::FONT_FACE, from, Qt::CaseInsensitive);
    if (block.start >= 0)
        block.end = text.indexOf(QLatin1Char('}'), block.start);
    const QString indexes = QStringLiteral("start and end index %1 and %2");
    logger().debug(indexes.arg(block.start).arg(block.end));
    if (!block.found())
        logger().debug(QStringLiteral("Done with finding font faces"));
    return block;
}

bool reportMissing(const QString& path)
{
    if (QFileInfo::exists(path))
        return false;
    logger().debug(QStringLiteral("CSS file %1 doesnot exist").arg(path));
    return true;
}

bool readStyleSheet(const QString& path, QString* text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logger().error(
            QStringLiteral("Could not read CSS file %1: %2").arg(path, file.errorString()));
        return false;
    }
    QTextStream stream(&file);
    *text = stream.readAll();
    return true;
}

// The new text replaces the file only when it has been written whole, so the stylesheet is
// never lost or left half written.
bool writeStyleSheet(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&file);
    stream << text << '\n';
    stream.flush();
    // The commit alone would not notice that the buffered end of the text was not written.
    if (stream.status() != QTextStream::Ok || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The value after the block's "font-family" and its colon, up to the first ";" or "}":
// a null string when the block declares no family.
QString familyOf(const QString& block)
{
    const int property = block.indexOf(CSSUtils::FONT_FAMILY, 1, Qt::CaseSensitive);
    if (property < 0)
        return QString();
    const int colon = block.indexOf(QLatin1Char(':'), property + CSSUtils::FONT_FAMILY.size());
    if (colon < 0)
        return QString();
    int end = block.size();
    for (const QChar terminator : { QLatin1Char(';'), QLatin1Char('}') }) {
        const int at = block.indexOf(terminator, colon + 1);
        if (at >= 0)
            end = qMin(end, at);
    }
    QString family = block.mid(colon + 1, end - colon - 1);
    family.remove(QLatin1Char('"'));
    return family;
}

// The value of every url() of the text, between its quotes when it has them, with where it
// stands in the text.
struct UrlValue
{
    int start = 0;
    int length = 0;
    QString value;
};

QList<UrlValue> urlValues(const QString& css)
{
    static const QRegularExpression pattern(
        QStringLiteral("url\\(\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\"')\\s]*))\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    QList<UrlValue> values;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(css);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        for (int group = 1; group <= 3; ++group) {
            if (match.capturedStart(group) >= 0) {
                values << UrlValue { match.capturedStart(group), match.capturedLength(group),
                    match.captured(group) };
                break;
            }
        }
    }
    return values;
}

bool isRelative(const QString& value)
{
    return QUrl(value).scheme().isEmpty() && !value.startsWith(QLatin1Char('/'));
}

// The local file a url() value names, a relative one resolved against the folder; a null
// string for another scheme.
QString localFile(const QString& value, const QString& folder)
{
    if (value.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(value).toLocalFile();
    if (!QUrl(value).scheme().isEmpty())
        return QString();
    const QString path = QUrl::fromPercentEncoding(value.toUtf8());
    return QDir::cleanPath(isRelative(value) ? QDir(folder).absoluteFilePath(path) : path);
}

} // namespace

QStringList CSSUtils::getFontFaces(const QString& cssFilePath, const QString& text)
{
    QStringList families;
    QString css;
    if (reportMissing(cssFilePath) || !readStyleSheet(cssFilePath, &css))
        return families;
    int position = 0;
    for (Block block = nextBlock(css, position); block.found(); block = nextBlock(css, position)) {
        const QString blockText = css.mid(block.start, block.length(css));
        if (!blockText.contains(text, Qt::CaseSensitive)) {
            logger().debug(QStringLiteral("skipping font-face %1").arg(blockText));
        } else {
            logger().info(QStringLiteral("Found font face decleration %1").arg(blockText));
            const QString family = familyOf(blockText);
            if (family.isNull()) {
                logger().debug(QStringLiteral("No font family in font-face %1").arg(blockText));
            } else {
                logger().info(QStringLiteral("Got font face %1").arg(family));
                families << family;
            }
        }
        if (block.end < 0)
            break;
        position = block.end;
    }
    return families;
}

void CSSUtils::deleteFontFaces(const QString& cssFilePath, const QString& fontName)
{
    if (reportMissing(cssFilePath))
        return;
    const QString name = fontName.trimmed();
    logger().debug(QStringLiteral("Trying to delete font face %1").arg(name));
    QString css;
    if (!readStyleSheet(cssFilePath, &css))
        return;
    int position = 0;
    for (Block block = nextBlock(css, position); block.found(); block = nextBlock(css, position)) {
        const QString blockText = css.mid(block.start, block.length(css));
        if (!blockText.contains(name, Qt::CaseSensitive)) {
            logger().debug(QStringLiteral("Skipping @font-face decleration %1").arg(blockText));
            if (block.end < 0)
                break;
            position = block.end;
        } else {
            logger().info(QStringLiteral("Removing font face decleration %1").arg(blockText));
            css.remove(blockText, Qt::CaseSensitive);
            position = block.start;
        }
    }
    if (!writeStyleSheet(cssFilePath, css))
        logger().error(QStringLiteral("Could not create CSS file"));
}

void CSSUtils::repaceWithDefaultFont(
    const QString& cssFilePath, const QString& fontName, const QString& defaultFontName)
{
    if (reportMissing(cssFilePath))
        return;
    QString css;
    if (!readStyleSheet(cssFilePath, &css))
        return;
    const QString name = fontName.trimmed();
    logger().info(QStringLiteral("Replacing %1 with %2").arg(name, defaultFontName));
    if (name.isEmpty()) {
        // An empty name would insert the default font between every two characters.
        logger().warn(
            QStringLiteral("No font name given; CSS file %1 left as it was").arg(cssFilePath));
        return;
    }
    css.replace(name, defaultFontName, Qt::CaseSensitive);
    if (!writeStyleSheet(cssFilePath, css))
        logger().error(QStringLiteral("Could not create CSS file"));
}

void CSSUtils::setSelectedRule(QString* css, const QString& selector, const QString& declarations)
{
    if (!css)
        return;
    const QString rule = selector + QStringLiteral(" { ") + declarations + QStringLiteral(" }");
    const QRegularExpression expression(selector + QStringLiteral("[^}]+\\}"));
    QRegularExpressionMatchIterator matches = expression.globalMatch(*css);
    if (!matches.hasNext()) {
        css->append(rule + QLatin1Char('\n'));
        return;
    }
    // Built by hand: the declarations are plain text, not a replacement pattern.
    QString result;
    int copied = 0;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += css->midRef(copied, match.capturedStart() - copied);
        result += rule;
        copied = match.capturedEnd();
    }
    result += css->midRef(copied);
    *css = result;
}

QString CSSUtils::rebaseUrls(const QString& css, const QString& fromFolder, const QString& toFolder,
    const QString& bookFolder, QStringList* outside)
{
    const QString from = PathUtils::canonicalPath(QDir(fromFolder).absolutePath());
    const QString to = PathUtils::canonicalPath(QDir(toFolder).absolutePath());
    QString result = css;
    const QList<UrlValue> values = urlValues(css);
    // From the end, so that the places of the values not yet replaced stay where they were.
    for (auto url = values.crbegin(); url != values.crend(); ++url) {
        const QString value = url->value.trimmed();
        if (value.isEmpty() || value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
            continue;
        const QString file = localFile(value, fromFolder);
        const QString inside
            = file.isEmpty() ? QString() : PathUtils::pathInsideFolder(bookFolder, file);
        if (inside.isNull()) {
            if (outside)
                outside->prepend(value);
            continue;
        }
        if (isRelative(value) && from == to)
            continue;
        const QString rebased = QFileUtils::toSafePercentEncodedPath(
            QDir(to).relativeFilePath(PathUtils::canonicalPath(inside)));
        result.replace(url->start, url->length, rebased);
    }
    return result;
}
