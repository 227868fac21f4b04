#ifndef STORIOLA_MODEL_MANGAPAGE_H
#define STORIOLA_MODEL_MANGAPAGE_H

#include "model/Page.h"

#include <QString>

class QDomDocument;
class QDomElement;

namespace Velbin {

class MangaPageLayout;

// A page of a manga book: one image centred on the book's canvas, nothing to edit. Its
// MangaPageLayout makes the markup and reads saved markup back into the model.
class MangaPage : public Page
{
    Q_OBJECT

public:
    // A new page for an image still to come; it starts dirty.
    MangaPage(const QString& imageFolder, const QString& htmlPath, const QString& title,
        FixedLayoutBook* book);
    // A page of a saved book, for its XHTML file.
    MangaPage(const QString& htmlPath, const QString& title, FixedLayoutBook* book);
    ~MangaPage() override;

    // Kept even when empty.
    void setCreatedStyleSheet(const QString& styleSheet) override;
    QString getName() const override;

    MangaPageLayout* mangaLayout() const;
    // The layout's head and body of the page markup.
    QDomElement generateHeadtag(QDomDocument& document) const;
    QDomElement generateComicBody(QDomDocument& document) const;

private:
    void setUp(const QString& htmlPath);
};

} // namespace Velbin

#endif
