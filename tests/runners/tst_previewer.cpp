#include "RunnerFixture.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/ExternalProgramUtils.h"
#include "package/VelbinPreviewerHelper.h"
#include "tools/previewer/PreviewWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace RunnerFixture;
using Velbin::VelbinPreviewer::VelbinPreviewerHelper;

namespace {
const QString KEY = QStringLiteral("settings/velbinpreviewer");
const QString LAUNCHER = QStringLiteral("Contents/MacOS/Launcher");
const QString REAL_PREVIEWER = BIN_DIR + QStringLiteral("/Velbin Previewer.app");

// Compiles a three-page book with the compiler program; returns the Quib's path.
QString compileBook(const QString& folder)
{
    const QString opf = makeBook(folder, Qt::red, Qt::blue);
    QProcess grevlin;
    grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
    if (!grevlin.waitForFinished(30000) || grevlin.exitCode() != 0)
        return QString();
    return folder + "/book.quib";
}
} // namespace

class VelbinPreviewerHelperTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A previewer application folder whose launcher is the fake process.
    QString installFake(const QString& parent)
    {
        const QString bundle = parent + "/Velbin Previewer.app";
        QDir().mkpath(bundle + "/Contents/MacOS");
        QFile::link(FAKE_PROCESS, bundle + "/" + LAUNCHER);
        return bundle + "/";
    }

private slots:
    void init()
    {
        // The search of the program's own folders must not find the project's previewer.
        ExternalProgramUtils::setOverrideFolder(QString());
        QSettings().remove(KEY);
        QDir(QDir::home().filePath("Applications")).removeRecursively();
    }

    void cleanup()
    {
        QSettings().remove(KEY);
        QDir(QDir::home().filePath("Applications")).removeRecursively();
    }

    void absentKeyStartsTheFoundPreviewer()
    {
        const QString installed = installFake(QDir::home().filePath("Applications"));
        QCOMPARE(VelbinPreviewerHelper::getPreviewerLocation(), installed);

        const QString record = m_dir.filePath("absent-key.record");
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) } });
        VelbinPreviewerHelper helper;
        QSignalSpy errors(&helper, &VelbinPreviewerHelper::showErrorDialog);
        LogCapture log;
        helper.openPreviewer("/books/one.quib");
        QVERIFY(waitForRecord(record));
        QCOMPARE(recordedArguments(record), QStringList { "/books/one.quib" });
        QCOMPARE(records(record).first().value("program").toString(), installed + LAUNCHER);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(helper.getLocation(), installed);
        QVERIFY(log.contains("INFO", "Opening previewer"));
        QVERIFY(!QSettings().contains(KEY));
    }

    void pathsWithBlanksArriveWhole()
    {
        const QString bundle = installFake(freshFolder(m_dir, "my previewers"));
        const QString book = freshFolder(m_dir, "my books") + "/A book, with blanks.quib";
        QSettings().setValue(KEY, bundle);
        const QString record = m_dir.filePath("blanks.record");
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) } });
        VelbinPreviewerHelper helper;
        helper.openPreviewer(book);
        QVERIFY(waitForRecord(record));
        QCOMPARE(recordedArguments(record), QStringList { book });
    }

    void folderWithoutLauncherIsReplacedByTheFoundOne()
    {
        const QString installed = installFake(QDir::home().filePath("Applications"));
        QSettings().setValue(KEY, freshFolder(m_dir, "empty"));
        VelbinPreviewerHelper helper;
        QSignalSpy errors(&helper, &VelbinPreviewerHelper::showErrorDialog);
        LogCapture log;
        helper.openPreviewer("/books/one.quib");
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), VelbinPreviewerHelper::EMPTY_ERROR_MESSAGE);
        QCOMPARE(QSettings().value(KEY).toString(), installed);
        QCOMPARE(log.count("ERROR", VelbinPreviewerHelper::EMPTY_ERROR_MESSAGE), 1);
    }

    void noPreviewerAnywhere_data()
    {
        QTest::addColumn<bool>("keySet");
        QTest::addColumn<QString>("location");
        QTest::newRow("key absent") << false << QString();
        QTest::newRow("only blanks") << true << "   ";
    }

    void noPreviewerAnywhere()
    {
        QFETCH(bool, keySet);
        QFETCH(QString, location);
        if (keySet)
            QSettings().setValue(KEY, location);
        VelbinPreviewerHelper helper;
        QSignalSpy errors(&helper, &VelbinPreviewerHelper::showErrorDialog);
        LogCapture log;
        helper.openPreviewer("/books/one.quib");
        QCOMPARE(errors.count(), 1);
        const QString message = errors.first().first().toString();
        QVERIFY(message.startsWith("Cannot find Velbin Previewer on your computer."));
        QVERIFY(message.contains(" </a>.<br /> If Velbin Previewer is installed"));
        QCOMPARE(QSettings().contains(KEY), keySet);
        QVERIFY(log.contains("ERROR", VelbinPreviewerHelper::EMPTY_ERROR_MESSAGE));
    }

    void ownFolderHoldsTheProjectsPreviewer()
    {
        QVERIFY(QFileInfo(REAL_PREVIEWER + "/" + LAUNCHER).isExecutable());
        ExternalProgramUtils::setOverrideFolder(BIN_DIR);
        installFake(QDir::home().filePath("Applications"));
        QCOMPARE(VelbinPreviewerHelper::getPreviewerLocation(), REAL_PREVIEWER + "/");
    }

    void realPreviewerShowsTheFirstPage()
    {
        const QString book = compileBook(freshFolder(m_dir, "compiled"));
        QVERIFY(!book.isEmpty());
        QSettings().setValue(KEY, REAL_PREVIEWER);
        const QString report = m_dir.filePath("previewer-report.json");
        Environment environment({ { "VELBIN_PREVIEWER_TEST_REPORT", QFile::encodeName(report) } });
        VelbinPreviewerHelper helper;
        QSignalSpy errors(&helper, &VelbinPreviewerHelper::showErrorDialog);
        helper.openPreviewer(book);
        QVERIFY(waitForFile(report, 30000));
        // Written whole before the previewer quits.
        QTRY_VERIFY_WITH_TIMEOUT(QJsonDocument::fromJson(readFile(report)).isObject(), 5000);
        const QJsonObject shown = QJsonDocument::fromJson(readFile(report)).object();
        QCOMPARE(shown.value("arguments").toVariant().toStringList(), QStringList { book });
        QCOMPARE(shown.value("page").toInt(), 1);
        QCOMPARE(shown.value("pages").toInt(), 3);
        QCOMPARE(shown.value("pageNumber").toString(), QStringLiteral("Page 1 of 3"));
        QCOMPARE(shown.value("imageWidth").toInt(), 8);
        QCOMPARE(errors.count(), 0);
    }
};

class PreviewWindowTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_book;

private slots:
    void initTestCase()
    {
        m_book = compileBook(m_dir.filePath("book"));
        QVERIFY(!m_book.isEmpty());
    }

    void turnsPagesInReadingOrder()
    {
        PreviewWindow window;
        QVERIFY(window.openBook(m_book));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pageCount(), 3);
        QCOMPARE(window.currentPage(), 0);
        QCOMPARE(window.pageNumberText(), QStringLiteral("Page 1 of 3"));
        QVERIFY(isNear(window.pageImage().pixelColor(4, 3), Qt::red, 0));
        QVERIFY(window.message().isEmpty());
        QVERIFY(window.windowTitle().startsWith("Three Pages"));

        auto* previous = window.findChild<QPushButton*>("previousButton");
        auto* next = window.findChild<QPushButton*>("nextButton");
        QVERIFY(previous && next);
        QVERIFY(!previous->isEnabled());

        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(window.currentPage(), 1);
        QVERIFY(isNear(window.pageImage().pixelColor(4, 3), Qt::blue, 0));
        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(window.currentPage(), 2);
        QCOMPARE(window.pageNumberText(), QStringLiteral("Page 3 of 3"));
        QVERIFY(window.pageImage().isNull());
        QCOMPARE(window.message(), QStringLiteral("This page has no picture."));
        QVERIFY(!next->isEnabled());
        // Past the last page nothing moves.
        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(window.currentPage(), 2);

        QTest::keyClick(&window, Qt::Key_Left);
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(window.currentPage(), 0);
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(window.currentPage(), 0);
    }

    void fileThatIsNoQuibGetsAMessage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text file") << QByteArray("just some text\n");
        QTest::newRow("missing file") << QByteArray();
    }

    void fileThatIsNoQuibGetsAMessage()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(QStringLiteral("%1.quib").arg(QTest::currentDataTag()));
        if (!content.isEmpty())
            writeFile(path, content);
        PreviewWindow window;
        QVERIFY(!window.openBook(path));
        QCOMPARE(window.pageCount(), 0);
        QCOMPARE(window.currentPage(), -1);
        QVERIFY(window.message().startsWith("This book cannot be shown."));
        QVERIFY(window.message().contains("is not a Quib book"));
        QVERIFY(window.pageNumberText().isEmpty());
    }

    void programReportsAFileThatIsNoQuib()
    {
        const QString path = m_dir.filePath("notes.quib");
        writeFile(path, "plain text");
        const QString report = m_dir.filePath("no-quib-report.json");
        QProcess previewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELBIN_PREVIEWER_TEST_REPORT", report);
        previewer.setProcessEnvironment(environment);
        previewer.start(REAL_PREVIEWER + "/" + LAUNCHER, { path });
        QVERIFY(previewer.waitForFinished(30000));
        QCOMPARE(previewer.exitCode(), 0);
        const QJsonObject shown = QJsonDocument::fromJson(readFile(report)).object();
        QCOMPARE(shown.value("pages").toInt(), 0);
        QVERIFY(shown.value("message").toString().contains("is not a Quib book"));
    }
};

STORIOLA_TEST(VelbinPreviewerHelperTest)
STORIOLA_TEST(PreviewWindowTest)
#include "tst_previewer.moc"
