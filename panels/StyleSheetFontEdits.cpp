/*
 * Works on a stylesheet as plain text, by regular expressions and offsets, without parsing it
 * fully. fontFaces finds each "@font-face" block up to the next closing brace and reads its first
 * font-family value; fontFaceFamilies and removeFontFaces build on that list. renameFamily
 * rewrites the family lists of font and font-family declarations item by item, then replaces
 * quoted whole names anywhere. unquoted is shared so that a family compares equal whether written
 * with double, single or no quotes.
 */
#include "panels/StyleSheetFontEdits.h"

#include <QRegularExpression>

QString StyleSheetFontEdits::unquoted(const QString& name)
{
    QString text = name.trimmed();
    // Quotes are stripped only when the same kind opens and closes the name, so 'Sans' becomes
    // Sans but a name with mismatched quotes stays as it is.
    if (text.size() >= 2
        && ((text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
            || (text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))))
        text = text.mid(1, text.size() - 2).trimmed();
    return text;
}

QList<StyleSheetFontEdits::FontFace> StyleSheetFontEdits::fontFaces(const QString& css)
{
    static const QRegularExpression start(
        QStringLiteral("@font-face\\s*\\{"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression familyDeclaration(
        QStringLiteral("font-family\\s*:\\s*([^;}]*)"), QRegularExpression::CaseInsensitiveOption);
    QList<FontFace> faces;
    int from = 0;
    while (true) {
        const QRegularExpressionMatch match = start.match(css, from);
        if (!match.hasMatch())
            break;
        // The first closing brace after the opening one ends the rule; with none, the rule runs to
        // the end of the text.
        const int close = css.indexOf(QLatin1Char('}'), match.capturedEnd());
        FontFace face;
        face.start = match.capturedStart();
        face.end = close < 0 ? css.size() : close + 1;
        face.text = css.mid(face.start, face.end - face.start);
        // Only the first font-family declaration in the rule counts; a rule without one keeps an
        // empty family.
        const QRegularExpressionMatch family = familyDeclaration.match(face.text);
        if (family.hasMatch())
            face.family = unquoted(family.captured(1));
        faces << face;
        // The search resumes after the rule, so the rules found never overlap.
        from = face.end;
    }
    return faces;
}

QStringList StyleSheetFontEdits::fontFaceFamilies(const QString& css)
{
    QStringList families;
    for (const FontFace& face : fontFaces(css)) {
        if (!face.family.isEmpty() && !families.contains(face.family))
            families << face.family;
    }
    return families;
}

QString StyleSheetFontEdits::removeFontFaces(const QString& css, const QString& family)
{
    QString result = css;
    const QList<FontFace> faces = fontFaces(css);
    // Removed from the last rule to the first so that the offsets of earlier rules stay valid.
    for (int i = faces.size() - 1; i >= 0; --i) {
        if (faces[i].family == family)
            result.remove(faces[i].start, faces[i].end - faces[i].start);
    }
    return result;
}

namespace {

// The value of a family list with the whole items that name the family replaced. In the
// "font" shorthand the first item starts with the style, weight and size before the family.
QString renameInList(
    const QString& value, const QString& family, const QString& replacement, bool shorthand)
{
    static const QRegularExpression size(
        QStringLiteral(
            "^(?:[\\d.]+(?:px|pt|pc|em|rem|ex|ch|in|cm|mm|%)?|xx-small|x-small|small|medium|large|"
            "x-large|xx-large|smaller|larger)(?:/\\S+)?$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList items = value.split(QLatin1Char(','));
    for (int i = 0; i < items.size(); ++i) {
        QString& item = items[i];
        const QString trimmed = item.trimmed();
        // lead is where the trimmed text starts, so the blanks around the item survive the
        // rewrite.
        const int lead = item.indexOf(trimmed);
        QString prefix;
        QString name = trimmed;
        if (shorthand && i == 0) {
            // For example "italic bold 12px/1.5 Sans" splits after the last size-like token,
            // giving prefix "italic bold 12px/1.5 " and name "Sans"; without such a token the
            // whole item is the name.
            const QStringList tokens = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            int last = -1;
            for (int k = 0; k < tokens.size(); ++k) {
                if (size.match(tokens[k]).hasMatch())
                    last = k;
            }
            if (last >= 0) {
                prefix = tokens.mid(0, last + 1).join(QLatin1Char(' ')) + QLatin1Char(' ');
                name = tokens.mid(last + 1).join(QLatin1Char(' '));
            }
        }
        if (StyleSheetFontEdits::unquoted(name) != family)
            continue;
        // The replacement keeps single quotes if the original used them, and gets double quotes
        // otherwise, including when the original was unquoted.
        const QChar quote
            = name.startsWith(QLatin1Char('\'')) ? QLatin1Char('\'') : QLatin1Char('"');
        item = item.left(lead) + prefix + quote + replacement + quote
            + item.mid(lead + trimmed.size());
    }
    return items.join(QLatin1Char(','));
}

} // namespace

QString StyleSheetFontEdits::renameFamily(
    const QString& css, const QString& family, const QString& replacement)
{
    if (family.isEmpty())
        return css;
    static const QRegularExpression declaration(QStringLiteral("(font(?:-family)?\\s*:)([^;}]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString result;
    int from = 0;
    QRegularExpressionMatchIterator it = declaration.globalMatch(css);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // "font-face" and other names that merely start with "font" are no declarations.
        const int before = match.capturedStart() - 1;
        if (before >= 0
            && (css.at(before).isLetterOrNumber() || css.at(before) == QLatin1Char('-')))
            continue;
        // The text between declarations, the property name included, is copied unchanged.
        result += css.mid(from, match.capturedStart(2) - from);
        // Only "font" lacks a hyphen, so only it gets the shorthand handling of its first item.
        const bool shorthand = !match.captured(1).contains(QLatin1Char('-'));
        result += renameInList(match.captured(2), family, replacement, shorthand);
        from = match.capturedEnd(2);
    }
    result += css.mid(from);
    // Quoted whole names elsewhere (for instance in a rule's selector-free uses).
    for (const QChar quote : { QLatin1Char('"'), QLatin1Char('\'') })
        result.replace(quote + family + quote, quote + replacement + quote);
    return result;
}
