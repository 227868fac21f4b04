/*
 * Tests three parts of the update service: how UpdateInfo reads a feed, how it saves and restores
 * its record in QSettings, and how UpdateCheckThread fetches the feed from a local TestHttpServer.
 * The data-driven tests pair each row's input with the values, signals and LogCapture log lines it
 * should produce. The thread tests take the feed address and time limit from QSettings, so these
 * are written before the thread starts. cleanup clears the settings groups after every test, so
 * one test's stored record or addresses never reach the next.
 */
#include "common/LogCapture.h"
#include "common/TestHttpServer.h"
#include "common/TestRegistry.h"
#include "services/NetworkServices.h"
#include "services/UpdateCheckThread.h"
#include "services/UpdateInfo.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Velbin::Update;
using Velbin::Services::NetworkServices;

Q_DECLARE_METATYPE(QStringList)

namespace {

// Holds two update elements: one for any version, whose macintosh entry offers 3.0, and one for
// major 1, whose macintosh entry offers 2.0 with minimum system 4, a hash and German notes. The
// same text is parsed, saved and restored, and served by the test server.
const char* const FEED = R"(<?xml version="1.0"?>
<feed>
  <update major="any" minor="any">
    <macintosh major="3" minor="0" minOSVersionRequired="0"><url>https://example.invalid/any.dmg</url></macintosh>
  </update>
  <update major="1" minor="any">
    <windows major="9" minor="9" minOSVersionRequired="0"><url>https://example.invalid/w.exe</url></windows>
    <macintosh major="2" minor="0" minOSVersionRequired="4">
      <url>https://example.invalid/one.dmg</url><hash>0123abcd</hash>
      <notes locale="de">Neu</notes>
    </macintosh>
  </update>
</feed>)";

// Flattens the notes into "locale=text" strings in the container's iteration order, so they can be
// compared with QStringList columns.
QStringList notesOf(const UpdateInfo& info)
{
    QStringList notes;
    for (auto it = info.notes().constBegin(); it != info.notes().constEnd(); ++it)
        notes << it.key() + QLatin1Char('=') + it.value();
    return notes;
}

} // namespace

class UpdateFeedTest : public QObject
{
    Q_OBJECT

private slots:
    // Removes the update record, the release notes and the service settings (feed address, time
    // limit), so every test starts from empty settings.
    void cleanup()
    {
        QSettings settings;
        settings.remove(QStringLiteral("update"));
        settings.remove(QStringLiteral("releasenotes"));
        settings.remove(QStringLiteral("services"));
    }

    void parseFeed_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("minOS");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QStringList>("errors");

