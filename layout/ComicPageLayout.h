#ifndef STORIOLA_LAYOUT_COMICPAGELAYOUT_H
#define STORIOLA_LAYOUT_COMICPAGELAYOUT_H

#include "layout/Layout.h"

#include <QString>

class QDomDocument;
class QDomElement;
class QWebElement;

namespace Velbin {

class ComicPage;
class ComicRegion;

namespace Utils {
class WQQWebView;
}

// The markup of a comic page: the artwork centred on the page canvas and, for every panel,
// a tap target that opens a light box with the panel magnified. Generates the page from the
// model, reads saved or edited markup back, and hands out the markup for saving and for the
// comic editor.
class ComicPageLayout : public Layout
{
    Q_OBJECT

public:
    // The longest the layout waits for the page image to be prepared.
    static const int PREPARATION_TIMEOUT_MS = 120000;

    explicit ComicPageLayout(ComicPage* page, QObject* parent = nullptr);
    explicit ComicPageLayout(QObject* parent);
    ~ComicPageLayout() override;

    QString generateHTMLFromRegions() override;
    // Puts the page into a fresh view and keeps what the view made of it.
    // False when the markup did not load; the page keeps what it held.
    [[nodiscard]] bool loadHTMLToView(Utils::WQQWebView& view);
    // The page as it is written to its file, with the page stylesheet written and linked.
    QString getEditedHTML(FileTransaction* save = nullptr) override;
    QString getDesignHTML() override;
    // An empty text is refused; otherwise the copy is kept and read into the model.
    void setEditedHTML(const QString& html) override;
    QString editedHTML() const;
    QString editedMarkup() const override;

    void parsePage() override;
    void parseComicPage(const QString& html);

    // Starts a preparation of the page image that was never asked for; returns at once,
    // whether a preparation is under way or not.
    void scaleImageIfNeeded();
    // Waits until the page image is prepared or its preparation failed, at most the given
    // time, sleeping on the element's wait condition: for a thread other than the
    // application's (the panel detection). True when the preparation is over.
    bool waitForPreparedImage(int timeoutMs = PREPARATION_TIMEOUT_MS) const;

    QString getImagePathFromComicHTML(const QWebElement& document) const;
    int getPaneCountFromComicHTML(const QWebElement& document) const;
    QString getGeneratorFromComicHTML(const QWebElement& document) const;

    QDomElement generateHeadtag(QDomDocument& document) const;
    QDomElement generateComicBody(QDomDocument& document);
    QDomElement getRegionHTML(QDomDocument& document, const ComicRegion& region, int number) const;
    QDomElement getMagnifiedRegionHTML(QDomDocument& document, int number) const;

private:
    ComicPage* comicPage() const;
    bool preparationPending() const;
    QString imageSource() const;
    QString newPageStyleSheet() const;
    void measureImage();
    // Logs and tells the console that the page did not load; false.
    bool reportNotLoaded();

    QString m_editedHTML;
};

} // namespace Velbin

#endif
