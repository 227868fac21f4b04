#ifndef STORIOLA_DESIGNVIEW_DESIGNVIEW_H
#define STORIOLA_DESIGNVIEW_DESIGNVIEW_H

#include "foundation/EngineDocument.h"

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class PictureWatch;
class PluginWidget;
class QRecursiveMutex;
class QWebFrame;
class QWebView;

namespace Velbin {
class Page;
}

// The page editor every book kind specialises: a frame holding a web view in which one page
// is shown and edited by the program's page scripts. Loads, the page script's ready report
// and saves are serialised by one recursive lock per view; a save is made only once the page
// script has reported that it is ready.
class DesignView : public QFrame
{
    Q_OBJECT

public:
    explicit DesignView(QWidget* parent = nullptr);
    ~DesignView() override;

    // The widget to place in the design tab.
    virtual QFrame* getQFrame() = 0;
    // Stops publishing bridges and shows an empty document.
    virtual void resetDesignView() = 0;
    virtual QList<PluginWidget*> getPlugInWidgets();
    virtual bool isViewDirty() = 0;
    // Writes the view into the current page; called with the lock held, on a ready view.
    virtual void saveToModelNTS() = 0;
    // Loads the current page; called with the lock held. Nothing without a page.
    virtual void updateViewNTS() = 0;
    // Stores the page; loads nothing.
    virtual void setCurrentPage(Velbin::Page* page) = 0;
    virtual void updateJSLocale() = 0;
    virtual QString getPageSpecificCSS() = 0;
    virtual QString getPageSpecificHTML() = 0;
    virtual QStringList getAllCSS() = 0;

    Velbin::Page* getCurrentPage() const { return m_page; }
    bool isViewReady() const;
    // Whether the last load of the view was started: false after a load without a page, or
    // one whose page could not be made into design markup.
    bool isLoadStarted() const { return m_loadStarted; }

    // Loads the current page. False when nothing was loaded now: no page, the view's own load
    // failed, or a load of a design view of the process is already running, which happens
    // while that load waits in a nested event loop. In the last case the ready flag keeps its
    // value and the view loads the page that is current for it once the running load has
    // ended, so that the last page chosen is the one shown.
    bool updateView();
    bool setPageAndUpdateView(Velbin::Page* page);
    // The page script has started: the view is ready and pageLoaded() is emitted; a view that
    // notes what it saves is ready once it has noted what its page holds, on the next turn of
    // the event loop.
    void viewReady();
    // Writes the view into the page when it is ready; otherwise nothing. The page and its book
    // are marked changed when the view held an edit; a view that writes only edits leaves an
    // unedited page alone.
    void saveToModel();
    bool saveToModelAndUpdateView();

    // The frame template filled for the current page's book; "NULL" without a page, empty
    // (and logged) when the template cannot be read.
    QString getDesignHtmlEmbeddedAsFrame(const QUrl& pageUrl);
    // Whether the current page can be shown with this design markup: it is XHTML, and the
    // page holds no markup of the author's that is not.
    bool canShowDesign(const QString& design) const;
    // Puts the page's design markup into the design frame, as every page is shown
    // (EngineMarkup::shown: only the program's scripts, which the design holds, run there);
    // the caller has asked canShowDesign().
    void showDesign(QWebFrame* frame, const QString& design, const QUrl& pageUrl);
    // Tells the author, once while the book is open, that the page shown gives pictures
    // inline, which the program shows its sign in place of.
    static void tellInlinePictures(const Velbin::Page* page, const EngineDocument& shown);
    // Shows, in place of the page and its frame, why the current page cannot be shown: the
    // view holds the notice alone, so that it is where the author looks and wraps within
    // the view's width at every zoom. Her place on the page is kept for when it shows again.
    void showUnshownPage(QWebView* view, const QUrl& pageUrl);
    // An XHTML document that says why the page cannot be shown, shown in its place by the
    // design views and the preview: the author's markup that the page holds and is not
    // well-formed (with where), or markup that could not be read as XHTML. It names the
    // page as the page list does.
    static QString unshownPageDocument(const Velbin::Page* page);
    // The id of the element of that document that holds the reason.
    static const QString UNSHOWN_PAGE_ID;
    // The first child frame of the view's main frame, or the main frame without one.
    static QWebFrame* getDesignHtmlFrame(QWebView* view);

    static const QString FRAME_TEMPLATE;
    static const QString BORDER_IMAGE;

signals:
    void pageSpecificCSSModified(const QString& styleSheet);
    void pageLoaded();

public slots:
    void showCSSEditingDialog();
    void cssEditingDialogClosed(int result);

protected:
    // After a language change: saves the view into its page and loads it again, so that the
    // page script starts in the new language. Runs on the next turn of the event loop, when the
    // change has reached every widget (a load must not rebuild them meanwhile), and only when
    // the page was loaded in another language.
    void reloadForLanguageChange();
    // What the reload does; a view that logs its failure overrides it.
    virtual void reloadInNewLanguage();
    // Whether the page script would now save another stylesheet or markup than the page holds:
    // than it gave once its page had started, or than was last saved into the page. A view
    // that is not ready holds no edits. Only a view that notes what it saves can tell.
    bool differsFromLastSave();

    Velbin::Page* m_page = nullptr;
    QRecursiveMutex* m_viewMutex;
    bool m_viewReady = false;
    // Set by updateViewNTS() once it has given the web view the page's design markup.
    bool m_loadStarted = false;
    // The address the view gave the design frame's content with (empty: none).
    QUrl m_designUrl;
    // Set by a view whose page script may be asked for what it would save at any time, without
    // changing the page: the view then notes what it saves (see differsFromLastSave()).
    bool m_notesSavedState = false;
    // Set by a view that tells from its first moment of editing whether it holds an edit: an
    // unedited view is not written into its page, which keeps its markup as it was loaded.
    bool m_writesOnlyEdits = false;
    // Cleared by a view that no author looks at: it does not show its page again once the
    // page's pictures are ready (see PictureWatch).
    bool m_followsPictures = true;

    // Whether the frame is starting the document that the view gave it, rather than one its
    // page went to by itself: only that document gets the view's bridges.
    bool isDesignDocument(QWebFrame* frame) const;

    // Gives the web view the frame template of the current page. The page is shown at its
    // middle, or, when it is the page the view showed last (a reload after a save, a
    // language change, a change of the page list), where the author left it.
    void showFrameTemplate(QWebView* view, const QUrl& pageUrl);
    // Notes where the view stands on the page it shows, before that document goes.
    void noteScrollPosition(QWebView* view);

private:
    static void loadWaitingViews();
    // The pictures of the page shown are ready: the view shows it again, with its edits.
    void picturesReady(Velbin::Page* page);
    // Notes what the page script would save now as what the page holds.
    void takeSavedState();
    // The page script's start is over: what the page holds is noted, and the page is loaded.
    void noteStartedPage();

    bool m_languageReloadQueued = false;
    // The interface language the shown page was loaded in.
    QString m_pageLocale;
    QString m_savedStyleSheet;
    QString m_savedMarkup;
    bool m_savedStateTaken = false;
    // The page script of the page now loaded has reported its start.
    bool m_startReported = false;
    // The page whose frame template the web view shows, if any.
    QPointer<Velbin::Page> m_framedPage;
    // Where the view stood on a page when its document went last.
    QPointer<Velbin::Page> m_scrolledPage;
    QPointF m_scrollPosition;
    PictureWatch* m_pictureWatch;
};

#endif
