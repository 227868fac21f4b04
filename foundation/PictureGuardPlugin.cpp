#include "foundation/PictureGuardPlugin.h"

QImageIOPlugin::Capabilities PictureGuardPlugin::capabilities(
    QIODevice* device, const QByteArray& format) const
{
    Q_UNUSED(device)
    Q_UNUSED(format)
    return {};
}

QImageIOHandler* PictureGuardPlugin::create(QIODevice* device, const QByteArray& format) const
{
    Q_UNUSED(device)
    Q_UNUSED(format)
    return nullptr;
}
