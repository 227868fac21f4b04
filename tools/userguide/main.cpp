// Writes the program's user guide as a PDF file:
//   userguide <language> <guide.html> <pictures folder> <output.pdf>
// Run at build time (with the offscreen platform), so that the guide is never kept as a binary.
// The text is the language's HTML file (res/guide/<language>/guide.html); every picture it
// names (<img src="name.png">) is read from the pictures folder. Where the text has the mark
// "<!-- contents -->" the guide gets its contents: a row for each chapter (each <h2> after
// the mark) with the page it begins on. The PDF has bookmarks for the chapters and their
// sections (<h2>, <h3>), and the rows of the contents lead to their chapters. The text is set
// in a font that has every character of it, which the PDF embeds with its bold face: Noto
// Sans CJK JP for Japanese, Noto Sans CJK SC for Chinese, DejaVu Sans otherwise. A missing picture
// or contents mark, or a character that the font lacks, stops the writer with a message and a
// non-zero exit, so that the build fails.

#include "tools/userguide/GuidePages.h"
#include "tools/userguide/PdfOutline.h"
#include "tools/userguide/PdfUnicodeMaps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

// Bound by the fonts that scripts/setup.sh installs. Japanese and Chinese each take the
// face of their own writing (the same character is drawn differently in each), with a bold
// face of its own for the headings and the names in bold.
QString fontFamily(const QString& language)
{
    if (language == QLatin1String("ja"))
        return QStringLiteral("Noto Sans CJK JP");
    if (language == QLatin1String("zh"))
        return QStringLiteral("Noto Sans CJK SC");
    return QStringLiteral("DejaVu Sans");
}

int fail(const QString& message)
{
    std::fprintf(stderr, "userguide: %s\n", qPrintable(message));
    return 1;
}

