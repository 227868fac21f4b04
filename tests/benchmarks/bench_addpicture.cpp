// Benchmark, not part of the test run: adding a 2400 x 3600 picture as a page of a children's
// book through the page manager (validation, the new page, the prepared copy and the
// thumbnails), for a JPEG photo, a flat drawing in PNG and three photo-like PNG pictures, a
// grainy photograph, a smooth painting and a photograph once saved as JPEG, against ImageMagick's
// convert doing the same kind of work on the same file in the same rounds: "/usr/bin/convert in
// -resize 1920x1920 out" and a 200 x 200 thumbnail ("-thumbnail 200x200"), single-threaded
// (MAGICK_THREAD_LIMIT=1) so that its CPU time is its work. Each page is also measured against its
// floor, taken in the same process: one decode (of a JPEG by the JPEG library, reduced by the
// decoder's halving scales where the page's size allows: not for this picture, whose page is more
// than half its size; of a PNG by the program's own decoder), one smooth scale to the page's size
// and the two encodes (page and thumbnail file) by the program's writer, and for the
// photograph once a JPEG the encode of its whole file, which the guideline measures.
// The photograph is as hard to compress as a photograph (Bench::photoArtwork); the painting
// is smooth, without grain (Bench::smoothArtwork), and its whole file lies just over the byte
// limit of a children's book. The third is the photograph saved as a JPEG and then stored as
// PNG, as an author's camera picture often comes: the blocks and ringing of the JPEG leave it
// noisy for deflate, and its whole file lies a little under the size at which the guideline's
// reduction narrows the page to 1200 pixels, too near for the estimate from bands of its rows
// to settle, so that its page depends on the whole file written and measured.
//
// Each round adds five pages of each picture in a fresh process of this program and runs
// convert, one after another; with --baseline, the same program built from an earlier state
// of the code takes its turn in each round, and its figures are printed beside. The CPU time
// per page is the median of the rounds. The decodes per page are counted at the JPEG
// library's jpeg_start_decompress (which this program exports in front of the library) and
// at the program's image loaders.
//
// The fourth PNG picture is a scanned page of a novel: grey levels only (a scanner's grain on
// paper and letters), saved in colour, as a scanner or a converter often saves it. Its page
// and thumbnail are stored in one colour channel, and their files are weighed against what
// convert writes of the same pixels (convert keeps grey levels in one channel by itself).
// The same scanned page also comes as a JPEG file (quality 90, in colour, as a scanner saves
// it): its page and thumbnail are JPEG files, as are the photograph's; each is weighed against
// what convert writes of the same pixels at the program's quality (Bench::convertJpegBytes).
//
// Goals, each printed with "holds" or "falls short" (exit 1 when one falls short):
// - JPEG: at most 1.3 times the floor; at most 0.35 times convert's CPU time; one decode per
//   page, none on the GUI thread;
// - photo-like PNG (the photograph, the painting and the photograph once a JPEG): at most 1.3
//   times its floor;
// - flat and photo-like PNG: at most 0.5 times convert's CPU time; one decode per page; the
//   photo-like page file within 10 % of convert's, the flat one at most 10 % larger (a flat
//   drawing compresses better with the program's filter than with convert's). Beside it, the page
//   file against convert's writer on the program's own page (the same pixels, its default
//   compression and filters): the files of the two programs also differ by their pixels (their
//   scaling filters differ);
// - the scanned page: at most 0.5 times convert's CPU time; one decode per page; its page and
//   thumbnail stored in one colour channel (PNG colour type 0), each file within 10 % of what
//   convert writes of the same pixels;
// - the JPEG pages (the photograph, the scanned page as a JPEG file) and their thumbnails:
//   each file within 10 % of what convert writes of the same pixels at quality 75; the
//   photograph's stored in colour, the scanned page's in grey levels;
// - with --baseline: every page of the same size as the earlier build makes.
//
//     bench_addpicture [--rounds 5] [--baseline path/to/earlier/bench_addpicture]

