// Benchmark, not part of the test run: how long the real main window does not answer while the
// author changes the page list, with the page list shown (the icon view, scrolled to the pages
// that change) and painted as it is on screen. The main window of the program is shown (on the
// offscreen platform unless QT_QPA_PLATFORM names another, an X server under Xvfb say), a
// book is opened in it as the author opens one, the page manager's own operation is chosen,
// and a timer on the GUI thread every 10 ms notes the longest gap between its ticks (the
// window is frozen that long) from the choice to the list that shows every page on screen
// with its thumbnail, the pictures prepared and no dialog up. The cases:
// - in a children's book of two-page spreads (50 and 100 spreads, a painting of 1000 x 1600 as
//   a PNG file on each side, so that its thumbnail file is a PNG file 1,000 pixels high, and a
//   text box on each side, the book saved): the left side of the first page
//   deleted, its right side deleted, the left side deleted in a book whose last spread has
//   its left side only (the deletion leaves it empty and removes it), three pictures added
//   between the two sides of the first page, a blank page added there (an odd number of
//   sides: every later side moves);
// - Delete Page of the middle page of a children's book of 2,000 pages;
// - Add Pages of 100 pictures (1920 x 1200 photographs) to an empty children's book;
// - the 100 pages of a novel's PDF added to an empty children's book.
// Each run is a fresh process of this program on a fresh copy of the book (with --baseline,
// the same program built from earlier code takes its turn after it, on a copy of its own), and
// the machine's load (the last minute's, /proc/loadavg) is noted before each. Figures are the
// medians of the rounds, with each round's gap and load, and the longest gap after the
// operation told its end (the list made again and painted, the thumbnails made: "at end").
// Goal, printed with "holds" or "falls short" (exit 1 when one falls short): the window never
// frozen for more than 100 ms.
//
//     bench_windowstall [--rounds 3] [--cases spreads50,delete2000,...]
//                       [--baseline path/to/earlier/bench_windowstall]
//
// The cases are named left50, right50, emptied50, pictures50, blank50 (and the same with 100),
// delete2000, add100 and pdf100. --make writes the book of 50 spreads alone into the folder,
// so that the program can be tried on it by hand:
//
//     bench_windowstall --make folder [--spreads 50]

#include "benchmarks/BenchmarkSupport.h"
#include "common/DialogAnswerer.h"
#include "common/SignalWaiter.h"
#include "designview/TabManager.h"
#include "integration/KidsFixture.h"
#include "mainwindow/AddPageDialog.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageManagerFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItem>

#include <climits>
#include <cstdio>
#include <memory>

using namespace Velbin;

namespace {

const double GUI_GAP_GOAL_MS = 100;
const int WAIT_MS = 600000;
// Where the text boxes of the two sides stand on a canvas 1200 pixels wide.
const int LEFT_BOX = 100;
const int RIGHT_BOX = 700;
const QSize SIDE_PICTURE(1000, 1600);
const QSize ADDED_PICTURE(1920, 1200);
const int ADDED_PICTURES = 100;
const int PDF_PAGES = 100;
const int LARGE_BOOK = 2000;

// A case: what the book is, and what the author does to it.
struct Case
{
    QString name;
    QString book;
    QString what;
};

const QList<Case> CASES {
    { "left50", "spreads50", "Delete Page, left side, in a book of 50 spreads" },
    { "right50", "spreads50", "Delete Page, right side, in a book of 50 spreads" },
    { "emptied50", "emptied50", "Delete Page, left side, emptying the last of 50 spreads" },
    { "pictures50", "spreads50", "3 pictures added between the sides, 50 spreads" },
    { "blank50", "spreads50", "a blank page added between the sides, 50 spreads" },
    { "left100", "spreads100", "Delete Page, left side, in a book of 100 spreads" },
    { "right100", "spreads100", "Delete Page, right side, in a book of 100 spreads" },
    { "emptied100", "emptied100", "Delete Page, left side, emptying the last of 100 spreads" },
    { "pictures100", "spreads100", "3 pictures added between the sides, 100 spreads" },
    { "blank100", "spreads100", "a blank page added between the sides, 100 spreads" },
    { "delete2000", "pages2000", "Delete Page in the middle of a book of 2,000 pages" },
    { "add100", "empty", "Add Pages of 100 pictures to an empty book" },
    { "pdf100", "empty", "the 100 pages of a text PDF added to an empty book" },
};

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().split(' ').value(0).toDouble();
}

