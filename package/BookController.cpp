/*
 * Drives a book's life in the main window: making one through the new-book wizards, opening one on
 * a worker thread and then reading its pages under a cancellable busy dialog, saving it at once or
 * in steps, closing it, and building, exporting and previewing it with an outside compiler. It
 * owns the open book, the builder and the previewer helper. Each path that replaces the book first
 * ends a stepped save under way and asks about unsaved changes. A build passes fixed gates in
 * order: unread files, a save, a page-load check, validation, then the compiler.
 */
#include "package/BookController.h"

#include "designview/GenericTab.h"
#include "designview/TabManager.h"
#include "foundation/Constants.h"
#include "foundation/FileLimits.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/Logger.h"
#include "foundation/SystemUtils.h"
#include "foundation/WQSettings.h"
#include "mainwindow/BusyRunner.h"
#include "mainwindow/DialogUtils.h"
#include "mainwindow/DontShowAgainDialog.h"
#include "mainwindow/NonClosableProgressDialog.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/PageReading.h"
#include "model/SteppedSave.h"
#include "package/FixedLayoutBookValidator.h"
#include "package/GrevlinBuilder.h"
#include "package/OpenBookThread.h"
#include "package/PageLoadsCheck.h"
#include "package/TOCDocument.h"
#include "package/ValidationResultDialog.h"
#include "package/VelbinPreviewerHelper.h"
#include "services/CounterMetric.h"
#include "services/MetricManager.h"
#include "services/ScopedTimer.h"
#include "services/TimerMetric.h"
#include "wizards/NewComicWizard.h"
#include "wizards/NewKidsbookWizard.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QWebSettings>

#include <memory>

WQ_DECLARE_LOGGER("BookController")

using Velbin::BookFactory;
using Velbin::BookMetadata;
using Velbin::Page;
using Velbin::PageReading;
using Velbin::SteppedSave;
using Velbin::Grevlin::GrevlinBuilder;
using Velbin::Metrics::CounterMetric;
using Velbin::Metrics::MetricManager;
using Velbin::Metrics::ScopedTimer;
using Velbin::Metrics::TimerMetric;
using Velbin::Settings::WQSettings;
using Velbin::VelbinPreviewer::VelbinPreviewerHelper;

