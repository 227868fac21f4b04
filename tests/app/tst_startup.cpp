#include "app/Startup.h"
#include "common/LogCapture.h"
#include "common/MessageCapture.h"
#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QFileOpenEvent>
#include <QIcon>
#include <QProcess>
#include <QTest>

#include <stdexcept>

namespace {
class Thrower : public QObject
{
    Q_OBJECT
public slots:
    void fail() { throw std::runtime_error("the slot failed"); }
};

const QString OPEN_REQUEST = QStringLiteral("Attempting to open file");

// The paths whose opening was attempted, in order.
QStringList attemptedOpens(const LogCapture& log)
{
    QStringList paths;
    const QStringList lines = log.lines();
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines.at(i).endsWith(" - " + OPEN_REQUEST))
            paths << lines.at(i + 1).section(" - ", 1);
    return paths;
}
} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void commandLineArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("no argument") << QStringList { "storiola" } << QStringList();
        QTest::newRow("one book") << QStringList { "storiola", "/books/a b/content.opf" }
                                  << QStringList { "/books/a b/content.opf" };
        QTest::newRow("empty argument") << QStringList { "storiola", "" } << QStringList();
        QTest::newRow("two arguments")
            << QStringList { "storiola", "a.opf", "b.opf" } << QStringList();
    }

    void commandLineArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, opened);
        QList<QByteArray> bytes;
        std::vector<char*> argv;
        for (const QString& argument : arguments)
            bytes << argument.toLocal8Bit();
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        LogCapture log;
        openCommandLineBook(int(argv.size()), argv.data());
        QCOMPARE(attemptedOpens(log), opened);
    }

    void fileOpenEventMaximisesAndOpens()
    {
        MainWindow::self()->showNormal();
        LogCapture log;
        QFileOpenEvent event(QStringLiteral("/books/picture book.opf"));
        QApplication::sendEvent(qApp, &event);
        QVERIFY(MainWindow::self()->windowState() & Qt::WindowMaximized);
        QCOMPARE(attemptedOpens(log), QStringList { "/books/picture book.opf" });
    }

    void mainWindowIsTheSingleOne()
    {
        QCOMPARE(MainWindow::self(), MainWindow::self());
        QCOMPARE(MainWindow::self()->windowTitle(), Velbin::APP_LONG_NAME);
        QVERIFY(MainWindow::self()->getBookController());
    }

    void exceptionInSlotIsReportedAndProgramGoesOn()
    {
        Thrower thrower;
        MessageCapture messages;
        QMetaObject::invokeMethod(&thrower, "fail", Qt::QueuedConnection);
        bool later = false;
        QMetaObject::invokeMethod(
            qApp, [&later] { later = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(later);
        QCOMPARE(messages.criticals(), QStringList { "Exception thrown: the slot failed" });
    }

    void exceptionMakesEventUnhandled()
    {
        Thrower thrower;
        MessageCapture messages;
        QEvent event(QEvent::User);
        struct Receiver : QObject
        {
            bool event(QEvent*) override { throw std::logic_error("bad event"); }
        } receiver;
        QVERIFY(!qApp->notify(&receiver, &event));
        QCOMPARE(messages.criticals(), QStringList { "Exception thrown: bad event" });
    }

    void programStartsAndKeepsRunning()
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(STORIOLA_BIN_DIR "/storiola"), QStringList());
        QVERIFY(program.waitForStarted());
        QVERIFY(!program.waitForFinished(1500));
        program.kill();
        program.waitForFinished();
    }

    void programIconIsEmbedded()
    {
        const QIcon icon(QStringLiteral(":/icon/icons/velbincorvex.ico"));
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(32, 32).isNull());
    }

    void styleSheet()
    {
        applyApplicationStyleSheet(*qApp);
        QVERIFY(qApp->styleSheet().contains("icon-size: 20px"));
    }
};

STORIOLA_TEST(StartupTest)

#include "tst_startup.moc"
