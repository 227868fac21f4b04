#ifndef STORIOLA_MODEL_KIDSBOOK_H
#define STORIOLA_MODEL_KIDSBOOK_H

#include "foundation/BookEnums.h"
#include "layout/SidePicture.h"
#include "model/FixedLayoutBook.h"

#include <QVariant>

#include <functional>

class ProgressHandler;

namespace Velbin {

class KidsBookPage;
class KidsSideShift;

// The children's picture book. Its pages are named by their position, and in a book laid
// out as two-page spreads a single side of a page can be deleted or moved: every later side
// then moves one place towards the front, image and text boxes together. Moving text boxes
// needs the children's page script, so those operations load each page they touch into the
// off-screen children's page editor.
class KidsBook : public FixedLayoutBook
{
    Q_OBJECT

public:
    // A new book in the folder; the caller stores the full metadata afterwards.
    KidsBook(const BookMetadata& bookMetadata, const QString& folder);
    // The book saved in the package file.
    explicit KidsBook(const QString& opfPath);
    // The same from its package read already, as an opening reads it (FixedLayoutBook).
    KidsBook(const QString& opfPath, OPFDocument* package, const QAtomicInt* cancel);

    void deletePage(Page* page, bool removeFile) override;
    void deletePageUnsaved(Page* page, bool removeFile) override;
    void deleteInvalidPage(Page* page) override;
    void movePages(QList<Page*> movedPages, int targetIndex) override;
    BookType getType() const override;
    Page* insertImagePage(BookType type, int index) override;
    Page* createPage(const QString& htmlPath, const QString& title) override;
    QString getPageTitle(const QString& label, int index) override;

    // Titles every page "Page-" and its position from 1.
    void fixPageOrder();
    // The title of the page at a position counted from 1, in the interface language.
    static QString pageTitle(int position);

    // The operations on sides run from the event loop, a page at a time, while the page
    // script of each page starts in the off-screen editor: each returns its work under way,
    // which tells its end by KidsSideShift::finished() (never inside the call) and goes then.
    // Messages go to the book's console.
    //
    // Deletes one side of a spread page; every later side moves one place to the front and
    // a last page left empty is removed. Fails when the sides could not all be moved. Nothing
    // is saved: the changed pages, and the removal of an emptied page's file, wait for the
    // next save of the book.
    KidsSideShift* deletePage(Page* page, PageSide side, ProgressHandler* handler);
    // Moves the content of the page's side to the right side of the page at the target
    // index; the sides in between move one place to the front.
    KidsSideShift* movePage(
        Page* page, PageSide side, int targetIndex, PageSide targetSide, ProgressHandler* handler);
    // Drops the content of the start side, gives every later side up to the end side the
    // content of the side after it and the end side the given image and elements. An end
    // index of -1 means the last page. Fails, reported, when a page could not be loaded or
    // its script failed: the shift stops there.
    KidsSideShift* shiftPagesLeft(int startIndex, PageSide startSide, ProgressHandler* handler,
        int endIndex, PageSide endSide, const QString& imagePath, const QVariant& elementsData);
    // Moves the images of one page one side to the front: the right side takes the given
    // image; unless stopping at the right side, the left side takes the right side's old
    // image, and the left side's old image is returned. A picture the program does not read
    // moves as the reference it is (Layout::takeSidePicture).
    SidePicture shiftPageLeft(KidsBookPage* page, const SidePicture& picture, bool stopAtRight);

public slots:
    bool updateStyleSheet() override;

protected:
    void beginReadingExisting(const QString& opfPath) override;
    // A children's book keeps the template stylesheet written at its creation: its save
    // writes the metadata, the pages, the navigation and the package.
    void prepareSave() override;

private:
    friend class KidsSideShift;

    // Checks the sides to shift and has the work shift them; then follows a shift that
    // succeeded.
    void startShift(KidsSideShift* work, int startIndex, PageSide startSide, int endIndex,
        PageSide endSide, const SidePicture& picture, const QVariant& elementsData,
        std::function<void()> then);
    // Tells the console that a shift stopped, at the page (none: before any page) and why;
    // no page was changed.
    void reportStoppedShift(KidsBookPage* page, const QString& reason);
    KidsBookPage* kidsPage(int index) const;
    // Titles the pages from the index on after their positions.
    void fixPageOrderFrom(int first);
};

} // namespace Velbin

#endif
