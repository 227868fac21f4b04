#ifndef STORIOLA_LAYOUT_MANGAPAGELAYOUT_H
#define STORIOLA_LAYOUT_MANGAPAGELAYOUT_H

#include "layout/Layout.h"

#include <QString>

class QDomDocument;
class QDomElement;
class QWebElement;

namespace Velbin {

class MangaPage;

// The markup of a manga page: one image centred on the book's canvas. Generates the page from
// the model, holds the edited markup, and reads markup back into the model: the image path,
// the page image folder, whether this tool family made the page, the image sizes and the
// thumbnail.
class MangaPageLayout : public Layout
{
    Q_OBJECT

public:
    explicit MangaPageLayout(MangaPage* page, QObject* parent = nullptr);
    explicit MangaPageLayout(QObject* parent);
    ~MangaPageLayout() override;

    QString generateHTMLFromRegions() override;
    // The manga view shows the page through templates of its own: always empty.
    QString getDesignHTML() override;
    // The markup held, or else the file's, or else a new one written to the file first.
    QString getEditedHTML(FileTransaction* save = nullptr) override;
    void setEditedHTML(const QString& html) override;
    QString editedMarkup() const override;
    QDomElement generateHeadtag(QDomDocument& document) const;
    QDomElement generateComicBody(QDomDocument& document) const;

    void parsePage() override;
    // The layout counts as parsed only once the page's image could be measured.
    void parseMangaPage(const QString& markup);
    QString getGeneratorFromComicHTML(const QWebElement& document) const;
    QString getImagePathFromComicHTML(const QWebElement& document) const;

private:
    QString m_editedHTML;
};

} // namespace Velbin

#endif
