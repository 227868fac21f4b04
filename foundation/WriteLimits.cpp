#include "foundation/WriteLimits.h"

#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"

#include <QByteArray>

QString WriteLimits::pageRefusal(const QByteArray& bytes, qint64 limit)
{
    QString refusal = sizeRefusal(bytes, limit);
    if (!refusal.isEmpty())
        return refusal;
    const QString page = MarkupReader::pageText(bytes);
    refusal = markupRefusal(page);
    if (!refusal.isEmpty())
        return refusal;
    // A page is also read as HTML or text is (QFileUtils::getContents): a text of its own
    // only where its bytes decode otherwise.
    const QString html = MarkupReader::htmlText(bytes);
    return html == page ? QString() : markupRefusal(html);
}

QString WriteLimits::documentRefusal(const QByteArray& bytes, qint64 limit)
{
    const QString refusal = sizeRefusal(bytes, limit);
    return refusal.isEmpty() ? markupRefusal(MarkupReader::pageText(bytes)) : refusal;
}

QString WriteLimits::sizeRefusal(const QByteArray& bytes, qint64 limit)
{
    return FileLimits::refusal(bytes.size(), limit);
}

QString WriteLimits::markupRefusal(const QString& text)
{
    return FileLimits::depthRefusal(text);
}
