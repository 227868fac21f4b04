#ifndef STORIOLA_FOUNDATION_REFUSAL_H
#define STORIOLA_FOUNDATION_REFUSAL_H

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <memory>

// Why the program does not read a file of a book, kept as what was found (its kind and its
// figures) rather than as words: text() tells it in the interface language of the moment it
// is told, which may have changed since it was found (a page kept unread as the book opened,
// a picture a side names, told again in a refusal, a tooltip or a notice after the author
// chose another language). A null refusal: the file is read.
class Refusal
{
    Q_DECLARE_TR_FUNCTIONS(Refusal)

public:
    enum class Kind {
        None,
        // A page or a stylesheet:
        // the file, or a link on its way, leads out of the book folder;
        OutsideBook,
        // a named pipe, a device, a socket: opening it could wait for ever;
        NotRegularFile,
        // larger than a file of its kind may be (FileLimits);
        TooLarge,
        // its elements nest deeper than FileLimits::MARKUP_DEPTH;
        NestedTooDeep,
        // its text would be, written as the program writes a file (UTF-8 and its mark);
        WrittenTooLarge,
        // a document of the package's kind in an encoding other than UTF-8 and UTF-16;
        Encoding,
        // a page whose declaration names an encoding that does not read it (MarkupReader);
        DeclaredEncoding,
        // a document whose document type declares anything of its own.
        OwnDeclarations,
        // A file a page asks for (ContentGate): markup, which no page loads as a part of itself;
        Markup,
        // neither a picture, a font nor a stylesheet;
        OtherContent,
        // a page, which no page is shown inside (ServedFile);
        Page,
        // what a page gives inline that is no picture the program reads (PageCheck);
        InlineAddress,
        // a page whose own level holds a stylesheet instruction (xml-stylesheet).
        StyleSheetInstruction,
        // its own stylesheet, at a path, is not read for the reason within.
        StyleSheet,
        // A picture (told as the picture reader tells it, of a picture):
        PictureOutsideBook,
        PictureNotRegularFile,
        PictureCannotOpen,
        // larger than any picture may be (FileLimits::PICTURE_BYTES);
        PictureTooLarge,
        // more pixels than a page picture may have;
        TooManyPixels,
        // more pixels than the engine is served of a picture (ServedFile);
        TooManyPixelsShown,
        // a header that tells no size, so that its pixels are not known (ServedFile);
        UnmeasuredPicture,
        // not in a format the program reads (PictureReader), by what its bytes are.
        EmptyPicture,
        IconFile,
        Drawing,
        WebP,
        Pdf,
        OtherFormat,
        // Words found elsewhere, told as they were found.
        Words,
    };

    Refusal() = default;
    explicit Refusal(Kind kind);
    static Refusal tooLarge(qint64 size, qint64 limit);
    static Refusal writtenTooLarge(qint64 size, qint64 limit);
    static Refusal encoding(const QString& name);
    static Refusal declaredEncoding(const QString& name);
    static Refusal pictureTooLarge(qint64 size);
    static Refusal tooManyPixels(const QSize& size, qint64 limit);
    static Refusal tooManyPixelsShown(const QSize& size);
    static Refusal styleSheet(const QString& path, const Refusal& why);
    static Refusal words(const QString& text);

    bool isNull() const { return m_kind == Kind::None; }
    Kind kind() const { return m_kind; }
    // The reason within a stylesheet's refusal; null for any other.
    Refusal inner() const;
    // As a clause for a message ("it is too large ..."), in the interface language now; empty
    // for a null refusal.
    QString text() const;

    bool operator==(const Refusal& other) const;
    bool operator!=(const Refusal& other) const { return !(*this == other); }

private:
    Kind m_kind = Kind::None;
    qint64 m_size = 0;
    qint64 m_limit = 0;
    QSize m_pixels;
    QString m_path;
    std::shared_ptr<const Refusal> m_inner;
};

#endif
