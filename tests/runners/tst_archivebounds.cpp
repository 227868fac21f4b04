// What unpacking a book takes is bounded by what its files may hold and by a total, counted on
// the bytes as they are inflated, not by how well its files pack: the compiler packs, and
// every reader of a packed book (the previewer, the program's EPUB and Quib importers) opens,
// a book of flat pictures that pack into almost nothing, while an archive whose entries
// unpack past those bounds is refused by each of them.

#include "RunnerFixture.h"
#include "archives/ZipFixture.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "package/ArchiveUtils.h"
#include "package/EPub.h"
#include "package/EPubImporter.h"
#include "package/Quib.h"
#include "package/QuibImporter.h"
#include "tools/previewer/PreviewWindow.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace RunnerFixture;

namespace {

const QColor FIRST_COLOUR(200, 40, 40);
const QColor SECOND_COLOUR(30, 60, 180);
const QSize SIDE(960, 1440);

// A side of one colour as an uncompressed BMP, 24 bits a pixel: about 4 MB.
QByteArray flatBmp(const QColor& colour)
{
    QImage picture(SIDE, QImage::Format_RGB888);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

// A side of one colour as a binary PPM of 16 bits a channel: about 8 MB.
QByteArray flatPpm(const QColor& colour)
{
    QByteArray bytes
        = QStringLiteral("P6\n%1 %2\n65535\n").arg(SIDE.width()).arg(SIDE.height()).toLatin1();
    QByteArray pixel;
    for (const int channel : { colour.red(), colour.green(), colour.blue() })
        pixel += char(channel) + QByteArray(1, char(channel));
    bytes += pixel.repeated(SIDE.width() * SIDE.height());
    return bytes;
}

QByteArray page(const QString& picture)
{
    return QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title>"
                          "</head><body><img src=\"../images/%1\" alt=\"\"/></body></html>")
        .arg(picture)
        .toUtf8();
}

// A book of two pages, each showing a side of one colour: the first a BMP, the second a PPM.
// Returns its package's path.
QString flatBook(const QString& folder)
{
    const QString opf = folder + "/content.opf";
    const bool written
        = writeFile(opf,
              opfPackage("<dc:title>Flat</dc:title><dc:language>en</dc:language>",
                  "<item id=\"ncx\" href=\"toc.ncx\" "
                  "media-type=\"application/x-dtbncx+xml\"/>"
                  "<item id=\"p1\" href=\"html/page-1.xhtml\" "
                  "media-type=\"application/xhtml+xml\"/>"
                  "<item id=\"p2\" href=\"html/page-2.xhtml\" "
                  "media-type=\"application/xhtml+xml\"/>"
                  "<item id=\"i1\" href=\"images/one.bmp\" "
                  "media-type=\"image/bmp\"/>"
                  "<item id=\"i2\" href=\"images/two.ppm\" "
                  "media-type=\"image/x-portable-pixmap\"/>",
                  "<itemref idref=\"p1\"/><itemref idref=\"p2\"/>", QString(), "toc=\"ncx\""))
        && writeFile(folder + "/toc.ncx", "<ncx/>")
        && writeFile(folder + "/html/page-1.xhtml", page("one.bmp"))
        && writeFile(folder + "/html/page-2.xhtml", page("two.ppm"))
        && writeFile(folder + "/images/one.bmp", flatBmp(FIRST_COLOUR))
        && writeFile(folder + "/images/two.ppm", flatPpm(SECOND_COLOUR));
    return written ? opf : QString();
}

// The first bytes of a small PNG picture: what tells a picture by its bytes.
QByteArray pictureHead()
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.left(FileLimits::KIND_HEAD_SIZE);
}

