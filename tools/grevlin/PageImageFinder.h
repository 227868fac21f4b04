#ifndef STORIOLA_TOOLS_GREVLIN_PAGEIMAGEFINDER_H
#define STORIOLA_TOOLS_GREVLIN_PAGEIMAGEFINDER_H

#include <QList>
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

    // What a page makes a web engine load, as a page's markup names it: the sources of its
    // pictures, frames, objects, embeds, scripts and media, the documents its drawings link
    // (SVG use, image, feImage), its stylesheet links and every url(...) of its styles and
    // linked stylesheets. Links a reader follows only when asked (an a element's href) are
    // no loads.
    struct Load
    {
        // As the markup writes it.
        QString reference;
        // The file inside the book folder it names; empty for an inline address ("data:"),
        // and for anything outside the book or that is no file.
        QString path;
        // Where a page shows a picture: an img's source, an SVG image's link.
        bool picture = false;
    };
    QList<Load> loadsOf(const QString& pagePath) const;
    // Whether the page's prolog names a stylesheet transform ("xml-stylesheet").
    static bool namesTransform(const QString& pagePath);

private:
    QStringList referencesIn(const QString& filePath, bool followStylesheets) const;
    QString resolve(const QString& reference, const QString& fromFile) const;
    bool isImage(const QString& path) const;

    QString m_bookFolder;
};

#endif
