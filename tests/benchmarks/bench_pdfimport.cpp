// Benchmark, not part of the test run: importing two PDFs (36 pages each unless --pages says
// otherwise) into a portrait children's book, in the ways the program offers, against the
// PDF renderer alone on the same file ("pdftoppm -r 300 book.pdf ./", the command line the
// import runs):
// - "wizard": a new book made from the PDF in the children's book wizard (the first page
//   becomes the cover, the others the book's pages);
// - "add": the PDF's pages added to an empty children's book by the page manager;
// - "window": the same in the program's own main window, shown maximised as the program
//   starts it, with its page list and design view: what the window does with the new pages
//   (the list made anew and painted, the page shown) counts too, for 3 s after the import
//   (the window is left to itself as long before it). Offscreen unless a display is given
//   (QT_QPA_PLATFORM=xcb with a display the size of an author's screen).
// The PDFs are made at the start of the run, with letter-size pages: a picture book's printer
// file (each page a painted picture with a line of text) and a novel's (black text on white,
// where the renderer has little to do and the page making weighs most).
//
// Each child waits for the pages in an event loop that runs as the program's does (a poll
// that slept between its turns would hold each step that the insertion hands to the GUI
// thread for up to its sleep).
//
// Each round runs each import in a fresh process of this program (with --baseline, the same
// program built from an earlier state of the code takes its turn after it) and the renderer,
// one after another. The import's own process measures its CPU time (the renderer's included)
// and its wall time, from the choice of the file to the pages in the saved book, and the
// longest time its GUI thread did not answer meanwhile (a timer on it every 10 ms, the gap
// between two ticks: the window is frozen that long), also after the last page was made (the
// save and the list: "at end"); the temporary folder of each process is a private one, whose
// size is sampled every 10 ms. Figures are the medians of the rounds.
//
// Goals, each printed with "holds" or "falls short" (exit 1 when one falls short), for each
// PDF and way: CPU time at most 1.3 times the renderer's for the picture book, 2 times for
// the text (3 times for a PDF given with --pdf); wall time at most 1.5 times the renderer's;
// the temporary folder never holds half of what the renderer writes, and nothing is left in
// it when the import has ended; every page made and saved in the book; the window never frozen
// for more than 200 ms, also not by the save at the end; each page file and thumbnail file that
// the page manager's import made in the last round within 10 % of what ImageMagick's convert
// writes of the same pixels at the program's quality (Bench::convertJpegBytes), the text's
// pages stored in grey levels.
//
//     bench_pdfimport [--rounds 3] [--pdf a.pdf] [--pages 36] [--books pictures,text]
//                     [--baseline path/to/earlier/bench_pdfimport | --baseline-commit C]
//     bench_pdfimport --make text.pdf [--pages 36]
//
// --pdf imports the given PDF (of any number of pages) instead of the two made at the start;
// --books makes only the picture book's or only the text's. --make writes the text PDF alone,
// so that one import can be run and looked at by hand:
//
//     bench_pdfimport --child add --pdf text.pdf --homes folder

#include "benchmarks/BenchmarkSupport.h"
#include "common/DialogAnswerer.h"
#include "foundation/QFileUtils.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageManagerFixture.h"
#include "mainwindow/WQLineEdit.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"
#include "wizards/ChooseCoverPage.h"
#include "wizards/KidsBookDetailsPage.h"
#include "wizards/KidsBookOrientationPage.h"
#include "wizards/NewKidsbookWizard.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

using namespace Velbin;

Q_DECLARE_METATYPE(Velbin::BookMetadata)

