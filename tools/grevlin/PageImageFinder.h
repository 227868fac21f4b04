#ifndef STORIOLA_TOOLS_GREVLIN_PAGEIMAGEFINDER_H
#define STORIOLA_TOOLS_GREVLIN_PAGEIMAGEFINDER_H

#include <QStringList>

// Finds the images a page shows, in document order: the page's img elements and every
// url(...) of its style attributes, style elements and linked stylesheets. Only image files
// inside the book folder count; remote and embedded images are passed over.
class PageImageFinder
{
public:
    explicit PageImageFinder(const QString& bookFolder);

    // Absolute paths of the images the page file shows, each once.
    QStringList imagesOf(const QString& pagePath) const;

private:
    QStringList referencesIn(const QString& filePath, bool followStylesheets) const;
    QString resolve(const QString& reference, const QString& fromFile) const;
    bool isImage(const QString& path) const;

    QString m_bookFolder;
};

#endif
