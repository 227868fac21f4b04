#ifndef STORIOLA_MODEL_COMICBOOK_H
#define STORIOLA_MODEL_COMICBOOK_H

#include "model/FixedLayoutBook.h"
#include "model/PaneDetectionParams.h"

namespace Velbin {

// A comic book: comic pages whose panels the device magnifies one after another. The book
// holds the panel detection settings of every page that keeps no settings of its own, and a
// template stylesheet that draws the magnified panel's border in the book's colour and width.
class ComicBook : public FixedLayoutBook
{
    Q_OBJECT

public:
    // A new book in the folder.
    ComicBook(const BookMetadata& metadata, const QString& bookFolder);
    // A saved book, from its package file.
    explicit ComicBook(const QString& opfPath);

    BookType getType() const override;
    Page* createPage(const QString& htmlPath, const QString& title) override;
    QString getPageTitle(const QString& label, int index) override;

    // Also given to every page that does not override the book's settings.
    void setPaneDetectionParams(const Comic::PaneDetectionParams& params);
    Comic::PaneDetectionParams getPaneDetectionParams() const;

protected:
    void beginReadingExisting(const QString& opfPath) override;
    void prepareSave() override;
    // The template, which always shows the border the package holds, is put in place with
    // the pages and the package, in the same pass.
    bool stageOwnFiles(BookSave& save) override;

public slots:
    bool updateStyleSheet() override;

private:
    // The template stylesheet with the border the book's metadata holds.
    QByteArray templateStyleSheet() const;

    Comic::PaneDetectionParams m_paneDetectionParams;
};

} // namespace Velbin

#endif
