#include "common/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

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
QString poppler(const QString& tool, const QString& pdf, const QStringList& options = {})
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, options + QStringList { pdf });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QSet<uint> toSet(const QVector<uint>& characters)
{
    return QSet<uint>(characters.cbegin(), characters.cend());
}

// The text of HTML markup, as a reader sees it.
QString plain(const QString& markup)
{
    QString text = markup;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text.simplified();
}

// The texts of a tag in the guide's text, in order.
QStringList tagged(const QString& html, const QString& tag)
{
    QStringList texts;
    auto it = QRegularExpression(QStringLiteral("<%1(?:\\s[^>]*)?>(.*?)</%1>").arg(tag),
        QRegularExpression::DotMatchesEverythingOption)
                  .globalMatch(html);
    while (it.hasNext())
        texts << plain(it.next().captured(1));
    return texts;
}

// A guide as poppler reads it back: each page's text, the links on the pages (the text each
// shows and the page it leads to) and the outline (bookmarks).
struct ReadGuide
{
    struct Link
    {
        int page; // where it is, 1-based
        QString text;
        int target;
    };
    struct Bookmark
    {
        QString title;
        int level; // 1 for the top level
        int page;
    };
    QStringList pages;
    QList<Link> links;
    QList<Bookmark> bookmarks;
};

// Reads pdftohtml's XML form of the guide; false when pdftohtml is not installed.
bool readGuide(const QString& pdf, ReadGuide* guide, QString* problem)
{
    const QString xml = poppler(QStringLiteral("pdftohtml"), pdf,
        { QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout") });
    if (xml.isNull())
        return false;
    QXmlStreamReader reader(xml);
    int level = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("outline"))
            --level;
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("page")) {
            guide->pages << QString();
        } else if (reader.name() == QLatin1String("outline")) {
            ++level;
        } else if (reader.name() == QLatin1String("item")) {
            const int page = reader.attributes().value(QStringLiteral("page")).toInt();
            guide->bookmarks.append({ reader.readElementText().simplified(), level, page });
        } else if (reader.name() == QLatin1String("text") && !guide->pages.isEmpty()) {
            QString text;
            int target = 0;
            while (!(reader.isEndElement() && reader.name() == QLatin1String("text"))) {
                reader.readNext();
                if (reader.isStartElement() && reader.name() == QLatin1String("a"))
                    target = reader.attributes()
                                 .value(QStringLiteral("href"))
                                 .toString()
                                 .section(QLatin1Char('#'), -1)
                                 .toInt();
                if (reader.isCharacters())
                    text += reader.text();
            }
            guide->pages.last() += text + QLatin1Char(' ');
            if (target > 0)
                guide->links.append({ int(guide->pages.size()), text.simplified(), target });
        }
    }
    if (reader.hasError())
        *problem = reader.errorString();
    return true;
}

// Whether the page's text holds the words, however its lines broke them (and, in Japanese and
// Chinese, wherever a line broke between two characters).
QString squeezed(const QString& text)
{
    QString kept;
    for (const QChar character : text)
        if (!character.isSpace())
            kept += character;
    return kept;
}

bool shows(const QString& page, const QString& words)
{
    return squeezed(page).contains(squeezed(words));
}

// A name as the guide writes it and the interface shows it: without its accelerator mark
// ("&File", "ファイル(&F)"), its "..." and a label's colon.
QString asCited(const QString& name)
{
    QString text = name;
    text.remove(QRegularExpression(QStringLiteral("\\(&\\w\\)")));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.remove(
        QRegularExpression(QStringLiteral("(\\.\\.\\.|\\x{2026}|[\\s\\x{a0}]*[:\\x{ff1a}])$")));
    return text.simplified();
}