#include "benchmarks/BenchmarkSupport.h"
#include "foundation/ImageUtils.h"
#include "foundation/QFileUtils.h"
#include "layout/Layout.h"
#include "mainwindow/PageManagerFixture.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"

#include <QAtomicInt>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <dlfcn.h>
#include <jpeglib.h>
#include <pthread.h>

using namespace Velbin;

namespace {

const int PAGES = 5;
const QSize PICTURE(2400, 3600);
const char* const CONVERT = "/usr/bin/convert";
const QStringList KINDS { QStringLiteral("jpeg"), QStringLiteral("flat"), QStringLiteral("photo"),
    QStringLiteral("smooth"), QStringLiteral("fromjpeg"), QStringLiteral("scan"),
    QStringLiteral("scanjpeg") };
// The pictures given as JPEG files, whose pages and thumbnails are JPEG files too.
const QStringList JPEG_KINDS { QStringLiteral("jpeg"), QStringLiteral("scanjpeg") };
// The PNG pictures judged as photographs.
const QStringList PHOTO_LIKE { QStringLiteral("photo"), QStringLiteral("smooth"),
    QStringLiteral("fromjpeg") };
// The pictures whose page the guideline decides by their whole file, written and measured:
// their floor holds that encode.
const QStringList MEASURED { QStringLiteral("fromjpeg") };
// The JPEG quality of the photograph that is stored again as PNG: a camera's or a web page's
// everyday setting.
const int ONCE_JPEG_QUALITY = 75;

QAtomicInt s_jpegDecodes;
QAtomicInt s_guiJpegDecodes;
pthread_t s_guiThread;

// The colour type of a PNG file (its header's): 0 grey levels, 2 red, green and blue.
int pngColourType(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(26);
    return head.size() == 26 ? int(uchar(head.at(25))) : -1;
}

QString pictureName(const QString& kind)
{
    if (kind == QLatin1String("jpeg"))
        return QStringLiteral("photo.jpg");
    return kind == QLatin1String("scanjpeg") ? QStringLiteral("scan.jpg") : kind + ".png";
}

// The pictures every process of the run reads.
bool writePictures(const QString& folder)
{
    const QImage photo = Bench::photoArtwork(PICTURE);
    QByteArray once;
    QBuffer onceBuffer(&once);
    onceBuffer.open(QIODevice::WriteOnly);
    QImage fromJpeg;
    return photo.save(QDir(folder).filePath("photo.jpg"), "JPG", 90)
        && photo.save(QDir(folder).filePath("photo.png"), "PNG")
        && Bench::flatArtwork(PICTURE).save(QDir(folder).filePath("flat.png"), "PNG")
        && Bench::smoothArtwork(PICTURE).save(QDir(folder).filePath("smooth.png"), "PNG")
        && photo.save(&onceBuffer, "JPG", ONCE_JPEG_QUALITY) && fromJpeg.loadFromData(once, "JPG")
        && fromJpeg.save(QDir(folder).filePath("fromjpeg.png"), "PNG")
        && BookFixture::scannedPage(PICTURE).save(QDir(folder).filePath("scan.png"), "PNG")
        && BookFixture::scannedPage(PICTURE).save(QDir(folder).filePath("scan.jpg"), "JPG", 90);
}

// ---- The floor of a JPEG page, with the library itself ----

// Decodes into buffer (reused across calls when the size fits, so that no fresh memory is
// touched), reduced by the decoder's halving scales where the page's size allows.
void decodeJpeg(const QByteArray& bytes, const QSize& atLeast, QImage& buffer)
{
    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
        static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA;
    info.scale_num = 8;
    info.scale_denom = 8;
    for (unsigned int num = 1; num < 8; num *= 2) {
        if (info.image_width * num / 8 >= unsigned(atLeast.width())
            && info.image_height * num / 8 >= unsigned(atLeast.height())) {
            info.scale_num = num;
            break;
        }
    }
    jpeg_start_decompress(&info);
    const QSize size(int(info.output_width), int(info.output_height));
    if (buffer.size() != size)
        buffer = QImage(size, QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = buffer.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

// The program's writer, into memory kept from one measurement to the next: a buffer of the
// page's size made afresh for each would cost the measurement the faults of its first touch,
// and of the memory given back as it goes, which the program's writing does not pay once its
// memory serves again.
void encode(const QImage& image, const QByteArray& format, QByteArray& memory)
{
    QBuffer buffer(&memory);
    buffer.open(QIODevice::WriteOnly);
    ImageUtils::saveImage(image, &buffer, format);
}

// One decode (reduced by the decoder where the page's size allows), one smooth scale to the
// page, the page's encode and the thumbnail's reduction and encode by the program's writer
// (the toolkit writer's file, written faster).
double floorMs(const QByteArray& jpeg, const QSize& page, QImage& buffer, QByteArray& memory)
{
    const double start = Bench::processCpuMs();
    decodeJpeg(jpeg, page, buffer);
    const QImage scaled = buffer.scaled(page, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    encode(scaled, "jpg", memory);
    encode(ImageUtils::thumbnailImage(scaled), "jpg", memory);
    return Bench::processCpuMs() - start;
}

// The floor of a PNG page: the program's own decode (faster than the toolkit's reader) and
// writer; for a picture whose page depends on its whole file, also that file's encode.
double pngFloorMs(const QString& source, const QSize& page, bool measured, QByteArray& memory)
{
    const double start = Bench::processCpuMs();
    const QImage picture = ImageUtils::getReducibleQImage(source, QSize());
    if (measured)
        encode(picture, "png", memory);
    const QImage scaled = picture.scaled(page, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    encode(scaled, "png", memory);
    encode(ImageUtils::thumbnailImage(scaled), "png", memory);
    return Bench::processCpuMs() - start;
}

// ---- A child: three pages of one picture in a new children's book ----

int child(const QString& kind, const QString& pictures, const QString& keepPage)
{
    s_guiThread = pthread_self();
    QThread* gui = QThread::currentThread();
    QAtomicInt decodes;
    QAtomicInt guiDecodes;
    ImageUtils::setDecodeObserver([&](const QString&) {
        decodes.fetchAndAddRelaxed(1);
        if (QThread::currentThread() == gui)
            guiDecodes.fetchAndAddRelaxed(1);
    });

    PageManagerFixture::Manager desk;
    FixedLayoutBook* book
        = desk.open(Bench::kidsBook(), QDir::home().filePath("book"), QStringList());
    if (!book)
        return 1;
    const QString source = QDir(pictures).filePath(pictureName(kind));
    QList<double> cpu;
    QList<double> wall;
    for (int i = 0; i < PAGES; ++i) {
        const QString copy = QDir::home().filePath(
            QStringLiteral("in%1.%2").arg(i).arg(QFileInfo(source).suffix()));
        QFile::copy(source, copy);
        const double start = Bench::processCpuMs();
        QElapsedTimer clock;
        clock.start();
        if (desk.addPagesToBook({ copy }, false, book->getPageCount()) != 1)
            return 1;
        if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 120000))
            return 1;
        cpu << Bench::processCpuMs() - start;
        wall << double(clock.nsecsElapsed()) / 1e6;
    }
    if (book->getPageCount() != PAGES)
        return 1;
    const QString image = book->getPage(unsigned(PAGES - 1))->getLayout()->getImagePath(LEFT_PAGE);
    const QSize size = ImageUtils::getImageDimension(image);
    Bench::report("cpu", Bench::median(cpu));
    Bench::report("wall", Bench::median(wall));
    Bench::report("decodes", double(decodes.loadRelaxed()) / PAGES);
    Bench::report("guiDecodes", double(guiDecodes.loadRelaxed()) / PAGES);
    Bench::report("jpegDecodes", double(s_jpegDecodes.loadRelaxed()) / PAGES);
    Bench::report("guiJpegDecodes", double(s_guiJpegDecodes.loadRelaxed()) / PAGES);
    Bench::report("pageBytes", QFileInfo(image).size());
    const QString thumbnail = QFileUtils::getThumbFileName(image);
    Bench::report("thumbnailBytes", QFileInfo(thumbnail).size());
    Bench::report("pageColourType", pngColourType(image));
    Bench::report("thumbnailColourType", pngColourType(thumbnail));
    Bench::report("pageGreyJpeg", Bench::isGreyJpeg(image) ? 1 : 0);
    Bench::report("thumbnailGreyJpeg", Bench::isGreyJpeg(thumbnail) ? 1 : 0);
    if (!keepPage.isEmpty()
        && (!QFile::copy(image, keepPage)
            || !QFile::copy(thumbnail, QFileUtils::getThumbFileName(keepPage))))
        return 1;
    Bench::report("pageWidth", size.width());
    Bench::report("pageHeight", size.height());
    QList<double> floor;
    QByteArray memory;
    memory.reserve(size.width() * size.height() * 4);
    if (JPEG_KINDS.contains(kind)) {
        QFile file(source);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        QImage buffer;
        for (int i = 0; i < PAGES + 1; ++i)
            floor << floorMs(bytes, size, buffer, memory);
    } else {
        for (int i = 0; i < PAGES + 1; ++i)
            floor << pngFloorMs(source, size, MEASURED.contains(kind), memory);
    }
    // The first run touches the decoder's buffer for the first time.
    floor.removeFirst();
    Bench::report("floor", Bench::median(floor));
    return 0;
}

// ---- The driver ----

struct Figures
{
    QList<double> ours;
    QList<double> baseline;
    QList<double> convert;
    QList<double> floor;
    Bench::Run lastOurs;
    Bench::Run lastBaseline;
    double convertBytes = 0;
    double convertSamePixelsBytes = 0;
    double convertSameThumbnailBytes = 0;
};

// A JPEG page's or thumbnail's file against what convert writes of the same pixels at the
// program's quality: within 10 %.
bool judgeJpegFile(const QString& what, double bytes, double convertBytes)
{
    const double ratio = bytes / convertBytes;
    return Bench::judge(what + " file within 10 % of what convert writes of its pixels",
        convertBytes > 0 && ratio >= 0.9 && ratio <= 1.1,
        QString::asprintf("%.2fx (%.0f bytes against %.0f)", ratio, bytes, convertBytes));
}

bool runConvert(const QStringList& arguments, double* cpuMs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1"));
    const Bench::Run run = Bench::run(QString::fromLatin1(CONVERT), arguments, environment);
    *cpuMs += run.cpuMs;
    return run.ok;
}

QString figure(double value)
{
    return QString::number(value, 'f', 0);
}

int driver(int rounds, const QString& baseline)
{
    if (!QFileInfo::exists(QString::fromLatin1(CONVERT))) {
        std::printf("%s is missing (Debian package imagemagick)\n", CONVERT);
        return 1;
    }
    QTemporaryDir work;
    if (!writePictures(work.path()))
        return 1;
    const QString self = QCoreApplication::applicationFilePath();
    QMap<QString, Figures> figures;
    for (int round = 0; round < rounds; ++round) {
        for (const QString& kind : KINDS) {
            Figures& f = figures[kind];
            const QStringList arguments { "--child", kind, "--pictures", work.path() };
            const QString page
                = work.filePath("page-" + kind + "." + QFileInfo(pictureName(kind)).suffix());
            QFile::remove(page);
            QFile::remove(QFileUtils::getThumbFileName(page));
            f.lastOurs = Bench::run(self, arguments + QStringList { "--keep-page", page });
            if (!f.lastOurs.ok)
                return 1;
            f.ours << f.lastOurs.figures.value("cpu");
            f.floor << f.lastOurs.figures.value("floor");
            if (!baseline.isEmpty()) {
                f.lastBaseline = Bench::run(baseline, arguments);
                if (!f.lastBaseline.ok)
                    return 1;
                f.baseline << f.lastBaseline.figures.value("cpu");
            }
            const QString source = QDir(work.path()).filePath(pictureName(kind));
            const QString out = work.filePath("out." + QFileInfo(source).suffix());
            const QString thumb = work.filePath("thumb." + QFileInfo(source).suffix());
            double cpu = 0;
            if (!runConvert({ source, "-resize", "1920x1920", out }, &cpu)
                || !runConvert({ source, "-thumbnail", "200x200", thumb }, &cpu))
                return 1;
            f.convert << cpu / 1.0;
            f.convertBytes = QFileInfo(out).size();
            if (JPEG_KINDS.contains(kind)) {
                // convert's writer on the pixels of the program's own page, at its quality.
                f.convertSamePixelsBytes = Bench::convertJpegBytes(page, work.path());
                f.convertSameThumbnailBytes
                    = Bench::convertJpegBytes(QFileUtils::getThumbFileName(page), work.path());
                if (f.convertSamePixelsBytes < 0 || f.convertSameThumbnailBytes < 0)
                    return 1;
                continue;
            }
            // convert's writer on the program's own page: the same pixels, its defaults.
            const QString again = work.filePath("again." + QFileInfo(source).suffix());
            double unused = 0;
            if (!runConvert({ page, again }, &unused))
                return 1;
            f.convertSamePixelsBytes = QFileInfo(again).size();
            const QString thumbnailAgain
                = work.filePath("thumbagain." + QFileInfo(source).suffix());
            if (!runConvert({ QFileUtils::getThumbFileName(page), thumbnailAgain }, &unused))
                return 1;
            f.convertSameThumbnailBytes = QFileInfo(thumbnailAgain).size();
        }
        std::printf("round %d of %d done\n", round + 1, rounds);
        std::fflush(stdout);
    }

    std::printf("\nCPU per page, medians of %d rounds (ms):\n", rounds);
    std::printf("%-8s %10s %10s %10s %10s\n", "", "earlier", "now", "convert", "floor");
    for (const QString& kind : KINDS) {
        const Figures& f = figures[kind];
        std::printf("%-8s %10s %10.0f %10.0f %10s\n", qPrintable(kind),
            f.baseline.isEmpty() ? "-" : qPrintable(figure(Bench::median(f.baseline))),
            Bench::median(f.ours), Bench::median(f.convert),
            f.floor.isEmpty() ? "-" : qPrintable(figure(Bench::median(f.floor))));
    }
    std::printf("\nPages (last round):\n");
    for (const QString& kind : KINDS) {
        const Figures& f = figures[kind];
        const auto describe = [](const Bench::Run& run) {
            return QStringLiteral("%1 x %2, %3 bytes, %4 decodes (%5 JPEG) per page, %6 on the "
                                  "GUI thread")
                .arg(run.figures.value("pageWidth"))
                .arg(run.figures.value("pageHeight"))
                .arg(run.figures.value("pageBytes"))
                .arg(run.figures.value("decodes"))
                .arg(run.figures.value("jpegDecodes"))
                .arg(run.figures.value("guiDecodes") + run.figures.value("guiJpegDecodes"));
        };
        std::printf("%-8s now:     %s\n", qPrintable(kind), qPrintable(describe(f.lastOurs)));
        if (!baseline.isEmpty())
            std::printf(
                "%-8s earlier: %s\n", qPrintable(kind), qPrintable(describe(f.lastBaseline)));
        std::printf("%-8s convert: %.0f bytes; the page written again by convert: %.0f bytes\n",
            qPrintable(kind), f.convertBytes, f.convertSamePixelsBytes);
    }
    std::printf("\n");

    bool all = true;
    const Figures& jpeg = figures["jpeg"];
    const double jpegFloor = Bench::median(jpeg.ours) / Bench::median(jpeg.floor);
    all &= Bench::judge("JPEG page at most 1.3x its floor", jpegFloor <= 1.3,
        QString::asprintf("%.2fx", jpegFloor));
    const double jpegConvert = Bench::median(jpeg.ours) / Bench::median(jpeg.convert);
    all &= Bench::judge("JPEG page at most 0.35x convert's CPU time", jpegConvert <= 0.35,
        QString::asprintf("%.2fx", jpegConvert));
    const auto once = [](const Figures& f, const char* counter) {
        return f.lastOurs.figures.value(counter) == 1.0
            && f.lastOurs.figures.value("guiDecodes") == 0.0
            && f.lastOurs.figures.value("guiJpegDecodes") == 0.0;
    };
    all &= Bench::judge("JPEG page decoded once, not on the GUI thread", once(jpeg, "jpegDecodes"),
        QString::asprintf("%.2f decodes", jpeg.lastOurs.figures.value("jpegDecodes")));
    for (const QString& kind : JPEG_KINDS) {
        const Figures& f = figures[kind];
        const bool grey = kind == QLatin1String("scanjpeg");
        const QString name = grey ? QStringLiteral("scanned JPEG") : QStringLiteral("JPEG photo");
        all &= judgeJpegFile(
            name + " page", f.lastOurs.figures.value("pageBytes"), f.convertSamePixelsBytes);
        all &= judgeJpegFile(name + " page's thumbnail", f.lastOurs.figures.value("thumbnailBytes"),
            f.convertSameThumbnailBytes);
        const double greyFiles = f.lastOurs.figures.value("pageGreyJpeg")
            + f.lastOurs.figures.value("thumbnailGreyJpeg");
        all &= Bench::judge(name
                + (grey ? " page and its thumbnail stored in grey levels"
                        : " page and its thumbnail stored in colour"),
            greyFiles == (grey ? 2 : 0), QStringLiteral("%1 of 2 in grey levels").arg(greyFiles));
    }
    for (const QString& kind : QStringList { QStringLiteral("flat") } + PHOTO_LIKE) {
        const bool photoLike = PHOTO_LIKE.contains(kind);
        const Figures& f = figures[kind];
        const double ratio = Bench::median(f.ours) / Bench::median(f.convert);
        all &= Bench::judge(QStringLiteral("%1 PNG page at most 0.5x convert's CPU time").arg(kind),
            ratio <= 0.5, QString::asprintf("%.2fx", ratio));
        const double floor = Bench::median(f.ours) / Bench::median(f.floor);
        if (photoLike)
            all &= Bench::judge(QStringLiteral("%1 PNG page at most 1.3x its floor").arg(kind),
                floor <= 1.3, QString::asprintf("%.2fx", floor));
        else
            std::printf("(%s PNG page: %.2fx its floor)\n", qPrintable(kind), floor);
        all &= Bench::judge(
            QStringLiteral("%1 PNG page decoded once, not on the GUI thread").arg(kind),
            once(f, "decodes"),
            QString::asprintf("%.2f decodes", f.lastOurs.figures.value("decodes")));
        const double bytes = f.lastOurs.figures.value("pageBytes") / f.convertBytes;
        if (photoLike)
            all &= Bench::judge(
                QStringLiteral("%1 PNG page file within 10 % of convert's").arg(kind),
                bytes >= 0.9 && bytes <= 1.1, QString::asprintf("%.2fx", bytes));
        else
            all &= Bench::judge(
                QStringLiteral("%1 PNG page file at most 10 % larger than convert's").arg(kind),
                bytes <= 1.1, QString::asprintf("%.2fx", bytes));
        std::printf("(%s PNG page file: %.2fx what convert writes of the same page)\n",
            qPrintable(kind), f.lastOurs.figures.value("pageBytes") / f.convertSamePixelsBytes);
    }
    const Figures& scan = figures["scan"];
    const double scanConvert = Bench::median(scan.ours) / Bench::median(scan.convert);
    all &= Bench::judge("scanned page at most 0.5x convert's CPU time", scanConvert <= 0.5,
        QString::asprintf("%.2fx", scanConvert));
    all &= Bench::judge("scanned page decoded once, not on the GUI thread", once(scan, "decodes"),
        QString::asprintf("%.2f decodes", scan.lastOurs.figures.value("decodes")));
    all &= Bench::judge("scanned page and its thumbnail stored in one colour channel",
        scan.lastOurs.figures.value("pageColourType") == 0
            && scan.lastOurs.figures.value("thumbnailColourType") == 0,
        QStringLiteral("colour types %1 and %2")
            .arg(scan.lastOurs.figures.value("pageColourType"))
            .arg(scan.lastOurs.figures.value("thumbnailColourType")));
    const double scanBytes = scan.lastOurs.figures.value("pageBytes") / scan.convertSamePixelsBytes;
    all &= Bench::judge("scanned page file within 10 % of what convert writes of its pixels",
        scanBytes >= 0.9 && scanBytes <= 1.1,
        QString::asprintf("%.2fx (%.0f bytes against %.0f)", scanBytes,
            scan.lastOurs.figures.value("pageBytes"), scan.convertSamePixelsBytes));
    const double scanThumbnailBytes
        = scan.lastOurs.figures.value("thumbnailBytes") / scan.convertSameThumbnailBytes;
    all &= Bench::judge("scanned page's thumbnail file within 10 % of what convert writes of its "
                        "pixels",
        scanThumbnailBytes >= 0.9 && scanThumbnailBytes <= 1.1,
        QString::asprintf("%.2fx (%.0f bytes against %.0f)", scanThumbnailBytes,
            scan.lastOurs.figures.value("thumbnailBytes"), scan.convertSameThumbnailBytes));
    if (!baseline.isEmpty()) {
        for (const QString& kind : KINDS) {
            const Figures& f = figures[kind];
            const bool same
                = f.lastOurs.figures.value("pageWidth") == f.lastBaseline.figures.value("pageWidth")
                && f.lastOurs.figures.value("pageHeight")
                    == f.lastBaseline.figures.value("pageHeight");
            all &= Bench::judge(QStringLiteral("%1 page of the earlier build's size").arg(kind),
                same,
                QStringLiteral("%1 x %2")
                    .arg(f.lastOurs.figures.value("pageWidth"))
                    .arg(f.lastOurs.figures.value("pageHeight")));
        }
    }
    return all ? 0 : 1;
}

} // namespace

// Every JPEG decode of the process passes here first (the JPEG readers call it once per image
// they decode; reading the header alone does not).
extern "C" int jpeg_start_decompress(j_decompress_ptr info)
{
    using Start = int (*)(j_decompress_ptr);
    static Start real = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "jpeg_start_decompress"));
    s_jpegDecodes.fetchAndAddRelaxed(1);
    if (pthread_equal(pthread_self(), s_guiThread))
        s_guiJpegDecodes.fetchAndAddRelaxed(1);
    return real(info);
}

int benchmarkMain(const QStringList& arguments)
{
    const int childAt = arguments.indexOf("--child");
    if (childAt > 0 && childAt + 1 < arguments.size()) {
        const int picturesAt = arguments.indexOf("--pictures");
        const int keepAt = arguments.indexOf("--keep-page");
        return child(arguments.at(childAt + 1), arguments.value(picturesAt + 1),
            keepAt > 0 ? arguments.value(keepAt + 1) : QString());
    }
    s_guiThread = pthread_self();
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "5" });
    parser.addOption({ "baseline", "The same benchmark built from earlier code.", "program" });
    parser.process(arguments);
    return driver(qMax(1, parser.value("rounds").toInt()), parser.value("baseline"));
}
