#include "common/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

namespace {
const QString GUIDE_SOURCE = QStringLiteral(STORIOLA_SOURCE_DIR "/res/guide");
const QStringList LANGUAGES = { "en", "de", "es", "fr", "it", "ja", "nl", "pt", "ru", "zh" };

QString guideText(const QString& language)
{
    return GUIDE_SOURCE + QLatin1Char('/') + language + QStringLiteral("/guide.html");
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QSet<QString> pictures(const QString& html)
{
    QSet<QString> names;
    auto it = QRegularExpression(QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\"")).globalMatch(html);
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

// The output of a poppler tool on the file; a null string when the tool did not run.
QString poppler(const QString& tool, const QString& pdf)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, { pdf });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}
} // namespace

// The user guide of every interface language: its text is written, and the build put a PDF
// of several pages with its fonts embedded into the program's folder, where Help > User
// Guide looks for it.
class UserGuideTest : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageHasItsText_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : LANGUAGES)
            QTest::newRow(qPrintable(language)) << language;
    }

    // Until a language's text exists the build writes the English text under its name; this
    // is where that shows. A text shows only the pictures the build takes.
    void everyLanguageHasItsText()
    {
        QFETCH(QString, language);
        const QString text = readText(guideText(language));
        QVERIFY2(!text.isEmpty(),
            qPrintable(QStringLiteral("no guide text for \"%1\": translate res/guide/en/guide.html "
                                      "into res/guide/%1/guide.html (see res/guide/README)")
                           .arg(language)));
        const QString english = readText(guideText(QStringLiteral("en")));
        if (language != QLatin1String("en"))
            QVERIFY2(text != english, "the text is a copy of the English one");
        const QSet<QString> unknown = pictures(text) - pictures(english);
        QVERIFY2(unknown.isEmpty(),
            qPrintable(QStringLiteral("pictures the build does not take: ")
                + QStringList(unknown.values()).join(QStringLiteral(", "))));
    }

    void everyGuideIsBuilt_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : LANGUAGES)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyGuideIsBuilt()
    {
        QFETCH(QString, language);
        const QString pdf = QDir(QStringLiteral(STORIOLA_BIN_DIR))
                                .filePath(QStringLiteral("QTRVUserGuide_%1.pdf").arg(language));
        QFile file(pdf);
        QVERIFY2(file.open(QIODevice::ReadOnly),
            qPrintable(pdf
                + QStringLiteral(" is missing: run this test through ctest, which writes the "
                                 "guides first, or build the target storiola_userguide")));
        QVERIFY(file.read(5) == "%PDF-");
        file.close();

        const QString info = poppler(QStringLiteral("pdfinfo"), pdf);
        if (info.isNull())
            QSKIP("pdfinfo is not installed (Debian package poppler-utils)");
        const QRegularExpressionMatch pages = QRegularExpression(
            QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                                                  .match(info);
        QVERIFY2(pages.hasMatch(), qPrintable(info));
        QVERIFY2(pages.captured(1).toInt() > 1, qPrintable(info));

        // Every font is embedded, so that the guide shows its text on any computer.
        const QStringList fonts = poppler(QStringLiteral("pdffonts"), pdf)
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts) {
            const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 5 && columns.at(columns.size() - 5) == QLatin1String("yes"),
                qPrintable(font));
        }
    }
};

STORIOLA_TEST(UserGuideTest)

#include "tst_userguide.moc"
