#include "designview/CSSEditingData.h"

#include "foundation/FileLimits.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>

namespace Velbin {

const CSSEditingData CSSEditingData::INVALID;
const char* const CSSEditingData::PAGE_SPECIFIC_DISPLAY_NAME
    = QT_TRANSLATE_NOOP("QObject", "Page Specific CSS");

namespace {
// A stylesheet's text: a byte-order mark first, then an @charset rule, else UTF-8.
QString readStyleSheet(const QString& path)
{
    const QByteArray bytes = QFileUtils::getContentsAsBytes(path);
    if (QTextCodec::codecForUtfText(bytes, nullptr) == nullptr) {
        static const QRegularExpression charset(
            QStringLiteral("^@charset\\s+[\"']([^\"']+)[\"']\\s*;"));
        const QRegularExpressionMatch match = charset.match(QString::fromLatin1(bytes.left(128)));
        if (match.hasMatch()) {
            QTextCodec* codec = QTextCodec::codecForName(match.captured(1).toLatin1());
            if (codec)
                return codec->toUnicode(bytes);
        }
    }
    return QFileUtils::getStyleSheetContents(path);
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
        m_css = css;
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
    // What the program does not read it neither shows nor writes back.
    m_refusal = FileLimits::refusal(info.size(), FileLimits::PAGE_BYTES);
    if (!m_refusal.isEmpty())
        return;
    m_readable = true;
    m_css = readStyleSheet(m_path);
    m_loadedCss = m_css;
    m_writable = info.isWritable();
}

QByteArray CSSEditingData::bytes() const
{
    return m_pageSpecific ? QFileUtils::styleSheetBytes(m_css)
                          : QFileUtils::utf8WithByteOrderMark(m_css);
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
    if (!QFileUtils::writeStyleSheet(target, bytes(), bound))
        return false;
    m_loadedCss = m_css;
    return true;
}

} // namespace Velbin