namespace {
// The characters a book's file name may not carry (as the new-book wizards rule for titles).
const QRegularExpression FORBIDDEN_NAME_CHARACTERS(QStringLiteral("[*\"/\\\\:<>?|#]"));
const QString DEFAULT_SELF_PUBLISHING_LINK = QStringLiteral("https://publishing.velbin.example/");
const QString DEFAULT_VENDOR_PORTAL_LINK = QStringLiteral("https://vendors.velbin.example/");
// How much of the title the proposed name of an exported book takes: a file name holds some
// 255 bytes.
const int PROPOSED_NAME_LENGTH = 64;

// The start of the title that names the proposed file: a character outside the first plane,
// two in the title's text, is kept whole or not at all.
QString proposedName(const QString& title)
{
    // Example: a 70-character title whose 64th character (index 63) is a high surrogate gives 63
    // characters, so the pair is not split; any other 70-character title gives 64.
    if (title.size() <= PROPOSED_NAME_LENGTH)
        return title;
    return title.left(title.at(PROPOSED_NAME_LENGTH - 1).isHighSurrogate()
            ? PROPOSED_NAME_LENGTH - 1
            : PROPOSED_NAME_LENGTH);
}

QString absolute(const QString& path)
{
    // An empty path is returned as it is, so an empty build target stays empty, which is how
    // buildVJ5 and lastBuildSucceeded tell a preview from an export.
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

// Whole seconds: some file systems keep modification times no finer than that.
QDateTime buildClock()
{
    // Example: a build started at 10.7 s is stamped 10 s, so a compiled file whose time reads 10 s
    // is not taken as older than the build.
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
}
} // namespace

const QString BookController::COMPRESSION = QStringLiteral("c1");
const QString BookController::DONT_SHOW_PUBLISHING_INFO_KEY = QStringLiteral("dontshow.jxnmessage");
const QString BookController::SELF_PUBLISHING_LINK_KEY = QStringLiteral("links/selfpublishing");
const QString BookController::VENDOR_PORTAL_LINK_KEY = QStringLiteral("links/vendorportal");
const QString BookController::UNSUPPORTED_CHARACTER_MSG
    = QStringLiteral("A character you typed in the path is not supported. Please avoid "
                     "punctuation and other special characters.");

BookController::BookController(QObject* parent)
    : QObject(parent)
    , m_book(nullptr)
    , m_tabManager(nullptr)
    , m_grevlinBuilder(nullptr)
    , m_previewerHelper(nullptr)
{
    // Counting every console message lets newBook and openBook tell, by comparing before and
    // after, whether anything was reported while a book was made or opened.
    connect(this, &BookController::consoleMessage, this, [this] { ++m_consoleMessages; });
    BookFactory* factory = BookFactory::getInstance();
    connect(factory, &BookFactory::emitConsoleMessage, this, &BookController::consoleMessage);
    connect(
        factory, &BookFactory::notCreatedByTool, this, &BookController::showBookOpenErrorMessage);
    // The builder and the previewer helper have no parent; the destructor deletes both.
    m_grevlinBuilder = new GrevlinBuilder();
    connect(
        m_grevlinBuilder, &GrevlinBuilder::buildOutputReady, this, &BookController::consoleMessage);
    m_previewerHelper = new VelbinPreviewerHelper();
    connect(m_previewerHelper, &VelbinPreviewerHelper::showErrorDialog, this,
        &BookController::showErrorDialog);
}

BookController::~BookController()
{
    // Any stepped save still works on m_book, so it is ended before the book is deleted.
    finishSaveInSteps();
    delete m_book;
    delete m_grevlinBuilder;
    delete m_previewerHelper;
}

void BookController::setTabManager(TabManager* tabManager)
{
    m_tabManager = tabManager;
}

FixedLayoutBook* BookController::getBook() const
{
    return m_book;
}

// ---- Saving and closing

bool BookController::saveBook(bool generateNCX, UserSaveAction action)
{
    // A stepped save under way is ended first, so two saves never write the same book at once.
    finishSaveInSteps();
    if (!hasUnsavedChanges())
        return true;
    if (action == ASK_USER)
        action = showSaveConfirmation();
    if (action == CANCEL_OPERATION)
        return false;
    // Discarding leaves the book's dirty state as it is: nothing is written and the caller goes on
    // as if saved.
    if (action == DISCARD_CHANGES)
        return true;

    ScopedTimer timer(&TimerMetric::USER_SAVE);
    logger().info(QStringLiteral("Saving book..."));
    // Edits still in the view count as unsaved (hasUnsavedChanges), so they are put into the book
    // before it writes.
    if (m_tabManager)
        m_tabManager->saveAndReloadPage();
    // Builds pass true, so the navigation is restored from the book before it is saved; leaving
    // passes false.
    if (generateNCX)
        m_book->restoreNcxFromBook(true);
    const bool saved = m_book->save();
    // The save's time is recorded whether the save worked or not.
    timer.commit();
    if (saved)
        return true;
    tellSaveFailed();
    return false;
}

void BookController::saveBookInSteps(QObject* context, std::function<void(bool saved)> done)
{
    // A new stepped save replaces no running one: the old one is ended first, and its callback is
    // posted with its own result.
    finishSaveInSteps();
    m_steppedSaveContext = context;
    m_steppedSaveDone = std::move(done);
    if (!hasUnsavedChanges()) {
        // Nothing to save ends at once as a success; the callback still comes later from the event
        // loop, never inside this call.
        endSaveInSteps(true);
        return;
    }
    m_steppedSaveTimer = std::make_unique<ScopedTimer>(&TimerMetric::USER_SAVE);
    logger().info(QStringLiteral("Saving book..."));
    if (m_tabManager)
        m_tabManager->saveAndReloadPage();
    // The stepped save works on the current book; its finished signal ends it in endSaveInSteps.
    m_steppedSave = std::make_unique<SteppedSave>(m_book);
    connect(m_steppedSave.get(), &SteppedSave::finished, this, &BookController::endSaveInSteps);
    m_steppedSave->start();
}

void BookController::finishSaveInSteps()
{
    if (!m_steppedSave)
        return;
    logger().info(QStringLiteral("The save under way is finished at once"));
    // finishNow does what is left at once and reports whether the book was saved.
    endSaveInSteps(m_steppedSave->finishNow());
}

void BookController::endSaveInSteps(bool saved)
{
    // It may be sending the signal being handled.
    if (m_steppedSave)
        m_steppedSave.release()->deleteLater();
    if (m_steppedSaveTimer) {
        m_steppedSaveTimer->commit();
        m_steppedSaveTimer.reset();
    }
    if (!saved)
        tellSaveFailed();
    // A moved-from std::function is in no set state, so the member is cleared explicitly; a second
    // endSaveInSteps then finds no callback to call again.
    const std::function<void(bool)> done = std::move(m_steppedSaveDone);
    m_steppedSaveDone = nullptr;
    if (m_steppedSaveContext && done)
        QTimer::singleShot(0, m_steppedSaveContext, [done, saved] { done(saved); });
    m_steppedSaveContext = nullptr;
}

void BookController::tellSaveFailed()
{
    // The book stays dirty: its changes are still in memory and the next save tries again.
    // Every file of the book is as it was before this save.
    logger().error(QStringLiteral("The book could not be saved"));
    // The folder is escaped for the console, which shows HTML, and left as it is for the
    // plain-text dialog.
    QString folder = QDir::toNativeSeparators(m_book->getBookFolder());
    const QString reason = m_book->saveError();
    emit consoleMessage(tr("The book could not be saved to %1.").arg(folder.toHtmlEscaped())
        + (reason.isEmpty() ? QString() : QLatin1Char(' ') + reason.toHtmlEscaped()));
    // Without a reason from the book the author is pointed to the folder's write access; with one,
    // that reason is shown instead.
    DialogUtils::plainMessage(nullptr, QMessageBox::Critical, Velbin::APP_LONG_NAME,
        reason.isEmpty()
            ? tr("Your book could not be saved. Please check that its folder %1 can be written "
                 "to, then save again.")
                  .arg(folder)
            : tr("Your book could not be saved: %1\n\nYour changes are kept; save again once "
                 "this is put right.")
                  .arg(reason));
}

bool BookController::hasUnsavedChanges() const
{
    // Edits in the view count only while a book is open; a missing tab manager adds nothing.
    return m_book && (m_book->isBookDirty() || (m_tabManager && m_tabManager->isViewDirty()));
}

bool BookController::saveBeforeLeaving()
{
    finishSaveInSteps();
    if (!hasUnsavedChanges())
        return true;
    switch (showSaveConfirmation()) {
    case CANCEL_OPERATION:
        return false;
    case DISCARD_CHANGES:
        return true;
    default:
        // The save can work and leaving still stop: letHeldEditsGo returns false when the author
        // goes back to a held HTML edit.
        return saveBook(false, SAVE_CHANGES) && letHeldEditsGo();
    }
}

bool BookController::letHeldEditsGo()
{
    QList<Page*> held;
    QStringList names;
    for (int i = 0; i < m_book->getPageCount(); ++i) {
        Page* page = m_book->getPage(unsigned(i));
        // A non-null malformedMarkup marks a page whose last HTML edit was held back instead of
        // saved.
        if (!page->malformedMarkup().isNull()) {
            held << page;
            names << page->getName();
        }
    }
    if (held.isEmpty())
        return true;
    const QString list = names.join(QStringLiteral(", "));
    // One held page gets the singular text, more the plural, with all their names joined by
    // commas.
    QMessageBox box(QMessageBox::Warning, Velbin::APP_LONG_NAME,
        held.size() == 1
            ? tr("Your HTML edit of %1 is not well-formed XHTML and was not saved.").arg(list)
            : tr("Your HTML edits of %1 are not well-formed XHTML and were not saved.").arg(list),
        QMessageBox::NoButton);
    // Page names come from the book.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(held.size() == 1
            ? tr("The page was saved as its last well-formed version. Go back to correct your "
                 "edit in the HTML tab, or drop it and continue.")
            : tr("The pages were saved as their last well-formed versions. Go back to correct "
                 "your edits in the HTML tab, or drop them and continue."));
    QPushButton* back = box.addButton(tr("Back to Editing"), QMessageBox::RejectRole);
    QPushButton* drop = box.addButton(tr("Drop and Continue"), QMessageBox::DestructiveRole);
    // Back is both default and escape button, so neither Enter nor Esc drops an edit.
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    // Any way of closing the box other than Drop counts as going back.
    if (box.clickedButton() != drop) {
        logger().info(QStringLiteral("Back to the held HTML edit of %1").arg(list));
        return false;
    }
    logger().warn(
        QStringLiteral("The held HTML edit of %1, not well-formed XHTML, was dropped").arg(list));
    for (Page* page : qAsConst(held))
        page->dropMalformedMarkup();
    // The current tab shows the page as it now is, should the book stay open (a cancelled
    // wizard or file dialog): the dropped text would otherwise come back with the next save.
    if (m_tabManager && m_tabManager->getCurrentTab())
        m_tabManager->getCurrentTab()->loadContentFromPage(m_tabManager->getActivePage());
    return true;
}

