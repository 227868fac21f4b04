// Writes the program's user guide as a PDF file:
//   userguide <language> <guide.html> <pictures folder> <output.pdf>
// Run at build time (with the offscreen platform), so that the guide is never kept as a binary.
// The text is the language's HTML file (res/guide/<language>/guide.html); every picture it
// names (<img src="name.png">) is read from the pictures folder. The text is set in a font
// that has every character of it, which the PDF embeds: WenQuanYi Micro Hei for Japanese and
// Chinese, DejaVu Sans otherwise. A missing picture or a character that the font lacks stops
// the writer with a message and a non-zero exit, so that the build fails.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

// Bound by the fonts that scripts/setup.sh installs.
QString fontFamily(const QString& language)
{
    if (language == QLatin1String("ja") || language == QLatin1String("zh"))
        return QStringLiteral("WenQuanYi Micro Hei");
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
)";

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
    const QString html = QString::fromUtf8(file.readAll());

    const QString family = fontFamily(language);
    if (!QFontDatabase().families().contains(family))
        return fail(
            QStringLiteral("the font \"%1\" is not installed (scripts/setup.sh)").arg(family));
    QFont font(family);
    font.setPointSizeF(10);
    font.setStyleStrategy(QFont::NoFontMerging);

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
    QPdfWriter writer(output);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Storiola"));
    writer.setResolution(96);
    document.print(&writer);
    if (!QFileInfo(output).exists() || QFileInfo(output).size() == 0)
        return fail(QStringLiteral("nothing was written to ") + output);
    return 0;
}
