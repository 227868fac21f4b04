/*
 * Paints the source pictures of the page picture tests. `picture` chooses a painter by kind:
 * `painted` and `grained` draw here from fixed colours and a fixed seed, and the noise and scan
 * kinds come from BookFixture. `grained` starts from `painted` and adds grain. `saved` writes the
 * chosen picture into a folder under a name built from a number and a suffix.
 */
#include "PagePictures.h"

#include "model/BookFixture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace PagePictures {

QImage painted(const QSize& size)
{
    // A new QImage's pixels are uninitialised. The first fillRect covers every pixel before
    // anything is read, so no stale memory shows.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(250, 210, 150));
    sky.setColorAt(1, QColor(40, 90, 170));
    painter.fillRect(image.rect(), sky);
    // The sun is centred a third of the way along each side, with a radius of a quarter of the
    // width. At 2400 x 3600 that is a centre of (800, 1200) and a radius of 600.
    QRadialGradient sun(size.width() / 3, size.height() / 3, size.width() / 4);
    sun.setColorAt(0, QColor(255, 240, 120));
    sun.setColorAt(1, Qt::transparent);
    painter.fillRect(image.rect(), sun);
    return image;
}

QImage grained(const QSize& size)
{
    QImage image = painted(size);
    // A fixed seed gives the same grain on every run, so the saved file's size repeats too.
    QRandomGenerator random(9);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // One 32-bit draw per pixel: bit 0 lifts the red and bit 1 lifts the blue by a level.
            // qMin holds 255 at 255 instead of letting it reach 256.
            const quint32 bits = random.generate();
            line[x] = qRgb(qMin(255, qRed(line[x]) + int(bits & 1)), qGreen(line[x]),
                qMin(255, qBlue(line[x]) + int((bits >> 1) & 1)));
        }
    }
    return image;
}

QImage picture(const QString& kind, const QSize& size)
{
    if (kind == QLatin1String("noise"))
        return BookFixture::noisyImage(size);
    if (kind == QLatin1String("scan"))
        return BookFixture::scannedPage(size);
    if (kind == QLatin1String("scan in colour")) {
        // One pixel in colour, near the foot of the page.
        QImage image = BookFixture::scannedPage(size);
        // The pixel sits three rows above the bottom edge; on a page 2600 high that is row 2597,
        // in the middle column.
        image.setPixel(size.width() / 2, size.height() - 3, qRgb(200, 40, 40));
        return image;
    }
    // "grain" gives the grained picture; any other kind, an unknown one included, falls back to
    // the painted picture.
    return kind == QLatin1String("grain") ? grained(size) : painted(size);
}

QString saved(const QTemporaryDir& folder, int number, const QString& kind, const QSize& size,
    const QString& suffix)
{
    // For example, number 3 and suffix "png" give "in3.png" in the folder. A failed save yields a
    // null string.
    const QString path = folder.filePath(QStringLiteral("in%1.%2").arg(number).arg(suffix));
    return picture(kind, size).save(path) ? path : QString();
}

} // namespace PagePictures
