#ifndef STORIOLA_LAYOUT_PAGETHUMBNAILS_H
#define STORIOLA_LAYOUT_PAGETHUMBNAILS_H

#include "foundation/Refusal.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

#include <memory>

namespace Velbin {

class FixedLayoutBook;
class Page;
class ThumbnailJob;

// The thumbnails of a book's pages, and of its pictures, that the views show (the page list,
// the image manager): one owner that makes each on the picture worker when a view asks for
// it, keeps it until its page or picture changes, and tells the views when it has made one.
// No picture is read on the book's thread: a view shows the last thumbnail it was given, or
// none, until the new one is made. Its work is cut off when the page goes, when the book
// closes and when the page changes again before it is done. Lives on the book's thread, as a
// child of the book.
class PageThumbnails : public QObject
{
    Q_OBJECT

public:
    explicit PageThumbnails(FixedLayoutBook* book);
    // What is in work for the pages and pictures hands over nothing.
    ~PageThumbnails() override;

    // The page's thumbnail as it was last made, fitted into 200 x 200; null before the first.
    // When it no longer shows the page, or none was made, a new one is asked for:
    // thumbnailChanged() tells when it is there. The page is read first when it has not been.
    QPixmap thumbnail(Page* page);
    // Whether thumbnail() shows the page as it is now.
    bool isUpToDate(const Page* page) const;
    // The page's look changed (its pictures, its sides, its reading): the next thumbnail()
    // asks for a new one, and the views are told to ask.
    void pageChanged(Page* page);

    // The picture of the book at path fitted into the box, as it was last made; null before
    // the first. Made again when the file changed since: pictureThumbnailMade() tells when it
    // is there.
    QPixmap pictureThumbnail(const QString& path, const QSize& box);
    // Why the picture at path is not shown, its thumbnail being the mark for "not shown";
    // null when it is shown, or its thumbnail is not made yet.
    Refusal pictureNotShown(const QString& path) const;

signals:
    // A new thumbnail of the page is there, or the page changed: a view that shows it asks
    // again.
    void thumbnailChanged(Velbin::Page* page);
    void pictureThumbnailMade(const QString& path);

private:
    struct PageEntry
    {
        QPixmap pixmap;
        // How often the page changed: each count is a look of the page. The pixmap shows the
        // look made; the job in work, or the wait for the sides' pictures, is for the look
        // asked.
        quint64 changes = 1;
        quint64 made = 0;
        quint64 asked = 0;
        std::shared_ptr<ThumbnailJob> job;
        // The pictures whose thumbnail files were asked of the worker: never twice, so that
        // one that cannot be written is not asked for again and again.
        QSet<QString> filesAsked;
    };
    struct PictureEntry
    {
        QPixmap pixmap;
        // The file's time and size the pixmap, and the job in work, are made of.
        QString made;
        QString asked;
        std::shared_ptr<ThumbnailJob> job;
        Refusal notShown;
    };

    void ask(Page* page);
    // Asks the worker for the thumbnail files the page's pictures lack; true while any of its
    // sides' pictures is still being made (its element tells its end, and the page changes).
    bool picturesComing(Page* page, PageEntry& entry);
    void made(Page* page, quint64 look, const QImage& thumbnail, const QString& problem);
    void pictureMade(const QString& path, const QString& stamp, const QImage& thumbnail,
        const Refusal& notShown);
    void forgetPage(const Page* page);

    FixedLayoutBook* m_book;
    QHash<const Page*, PageEntry> m_pages;
    QHash<QString, PictureEntry> m_pictures;
};

} // namespace Velbin

#endif
