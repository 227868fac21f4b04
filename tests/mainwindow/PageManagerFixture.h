#ifndef STORIOLA_TESTS_MAINWINDOW_PAGEMANAGERFIXTURE_H
#define STORIOLA_TESTS_MAINWINDOW_PAGEMANAGERFIXTURE_H

#include "common/DialogAnswerer.h"
#include "foundation/BookEnums.h"
#include "model/BookMetadata.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

class QTimer;

#include <functional>
#include <memory>

class BookController;
class BookManagerDock;
class FileBrowserTree;
class QProgressDialog;
class QTreeWidgetItem;

namespace Velbin {
class FixedLayoutBook;
class Page;
} // namespace Velbin

// A page manager on a real book controller, for the page manager's tests and the benchmarks: books
// are made by the controller in a private folder and listed by the dock as in the program. Its
// dialogs are answered with DialogAnswerer (common/DialogAnswerer.h).
namespace PageManagerFixture {

Velbin::BookMetadata metadata(Velbin::BookType type,
    Velbin::BookOrientation orientation = Velbin::ORIENTATION_PORTRAIT,
    Velbin::LayoutType layout = Velbin::BOOKLAYOUT_SINGLEPAGE);

// A plain picture of the size and colour, written as PNG; returns its path.
QString png(const QString& path, const QSize& size, const QColor& colour = Qt::darkCyan);

// Calls back each time the page making sets the value of the page manager's progress dialog
// (after each page), on the GUI thread, while the page making waits: what the test sees is
// the state after that page. The dialog is found as it is shown, whether or not the event
// loop turns before its first value.
class ProgressSteps : public QObject
{
public:
    using Step = std::function<void(QProgressDialog* dialog, int value)>;
    explicit ProgressSteps(const Step& step);
    ~ProgressSteps() override;
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Step m_step;
    QPointer<QProgressDialog> m_dialog;
    QMetaObject::Connection m_values;
    int m_count = 0;
};

// Cancels the page manager's import as the author does once its first page is made, and
// notes what the author is then told and whether the import's congratulation came (it is
// answered should it come, so that the test fails on it instead of waiting).
class CancelAfterFirstPage
{
public:
    CancelAfterFirstPage();
    // The text of the notice the import ends with.
    QString told() const { return m_told; }
    bool congratulated() const { return m_congratulated; }

private:
    QString m_told;
    bool m_congratulated = false;
    ProgressSteps m_steps;
    DialogAnswerer m_notice;
    DialogAnswerer m_congratulation;
};

// Answers the Delete Page dialog of a spread page as the author does: the choice ("both",
// "left" or "right"), then its button, Delete Page and Save.
DialogAnswerer::Answer deleteSide(const char* side);
// Answers the Add Page dialog as the author does: the position as the dialog names it ("After
// Page", "At End of Book", ...), the page's number where it asks for one, then Add Page.
DialogAnswerer::Answer addPagesAt(const QString& position, int page = 0);

// The paths of the files below the folder whose names start with the page file's name for
// page number (1-based) "page-<number>." (as the PDF import names them), zeros allowed.
QStringList pageFiles(const QString& folder, int number);
// The pages the book's saved package lists.
int savedPages(Velbin::FixedLayoutBook* book);
// The page files and stylesheets a save under way has staged below the book's folder and not
// yet put in place.
QStringList stagedFiles(Velbin::FixedLayoutBook* book);

// Counts the turns of the event loop on which a progress dialog is up while a save of the book
// is under way, its files staged (each page a turn, as SteppedSave::setStepTime(0) makes it,
// while it lives).
class TurnsWhileSaving
{
public:
    explicit TurnsWhileSaving(Velbin::FixedLayoutBook* book);
    ~TurnsWhileSaving();
    int count() const { return m_count; }

private:
    QTimer* m_timer;
    int m_count = 0;
    int m_previousStep;
};

class Manager
{
public:
    Manager();
    ~Manager();

    // A new book with the images as its pages, listed by the dock. Without images the empty
    // book's file dialog is cancelled.
    Velbin::FixedLayoutBook* open(
        const Velbin::BookMetadata& record, const QStringList& images = QStringList());
    // The same in the given folder.
    Velbin::FixedLayoutBook* open(
        const Velbin::BookMetadata& record, const QString& folder, const QStringList& images);
    // count pictures in a folder of their own, distinct colours.
    QStringList pictures(int count, const QSize& size = QSize(500, 800),
        const QString& prefix = QStringLiteral("p"));
    QString path(const QString& name) const;

    FileBrowserTree* tree() const;
    QTreeWidgetItem* row(int index) const;
    // Makes the page's cell current and the only selection.
    void select(Velbin::Page* page) const;
    // Every page the list shows is one of the open book's: a row of a page the book let go
    // would be painted from a page no longer there.
    bool listsOnlyTheBooksPages() const;
    Velbin::Page* page(int index) const;

    // The dock's own operations, by name.
    void call(const char* slot) const;
    int addPagesToBook(const QStringList& images, bool advanced, int index) const;
    void addPages(bool advanced, const QStringList& files, Velbin::PAGE_INSERT_POSITION) const;

    QTemporaryDir dir;
    std::unique_ptr<BookController> controller;
    std::unique_ptr<BookManagerDock> dock;
};

} // namespace PageManagerFixture

#endif
