#ifndef STORIOLA_MODEL_FIXEDLAYOUTBOOK_H
#define STORIOLA_MODEL_FIXEDLAYOUTBOOK_H

#include "foundation/BookEnums.h"
#include "foundation/ContentGate.h"
#include "foundation/LoggingUtils.h"
#include "foundation/Refusal.h"
#include "model/BookMetadata.h"
#include "model/ImageGuideline.h"

#include <QAtomicInt>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class FileTransaction;
class NcxDocument;
class OPFDocument;
class QFileInfo;
class TOCDocument;

namespace Velbin {

class BookSave;
class Page;
class PageThumbnails;
class UnsavedPictures;

// The open book: its folder on disk, its metadata, its pages in reading order, its package
// documents and its own log. The kinds of book derive from it and supply saving, their
// stylesheet and their pages.
class FixedLayoutBook : public QObject
{
    Q_OBJECT

public:
    // A new book; the kind's constructor sets it up.
    FixedLayoutBook();
    // A book read from an existing package file.
    explicit FixedLayoutBook(const QString& opfPath);
    // The same from the package of the file, read already (the book takes it), as an opening
    // reads it: with the opening's cancel, the reading stops once it is set (OpeningSteps)
    // and the book is of no use but to be deleted.
    FixedLayoutBook(const QString& opfPath, OPFDocument* package, const QAtomicInt* cancel);
    // Deletes the pages and documents and ends the book log; no file is touched.
    ~FixedLayoutBook() override;

    // Removes the page, its package entry and optionally its XHTML file, then saves.
    virtual void deletePage(Page* page, bool removeFile);
    // Removes the page as deletePage() does and marks the book changed, leaving the save to
    // the caller: the page's file goes with the next save, which writes the book without it.
    virtual void deletePageUnsaved(Page* page, bool removeFile);
    // Removes a page whose image proved unusable, with its XHTML file; nothing is saved.
    virtual void deleteInvalidPage(Page* page);
    // Moves the pages, in the order given, to the target index.
    virtual void movePages(QList<Page*> movedPages, int targetIndex);
    // Writes the book: the kind's metadata into the package (prepareSave), then in one save
    // (BookSave) the pages that changed, the navigation, the package and the kind's own files
    // (stageOwnFiles). False, with every file as it was and the book still dirty, when
    // anything could not be written. A save that goes on from the event loop (SteppedSave)
    // takes the same steps.
    virtual bool save();
    // Why an opened book's package could not be saved: a save writes it with the book's
    // metadata (prepareSave) and its log's item, which it puts in now as the save would, and
    // it would then be larger than a package may be. A null refusal when it can be saved, so
    // that no book the program opens is one whose saves all fail.
    Refusal packageSaveRefusal();
    virtual void setPageImageFolder(const QString& folder);
    virtual BookType getType() const = 0;
    // An empty page of the kind at the index; null for a type other than 0, 1 and 2.
    virtual Page* insertImagePage(BookType type, int index);
    // Writes the kind's template stylesheet; false, logged, when it could not be written.
    virtual bool updateStyleSheet() = 0;
    // A page of the kind for a saved XHTML file, while the package is read.
    virtual Page* createPage(const QString& htmlPath, const QString& title) = 0;
    // Writes the pages that changed since they were last written or read, then the navigation
    // file and the package, and removes the files of deleted pages: each file first to a
    // temporary file, then all of them put in place in one pass, the package last (see
    // FileTransaction). False, with every file as it was and the book still dirty, when
    // anything could not be written. A file whose bytes have not changed is left as it is.
    virtual bool saveBookContents();
    // The title of a page with a label at a 0-based index; empty keeps the label.
    virtual QString getPageTitle(const QString& label, int index) = 0;

    OPFDocument* getOpfDocument() const;
    NcxDocument* getNcxDocument() const;
    TOCDocument* getTocDocument() const;

    int getPageCount() const;
    Page* getPage(unsigned index) const;
    int getPageNum(const Page* page) const;

