#ifndef STORIOLA_FOUNDATION_FILELIMITS_H
#define STORIOLA_FOUNDATION_FILELIMITS_H

#include "foundation/Refusal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QFile;

// How large a file of a book may be for the program to read it. A book is untrusted input,
// and a file far larger than any picture, page or stylesheet could sensibly be (a sparse file
// of many gigabytes takes a few kilobytes on disk) would take the program's memory, and the
// time of the thread that reads it, without bound. Such a file is refused before anything of
// it is read, with the reason; one within its limit is still read a part at a time where the
// application's thread serves it (the web views' network access manager). The program and its
// tools (the compiler, the previewer) keep to the same limits.
class FileLimits
{
    Q_DECLARE_TR_FUNCTIONS(FileLimits)

public:
    // A picture: 1 GiB. The largest picture a page takes has 100 megapixels
    // (ImageUtils::MAX_PAGE_PIXELS). Stored without compression at 16 bits per channel with
    // transparency, as a PNG or TIFF file may hold it, it takes 800 MB; a binary PPM 600 MB, a
    // BMP 400 MB, a JPEG of the highest quality less. A file of 1 GiB holds any of them with
    // room to spare for what a file carries beside its pixels.
    static constexpr qint64 PICTURE_BYTES = qint64(1) << 30;
    // The most pixels a picture of a book may have, by its header, for the web engine to be
    // served it (ServedFile) and for the compiler to pack a page that shows it: 50 megapixels.
    // The engine decodes a picture whole, on the window's thread, when it first paints it, in
    // a time and a memory that grow with its pixels: 100 megapixels (the most a page picture
    // may have, ImageUtils::MAX_PAGE_PIXELS) held the window 3.6 s and took nearly a gigabyte,
    // 400 megapixels half a minute and 3.3 GB. Half the page picture's bound keeps the window's
    // wait under two seconds and the memory to a few hundred megabytes, and still holds the
    // largest photographs of ordinary cameras and a page of A4 scanned at 600 dpi (35
    // megapixels), whatever a page shows of them.
    static constexpr qint64 SHOWN_PICTURE_PIXELS = 50000000;
    // Any other file of a book that the program or a page reads, a font above all, where the
    // kinds below have no lower limit of their own. 64 MiB: the largest fonts, with the tens
    // of thousands of glyphs of Chinese, Japanese or Korean, take some 20 to 40 MB.
    static constexpr qint64 FILE_BYTES = qint64(64) << 20;
    // A page's markup and a stylesheet: 256 KiB. The window's own thread reads and parses them
    // (the page list reads every page of a book as it opens it, a view shows one with its
    // stylesheets), and the window answers nothing meanwhile: a few such files of some tens of
    // megabytes held it for a minute, three of a megabyte for a second on a busy machine. A
    // page of this program is text of a kilobyte or two, its stylesheet of a few hundred
    // bytes, the book's template and font stylesheets of a few kilobytes; a quarter of a
    // megabyte is a hundred times any of them, and a few files of that size are read in a
    // moment.
    static constexpr qint64 PAGE_BYTES = qint64(256) << 10;
    // The package and its navigation: 8 MiB. They are read whole into memory and parsed on the
    // opening's thread (which looks at its Cancel between the parts it parses), and the
    // window then goes through every item they list. A book of ten thousand pages lists some
    // thirty thousand files in its package, in three or four megabytes.
    static constexpr qint64 PACKAGE_BYTES = qint64(8) << 20;
    // How deep the elements of a page, or of any other markup of a book (its package, its
    // navigation, its table of contents), may nest: 512 levels. Real pages nest a few dozen
    // deep. The readers a page reaches follow its elements down by recursion on the stack of
    // the thread that reads it (the toolkit's XML reader and document tree, the web engine's
    // layout and serialisation, the program's own walks): ten thousand levels hold that thread
    // for seconds, a hundred thousand overflow its stack. The web engine's HTML parser itself
    // nests nothing deeper than one level past this (it puts what would go deeper beside the
    // deepest element), and its XML parser nothing deeper than 5,000 levels.
    static constexpr int MARKUP_DEPTH = 512;

    // The size as the author reads it, in the interface language's format ("20 GB",
    // "1.5 MB"; "1,5 Mo" in French).
    static QString sizeText(qint64 bytes);
    // Why a file of size bytes is not read where limit bytes are the most it may have, as a
    // clause for a message ("it is too large ..."); empty when it is within the limit.
    static QString refusal(qint64 size, qint64 limit);

