#ifndef STORIOLA_LAYOUT_LAYOUTUTILS_H
#define STORIOLA_LAYOUT_LAYOUTUTILS_H

#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QByteArray;
class QImage;
class QWebElement;

namespace Velbin {

class FixedLayoutBook;

namespace Utils {
class WQQWebView;
}

// What the comic and manga layouts share: the off-screen views in which saved markup is read
// (HTML files only, no scripts running), and the page thumbnail.
class LayoutUtils
{
public:
    static const int THUMBNAIL_SIDE = 200;

    // A view of no window that loads only local HTML files and runs no script.
    static std::unique_ptr<Utils::WQQWebView> createReadingView();
    // Load page markup into the view as XHTML and wait, bounded, until it has loaded;
    // false when it did not (PageLoader::load).
    [[nodiscard]] static bool setHtml(Utils::WQQWebView& view, const QString& html);
    [[nodiscard]] static bool setContent(Utils::WQQWebView& view, const QByteArray& bytes);
    static QWebElement documentElement(const Utils::WQQWebView& view);
    // The view's document as XHTML.
    static QString toHtml(const Utils::WQQWebView& view);

    // The image the src of the first element the selector finds in a page names:
    // percent-decoded and, when relative, resolved against the folder of the page file.
    // Empty when there is no such element or its src is empty.
    static QString imagePathInPage(
        const QWebElement& document, const QString& selector, const QString& htmlPath);
    // The folder new images of a page go to: the folder of its image, unless that lies
    // outside the book folder; then the book's image folder.
    static QString pageImageFolder(const FixedLayoutBook* book, const QString& imagePath);

    // The up-to-date thumbnail file of the picture at imagePath, as the book reads it: the
    // one the book holds outside its folder until its next save (see UnsavedFiles), else the
    // one beside the picture; empty when there is none, or it is older than the picture.
    static QString thumbnailFile(const QString& imagePath);
    // The picture (already fitted into the box; null when it could not be had) fitted into
    // the box after the clip rectangle (unless it is null) is cut out. False when there is
    // no thumbnail to take; problem is the console line to show, empty when all went well (a
    // failed final scaling still gives a thumbnail to take).
    static bool makeThumbnail(const QImage& picture, const QRect& clipRect, const QSize& box,
        QImage& thumbnail, QString* problem);
};

} // namespace Velbin

#endif
