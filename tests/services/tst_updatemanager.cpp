/*
 * Tests UpdateManager against a local HTTP server that serves the update feed and the installer,
 * with update records saved through UpdateInfo and scripted answers to the update prompt. init
 * points the feed setting at a fresh server, and cleanup removes the settings groups and the
 * download folder, so each test starts with only the record it stores. Each test saves its record
 * before calling manager.init(), which is where an offer or download is expected to start. Results
 * are read from the prompts DialogAnswerer saw, the lines LogCapture caught, the server's request
 * counts and whether the check and download threads exist.
 */
#include "common/DialogAnswerer.h"
#include "common/LogCapture.h"
#include "common/TestHttpServer.h"
#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "foundation/ExternalProgramUtils.h"
#include "foundation/LocalizationUtils.h"
#include "services/NetworkServices.h"
#include "services/UpdateDownloadThread.h"
#include "services/UpdateInfo.h"
#include "services/UpdateManager.h"
#include "services/UpdateUtils.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Velbin::Update;
using Velbin::Services::NetworkServices;

// Registered so that QStringList can be the type of a test-data column, as the offerLog column is.
Q_DECLARE_METATYPE(QStringList)

namespace {

// Each repeat is 25 bytes, so the installer is 12500 bytes; the resume test keeps its first 5000
// as the partial file, which leaves 7500 to fetch.
const QByteArray INSTALLER = QByteArray("installer of version two ").repeated(500);

// Hex digest of the bytes, the form UpdateInfo::setHash and UpdateUtils::rememberFailedOffer are
// given here.
QString md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Returns false if the file cannot be opened or fewer bytes than given are written. The default of
// no permissions leaves the file's mode alone; the launcher stub passes owner read, write and
// execute so it can be run.
bool writeFile(const QString& path, const QByteArray& bytes,
    QFile::Permissions permissions = QFile::Permissions())
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return !permissions || QFile::setPermissions(path, permissions);
}

// Gives an empty string when the file cannot be opened yet, so a QTRY_COMPARE on it keeps polling
// until the launcher has written it.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The update prompt answered with the button; its details are kept when asked for.
DialogAnswerer::Answer prompt(QMessageBox::StandardButton button, QString* details = nullptr)
{
    // The detail capture is combined with the button press through DialogAnswerer::then, so the
    // text comes from the same box that the answer handles.
    DialogAnswerer::Answer answer = DialogAnswerer::press(button);
    if (details) {
        answer.action = DialogAnswerer::then(
            [details](QWidget* box) { *details = static_cast<QMessageBox*>(box)->detailedText(); },
            answer.action);
    }
    return answer;
}

} // namespace

class UpdateManagerTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so each one gets its own server whose request count starts at zero.
    void init()
    {
        m_server.reset(new TestHttpServer);
        QVERIFY(m_server->start());
        // A feed that offers the running version: the manager does nothing with it.
        m_server->setDefaultAnswer(TestHttpServer::answer(200, "<feed/>"));
        QSettings settings;
        settings.setValue(QLatin1String(NetworkServices::UPDATE_FEED_KEY),
            m_server->url(QStringLiteral("/update.xml")));
        settings.setValue(QLatin1String(NetworkServices::SEMAPHORE_KEY),
            QStringLiteral("storiola-test-download-guard"));
        // English is the interface language that releaseNotesFollowInterfaceLanguage compares the
        // notes' locale against.
        LocalizationUtils::setCurrentLocale(QStringLiteral("en"));
        // An empty path here would make cleanup's QDir refer to the current directory and remove
        // it recursively.
        QVERIFY(!Velbin::Utils::UpdateUtils::downloadFolder().isEmpty());
    }

    void cleanup()
    {
        // The server is destroyed before the settings and files are removed.
        m_server.reset();
        QSettings settings;
        settings.remove(QStringLiteral("update"));
        settings.remove(QStringLiteral("releasenotes"));
        settings.remove(QStringLiteral("services"));
        QDir(Velbin::Utils::UpdateUtils::downloadFolder()).removeRecursively();
        // Clearing the override makes later tests look up external programs normally again, not in
        // the deleted stub folder.
        ExternalProgramUtils::setOverrideFolder(QString());
    }

    // A completed v2.0 with English notes is stored; pressing No at start must log the skip, still
    // start the check thread, and leave no second prompt for programClosed.
    void newerDownloadIsOfferedAtStartOnce()
    {
        storeCompleted(2, 0, { { "en", "Faster pages." } });
        LogCapture log;
        QString details;
        DialogAnswerer answer({ prompt(QMessageBox::No, &details) });
        answer.rejectRest();
        UpdateManager manager;
        QSignalSpy install(&manager, &UpdateManager::installRequested);
        manager.init();
        QVERIFY(answer.done());
        QCOMPARE(answer.seen().size(), 1);
        QVERIFY(answer.seen().first().endsWith(
            QStringLiteral("\nAn update for %1 is available.").arg(Velbin::APP_LONG_NAME)));
        QCOMPARE(details, QStringLiteral("Faster pages."));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Update skipped")));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Launching check thread")));
        // QTRY because the feed is fetched on the check thread, after init has returned.
        QTRY_COMPARE(m_server->requestCount(), 1);
        // After No at start, quitting asks nothing more and returns false: the seen count stays at
        // one.
        QVERIFY(!manager.programClosed());
        QCOMPARE(answer.seen().size(), 1);
        QCOMPARE(install.size(), 0);
    }

    // The feed helper's update element names 1.3, which the row labels the running version. A
    // version equal to it is dropped without a log line, while older ones log an "Ignoring older
    // update" line.
    void notNewerIsNeverOfferedOrDownloaded_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QStringList>("offerLog");
        QTest::newRow("running version") << 1 << 3 << QStringList();
        QTest::newRow("older minor") << 1 << 2 << QStringList("Ignoring older update v1.2");
        QTest::newRow("older major") << 0 << 9 << QStringList("Ignoring older update v0.9");
    }

    // Each row stores a completed record of the row's version and then offers the same version
    // directly; neither path may prompt, download or make a request beyond the one feed check.
    void notNewerIsNeverOfferedOrDownloaded()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        storeCompleted(major, minor, {});
        DialogAnswerer answer({});
        answer.rejectRest();
        UpdateManager manager;
        manager.init();
        QCOMPARE(manager.readyUpdate(), nullptr);
        QTRY_COMPARE(m_server->requestCount(), 1);

        // The capture starts after init, so only the lines logged by downloadUpdate are compared
        // with offerLog.
        LogCapture log;
        UpdateInfo* offer = new UpdateInfo;
        offer->setVersion(major, minor);
        offer->setUrl(m_server->url(QStringLiteral("/files/Setup.dmg")));
        offer->setHash(md5(INSTALLER));
        manager.downloadUpdate(offer);
        QCOMPARE(manager.downloadThread(), nullptr);
        // Only UpdateManager's lines are kept, with the "INFO UpdateManager - " prefix stripped,
        // so the rows list bare messages.
        QTEST(log.lines()
                  .filter(QStringLiteral("UpdateManager"))
                  .replaceInStrings("INFO UpdateManager - ", ""),
            "offerLog");
        QVERIFY(!manager.programClosed());
        QCOMPARE(answer.seen(), QStringList());
        QCOMPARE(m_server->requestCount(), 1);
    }

    // A record of an unfinished download, saved at 5000 of 12500 bytes with the full digest, must
    // make init resume it. When it completes, the ready update is offered at quit.
    void unfinishedDownloadResumesAndIsOfferedAtQuit()
    {
        const QString partial
            = Velbin::Utils::UpdateUtils::downloadFolder() + QStringLiteral("/Setup.dmg.tmp1");
        QVERIFY(writeFile(partial, INSTALLER.left(5000)));
        UpdateInfo stored;
        stored.setVersion(2, 0);
        stored.setUrl(m_server->url(QStringLiteral("/files/Setup.dmg")));
        stored.setHash(md5(INSTALLER));
        stored.setSaveLocation(partial);
        stored.setSavedBytes(5000);
        stored.saveUpdateInfo();
        m_server->setAnswerFor("/files/Setup.dmg", TestHttpServer::answer(200, INSTALLER, 300));

        LogCapture log;
        UpdateManager manager;
        manager.init();
        // init has started a download thread from the stored partial record.
        QVERIFY(manager.downloadThread());
        // A second offer of the same version and digest while that thread runs is only logged, and
        // no new download is started.
        UpdateInfo* again = new UpdateInfo;
        again->setVersion(2, 0);
        again->setHash(md5(INSTALLER));
        manager.downloadUpdate(again);
        QVERIFY(log.contains(
            QStringLiteral("INFO"), QStringLiteral("Already downloading this update")));
        QTRY_VERIFY_WITH_TIMEOUT(manager.readyUpdate(), 10000);
        QVERIFY(log.contains(
            QStringLiteral("INFO"), QStringLiteral("Partial match verified. Resuming...")));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Update ready v2.0")));
        // The answerer is set up only after the update is ready, so the prompt it sees comes from
        // programClosed. That call is expected to return true even though No is pressed.
        DialogAnswerer answer({ prompt(QMessageBox::No) });
        answer.rejectRest();
        QVERIFY(manager.programClosed());
        QVERIFY(answer.done());
        QCOMPARE(answer.seen().size(), 1);
    }

    // With the feed key removed, even a stored v2.0 record must not lead to any request or thread;
    // the one log line explains why.
    void withoutFeedAddressNothingIsRequested()
    {
        QSettings().remove(QLatin1String(NetworkServices::UPDATE_FEED_KEY));
        UpdateInfo stored;
        stored.setVersion(2, 0);
        stored.setUrl(m_server->url(QStringLiteral("/files/Setup.dmg")));
        stored.saveUpdateInfo();
        LogCapture log;
        // Without an address no thread is started: nothing can ask later.
        UpdateManager manager;
        manager.init();
        QCOMPARE(m_server->requestCount(), 0);
        QCOMPARE(manager.downloadThread(), nullptr);
        QCOMPARE(manager.checkThread(), nullptr);
        QCOMPARE(log.lines().filter(QStringLiteral("UpdateManager")),
            QStringList("INFO UpdateManager - No update feed address is configured: updates "
                        "are not checked"));
    }

    // The first launcher writes each argument it gets, one per line, to a file named after itself
    // plus ".args"; the second names an interpreter that does not exist, so starting it fails.
    void yesOpensInstallerAndAsksToClose_data()
    {
        QTest::addColumn<QByteArray>("launcher");
        QTest::addColumn<bool>("launched");
        QTest::newRow("launcher runs")
            << QByteArray("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n") << true;
        QTest::newRow("launcher cannot start")
            << QByteArray("#!/nonexistent/interpreter\n") << false;
    }

    // A stub named xdg-open is put in a temporary folder that ExternalProgramUtils is pointed at.
    // Yes on the start prompt must then emit installRequested once and start no check thread,
    // whether or not the stub runs.
    void yesOpensInstallerAndAsksToClose()
    {
        QFETCH(QByteArray, launcher);
        QFETCH(bool, launched);
        QTemporaryDir programs;
        const QString program = programs.filePath(QStringLiteral("xdg-open"));
        QVERIFY(
            writeFile(program, launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ExternalProgramUtils::setOverrideFolder(programs.path());
        const QString location = storeCompleted(2, 0, {});

        LogCapture log;
        // The notice comes only when the installer cannot be started.
        DialogAnswerer answer(
            { prompt(QMessageBox::Yes), DialogAnswerer::optional(prompt(QMessageBox::Ok)) });
        answer.rejectRest();
        UpdateManager manager;
        QSignalSpy install(&manager, &UpdateManager::installRequested);
        manager.init();
        QCOMPARE(install.size(), 1);
        QCOMPARE(manager.checkThread(), nullptr);
        // The error line is expected exactly when the stub could not be started.
        QCOMPARE(log.contains(
                     QStringLiteral("ERROR"), QStringLiteral("Couldn't launch downloaded update")),
            !launched);
        // The author learns where the installer is, to start it by hand.
        QCOMPARE(answer.seen().mid(1),
            launched ? QStringList()
                     : QStringList(Velbin::APP_LONG_NAME
                         + QStringLiteral("\nThe installer of the update could not be started: ")
                         + location));
        if (launched) {
            // The stub runs as its own process, so the test polls for its argument file; printf
            // ends the single argument, the installer path, with a newline.
            QTRY_COMPARE(readFile(program + QStringLiteral(".args")), location + QLatin1Char('\n'));
        }
    }

    // Notes only in German give empty details under the English interface set in init, while
    // English notes are shown.
    void releaseNotesFollowInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("notesLocale");
        QTest::addColumn<QString>("details");
        QTest::newRow("only other language") << "de"
                                             << "";
        QTest::newRow("interface language") << "en"
                                            << "Notes";
    }

    void releaseNotesFollowInterfaceLanguage()
    {
        QFETCH(QString, notesLocale);
        storeCompleted(2, 0, { { notesLocale, QStringLiteral("Notes") } });
        QString details;
        DialogAnswerer answer({ prompt(QMessageBox::No, &details) });
        answer.rejectRest();
        UpdateManager manager;
        manager.init();
        QVERIFY(answer.done());
        QCOMPARE(answer.seen().size(), 1);
        QTEST(details, "details");
    }

    // A feed that keeps offering an installer whose digest never matches: it is downloaded
    // a few times at the first check and never again, however many checks follow.
    void badDigestIsNotDownloadedAtLaterChecks()
    {
        QSettings settings;
        settings.setValue(QLatin1String(NetworkServices::CHECK_INTERVAL_KEY), 100);
        settings.setValue(QLatin1String(NetworkServices::DOWNLOAD_RECHECK_KEY), 20);
        // The feed offers v2.0 with a digest the served installer never matches, so every download
        // fails its integrity check.
        m_server->setAnswerFor("/update.xml",
            TestHttpServer::answer(200,
                feed(m_server->url(QStringLiteral("/files/Setup.dmg")), md5("not the installer"))));
        m_server->setAnswerFor("/files/Setup.dmg", TestHttpServer::answer(200, INSTALLER));
        LogCapture log;
        UpdateManager manager;
        manager.init();
        // A loaded machine may take several checks to end the first downloads: the checks
        // counted are those after the offer was put aside.
        const QString refused
            = QStringLiteral("Not downloading v2.0 again: its download failed before");
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("INFO"), refused), 20000);
        // Feed requests are counted from the moment the refusal is first logged, and three more
        // checks are then awaited.
        const int checksBefore = requestsFor("/update.xml");
        QTRY_VERIFY_WITH_TIMEOUT(requestsFor("/update.xml") >= checksBefore + 3, 20000);
        // The threads are stopped before counting so that no download can start while the counts
        // are compared.
        manager.closeThreads();
        // The installer is fetched exactly s_maxIntegrityFailures times, all at the first check,
        // and never during the later ones.
        QCOMPARE(requestsFor("/files/Setup.dmg"), UpdateDownloadThread::s_maxIntegrityFailures);
        QCOMPARE(manager.readyUpdate(), nullptr);
    }

    // A missing digest or a digest remembered as failed for v2.0 blocks the download; a failure
    // remembered with a different digest does not.
    void offersThatAreNotDownloaded_data()
    {
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("failedHash");
        QTest::addColumn<bool>("downloads");
        const QString right = md5(INSTALLER);
        QTest::newRow("no digest") << QString() << QString() << false;
        QTest::newRow("failed before") << right << right << false;
        QTest::newRow("failed with another digest") << right << md5("older") << true;
    }

    void offersThatAreNotDownloaded()
    {
        QFETCH(QString, hash);
        QFETCH(QString, failedHash);
        if (!failedHash.isEmpty())
            Velbin::Utils::UpdateUtils::rememberFailedOffer(2, 0, failedHash);
        m_server->setAnswerFor("/files/Setup.dmg", TestHttpServer::answer(200, INSTALLER));
        // init is not called, so only downloadUpdate can start a thread; closeThreads stops any
        // started download before the manager goes out of scope.
        UpdateManager manager;
        UpdateInfo* offer = new UpdateInfo;
        offer->setVersion(2, 0);
        offer->setUrl(m_server->url(QStringLiteral("/files/Setup.dmg")));
        offer->setHash(hash);
        manager.downloadUpdate(offer);
        QTEST(manager.downloadThread() != nullptr, "downloads");
        manager.closeThreads();
    }

    // The stored installer is overwritten with 13 other bytes, so it no longer matches its digest.
    // It must not be offered or become the ready update, and the periodic check still starts.
    void brokenReadyFileIsNotOffered()
    {
        const QString location = storeCompleted(2, 0, {});
        QVERIFY(writeFile(location, "changed since"));
        DialogAnswerer answer({});
        answer.rejectRest();
        UpdateManager manager;
        manager.init();
        QCOMPARE(answer.seen(), QStringList());
        QCOMPARE(manager.readyUpdate(), nullptr);
        QVERIFY(manager.checkThread());
    }

