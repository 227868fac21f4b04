#include "RunnerFixture.h"
#include "common/TestRegistry.h"
#include "package/TextRecognizer.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using namespace RunnerFixture;
using Velbin::TextRecognizer;

Q_DECLARE_METATYPE(TextRecognizer::Outcome)

namespace {
QMap<QByteArray, QByteArray> settingsOf(const QStringList& lines)
{
    QMap<QByteArray, QByteArray> settings;
    for (const QString& line : lines)
        settings.insert(line.section('=', 0, 0).toUtf8(), line.section('=', 1).toUtf8());
    return settings;
}

QImage smallGrey()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
} // namespace

// The outside text recogniser as the text detection runs it, played by the fake program:
// what each way of ending gives, its command line and environment, its private folder, and
// a cancel from another thread.
class TextRecognizerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_count = 0;

    QString freshRecord() { return m_dir.filePath(QStringLiteral("record-%1").arg(++m_count)); }

    static TextRecognizer::Result recognize(TextRecognizer& recognizer)
    {
        return recognizer.recognize(smallGrey(), smallGrey(), smallGrey());
    }

private slots:
    void cleanup() { TextRecognizer::setTimeLimitMs(0); }

    void outcomes_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<TextRecognizer::Outcome>("outcome");
        QTest::addColumn<QString>("text");
        const QString written = "FAKEPROCESS_CREATE_FILES=DetectedText.txt";
        QTest::newRow("text found") << QStringList { written, "FAKEPROCESS_FILE_TEXT=HARBOUR town" }
                                    << TextRecognizer::RECOGNIZED << "HARBOUR town";
        QTest::newRow("nothing found") << QStringList { written, "FAKEPROCESS_FILE_TEXT= \f" }
                                       << TextRecognizer::NO_TEXT << "No text was detected";
        QTest::newRow("no result written")
            << QStringList() << TextRecognizer::FAILED << "tesseract wrote no result";
        QTest::newRow("failing") << QStringList { "FAKEPROCESS_STDERR=broken data",
            "FAKEPROCESS_EXIT_CODE=3" }
                                 << TextRecognizer::FAILED << "tesseract failed (broken data)";
        QTest::newRow("failing without a word") << QStringList { "FAKEPROCESS_EXIT_CODE=3" }
                                                << TextRecognizer::FAILED << "(exit code 3)";
        QTest::newRow("crashing") << QStringList { written, "FAKEPROCESS_CRASH=1" }
                                  << TextRecognizer::FAILED << "tesseract failed (it crashed)";
        QTest::newRow("hanging") << QStringList { "FAKEPROCESS_DELAY_MS=60000" }
                                 << TextRecognizer::TIMED_OUT << "ran out of time";
    }

    // Every ending is told apart, and the run leaves nothing in the temporary folder, where
    // it keeps its own folder while it runs.
    void outcomes()
    {
        QFETCH(QStringList, settings);
        QFETCH(TextRecognizer::Outcome, outcome);
        QFETCH(QString, text);
        FakePrograms fakes({ TextRecognizer::PROGRAM });
        const QString record = freshRecord();
        fakes.setSettings(settingsOf(settings + QStringList { "FAKEPROCESS_RECORD=" + record }));
        QTemporaryDir temporary;
        Environment temporaryFolder({ { "TMPDIR", QFile::encodeName(temporary.path()) } });
        // The hanging program gets the shortest limit there is: it is stopped wherever its
        // start has got to, so the outcome does not hang on how fast a loaded computer starts
        // it (which may be before it has recorded its run). The others end long before the
        // usual limit.
        const bool hangs = outcome == TextRecognizer::TIMED_OUT;
        if (hangs)
            TextRecognizer::setTimeLimitMs(1);
        TextRecognizer recognizer;
        const TextRecognizer::Result result = recognize(recognizer);
        QCOMPARE(result.outcome, outcome);
        QVERIFY2(result.text.contains(text), qPrintable(result.text));
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList());
        if (hangs)
            return;
        QCOMPARE(records(record).size(), 1);
        const QString folder = records(record).first().value("workingFolder").toString();
        QCOMPARE(QFileInfo(folder).absolutePath(), QDir(temporary.path()).absolutePath());
    }

    void missingProgramIsTold()
    {
        FakePrograms empty;
        Environment path({ { "PATH", QFile::encodeName(m_dir.filePath("nowhere")) } });
        TextRecognizer recognizer;
        const TextRecognizer::Result result = recognize(recognizer);
        QCOMPARE(result.outcome, TextRecognizer::PROGRAM_MISSING);
        QVERIFY2(result.text.contains("(tesseract) was not found"), qPrintable(result.text));
    }

    // Fixed options after the input and output in a private folder per run, and nothing of
    // the program's own environment.
    void commandLineFolderAndEnvironment()
    {
        FakePrograms fakes({ TextRecognizer::PROGRAM });
        const QString record = freshRecord();
        fakes.setSettings(settingsOf({ "FAKEPROCESS_RECORD=" + record }));
        Environment secret({ { "STORIOLA_SECRET", "kept at home" } });
        for (int run = 0; run < 2; ++run) {
            TextRecognizer recognizer;
            recognize(recognizer);
        }
        const QList<QJsonObject> runs = records(record);
        QCOMPARE(runs.size(), 2);
        QStringList folders;
        for (const QJsonObject& run : runs) {
            const QString folder = run.value("workingFolder").toString();
            folders << folder;
            QCOMPARE(QFileInfo(folder).absolutePath(), QDir(QDir::tempPath()).absolutePath());
            QCOMPARE(run.value("arguments").toVariant().toStringList(),
                QStringList({ folder + "/grays.jpg", folder + "/DetectedText", "-l", "eng", "--psm",
                    "1" }));
            QCOMPARE(run.value("environment").toVariant().toStringList(),
                QStringList { "OMP_THREAD_LIMIT=1" });
            QVERIFY(!QFileInfo::exists(folder));
        }
        QVERIFY(folders.at(0) != folders.at(1));
    }

    // The author's Cancel comes from the GUI thread while a worker waits for the program.
    void cancelKillsTheRunningRecognizer()
    {
        FakePrograms fakes({ TextRecognizer::PROGRAM });
        const QString record = freshRecord();
        fakes.setSettings(
            settingsOf({ "FAKEPROCESS_RECORD=" + record, "FAKEPROCESS_DELAY_MS=600000" }));
        TextRecognizer recognizer;
        TextRecognizer::Result result;
        std::unique_ptr<QThread> worker(
            QThread::create([&recognizer, &result] { result = recognize(recognizer); }));
        QSignalSpy finished(worker.get(), &QThread::finished);
        worker->start();
        QVERIFY(waitForRecord(record));
        recognizer.cancel();
        QVERIFY(finished.wait(TextRecognizer::DEFAULT_TIME_LIMIT_MS * 2));
        worker->wait();
        // Ended by the kill, not by the time limit.
        QCOMPARE(result.outcome, TextRecognizer::CANCELLED);
        QVERIFY(endedEarly(record));
        QVERIFY(result.text.isEmpty());
        QVERIFY(!QFileInfo::exists(records(record).first().value("workingFolder").toString()));
    }

    void cancelBeforeTheStartRunsNothing()
    {
        FakePrograms fakes({ TextRecognizer::PROGRAM });
        const QString record = freshRecord();
        fakes.setSettings(settingsOf({ "FAKEPROCESS_RECORD=" + record }));
        TextRecognizer recognizer;
        recognizer.cancel();
        QCOMPARE(recognize(recognizer).outcome, TextRecognizer::CANCELLED);
        QVERIFY(!QFileInfo::exists(record));
    }
};

STORIOLA_TEST(TextRecognizerTest)
#include "tst_textrecognizer.moc"
