#ifndef STORIOLA_TOOLS_PREVIEWER_PREVIEWWINDOW_H
#define STORIOLA_TOOLS_PREVIEWER_PREVIEWWINDOW_H

#include "foundation/EngineDocument.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWebElement>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QWebView;
class PictureScaler;
class QuibReader;
class SourceAccess;
class SourceFolder;

// The window of the previewer: the pages of one compiled Quib book, one at a time in reading
// order, with the page number and buttons (and the arrow keys) to turn the pages. A page is
// shown as the author made it: its XHTML with its stylesheets, from the source the book
// carries (unpacked into a private temporary folder, shown with JavaScript off and with
// nothing loaded from outside that folder); a double click on a tap target shows or hides its
// pop-up (one saved empty shows the text of its text box), and a press beside a shown pop-up
// closes it; a pop-up that would reach past the page is moved onto it. A page without a
// document shows its pictures side by side. A file that is no Quib book, a source that cannot
// be unpacked safely, or a page without anything to show gets a plain message in place of the
// page. The window takes the shape of the book's pages (portrait, landscape, a spread) when
// its first page is shown, as large as most of the screen allows, in the screen's middle.
class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewWindow(QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Opens the book and shows its first page; false, with the reason in the window, when
    // the file cannot be read as a Quib book.
    bool openBook(const QString& path);
    // Who scales the pictures larger than the book's page for the engine (none serves them as
    // they are); its owner keeps it beyond the window.
    void setPictureScaler(PictureScaler* scaler);
    // The size the open book gives its pages (its package's "original-resolution"); empty
    // when it gives none.
    QSize bookPageSize() const { return m_bookPageSize; }
    // Shows the text instead of a page (a book that could not be opened, a missing argument).
    void showMessage(const QString& text);

    // 0-based; -1 when no book is open or it has no pages.
    int currentPage() const { return m_current; }
    int pageCount() const { return int(m_pages.size()); }
    // The text shown instead of a picture; empty while a picture is shown.
    QString message() const;
    QString pageNumberText() const;
    // The current page's picture at full size; null when it has none.
    QImage pageImage() const { return m_image; }
    // The text of the current page's document; empty while no document is shown.
    QString pageText() const;
    // The current page's document as unpacked; empty while none is shown.
    QString documentPath() const { return m_document; }
    QWebView* documentView() const { return m_web; }
    // Shows or hides the pop-up of the tap target at the point of the document view; false
    // when there is no tap target there. A pop-up saved empty shows its text box's text.
    bool togglePopupAt(const QPoint& position);
    // Whether a pop-up is shown; a press in the view outside it closes it.
    bool isPopupOpen() const;
    // The current page's size as the book lays it out (its page frame, else the whole
    // document or picture); empty when there is none.
    QSize pageSize() const;

    // Pictures larger than this are not decoded.
    static const int MAX_PICTURE_PIXELS = 100 * 1000 * 1000;

signals:
    // The current page (or message) is shown whole: a document has finished loading.
    void pageReady();

public slots:
    void showNextPage();
    void showPreviousPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int index);
    // The page document at path as the engine is handed it (as the program shows a page);
    // null when it is not shown, with the reason in refusal (empty when the page is to be
    // shown as its pictures: it has no document the engine can be given).
    static EngineDocument pageDocument(const QString& path, QString* refusal);
    QWebElement elementAt(const QPoint& position) const;
    QWebElement elementById(const QString& id) const;
    void closePopup();
    QImage loadPicture(const QStringList& entries);
    QImage loadImage(const QString& entry);
    void updatePicture();
    void updateControls();
    void documentLoaded(bool ok);
    void announceReady();
    // Gives the window the page's shape, once per book; without a page only centres it.
    void fitWindowTo(const QSize& page);
    // Zooms the document so that its page fills the view.
    void fitDocument();
    void keepOnPage(QWebElement popup);

    std::unique_ptr<QuibReader> m_reader;
    std::unique_ptr<SourceFolder> m_source;
    QList<QStringList> m_pages;
    QStringList m_documents;
    QString m_document;
    QWebView* m_web;
    SourceAccess* m_access;
    // The pop-up shown and the tap target it belongs to; null while none is shown.
    QWebElement m_openPopup;
    QWebElement m_openTapTarget;
    QSize m_bookPageSize;
    int m_current;
    // The window has taken the shape of the open book's pages.
    bool m_fitted;
    QImage m_image;
    // Why a picture of the page shown was refused; empty when none was.
    QString m_pictureRefusal;
    // How many pictures the page shown gives inline, which are not shown.
    int m_inlinePictures = 0;
    QLabel* m_picture;
    QLabel* m_pageNumber;
    QPushButton* m_previous;
    QPushButton* m_next;
};

#endif
