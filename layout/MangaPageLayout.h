#ifndef STORIOLA_LAYOUT_MANGAPAGELAYOUT_H
#define STORIOLA_LAYOUT_MANGAPAGELAYOUT_H

#include "layout/Layout.h"

#include <QString>

class QWebElement;

namespace Velbin {

class MangaPage;

// Reads the markup of a manga page back into the model: the image path, the page image
// folder, whether this tool family made the page, the image sizes and the thumbnail.
class MangaPageLayout : public Layout
{
    Q_OBJECT

public:
    explicit MangaPageLayout(MangaPage* page, QObject* parent = nullptr);
    explicit MangaPageLayout(QObject* parent);
    ~MangaPageLayout() override;

    void parsePage() override;
    // The layout counts as parsed only once the page's image could be measured.
    void parseMangaPage(const QString& markup);
    QString getGeneratorFromComicHTML(const QWebElement& document) const;
    QString getImagePathFromComicHTML(const QWebElement& document) const;
    void updateThumbnail(const QString& imagePath, const QRect& clipRect, PageSide side) override;
};

} // namespace Velbin

#endif