BookController::UserSaveAction BookController::showSaveConfirmation()
{
    QMessageBox box;
    box.setWindowTitle(Velbin::APP_LONG_NAME);
    box.setText(tr("Your book has unsaved changes."));
    box.setInformativeText(tr("Do you want to save your changes?"));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setIcon(QMessageBox::NoIcon);
    // Esc or the window's close button end up in the default branch and cancel.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SAVE_CHANGES;
    case QMessageBox::Discard:
        return DISCARD_CHANGES;
    default:
        return CANCEL_OPERATION;
    }
}

bool BookController::closeBook(bool saveChanges, bool isCancelled)
{
    // With no book there is nothing to close, and that counts as done.
    if (!m_book)
        return true;
    logger().info(QStringLiteral("Closing book..."));
    // The book goes once its save under way is done.
    finishSaveInSteps();
    // Callers that already asked, through saveBeforeLeaving, pass false and are not asked again.
    if (saveChanges && !saveBeforeLeaving())
        return false;
    // A cancelled close skips bookClosing, but bookGoing always comes while m_book is still valid,
    // and bookClosed after it is deleted and null.
    if (!isCancelled)
        emit bookClosing();
    emit bookGoing();
    delete m_book;
    m_book = nullptr;
    emit bookClosed();
    return true;
}

// ---- New books

void BookController::newKidsBook()
{
    // Asked before the wizard opens: a cancelled wizard leaves the current book open, and an
    // accepted one closes it without asking again.
    if (!saveBeforeLeaving())
        return;
    logger().info(QStringLiteral("Creating new kids book"));
    ScopedTimer timer(&TimerMetric::BOOK_CREATE);
    // The wizard has no parent; the unique_ptr deletes it when this returns.
    std::unique_ptr<NewKidsbookWizard> wizard(new NewKidsbookWizard(nullptr));
    wizard->setWindowTitle(Velbin::APP_LONG_NAME);
    connect(wizard.get(), &NewKidsbookWizard::emitConsoleMessage, this,
        &BookController::consoleMessage);
    // A multi-page PDF import makes the book from the imported pictures through
    // handleMultiPagePdfImport, which closes the wizard itself.
    connect(wizard.get(), &NewKidsbookWizard::multiPagePdfImported, this,
        &BookController::handleMultiPagePdfImport);
    if (wizard->exec() == QDialog::Accepted) {
        closeBook(false, false);
        newBook(wizard->getBookMetadata(), wizard->getFolderPath());
        wizard->close();
    }
    // The creation time is recorded whether or not the wizard was accepted.
    timer.commit();
}

