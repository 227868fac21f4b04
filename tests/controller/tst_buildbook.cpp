/*
 * Tests the book controller's build, preview and export actions against fake outside programs.
 * AvailableMemory fixes the memory the controller sees, Programs and Environment choose which fake
 * programs exist and how they behave, and DialogAnswerer answers each dialog in turn and keeps the
 * texts it saw. initTestCase sets up, once, a previewer bundle whose launcher writes a record of
 * each start to a JSON-lines file, and init empties that record before each test. Each test takes
 * its own numbered folder under one temporary directory, so books and exported files of earlier
 * tests never meet.
 */
#include "ControllerFixture.h"
#include "common/AvailableMemory.h"
#include "common/DialogAnswerer.h"
#include "common/FakePrograms.h"
#include "common/LogCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/TranslationScope.h"
#include "foundation/LocalizationUtils.h"
#include "layout/Layout.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Velbin;
using namespace ControllerFixture;
using FakeProgramFixture::Environment;

namespace {
// 64 GiB of available memory, far above what any book here needs, so no low-memory alert comes up;
// a size alert can still appear, as the "too large a book" row shows.
const qint64 PLENTY = qint64(64) * 1024 * 1024 * 1024;

// Turns to the folder for as long as it lives: a fake compiler writes its files into the
// folder it runs in.
class WorkingFolder
{
public:
    // The current path is kept before it is changed, so the destructor can go back to it even when
    // a check fails and the test function returns early.
    explicit WorkingFolder(const QString& folder)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};
} // namespace

// The private slots are run by QtTest one after the other, each once per row of its _data
// function. initTestCase runs before all of them and init before each.
class BuildBookTest : public QObject
{
    Q_OBJECT

private:
    // Holds the case folders, the previewer bundle and every record file, and removes them all
    // when the test object goes.
    QTemporaryDir m_dir;
    // Counts the folders handed out. The export tests also put it into their target names, so each
    // export goes to a file of its own.
    int m_case = 0;
    QString m_previewerRecord;

    QString freshFolder()
    {
        // The counter is raised before use, so the first folder is case1.
        const QString folder = m_dir.filePath(QStringLiteral("case%1").arg(++m_case));
        QDir().mkpath(folder);
        return folder;
    }

    // A saved one-page children's book, opened in the controller.
    FixedLayoutBook* openBook(BookController& controller, const QString& folder)
    {
        // An empty path means the book could not be saved. The caller then gets null and its
        // QVERIFY stops the test.
        const QString opf = savedKidsBook(folder, 1);
        if (opf.isEmpty())
            return nullptr;
        controller.openBookAction(opf);
        return controller.getBook();
    }

    // Counts the starts the fake launcher recorded. Since init removes the record, only the
    // current test's starts are counted.
    int previewerStarts() const { return FakeProgramFixture::records(m_previewerRecord).size(); }

    // The previewer is started, if at all, before the action that builds the book returns:
    // the helper logs each start.
    static int previewerLaunches(const LogCapture& log)
    {
        // This counts the log line written when a start is asked for. A recorded start
        // (previewerStarts) can come later, which is why the tests wait for the record before
        // counting it.
        return log.count("INFO", "Opening previewer");
    }

private slots:
    void initTestCase()
    {
        // A previewer bundle whose launcher only records how it was started.
        const QString bundle = m_dir.filePath("Test Previewer.app");
        // Lays out the bundle's folders with a link as its launcher, so starting the previewer
        // runs the fake process.
        QDir().mkpath(bundle + "/Contents/MacOS");
        QVERIFY(QFile::link(
            FakeProgramFixture::fakeProcessPath(), bundle + "/Contents/MacOS/Launcher"));
        QSettings().setValue("settings/velbinpreviewer", bundle);
        m_previewerRecord = m_dir.filePath("previewer.jsonl");
        // Tells the fake launcher where to write its records.
        qputenv("FAKEPROCESS_LAUNCHER_RECORD", QFile::encodeName(m_previewerRecord));
        // English, so that the English texts the tests compare match. publishingInformation
        // changes the locale and sets it back to this.
        LocalizationUtils::setCurrentLocale("en");
    }

