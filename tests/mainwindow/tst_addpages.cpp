// Adding pages through the page manager: images, PDF and TIFF files, the children's book
// rules, the insert position and the cutting path.

#include "PageManagerFixture.h"
#include "common/DialogAnswerer.h"
#include "common/FakePrograms.h"
#include "common/LogCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/TranslationScope.h"
#include "common/UnwrittenPipe.h"
#include "foundation/ImageUtils.h"
#include "foundation/ProgressHandler.h"
#include "integration/KidsFixture.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/ConfirmationDialog.h"
#include "mainwindow/FileBrowserTree.h"
#include "model/FixedLayoutBook.h"
#include "model/ImageElement.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/Page.h"
#include "package/BookController.h"
#include "runners/RunnerFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Velbin;
using PageManagerFixture::Manager;

namespace {
QString sideName(Page* page, PageSide side)
{
    const QString path = static_cast<KidsBookPage*>(page)->getImagePath(side);
    return path.isEmpty() ? QStringLiteral("-") : QFileInfo(path).completeBaseName();
}

// The sides of a children's spread book, "left,right" per page.
QStringList spreadSides(Manager& manager)
{
    QStringList sides;
    for (int i = 0; i < manager.controller->getBook()->getPageCount(); ++i)
        sides << sideName(manager.page(i), LEFT_PAGE) + QLatin1Char(',')
                + sideName(manager.page(i), RIGHT_PAGE);
    return sides;
}

// Accepts a warning after checking that it names the path.
DialogAnswerer::Answer warningNaming(const QString& path)
{
    return DialogAnswerer::Answer("ConfirmationDialog", [path](QWidget* dialog) {
        auto* warning = static_cast<ConfirmationDialog*>(dialog);
        if (!warning->text().contains(path.toHtmlEscaped()))
            qWarning("warning without the path: %s", qPrintable(warning->text()));
        else
            dialog->setProperty("named", true);
        warning->accept();
    });
}

QList<Page*> pagesOf(FixedLayoutBook* book)
{
    QList<Page*> pages;
    for (int i = 0; i < book->getPageCount(); ++i)
        pages << book->getPage(unsigned(i));
    return pages;
}

// Watches the progress dialogs that come up while it lives: each must be shown once, as a
// modal window of its own over the main window, centred on it, with a title bar and no close
// button, and stay until its owner closes it at the end of the work.
class ProgressDialogWatch : public QObject
{
public:
    explicit ProgressDialogWatch(QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~ProgressDialogWatch() override { qApp->removeEventFilter(this); }
    int dialogs() const { return m_shows.size(); }
    QStringList problems() const { return m_problems; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (!dialog)
            return false;
        if (event->type() == QEvent::Show)
            shown(dialog);
        else if (event->type() == QEvent::Hide
            && dialog->labelText() != QLatin1String("Cleaning up..."))
            m_problems << "hidden while showing " + dialog->labelText();
        return false;
    }

private:
    void shown(QProgressDialog* dialog)
    {
        if (++m_shows[dialog] > 1)
            m_problems << "shown again while showing " + dialog->labelText();
        // Placed by the dialog once the event has reached it.
        QMetaObject::invokeMethod(
            this,
            [this, dialog = QPointer<QProgressDialog>(dialog)] {
                if (dialog)
                    check(dialog);
            },
            Qt::QueuedConnection);
    }

    void check(QProgressDialog* dialog)
    {
        const Qt::WindowFlags flags = dialog->windowFlags();
        if (!dialog->isWindow() || dialog->parentWidget() != m_window || !dialog->isModal())
            m_problems << "not a modal window of the main window";
        if (!(flags & Qt::WindowTitleHint) || (flags & Qt::WindowCloseButtonHint))
            m_problems << "no title bar, or a close button";
        // The frame's share is the toolkit's guess for a window it has not framed yet.
        const QPoint offset = dialog->geometry().center() - m_window->geometry().center();
        if (offset.manhattanLength() > 60)
            m_problems << QStringLiteral("%1, %2 away from the window's centre")
                              .arg(offset.x())
                              .arg(offset.y());
    }

    QWidget* m_window;
    QMap<QProgressDialog*, int> m_shows;
    QStringList m_problems;
};
} // namespace

class AddPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void anEmptySpreadBookStartingRightLeavesTheFirstLeftSideEmpty()
    {
        Manager manager;
        BookMetadata record = PageManagerFixture::metadata(
            KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD);
        record.startSide = STARTSIDE_RIGHT;
        FixedLayoutBook* book = manager.open(record);
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), 0);
        QCOMPARE(manager.addPagesToBook(manager.pictures(3), false, 0), 4);
        QCOMPARE(spreadSides(manager), QStringList({ "-,p1", "p2,p3" }));
    }

    void threeImagesInsideASpreadBookCloseUpBehindThem()
    {
        // The sides move through the children's page editor.
        Manager manager;
        manager.open(PageManagerFixture::metadata(
                         KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
            manager.pictures(6));
        QCOMPARE(spreadSides(manager), QStringList({ "p1,p2", "p3,p4", "p5,p6" }));
        const QList<Page*> before = pagesOf(manager.controller->getBook());
        DialogAnswerer answers({ DialogAnswerer::Answer("AddPageDialog", [](QWidget* dialog) {
            dialog->findChild<QComboBox*>("cmbPosition")
                ->setCurrentText(QStringLiteral("After Page"));
            dialog->findChild<QComboBox*>("cmbPageNumber")->setCurrentText(QStringLiteral("2"));
            static_cast<QDialog*>(dialog)->accept();
        }) });
        manager.addPages(false, manager.pictures(3, QSize(500, 800), "n"), INSERT_AT_END);
        QVERIFY(answers.done());
        QCOMPARE(spreadSides(manager), QStringList({ "p1,p2", "p3,p4", "n1,n2", "n3,p5", "p6,-" }));
        // The pages that were there keep their places and objects.
        QCOMPARE(manager.page(0), before.at(0));
        QCOMPARE(manager.page(1), before.at(1));
    }

    void aSpreadPageWhoseRightImageFailedKeepsItsLeftOneAndNoOldSideIsLost()
    {
        Manager manager;
        FixedLayoutBook* book = manager.open(PageManagerFixture::metadata(KIDS_BOOK,
                                                 ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
            manager.pictures(4));
        QCOMPARE(spreadSides(manager), QStringList({ "p1,p2", "p3,p4" }));

        // A new page whose right image could not be prepared.
        const QStringList art = manager.pictures(2, QSize(500, 800), "f");
        auto* page = static_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 1));
        page->updateImagePath(LEFT_PAGE, art.at(0), QString(), QRect());
        page->updateImagePath(RIGHT_PAGE, art.at(1), QString(), QRect());
        QVERIFY(page->getLayout()->waitUntilScaled(RIGHT_PAGE, 20000));
        page->getLayout()->setScalingState(ImageElement::SCALE_FAILED, RIGHT_PAGE);
        bool kept = false;
        QVERIFY(QMetaObject::invokeMethod(manager.dock.get(), "postAddPageAction",
            Qt::DirectConnection, Q_RETURN_ARG(bool, kept), Q_ARG(Velbin::Page*, page)));
        QVERIFY(kept);
        QCOMPARE(spreadSides(manager), QStringList({ "p1,p2", "f1,-", "p3,p4" }));

        // A side count that does not match the new pages never takes a side of an old one.
        ProgressHandler handler;
        QVERIFY(QMetaObject::invokeMethod(manager.dock.get(), "fixPagesAfterInsertion",
            Qt::DirectConnection, Q_ARG(Velbin::KidsBook*, qobject_cast<KidsBook*>(book)),
            Q_ARG(Velbin::PAGE_INSERT_POSITION, INSERT_AFTER_PAGE), Q_ARG(int, 2), Q_ARG(int, 1),
            Q_ARG(ProgressHandler*, &handler)));
        QCOMPARE(spreadSides(manager), QStringList({ "p1,p2", "f1,-", "p3,p4" }));
    }

    void smallImagesAreRefusedInChildrensBooksOnly_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pages");
        QTest::newRow("children's book") << int(KIDS_BOOK) << 0;
        QTest::newRow("comic book") << int(COMIC_BOOK) << 1;
    }
    void smallImagesAreRefusedInChildrensBooksOnly()
    {
        QFETCH(int, type);
        QFETCH(int, pages);
        Manager manager;
        const QString small
            = PageManagerFixture::png(manager.path("art/small.png"), QSize(300, 300));
        QList<DialogAnswerer::Answer> steps;
        if (pages == 0)
            steps << warningNaming(small);
        DialogAnswerer answers(steps);
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(BookType(type)), { small });
        QVERIFY(answers.done());
        QCOMPARE(book->getPageCount(), pages);
    }

    void pdfAndTiffFilesAreConvertedWhateverTheSuffixCase()
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(1));
        const QString pdf = manager.path("in/text.PDF");
        QDir().mkpath(manager.path("in"));
        RunnerFixture::writePdf(pdf, { Qt::red, Qt::green, Qt::blue }, 100);
        const QString tiff = manager.path("in/scan.TIF");
        QCOMPARE(RunnerFixture::writeTiff(tiff, { Qt::yellow, Qt::magenta }, false), QString());
        const QString jpeg = manager.path("in/photo.jpeg");
        QImage(600, 800, QImage::Format_RGB32).save(jpeg, "JPEG");
        manager.addPages(false, { pdf, tiff, jpeg }, INSERT_AT_END);
        QCOMPARE(book->getPageCount(), 1 + 3 + 2 + 1);
        QVERIFY(RunnerFixture::isNear(
            RunnerFixture::centreColour(manager.page(2)->getImagePath()), Qt::green));
        QVERIFY(RunnerFixture::isNear(
            RunnerFixture::centreColour(manager.page(5)->getImagePath()), Qt::magenta));
    }

    void badInputIsReportedAndTheRestAdded()
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(2));
        const QList<Page*> before = pagesOf(book);
        FakeProgramFixture::FakePrograms fakes({ "pdftoppm" });
        FakeProgramFixture::Environment failing({ { "FAKEPROCESS_PDFTOPPM_EXIT_CODE", "1" } });
        const QString pdf = manager.path("in/a&b.pdf");
        QDir().mkpath(manager.path("in"));
        RunnerFixture::writePdf(pdf, { Qt::red });
        const QString missing = manager.path("in/gone<1>.png");
        const QString broken = manager.path("in/broken&.png");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no image here");
        file.close();
        const QString good = PageManagerFixture::png(manager.path("in/good.png"), QSize(500, 800));

        QSignalSpy console(manager.dock.get(), &BookManagerDock::consoleMessage);
        QSignalSpy shown(manager.dock.get(), &BookManagerDock::forceShowConsole);
        DialogAnswerer answers({ warningNaming(broken) });
        manager.addPages(false, { pdf, missing, broken, good }, INSERT_AT_END);
        QVERIFY(answers.done());

        QCOMPARE(book->getPageCount(), 3);
        QCOMPARE(pagesOf(book).mid(0, 2), before);
        QStringList lines;
        for (const QList<QVariant>& arguments : qAsConst(console))
            lines << arguments.at(0).toString();
        QVERIFY2(lines.contains("Error importing PDF " + pdf.toHtmlEscaped()),
            qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains("Image file does not exist " + missing.toHtmlEscaped()),
            qPrintable(lines.join('\n')));
        QVERIFY(shown.count() >= 1);
    }

    // A file that is no picture the program reads is told with its reason, each in a
    // sentence of its own, not as an image that may be damaged.
    void aFileOfAnotherFormatIsToldWhy()
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(1));
        QDir().mkpath(manager.path("in"));
        const QString drawing = manager.path("in/drawing.svg");
        const QString tga = manager.path("in/scan.tga");
        for (const auto& file :
            { qMakePair(drawing, QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>")),
                // An uncompressed true-colour TGA: it starts as an icon file does.
                qMakePair(
                    tga, QByteArray::fromHex("0000020000000000000000000100010018200000ff")) }) {
            QFile out(file.first);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file.second);
        }
        QString told;
        DialogAnswerer answers({ DialogAnswerer::Answer("ConfirmationDialog", [&](QWidget* dialog) {
            told = static_cast<ConfirmationDialog*>(dialog)->text();
            static_cast<QDialog*>(dialog)->accept();
        }) });
        manager.addPages(false, { drawing, tga }, INSERT_AT_END);
        QVERIFY(answers.done());
        QCOMPARE(book->getPageCount(), 1);
        for (const QString& line : { "Image " + drawing
                     + " was skipped: it is an SVG drawing; "
                       "the program reads pictures in PNG, JPEG, TIFF",
                 "Image " + tga + " was skipped: it is in another format; " }) {
            QVERIFY2(told.contains(line), qPrintable(told));
        }
        QVERIFY2(!told.contains("corrupt") && !told.contains("icon"), qPrintable(told));
    }

    void theInsertPositionDecidesTheIndex_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("index");
        QTest::newRow("at the current page") << int(INSERT_AT_CURRENT) << 1 << 1;
        QTest::newRow("after the current page") << int(INSERT_AFTER_CURRENT) << 1 << 2;
        QTest::newRow("after, no current page") << int(INSERT_AFTER_CURRENT) << -1 << 3;
        QTest::newRow("at the end") << int(INSERT_AT_END) << 0 << 3;
        QTest::newRow("at the beginning") << int(INSERT_AT_BEGINNING) << 2 << 0;
        QTest::newRow("before the chosen page") << int(INSERT_BEFORE_PAGE) << 2 << 2;
        QTest::newRow("after the chosen page") << int(INSERT_AFTER_PAGE) << 0 << 1;
    }
    void theInsertPositionDecidesTheIndex()
    {
        QFETCH(int, position);
        QFETCH(int, current);
        QFETCH(int, index);
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(3));
        manager.call("showTitleView");
        if (current >= 0)
            manager.select(manager.page(current));
        else
            manager.tree()->clearSelection();
        const QString added
            = PageManagerFixture::png(manager.path("in/new.png"), QSize(500, 800), Qt::red);
        manager.addPages(false, { added }, PAGE_INSERT_POSITION(position));
        QCOMPARE(book->getPageCount(), 4);
        QCOMPARE(QFileInfo(manager.page(index)->getImagePath()).completeBaseName(),
            QStringLiteral("new"));
    }

    void cuttingWithoutRectanglesGivesWholePages()
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(1));
        const QStringList sheets = manager.pictures(2, QSize(600, 900), "sheet");
        // Next on the first sheet, then OK on the second.
        DialogAnswerer answers({ DialogAnswerer::until("ComicImporterDialog", [](QWidget* dialog) {
            dialog->findChild<QPushButton*>("pbNextOK")->click();
            return !dialog->isVisible();
        }) });
        manager.addPages(true, sheets, INSERT_AT_END);
        QVERIFY(answers.done());
        QCOMPARE(book->getPageCount(), 3);
        for (int i = 1; i < 3; ++i)
            QCOMPARE(manager.page(i)->getLayout()->getImageSize(), QSize(600, 900));
    }

    // The pages of a PDF are prepared while it is rendered: the files of each page leave the
    // temporary folder as soon as its page is made, and nothing is left at the end; the pages
    // keep the PDF's order, and the book is saved with them.
    void pdfPagesLeaveTheTemporaryFolderAsTheirPagesAreMade()
    {
        Manager manager;
        FixedLayoutBook* book = manager.open(PageManagerFixture::metadata(KIDS_BOOK));
        QVERIFY(book);
        const QList<QColor> colours { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta };
        const QString pdf = manager.path("in/story.pdf");
        QDir().mkpath(manager.path("in"));
        // 600 pixels a side: pages a children's book takes.
        RunnerFixture::writePdf(pdf, colours, 144);
        const QString temporary = manager.path("tmp");
        QDir().mkpath(temporary);
        FakeProgramFixture::Environment privateTemp({ { "TMPDIR", temporary.toUtf8() } });
        QStringList lingering;
        PageManagerFixture::ProgressSteps steps([&](QProgressDialog*, int examined) {
            for (int page = 1; page <= examined + 1; ++page)
                lingering << PageManagerFixture::pageFiles(temporary, page);
        });
        LogCapture log;
        manager.addPages(false, { pdf }, INSERT_AT_END);
        QCOMPARE(steps.count(), colours.size());
        QCOMPARE(lingering, QStringList());
        // Every page took the picture prepared while the PDF was rendered.
        int prepared = 0;
        for (const QString& line : log.messages("INFO"))
            prepared += line.startsWith("Taking the picture prepared for ") ? 1 : 0;
        QCOMPARE(prepared, colours.size());
        QCOMPARE(fileTree(temporary), QStringList());
        QCOMPARE(book->getPageCount(), colours.size());
        for (int i = 0; i < colours.size(); ++i)
            QVERIFY2(
                RunnerFixture::isNear(
                    RunnerFixture::centreColour(manager.page(i)->getImagePath()), colours.at(i)),
                qPrintable(QString::number(i)));
        QCOMPARE(PageManagerFixture::savedPages(book), colours.size());
    }

    // Pages added are saved at once, in every layout: a book made from images or a PDF is on
    // disk with its pages.
    void addedPagesAreSavedAtOnce_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("layout");
        QTest::newRow("portrait children's book") << int(KIDS_BOOK) << int(BOOKLAYOUT_SINGLEPAGE);
        QTest::newRow("children's spread book")
            << int(KIDS_BOOK) << int(BOOKLAYOUT_DOUBLEPAGESPREAD);
        QTest::newRow("comic book") << int(COMIC_BOOK) << int(BOOKLAYOUT_SINGLEPAGE);
    }

    void addedPagesAreSavedAtOnce()
    {
        QFETCH(int, type);
        QFETCH(int, layout);
        Manager manager;
        const QStringList pictures = manager.pictures(4);
        FixedLayoutBook* book = manager.open(
            PageManagerFixture::metadata(BookType(type), ORIENTATION_PORTRAIT, LayoutType(layout)),
            pictures);
        QVERIFY(book->getPageCount() > 0);
        // The author's pictures stay where they are.
        for (const QString& picture : pictures)
            QVERIFY2(QFileInfo::exists(picture), qPrintable(picture));
        QCOMPARE(PageManagerFixture::savedPages(book), book->getPageCount());
        QVERIFY(!book->isBookDirty());
    }

    // The new pages are saved from the event loop while the dialog stays up: the loop turns
    // while the save's files are staged, and once the add has finished every page is on disk
    // and nothing of the save is left.
    void theSaveOfTheAddedPagesLetsTheLoopTurn()
    {
        Manager manager;
        FixedLayoutBook* book = manager.open(PageManagerFixture::metadata(KIDS_BOOK));
        QVERIFY(book);
        QStringList files = manager.pictures(6);
        const PageManagerFixture::TurnsWhileSaving turns(book);
        QSignalSpy finished(manager.dock.get(), &BookManagerDock::addingFinished);
        QVERIFY(QMetaObject::invokeMethod(manager.dock.get(), "addPages", Qt::DirectConnection,
            Q_ARG(bool, false), Q_ARG(QStringList*, &files),
            Q_ARG(Velbin::PAGE_INSERT_POSITION, INSERT_AT_END)));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY2(turns.count() >= 2, qPrintable(QString::number(turns.count())));
        QCOMPARE(PageManagerFixture::savedPages(book), 6);
        QVERIFY(!book->isBookDirty());
        QCOMPARE(PageManagerFixture::stagedFiles(book), QStringList());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Imports one after another into a spread book, whose progress reaches its end while the
    // book still closes up behind the new pages.
    void everyImportShowsItsProgressCentredOverTheWindowUntilItEnds()
    {
        QMainWindow window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Manager manager;
        manager.open(PageManagerFixture::metadata(
                         KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
            manager.pictures(4));
        ProgressDialogWatch watch(&window);
        for (int run = 0; run < 3; ++run) {
            // After the first page, so that the book closes up behind the odd new side.
            DialogAnswerer answers({ DialogAnswerer::Answer("AddPageDialog", [](QWidget* dialog) {
                dialog->findChild<QComboBox*>("cmbPosition")
                    ->setCurrentText(QStringLiteral("After Page"));
                dialog->findChild<QComboBox*>("cmbPageNumber")->setCurrentText(QStringLiteral("1"));
                static_cast<QDialog*>(dialog)->accept();
            }) });
            manager.addPages(false,
                manager.pictures(3, QSize(500, 800), QStringLiteral("r%1-").arg(run)),
                INSERT_AT_END);
            QVERIFY(answers.done());
        }
        QVERIFY(watch.dialogs() >= 3);
        QVERIFY2(watch.problems().isEmpty(), qPrintable(watch.problems().join(" | ")));
    }

    // A picture added after the first page of a spread book whose last page holds one side:
    // the book closes up behind the odd new side and the emptied last page goes, while the
    // add still runs. The list never names a page that is gone, not even for a turn.
    void theListLetsTheEmptiedLastPageGoAtOnce()
    {
        Manager manager;
        FixedLayoutBook* book = manager.open(PageManagerFixture::metadata(KIDS_BOOK,
                                                 ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
            manager.pictures(3));
        QVERIFY(book);
        const int before = book->getPageCount();
        int strayRows = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (!manager.listsOnlyTheBooksPages())
                ++strayRows;
        });
        connect(
            book, &FixedLayoutBook::pageRemoved, &watch,
            [&] {
                if (!manager.listsOnlyTheBooksPages())
                    ++strayRows;
            },
            Qt::QueuedConnection);
        watch.start(0);
        QSignalSpy finished(manager.dock.get(), &BookManagerDock::addingFinished);
        DialogAnswerer answers({ DialogAnswerer::Answer("AddPageDialog", [](QWidget* dialog) {
            dialog->findChild<QComboBox*>("cmbPosition")
                ->setCurrentText(QStringLiteral("After Page"));
            dialog->findChild<QComboBox*>("cmbPageNumber")->setCurrentText(QStringLiteral("1"));
            static_cast<QDialog*>(dialog)->accept();
        }) });
        manager.addPages(
            false, manager.pictures(1, QSize(500, 800), QStringLiteral("new-")), INSERT_AT_END);
        QVERIFY(answers.done());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        watch.stop();
        // A page was added, and the emptied last page went.
        QCOMPARE(book->getPageCount(), before);
        QCOMPARE(strayRows, 0);
        QVERIFY(manager.listsOnlyTheBooksPages());
    }

    void aCancelledImportTellsHowManyPagesWereAdded_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("told");
        QTest::newRow("en") << "en"
                            << "The import was cancelled. 1 page of 4 was added.";
        QTest::newRow("fr") << "fr"
                            << "L'importation a été annulée. 1 page sur 4 a été ajoutée.";
        QTest::newRow("ru") << "ru"
                            << "Импорт отменён. Добавлена 1 страница из 4.";
        QTest::newRow("ja")
            << "ja"
            << "インポートはキャンセルされました。4ページのうち1ページが追加されました。";
    }

    // Cancel while the pages are made: the pages made so far stay, the author is told how many
    // of how many were added, in the words that the count takes in the interface's language,
    // and is not congratulated on an import.
    void aCancelledImportTellsHowManyPagesWereAdded()
    {
        QFETCH(QString, language);
        QFETCH(QString, told);
        const TranslationScope translation(language);
        QVERIFY(translation.isLoaded());
        Manager manager;
        QSettings().setValue(QStringLiteral("dontshow.congrat1"), false);
        PageManagerFixture::CancelAfterFirstPage author;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(KIDS_BOOK), manager.pictures(4));
        QCOMPARE(book->getPageCount(), 1);
        QCOMPARE(author.told(), told);
        QVERIFY(!author.congratulated());
        QCOMPARE(PageManagerFixture::savedPages(book), 1);
    }

    // The insertion runs on a worker: every picture of it is decoded and encoded off the GUI
    // thread, whose own event loop (not one nested in the add) goes on serving a timer while
    // the pages are made; a click on Cancel mid-way keeps the pages made and says how many.
    void theInsertionLeavesTheGuiThreadIdleAndHearsACancelClick()
    {
        const TranslationScope english(QStringLiteral("en"));
        QVERIFY(english.isLoaded());
        Manager manager;
        FixedLayoutBook* book = manager.open(PageManagerFixture::metadata(KIDS_BOOK));
        QVERIFY(book);
        const QString pdf = manager.path("in/story.pdf");
        QDir().mkpath(manager.path("in"));
        RunnerFixture::writePdf(pdf, { Qt::red, Qt::green, Qt::blue, Qt::yellow }, 144);
        QStringList files { pdf };
        files << manager.pictures(5, QSize(1200, 1600));

        QThread* gui = QThread::currentThread();
        QMutex mutex;
        QStringList onGui;
        const auto decodes = ImageUtils::setDecodeObserver([&](const QString& path) {
            QMutexLocker locker(&mutex);
            if (QThread::currentThread() == gui)
                onGui << "decoded " + path;
        });
        const auto encodes = ImageUtils::setEncodeObserver([&](const QSize& size) {
            QMutexLocker locker(&mutex);
            if (QThread::currentThread() == gui)
                onGui << QStringLiteral("encoded %1x%2").arg(size.width()).arg(size.height());
        });
        // The four PDF pages and two pictures are made when the author clicks.
        PageManagerFixture::ProgressSteps steps([](QProgressDialog* dialog, int examined) {
            if (examined == 5)
                QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        QString told;
        DialogAnswerer answers({ DialogAnswerer::Answer("ConfirmationDialog", [&](QWidget* dialog) {
            told = static_cast<ConfirmationDialog*>(dialog)->text();
            static_cast<QDialog*>(dialog)->accept();
        }) });
        // Ticks while the pages are made: from the main loop, outside the call that began
        // the add, at the loop's own level.
        const int baseLevel = gui->loopLevel();
        bool inCall = false;
        QStringList ticks;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->labelText().startsWith(QLatin1String("Processing page")))
                return;
            ticks << QStringLiteral("%1 %2")
                         .arg(inCall ? "in the call" : "from the loop")
                         .arg(gui->loopLevel() - baseLevel);
        });
        timer.start(0);
        QSignalSpy finished(manager.dock.get(), &BookManagerDock::addingFinished);
        inCall = true;
        QVERIFY(QMetaObject::invokeMethod(manager.dock.get(), "addPages", Qt::DirectConnection,
            Q_ARG(bool, false), Q_ARG(QStringList*, &files),
            Q_ARG(Velbin::PAGE_INSERT_POSITION, INSERT_AT_END)));
        inCall = false;
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        timer.stop();
        ImageUtils::setDecodeObserver(decodes);
        ImageUtils::setEncodeObserver(encodes);

        QVERIFY(!ticks.isEmpty());
        QCOMPARE(ticks.filter("from the loop 0").size(), ticks.size());
        QCOMPARE(onGui, QStringList());
        QVERIFY(answers.done());
        QCOMPARE(told, QString("The import was cancelled. 6 pages of 9 were added."));
        QCOMPARE(book->getPageCount(), 6);
        QCOMPARE(PageManagerFixture::savedPages(book), 6);
    }

    // The book closed while its pages are made (as the program's end does): the insertion
    // stops, its worker is joined, the add never finishes, and nothing of it is left behind.
    void closingTheBookMidwayStopsTheInsertion()
    {
        Manager manager;
        FixedLayoutBook* book = manager.open(PageManagerFixture::metadata(KIDS_BOOK));
        QVERIFY(book);
        const QString pdf = manager.path("in/story.pdf");
        QDir().mkpath(manager.path("in"));
        RunnerFixture::writePdf(pdf, { Qt::red, Qt::green, Qt::blue, Qt::yellow }, 144);
        QDir().mkpath(manager.path("tmp"));
        FakeProgramFixture::Environment privateTemp({ { "TMPDIR", manager.path("tmp").toUtf8() } });
        QStringList files { pdf };
        files << manager.pictures(3, QSize(1200, 1600));
        bool closed = false;
        PageManagerFixture::ProgressSteps steps([&](QProgressDialog*, int examined) {
            if (examined == 1 && !closed) {
                closed = true;
                // From the event loop, not from inside the dialog's own signal.
                QTimer::singleShot(0, manager.controller.get(),
                    [&manager] { manager.controller->closeBook(false, false); });
            }
        });
        QSignalSpy finished(manager.dock.get(), &BookManagerDock::addingFinished);
        QVERIFY(QMetaObject::invokeMethod(manager.dock.get(), "addPages", Qt::DirectConnection,
            Q_ARG(bool, false), Q_ARG(QStringList*, &files),
            Q_ARG(Velbin::PAGE_INSERT_POSITION, INSERT_AT_END)));
        QTRY_VERIFY_WITH_TIMEOUT(!manager.dock->isAdding(), 60000);
        QVERIFY(closed);
        QVERIFY(!manager.controller->getBook());
        QCOMPARE(finished.count(), 0);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QDir(manager.path("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList());
        // The page manager takes the next book as usual.
        QVERIFY(manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(2)));
        QCOMPARE(manager.controller->getBook()->getPageCount(), 2);
    }

    void aCancelledConversionAddsNothingAndLeavesNothing()
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(1));
        FakeProgramFixture::FakePrograms fakes({ "pdftoppm" });
        const QString record = manager.path("record.json");
        FakeProgramFixture::Environment slow({ { "FAKEPROCESS_PDFTOPPM_DELAY_MS", "600000" },
            { "FAKEPROCESS_PDFTOPPM_CREATE_FILES", "-1.ppm" },
            { "FAKEPROCESS_RECORD", record.toUtf8() } });
        const QString pdf = manager.path("in/slow.pdf");
        QDir().mkpath(manager.path("in"));
        RunnerFixture::writePdf(pdf, { Qt::red });
        // A temporary folder of the test's own: other programs use the shared one meanwhile.
        QDir().mkpath(manager.path("tmp"));
        FakeProgramFixture::Environment privateTemp({ { "TMPDIR", manager.path("tmp").toUtf8() } });
        QString told;
        const DialogAnswerer::Answer cancel
            = DialogAnswerer::until("QProgressDialog", [record](QWidget* dialog) {
                  // Only once the converter runs and has told so: the file appears before
                  // its line.
                  if (!readFile(record).contains('\n'))
                      return false;
                  // As the author does: the button, which sends canceled().
                  dialog->findChild<QPushButton*>()->click();
                  return true;
              });
        DialogAnswerer answers(
            { cancel, DialogAnswerer::Answer("ConfirmationDialog", [&told](QWidget* dialog) {
                 told = static_cast<ConfirmationDialog*>(dialog)->text();
                 static_cast<QDialog*>(dialog)->accept();
             }) });
        manager.addPages(
            false, { pdf, manager.pictures(1, QSize(500, 800), "x").first() }, INSERT_AT_END);
        QVERIFY(answers.done());
        // The converter, which would have run for ten minutes, was ended.
        QVERIFY(FakeProgramFixture::endedEarly(record));
        QCOMPARE(told, QString("The import was cancelled. No pages were added."));
        QCOMPARE(book->getPageCount(), 1);
        QCOMPARE(QDir(manager.path("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList());
    }

    // A picture the author picks that is a named pipe is refused with the reason before
    // anything opens it: the add ends by itself, and neither the author's Cancel nor the
    // book's close (as the program's end does) waits on a worker held in the pipe's open.
    void aNamedPipeIsRefusedAndNothingWaitsOnIt()
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(1));
        QVERIFY(book);
        QVERIFY(QDir().mkpath(manager.path("in")));
        UnwrittenPipe pipe(manager.path("in/fifo.png"), 10000);
        QVERIFY(pipe.isValid());
        QSignalSpy console(manager.dock.get(), &BookManagerDock::consoleMessage);
        QSignalSpy shown(manager.dock.get(), &BookManagerDock::forceShowConsole);
        QSignalSpy finished(manager.dock.get(), &BookManagerDock::addingFinished);
        QStringList files { pipe.path() };
        QVERIFY(QMetaObject::invokeMethod(manager.dock.get(), "addPages", Qt::DirectConnection,
            Q_ARG(bool, false), Q_ARG(QStringList*, &files),
            Q_ARG(Velbin::PAGE_INSERT_POSITION, INSERT_AT_END)));
        const auto progress
            = [] { return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()); };
        // Until the add has ended, or is at the pipe.
        QTRY_VERIFY_WITH_TIMEOUT(
            finished.count() == 1 || (progress() && progress()->labelText().contains("fifo.png")),
            30000);
        if (QProgressDialog* dialog = progress()) {
            if (auto* button = dialog->findChild<QPushButton*>())
                button->click();
        }
        manager.controller->closeBook(false, false);
        QVERIFY(!pipe.wasWaitedOn());
        QVERIFY(!manager.dock->isAdding());
        QVERIFY(!manager.controller->getBook());
        QCOMPARE(finished.count(), 1);
        QStringList lines;
        for (const QList<QVariant>& arguments : qAsConst(console))
            lines << arguments.at(0).toString();
        QCOMPARE(lines,
            QStringList(QStringLiteral("Could not open %1: it is not a regular file.")
                            .arg(pipe.path().toHtmlEscaped())));
        QVERIFY(shown.count() >= 1);
    }
};

STORIOLA_TEST(AddPagesTest)
#include "tst_addpages.moc"
