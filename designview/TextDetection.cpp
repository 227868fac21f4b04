#include "designview/TextDetection.h"

#include "designview/TextDetectionResults.h"
#include "designview/TextRecognizer.h"
#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBookPage.h"

#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QWebElement>
#include <QWebFrame>

WQ_DECLARE_LOGGER("TextDetection")

QRect TextDetection::toArtwork(const QRect& viewRect, double zoom)
{
    const auto scale = [zoom](int v) { return int(2 * v / zoom); };
    return QRect(scale(viewRect.left()), scale(viewRect.top()), scale(viewRect.width()),
        scale(viewRect.height()));
}

QImage TextDetection::compose(
    const QList<Artwork>& artworks, const QSize& frameViewSize, double zoom)
{
    const QRect frame = toArtwork(QRect(QPoint(0, 0), frameViewSize), zoom);
    QImage canvas(frame.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    for (const Artwork& artwork : artworks) {
        QImageReader reader(artwork.path);
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        if (image.isNull()) {
            logger().warn(QStringLiteral("Artwork %1 could not be read: %2")
                              .arg(artwork.path, reader.errorString()));
            continue;
        }
        const QRect target = toArtwork(artwork.viewRect, zoom);
        painter.drawImage(target.topLeft(),
            image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return canvas;
}

QImage TextDetection::grey(const QImage& region)
{
    QImage result = region.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            const int g = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5;
            line[x] = qRgb(g, g, g);
        }
    }
    return result;
}

bool TextDetection::detect(
    QWebFrame* designFrame, Velbin::KidsBookPage* page, double zoom, QWidget* parent)
{
    if (!designFrame || !page || zoom <= 0)
        return false;
    const QWebElement document = designFrame->documentElement();
    QList<Artwork> artworks;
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
    const QWebElement target
        = elementId.isEmpty() ? QWebElement() : document.findFirst(QLatin1Char('#') + elementId);
    const QWebElement popup = target.parent().parent().nextSibling();
    if (target.isNull() || popup.isNull()) {
        logger().warn(QStringLiteral("No tap target to detect text in"));
        return false;
    }

    const QImage canvas = compose(artworks, designFrame->geometry().size(), zoom);
    const QImage region = canvas.copy(toArtwork(target.geometry(), zoom));
    logger().info(QStringLiteral("Detecting text in a region of %1 x %2 pixels")
                      .arg(region.width())
                      .arg(region.height()));
    const TextRecognizer::Result result = TextRecognizer::recognize(canvas, region, grey(region));
    if (result.outcome != TextRecognizer::RECOGNIZED) {
        QMessageBox::warning(parent, Velbin::APP_LONG_NAME, result.text);
        return false;
    }

    TextDetectionResults dialog(TextDetectionResults::filterLines(result.text), parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QWebElement changed = popup;
    changed.setPlainText(dialog.text());
    return true;
}
