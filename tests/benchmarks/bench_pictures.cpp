// Benchmark, not part of the test run: what a picture of many pixels costs the whole program
// and the previewer, in memory and in waits of the window. Each case is a book made by the
// benchmark in its private home, opened in a fresh process of this program (a child), on a
// fresh copy of the book each time:
// - plain: a children's book of two landscape pages, each a painted picture (the reference of
//   the main window's cases);
// - img400: the plain book whose first page shows a 48 KB PNG of 20,000 x 20,000 one-bit
//   pixels in the book's pictures folder by an <img>, drawn 400 x 400;
// - css400: the same picture as the background of a block (400 x 400) given by a rule of the
//   page's own stylesheet;
// - thumb400: the plain book with that PNG beside the first page's left picture, under the
//   name of its thumbnail (<picture>_thumb.<suffix>); no page, stylesheet or package changed;
// - side400: the plain book whose first page's own picture (its side's) is that PNG, under
//   the painting's name, without a thumbnail;
// - bound100: img400 with a PNG of 10,000 x 10,000 (the most pixels a side may have);
// - photos20: the plain book whose first page shows twenty 4000 x 3000 JPEG photographs,
//   each drawn 160 x 120;
// - prevplain, previewer, prevside: the plain book, img400's and side400's compiled by the
//   book compiler of the build (grevlin), opened in the previewer's window; where the compiler
//   refuses the book, the run is noted "refused" with the compiler's reason;
// - handplain, hand400: a compiled book made by hand, as a stranger's would be (its first page
//   a document, stored), without and with the big PNG shown by an <img> drawn 400 x 400, opened
//   in the previewer's window.
// The main window's cases open the book as the program opens one named on its command line,
// in the real main window (offscreen unless QT_QPA_PLATFORM names another platform), until
// the design view shows the first page and the picture worker is idle, and 2 s more (the
// page's first paints, and what the picture costs each paint after them), until the process
// has done with its pictures (its threads take less than half a processor over a second; 20 s
// more at most), so that a picture made ready off the window's thread counts too. The
// previewer's cases make its window as its program does (the engine's media player off, the
// picture guard in place, the window shown when the page is ready) and open the book from its
// event loop; they are watched the same way from the moment the page is ready. Per run:
// - peak: the child's own peak of resident memory (VmHWM of /proc/<pid>/status, read by the
//   child at its end and by the driver meanwhile; no other process counts), in MiB, and
//   "above": the peak above that of the same book without the picture (plain, prevplain,
//   handplain) in the same build;
// - wait: the longest the window did not answer (Bench::GuiGapProbe, a timer on the GUI
//   thread every 10 ms) from the start until then;
// - after: the child's resident memory at the end, in MiB;
// - shown: the time from the start until the page is shown.
// Every child runs in a memory cage: the driver reads the child's resident memory every 10 ms
// and ends it (SIGKILL) when it passes the cage (4 GiB unless --cage-mib says otherwise), as
// the kernel's memory controller ends a process at its group's limit; the run is then noted
// "ended (killed at cage)", with the wait it was in when it ended (at least that long: the
// child's window tells the driver it answers every 100 ms). The child also limits its own
// address space (--space-gib, 16 GiB unless told: a backstop, as the engine reserves some GiB it
// never uses), and ends with its driver. A child that does not get there within --limit-s (90 s) is
// ended and noted "ended (no page in time)". With --baseline (or --baseline-commit, built by
// scripts/bench-baseline.sh) the same benchmark built against earlier code takes its turn after
// each run, on a copy of its own. Figures are the medians of the rounds (1 unless --rounds). The
// goals of a picture, printed with "holds" or "falls short" for this build (exit 1 when one falls
// short): every case shown, no more than 300 MiB above the book without the picture (photos20: 500
// MiB), and no wait of the window over 2 s (photos20: 500 ms).
//
//     bench_pictures [--rounds 1] [--cases plain,img400,...] [--cage-mib 4096] [--limit-s 90]
//                    [--baseline path/to/earlier/bench_pictures | --baseline-commit C]
//     bench_pictures --make <case> <folder>     (the case's book alone, to try by hand)

#include "app/Startup.h"
#include "benchmarks/BenchmarkSupport.h"
#include "common/DialogAnswerer.h"
#include "designview/DesignView.h"
#include "foundation/QFileUtils.h"
#include "layout/Layout.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "runners/RunnerFixture.h"
#include "tools/previewer/PreviewWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWebSettings>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/prctl.h>
#include <sys/resource.h>

using namespace Velbin;

