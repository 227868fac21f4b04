/*
 * Prepares an isolated home and environment for benchmark programs, runs child processes while
 * measuring their wall time, their CPU time and the peak size of a watched folder, and collects
 * the "figure name value" lines they print. It also makes the test content they work on:
 * photo-like, smooth and flat artworks from seeded random numbers, picture and text PDFs, picture
 * books saved through the book model and then grown by copying their pages, and EPUB archives
 * zipped with minizip. Results are printed, checked against goals or an earlier INI file by judge
 * and judgeAgainstEarlier, and can be written to an INI file. benchmarkProcess fixes the order of
 * calls: it prepares the environment first, then builds the application, then hands over to
 * benchmarkMain.
 */
#include "benchmarks/BenchmarkSupport.h"

#include "app/Startup.h"
#include "app/WQApplication.h"
#include "foundation/JpegWriter.h"
#include "foundation/LoggingUtils.h"
#include "layout/Layout.h"
#include "model/BookFactory.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

#include <zip.h>

using namespace Velbin;

namespace Bench {

// CPU time of every thread of this process, but not of its children, in milliseconds: tv_sec 2 and
// tv_nsec 500000000 give 2500.
double processCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// User plus system CPU time of children that have ended and been waited for, in milliseconds. A
// running child is not yet counted, which is why run() reads this before starting and after the
// child is reaped and subtracts. For example utime 1 s 200000 us and stime 0 s 300000 us give 1000
// + 500 = 1500.
double childrenCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1000.0
        + (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1000.0;
}

// The first field of /proc/loadavg, the one-minute load average. The result is -1 when the file
// cannot be opened, and 0 when the field does not parse.
double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().split(' ').value(0).toDouble();
}

// The list is taken by value, so sorting leaves the caller's list alone. An even count gives the
// upper middle value: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and index 2 gives 3, not 2.5. An empty list
// gives 0.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// argv is scanned by hand because no application object exists yet. The loop stops one short of
// the end, so a trailing "--homes" with no value is ignored, and a later "--homes" overrides an
// earlier one. The objects are destroyed in reverse order, run and then the application before
// home, so the temporary home outlives everything that may use it. The exit code is 2 when the
// temporary folder could not be made.
int benchmarkProcess(int argc, char** argv)
{
    QString homes;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--homes") == 0)
            homes = QString::fromLocal8Bit(argv[i + 1]);
    }
    // This must come before WQApplication is built, so that anything resolved at startup already
    // sees the new HOME and XDG variables.
    const std::unique_ptr<QTemporaryDir> home = prepareProcess(homes);
    if (!home->isValid())
        return 2;
    WQApplication application(argc, argv);
    InterfaceRun run;
    return benchmarkMain(application.arguments());
}

