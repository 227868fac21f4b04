#include "common/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>
#include <QWebFrame>
#include <QWebPage>
#include <QXmlStreamReader>

namespace {
const QString LOCALE_FOLDER = QStringLiteral(STORIOLA_SOURCE_DIR "/locale");
const QStringList LANGUAGES = { "en", "de", "es", "fr", "it", "ja", "nl", "pt", "ru", "zh" };

struct Message
{
    QString context;
    QString source;
    QString type;
    QStringList translations; // one, or one per plural form
    bool numerus = false; // the text depends on a count (tr()'s third argument, "%n")
};

QList<Message> readTs(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(QStringLiteral("cannot read ") + path), __FILE__, __LINE__);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            messages << Message { context, QString(), QString(), QStringList(),
                xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes") };
        } else if (name == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (name == QLatin1String("translation") && !messages.isEmpty()) {
            Message& message = messages.last();
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            QString text;
            while (!xml.atEnd()
                && !(xml.readNext() == QXmlStreamReader::EndElement
                    && xml.name() == QLatin1String("translation"))) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
            }
            if (message.translations.isEmpty())
                message.translations << text;
        }
    }
    if (xml.hasError())
        QTest::qFail(
            qPrintable(path + QStringLiteral(": ") + xml.errorString()), __FILE__, __LINE__);
    return messages;
}

QString tsPath(const QString& language)
{
    return LOCALE_FOLDER + QStringLiteral("/qtrv_") + language + QStringLiteral(".ts");
}

QSet<QString> keys(const QList<Message>& messages)
{
    QSet<QString> set;
    for (const Message& message : messages)
        set << message.context + QStringLiteral(" | ") + message.source;
    return set;
}

QString listed(QSet<QString> set)
{
    QStringList list = set.values();
    list.sort();
    return list.mid(0, 20).join(QStringLiteral("\n  "));
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList all(const QRegularExpression& pattern, const QString& text)
{
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    return found;
}

// The plural forms a translation into the language has: the number of <numerusform>s that
// lrelease reads for it (Japanese and Chinese one, Russian three: one, few, many).
int pluralForms(const QString& language)
{
    if (language == QLatin1String("ja") || language == QLatin1String("zh"))
        return 1;
    return language == QLatin1String("ru") ? 3 : 2;
}

// The shortcut letters marked with "&" (a doubled "&&" is a literal ampersand).
int accelerators(QString text)
{
    text.remove(QStringLiteral("&&"));
    return int(all(QRegularExpression(QStringLiteral("&[^&\\s]")), text).size());
}

// Every text shown in the language, each with where it comes from: the translations of the
// program's messages, the page scripts' texts and the user guide's text.
QList<QPair<QString, QString>> shownTexts(const QString& language)
{
    QList<QPair<QString, QString>> texts;
    for (const Message& message : readTs(tsPath(language))) {
        for (const QString& translation : message.translations)
            texts.append({ message.context + QStringLiteral(" | ") + message.source, translation });
    }
    QFile scripts(QStringLiteral(":/js/js/messages.js"));
    if (scripts.open(QIODevice::ReadOnly)) {
        QWebPage page;
        page.mainFrame()->evaluateJavaScript(QString::fromUtf8(scripts.readAll()));
        const QVariantMap tables
            = page.mainFrame()
                  ->evaluateJavaScript(QStringLiteral("({ Messages_L: Messages_L['%1'] || {}, "
                                                      "MenuLabels_L: MenuLabels_L['%1'] || {} })")
                                           .arg(language))
                  .toMap();
        for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
            const QVariantMap entries = table.value().toMap();
            for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
                texts.append({ QStringLiteral("messages.js %1.%2").arg(table.key(), entry.key()),
                    entry.value().toString() });
        }
    }
    QFile guide(QStringLiteral(STORIOLA_SOURCE_DIR "/res/guide/%1/guide.html").arg(language));
    if (guide.open(QIODevice::ReadOnly)) {
        QString text = QString::fromUtf8(guide.readAll());
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        for (const QString& line : text.split(QLatin1Char('\n')))
            texts.append({ QStringLiteral("guide"), line });
    }
    return texts;
}