namespace {

// The goals of a picture beside the book without it, and of the page of photographs.
const double ABOVE_GOAL_MIB = 300;
const double WAIT_GOAL_MS = 2000;
const double PHOTOS_ABOVE_GOAL_MIB = 500;
const double PHOTOS_WAIT_GOAL_MS = 500;
// How long the window is watched once the page is shown: its first paints, and what the
// picture costs each paint after.
const qint64 AFTER_MS = 2000;
// And, after that, how long it waits at most for the work of the process's threads to end (a
// picture made ready off the window's thread), told by the CPU time they take.
const qint64 SETTLE_MS = 20000;
const double BUSY_SHARE = 0.5;
// How often the child's window tells the driver it answers.
const int TICK_MS = 100;
const int BIG_SIDE = 20000;
const int BOUND_SIDE = 10000;
const QSize PHOTO(4000, 3000);
const int PHOTOS = 20;
const int DISTINCT_PHOTOS = 4;
// How large the pictures are drawn on the page.
const int SHOWN_SIDE = 400;
const QSize PHOTO_SHOWN(160, 120);

enum class Door { Window, Previewer };

struct Case
{
    QString name;
    Door door;
    // The book without the picture, whose peak the case's is told beside.
    QString reference;
    QString what;
};

const QList<Case> CASES {
    { "plain", Door::Window, QString(), "the plain book, in the main window" },
    { "img400", Door::Window, "plain", "a 20,000 x 20,000 PNG by <img>, main window" },
    { "css400", Door::Window, "plain", "the same as a CSS background, main window" },
    { "thumb400", Door::Window, "plain", "the same as the left picture's thumbnail file" },
    { "side400", Door::Window, "plain", "the same as the first page's own picture" },
    { "bound100", Door::Window, "plain", "a 10,000 x 10,000 PNG by <img>, main window" },
    { "photos20", Door::Window, "plain", "twenty 4000 x 3000 photographs, main window" },
    { "prevplain", Door::Previewer, QString(), "the plain book compiled, in the previewer" },
    { "previewer", Door::Previewer, "prevplain", "img400's book compiled, in the previewer" },
    { "prevside", Door::Previewer, "prevplain", "side400's book compiled, in the previewer" },
    { "handplain", Door::Previewer, QString(), "a book compiled by hand, in the previewer" },
    { "hand400", Door::Previewer, "handplain", "the same holding the 20,000 x 20,000 PNG" },
};

Case caseNamed(const QString& name)
{
    for (const Case& one : CASES) {
        if (one.name == name)
            return one;
    }
    return {};
}

// ---- Memory ----

// A line's figure of /proc/<pid>/status (VmHWM, VmRSS, VmPeak), in KiB; -1 when unread.
double statusKiB(const QString& pid, const QByteArray& name)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toDouble();
    }
    return -1;
}

// ---- The pictures and books ----

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// A one-bit PNG of side x side pixels of paper, compressed the most (quality 0): some tens of
// kilobytes.
bool writeOneBitPng(const QString& path, int side)
{
    QImage picture(side, side, QImage::Format_Mono);
    picture.setColorTable({ qRgb(255, 255, 255), qRgb(20, 20, 20) });
    picture.fill(0);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return picture.save(path, "PNG", 0);
}

// The pictures every book is made of, in folder: the pages' paintings, the big PNG, the PNG
// at the bound and the photographs. False when one could not be written.
struct Art
{
    QString folder;
    QString big() const { return folder + QStringLiteral("/big.png"); }
    QString bound() const { return folder + QStringLiteral("/bound.png"); }
    QString page(int i) const { return folder + QStringLiteral("/page%1.png").arg(i); }
    QString photo(int i) const { return folder + QStringLiteral("/photo%1.jpg").arg(i); }

    bool make() const
    {
        bool made = writeOneBitPng(big(), BIG_SIDE) && writeOneBitPng(bound(), BOUND_SIDE);
        for (int i = 0; i < 2; ++i)
            made = made && Bench::flatArtwork(QSize(1920, 1200), 30 + i).save(page(i), "PNG");
        for (int i = 0; i < DISTINCT_PHOTOS; ++i)
            made = made && Bench::photoArtwork(PHOTO, 40 + i).save(photo(i), "JPG", 85);
        return made;
    }
};

// The package's first page, by its spine.
QString firstPagePath(const QString& opf)
{
    const QString text = QString::fromUtf8(fileBytes(opf));
    const QRegularExpressionMatch first
        = QRegularExpression(QStringLiteral("<itemref [^>]*idref=\"([^\"]+)\"")).match(text);
    if (!first.hasMatch())
        return QString();
    const QRegularExpression item(QStringLiteral("<item [^>]*id=\"%1\"[^>]*/>")
                                      .arg(QRegularExpression::escape(first.captured(1))));
    const QRegularExpressionMatch href = QRegularExpression(QStringLiteral("href=\"([^\"]+)\""))
                                             .match(item.match(text).captured(0));
    return href.hasMatch() ? QFileInfo(opf).dir().filePath(href.captured(1)) : QString();
}