// Points HOME and the XDG config, data, cache and runtime folders into a new temporary folder
// under root, or under the system temp folder when root is empty, so a run never touches the
// user's own settings. QTemporaryDir fills in the XXXXXX. The runtime folder is owner-only, as
// XDG_RUNTIME_DIR requires. A Documents folder is also created. The caller keeps the returned
// object alive for as long as the folder is needed.
std::unique_ptr<QTemporaryDir> prepareHome(const QString& root)
{
    auto home = std::make_unique<QTemporaryDir>(
        (root.isEmpty() ? QDir::tempPath() : root) + QStringLiteral("/storiola-bench-XXXXXX"));
    const QByteArray path = QFile::encodeName(home->path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    const QByteArray runtime = path + "/runtime";
    QDir().mkpath(QFile::decodeName(runtime));
    QFile::setPermissions(
        QFile::decodeName(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    QDir().mkpath(QFile::decodeName(path + "/Documents"));
    return home;
}

std::unique_ptr<QTemporaryDir> prepareProcess(const QString& root)
{
    auto home = prepareHome(root);
    // An offscreen platform is used unless the caller already chose one, so benchmarks run without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These steps run only after the environment variables are set, so they see the temporary
    // home.
    initSettings();
    LoggingUtils::configureDefaults();
    installHooks();
    return home;
}

// Writes the line format that run() parses from a child's output. The flush makes the line reach a
// parent reading the pipe even if the child is killed later. A name containing a space splits into
// more than three parts and is ignored by run().
void report(const QString& name, double value)
{
    std::printf("figure %s %.3f\n", qPrintable(name), value);
    std::fflush(stdout);
}

// Adds up the sizes of all regular files, hidden ones included, in every subfolder, without
// following symbolic links. A missing folder gives 0.
qint64 folderBytes(const QString& folder)
{
    qint64 total = 0;
    QDirIterator files(
        folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        total += files.fileInfo().size();
    }
    return total;
}

// Runs program synchronously inside a local event loop. The loop ends when the process finishes,
// fails to start, or limitMs passes; a process still running at that point is killed. While the
// program runs, the size of watch is sampled every 10 ms to keep its peak. The result carries wall
// time, child CPU time, peak bytes, standard output, the parsed figures, and ok, which is true
// only for a normal exit with code 0.
Run run(const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment, const QString& workingFolder, const QString& watch,
    int limitMs)
{
    Run result;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    QEventLoop loop;
    QTimer sampler;
    sampler.setInterval(10);
    QObject::connect(&sampler, &QTimer::timeout,
        [&] { result.peakBytes = qMax(result.peakBytes, double(folderBytes(watch))); });
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
        &QEventLoop::quit);
    // Only FailedToStart ends the loop here. A crash also emits finished, which already quits the
    // loop.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            loop.quit();
    });
    // The limit timer starts before the process does, so limitMs includes start-up time. If the
    // limit expires, the loop returns with the process still running, and it is killed below.
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    const double cpuBefore = childrenCpuMs();
    QElapsedTimer wall;
    wall.start();
    process.start(program, arguments);
    if (!watch.isEmpty())
        sampler.start();
    if (process.waitForStarted(30000))
        loop.exec();
    sampler.stop();
    // Killing and then waiting reaps the child, so its CPU time shows up in childrenCpuMs below.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(30000);
    }
    result.wallMs = double(wall.nsecsElapsed()) / 1e6;
    result.cpuMs = childrenCpuMs() - cpuBefore;
    // A last sample after the end catches growth during the final 10 ms interval.
    if (!watch.isEmpty())
        result.peakBytes = qMax(result.peakBytes, double(folderBytes(watch)));
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // A line "figure load 1.500" stores load = 1.5. Lines that are not exactly three
    // space-separated parts are skipped, and a repeated name keeps its last value.
    for (const QString& line : result.output.split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 3 && parts.first() == QLatin1String("figure"))
            result.figures.insert(parts.at(1), parts.at(2).toDouble());
    }
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // Only the last 2000 characters of each stream are printed, to keep the log short.
    if (!result.ok)
        std::printf("%s %s failed:\n%s%s\n", qPrintable(program), qPrintable(arguments.join(' ')),
            qPrintable(result.output.right(2000)), qPrintable(errors.right(2000)));
    return result;
}

// A 10 ms timer on the GUI thread that fires late shows the thread was busy, so the longest
// interval between ticks is the longest stall. Ticks at 10, 20 and 95 ms, for example, give a
// largest gap of 75 ms.
struct GuiGapProbe::Private
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 lastNs = 0;
    qint64 largestNs = 0;
    // -1 means no mark has been set, so no gap is counted after a mark.
    qint64 markNs = -1;
    qint64 largestAfterMarkNs = 0;

    void tick()
    {
        const qint64 now = clock.nsecsElapsed();
        largestNs = qMax(largestNs, now - lastNs);
        // A gap that straddles the mark counts in full toward the after-mark figure.
        if (markNs >= 0)
            largestAfterMarkNs = qMax(largestAfterMarkNs, now - lastNs);
        lastNs = now;
    }
};

GuiGapProbe::GuiGapProbe()
    : d(std::make_unique<Private>())
{
    d->timer.setInterval(10);
    // A precise timer keeps its interval close to 10 ms, so late ticks reflect a busy thread
    // rather than timer slack.
    d->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&d->timer, &QTimer::timeout, [this] { d->tick(); });
}

GuiGapProbe::~GuiGapProbe() = default;

// Resets every counter, so one probe can be started again. lastNs = 0 matches the restarted clock,
// so the first gap is measured from start().
void GuiGapProbe::start()
{
    d->clock.start();
    d->lastNs = 0;
    d->largestNs = 0;
    d->markNs = -1;
    d->largestAfterMarkNs = 0;
    d->timer.start();
}

void GuiGapProbe::mark()
{
    // A gap under way when the mark comes ends after it.
    d->markNs = d->clock.nsecsElapsed();
    // Marking again discards whatever was measured after the earlier mark.
    d->largestAfterMarkNs = 0;
}

void GuiGapProbe::stop()
{
    // The gap up to the end counts too.
    d->tick();
    d->timer.stop();
}

