#include "designview/CSSEditingData.h"

#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace Velbin {

const CSSEditingData CSSEditingData::INVALID;
const char* const CSSEditingData::PAGE_SPECIFIC_DISPLAY_NAME
    = QT_TRANSLATE_NOOP("QObject", "Page Specific CSS");

namespace {

// The line ends of the edited text as the file had them where its lines are as they were: the
// editor hands back every line ended by a line feed, which would otherwise rewrite every line
// of a file written with CR LF (or CR) ends. The lines between the first and the last change
// take the end of the line before them, or of the file's first line for a change at its top.
QString withLineEndsOf(const QString& original, const QString& edited)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // The original's lines, each with its end (the last one without).
    QStringList lines;
    QStringList ends;
    int from = 0;
    for (QRegularExpressionMatchIterator it = lineEnd.globalMatch(original); it.hasNext();) {
        const QRegularExpressionMatch end = it.next();
        lines << original.mid(from, end.capturedStart() - from);
        ends << end.captured();
        from = end.capturedEnd();
    }
    lines << original.mid(from);
    ends << QString();
    const QStringList editedLines = edited.split(QLatin1Char('\n'));
    if (!ends.contains(QStringLiteral("\r\n")) && !ends.contains(QStringLiteral("\r")))
        return edited;
    int same = 0;
    while (same < lines.size() && same < editedLines.size() && lines[same] == editedLines[same])
        ++same;
    int sameAtEnd = 0;
    while (sameAtEnd < lines.size() - same && sameAtEnd < editedLines.size() - same
        && lines[lines.size() - 1 - sameAtEnd] == editedLines[editedLines.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    const QString changedEnd
        = same > 0 && !ends[same - 1].isEmpty() ? ends[same - 1] : ends.first();
    QString result = editedLines.first();
    for (int i = 1; i < editedLines.size(); ++i) {
        // The end between edited lines i - 1 and i: as it was before an unchanged line of the
        // start or between two of the end.
        const int inOriginal = lines.size() - (editedLines.size() - i);
        if (i - 1 < same && i - 1 < lines.size() - 1)
            result += ends[i - 1];
        else if (i >= editedLines.size() - sameAtEnd)
            result += ends[inOriginal - 1];
        else
            result += changedEnd;
        result += editedLines[i];
    }
    return result;
}

} // namespace

CSSEditingData::CSSEditingData() = default;

CSSEditingData::CSSEditingData(const QString& pageCSS)
    : m_displayName(QCoreApplication::translate("QObject", PAGE_SPECIFIC_DISPLAY_NAME))
    , m_css(pageCSS)
    , m_readable(true)
    , m_writable(true)
    , m_fileLoaded(true)
    , m_pageSpecific(true)
    , m_loadedCss(pageCSS)
{ }

CSSEditingData::CSSEditingData(
    const QString& path, const QString& displayName, const QString& bookFolder)
    : m_path(path)
    , m_displayName(displayName)
    , m_bookFolder(bookFolder)
    , m_outsideBook(!bookFolder.isEmpty() && PathUtils::pathInsideFolder(bookFolder, path).isNull())
{ }

bool CSSEditingData::isInvalid() const
{
    return m_path.isEmpty() && !m_pageSpecific;
}

void CSSEditingData::setCSS(const QString& css)
{
    if (!isInvalid() && m_writable)
        m_css = m_pageSpecific ? css : withLineEndsOf(m_loadedCss, css);
}

void CSSEditingData::load()
{
    if (isInvalid() || m_fileLoaded)
        return;
    m_fileLoaded = true;
    // The link may have changed since the dialog listed the file.
    if (!m_bookFolder.isEmpty() && PathUtils::pathInsideFolder(m_bookFolder, m_path).isNull())
        m_outsideBook = true;
    const QFileInfo info(m_path);
    if (m_outsideBook || !info.isFile() || !info.isReadable()) {
        if (!m_outsideBook && PathUtils::isSpecialFile(m_path))
            m_refusal
                = QCoreApplication::translate("Velbin::CSSEditingData", "it is not a regular file");
        return;
    }
    // What the program does not read it neither shows nor writes back; nor what it does not
    // read as text that it writes back as it was.
    m_refusal = FileLimits::refusal(info.size(), FileLimits::PAGE_BYTES);
    if (!m_refusal.isEmpty())
        return;
    QString text;
    if (!QFileUtils::readStyleSheet(m_path, &text, &m_encoding, &m_refusal))
        return;
    m_readable = true;
    m_css = text;
    m_loadedCss = m_css;
    m_writable = info.isWritable();
}

QByteArray CSSEditingData::bytes(QString* refusal) const
{
    return ContentGate::styleSheetBytes(m_css, m_encoding, refusal);
}

bool CSSEditingData::save()
{
    if (isInvalid() || m_pageSpecific || !m_writable || !isModified())
        return true;
    const QString target
        = m_bookFolder.isEmpty() ? m_path : PathUtils::pathInsideFolder(m_bookFolder, m_path);
    if (target.isEmpty())
        return false;
    const QString bound = m_bookFolder.isEmpty() ? QFileInfo(target).absolutePath() : m_bookFolder;
    QString unheld;
    const QByteArray written = bytes(&unheld);
    if (!unheld.isEmpty() || !QFileUtils::writeStyleSheet(target, written, bound))
        return false;
    m_loadedCss = m_css;
    return true;
}

} // namespace Velbin