// The file of the first element's attribute of the page that matches, resolved against the
// page's folder.
QString pageReference(const QString& page, const QString& pattern)
{
    const QRegularExpressionMatch found
        = QRegularExpression(pattern).match(QString::fromUtf8(fileBytes(page)));
    return found.hasMatch() ? QFileInfo(page).dir().filePath(found.captured(1)) : QString();
}

bool addToBody(const QString& page, const QString& markup)
{
    QByteArray text = fileBytes(page);
    const int at = text.lastIndexOf("</body>");
    if (at < 0)
        return false;
    text.insert(at, markup.toUtf8());
    return writeBytes(page, text);
}

// A block placed over the page at its top left, so that it is on the part shown.
QString placed(const QSize& size, int left = 0, int top = 0)
{
    return QStringLiteral("position: absolute; left: %1px; top: %2px; width: %3px; height: %4px;")
        .arg(left)
        .arg(top)
        .arg(size.width())
        .arg(size.height());
}

QString relative(const QString& from, const QString& file)
{
    return QFileInfo(from).dir().relativeFilePath(file);
}

// The page's own stylesheet.
QString ownStyleSheet(const QString& page)
{
    return pageReference(
        page, QStringLiteral("<link [^>]*href=\"([^\"]*mrvk-wq-style-[^\"]*\\.css)\""));
}

// The picture of the page's (left) side: the background its own stylesheet gives it.
QString sidePicture(const QString& page)
{
    const QString sheet = ownStyleSheet(page);
    const QRegularExpressionMatch found = QRegularExpression(QStringLiteral("url\\(([^)]+)\\)"))
                                              .match(QString::fromUtf8(fileBytes(sheet)));
    return found.hasMatch() ? QFileInfo(sheet).dir().filePath(found.captured(1)) : QString();
}

// Copies the picture into the book's pictures folder (that of the page's side picture) and
// returns its path there.
QString intoBook(const QString& page, const QString& picture, const QString& name)
{
    const QString side = sidePicture(page);
    const QString path = QFileInfo(side).absolutePath() + QLatin1Char('/') + name;
    return !side.isEmpty() && QFile::copy(picture, path) ? path : QString();
}

// The plain book: a children's book of two landscape pages, each a painting, saved by the
// program. Its package path, or empty.
QString plainBook(const QString& folder, const Art& art)
{
    std::unique_ptr<FixedLayoutBook> book(
        BookFactory::getInstance()->createBook(Bench::kidsBook(false), folder));
    if (!book)
        return QString();
    for (int i = 0; i < 2; ++i) {
        Page* page = book->insertImagePage(KIDS_BOOK, i);
        page->getLayout()->updateImagePath(art.page(i), QString(), QRect(), LEFT_PAGE);
    }
    if (!QTest::qWaitFor(
            [&book] { return !ScaleImageThread::isProcessing() && book->isSaveEnabled(); }, 600000))
        return QString();
    return book->save() ? book->getOPFFilePath() : QString();
}

