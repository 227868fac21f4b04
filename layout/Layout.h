#ifndef STORIOLA_LAYOUT_LAYOUT_H
#define STORIOLA_LAYOUT_LAYOUT_H

#include "foundation/BookEnums.h"
#include "foundation/Refusal.h"
#include "layout/SidePicture.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>

class QDomDocument;
class QDomElement;

class FileTransaction;

namespace Velbin {

class FixedLayoutBook;
class ImageElement;
class Page;
class StyleLinks;
struct ThumbnailRecipe;

// What every kind of page layout shares: one image element per page side, the page's own
// stylesheet, the page thumbnail, the adoption of new page images and the program's
// stylesheet links in saved pages.
class Layout : public QObject
{
    Q_OBJECT

public:
    // Without a parent the layout lives under its page, so that it moves with the book.
    explicit Layout(Page* page, QObject* parent = nullptr);
    explicit Layout(QObject* parent);
    ~Layout() override;

    static const QString CREATED_ATTRIBUTE;
    static const QString TEMPLATE_ATTRIBUTE;
    static const QString FONT_ATTRIBUTE;

    virtual void parsePage();
    bool isParsed() const;
    // The page markup, each kind its own; a layout without markup of its own has none.
    virtual QString generateHTMLFromRegions();
    virtual QString getDesignHTML();
    // Any file written to make the markup (the page stylesheet) goes into the save given,
    // or, without one, is written at once.
    virtual QString getEditedHTML(FileTransaction* save = nullptr);
    virtual void setEditedHTML(const QString& html);
    // The edited markup held in memory, from which the page file is written; null while
    // there is none (the file is then read again).
    virtual QString editedMarkup() const;
    // The page's thumbnail is the book's (PageThumbnails): made on the picture worker when a
    // view asks for it, and kept until the page changes. The page's look changed: its
    // thumbnail is made again, of the picture at imagePath (the side's own when empty) cut to
    // the clip rectangle (all of it when null); the last one is shown until then.
    void updateThumbnail(const QString& imagePath, const QRect& clipRect, PageSide side);
    // What the page's thumbnail is made of, each kind its own, worked out without reading a
    // picture; nothing to make of a page that was not read. This one: the picture of the side
    // updateThumbnail() named, fitted into 200 x 200, when its file is there (nothing to make
    // otherwise). The page thumbnails a side's preparation made in memory go with it.
    virtual ThumbnailRecipe thumbnailRecipe();
    // The sides whose picture lacks an up-to-date thumbnail file, which a thumbnail would
    // decode the whole picture for; a picture still being prepared lacks one until then.
    QList<ImageElement*> sidesWithoutThumbnailFile() const;
    // Queues the making of a side's thumbnail files on the picture worker, unless work for
    // the side is still to end, which makes them; either way the element tells with
    // preparationFinished() when they are made. Showing a book writes nothing into it: the
    // thumbnail of a picture of the book waits outside the book folder until the next save
    // writes it (UnsavedPictures::holdThumbnail).
    void queueThumbnailFile(ImageElement* element);
    // What a view of the page needs before it draws the sides' pictures: the thumbnail files
    // the views are served, queued where they are missing (unless the picture failed, which
    // would fail again). Returns the sides whose picture is not ready to be drawn yet, being
    // prepared or its thumbnail being made; each tells its end with preparationFinished().
    QList<ImageElement*> picturesForView();
    // The thumbnail no longer shows the page: the book's thumbnails make the next, of the
    // page as it is, when a view asks (see updateThumbnail()).
    void discardThumbnail();

    QString pageCSSPath() const;
    void setPageCSSPath(const QString& path);
    bool needHTMLGeneration() const;
    void setNeedHTMLGeneration(bool needed);

