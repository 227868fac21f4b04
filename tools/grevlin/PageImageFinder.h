#ifndef STORIOLA_TOOLS_GREVLIN_PAGEIMAGEFINDER_H
#define STORIOLA_TOOLS_GREVLIN_PAGEIMAGEFINDER_H

#include "foundation/PageAddresses.h"

#include <QList>
#include <QStringList>

// Finds the images a page shows, in document order, as the program reads a page
// (PageAddresses over the page made XHTML as the program shows it): where the page shows a
// picture, and every url() of its style attributes, style elements and linked stylesheets.
// Only image files inside the book folder count; remote and embedded images are passed over.
class PageImageFinder
{
public:
    explicit PageImageFinder(const QString& bookFolder);

    // Absolute paths of the images the page file shows, each once.
    QStringList imagesOf(const QString& pagePath) const;

private:
    void collect(const QList<PageAddresses::Address>& addresses, const QString& from,
        bool followStyleSheets, QStringList* images) const;
    QString resolve(const QString& reference, const QString& fromFile) const;
    bool isImage(const QString& path) const;

    QString m_bookFolder;
};

#endif