// Returned in milliseconds, like largestGapAfterMark.
double GuiGapProbe::largestGap() const
{
    return double(d->largestNs) / 1e6;
}

double GuiGapProbe::largestGapAfterMark() const
{
    return double(d->largestAfterMarkNs) / 1e6;
}

// Chooses the program to compare against. A given program is used as it is. When both given and
// commit are empty, the result is true with an empty program. Otherwise the baseline script is run
// with the commit and this benchmark's file name, with its stderr forwarded so build progress
// shows. The last non-empty line of its stdout is taken as the built program, and the result is
// whether that file is executable.
bool baselineProgram(const QString& given, const QString& commit, QString* program)
{
    *program = given;
    if (!given.isEmpty() || commit.isEmpty())
        return true;
    const QString script = QStringLiteral(STORIOLA_SOURCE_DIR "/scripts/bench-baseline.sh");
    const QString benchmark = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    std::printf("building %s against %s (%s)\n", qPrintable(benchmark), qPrintable(commit),
        qPrintable(script));
    std::fflush(stdout);
    QProcess build;
    build.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    build.start(script, { commit, benchmark });
    // A first build of the earlier program takes a while.
    if (!build.waitForFinished(3 * 3600 * 1000) || build.exitStatus() != QProcess::NormalExit
        || build.exitCode() != 0) {
        std::printf("the baseline of %s could not be built\n", qPrintable(commit));
        return false;
    }
    const QStringList lines
        = QString::fromLocal8Bit(build.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    *program = lines.value(lines.size() - 1).trimmed();
    std::printf("baseline: %s\n", qPrintable(*program));
    return QFileInfo(*program).isExecutable();
}

// Returns holds unchanged, so callers can print a goal and use the verdict in one expression.
bool judge(const QString& goal, bool holds, const QString& figure)
{
    std::printf(
        "goal: %s: %s %s\n", qPrintable(goal), qPrintable(figure), holds ? "holds" : "falls short");
    return holds;
}

// Re-encodes a JPEG with ImageMagick at JpegWriter::QUALITY, going through a PNG so the second
// step starts from decoded pixels. It returns the byte size of the result, or -1 if either step
// fails. Earlier outputs are removed first so a size is never read from a stale file.
qint64 convertJpegBytes(const QString& jpeg, const QString& folder)
{
    const QString convert = QStringLiteral("/usr/bin/convert");
    const QString same = QDir(folder).filePath(QStringLiteral("same-pixels.png"));
    const QString out = QDir(folder).filePath(QStringLiteral("convert-out.jpg"));
    QFile::remove(same);
    QFile::remove(out);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The environment variable limits ImageMagick to one thread.
    environment.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1"));
    if (!run(convert, { jpeg, same }, environment).ok
        || !run(convert,
            { same, QStringLiteral("-quality"), QString::number(JpegWriter::QUALITY), out },
            environment)
                .ok)
        return -1;
    return QFileInfo(out).size();
}

bool isGreyJpeg(const QString& jpeg)
{
    // Unreadable files report an invalid format, so they give false.
    return QImageReader(jpeg).imageFormat() == QImage::Format_Grayscale8;
}

// The picture depends only on size and seed: a 6 by 9 grid of random colours is scaled up
// smoothly, 60 soft radial discs are painted over it, and every channel of every pixel then gets
// grain.
QImage photoArtwork(const QSize& size, int seed)
{
    QRandomGenerator random { quint32(seed) };
    // A smooth picture: a few colours at random over a coarse grid, blended across the whole
    // picture, with soft shapes over it.
    QImage coarse(6, 9, QImage::Format_RGB32);
    for (int y = 0; y < coarse.height(); ++y) {
        for (int x = 0; x < coarse.width(); ++x)
            coarse.setPixel(x, y,
                QColor::fromHsv(
                    random.bounded(360), 60 + random.bounded(140), 70 + random.bounded(170))
                    .rgb());
    }
    QImage picture = coarse.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The disc sizes grow with width: 1275 pixels across gives a scale of 3, and anything under
    // 800 gives 1.
    const int scale = qMax(1, size.width() / 400);
    for (int i = 0; i < 60; ++i) {
        const QPoint centre(random.bounded(size.width()), random.bounded(size.height()));
        const int radius = (10 + random.bounded(60)) * scale;
        QRadialGradient glow(centre, radius);
        const QColor colour = QColor::fromHsv(random.bounded(360), 120, 90 + random.bounded(160));
        glow.setColorAt(0, colour);
        glow.setColorAt(0.7, colour);
        glow.setColorAt(1, Qt::transparent);
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius, radius);
    }
    painter.end();
    // The grain of a photograph: every channel of every pixel its own, as a sensor gives it.
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const quint32 bits = random.generate();
            // Two 4-bit values, each 0 to 15, are added and 15 is subtracted, which gives -15 to
            // 15 clustered around 0. Shifts of 0, 8 and 16 take the red, green and blue grain from
            // separate bytes of one random number.
            const auto grain = [bits](int shift) {
                return int((bits >> shift) & 0xf) + int((bits >> (shift + 4)) & 0xf) - 15;
            };
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + grain(0), 255),
                qBound(0, qGreen(pixel) + grain(8), 255), qBound(0, qBlue(pixel) + grain(16), 255));
        }
    }
    return picture;
}

