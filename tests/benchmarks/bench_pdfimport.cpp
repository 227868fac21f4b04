// Benchmark, not part of the test run: importing a 36-page PDF into a portrait children's book,
// in the two ways the program offers, against the PDF renderer alone on the same file
// ("pdftoppm -r 300 book.pdf ./", the command line the import runs):
// - "wizard": a new book made from the PDF in the children's book wizard (the first page
//   becomes the cover, the others the book's pages);
// - "add": the PDF's pages added to an empty children's book by the page manager.
// The PDF is made at the start of the run: letter-size pages, each a painted picture with a
// line of text, as a picture book's printer file has them.
//
// Each round runs each import in a fresh process of this program (with --baseline, the same
// program built from an earlier state of the code takes its turn after it) and the renderer,
// one after another. The import's own process measures its CPU time (the renderer's included)
// and its wall time, from the choice of the file to the pages in the saved book; the temporary
// folder of each process is a private one, whose size is sampled every 10 ms. Figures are the
// medians of the rounds.
//
// Goals, each printed with "holds" or "falls short" (exit 1 when one falls short), for each
// way: CPU time at most 3 times the renderer's; wall time at most 1.5 times the renderer's;
// the temporary folder never holds half of what the renderer writes, and nothing is left in it
// when the import has ended; every page made and saved in the book.
//
//     bench_pdfimport [--rounds 3] [--baseline path/to/earlier/bench_pdfimport]
//                     [--pdf a.pdf]
//
// --pdf imports the given PDF (of any number of pages) instead of the one made at the start.

#include "benchmarks/BenchmarkSupport.h"
#include "common/DialogAnswerer.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/PageManagerFixture.h"
#include "mainwindow/WQLineEdit.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

using namespace Velbin;

Q_DECLARE_METATYPE(Velbin::BookMetadata)

namespace {

const int PDF_PAGES = 36;
const QString PDFTOPPM = QStringLiteral("/usr/bin/pdftoppm");
const QStringList WAYS { QStringLiteral("wizard"), QStringLiteral("add") };

int savedPages(const QString& folder)
{
    QFile opf(QDir(folder).filePath("content.opf"));
    if (!opf.open(QIODevice::ReadOnly))
        return 0;
    return opf.readAll().count("<itemref");
}

// ---- A child: one import ----

// Its home is made in the folder given with --homes (BenchmarkMain.cpp).
int child(const QString& way, const QString& pdf)
{
    qRegisterMetaType<BookMetadata>();
    PageManagerFixture::Manager desk;
    const QString folder = QDir::home().filePath("The Little Fox");
    std::unique_ptr<NewKidsbookWizard> wizard;
    if (way == QLatin1String("wizard")) {
        wizard.reset(new NewKidsbookWizard);
        QObject::connect(wizard.get(), &NewKidsbookWizard::multiPagePdfImported,
            desk.controller.get(), &BookController::handleMultiPagePdfImport);
        wizard->show();
        wizard->next();
        KidsBookDetailsPage* details = wizard->detailsPage();
        QTest::keyClicks(details->titleField(), "The Little Fox");
        QTest::keyClicks(details->authorField(), "Ada");
        details->setFolderPath(folder);
        wizard->next();
        wizard->orientationPage()->portraitButton()->click();
        wizard->next();
    } else if (!desk.open(Bench::kidsBook(), folder, QStringList())) {
        return 1;
    }

    const double cpuBefore = Bench::processCpuMs() + Bench::childrenCpuMs();
    QElapsedTimer clock;
    clock.start();
    if (wizard) {
        QSignalSpy added(desk.dock.get(), &BookManagerDock::addingFinished);
        DialogAnswerer answers({ DialogAnswerer::choose(pdf) });
        wizard->coverPage()->chooseButton()->click();
        // The book's pages are added from the event loop.
        if (!QTest::qWaitFor([&added] { return added.count() > 0; }, 600000))
            return 1;
    } else {
        desk.addPages(false, { pdf }, INSERT_AT_END);
    }
    if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 600000))
        return 1;
    // The controller lets the wizard go once the book is made.
    wizard.reset();
    Bench::report("cpu", Bench::processCpuMs() + Bench::childrenCpuMs() - cpuBefore);
    Bench::report("wall", double(clock.nsecsElapsed()) / 1e6);
    FixedLayoutBook* book = desk.controller->getBook();
    Bench::report("pages", book ? book->getPageCount() : 0);
    Bench::report("saved", savedPages(folder));
    Bench::report("left", Bench::folderBytes(QDir::tempPath()));
    return 0;
}

// ---- The driver ----

struct Way
{
    QList<double> cpu;
    QList<double> wall;
    QList<double> peak;
    QList<double> baselineCpu;
    QList<double> baselineWall;
    QList<double> baselinePeak;
    Bench::Run last;
    Bench::Run lastBaseline;
};

// A run of the program in a private temporary folder, watched.
Bench::Run runImport(const QString& program, const QString& way, const QString& pdf,
    const QString& homes, const QString& temporary)
{
    QDir(temporary).removeRecursively();
    QDir().mkpath(temporary);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    Bench::Run run = Bench::run(program, { "--child", way, "--pdf", pdf, "--homes", homes },
        environment, QString(), temporary);
    QDir(temporary).removeRecursively();
    return run;
}

