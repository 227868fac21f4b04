#include "common/TestFiles.h"
#include "common/TestHttpServer.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "integration/KidsFixture.h"
#include "model/KidsBook.h"
#include "model/Page.h"
#include "services/NetworkServices.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Velbin;
using Velbin::Services::NetworkServices;

namespace {

const int WAIT_MS = 120000;
// The installer's answer comes after the program has ended: the download is under way at
// every quit.
const int INSTALLER_DELAY_MS = 600000;

// A saved children's book of one page with a picture; its package file.
QString savedBook(const QString& folder)
{
    auto book = KidsFixture::newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
    Page* page = book->insertImagePage(KIDS_BOOK, 0);
    page->updateImagePath(KidsFixture::image(folder + "-art", QStringLiteral("p1")), "", QRect());
    if (!QTest::qWaitFor([page] { return page->isScaled(); }, WAIT_MS))
        return QString();
    page->updateThumbnail(page->getImagePath(), QRect());
    return book->save() ? book->getOPFFilePath() : QString();
}

// The same book built to hold the window as it opens: its page's stylesheet as large as a
// stylesheet may be, and its page named two thousand times in its page order.
QString largeFilesBook(const QString& folder)
{
    const QString opf = savedBook(folder);
    const QString styleSheet = folder + "/html/mrvk-wq-style-Page-0.css";
    if (opf.isEmpty() || !QFileInfo::exists(styleSheet)
        || !writeSparseFile(styleSheet, readFile(styleSheet), FileLimits::PAGE_BYTES - 1))
        return QString();
    QString package = QString::fromUtf8(readFile(opf));
    const QString itemref = QRegularExpression("<itemref [^>]*/>").match(package).captured(0);
    package.replace(itemref, itemref.repeated(2000));
    return !itemref.isEmpty() && writeFile(opf, package.toUtf8()) ? opf : QString();
}

} // namespace

// The program's end, whichever way the author or the system ends it: the program quit one
// way in a second process (tests/app/shutdownhelper.cpp) while its update check and an
// installer's download run, and what is left of it after its start-up returned.
class ShutdownTest : public QObject
{
    Q_OBJECT

private slots:
    // The default build leaves the helper program out; ctest builds it before these tests.
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(QStringLiteral(STORIOLA_SHUTDOWN_HELPER)),
            "the helper program " STORIOLA_SHUTDOWN_HELPER " is not built: run these tests "
            "through ctest, or build the target shutdown_helper");
        qRegisterMetaType<QProcess::ExitStatus>();
    }

    void everyWayOfQuittingEndsEveryThread_data()
    {
        QTest::addColumn<QByteArray>("way");
        QTest::addColumn<QString>("book");
        // A thread the helper starts and nothing ends, as a thread the program forgot would
        // be: the check finds it by its name.
        QTest::addColumn<QString>("forgotten");
        QTest::newRow("window closed, no book") << QByteArray("close") << QString() << QString();
        QTest::newRow("window closed, book open") << QByteArray("close") << "plain" << QString();
        QTest::newRow("File > Exit, book open") << QByteArray("exit") << "plain" << QString();
        QTest::newRow("File > Exit, book of large files open")
            << QByteArray("exit") << "large files" << QString();
        QTest::newRow("quit without a close, book open")
            << QByteArray("quit") << "plain" << QString();
        QTest::newRow("the update's installation, book open")
            << QByteArray("install") << "plain" << QString();
        QTest::newRow("a thread nothing ends is found")
            << QByteArray("close") << QString() << QStringLiteral("never ended");
    }

    // Once the program's start-up has returned, every thread of its own has ended and the
    // main window, the page manager and the update manager with its threads are deleted;
    // no main window is made again.
    void everyWayOfQuittingEndsEveryThread()
    {
        QFETCH(QByteArray, way);
        QFETCH(QString, book);
        QFETCH(QString, forgotten);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = homeEnvironment(home.path());
        QVERIFY(!environment.isEmpty());

        TestHttpServer server;
        QVERIFY(server.start());
        const QByteArray installer("an installer that never comes");
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(installer, QCryptographicHash::Md5).toHex());
        server.setAnswerFor("/update.xml",
            TestHttpServer::answer(200,
                QStringLiteral("<updates><update major=\"1\" minor=\"3\"><macintosh major=\"2\" "
                               "minor=\"0\" minOSVersionRequired=\"0\"><url>%1</url><hash>%2"
                               "</hash></macintosh></update></updates>")
                    .arg(server.url(QStringLiteral("/files/Setup.dmg")), hash)
                    .toUtf8()));
        server.setAnswerFor(
            "/files/Setup.dmg", TestHttpServer::answer(200, installer, INSTALLER_DELAY_MS));
        {
            QSettings settings(home.filePath(".config/Marvok/QTRV.ini"), QSettings::IniFormat);
            settings.setValue(QLatin1String(NetworkServices::UPDATE_FEED_KEY),
                server.url(QStringLiteral("/update.xml")));
            settings.setValue(QLatin1String(NetworkServices::SEMAPHORE_KEY),
                QStringLiteral("storiola-test-shutdown-guard"));
        }
        QStringList arguments;
        if (!book.isEmpty()) {
            const QString folder = home.filePath("Documents/Moon");
            const QString opf = book == "plain" ? savedBook(folder) : largeFilesBook(folder);
            QVERIFY(!opf.isEmpty());
            arguments << opf;
        }

        QProcess helper;
        environment.insert("SHUTDOWN_HELPER_WAY", QString::fromLatin1(way));
        if (!forgotten.isEmpty())
            environment.insert("SHUTDOWN_HELPER_LEAVE_THREAD", forgotten);
        helper.setProcessEnvironment(environment);
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The server answers from this process's event loop while the helper runs.
        QSignalSpy finished(&helper, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        helper.start(QStringLiteral(STORIOLA_SHUTDOWN_HELPER), arguments);
        QVERIFY(helper.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, WAIT_MS);
        const QStringList found
            = QString::fromUtf8(helper.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(found.join(" | "),
            QStringList({ "event loop result 0", "main window deleted", "page manager deleted",
                            "update manager deleted", "update check thread deleted",
                            "update download thread deleted", "threads left: " + forgotten,
                            "main window after the end: none" })
                .join(" | "));
        QCOMPARE(helper.exitCode(), 0);
    }
};

STORIOLA_TEST(ShutdownTest)

#include "tst_shutdown.moc"