namespace {

const int PDF_PAGES = 36;
// The longest the window may be frozen, in milliseconds.
const double GUI_GAP_GOAL_MS = 200;
// The import's CPU time in times the renderer's: a picture book's pages cost the renderer most
// of the work; a text page costs it little, and the page making must not cost much more.
const double PICTURES_CPU_GOAL = 1.3;
const double TEXT_CPU_GOAL = 2;
const QString PDFTOPPM = QStringLiteral("/usr/bin/pdftoppm");
const QStringList WAYS { QStringLiteral("wizard"), QStringLiteral("add"),
    QStringLiteral("window") };
// How long the program's window is left to itself before the import and after it, in
// milliseconds: its first page shown, then the new pages in its list and views.
const int SETTLE_MS = 3000;

int savedPages(const QString& folder)
{
    QFile opf(QDir(folder).filePath("content.opf"));
    if (!opf.open(QIODevice::ReadOnly))
        return 0;
    return opf.readAll().count("<itemref");
}

// ---- A child: one import ----

// The book's page pictures and their thumbnails copied into the folder, in page order.
bool keepPages(FixedLayoutBook* book, const QString& folder)
{
    QDir().mkpath(folder);
    for (int i = 0; book && i < book->getPageCount(); ++i) {
        const QString image = book->getPage(unsigned(i))->getLayout()->getImagePath(LEFT_PAGE);
        const QString kept
            = QDir(folder).filePath(QStringLiteral("page-%1.").arg(i + 1, 4, 10, QLatin1Char('0'))
                + QFileInfo(image).suffix());
        if (!QFile::copy(image, kept)
            || !QFile::copy(
                QFileUtils::getThumbFileName(image), QFileUtils::getThumbFileName(kept)))
            return false;
    }
    return true;
}

// Its home is made in the folder given with --homes (BenchmarkMain.cpp).
int child(const QString& way, const QString& pdf, const QString& keep)
{
    qRegisterMetaType<BookMetadata>();
    std::unique_ptr<PageManagerFixture::Manager> desk;
    BookController* controller = nullptr;
    BookManagerDock* dock = nullptr;
    const QString folder = QDir::home().filePath("The Little Fox");
    std::unique_ptr<NewKidsbookWizard> wizard;
    if (way == QLatin1String("window")) {
        // The program's own window, shown with its page list as the program starts it.
        MainWindow* window = MainWindow::self();
        window->showMaximized();
        controller = window->getBookController();
        dock = window->getBookManager();
        DialogAnswerer answers({ DialogAnswerer::reject() });
        controller->newBook(Bench::kidsBook(), folder);
        if (!controller->getBook())
            return 1;
        // The window settles (its first page shown) before the import begins.
        QTest::qWait(SETTLE_MS);
    } else {
        desk = std::make_unique<PageManagerFixture::Manager>();
        controller = desk->controller.get();
        dock = desk->dock.get();
    }
    if (way == QLatin1String("wizard")) {
        wizard.reset(new NewKidsbookWizard);
        QObject::connect(wizard.get(), &NewKidsbookWizard::multiPagePdfImported, controller,
            &BookController::handleMultiPagePdfImport);
        wizard->show();
        wizard->next();
        KidsBookDetailsPage* details = wizard->detailsPage();
        QTest::keyClicks(details->titleField(), "The Little Fox");
        QTest::keyClicks(details->authorField(), "Ada");
        details->setFolderPath(folder);
        wizard->next();
        wizard->orientationPage()->portraitButton()->click();
        wizard->next();
    } else if (desk && !desk->open(Bench::kidsBook(), folder, QStringList())) {
        return 1;
    }

    const double cpuBefore = Bench::processCpuMs() + Bench::childrenCpuMs();
    Bench::GuiGapProbe probe;
    // The end of the import is told apart: what comes after its last page (the save, the
    // list).
    const PageManagerFixture::ProgressSteps steps(
        [&probe](QProgressDialog* /*dialog*/, int /*value*/) { probe.mark(); });
    QElapsedTimer clock;
    clock.start();
    probe.start();
    if (wizard) {
        QSignalSpy added(dock, &BookManagerDock::addingFinished);
        DialogAnswerer answers({ DialogAnswerer::choose(pdf) });
        wizard->coverPage()->chooseButton()->click();
        // The book's pages are added from the event loop.
        if (added.count() == 0 && !added.wait(600000))
            return 1;
    } else {
        QSignalSpy added(dock, &BookManagerDock::addingFinished);
        QStringList files { pdf };
        QMetaObject::invokeMethod(dock, "addPages", Qt::DirectConnection, Q_ARG(bool, false),
            Q_ARG(QStringList*, &files), Q_ARG(Velbin::PAGE_INSERT_POSITION, INSERT_AT_END));
        if (dock->isAdding() && added.count() == 0 && !added.wait(600000))
            return 1;
    }
    if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 600000))
        return 1;
    const double wall = double(clock.nsecsElapsed()) / 1e6;
    // The window's list and views show the new pages from the event loop: their work is the
    // import's too.
    if (!desk)
        QTest::qWait(SETTLE_MS);
    probe.stop();
    // The controller lets the wizard go once the book is made.
    wizard.reset();
    Bench::report("cpu", Bench::processCpuMs() + Bench::childrenCpuMs() - cpuBefore);
    Bench::report("wall", wall);
    Bench::report("gap", probe.largestGap());
    Bench::report("endgap", probe.largestGapAfterMark());
    FixedLayoutBook* book = controller->getBook();
    Bench::report("pages", book ? book->getPageCount() : 0);
    Bench::report("saved", savedPages(folder));
    Bench::report("left", Bench::folderBytes(QDir::tempPath()));
    if (!keep.isEmpty() && !keepPages(book, keep))
        return 1;
    if (!desk)
        controller->closeBook(false, false);
    return 0;
}