void BookController::newComicBook()
{
    if (!saveBeforeLeaving())
        return;
    logger().info(QStringLiteral("Creating new comic book"));
    std::unique_ptr<NewComicWizard> wizard(new NewComicWizard(nullptr));
    wizard->setWindowTitle(Velbin::APP_LONG_NAME);
    connect(
        wizard.get(), &NewComicWizard::emitConsoleMessage, this, &BookController::consoleMessage);
    if (wizard->exec() == QDialog::Accepted) {
        closeBook(false, false);
        newBook(wizard->getBookMetadata(), wizard->getFolderPath());
    }
    wizard->close();
}

void BookController::handleMultiPagePdfImport(const QStringList& fileList,
    const BookMetadata& metadata, const QString& folderpath, NewKidsbookWizard* wizard)
{
    // No question about changes is needed: saveBeforeLeaving ran before the wizard opened.
    if (wizard)
        wizard->closeWithoutWarning();
    closeBook(false, false);
    newBook(metadata, folderpath, fileList);
}

void BookController::newBook(const BookMetadata& metadata, const QString& folderPath)
{
    newBook(metadata, folderPath, QStringList());
}

void BookController::newBook(
    const BookMetadata& metadata, const QString& folderPath, const QStringList& imageList)
{
    const QString type = BookMetadata::getBookTypeString(metadata.bookType);
    emit bookOpening();
    // Messages counted from here on were sent while the book was made, through the factory's link
    // set up in the constructor.
    const int told = m_consoleMessages;
    m_book = BookFactory::getInstance()->createBook(metadata, folderPath);
    // The old book is already closed, so a failure leaves no book open; the console is shown to
    // say why.
    if (!m_book) {
        logger().error(QStringLiteral("Could not load the book: ") + type);
        emit consoleMessage(tr("The new book could not be created in %1.")
                                .arg(QDir::toNativeSeparators(folderPath).toHtmlEscaped()));
        emit forceShowConsole();
        return;
    }
    // Measured before connectBook, so only what making the book said counts.
    const bool problems = m_book->hasPendingConsoleMessages() || m_consoleMessages != told;
    connectBook();
    if (imageList.isEmpty())
        emit bookLoaded(m_book);
    else
        emit bookLoaded(m_book, imageList);
    // What making the book said is shown once its window is built.
    if (problems && m_book)
        emit forceShowConsole();
    logger().info(QStringLiteral("Loaded the book: ") + type);
}

void BookController::connectBook()
{
    // openBook links the book's console messages before calling this, so the unique connection
    // keeps each message from arriving twice.
    connect(m_book, &FixedLayoutBook::emitConsoleMessage, this, &BookController::consoleMessage,
        Qt::UniqueConnection);
    connect(m_book, &FixedLayoutBook::forceShowConsole, this, &BookController::forceShowConsole,
        Qt::UniqueConnection);
    connect(m_book, &FixedLayoutBook::isBuildFeasible, this, &BookController::isBuildFeasible);
    connect(m_book, &FixedLayoutBook::valuesChanged, this, &BookController::valuesChanged);
}

// ---- Opening

void BookController::openBookAction(const QString& openedFile)
{
    // Order: ask about changes, choose a file, close without asking again, remember the path,
    // open. Cancelling the file dialog leaves the current book open.
    if (!saveBeforeLeaving())
        return;
    QString path = openedFile;
    if (path.isEmpty()) {
        path = chooseBookFile();
        if (path.isEmpty())
            return;
    }
    if (!closeBook(false))
        return;
    ScopedTimer timer(&TimerMetric::BOOK_OPEN);
    WQSettings* settings = WQSettings::getInstance();
    // Stored absolute, so the last path and the recent list never depend on the folder the program
    // runs in.
    settings->setDefaultPath(WQSettings::LAST_OPEN, absolute(path));
    settings->addToRecentOpenBooks(absolute(path));
    openBook(path);
    timer.commit();
}