// A character of Japanese or Chinese text: kana and ideographs.
const QString CJK = QStringLiteral("[\\x{3040}-\\x{30ff}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}]");
// What the program or a page script fills in: "%1", "%n", "#1#".
const QString FILLED = QStringLiteral("(?:%\\d+|%n|#\\d+#)");

// The word before "%1" in "%n page(s) of %1": a second count there counts the same things as
// "%n", whose words agree with "%n" alone.
const QMap<QString, QString> OF = { { "en", "of" }, { "de", "von" }, { "es", "de" },
    { "fr", "sur" }, { "it", "su" }, { "nl", "van" }, { "pt", "de" }, { "ru", "из" } };

// The numbers that plural messages hold besides their count "%n", by the start of the source
// and the placeholders (separated by spaces); every other placeholder of a plural message is
// a name or a text.
const QList<QPair<QString, QString>> SECOND_COUNTS = {
    { "The import was cancelled. %n page(s) of %1", "%1" },
    { "The last save of this book was cut short while it was putting its files", "%2 %3" },
};
const QStringList NO_SECOND_COUNT = {
    "\nOne or more images were skipped because they have more than %n million pixels",
    "Text detection ran out of time: %1 did not finish within %n second(s).",
    "%1 has more than %n million pixels",
    "%n entries of the book's page order name a page already listed",
    "it measures %1 × %2",
    "%1 gives %n picture(s) inline, in its markup",
};
// The sentences that a picture's refusal is put after ("Image %1 is not shown: it is
// empty"), each naming the picture by the word for "image", and the contexts of the reasons:
// the picture reader's and the image manager's own.
const QList<QPair<QString, QString>> PICTURE_REASON_SENTENCES = {
    { "Velbin::Layout", "Image %1 is not shown: %2" },
    { "BookManagerDock", "Image %1 was skipped: %2" },
    { "ChooseCoverPage", "Image %1 was not taken as the cover: %2" },
    { "ImageManagerDock", "The image %1 cannot be read: %2. Choose another image file." },
};
const QStringList PICTURE_REASON_CONTEXTS = { "PictureReader", "Velbin::ImageReplacement" };

// The sentences whose "%1" is a page's label, which names the page by itself ("Page-2",
// Japanese "ページ-2", Chinese "第2页").
const QList<QPair<QString, QString>> PAGE_LABEL_SENTENCES = {
    { "DesignView", "The page %1 cannot be shown: its markup could not be read as XHTML." },
    { "DesignView",
        "The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, "
        "column %3: %4). Correct it in the HTML tab; until then the page keeps its last "
        "well-formed version." },
    { "Velbin::KidsPageScriptSession", "page %1 did not load in time" },
    { "Velbin::KidsPageScriptSession", "page %1 could not be loaded" },
};

// A clause the program puts into a sentence of its own, as "%2" in "... (%2)." or after a
// colon: an English text that starts in lower case and ends without a stop.
bool isClause(const QString& source)
{
    return !source.isEmpty() && source.at(0).isLower()
        && !QStringLiteral(".!?:").contains(source.at(source.size() - 1));
}
} // namespace

