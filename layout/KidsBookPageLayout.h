#ifndef STORIOLA_LAYOUT_KIDSBOOKPAGELAYOUT_H
#define STORIOLA_LAYOUT_KIDSBOOKPAGELAYOUT_H

#include "layout/Layout.h"

#include <QHash>

class QDomDocument;
class QDomElement;
class QStringList;
class QWebElement;

namespace Velbin {

class KidsBookPage;

namespace Utils {
class WQQWebView;
}

// The layout of a children's page: the artwork is the CSS background of one page div (single
// page) or two (two-page spread) inside a canvas div of the book's size, placed by the
// page's own stylesheet. The text boxes, tap targets and pop-ups on top are made by the
// page script of the editor; the layout keeps the whole edited document the editor hands
// back and, when the artwork changes, rewrites only the image rules of the page stylesheet.
class KidsBookPageLayout : public Layout
{
    Q_OBJECT

public:
    // The page itself builds its layout; without a parent the layout lives under the page.
    explicit KidsBookPageLayout(KidsBookPage* page, QObject* parent = nullptr);
    explicit KidsBookPageLayout(QObject* parent);
    ~KidsBookPageLayout() override;

    static const QString INJECTED_SCRIPT;
    static const QString IMAGE_ELEMENT_ID;
    static const QString IMAGE_ELEMENT_LEFT_ID;
    static const QString IMAGE_ELEMENT_RIGHT_ID;

    // Reads the page's XHTML file once.
    void parsePage() override;
    // The thumbnail of the sides' pictures, side by side in a spread, or of a white page of
    // the canvas's shape when no side has one; the rectangle updateThumbnail() named, when not
    // null, clips it (its path and side are not used). Nothing to make while a side's picture
    // is missing: the last thumbnail stays.
    ThumbnailRecipe thumbnailRecipe() override;
    // Keeps a non-empty markup as the page's edited document.
    void setEditedHTML(const QString& html) override;
    // The held edited document; a null string while no view has handed one back.
    QString editedHTML() const;
    QString editedMarkup() const override;

    // The page markup. A page with a stylesheet of its own keeps its document and gets the
    // image rules of the stylesheet rewritten; any other page gets a new document, and a new
    // stylesheet unless it already links one.
    QString generateHTMLFromRegions() override;
    static QString getImageElementId(PageSide side, LayoutType layoutType);
    // The class of the same element, which the book's stylesheet places.
    static QString getImageElementClass(PageSide side, LayoutType layoutType);
    // The new-page rule of one side of a spread.
    QString getCSSForPageinDPS(const QString& id, PageSide side) const;
    // The image declarations of one side, for a rewrite of its rule.
    QString generateCSSForImage(PageSide side, LayoutType layoutType) const;

    // Reads page markup into the model: the image of each side, the image folder, the
    // generator and the program's stylesheet links. The layout counts as parsed afterwards,
    // whatever it found. Well-formed XHTML whose stylesheets settle the images of its page
    // divs is read as a DOM document; any other page is loaded into an off-screen web page.
    void parseKidsBookPage(const QString& markup);
    QString getImagePathFromKidsHTML(const QWebElement& element) const;
    // The image a computed background-image value names ("url(...)"); empty when none or
    // when the file does not exist.
    QString imagePathFromBackground(const QString& background) const;
    static QString getGeneratorFromKidsHTML(const QWebElement& element);