    QString getBookFolder() const;
    QString getHtmlFolder() const;
    QString getFontsFolder() const;
    QString getOPFFilePath() const;
    QString getQuibFilePath() const;
    QString getImagesPath() const;
    QString getTemplateCSSPath() const;
    QString getFontCSSPath() const;
    QString getBookLogPath() const;
    // An empty path keeps the old one.
    void setTemplateCSSPath(const QString& path);
    void setFontCSSPath(const QString& path);

    BookMetadata getBookMetadata() const;
    void setBookMetadata(const BookMetadata& newMetadata);
    // Read by the image preparation worker on its own thread.
    ImageGuideline getImageGuideline() const;

    // The converted copies of pictures that the book shows and only its next save writes.
    UnsavedPictures& unsavedPictures();
    // The thumbnails of its pages and pictures that the views show.
    PageThumbnails& pageThumbnails() const;

    bool isBookDirty() const;
    void setBookDirty();
    // Why the last save failed, for the author; empty after a save that worked.
    QString saveError() const;
    // The book's stylesheets as every page links them: their paths and whether they exist.
    QString styleSheetLinkState() const;

    // Saving and building are off while images are being prepared: each counter goes down
    // by one for every start of a preparation and back up when it ends. Safe from any
    // thread; valuesChanged() follows on the book's thread.
    bool isSaveEnabled() const;
    bool isBuildEnabled() const;
    void setSaveEnabled(bool enabled);
    void setBuildEnabled(bool enabled);

    // Copies the font file into the book's fonts folder and adds its manifest item and its
    // font-face rule. False when the file could not be copied in. False too, with nothing of
    // the font added and the reason in refusal (a clause), when the program does not read the
    // font (larger than FileLimits::FILE_BYTES, no regular file, no font it reads), or the
    // book's font stylesheet is not read or would grow larger than the program reads.
    bool addEmbeddedFont(const QString& fontPath, QString* refusal = nullptr);
    // Why the program does not read the stylesheet at path, one of the book's (a clause: it
    // lies outside the book folder, is no regular file, or is larger than a stylesheet may
    // be); empty when it does, or when there is no such file. Such a file is neither read nor
    // written.
    QString styleSheetRefusal(const QString& path) const;

    // The full path of a free page file for a number: free on disk and among the pages.
    QString getPageFileName(int number) const;
    void restoreNcxFromBook(bool rebuild);
    qint64 getBookPhysicalSize() const;
    qint64 getBookMemorySize() const;

    // Messages of reading the package come before anyone can be connected: they are logged,
    // held and sent on the next turn of the event loop of the book's thread once a receiver
    // is connected (a later connection sends them then), or taken here.
    QStringList takePendingConsoleMessages();
    bool hasPendingConsoleMessages() const;
    void emitPendingConsoleMessages();
    // Logs a message for the author and holds it as above (also for a page being read).
    void queueConsoleMessage(const QString& message);
    // Tells the author, once while the book is open, that a picture of the book is not shown
    // and why (a clause, PictureReader::refusal()): when its page is read, or when a page the
    // program did not make asks a view for it. A stylesheet a view was refused for its size
    // is told the same way.
    void tellPictureNotShown(const QString& path, const QString& reason);
    // Tells the author, once while the book is open, that a picture of the book is refused,
    // in the words given (the picture worker's, whichever of its jobs finds it); a picture
    // told about as not shown is not told about again. The first picture told about while the
    // book is open shows the console too; the pictures after it leave the console as the
    // author leaves it.
    void tellPictureRefused(const QString& path, const QString& message);
    // Whether the author was told that the file at path is not shown or not read.
    bool wasToldNotShown(const QString& path) const;
    // The messages held (queueConsoleMessage) ask the author to act: the console is shown
    // with them (forceShowConsole()), once they are sent.
    void showConsoleWithMessages();