// Every text the interface shows in the language: the translations of the program's messages
// (each line of them too) and the page scripts' texts.
QSet<QString> interfaceTexts(const QString& language)
{
    QSet<QString> texts;
    QFile file(QStringLiteral(STORIOLA_SOURCE_DIR "/locale/qtrv_%1.ts").arg(language));
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader reader(&file);
        while (reader.readNextStartElement() || !reader.atEnd()) {
            if (reader.isStartElement() && reader.name() == QLatin1String("translation")) {
                // A message with a count holds its plural forms, a line each, as elements.
                const QString translation
                    = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                texts << asCited(translation);
                for (const QString& line : translation.split(QLatin1Char('\n')))
                    texts << asCited(line);
            } else {
                reader.readNext();
            }
        }
    }
    const QString scripts = readText(QStringLiteral(STORIOLA_SOURCE_DIR "/res/js/messages.js"));
    const QString tables
        = QStringLiteral("(?:Messages_L|MenuLabels_L)\\.%1 = \\{(.*?)\\};").arg(language);
    auto table = QRegularExpression(tables, QRegularExpression::DotMatchesEverythingOption)
                     .globalMatch(scripts);
    while (table.hasNext()) {
        auto entry = QRegularExpression(QStringLiteral("\\w+: \"([^\"]*)\""))
                         .globalMatch(table.next().captured(1));
        while (entry.hasNext())
            texts << asCited(entry.next().captured(1));
    }
    return texts;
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
        // The headings and the names in bold are set in a bold face of the text's font, not
        // in its regular face.
        QVERIFY2(fonts.join(QLatin1Char('\n')).contains(QLatin1String("Bold")),
            qPrintable(fonts.join(QLatin1Char('\n'))));
    }

    void everyGuideReadsInItsOwnCharacters_data() { everyGuideIsBuilt_data(); }

    // The text a reader copies or searches for is the text written, character for character:
    // a Chinese or Japanese font draws a radical and its ideograph alike ("⼊" and "入"), and a
    // katakana middle dot and a hyphenation point ("・" and "‧"), and a Latin font may join
    // "f" and "i" into a ligature ("ﬁ"); the PDF must name what the text has, or a search for
    // "入门" or "file" finds nothing.
    void everyGuideReadsInItsOwnCharacters()
    {
        QFETCH(QString, language);
        const QString pdf = QDir(QStringLiteral(STORIOLA_BIN_DIR))
                                .filePath(QStringLiteral("QTRVUserGuide_%1.pdf").arg(language));
        ReadGuide guide;
        QString problem;
        if (!readGuide(pdf, &guide, &problem))
            QSKIP("pdftohtml is not installed (Debian package poppler-utils)");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QString text = guide.pages.join(QLatin1Char('\n'));
        QVERIFY(!text.isEmpty());
        const QRegularExpression radical(QStringLiteral("[\\x{2e80}-\\x{2fdf}]"));
        QVERIFY2(!readText(guideText(language)).contains(radical), "the text has radicals");
        const QRegularExpressionMatch found = radical.match(text);
        QVERIFY2(!found.hasMatch(),
            qPrintable(QStringLiteral("a radical where the text has an ideograph: ")
                + text.mid(qMax(0, found.capturedStart() - 20), 40)));

        const QSet<uint> written = toSet(plain(readText(guideText(language))).toUcs4());
        QSet<uint> seen;
        QStringList others;
        for (const uint character : text.toUcs4()) {
            if (QChar::isSpace(character) || written.contains(character)
                || seen.contains(character))
                continue;
            seen << character;
            const QString shown = QString::fromUcs4(&character, 1);
            others << QStringLiteral("%1 (U+%2, in \"%3\")")
                          .arg(shown)
                          .arg(character, 4, 16, QLatin1Char('0'))
                          .arg(text.mid(qMax(0, text.indexOf(shown) - 15), 30).simplified());
        }
        QVERIFY2(others.isEmpty(),
            qPrintable(QStringLiteral("characters that the text does not have: ")
                + others.join(QStringLiteral(", "))));
    }

    void everyGuideHasItsContentsAndBookmarks_data() { everyGuideIsBuilt_data(); }

    // A reader finds a chapter from the contents (its page number, and a link to it) and
    // from the bookmarks (each chapter, its sections inside), and lands on the page where
    // it begins.
    void everyGuideHasItsContentsAndBookmarks()
    {
        QFETCH(QString, language);
        const QString html = readText(guideText(language));
        const QString pdf = QDir(QStringLiteral(STORIOLA_BIN_DIR))
                                .filePath(QStringLiteral("QTRVUserGuide_%1.pdf").arg(language));
        ReadGuide guide;
        QString problem;
        if (!readGuide(pdf, &guide, &problem))
            QSKIP("pdftohtml is not installed (Debian package poppler-utils)");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        // The bookmarks: the chapters (<h2>), each with its sections (<h3>).
        QStringList expected;
        QStringList read;
        auto heading = QRegularExpression(QStringLiteral("<h([23])[^>]*>(.*?)</h\\1>"),
            QRegularExpression::DotMatchesEverythingOption)
                           .globalMatch(html);
        while (heading.hasNext()) {
            const QRegularExpressionMatch found = heading.next();
            expected << found.captured(1) + QLatin1Char(' ') + plain(found.captured(2));
        }
        for (const ReadGuide::Bookmark& bookmark : guide.bookmarks) {
            read << QString::number(bookmark.level + 1) + QLatin1Char(' ') + bookmark.title;
            QVERIFY2(bookmark.page >= 1 && bookmark.page <= guide.pages.size()
                    && shows(guide.pages.at(bookmark.page - 1), bookmark.title),
                qPrintable(QStringLiteral("the bookmark \"%1\" leads to page %2, which does "
                                          "not show it")
                               .arg(bookmark.title)
                               .arg(bookmark.page)));
        }
        QCOMPARE(read, expected);

        // The contents: one row for each chapter after it, with the page of its bookmark,
        // and a link to that page.
        const QString contentsMark = QStringLiteral("<!-- contents -->");
        QVERIFY2(html.contains(contentsMark), "the text has no contents");
        const QStringList chapters = tagged(html.mid(html.indexOf(contentsMark)), "h2");
        QVERIFY(chapters.size() >= 10);
        for (const QString& chapter : chapters) {
            int page = 0;
            for (const ReadGuide::Bookmark& bookmark : guide.bookmarks)
                if (bookmark.title == chapter)
                    page = bookmark.page;
            bool listed = false;
            bool numbered = false;
            for (const ReadGuide::Link& link : guide.links) {
                if (link.page > 2 || link.target != page)
                    continue;
                listed = listed || squeezed(link.text) == squeezed(chapter);
                numbered = numbered || link.text == QString::number(page);
            }
            QVERIFY2(listed && numbered,
                qPrintable(QStringLiteral("the contents do not lead to \"%1\" on page %2")
                               .arg(chapter)
                               .arg(page)));
        }
    }

    void everyNameIsTheInterfaces_data() { everyLanguageHasItsText_data(); }

    // Every name the guide gives in bold (a menu, a button, a field, a choice; a menu path
    // as "View > Edit CSS") is a text the interface shows in the guide's language.
    void everyNameIsTheInterfaces()
    {
        QFETCH(QString, language);
        const QSet<QString> shown = interfaceTexts(language);
        QVERIFY(shown.size() > 500);
        // Shown in English alone (the guides say so): text detection in English books.
        const QSet<QString> englishOnly { QStringLiteral("Auto Detect Text") };
        QStringList unknown;
        for (const QString& bold : tagged(readText(guideText(language)), "b")) {
            for (const QString& part : bold.split(QStringLiteral(" > "))) {
                const QString name = asCited(part);
                if (!shown.contains(name) && !englishOnly.contains(name))
                    unknown << name;
            }
        }
        QVERIFY2(unknown.isEmpty(),
            qPrintable(QStringLiteral("not in the %1 interface: ").arg(language)
                + unknown.join(QStringLiteral(" | "))));
    }
};

STORIOLA_TEST(UserGuideTest)

#include "tst_userguide.moc"