// ---- The driver ----

struct Way
{
    QList<double> cpu;
    QList<double> wall;
    QList<double> peak;
    QList<double> gap;
    QList<double> endGap;
    QList<double> baselineCpu;
    QList<double> baselineWall;
    QList<double> baselinePeak;
    QList<double> baselineGap;
    QList<double> baselineEndGap;
    Bench::Run last;
    Bench::Run lastBaseline;
};

// One PDF imported in each way, and the renderer alone on it.
struct Book
{
    QString name;
    QString pdf;
    // The goal for the import's CPU time, in times the renderer's.
    double cpuGoal = 3;
    QMap<QString, Way> ways;
    QList<double> rendererCpu;
    QList<double> rendererWall;
    double rendererBytes = 0;
    int pages = 0;
    // The pages the page manager made in the last round, and their thumbnails.
    QString keptPages;
};

// A run of the program in a private temporary folder, watched.
Bench::Run runImport(const QString& program, const QString& way, const QString& pdf,
    const QString& homes, const QString& temporary, const QString& keep = QString())
{
    QDir(temporary).removeRecursively();
    QDir().mkpath(temporary);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    QStringList arguments { "--child", way, "--pdf", pdf, "--homes", homes };
    if (!keep.isEmpty())
        arguments << "--keep-pages" << keep;
    Bench::Run run = Bench::run(program, arguments, environment, QString(), temporary);
    QDir(temporary).removeRecursively();
    return run;
}

QString megabytes(double bytes)
{
    return QString::number(bytes / 1e6, 'f', 0) + " MB";
}

// One round of a book: each way with this program and the earlier one, then the renderer.
bool runRound(Book& book, const QString& baseline, const QString& homes, const QString& work)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString temporary = QDir(work).filePath("tmp");
    for (const QString& name : WAYS) {
        Way& way = book.ways[name];
        QString keep;
        if (name == QLatin1String("add")) {
            book.keptPages = QDir(work).filePath("kept " + book.name);
            QDir(book.keptPages).removeRecursively();
            keep = book.keptPages;
        }
        way.last = runImport(self, name, book.pdf, homes, temporary, keep);
        if (!way.last.ok)
            return false;
        way.cpu << way.last.figures.value("cpu");
        way.wall << way.last.figures.value("wall");
        way.peak << way.last.peakBytes;
        way.gap << way.last.figures.value("gap");
        way.endGap << way.last.figures.value("endgap");
        if (!baseline.isEmpty()) {
            way.lastBaseline = runImport(baseline, name, book.pdf, homes, temporary);
            if (!way.lastBaseline.ok)
                return false;
            way.baselineCpu << way.lastBaseline.figures.value("cpu");
            way.baselineWall << way.lastBaseline.figures.value("wall");
            way.baselinePeak << way.lastBaseline.peakBytes;
            way.baselineGap << way.lastBaseline.figures.value("gap");
            way.baselineEndGap << way.lastBaseline.figures.value("endgap");
        }
    }
    const QString output = QDir(work).filePath("renderer");
    QDir(output).removeRecursively();
    QDir().mkpath(output);
    const Bench::Run renderer = Bench::run(PDFTOPPM, { "-r", "300", book.pdf, "./" },
        QProcessEnvironment::systemEnvironment(), output, output);
    if (!renderer.ok)
        return false;
    book.rendererCpu << renderer.cpuMs;
    book.rendererWall << renderer.wallMs;
    book.rendererBytes = Bench::folderBytes(output);
    book.pages = QDir(output).entryList({ "*.ppm" }, QDir::Files).size();
    QDir(output).removeRecursively();
    return true;
}