// The picture depends only on size and seed. Layers of random grids, each scaled up smoothly, are
// summed in floats with weaker weights for finer grids, blurred, and mapped around mid-grey.
QImage smoothArtwork(const QSize& size, int seed)
{
    QRandomGenerator random { quint32(seed) };
    const int width = size.width();
    const int height = size.height();
    const size_t pixels = size_t(width) * size_t(height);
    // The fractal: clouds of colours at random on grids from three cells across down to cells
    // of a few pixels, each grid twice as fine as the one before and its colours weaker, as
    // the shapes of a painting or a landscape fade with their size.
    std::vector<float> sum(pixels * 3, 0.0f);
    float amplitude = 1.0f;
    // With 1920 pixels across, cells run 3, 6, 12, 24, 48, 96, 192 and stop before 384 > 320,
    // giving seven layers. A width under 18 gives no layers and a flat grey picture.
    for (int cells = 3; cells <= width / 6; cells *= 2) {
        // The grid keeps the picture's aspect ratio and has at least 2 rows. For 3 cells at 1920
        // by 1200, that is 4 by 2 corners.
        QImage grid(cells + 1, qMax(2, cells * height / width + 1), QImage::Format_RGB32);
        for (int y = 0; y < grid.height(); ++y) {
            for (int x = 0; x < grid.width(); ++x)
                grid.setPixel(x, y, random.generate() | 0xff000000u);
        }
        const QImage layer = grid.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
            float* out = sum.data() + size_t(y) * size_t(width) * 3;
            for (int x = 0; x < width; ++x) {
                out[3 * x] += amplitude * float(qRed(line[x]) - 128);
                out[3 * x + 1] += amplitude * float(qGreen(line[x]) - 128);
                out[3 * x + 2] += amplitude * float(qBlue(line[x]) - 128);
            }
        }
        // The weights run 1, 0.55, 0.3025, and so on.
        amplitude *= 0.55f;
    }
    // Blurred as a scan of brush strokes is: twice over a box of five pixels each way, which
    // leaves no edge of the grids' cells.
    const auto blur = [&](int step, int count, int lines, int lineStep) {
        std::vector<float> row(size_t(count) * 3);
        for (int line = 0; line < lines; ++line) {
            float* start = sum.data() + size_t(line) * size_t(lineStep) * 3;
            for (int pass = 0; pass < 2; ++pass) {
                for (int i = 0; i < count; ++i) {
                    for (int c = 0; c < 3; ++c) {
                        float total = 0;
                        for (int k = -2; k <= 2; ++k) {
                            const int j = qBound(0, i + k, count - 1);
                            total += start[size_t(j) * size_t(step) * 3 + size_t(c)];
                        }
                        row[size_t(i) * 3 + size_t(c)] = total / 5;
                    }
                }
                for (int i = 0; i < count; ++i) {
                    for (int c = 0; c < 3; ++c)
                        start[size_t(i) * size_t(step) * 3 + size_t(c)]
                            = row[size_t(i) * 3 + size_t(c)];
                }
            }
        }
    };
    // The first call blurs along rows, with neighbours 1 pixel apart. The second blurs along
    // columns, with neighbours a full width apart and columns starting 1 pixel apart.
    blur(1, width, height, width);
    blur(width, height, width, 1);
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const float* in = sum.data() + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            const auto level
                = [&](int c) { return qBound(0, qRound(128 + 0.9f * in[3 * x + c]), 255); };
            line[x] = qRgb(level(0), level(1), level(2));
        }
    }
    return picture;
}