// The translation files and the page scripts' texts are complete: every text the sources
// show is in every file, finished where a language is done, and every translation keeps
// what the program fills in or reads back. The wording is the translators' business.
class TranslationFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyMessageIsFinished_data()
    {
        QTest::addColumn<QString>("language");
        // The languages whose translation is complete; each joins the list once all its
        // messages are translated.
        for (const QString& language : LANGUAGES)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyMessageIsFinished()
    {
        QFETCH(QString, language);
        QStringList open;
        for (const Message& message : readTs(tsPath(language))) {
            bool empty = false;
            for (const QString& translation : message.translations)
                empty = empty || (translation.isEmpty() && !message.source.isEmpty());
            if (!message.type.isEmpty() || empty)
                open << message.context + QStringLiteral(" | ") + message.source;
        }
        QVERIFY2(open.isEmpty(),
            qPrintable(QStringLiteral("%1 unfinished, among them:\n  %2")
                           .arg(open.size())
                           .arg(open.mid(0, 20).join(QStringLiteral("\n  ")))));
    }

    void translationsKeepWhatTheProgramFillsIn_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : LANGUAGES)
            QTest::newRow(qPrintable(language)) << language;
    }

    // Placeholders, the one shortcut letter and the patterns of file filters, in every
    // message that has a translation.
    void translationsKeepWhatTheProgramFillsIn()
    {
        QFETCH(QString, language);
        const QRegularExpression placeholder(QStringLiteral("%\\d+"));
        const QRegularExpression pattern(QStringLiteral("\\(\\*[^)]*\\)"));
        QStringList wrong;
        for (const Message& message : readTs(tsPath(language))) {
            for (const QString& translation : message.translations) {
                if (translation.isEmpty())
                    continue;
                QStringList faults;
                const QStringList wanted = all(placeholder, message.source);
                for (const QString& marker : wanted) {
                    if (!all(placeholder, translation).contains(marker))
                        faults << marker;
                }
                for (const QString& marker : all(placeholder, translation)) {
                    if (!wanted.contains(marker))
                        faults << QStringLiteral("extra ") + marker;
                }
                if (accelerators(message.source) > 0 && accelerators(translation) != 1)
                    faults << QStringLiteral("one & shortcut");
                if (sorted(all(pattern, message.source)) != sorted(all(pattern, translation)))
                    faults << QStringLiteral("file patterns");
                if (!faults.isEmpty())
                    wrong << QStringLiteral("%1 | %2 -> %3 (%4)")
                                 .arg(message.context, message.source, translation,
                                     faults.join(QStringLiteral(", ")));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void pluralMessagesHaveEveryForm_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : LANGUAGES)
            QTest::newRow(qPrintable(language)) << language;
    }

    // A message with a count has, in every language, as many forms as the language's plural
    // rule picks from (English two), each of them with the count.
    void pluralMessagesHaveEveryForm()
    {
        QFETCH(QString, language);
        const QList<Message> messages = readTs(tsPath(language));
        QStringList wrong;
        int plural = 0;
        for (const Message& message : messages) {
            if (!message.numerus)
                continue;
            ++plural;
            if (!message.source.contains(QStringLiteral("%n")))
                wrong << QStringLiteral("no %n in the source: ") + message.source;
            if (message.translations.size() != pluralForms(language))
                wrong << QStringLiteral("%1 forms instead of %2: %3")
                             .arg(message.translations.size())
                             .arg(pluralForms(language))
                             .arg(message.source);
            for (const QString& form : message.translations) {
                if (!form.contains(QStringLiteral("%n")))
                    wrong << QStringLiteral("a form without %n: ") + form;
            }
        }
        QVERIFY(plural > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // A count that goes into a text through arg() reads "1 pages" in English and worse in
    // other languages: a number of things (pages, files, entries, seconds, million pixels) is
    // the count of a plural message, "%n". (A byte count is beyond tr()'s int.)
    void countsArePluralMessages()
    {
        const QRegularExpression counted(QStringLiteral(
            "%\\d+\\s+(?:\\w+\\s+)?(?:pages?|files?|entries|entry|images?|pictures?|panels?|"
            "seconds?|minutes?|million)\\b"));
        QStringList wrong;
        for (const Message& message : readTs(tsPath(QStringLiteral("en")))) {
            if (message.source.contains(counted))
                wrong << message.context + QStringLiteral(" | ") + message.source;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void textsFollowTheGlossary_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("rule");
        const QString cjkRules[][2] = {
            // Japanese and Chinese take the full-width colon after their own text; an ASCII
            // colon stays in an address (":/icon/...", "https://").
            { "ASCII colon after Japanese or Chinese text",
                CJK + QStringLiteral("[^:\\n\\x{3001}\\x{3002}\\x{ff1a}\\x{ff1b};]*:(?!/)") },
            { "blank between Japanese or Chinese text and what is filled in",
                CJK + QStringLiteral("[ \\x{a0}]+") + FILLED + QStringLiteral("|") + FILLED
                    + QStringLiteral("[ \\x{a0}]+") + CJK },
            // A bracket closes inside the sentence, whose full stop comes after it:
            // "（…のみです）。", never "（…のみです。）。".
            { "full stop before a closing bracket",
                QStringLiteral("[\\x{3002}\\x{ff0e}][)\\x{ff09}]") },
        };
        for (const QString& language : LANGUAGES) {
            // The apostrophe of the terms ("barre d'outils", "pagina's"), in every language.
            QTest::newRow(qPrintable(language + QStringLiteral(": curly apostrophe")))
                << language << QStringLiteral("curly apostrophe") << QStringLiteral("\\x{2019}");
        }
        for (const QString& language : { QStringLiteral("ja"), QStringLiteral("zh") }) {
            for (const auto& rule : cjkRules)
                QTest::newRow(qPrintable(language + QStringLiteral(": ") + rule[0]))
                    << language << rule[0] << rule[1];
        }
        // Words that the glossary's terms replace.
        QTest::newRow("nl: stijlblad for stylesheet") << "nl"
                                                      << "stijlblad for stylesheet"
                                                      << "\\b[Ss]tijlblad";
    }

    // The glossary's rules hold in every text the language shows: messages, page scripts and
    // the user guide.
    void textsFollowTheGlossary()
    {
        QFETCH(QString, language);
        QFETCH(QString, fault);
        QFETCH(QString, rule);
        const QRegularExpression pattern(rule);
        QVERIFY2(pattern.isValid(), qPrintable(pattern.errorString()));
        const QList<QPair<QString, QString>> texts = shownTexts(language);
        QVERIFY(texts.size() > 500);
        QStringList wrong;
        for (const auto& text : texts) {
            const QRegularExpressionMatch found = pattern.match(text.second);
            if (found.hasMatch())
                wrong << QStringLiteral("%1 -> ...%2...")
                             .arg(text.first,
                                 text.second.mid(qMax(0, found.capturedStart() - 20),
                                     found.capturedLength() + 40));
        }
        QVERIFY2(wrong.isEmpty(),
            qPrintable(fault + QStringLiteral(":\n") + wrong.join(QLatin1Char('\n'))));
    }

    void pictureReasonsAgreeWithTheImage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("disagreeing");
        // The word the sentences call the picture by, and the words with which a reason would
        // speak of another noun (of the file, as "sie" of "Datei"). Japanese and Chinese
        // reasons need no word for it; English "it" serves every noun.
        QTest::newRow("de: Bild is neuter, es") << "de"
                                                << "Bild"
                                                << "^(sie|er)\\b";
        QTest::newRow("es: imagen is feminine") << "es"
                                                << "imagen"
                                                << "\\b(vacío|abierto)\\b";
        QTest::newRow("fr: image is feminine, elle") << "fr"
                                                     << "image"
                                                     << "^il\\b|\\bouvert\\b";
        QTest::newRow("it: immagine is feminine") << "it"
                                                  << "immagine"
                                                  << "\\b(vuoto|aperto)\\b";
        // "het" only presents a noun ("het is een SVG-tekening"); of the picture itself "ze".
        QTest::newRow("nl: afbeelding is a de-word, ze") << "nl"
                                                         << "afbeelding"
                                                         << "^het\\b(?! is g?een\\b)";
        QTest::newRow("pt: imagem is feminine, ela") << "pt"
                                                     << "imagem"
                                                     << "^ele\\b|\\b(vazio|aberto)\\b";
        QTest::newRow("ru: the word is neuter, оно") << "ru"
                                                     << "изображени"
                                                     << "^(он|она|её)\\b";
    }

    // A picture's refusal reads as a clause about the picture after every sentence that
    // names it ("Das Bild %1 wird nicht angezeigt: es ist leer"), in the languages whose
    // pronouns and adjectives agree with the noun they stand for.
    void pictureReasonsAgreeWithTheImage()
    {
        QFETCH(QString, language);
        QFETCH(QString, image);
        QFETCH(QString, disagreeing);
        const QRegularExpression other(disagreeing,
            QRegularExpression::CaseInsensitiveOption
                | QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY2(other.isValid(), qPrintable(other.errorString()));
        QStringList wrong;
        int sentences = 0;
        int reasons = 0;
        for (const Message& message : readTs(tsPath(language))) {
            const QString translation = message.translations.value(0);
            if (PICTURE_REASON_SENTENCES.contains(qMakePair(message.context, message.source))) {
                ++sentences;
                if (!translation.contains(image, Qt::CaseInsensitive))
                    wrong << QStringLiteral("names the picture otherwise than \"%1\": %2")
                                 .arg(image, translation);
            } else if (PICTURE_REASON_CONTEXTS.contains(message.context)
                && isClause(message.source)) {
                ++reasons;
                if (translation.contains(other))
                    wrong
                        << QStringLiteral("does not agree with \"%1\": %2").arg(image, translation);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QCOMPARE(sentences, PICTURE_REASON_SENTENCES.size());
        QVERIFY(reasons > 0);
    }

    void pageLabelsTakeNoSecondWordForPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        // Where no blank parts words, "ページ%1" reads "ページページ-1" and "第%1页" reads
        // "第第2页页": the label alone.
        // (English "the page Page-1" names the page by its label, as "the file a.png".)
        QTest::newRow("ja") << "ja" << QStringLiteral("ページ%1");
        QTest::newRow("zh") << "zh" << QStringLiteral("(页面|第)%1");
    }

    void pageLabelsTakeNoSecondWordForPage()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QStringList wrong;
        int sentences = 0;
        for (const Message& message : readTs(tsPath(language))) {
            if (!PAGE_LABEL_SENTENCES.contains(qMakePair(message.context, message.source)))
                continue;
            ++sentences;
            if (message.translations.value(0).contains(QRegularExpression(page)))
                wrong << message.translations.value(0);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QCOMPARE(sentences, PAGE_LABEL_SENTENCES.size());
    }

    void clausesLeaveTheFullStopToTheirSentence_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : LANGUAGES)
            QTest::newRow(qPrintable(language)) << language;
    }

    // A clause ends without a full stop: the sentence it goes into ends itself, often after
    // a bracket ("（%2行、%3列：%4）。"), where the clause's own stop would make two.
    void clausesLeaveTheFullStopToTheirSentence()
    {
        QFETCH(QString, language);
        const QRegularExpression stop(QStringLiteral("(?<!\\.)[.\\x{3002}\\x{ff0e}]$"));
        QStringList wrong;
        int clauses = 0;
        for (const Message& message : readTs(tsPath(language))) {
            if (!isClause(message.source))
                continue;
            ++clauses;
            for (const QString& translation : message.translations) {
                if (translation.contains(stop))
                    wrong << message.context + QStringLiteral(" | ") + translation;
            }
        }
        QVERIFY(clauses > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void secondCountsStandAlone_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : LANGUAGES)
            QTest::newRow(qPrintable(language)) << language;
    }

    // A plural message picks its words by "%n" alone, so a second number in it must stand
    // where no word agrees with it: as the value of a label ("files removed: %2") or after
    // "of" ("%n page(s) of %1"), not as "se eliminaron %2", which reads "se eliminaron 1".
    // Japanese and Chinese have no plural forms.
    void secondCountsStandAlone()
    {
        QFETCH(QString, language);
        QStringList wrong;
        int counts = 0;
        for (const Message& message : readTs(tsPath(language))) {
            if (!message.numerus)
                continue;
            QString count;
            for (const auto& second : SECOND_COUNTS) {
                if (message.source.startsWith(second.first))
                    count = second.second;
            }
            bool named = false;
            for (const QString& start : NO_SECOND_COUNT)
                named = named || message.source.startsWith(start);
            if (count.isEmpty() && !named) {
                if (message.source.contains(QRegularExpression(QStringLiteral("%\\d"))))
                    wrong << QStringLiteral("say whether its placeholders are counts (SECOND_"
                                            "COUNTS or NO_SECOND_COUNT): ")
                            + message.source;
                continue;
            }
            if (count.isEmpty() || pluralForms(language) == 1)
                continue;
            ++counts;
            for (const QString& placeholder : count.split(QLatin1Char(' '))) {
                const QRegularExpression alone(
                    QStringLiteral("(?:[:\\x{ff1a}]|\\b%1)[ \\x{a0}]*%2(?!\\d)")
                        .arg(OF.value(language), placeholder),
                    QRegularExpression::UseUnicodePropertiesOption);
                for (const QString& form : message.translations) {
                    if (!form.contains(alone))
                        wrong << QStringLiteral("%1 in: %2").arg(placeholder, form);
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QVERIFY(pluralForms(language) == 1 || counts == SECOND_COUNTS.size());
    }

    // The files hold exactly the texts that lupdate finds in the sources and forms, with
    // the command of locale/README, and all ten hold the same texts.
    void lupdateFindsNoOtherMessage()
    {
        if (QStringLiteral(STORIOLA_LUPDATE).isEmpty())
            QSKIP("lupdate is not installed (Debian package qttools5-dev-tools)");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString copy = folder.filePath(QStringLiteral("qtrv_en.ts"));
        QVERIFY(QFile::copy(tsPath(QStringLiteral("en")), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(STORIOLA_SOURCE_DIR));
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(STORIOLA_LUPDATE),
            { "-silent", "-no-obsolete", "-locations", "none", "-I", ".", "app", "designview",
                "foundation", "layout", "mainwindow", "model", "package", "panels", "services",
                "wizards", "forms", "tools/previewer", "-ts", copy });
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        const QSet<QString> found = keys(readTs(copy));
        const QSet<QString> held = keys(readTs(tsPath(QStringLiteral("en"))));
        QVERIFY2(found - held == QSet<QString>(),
            qPrintable(QStringLiteral("not in the files yet (run the command of locale/README):"
                                      "\n  ")
                + listed(found - held)));
        QVERIFY2(held - found == QSet<QString>(),
            qPrintable(QStringLiteral("no longer in the sources:\n  ") + listed(held - found)));
        for (const QString& language : LANGUAGES) {
            const QSet<QString> other = keys(readTs(tsPath(language)));
            QVERIFY2(other == held,
                qPrintable(language + QStringLiteral(" differs:\n  ")
                    + listed((other - held) + (held - other))));
        }
    }

    // Every language of the page scripts has every text of the English tables, with the
    // placeholders of the English text, read from the script as the program embeds it.
    void pageScriptTextsAreComplete()
    {
        QFile file(QStringLiteral(":/js/js/messages.js"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QWebPage page;
        page.mainFrame()->evaluateJavaScript(QString::fromUtf8(file.readAll()));
        const QString check = QStringLiteral(
            "(function (languages) {"
            "  var faults = [];"
            "  [['Messages_L', Messages_L], ['MenuLabels_L', MenuLabels_L]].forEach(function (t) {"
            "    languages.forEach(function (l) {"
            "      var table = t[1][l];"
            "      if (!table) { faults.push(t[0] + '.' + l + ' missing'); return; }"
            "      for (var k in t[1].en) {"
            "        if (typeof table[k] !== 'string' || table[k] === '') {"
            "          faults.push(t[0] + '.' + l + '.' + k + ' missing'); continue;"
            "        }"
            "        (t[1].en[k].match(/#\\d+#/g) || []).forEach(function (p) {"
            "          if (table[k].indexOf(p) < 0) faults.push(t[0] + '.' + l + '.' + k + ' ' + "
            "p);"
            "        });"
            "      }"
            "      for (var extra in table)"
            "        if (!(extra in t[1].en)) faults.push(t[0] + '.' + l + '.' + extra + ' "
            "unknown');"
            "    });"
            "  });"
            "  return faults.join('\\n');"
            "})(%1);");
        const QString languages
            = QStringLiteral("['") + LANGUAGES.join(QStringLiteral("','")) + QStringLiteral("']");
        const QVariant faults = page.mainFrame()->evaluateJavaScript(check.arg(languages));
        QVERIFY(faults.isValid());
        QCOMPARE(faults.toString(), QString());
    }
};

STORIOLA_TEST(TranslationFilesTest)

#include "tst_translationfiles.moc"