        // The any/any element offers 3.0, yet the expected result is 2.0 from the element for
        // major 1, with its minimum system 4.
        QTest::newRow("major and any win over any and any")
            << QString::fromLatin1(FEED) << 2 << 0 << 4 << "https://example.invalid/one.dmg"
            << "0123abcd" << QStringList { "de=Neu" } << QStringList();
        // The exact 1.3 element lacks minOSVersionRequired, and the expected values are the
        // defaults (1, 3, 0, empty URL). The any/any fallback offering 6.0 is not taken either.
        QTest::newRow("incomplete exact element reads nothing")
            << "<feed><update major='1' minor='3'><macintosh major='5' minor='0'><url>u</url>"
               "</macintosh></update><update major='any' minor='any'><macintosh major='6' "
               "minor='0' minOSVersionRequired='0'><url>v</url></macintosh></update></feed>"
            << 1 << 3 << 0 << ""
            << "" << QStringList() << QStringList();
        // URL and Hash are accepted in upper case, and the unknown Other child is ignored. The
        // unparsable minOSVersionRequired 'x' gives 0.
        QTest::newRow("child names in any case")
            << "<update major='1' minor='3'><macintosh major='2' minor='1' "
               "minOSVersionRequired='x'><URL>u</URL><Hash>h</Hash><Other>o</Other></macintosh>"
               "</update>"
            << 2 << 1 << 0 << "u"
            << "h" << QStringList() << QStringList();
        // Surrounding whitespace is stripped from the notes text but kept in the url and the hash.
        QTest::newRow("notes trimmed, url and hash raw")
            << "<update major='any' minor='any'><macintosh major='2' minor='0' "
               "minOSVersionRequired='0'><url> u </url><hash>\nh\n</hash><notes locale='fr'>\n  "
               "Corrections.\n</notes></macintosh></update>"
            << 2 << 0 << 0 << " u "
            << "\nh\n"
            << QStringList { "fr=Corrections." } << QStringList();
        // Notes with no locale or an empty one are dropped with one error each. The later 'de'
        // text "e" replaces the earlier "a", leaving de=e and fr=d.
        QTest::newRow("notes without a usable locale")
            << "<update major='any' minor='any'><macintosh major='2' minor='0' "
               "minOSVersionRequired='0'><notes locale='de'>a</notes><notes>b</notes><notes "
               "locale=''>c</notes><notes locale='fr'>d</notes><notes locale='de'>e</notes>"
               "</macintosh></update>"
            << 2 << 0 << 0 << ""
            << "" << QStringList { "de=e", "fr=d" }
            << QStringList { "Ignoring the release notes since no locale is specified",
                   "Ignoring the release notes since no locale is empty" };
        // Only a lower-case macintosh element counts: the windows element and the capitalised
        // Macintosh are both skipped, so the defaults stay.
        QTest::newRow("no platform element of ours")
            << "<update major='any' minor='any'><windows major='2' minor='0' "
               "minOSVersionRequired='0'/><Macintosh major='2' minor='0' "
               "minOSVersionRequired='0'/></update>"
            << 1 << 3 << 0 << ""
            << "" << QStringList() << QStringList();
        // Truncated XML leaves the defaults and logs one error that carries the reader's message.
        QTest::newRow("not well-formed")
            << "<update major='any' minor='any'><macintosh major='2'" << 1 << 3 << 0 << ""
            << "" << QStringList()
            << QStringList { "The update feed is not well-formed XML: unexpected end of file" };
    }

    // Every row also checks that a freshly parsed record is never marked completed.
    void parseFeed()
    {
        QFETCH(QString, xml);
        LogCapture log;
        const UpdateInfo info(xml);
        QTEST(info.major(), "major");
        QTEST(info.minor(), "minor");
        QTEST(info.minOSVersionRequired(), "minOS");
        QTEST(info.url(), "url");
        QTEST(info.hash(), "hash");
        QTEST(notesOf(info), "notes");
        QTEST(log.messages(QStringLiteral("ERROR")), "errors");
        QCOMPARE(info.completed(), false);
    }

    void restoredRecordKeepsStateButNotMinimumSystem()
    {
        // A notes locale already in the settings must survive the save below and come back with
        // the restored notes.
        QSettings().setValue(QStringLiteral("releasenotes/ja"), QStringLiteral("kept"));
        UpdateInfo saved(QString::fromLatin1(FEED));
        // Confirms the parsed minimum system is 4, so the 0 after restoring shows that this field
        // is not part of the record.
        QCOMPARE(saved.minOSVersionRequired(), 4);
        saved.setSaveLocation(QStringLiteral("/somewhere/one.dmg"));
        // 5000000000 exceeds the 32-bit range, so restoring it exactly proves the byte count is
        // stored at 64 bits.
        saved.setSavedBytes(Q_UINT64_C(5000000000));
        saved.setCompleted(true);
        saved.saveUpdateInfo();

        UpdateInfo restored;
        // A fresh record starts at major 1, so the 2 after restoring can only come from the saved
        // record.
        QCOMPARE(restored.major(), 1);
        restored.restoreUpdateInfo();
        QCOMPARE(restored.major(), 2);
        QCOMPARE(restored.minor(), 0);
        QCOMPARE(restored.minOSVersionRequired(), 0);
        QCOMPARE(restored.url(), QStringLiteral("https://example.invalid/one.dmg"));
        QCOMPARE(restored.hash(), QStringLiteral("0123abcd"));
        QCOMPARE(restored.saveLocation(), QStringLiteral("/somewhere/one.dmg"));
        QCOMPARE(restored.savedBytes(), Q_UINT64_C(5000000000));
        QVERIFY(restored.completed());
        QCOMPARE(notesOf(restored), (QStringList { "de=Neu", "ja=kept" }));
        // The addresses of the services stay out of the record's keys.
        QVERIFY(!QString::fromLatin1(NetworkServices::UPDATE_FEED_KEY).startsWith("update/"));
    }

    void checkThreadAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("infos");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<QByteArray>("gzipped");
        QTest::addColumn<int>("timeout");

        // Only the slow answer is meant to outlast the check's time limit; the others get one
        // that a loaded machine cannot reach, the endless one above all, which streams 4 MiB.
        const int ample = 20000;
        // These INFO lines are expected in this order, with "Update request timed out" placed
        // between them only when the request runs out of time.
        const QString checking = QStringLiteral("Checking for updates...");
        const QString processing = QStringLiteral("Processing response");
        QTest::newRow("feed") << 200 << 0 << true << QStringList { checking, processing } << ""
                              << false << QByteArray() << ample;
        QTest::newRow("missing") << 404 << 0 << false << QStringList { checking, processing }
                                 << "server replied: Status 404" << false << QByteArray() << ample;
        // The answer is delayed 5000 ms against a 300 ms limit, so the request is cancelled and no
        // offer is made.
        QTest::newRow("slow") << 200 << 5000 << false
                              << QStringList { checking, "Update request timed out", processing }
                              << "Operation canceled" << false << QByteArray() << 300;
        // An answer that never ends is read only up to the ceiling: no feed is that long.
        QTest::newRow("endless") << 200 << 0 << false << QStringList { checking, processing }
                                 << "is longer than 4194304 bytes" << true << QByteArray() << ample;
        // A compressed answer, though none was asked for, is neither inflated nor read: a
        // few kilobytes on the wire would become any size. Its inflated text is a feed, or
        // runs far past the ceiling.
        const QString encoded = "came encoded (gzip) though it was asked for none";
        QTest::newRow("compressed feed")
            << 200 << 0 << false << QStringList { checking, processing } << encoded << false
            << QByteArray(FEED) << ample;
        QTest::newRow("compressed past the ceiling")
            << 200 << 0 << false << QStringList { checking, processing } << encoded << false
            << QByteArray(FEED) + QByteArray(8 * 1024 * 1024, ' ') << ample;
    }

    void checkThreadAnswers()
    {
        QFETCH(int, status);
        QFETCH(int, delay);
        QFETCH(bool, found);
        QFETCH(QStringList, infos);
        QFETCH(QString, warning);
        QFETCH(bool, endless);
        QFETCH(QByteArray, gzipped);
        QFETCH(int, timeout);
        TestHttpServer server;
        QVERIFY(server.start());
        // A row with a gzipped body sends that body with the gzip flag set. Every other row sends
        // the plain feed.
        TestHttpServer::Answer answer
            = TestHttpServer::answer(status, gzipped.isEmpty() ? QByteArray(FEED) : gzipped, delay);
        answer.endless = endless;
        answer.gzip = !gzipped.isEmpty();
        server.setDefaultAnswer(answer);
        // The address and time limit must be in the settings before start(), since the thread
        // reads them there.
        QSettings settings;
        settings.setValue(QLatin1String(NetworkServices::UPDATE_FEED_KEY),
            server.url(QStringLiteral("/update.xml")));
        settings.setValue(QLatin1String(NetworkServices::CHECK_TIMEOUT_KEY), timeout);

        LogCapture log;
        UpdateCheckThread thread;
        QSignalSpy offers(&thread, &UpdateCheckThread::updateFound);
        thread.start();
        // The 20 s wait covers the slowest row. The thread is only stopped after it has logged
        // that it handled the answer.
        QTRY_VERIFY_WITH_TIMEOUT(
            log.contains(QStringLiteral("INFO"), QStringLiteral("Processing response")), 20000);
        // The thread ends after the answer it is handling.
        thread.quit();
        QVERIFY(thread.wait(5000));
        QCOMPARE(offers.size(), found ? 1 : 0);
        if (found) {
            // Takes the first emission's first argument, an UpdateInfo* that the test then owns
            // and deletes.
            std::unique_ptr<UpdateInfo> offer(offers.first().first().value<UpdateInfo*>());
            QCOMPARE(offer->major(), 2);
            QCOMPARE(offer->url(), QStringLiteral("https://example.invalid/one.dmg"));
        }
        // A "^" anchor prefixes each expected message with the thread's log prefix. Every INFO
        // line from the thread must then match, in order, with no extras.
        QCOMPARE(log.lines().filter(QStringLiteral("INFO UpdateCheckThread - ")),
            QStringList(infos).replaceInStrings(
                QRegularExpression("^"), "INFO UpdateCheckThread - "));
        const QStringList warnings = log.messages(QStringLiteral("WARN"));
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QVERIFY2(warnings.first().contains(warning), qPrintable(warnings.first()));
        // Assumes at least one request arrived. The headers are compared by lower-case name.
        const TestHttpServer::Request request = server.requests().first();
        QCOMPARE(request.target, QByteArray("/update.xml"));
        QCOMPARE(request.headers.value("user-agent"), QByteArray("ZT9 v1.3"));
        // "identity" is the request for an uncompressed answer, which is why a gzip reply is
        // refused.
        QCOMPARE(request.headers.value("accept-encoding"), QByteArray("identity"));
        // stopThread is called by name through the meta-object, so it must stay a slot or be
        // invokable.
        QMetaObject::invokeMethod(&thread, "stopThread");
        QVERIFY(thread.wait(5000));
    }

    // No feed address is set, because cleanup removed the services group, so the thread must
    // finish on its own within 5 s after logging one INFO line.
    void noFeedAddressNoCheck()
    {
        LogCapture log;
        UpdateCheckThread thread;
        thread.start();
        QVERIFY(thread.wait(5000));
        QCOMPARE(log.messages(QStringLiteral("INFO")),
            QStringList("No update feed address is configured: updates are not checked"));
    }
};

STORIOLA_TEST(UpdateFeedTest)
#include "tst_updatefeed.moc"