// A book's source with one page and the entries given, each listed in its package.
ZipEntries source(const ZipEntries& entries)
{
    QString items = QStringLiteral("<item id=\"p1\" href=\"html/page-1.xhtml\" "
                                   "media-type=\"application/xhtml+xml\"/>");
    for (int i = 0; i < entries.size(); ++i)
        items += QStringLiteral("<item id=\"e%1\" href=\"%2\" media-type=\"text/plain\"/>")
                     .arg(i)
                     .arg(QString::fromUtf8(entries.at(i).name));
    ZipEntries all { { "content.opf",
                         opfPackage(
                             "<dc:title>Bounds</dc:title>", items, "<itemref idref=\"p1\"/>") },
        { "html/page-1.xhtml",
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>1</title></head>"
            "<body><p>The first page</p></body></html>" } };
    return all + entries;
}

// A compiled book whose source archive is the file at sourcePath; empty when not written.
QString quibAround(const QString& folder, const QString& sourcePath)
{
    const QByteArray manifest
        = "{\"format\": 1, \"title\": \"Bounds\", \"package\": \"content.opf\", "
          "\"source\": \"source/book.zip\", \"pages\": ["
          "{\"document\": \"html/page-1.xhtml\", \"images\": []}]}";
    ZipFixture::Entry stored { "source/book.zip", readFile(sourcePath) };
    stored.method = 0;
    const QString quib = folder + "/book.quib";
    return ZipFixture::write(quib,
               { { "mimetype", "application/x-velbin-quib" }, { "META-INF/quib.json", manifest },
                   stored })
        ? quib
        : QString();
}

// A lower total for as long as it lives.
class LoweredTotal
{
public:
    explicit LoweredTotal(qint64 bytes) { ArchiveUtils::setTotalLimit(bytes); }
    ~LoweredTotal() { ArchiveUtils::setTotalLimit(0); }
};

// What a reader made of a book: whether it opened it, what it said, and where it unpacked the
// book's files (empty where they are not kept).
struct Reading
{
    bool opened = false;
    QString said;
    QString folder;
};

} // namespace

class ArchiveBoundsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_flatBook;

    // The book of flat pictures, compiled once; empty when the compiler refused it.
    QString flatQuib()
    {
        if (!m_flatBook.isEmpty())
            return m_flatBook;
        const QString folder = freshFolder(m_dir, "flat");
        const QString opf = flatBook(folder);
        if (opf.isEmpty())
            return QString();
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "flat.quib", opf });
        if (!grevlin.waitForFinished(120000) || grevlin.exitCode() != 0) {
            qWarning("%s", grevlin.readAllStandardOutput().constData());
            return QString();
        }
        m_flatBook = folder + "/flat.quib";
        return m_flatBook;
    }

    // The book read by the reader named: the previewer, or the importer of the program that
    // takes the file of its kind (a compiled book, or its source archive as an EPUB).
    Reading read(const QString& reader, const QString& quib, const QString& epub)
    {
        Reading reading;
        const auto hear = [&reading](const QString& message) { reading.said += message + '\n'; };
        if (reader == "previewer") {
            PreviewWindow window;
            reading.opened = window.openBook(quib);
            reading.said = window.message();
            return reading;
        }
        reading.folder = freshFolder(m_dir, "unpacked");
        if (reader == "EPUB importer") {
            EPubImporter importer;
            connect(&importer, &EPubImporter::emitConsoleMessage, hear);
            const std::unique_ptr<EPub> book(importer.importEPub(epub, reading.folder));
            reading.opened = book && !book->getOPFPath().isEmpty();
            return reading;
        }
        // The importer starts the extractor, which it finds beside the program or on the
        // search path.
        const Environment path({ { "PATH", QFile::encodeName(BIN_DIR) + ':' + qgetenv("PATH") } });
        QuibImporter importer;
        connect(&importer, &QuibImporter::emitConsoleMessage, hear);
        const std::unique_ptr<Quib> book(importer.importQuib(quib, reading.folder));
        reading.opened = book && !book->getOPFPath().isEmpty();
        return reading;
    }

