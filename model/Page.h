#ifndef STORIOLA_MODEL_PAGE_H
#define STORIOLA_MODEL_PAGE_H

#include "foundation/PageLoader.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class FileTransaction;

namespace Velbin {

class FixedLayoutBook;
class Layout;
class StyleLinks;

// One page of an open book, a child of its book. The page keeps its name, flags, page
// properties and page stylesheet text and writes its XHTML file; its layout holds the images
// and produces the markup, which the kinds of page supply.
class Page : public QObject
{
    Q_OBJECT

public:
    // The name is stored by the kinds themselves.
    Page(const QString& name, FixedLayoutBook* book);
    // Deletes the layout; nothing the layout sends reaches the page afterwards.
    ~Page() override;

    // The markup is the layout's. The page XHTML built from the model.
    virtual QString generateHTMLFromRegions();
    virtual QString getDesignHTML();
    // The XHTML to be written to the page file. Any file the page writes to make it (its
    // stylesheet) goes into the save given; without one nothing is written.
    virtual QString getEditedHTML(FileTransaction* save = nullptr);
    // The page as it is to be looked at before it is saved: the edited XHTML with the page
    // stylesheet held in the page itself (a style element in place of its link), since the
    // file on disk holds the saved one. Nothing is written.
    QString getShownHTML();
    virtual void setEditedHTML(const QString& html);
    // Markup the author wrote for the page that cannot be read as XHTML, kept exactly as she
    // wrote it until she corrects it, with what the parser found wrong. Meanwhile the page
    // keeps, shows and saves its last well-formed markup. Null while there is none.
    QString malformedMarkup() const { return m_malformedMarkup; }
    PageLoader::XhtmlProblem malformedMarkupProblem() const { return m_malformedProblem; }
    void holdMalformedMarkup(const QString& markup, const PageLoader::XhtmlProblem& problem);
    void dropMalformedMarkup();
    // The page stylesheet text made by the program; a null string when there is none.
    virtual QString getCreatedStyleSheet() const;
    // An empty text is refused with a warning; the page keeps what it had.
    virtual void setCreatedStyleSheet(const QString& styleSheet);
    // Writes the XHTML file and the page stylesheet, each whole or not at all; false, with the
    // page still dirty, when they could not be written.
    virtual bool save();
    // The same as part of a save of the book: the files are written to temporary files of
    // the transaction and put in place when it is committed; noteSaved() then records that
    // the file holds the page. The markup written is handed back.
    bool saveInto(FileTransaction& save, QString* markup = nullptr);
    void noteSaved();
    // Whether the page file may differ from what the page would write: false only when the
    // file is there and nothing it is made from has changed since the page last wrote it or
    // was read from it.
    bool needsSaving() const;
    // The page was read from its file and holds nothing else: it needs no saving until changed.
    void noteReadFromFile();
    // Whether the page holds nothing but what its file holds: it was read from the file or
    // saved into it, and nothing it is made from has changed since.
    bool holdsOnlyItsFile() const;
    // Why the program does not read the page (FixedLayoutBook::unreadReason()): it is kept
    // as its file is and never written; empty for a page that is read.
    QString unreadReason() const;
    // Why the last saveInto() failed, for the author; empty when it did not or no reason is
    // known beyond the transaction's own.
    QString saveProblem() const { return m_saveProblem; }
    // What the last saveInto() changes of the form of the page's file beyond the author's
    // edits, for the author once the save is in place: a file of HTML, or one whose document
    // type declared entities of its own, is written as the XHTML every page is written as.
    // Empty when nothing.
    QString savedFormNote() const { return m_savedFormNote; }
    // The local files page markup uses (its stylesheets and images, and the files those
    // stylesheets use), as absolute paths of files that exist, each once. Whether a file exists
    // and what a stylesheet holds are asked of the functions given: a save asks for the files
    // as it will leave them.
    QStringList usedFiles(const QString& markup, const std::function<bool(const QString&)>& exists,
        const std::function<QString(const QString&)>& styleSheetText) const;
    virtual void markAsDirty();
    virtual bool isDirty() const;
    // Only on the application's thread: a book still being opened elsewhere is read later.
    virtual void parsePage();
    virtual QString getName() const = 0;
    virtual QString getImagePath() const;

    FixedLayoutBook* getBook() const;
    Layout* getLayout() const;
    int getPageNum() const;
    void markBookDirty();
    bool isBookMarkedDirty() const;

    void setName(const QString& name);
    QString pageImageFolder() const;
    void setPageImageFolder(const QString& folder);
    QSize displayPageSize() const;
    bool createdByPanelora() const;
    void setCreatedByPanelora(bool created);

    // Replaces the pairing bits as a whole; the blank-page bit stays.
    void addPageProperties(int properties);

    QString getHTMLPath() const;
    bool isEmpty() const;
    // Both sides in a two-page-spread book.
    bool isScaled() const;
    void updateThumbnail(const QString& imagePath, const QRect& clipRect);
    void updateImagePath(const QString& imagePath, const QString& prefix, const QRect& clipRect);

    // The size fitted into the box; a smaller size is never enlarged.
    static QSize calculateDisplayImageSize(const QSize& size, int maxWidth, int maxHeight);

    // The program's stylesheet links in the page document.
    void appendBookLevelLinkTag(StyleLinks& document);
    QString generateCSSPath(const QString& hint) const;
    // Links the page stylesheet and, with a save, writes it into the save.
    bool addCreatedStyleSheet(
        StyleLinks& document, const QString& styleSheet, FileTransaction* save = nullptr);
    void stripCreatedStyleSheet(StyleLinks& document);

    // Velbin::PageProperty bits, read directly by their users.
    int pageProperties;

signals:
    void imageCorrupted(const QString& path);
    void emitConsoleMessage(const QString& message);
    void emitConsoleDebugMessage(const QString& message);

protected:
    void connectSignalsFromLayout();
    // Reads the saved page into the layout once; page markup lives in web views, which
    // belong to the GUI thread, so elsewhere this only warns.
    void parseLayoutOnGuiThread();
    // The name of a page read from the book: its title when it has one, else the file name
    // of its markup or of its image.
    QString nameOfReadPage() const;
    // The markup as it goes into the page file.
    virtual QString markupForFile(const QString& html) const;
    // The edited markup the page holds in memory, from which its file is written; null while
    // it holds none. The layout's, unless a kind keeps it itself.
    virtual QString heldMarkup() const;

    bool dirty;
    QString createdStyleSheet;
    QString name;
    FixedLayoutBook* book;
    QString m_pageImageFolder;
    QSize m_displayPageSize;
    bool m_createdByPanelora;
    Layout* layout;

private:
    // What the page file is made from. Held strings share their data with the page's own, so
    // that an unchanged source compares at the cost of a pointer.
    struct FileSource
    {
        bool known = false;
        bool generate = false;
        QString markup;
        QString styleSheet;
        QString styleSheetPath;
        QString htmlPath;
        QStringList images;
        QString bookStyleSheets;
        bool operator==(const FileSource& other) const;
    };
    FileSource fileSource() const;

    QString pageFolder() const;
    QString insideBook(const QString& path) const;
    // What writing the page changes of its file's form (savedFormNote()).
    QString formNoteOfFile(const QString& path) const;

    bool m_styleSheetWriteFailed;
    QString m_saveProblem;
    QString m_savedFormNote;
    FileSource m_savedSource;
    FileSource m_stagedSource;
    QString m_malformedMarkup;
    PageLoader::XhtmlProblem m_malformedProblem;
};

} // namespace Velbin

#endif
