// Times saving, saving unchanged and deleting a page of children's and comic books whose
// pages carry pictures added the way the page manager adds them, at several sizes, and counts
// the book files each unchanged save writes: in the process that made the book, and in a new
// process that opens the saved book and saves it unchanged. Each figure is the median of
// three. For children's books the first save after opening is weighed against the later ones,
// each save after one page's text was edited, the later save being the median of the four that
// follow the first: in a new process that opens the book through the book controller, reads
// every page as the page list reads it and shows the edited page as the design view does, in
// the CPU time of the book's save; and in a new process that opens the book in the program's
// main window (offscreen) and saves through the book controller, in the program's own save
// metric. Run by hand, never by ctest:
//
//     bench_pagelist [--pages 50,500,2000,5000] [--kinds kids,comic] [--runs 3]
//                    [--write figures.txt] [--baseline figures.txt] [--figures figures.txt]
//
// --write keeps the figures in a file; --baseline reads such a file, written by a build of
// the code before a change, prints it beside the new figures and judges the goal that is set
// against it; --figures judges figures written earlier instead of measuring (so that runs of
// the old and the new build can take turns on a busy machine). The program calls itself with
// --resave to save a book in a second process.
//
//     bench_pagelist --make-book <folder> [--pages N]
//     bench_pagelist --save-after-opening|--save-in-program <folder>/content.opf
//
// The first writes a saved children's book of N pages (default 2000) into the folder and
// keeps it; the others are the children that open a book and save it, so that a profiler can
// be run on one alone (callgrind with --dump-after=Velbin::KidsBook::save() gives each save's
// cost apart).

#include "benchmarks/BenchmarkSupport.h"
#include "common/SignalWaiter.h"
#include "designview/DesignView.h"
#include "foundation/EngineMarkup.h"
#include "foundation/WQQWebView.h"
#include "layout/Layout.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/BookMetadata.h"
#include "model/ComicBook.h"
#include "model/CoverImage.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"
#include "services/MetricManager.h"
#include "services/TimerMetric.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWebFrame>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Velbin;

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

double milliseconds(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// What tells a written file from an untouched one: a file replaced by a rename has a new
// inode, a file written in place a new modification time.
struct FileStamp
{
    qint64 size = -1;
    qint64 inode = -1;
    qint64 modifiedNs = -1;
    bool operator==(const FileStamp& other) const
    {
        return size == other.size && inode == other.inode && modifiedNs == other.modifiedNs;
    }
};

// Every file of the book but its log, which every process writes to.
QMap<QString, FileStamp> snapshot(const QString& folder)
{
    QMap<QString, FileStamp> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = root.relativeFilePath(path);
        if (relative.startsWith(QLatin1String("misc/wq_book.log")))
            continue;
        struct stat status;
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        FileStamp stamp;
        stamp.size = status.st_size;
        stamp.inode = qint64(status.st_ino);
        stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
        files.insert(relative, stamp);
    }
    return files;
}

QStringList written(const QMap<QString, FileStamp>& before, const QMap<QString, FileStamp>& after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) || !(before.value(it.key()) == it.value()))
            changed << it.key();
    }
    return changed;
}

BookMetadata metadataOf(BookType type, const QString& cover)
{
    BookMetadata metadata;
    metadata.title = QStringLiteral("Bench");
    metadata.author = QStringLiteral("Bench");
    metadata.language = QStringLiteral("en");
    metadata.bookType = type;
    metadata.orientation = ORIENTATION_PORTRAIT;
    metadata.layoutType = type == KIDS_BOOK ? BOOKLAYOUT_SINGLEPAGE : BOOKLAYOUT_NONE;
    metadata.originalWidth = 1200;
    metadata.originalHeight = 1920;
    metadata.cover = CoverImage(QStringLiteral("cover-image"), cover);
    return metadata;
}

