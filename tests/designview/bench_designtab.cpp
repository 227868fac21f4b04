// Memory of the children's design view over many page changes, in the real view with its page
// scripts, on a children's book of real-size page pictures that is saved, closed and opened
// again the way the program opens a book (every page read for its thumbnail).
//
//     QT_QPA_PLATFORM=offscreen build/tests/designview/bench_designtab [options]
//
//     --pages N      pages of the book (500)
//     --changes N    page changes per run (200)
//     --run NAME     one run only, in this process: alternating, distinct,
//                    alternating-overlapping or distinct-overlapping
//     --book DIR     the book's folder: made there when it holds no book of that size, kept
//                    afterwards (without it the book lives in a temporary folder)
//     --interval MS  time between two page changes in the overlapping runs (30)
//     --dwell MS     time a waiting run stays on each page once it came, as an author looks
//                    at it (0)
//
// Without --run every run goes in a process of its own (so that each has its own peak), one
// after the other, on the same book. Alternating runs change between two pages; distinct runs
// show a different page each time. A waiting run waits for each page's script to report ready
// (and the dwell time) before the next change, and gives the mean time from a change to the
// page's ready report; an overlapping run chooses the next page after a fixed time whether
// or not the last one has finished loading, so that changes arrive while a page loads (also
// while the view is still preparing it). The resident size (VmRSS) is printed every 10 changes;
// the peak is the kernel's high-water mark (VmHWM), reset once the book is open. Each run ends
// with the goals "RSS after 200 changes <= 1.1x RSS after 10" and "peak <= 1.25x RSS after
// opening", each followed by "holds" or "falls short"; the exit code is 1 when one falls short.
#include "benchmarks/BenchmarkSupport.h"
#include "common/SignalWaiter.h"
#include "designview/DesignViewTab.h"
#include "designview/KidsBookDesignView.h"
#include "designview/TabManager.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "layout/Layout.h"
#include "model/BookFixture.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebFrame>

#include <cstdio>
#include <functional>
#include <memory>

using namespace Velbin;

namespace {

const QStringList RUNS = { QStringLiteral("alternating"), QStringLiteral("distinct"),
    QStringLiteral("alternating-overlapping"), QStringLiteral("distinct-overlapping") };
const int SAMPLE_EVERY = 10;
const int READY_TIMEOUT_MS = 120000;

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

long statusKiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
    return -1;
}

long residentKiB()
{
    return statusKiB("VmRSS");
}

long peakKiB()
{
    return statusKiB("VmHWM");
}

// Makes the high-water mark start again from the present resident size.
bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

QString mib(long kib)
{
    return QString::number(kib / 1024.0, 'f', 1) + QStringLiteral(" MB");
}

// The text every page carries in its first text box: which page the view shows.
QString pageMark(int index)
{
    return QStringLiteral("bench-page-%1").arg(index + 1);
}

QString pageBody(int index)
{
    return QStringLiteral("<body><div class=\"fs\"><div class=\"singlePage\" id=\"page-img\">"
                          "</div>%1</div></body>")
        .arg(KidsFixture::box(80, pageMark(index))
            + KidsFixture::box(500, QStringLiteral("Once upon a time, on page %1").arg(index + 1))
            + KidsFixture::box(900, QStringLiteral("the end of page %1").arg(index + 1)));
}

// The book in the folder, made when the folder holds no book of that many pages.
QString prepareBook(const QString& folder, int pages)
{
    const QString marker = folder + QStringLiteral("/bench-pages-%1").arg(pages);
    const QString opf = folder + QStringLiteral("/book/content.opf");
    if (QFileInfo::exists(marker) && QFileInfo::exists(opf))
        return opf;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + QStringLiteral("/pictures"));
    say(QStringLiteral("making a book of %1 pages in %2").arg(pages).arg(folder));
    QElapsedTimer clock;
    clock.start();
    {
        std::unique_ptr<KidsBook> book = KidsFixture::newBook(
            folder + QStringLiteral("/book"), BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        for (int i = 0; i < pages; ++i) {
            const QString picture = folder + QStringLiteral("/pictures/picture-%1.jpg").arg(i + 1);
            // A page picture of the canvas size with content that compresses like artwork.
            Bench::flatArtwork(QSize(1200, 1920), i + 1).save(picture, "JPG", 88);
            auto* page = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, i));
            page->updateImagePath(picture, QStringLiteral("picture-%1").arg(i + 1), QRect());
            page->setHTMLBody(pageBody(i));
            if ((i + 1) % 50 == 0)
                say(QStringLiteral("  %1 pages").arg(i + 1));
        }
        SignalWaiter::waitUntil([&book] { return book->isSaveEnabled(); }, 600000);
        if (!book->save()) {
            say(QStringLiteral("the book could not be saved"));
            return QString();
        }
    }
    QFile(marker).open(QIODevice::WriteOnly);
    say(QStringLiteral("book made in %1 s").arg(clock.elapsed() / 1000.0, 0, 'f', 1));
    return opf;
}

