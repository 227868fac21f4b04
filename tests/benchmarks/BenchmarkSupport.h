#ifndef STORIOLA_TESTS_BENCHMARKS_BENCHMARKSUPPORT_H
#define STORIOLA_TESTS_BENCHMARKS_BENCHMARKSUPPORT_H

#include <QImage>
#include <QList>
#include <QMap>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QPainter;

namespace Velbin {
class BookMetadata;
} // namespace Velbin

// What every benchmark shares: its main (BenchmarkMain.cpp), which prepares the process and
// then calls the benchmark's own benchmarkMain, the artwork of the pictures and PDF files it
// works on, and the runs of children. A benchmark that compares with an outside tool is a
// driver that runs rounds: in each round the program measures its own work in a fresh process
// of itself (a "child", which prints its figures), the same child of an earlier build when
// one is given (--baseline), and the outside tool it is compared with, one after another, so
// that a busy machine weighs on all of them alike. The medians of the rounds are judged
// against the goals.

// Each benchmark defines it: its work, with the program's arguments (the first its path),
// once the application object is made. Returns the exit code.
int benchmarkMain(const QStringList& arguments);

namespace Bench {

// CPU time of all threads of this process, and of its ended and waited-for children (and
// theirs), in milliseconds.
double processCpuMs();
double childrenCpuMs();
double median(QList<double> values);
// The machine's load: the last minute's average of runnable processes (/proc/loadavg); -1
// when it cannot be read.
double loadAverage();

// A benchmark process: the process gets a private home and settings folder, the offscreen
// platform, the program's hooks and its application object (prepareProcess), then the
// benchmark's own benchmarkMain runs with the arguments while the main owns what the
// program's start-up owns for a run (the image worker among it) and ends it as the program
// does. A benchmark that runs itself as children places their homes with "--homes <folder>".
// The main of a benchmark (BenchmarkMain.cpp) calls it.
int benchmarkProcess(int argc, char** argv);

// A private home for the process: its HOME (so QDir::home() is it), with the XDG folders
// under it and a Documents folder. Made in root (the temporary folder when empty); it lives
// as long as the result.
std::unique_ptr<QTemporaryDir> prepareHome(const QString& root = QString());
// A benchmark process's start (benchmarkProcess calls it): a private home (prepareHome), the
// program's settings identity, hooks and log defaults, no display. Called before the
// application object is made.
std::unique_ptr<QTemporaryDir> prepareProcess(const QString& root = QString());
// One figure of a child, read by the driver.
void report(const QString& name, double value);

// What one run of a program gave: its figures (children), its CPU time and wall time (the
// driver's measure of the whole process), and the most bytes that the watched folder held
// while it ran.
struct Run
{
    bool ok = false;
    QMap<QString, double> figures;
    double cpuMs = 0;
    double wallMs = 0;
    double peakBytes = 0;
    QString output;
};
// Runs the program to its end (at most limitMs, 20 minutes unless told); when watch is given,
// the size of the files under that folder is sampled every 10 ms meanwhile.
Run run(const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const QString& workingFolder = QString(), const QString& watch = QString(),
    int limitMs = 20 * 60 * 1000);
qint64 folderBytes(const QString& folder);

// The value given after the option name among the arguments; empty when it is not given.
QString argument(const QStringList& arguments, const QString& name);

// The earlier build a benchmark takes turns with: the program given (--baseline), or, for a
// commit given (--baseline-commit), this benchmark built against that commit's program by
// scripts/bench-baseline.sh, which prints what it does. Empty when neither is given; false
// when the build fails.
bool baselineProgram(const QString& given, const QString& commit, QString* program);

// Prints one goal with its figure and "holds" or "falls short"; returns whether it holds.
bool judge(const QString& goal, bool holds, const QString& figure);

// The size of the JPEG file that ImageMagick writes of the same pixels as the JPEG file given,
// at the program's quality: the file decoded into a PNG file, then "/usr/bin/convert
// same.png -quality 75 out.jpg" (its own defaults otherwise, Huffman tables made for the
// picture among them), in the folder given; -1 when convert fails.
qint64 convertJpegBytes(const QString& jpeg, const QString& folder);
// Whether a JPEG file holds one component (grey levels) rather than colour.
bool isGreyJpeg(const QString& jpeg);

// How long the GUI thread did not answer: a timer on it every 10 ms, as a window's events
// would be served, notes the gaps between its ticks from start() to stop().
class GuiGapProbe
{
public:
    GuiGapProbe();
    ~GuiGapProbe();
    void start();
    void stop();
    // Notes the moment: the gaps from then on are told apart (the end of a piece of work).
    void mark();
    // In milliseconds: the largest gap, and the largest that ended after the last mark (none
    // without one).
    double largestGap() const;
    double largestGapAfterMark() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The figures of a run kept in a file (--write), for a run of a later build to be judged
// against (--against); nothing is written without a path.
void writeFigures(const QString& path, const QMap<QString, double>& figures);
// Judges each figure (those named, or all when none are) against the one the earlier build
// kept: at most factor times it. Figures the earlier run did not keep are passed over.
// Returns whether every goal holds.
bool judgeAgainstEarlier(const QMap<QString, double>& now, const QString& earlierFile,
    double factor, const QStringList& names = QStringList());

// The artwork of every benchmark's pictures and PDF files; the seed makes each its own.
// A photograph-like picture, as hard to compress: a smooth picture with soft shapes, and
// grain in every channel of every pixel.
QImage photoArtwork(const QSize& size, int seed = 7);
// A smooth picture as a scanned painting looks: a fractal of soft colour clouds at every
// scale, blurred, with no grain; hard to compress in another way than a photograph (its
// rows differ little from pixel to pixel, but never repeat).
QImage smoothArtwork(const QSize& size, int seed = 5);
// A flat drawing: filled shapes with outlines and a line of text on paper colour, painted
// with the painter over a picture of the size, or as a picture of its own.
void paintFlatDrawing(QPainter& painter, const QSize& size, int seed);
QImage flatArtwork(const QSize& size, int seed = 11);
// A picture book's printer file: letter-size pages, most a painted picture (at 150 dots per
// inch) over the whole page, every third a flat drawing in vector shapes; each with a line
// of text.
bool writePictureBookPdf(const QString& path, int pages);

// A novel's printer file: letter-size pages of black text on white, mostly paper.
bool writeTextBookPdf(const QString& path, int pages);

// A children's book of one picture a page.
Velbin::BookMetadata kidsBook(bool portrait = true);
// A landscape children's book of the pages, made in the folder and saved once the image
// worker has prepared every picture: page i shows a copy of pictures[i % count]. Its package
// path, or empty when it could not be made.
QString savedPictureBook(const QString& folder, const QStringList& pictures, int pages);
// Such a book of as many pages as an author may make, quickly: a saved book of the first
// pages of the pictures, then copies of its pages in turn up to the count, each a file of its
// own beside the page it copies (with a copy of that page's own stylesheet), its items in
// the package, its entry in the page order and its navigation point; the copies show the
// pictures of the pages they copy. Its package path, or empty.
QString copiedPagesBook(const QString& folder, const QStringList& pictures, int pages);
// The EPUB of such a book of the pages (made in the folder), one 1920 x 1200 JPEG photograph a
// page, as another program would write it: without the thumbnail files that only the
// program's own book folders carry, "mimetype" stored first, every other file deflated.
bool writePictureBookEpub(const QString& folder, const QString& path, int pages);

} // namespace Bench

#endif
