/*
 * Helpers for page manager tests built on a real BookController and BookManagerDock. Manager owns
 * both, wires the controller's load and close signals to the dock, and makes books and pictures in
 * its temporary dir. Free functions build metadata and pictures and inspect a book's folder, while
 * DialogAnswerer answers build the replies to the dock's dialogs. ProgressSteps,
 * CancelAfterFirstPage and TurnsWhileSaving watch the progress dialogs and save steps while an
 * operation runs from the event loop.
 */
#include "PageManagerFixture.h"

#include "common/DialogAnswerer.h"
#include "foundation/ProgressHandler.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/ConfirmationDialog.h"
#include "mainwindow/FileBrowserTree.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/SteppedSave.h"
#include "package/BookController.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Velbin;

namespace PageManagerFixture {

namespace {
// Long enough for a PDF of a few pages on a loaded machine.
const int ADD_TIMEOUT_MS = 60000;
} // namespace

// Only the type, orientation and layout vary. The title, writing mode, start side and 1200 x 1920
// size are fixed.
BookMetadata metadata(BookType type, BookOrientation orientation, LayoutType layout)
{
    BookMetadata record;
    record.title = QStringLiteral("Moon");
    record.bookType = type;
    record.orientation = orientation;
    record.layoutType = layout;
    record.writingMode = WRITINGMODE_HORIZONTAL_LR;
    record.startSide = STARTSIDE_LEFT;
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    return record;
}

DialogAnswerer::Answer deleteSide(const char* side)
{
    // The radio button is found by the object name given as side. The OK button's text is checked
    // before it is clicked.
    return DialogAnswerer::Answer("DeletePageDialog", [side](QWidget* dialog) {
        auto* choice = dialog->findChild<QRadioButton*>(QString::fromLatin1(side));
        QVERIFY(choice);
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QCOMPARE(ok->text(), QStringLiteral("Delete Page and Save"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

DialogAnswerer::Answer addPagesAt(const QString& position, int page)
{
    return DialogAnswerer::Answer("AddPageDialog", [position, page](QWidget* dialog) {
        dialog->findChild<QComboBox*>("cmbPosition")->setCurrentText(position);
        // The page number is set only for a positive page, as not every position asks for one.
        if (page > 0)
            dialog->findChild<QComboBox*>("cmbPageNumber")->setCurrentText(QString::number(page));
        static_cast<QDialog*>(dialog)->accept();
    });
}

QString png(const QString& path, const QSize& size, const QColor& colour)
{
    // The folder is made first so the save has somewhere to write; the path comes back as given.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, "PNG");
    return path;
}

ProgressSteps::ProgressSteps(const Step& step)
    : m_step(step)
{
    // An application-wide filter sees the Show event of any progress dialog, wherever it is
    // created; the destructor removes it.
    qApp->installEventFilter(this);
}

ProgressSteps::~ProgressSteps()
{
    qApp->removeEventFilter(this);
}

bool ProgressSteps::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = qobject_cast<QProgressDialog*>(watched);
    // Only the first Show of a new dialog is handled, so showing the same dialog again does not
    // reconnect.
    if (event->type() != QEvent::Show || !dialog || dialog == m_dialog)
        return false;
    auto* bar = dialog->findChild<QProgressBar*>();
    if (!bar)
        return false;
    m_dialog = dialog;
    // Only the newest dialog's bar reports, because the last connection is dropped.
    QObject::disconnect(m_values);
    m_values = QObject::connect(bar, &QProgressBar::valueChanged, this, [this](int value) {
        // Negative values and a maximum of zero or less are skipped, as is a dialog already
        // destroyed (the QPointer is then null); only counted steps reach the callback.
        if (value < 0 || !m_dialog || m_dialog->maximum() <= 0)
            return;
        ++m_count;
        m_step(m_dialog, value);
    });
    return false;
}

CancelAfterFirstPage::CancelAfterFirstPage()
    : m_steps([](QProgressDialog* dialog, int examined) {
        // At value 0 the first push button in the dialog is clicked.
        if (examined == 0)
            dialog->findChild<QPushButton*>()->click();
    })
    , m_notice({ DialogAnswerer::Answer("ConfirmationDialog",
          [this](QWidget* dialog) {
              m_told = static_cast<ConfirmationDialog*>(dialog)->text();
              static_cast<QDialog*>(dialog)->accept();
          }) })
    , m_congratulation({ DialogAnswerer::optional(
          DialogAnswerer::Answer("DontShowAgainDialog", [this](QWidget* dialog) {
              m_congratulated = true;
              static_cast<QDialog*>(dialog)->accept();
          })) })
{ }

QStringList pageFiles(const QString& folder, int number)
{
    // The ^ anchor and the dot after the number keep numbers apart: for number 3, "page-003.png"
    // matches but "page-13.png" and "page-30.png" do not.
    const QRegularExpression name(QStringLiteral("^page-0*%1\\.").arg(number));
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        if (name.match(files.fileName()).hasMatch())
            found << files.filePath();
    }
    return found;
}

int savedPages(FixedLayoutBook* book)
{
    QFile opf(book->getOPFFilePath());
    // Counts the occurrences of "<itemref" in the OPF file; gives 0 when the file cannot be
    // opened.
    return opf.open(QIODevice::ReadOnly) ? opf.readAll().count("<itemref") : 0;
}

QStringList stagedFiles(FixedLayoutBook* book)
{
    QStringList found;
    // The temporary names of page files and stylesheets (pictures are written so too).
    QDirIterator it(book->getBookFolder(),
        { QStringLiteral(".*.html.*.wq-new"), QStringLiteral(".*.css.*.wq-new") },
        QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

TurnsWhileSaving::TurnsWhileSaving(FixedLayoutBook* book)
    : m_timer(new QTimer)
    , m_previousStep(SteppedSave::setStepTime(0))
{
    // With an interval of 0 the timer fires once per event-loop turn. A turn is counted only when
    // a progress dialog is the modal widget and staged files exist.
    QObject::connect(m_timer, &QTimer::timeout, [this, book] {
        if (qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())
            && !stagedFiles(book).isEmpty())
            ++m_count;
    });
    m_timer->start(0);
}

TurnsWhileSaving::~TurnsWhileSaving()
{
    // The timer goes first so no count runs after the step time is restored.
    delete m_timer;
    SteppedSave::setStepTime(m_previousStep);
}

// The controller is built before the dock, which takes its pointer; the header declares them in
// that order.
Manager::Manager()
    : controller(new BookController)
    , dock(new BookManagerDock(controller.get()))
{
    using Load = void (BookController::*)(FixedLayoutBook*);
    using LoadImages = void (BookController::*)(FixedLayoutBook*, const QStringList&);
    using DockLoad = void (BookManagerDock::*)(FixedLayoutBook*);
    using DockLoadImages = void (BookManagerDock::*)(FixedLayoutBook*, const QStringList&);
    // The casts pick one overload each of bookLoaded and loadBook.
    QObject::connect(controller.get(), static_cast<Load>(&BookController::bookLoaded), dock.get(),
        static_cast<DockLoad>(&BookManagerDock::loadBook));
    QObject::connect(controller.get(), static_cast<LoadImages>(&BookController::bookLoaded),
        dock.get(), static_cast<DockLoadImages>(&BookManagerDock::loadBook));
    QObject::connect(
        controller.get(), &BookController::bookClosed, dock.get(), &BookManagerDock::closeBook);
    // The tips after the first import are a matter of their own tests.
    QSettings settings;
    // Marks the congratulation tips of book types 0 to 2 as not to be shown.
    for (int type = 0; type < 3; ++type)
        settings.setValue(QStringLiteral("dontshow.congrat%1").arg(type), true);
}

Manager::~Manager()
{
    // The book is closed while the dock still exists to receive bookClosed; the dock then goes
    // before the controller.
    controller->closeBook(false, false);
    dock.reset();
}

FixedLayoutBook* Manager::open(const BookMetadata& record, const QStringList& images)
{
    return open(record, path(QStringLiteral("book")), images);
}

FixedLayoutBook* Manager::open(
    const BookMetadata& record, const QString& folder, const QStringList& images)
{
    if (images.isEmpty()) {
        DialogAnswerer answerer({ DialogAnswerer::reject() });
        controller->newBook(record, folder);
    } else {
        // The spy exists before newBook, so a finish signalled during newBook is still counted.
        QSignalSpy finished(dock.get(), &BookManagerDock::addingFinished);
        controller->newBook(record, folder, images);
        // The pages are added from the event loop.
        if (dock->isAdding()
            && !QTest::qWaitFor([&] { return finished.count() > 0; }, ADD_TIMEOUT_MS))
            qWarning("The add of the new book's pages did not finish");
    }
    return controller->getBook();
}

QStringList Manager::pictures(int count, const QSize& size, const QString& prefix)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << png(path(QStringLiteral("art/%1%2.png").arg(prefix).arg(i + 1)), size,
            QColor::fromHsv((i * 47) % 360, 180, 200));
    return paths;
}

QString Manager::path(const QString& name) const
{
    return QDir(dir.path()).filePath(name);
}

FileBrowserTree* Manager::tree() const
{
    return dock->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
}

QTreeWidgetItem* Manager::row(int index) const
{
    QTreeWidgetItem* book = tree()->topLevelItem(0);
    // Gives nullptr when there is no book row or the index is not below the row count.
    return book && index < book->childCount() ? book->child(index) : nullptr;
}

void Manager::select(Page* page) const
{
    QTreeWidgetItem* book = tree()->topLevelItem(0);
    for (int r = 0; book && r < book->childCount(); ++r)
        for (int c = 0; c < 2; ++c)
            if (FileBrowserTree::pageOf(book->child(r), c) == page) {
                tree()->setCurrentItem(book->child(r), c, QItemSelectionModel::ClearAndSelect);
                return;
            }
}

bool Manager::listsOnlyTheBooksPages() const
{
    FixedLayoutBook* book = controller->getBook();
    QTreeWidgetItem* bookRow = tree()->topLevelItem(0);
    for (int r = 0; bookRow && r < bookRow->childCount(); ++r)
        for (int c = 0; c < 2; ++c) {
            // Only the pointer is looked at.
            Page* page = FileBrowserTree::pageOf(bookRow->child(r), c);
            // False for a listed page the open book does not know, or for any listed page when no
            // book is open.
            if (page && (!book || book->getPageNum(page) < 0))
                return false;
        }
    return true;
}

Page* Manager::page(int index) const
{
    return controller->getBook()->getPage(unsigned(index));
}

void Manager::call(const char* slot) const
{
    // On failure QVERIFY fails the test and returns from this helper.
    QVERIFY(QMetaObject::invokeMethod(dock.get(), slot, Qt::DirectConnection));
}

int Manager::addPagesToBook(const QStringList& images, bool advanced, int index) const
{
    ProgressHandler handler;
    QStringList names;
    // One empty name per image, matching the slot's parameter list.
    for (int i = 0; i < images.size(); ++i)
        names << QString();
    int result = -1;
    const bool called
        = QMetaObject::invokeMethod(dock.get(), "addPagesToFixedLayoutBook", Qt::DirectConnection,
            Q_RETURN_ARG(int, result), Q_ARG(QStringList, images), Q_ARG(bool, advanced),
            Q_ARG(int, index), Q_ARG(QStringList, names), Q_ARG(ProgressHandler*, &handler));
    // -2 means the slot could not be invoked; otherwise it is the slot's own result.
    return called ? result : -2;
}

void Manager::addPages(
    bool advanced, const QStringList& files, Velbin::PAGE_INSERT_POSITION position) const
{
    QStringList list = files;
    // The spy is made before the call, so a finish during the call is seen.
    QSignalSpy finished(dock.get(), &BookManagerDock::addingFinished);
    QVERIFY(QMetaObject::invokeMethod(dock.get(), "addPages", Qt::DirectConnection,
        Q_ARG(bool, advanced), Q_ARG(QStringList*, &list),
        Q_ARG(Velbin::PAGE_INSERT_POSITION, position)));
    // An add that starts finishes from the event loop, once its insertion has run.
    if (dock->isAdding())
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, ADD_TIMEOUT_MS);
}

} // namespace PageManagerFixture