    // A page the program does not read (larger or nested deeper than a page may be, outside
    // the book folder, no regular file, or its own stylesheet not read) keeps its place in the
    // book as it is: its file, its package entry and its place in the page order stay through
    // every save and change of the book, no view shows it as a page to edit, and only Delete
    // Page takes it out. Why it is not read, as a clause for a message ("it is too large
    // ..."), in the interface language of the moment; empty for a page that is read.
    QString unreadReason(const Page* page) const;
    // The page at the path (the page's file as the book names it, and its package address)
    // is not read, for the reason given: the author is told, once.
    void keepPageUnread(const QString& htmlPath, const QString& href, const Refusal& reason);
    void keepPageUnread(const QString& htmlPath, const QString& href, const QString& reason);
    // What keeps the book from being compiled as it is: each file of it that the program does
    // not read, as "file: reason" lines, the file relative to the book folder: its unread
    // pages, each by the name the page list shows with its file ("Page-2 (html/Page-1.html):
    // reason"), which the author may delete or mend; the pictures its pages' sides show that it
    // does not read, each once with the pages that show it by their names in the page list
    // ("file on Page-2, Page-5: reason"), whose pages she may delete or whose files she mends
    // (pages not read yet are read for it); and its template and font stylesheets when they
    // are not read, which she mends.
    QStringList unreadPageFiles() const;
    QStringList unreadPictures() const;
    QStringList unreadStyleSheets() const;

    static const QString s_bookLogFile;
    static const QString s_logFileMime;
    static const QString s_logItemId;
    static const QString s_pageTitlePrefix;
    static const QString FILE_NOT_FOUND_MSG;
    static const QString INVALID_ORIGINAL_RES;

signals:
    void imageCorrupted(const QString& path);
    // A page was taken out of the book and deleted: whoever shows it lets it go at once.
    void pageRemoved();
    void emitConsoleMessage(const QString& message);
    // What the book tells asks the author to act: the console is to be shown.
    void forceShowConsole();
    void valuesChanged();
    void isBuildFeasible();

protected:
    // The new page of a kind for insertImagePage; null while no page kind exists for it.
    virtual Page* createImagePage(
        BookType type, const QString& imageFolder, const QString& htmlPath, const QString& title);

    void setUpFoldersAndFilePath();
    void initValues();
    void setUpBookLogger();
    // The last step of every new book: its NCX, the table of contents the package names and
    // the table-of-contents document.
    void createNavigation();
    // Every kind opens a saved book the same way, once the package is read: the book log is
    // attached, the kind begins, then the package gives the pages of the kind (createPage) and
    // the table-of-contents document is made. Nothing of it once the opening stopped.
    void readExisting(const QString& opfPath);
    // The kind's own first steps in opening a saved book, with the book log attached: it
    // announces the opening and sets paths of its own. Nothing in the base.
    virtual void beginReadingExisting(const QString& opfPath);
    void createNcxFromOpf(const QFileInfo& opfFile);
    // The template stylesheet the kind makes from its resource, with the book's border, as
    // the book writes it (as every stylesheet is written: ContentGate::styleSheetBytes).
    QByteArray templateStyleSheetBytes(const QString& resource) const;
    // A save's first step, before anything is staged: the kind's metadata into the package.
    virtual void prepareSave();
    // A save's last step of staging, after the contents: the files the kind keeps besides
    // (none in the base). False, with the save failed, when they could not be staged.
    virtual bool stageOwnFiles(BookSave& save);
    void setupOPFMetadata(const QString& bookType);
    void setWQMetadata();
    void saveBookMetadata();
    void saveBorderMetadata();
    // Lists the pages of the package's page order; false when the opening stopped meanwhile.
    bool parseOPF();
    void addLogManifestItem();
    // Takes stylesheets, images and fonts whose file is gone out of the package.
    void removeMissingFilesFromManifest();
    void connectNotify(const QMetaMethod& signal) override;
    // Emits valuesChanged() on the book's thread, from whichever thread is calling.
    void tellValuesChanged();