// The case's book made from the plain book in folder; its package path, or empty.
QString makeBook(const QString& name, const QString& folder, const Art& art)
{
    if (name == QLatin1String("handplain") || name == QLatin1String("hand400")) {
        QDir().mkpath(folder);
        QMap<QString, QByteArray> files;
        QString body = QStringLiteral("<p>Once upon a time</p>");
        if (name == QLatin1String("hand400")) {
            files.insert(QStringLiteral("images/big.png"), fileBytes(art.big()));
            body += QStringLiteral("<img src=\"../images/big.png\" alt=\"\" style=\"%1\"/>")
                        .arg(placed(QSize(SHOWN_SIDE, SHOWN_SIDE)));
        }
        return RunnerFixture::pageQuib(folder,
            QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>1</title>"
                           "</head><body>%1</body></html>")
                .arg(body)
                .toUtf8(),
            files);
    }
    const QString opf = plainBook(folder, art);
    const QString page = opf.isEmpty() ? QString() : firstPagePath(opf);
    if (page.isEmpty())
        return QString();
    const QSize shown(SHOWN_SIDE, SHOWN_SIDE);
    bool made = true;
    if (name == QLatin1String("img400") || name == QLatin1String("previewer")
        || name == QLatin1String("bound100")) {
        const QString picture = intoBook(page,
            name == QLatin1String("bound100") ? art.bound() : art.big(), QStringLiteral("big.png"));
        made = !picture.isEmpty()
            && addToBody(page,
                QStringLiteral("<img src=\"%1\" alt=\"\" style=\"%2\"/>")
                    .arg(relative(page, picture), placed(shown)));
    } else if (name == QLatin1String("css400")) {
        const QString picture = intoBook(page, art.big(), QStringLiteral("big.png"));
        const QString sheet = ownStyleSheet(page);
        const QByteArray rule = QStringLiteral("\n#bigpicture { %1 background-image: url(%2); "
                                               "background-size: %3px %3px; }\n")
                                    .arg(placed(shown), relative(sheet, picture))
                                    .arg(SHOWN_SIDE)
                                    .toUtf8();
        made = !picture.isEmpty() && !sheet.isEmpty() && writeBytes(sheet, fileBytes(sheet) + rule)
            && addToBody(page, QStringLiteral("<div id=\"bigpicture\"></div>"));
    } else if (name == QLatin1String("side400") || name == QLatin1String("prevside")) {
        // The side's own picture, without the thumbnail the program wrote of the painting.
        const QString side = sidePicture(page);
        QFile::remove(QFileUtils::getThumbFileName(side));
        made = !side.isEmpty() && QFile::remove(side) && QFile::copy(art.big(), side);
    } else if (name == QLatin1String("thumb400")) {
        const QString side = sidePicture(page);
        // In place of the thumbnail the program wrote, if it wrote one.
        const QString thumbnail = QFileUtils::getThumbFileName(side);
        QFile::remove(thumbnail);
        made = !side.isEmpty() && QFile::copy(art.big(), thumbnail);
    } else if (name == QLatin1String("photos20")) {
        QString photos;
        for (int i = 0; i < PHOTOS; ++i) {
            const QString photo = intoBook(
                page, art.photo(i % DISTINCT_PHOTOS), QStringLiteral("photo%1.jpg").arg(i));
            made = made && !photo.isEmpty();
            photos += QStringLiteral("<img src=\"%1\" alt=\"\" style=\"%2\"/>")
                          .arg(relative(page, photo),
                              placed(PHOTO_SHOWN, (i % 5) * PHOTO_SHOWN.width(),
                                  (i / 5) * PHOTO_SHOWN.height()));
        }
        made = made && addToBody(page, photos);
    }
    return made ? opf : QString();
}

// ---- A child: one book opened ----

// The child ends with its driver, and takes no more address space than given.
void prepareChild(double spaceGiB)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const rlim_t space = rlim_t(spaceGiB * 1024 * 1024 * 1024);
    const rlimit limit { space, space };
    setrlimit(RLIMIT_AS, &limit);
}

void reportMemory()
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    Bench::report("peak", statusKiB(self, "VmHWM") / 1024);
    Bench::report("rss", statusKiB(self, "VmRSS") / 1024);
}

// Watches the window until AFTER_MS after the page is shown and the process's threads have
// done with its pictures (less than BUSY_SHARE of a processor over a second), SETTLE_MS more
// at most; tells the driver every TICK_MS that the window answers.
class Settling
{
public:
    explicit Settling(std::function<bool()> shown)
        : m_shown(std::move(shown))
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this] { look(); });
    }
    void start()
    {
        m_clock.start();
        m_cpuSinceMs = Bench::processCpuMs();
        m_probe.start();
        m_watch.start(10);
    }
    void stop()
    {
        m_probe.stop();
        m_watch.stop();
    }
    bool settled() const { return m_settled; }
    double shownMs() const { return double(m_shownNs) / 1e6; }
    double largestGap() const { return m_probe.largestGap(); }

private:
    void look()
    {
        const qint64 now = m_clock.nsecsElapsed();
        if (now - m_tickNs >= qint64(TICK_MS) * 1000000) {
            std::printf("tick\n");
            std::fflush(stdout);
            m_tickNs = now;
        }
        if (m_shownNs < 0 && m_shown())
            m_shownNs = now;
        if (now - m_cpuSinceNs >= qint64(1000) * 1000000) {
            const double cpu = Bench::processCpuMs();
            m_busy = (cpu - m_cpuSinceMs) / (double(now - m_cpuSinceNs) / 1e6);
            m_cpuSinceMs = cpu;
            m_cpuSinceNs = now;
        }
        const qint64 watched = m_shownNs < 0 ? 0 : (now - m_shownNs) / 1000000;
        if (m_shownNs >= 0 && watched > AFTER_MS
            && (m_busy < BUSY_SHARE || watched > AFTER_MS + SETTLE_MS)) {
            m_settled = true;
            m_watch.stop();
            QCoreApplication::quit();
        }
    }

    std::function<bool()> m_shown;
    QTimer m_watch;
    QElapsedTimer m_clock;
    Bench::GuiGapProbe m_probe;
    qint64 m_shownNs = -1;
    qint64 m_tickNs = 0;
    // The share of one processor that the process's threads took over the last second.
    double m_busy = 1;
    double m_cpuSinceMs = 0;
    qint64 m_cpuSinceNs = 0;
    bool m_settled = false;
};

