/*
 * Draws an SVG drawing compiled into the program's resources as an image for the toolkit's image
 * reader. canRead and load both check that the device is a resource file. load parses the device's
 * bytes into the renderer only the first time it is called. read renders the drawing once, at the
 * scaled size if one was set, else at the drawing's own size. Asking option for Size also calls
 * load, so the drawing is parsed before read, which then reuses it.
 */
#include "foundation/OwnDrawingHandler.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QVariant>

bool OwnDrawingHandler::isOwnResource(const QIODevice* device)
{
    // The toolkit's resource system answers every file name that starts with ":" from the
    // resources compiled into the program; it never looks at the disk for one.
    const auto* file = qobject_cast<const QFile*>(device);
    return file && file->fileName().startsWith(QLatin1Char(':'));
}

bool OwnDrawingHandler::canRead() const
{
    return !m_read && isOwnResource(device());
}

bool OwnDrawingHandler::load() const
{
    if (!m_loaded) {
        m_loaded = true;
        if (isOwnResource(device()))
            m_renderer.load(device()->readAll());
    }
    return m_renderer.isValid();
}

bool OwnDrawingHandler::read(QImage* image)
{
    if (m_read || !load())
        return false;
    // Marked read before the size checks, so a second call returns false even when the first one
    // drew nothing.
    m_read = true;
    // An unset scaled size is invalid, so the drawing's default size is used unless setOption gave
    // one.
    const QSize size = m_scaledSize.isValid() ? m_scaledSize : m_renderer.defaultSize();
    if (size.isEmpty())
        return false;
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    if (drawn.isNull())
        return false;
    // The new image's pixels are not set, so it is filled transparent first; whatever the drawing
    // leaves undrawn stays see-through.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    m_renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    *image = drawn;
    return true;
}

QVariant OwnDrawingHandler::option(ImageOption option) const
{
    switch (option) {
    case Size:
        return load() ? m_renderer.defaultSize() : QVariant();
    case ScaledSize:
        return m_scaledSize;
    case ImageFormat:
        return QImage::Format_ARGB32_Premultiplied;
    default:
        return QVariant();
    }
}

void OwnDrawingHandler::setOption(ImageOption option, const QVariant& value)
{
    if (option == ScaledSize)
        m_scaledSize = value.toSize();
}

bool OwnDrawingHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ScaledSize || option == ImageFormat;
}
