#include "app/Startup.h"

#include "app/WQApplication.h"
#include "designview/KidsBookProcessorEditor.h"
#include "foundation/Constants.h"
#include "foundation/LoggingUtils.h"
#include "foundation/PictureGuard.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQSettings.h"
#include "mainwindow/DontShowAgainDialog.h"
#include "mainwindow/MainWindow.h"
#include "model/KidsPageEditor.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"
#include "package/PackageImportHooks.h"
#include "services/MetricManager.h"
#include "services/MetricsUploadThread.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QThreadPool>
#include <QTimer>

namespace {
const char* const APP_STYLE_SHEET = ":/css/css/wq.css";
}

void initSettings()
{
    Velbin::Settings::WQSettings::setIdentity();
}

void installHooks()
{
    PackageImportHooks::install();
    Velbin::KidsPageEditor::setFactory(&Velbin::KidsBookProcessorEditor::create);
    // The notice comes with a title bar alone and the product name as its title.
    ScaleImageThread::setActionBlockNotice([](const QString& text) {
        DontShowAgainDialog dialog;
        dialog.setWindowTitle(Velbin::APP_LONG_NAME);
        dialog.setText(text);
        dialog.exec();
        return dialog.isDontShow();
    });
}

void applyApplicationStyleSheet(QApplication& application)
{
    QByteArray bytes = QFileUtils::getContentsAsBytes(QString::fromLatin1(APP_STYLE_SHEET));
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    application.setStyleSheet(QString::fromLatin1(bytes));
}

void openCommandLineBook(int argc, char** argv)
{
    if (argc != 2)
        return;
    const QString path = QString::fromLocal8Bit(argv[1]);
    // An empty argument names no book; it must not bring up the open dialog instead.
    if (path.isEmpty())
        return;
    if (MainWindow* window = MainWindow::self())
        window->getBookController()->openBookAction(path);
}

InterfaceRun::InterfaceRun()
    : m_pictureScaler(PictureScaler::defaultFolder())
{
    Velbin::Utils::WQNetworkAccessManager::setPictureScaler(&m_pictureScaler);
}

InterfaceRun::~InterfaceRun()
{
    MainWindow::shutDown();
    Velbin::Utils::WQNetworkAccessManager::setPictureScaler(nullptr);
}

int runStoriola(int& argc, char** argv)
{
    initSettings();
    LoggingUtils::configureDefaults();
    installHooks();
    WQApplication application(argc, argv);
    int code = 0;
    {
        InterfaceRun run;
        // Owned here and stopped below, before the application object goes.
        Velbin::Metrics::MetricsUploadThread metricsUpload;
        QObject::connect(Velbin::Metrics::MetricManager::getInstance(),
            &Velbin::Metrics::MetricManager::logMetric, &metricsUpload,
            &Velbin::Metrics::MetricsUploadThread::logMetric, Qt::DirectConnection);
        applyApplicationStyleSheet(application);
        // The main window sets up the program's log, whose first line is the version: the
        // upload thread, which logs as it starts, starts once the window is made.
        MainWindow::self();
        metricsUpload.start();
        if (application.picturesGuarded())
            code = runMainWindow(application, argc, argv);
        else
            code = refuseWithoutPictureGuard();
        // The end, in order: the workers stopped and joined (the update threads were told at
        // the loop's end already), then the main window with all it owns; what the run owns
        // goes with this scope.
        metricsUpload.stop();
        MainWindow::shutDown();
    }
    // Last, the toolkit's own pooled threads (it scales and converts large pictures on
    // them), once nothing is left to hand them work: idle, they would outlive the program's
    // end by half a minute.
    QThreadPool::globalInstance()->waitForDone();
    return code;
}

int refuseWithoutPictureGuard()
{
    // In place of the window: the program is of no use without books, and the author learns
    // at once that it must be installed again, before she looks for a book to open.
    QMessageBox box(QMessageBox::Critical, Velbin::APP_LONG_NAME,
        PictureGuard::inactiveText(
            PictureGuard::pluginFolderOf(QCoreApplication::applicationDirPath())),
        QMessageBox::Close);
    box.setWindowIcon(QIcon(QStringLiteral(":/icon/icons/velbincorvex.ico")));
    box.exec();
    return 1;
}

int runMainWindow(QApplication& application, int argc, char** argv)
{
    MainWindow::self()->showMaximized();
    // Opened from the event loop: the author may leave the program while the book opens, and
    // closing the last window quits only a running loop. Then the wait for the book is
    // cancelled and the loop ends with it; opened before the loop ran, the book would go on
    // opening and the loop would then run on without a window.
    QTimer::singleShot(0, &application, [argc, argv] { openCommandLineBook(argc, argv); });
    return application.exec();
}
