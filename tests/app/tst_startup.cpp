#include "app/Startup.h"
#include "common/DialogAnswerer.h"
#include "common/FakePrograms.h"
#include "common/LogCapture.h"
#include "common/MessageCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "mainwindow/MainWindow.h"
#include "package/BookController.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileOpenEvent>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace {
class Thrower : public QObject
{
    Q_OBJECT
public slots:
    void fail() { throw std::runtime_error("the slot failed"); }
};

// The file dialogs among the dialogs an answerer saw: a file dialog is described by its
// title alone, a message box by its title and its text.
int fileDialogs(const DialogAnswerer& answerer)
{
    const QStringList seen = answerer.seen();
    return int(std::count_if(seen.cbegin(), seen.cend(),
        [](const QString& dialog) { return dialog.endsWith(QLatin1Char('\n')); }));
}

// The paths the controller was asked to open, as it logs them.
QStringList openedPaths(const LogCapture& log)
{
    QStringList paths;
    const QStringList lines = log.lines();
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines.at(i).endsWith(QLatin1String("- Attempting to open file"))
            && lines.at(i + 1).startsWith(QLatin1String("DEBUG ")))
            paths << lines.at(i + 1).section(QLatin1String(" - "), 1);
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
        QTest::addColumn<int>("fileDialogs");
        QTest::newRow("no argument") << QStringList { "storiola" } << QStringList() << 0;
        QTest::newRow("one book") << QStringList { "storiola", "/books/a b/content.opf" }
                                  << QStringList { "/books/a b/content.opf" } << 0;
        // An empty name names no book and brings up no open dialog either.
        QTest::newRow("empty argument") << QStringList { "storiola", "" } << QStringList() << 0;
        QTest::newRow("two arguments")
            << QStringList { "storiola", "a.opf", "b.opf" } << QStringList() << 0;
    }

    void commandLineArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, opened);
        QFETCH(int, fileDialogs);
        QList<QByteArray> bytes;
        std::vector<char*> argv;
        for (const QString& argument : arguments)
            bytes << argument.toLocal8Bit();
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        MainWindow::self(); // sets the log level first, which the capture then overrides
        LogCapture log;
        DialogAnswerer answerer({});
        answerer.rejectRest();
        openCommandLineBook(int(argv.size()), argv.data());
        QCOMPARE(openedPaths(log), opened);
        QCOMPARE(::fileDialogs(answerer), fileDialogs);
    }

    void fileOpenEventMaximisesAndOpens()
    {
        MainWindow::self()->showNormal();
        LogCapture log;
        DialogAnswerer answerer({});
        answerer.rejectRest();
        QFileOpenEvent event(QStringLiteral("/books/picture book.opf"));
        QApplication::sendEvent(qApp, &event);
        QVERIFY(MainWindow::self()->windowState() & Qt::WindowMaximized);
        QCOMPARE(openedPaths(log), QStringList { "/books/picture book.opf" });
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

    // The program comes up with its window set up, and is still running then.
    void programStartsAndKeepsRunning()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        program.setProcessEnvironment(homeEnvironment(home.path()));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(STORIOLA_BIN_DIR "/storiola"), QStringList());
        QVERIFY(program.waitForStarted());
        const QString log = home.filePath(".velbin/QTRV.log");
        QVERIFY(QTest::qWaitFor(
            [&] {
                return program.state() != QProcess::Running
                    || readFile(log).contains("Completed setting up UI");
            },
            60000));
        QCOMPARE(program.state(), QProcess::Running);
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

    // File > Exit while the book named on the command line is still opening (its source
    // extractor hangs) ends the program: the opening is cancelled and the event loop ends
    // too, instead of running on without a window. Last: it closes the main window.
    void exitWhileTheBookOpensEndsTheProgram()
    {
        QTemporaryDir dir;
        FakeProgramFixture::FakePrograms programs({ "striptool" });
        const QString runs = dir.filePath("striptool.jsonl");
        FakeProgramFixture::Environment environment(
            { { "FAKEPROCESS_RECORD", QFile::encodeName(runs) },
                { "FAKEPROCESS_STRIPTOOL_DELAY_MS", "600000" } });
        const QString quib = dir.filePath("book.quib");
        QFile file(quib);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("whatever") > 0);
        file.close();
        DialogAnswerer answerer({ DialogAnswerer::choose(dir.filePath("saved")),
            DialogAnswerer::Answer("QProgressDialog", [runs](QWidget*) {
                QVERIFY(FakeProgramFixture::waitForRecord(runs));
                MainWindow::self()->findChild<QAction*>("actionExit")->trigger();
            }) });
        // A program that does not end is ended by the test after the bound, which fails; again
        // at each bound, for a wait or an event loop that ignored the request before.
        bool boundPassed = false;
        QTimer bound;
        connect(&bound, &QTimer::timeout, qApp, [&boundPassed] {
            boundPassed = true;
            qApp->exit(1);
        });
        bound.start(30000);
        QByteArray program("storiola");
        QByteArray argument = QFile::encodeName(quib);
        char* argv[] = { program.data(), argument.data(), nullptr };
        const int result = runMainWindow(*qApp, 2, argv);
        QVERIFY(!boundPassed);
        QCOMPARE(result, 0);
        QVERIFY(answerer.done());
        // The extractor, which would have run for ten minutes, was ended.
        QVERIFY(FakeProgramFixture::endedEarly(runs));
        QVERIFY(!MainWindow::self()->isVisible());
        QVERIFY(!MainWindow::self()->getBookController()->getBook());
    }
};

STORIOLA_TEST(StartupTest)

#include "tst_startup.moc"
