/*
 * Builds the input files the runner tests feed in: a three-page OPF book with two solid-colour
 * images, a quib archive wrapping a zipped source book, a hand-assembled PDF of solid squares, and
 * a multi-page TIFF joined with the libtiff command-line tools. Builders that can fail say so
 * through their return value, an empty path or an error text, rather than stopping. centreColour
 * and isNear read a converted page back and compare its middle pixel with the colour drawn, within
 * a tolerance per channel.
 */
#include "RunnerFixture.h"
#include "archives/ZipFixture.h"

#include "foundation/ExternalProgramUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>

namespace RunnerFixture {

// Bare file names of the given paths, in the same order, so lists can be compared without their
// folders.
QStringList namesOf(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

namespace {
// An 8 by 6 image of one colour, its folders made first; a failed save is ignored.
void writeImage(const QString& path, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
}

// An XHTML page showing images/<image>, reached from the html folder, or a text-only closing page
// when image is empty.
QByteArray pageMarkup(const QString& image)
{
    const QString body = image.isEmpty()
        ? QStringLiteral("<p>The end</p>")
        : QStringLiteral("<img src=\"../images/%1\" alt=\"\"/>").arg(image);
    return QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title>"
                          "</head><body>%1</body></html>")
        .arg(body)
        .toUtf8();
}
} // namespace

// Three spine pages: the first two each show one image and the third only text, so a run meets two
// images among three pages. Returns the OPF's path.
QString makeBook(const QString& folder, const QColor& first, const QColor& second)
{
    const QString opf = folder + "/content.opf";
    writeFile(opf,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" "
        "unique-identifier=\"BookId\">\n"
        "  <metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "    <dc:title>Three Pages</dc:title><dc:language>en</dc:language>\n"
        "  </metadata>\n"
        "  <manifest>\n"
        "    <item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
        "    <item id=\"p1\" href=\"html/page-1.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
        "    <item id=\"p2\" href=\"html/page-2.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
        "    <item id=\"p3\" href=\"html/page-3.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
        "    <item id=\"i1\" href=\"images/one.png\" media-type=\"image/png\"/>\n"
        "    <item id=\"i2\" href=\"images/two.png\" media-type=\"image/png\"/>\n"
        "  </manifest>\n"
        "  <spine toc=\"ncx\"><itemref idref=\"p1\"/><itemref idref=\"p2\"/>"
        "<itemref idref=\"p3\"/></spine>\n"
        "</package>\n");
    writeFile(folder + "/toc.ncx", "<ncx/>");
    writeFile(folder + "/html/page-1.xhtml", pageMarkup("one.png"));
    writeFile(folder + "/html/page-2.xhtml", pageMarkup("two.png"));
    writeFile(folder + "/html/page-3.xhtml", pageMarkup(QString()));
    writeImage(folder + "/images/one.png", first);
    writeImage(folder + "/images/two.png", second);
    return opf;
}

QString pageQuib(
    const QString& folder, const QByteArray& firstPage, const QMap<QString, QByteArray>& files)
{
    ZipFixture::Entry first { "html/page-1.xhtml", firstPage };
    first.method = 0;
    QList<ZipFixture::Entry> entries { { "content.opf", "<package/>" }, first,
        { "html/page-2.xhtml",
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>2</title></head>"
            "<body><p>The second page</p></body></html>" } };
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        ZipFixture::Entry entry { file.key().toUtf8(), file.value() };
        entry.method = 0;
        entries << entry;
    }
    // An empty path tells the caller the source archive could not be written.
    if (!ZipFixture::write(folder + "/source.zip", entries))
        return QString();
    // The manifest lists two pages, both without images, and points at the source archive stored
    // inside the quib.
    const QByteArray manifest
        = "{\"format\": 1, \"title\": \"Pages\", \"package\": \"content.opf\", "
          "\"source\": \"source/book.zip\", \"pages\": ["
          "{\"document\": \"html/page-1.xhtml\", \"images\": []}, "
          "{\"document\": \"html/page-2.xhtml\", \"images\": []}]}";
    // The source archive goes in as the bytes just written to source.zip, which stays in the
    // folder.
    ZipFixture::Entry source { "source/book.zip", readFile(folder + "/source.zip") };
    source.method = 0;
    const QString quib = folder + "/pages.quib";
    return ZipFixture::write(quib,
               { { "mimetype", "application/x-velbin-quib" }, { "META-INF/quib.json", manifest },
                   source })
        ? quib
        : QString();
}

