#ifndef STORIOLA_MODEL_MANGAPAGE_H
#define STORIOLA_MODEL_MANGAPAGE_H

#include "model/Page.h"

#include <QString>

class QDomDocument;
class QDomElement;

namespace Velbin {

class MangaPageLayout;

// A page of a manga book: one image centred on the book's canvas, nothing to edit. The page
// writes its own markup; its MangaPageLayout reads saved markup back into the model.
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

    QString generateHTMLFromRegions() override;
    // The manga view shows the page through templates of its own: always empty.
    QString getDesignHTML() override;
    // The markup held, or else the file's, or else a new one written to the file first.
    QString getEditedHTML() override;
    void setEditedHTML(const QString& html) override;
    QString getCreatedStyleSheet() const override;
    void setCreatedStyleSheet(const QString& styleSheet) override;
    // Only on the application's thread: a book still being opened elsewhere is read later.
    void parsePage() override;
    QString getName() const override;

    MangaPageLayout* mangaLayout() const;
    QDomElement generateHeadtag(QDomDocument& document) const;
    QDomElement generateComicBody(QDomDocument& document) const;

private:
    void setUp(const QString& htmlPath);

    QString m_editedHTML;
};

} // namespace Velbin

#endif
