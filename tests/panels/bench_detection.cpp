// Time of panel detection per page of a comic book: the detector run directly on each prepared
// page, against the detection thread that the view and "detect in all pages" start for each
// page in turn. Prints the figures and exits 1 when the thread adds more than 50 ms per page.
//
//     QT_QPA_PLATFORM=offscreen build/tests/panels/bench_detection
#include "../model/BookFixture.h"
#include "app/Startup.h"
#include "app/WQApplication.h"
#include "foundation/LoggingUtils.h"
#include "model/BookFactory.h"
#include "model/ComicBook.h"
#include "model/ComicPage.h"
#include "model/ScaleImageThread.h"
#include "panels/RegionDetectionThread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

const int PAGES = 10;

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/storiola-bench-XXXXXX"));
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    initSettings();
    LoggingUtils::configureDefaults();
    installHooks();
    WQApplication application(argc, argv);

    Velbin::BookMetadata record = BookFixture::metadata(Velbin::COMIC_BOOK);
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    const QString folder = home.path() + QStringLiteral("/book");
    std::unique_ptr<Velbin::ComicBook> book(qobject_cast<Velbin::ComicBook*>(
        Velbin::BookFactory::getInstance()->createBook(record, folder)));
    for (int i = 0; i < PAGES; ++i) {
        const QString source = folder + QStringLiteral("-source%1.png").arg(i);
        BookFixture::writeImage(source, BookFixture::threePanelPage(QSize(1200, 1920), 8));
        book->insertImagePage(Velbin::COMIC_BOOK, i)->updateImagePath(source, "p-", QRect());
    }
    if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 120000))
        return 1;

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < PAGES; ++i)
        qobject_cast<Velbin::ComicPage*>(book->getPage(unsigned(i)))->findAndSortRegions();
    const double direct = double(timer.elapsed()) / PAGES;

    timer.restart();
    for (int i = 0; i < PAGES; ++i) {
        RegionDetectionThread thread(qobject_cast<Velbin::ComicPage*>(book->getPage(unsigned(i))));
        thread.start();
        while (!thread.wait(20))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    const double threaded = double(timer.elapsed()) / PAGES;
    std::printf("panel detection: %.1f ms per page directly, %.1f ms per page on the detection "
                "thread (%d pages of 1200 x 1920)\n",
        direct, threaded, PAGES);
    return threaded <= direct + 50 ? 0 : 1;
}
