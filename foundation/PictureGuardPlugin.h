#ifndef STORIOLA_FOUNDATION_PICTUREGUARDPLUGIN_H
#define STORIOLA_FOUNDATION_PICTUREGUARDPLUGIN_H

#include <QImageIOPlugin>

// The picture reader plugin of PictureGuard: it takes the names of the formats whose readers
// follow references (PictureGuardPlugin.json, the formats of PictureGuard::guardedFormats()),
// so that the toolkit, which loads only the first plugin of each name, never loads its own
// readers of them. It writes nothing and reads only the program's own drawings, the files of
// its embedded resources (OwnDrawingHandler), which its windows show as pictures (the wizards'
// question marks); any other device it reads as nothing, and it names no format as readable
// when the toolkit lists them. Loaded by the toolkit from "<plugin folder>/imageformats".
class PictureGuardPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "PictureGuardPlugin.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override;
};

#endif