// Fills a cream background, then draws 120 seeded shapes in turn as ellipse, rounded rectangle and
// triangle, each in a colour from a fixed palette with a dark outline, and finally a caption.
// Shapes may run past the right and bottom edges. Scale steps up for every 600 pixels of width.
void paintFlatDrawing(QPainter& painter, const QSize& size, int seed)
{
    painter.fillRect(QRect(QPoint(0, 0), size), QColor(255, 250, 235));
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random { quint32(seed) };
    const QColor palette[] = { QColor(230, 80, 60), QColor(60, 140, 220), QColor(250, 200, 40),
        QColor(90, 180, 90), QColor(140, 90, 170), QColor(40, 40, 40) };
    const int scale = qMax(1, size.width() / 600);
    for (int i = 0; i < 120; ++i) {
        painter.setBrush(palette[random.bounded(6)]);
        painter.setPen(QPen(QColor(30, 30, 30), 1.5 * scale));
        const QRect shape(random.bounded(size.width()), random.bounded(size.height()),
            (20 + random.bounded(125)) * scale, (20 + random.bounded(125)) * scale);
        if (i % 3 == 0) {
            painter.drawEllipse(shape);
        } else if (i % 3 == 1) {
            painter.drawRoundedRect(shape, 10 * scale, 10 * scale);
        } else {
            QPainterPath triangle;
            triangle.moveTo(shape.topLeft());
            triangle.lineTo(shape.bottomRight());
            triangle.lineTo(shape.bottomLeft());
            triangle.closeSubpath();
            painter.drawPath(triangle);
        }
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30 * scale);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(QRect(25 * scale, 50 * scale, size.width() - 50 * scale, 150 * scale),
        Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("Once upon a time there was a little fox"));
}

QImage flatArtwork(const QSize& size, int seed)
{
    // The image is not cleared on creation; paintFlatDrawing fills all of it first.
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintFlatDrawing(painter, size, seed);
    return picture;
}

// Letter size at 300 dots per inch with no margins gives pages of 2550 by 3300 units. Every page
// whose index i % 3 == 2 is a flat drawing painted as vectors at twice its 1275 by 1650 size; the
// other pages carry a photo raster of that size stretched over the page. Each page gets a caption.
// The result is false if the writer could not be painted on or could not be finished.
bool writePictureBookPdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("The Little Fox"));
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    const QRect page(0, 0, writer.width(), writer.height());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        if (i % 3 == 2) {
            painter.save();
            painter.scale(page.width() / 1275.0, page.height() / 1650.0);
            paintFlatDrawing(painter, QSize(1275, 1650), 100 + i);
            painter.restore();
        } else {
            painter.drawImage(page, photoArtwork(QSize(1275, 1650), 200 + i));
        }
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(70);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The caption box is inset 150 units at the sides and runs from 500 to 150 units above the
        // bottom edge.
        painter.drawText(page.adjusted(150, page.height() - 500, -150, -150),
            Qt::AlignCenter | Qt::TextWordWrap,
            QStringLiteral("Page %1. The little fox walked on through the tall grass.").arg(i + 1));
    }
    return painter.end();
}

// Each page holds 5 paragraphs of 90 words drawn from a fixed list, with a full stop after every
// 15th word, so each paragraph has 6 sentences. Only its first letter is capitalised. The fixed
// seed 17 gives the same text on every run, and each page carries its number at the bottom.
bool writeTextBookPdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("The Long Road"));
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    const QRect page(0, 0, writer.width(), writer.height());
    const QStringList words = QStringLiteral(
        "the road ran on along the river and the fox followed it past the mill where the "
        "old miller sat in the sun counting the boats that went down to the sea while the "
        "children of the village ran after the geese across the meadow and nobody heard "
        "the bell of the small church ringing for the evening")
                                  .split(QLatin1Char(' '));
    QFont font(QStringLiteral("DejaVu Serif"));
    // 11 points at 300 dots per inch.
    font.setPixelSize(46);
    QRandomGenerator random(17);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Paragraphs of a few sentences each, in the margins of a printed novel.
        QString text;
        for (int paragraph = 0; paragraph < 5; ++paragraph) {
            QString sentence;
            for (int word = 0; word < 90; ++word) {
                sentence += words.at(int(random.bounded(words.size())));
                sentence += word % 15 == 14 ? QStringLiteral(". ") : QStringLiteral(" ");
            }
            sentence[0] = sentence.at(0).toUpper();
            text += sentence.trimmed() + QStringLiteral("\n\n");
        }
        // At 300 dots per inch, the 300-unit insets are one-inch margins; the bottom margin is 400
        // units.
        painter.drawText(page.adjusted(300, 300, -300, -400), Qt::TextWordWrap, text);
        painter.drawText(page.adjusted(300, page.height() - 300, -300, -150), Qt::AlignCenter,
            QString::number(i + 1));
    }
    return painter.end();
}

