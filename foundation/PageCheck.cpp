#include "foundation/PageCheck.h"

#include "foundation/ContentGate.h"
#include "foundation/EngineText.h"
#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"
#include "foundation/PageAddresses.h"
#include "foundation/PathUtils.h"
#include "foundation/ServedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace {

// How far imports are followed: stylesheets import a few at most.
const int IMPORT_DEPTH = 8;

// The file inside the book folder that a reference from a file names; empty for one that is
// not relative (another scheme, an absolute path), names no file, or leads outside the book.
QString resolved(const QString& bookFolder, const QString& reference, const QString& from)
{
    const QUrl url(reference.trimmed());
    const QString relative = url.path(QUrl::FullyDecoded);
    if (reference.trimmed().isEmpty() || !url.isRelative() || relative.isEmpty()
        || relative.startsWith(QLatin1Char('/')))
        return QString();
    const QString path
        = QDir::cleanPath(QFileInfo(from).absolutePath() + QLatin1Char('/') + relative);
    if (!PathUtils::isInsideFolder(bookFolder, path) || !QFileInfo(path).isFile())
        return QString();
    return path;
}

class Check
{
public:
    explicit Check(const QString& bookFolder)
        : m_bookFolder(bookFolder)
    { }

    void loads(const QList<PageAddresses::Address>& addresses, const QString& from, int depth)
    {
        for (const PageAddresses::Address& address : addresses) {
            if (PageAddresses::givesInlineAddress(address.attribute, address.reference)) {
                if (!PageAddresses::keepsInlineAddress(address))
                    problems.append({ address.reference.trimmed().left(64),
                        Refusal(Refusal::Kind::InlineAddress), from });
                continue;
            }
            // A refresh the program refuses moves no page: only what it reads inline counts.
            if (address.kind == PageAddresses::Kind::Navigation)
                continue;
            const QString path = resolved(m_bookFolder, address.reference, from);
            if (path.isEmpty())
                continue;
            ServedFile served(path);
            if (!served.isServed()) {
                if (!served.why().isNull())
                    problems.append({ path, served.why(), from });
                continue;
            }
            // What a stylesheet it links loads is loaded with it.
            if (served.kind() == ContentGate::Kind::StyleSheet
                && address.kind == PageAddresses::Kind::StyleSheet && depth < IMPORT_DEPTH
                && !m_styleSheets.contains(path)) {
                m_styleSheets.insert(path);
                loads(PageAddresses::ofStyleSheet(
                          ContentGate::styleSheetText(served.styleSheetBytes())),
                    path, depth + 1);
            }
        }
    }

    QList<PageCheck::Problem> problems;

private:
    const QString m_bookFolder;
    QSet<QString> m_styleSheets;
};

} // namespace

QList<PageCheck::Problem> PageCheck::of(const QString& bookFolder, const QString& pagePath)
{
    QByteArray bytes;
    Refusal why;
    if (!FileLimits::readMarkup(pagePath, FileLimits::PAGE_BYTES, &bytes, &why))
        return why.isNull() ? QList<Problem>() : QList<Problem> { { QString(), why, pagePath } };
    const QString text = MarkupReader::pageText(bytes);
    Check check(bookFolder);
    if (PageAddresses::namesStyleSheetInstruction(text))
        check.problems.append(
            { QString(), Refusal(Refusal::Kind::StyleSheetInstruction), pagePath });
    const QString xhtml = EngineText::pageXhtml(text, &why);
    if (!why.isNull())
        check.problems.append({ QString(), why, pagePath });
    if (!xhtml.isNull())
        check.loads(PageAddresses::ofPage(xhtml), pagePath, 0);
    return check.problems;
}