// ---- The books, made once by the driver ----

// Photographs as JPEG files, or paintings as PNG files.
QStringList writePictures(
    const QString& folder, int count, const QSize& size, int distinct, bool paintings = false)
{
    QDir().mkpath(folder);
    QStringList pictures;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("p%1.%2")
                                                       .arg(i + 1, 3, 10, QLatin1Char('0'))
                                                       .arg(paintings ? "png" : "jpg"));
        if (i < distinct) {
            const QImage picture
                = paintings ? Bench::smoothArtwork(size, i + 1) : Bench::photoArtwork(size, i + 1);
            if (!picture.save(path))
                return QStringList();
        } else if (!QFile::copy(pictures.at(i % distinct), path)) {
            return QStringList();
        }
        pictures << path;
    }
    return pictures;
}

// A saved children's book of two-page spreads with a text box on each side; with emptied, its
// last spread has its left side only. Its package path.
QString spreadBook(const QString& folder, int spreads, bool emptied)
{
    PageManagerFixture::Manager desk;
    const QStringList pictures
        = writePictures(folder + "-art", 2 * spreads - (emptied ? 1 : 0), SIDE_PICTURE, 12, true);
    FixedLayoutBook* book = desk.open(
        PageManagerFixture::metadata(KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
        folder, pictures);
    if (!book || book->getPageCount() != spreads)
        return QString();
    for (int i = 0; i < spreads; ++i) {
        const QString n = QString::number(i + 1);
        QStringList boxes { KidsFixture::box(LEFT_BOX, "L" + n) };
        if (!emptied || i + 1 < spreads)
            boxes << KidsFixture::box(RIGHT_BOX, "R" + n);
        static_cast<KidsBookPage*>(book->getPage(unsigned(i)))
            ->setHTMLBody(KidsFixture::spreadBody(boxes));
    }
    if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS))
        return QString();
    book->setBookDirty();
    desk.controller->saveBook(false, BookController::SAVE_CHANGES);
    return book->isBookDirty() ? QString() : book->getOPFFilePath();
}

// The books and the files to add, in the folder: each book's package path by its name, and
// the files under "pictures", "between" and "pdf".
QMap<QString, QString> makeBooks(const QString& folder, const QSet<QString>& wanted)
{
    QMap<QString, QString> made;
    const auto need = [&wanted](const QString& book) { return wanted.contains(book); };
    for (const int spreads : { 50, 100 }) {
        for (const bool emptied : { false, true }) {
            const QString name
                = QStringLiteral("%1%2").arg(emptied ? "emptied" : "spreads").arg(spreads);
            if (!need(name))
                continue;
            made[name] = spreadBook(QDir(folder).filePath(name), spreads, emptied);
            if (made[name].isEmpty())
                return {};
            std::printf("book %s made\n", qPrintable(name));
            std::fflush(stdout);
        }
    }
    if (need("pages2000")) {
        QStringList flat;
        for (int i = 0; i < 4; ++i) {
            flat << QDir(folder).filePath(QStringLiteral("flat-%1.jpg").arg(i));
            if (!Bench::flatArtwork(QSize(960, 600), i + 1).save(flat.last()))
                return {};
        }
        made["pages2000"]
            = Bench::savedPictureBook(QDir(folder).filePath("pages2000"), flat, LARGE_BOOK);
        if (made["pages2000"].isEmpty())
            return {};
        std::printf("book pages2000 made\n");
        std::fflush(stdout);
    }
    QDir().mkpath(QDir(folder).filePath("pdf"));
    if (writePictures(QDir(folder).filePath("pictures"), ADDED_PICTURES, ADDED_PICTURE, 10)
            .isEmpty()
        || writePictures(QDir(folder).filePath("between"), 3, SIDE_PICTURE, 3, true).isEmpty()
        || !Bench::writeTextBookPdf(QDir(folder).filePath("pdf/novel.pdf"), PDF_PAGES))
        return {};
    made["empty"] = QString();
    return made;
}

// ---- A child: one case in the main window ----

FileBrowserTree* pageList()
{
    return MainWindow::self()->getBookManager()->findChild<FileBrowserTree*>();
}