QString BookController::chooseBookFile()
{
    QString start = WQSettings::getInstance()->getDefaultPath(WQSettings::LAST_OPEN);
    // The last path may name a file; the dialog then starts in that file's folder.
    if (QFileInfo(start).isFile())
        start = QFileInfo(start).absolutePath();
    QFileDialog dialog(
        nullptr, tr("Open Book"), start, tr("OPF Files (*.opf);;QUIB Files (*.quib)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setMinimumWidth(700);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The hint is added only when the dialog's layout is a grid, which the non-native dialog set
    // above provides; it takes row 4 across every column.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        auto* hint = new QLabel(
            tr("If you have saved changes to your book on this computer, please open the OPF "
               "file."),
            &dialog);
        hint->setObjectName(QStringLiteral("openOpfHint"));
        // Translations run longer than the English text.
        hint->setWordWrap(true);
        grid->addWidget(hint, 4, 0, 1, qMax(1, grid->columnCount()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void BookController::openBook(const QString& path)
{
    logger().info(QStringLiteral("Attempting to open file"));
    logger().debug(path);
    // Handed to an outside program: never relative to whatever folder the program runs in.
    const QString chosen = absolute(path);
    QString saveFolder;
    // A quib file asks for a folder to save into; cancelling that choice stops before anything is
    // emitted.
    if (QFileInfo(chosen).suffix().compare(QLatin1String("quib"), Qt::CaseInsensitive) == 0) {
        saveFolder = QFileDialog::getSaveFileName(
            nullptr, tr("Save As.."), QString(), QString(), nullptr, QFileDialog::ShowDirsOnly);
        if (saveFolder.isEmpty())
            return;
        saveFolder = absolute(saveFolder);
    }

    emit bookOpening();
    // Messages counted from here on were sent while this book was opened.
    const int told = m_consoleMessages;
    auto busy
        = BusyRunner::dialog(tr("Opening %1...").arg(QFileInfo(chosen).fileName().toHtmlEscaped()));
    // Beside the window, not over it, and leaving it the keyboard: its close and File > Exit
    // stay the author's while the book opens, and stop the opening; the window takes nothing
    // else meanwhile (openingUnderWay).
    busy->setModal(false);
    busy->setAttribute(Qt::WA_ShowWithoutActivating);
    // A dialog of the window's, which the window manager keeps above it: a click on the
    // window while the pages are read does not bury the dialog and its Cancel behind it.
    busy->setWindowFlags(busy->windowFlags() | Qt::Dialog);
    // The thread lives on this stack frame; m_openings lets stopOpening cancel it while BusyRunner
    // runs the event loop, and it is taken out of the list before this returns.
    OpenBookThread thread(chosen, this, saveFolder);
    connect(&thread, &OpenBookThread::emitConsoleMessage, this, &BookController::consoleMessage);
    m_openings.append(&thread);
    emit openingUnderWay(true);
    const auto cancel = [&thread] { thread.cancel(); };
    bool cancelled = BusyRunner::run(&thread, busy.get(), cancel)
        // Stopped as the program leaves, perhaps just as it ended with a book.
        || thread.isCancelled();
    // A cancelled opening keeps no book, even one the thread finished.
    FixedLayoutBook* book = cancelled ? nullptr : thread.getBook();
    // What reading the book found wrong (a missing page, an unreadable navigation file) is
    // on its way to the console, and what opening it said is there (a save finished from its
    // journal, entries of its archive left out): the console shows it. What its pages tell
    // as they are read, as when they are shown, goes to the console, which is shown once the
    // book is where the book asks for it (a picture it does not show).
    bool problems = book && (book->hasPendingConsoleMessages() || m_consoleMessages != told);
    if (book) {
        connect(book, &FixedLayoutBook::emitConsoleMessage, this, &BookController::consoleMessage,
            Qt::UniqueConnection);
        // The lambda holds a reference to the local flag, so the link is cut before openBook
        // returns.
        const QMetaObject::Connection asked = connect(
            book, &FixedLayoutBook::forceShowConsole, this, [&problems] { problems = true; });
        cancelled
            = readPages(book, busy.get(), thread.cancelFlag(), cancel) || thread.isCancelled();
        disconnect(asked);
    }
    m_openings.removeOne(&thread);
    emit openingUnderWay(false);
    if (cancelled) {
        // The thread is told to discard what it opened, and no signal says a book was loaded.
        thread.discard();
        busy->close();
        logger().info(QStringLiteral("User cancelled opening the book"));
        return;
    }
    // With no book and no cancel, opening failed; the console shows what was reported.
    if (!book) {
        emit forceShowConsole();
        busy->close();
        return;
    }
    // A book that became current while this one opened is kept; the newly opened one is deleted.
    if (m_book) {
        logger().error(QStringLiteral("Book already open!"));
        busy->close();
        delete book;
        return;
    }
    m_book = book;
    logger().info(QStringLiteral("BookFactory: Opened the book %1").arg(chosen));
    connectBook();
    QWebSettings::clearMemoryCaches();
    busy->close();
    emit bookLoaded(m_book);
    // A save folder the thread did not use also shows the console.
    if (problems || thread.saveFolderUnused())
        emit forceShowConsole();
    // A forbidden character in the file's base name only gives a console warning; the book stays
    // open.
    if (QFileInfo(chosen).baseName().contains(FORBIDDEN_NAME_CHARACTERS))
        emit consoleMessage(tr("A character you typed in the path is not supported. Please "
                               "avoid punctuation and other special characters."));
    logger().info(QStringLiteral("Opened the book %1").arg(chosen));
}

bool BookController::readPages(FixedLayoutBook* book, ui::WQNonClosingProgressDialog* busy,
    const QAtomicInt* cancelFlag, const std::function<void()>& cancel)
{
    PageReading reading(book, cancelFlag);
    // A count is known now: the bar shows how many pages are read.
    busy->setRange(0, qMax(1, book->getPageCount()));
    busy->setProgressValue(0);
    connect(
        &reading, &PageReading::progress, busy, &ui::WQNonClosingProgressDialog::setProgressValue);
    // The starter links the reading's finished signal to the end of the wait before starting it;
    // the result is true when the wait was cancelled.
    return BusyRunner::runSteps(
        [&reading](const BusyRunner::Ended& ended) {
            connect(&reading, &PageReading::finished, &reading, [ended] { ended(); });
            reading.start();
        },
        busy, cancel);
}

void BookController::stopOpening()
{
    // Called while openBook's event loop runs; each opening then sees isCancelled, and openBook
    // discards its book.
    for (OpenBookThread* opening : qAsConst(m_openings)) {
        logger().info(QStringLiteral("The opening under way is stopped"));
        opening->cancel();
    }
}

void BookController::showBookOpenErrorMessage(const QString& filename)
{
    Q_UNUSED(filename)
    QMessageBox box(QMessageBox::Critical, tr("Unable to open this book"),
        tr("Unable to open this book. It was not created with %1.").arg(Velbin::APP_LONG_NAME),
        QMessageBox::Ok);
    box.exec();
}

// ---- Feasibility

bool BookController::isBuildFeasible()
{
    if (!m_book)
        return false;
    // An available size of zero or less is taken as unknown, and the build goes ahead.
    const qint64 available = SystemUtils::getSystemAvailableMemory();
    const qint64 need = m_book->getBookMemorySize();
    logger().info(QStringLiteral("MemoryTotal::%1").arg(need));
    // The size alert only warns; only memory decides the result. Example: an oversized book with
    // enough memory shows the alert and still builds.
    if (m_book->getBookPhysicalSize() > BOOK_SIZE_LIMIT)
        showBookSizeAlert();
    if (available <= 0 || need < available)
        return true;
    showMemoryAlert();
    return false;
}

void BookController::showFeasibilityAlert(const QString& first, const QString& second)
{
    QMessageBox box;
    box.setWindowTitle(Velbin::APP_LONG_NAME);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // Each part follows a line break, so the box takes the text as rich text and shows the two on
    // their own lines.
    box.setText(QStringLiteral("<br>%1").arg(first) + QStringLiteral("<br>%1").arg(second));
    box.exec();
}

void BookController::showBookSizeAlert()
{
    showFeasibilityAlert(tr("Your book has exceeded the maximum book size of 650MB."),
        tr("Please remove pages or decrease image sizes to continue building your book."));
}

void BookController::showMemoryAlert()
{
    showFeasibilityAlert(tr("Your computer is running low on memory."),
        tr("Please close other applications or increase system memory."));
}

// ---- Build, export and preview

void BookController::previewAction()
{
    if (!m_book)
        return;
    if (!isBuildFeasible()) {
        logger().info(QStringLiteral("Insufficient Memory for Build & Preview"));
        emit consoleMessage(tr("Insufficient Memory for Build & Preview"));
        return;
    }
    logger().info(QStringLiteral("Previewing..."));
    // Every earlier buildFinished receiver is cut first, so only the preview follows this build.
    disconnect(m_grevlinBuilder, &GrevlinBuilder::buildFinished, nullptr, nullptr);
    connect(m_grevlinBuilder, &GrevlinBuilder::buildFinished, this, &BookController::previewVJ5);
    MetricManager::getInstance()->updateCounter(&CounterMetric::BOOK_PREVIEW);
    // An empty target builds only the book's own quib file, which previewVJ5 opens.
    buildVJ5(QString());
}

void BookController::previewVJ5()
{
    // lastBuildSucceeded reports any failure to the console itself.
    if (!m_book || !lastBuildSucceeded())
        return;
    m_previewerHelper->openPreviewer(absolute(m_book->getQuibFilePath()));
}

void BookController::exportAction()
{
    if (!m_book)
        return;
    // isBuildFeasible has already shown its alert, so export only logs.
    if (!isBuildFeasible()) {
        logger().info(QStringLiteral("Insufficient Memory for Export"));
        return;
    }
    logger().info(QStringLiteral("Exporting..."));
    // Cut before the file dialog, so a cancelled dialog leaves no receiver of an earlier build.
    disconnect(m_grevlinBuilder, &GrevlinBuilder::buildFinished, nullptr, nullptr);
    // The title names the file, as far as a file name goes.
    const QString proposed = QFileInfo(m_book->getOPFFilePath()).absolutePath() + QDir::separator()
        + proposedName(m_book->getBookMetadata().title) + QStringLiteral(".quib");
    const QString file = QFileDialog::getSaveFileName(
        nullptr, tr("Save for Publishing"), proposed, tr("Ebooks (*.quib)"));
    if (file.isEmpty())
        return;
    connect(m_grevlinBuilder, &GrevlinBuilder::buildFinished, this,
        &BookController::showPublishingInfoMessage);
    buildVJ5(file);
}

void BookController::buildVJ5(const QString& targetPath)
{
    if (!m_book)
        return;
    // The compiler packs no file that the program does not read: the author learns which
    // before anything is saved or started.
    const QString text = unreadFilesRefusal();
    if (!text.isEmpty()) {
        logger().error(QStringLiteral("Not built: %1").arg(text));
        emit consoleMessage(
            text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
        emit forceShowConsole();
        DialogUtils::plainMessage(nullptr, QMessageBox::Warning, Velbin::APP_LONG_NAME, text);
        return;
    }
    // No question is asked; a book without changes counts as saved.
    if (!saveBook(true, SAVE_CHANGES)) {
        emit consoleMessage(tr("The book was not built, because it could not be saved."));
        emit forceShowConsole();
        return;
    }
    // Nor does it pack a page that the program does not show whole, as saved: the author
    // learns which, and why, in her language, before the compiler is started.
    QString loads;
    // checkPageLoads returns false only when cancelled; a refusal is reported through the string.
    if (!checkPageLoads(&loads)) {
        logger().info(QStringLiteral("The build was cancelled while its pages were checked"));
        return;
    }
    if (!loads.isEmpty()) {
        logger().error(QStringLiteral("Not built: %1").arg(loads));
        emit consoleMessage(
            loads.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
        emit forceShowConsole();
        DialogUtils::plainMessage(nullptr, QMessageBox::Warning, Velbin::APP_LONG_NAME, loads);
        return;
    }
    validateBook();
    ScopedTimer timer(&TimerMetric::EXPORT_VJ5);
    emit forceShowConsole();

    // The book compiler is an outside program, not a worker thread: the dialog's own loop waits.
    auto busy = BusyRunner::dialog(tr("Please Wait. Building your book."));
    const QMetaObject::Connection cancelling = connect(
        busy.get(), &QProgressDialog::canceled, m_grevlinBuilder, &GrevlinBuilder::cancelBuild);
    // Runs after the preview's or export's own receiver, which were connected first.
    connect(m_grevlinBuilder, &GrevlinBuilder::buildFinished, busy.get(),
        [dialog = busy.get(), cancelling] {
            disconnect(cancelling);
            dialog->finish();
        });

    // Start time and target are kept for lastBuildSucceeded, which the follow-up receiver calls
    // when the build ends.
    m_buildStart = buildClock();
    m_buildTarget = absolute(targetPath);
    const QString opf = absolute(m_book->getOPFFilePath());
    // The compiler gets only the output's file name, the OPF by absolute path.
    const QString output = QFileInfo(m_book->getQuibFilePath()).fileName();
    // The dialog's loop waits only if the compiler started; the buildFinished link above ends that
    // loop.
    if (m_grevlinBuilder->buildFile(opf, output, m_buildTarget, COMPRESSION, true)) {
        busy->exec();
    } else {
        logger().error(QStringLiteral("The book compiler did not start"));
        emit showErrorDialog(tr("The book compiler could not be started; the console says why."));
    }
    // Cut again for the case where buildFinished never came, as when the compiler did not start.
    disconnect(cancelling);
    busy->close();
    timer.commit();
}

QString BookController::unreadFilesRefusal() const
{
    const QStringList pages = m_book->unreadPageFiles();
    const QStringList pictures = m_book->unreadPictures();
    const QStringList styleSheets = m_book->unreadStyleSheets();
    // With nothing unread the result is empty and the build goes on.
    if (pages.isEmpty() && pictures.isEmpty() && styleSheets.isEmpty())
        return QString();
    QString text = tr("The book was not built, because the program does not read these files "
                      "of it, and the book compiler would not pack them.");
    if (!pages.isEmpty())
        text += QStringLiteral("\n\n")
            + tr("Pages:\n%1\nDelete such a page in the Page Manager, or mend its file and "
                 "open the book again.")
                  .arg(pages.join(QLatin1Char('\n')));
    if (!pictures.isEmpty())
        text += QStringLiteral("\n\n")
            + tr("Pictures:\n%1\nDelete the page that shows such a picture in the Page Manager, "
                 "or mend the picture's file and open the book again.")
                  .arg(pictures.join(QLatin1Char('\n')));
    if (!styleSheets.isEmpty())
        text += QStringLiteral("\n\n")
            + tr("Stylesheets:\n%1\nMend such a stylesheet outside the program (a regular "
                 "file in the book folder, no larger than %2), then open the book again.")
                  .arg(styleSheets.join(QLatin1Char('\n')),
                      FileLimits::sizeText(FileLimits::PAGE_BYTES));
    return text;
}

bool BookController::checkPageLoads(QString* refusal)
{
    // Each page by the name the page list shows, so that the author finds the page named.
    QList<Velbin::PageLoadsCheck::Item> pages;
    // The page files, so the table of contents is not checked twice when it is also a page.
    QSet<QString> files;
    for (unsigned i = 0; i < unsigned(m_book->getPageCount()); ++i) {
        const Page* page = m_book->getPage(i);
        pages.append({ page->getHTMLPath(), page->getName() });
        files.insert(page->getHTMLPath());
    }
    // The table of contents is read as a page is, whether the spine lists it or not.
    if (TOCDocument* toc = m_book->getTocDocument()) {
        const QString tocPage = toc->getTocPagePath();
        // The table of contents is added only when it names an existing file that no page uses.
        if (!tocPage.isEmpty() && !files.contains(tocPage) && QFileInfo(tocPage).isFile())
            pages.append({ tocPage, tr("Table of contents") });
    }
    Velbin::PageLoadsCheck check(m_book->getBookFolder(), pages);
    auto busy = BusyRunner::dialog(tr("Please Wait. Building your book."));
    busy->setRange(0, qMax(1, pages.size()));
    busy->setProgressValue(0);
    connect(&check, &Velbin::PageLoadsCheck::progress, busy.get(),
        &ui::WQNonClosingProgressDialog::setProgressValue);
    const bool cancelled = BusyRunner::runSteps(
        [&check](const BusyRunner::Ended& ended) {
            connect(&check, &Velbin::PageLoadsCheck::finished, &check, [ended] { ended(); });
            check.start();
        },
        busy.get(), [&check] { check.cancel(); });
    busy->close();
    // A cancelled check returns false and leaves the refusal untouched.
    if (cancelled)
        return false;
    const QStringList lines = check.lines();
    // An empty refusal with true means every page loaded whole.
    if (lines.isEmpty())
        return true;
    *refusal = tr("The book was not built, because the program does not show these pages "
                  "whole, and the book compiler would not pack them.")
        + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
        + check.advice();
    return true;
}

bool BookController::lastBuildSucceeded()
{
    if (!m_book)
        return false;
    QString reason;
    const QFileInfo output(absolute(m_book->getQuibFilePath()));
    const int exitCode = m_grevlinBuilder->getBuildExitCode();
    // Checked in order: exit code, output present, output newer than the build, then for an export
    // the target. Example: exit code 0, quib file written in the start second, no target: success.
    if (exitCode < 0 || exitCode == GrevlinBuilder::FAILURE_EXIT_CODE) {
        reason = tr("the book compiler reported a failure.");
    } else if (!output.isFile()) {
        reason = tr("the compiled book %1 is missing.")
                     .arg(QDir::toNativeSeparators(output.filePath()).toHtmlEscaped());
    } else if (output.lastModified() < m_buildStart) {
        reason = tr("the compiled book %1 is older than the build.")
                     .arg(QDir::toNativeSeparators(output.filePath()).toHtmlEscaped());
    } else if (!m_buildTarget.isEmpty()) {
        const QFileInfo target(m_buildTarget);
        // Only an export has a target, and it must exist and be no older than the build.
        if (!target.isFile() || target.lastModified() < m_buildStart)
            reason = tr("it could not be saved at %1.")
                         .arg(QDir::toNativeSeparators(m_buildTarget).toHtmlEscaped());
    }
    if (reason.isEmpty())
        return true;
    logger().warn(QStringLiteral("Build not usable: ") + reason);
    emit consoleMessage(tr("The book was not built: %1").arg(reason));
    return false;
}

bool BookController::validateBook()
{
    QWebSettings::clearMemoryCaches();
    Velbin::Validator::FixedLayoutBookValidator validator(m_book);
    QList<Velbin::Validator::ValidationMessage> messages;
    {
        // The busy dialog lives in this block, so it is gone before any result dialog shows;
        // validation runs on this thread while it is up.
        NonClosableProgressDialog busy(nullptr, Qt::Dialog | Qt::WindowSystemMenuHint);
        busy.setCancelButton(nullptr);
        busy.setWindowModality(Qt::ApplicationModal);
        busy.setWindowTitle(tr("Validation"));
        busy.setLabelText(tr("Validating Book ..."));
        busy.setRange(0, 0);
        busy.setMinimumDuration(0);
        busy.show();
        messages = validator.validate();
    }
    return showValidationMessage(messages);
}

bool BookController::showValidationMessage(QList<Velbin::Validator::ValidationMessage>& messages)
{
    if (messages.isEmpty()) {
        logger().info(QStringLiteral("Validation passed without errors"));
        return true;
    }
    // The result is whether the author accepted the dialog; with no messages it is true.
    ValidationResultDialog dialog(nullptr, messages);
    dialog.setWindowTitle(Velbin::APP_LONG_NAME);
    return dialog.exec() == QDialog::Accepted;
}

void BookController::showPublishingInfoMessage()
{
    if (!lastBuildSucceeded())
        return;
    // The message is shown only in the English locale.
    if (LocalizationUtils::getCurrentLocale() != QLatin1String("en"))
        return;
    QSettings settings;
    if (settings.value(DONT_SHOW_PUBLISHING_INFO_KEY, false).toBool())
        return;
    // Settings may replace both default links; each is escaped before it is put into the HTML.
    const QString site
        = settings.value(SELF_PUBLISHING_LINK_KEY, DEFAULT_SELF_PUBLISHING_LINK).toString();
    const QString portal
        = settings.value(VENDOR_PORTAL_LINK_KEY, DEFAULT_VENDOR_PORTAL_LINK).toString();

    const QString text = tr("<br/>Publish to Velbin:<br/>")
        + tr("<div align=\"justify\"><p>Your book is ready for JXN, the Velbin self-publishing "
             "service at <a href=\"%1\">%1</a>. Publishing it takes three steps:</p>")
              .arg(site.toHtmlEscaped())
        + tr("<p>1. Sign in to JXN with your Marvok account, or create one.</p>")
        + tr("<p>2. Add a new title: enter your book's details, upload the book and its cover, "
             "choose the territories where it is sold, and publish it.</p>")
        + tr("<p>3. Reach readers with the Velbin marketing tools, and see the programmes for "
             "royalties, lending and promotions.</p>")
        + tr("<p>Publishers who already work with Velbin send their books through the vendor "
             "portal at <a href=\"%1\">%1</a>.</p></div>")
              .arg(portal.toHtmlEscaped());

    DontShowAgainDialog dialog(nullptr);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setWindowTitle(Velbin::APP_LONG_NAME);
    dialog.setFixedWidth(630);
    dialog.setMinimumHeight(350);
    dialog.setDontShowCheckBoxVisible(true);
    dialog.setText(text);
    dialog.adjustSize();
    dialog.exec();
    // Once ticked, the setting keeps the message from showing after later exports.
    if (dialog.isDontShow())
        settings.setValue(DONT_SHOW_PUBLISHING_INFO_KEY, true);
}