// The design view shows the book's first page, and the picture worker is idle.
bool firstPageShown()
{
    MainWindow* window = MainWindow::self();
    FixedLayoutBook* book = window ? window->getBook() : nullptr;
    if (!book || book->getPageCount() == 0 || ScaleImageThread::isProcessing())
        return false;
    const QList<DesignView*> views = window->findChildren<DesignView*>();
    return std::any_of(views.cbegin(), views.cend(), [book](DesignView* view) {
        return view->getCurrentPage() == book->getPage(0) && view->isViewReady();
    });
}

int windowChild(const QString& opf)
{
    // The notices an author has turned off long ago.
    QSettings().setValue(QStringLiteral("dontshow.congrat1"), true);
    MainWindow* window = MainWindow::self();
    // A common screen's size; the program shows its window maximised.
    window->resize(1920, 1080);
    DialogAnswerer answerer(
        { DialogAnswerer::optional(DialogAnswerer::press(QMessageBox::Discard)) }, 600000);
    Settling settling(&firstPageShown);
    settling.start();
    QByteArray program("storiola");
    QByteArray argument = QFile::encodeName(opf);
    char* argv[] = { program.data(), argument.data(), nullptr };
    const int result = runMainWindow(*qApp, 2, argv);
    settling.stop();
    MainWindow::shutDown();
    if (result != 0 || !settling.settled())
        return 1;
    Bench::report("wait", settling.largestGap());
    Bench::report("shown", settling.shownMs());
    reportMemory();
    return 0;
}

// The previewer's window as its program makes it (tools/previewer/main.cpp), the book opened
// from the event loop.
int previewChild(const QString& quib)
{
    QWebSettings::globalSettings()->setAttribute(QWebSettings::MediaEnabled, false);
    PreviewWindow window;
    bool ready = false;
    QObject::connect(&window, &PreviewWindow::pageReady, &window, [&window, &ready] {
        ready = true;
        if (!window.isVisible())
            window.show();
    });
    Settling settling([&ready] { return ready; });
    settling.start();
    QTimer::singleShot(0, &window, [&window, quib] { window.openBook(quib); });
    QApplication::exec();
    settling.stop();
    if (!settling.settled())
        return 1;
    Bench::report("wait", settling.largestGap());
    Bench::report("shown", settling.shownMs());
    reportMemory();
    return 0;
}

// The book compiled by this build's compiler, beside its package ("book.quib"): "compiled" 1
// and its path, or 0 and the compiler's errors.
int compileChild(const QString& opf)
{
    QProcess grevlin;
    grevlin.setProcessChannelMode(QProcess::MergedChannels);
    grevlin.start(QStringLiteral(STORIOLA_BIN_DIR "/grevlin"),
        { QStringLiteral("-locale"), QStringLiteral("en"), QStringLiteral("-o"),
            QStringLiteral("book.quib"), opf });
    if (!grevlin.waitForFinished(120000))
        return 1;
    const QString output = QString::fromUtf8(grevlin.readAll());
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Error")))
            std::printf("compiler: %s\n", qPrintable(line));
    }
    const bool compiled = grevlin.exitCode() == 0;
    Bench::report("compiled", compiled ? 1 : 0);
    return compiled || grevlin.exitCode() == 2 ? 0 : 1;
}

// ---- The driver ----

// What one run of a child gave.
struct Outcome
{
    bool ok = false;
    bool killedAtCage = false;
    bool timedOut = false;
    QMap<QString, double> figures;
    // The most the driver saw of the child's peak, and the wait it was in when it ended.
    double peakMiB = 0;
    double endingWaitMs = 0;
    QString errors;
};