// As the page manager adds pictures: a page at the end, its picture, the wait until the
// picture is prepared, then its thumbnail.
bool addPages(FixedLayoutBook* book, const QStringList& pictures, int count)
{
    for (int i = 0; i < count; ++i) {
        Page* page = book->insertImagePage(book->getType(), book->getPageCount());
        if (!page)
            return false;
        const QString picture = pictures.at(i % pictures.size());
        page->updateImagePath(picture, QFileInfo(picture).baseName(), QRect());
        if (!SignalWaiter::waitUntil([page] { return page->isScaled(); }, 60000))
            return false;
        page->updateThumbnail(page->getImagePath(), QRect());
    }
    return true;
}

struct Figures
{
    QString kind;
    int pages = 0;
    double save = 0;
    double unchanged = 0;
    double remove = 0;
    int writtenHere = 0;
    int writtenElsewhere = 0;
    // The first save after opening and a later one (children's books): CPU milliseconds of
    // the book's save, and the program's own save metric (milliseconds).
    double firstSave = 0;
    double laterSave = 0;
    double programFirstSave = 0;
    double programLaterSave = 0;
    QStringList writtenNames;
};

QString kindName(BookType type)
{
    return type == KIDS_BOOK ? QStringLiteral("kids") : QStringLiteral("comic");
}

// In the second process: the saved book opened as the program opens it, saved unchanged.
int resave(const QString& kind, const QString& opfPath)
{
    std::unique_ptr<FixedLayoutBook> book;
    if (kind == QLatin1String("kids"))
        book.reset(BookFactory::getInstance()->getBook(opfPath));
    else
        book.reset(new ComicBook(opfPath));
    if (!book)
        return 3;
    return book->save() ? 0 : 4;
}

// One text edit of the page, as the design view hands it back.
void editText(FixedLayoutBook* book, Page* page, int edit)
{
    page->setEditedHTML(page->getEditedHTML().replace(
        QStringLiteral("</body>"), QStringLiteral("<p>Edit %1</p></body>").arg(edit)));
    page->markAsDirty();
    book->setBookDirty();
}

// The saves after opening: the first and four later ones, each after an edit of the page.
const int SAVES = 5;

// The first of the saves and the median of the others.
void reportSaves(const QString& name, const QList<double>& saves)
{
    Bench::report(QStringLiteral("first") + name, saves.value(0));
    Bench::report(QStringLiteral("later") + name, median(saves.mid(1)));
}

// In the second process: the book opened by the book controller and read as the page list
// reads it; then, each time, one page's text edited, the page shown with it as the design
// view shows it, and the book saved.
int saveAfterOpening(const QString& opfPath)
{
    BookController controller;
    controller.openBookAction(opfPath);
    FixedLayoutBook* book = controller.getBook();
    if (!book || book->getPageCount() == 0)
        return 3;
    for (int i = 0; i < book->getPageCount(); ++i) {
        Page* page = book->getPage(unsigned(i));
        page->getName();
        BookFixture::madeThumbnail(page);
    }
    Page* page = book->getPage(unsigned(book->getPageCount() / 2));
    QList<double> cpu;
    for (int edit = 1; edit <= SAVES; ++edit) {
        editText(book, page, edit);
        {
            Utils::WQQWebView view;
            view.setDocument(EngineMarkup::shown(page->getDesignHTML()),
                QUrl::fromLocalFile(page->getHTMLPath()));
        }
        const double start = Bench::processCpuMs();
        if (!book->save())
            return 4;
        cpu << Bench::processCpuMs() - start;
    }
    reportSaves(QStringLiteral("Save"), cpu);
    controller.closeBook(false);
    return 0;
}

// A saved children's book kept in the folder, for a profiler.
int makeBook(const QString& folder, int count, const QStringList& pictures, const QString& cover)
{
    std::unique_ptr<FixedLayoutBook> book(
        BookFactory::getInstance()->createBook(metadataOf(KIDS_BOOK, cover), folder));
    if (!book || !addPages(book.get(), pictures, count) || !book->save())
        return 3;
    out() << book->getOPFFilePath() << "\n";
    out().flush();
    return 0;
}