QString megabytes(double bytes)
{
    return QString::number(bytes / 1e6, 'f', 0) + " MB";
}

int driver(int rounds, const QString& baseline, const QString& given)
{
    QTemporaryDir work;
    const QString pdf = given.isEmpty() ? work.filePath("The Little Fox.pdf")
                                        : QFileInfo(given).absoluteFilePath();
    if (given.isEmpty() && !Bench::writePictureBookPdf(pdf, PDF_PAGES))
        return 1;
    const QString self = QCoreApplication::applicationFilePath();
    const QString homes = work.filePath("homes");
    const QString temporary = work.filePath("tmp");
    QDir().mkpath(homes);
    QMap<QString, Way> ways;
    QList<double> rendererCpu;
    QList<double> rendererWall;
    double rendererBytes = 0;
    int pages = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const QString& name : WAYS) {
            Way& way = ways[name];
            way.last = runImport(self, name, pdf, homes, temporary);
            if (!way.last.ok)
                return 1;
            way.cpu << way.last.figures.value("cpu");
            way.wall << way.last.figures.value("wall");
            way.peak << way.last.peakBytes;
            if (!baseline.isEmpty()) {
                way.lastBaseline = runImport(baseline, name, pdf, homes, temporary);
                if (!way.lastBaseline.ok)
                    return 1;
                way.baselineCpu << way.lastBaseline.figures.value("cpu");
                way.baselineWall << way.lastBaseline.figures.value("wall");
                way.baselinePeak << way.lastBaseline.peakBytes;
            }
        }
        const QString output = work.filePath("renderer");
        QDir(output).removeRecursively();
        QDir().mkpath(output);
        const Bench::Run renderer = Bench::run(PDFTOPPM, { "-r", "300", pdf, "./" },
            QProcessEnvironment::systemEnvironment(), output, output);
        if (!renderer.ok)
            return 1;
        rendererCpu << renderer.cpuMs;
        rendererWall << renderer.wallMs;
        rendererBytes = Bench::folderBytes(output);
        pages = QDir(output).entryList({ "*.ppm" }, QDir::Files).size();
        QDir(output).removeRecursively();
        std::printf("round %d of %d done\n", round + 1, rounds);
        std::fflush(stdout);
    }

    const double cpu = Bench::median(rendererCpu);
    const double wall = Bench::median(rendererWall);
    std::printf("\nPDF: %d pages, %lld bytes. Medians of %d rounds:\n", pages,
        qint64(QFileInfo(pdf).size()), rounds);
    std::printf("%-22s %12s %12s %14s\n", "", "CPU (ms)", "wall (ms)", "peak temp");
    std::printf(
        "%-22s %12.0f %12.0f %14s\n", "pdftoppm", cpu, wall, qPrintable(megabytes(rendererBytes)));
    for (const QString& name : WAYS) {
        const Way& way = ways[name];
        if (!baseline.isEmpty())
            std::printf("%-22s %12.0f %12.0f %14s\n", qPrintable(name + " (earlier)"),
                Bench::median(way.baselineCpu), Bench::median(way.baselineWall),
                qPrintable(megabytes(Bench::median(way.baselinePeak))));
        std::printf("%-22s %12.0f %12.0f %14s\n", qPrintable(name + " (now)"),
            Bench::median(way.cpu), Bench::median(way.wall),
            qPrintable(megabytes(Bench::median(way.peak))));
    }
    std::printf("\n");

    bool all = true;
    for (const QString& name : WAYS) {
        const Way& way = ways[name];
        const double cpuRatio = Bench::median(way.cpu) / cpu;
        const double wallRatio = Bench::median(way.wall) / wall;
        const double peak = Bench::median(way.peak);
        const int expected = name == QLatin1String("wizard") ? pages - 1 : pages;
        all &= Bench::judge(name + ": CPU time at most 3x pdftoppm's", cpuRatio <= 3,
            QString::asprintf("%.2fx", cpuRatio));
        all &= Bench::judge(name + ": wall time at most 1.5x pdftoppm's", wallRatio <= 1.5,
            QString::asprintf("%.2fx", wallRatio));
        all &= Bench::judge(name + ": the temporary folder never holds half the rendered pages",
            peak <= rendererBytes / 2, megabytes(peak) + " of " + megabytes(rendererBytes));
        all &= Bench::judge(name + ": nothing left in the temporary folder",
            way.last.figures.value("left") == 0,
            megabytes(way.last.figures.value("left")) + " left");
        all &= Bench::judge(name + ": every page made and saved",
            way.last.figures.value("pages") == expected
                && way.last.figures.value("saved") == expected,
            QStringLiteral("%1 made, %2 saved of %3")
                .arg(way.last.figures.value("pages"))
                .arg(way.last.figures.value("saved"))
                .arg(expected));
    }
    return all ? 0 : 1;
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    const int childAt = arguments.indexOf("--child");
    if (childAt > 0 && childAt + 1 < arguments.size())
        return child(arguments.at(childAt + 1), arguments.value(arguments.indexOf("--pdf") + 1));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "3" });
    parser.addOption({ "baseline", "The same benchmark built from earlier code.", "program" });
    parser.addOption({ "pdf", "A PDF to import instead of the one made at the start.", "file" });
    parser.process(arguments);
    return driver(
        qMax(1, parser.value("rounds").toInt()), parser.value("baseline"), parser.value("pdf"));
}