// Objects are numbered from 1 in list order: the catalog is 1, the page tree 2, page i is 3 + 2i
// and its content stream 4 + 2i. Two pages give kids "3 0 R 5 0 R " and contents 4 and 6.
void writePdf(const QString& path, const QList<QColor>& pages, int side)
{
    // Objects: 1 catalog, 2 page tree, then per page a page object and its content stream.
    QList<QByteArray> objects;
    QByteArray kids;
    for (int i = 0; i < pages.size(); ++i)
        kids += QByteArray::number(3 + 2 * i) + " 0 R ";
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages.size())
            + " >>";
    for (int i = 0; i < pages.size(); ++i) {
        const QColor colour = pages.at(i);
        // Fills a side-by-side square from the origin with the page's colour, each channel given
        // as a fraction of 1.
        const QByteArray stream = QString("%1 %2 %3 rg 0 0 %4 %4 re f")
                                      .arg(colour.redF())
                                      .arg(colour.greenF())
                                      .arg(colour.blueF())
                                      .arg(side)
                                      .toLatin1();
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(side) + " "
                + QByteArray::number(side) + "] /Contents " + QByteArray::number(4 + 2 * i)
                + " 0 R >>";
        objects << "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream
                + "\nendstream";
    }
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Each offset is taken before its object is appended, so it is the byte position of that
        // object's "obj" line, as the cross-reference table needs.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const int xref = pdf.size();
    // The table starts at object 0, the free head entry, then has one in-use entry per object, so
    // Size is objects + 1. Each offset is padded to ten digits, which keeps every entry at 20
    // bytes; startxref gives the byte where "xref" starts.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QString("%1 00000 n \n").arg(offset, 10, 10, QChar('0')).toLatin1();
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
        + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    writeFile(path, pdf);
}

// Returns an empty string on success and an error text otherwise; the working folder of PPM and
// single-page TIFF files is removed only on success.
QString writeTiff(const QString& path, const QList<QColor>& pages, bool jpeg, const QSize& size)
{
    const QString folder = QFileInfo(path).absolutePath() + "/tiff-parts";
    QDir().mkpath(folder);
    QStringList parts;
    for (int i = 0; i < pages.size(); ++i) {
        const QString ppm = QStringLiteral("%1/page-%2.ppm").arg(folder).arg(i);
        QImage image(size, QImage::Format_RGB32);
        image.fill(pages.at(i));
        if (!image.save(ppm, "PPM"))
            return "cannot write " + ppm;
        parts << ppm + ".tif";
        // Each page becomes its own TIFF next to its PPM; tiffcp then joins them in order into the
        // multi-page file at path, JPEG-compressed when jpeg is set.
        if (QProcess::execute("/usr/bin/ppm2tiff", { ppm, parts.last() }) != 0)
            return "ppm2tiff failed";
    }
    QStringList arguments;
    if (jpeg)
        arguments << "-c"
                  << "jpeg";
    if (QProcess::execute("/usr/bin/tiffcp", arguments + parts + QStringList { path }) != 0)
        return "tiffcp failed";
    QDir(folder).removeRecursively();
    return QString();
}

// An invalid colour when the image cannot be read, which isNear then rejects.
QColor centreColour(const QString& imagePath)
{
    const QImage image(imagePath);
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Alpha is not compared; an invalid actual colour is never near.
bool isNear(const QColor& actual, const QColor& expected, int tolerance)
{
    return actual.isValid() && qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace RunnerFixture
