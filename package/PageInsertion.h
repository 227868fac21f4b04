#ifndef STORIOLA_PACKAGE_PAGEINSERTION_H
#define STORIOLA_PACKAGE_PAGEINSERTION_H

#include "foundation/BookEnums.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QRectF>
#include <QSet>
#include <QStringList>

#include <functional>

class ProgressHandler;

namespace Velbin {
class FixedLayoutBook;
class ImageConversionThread;
class KidsBook;
class Page;

// The rules of adding pages to a book, apart from the page manager that asks for them: which
// converter a file needs and what its run gives, how images become pages (the sides of a
// children's spread, the size of a new children's book), which images are refused, and how a
// spread book closes up behind pages put into it. The images it refuses are listed for the
// caller, who tells the author.
class PageInsertion : public QObject
{
    Q_OBJECT

public:
    // Starts the converter, returns once it has ended and tells whether it was cancelled.
    using ConverterRun = std::function<bool(ImageConversionThread* converter)>;

    explicit PageInsertion(FixedLayoutBook* book, QObject* parent = nullptr);
    ~PageInsertion() override;

    // The converter of a PDF or TIFF file (by its suffix), not started, owned by the parent
    // (without one, deleted as a QThread); none for an image.
    static ImageConversionThread* converterFor(const QString& file, QObject* parent = nullptr);

    // Runs the converter and adds its images, each named after the file's base name, to the
    // lists. A run that gives no images is an error on the console unless it was cancelled.
    // False when it was cancelled.
    bool convert(ImageConversionThread* converter, const ConverterRun& run, QStringList* images,
        QStringList* names);
    // Has the converter of a PDF make each page into this book's page picture as soon as it
    // has rendered it (see PagePreparer); set before its run. Pages to be cut into pieces are
    // not prepared: the pieces come from the whole page.
    void preparePages(ImageConversionThread* converter) const;

    // The images that are the import's own temporary files: each goes (with what was prepared
    // from it) as soon as its page is made or it is refused.
    void setTemporaryImages(const QStringList& images);
    // The images that makePages() or cutPages() put into the book.
    int placedImages() const { return m_placedImages; }

    // One page per image, or per two images in a children's spread (left side, then right;
    // a new spread book that starts on the right leaves the first left side empty), put in
    // from insertIndex on. The first images of a children's book set its size. Returns the
    // sides filled, counting an empty first left side.
    int makePages(const QStringList& images, int insertIndex, const QStringList& names,
        ProgressHandler* handler);
    // One page per piece of each image (the whole image when it has none), put in from
    // insertIndex on; returns the pages made.
    int cutPages(const QStringList& images, int insertIndex, const QStringList& names,
        const QMap<QString, QList<QRectF>>& pieces, ProgressHandler* handler);

    // Whether the image may become a page; a refused one is listed (a missing one goes to
    // the console).
    bool validateImage(const QString& imagePath);
    // Waits for the page's image to be prepared and makes its thumbnail; a page whose image
    // (either side of a spread) could not be prepared is taken out of the book. False then.
    bool finishPage(Page* page);

    // After sides were put into a children's spread book: a page chosen between its sides
    // gets its right side back behind the new ones, and an odd number of new sides closes up
    // the empty side it leaves among the new pages.
    static void fixAfterInsertion(KidsBook* book, PAGE_INSERT_POSITION position, int beginIndex,
        int sidesInserted, ProgressHandler* handler);

    // The images refused since the start, by reason.
    QStringList corruptImages() const { return m_corruptImages; }
    QStringList smallImages() const { return m_smallImages; }
    QStringList largeImages() const { return m_largeImages; }

signals:
    void consoleMessage(const QString& message);
    void forceShowConsole();

private:
    // Removes the image when it is one of the import's temporary files.
    void release(const QString& image);

    FixedLayoutBook* m_book;
    QSet<QString> m_temporaryImages;
    int m_placedImages = 0;
    QStringList m_corruptImages;
    QStringList m_smallImages;
    QStringList m_largeImages;
};

} // namespace Velbin

#endif
