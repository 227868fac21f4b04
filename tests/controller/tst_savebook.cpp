/*
 * Qt Test cases that drive BookController through saving, closing and making new books, and check
 * the outcome on disk, in signals, in the log and in the message boxes. A temporary folder holds
 * every case's book, each in its own numbered subfolder. Most cases first make a book and save it
 * once, so it starts clean, then mark it dirty or break its files before the call under test.
 * Dialogs are answered in advance through DialogAnswerer, whose recorded texts are compared
 * afterwards. Static SteppedSave settings changed by one case are restored by a scope guard when
 * that case returns.
 */
#include "ControllerFixture.h"
#include "common/DialogAnswerer.h"
#include "common/LogCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/HTMLViewTab.h"
#include "designview/SearchableTextEdit.h"
#include "designview/TabManager.h"
#include "layout/Layout.h"
#include "mainwindow/WQLineEdit.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/SteppedSave.h"
#include "package/BookController.h"
#include "package/NcxDocument.h"
#include "wizards/ChooseCoverPage.h"
#include "wizards/KidsBookDetailsPage.h"
#include "wizards/NewKidsbookWizard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDomDocument>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QScopeGuard>

#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWizard>

#include <algorithm>

using namespace Velbin;
using namespace ControllerFixture;

using LoadedWithImages = void (BookController::*)(FixedLayoutBook*, const QStringList&);
using Loaded = void (BookController::*)(FixedLayoutBook*);

// Holds one temporary folder for the whole run plus a counter. Each case takes a new subfolder, so
// one case's files never reach another's.
class BookControllerSaveTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Counter behind freshFolder; it also names the per-case picture folder in the stepped-save
    // case.
    int m_case = 0;

    // Pre-increments, so the first call gives "book1", the next "book2". Only the path is made;
    // nothing is created on disk.
    QString freshFolder() { return m_dir.filePath(QStringLiteral("book%1").arg(++m_case)); }

    // A new children's book in the controller, saved once so that it is clean.
    FixedLayoutBook* cleanBook(BookController& controller)
    {
        controller.newBook(kidsMetadata(), freshFolder());
        FixedLayoutBook* book = controller.getBook();
        // Yields nullptr if no book was made or the first save failed; callers check it with
        // QVERIFY before going on.
        if (book && controller.saveBook())
            return book;
        return nullptr;
    }

    // Title, author, language and folder on the details step, then on to the last step.
    static void fillDetails(NewKidsbookWizard* wizard, const QString& title, const QString& folder)
    {
        // The first next() leaves the opening step, and the two after the fields reach the cover
        // step. A failed QCOMPARE here returns from this helper only, while the caller's test goes
        // on.
        wizard->next();
        KidsBookDetailsPage* details = wizard->detailsPage();
        details->titleField()->setText(title);
        details->authorField()->setText("Ada");
        details->languageList()->setCurrentIndex(1);
        details->setFolderPath(folder);
        wizard->next();
        wizard->next();
        QCOMPARE(wizard->currentPage(), static_cast<QWizardPage*>(wizard->coverPage()));
    }

    // A PDF of one small page per colour.
    static bool writeColourPdf(const QString& path, const QList<QColor>& pages)
    {
        QPdfWriter writer(path);
        // At 72 dpi a one-inch page is 72 by 72 device pixels, so the fillRect below covers each
        // page fully.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(1.0, 1.0), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (int i = 0; i < pages.size(); ++i) {
            // The writer already has a first page, so a new one is started only before the second
            // and later colours.
            if (i > 0)
                writer.newPage();
            painter.fillRect(QRect(0, 0, 72, 72), pages.at(i));
        }
        // False if the PDF could not be written, which lets callers QVERIFY the file.
        return painter.end();
    }

