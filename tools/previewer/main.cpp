// The stand-in previewer: "Launcher <book.quib>" shows the pages of a compiled Quib book.
// The program that builds books finds it as the application folder "Velbin Previewer.app"
// with this program as "Contents/MacOS/Launcher" inside it, and starts it detached. Its texts
// are in the program's interface language, from the program's translations, which the build
// puts into the application folder's "Contents/Resources/locale".
//
// Test hook: with VELBIN_PREVIEWER_TEST_REPORT=<file> in the environment, the previewer
// writes what it shows once its first page is ready (JSON: "page" 1-based or 0, "pages",
// "message", "pageNumber", "imageWidth", "imageHeight", "title", "text" of the page's
// document, "arguments") to the file
// and quits, so that a test can start it as a user would and still see it end.

#include "foundation/InterfaceLanguage.h"
#include "foundation/PictureGuard.h"
#include "foundation/PictureScaler.h"
#include "tools/previewer/PreviewWindow.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QWebSettings>

namespace {
// The language the author chose in the program (read from the program's settings file, which
// this program never writes), else the system's, as the program itself picks it.
QString interfaceLanguage()
{
    const QSettings program(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Marvok"),
        QStringLiteral("QTRV"));
    return InterfaceLanguage::choose(
        program.value(InterfaceLanguage::settingsKey()).toString(), QLocale::system().name());
}

void installTranslation(QTranslator& translator)
{
    const QString folder
        = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/locale");
    const QString code = interfaceLanguage();
    if (translator.load(InterfaceLanguage::translationName(code), folder)
        && QCoreApplication::installTranslator(&translator))
        InterfaceLanguage::setCurrent(code);
}

void writeReport(const PreviewWindow& window, const QString& path)
{
    const QJsonObject report { { "page", window.currentPage() + 1 },
        { "pages", window.pageCount() }, { "message", window.message() },
        { "pageNumber", window.pageNumberText() }, { "imageWidth", window.pageImage().width() },
        { "imageHeight", window.pageImage().height() }, { "title", window.windowTitle() },
        { "arguments", QJsonArray::fromStringList(QCoreApplication::arguments().mid(1)) } };
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(report).toJson());
}
} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velbin Previewer"));
    // A compiled book is as untrusted as its source: the engine's media player would open
    // what a page names (streams, sockets, files, descriptors) by itself.
    QWebSettings::globalSettings()->setAttribute(QWebSettings::MediaEnabled, false);
    // Nor does any reader of the toolkit's follow what a picture names (an SVG drawing's
    // images): the engine hands the pictures it does not decode itself to whichever reader
    // their bytes suit. The guard lives in the application folder; nothing has read a picture
    // yet.
    const QString guardFolder
        = QCoreApplication::applicationDirPath() + QStringLiteral("/../PlugIns");
    PictureGuard::install(guardFolder);
    const bool guarded = PictureGuard::isActive();
    if (!guarded)
        qWarning("The picture readers that follow references could not be kept out");
    QTranslator translator;
    installTranslation(translator);
    // Makes the copies of the pictures larger than a page on threads of its own; it goes after
    // the window, whose pages wait for them.
    PictureScaler scaler(PictureScaler::defaultFolder());
    PreviewWindow window;
    window.setPictureScaler(&scaler);
    // Shown once its first page is ready, in the shape of the book's pages.
    QObject::connect(&window, &PreviewWindow::pageReady, &window, [&window] {
        if (!window.isVisible())
            window.show();
    });
    const QStringList arguments = QApplication::arguments();
    // Without the guard no book is opened: its window says why.
    if (!guarded)
        window.showMessage(PictureGuard::inactiveText(guardFolder));
    else if (arguments.size() == 2)
        window.openBook(arguments.at(1));
    else
        window.showMessage(PreviewWindow::tr("Open a book with: Launcher <book.quib>"));

    const QString report = qEnvironmentVariable("VELBIN_PREVIEWER_TEST_REPORT");
    if (!report.isEmpty()) {
        QObject::connect(&window, &PreviewWindow::pageReady, &window, [&window, report] {
            writeReport(window, report);
            QApplication::quit();
        });
    }
    return application.exec();
}