// The page cells of the list on screen.
int cellsOnScreen()
{
    FileBrowserTree* tree = pageList();
    QTreeWidgetItem* bookRow = tree ? tree->topLevelItem(0) : nullptr;
    int cells = 0;
    for (int row = 0; bookRow && row < bookRow->childCount(); ++row) {
        QTreeWidgetItem* item = bookRow->child(row);
        if (!tree->visualItemRect(item).intersects(tree->viewport()->rect()))
            continue;
        for (int column = 0; column < 2; ++column)
            cells += FileBrowserTree::pageOf(item, column) ? 1 : 0;
    }
    return cells;
}

// Every page on screen in the list shows its thumbnail, no picture is being prepared and no
// dialog is up: what the author sees is finished.
bool settled()
{
    if (QApplication::activeModalWidget() || ScaleImageThread::isProcessing())
        return false;
    FileBrowserTree* tree = pageList();
    QTreeWidgetItem* bookRow = tree ? tree->topLevelItem(0) : nullptr;
    if (!bookRow)
        return true;
    const QRect screen = tree->viewport()->rect();
    for (int row = 0; row < bookRow->childCount(); ++row) {
        QTreeWidgetItem* item = bookRow->child(row);
        for (int column = 0; column < 2; ++column) {
            Page* page = FileBrowserTree::pageOf(item, column);
            if (!page || !tree->visualItemRect(item).intersects(screen))
                continue;
            // A row is made with a plain page, and shows it until its thumbnail is there.
            if (tree->pageIcon(page).cacheKey() == item->icon(column).cacheKey())
                return false;
        }
    }
    return true;
}

bool waitUntilSettled()
{
    return SignalWaiter::waitUntil(settled, WAIT_MS);
}

// The page's row current and on screen, as the author's click leaves it.
void selectPage(int index)
{
    FileBrowserTree* tree = pageList();
    Page* page = MainWindow::self()->getBookController()->getBook()->getPage(unsigned(index));
    QTreeWidgetItem* bookRow = tree->topLevelItem(0);
    for (int row = 0; bookRow && row < bookRow->childCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            if (FileBrowserTree::pageOf(bookRow->child(row), column) == page) {
                tree->setCurrentItem(
                    bookRow->child(row), column, QItemSelectionModel::ClearAndSelect);
                tree->scrollToItem(bookRow->child(row), QAbstractItemView::PositionAtTop);
                return;
            }
        }
    }
}

// Answers the question where the new pages go: between the sides of the first page.
DialogAnswerer::Answer betweenTheSidesOfPageOne()
{
    return DialogAnswerer::Answer("AddPageDialog", [](QWidget* widget) {
        auto* dialog = static_cast<AddPageDialog*>(widget);
        auto* position = dialog->findChild<QComboBox*>("cmbPosition");
        for (int i = 0; i < position->count(); ++i) {
            position->setCurrentIndex(i);
            if (dialog->getPageInsertPosition() == INSERT_BETWEEN_SIDES)
                break;
        }
        dialog->findChild<QComboBox*>("cmbPageNumber")->setCurrentIndex(0);
        dialog->accept();
    });
}

