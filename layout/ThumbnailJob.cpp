#include "layout/ThumbnailJob.h"

#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PictureReader.h"
#include "foundation/ServedFile.h"
#include "foundation/UnsavedFiles.h"
#include "layout/LayoutUtils.h"

#include <QMutexLocker>
#include <QObject>
#include <QPainter>

WQ_DECLARE_LOGGER("FixedLayoutBook.Layout")

namespace Velbin {

ThumbnailJob::ThumbnailJob(
    const ThumbnailRecipe& recipe, QObject* owner, const FixedLayoutBook* book, Delivery delivery)
    : m_recipe(recipe)
    , m_owner(owner)
    , m_book(book)
    , m_delivery(std::move(delivery))
{ }

bool ThumbnailJob::isForBook(const FixedLayoutBook* book) const
{
    QMutexLocker link(&m_link);
    return m_owner && m_book && m_book == book;
}

void ThumbnailJob::forgetBook()
{
    forget();
}

void ThumbnailJob::forget()
{
    QMutexLocker link(&m_link);
    m_owner = nullptr;
    m_book = nullptr;
}

bool ThumbnailJob::abandoned() const
{
    QMutexLocker link(&m_link);
    return !m_owner;
}

QImage ThumbnailJob::blankPage(const ThumbnailRecipe& recipe)
{
    QImage white(recipe.canvas.scaled(recipe.box, Qt::KeepAspectRatio), QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

QImage ThumbnailJob::unreadPage(const QSize& canvas, const QSize& box)
{
    const QSize shape = canvas.isEmpty() ? box : canvas.scaled(box, Qt::KeepAspectRatio);
    QImage page(shape, QImage::Format_RGB32);
    page.fill(QColor(0xd8, 0xd8, 0xd8));
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(shape.width(), shape.height()) / 2;
    const QRectF sign((shape.width() - side) / 2.0, (shape.height() - side) / 2.0, side, side);
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), qMax(2.0, side / 8.0)));
    painter.drawEllipse(sign);
    const qreal inset = side * 0.15;
    painter.drawLine(
        sign.topLeft() + QPointF(inset, inset), sign.bottomRight() - QPointF(inset, inset));
    return page;
}

void ThumbnailJob::run()
{
    if (abandoned())
        return;
    using Kind = ThumbnailRecipe::Kind;
    if (m_recipe.kind == Kind::Keep || m_recipe.kind == Kind::Blank) {
        deliver(
            m_recipe.kind == Kind::Blank ? blankPage(m_recipe) : QImage(), QString(), Refusal());
        return;
    }
    const bool spread = m_recipe.kind == Kind::Spread;
    const QSize box = spread ? m_recipe.sideBox : m_recipe.box;
    QList<QImage> pictures;
    Refusal notShown;
    for (const ThumbnailRecipe::Side& side : m_recipe.sides) {
        // A page that went, or changed meanwhile, gets nothing more read for it.
        if (abandoned())
            return;
        QImage picture;
        if (side.notShown)
            picture = unreadPage(sideShape(spread), box);
        else if (!side.path.isEmpty() && !readSide(side, box, &picture, &notShown)) {
            deliver(QImage(), QString(), Refusal());
            return;
        }
        pictures << picture;
    }
    const QImage joined = spread
        ? ImageUtils::composeSpread(pictures.value(0), pictures.value(1), m_recipe.sideBox)
        : pictures.value(0);
    QImage thumbnail;
    QString problem;
    if (!LayoutUtils::makeThumbnail(joined, m_recipe.clipRect, m_recipe.box, thumbnail, &problem))
        thumbnail = QImage();
    deliver(thumbnail, problem, notShown);
}

QSize ThumbnailJob::sideShape(bool spread) const
{
    const QSize canvas = m_recipe.canvas;
    return spread && !canvas.isEmpty() ? QSize(canvas.width() / 2, canvas.height()) : canvas;
}

bool ThumbnailJob::readSide(
    const ThumbnailRecipe::Side& side, const QSize& box, QImage* picture, Refusal* notShown) const
{
    if (!UnsavedFiles::exists(side.path)) {
        if (!side.missingWarning.isEmpty())
            logger().warn(side.missingWarning);
        return false;
    }
    if (!side.made.isNull()) {
        *picture = side.made;
        return true;
    }
    const QString file = UnsavedFiles::readable(side.path);
    const QSize size
        = side.knownSize.isValid() ? side.knownSize : ImageUtils::getImageDimension(file);
    // A picture the program does not read (the picture reader's refusal, or more pixels than
    // a picture is shown with, as every view decides it) is marked in its place, at the shape
    // it would have had.
    const Refusal refused
        = size.isValid() ? ServedFile::pixelRefusal(size) : PictureReader::checkFile(file);
    if (!refused.isNull()) {
        *notShown = refused;
        *picture = unreadPage(size.isValid() ? size : m_recipe.canvas, box);
        return true;
    }
    // A picture whose header cannot be read is damaged: it gives no thumbnail, even where an
    // older thumbnail file is left.
    if (!size.isValid())
        return true;
    // Read at the size it is shown, from the thumbnail file where it is up to date (at most
    // 1000 pixels a side); a JPEG is reduced by its decoder.
    const QString thumbnail = LayoutUtils::thumbnailFile(side.path);
    if (!thumbnail.isEmpty()) {
        *picture = ImageUtils::getContentSpecificScaledQImage(thumbnail, box);
        if (!picture->isNull())
            return true;
    }
    *picture = ImageUtils::getPreviewQImage(file, box);
    return true;
}

void ThumbnailJob::deliver(const QImage& thumbnail, const QString& problem, const Refusal& notShown)
{
    QMutexLocker link(&m_link);
    if (!m_owner)
        return;
    // Posted while the link holds, so that the owner, which cuts the link before it goes, is
    // still there; a call posted to an object goes with it.
    QMetaObject::invokeMethod(
        m_owner,
        [delivery = m_delivery, thumbnail, problem, notShown] {
            delivery(thumbnail, problem, notShown);
        },
        Qt::QueuedConnection);
}

} // namespace Velbin