struct Sample
{
    int changes;
    long resident;
};

class Run : public QObject
{
public:
    Run(const QString& name, const QString& opf, int changes, int interval, int dwell)
        : m_name(name)
        , m_opf(opf)
        , m_changes(changes)
        , m_interval(interval)
        , m_dwell(dwell)
        , m_overlapping(name.endsWith(QLatin1String("overlapping")))
        , m_distinct(name.startsWith(QLatin1String("distinct")))
    { }

    int exec()
    {
        QElapsedTimer clock;
        clock.start();
        m_book = std::make_unique<KidsBook>(m_opf);
        for (int i = 0; i < m_book->getPageCount(); ++i)
            BookFixture::madeThumbnail(m_book->getPage(unsigned(i)));
        if (m_book->getPageCount() < (m_distinct ? m_changes + 1 : 2)) {
            say(QStringLiteral("the book has too few pages for this run"));
            return 2;
        }
        m_tabs.resize(1400, 1000);
        m_tabs.show();
        m_manager = std::make_unique<TabManager>(&m_tabs);
        m_view = new KidsBookDesignView();
        static_cast<DesignViewTab*>(m_manager->getTab(TabManager::DESIGN_TAB))
            ->setDesignView(m_view);
        m_manager->changePage(m_book->getPage(0));
        if (!waitForPage(0))
            return 2;
        const long opened = residentKiB();
        const bool peakReset = resetPeak();
        say(QStringLiteral("run %1: %2 pages, opened in %3 s, RSS after opening %4%5")
                .arg(m_name)
                .arg(m_book->getPageCount())
                .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                .arg(mib(opened))
                .arg(peakReset ? QString() : QStringLiteral(" (peak could not be reset)")));
        clock.restart();
        if (m_overlapping)
            changeOverlapping();
        else if (!changeWaiting())
            return 2;
        const int last = pageIndex(m_changes);
        if (!waitForPage(last))
            return 2;
        const bool lastShown = m_view->getCurrentPage() == m_book->getPage(unsigned(last))
            && shownText().contains(pageMark(last) + QLatin1Char('<'));
        const double changeMs = double(clock.elapsed()) / m_changes;
        const long settled = residentKiB();
        const long peak = peakKiB();
        const long atTen = m_samples.isEmpty() ? -1 : m_samples.first().resident;
        // The stricter of the figure taken at the last change and the one once its page came.
        const long atEnd = qMax(m_samples.isEmpty() ? settled : m_samples.last().resident, settled);
        QStringList series;
        for (const Sample& sample : qAsConst(m_samples))
            series << QString::number(sample.resident / 1024.0, 'f', 0);
        say(QStringLiteral("run %1: %2 changes, %3 ms a change%4; RSS every %5 changes (MB): %6")
                .arg(m_name)
                .arg(m_changes)
                .arg(changeMs, 0, 'f', 0)
                .arg(m_overlapping ? QString()
                                   : QStringLiteral(", %1 ms from a change to its page")
                                         .arg(m_loadMs, 0, 'f', 0))
                .arg(SAMPLE_EVERY)
                .arg(series.join(QLatin1Char(' '))));
        say(QStringLiteral("run %1: RSS after opening %2, after %3 changes %4, after %5 changes "
                           "%6 (settled %7), peak %8; last chosen page shown: %9")
                .arg(m_name, mib(opened))
                .arg(SAMPLE_EVERY)
                .arg(mib(atTen))
                .arg(m_changes)
                .arg(mib(m_samples.isEmpty() ? -1 : m_samples.last().resident), mib(settled),
                    mib(peak), lastShown ? QStringLiteral("yes") : QStringLiteral("no")));
        const bool flat = atTen > 0 && atEnd <= atTen * 1.1;
        const bool low = peak <= opened * 1.25;
        say(QStringLiteral("run %1: goal \"RSS after %2 changes <= 1.1x RSS after %3\" (%4x): %5")
                .arg(m_name)
                .arg(m_changes)
                .arg(SAMPLE_EVERY)
                .arg(double(atEnd) / atTen, 0, 'f', 2)
                .arg(flat ? QStringLiteral("holds") : QStringLiteral("falls short")));
        say(QStringLiteral("run %1: goal \"peak <= 1.25x RSS after opening\" (%2x): %3")
                .arg(m_name)
                .arg(double(peak) / opened, 0, 'f', 2)
                .arg(low ? QStringLiteral("holds") : QStringLiteral("falls short")));
        m_manager->clear();
        m_manager.reset();
        return flat && low && lastShown ? 0 : 1;
    }

private:
    // The page of the given change: change 0 is the first page, shown on opening.
    int pageIndex(int change) const
    {
        if (m_distinct)
            return change;
        return change % 2;
    }

