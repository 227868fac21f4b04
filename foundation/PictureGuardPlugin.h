#ifndef STORIOLA_FOUNDATION_PICTUREGUARDPLUGIN_H
#define STORIOLA_FOUNDATION_PICTUREGUARDPLUGIN_H

#include <QImageIOPlugin>

// The picture reader plugin of PictureGuard: it takes the names of the formats whose readers
// follow references (PictureGuardPlugin.json, the formats of PictureGuard::guardedFormats())
// and reads and writes nothing, so that the toolkit, which loads only the first plugin of
// each name, never loads its own readers of them. Loaded by the toolkit from "<plugin
// folder>/imageformats".
class PictureGuardPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "PictureGuardPlugin.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override;
};

#endif