// Does nothing when the path is empty. Keys already in the file that are not in figures stay as
// they are.
void writeFigures(const QString& path, const QMap<QString, double>& figures)
{
    if (path.isEmpty())
        return;
    QSettings file(path, QSettings::IniFormat);
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        file.setValue(it.key(), it.value());
}

// Compares each named figure, or every figure in now when names is empty, with the value in the
// earlier INI file. A name with no positive earlier value, or missing from now, is skipped, so an
// empty earlier file gives true. For example, earlier 200, factor 1.5 and now 280 hold, because
// 280 <= 300, and print "280.0 ms (1.40x)".
bool judgeAgainstEarlier(const QMap<QString, double>& now, const QString& earlierFile,
    double factor, const QStringList& names)
{
    QSettings earlier(earlierFile, QSettings::IniFormat);
    bool holds = true;
    for (const QString& name : names.isEmpty() ? QStringList(now.keys()) : names) {
        const double before = earlier.value(name, 0.0).toDouble();
        if (before <= 0 || !now.contains(name))
            continue;
        const double figure = now.value(name);
        // judge is called before "&& holds", so every figure is still printed after one has fallen
        // short.
        holds = judge(QStringLiteral("%1 at most %2x the earlier %3 ms")
                          .arg(name)
                          .arg(factor)
                          .arg(before, 0, 'f', 1),
                    figure <= factor * before,
                    QStringLiteral("%1 ms (%2x)")
                        .arg(figure, 0, 'f', 1)
                        .arg(figure / before, 0, 'f', 2))
            && holds;
    }
    return holds;
}

