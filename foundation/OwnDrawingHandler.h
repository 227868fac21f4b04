#ifndef STORIOLA_FOUNDATION_OWNDRAWINGHANDLER_H
#define STORIOLA_FOUNDATION_OWNDRAWINGHANDLER_H

#include <QImageIOHandler>
#include <QSize>
#include <QSvgRenderer>

class QIODevice;

// Reads the program's own SVG drawings for the picture guard's plugin (PictureGuardPlugin): a
// drawing embedded in the program (a file of the resource system, whose name starts with ":"
// and whose bytes come from the program itself, never from the disk), drawn at its own size
// or at the size the reader asks for. Any other device, a buffer the web engine hands over or
// a file on the disk whatever its name, is read as nothing: a drawing names images of its own,
// and the drawing's renderer would read them from wherever they are.
class OwnDrawingHandler : public QImageIOHandler
{
public:
    // Whether the device is a file of the program's embedded resources.
    static bool isOwnResource(const QIODevice* device);

    bool canRead() const override;
    bool read(QImage* image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant& value) override;
    bool supportsOption(ImageOption option) const override;

private:
    // Loads the drawing once; false for a device that is not the program's own resource or a
    // drawing that does not parse.
    bool load() const;

    mutable QSvgRenderer m_renderer;
    mutable bool m_loaded = false;
    bool m_read = false;
    QSize m_scaledSize;
};

#endif