int child(const Case& which, const QString& opf, const QString& files)
{
    // The notices an author has turned off long ago.
    QSettings().setValue(QStringLiteral("dontshow.congrat1"), true);
    MainWindow* window = MainWindow::self();
    // A common screen's size, the window filling it.
    window->resize(1920, 1080);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    BookController* controller = window->getBookController();
    if (opf.isEmpty()) {
        // The page manager offers to add pages to an empty book at once: not now.
        DialogAnswerer answerer({ DialogAnswerer::reject() });
        controller->newBook(Bench::kidsBook(false), QDir::home().filePath("book"));
        if (!controller->getBook())
            return 1;
    } else {
        controller->openBookAction(opf);
        if (!controller->getBook()
            || !SignalWaiter::waitUntil(
                [window] {
                    return window->getTabManager() && window->getTabManager()->getActivePage();
                },
                WAIT_MS))
            return 1;
    }
    BookManagerDock* dock = window->getBookManager();
    FileBrowserTree* tree = pageList();
    int paints = 0;
    struct PaintCounter : QObject
    {
        int* count;
        explicit PaintCounter(int* count)
            : count(count)
        { }
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    tree->viewport()->installEventFilter(&counter);
    FixedLayoutBook* book = controller->getBook();
    const int pages = book->getPageCount();
    selectPage(which.name == "delete2000" ? pages / 2 : 0);
    if (!waitUntilSettled())
        return 1;

    QStringList added;
    if (which.name.startsWith("pictures"))
        added = QDir(files + "/between").entryList({ "*.png" }, QDir::Files);
    else if (which.name == "add100")
        added = QDir(files + "/pictures").entryList({ "*.jpg" }, QDir::Files);
    else if (which.name == "pdf100")
        added = QStringList { "novel.pdf" };
    const QString addedFolder = files
        + (which.name.startsWith("pictures") ? "/between"
                : which.name == "add100"     ? "/pictures"
                                             : "/pdf");
    for (QString& file : added)
        file = QDir(addedFolder).filePath(file);

    QSignalSpy sidesChanged(dock, &BookManagerDock::sidesChanged);
    QSignalSpy pagesDeleted(dock, &BookManagerDock::pagesDeleted);
    QSignalSpy addingFinished(dock, &BookManagerDock::addingFinished);
    const bool between = which.name.startsWith("pictures") || which.name.startsWith("blank");
    std::unique_ptr<DialogAnswerer> answers;
    if (between)
        answers = std::make_unique<DialogAnswerer>(
            QList<DialogAnswerer::Answer> { betweenTheSidesOfPageOne() }, WAIT_MS);
    paints = 0;
    const double cpuBefore = Bench::processCpuMs() + Bench::childrenCpuMs();
    Bench::GuiGapProbe probe;
    QElapsedTimer clock;
    clock.start();
    probe.start();
    QSignalSpy* end = &sidesChanged;
    if (which.name.startsWith("left") || which.name.startsWith("emptied")) {
        QMetaObject::invokeMethod(
            dock, "deletePageFromSpread", Qt::QueuedConnection, Q_ARG(int, int(LEFT_PAGE)));
    } else if (which.name.startsWith("right")) {
        QMetaObject::invokeMethod(
            dock, "deletePageFromSpread", Qt::QueuedConnection, Q_ARG(int, int(RIGHT_PAGE)));
    } else if (which.name.startsWith("blank")) {
        QMetaObject::invokeMethod(dock, "insertBlankPage", Qt::QueuedConnection);
    } else if (which.name == "delete2000") {
        end = &pagesDeleted;
        QMetaObject::invokeMethod(dock, "deleteSelectedPage", Qt::QueuedConnection);
    } else {
        end = &addingFinished;
        QTimer::singleShot(0, dock, [dock, &added] {
            QMetaObject::invokeMethod(dock, "addPages", Qt::DirectConnection, Q_ARG(bool, false),
                Q_ARG(QStringList*, &added), Q_ARG(Velbin::PAGE_INSERT_POSITION, INSERT_AT_END));
        });
    }
    if (end->isEmpty() && !end->wait(WAIT_MS))
        return 1;
    probe.mark();
    if (!waitUntilSettled())
        return 1;
    probe.stop();
    Bench::report("cpu", Bench::processCpuMs() + Bench::childrenCpuMs() - cpuBefore);
    Bench::report("wall", double(clock.nsecsElapsed()) / 1e6);
    Bench::report("gap", probe.largestGap());
    Bench::report("endgap", probe.largestGapAfterMark());
    Bench::report("paints", paints);
    Bench::report("shown", cellsOnScreen());
    Bench::report("pages", controller->getBook()->getPageCount());
    return 0;
}

// ---- The driver ----

struct Figures
{
    QList<double> gap;
    QList<double> endGap;
    QList<double> pages;
    QList<double> shown;
    QList<double> wall;
    QList<double> cpu;
    QList<double> load;
    int paints = 0;

    bool add(const Bench::Run& run, double loadBefore)
    {
        if (!run.ok)
            return false;
        gap << run.figures.value("gap");
        endGap << run.figures.value("endgap");
        pages << run.figures.value("pages");
        shown << run.figures.value("shown");
        wall << run.figures.value("wall");
        cpu << run.figures.value("cpu");
        load << loadBefore;
        paints = qMin(paints == 0 ? INT_MAX : paints, int(run.figures.value("paints")));
        return true;
    }

    void print(const QString& name) const
    {
        std::printf("  %-8s %9.0f %9.0f %9.0f %9.0f %6.0f %6.0f  ", qPrintable(name),
            Bench::median(gap), Bench::median(endGap), Bench::median(wall), Bench::median(cpu),
            Bench::median(pages), Bench::median(shown));
        for (int i = 0; i < gap.size(); ++i)
            std::printf(" %.0f@%.1f", gap.at(i), load.at(i));
        std::printf("%s\n", paints > 0 ? "" : "  (the list was not painted)");
    }
};

// A copy of the book's folder for one run to change: its package's path (empty for no book).
QString copyOfBook(const QString& opf, const QString& copy)
{
    QDir(copy).removeRecursively();
    if (opf.isEmpty())
        return QString();
    const QString folder = QFileInfo(opf).absolutePath();
    if (QProcess::execute(QStringLiteral("cp"), { QStringLiteral("-a"), folder, copy }) != 0)
        return QString();
    return QDir(copy).filePath(QFileInfo(opf).fileName());
}

int driver(int rounds, const QStringList& names, const QString& baseline)
{
    QList<Case> cases;
    QSet<QString> books;
    for (const Case& one : CASES) {
        if (names.isEmpty() || names.contains(one.name)) {
            cases << one;
            books << one.book;
        }
    }
    if (cases.isEmpty())
        return 2;
    QTemporaryDir work;
    const QString homes = work.filePath("homes");
    QDir().mkpath(homes);
    const QString files = work.filePath("files");
    const QMap<QString, QString> made = makeBooks(files, books);
    if (made.isEmpty())
        return 2;
    QMap<QString, Figures> now;
    QMap<QString, Figures> earlier;
    const QString copy = work.filePath("copy");
    const auto runCase = [&](const QString& program, const Case& one, Figures& figures) {
        const QStringList arguments { "--child", one.name, "--homes", homes, "--files", files,
            "--book", copyOfBook(made.value(one.book), copy) };
        const double load = loadAverage();
        return figures.add(Bench::run(program, arguments), load);
    };
    for (int round = 0; round < rounds; ++round) {
        for (const Case& one : cases) {
            if (!runCase(QCoreApplication::applicationFilePath(), one, now[one.name]))
                return 1;
            if (!baseline.isEmpty() && !runCase(baseline, one, earlier[one.name]))
                return 1;
        }
        std::printf("round %d of %d done\n", round + 1, rounds);
        std::fflush(stdout);
    }
    QDir(copy).removeRecursively();
    std::printf(
        "\nThe longest time the main window did not answer, its page list shown. Medians of "
        "%d rounds, then each round's gap (ms) @ the load before it:\n",
        rounds);
    std::printf("  %-8s %9s %9s %9s %9s %6s %6s\n", "", "gap (ms)", "at end", "wall (ms)",
        "CPU (ms)", "pages", "shown");
    for (const Case& one : cases) {
        std::printf("%s (%s)\n", qPrintable(one.what), qPrintable(one.name));
        if (!baseline.isEmpty())
            earlier[one.name].print("earlier");
        now[one.name].print("now");
    }
    std::printf("\n");
    bool all = true;
    for (const Case& one : cases) {
        const Figures& figures = now[one.name];
        const double gap = Bench::median(figures.gap);
        all &= Bench::judge(QString::asprintf("%s: the window never frozen for more than %.0f ms",
                                qPrintable(one.name), GUI_GAP_GOAL_MS),
            gap <= GUI_GAP_GOAL_MS && figures.paints > 0, QString::asprintf("%.0f ms", gap));
    }
    return all ? 0 : 1;
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "child", "Runs one case (the driver's own call).", "case" });
    parser.addOption({ "homes", "Where a child makes its home.", "folder" });
    parser.addOption({ "files", "The pictures and PDF a child adds.", "folder" });
    parser.addOption({ "book", "The package of the book a child opens.", "file" });
    parser.addOption({ "rounds", "Rounds to take the medians of.", "count", "3" });
    parser.addOption({ "cases", "The cases to run, by name, comma-separated.", "names" });
    parser.addOption({ "baseline", "The same benchmark built from earlier code.", "program" });
    parser.addOption({ "make", "Writes the book of spreads into the folder.", "folder" });
    parser.addOption({ "spreads", "The spreads of the book --make writes.", "count", "50" });
    parser.process(arguments);
    if (parser.isSet("make")) {
        const QString opf
            = spreadBook(parser.value("make"), qMax(2, parser.value("spreads").toInt()), false);
        std::printf("%s\n", opf.isEmpty() ? "the book could not be made" : qPrintable(opf));
        return opf.isEmpty() ? 1 : 0;
    }
    if (parser.isSet("child")) {
        for (const Case& one : CASES) {
            if (one.name == parser.value("child"))
                return child(one, parser.value("book"), parser.value("files"));
        }
        return 2;
    }
    const QStringList names = parser.value("cases").split(',', Qt::SkipEmptyParts);
    return driver(qMax(1, parser.value("rounds").toInt()), names, parser.value("baseline"));
}
