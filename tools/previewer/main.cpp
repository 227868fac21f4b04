// The stand-in previewer: "Launcher <book.quib>" shows the pages of a compiled Quib book.
// The program that builds books finds it as the application folder "Velbin Previewer.app"
// with this program as "Contents/MacOS/Launcher" inside it, and starts it detached.
//
// Test hook: with VELBIN_PREVIEWER_TEST_REPORT=<file> in the environment, the previewer
// writes what it shows once its first page is ready (JSON: "page" 1-based or 0, "pages",
// "message", "pageNumber", "imageWidth", "imageHeight", "title", "text" of the page's
// document, "arguments") to the file
// and quits, so that a test can start it as a user would and still see it end.

#include "tools/previewer/PreviewWindow.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {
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
    PreviewWindow window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2)
        window.openBook(arguments.at(1));
    else
        window.showMessage(PreviewWindow::tr("Open a book with: Launcher <book.quib>"));
    window.show();

    const QString report = qEnvironmentVariable("VELBIN_PREVIEWER_TEST_REPORT");
    if (!report.isEmpty()) {
        QObject::connect(&window, &PreviewWindow::pageReady, &window, [&window, report] {
            writeReport(window, report);
            QApplication::quit();
        });
    }
    return application.exec();
}
