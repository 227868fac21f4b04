#include "common/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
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
