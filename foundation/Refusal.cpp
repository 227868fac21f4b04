#include "foundation/Refusal.h"

#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"
#include "foundation/PictureReader.h"
#include "foundation/ServedFile.h"

#include <QDir>

Refusal::Refusal(Kind kind)
    : m_kind(kind)
{ }

Refusal Refusal::tooLarge(qint64 size, qint64 limit)
{
    Refusal refusal(Kind::TooLarge);
    refusal.m_size = size;
    refusal.m_limit = limit;
    return refusal;
}

Refusal Refusal::writtenTooLarge(qint64 size, qint64 limit)
{
    Refusal refusal(Kind::WrittenTooLarge);
    refusal.m_size = size;
    refusal.m_limit = limit;
    return refusal;
}

Refusal Refusal::encoding(const QString& name)
{
    Refusal refusal(Kind::Encoding);
    refusal.m_path = name;
    return refusal;
}

Refusal Refusal::declaredEncoding(const QString& name)
{
    Refusal refusal(Kind::DeclaredEncoding);
    refusal.m_path = name;
    return refusal;
}

Refusal Refusal::pictureTooLarge(qint64 size)
{
    Refusal refusal(Kind::PictureTooLarge);
    refusal.m_size = size;
    return refusal;
}

Refusal Refusal::tooManyPixels(const QSize& size, qint64 limit)
{
    Refusal refusal(Kind::TooManyPixels);
    refusal.m_pixels = size;
    refusal.m_limit = limit;
    return refusal;
}

Refusal Refusal::tooManyPixelsShown(const QSize& size)
{
    Refusal refusal(Kind::TooManyPixelsShown);
    refusal.m_pixels = size;
    return refusal;
}

Refusal Refusal::styleSheet(const QString& path, const Refusal& why)
{
    Refusal refusal(Kind::StyleSheet);
    refusal.m_path = path;
    refusal.m_inner = std::make_shared<const Refusal>(why);
    return refusal;
}

Refusal Refusal::words(const QString& text)
{
    if (text.isEmpty())
        return Refusal();
    Refusal refusal(Kind::Words);
    refusal.m_path = text;
    return refusal;
}

Refusal Refusal::inner() const
{
    return m_inner ? *m_inner : Refusal();
}

QString Refusal::text() const
{
    switch (m_kind) {
    case Kind::None:
        return QString();
    case Kind::OutsideBook:
        return tr("it lies outside the book folder");
    case Kind::NotRegularFile:
        return tr("it is not a regular file");
    case Kind::TooLarge:
        return FileLimits::refusal(m_size, m_limit);
    case Kind::NestedTooDeep:
        return FileLimits::depthClause();
    case Kind::WrittenTooLarge:
        return tr("it would take %1 as the program writes it; the program reads no file of its "
                  "kind larger than %2")
            .arg(FileLimits::sizeText(m_size), FileLimits::sizeText(m_limit));
    case Kind::Encoding:
        return tr("it is written in %1; the program reads a file of its kind only in UTF-8 or "
                  "UTF-16")
            .arg(m_path);
    case Kind::DeclaredEncoding:
        return tr("its declaration names the encoding %1, which does not read its own first "
                  "bytes; the program reads no such file")
            .arg(m_path);
    case Kind::OwnDeclarations:
        return tr("its document type declares entities or attributes of its own, which the "
                  "program does not read in a file of its kind");
    case Kind::Markup:
        return ContentGate::markupClause();
    case Kind::OtherContent:
        return ContentGate::otherClause();
    case Kind::Page:
        return ServedFile::pageClause();
    case Kind::InlineAddress:
        return tr("it gives inline what is no picture the program reads");
    case Kind::StyleSheetInstruction:
        return tr("it names a stylesheet instruction (xml-stylesheet), which the program applies "
                  "to no page");
    case Kind::StyleSheet: {
        const QString path = QDir::toNativeSeparators(m_path);
        if (inner().kind() == Kind::OutsideBook)
            return tr("its stylesheet %1 lies outside the book folder").arg(path);
        if (inner().kind() == Kind::NotRegularFile)
            return tr("its stylesheet %1 is not a regular file").arg(path);
        return tr("its stylesheet %1 is not read: %2").arg(path, inner().text());
    }
    case Kind::PictureTooLarge:
        return PictureReader::sizeRefusal(m_size);
    case Kind::TooManyPixels:
        return PictureReader::pixelRefusal(m_pixels, m_limit);
    case Kind::TooManyPixelsShown:
        return ServedFile::pixelClause(m_pixels);
    case Kind::UnmeasuredPicture:
        return ServedFile::unmeasuredClause();
    case Kind::PictureOutsideBook:
    case Kind::PictureNotRegularFile:
    case Kind::PictureCannotOpen:
    case Kind::EmptyPicture:
    case Kind::IconFile:
    case Kind::Drawing:
    case Kind::WebP:
    case Kind::Pdf:
    case Kind::OtherFormat:
        return PictureReader::clause(m_kind);
    case Kind::Words:
        return m_path;
    }
    return QString();
}

bool Refusal::operator==(const Refusal& other) const
{
    const bool sameInner = m_inner ? other.m_inner && *m_inner == *other.m_inner : !other.m_inner;
    return m_kind == other.m_kind && m_size == other.m_size && m_limit == other.m_limit
        && m_pixels == other.m_pixels && m_path == other.m_path && sameInner;
}