private:
    // An update feed that offers version 2.0 at the address with the digest.
    static QByteArray feed(const QString& url, const QString& hash)
    {
        // The 2.0 offer is nested in an update element for 1.3 with no minimum OS version, and the
        // address and digest are filled in.
        return QStringLiteral("<updates><update major=\"1\" minor=\"3\"><macintosh major=\"2\" "
                              "minor=\"0\" minOSVersionRequired=\"0\"><url>%1</url><hash>%2"
                              "</hash></macintosh></update></updates>")
            .arg(url, hash)
            .toUtf8();
    }

    // Counts the requests whose target equals the path exactly, for example "/update.xml" against
    // "/files/Setup.dmg".
    int requestsFor(const QByteArray& path) const
    {
        int count = 0;
        for (const TestHttpServer::Request& request : m_server->requests())
            count += request.target == path ? 1 : 0;
        return count;
    }

    // A finished download of the version, stored as the program keeps it; its path.
    QString storeCompleted(int major, int minor, const QMap<QString, QString>& notes)
    {
        // For 2 and 0 the file is Setup-2.0.dmg in the download folder. The record is marked
        // completed with all 12500 bytes saved and the digest of INSTALLER, so init finds it
        // ready.
        const QString location = Velbin::Utils::UpdateUtils::downloadFolder()
            + QStringLiteral("/Setup-%1.%2.dmg").arg(major).arg(minor);
        writeFile(location, INSTALLER);
        UpdateInfo stored;
        stored.setVersion(major, minor);
        stored.setUrl(QStringLiteral("https://example.invalid/Setup.dmg"));
        stored.setHash(md5(INSTALLER));
        for (auto it = notes.constBegin(); it != notes.constEnd(); ++it)
            stored.setNotes(it.key(), it.value());
        stored.setSaveLocation(location);
        stored.setSavedBytes(quint64(INSTALLER.size()));
        stored.setCompleted(true);
        stored.saveUpdateInfo();
        return location;
    }

    // Replaced in init and released in cleanup, so no server outlives its test.
    std::unique_ptr<TestHttpServer> m_server;
};

STORIOLA_TEST(UpdateManagerTest)
#include "tst_updatemanager.moc"