QString argument(const QStringList& arguments, const QString& name)
{
    const int at = arguments.indexOf(name);
    // Returns the value after the first occurrence of name, or an empty string if the name is
    // absent or is the last argument.
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

// Creates a kids book in folder and fills pages image pages from the pictures in turn, copied as
// p1.jpg, p2.jpg and so on into folder-art. QFile::copy leaves an existing target in place. It
// then waits up to 10 minutes for image scaling to end and saving to be allowed, and returns the
// OPF path, or an empty string on any failure or when pictures is empty.
QString savedPictureBook(const QString& folder, const QStringList& pictures, int pages)
{
    using namespace Velbin;
    std::unique_ptr<FixedLayoutBook> book(
        BookFactory::getInstance()->createBook(kidsBook(false), folder));
    if (!book || pictures.isEmpty())
        return QString();
    const QString art = folder + QStringLiteral("-art");
    QDir().mkpath(art);
    for (int i = 0; i < pages; ++i) {
        const QString image = QDir(art).filePath(QStringLiteral("p%1.jpg").arg(i + 1));
        QFile::copy(pictures.at(i % pictures.size()), image);
        Page* page = book->insertImagePage(KIDS_BOOK, i);
        page->getLayout()->updateImagePath(image, QString(), QRect(), LEFT_PAGE);
    }
    if (!QTest::qWaitFor(
            [&book] { return !ScaleImageThread::isProcessing() && book->isSaveEnabled(); }, 600000))
        return QString();
    return book->save() ? book->getOPFFilePath() : QString();
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opened, was truncated, and took every byte.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

bool insertBefore(QByteArray* text, const QByteArray& marker, const QByteArray& added)
{
    // The last occurrence is used, so added lands just before the closing tag. The result is false
    // when the marker is absent.
    const int at = text->lastIndexOf(marker);
    if (at < 0)
        return false;
    text->insert(at, added);
    return true;
}

// The hrefs of the package's pages, in their order.
QStringList pageHrefs(const QByteArray& package)
{
    // Maps each item id to its href. The pattern only matches self-closing items whose id comes
    // before their href. The spine's itemrefs then give the order, and only .html and .xhtml
    // targets are kept.
    const QString text = QString::fromUtf8(package);
    QMap<QString, QString> hrefs;
    const QRegularExpression item(
        QStringLiteral("<item [^>]*id=\"([^\"]+)\"[^>]*href=\"([^\"]+)\"[^>]*/>"));
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        hrefs.insert(match.captured(1), match.captured(2));
    }
    QStringList pages;
    const QRegularExpression itemref(QStringLiteral("<itemref [^>]*idref=\"([^\"]+)\""));
    for (auto it = itemref.globalMatch(text); it.hasNext();) {
        const QString href = hrefs.value(it.next().captured(1));
        if (href.endsWith(QLatin1String(".html")) || href.endsWith(QLatin1String(".xhtml")))
            pages << href;
    }
    return pages;
}

// The copies of the package's pages that make it a book of pages pages.
bool copyPages(const QString& opf, int pages)
{
    // For n from the number of originals up to pages - 1, original n % count is copied. With 3
    // originals and 7 pages, copies 4 to 7 come from originals 0, 1, 2, 0. When pages is not above
    // the count, no page is copied but the OPF and NCX are still rewritten.
    const QDir folder = QFileInfo(opf).dir();
    QByteArray package = fileBytes(opf);
    const QStringList originals = pageHrefs(package);
    if (originals.isEmpty())
        return false;
    const QRegularExpression ownSheet(
        QStringLiteral("href=\"([^\"]*mrvk-wq-style-([^\"/]+)\\.css)\""));
    QByteArray items;
    QByteArray itemrefs;
    QByteArray points;
    for (int n = originals.size(); n < pages; ++n) {
        const QString href = originals.at(n % originals.size());
        const QFileInfo page(folder.filePath(href));
        // A page "p1.xhtml" becomes "p1-copy4.xhtml" for n = 3, in the folder of the original's
        // href; an href with no folder yields "./p1-copy4.xhtml".
        const QString base = QStringLiteral("%1-copy%2").arg(page.completeBaseName()).arg(n + 1);
        const QString copyHref
            = QFileInfo(href).path() + QLatin1Char('/') + base + QLatin1Char('.') + page.suffix();
        QString markup = QString::fromUtf8(fileBytes(page.filePath()));
        if (markup.isEmpty())
            return false;
        const QString id = QStringLiteral("copy-%1").arg(n + 1);
        const QRegularExpressionMatch sheet = ownSheet.match(markup);
        if (sheet.hasMatch()) {
            const QString sheetHref = sheet.captured(1);
            QString copySheetHref = sheetHref;
            // The sheet name after the prefix is replaced by the copy's base, so
            // "css/mrvk-wq-style-p1.css" becomes "css/mrvk-wq-style-p1-copy4.css". Each copy thus
            // gets its own sheet, listed in the manifest.
            copySheetHref.replace(
                sheet.captured(2) + QStringLiteral(".css"), base + QStringLiteral(".css"));
            // The sheet is found relative to the page's folder, but its manifest href is made
            // relative to the OPF's folder.
            const QString copySheet = page.dir().filePath(copySheetHref);
            if (!writeBytes(copySheet, fileBytes(page.dir().filePath(sheetHref))))
                return false;
            markup.replace(sheetHref, copySheetHref);
            items += QStringLiteral("<item id=\"%1-css\" href=\"%2\" media-type=\"text/css\"/>\n")
                         .arg(id, folder.relativeFilePath(copySheet))
                         .toUtf8();
        }
        if (!writeBytes(folder.filePath(copyHref), markup.toUtf8()))
            return false;
        items += QStringLiteral(
            "<item id=\"%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>\n")
                     .arg(id, copyHref)
                     .toUtf8();
        itemrefs += QStringLiteral("<itemref idref=\"%1\"/>\n").arg(id).toUtf8();
        // The label and playOrder of a copy are n + 1, its page number in the grown book.
        points += QStringLiteral("<navPoint id=\"%1\" playOrder=\"%2\"><navLabel><text>Page "
                                 "%2</text></navLabel><content src=\"%3\"/></navPoint>\n")
                      .arg(id)
                      .arg(n + 1)
                      .arg(copyHref)
                      .toUtf8();
    }
    // A missing toc.ncx reads as empty, so insertBefore fails and the result is false.
    const QString ncx = folder.filePath(QStringLiteral("toc.ncx"));
    QByteArray navigation = fileBytes(ncx);
    // A book saved without its navigation rebuilt has an empty map.
    navigation.replace("<navMap/>", "<navMap></navMap>");
    // Because of short-circuiting, the OPF and NCX are written only if all three insertions
    // succeed; copied page files already written stay either way.
    return insertBefore(&package, "</manifest>", items)
        && insertBefore(&package, "</spine>", itemrefs)
        && insertBefore(&navigation, "</navMap>", points) && writeBytes(opf, package)
        && writeBytes(ncx, navigation);
}

// writePictureBookEpub makes this many pictures, and savedPictureBook reuses them in turn across
// the pages.
const int DISTINCT_EPUB_PICTURES = 8;

bool addZipEntry(zipFile zip, const QString& name, const QByteArray& data, bool stored)
{
    // Each entry gets a fixed date rather than the clock's.
    zip_fileinfo info {};
    info.tmz_date.tm_year = 2026;
    info.tmz_date.tm_mday = 1;
    // A stored entry uses method 0 with no compression. The final 1 enables zip64 for the entry.
    if (zipOpenNewFileInZip64(zip, QFile::encodeName(name).constData(), &info, nullptr, 0, nullptr,
            0, nullptr, stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, 1)
        != ZIP_OK)
        return false;
    const bool written
        = zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())) == ZIP_OK;
    // The entry is closed even when writing failed, and both steps must succeed.
    return zipCloseFileInZip(zip) == ZIP_OK && written;
}