    // Per side. A side the layout does not have throws std::out_of_range.
    int sideCount() const;
    ImageElement* element(PageSide side) const;
    QString htmlPath(PageSide side = LEFT_PAGE) const;
    void setHtmlPath(const QString& path, PageSide side = LEFT_PAGE);
    QString getImagePath(PageSide side = LEFT_PAGE) const;
    // The prepared image of a side as a saved page names it; an empty path empties the side.
    void setImagePath(const QString& path, PageSide side = LEFT_PAGE);
    int getScalingState(PageSide side = LEFT_PAGE) const;
    void setScalingState(int state, PageSide side = LEFT_PAGE);
    bool isScaleNotStarted(PageSide side = LEFT_PAGE) const;
    bool isScaling(PageSide side = LEFT_PAGE) const;
    // No image, or its preparation is over.
    bool isScaled(PageSide side = LEFT_PAGE) const;
    // Queued and waiting for the worker: the state is "not started" then too, and the copy
    // the side names is not written yet.
    bool isPreparationPending(PageSide side = LEFT_PAGE) const;
    // Waits, bounded, until isScaled holds, turning no event loop; see
    // ImageElement::blockUntilScaled. Never on the application's thread, which hears the
    // element's preparationFinished() instead.
    bool waitUntilScaled(PageSide side, int timeoutMs) const;
    // The same wait.
    bool blockUntilScaled(PageSide side, int timeoutMs) const;
    QSize getImageSize(PageSide side = LEFT_PAGE) const;
    void setImageSize(const QSize& size, PageSide side = LEFT_PAGE);
    qint64 getImageFileSize(PageSide side = LEFT_PAGE) const;
    void setImageFileSize(qint64 size, PageSide side = LEFT_PAGE);
    QSize getDisplayImageSize(PageSide side = LEFT_PAGE) const;
    void setDisplayImageSize(const QSize& size, PageSide side = LEFT_PAGE);
    qint64 getTotalImageFilesSize() const;
    bool isEmpty() const;

    // Whether an image of that header size must be prepared before the book uses it.
    bool isScalable(const QSize& size, const QRect& clipRect, bool force) const;
    // Takes a new image for the side into the book and queues its preparation if needed.
    // A picture the program does not read is not taken (nothing is copied or reserved for
    // it): the side stays as it was, and the author is told why.
    void updateImagePath(
        const QString& imagePath, const QString& prefix, const QRect& clipRect, PageSide side);
    // The side's picture as a change of sides carries it (SidePicture).
    SidePicture sidePicture(PageSide side) const;
    // The side shows the picture from now on: a picture of the book is taken as
    // updateImagePath() takes it; one the program does not read is named by the page as it
    // is, and neither prepared nor read.
    void takeSidePicture(PageSide side, const SidePicture& picture);
    // Why the program does not read the side's picture; null when it does, or there is none.
    Refusal pictureRefusal(PageSide side) const;
    // The file the page names for the side's picture, read or not; empty when there is none.
    QString referencedPicture(PageSide side) const;
    // What the author is told of each side's picture that the program does not read, as text
    // (one line a side: "Image html/... is not shown: why", the file relative to the book
    // folder), in the interface language of the moment; none when every picture is read.
    QStringList picturesNotShown() const;
    // The markup of the page as a view shows it (the design view, the preview), with the
    // program's own mark in the place of each side whose picture the program does not read:
    // a grey side with the sign for "not shown" and the line of picturesNotShown() that tells
    // which picture and why. The mark takes the side's background in its stead, so that the
    // view asks for nothing of the picture. Nothing of it is the page's: it is a stylesheet of
    // the program's own (with the class of the page scripts' injected styles), which no save
    // takes; the markup as it is when every side's picture is read.
    QString withPicturesNotShownMarked(const QString& markup) const;
    // A side that withPicturesNotShownMarked() marks: the selector of the element marked in
    // the picture's place, and the line of picturesNotShown() that tells which picture and
    // why, which a view gives where the author points at the mark.
    struct SideNotShown
    {
        QString selector;
        QString told;
    };
    QList<SideNotShown> sidesNotShown() const;
    // Shows a converted copy of a picture the side names, in the picture's folder, that the
    // book holds outside its folder until the next save writes it (UnsavedPictures), and
    // queues its preparation; nothing is written to the book folder. False, with the side
    // as it was, when the copy could not be held.
    bool takeUnsavedCopy(const QString& picture, PageSide side);
    void startScaling(PageSide side);
    void scaleImage(const QString& imagePath, const QRect& clipRect, PageSide side);

    // Takes the page stylesheet path, the book's stylesheet paths and the page stylesheet text
    // from a saved page and removes the page stylesheet links.
    void stripCreatedStyleSheet(StyleLinks& document);
    // The part of that shared with the page: false when there is no text to hand over.
    bool stripCreatedLinks(StyleLinks& document, bool holdsStyleSheet, QString* styleSheet);
    // Why the page's own stylesheet at the address (relative to the page) is not read: it
    // lies outside the book, is no regular file or is larger than a stylesheet may be; null
    // when it is read, or there is none.
    Refusal ownStyleSheetRefusal(const QString& href) const;
    // Before a saved page is read: when its own stylesheet, as its markup links it, is not
    // read, the page is kept unread (FixedLayoutBook::keepPageUnread) and true comes back;
    // nothing of the page is loaded then.
    bool keepsUnreadForItsStyleSheet(const QString& markup);
    // The page stylesheet text as its file holds it, and back: the page holds its url()s
    // relative to the page's folder, as the editors resolve them, the file relative to its
    // own folder. Either way every url() inside the book comes out relative, also one that
    // was written as an absolute address; one outside the book is kept as it is and reported
    // on the console, once for the page.
    QString styleSheetForFile(const QString& text, const QString& styleSheetPath);
    QString styleSheetFromFile(const QString& text, const QString& styleSheetPath);