    QString shownText() const
    {
        return DesignView::getDesignHtmlFrame(m_view->getWebView())->toHtml();
    }

    bool waitForPage(int index)
    {
        Page* page = m_book->getPage(unsigned(index));
        const bool ready = SignalWaiter::waitUntil(
            [&] { return m_view->getCurrentPage() == page && m_view->isViewReady(); },
            READY_TIMEOUT_MS);
        if (!ready)
            say(QStringLiteral("run %1: page %2 did not get ready in time").arg(m_name).arg(index));
        return ready;
    }

    void sample(int change)
    {
        if (change % SAMPLE_EVERY == 0)
            m_samples << Sample { change, residentKiB() };
    }

    bool changeWaiting()
    {
        QElapsedTimer load;
        for (int change = 1; change <= m_changes; ++change) {
            load.start();
            m_manager->changePage(m_book->getPage(unsigned(pageIndex(change))));
            if (!waitForPage(pageIndex(change)))
                return false;
            // The page is on the screen: painted, its picture decoded.
            m_tabs.repaint();
            m_loadMs += load.nsecsElapsed() / 1e6;
            sample(change);
            if (m_dwell > 0) {
                QElapsedTimer dwelt;
                dwelt.start();
                SignalWaiter::waitUntil([&] { return dwelt.elapsed() >= m_dwell; }, m_dwell + 1000);
            }
        }
        m_loadMs /= m_changes;
        return true;
    }

    // Each change is chosen a fixed time after the one before, whatever the view is doing:
    // also inside the view's own waits, as a click of an author who does not wait would be.
    void changeOverlapping()
    {
        int issued = 0;
        bool done = false;
        std::function<void()> next;
        next = [&] {
            const int change = ++issued;
            if (change < m_changes)
                QTimer::singleShot(m_interval, this, next);
            m_manager->changePage(m_book->getPage(unsigned(pageIndex(change))));
            sample(change);
            if (change == m_changes)
                done = true;
        };
        QTimer::singleShot(m_interval, this, next);
        SignalWaiter::waitUntil([&done] { return done; }, READY_TIMEOUT_MS * 10);
    }

    QString m_name;
    QString m_opf;
    int m_changes;
    int m_interval;
    int m_dwell;
    double m_loadMs = 0;
    bool m_overlapping;
    bool m_distinct;
    std::unique_ptr<KidsBook> m_book;
    QTabWidget m_tabs;
    std::unique_ptr<TabManager> m_manager;
    KidsBookDesignView* m_view = nullptr;
    QList<Sample> m_samples;
};

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    const QDir home = QDir::home();

    QCommandLineParser parser;
    const QCommandLineOption pagesOption(
        QStringLiteral("pages"), QString(), QStringLiteral("n"), QStringLiteral("500"));
    const QCommandLineOption changesOption(
        QStringLiteral("changes"), QString(), QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption runOption(QStringLiteral("run"), QString(), QStringLiteral("name"));
    const QCommandLineOption bookOption(QStringLiteral("book"), QString(), QStringLiteral("dir"));
    const QCommandLineOption intervalOption(
        QStringLiteral("interval"), QString(), QStringLiteral("ms"), QStringLiteral("30"));
    const QCommandLineOption dwellOption(
        QStringLiteral("dwell"), QString(), QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOptions(
        { pagesOption, changesOption, runOption, bookOption, intervalOption, dwellOption });
    parser.process(arguments);
    const int pages = parser.value(pagesOption).toInt();
    const int changes = parser.value(changesOption).toInt();
    const int interval = parser.value(intervalOption).toInt();
    const int dwell = parser.value(dwellOption).toInt();

    if (parser.isSet(runOption)) {
        const QString name = parser.value(runOption);
        if (!RUNS.contains(name) || !parser.isSet(bookOption)) {
            say(QStringLiteral("--run needs one of %1 and --book").arg(RUNS.join(", ")));
            return 2;
        }
        Run run(name, parser.value(bookOption) + QStringLiteral("/book/content.opf"), changes,
            interval, dwell);
        return run.exec();
    }

    const QString folder
        = parser.isSet(bookOption) ? parser.value(bookOption) : home.filePath("bench-book");
    if (prepareBook(folder, pages).isEmpty())
        return 2;
    int result = 0;
    for (const QString& name : RUNS) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--run"), name, QStringLiteral("--book"), folder,
                QStringLiteral("--changes"), QString::number(changes), QStringLiteral("--interval"),
                QString::number(interval), QStringLiteral("--dwell"), QString::number(dwell) });
        child.waitForFinished(-1);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() > 1) {
            say(QStringLiteral("run %1 did not finish").arg(name));
            result = 2;
        } else if (child.exitCode() == 1 && result == 0) {
            result = 1;
        }
    }
    return result;
}