void printTable(const Book& book, int rounds, bool withBaseline)
{
    const double cpu = Bench::median(book.rendererCpu);
    const double wall = Bench::median(book.rendererWall);
    std::printf("\n%s PDF: %d pages, %lld bytes. Medians of %d rounds:\n", qPrintable(book.name),
        book.pages, qint64(QFileInfo(book.pdf).size()), rounds);
    std::printf("%-22s %12s %12s %14s %10s %14s %14s\n", "", "CPU (ms)", "wall (ms)", "peak temp",
        "CPU ratio", "GUI gap (ms)", "at end (ms)");
    std::printf("%-22s %12.0f %12.0f %14s\n", "pdftoppm", cpu, wall,
        qPrintable(megabytes(book.rendererBytes)));
    for (const QString& name : WAYS) {
        const Way& way = book.ways[name];
        if (withBaseline)
            std::printf("%-22s %12.0f %12.0f %14s %9.2fx %14.0f %14.0f\n",
                qPrintable(name + " (earlier)"), Bench::median(way.baselineCpu),
                Bench::median(way.baselineWall),
                qPrintable(megabytes(Bench::median(way.baselinePeak))),
                Bench::median(way.baselineCpu) / cpu, Bench::median(way.baselineGap),
                Bench::median(way.baselineEndGap));
        std::printf("%-22s %12.0f %12.0f %14s %9.2fx %14.0f %14.0f\n", qPrintable(name + " (now)"),
            Bench::median(way.cpu), Bench::median(way.wall),
            qPrintable(megabytes(Bench::median(way.peak))), Bench::median(way.cpu) / cpu,
            Bench::median(way.gap), Bench::median(way.endGap));
    }
}

// Each page and thumbnail file kept against convert's of the same pixels.
bool judgeFiles(const Book& book, const QString& work)
{
    const QDir kept(book.keptPages);
    const QStringList pages = kept.entryList({ "page-????.jpg" }, QDir::Files, QDir::Name);
    bool all = !pages.isEmpty();
    for (const bool thumbnails : { false, true }) {
        qint64 ours = 0;
        qint64 theirs = 0;
        double least = 1e9;
        double most = 0;
        int grey = 0;
        for (const QString& page : pages) {
            const QString file = thumbnails ? QFileUtils::getThumbFileName(kept.filePath(page))
                                            : kept.filePath(page);
            const qint64 bytes = QFileInfo(file).size();
            const qint64 convert = Bench::convertJpegBytes(file, work);
            if (convert <= 0)
                return false;
            ours += bytes;
            theirs += convert;
            least = qMin(least, double(bytes) / convert);
            most = qMax(most, double(bytes) / convert);
            grey += Bench::isGreyJpeg(file) ? 1 : 0;
        }
        const QString what = book.name + (thumbnails ? ": thumbnails" : ": pages");
        std::printf("%s: %lld bytes, convert %lld of the same pixels (%.2fx); %d of %d in grey "
                    "levels\n",
            qPrintable(what), ours, theirs, double(ours) / qMax<qint64>(1, theirs), grey,
            int(pages.size()));
        all &= Bench::judge(what + ": each file within 10 % of what convert writes of its pixels",
            least >= 0.9 && most <= 1.1, QString::asprintf("%.2fx to %.2fx", least, most));
        if (book.name == QLatin1String("text"))
            all &= Bench::judge(what + ": stored in grey levels", grey == pages.size(),
                QStringLiteral("%1 of %2").arg(grey).arg(pages.size()));
    }
    return all;
}

