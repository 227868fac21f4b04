#ifndef STORIOLA_PACKAGE_BOOKCONTROLLER_H
#define STORIOLA_PACKAGE_BOOKCONTROLLER_H

#include "model/BookMetadata.h"
#include "package/ValidationMessage.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class NewKidsbookWizard;
class QAtomicInt;
class OpenBookThread;
class TabManager;

namespace Velbin {
class FixedLayoutBook;
class SteppedSave;
namespace Metrics {
class ScopedTimer;
}
namespace Grevlin {
class GrevlinBuilder;
}
namespace VelbinPreviewer {
class VelbinPreviewerHelper;
}
} // namespace Velbin

namespace ui {
class WQNonClosingProgressDialog;
}

using Velbin::FixedLayoutBook;

// The life cycle of the one open book: new, open, save, close, and the build, export and
// preview of it. It owns the open book, the compiler runner and the previewer launcher, and
// borrows the tab manager whose open page view is saved before the book. GUI thread only.
class BookController : public QObject
{
    Q_OBJECT

public:
    enum UserSaveAction {
        SAVE_CHANGES = 0,
        DISCARD_CHANGES = 1,
        CANCEL_OPERATION = 2,
        ASK_USER = 3
    };
    Q_ENUM(UserSaveAction)

    explicit BookController(QObject* parent = nullptr);
    ~BookController() override;

    void setTabManager(TabManager* tabManager);
    FixedLayoutBook* getBook() const;

    void newBook(const Velbin::BookMetadata& metadata, const QString& folderPath,
        const QStringList& imageList);
    void newBook(const Velbin::BookMetadata& metadata, const QString& folderPath);
    // Opens one file behind the busy dialog (a Quib file first asks where its source goes).
    void openBook(const QString& path);
    // Asks the openings under way, if any, to stop at their next step, as their Cancel does:
    // the program is leaving (File > Exit, the window's close). A dialog goes, and no book
    // comes of its opening, once that has ended.
    void stopOpening();
    // The shared build step: saves, validates and compiles the book; an empty target path
    // builds into the book folder only.
    void buildVJ5(const QString& targetPath);
    bool validateBook();
    bool showValidationMessage(QList<Velbin::Validator::ValidationMessage>& messages);
    // The one place that asks whether to save.
    UserSaveAction showSaveConfirmation();
    // Saves as saveBook(false, SAVE_CHANGES) does, but from the event loop (SteppedSave), so
    // that the window keeps answering while many pages are written; the caller keeps its
    // modal dialog up meanwhile. done(saved) follows, never inside the call, unless the
    // context has gone by then. Any other save, and the book's close, first finish it at once.
    void saveBookInSteps(QObject* context, std::function<void(bool saved)> done);

    // Whether the last build made a compiled book (and its copy to the target): an exit code
    // other than 2, and the files there and written since the build started.
    bool lastBuildSucceeded();

    static const qint64 BOOK_SIZE_LIMIT = 209715200;
    static const QString COMPRESSION;
    static const QString DONT_SHOW_PUBLISHING_INFO_KEY;
    static const QString SELF_PUBLISHING_LINK_KEY;
    static const QString VENDOR_PORTAL_LINK_KEY;
    static const QString UNSUPPORTED_CHARACTER_MSG;

public slots:
    void openBookAction(const QString& openedFile = QString());
    bool saveBook(bool generateNCX = false, BookController::UserSaveAction action = SAVE_CHANGES);
    bool closeBook(bool saveChanges = true, bool isCancelled = false);
    void newComicBook();
    void newKidsBook();
    void exportAction();
    void previewAction();
    void previewVJ5();
    void showMemoryAlert();
    void showBookSizeAlert();
    bool isBuildFeasible();
    void handleMultiPagePdfImport(const QStringList& fileList, const Velbin::BookMetadata& metadata,
        const QString& folderpath, NewKidsbookWizard* wizard);

signals:
    void consoleMessage(const QString& message);
    void bookClosing();
    // Just before the open book is deleted, however it closes: whoever works on it on a
    // thread of its own stops there.
    void bookGoing();
    void bookClosed();
    // A book is about to be opened or made: what the console shows from now on is about it,
    // and what its opening says (a save finished from its journal, an archive's entries left
    // out) stays there once it is loaded.
    void bookOpening();
    // A book's opening is under way (true) behind its dialog, which stands beside the window
    // instead of over it, or has stopped (false), before anything of its book is shown: the
    // window takes meanwhile only what stops the opening. One each, around every opening.
    void openingUnderWay(bool underWay);
    void showErrorDialog(const QString& message);
    void bookLoaded(FixedLayoutBook* book);
    void bookLoaded(FixedLayoutBook* book, const QStringList& imageList);
    void valuesChanged();
    void forceShowConsole();

private slots:
    void showPublishingInfoMessage();
    void showBookOpenErrorMessage(const QString& filename);

private:
    void connectBook();
    // The opened book's pages read under the opening's dialog, the window held meanwhile;
    // whether the reading was cancelled (the dialog's Cancel, or the opening stopped).
    bool readPages(FixedLayoutBook* book, ui::WQNonClosingProgressDialog* busy,
        const QAtomicInt* cancelFlag, const std::function<void()>& cancel);
    // Why the open book is not built as it is, for the author: the files of it that the
    // program does not read, each with what to do; empty when it reads them all.
    QString unreadFilesRefusal() const;
    // Why the book is not built for what its saved pages load (PageCheck: what the compiler
    // refuses a page for), in the interface language, page by page, into refusal (left empty
    // when nothing); checked under a busy dialog, false when the author cancelled it.
    bool checkPageLoads(QString* refusal);
    void showFeasibilityAlert(const QString& first, const QString& second);
    QString chooseBookFile();
    // Whether saveBook would have anything to save.
    bool hasUnsavedChanges() const;
    // Tells the author that the book could not be saved, and why.
    void tellSaveFailed();
    // Finishes a save in steps under way at once, before anything else saves or closes the
    // book; its caller still hears of its end.
    void finishSaveInSteps();
    void endSaveInSteps(bool saved);
    // Before the open book gives way (closing, quitting, a new book, another book): asks
    // whether to save, as saveBook(false, ASK_USER) does; after a save, letHeldEditsGo().
    // False when the author stays with the book.
    bool saveBeforeLeaving();
    // A save keeps the last well-formed version of a page whose HTML edit is not well-formed:
    // her edit waits in the page. She is told, and chooses whether to go back to it (false)
    // or to drop it and go on (true, with the pages holding no such edit any more).
    bool letHeldEditsGo();

    FixedLayoutBook* m_book;
    TabManager* m_tabManager;
    Velbin::Grevlin::GrevlinBuilder* m_grevlinBuilder;
    Velbin::VelbinPreviewer::VelbinPreviewerHelper* m_previewerHelper;
    // The build under way or last finished: its start and where its book was to go.
    QDateTime m_buildStart;
    QString m_buildTarget;
    // The save in steps under way, its timer, and who hears of its end.
    std::unique_ptr<Velbin::SteppedSave> m_steppedSave;
    std::unique_ptr<Velbin::Metrics::ScopedTimer> m_steppedSaveTimer;
    QPointer<QObject> m_steppedSaveContext;
    std::function<void(bool saved)> m_steppedSaveDone;
    // How many console messages were sent: an opening that said something shows the console.
    int m_consoleMessages = 0;
    // The openings under way (openBook's own): one, or more when one began while another's
    // dialog was up (a file-open event).
    QList<OpenBookThread*> m_openings;
};

#endif
