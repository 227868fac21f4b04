#include "foundation/PictureGuardPlugin.h"

#include "foundation/OwnDrawingHandler.h"

namespace {
// A drawing of the program's own resources, asked for in one of the formats the guard takes:
// the toolkit also asks every plugin about formats of other readers (a PNG resource).
bool ownDrawing(QIODevice* device, const QByteArray& format)
{
    return (format == "svg" || format == "svgz") && OwnDrawingHandler::isOwnResource(device);
}
} // namespace

QImageIOPlugin::Capabilities PictureGuardPlugin::capabilities(
    QIODevice* device, const QByteArray& format) const
{
    // Asked without a device, the toolkit lists the formats that any picture may be read in:
    // none of these.
    return ownDrawing(device, format) ? CanRead : Capabilities();
}

QImageIOHandler* PictureGuardPlugin::create(QIODevice* device, const QByteArray& format) const
{
    if (!ownDrawing(device, format))
        return nullptr;
    auto* handler = new OwnDrawingHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