// Runs the child in the cage: its resident memory read every 10 ms, and the child ended when
// it passes cageMiB or runs past limitMs.
Outcome runCaged(const QString& program, const QStringList& arguments, double cageMiB, int limitMs)
{
    Outcome outcome;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 lastTickMs = 0;
    QString output;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
        const QString more = QString::fromLocal8Bit(process.readAllStandardOutput());
        if (more.contains(QLatin1String("tick")))
            lastTickMs = clock.elapsed();
        output += more;
    });
    QTimer cage;
    cage.setInterval(10);
    QObject::connect(&cage, &QTimer::timeout, [&] {
        const QString pid = QString::number(process.processId());
        const double hwm = statusKiB(pid, "VmHWM") / 1024;
        outcome.peakMiB = qMax(outcome.peakMiB, hwm);
        if (!outcome.killedAtCage && statusKiB(pid, "VmRSS") / 1024 > cageMiB) {
            outcome.killedAtCage = true;
            outcome.endingWaitMs = double(clock.elapsed() - lastTickMs);
            process.kill();
        }
    });
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
        &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, [&] {
        if (process.state() == QProcess::NotRunning)
            return;
        outcome.timedOut = true;
        outcome.endingWaitMs = double(clock.elapsed() - lastTickMs);
        loop.quit();
    });
    clock.start();
    process.start(program, arguments);
    if (process.waitForStarted(30000)) {
        cage.start();
        loop.exec();
    }
    cage.stop();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(30000);
    }
    output += QString::fromLocal8Bit(process.readAllStandardOutput());
    outcome.errors = QString::fromLocal8Bit(process.readAllStandardError()).right(1500);
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 3 && parts.first() == QLatin1String("figure"))
            outcome.figures.insert(parts.at(1), parts.at(2).toDouble());
        else if (line.startsWith(QLatin1String("compiler: ")))
            outcome.errors += line.mid(10) + QLatin1Char('\n');
    }
    outcome.ok = !outcome.killedAtCage && !outcome.timedOut
        && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    outcome.peakMiB = qMax(outcome.peakMiB, outcome.figures.value(QStringLiteral("peak")));
    return outcome;
}

// The figures of one case and build over the rounds.
struct Figures
{
    QList<double> peak;
    QList<double> wait;
    QList<double> shown;
    QList<double> after;
    int killed = 0;
    int timedOut = 0;
    int failed = 0;
    int refused = 0;
    QList<double> endingWait;
    QString why;

    void add(const Outcome& outcome)
    {
        if (outcome.killedAtCage || outcome.timedOut) {
            killed += outcome.killedAtCage ? 1 : 0;
            timedOut += outcome.timedOut ? 1 : 0;
            endingWait << outcome.endingWaitMs;
            peak << outcome.peakMiB;
        } else if (!outcome.ok) {
            ++failed;
            why = outcome.errors;
        } else {
            peak << outcome.peakMiB;
            wait << outcome.figures.value(QStringLiteral("wait"));
            shown << outcome.figures.value(QStringLiteral("shown"));
            after << outcome.figures.value(QStringLiteral("rss"));
        }
    }
    bool allShown() const { return !wait.isEmpty() && killed + timedOut + failed + refused == 0; }
    // How the case ended when it was not shown; empty when it was.
    QString ending() const
    {
        const int runs = int(wait.size()) + killed + timedOut + failed + refused;
        const auto of = [runs](int count) {
            return runs > 1 ? QStringLiteral(" in %1 of %2").arg(count).arg(runs) : QString();
        };
        if (refused > 0)
            return QStringLiteral("refused") + of(refused);
        if (killed > 0)
            return QStringLiteral("ended (killed at cage)") + of(killed);
        if (timedOut > 0)
            return QStringLiteral("ended (no page in time)") + of(timedOut);
        if (failed > 0)
            return QStringLiteral("failed") + of(failed);
        return QString();
    }
};

struct Build
{
    QString name;
    QString program;
    QMap<QString, Figures> figures;
};

QString copyOfBook(const QString& book, const QString& copy)
{
    QDir(copy).removeRecursively();
    if (QProcess::execute(
            QStringLiteral("cp"), { QStringLiteral("-a"), QFileInfo(book).absolutePath(), copy })
        != 0)
        return QString();
    return QDir(copy).filePath(QFileInfo(book).fileName());
}

struct Options
{
    int rounds = 1;
    double cageMiB = 4096;
    double spaceGiB = 16;
    int limitMs = 90000;
};