// In the second process: the book opened in the program's main window (offscreen) until the
// design view shows its first page, the page list built; then, each time, one page's text
// edited and the book saved through the book controller, timed by the program's own save
// metric (wall milliseconds).
int saveInProgram(const QString& opfPath)
{
    using namespace Metrics;
    MainWindow* window = MainWindow::self();
    window->show();
    BookController* controller = window->getBookController();
    const auto shown = [window] {
        FixedLayoutBook* book = window->getBook();
        if (!book || book->getPageCount() == 0)
            return false;
        for (DesignView* view : window->findChildren<DesignView*>()) {
            if (view->getCurrentPage() == book->getPage(0) && view->isViewReady())
                return true;
        }
        return false;
    };
    controller->openBookAction(opfPath);
    if (!SignalWaiter::waitUntil(shown, 600000))
        return 3;
    FixedLayoutBook* book = window->getBook();
    Page* page = book->getPage(unsigned(book->getPageCount() / 2));
    MetricManager::getInstance()->toggleMetricsReporting(true);
    QList<double> metric;
    const QMetaObject::Connection listening = QObject::connect(MetricManager::getInstance(),
        &MetricManager::logMetric, [&metric](const MetricEntry& entry) {
            if (entry.getMetric() == &TimerMetric::USER_SAVE)
                metric << entry.getValue().toDouble();
        });
    for (int edit = 1; edit <= SAVES; ++edit) {
        editText(book, page, edit);
        if (!controller->saveBook(false, BookController::SAVE_CHANGES) || book->isBookDirty())
            return 4;
        // The design view shows its page again after a save.
        if (!SignalWaiter::waitUntil(shown, 60000))
            return 3;
    }
    QObject::disconnect(listening);
    if (metric.size() != SAVES)
        return 5;
    reportSaves(QStringLiteral("ProgramSave"), metric);
    controller->closeBook(false);
    return 0;
}

Figures measure(BookType type, int count, int runs, const QString& folder,
    const QStringList& pictures, const QString& cover)
{
    Figures figures;
    figures.kind = kindName(type);
    figures.pages = count;
    std::unique_ptr<FixedLayoutBook> book(
        BookFactory::getInstance()->createBook(metadataOf(type, cover), folder));
    if (!book || !addPages(book.get(), pictures, count)) {
        out() << "could not make the " << figures.kind << " book of " << count << " pages\n";
        return figures;
    }

    // Every page file written each time: after the first save the page files are taken away,
    // so that the next save writes them all again.
    QList<double> saves;
    for (int run = 0; run < runs; ++run) {
        if (run > 0) {
            for (int i = 0; i < book->getPageCount(); ++i)
                QFile::remove(book->getPage(unsigned(i))->getHTMLPath());
        }
        saves << milliseconds([&] { book->save(); });
    }
    figures.save = median(saves);

    QList<double> unchanged;
    for (int run = 0; run < runs; ++run) {
        const auto before = snapshot(folder);
        unchanged << milliseconds([&] { book->save(); });
        const QStringList names = written(before, snapshot(folder));
        figures.writtenHere = qMax(figures.writtenHere, names.size());
        figures.writtenNames << names;
    }
    figures.unchanged = median(unchanged);

    // A new process with a hash seed of its own opens the book and saves it unchanged.
    {
        const auto before = snapshot(folder);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--resave"), figures.kind, book->getOPFFilePath() });
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            out() << "the second process could not save the book (" << child.exitCode() << ")\n";
        const QStringList names = written(before, snapshot(folder));
        figures.writtenElsewhere = names.size();
        figures.writtenNames << names;
    }

    if (type == KIDS_BOOK) {
        // The two children take turns, so that a busy machine weighs on both alike.
        QMap<QString, QList<double>> saves;
        for (int run = 0; run < runs; ++run) {
            for (const QString& child :
                { QStringLiteral("--save-after-opening"), QStringLiteral("--save-in-program") }) {
                const Bench::Run done = Bench::run(
                    QCoreApplication::applicationFilePath(), { child, book->getOPFFilePath() });
                if (!done.ok)
                    out() << "the child " << child << " failed\n";
                for (auto it = done.figures.cbegin(); it != done.figures.cend(); ++it)
                    saves[it.key()] << it.value();
            }
        }
        figures.firstSave = median(saves.value(QStringLiteral("firstSave")));
        figures.laterSave = median(saves.value(QStringLiteral("laterSave")));
        figures.programFirstSave = median(saves.value(QStringLiteral("firstProgramSave")));
        figures.programLaterSave = median(saves.value(QStringLiteral("laterProgramSave")));
    }

    QList<double> removals;
    for (int run = 0; run < runs && book->getPageCount() > 1; ++run) {
        Page* middle = book->getPage(unsigned(book->getPageCount() / 2));
        removals << milliseconds([&] { book->deletePage(middle, true); });
    }
    figures.remove = median(removals);
    figures.writtenNames.removeDuplicates();
    return figures;
}

