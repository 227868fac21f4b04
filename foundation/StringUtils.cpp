#include "foundation/StringUtils.h"

QString StringUtils::replaceContents(const QString& text, const QMap<QString, QString>& map)
{
    QString result = text;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        result.replace(it.key(), it.value(), Qt::CaseSensitive);
    return result;
}

QString StringUtils::shorten(const QString& text, int n, bool dotsOnTop)
{
    const int limit = dotsOnTop ? n + 3 : n;
    if (text.length() <= limit)
        return text;
    const QString dots = QStringLiteral("...");
    // No room for the dots: as many of them as fit, never more than the limit.
    if (limit < dots.size())
        return dots.left(qMax(0, limit));
    const int half = (limit - 3) / 2;
    return text.left(half) + dots + text.right(half);
}