    // The head every page of the program starts with: the template, font and page stylesheet
    // links, the generator and the title.
    QDomElement generateCommonHead(QDomDocument& document) const;
    // Whether a generator text names this tool family; records the answer in the page.
    static bool isToolFamilyGenerator(const QString& generator);
    void recordGenerator(const QString& generator);

    // What the author is told of a picture of a page that is not shown, and why (a clause,
    // PictureReader::refusal()): as rich text for the console, and as text.
    static QString pictureNotShown(const QString& path, const QString& reason);
    static QString pictureNotShownText(const QString& path, const QString& reason);
    // The program's own drawing of the sign for "not shown", which marks a side's picture
    // that is not shown where a view shows the page.
    static const QString NOT_SHOWN_SIGN;
    // What the author is told of a stylesheet of size bytes that is not read for its size.
    static QString styleSheetTooLarge(const QString& path, qint64 size);

signals:
    void imageCorrupted(const QString& path);
    void emitConsoleMessage(const QString& message);
    void emitConsoleDebugMessage(const QString& message);

protected:
    // Reads the saved page on demand through its page, which then knows that what it holds is
    // still what its file holds; a layout without a page reads it itself.
    void parseOnDemand();
    // Holds the page's file as a view read it (to show it, or to hand it out) as the edited
    // markup. That is no change of the page: one that held nothing but its file still needs
    // no saving, and its file is not written until the page is changed.
    void holdMarkupOfFile(const QString& markup);
    // Adds to the recipe the picture at path shown on the side: with the page thumbnail the
    // side's preparation made of it, when it is the side's own picture.
    void addThumbnailSide(ThumbnailRecipe& recipe, const QString& path, PageSide side) const;
    // The clip rectangle updateThumbnail() last named; null for the whole picture.
    QRect thumbnailClip() const { return m_thumbnailClip; }
    // The selector of the element whose background is the side's picture in a page of the
    // layout's kind, as the layout reads it; empty where a side is shown otherwise (nothing is
    // marked there).
    virtual QString sideSelector(PageSide side) const;
    FixedLayoutBook* book() const;
    QString pageFolder() const;
    // The path resolved against the page's folder when it lies inside the book folder; a
    // null string, logged, for a path outside.
    QString insideBook(const QString& path, const QString& what) const;

    Page* page;
    QList<ImageElement*> elements;
    QString m_pageCSSPath;
    bool parsed;
    bool m_needHTMLGeneration;

private:
    // Where a new image of a side goes: into the book folder at once, or, for a converted
    // copy, held outside it until the next save.
    enum class CopyPlace { BookFolder, Unsaved };

    ImageElement* checkedElement(PageSide side) const;
    // The line of picturesNotShown() for the side; empty when its picture is read.
    QString pictureNotShownLine(PageSide side) const;
    // Tells the book's thumbnails that the page's thumbnail is to be made again.
    void thumbnailChanged();
    void tellAuthor(const QString& message);
    bool adoptImage(const QString& imagePath, const QString& prefix, const QRect& clipRect,
        PageSide side, CopyPlace place);
    QString adoptedPath(
        const QString& source, const QString& prefix, bool converted, CopyPlace place) const;
    void queuePreparation(ImageElement* element, const QString& source, const QRect& clipRect);
    void queueThumbnails(ImageElement* element, const QString& source);
    // A page shown while its picture was prepared shows it at the size the picture's header
    // gave: when the prepared picture is shown at another, the page is made again.
    void preparationEnded(ImageElement* element);
    QString rebaseStyleSheet(const QString& text, const QString& styleSheetPath,
        const QString& fromFolder, const QString& toFolder);

    QSet<QString> m_reportedUrls;
    // What updateThumbnail() last named.
    QString m_thumbnailPath;
    QRect m_thumbnailClip;
    PageSide m_thumbnailSide = LEFT_PAGE;
    // The size each side in preparation was shown at when its preparation was asked for.
    QHash<const ImageElement*, QSize> m_shownBeforePreparation;
    // The pictures of the sides (by their number) that the program does not read. A picture
    // outside the book or no regular file is never named by its element, which stays empty.
    QHash<int, SidePicture> m_unreadPictures;
};

} // namespace Velbin

#endif