const char* const STYLE = R"(
h1 { font-size: 22pt; color: #1f4e79; margin-bottom: 12px; }
h2 { font-size: 15pt; color: #1f4e79; margin-top: 22px; margin-bottom: 6px; }
h3 { font-size: 11.5pt; margin-top: 12px; margin-bottom: 4px; }
p, li { font-size: 10pt; line-height: 135%; }
p.figure { margin-top: 8px; margin-bottom: 2px; line-height: 100%; }
p.caption { font-size: 8.5pt; color: #555555; margin-bottom: 10px; }
p.note { font-size: 9.5pt; color: #7a4a00; }
table.contents td { font-size: 10.5pt; padding-top: 3px; padding-bottom: 3px; }
table.keys td { font-size: 9.5pt; padding: 3px; border-bottom: 1px solid #cccccc; }
)";

const char* const CONTENTS_MARK = "<!-- contents -->";
// Pixels an inch: the pictures' widths in the text are pixels at this resolution.
const int RESOLUTION = 96;

// The contents list in place of its mark: a row for each chapter after it, with room for
// its page number, which GuidePages fills in.
bool addContents(QString* html)
{
    const int mark = html->indexOf(QLatin1String(CONTENTS_MARK));
    if (mark < 0)
        return false;
    QString rows;
    const QRegularExpression chapter(
        QStringLiteral("<h2[^>]*>(.*?)</h2>"), QRegularExpression::DotMatchesEverythingOption);
    auto found = chapter.globalMatch(*html, mark);
    while (found.hasNext())
        rows += QStringLiteral("<tr><td>%1</td><td align=\"right\" width=\"48\">00</td></tr>")
                    .arg(found.next().captured(1).simplified());
    html->replace(mark, int(qstrlen(CONTENTS_MARK)),
        QStringLiteral("<table class=\"contents\" width=\"100%\" cellspacing=\"0\" "
                       "cellpadding=\"0\">%1</table>")
            .arg(rows));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(
            stderr, "usage: userguide <language> <guide.html> <pictures folder> <output.pdf>\n");
        return 2;
    }
    const QString language = QString::fromLocal8Bit(argv[1]);
    const QString textPath = QString::fromLocal8Bit(argv[2]);
    const QDir pictures(QString::fromLocal8Bit(argv[3]));
    const QString output = QString::fromLocal8Bit(argv[4]);

    QFile file(textPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + textPath);
    QString html = QString::fromUtf8(file.readAll());
    if (!addContents(&html))
        return fail(textPath + QStringLiteral(" has no mark of its contents, ")
            + QLatin1String(CONTENTS_MARK));

    const QString family = fontFamily(language);
    if (!QFontDatabase().families().contains(family))
        return fail(
            QStringLiteral("the font \"%1\" is not installed (scripts/setup.sh)").arg(family));
    QFont font(family);
    font.setPointSizeF(10);
    // The text is set without the substitutions of shaping, which the PDF's text cannot give
    // back as written: a Latin font joins "fi" into one glyph, which reads as the ligature
    // character "ﬁ", and the Chinese and Japanese fonts put glyphs of their own, which no
    // character names, in place of some Latin characters and digits (the "7" of "7. CSS").
    // None of the guide's languages needs shaping to be read.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));

    QTextDocument document;
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QString::fromLatin1(STYLE));

    // The pictures, each by the name the text gives it, at the width the text gives it (at
    // most the width of the text) and the height that keeps its proportions.
    const int textWidth = 640;
    const QRegularExpression image(QStringLiteral("<img\\s[^>]*>"));
    const QRegularExpression source(QStringLiteral("\\ssrc=\"([^\"]+)\""));
    const QRegularExpression width(QStringLiteral("\\swidth=\"(\\d+)\""));
    QString laidOut;
    int done = 0;
    auto found = image.globalMatch(html);
    while (found.hasNext()) {
        const QRegularExpressionMatch tag = found.next();
        const QString name = source.match(tag.captured(0)).captured(1);
        const QImage picture(pictures.filePath(name));
        if (name.isEmpty() || picture.isNull())
            return fail(QStringLiteral("%1 shows the picture \"%2\", which is not in %3")
                            .arg(textPath, name, pictures.path()));
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
        const QRegularExpressionMatch given = width.match(tag.captured(0));
        int shown = given.hasMatch() ? given.captured(1).toInt() : picture.width();
        shown = qMin(shown, textWidth);
        const int high = qRound(double(shown) * picture.height() / picture.width());
        laidOut += html.mid(done, tag.capturedStart() - done)
            + QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                  .arg(name.toHtmlEscaped())
                  .arg(shown)
                  .arg(high);
        done = tag.capturedEnd();
    }
    laidOut += html.mid(done);
    document.setHtml(laidOut);

    // Every character of the text must be in the font: the PDF would show boxes instead.
    const QString text = document.toPlainText();
    const QFontMetricsF metrics(font);
    QSet<uint> missing;
    for (const uint character : text.toUcs4()) {
        if (character > 0x20 && character != 0xa0 && character != 0xfffc
            && !metrics.inFontUcs4(character))
            missing << character;
    }
    if (!missing.isEmpty()) {
        QStringList codes;
        for (uint character : missing)
            codes << QStringLiteral("U+%1").arg(character, 4, 16, QLatin1Char('0')).toUpper();
        codes.sort();
        return fail(QStringLiteral("the font \"%1\" lacks characters of %2: %3")
                        .arg(family, textPath, codes.join(QLatin1Char(' '))));
    }

    QString title = document.metaInformation(QTextDocument::DocumentTitle);
    if (title.isEmpty())
        title = QStringLiteral("Storiola");
    const QPageSize page(QPageSize::A4);
    PdfOutline outline(RESOLUTION, page.sizePoints().height());
    {
        QPdfWriter writer(output);
        writer.setPageSize(page);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Storiola"));
        writer.setResolution(RESOLUTION);
        GuidePages pages(&document, &writer);
        QString problem;
        if (!pages.layOut(&problem))
            return fail(textPath + QStringLiteral(": ") + problem);
        if (!pages.print())
            return fail(QStringLiteral("cannot write ") + output);

        // The bookmarks: each chapter, with its sections inside.
        const QList<GuidePages::Heading> headings = pages.headings();
        for (const GuidePages::Heading& heading : headings)
            if (heading.level >= 2)
                outline.addEntry(heading.title, heading.level - 1, heading.page, heading.top);
        for (const GuidePages::Link& link : pages.links())
            outline.addLink(link.page, link.area, headings.at(link.heading).page,
                headings.at(link.heading).top);
    }
    if (!QFileInfo(output).exists() || QFileInfo(output).size() == 0)
        return fail(QStringLiteral("nothing was written to ") + output);
    QString problem;
    // The text reads in the characters it was written in (ideographs, not the radicals that
    // the Chinese and Japanese fonts draw alike), before the update is appended.
    QFont bold = font;
    bold.setBold(true);
    const PdfUnicodeMaps maps({ QRawFont::fromFont(font), QRawFont::fromFont(bold) }, text);
    if (!maps.mend(output, &problem) || !outline.writeInto(output, &problem))
        return fail(problem);
    return 0;
}
