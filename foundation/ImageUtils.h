#ifndef STORIOLA_FOUNDATION_IMAGEUTILS_H
#define STORIOLA_FOUNDATION_IMAGEUTILS_H

#include "foundation/AreaReducer.h"
#include "foundation/FileLimits.h"
#include "foundation/GreyLevels.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <functional>

class QIODevice;
class ServedFile;
class QSize;

namespace Velbin {

class ImageBuffers;

// Looking at image files: loading by content rather than by name, loading already reduced,
// reading the pixel size from the header, joining the two sides of a spread, checking that
// a file is usable page artwork, suffix tests and the filters of the file dialogs.
class ImageUtils
{
public:
    ImageUtils() { }

    // Statuses of getImageValidationStatus.
    enum ValidationStatus {
        ImageValid = 0,
        ImageUnreadable = 1,
        ImageTooSmall = 2,
        ImageMissing = 3,
        ImagePathEmpty = 4,
        // More pixels than MAX_PAGE_PIXELS: refused before any decoding.
        ImageTooLarge = 5
    };

    // The most pixels (width x height) a page image may have: 100 megapixels, more than a
    // page scanned at 600 dpi on A3 paper (about 70 megapixels), and 400 MB once decoded.
    static constexpr qint64 MAX_PAGE_PIXELS = 100000000;
    // A page picture the program prepares may be larger than the engine is served
    // (FileLimits::SHOWN_PICTURE_PIXELS): it is shown by its prepared copy and thumbnail.
    static_assert(FileLimits::SHOWN_PICTURE_PIXELS <= MAX_PAGE_PIXELS,
        "the engine is served no picture larger than a page picture may be");
    // A valid size within MAX_PAGE_PIXELS.
    static bool isWithinPixelLimit(const QSize& size);

    static bool isImageResolutionAllowed(int width, int height);
    // Case-sensitive test of the end of the text; tif, tiff and ppm do not count.
    static bool isImageFileExtension(const QString& text);
    // The suffix a prepared copy of the image is saved under: jpg or png. A copy of a GIF is
    // a PNG, which keeps its colours: the toolkit writes no GIF.
    static QString getOutputImageFormat(const QString& fileName);

    static QString getSupportedInputImageFormatFilter();
    static QString getCoverImageFilterForKidsBook();
    static QString getSupportedSingleImageFormatFilter();
    static QString getPDFFilter();

    // The image, its format decided from the file's bytes; a null image on failure.
    static QImage getContentSpecificQImage(const QString& path);
    // The image reduced while decoding so that its longer side fits the target; never
    // enlarged. A null image on failure. A rendered PDF page (a binary PPM file) reduced
    // comes in the form given (see AreaReducer::Result): for a picture written next, whose
    // writer keeps grey levels in one channel anyway, grey levels need not be widened first.
    static QImage getContentSpecificScaledQImage(const QString& path, const QSize& target,
        AreaReducer::Result form = AreaReducer::Result::Rgb32);
    static QImage getContentSpecificScaledQImage(
        const QString& path, qint64 side, AreaReducer::Result form = AreaReducer::Result::Rgb32);
    // The image as a page picture that is to be reduced needs it: whole, or, for a JPEG
    // file, reduced while it is decoded to the smallest of the decoder's own sizes that is at
    // least atLeast in both directions (whole when atLeast is not valid); in memory from
    // buffers when given. A null image on failure.
    static QImage getReducibleQImage(
        const QString& path, const QSize& atLeast, ImageBuffers* buffers = nullptr);
    // The size from the file's header, or -1 x -1 when it cannot be told.
    static QSize getImageDimension(const QString& path);