    BookMetadata metadata;
    QString bookFolder;
    QString htmlFolder;
    QString fontsFolder;
    QString opfPath;
    QString quibPath;
    QString pageImageFolder;
    QList<Page*> pages;
    // Where getPageNum() last found a page: the pages are often asked for in order (the page
    // list names each row by its number), and the next is then looked at first.
    mutable int m_pageNumGuess = -1;
    QAtomicInt saveCounter;
    QAtomicInt buildCounter;
    int nextPageNumber;
    bool dirty;
    OPFDocument* opfDocument;
    NcxDocument* ncxDocument;
    TOCDocument* tocDocument;
    QString templateCSSPath;
    QString fontCSSPath;
    QString bookLogPath;
    LoggingUtils::AppenderHandle bookLogAppender;

private:
    // The folders, the navigation and the table of contents' path of a book read from its
    // package.
    void readNavigation();
    // Tells of the book's own files that are not read as it opens: its template and font
    // stylesheets and its table of contents.
    void tellUnreadBookFiles();
    // The font stylesheet's text, with its character set rule, into text, and the encoding it
    // is written back in (a new one UTF-8 with its byte-order mark); why it is not read (a
    // clause) when it is not, and text is left alone.
    QString fontStyleSheetText(QString* text, ContentGate::StyleSheetEncoding* encoding) const;
    // Why the program does not read the font at path (a clause), with its bytes when it does.
    static QString fontRefusal(const QString& path, QByteArray* bytes);
    // The font stylesheet with the rule added, as bytes to be written; why it is not written
    // (not read, its encoding cannot hold the rule, or it would then be larger than the program
    // reads) when it is not.
    QString fontStyleSheetWithRule(const QString& rule, QByteArray* bytes) const;
    void removePage(Page* page, bool removeFile);
    // The address of the page's file in the package: for a page not read, the one the
    // package gave it.
    QString packageHref(const Page* page) const;
    void parseResolution();
    // Tells the web views the size of the pages (see WQNetworkAccessManager::setBookPageSize).
    void tellPageSize() const;
    bool isPageFile(const QString& path) const;
    QString insideBook(const QString& path) const;

    // A save of the book (BookSave) stages and commits the book's files; a save in steps
    // (SteppedSave) takes the kind's steps of a save.
    friend class BookSave;
    friend class SteppedSave;

    // How many times the book was marked changed: a save that lets the event loop run
    // between its steps tells by it whether the book changed meanwhile.
    quint64 m_changes = 0;
    QStringList pendingConsoleMessages;
    // The cleaned absolute paths of the pictures the author was told are not shown or refused,
    // and of the stylesheets she was told are not read: each is told once, in one wording.
    QSet<QString> m_filesToldNotShown;
    // The console is to be shown with the messages held, once they are sent.
    bool m_showConsoleWithMessages = false;
    // A picture not shown was told about, and the console shown for it.
    bool m_pictureToldOnConsole = false;
    // The pages not read, by the cleaned absolute path of their file: the address the package
    // gives them and why they are not read.
    struct UnreadPage
    {
        QString href;
        Refusal reason;
    };
    QHash<QString, UnreadPage> m_unreadPages;
    // Files of deleted pages, removed by the next save that is put in place.
    QStringList m_filesToRemove;
    // Why the last save failed; set by the save's commit.
    QString m_saveError;
    // The stylesheet link state while a save runs (BookSave) or the package is read, when it
    // cannot change; null otherwise.
    QString m_fixedLinkState;
    // The cleaned absolute paths of the pages' files, for the list of pages they were read
    // from: any other change to the list leaves the copy no longer shared and the set is
    // gathered again.
    mutable QList<Page*> indexedPages;
    mutable QSet<QString> pageFilePaths;
    // The cancel of the opening that reads the book, while it does; null otherwise.
    const QAtomicInt* m_openingCancel = nullptr;
    // Made on first use; goes after the pages, whose pictures it may hold.
    std::unique_ptr<UnsavedPictures> m_unsavedPictures;
    // A child of the book, so that it moves with it to the thread that shows it.
    PageThumbnails* m_pageThumbnails;
};

} // namespace Velbin

#endif