// One run of the case in the build, on a fresh copy of its book.
void runCase(
    const Case& one, const QString& book, const QString& work, const Options& options, Build& build)
{
    const QString copy = copyOfBook(book, work + QStringLiteral("/copy"));
    Figures& figures = build.figures[one.name];
    const QStringList common { QStringLiteral("--homes"), work + QStringLiteral("/homes"),
        QStringLiteral("--space-gib"), QString::number(options.spaceGiB) };
    QString opened = copy;
    if (one.door == Door::Previewer && !one.name.startsWith(QLatin1String("hand"))) {
        const Outcome compiled = runCaged(build.program,
            QStringList { QStringLiteral("--child"), QStringLiteral("compile"),
                QStringLiteral("--book"), copy }
                + common,
            options.cageMiB, options.limitMs);
        if (!compiled.ok) {
            figures.add(compiled);
            return;
        }
        if (compiled.figures.value(QStringLiteral("compiled")) < 1) {
            ++figures.refused;
            figures.why = compiled.errors;
            return;
        }
        opened = QFileInfo(copy).dir().filePath(QStringLiteral("book.quib"));
    }
    const double load = Bench::loadAverage();
    const Outcome outcome = runCaged(build.program,
        QStringList { QStringLiteral("--child"),
            one.door == Door::Window ? QStringLiteral("window") : QStringLiteral("preview"),
            QStringLiteral("--book"), opened }
            + common,
        options.cageMiB, options.limitMs);
    if (!outcome.ok && !outcome.killedAtCage && !outcome.timedOut)
        std::printf("%s (%s) failed:\n%s\n", qPrintable(one.name), qPrintable(build.name),
            qPrintable(outcome.errors));
    std::printf("  %-10s %-14s load %4.1f  peak %6.0f MiB  %s\n", qPrintable(one.name),
        qPrintable(build.name), load, outcome.peakMiB,
        outcome.ok                 ? qPrintable(QStringLiteral("wait %1 ms, shown at %2 ms")
                                                    .arg(outcome.figures.value("wait"), 0, 'f', 0)
                                                    .arg(outcome.figures.value("shown"), 0, 'f', 0))
            : outcome.killedAtCage ? "killed at cage"
            : outcome.timedOut     ? "no page in time"
                                   : "failed");
    std::fflush(stdout);
    figures.add(outcome);
}

QString cell(double value)
{
    return QString::number(value, 'f', 0);
}

void printTable(const QList<Case>& cases, const QList<Build>& builds, const Options& options)
{
    std::printf("\nEach case, medians of %d round(s): the child's peak resident memory (MiB), "
                "that above the same book without the picture in the same build, its resident "
                "memory at the end (MiB), the longest wait of the window "
                "until then (ms; >= the wait it was in when it was ended), and when the page was "
                "shown (ms from the start); a cage of %.0f MiB.\n\n",
        options.rounds, options.cageMiB);
    for (const Case& one : cases)
        std::printf("  %-10s %s\n", qPrintable(one.name), qPrintable(one.what));
    std::printf("\n");
    const char* row = "%-10s %-14s %9s %7s %9s %9s %9s  %s\n";
    std::printf(
        row, "case", "build", "peak MiB", "above", "after MiB", "wait ms", "shown ms", "ended");
    const auto median = [](const QList<double>& values) {
        return values.isEmpty() ? QStringLiteral("-") : cell(Bench::median(values));
    };
    for (const Case& one : cases) {
        for (const Build& build : builds) {
            const Figures figures = build.figures.value(one.name);
            const QString ending = figures.ending();
            const Figures reference = build.figures.value(one.reference);
            QString above = QStringLiteral("-");
            if (!figures.peak.isEmpty() && reference.allShown())
                above = cell(Bench::median(figures.peak) - Bench::median(reference.peak));
            const QString wait = figures.endingWait.isEmpty()
                ? median(figures.wait)
                : QStringLiteral(">=") + median(figures.endingWait);
            std::printf(row, qPrintable(one.name), qPrintable(build.name),
                qPrintable(median(figures.peak)), qPrintable(above),
                qPrintable(median(figures.after)), qPrintable(wait),
                qPrintable(median(figures.shown)), ending.isEmpty() ? "shown" : qPrintable(ending));
            if (!figures.why.isEmpty())
                std::printf("    %s: %s\n", qPrintable(build.name),
                    qPrintable(figures.why.trimmed().replace(
                        QLatin1Char('\n'), QStringLiteral("\n      "))));
        }
    }
    std::printf("\n");
}

bool judgeNow(const QList<Case>& cases, const Build& now)
{
    bool all = true;
    for (const Case& one : cases) {
        if (one.reference.isEmpty())
            continue;
        const Figures figures = now.figures.value(one.name);
        const Figures reference = now.figures.value(one.reference);
        const bool photos = one.name == QLatin1String("photos20");
        const double aboveGoal = photos ? PHOTOS_ABOVE_GOAL_MIB : ABOVE_GOAL_MIB;
        const double waitGoal = photos ? PHOTOS_WAIT_GOAL_MS : WAIT_GOAL_MS;
        if (figures.refused > 0) {
            std::printf("goal: %s: refused by the compiler (no goal)\n", qPrintable(one.name));
            continue;
        }
        const double above = Bench::median(figures.peak) - Bench::median(reference.peak);
        const double wait = Bench::median(figures.wait);
        all &= Bench::judge(
            QString::asprintf("%s: shown, within %.0f MiB of the book without the picture and "
                              "no wait over %.0f ms",
                qPrintable(one.name), aboveGoal, waitGoal),
            figures.allShown() && reference.allShown() && above <= aboveGoal && wait <= waitGoal,
            figures.allShown() ? QString::asprintf("%.0f MiB above, %.0f ms", above, wait)
                               : figures.ending());
    }
    return all;
}

