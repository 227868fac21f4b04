/*
 * Detects text for a children's book tap target. detect collects the artwork images and the
 * rectangles they take in the design frame, finds the current edit element by id and, on a worker
 * thread, composes the artwork, cuts out the target, greys it and runs the recogniser. The author
 * then reviews the text in a dialog. toArtwork maps view coordinates to artwork scale for both the
 * canvas and the cut, so the two line up.
 */
#include "designview/TextDetection.h"

#include "designview/TextDetectionResults.h"
#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "foundation/PictureReader.h"
#include "foundation/UnsavedFiles.h"
#include "mainwindow/BusyRunner.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBookPage.h"
#include "package/TextRecognizer.h"

#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QWebElement>
#include <QWebFrame>

#include <memory>

WQ_DECLARE_LOGGER("TextDetection")

QRect TextDetection::toArtwork(const QRect& viewRect, double zoom)
{
    // For example, zoom 0.5 maps 100 to 400 and zoom 2 maps 100 to 100; the result is truncated,
    // so v = 3 at zoom 4 gives 1.
    const auto scale = [zoom](int v) { return int(2 * v / zoom); };
    return QRect(scale(viewRect.left()), scale(viewRect.top()), scale(viewRect.width()),
        scale(viewRect.height()));
}

QImage TextDetection::compose(
    const QList<Artwork>& artworks, const QSize& frameViewSize, double zoom)
{
    // The whole frame at artwork scale: an 800 x 600 frame at zoom 1 gives a 1600 x 1200 canvas.
    const QRect frame = toArtwork(QRect(QPoint(0, 0), frameViewSize), zoom);
    QImage canvas(frame.size(), QImage::Format_RGB32);
    // Areas that no artwork covers stay white.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    for (const Artwork& artwork : artworks) {
        // A converted picture that only the next save writes is read where it waits.
        PictureReader picture(UnsavedFiles::readable(artwork.path));
        const QImage image = picture.read();
        // An unreadable image is skipped and its area stays white. The log gives the reader's
        // error, or the refusal when the picture was not opened for reading.
        if (image.isNull()) {
            logger().warn(
                QStringLiteral("Artwork %1 could not be read: %2")
                    .arg(artwork.path,
                        picture.canRead() ? picture.reader().errorString() : picture.refusal()));
            continue;
        }
        const QRect target = toArtwork(artwork.viewRect, zoom);
        painter.drawImage(target.topLeft(),
            image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return canvas;
}

QWebElement TextDetection::popupOf(const QWebElement& target)
{
    // The content element sits in its anchor, the anchor in the tap target's container, and
    // the pop-up follows the container.
    return target.isNull() ? QWebElement() : target.parent().parent().nextSibling();
}

QImage TextDetection::grey(const QImage& region)
{
    // In RGB32 every pixel is one QRgb, so the scan lines can be read as QRgb arrays.
    QImage result = region.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            // The weights add up to 32, so the shift divides by 32 and keeps g within 0 to 255:
            // white stays 255, and pure red 255 gives 2805 >> 5 = 87.
            const int g = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5;
            line[x] = qRgb(g, g, g);
        }
    }
    return result;
}

bool TextDetection::detect(
    QWebFrame* designFrame, Velbin::KidsBookPage* page, double zoom, QWidget* parent)
{
    // toArtwork divides by zoom, so a zero or negative zoom is refused.
    if (!designFrame || !page || zoom <= 0)
        return false;
    const QWebElement document = designFrame->documentElement();
    QList<Artwork> artworks;
    // A page without a book is treated as a single page.
    const bool spread = page->getBook()
        && page->getBook()->getBookMetadata().layoutType == Velbin::BOOKLAYOUT_DOUBLEPAGESPREAD;
    if (spread) {
        artworks << Artwork { page->getImagePath(Velbin::LEFT_PAGE),
            document.findFirst(QStringLiteral("#page-img-left")).geometry() };
        artworks << Artwork { page->getImagePath(Velbin::RIGHT_PAGE),
            document.findFirst(QStringLiteral("#page-img-right")).geometry() };
    } else {
        artworks << Artwork { page->getImagePath(Velbin::LEFT_PAGE),
            document.findFirst(QStringLiteral("#page-img")).geometry() };
    }

    const QString elementId
        = designFrame->evaluateJavaScript(QStringLiteral("WQKidsEdit.getCurrentEditElement();"))
              .toMap()
              .value(QStringLiteral("elementId"))
              .toString();
    // An empty id yields a null element rather than a search for "#".
    const QWebElement target
        = elementId.isEmpty() ? QWebElement() : document.findFirst(QLatin1Char('#') + elementId);
    // Both the tap target and its pop-up must exist, since the pop-up receives the text.
    if (target.isNull() || popupOf(target).isNull()) {
        logger().warn(QStringLiteral("No tap target to detect text in"));
        return false;
    }

    // The frame size and the target's rectangle are taken here, so the worker uses no web element.
    const QSize frameSize = designFrame->geometry().size();
    const QRect targetRect = toArtwork(target.geometry(), zoom);
    Velbin::TextRecognizer recognizer;
    Velbin::TextRecognizer::Result result;
    // Reading the artwork files and drawing them is slow too: all of it runs on the worker.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        const QImage canvas = compose(artworks, frameSize, zoom);
        const QImage region = canvas.copy(targetRect);
        logger().info(QStringLiteral("Detecting text in a region of %1 x %2 pixels")
                          .arg(region.width())
                          .arg(region.height()));
        // The recogniser gets the whole canvas, the cut region and its grey copy.
        result = recognizer.recognize(canvas, region, grey(region));
    }));
    // The wait turns the event loop: the view, its frame and its page may change or go
    // meanwhile. The dialogs belong to the view's window, which outlives them.
    const QPointer<QWebFrame> frame(designFrame);
    QWidget* owner = parent ? parent->window() : nullptr;
    auto busy = BusyRunner::dialog(tr("Detecting text in the tap target's area..."), owner);
    const bool cancelled
        = BusyRunner::run(worker.get(), busy.get(), [&recognizer] { recognizer.cancel(); });
    // The busy dialog is closed before any message or result dialog appears.
    busy.reset();
    // A cancel from the busy dialog or from the recogniser ends quietly, with no message.
    if (cancelled || result.outcome == Velbin::TextRecognizer::CANCELLED)
        return false;
    if (result.outcome != Velbin::TextRecognizer::RECOGNIZED) {
        // For other failures, the recogniser's text is the message shown to the author.
        QMessageBox box(
            QMessageBox::Warning, Velbin::APP_LONG_NAME, result.text, QMessageBox::Ok, owner);
        // The recogniser's own words may be part of the text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }

    TextDetectionResults dialog(TextDetectionResults::filterLines(result.text), owner);
    dialog.setWindowModality(Qt::ApplicationModal);
    // A rejected dialog, or a frame that has gone, leaves the page unchanged.
    if (dialog.exec() != QDialog::Accepted || !frame)
        return false;
    // Found again: the page may have been shown anew while the author read.
    QWebElement popup = popupOf(frame->documentElement().findFirst(QLatin1Char('#') + elementId));
    // If the id no longer finds a tap target with a pop-up, the accepted text is dropped.
    if (popup.isNull()) {
        logger().warn(QStringLiteral("The tap target is gone; the detected text is not used"));
        return false;
    }
    // Replaces the pop-up's content with the reviewed text, set as plain text.
    popup.setPlainText(dialog.text());
    return true;
}
