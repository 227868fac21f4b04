#ifndef STORIOLA_PACKAGE_PAGEINSERTION_H
#define STORIOLA_PACKAGE_PAGEINSERTION_H

#include "foundation/BookEnums.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QRectF>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class ProgressHandler;

namespace Velbin {
class FixedLayoutBook;
class ImageConversionThread;
class KidsBook;
class Page;

// The rules of adding pages to a book, apart from the page manager that asks for them: which
// converter a file needs and what its run gives, how images become pages (the sides of a
// children's spread, the size of a new children's book), which images are refused, and how a
// spread book closes up behind pages put into it. The images it refuses are listed for the
// caller, who tells the author.
//
// The rules turn no event loop and show nothing: they wait for a converter or a page's
// picture by sleeping until the worker has done, and report through Progress, which is also
// where they hear a cancel. So they run the same in a test with no event loop and on a worker
// thread of their own under a dialog. The book and its pages belong to the book's thread (the
// GUI thread, whose views listen to them): run elsewhere, the rules hand each change or
// reading of the book to that thread as a short step and sleep until it has run, while every
// wait, conversion, decoding and scaling stays on the insertion's thread. Closing up a spread
// book is the one step that runs on from that thread's event loop (the children's page
// editor loads the pages it moves): the insertion's thread sleeps until it has ended.
class PageInsertion : public QObject
{
    Q_OBJECT

public:
    // The caller's side of a long insertion: what it shows of the progress and whether the
    // author cancelled. Called on the insertion's thread, and on the book's thread during a
    // step of the book or while a spread book closes up.
    class Progress
    {
    public:
        virtual ~Progress() = default;
        // The step under way, for the author, as rich text: a file's name in it is escaped.
        virtual void setText(const QString& text) = 0;
        // The number of steps (0 and 0 while it is not known) and the last one done.
        virtual void setRange(int minimum, int maximum) = 0;
        virtual void setValue(int value) = 0;
        // From now on a cancel can no longer be honoured (a spread book is closing up).
        virtual void setCancellable(bool cancellable) = 0;
        // Asked between steps, and every WAIT_SLICE_MS while a converter or a page's picture
        // is awaited. Once true, it stays true.
        virtual bool isCancelled() = 0;
    };

    // What one insertion did.
    struct Outcome
    {
        // The images the files gave, and those of them put into the book.
        int wantedImages = 0;
        int placedImages = 0;
        // The sides filled (see makePages()) or the pages cut.
        int sides = 0;
        bool cancelled = false;
    };

    // Asked once the files are converted, when the images are to be cut into pages: fills in
    // the pieces of each image; false when the author cancelled (nothing is added then).
    // Called on the book's thread.
    using PieceChooser
        = std::function<bool(const QStringList& images, QMap<QString, QList<QRectF>>* pieces)>;

    // How often a wait for a worker asks Progress::isCancelled().
    static constexpr int WAIT_SLICE_MS = 50;

    explicit PageInsertion(FixedLayoutBook* book, QObject* parent = nullptr);
    ~PageInsertion() override;

    // The whole insertion of the files (images, PDF and TIFF files) as pages from insertIndex
    // on, in the files' order: each PDF or TIFF file converted on its own thread (the pages of
    // a PDF made into page pictures as it is rendered, unless they are to be cut), then the
    // pages made, or cut when choosePieces is given, and a children's spread book closed up
    // behind them. A cancel while converting adds nothing; a cancel while making pages keeps
    // those made. A file that is no regular file (a named pipe, a device, a socket) is refused
    // on the console before anything opens it. Every temporary image is gone at the end, and
    // every conversion's folder.
    // Each file is timed, and each conversion that gave pages.
    Outcome insertFiles(const QStringList& files, int insertIndex, PAGE_INSERT_POSITION position,
        Progress* progress, const PieceChooser& choosePieces = PieceChooser());

    // Called from any thread: the insertion stops as soon as it can, taking no further step of
    // the book (a step waiting for the book's thread is dropped). For an owner that goes, or
    // closes the book, while the insertion runs on a worker; the worker is then joined.
    void abandon();

    // The converter of a PDF or TIFF file (by its suffix), not started, owned by the parent
    // (without one, deleted as a QThread); none for an image.
    static ImageConversionThread* converterFor(const QString& file, QObject* parent = nullptr);
    // How many sides the files add to a spread book as far as is known before they are read:
    // one a picture; -1 when that is not known (a PDF or TIFF file gives as many as it has
    // pages, pictures cut into pieces as many as their pieces). Pictures found unreadable when
    // they are read add none.
    static int sidesBeforeReading(const QStringList& files, bool cutIntoPieces);

    // Runs the converter to its end and adds its images, each named after the file's base
    // name, to the lists. A run that gives no images is an error on the console unless it was
    // cancelled. False when it was cancelled (before it started, or while it ran).
    bool convert(ImageConversionThread* converter, Progress* progress, QStringList* images,
        QStringList* names);
    // Has the converter of a PDF make each page into this book's page picture as soon as it
    // has rendered it (see PagePreparer); set before its run. Pages to be cut into pieces are
    // not prepared: the pieces come from the whole page.
    void preparePages(ImageConversionThread* converter) const;

