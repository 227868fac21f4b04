#ifndef STORIOLA_FOUNDATION_PICTUREREADER_H
#define STORIOLA_FOUNDATION_PICTUREREADER_H

#include "foundation/Refusal.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSize>
#include <QString>

// The one reader of pictures that come from a book or from an author's files: the program's
// preparation, thumbnails and views, the image manager, the wizards, the previewer and the
// compiler all read a picture through it (the program's own resources excepted).
//
// Some of the toolkit's readers read more than the picture they are given: the SVG reader
// draws every image an SVG drawing names, opening any file or address by itself (and,
// through the toolkit's reader again, whatever that names: another drawing, a named pipe
// that it then waits on for ever). A picture is therefore read only in the formats of
// formats(), whose readers read the bytes they are given and nothing else: the format is
// decided from the picture's first bytes, whatever its name, and the toolkit's reader is set
// to that format alone, no other tried. Anything else is refused, with the reason; so is a
// file that is no regular file (a named pipe would make the reader wait for ever), and one
// larger than any picture can be (FileLimits::PICTURE_BYTES), which is not read at all.
// PictureGuard keeps the SVG reader out of the process as well, for the web engine's sake.
class PictureReader
{
    Q_DECLARE_TR_FUNCTIONS(PictureReader)

public:
    // The picture in the file at path (opened only when it is a regular file).
    explicit PictureReader(const QString& path);
    // A picture in memory: an entry of an archive, what a reply serves.
    explicit PictureReader(const QByteArray& bytes);
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    // Whether the picture is in one of formats() and can be handed to its reader.
    bool canRead() const { return m_why.isNull(); }
    // Why it is not read, as a clause for a message ("it is an SVG drawing; ..."); empty when
    // it can be read.
    QString refusal() const { return m_why.text(); }
    // The same, to be told later in the interface language of then.
    Refusal why() const { return m_why; }
    // The picture's format, one of formats(); empty when it is refused.
    QByteArray format() const { return m_format; }
    // The toolkit's reader, set to the picture's format alone; with no device when the
    // picture is refused, so that it reads nothing. Options (a scaled size) are set on it.
    QImageReader& reader() { return m_reader; }
    // The size from the picture's header; invalid when it is refused or cannot be told.
    QSize size();
    // The size a picture of the format (one of formats()) takes once decoded as the web engine
    // shows it, read from the device at its place from the header alone, no pixel decoded; the
    // device is left where it was. A GIF is its logical screen widened to hold its first frame
    // (the engine widens it so, and draws every later frame within it); a TIFF is its first
    // page (the engine shows no other); any other is its one picture. Invalid when the header
    // does not tell it.
    static QSize shownSize(QIODevice& device, const QByteArray& format);
    // The picture; a null image when it is refused or cannot be decoded.
    QImage read();
    // Decodes into image (whose memory serves when it has the picture's size and format).
    bool read(QImage* image);

    // The formats a picture may have, by the names of the toolkit's readers: PNG, JPEG, TIFF,
    // PPM with its grey and two-level kin (PGM, PBM), BMP and GIF.
    static const QList<QByteArray>& formats();
    // The format of a picture whose first bytes are head (HEAD_SIZE of them serve), one of
    // formats(); empty for any other.
    static QByteArray formatOf(const QByteArray& head);
    static constexpr int HEAD_SIZE = 16;
    // The refusal of the picture in the file at path, or empty when it can be read: for the
    // readers that are not the toolkit's (the JPEG and PPM decoders of the program, the panel
    // detector), which are handed a file only when this is empty.
    static QString check(const QString& path);
    static Refusal checkFile(const QString& path);
    // Why a picture of size bytes is not read, as refusal() gives it; empty when it is within
    // FileLimits::PICTURE_BYTES.
    static QString sizeRefusal(qint64 size);
    // Why a picture of that size is not taken where limit pixels are the most a page picture
    // may have (ImageUtils::MAX_PAGE_PIXELS), as refusal() gives it.
    static QString pixelRefusal(const QSize& size, qint64 limit);
    // What refusal() says for each kind of Refusal that a picture is refused for without a
    // figure (it is an SVG drawing, no regular file, ...); empty for any other kind.
    static QString clause(Refusal::Kind kind);

    // Why bytes whose first ones are head must reach no reader of pictures at all, whoever
    // hands them on (the web engine hands a file a page shows as a picture to whichever reader
    // its bytes suit, whatever its name): an SVG drawing, whose reader draws what it names,
    // plain or compressed; an icon file, whose reader hands the pictures inside to others; a
    // WebP picture; a PDF document. Empty for anything else: the pictures of formats(), pages,
    // stylesheets, fonts. A document counts as a drawing by its root element ("svg"), not by
    // a drawing it holds inside (a page may draw one inline, which the engine draws itself);
    // markup whose root element is not found in head counts as one. CONTENT_HEAD_SIZE bytes
    // of the file serve (all of a shorter one).
    static QString refusalByContent(const QByteArray& head);
    static Refusal::Kind contentRefusal(const QByteArray& head);
    static constexpr int CONTENT_HEAD_SIZE = 64 * 1024;

private:
    void decide(const QByteArray& head);

    QFile m_file;
    QByteArray m_bytes;
    QBuffer m_buffer;
    QImageReader m_reader;
    QByteArray m_format;
    Refusal m_why;
};

#endif