    void init() { QFile::remove(m_previewerRecord); }

    void feasibility_data()
    {
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<QString>("available");
        QTest::addColumn<bool>("feasible");
        QTest::addColumn<QStringList>("alerts");
        // Each row gives the sizes, how much memory there is, whether the build may go ahead, and
        // the alerts in the order they come up. Memory equal to the need is already too little;
        // only the rows with more than the need, or an unknown amount, are feasible. The size
        // alert alone does not stop the build.
        QTest::newRow("need equal to available")
            << qint64(1024 * 512) << "equal" << false << QStringList { "low on memory" };
        QTest::newRow("need below available")
            << qint64(1024 * 512) << "above" << true << QStringList();
        QTest::newRow("unknown memory") << qint64(1024 * 512) << "unknown" << true << QStringList();
        QTest::newRow("too large a book") << qint64(210000000) << "plenty" << true
                                          << QStringList { "maximum book size of 650MB" };
        QTest::newRow("too large a book, too little memory")
            << qint64(210000000) << "equal" << false
            << QStringList { "maximum book size of 650MB", "low on memory" };
    }

    void feasibility()
    {
        QFETCH(qint64, fileSize);
        QFETCH(QString, available);
        QFETCH(bool, feasible);
        QFETCH(QStringList, alerts);
        BookController controller;
        controller.newBook(kidsMetadata(), freshFolder());
        QVERIFY(controller.getBook());
        // Sizes as the book knows them; no image file exists: none may be read.
        Page* page = controller.getBook()->insertImagePage(KIDS_BOOK, 0);
        QVERIFY(page);
        page->getLayout()->setImageSize(QSize(256, 256));
        page->getLayout()->setImageFileSize(fileSize);
        // The need is twice the file size plus 256 x 256 x 4. For a file of 1024 x 512 = 524288
        // bytes that is 2 x (524288 + 262144) = 1572864 bytes.
        const qint64 need = 2 * (fileSize + 256 * 256 * 4);
        QCOMPARE(controller.getBook()->getBookMemorySize(), need);

        // -1 is the "unknown memory" row.
        AvailableMemory memory(available == "equal" ? need
                : available == "above"              ? need + 1024
                : available == "plenty"             ? PLENTY
                                                    : -1);
        QList<DialogAnswerer::Answer> answers;
        // One OK press per expected alert. done() then shows that every answer was used, and
        // seen() lists the alert texts in the order they came up.
        for (int i = 0; i < alerts.size(); ++i)
            answers << DialogAnswerer::press(QMessageBox::Ok);
        DialogAnswerer answerer(answers);
        QCOMPARE(controller.isBuildFeasible(), feasible);
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seen().size(), alerts.size());
        for (int i = 0; i < alerts.size(); ++i)
            QVERIFY2(
                answerer.seen().at(i).contains(alerts.at(i)), qPrintable(answerer.seen().at(i)));
    }

    void infeasiblePreviewSaysSoAndBuildsNothing()
    {
        // Makes a fake compiler available, whose record file shows whether it was ever started.
        Programs programs({ "grevlin" });
        Environment environment(
            { { "FAKEPROCESS_GREVLIN_RECORD", QFile::encodeName(m_dir.filePath("none.jsonl")) } });
        BookController controller;
        controller.newBook(kidsMetadata(), freshFolder());
        Page* page = controller.getBook()->insertImagePage(KIDS_BOOK, 0);
        page->getLayout()->setImageSize(QSize(256, 256));
        page->getLayout()->setImageFileSize(1024);
        // With 1024 bytes against a need of 2 x (1024 + 262144) = 526336 bytes, the build is
        // infeasible.
        AvailableMemory memory(1024);
        QSignalSpy console(&controller, &BookController::consoleMessage);
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
        controller.previewAction();
        QVERIFY(answerer.done());
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.first().first().toString(),
            QStringLiteral("Insufficient Memory for Build & Preview"));
        // No record file means the compiler never ran.
        QVERIFY(!QFile::exists(m_dir.filePath("none.jsonl")));
    }

    // A page that loads what the compiler would not pack is named before the build, with
    // the reason, in the author's language; the compiler is not started.
    void whatTheCompilerWouldRefuseIsToldFirstInTheAuthorsLanguage()
    {
        // French stays loaded for as long as this scope lives, so the alert's texts are compared
        // in French.
        const TranslationScope french(QStringLiteral("fr"));
        QVERIFY(french.isLoaded());
        Programs programs({ "grevlin" });
        const QString record = m_dir.filePath("feed-build.jsonl");
        Environment environment({ { "FAKEPROCESS_GREVLIN_RECORD", QFile::encodeName(record) } });
        AvailableMemory memory(PLENTY);
        BookController controller;
        FixedLayoutBook* book = openBook(controller, freshFolder());
        QVERIFY(book);
        const QString page = book->getPage(0)->getHTMLPath();
        // A feed placed next to the page and loaded by an object element in it: markup that is not
        // a page.
        QVERIFY(writeFile(QFileInfo(page).absolutePath() + "/feed.rss",
            "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>News</title>"
            "</channel></rss>"));
        QByteArray markup = readFile(page);
        QVERIFY(markup.contains("</body>"));
        markup.replace("</body>", "<object data=\"feed.rss\"></object></body>");
        QVERIFY(writeFile(page, markup));
        QSignalSpy console(&controller, &BookController::consoleMessage);
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
        controller.previewAction();
        QVERIFY(answerer.done());
        const QString shown = answerer.seen().first();
        // The first dialog must say the book was not made, and name the file, the page that loads
        // it and the reason.
        for (const QString& said :
            { QStringLiteral("Le livre n'a pas \u00e9t\u00e9 g\u00e9n\u00e9r\u00e9"),
                QStringLiteral("feed.rss"), QFileInfo(page).fileName(),
                QStringLiteral("un balisage qui n'est pas une page") })
            QVERIFY2(shown.contains(said), qPrintable(shown));
        QVERIFY(!console.isEmpty());
        // Neither a compiler run nor a built book.
        QVERIFY(!QFile::exists(record));
        QVERIFY(!QFile::exists(book->getQuibFilePath()));
    }

    void onlyAChangedBookIsSavedBeforeTheBuild_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("unchanged") << false;
        QTest::newRow("changed") << true;
    }

    void onlyAChangedBookIsSavedBeforeTheBuild()
    {
        QFETCH(bool, changed);
        Programs programs({ "grevlin" });
        AvailableMemory memory(PLENTY);
        BookController controller;
        FixedLayoutBook* book = openBook(controller, freshFolder());
        QVERIFY(book);
        // A marker is added to the navigation file without marking the book as changed. It stays
        // only if no save rewrites the file.
        const QString ncx = QDir(book->getBookFolder()).filePath("toc.ncx");
        writeFile(ncx, readFile(ncx) + "<!-- data-old -->\n");
        if (changed)
            book->setBookDirty();
        LogCapture log;
        controller.previewAction();
        QCOMPARE(log.count("INFO", "Saving book..."), changed ? 1 : 0);
        // Only a save writes the navigation file again, rebuilt from the page list.
        QCOMPARE(readFile(ncx).contains("data-old"), !changed);
        if (changed)
            QCOMPARE(readFile(ncx).count("<navPoint"), 1);
        // After the preview the book counts as unchanged in both rows.
        QVERIFY(!book->isBookDirty());
    }

    void cancelKillsTheCompilerAndNothingFollows()
    {
        Programs programs({ "grevlin" });
        AvailableMemory memory(PLENTY);
        const QString runs = m_dir.filePath("grevlin-cancel.jsonl");
        Environment environment({ { "FAKEPROCESS_GREVLIN_RECORD", QFile::encodeName(runs) },
            { "FAKEPROCESS_GREVLIN_DELAY_MS", "600000" } });
        BookController controller;
        FixedLayoutBook* book = openBook(controller, freshFolder());
        QVERIFY(book);
        bool started = false;
        // The dialog is cancelled once the compiler has started, from the dialog's own event
        // loop: an answer that waited in a loop of its own would hold the build's check
        // beneath it, and the compiler would never start. After a minute it is cancelled all
        // the same, and the test fails.
        DialogAnswerer answerer(
            { DialogAnswerer::Answer("QProgressDialog", [runs, &started](QWidget* busy) {
                // Parented to the busy dialog, the timer goes when the dialog does. It checks
                // every 10 ms.
                auto* watch = new QTimer(busy);
                const QDeadlineTimer deadline(60000);
                QObject::connect(watch, &QTimer::timeout, busy, [=, &started] {
                    // The compiler has started once it has written its first record.
                    started = FakeProgramFixture::records(runs).size() >= 1;
                    if (started || deadline.hasExpired()) {
                        watch->stop();
                        DialogAnswerer::reject()(busy);
                    }
                });
                watch->start(10);
            }) });
        LogCapture log;
        controller.previewAction();
        QVERIFY(answerer.done());
        QVERIFY(started);
        // The compiler, which would have run for ten minutes, was ended.
        QVERIFY(FakeProgramFixture::endedEarly(runs));
        // The dialog's text from its second line on.
        QCOMPARE(answerer.seen().first().section('\n', 1),
            QStringLiteral("Please Wait. Building your book."));
        // A cancelled build asks for no previewer start, and the launcher records none.
        QCOMPARE(previewerLaunches(log), 0);
        QCOMPARE(previewerStarts(), 0);
        QVERIFY(!DialogAnswerer::currentDialog());
    }

    void failedBuildsStartNoPreviewer_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("oldOutput");
        QTest::addColumn<bool>("previewed");
        // Each row sets FAKEPROCESS_GREVLIN_<variable> to value. Only the last row, exit code 1
        // with a fresh content.quib, counts as built. An exit code of 0 with no output, or with
        // output an hour old, does not.
        QTest::newRow("crashed") << QByteArray("CRASH") << QByteArray("1") << false << false;
        QTest::newRow("exit code 2")
            << QByteArray("EXIT_CODE") << QByteArray("2") << false << false;
        QTest::newRow("no output") << QByteArray("EXIT_CODE") << QByteArray("0") << false << false;
        QTest::newRow("stale output")
            << QByteArray("EXIT_CODE") << QByteArray("0") << true << false;
        QTest::newRow("exit code 1, fresh output")
            << QByteArray("CREATE_FILES") << QByteArray("content.quib") << false << true;
    }

    void failedBuildsStartNoPreviewer()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(bool, oldOutput);
        QFETCH(bool, previewed);
        Programs programs({ "grevlin" });
        AvailableMemory memory(PLENTY);
        Environment environment({ { "FAKEPROCESS_GREVLIN_" + variable, value },
            { "FAKEPROCESS_GREVLIN_EXIT_CODE", previewed ? "1" : value } });
        // In rows that set something other than the exit code, the exit code is set here: 1 in the
        // row that previews, 0 otherwise.
        if (variable != "EXIT_CODE")
            environment.set("FAKEPROCESS_GREVLIN_EXIT_CODE", previewed ? "1" : "0");
        BookController controller;
        FixedLayoutBook* book = openBook(controller, freshFolder());
        QVERIFY(book);
        const QString output = book->getQuibFilePath();
        if (oldOutput) {
            // The earlier output is dated an hour back, so it is older than any build this test
            // starts.
            writeFile(output, "an earlier book");
            QFile file(output);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(
                QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        // The fake compiler writes CREATE_FILES into the folder it runs in, so the fresh
        // content.quib lands in the book's folder.
        WorkingFolder here(book->getBookFolder());
        QSignalSpy console(&controller, &BookController::consoleMessage);
        LogCapture log;
        controller.previewAction();
        QCOMPARE(previewerLaunches(log), previewed ? 1 : 0);
        // The launcher writes its record as a process of its own, after the action has returned,
        // so the test waits for it.
        if (previewed)
            QVERIFY(FakeProgramFixture::waitForRecord(m_previewerRecord));
        QCOMPARE(previewerStarts(), previewed ? 1 : 0);
        if (previewed) {
            // The previewer is given the built book's absolute path as its only argument.
            QCOMPARE(FakeProgramFixture::recordedArguments(m_previewerRecord),
                QStringList { QFileInfo(output).absoluteFilePath() });
        }
        bool reported = false;
        for (const QList<QVariant>& line : console)
            reported = reported || line.first().toString().startsWith("The book was not built");
        // Every build that starts no previewer must say on the console that the book was not
        // built.
        QCOMPARE(reported, !previewed);
        QVERIFY(!DialogAnswerer::currentDialog());
    }

    void compilerThatCannotStartClosesTheBusyDialog()
    {
        FakeProgramFixture::FakePrograms empty;
        // No fake programs, and a PATH leading to a folder that does not exist, so the compiler
        // cannot be started.
        Environment environment({ { "PATH", QFile::encodeName(m_dir.filePath("nowhere")) } });
        AvailableMemory memory(PLENTY);
        BookController controller;
        controller.newBook(kidsMetadata(), freshFolder());
        QVERIFY(controller.getBook());
        QSignalSpy errors(&controller, &BookController::showErrorDialog);
        QSignalSpy console(&controller, &BookController::consoleMessage);
        controller.previewAction();
        // One error dialog signal, a console message, and no busy dialog left open.
        QCOMPARE(errors.count(), 1);
        QVERIFY(!console.isEmpty());
        QVERIFY(!DialogAnswerer::currentDialog());
        QCOMPARE(previewerStarts(), 0);
    }

    void receiversAreReplacedBetweenPreviewAndExport()
    {
        Programs programs;
        AvailableMemory memory(PLENTY);
        // Turns the publishing information on, so an export brings it up.
        QSettings().setValue(BookController::DONT_SHOW_PUBLISHING_INFO_KEY, false);
        BookController controller;
        FixedLayoutBook* book = openBook(controller, freshFolder());
        QVERIFY(book);

        controller.previewAction();
        QVERIFY(FakeProgramFixture::waitForRecord(m_previewerRecord));

        const QString target = m_dir.filePath(QStringLiteral("exported%1.quib").arg(m_case));
        LogCapture log;
        {
            // The file dialog is given the target, then the publishing information is accepted.
            // Its title is checked below.
            DialogAnswerer answerer({ DialogAnswerer::choose(target), DialogAnswerer::accept() });
            controller.exportAction();
            QVERIFY(answerer.done());
            QCOMPARE(
                answerer.seen().first().section('\n', 0, 0), QStringLiteral("Save for Publishing"));
            QCOMPARE(answerer.seen().last().section('\n', 0, 0), QStringLiteral("Storiola"));
        }
        // The exported file is a ZIP archive, whose first bytes are "PK".
        QVERIFY(readFile(target).startsWith("PK"));
        QCOMPARE(previewerLaunches(log), 0);
        // The export starts no previewer. The one start is the earlier preview's.
        QCOMPARE(previewerStarts(), 1);

        // The export's information would come up inside the action, as the build ends.
        {
            // Accepts a dialog if one comes up, but the check below demands that none does: a
            // second preview after an export must not show the export's information.
            DialogAnswerer answerer({ DialogAnswerer::optional(DialogAnswerer::accept()) });
            controller.previewAction();
            QVERIFY(FakeProgramFixture::waitForRecord(m_previewerRecord, 2));
            QVERIFY2(answerer.seen().isEmpty(), qPrintable(answerer.seen().join('|')));
        }
    }

    void publishingInformation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<bool>("shown");
        // The information shows in English unless suppressed, and never in German.
        QTest::newRow("English") << "en" << false << true;
        QTest::newRow("English, not again") << "en" << true << false;
        QTest::newRow("German") << "de" << false << false;
    }

    void publishingInformation()
    {
        QFETCH(QString, locale);
        QFETCH(bool, suppressed);
        QFETCH(bool, shown);
        Programs programs;
        AvailableMemory memory(PLENTY);
        LocalizationUtils::setCurrentLocale(locale);
        QSettings().setValue(BookController::DONT_SHOW_PUBLISHING_INFO_KEY, suppressed);
        BookController controller;
        QVERIFY(openBook(controller, freshFolder()));
        const QString target = m_dir.filePath(QStringLiteral("exported%1.quib").arg(m_case));
        DialogAnswerer answerer(
            { DialogAnswerer::choose(target), DialogAnswerer::optional([](QWidget* dialog) {
                 auto* box = dialog->findChild<QCheckBox*>();
                 QVERIFY(box);
                 box->setChecked(true);
                 DialogAnswerer::accept()(dialog);
             }) });
        // The information comes up, if at all, inside the action, as the build ends.
        controller.exportAction();
        // Set back before the checks below, since a failing QVERIFY returns at once and would
        // leave later tests in another language.
        LocalizationUtils::setCurrentLocale("en");
        QVERIFY(answerer.done());
        // Two dialogs, the file dialog and the information, when it is shown; only the file dialog
        // otherwise.
        QCOMPARE(answerer.seen().size(), shown ? 2 : 1);
        if (shown)
            QVERIFY(QSettings().value(BookController::DONT_SHOW_PUBLISHING_INFO_KEY).toBool());
    }

    void exportProposesTheTitlesStart_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("proposed");
        // 26 + 26 + 10 + 5 = 67 characters, so the longer title is cut to its first 64.
        const QString letters
            = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                             "0123456789-_#$%");
        QTest::newRow("a title of 64 characters") << letters.left(64) << letters.left(64);
        QTest::newRow("a longer title") << letters << letters.left(64);
        // A character outside the first plane is two in the title's text: it is kept whole or
        // not at all.
        const QString smile = QString::fromUcs4(U"\U0001F600");
        // The emoji takes places 63 and 64, so a cut at 64 would split it, and the proposal stops
        // at 63. One place earlier, it takes places 62 and 63 and is kept whole.
        QTest::newRow("a character outside the first plane at the cut")
            << letters.left(63) + smile + "tail" << letters.left(63);
        QTest::newRow("one just before it")
            << letters.left(62) + smile + "tail" << letters.left(62) + smile;
    }

    // The file Save for Publishing proposes is named by the title, by its start where it is
    // longer than a file name takes with room to spare.
    void exportProposesTheTitlesStart()
    {
        QFETCH(QString, title);
        QFETCH(QString, proposed);
        AvailableMemory memory(PLENTY);
        BookController controller;
        const QString folder = freshFolder();
        controller.newBook(kidsMetadata(title), folder);
        QVERIFY(controller.getBook());
        QString shown;
        QString opened;
        // Reads the folder the dialog opened in and the proposed name, if its name field is found,
        // then rejects it so nothing is exported. With no name field found, shown stays empty and
        // the comparison below fails.
        DialogAnswerer answerer({ DialogAnswerer::Answer("QFileDialog", [&](QWidget* dialog) {
            auto* files = static_cast<QFileDialog*>(dialog);
            opened = files->directory().absolutePath();
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                shown = name->text();
            files->reject();
        }) });
        controller.exportAction();
        QVERIFY(answerer.done());
        QCOMPARE(shown, proposed + ".quib");
        // The dialog opens in the book's own folder.
        QCOMPARE(opened, QDir(folder).absolutePath());
    }

    void failedCopyShowsNoPublishingInformation()
    {
        Programs programs;
        AvailableMemory memory(PLENTY);
        QSettings().setValue(BookController::DONT_SHOW_PUBLISHING_INFO_KEY, false);
        BookController controller;
        QVERIFY(openBook(controller, freshFolder()));
        // A plain file stands where the target's folder should be, so the export cannot be copied
        // there.
        writeFile(m_dir.filePath("plain-file"), "not a folder");
        DialogAnswerer answerer({ DialogAnswerer::choose(m_dir.filePath("plain-file/book.quib")),
            DialogAnswerer::optional(DialogAnswerer::accept()) });
        QSignalSpy console(&controller, &BookController::consoleMessage);
        controller.exportAction();
        // Only the file dialog came up: after a failed copy the optional answer is never used, and
        // no publishing information shows.
        QCOMPARE(answerer.seen().size(), 1);
        bool reported = false;
        for (const QList<QVariant>& line : console)
            reported = reported || line.first().toString().startsWith("The book was not built");
        QVERIFY(reported);
    }
};

STORIOLA_TEST(BuildBookTest)
#include "tst_buildbook.moc"