bool judgeBook(const Book& book)
{
    const double cpu = Bench::median(book.rendererCpu);
    const double wall = Bench::median(book.rendererWall);
    bool all = true;
    for (const QString& name : WAYS) {
        const Way& way = book.ways[name];
        const QString goal = book.name + ", " + name;
        const double cpuRatio = Bench::median(way.cpu) / cpu;
        const double wallRatio = Bench::median(way.wall) / wall;
        const double peak = Bench::median(way.peak);
        const int expected = name == QLatin1String("wizard") ? book.pages - 1 : book.pages;
        all &= Bench::judge(
            goal + QString::asprintf(": CPU time at most %gx pdftoppm's", book.cpuGoal),
            cpuRatio <= book.cpuGoal, QString::asprintf("%.2fx", cpuRatio));
        all &= Bench::judge(goal + ": wall time at most 1.5x pdftoppm's", wallRatio <= 1.5,
            QString::asprintf("%.2fx", wallRatio));
        all &= Bench::judge(goal + ": the temporary folder never holds half the rendered pages",
            peak <= book.rendererBytes / 2,
            megabytes(peak) + " of " + megabytes(book.rendererBytes));
        all &= Bench::judge(goal
                + QString::asprintf(
                    ": the window never frozen for more than %.0f ms", GUI_GAP_GOAL_MS),
            Bench::median(way.gap) <= GUI_GAP_GOAL_MS,
            QString::asprintf("%.0f ms", Bench::median(way.gap)));
        all &= Bench::judge(goal + ": nothing left in the temporary folder",
            way.last.figures.value("left") == 0,
            megabytes(way.last.figures.value("left")) + " left");
        all &= Bench::judge(goal + ": every page made and saved",
            way.last.figures.value("pages") == expected
                && way.last.figures.value("saved") == expected,
            QStringLiteral("%1 made, %2 saved of %3")
                .arg(way.last.figures.value("pages"))
                .arg(way.last.figures.value("saved"))
                .arg(expected));
    }
    return all;
}

int driver(
    int rounds, const QString& baseline, const QString& given, int pages, const QStringList& kinds)
{
    QTemporaryDir work;
    QList<Book> books;
    if (given.isEmpty()) {
        Book pictures;
        pictures.name = QStringLiteral("picture book");
        pictures.pdf = work.filePath("The Little Fox.pdf");
        pictures.cpuGoal = PICTURES_CPU_GOAL;
        Book text;
        text.name = QStringLiteral("text");
        text.pdf = work.filePath("The Long Road.pdf");
        text.cpuGoal = TEXT_CPU_GOAL;
        if (!Bench::writePictureBookPdf(pictures.pdf, pages)
            || !Bench::writeTextBookPdf(text.pdf, pages))
            return 1;
        if (kinds.contains(QLatin1String("pictures")))
            books << pictures;
        if (kinds.contains(QLatin1String("text")))
            books << text;
    } else {
        Book book;
        book.name = QFileInfo(given).fileName();
        book.pdf = QFileInfo(given).absoluteFilePath();
        books << book;
    }
    const QString homes = work.filePath("homes");
    QDir().mkpath(homes);
    for (int round = 0; round < rounds; ++round) {
        for (Book& book : books) {
            if (!runRound(book, baseline, homes, work.path()))
                return 1;
        }
        std::printf("round %d of %d done\n", round + 1, rounds);
        std::fflush(stdout);
    }
    for (const Book& book : books)
        printTable(book, rounds, !baseline.isEmpty());
    std::printf("\n");
    bool all = true;
    for (const Book& book : books)
        all &= judgeBook(book);
    for (const Book& book : books)
        all &= judgeFiles(book, work.path());
    return all ? 0 : 1;
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    const int childAt = arguments.indexOf("--child");
    if (childAt > 0 && childAt + 1 < arguments.size())
        return child(arguments.at(childAt + 1), arguments.value(arguments.indexOf("--pdf") + 1),
            Bench::argument(arguments, "--keep-pages"));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "3" });
    parser.addOption({ "baseline", "The same benchmark built from earlier code.", "program" });
    parser.addOption({ "baseline-commit", "Builds the baseline for that commit.", "commit" });
    parser.addOption({ "pdf", "A PDF to import instead of the one made at the start.", "file" });
    parser.addOption({ "pages", "The pages of each PDF made at the start.", "count",
        QString::number(PDF_PAGES) });
    parser.addOption({ "books", "Which PDFs to make at the start.", "pictures,text",
        QStringLiteral("pictures,text") });
    parser.addOption(
        { "make", "Writes the text PDF of --pages pages to the file, and ends.", "file" });
    parser.process(arguments);
    if (parser.isSet("make"))
        return Bench::writeTextBookPdf(parser.value("make"), qMax(2, parser.value("pages").toInt()))
            ? 0
            : 1;
    QString baseline;
    if (!Bench::baselineProgram(
            parser.value("baseline"), parser.value("baseline-commit"), &baseline))
        return 2;
    return driver(qMax(1, parser.value("rounds").toInt()), baseline, parser.value("pdf"),
        qMax(2, parser.value("pages").toInt()), parser.value("books").split(QLatin1Char(',')));
}
