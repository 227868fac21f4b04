// Benchmark, not part of the test run: adding a 2400 x 3600 JPEG picture as a page of a
// children's book through the page manager (validation, the new page, the prepared copy and
// the thumbnails), against ImageMagick's convert doing the same kind of work on the same file
// in the same run: "/usr/bin/convert in.jpg -resize 1920x1920 out.jpg" and a 200 x 200
// thumbnail ("-thumbnail 200x200"), single-threaded (MAGICK_THREAD_LIMIT=1) so that its CPU
// time is its work.
// Prints the CPU time per page (the median of three rounds, interleaved with convert), the
// JPEG decodes per page (counted at libjpeg's jpeg_start_decompress, which this program
// exports in front of the library) and how many of them ran on the GUI thread, and says for
// each goal "holds" or "falls short": at most 0.35 times convert's CPU time; one decode per
// page, none on the GUI thread. Exits 1 when a goal falls short.
//
//     build/tests/mainwindow/bench_addpicture

#include "PageManagerFixture.h"
#include "app/Startup.h"
#include "app/WQApplication.h"
#include "foundation/LoggingUtils.h"
#include "model/FixedLayoutBook.h"
#include "model/ScaleImageThread.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <pthread.h>
#include <sys/resource.h>
#include <vector>

using namespace Velbin;

namespace {

const int ROUNDS = 3;
const int PAGES_PER_ROUND = 3;
const double GOAL = 0.35;
const char* const CONVERT = "/usr/bin/convert";

QAtomicInt s_decodes;
QAtomicInt s_guiDecodes;
pthread_t s_guiThread;

double cpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double childrenCpuMilliseconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1000.0
        + (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1000.0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A painted picture with grain, as scanned artwork has.
QImage artwork(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(250, 220, 160));
    sky.setColorAt(1, QColor(60, 110, 170));
    painter.fillRect(picture.rect(), sky);
    QRandomGenerator random(7);
    for (int i = 0; i < 600; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 160, 60 + random.bounded(190)));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(random.bounded(size.width()), random.bounded(size.height())),
            10 + random.bounded(160), 10 + random.bounded(120));
    }
    painter.end();
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int grain = int(random.bounded(17)) - 8;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + grain, 255),
                qBound(0, qGreen(pixel) + grain, 255), qBound(0, qBlue(pixel) + grain, 255));
        }
    }
    return picture;
}

bool runConvert(const QStringList& arguments)
{
    QProcess convert;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1"));
    convert.setProcessEnvironment(environment);
    convert.start(QString::fromLatin1(CONVERT), arguments);
    return convert.waitForFinished(120000) && convert.exitStatus() == QProcess::NormalExit
        && convert.exitCode() == 0;
}

} // namespace

// Every JPEG decode of the process passes here first (Qt's JPEG reader calls it once per
// image it decodes; reading the header alone does not).
extern "C" int jpeg_start_decompress(void* info)
{
    using Start = int (*)(void*);
    static Start real = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "jpeg_start_decompress"));
    s_decodes.fetchAndAddRelaxed(1);
    if (pthread_equal(pthread_self(), s_guiThread))
        s_guiDecodes.fetchAndAddRelaxed(1);
    return real(info);
}

int main(int argc, char** argv)
{
    s_guiThread = pthread_self();
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/storiola-bench-XXXXXX"));
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    initSettings();
    LoggingUtils::configureDefaults();
    installHooks();
    WQApplication application(argc, argv);
    if (!QFileInfo::exists(QString::fromLatin1(CONVERT))) {
        std::printf("%s is missing (Debian package imagemagick)\n", CONVERT);
        return 1;
    }

    const QString source = home.filePath(QStringLiteral("in.jpg"));
    artwork(QSize(2400, 3600)).save(source, "JPG", 90);
    std::printf("picture: 2400 x 3600 JPEG of %lld bytes\n", qint64(QFileInfo(source).size()));

    PageManagerFixture::Manager manager;
    FixedLayoutBook* book
        = manager.open(PageManagerFixture::metadata(KIDS_BOOK, ORIENTATION_PORTRAIT));
    if (!book) {
        std::printf("no book\n");
        return 1;
    }

    std::vector<double> ours;
    std::vector<double> theirs;
    int decodes = 0;
    int guiDecodes = 0;
    int added = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        QStringList copies;
        for (int i = 0; i < PAGES_PER_ROUND; ++i) {
            const QString copy = home.filePath(QStringLiteral("r%1-%2.jpg").arg(round).arg(i));
            QFile::copy(source, copy);
            copies << copy;
        }
        const int decodesBefore = s_decodes.loadRelaxed();
        const int guiBefore = s_guiDecodes.loadRelaxed();
        double start = cpuMilliseconds();
        for (const QString& copy : qAsConst(copies)) {
            if (manager.addPagesToBook({ copy }, false, book->getPageCount()) != 1) {
                std::printf("the picture did not become a page\n");
                return 1;
            }
        }
        if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 120000))
            return 1;
        ours.push_back((cpuMilliseconds() - start) / PAGES_PER_ROUND);
        decodes += s_decodes.loadRelaxed() - decodesBefore;
        guiDecodes += s_guiDecodes.loadRelaxed() - guiBefore;
        added += PAGES_PER_ROUND;

        start = childrenCpuMilliseconds();
        for (int i = 0; i < PAGES_PER_ROUND; ++i) {
            const QString out = home.filePath(QStringLiteral("out%1.jpg").arg(i));
            const QString thumb = home.filePath(QStringLiteral("thumb%1.jpg").arg(i));
            if (!runConvert({ source, QStringLiteral("-resize"), QStringLiteral("1920x1920"), out })
                || !runConvert(
                    { source, QStringLiteral("-thumbnail"), QStringLiteral("200x200"), thumb })) {
                std::printf("convert failed\n");
                return 1;
            }
        }
        theirs.push_back((childrenCpuMilliseconds() - start) / PAGES_PER_ROUND);
    }
    if (book->getPageCount() != added) {
        std::printf("%d pages made of %d pictures\n", book->getPageCount(), added);
        return 1;
    }

    const double ratio = median(ours) / median(theirs);
    std::printf("adding the picture as a page: %.1f ms CPU per page; convert (resize and "
                "thumbnail): %.1f ms CPU\n",
        median(ours), median(theirs));
    std::printf("decodes per page: %.2f, on the GUI thread: %.2f\n", double(decodes) / added,
        double(guiDecodes) / added);
    const bool fast = ratio <= GOAL;
    const bool once = decodes == added && guiDecodes == 0;
    std::printf("goal: at most %.2fx convert's CPU time: %.2fx %s\n", GOAL, ratio,
        fast ? "holds" : "falls short");
    std::printf(
        "goal: one decode per page, none on the GUI thread: %s\n", once ? "holds" : "falls short");
    return fast && once ? 0 : 1;
}
