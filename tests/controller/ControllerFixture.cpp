/*
 * Builds children's books on disk, packs a book folder into an EPUB archive and sets up the
 * program lookup for controller tests. savedKidsBook drives the book factory: it creates the book,
 * inserts image pages that point at generated PNGs, saves it and can rename the package file.
 */
#include "ControllerFixture.h"

#include "archives/ZipFixture.h"
#include "common/TestFiles.h"
#include "layout/Layout.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace Velbin;

namespace ControllerFixture {

BookMetadata kidsMetadata(const QString& title)
{
    BookMetadata record;
    record.title = title;
    record.bookType = KIDS_BOOK;
    record.layoutType = BOOKLAYOUT_SINGLEPAGE;
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    return record;
}

QString savedKidsBook(const QString& folder, int pages, const QString& opfName)
{
    std::unique_ptr<FixedLayoutBook> book(
        BookFactory::getInstance()->createBook(kidsMetadata(), folder));
    if (!book)
        return QString();
    for (int i = 0; i < pages; ++i) {
        Page* page = book->insertImagePage(KIDS_BOOK, i);
        const QString image = QDir(folder).filePath(QStringLiteral("art/p%1.png").arg(i + 1));
        QDir().mkpath(QFileInfo(image).absolutePath());
        QImage picture(90, 120, QImage::Format_RGB32);
        // The hue steps 40 degrees a page: page 1 gets 0, page 2 gets 40, page 10 gets 0 again, so
        // neighbouring pages always differ.
        picture.fill(QColor::fromHsv((i * 40) % 360, 200, 200));
        picture.save(image);
        page->getLayout()->updateImagePath(image, QString(), QRect(), LEFT_PAGE);
    }
    // An empty string on a failed create or save lets callers check for failure.
    if (!book->save())
        return QString();
    QString opf = book->getOPFFilePath();
    if (!opfName.isEmpty()) {
        // A package file of another name, as an author may have renamed it.
        const QString renamed = QDir(folder).filePath(opfName);
        // The returned path is the new name.
        QFile::rename(opf, renamed);
        opf = renamed;
    }
    return opf;
}

void writeEpub(
    const QString& bookFolder, const QString& opfName, const QString& epubPath, bool stored)
{
    ZipEntries zipEntries;
    // mimetype goes in first, as EPUB requires.
    zipEntries << ZipFixture::Entry { "mimetype", "application/epub+zip" };
    zipEntries << ZipFixture::Entry { "META-INF/container.xml", ZipFixture::containerXml(opfName) };
    QDirIterator files(bookFolder, QDir::Files, QDirIterator::Subdirectories);
    const QDir root(bookFolder);
    while (files.hasNext()) {
        const QString file = files.next();
        ZipFixture::Entry entry { root.relativeFilePath(file).toUtf8(), readFile(file) };
        entry.method = stored ? 0 : -1;
        zipEntries << entry;
    }
    // QVERIFY in a void function returns from it on failure and fails the running test.
    QVERIFY(ZipFixture::write(epubPath, zipEntries));
}

Programs::Programs(const QStringList& fakes)
    : m_programs(fakes)
{
    // The project's own programs come from the build folder unless a fake of that name was
    // requested.
    for (const QString& real : { QStringLiteral("grevlin"), QStringLiteral("striptool") })
        if (!fakes.contains(real))
            m_programs.addReal(FakeProgramFixture::binFolder() + QLatin1Char('/') + real);
}

QStringList entries(const QString& folder)
{
    // Hidden and system entries are included; sorting makes comparisons independent of directory
    // order.
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    names.sort();
    return names;
}

} // namespace ControllerFixture
