#include "tools/userguide/PdfUnicodeMaps.h"

#include <QFile>
#include <QMultiHash>
#include <QRawFont>
#include <QRegularExpression>

namespace {

// The radicals (CJK Radicals Supplement, Kangxi Radicals) and the ideographs (CJK Unified
// Ideographs and their Extension A) that a font may draw alike.
const ushort RADICALS_FIRST = 0x2e80;
const ushort RADICALS_LAST = 0x2fdf;
const QList<QPair<ushort, ushort>> IDEOGRAPHS = { { 0x4e00, 0x9fff }, { 0x3400, 0x4dbf } };

quint32 glyphOf(const QRawFont& font, ushort character)
{
    const QVector<quint32> glyphs = font.glyphIndexesForString(QString(QChar(character)));
    return glyphs.size() == 1 ? glyphs.first() : 0;
}

} // namespace

PdfUnicodeMaps::PdfUnicodeMaps(const QRawFont& font)
{
    // Two radicals may share a glyph too ("⻑" and "⾧" are both drawn as "長").
    QMultiHash<quint32, ushort> radicalsOf;
    for (uint character = RADICALS_FIRST; character <= RADICALS_LAST; ++character) {
        if (const quint32 glyph = glyphOf(font, ushort(character)))
            radicalsOf.insert(glyph, ushort(character));
    }
    if (radicalsOf.isEmpty())
        return;
    for (const auto& range : IDEOGRAPHS) {
        for (uint character = range.first; character <= range.second; ++character) {
            const quint32 glyph = glyphOf(font, ushort(character));
            for (auto radical = radicalsOf.constFind(glyph);
                 glyph != 0 && radical != radicalsOf.constEnd() && radical.key() == glyph;
                 ++radical) {
                if (!m_ideographs.contains(radical.value()))
                    m_ideographs.insert(radical.value(), ushort(character));
            }
        }
    }
}

bool PdfUnicodeMaps::mend(const QString& path, QString* error) const
{
    if (m_ideographs.isEmpty())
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
                const auto ideograph = m_ideographs.constFind(character);
                if (ideograph != m_ideographs.constEnd())
                    pdf.replace(at + offset, 4,
                        QStringLiteral("%1")
                            .arg(ideograph.value(), 4, 16, QLatin1Char('0'))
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