private slots:
    void everyReaderOpensABookOfFlatPictures_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("the previewer") << "previewer";
        QTest::newRow("the program, as a compiled book") << "Quib importer";
        QTest::newRow("the program, as an EPUB") << "EPUB importer";
    }

    // Each side is a few megabytes of one colour, which packs into a few kilobytes: the
    // compiler packs the book, and each reader unpacks every picture whole.
    void everyReaderOpensABookOfFlatPictures()
    {
        QFETCH(QString, reader);
        const QString quib = flatQuib();
        QVERIFY(!quib.isEmpty());
        const QString book = QFileInfo(quib).absolutePath();
        const QString epub = m_dir.filePath("flat.epub");
        if (!QFileInfo::exists(epub)) {
            ZipEntries entries;
            for (const QString& file : fileTree(book))
                if (QFileInfo(book + "/" + file).isFile() && !file.endsWith(".quib"))
                    entries.append({ file.toUtf8(), readFile(book + "/" + file) });
            QVERIFY(ZipFixture::write(epub, entries));
        }
        QVERIFY(QFileInfo(epub).size() < (qint64(1) << 20));

        if (reader == "previewer") {
            PreviewWindow window;
            window.resize(600, 800);
            QVERIFY2(window.openBook(quib), qPrintable(window.message()));
            QCOMPARE(window.pageCount(), 2);
            for (const QColor& colour : { FIRST_COLOUR, SECOND_COLOUR }) {
                const QImage picture = window.pageImage();
                QCOMPARE(picture.size(), SIDE);
                QVERIFY(isNear(picture.pixelColor(SIDE.width() / 2, SIDE.height() / 2), colour, 0));
                QVERIFY(isNear(picture.pixelColor(SIDE.width() - 1, SIDE.height() - 1), colour, 0));
                window.showNextPage();
            }
            return;
        }
        const Reading reading = read(reader, quib, epub);
        QVERIFY2(reading.opened, qPrintable(reading.said));
        for (const QString& picture :
            { QStringLiteral("images/one.bmp"), QStringLiteral("images/two.ppm") })
            QVERIFY(readFile(reading.folder + "/" + picture) == readFile(book + "/" + picture));
    }

    void anArchiveIsBoundedByWhatItsEntriesHold_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<ZipEntries>("entries");
        QTest::addColumn<qint64>("total");
        // What the reader says; empty where it opens the book.
        QTest::addColumn<QString>("said");
        const int past = int(FileLimits::FILE_BYTES + 1);
        const ZipEntries zeros { { "notes.bin", QByteArray(past, '\0') } };
        // A name is no kind: zeros are no picture, whatever they are called.
        const ZipEntries namedPicture { { "images/flat.png", QByteArray(past, '\0') } };
        // Nor is a picture a stylesheet because it is called one: it may hold what a picture
        // holds.
        const ZipEntries pictureNamedStyleSheet { { "css/flat.css",
            pictureHead() + QByteArray(past - FileLimits::KIND_HEAD_SIZE, '\0') } };
        // Each within what a file holds, together past a total lowered to 3 MB.
        QByteArray text;
        for (int line = 0; text.size() < (3 << 19); ++line)
            text += "Line " + QByteArray::number(line) + " of a story that goes on.\n";
        const ZipEntries pastTheTotal { { "a.txt", text }, { "b.txt", text }, { "c.txt", text } };
        const qint64 lowered = qint64(3) << 20;
        // An entry that says it unpacks to a hundred bytes, whose data inflates to more than a
        // file may hold: nothing past what it says is ever inflated, and it is no file of the
        // book.
        ZipFixture::Entry lying { "images/flat.bmp", QByteArray(past, '\0') };
        lying.method = 8;
        lying.declaredSize = 100;

        struct Reader
        {
            const char* name;
            const char* entryPast;
            const char* totalPast;
            const char* lyingEntry;
        };
        const Reader readers[] = {
            { "previewer", "The book's source holds %1, which unpacks to more than 64 MB",
                "The book's source unpacks to more than 3 MB in all",
                "The book's source is damaged." },
            { "Quib importer", "is not unpacked: its entry %1 unpacks to more than 64 MB",
                "is not unpacked: its files unpack to more than 3 MB in all",
                "holds no usable copy of %1, which the book needs" },
            { "EPUB importer", "is not unpacked: its entry %1 unpacks to more than 64 MB",
                "is not unpacked: its files unpack to more than 3 MB in all",
                "holds no usable copy of %1, which the book needs" },
        };
        for (const Reader& reader : readers) {
            const auto row = [&reader](const char* bomb) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(reader.name, bomb)))
                    << QString::fromLatin1(reader.name);
            };
            row("zeros past what a file holds")
                << zeros << qint64(0) << QString::fromLatin1(reader.entryPast).arg("notes.bin");
            row("zeros under a picture's name")
                << namedPicture << qint64(0)
                << QString::fromLatin1(reader.entryPast).arg("images/flat.png");
            row("a picture under a stylesheet's name")
                << pictureNamedStyleSheet << qint64(0) << QString();
            row("entries past the total")
                << pastTheTotal << lowered << QString::fromLatin1(reader.totalPast);
            row("an entry that says it is small")
                << ZipEntries { lying } << qint64(0)
                << QString::fromLatin1(reader.lyingEntry).arg("images/flat.bmp");
        }
    }

    // An archive of a few kilobytes whose entries unpack past what a file of their kind may
    // hold, their kind told by their own bytes, or past the total, is refused by every reader,
    // which says why and keeps nothing of the entry; one within the bounds is opened.
    void anArchiveIsBoundedByWhatItsEntriesHold()
    {
        QFETCH(QString, reader);
        QFETCH(ZipEntries, entries);
        QFETCH(qint64, total);
        QFETCH(QString, said);
        const QString folder = freshFolder(m_dir, "bounds");
        const QString epub = folder + "/book.epub";
        QVERIFY(ZipFixture::write(epub, source(entries)));
        QVERIFY(QFileInfo(epub).size() < (qint64(1) << 20));
        const QString quib = quibAround(folder, epub);
        QVERIFY(!quib.isEmpty());
        const std::unique_ptr<LoweredTotal> lowered(total > 0 ? new LoweredTotal(total) : nullptr);

        const Reading reading = read(reader, quib, epub);
        if (said.isEmpty()) {
            QVERIFY2(reading.opened, qPrintable(reading.said));
            if (!reading.folder.isEmpty())
                QCOMPARE(QFileInfo(reading.folder + "/" + QString::fromUtf8(entries.first().name))
                             .size(),
                    qint64(entries.first().data.size()));
            return;
        }
        QVERIFY(!reading.opened);
        QVERIFY2(reading.said.contains(said), qPrintable(reading.said));
        // Nothing of an entry that meets a bound stays, nor anything past what it says.
        if (!reading.folder.isEmpty() && total == 0)
            QVERIFY(
                !QFileInfo::exists(reading.folder + "/" + QString::fromUtf8(entries.first().name)));
    }

    // The compiler packs no book whose files take more than a book may unpack to, though each
    // is within what a file of its kind may hold, and says so before it packs any of them.
    void aBookPastTheTotalIsNotPacked()
    {
        const QString folder = freshFolder(m_dir, "large");
        const QString opf = flatBook(folder);
        QVERIFY(!opf.isEmpty());
        const qint64 picture = FileLimits::PICTURE_BYTES - 1;
        for (int i = 1; i <= 4; ++i)
            QVERIFY(writeSparseFile(
                folder + QStringLiteral("/images/large-%1.png").arg(i), pictureHead(), picture));
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
        // Packing the files would take minutes.
        if (!grevlin.waitForFinished(30000)) {
            grevlin.kill();
            grevlin.waitForFinished();
            QFAIL("The compiler packed the files");
        }
        QCOMPARE(grevlin.exitCode(), 2);
        const QString output = QString::fromUtf8(grevlin.readAllStandardOutput());
        QVERIFY2(output.contains("Error: The book is not packed: its files take 4.0 GB, and "
                                 "neither the previewer nor the program opens a book whose files "
                                 "take more than 4 GB"),
            qPrintable(output));
        QVERIFY(!QFileInfo::exists(folder + "/book.quib"));
    }
};

STORIOLA_TEST(ArchiveBoundsTest)
#include "tst_archivebounds.moc"