    // Why markup nested deeper than MARKUP_DEPTH is not read, as a clause for a message ("its
    // elements are nested too deep ...").
    static QString depthClause();
    // Why markup text is not to be read, as it would be written: it is larger than limit
    // written as the program writes a file of its kind (UTF-8, with the byte-order mark of a
    // page), or its document type declares anything of its own (DocumentType), which no
    // document of a book may (a few kilobytes that use an entity a million times read as
    // gigabytes). A null refusal when neither. What the program reads it can write back.
    static Refusal countRefusal(const QString& markup, qint64 limit);
    // The bytes of the text written as a file of the kind whose limit is limit: its UTF-8 bytes
    // and the mark it is written with.
    static qint64 writtenSize(const QString& markup, qint64 limit);
    // The byte-order mark a file of the kind whose limit is limit is written with: a page and
    // a stylesheet start with one, the package and the navigation do not.
    static int writtenMark(qint64 limit);
    // The byte-order mark that starts a page or a stylesheet the program writes.
    static constexpr int MARK_BYTES = 3;

    // Why markup is not to be read, as its readers take it, where limit is the most a file of
    // its kind may hold (PAGE_BYTES for a page, PACKAGE_BYTES for the package, the navigation
    // or an archive's container): countRefusal() refuses it, or its elements nest
    // deeper than MARKUP_DEPTH, as depthClause() says; empty when neither. Markup that the XML
    // rules read whole (MarkupReader::scan) is read as XML by every reader, so its depth is
    // the XML reader's, with the entities it declares in place; any other is read as HTML
    // (the web engine's parser, which closes HTML's empty elements, such as br, img and meta,
    // and keeps no document type's entities), and counted so in one pass without recursion.
    // When given, at receives where the element that goes too deep starts.
    static QString markupRefusal(const QString& markup, qint64 limit, qsizetype* at = nullptr);
    // The same for the bytes of a file of markup, which are also refused when they are more
    // than limit (refusal()), on the one text the program reads of them: a page's as
    // MarkupReader::pageText decodes it (limit PAGE_BYTES), any other's as
    // MarkupReader::packageText does, each refused as those refuse an encoding. What a save
    // writes is measured so: it writes nothing the program would not read again.
    static QString markupRefusal(const QByteArray& bytes, qint64 limit);
    // The same two, the reason kept to be told later, in the language of that moment.
    static Refusal markupRefusalOf(const QString& markup, qint64 limit, qsizetype* at = nullptr);
    static Refusal markupRefusalOf(const QByteArray& bytes, qint64 limit);

    // The most a file whose first bytes are head (KIND_HEAD_SIZE of them, all of a shorter
    // file) may hold, by the kind they make it: a picture (PictureReader::formatOf)
    // PICTURE_BYTES, any other file FILE_BYTES. A page, a stylesheet or a package is not told
    // from any other text by its bytes: each is held to its own limit where it is read as one.
    static qint64 limitOf(const QByteArray& head);
    // How many of a file's first bytes tell its kind.
    static constexpr int KIND_HEAD_SIZE = 16;
    // Why the open file is not to be read, by the kind its first bytes make it (limitOf);
    // empty when it is within its limit. Nothing but its first bytes is read.
    static QString refusalOf(QFile& file);

    // The regular file at path whole, when it holds at most limit bytes: true, with its bytes.
    // False when it is no regular file (a named pipe is never opened: PathUtils), cannot be
    // opened or read whole, or is larger than the limit: then it is not read at all and
    // refusal, when given, receives the reason (it is left empty for the other failures).
    static bool read(
        const QString& path, qint64 limit, QByteArray* bytes, QString* refusal = nullptr);
    // The page or other file of markup at path whole, as read() with the limit of its kind,
    // and false also, with that reason, when its entities make it longer than that limit or
    // its elements nest deeper than MARKUP_DEPTH (markupRefusal). A document read into a tree
    // needs no more than read(): MarkupReader refuses it before and as it builds it.
    static bool readMarkup(
        const QString& path, qint64 limit, QByteArray* bytes, QString* refusal = nullptr);
    // The same, the reason kept to be told later (markupRefusalOf).
    static bool readMarkup(const QString& path, qint64 limit, QByteArray* bytes, Refusal* why);
};

#endif