    // Puts the page's markup into the view and keeps the view's document as the edited
    // markup; false, reported, when the view did not load it in time.
    [[nodiscard]] bool loadHTMLToView(Utils::WQQWebView& view);
    // The page with the editing scripts injected, for the design view; empty on failure.
    QString getDesignHTML() override;
    // Turns a loaded page document into design markup: the page's own scripts are dropped,
    // the editing scripts injected, and the book stylesheets linked in place of the page's.
    void modifyForDesignMode(QWebElement& element);
    // The markup to save, linking the page's and the book's stylesheets; empty on failure. A
    // page made anew from the model is written without a web page (EngineFormDocument), as
    // the page's web page would write it.
    QString getEditedHTML(FileTransaction* save = nullptr) override;
    // Replaces the page body by the body the editor produced; an empty body is refused.
    void setHTMLBody(const QString& body);
    // The held document as setHTMLBody() would make it, the page left as it is; a null
    // string, told as setHTMLBody() tells it, when the body is refused or the page does not
    // load.
    QString markupWithBody(const QString& body);
    // Whether the markup is one body element, all that setHTMLBody() takes.
    static bool isPageBody(const QString& body);
    // Sets a side's image path as a saved page names it and refreshes the thumbnail.
    void setImagePath(const QString& path, PageSide side);
    // Makes sure the left or only side's image is prepared or being prepared.
    void scaleImageIfNeeded();

    // A side's picture is the background of the first element of its class.
    QString sideSelector(PageSide side) const override;
#ifdef STORIOLA_WITH_TESTS
    // Whether saved pages may be read without a web page (the default); off, every page is
    // read in a view, as for a comparison of the two. Returns the previous value.
    static bool setReadingWithoutView(bool allowed);
    // The same for the writing of pages made anew.
    static bool setWritingWithoutView(bool allowed);
#endif

private:
    QDomElement generateHeadtag(QDomDocument& document);
    QDomElement generateKidsBody(QDomDocument& document, bool makeStyleSheet);
    QDomElement generateKidsBodySinglePage(QDomDocument& document, bool makeStyleSheet);
    QDomElement generateKidsBodyForTwoPageSpread(QDomDocument& document, bool makeStyleSheet);
    QDomDocument generateNewDocument(bool makeStyleSheet);
    // What generateHTMLFromRegions() gives, with its changes to the page: a page made anew
    // comes as a document (*made), any other as its markup.
    QString markupFromRegions(QDomDocument* made);
    // Whether the markup to save is a document made anew from the model.
    bool isMadeAnew() const;
    // Links the page's and the book's stylesheets in a document, with the page stylesheet
    // written into the save.
    void linkStyleSheets(StyleLinks& links, FileTransaction* save);
    // The markup to save of a page made anew, written without a web page when it can be.
    QString editedHTMLMadeAnew(FileTransaction* save);
    // The markup to save of a loaded view, its links made.
    QString editedHTMLOfView(Utils::WQQWebView& view, FileTransaction* save);
    QString rewriteImageRules(const QString& styleSheet) const;
    QString canvasRule() const;
    QString singlePageRule() const;
    QString imageReference(PageSide side) const;
    LayoutType layoutType() const;
    // The page shows two sides, a spread's.
    bool isSpread() const;
    QSize canvas() const;
    // The size the side's picture is shown at in a single page or a spread.
    QSize shownSize(PageSide side, bool spread) const;
    bool readWithoutView(const QString& markup);
    bool readInView(const QString& markup);
    // Puts the text of the page's stylesheet files into the loaded document, each beside its
    // link, with its addresses made relative to the page.
    void inlineStyleSheets(const QWebElement& document);
    // The sides' images from the computed backgrounds of their page divs, with their sizes.
    void readSides(const QStringList& backgrounds, LayoutType type);
    static QDomElement firstOfClass(const QDomDocument& document, const QString& name);
    void readSideSizes(PageSide side, int maxWidth, int maxHeight);
    void setImageFolderFromSides(LayoutType type);
    // Makes each side's picture in a format no view draws into a converted copy beside it,
    // which the page names from then on and the book holds until its next save writes it;
    // the page and its book are marked changed, and nothing is written.
    void convertExcludedPictures();
    // The converted copy of a side's picture is made, or could not be.
    void conversionEnded(PageSide side, const QString& picture, bool generationWanted);
    void keepExcludedPicture(PageSide side, const QString& picture, bool generationWanted);
    void setEditedMarkupFromView(Utils::WQQWebView& view);

    // Null while no view has handed the page's document back.
    QString m_editedHTML;
    // The converted copies being made, per side.
    QHash<int, QString> m_conversions;
};

} // namespace Velbin

#endif
