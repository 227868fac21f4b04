#ifndef STORIOLA_MODEL_MANGABOOK_H
#define STORIOLA_MODEL_MANGABOOK_H

#include "model/FixedLayoutBook.h"

namespace Velbin {

// A manga book: pages that show only their image, through which the device moves in virtual
// panels. Region magnification is off in its package and it has no template stylesheet.
class MangaBook : public FixedLayoutBook
{
    Q_OBJECT

public:
    // A new book in the folder.
    MangaBook(const BookMetadata& metadata, const QString& bookFolder);
    // A saved book, from its package file.
    explicit MangaBook(const QString& opfPath);

    BookType getType() const override;
    Page* createPage(const QString& htmlPath, const QString& title) override;
    QString getPageTitle(const QString& label, int index) override;

public slots:
    // A manga book writes no template stylesheet.
    bool updateStyleSheet() override;

protected:
    void beginReadingExisting(const QString& opfPath) override;
    void prepareSave() override;
    // Of the program's own package entries a manga book reads only the HD-images flag.
    void setWQMetadata();
};

} // namespace Velbin

#endif