QList<Figures> readFigures(const QString& path)
{
    QList<Figures> all;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return all;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 7 || fields.first().startsWith(QLatin1Char('#')))
            continue;
        Figures f;
        f.kind = fields.at(0);
        f.pages = fields.at(1).toInt();
        f.save = fields.at(2).toDouble();
        f.unchanged = fields.at(3).toDouble();
        f.remove = fields.at(4).toDouble();
        f.writtenHere = fields.at(5).toInt();
        f.writtenElsewhere = fields.at(6).toInt();
        f.firstSave = fields.value(7).toDouble();
        f.laterSave = fields.value(8).toDouble();
        f.programFirstSave = fields.value(9).toDouble();
        f.programLaterSave = fields.value(10).toDouble();
        all << f;
    }
    return all;
}

void writeFigures(const QString& path, const QList<Figures>& all)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream << "# kind pages save-ms unchanged-save-ms delete-ms written-here written-elsewhere "
              "first-save-cpu-ms later-save-cpu-ms program-first-save-ms program-later-save-ms\n";
    for (const Figures& f : all) {
        stream << f.kind << ' ' << f.pages << ' ' << f.save << ' ' << f.unchanged << ' ' << f.remove
               << ' ' << f.writtenHere << ' ' << f.writtenElsewhere << ' ' << f.firstSave << ' '
               << f.laterSave << ' ' << f.programFirstSave << ' ' << f.programLaterSave << '\n';
    }
}

const Figures* find(const QList<Figures>& all, const QString& kind, int pages)
{
    for (const Figures& f : all) {
        if (f.kind == kind && f.pages == pages)
            return &f;
    }
    return nullptr;
}

QString verdict(bool holds)
{
    return holds ? QStringLiteral("holds") : QStringLiteral("falls short");
}

void printTable(const QString& title, const QList<Figures>& all)
{
    out() << title << "\n";
    out() << "kind   pages    save ms  unchanged ms  delete ms  written: here  elsewhere"
             "  after opening, CPU ms: first save  later save  program's metric ms: first save"
             "  later save\n";
    for (const Figures& f : all) {
        out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11\n")
                     .arg(f.kind, -5)
                     .arg(f.pages, 6)
                     .arg(f.save, 10, 'f', 1)
                     .arg(f.unchanged, 13, 'f', 1)
                     .arg(f.remove, 10, 'f', 1)
                     .arg(f.writtenHere, 14)
                     .arg(f.writtenElsewhere, 10)
                     .arg(f.firstSave, 35, 'f', 1)
                     .arg(f.laterSave, 11, 'f', 1)
                     .arg(f.programFirstSave, 33, 'f', 1)
                     .arg(f.programLaterSave, 11, 'f', 1);
    }
    out().flush();
}