    // The program's writer of page pictures, thumbnails and covers, in the format named (a
    // suffix): JPEG at the writer's default quality with Huffman tables made for the picture,
    // PNG as PngWriter writes it. Empty when
    // the image cannot be written in that format. A picture made of bands of rows taken
    // apart from a larger picture, bandRows rows each, is written so that each band costs
    // what its rows cost in the larger picture's file (see PngWriter; a JPEG band of whole
    // blocks does anyway).
    static QByteArray encodeImage(const QImage& image, const QByteArray& format, int bandRows = 0);
    // The same bytes for the 32-bit RGB picture of that size and density whose rows produce
    // hands, top to bottom, to the sink it is given, as their pixels or, where produce knows
    // them to be grey, their levels, so that the picture need never be whole in memory: JPEG
    // only (see encodesRows). The sink answers whether it takes more rows:
    // produce stops at its first no and says whether it gave them all. The rows are taken
    // for a picture of grey levels first; the first row in colour stops them, and produce
    // is asked for them again from the top, for a file in colour (a page whose colour begins
    // low costs its rows above once more). Empty when a row is missing or the picture cannot
    // be written.
    using RowSink = std::function<bool(const GreyLevels::Row& row)>;
    static QByteArray encodeRows(const QSize& size, int dotsPerMeterX, int dotsPerMeterY,
        const QByteArray& format, const std::function<bool(const RowSink& sink)>& produce);
    // Whether encodeRows writes the format.
    static bool encodesRows(const QByteArray& format);
    static bool saveImage(
        const QImage& image, QIODevice* device, const QByteArray& format, int bandRows = 0);
    // Writes the file whole; false when it cannot be written.
    static bool saveImage(const QImage& image, const QString& path);
    // The format the writer takes from a path: its suffix in lower case.
    static QByteArray formatOfPath(const QString& path);
    // The two sides of a spread, each fitted into width x height, side by side on white;
    // a missing side is white. A null image when neither side can be read.
    static QImage getContentSpecificScaledQImageDPS(
        const QString& leftPath, const QString& rightPath, qint64 width, qint64 height);
    // The two sides fitted each into the box, side by side on white, the lower one centred;
    // a null side is white. A null image when both are null.
    static QImage composeSpread(QImage left, QImage right, const QSize& box);
    // Validation from the file's header, without decoding its pixels: an image cut short or
    // damaged (see isImageDataComplete) or whose header cannot be read is unreadable, one
    // beyond the pixel limit too large.
    static int getImageValidationStatus(const QString& path);

    // Thumbnails: the file beside an image (QFileUtils::getThumbFileName) holding the image
    // reduced to at most 1000 pixels a side.
    static constexpr int THUMBNAIL_FILE_SIDE = 1000;
    // The size of the thumbnail of an image of that size: the size itself when it fits.
    static QSize thumbnailSize(const QSize& size);
    // The image reduced as its thumbnail file holds it, in memory from buffers when given;
    // the image itself when it fits.
    static QImage thumbnailImage(const QImage& image, ImageBuffers* buffers = nullptr);
    // Saves the image, reduced to at most 1000 pixels a side, as the thumbnail of the file at
    // path; the file is replaced whole, never seen half-written. False when it cannot be
    // written.
    static bool writeThumbnail(const QImage& image, const QString& path);
    // The thumbnail file of the image when it exists, is not older than the image and fits it
    // (thumbnailMisfit); empty otherwise.
    static QString upToDateThumbnail(const QString& imagePath);
    // Why the thumbnail file at thumbPath, as thumb serves it, is not what the program makes of
    // the picture at imagePath, so that it does not stand for it (a book may carry any file
    // under a thumbnail's name): the picture is not served itself (ServedFile), the thumbnail
    // is not in the format the program writes under its name, or it is larger than the program
    // makes one (thumbnailSize); empty when it fits.
    static QString thumbnailMisfit(
        const QString& imagePath, const QString& thumbPath, const ServedFile& thumb);
    // The image reduced to fit the box, read from its up-to-date thumbnail file where there
    // is one (the image itself is then not decoded), else from the image.
    static QImage getPreviewQImage(const QString& imagePath, const QSize& box);

#ifdef STORIOLA_WITH_TESTS
    // Every decoding of pixels by these loaders (not the reading of a header) is reported to
    // the observer, on the decoding thread, with the file's absolute path. For tests and
    // measurements; returns the observer it replaces.
    using DecodeObserver = std::function<void(const QString& path)>;
    static DecodeObserver setDecodeObserver(DecodeObserver observer);
    // Every picture that encodeImage encodes is reported the same way, with its size.
    using EncodeObserver = std::function<void(const QSize& size)>;
    static EncodeObserver setEncodeObserver(EncodeObserver observer);
#endif
    // Whether the file holds the whole image its format promises: the last scan of a JPEG is
    // closed by its end-of-image marker, a PNG ends with its IEND chunk, the pixel data of a
    // BMP lies inside the file. Other formats, pipes and files larger than any picture
    // (refused by their reader) are left to their decoders; a file that cannot be opened
    // counts as incomplete.
    static bool isImageDataComplete(const QString& path);

    static const QString GIF_EXTENSION;
    static const QString JPG_EXTENSION;
    static const QString JPEG_EXTENSION;
    static const QString PNG_EXTENSION;
    static const QString TIF_EXTENSION;
    static const QString TIFF_EXTENSION;
    static const QString BMP_EXTENSION;
    static const QString PPM_EXTENSION;
    static const QString SVG_EXTENSION;
};

} // namespace Velbin

#endif