int driver(const QStringList& names, const Options& options, QList<Build> builds)
{
    QList<Case> cases;
    for (const Case& one : CASES) {
        if (names.isEmpty() || names.contains(one.name))
            cases << one;
    }
    // A case is told beside its reference: run it too, first.
    for (int i = 0; i < cases.size(); ++i) {
        const QString reference = cases.at(i).reference;
        if (!reference.isEmpty()
            && std::none_of(cases.cbegin(), cases.cend(),
                [&reference](const Case& one) { return one.name == reference; }))
            cases.insert(0, caseNamed(reference));
    }
    if (cases.isEmpty())
        return 2;
    QTemporaryDir work;
    QDir().mkpath(work.filePath(QStringLiteral("homes")));
    const Art art { work.filePath(QStringLiteral("art")) };
    std::printf("making the pictures and books\n");
    std::fflush(stdout);
    if (!art.make()) {
        std::printf("the pictures could not be made\n");
        return 2;
    }
    QMap<QString, QString> books;
    for (const Case& one : cases) {
        books[one.name]
            = makeBook(one.name == QLatin1String("prevplain") ? QStringLiteral("plain") : one.name,
                work.filePath(QStringLiteral("books/") + one.name), art);
        if (books[one.name].isEmpty()) {
            std::printf("the book %s could not be made\n", qPrintable(one.name));
            return 2;
        }
    }
    std::printf("big PNG: %lld bytes; PNG at the bound: %lld bytes\n", QFileInfo(art.big()).size(),
        QFileInfo(art.bound()).size());
    for (int round = 0; round < options.rounds; ++round) {
        for (const Case& one : cases) {
            for (Build& build : builds)
                runCase(one, books[one.name], work.path(), options, build);
        }
    }
    printTable(cases, builds, options);
    return judgeNow(cases, builds.first()) ? 0 : 1;
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption(
        { "child", "Runs one book (the driver's own call): window, preview or compile.", "what" });
    parser.addOption({ "book", "The package or compiled book a child opens.", "file" });
    parser.addOption({ "homes", "Where a child makes its home.", "folder" });
    parser.addOption({ "space-gib", "The address space a child limits itself to.", "GiB", "16" });
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "1" });
    parser.addOption({ "cases", "The cases to run, by name, comma-separated.", "names" });
    parser.addOption({ "cage-mib", "The resident memory a child is ended at.", "MiB", "4096" });
    parser.addOption({ "limit-s", "The most a child may take.", "seconds", "90" });
    parser.addOption({ "baseline", "The same benchmark built from earlier code.", "program" });
    parser.addOption(
        { "baseline-commit", "Builds the baseline for that commit and runs it.", "commit" });
    parser.addOption({ "make", "Writes the case's book into the folder.", "case" });
    parser.addPositionalArgument("folder", "Where --make writes the book.");
    parser.process(arguments);
    if (parser.isSet("child")) {
        prepareChild(parser.value("space-gib").toDouble());
        const QString what = parser.value("child");
        const QString book = parser.value("book");
        if (what == QLatin1String("window"))
            return windowChild(book);
        if (what == QLatin1String("preview"))
            return previewChild(book);
        if (what == QLatin1String("compile"))
            return compileChild(book);
        return 2;
    }
    if (parser.isSet("make")) {
        const QString folder = parser.positionalArguments().value(0);
        const Art art { folder + QStringLiteral("-art") };
        const QString made = folder.isEmpty() || !art.make()
            ? QString()
            : makeBook(parser.value("make"), folder, art);
        std::printf("%s\n", made.isEmpty() ? "the book could not be made" : qPrintable(made));
        return made.isEmpty() ? 1 : 0;
    }
    QString baseline;
    if (!Bench::baselineProgram(
            parser.value("baseline"), parser.value("baseline-commit"), &baseline))
        return 2;
    QList<Build> builds { { QStringLiteral("now"), QCoreApplication::applicationFilePath(), {} } };
    if (!baseline.isEmpty())
        builds.append({ parser.value("baseline-commit").isEmpty() ? QStringLiteral("earlier")
                                                                  : parser.value("baseline-commit"),
            baseline, {} });
    Options options;
    options.rounds = qMax(1, parser.value("rounds").toInt());
    options.cageMiB = qMax(256.0, parser.value("cage-mib").toDouble());
    options.spaceGiB = qMax(1.0, parser.value("space-gib").toDouble());
    options.limitMs = qMax(10, parser.value("limit-s").toInt()) * 1000;
    return driver(parser.value("cases").split(',', Qt::SkipEmptyParts), options, builds);
}
