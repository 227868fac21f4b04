/*
 * Tests how an update installer is downloaded, resumed, checked and named, and how only one
 * instance at a time may download. init serves a 40000-byte installer from a local TestHttpServer
 * and sets short recheck and timeout settings. The download helper runs an UpdateDownloadThread to
 * its end and returns the UpdateInfo that completed emits. The caller then owns that record. Tests
 * inspect the server's recorded Range headers, the download folder, the log and the stored
 * UpdateInfo and UpdateSynchronizer settings. UpdateUtils is tested directly for file names,
 * digest checks, folder permissions and SSL setup.
 */
#include "common/AccessWatch.h"
#include "common/LogCapture.h"
#include "common/SignalWaiter.h"
#include "common/SmallDisk.h"
#include "common/TestHttpServer.h"
#include "common/TestRegistry.h"
#include "services/NetworkServices.h"
#include "services/UpdateDownloadThread.h"
#include "services/UpdateInfo.h"
#include "services/UpdateSynchronizer.h"
#include "services/UpdateUtils.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include <memory>

using namespace Velbin::Update;
using Velbin::Services::NetworkServices;
using Velbin::Utils::UpdateUtils;

namespace {

// Forty thousand bytes built from the index, so that no short run repeats at a nearby offset. A
// changed byte or a wrong resume offset then shows up as a mismatch.
QByteArray installerBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += char((i * 7 + i / 251) % 256);
    return bytes;
}

QString md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The download folder. folderIsMadePrivate checks that UpdateUtils::downloadFolder returns this
// same path.
QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/Marvok");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so the QCOMPARE fails instead of the test
    // crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList ranges(const TestHttpServer& server)
{
    QStringList seen;
    for (const TestHttpServer::Request& request : server.requests())
        seen << QString::fromLatin1(request.headers.value("range"));
    return seen;
}

} // namespace

class UpdateDownloadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The download guard takes its key from this setting. Giving the tests a key of their own
        // keeps them apart from any other guard of that kind.
        QSettings().setValue(QLatin1String(NetworkServices::SEMAPHORE_KEY),
            QStringLiteral("storiola-test-download-guard"));
    }

    void init()
    {
        m_server.reset(new TestHttpServer);
        QVERIFY(m_server->start());
        // By default the whole installer is answered with a 200.
        m_server->setDefaultAnswer(TestHttpServer::answer(200, installerBytes()));
        QSettings settings;
        settings.setValue(QLatin1String(NetworkServices::DOWNLOAD_RECHECK_KEY), 50);
        settings.setValue(QLatin1String(NetworkServices::DOWNLOAD_TIMEOUT_KEY), 3000);
    }

    void cleanup()
    {
        m_server.reset();
        QSettings settings;
        settings.remove(QStringLiteral("update"));
        settings.remove(QLatin1String(NetworkServices::DOWNLOAD_RECHECK_KEY));
        settings.remove(QLatin1String(NetworkServices::DOWNLOAD_TIMEOUT_KEY));
        // The download folder is removed after every test, so that the file listings start from
        // nothing.
        QDir(folder()).removeRecursively();
    }

    void matchingDigestEndsUnderFinalName()
    {
        LogCapture log;
        UpdateInfo* stored = nullptr;
        QVERIFY(download(offer(md5(installerBytes())), &stored));
        QVERIFY(stored);
        std::unique_ptr<UpdateInfo> owned(stored);
        const QString final = folder() + QStringLiteral("/Setup-2.0.dmg");
        QCOMPARE(stored->saveLocation(), final);
        QVERIFY(stored->completed());
        QCOMPARE(readAll(final), installerBytes());
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList("Setup-2.0.dmg"));
        // A fresh download asks for the whole file from byte 0.
        QCOMPARE(ranges(*m_server), QStringList("bytes=0-"));
        QCOMPARE(m_server->requests().first().headers.value("user-agent"), QByteArray("ZT9 v1.3"));
        UpdateInfo restored;
        restored.restoreUpdateInfo();
        QVERIFY(restored.completed());
        QCOMPARE(restored.saveLocation(), final);
        // When the download finishes, the in-progress flag is cleared.
        QCOMPARE(QSettings().value(UpdateSynchronizer::s_inProgressKey).toBool(), false);
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Checksum is valid")));
        QFileInfo made(folder());
        // In the Qt permission flags, 0x0777 keeps the user, group and other bits. The folder must
        // grant the user read, write and execute, and grant group and others nothing.
        QCOMPARE(int(made.permissions() & 0x0777),
            int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                | QFile::WriteUser | QFile::ExeUser)
                & 0x0777);
    }

    // A download stopped part way goes on where it stopped once the last bytes on disk
    // match the server's; otherwise it starts over.
    void interruptedDownloadGoesOn_data()
    {
        QTest::addColumn<bool>("ignoreRange");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QStringList>("expectedRanges");
        QTest::addColumn<QString>("expectedLog");

        const QByteArray part = installerBytes().left(30000);
        // For 30000 bytes on disk, the last 11 are first fetched (29989 to 29999) and compared.
        // When they match, the download resumes from byte 30000.
        QTest::newRow("server honours range")
            << false << part << QStringList { "bytes=29989-29999", "bytes=30000-" }
            << "Partial match verified. Resuming...";
        // When the server answers the resume request with the whole file, the download starts
        // again from byte 0.
        QTest::newRow("server ignores range")
            << true << part << QStringList { "bytes=29989-29999", "bytes=0-" }
            << "Starting download from beginning";
        QByteArray changed = part;
        // Byte 29995 lies within the 11 bytes that are compared, so the check fails and the
        // download starts over.
        changed[29995] = char(changed[29995] + 1);
        QTest::newRow("file changed on disk")
            << false << changed << QStringList { "bytes=29989-29999", "bytes=0-" }
            << "Starting download from beginning";
        // With only 4 bytes on disk, the check covers all of them (0 to 3) and then resumes from
        // byte 4.
        QTest::newRow("fewer than eleven bytes")
            << false << installerBytes().left(4) << QStringList { "bytes=0-3", "bytes=4-" }
            << "Partial match verified. Resuming...";
        // When the whole file is already on disk, the request from byte 40000 has nothing left to
        // fetch, and the file is already complete.
        QTest::newRow("nothing left to fetch")
            << false << installerBytes() << QStringList { "bytes=39989-39999", "bytes=40000-" }
            << "The download was already complete";
    }

    void interruptedDownloadGoesOn()
    {
        QFETCH(bool, ignoreRange);
        QFETCH(QByteArray, onDisk);
        TestHttpServer::Answer whole = TestHttpServer::answer(200, installerBytes());
        whole.ignoreRange = ignoreRange;
        m_server->setDefaultAnswer(whole);
        QVERIFY(QDir().mkpath(folder()));
        // A partial file in the download folder, recorded together with its size as if an earlier
        // run had stopped there.
        const QString partial = folder() + QStringLiteral("/Setup-2.0.dmg.tmp999");
        QVERIFY(writeFile(partial, onDisk));
        UpdateInfo* update = offer(md5(installerBytes()));
        update->setSaveLocation(partial);
        update->setSavedBytes(quint64(onDisk.size()));

        LogCapture log;
        UpdateInfo* done = nullptr;
        QVERIFY(download(update, &done));
        std::unique_ptr<UpdateInfo> owned(done);
        QTEST(ranges(*m_server), "expectedRanges");
        QVERIFY(
            log.contains(QStringLiteral("INFO"), QStringLiteral("Attempting to resume download")));
        QFETCH(QString, expectedLog);
        QVERIFY(log.contains(QStringLiteral("INFO"), expectedLog));
        // Whichever way the file was finished, it ends under its final name with the full
        // installer.
        QCOMPARE(done->saveLocation(), folder() + QStringLiteral("/Setup-2.0.dmg"));
        QCOMPARE(readAll(done->saveLocation()), installerBytes());
    }

    void brokenTransferContinuesTheFile()
    {
        TestHttpServer::Answer broken = TestHttpServer::answer(200, installerBytes());
        // The first answer breaks off after 12000 bytes. The retry asks for the rest starting from
        // byte 12000.
        broken.breakOffAfter = 12000;
        m_server->queueAnswer(broken);
        LogCapture log;
        UpdateInfo* done = nullptr;
        QVERIFY(download(offer(md5(installerBytes())), &done));
        std::unique_ptr<UpdateInfo> owned(done);
        QCOMPARE(ranges(*m_server), (QStringList { "bytes=0-", "bytes=12000-" }));
        // The break is logged as exactly one warning before the restart.
        QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Scheduling restart")));
        QCOMPARE(readAll(done->saveLocation()), installerBytes());
    }

    void continuingRequestAnsweredWholeStartsOver()
    {
        TestHttpServer::Answer broken = TestHttpServer::answer(200, installerBytes());
        broken.breakOffAfter = 12000;
        m_server->queueAnswer(broken);
        TestHttpServer::Answer whole = TestHttpServer::answer(200, installerBytes());
        whole.ignoreRange = true;
        m_server->queueAnswer(whole);
        UpdateInfo* done = nullptr;
        QVERIFY(download(offer(md5(installerBytes())), &done));
        std::unique_ptr<UpdateInfo> owned(done);
        // The server answers the continuing request with the whole file, so the file starts over
        // from byte 0 and ends up correct.
        QCOMPARE(ranges(*m_server), (QStringList { "bytes=0-", "bytes=12000-", "bytes=0-" }));
        QCOMPARE(readAll(done->saveLocation()), installerBytes());
    }

    void failedChecksGiveUpAfterAFew()
    {
        // A digest that no served file can match, so every download fails its check.
        const QString hash = md5("something else");
        LogCapture log;
        UpdateInfo* done = nullptr;
        QVERIFY(!download(offer(hash), &done));
        // There is one request per failed check until the limit is reached. The log reads 3.
        QCOMPARE(m_server->requestCount(), UpdateDownloadThread::s_maxIntegrityFailures);
        QVERIFY(log.contains(QStringLiteral("ERROR"),
            QStringLiteral("The downloaded update failed its check 3 times: "
                           "giving up until the feed offers another")));
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
        QCOMPARE(QSettings().value(UpdateSynchronizer::s_inProgressKey).toBool(), false);
        // The offer of version 2.0 with this hash is now marked as failed, and nothing is left in
        // the folder.
        QVERIFY(UpdateUtils::isFailedOffer(2, 0, hash));
    }

    void offerWithoutDigestIsNotDownloaded()
    {
        UpdateInfo* done = nullptr;
        // Without a digest, no request is made.
        QVERIFY(!download(offer(QString()), &done));
        QCOMPARE(m_server->requestCount(), 0);
    }

    // An answer may not grow past the size it announces nor past the ceiling, nor come
    // compressed (the network stack would inflate it to any size before it is counted); one
    // that does is a failed download, removed and not tried again for that offer.
    void oversizedAnswersFail_data()
    {
        QTest::addColumn<bool>("endless");
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<qint64>("ceiling");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("error");
        // The announced 40000 bytes exceed a 30000-byte ceiling, so the download fails before the
        // body is taken.
        QTest::newRow("announced above the ceiling")
            << false << false << qint64(30000) << 1 << "larger than the download limit";
        // An answer with no length that never ends has to be stopped by the ceiling.
        QTest::newRow("no length, never ending")
            << true << false << qint64(3000000) << 1 << "ran past its size";
        // The installer itself, whole once inflated.
        QTest::newRow("compressed") << false << true << qint64(3000000) << 1
                                    << "came encoded (gzip) though it was asked for none";
    }

    void oversizedAnswersFail()
    {
        QFETCH(bool, endless);
        QFETCH(bool, gzip);
        QFETCH(qint64, ceiling);
        QFETCH(QString, error);
        QSettings().setValue(QLatin1String(NetworkServices::DOWNLOAD_CEILING_KEY), ceiling);
        TestHttpServer::Answer answer = TestHttpServer::answer(200, installerBytes());
        answer.endless = endless;
        answer.gzip = gzip;
        m_server->setDefaultAnswer(answer);
        LogCapture log;
        UpdateInfo* done = nullptr;
        const QString hash = md5(installerBytes());
        const bool completed = download(offer(hash), &done);
        // The ceiling setting is removed before the checks, so that a failing check cannot leave
        // it in place for the next test.
        QSettings().remove(QLatin1String(NetworkServices::DOWNLOAD_CEILING_KEY));
        QVERIFY(!completed);
        // A single request in every case: an oversized answer is not retried.
        QTEST(m_server->requestCount(), "requests");
        QCOMPARE(
            m_server->requests().first().headers.value("accept-encoding"), QByteArray("identity"));
        const QStringList errors = log.messages(QStringLiteral("ERROR"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(error), qPrintable(errors.first()));
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
        QVERIFY(UpdateUtils::isFailedOffer(2, 0, hash));
        QCOMPARE(QSettings().value(UpdateSynchronizer::s_inProgressKey).toBool(), false);
    }

    void takenFinalNameGetsHyphenForm()
    {
        // Answers are held back 400 ms, so the final name can be taken while the download is still
        // in flight.
        m_server->setDefaultAnswer(TestHttpServer::answer(200, installerBytes(), 400));
        UpdateDownloadThread thread(offer(md5(installerBytes())));
        QSignalSpy done(&thread, &UpdateDownloadThread::completed);
        QSignalSpy received(m_server.get(), &TestHttpServer::requestReceived);
        thread.start();
        QVERIFY(received.wait(5000));
        // A different file now holds the final name.
        QVERIFY(writeFile(folder() + QStringLiteral("/Setup-2.0.dmg"), "put there meanwhile"));
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 10000);
        QCOMPARE(done.size(), 1);
        std::unique_ptr<UpdateInfo> owned(done.first().first().value<UpdateInfo*>());
        const QString expected = folder()
            + QStringLiteral("/Setup-2.0-tmp%1.dmg").arg(QCoreApplication::applicationPid());
        // The download takes the form name-tmp<pid>.dmg and leaves the other file unchanged.
        QCOMPARE(owned->saveLocation(), expected);
        QCOMPARE(readAll(expected), installerBytes());
        QCOMPARE(readAll(folder() + QStringLiteral("/Setup-2.0.dmg")),
            QByteArray("put there meanwhile"));
    }

    void installerNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "https://example.invalid/a/Setup-2.0.dmg"
                               << "Setup-2.0.dmg";
        QTest::newRow("no name") << "https://example.invalid/a/"
                                 << "";
        QTest::newRow("dot") << "https://example.invalid/a/."
                             << "";
        QTest::newRow("dot dot") << "https://example.invalid/a/.."
                                 << "";
        QTest::newRow("encoded dot dot") << "https://example.invalid/a/%2e%2e"
                                         << "";
        // Encoded slashes are decoded before the last segment is taken, so only "x" remains.
        QTest::newRow("encoded slash") << "https://example.invalid/a/..%2f..%2fx"
                                       << "x";
        // A leading dot is replaced by an underscore.
        QTest::newRow("hidden") << "https://example.invalid/.profile"
                                << "_profile";
        // Each character outside the allowed set becomes one underscore. The decoded space, ";",
        // "$", "(", ")" and "\\" together give a_b___c__d.dmg.
        QTest::newRow("odd characters") << "https://example.invalid/a%20b;$(c)\\d.dmg"
                                        << "a_b___c__d.dmg";
        QTest::newRow("empty") << ""
                               << "";
    }

    void installerNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        LogCapture log;
        QCOMPARE(UpdateUtils::installerFileName(url), name);
        // Exactly one error is logged when no name can be made, and none when a name can.
        QCOMPARE(log.messages(QStringLiteral("ERROR")).size(), name.isEmpty() ? 1 : 0);
    }

    void refusedNameDownloadsNothing()
    {
        LogCapture log;
        UpdateInfo* update = offer(md5(installerBytes()));
        update->setUrl(m_server->url(QStringLiteral("/files/%2e%2e")));
        // The download takes the record and deletes it when it ends.
        const QString url = update->url();
        // The name is refused before any request is sent.
        UpdateInfo* done = nullptr;
        QVERIFY(!download(update, &done));
        QCOMPARE(m_server->requestCount(), 0);
        QVERIFY(log.contains(
            QStringLiteral("ERROR"), QStringLiteral("The update URL names no file: ") + url));
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
        QCOMPARE(QSettings().value(UpdateSynchronizer::s_inProgressKey).toBool(), false);
    }

    // Only a web address is downloaded: the file, resource or data an offer names otherwise
    // is not opened, and the download folder gets no file.
    void onlyWebAddressesAreDownloaded_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("local file") << "file://%1";
        QTest::newRow("local file, capitals") << "FILE://%1";
        QTest::newRow("resource") << "qrc:/css/css/wq.css";
        QTest::newRow("data") << "data:application/octet-stream;base64,U0VDUkVU";
        QTest::newRow("ftp") << "ftp://127.0.0.1:9/Setup-2.0.dmg";
        QTest::newRow("no scheme") << "%1";
    }

    void onlyWebAddressesAreDownloaded()
    {
        SECLUDED_FOLDER_REQUIRED();
        QFETCH(QString, url);
        QTemporaryDir elsewhere;
        const QString secret = elsewhere.filePath(QStringLiteral("secret.txt"));
        QVERIFY(writeFile(secret, "SECRET"));
        // The watch reports any access to the file, so an opened file would show up as an event.
        AccessWatch watch;
        QVERIFY(watch.watch(secret));
        UpdateInfo* update = offer(md5("SECRET"));
        // Rows containing %1 get the secret file's path. The others pass through unchanged.
        update->setUrl(url.arg(secret));
        LogCapture log;
        UpdateInfo* done = nullptr;
        QVERIFY(!download(update, &done));
        QCOMPARE(watch.events(), QStringList());
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
        QVERIFY2(log.contains(QStringLiteral("ERROR"),
                     QStringLiteral("Not downloading the update from %1: only http and https "
                                    "addresses are downloaded")
                         .arg(url.arg(secret))),
            qPrintable(log.messages(QStringLiteral("ERROR")).join('\n')));
        QCOMPARE(QSettings().value(UpdateSynchronizer::s_inProgressKey).toBool(), false);
    }

    void keptLocationOutsideFolderIsIgnored()
    {
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("victim"));
        QVERIFY(writeFile(outside, "keep me"));
        UpdateInfo* update = offer(md5(installerBytes()));
        update->setSaveLocation(outside);
        update->setSavedBytes(7);
        UpdateInfo* done = nullptr;
        QVERIFY(download(update, &done));
        std::unique_ptr<UpdateInfo> owned(done);
        // That file is neither resumed nor overwritten. The download starts over in the folder
        // instead.
        QCOMPARE(readAll(outside), QByteArray("keep me"));
        QCOMPARE(done->saveLocation(), folder() + QStringLiteral("/Setup-2.0.dmg"));
    }

    void folderIsMadePrivate()
    {
        QVERIFY(QDir().mkpath(folder()));
        // 0x7755 gives group and others read and execute.
        QVERIFY(QFile::setPermissions(folder(), QFile::Permissions(0x7755)));
        QCOMPARE(UpdateUtils::downloadFolder(), folder());
        // downloadFolder cleared every group and other bit, leaving only 0x7700.
        QCOMPARE(int(QFileInfo(folder()).permissions()), 0x7700);
    }

    void failingWriteEndsDownload()
    {
        SmallDisk disk(256 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs the administrator's rights");
        // The cache location follows XDG_CACHE_HOME, so setting it moves the download folder onto
        // the small disk.
        const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(disk.path()));
        QVERIFY(QDir().mkpath(folder()));
        // The small disk is full before the download starts, so the first write fails.
        QVERIFY(disk.fill());
        LogCapture log;
        UpdateInfo* done = nullptr;
        const bool completed = download(offer(md5(installerBytes())), &done);
        // The results are read and the environment is restored before any check. A failing QVERIFY
        // returns at once, so it cannot leave the cache location pointing at the small disk.
        UpdateInfo stored;
        stored.restoreUpdateInfo();
        const QString location = stored.saveLocation();
        const qint64 onDisk = QFileInfo(location).size();
        QDir(folder()).removeRecursively();
        qputenv("XDG_CACHE_HOME", cacheHome);
        QVERIFY(!completed);
        QVERIFY(log.messages(QStringLiteral("ERROR"))
                    .first()
                    .startsWith("Couldn't write the update file: "));
        QCOMPARE(m_server->requestCount(), 1);
        QVERIFY(!stored.completed());
        // The stored state records exactly the bytes that reached the disk, which allows a later
        // resume.
        QCOMPARE(stored.savedBytes(), quint64(onDisk));
    }

    void guardLetsOneInstanceDownload()
    {
        const QString key = QStringLiteral("storiola-test-guard-pair");
        UpdateSynchronizer first(key);
        UpdateSynchronizer second(key);
        QVERIFY(first.startProgress());
        QVERIFY(!second.startProgress());
        // Dating the start of the progress 25 hours back lets second take the guard from first.
        QSettings().setValue(UpdateSynchronizer::s_progressStartedKey,
            QDateTime::currentDateTimeUtc().addSecs(-25 * 3600));
        QVERIFY(second.startProgress());
        // The guard has passed to second, so first is now refused until second stops.
        QVERIFY(!first.startProgress());
        second.stopProgress();
        QVERIFY(first.startProgress());
        first.stopProgress();
    }

    // The guard is the account's own: the guard of another account, taken and kept in that
    // account's runtime folder, does not stop this one, and this one lives in a folder only
    // its owner can enter.
    void eachAccountHasItsOwnGuard()
    {
        const QString key = QStringLiteral("storiola-test-guard-accounts");
        QTemporaryDir other;
        QLockFile kept(other.filePath(".storiola-test-guard-accounts.lock"));
        QVERIFY(kept.tryLock(0));
        // Nor does a system-wide semaphore of that name, whoever holds it.
        QSystemSemaphore systemWide(key, 1, QSystemSemaphore::Create);
        QVERIFY(systemWide.acquire());

        UpdateSynchronizer mine(key);
        QVERIFY(mine.startProgress());
        mine.stopProgress();
        const QString own = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QVERIFY(!own.startsWith(other.path()));
        QCOMPARE(QFileInfo(own).ownerId(), ::getuid());
        QCOMPARE(int(QFileInfo(own).permissions() & 0x0077), 0);
        systemWide.release();
    }

    void secondDownloadIsRefused()
    {
        // The shared synchronizer holds the guard, so the download thread ends at once without
        // making a request.
        QVERIFY(UpdateSynchronizer::getInstance()->startProgress());
        LogCapture log;
        UpdateInfo* done = nullptr;
        QVERIFY(!download(offer(md5(installerBytes())), &done));
        UpdateSynchronizer::getInstance()->stopProgress();
        QVERIFY(log.contains(
            QStringLiteral("INFO"), QStringLiteral("Killed duplicate download thread")));
        QCOMPARE(m_server->requestCount(), 0);
    }

    // Stopped by the manager, or deleted while it runs: the state is kept for the next start
    // and the guard released.
    void stopWhileDownloadingKeepsState_data()
    {
        QTest::addColumn<bool>("deleteRunning");
        QTest::newRow("stopped") << false;
        QTest::newRow("deleted") << true;
    }

    void stopWhileDownloadingKeepsState()
    {
        QFETCH(bool, deleteRunning);
        // Answers are held back 5000 ms, so the stop comes before any byte arrives.
        m_server->setDefaultAnswer(TestHttpServer::answer(200, installerBytes(), 5000));
        LogCapture log;
        std::unique_ptr<UpdateDownloadThread> thread(
            new UpdateDownloadThread(offer(md5(installerBytes()))));
        QSignalSpy received(m_server.get(), &TestHttpServer::requestReceived);
        thread->start();
        QVERIFY(received.wait(5000));
        if (deleteRunning) {
            thread.reset();
        } else {
            // stopThread is called through the meta-object, by name, as the manager does.
            QMetaObject::invokeMethod(thread.get(), "stopThread");
            QVERIFY(thread->wait(5000));
        }
        QVERIFY(log.contains(
            QStringLiteral("INFO"), QStringLiteral("Aborting pending download at 0 bytes")));
        UpdateInfo stored;
        stored.restoreUpdateInfo();
        // The stored record keeps the URL, so the next start can pick up the download.
        QCOMPARE(stored.url(), m_server->url(QStringLiteral("/files/Setup-2.0.dmg")));
        QCOMPARE(QSettings().value(UpdateSynchronizer::s_inProgressKey).toBool(), false);
    }

    void digestChecks_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("error");
        const QString right = md5("installer");
        QTest::newRow("same") << right << true << "";
        // Digests compare without regard to case.
        QTest::newRow("upper case") << right.toUpper() << true << "";
        QTest::newRow("different")
            << md5("other") << false
            << QStringLiteral("Checksum doesn't match! Expected %1 but got %2")
                   .arg(md5("other"), right);
        QTest::newRow("empty") << "" << false << "No hash to compare with";
    }

    void digestChecks()
    {
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("installer"));
        QVERIFY(writeFile(path, "installer"));
        LogCapture log;
        QTEST(UpdateUtils::checkIntegrity(path, expected), "valid");
        QFETCH(QString, error);
        // Exactly one error on a failed check, and none on a match.
        QCOMPARE(log.messages(QStringLiteral("ERROR")),
            error.isEmpty() ? QStringList() : QStringList(error));
    }

    void insecureSwitchChangesNothing()
    {
        QSettings().setValue(
            QStringLiteral("settings/ignore-ssl"), QStringLiteral("trust-any-server"));
        LogCapture log;
        QNetworkRequest request(QUrl(QStringLiteral("https://example.invalid/update.xml")));
        const QSslConfiguration before = request.sslConfiguration();
        UpdateUtils::setSslConfig(&request);
        // The setting is removed before the checks, so that a failing check cannot leave it for
        // the next test.
        QSettings().remove(QStringLiteral("settings/ignore-ssl"));
        QCOMPARE(request.sslConfiguration().peerVerifyMode(), before.peerVerifyMode());
        // The protocol stays at SecureProtocols, and the verify mode is the one the request had
        // before.
        QCOMPARE(request.sslConfiguration().protocol(), QSsl::SecureProtocols);
        QCOMPARE(log.messages(QStringLiteral("WARN")),
            QStringList("The insecure SSL switch has no effect on update requests: "
                        "certificates are checked"));
    }

