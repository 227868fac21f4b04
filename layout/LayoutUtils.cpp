/*
 * Static helpers for the layouts that read page markup and picture files; nothing is kept between
 * calls. A reading view is made with scripts switched off, filled with setHtml or setContent, then
 * queried with documentElement or written back with toHtml. imagePathInPage turns an img src of
 * that document into a file path, pageImageFolder picks where new images of the page are copied,
 * thumbnailFile finds a thumbnail no older than its picture, and makeThumbnail cuts a picture and
 * fits it into the thumbnail box.
 */
#include "layout/LayoutUtils.h"

#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PageLoader.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/UnsavedFiles.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQQWebViewOptions.h"
#include "model/FixedLayoutBook.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

WQ_DECLARE_LOGGER("FixedLayoutBook.Layout")

namespace Velbin {

std::unique_ptr<Utils::WQQWebView> LayoutUtils::createReadingView()
{
    auto view
        = std::make_unique<Utils::WQQWebView>(nullptr, Utils::WQQWebViewOptions::LOAD_HTML_ONLY);
    // Markup read from a book is data: nothing in it may run while it is read.
    view->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    return view;
}

bool LayoutUtils::setHtml(Utils::WQQWebView& view, const QString& html)
{
    return PageLoader::load(*view.page(), html);
}

bool LayoutUtils::setContent(Utils::WQQWebView& view, const QByteArray& bytes)
{
    return PageLoader::load(*view.page(), bytes);
}

QWebElement LayoutUtils::documentElement(const Utils::WQQWebView& view)
{
    return view.page()->mainFrame()->documentElement();
}

QString LayoutUtils::toHtml(const Utils::WQQWebView& view)
{
    return PageLoader::toXhtml(*view.page());
}

QString LayoutUtils::imagePathInPage(
    const QWebElement& document, const QString& selector, const QString& htmlPath)
{
    logger().info(QStringLiteral("Parsing comic page for image path"));
    // A selector that matches nothing gives a null element, whose src reads as empty, so the path
    // below is empty and goes back at once.
    const QString source = document.findFirst(selector).attribute(QStringLiteral("src"));
    // Decoding comes before the relative check, so a src of ../images/a%20b.png becomes
    // ../images/a b.png, the name of the file on disk.
    const QString path = QUrl::fromPercentEncoding(source.toUtf8());
    if (path.isEmpty())
        return path;
    if (!QDir::isRelativePath(path)) {
        logger().info(QStringLiteral("Found absolute image path in comic page"));
        return path;
    }
    logger().info(QStringLiteral("Found relative image path in comic page"));
    // For a page at /book/html/p1.xhtml and that src, the folder /book/html and ../images/a b.png
    // are joined.
    return PathUtils::joinedPath(QFileInfo(htmlPath).absolutePath(), path);
}

QString LayoutUtils::pageImageFolder(const FixedLayoutBook* book, const QString& imagePath)
{
    // A page without a picture of its own takes new images into the book's image folder.
    if (book && imagePath.isEmpty())
        return book->getImagesPath();
    const QString folder = QFileInfo(imagePath).absolutePath();
    // pathInsideFolder gives a null string for a folder outside the book folder; with no book at
    // all the picture's folder is taken as it stands.
    if (!book || !PathUtils::pathInsideFolder(book->getBookFolder(), folder).isNull())
        return folder;
    // New images are copied into this folder: never into one outside the book.
    logger().warn(QStringLiteral("Image folder %1 lies outside the book folder; new images go "
                                 "to the book's image folder")
                      .arg(folder));
    return book->getImagesPath();
}

QString LayoutUtils::thumbnailFile(const QString& imagePath)
{
    if (imagePath.isEmpty())
        return QString();
    // The picture is judged by the file it is read from, which may be a copy held outside the book
    // until the next save; only when no thumbnail is held that way does ImageUtils look beside the
    // picture.
    const QString picture = UnsavedFiles::readable(imagePath);
    const QString held = UnsavedFiles::heldFile(QFileUtils::getThumbFileName(imagePath));
    if (held.isEmpty())
        return ImageUtils::upToDateThumbnail(picture);
    const QFileInfo thumbnail(held);
    const QFileInfo image(picture);
    // A missing or zero-byte thumbnail, or one older than the picture, counts as none; one with
    // the same modification time is taken.
    if (!image.isFile() || !thumbnail.isFile() || thumbnail.size() == 0
        || thumbnail.lastModified() < image.lastModified())
        return QString();
    return thumbnail.absoluteFilePath();
}

bool LayoutUtils::makeThumbnail(const QImage& picture, const QRect& clipRect, const QSize& box,
    QImage& thumbnail, QString* problem)
{
    // problem is written before anything else, so it must point to a string.
    problem->clear();
    QImage image = picture;
    if (image.isNull()) {
        *problem = QCoreApplication::translate(
            "Velbin::LayoutUtils", "Content for thumbnail is missing");
        return false;
    }
    if (!clipRect.isNull()) {
        image = image.copy(clipRect);
        if (image.isNull()) {
            *problem
                = QCoreApplication::translate("Velbin::LayoutUtils", "Failed to get thumbnail ");
            return false;
        }
    }
    // Fitting keeps the proportions: a 1000 x 1500 clip in a 200 x 200 box comes out about 133 x
    // 200.
    thumbnail = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (thumbnail.isNull())
        *problem = QCoreApplication::translate("Velbin::LayoutUtils", "Thumbnail Scaling failed");
    return true;
}

} // namespace Velbin
