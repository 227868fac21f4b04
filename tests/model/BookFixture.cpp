#include "BookFixture.h"

#include "package/OPFDocument.h"
#include "package/TOCDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace BookFixture {

TestPage::TestPage(const QString& name, Velbin::FixedLayoutBook* book)
    : Velbin::Page(name, book)
{
    setName(name);
}

QString TestPage::getName() const
{
    return name;
}

TestBook::TestBook(const QString& folder, const Velbin::BookMetadata& bookMetadata)
{
    bookFolder = folder;
    metadata = bookMetadata;
    setUpFoldersAndFilePath();
    initValues();
    opfDocument = new OPFDocument(opfPath, this);
    opfDocument->initialize();
    setUpBookLogger();
    createNcxFromOpf(QFileInfo(opfPath));
    tocDocument = new TOCDocument(ncxDocument, metadata);
}

TestBook::TestBook(const QString& opfPath)
    : Velbin::FixedLayoutBook(opfPath)
{
    setUpBookLogger();
    initValues();
    tocDocument = new TOCDocument(ncxDocument, metadata);
}

bool TestBook::save()
{
    ++saves;
    return true;
}

Velbin::BookType TestBook::getType() const
{
    return metadata.bookType;
}

void TestBook::updateStyleSheet() { }

void TestBook::appendPage(Velbin::Page* page)
{
    pages.append(page);
}

Velbin::BookMetadata metadata(Velbin::BookType type)
{
    Velbin::BookMetadata record;
    record.title = QStringLiteral("Moon");
    record.bookType = type;
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    return record;
}

QImage noisyImage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(42);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

QImage plainImage(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

bool writeImage(const QString& path, const QImage& image)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray package(const QString& metadata, const QString& manifest, const QString& spine,
    const QString& spineAttributes)
{
    const QString text
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<package version=\"2.0\" unique-identifier=\"{id}\" "
                         "xmlns=\"http://www.idpf.org/2007/opf\">\n"
                         "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</metadata>\n"
                         "<manifest>%2</manifest>\n"
                         "<spine%4>%3</spine>\n"
                         "</package>\n")
              .arg(metadata, manifest, spine,
                  spineAttributes.isEmpty() ? QString() : QLatin1Char(' ') + spineAttributes);
    return text.toUtf8();
}

} // namespace BookFixture