// The EPUB of a book folder, without its thumbnail files.
bool writeEpub(const QString& folder, const QString& path)
{
    // Files ending in _thumb.jpg are left out, and the last .opf found becomes the root file.
    // Names are sorted so the order does not depend on the file system. mimetype goes first and
    // uncompressed, as EPUB readers expect. When no .opf is found, no entry is added and the
    // result is false, though the archive is still closed.
    if (folder.isEmpty())
        return false;
    QFile::remove(path);
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    const QDir root(folder);
    QString opf;
    QStringList names;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = root.relativeFilePath(files.next());
        if (name.endsWith(QLatin1String("_thumb.jpg")))
            continue;
        if (name.endsWith(QLatin1String(".opf")))
            opf = name;
        names << name;
    }
    names.sort();
    const QByteArray container = "<?xml version=\"1.0\"?>\n"
                                 "<container version=\"1.0\" "
                                 "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
                                 "  <rootfiles>\n    <rootfile full-path=\""
        + opf.toUtf8()
        + "\" media-type=\"application/oebps-package+xml\"/>\n  </rootfiles>\n</container>\n";
    bool ok = !opf.isEmpty()
        && addZipEntry(zip, QStringLiteral("mimetype"), "application/epub+zip", true)
        && addZipEntry(zip, QStringLiteral("META-INF/container.xml"), container, false);
    for (const QString& name : qAsConst(names)) {
        QFile file(root.filePath(name));
        // After the first failure, no further entries are attempted.
        ok = ok && file.open(QIODevice::ReadOnly) && addZipEntry(zip, name, file.readAll(), false);
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

} // namespace

QString copiedPagesBook(const QString& folder, const QStringList& pictures, int pages)
{
    // Only as many pages as there are distinct pictures go through image processing, and the rest
    // are page copies. With 8 pictures and 100 pages, 8 pages are saved and 92 are copied.
    const QString opf = savedPictureBook(folder, pictures, qMin(pages, pictures.size()));
    return !opf.isEmpty() && copyPages(opf, pages) ? opf : QString();
}

bool writePictureBookEpub(const QString& folder, const QString& path, int pages)
{
    const QString art = folder + QStringLiteral("-art");
    QDir().mkpath(art);
    QStringList pictures;
    for (int i = 0; i < DISTINCT_EPUB_PICTURES; ++i) {
        const QString picture = QDir(art).filePath(QStringLiteral("picture%1.jpg").arg(i));
        // Pictures with seeds 1 to 8, 1920 by 1200 pixels, saved at quality 90. They share
        // folder-art with the p<n>.jpg copies savedPictureBook makes.
        photoArtwork(QSize(1920, 1200), i + 1).save(picture, "JPG", 90);
        pictures << picture;
    }
    const QString opf = savedPictureBook(folder, pictures, pages);
    return !opf.isEmpty() && writeEpub(QFileInfo(opf).absolutePath(), path);
}

BookMetadata kidsBook(bool portrait)
{
    BookMetadata record;
    record.title = QStringLiteral("Moon");
    record.bookType = KIDS_BOOK;
    record.orientation = portrait ? ORIENTATION_PORTRAIT : ORIENTATION_LANDSCAPE;
    record.layoutType = BOOKLAYOUT_SINGLEPAGE;
    record.writingMode = WRITINGMODE_HORIZONTAL_LR;
    record.startSide = STARTSIDE_LEFT;
    // The landscape size matches the 1920 by 1200 pictures written by writePictureBookEpub;
    // portrait swaps the two sides.
    record.originalWidth = portrait ? 1200 : 1920;
    record.originalHeight = portrait ? 1920 : 1200;
    return record;
}

} // namespace Bench
