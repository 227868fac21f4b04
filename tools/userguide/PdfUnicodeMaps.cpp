#include "tools/userguide/PdfUnicodeMaps.h"

#include <QFile>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>

namespace {

// The glyph that the font draws the character with; 0 when it has none.
quint32 glyphOf(const QRawFont& font, ushort character)
{
    const QChar text(character);
    quint32 glyph = 0;
    int glyphs = 1;
    if (text.isSurrogate() || !font.glyphIndexesForChars(&text, 1, &glyph, &glyphs) || glyphs != 1)
        return 0;
    return glyph;
}

} // namespace

PdfUnicodeMaps::PdfUnicodeMaps(const QList<QRawFont>& fonts, const QString& text)
{
    for (const QRawFont& font : fonts)
        addFont(font, text);
}

void PdfUnicodeMaps::addFont(const QRawFont& font, const QString& text)
{
    // The glyphs of the text's characters; a glyph that two of them share is left as it is.
    QSet<ushort> used;
    for (const QChar character : text)
        used << character.unicode();
    QHash<quint32, ushort> drawn;
    QSet<quint32> ambiguous;
    for (const ushort character : used) {
        const quint32 glyph = glyphOf(font, character);
        if (glyph == 0)
            continue;
        if (drawn.contains(glyph) && drawn.value(glyph) != character)
            ambiguous << glyph;
        drawn.insert(glyph, character);
    }
    // The writer's name of a glyph is the first character of the font's that it draws with it.
    QSet<quint32> named;
    for (uint character = 1; character <= 0xffff; ++character) {
        const quint32 glyph = glyphOf(font, ushort(character));
        if (glyph == 0 || named.contains(glyph))
            continue;
        named << glyph;
        const auto written = drawn.constFind(glyph);
        if (written != drawn.constEnd() && written.value() != character
            && !ambiguous.contains(glyph) && !used.contains(ushort(character)))
            m_written.insert(ushort(character), written.value());
    }
}

bool PdfUnicodeMaps::mend(const QString& path, QString* error) const
{
    if (m_written.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return false;
    }
    QByteArray pdf = file.readAll();
    file.close();

    // Within each map, the characters are the codes in brackets: a glyph of a "bfchar" line
    // and of a "bfrange" line with one glyph is named by its last code, the glyphs of a range
    // by the codes of its list. The codes of the glyphs themselves stay.
    const QRegularExpression single(QStringLiteral("^(<[0-9A-F]{4}>) \\1 <([0-9A-F]{4})>$|"
                                                   "^<[0-9A-F]{4}> <([0-9A-F]{4})>$"));
    const QRegularExpression listed(QStringLiteral("<([0-9A-F]{4})>"));
    int from = 0;
    while ((from = pdf.indexOf("begincmap", from)) >= 0) {
        const int end = pdf.indexOf("endcmap", from);
        if (end < 0)
            break;
        const int lists = pdf.indexOf("beginbf", from);
        int at = lists < 0 || lists > end ? end : lists;
        while (at < end) {
            int lineEnd = pdf.indexOf('\n', at);
            if (lineEnd < 0 || lineEnd > end)
                lineEnd = end;
            const QString line = QString::fromLatin1(pdf.mid(at, lineEnd - at));
            QList<int> codes; // offsets within the line of the codes that name characters
            const int list = line.indexOf(QLatin1Char('['));
            if (list >= 0) {
                auto code = listed.globalMatch(line, list);
                while (code.hasNext())
                    codes << code.next().capturedStart(1);
            } else {
                const QRegularExpressionMatch one = single.match(line);
                if (one.hasMatch())
                    codes << (one.capturedStart(2) >= 0 ? one.capturedStart(2)
                                                        : one.capturedStart(3));
            }
            for (int offset : codes) {
                const ushort character = line.mid(offset, 4).toUShort(nullptr, 16);
                const auto written = m_written.constFind(character);
                if (written != m_written.constEnd())
                    pdf.replace(at + offset, 4,
                        QStringLiteral("%1")
                            .arg(written.value(), 4, 16, QLatin1Char('0'))
                            .toUpper()
                            .toLatin1());
            }
            at = lineEnd + 1;
        }
        from = end;
    }

    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.flush()) {
        *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}