private:
    UpdateInfo* offer(const QString& hash)
    {
        // Allocated on the heap because the download takes the record and deletes it when it ends.
        UpdateInfo* update = new UpdateInfo;
        update->setVersion(2, 0);
        update->setUrl(m_server->url(QStringLiteral("/files/Setup-2.0.dmg")));
        update->setHash(hash);
        return update;
    }

    // Runs a download to its end; true when it completed, with the record in done.
    bool download(UpdateInfo* update, UpdateInfo** done)
    {
        UpdateDownloadThread thread(update);
        QSignalSpy completed(&thread, &UpdateDownloadThread::completed);
        SignalWaiter finished(&thread, &QThread::finished);
        thread.start();
        // The server answers on this thread's event loop.
        if (!finished.wait(20000)) {
            // On timeout, the thread is stopped and waited for so that it never outlives this
            // frame, and the download counts as failed.
            QMetaObject::invokeMethod(&thread, "stopThread");
            thread.wait();
            return false;
        }
        // A thread that finished without emitting completed counts as a failure.
        if (completed.isEmpty())
            return false;
        *done = completed.first().first().value<UpdateInfo*>();
        return true;
    }

    std::unique_ptr<TestHttpServer> m_server;
};

STORIOLA_TEST(UpdateDownloadTest)
#include "tst_updatedownload.moc"