private slots:
    // QSignalSpy can only record signal arguments of registered types; bookLoaded carries a
    // FixedLayoutBook*.
    void initTestCase() { qRegisterMetaType<FixedLayoutBook*>("FixedLayoutBook*"); }

    // Columns: action is cast to BookController::UserSaveAction. Answer is the button pressed on
    // the prompt, NoButton meaning none is queued. Result is saveBook's return, and saved means
    // "Saving book..." was logged once. Example "answered Cancel": dirty book, action 3 shows the
    // prompt, Cancel makes saveBook return false, nothing is logged and the book stays dirty.
    void saveBookFollowsThePolicy_data()
    {
        QTest::addColumn<bool>("hasBook");
        QTest::addColumn<bool>("bookDirty");
        QTest::addColumn<bool>("viewDirty");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("saved");

        const int none = QMessageBox::NoButton;
        QTest::newRow("no book") << false << false << false << 3 << none << true << false;
        QTest::newRow("clean book and view, asked")
            << true << false << false << 3 << none << true << false;
        QTest::newRow("clean book and view, save")
            << true << false << false << 0 << none << true << false;
        QTest::newRow("clean book, dirty view")
            << true << false << true << 3 << int(QMessageBox::Save) << true << true;
        QTest::newRow("answered Save")
            << true << true << false << 3 << int(QMessageBox::Save) << true << true;
        QTest::newRow("answered Discard")
            << true << true << false << 3 << int(QMessageBox::Discard) << true << false;
        QTest::newRow("answered Cancel")
            << true << true << false << 3 << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("told to save") << true << true << true << 0 << none << true << true;
        QTest::newRow("told to discard") << true << true << false << 1 << none << true << false;
        QTest::newRow("told to cancel") << true << true << false << 2 << none << false << false;
        // Action 7 matches none of the values used above, yet the row expects a save.
        QTest::newRow("unknown policy saves") << true << true << false << 7 << none << true << true;
    }

    void saveBookFollowsThePolicy()
    {
        QFETCH(bool, hasBook);
        QFETCH(bool, bookDirty);
        QFETCH(bool, viewDirty);
        QFETCH(int, action);
        QFETCH(int, answer);
        QFETCH(bool, result);
        QFETCH(bool, saved);

        BookController controller;
        QTabWidget tabWidget;
        TabManager tabs(&tabWidget);
        // The preview is never dirty; a page retyped in the HTML tab is.
        tabWidget.setCurrentIndex(TabManager::PREVIEW_TAB);
        // cleanBook has already saved, so the book is clean unless marked dirty below.
        FixedLayoutBook* book = hasBook ? cleanBook(controller) : nullptr;
        QCOMPARE(book != nullptr, hasBook);
        controller.setTabManager(&tabs);
        BookFixture::TestPage* page = nullptr;
        // Shows a page in the HTML tab and then overwrites the editor's text, so the view differs
        // from the page's edited HTML and counts as dirty.
        if (viewDirty) {
            page = new BookFixture::TestPage(QStringLiteral("shown"), book);
            page->setEditedHTML(QStringLiteral("<html><body><p>shown</p></body></html>"));
            tabWidget.setCurrentIndex(TabManager::HTML_TAB);
            tabs.changePage(page);
            static_cast<HTMLViewTab*>(tabs.getTab(TabManager::HTML_TAB))
                ->getEditor()
                ->setPlainText(QStringLiteral("<html><body><p>typed</p></body></html>"));
        }
        // Confirms the setup before the call, so a failure later is about saveBook and not the
        // fixture.
        QCOMPARE(tabs.isViewDirty(), viewDirty);
        if (book && bookDirty)
            book->setBookDirty();

        QList<DialogAnswerer::Answer> answers;
        if (answer != QMessageBox::NoButton)
            answers << DialogAnswerer::press(QMessageBox::StandardButton(answer));
        // The answerer must exist before saveBook, because the prompt is modal and is answered
        // while saveBook waits on it.
        DialogAnswerer answerer(answers);
        LogCapture log;
        QCOMPARE(controller.saveBook(false, BookController::UserSaveAction(action)), result);
        QVERIFY(answerer.done());
        // Only rows that queue an answer expect the prompt; its first text joins the title and
        // message with a newline.
        if (!answers.isEmpty())
            QCOMPARE(answerer.seen().first(),
                QStringLiteral("Storiola\nYour book has unsaved changes."));
        QCOMPARE(log.count("INFO", "Saving book..."), saved ? 1 : 0);
        if (page)
            QCOMPARE(page->getEditedHTML().contains(QStringLiteral("typed")), saved);
        if (book)
            QCOMPARE(book->isBookDirty(), bookDirty && !saved);
    }

    void navigationIsRebuiltOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("generateNCX");
        QTest::newRow("rebuilt") << true;
        QTest::newRow("kept") << false;
    }

    void navigationIsRebuiltOnlyWhenAsked()
    {
        QFETCH(bool, generateNCX);
        BookController controller;
        FixedLayoutBook* book = cleanBook(controller);
        QVERIFY(book);
        // One image page means one navPoint once the navigation is rebuilt.
        QVERIFY(book->insertImagePage(KIDS_BOOK, 0));
        QVERIFY(controller.saveBook(true));
        // Empties the navigation in memory only, so the second save shows whether it writes the
        // empty map as is or rebuilds it from the pages.
        book->getNcxDocument()->removeAllNavPoints();
        book->setBookDirty();
        QVERIFY(controller.saveBook(generateNCX, BookController::SAVE_CHANGES));
        const QByteArray ncx = readFile(QDir(book->getBookFolder()).filePath("toc.ncx"));
        // Rebuilt gives the single page's navPoint; kept writes the emptied map, with none.
        QCOMPARE(ncx.count("<navPoint"), generateNCX ? 1 : 0);
    }

    void failedSaveKeepsTheBookDirtyAndStopsTheClose()
    {
        // A path component that is a regular file makes every write fail, also as root.
        writeFile(m_dir.filePath("plain-file"), "not a folder");
        BookController controller;
        // The book's folder sits under a regular file, so no folder or file beneath it can be
        // made.
        controller.newBook(kidsMetadata(), m_dir.filePath("plain-file/book"));
        FixedLayoutBook* book = controller.getBook();
        QVERIFY(book);
        QSignalSpy console(&controller, &BookController::consoleMessage);
        QSignalSpy closed(&controller, &BookController::bookClosed);
        {
            DialogAnswerer answerer({ DialogAnswerer::accept() });
            // The failure box is accepted; saveBook returns false and the book must stay dirty.
            QVERIFY(!controller.saveBook(true, BookController::SAVE_CHANGES));
            QVERIFY(answerer.done());
            QVERIFY(answerer.seen().first().contains("could not be saved"));
        }
        QVERIFY(book->isBookDirty());
        QVERIFY(!console.isEmpty());
        {
            // Closing asks about the unsaved book; Save is pressed, that save fails again, and its
            // error box is accepted.
            DialogAnswerer answerer(
                { DialogAnswerer::press(QMessageBox::Save), DialogAnswerer::accept() });
            // A failed save must stop the close: the same book stays loaded and bookClosed is
            // never emitted.
            QVERIFY(!controller.closeBook());
            QVERIFY(answerer.done());
        }
        QCOMPARE(controller.getBook(), book);
        QCOMPARE(closed.count(), 0);
    }

    // A navigation file that cannot be read stops no save: it is made again from the package,
    // the author is told, and the next save writes it; opening the book writes nothing.
    void unreadableNavigationIsMadeAgainAndSaved()
    {
        const QString folder = freshFolder();
        // Saves a book of two pages in the folder and returns its package path, empty on failure.
        const QString opf = savedKidsBook(folder, 2);
        QVERIFY(!opf.isEmpty());
        const QString ncx = QDir(folder).filePath("toc.ncx");
        // Truncated XML that cannot be parsed as the navigation file.
        QVERIFY(writeFile(ncx, "<ncx><navMap>"));
        BookController controller;
        QSignalSpy console(&controller, &BookController::consoleMessage);
        QSignalSpy shown(&controller, &BookController::forceShowConsole);
        controller.openBookAction(opf);
        FixedLayoutBook* book = controller.getBook();
        QVERIFY(book);
        // QTRY_VERIFY spins the event loop, so a message posted after openBookAction returns is
        // still seen. The path is matched in native separators, as the console shows it.
        QTRY_VERIFY(std::any_of(console.cbegin(), console.cend(), [&ncx](const QList<QVariant>& m) {
            const QString text = m.first().toString();
            return text.contains(QDir::toNativeSeparators(ncx))
                && text.contains("could not be read");
        }));
        // Opening must leave the broken file as it was; only a save may replace it.
        QCOMPARE(readFile(ncx), QByteArray("<ncx><navMap>"));
        // The console is forced open once for the failure.
        QCOMPARE(shown.count(), 1);

        // The rebuilt navigation marks the book dirty, so the next save writes it.
        QVERIFY(book->isBookDirty());
        // Optional allows a box that does not come; the empty seen() below proves none did.
        DialogAnswerer answerer({ DialogAnswerer::optional(DialogAnswerer::accept()) });
        QVERIFY(controller.saveBook());
        QVERIFY(answerer.seen().isEmpty());
        QVERIFY(!book->isBookDirty());
        QDomDocument saved;
        QVERIFY(saved.setContent(readFile(ncx)));
        // Rebuilt from the package: one navPoint for each of the two pages.
        QCOMPARE(saved.elementsByTagName("navPoint").count(), 2);
    }

    // A save that fails says why, in the box and on the console.
    void failedSaveSaysWhy()
    {
        BookController controller;
        FixedLayoutBook* book = cleanBook(controller);
        QVERIFY(book);
        // The package's place is taken by a folder: only the package cannot be written.
        QVERIFY(QFile::remove(book->getOPFFilePath()));
        QVERIFY(QDir().mkpath(book->getOPFFilePath()));
        book->setBookDirty();
        QSignalSpy console(&controller, &BookController::consoleMessage);
        DialogAnswerer answerer({ DialogAnswerer::accept() });
        QVERIFY(!controller.saveBook());
        QVERIFY(answerer.done());
        const QString opf = QDir::toNativeSeparators(book->getOPFFilePath());
        QVERIFY2(answerer.seen().first().contains(opf), qPrintable(answerer.seen().first()));
        QVERIFY(!console.isEmpty());
        // The console's copy of the path is HTML-escaped, so it is matched escaped.
        QVERIFY(console.last().first().toString().contains(opf.toHtmlEscaped()));
        QVERIFY(book->isBookDirty());
    }

    // A save in steps under way is finished at once by whatever saves or closes the book next:
    // nothing is asked, every page is on disk, and the save's caller hears of its end once.
    void aSaveInStepsIsFinishedByTheNextSaveOrClose_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("saved again") << false;
        QTest::newRow("closed") << true;
    }

    void aSaveInStepsIsFinishedByTheNextSaveOrClose()
    {
        QFETCH(bool, close);
        // Five pages, each with its own 500 by 800 picture under art<case>, so the save takes
        // several steps.
        const int pages = 5;
        BookController controller;
        controller.newBook(kidsMetadata(), freshFolder());
        FixedLayoutBook* book = controller.getBook();
        QVERIFY(book);
        const QString opf = book->getOPFFilePath();
        const QString html = book->getHtmlFolder();
        for (int i = 0; i < pages; ++i) {
            const QString picture
                = m_dir.filePath(QStringLiteral("art%1/p%2.png").arg(m_case).arg(i));
            QVERIFY(BookFixture::writeImage(picture, BookFixture::plainImage(QSize(500, 800))));
            book->insertImagePage(KIDS_BOOK, i)
                ->getLayout()
                ->updateImagePath(picture, QString(), QRect(), LEFT_PAGE);
        }
        // Files a stepped save writes before putting them in place are hidden and end in
        // ".wq-new".
        const auto staged = [html] {
            return QDir(html).entryList(
                { QStringLiteral(".*.wq-new") }, QDir::Files | QDir::Hidden);
        };
        // Held after its first page, until the next save or the close finishes it.
        const int previousStep = SteppedSave::setStepTime(0);
        const bool previousHold = SteppedSave::setHeldAfterFirstPages(true);
        // The guard runs on every return, also when a QVERIFY fails early, so later cases see the
        // old settings.
        const auto restore = qScopeGuard([=] {
            SteppedSave::setStepTime(previousStep);
            SteppedSave::setHeldAfterFirstPages(previousHold);
        });
        QObject caller;
        QList<bool> heard;
        // The callback records each result it is given; the case expects exactly one, true.
        controller.saveBookInSteps(&caller, [&heard](bool saved) { heard << saved; });
        // Under way: files of its first pages staged, none in place yet.
        QTRY_VERIFY(!staged().isEmpty());
        // The last page's file is still missing while its staged copy exists, so the save is truly
        // half done.
        QVERIFY(!QFileInfo::exists(book->getPage(pages - 1)->getHTMLPath()));
        // No answers are queued: finishing the stepped save must ask nothing.
        DialogAnswerer answerer({});
        if (close)
            QVERIFY(controller.closeBook(true, false));
        else
            QVERIFY(controller.saveBook(false, BookController::ASK_USER));
        QCOMPARE(answerer.seen(), QStringList());
        QTRY_COMPARE(heard, QList<bool>({ true }));
        // After a close the book is gone; after a save it stays loaded and clean.
        QCOMPARE(controller.getBook() == nullptr, close);
        if (!close)
            QVERIFY(!book->isBookDirty());
        // Every one of the five pages reaches the package's spine and the HTML folder, with no
        // staged file left behind.
        QCOMPARE(readFile(opf).count("<itemref"), pages);
        QCOMPARE(QDir(html).entryList({ QStringLiteral("*.html") }, QDir::Files).size(), pages);
        QCOMPARE(staged(), QStringList());
    }

    // Closing is the bookClosing count, closed the bookClosed count. With isCancelled set and
    // Discard pressed, bookClosed is emitted but bookClosing is not; Cancel emits neither and
    // keeps the book.
    void closeBookSignals_data()
    {
        QTest::addColumn<bool>("hasBook");
        QTest::addColumn<bool>("isCancelled");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("closing");
        QTest::addColumn<int>("closed");
        QTest::newRow("no book") << false << false << int(QMessageBox::NoButton) << true << 0 << 0;
        QTest::newRow("Cancel") << true << false << int(QMessageBox::Cancel) << false << 0 << 0;
        QTest::newRow("Cancel when quitting")
            << true << true << int(QMessageBox::Cancel) << false << 0 << 0;
        QTest::newRow("Discard") << true << false << int(QMessageBox::Discard) << true << 1 << 1;
        QTest::newRow("Discard when quitting")
            << true << true << int(QMessageBox::Discard) << true << 0 << 1;
        QTest::newRow("Save") << true << false << int(QMessageBox::Save) << true << 1 << 1;
    }

    void closeBookSignals()
    {
        QFETCH(bool, hasBook);
        QFETCH(bool, isCancelled);
        QFETCH(int, answer);
        QFETCH(bool, result);
        QFETCH(int, closing);
        QFETCH(int, closed);
        BookController controller;
        FixedLayoutBook* book = hasBook ? cleanBook(controller) : nullptr;
        if (book)
            book->setBookDirty();
        QSignalSpy closingSpy(&controller, &BookController::bookClosing);
        QSignalSpy closedSpy(&controller, &BookController::bookClosed);
        QList<DialogAnswerer::Answer> answers;
        if (answer != QMessageBox::NoButton)
            answers << DialogAnswerer::press(QMessageBox::StandardButton(answer));
        DialogAnswerer answerer(answers);
        // The first argument is passed as true in every row; the second is the row's isCancelled.
        QCOMPARE(controller.closeBook(true, isCancelled), result);
        QVERIFY(answerer.done());
        QCOMPARE(closingSpy.count(), closing);
        QCOMPARE(closedSpy.count(), closed);
        // The controller holds no book once there was none to begin with or the close went
        // through.
        QCOMPARE(controller.getBook() == nullptr, !hasBook || result);
    }

    void discardThenCancelledWizardKeepsTheDirtyBook()
    {
        BookController controller;
        FixedLayoutBook* book = cleanBook(controller);
        QVERIFY(book);
        book->setBookDirty();
        QSignalSpy closed(&controller, &BookController::bookClosed);
        // The wizard asks whether to cancel, from inside the answer that cancels it.
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Discard), [](QWidget* wizard) {
                                     // Set up before the reject, because rejecting the wizard
                                     // brings up a question that Yes confirms.
                                     DialogAnswerer question(
                                         { DialogAnswerer::press(QMessageBox::Yes) });
                                     DialogAnswerer::reject()(wizard);
                                     // Checked after the reject returns, when the question has
                                     // been shown and answered.
                                     QVERIFY(question.done());
                                 } });
        controller.newKidsBook();
        QVERIFY(answerer.done());
        // Discarding the old book does not close it while the wizard is cancelled: the same book,
        // still dirty, and no bookClosed.
        QCOMPARE(controller.getBook(), book);
        QVERIFY(book->isBookDirty());
        QCOMPARE(closed.count(), 0);
    }

    // A PDF of three pages chosen on the wizard's last step makes one book with the other two
    // pages, in order; the folder of their copies is gone once the book has been made.
    void multiPagePdfMakesOneBookWithItsImages()
    {
        BookController controller;
        QVERIFY(cleanBook(controller));
        // bookLoaded has two overloads; the casts pick one each. The spy watches the one without
        // images, which must stay silent.
        QSignalSpy plain(&controller, static_cast<Loaded>(&BookController::bookLoaded));
        QStringList images;
        QList<QColor> colours;
        connect(&controller, static_cast<LoadedWithImages>(&BookController::bookLoaded), this,
            [&](FixedLayoutBook*, const QStringList& list) {
                images = list;
                // Samples each image at (10, 10), well inside the page, so the order of the list
                // can be checked by colour.
                for (const QString& image : list)
                    colours << QImage(image).pixelColor(10, 10);
            });
        const QString pdf = m_dir.filePath("story.pdf");
        // Red, green and blue pages: red is expected as the cover, green and blue as the two
        // images.
        QVERIFY(writeColourPdf(pdf, { Qt::red, Qt::green, Qt::blue }));
        const QString folder = freshFolder();
        DialogAnswerer answerer({ [&](QWidget* dialog) {
            auto* wizard = qobject_cast<NewKidsbookWizard*>(dialog);
            QVERIFY(wizard);
            fillDetails(wizard, "Pdf", folder);
            // Only the PDF is set on the cover step; Finish is not clicked in this answer.
            wizard->coverPage()->setCoverImagePath(pdf);
        } });
        controller.newKidsBook();
        QVERIFY(answerer.done());
        QVERIFY(controller.getBook());
        QCOMPARE(controller.getBook()->getBookMetadata().title, QStringLiteral("Pdf"));
        QCOMPARE(plain.count(), 0);
        QCOMPARE(images.size(), 2);
        QCOMPARE(colours.value(0), QColor(Qt::green));
        QCOMPARE(colours.value(1), QColor(Qt::blue));
        const BookMetadata made = controller.getBook()->getBookMetadata();
        const QString cover = QDir(made.folderPath).absoluteFilePath(made.cover.getCoverPath());
        const QColor coverColour = QImage(cover).pixelColor(10, 10);
        // Ranges rather than exact red, since the cover is an image made from the PDF page.
        QVERIFY(coverColour.red() > 230 && coverColour.green() < 30 && coverColour.blue() < 30);
        // The images' copies sat in one folder, taken here from the first image's path; it must be
        // removed by now.
        QVERIFY(!QFileInfo::exists(QFileInfo(images.first()).absolutePath()));
    }

    // Finish on the real wizard makes the book in the chosen folder and loads it.
    void acceptedWizardMakesTheBook()
    {
        BookController controller;
        QVERIFY(cleanBook(controller));
        QSignalSpy loaded(&controller, static_cast<Loaded>(&BookController::bookLoaded));
        const QString folder = freshFolder();
        const QString cover = m_dir.filePath("cover-photo.png");
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QVERIFY(image.save(cover));
        DialogAnswerer answerer({ [&](QWidget* dialog) {
            auto* wizard = qobject_cast<NewKidsbookWizard*>(dialog);
            QVERIFY(wizard);
            fillDetails(wizard, "Sun", folder);
            // Picks the image option before setting the path, then checks Finish is enabled before
            // clicking it.
            wizard->coverPage()->imageOption()->click();
            wizard->coverPage()->setCoverImagePath(cover);
            QVERIFY(wizard->button(QWizard::FinishButton)->isEnabled());
            wizard->button(QWizard::FinishButton)->click();
        } });
        controller.newKidsBook();
        QVERIFY(answerer.done());
        QVERIFY(controller.getBook());
        // The plain bookLoaded overload fires once for this book.
        QCOMPARE(loaded.count(), 1);
        const BookMetadata metadata = controller.getBook()->getBookMetadata();
        QCOMPARE(metadata.title, QStringLiteral("Sun"));
        QCOMPARE(int(metadata.bookType), int(KIDS_BOOK));
        // The width and layout come from the wizard itself, since this answer sets neither.
        QCOMPARE(metadata.originalWidth, 1920);
        QCOMPARE(int(metadata.layoutType), int(BOOKLAYOUT_DOUBLEPAGESPREAD));
        QCOMPARE(QDir(controller.getBook()->getBookMetadata().folderPath).absolutePath(),
            QDir(folder).absolutePath());
        QVERIFY(QFileInfo::exists(folder));
    }
};

STORIOLA_TEST(BookControllerSaveTest)
#include "tst_savebook.moc"