    // Moves the images that are page files of an import (PreparedPictures), with the pictures
    // prepared from them, into the folder, where they outlive the import's own folder; returns
    // the images' paths, the moved ones where they are now. For an insertion that runs after
    // the importer has gone. A file that cannot be moved keeps its path.
    static QStringList adoptImportFiles(const QStringList& images, const QString& folder);

    // The images that are the import's own temporary files: each goes (with what was prepared
    // from it) as soon as its page is made or it is refused.
    void setTemporaryImages(const QStringList& images);
    // The images that makePages() or cutPages() put into the book.
    int placedImages() const { return m_placedImages; }

    // The images made into pages from insertIndex on: cut into the pieces that choosePieces
    // gives, or made by makePages() without it. Returns the sides filled or the pages cut.
    // An image that is no regular file is refused before anything reads it.
    int placeImages(const QStringList& images, int insertIndex, const QStringList& names,
        Progress* progress, const PieceChooser& choosePieces = PieceChooser());
    // One page per image, or per two images in a children's spread (left side, then right;
    // a new spread book that starts on the right leaves the first left side empty), put in
    // from insertIndex on. The first images of a children's book set its size. Returns the
    // sides filled, counting an empty first left side.
    int makePages(
        const QStringList& images, int insertIndex, const QStringList& names, Progress* progress);
    // One page per piece of each image (the whole image when it has none), put in from
    // insertIndex on; returns the pages made.
    int cutPages(const QStringList& images, int insertIndex, const QStringList& names,
        const QMap<QString, QList<QRectF>>& pieces, Progress* progress);

    // Whether the image may become a page; a refused one is listed (a missing one goes to
    // the console).
    bool validateImage(const QString& imagePath);
    // Waits for the page's image to be prepared and makes its thumbnail; a page whose image
    // (the left one of a spread) could not be prepared is taken out of the book. False then.
    // A spread page whose right image failed stays, its right side emptied.
    // With a progress, it is asked while the wait lasts.
    bool finishPage(Page* page, Progress* progress = nullptr);

    // After sides were put into a children's spread book: a page chosen between its sides
    // gets its right side back behind the new ones, and an odd number of new sides closes up
    // the empty side it leaves among the new pages. The sides move through the children's
    // page editor, from the book's thread's event loop (KidsSideShift); done is called on
    // that thread once they have, at once when nothing needs to move, and never when the
    // book goes first. It tells whether the sides moved: a move that stopped moved none, and
    // nothing further is moved then.
    static void fixAfterInsertion(KidsBook* book, PAGE_INSERT_POSITION position, int beginIndex,
        int sidesInserted, ProgressHandler* handler, std::function<void(bool succeeded)> done = {});

    // The images refused since the start, by reason: those the program does not read as
    // pictures (an SVG drawing, another format, a file that cannot be opened) each with why,
    // as a clause ("it is an SVG drawing; ..."); those in a format it reads that could not
    // be decoded; those too small or too large.
    QList<QPair<QString, QString>> unreadImages() const { return m_unreadImages; }
    QStringList corruptImages() const { return m_corruptImages; }
    QStringList smallImages() const { return m_smallImages; }
    QStringList largeImages() const { return m_largeImages; }

signals:
    void consoleMessage(const QString& message);
    void forceShowConsole();

private:
    struct Steps;
    // Runs the step on the book's thread: at once when called there, else queued to it while
    // this thread sleeps until it has run. False (the step not run) once abandoned.
    bool onBook(const std::function<void()>& step) const;
    // Runs the start of a work on the book's thread, which ends it from its event loop by
    // calling done, and sleeps until it has (false when abandoned first). On the book's own
    // thread it only starts the work.
    bool onBookUntilDone(const std::function<void(const std::function<void()>& done)>& start) const;
    bool abandoned() const;
    // Whether the author cancelled, counting every event the book's thread has before it
    // now (a click on Cancel while the last page was shown done); true once abandoned.
    bool cancelHeard(Progress* progress) const;
    // The end of finishPage() on the book's thread, once the page's pictures were awaited.
    bool keepFinishedPage(Page* page);
    // The files that are no named pipe, device or socket, the others refused on the console;
    // names, when given, kept in step.
    QStringList regularFilesOnly(const QStringList& files, QStringList* names = nullptr);
    // Removes the image when it is one of the import's temporary files.
    void release(const QString& image);
    // Removes every temporary image not released yet.
    void releaseAll();

    FixedLayoutBook* m_book;
    const std::shared_ptr<Steps> m_steps;
    QSet<QString> m_temporaryImages;
    int m_placedImages = 0;
    QList<QPair<QString, QString>> m_unreadImages;
    QStringList m_corruptImages;
    QStringList m_smallImages;
    QStringList m_largeImages;
};

} // namespace Velbin

#endif