// Each figure against the smallest book's of its kind, scaled by the page ratio: 1.0 is
// linear. The worst of the larger sizes.
double worstGrowth(const QList<Figures>& all, const QString& kind,
    const std::function<double(const Figures&)>& value, QString* detail)
{
    const Figures* base = nullptr;
    double worst = 0;
    for (const Figures& f : all) {
        if (f.kind != kind)
            continue;
        if (!base) {
            base = &f;
            continue;
        }
        const double from = value(*base);
        const double growth = from > 0 ? value(f) / (from * (double(f.pages) / base->pages)) : 0.0;
        *detail += QStringLiteral(" %1:%2").arg(f.pages).arg(growth, 0, 'f', 2);
        worst = qMax(worst, growth);
    }
    return worst;
}

} // namespace

int benchmarkMain(const QStringList& programArguments)
{
    const QDir home = QDir::home();
    const QStringList arguments = programArguments.mid(1);
    if (arguments.value(0) == QLatin1String("--resave"))
        return resave(arguments.value(1), arguments.value(2));
    if (arguments.value(0) == QLatin1String("--save-after-opening"))
        return saveAfterOpening(arguments.value(1));
    if (arguments.value(0) == QLatin1String("--save-in-program"))
        return saveInProgram(arguments.value(1));
    const bool makeOnly = arguments.value(0) == QLatin1String("--make-book");

    QList<int> sizes { 50, 500, 2000, 5000 };
    QStringList kinds { QStringLiteral("kids"), QStringLiteral("comic") };
    int runs = 3;
    QString writePath;
    QString baselinePath;
    QString figuresPath;
    for (int i = 0; i + 1 < arguments.size(); i += 2) {
        const QString& option = arguments.at(i);
        const QString& value = arguments.at(i + 1);
        if (option == QLatin1String("--pages")) {
            sizes.clear();
            for (const QString& size : value.split(QLatin1Char(',')))
                sizes << size.toInt();
        } else if (option == QLatin1String("--kinds")) {
            kinds = value.split(QLatin1Char(','));
        } else if (option == QLatin1String("--runs")) {
            runs = qMax(1, value.toInt());
        } else if (option == QLatin1String("--write")) {
            writePath = value;
        } else if (option == QLatin1String("--baseline")) {
            baselinePath = value;
        } else if (option == QLatin1String("--figures")) {
            figuresPath = value;
        }
    }

    QStringList pictures;
    for (int i = 0; i < 4; ++i) {
        const QString picture = home.filePath(QStringLiteral("picture-%1.png").arg(i));
        if (!Bench::flatArtwork(QSize(600, 960), i + 1).save(picture))
            return 2;
        pictures << picture;
    }
    const QString cover = home.filePath(QStringLiteral("cover.png"));
    Bench::flatArtwork(QSize(600, 960), 99).save(cover);
    if (makeOnly) {
        const QString pages = Bench::argument(arguments, QStringLiteral("--pages"));
        return makeBook(
            arguments.value(1), pages.isEmpty() ? 2000 : pages.toInt(), pictures, cover);
    }

    QList<Figures> all = figuresPath.isEmpty() ? QList<Figures>() : readFigures(figuresPath);
    if (!figuresPath.isEmpty()) {
        kinds.clear();
        for (const Figures& f : qAsConst(all)) {
            if (!kinds.contains(f.kind))
                kinds << f.kind;
        }
    }
    for (const QString& kind : figuresPath.isEmpty() ? kinds : QStringList()) {
        const BookType type = kind == QLatin1String("kids") ? KIDS_BOOK : COMIC_BOOK;
        for (int count : sizes) {
            const QString folder = home.filePath(QStringLiteral("%1-%2").arg(kind).arg(count));
            all << measure(type, count, runs, folder, pictures, cover);
            printTable(QStringLiteral("after %1 %2").arg(kind).arg(count), { all.last() });
            if (!all.last().writtenNames.isEmpty())
                out() << "  written by unchanged saves: "
                      << all.last().writtenNames.mid(0, 6).join(QStringLiteral(", "))
                      << (all.last().writtenNames.size() > 6 ? ", ..." : "") << "\n";
            QDir(folder).removeRecursively();
        }
    }
    if (!writePath.isEmpty())
        writeFigures(writePath, all);

    out() << "\n";
    const QList<Figures> baseline
        = baselinePath.isEmpty() ? QList<Figures>() : readFigures(baselinePath);
    if (!baseline.isEmpty())
        printTable(QStringLiteral("before (") + baselinePath + QStringLiteral(")"), baseline);
    printTable(QStringLiteral("now"), all);

    out() << "\ngoals\n";
    bool nothingWritten = true;
    for (const Figures& f : all)
        nothingWritten = nothingWritten && f.writtenHere == 0 && f.writtenElsewhere == 0;
    out() << "unchanged save writes no book file from any process: " << verdict(nothingWritten)
          << "\n";
    const QList<QPair<QString, std::function<double(const Figures&)>>> measures {
        { QStringLiteral("save"), [](const Figures& f) { return f.save; } },
        { QStringLiteral("unchanged save"), [](const Figures& f) { return f.unchanged; } },
        { QStringLiteral("delete"), [](const Figures& f) { return f.remove; } },
    };
    for (const QString& kind : kinds) {
        for (const auto& measure : measures) {
            QString detail;
            const double worst = worstGrowth(all, kind, measure.second, &detail);
            out() << QStringLiteral("%1 %2 within 1.1x of linear from the smallest size "
                                    "(growth%3): %4\n")
                         .arg(kind, measure.first, detail, verdict(worst <= 1.1));
        }
        if (kind == QLatin1String("kids")) {
            // The first save after opening costs at most a fifth more than a later one, at
            // every size: in the CPU time of the book's save and in the program's own metric.
            const QList<QPair<QString, QPair<double Figures::*, double Figures::*>>> ratios {
                { QStringLiteral("ms CPU of the book's save"),
                    { &Figures::firstSave, &Figures::laterSave } },
                { QStringLiteral("the program's save metric, ms"),
                    { &Figures::programFirstSave, &Figures::programLaterSave } },
            };
            for (const auto& ratio : ratios) {
                const auto first = ratio.second.first;
                const auto later = ratio.second.second;
                bool holds = true;
                QString detail;
                for (const Figures& f : all) {
                    if (f.kind != kind || f.*later <= 0)
                        continue;
                    detail += QStringLiteral(" %1:%2/%3=%4x")
                                  .arg(f.pages)
                                  .arg(f.*first, 0, 'f', 1)
                                  .arg(f.*later, 0, 'f', 1)
                                  .arg(f.*first / f.*later, 0, 'f', 2);
                    holds = holds && f.*first <= 1.2 * f.*later;
                }
                out() << QStringLiteral("kids first save after opening at most 1.2x a later one "
                                        "at every size (%1, first/later%2): %3\n")
                             .arg(ratio.first, detail, verdict(holds));
            }
            const Figures* at500 = find(all, kind, 500);
            if (at500)
                out() << QStringLiteral("kids first save after opening at 500 pages <= 100 ms "
                                        "CPU (%1 ms): %2\n")
                             .arg(at500->firstSave, 0, 'f', 1)
                             .arg(verdict(at500->firstSave <= 100));
        }
        const Figures* now = find(all, kind, 2000);
        const Figures* before = find(baseline, kind, 2000);
        if (now && before) {
            const double ratio = before->remove > 0 ? now->remove / before->remove : 0;
            out() << QStringLiteral("%1 deleting one page at 2000 pages <= 0.1x of before "
                                    "(%2 ms against %3 ms, %4x): %5\n")
                         .arg(kind)
                         .arg(now->remove, 0, 'f', 1)
                         .arg(before->remove, 0, 'f', 1)
                         .arg(ratio, 0, 'f', 3)
                         .arg(verdict(ratio <= 0.1));
        } else {
            out() << kind
                  << " deleting one page at 2000 pages <= 0.1x of before: needs --baseline "
                     "with a 2000-page figure\n";
        }
    }
    out().flush();
    return 0;
}
