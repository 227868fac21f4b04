// A page picture prepared from its source: the guideline's outcome whether the whole picture's
// file is measured or settled by the estimate, a large JPEG decoded once, reduced by its
// decoder, into the page the whole decode gives, and a rendered PDF page reduced from its rows
// without a whole decode.

#include "common/ImageComparison.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/ImageBuffers.h"
#include "foundation/ImageUtils.h"
#include "foundation/QFileUtils.h"
#include "model/BookFixture.h"
#include "model/ImageElement.h"
#include "model/ImagePreparation.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Velbin;

namespace {

const qint64 KIDS_LIMIT = 4194304;
const qint64 COMIC_LIMIT = 819200;

// Gradients and a soft sun: a painted picture without hard edges.
QImage painted(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(250, 210, 150));
    sky.setColorAt(1, QColor(40, 90, 170));
    painter.fillRect(image.rect(), sky);
    QRadialGradient sun(size.width() / 3, size.height() / 3, size.width() / 4);
    sun.setColorAt(0, QColor(255, 240, 120));
    sun.setColorAt(1, Qt::transparent);
    painter.fillRect(image.rect(), sun);
    return image;
}

// The painted picture with the finest grain: a level more or not in the red and the blue of
// every pixel, at random. Its PNG file of 2400 x 3600 pixels lies a little over the byte limit
// of a children's book, where the page does not depend on the file's exact size.
QImage grained(const QSize& size)
{
    QImage image = painted(size);
    QRandomGenerator random(9);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const quint32 bits = random.generate();
            line[x] = qRgb(qMin(255, qRed(line[x]) + int(bits & 1)), qGreen(line[x]),
                qMin(255, qBlue(line[x]) + int((bits >> 1) & 1)));
        }
    }
    return image;
}

QImage picture(const QString& kind, const QSize& size)
{
    if (kind == QLatin1String("noise"))
        return BookFixture::noisyImage(size);
    if (kind == QLatin1String("scan"))
        return BookFixture::scannedPage(size);
    if (kind == QLatin1String("scan in colour")) {
        // One pixel in colour, near the foot of the page.
        QImage image = BookFixture::scannedPage(size);
        image.setPixel(size.width() / 2, size.height() - 3, qRgb(200, 40, 40));
        return image;
    }
    return kind == QLatin1String("grain") ? grained(size) : painted(size);
}

} // namespace

class PagePictureTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_case = 0;

    QString source(const QString& kind, const QSize& size, const QString& suffix)
    {
        const QString path = m_dir.filePath(QStringLiteral("in%1.%2").arg(++m_case).arg(suffix));
        return picture(kind, size).save(path) ? path : QString();
    }

private slots:
    // Whatever way the page is made, it is what the guideline gives for the size of the
    // whole picture's file (written by the program's writer, in the page's format).
    void outcomeIsTheGuidelines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QRect>("clip");
        QTest::newRow("painted beyond the page, well under the limit")
            << "painted" << QSize(2400, 3600) << "jpg" << KIDS_LIMIT << QRect();
        QTest::newRow("painted PNG beyond the page")
            << "painted" << QSize(2000, 3000) << "png" << KIDS_LIMIT << QRect();
        QTest::newRow("grained PNG beyond the page, a little over the limit")
            << "grain" << QSize(2400, 3600) << "png" << KIDS_LIMIT << QRect();
        QTest::newRow("noise beyond the page, over the limit")
            << "noise" << QSize(2400, 1200) << "png" << KIDS_LIMIT << QRect();
        QTest::newRow("noise beyond the page, comic limit")
            << "noise" << QSize(2100, 1400) << "jpg" << COMIC_LIMIT << QRect();
        QTest::newRow("painted beyond the page, comic limit")
            << "painted" << QSize(3000, 2000) << "jpg" << COMIC_LIMIT << QRect();
        QTest::newRow("within the page")
            << "painted" << QSize(1500, 1500) << "png" << KIDS_LIMIT << QRect();
        QTest::newRow("too narrow")
            << "painted" << QSize(300, 500) << "jpg" << COMIC_LIMIT << QRect();
        QTest::newRow("clipped") << "painted" << QSize(2400, 3600) << "jpg" << KIDS_LIMIT
                                 << QRect(100, 200, 2000, 2500);
    }

    void outcomeIsTheGuidelines()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(QString, suffix);
        QFETCH(qint64, limit);
        QFETCH(QRect, clip);
        const QString input = source(kind, size, suffix);
        QVERIFY(!input.isEmpty());

        QImage whole = ImageUtils::getContentSpecificQImage(input);
        if (!clip.isNull())
            whole = whole.copy(clip);
        const QByteArray wholeFile = ImageUtils::encodeImage(whole, suffix.toLatin1());
        QImage expected;
        const ImageElement::Fitting fitting
            = ImageElement::fitToGuideline(whole, wholeFile.size(), limit, expected);

        ImagePreparation preparation(limit);
        QVERIFY(preparation.load(input, clip));
        const QString output = m_dir.filePath(QStringLiteral("page%1.%2").arg(m_case).arg(suffix));
        QCOMPARE(preparation.write(output), ImagePreparation::Outcome::Written);
        QCOMPARE(int(preparation.fitting()), int(fitting));
        QCOMPARE(preparation.page().size(), expected.size());
        QCOMPARE(QImageReader(output).size(), expected.size());
        QCOMPARE(preparation.fileSize(), QFileInfo(output).size());
        // None of these pictures is twice the page: each is decoded whole and made as the
        // guideline makes it.
        STORIOLA_COMPARE_IMAGES(preparation.page(), expected, 0);
    }

    // A JPEG twice the page's size is decoded once, at half its size, into the page that
    // the whole decode gives, to a few levels; a picture that the estimate cannot settle is
    // decoded again whole, to be measured.
    void largeJpegIsDecodedReduced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("decodes");
        QTest::newRow("settled") << "painted" << KIDS_LIMIT << 1;
        QTest::newRow("measured") << "noise" << COMIC_LIMIT << 2;
    }

    void largeJpegIsDecodedReduced()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, limit);
        QFETCH(int, decodes);
        const QString input = source(kind, QSize(3000, 4000), "jpg");
        QImage expected;
        const QImage whole = ImageUtils::getContentSpecificQImage(input);
        ImageElement::fitToGuideline(
            whole, ImageUtils::encodeImage(whole, "jpg").size(), limit, expected);

        int decoded = 0;
        const auto previous
            = ImageUtils::setDecodeObserver([&decoded](const QString&) { ++decoded; });
        ImagePreparation preparation(limit);
        const bool loaded = preparation.load(input, QRect());
        const ImagePreparation::Outcome outcome
            = preparation.write(m_dir.filePath(QStringLiteral("page%1.jpg").arg(m_case)));
        ImageUtils::setDecodeObserver(previous);
        QVERIFY(loaded);
        QCOMPARE(outcome, ImagePreparation::Outcome::Written);
        QCOMPARE(decoded, decodes);
        QCOMPARE(preparation.page().size(), expected.size());
        if (kind == QLatin1String("painted"))
            STORIOLA_COMPARE_IMAGES(preparation.page(), expected, 4);
    }

    // A picture whose fitting the estimate of its whole file settles is encoded once, at the
    // page's size; the whole picture is never encoded only to be measured.
    void settledPictureIsEncodedOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("photograph-like PNG far over the limit: the narrow box")
            << "noise" << QSize(2400, 3600) << "png" << KIDS_LIMIT;
        QTest::newRow("painted PNG under the limit: the long side")
            << "painted" << QSize(2400, 3600) << "png" << KIDS_LIMIT;
        QTest::newRow("grained PNG a little over the limit: the long side")
            << "grain" << QSize(2400, 3600) << "png" << KIDS_LIMIT;
        QTest::newRow("within the page's sides but over the limit")
            << "noise" << QSize(1920, 1920) << "png" << KIDS_LIMIT;
        QTest::newRow("JPEG over the comic limit")
            << "noise" << QSize(1800, 2700) << "jpg" << COMIC_LIMIT;
    }

    void settledPictureIsEncodedOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(QString, suffix);
        QFETCH(qint64, limit);
        const QString input = source(kind, size, suffix);
        QVERIFY(!input.isEmpty());
        const QImage whole = ImageUtils::getContentSpecificQImage(input);
        QImage expected;
        ImageElement::fitToGuideline(
            whole, ImageUtils::encodeImage(whole, suffix.toLatin1()).size(), limit, expected);
        QVERIFY(expected.size() != whole.size());

        QList<QSize> encoded;
        const auto previous
            = ImageUtils::setEncodeObserver([&encoded](const QSize& size) { encoded << size; });
        ImagePreparation preparation(limit);
        const bool loaded = preparation.load(input, QRect());
        const ImagePreparation::Outcome outcome = preparation.write(
            m_dir.filePath(QStringLiteral("page%1.%2").arg(m_case).arg(suffix)));
        ImageUtils::setEncodeObserver(previous);
        QVERIFY(loaded);
        QCOMPARE(outcome, ImagePreparation::Outcome::Written);
        QCOMPARE(preparation.page().size(), expected.size());
        QCOMPARE(encoded.count(expected.size()), 1);
        QCOMPARE(encoded.count(whole.size()), 0);
        // Whatever else was encoded (the sampled rows) is a small part of the picture.
        qint64 others = 0;
        for (const QSize& each : qAsConst(encoded)) {
            if (each != expected.size())
                others += qint64(each.width()) * each.height();
        }
        QVERIFY2(others * 5 < qint64(whole.width()) * whole.height(),
            qPrintable(QString::number(others)));
    }

    // The whole picture's file estimated from bands of its rows lies within a few hundredths
    // of the file written whole, also where each row is filtered by the row above it: the
    // rows above the bands' first rows are not their neighbours in the picture.
    void estimateIsNearTheWholeFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("painted PNG") << "painted"
                                     << "png";
        QTest::newRow("grained PNG") << "grain"
                                     << "png";
        QTest::newRow("noise PNG") << "noise"
                                   << "png";
        QTest::newRow("painted JPEG") << "painted"
                                      << "jpg";
    }

    void estimateIsNearTheWholeFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        const QImage whole = picture(kind, QSize(1200, 2000));
        const qint64 file = ImageUtils::encodeImage(whole, suffix.toLatin1()).size();
        const qint64 estimate = ImagePreparation::estimatedFileSize(whole, suffix.toLatin1());
        QVERIFY2(qAbs(estimate - file) * 20 <= file,
            qPrintable(QStringLiteral("%1 estimated, %2 written").arg(estimate).arg(file)));
    }

    // A page the PDF renderer wrote (a binary PPM) is reduced from its rows as they are read
    // wherever the estimate settles a reduction: never decoded whole, it gives the guideline's
    // page, within two levels of the toolkit's reduction. A page kept at its size, or cut, is
    // decoded whole as before.
    void renderedPageIsReducedFromItsRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<int>("decodes");
        QTest::newRow("beyond the page, under the limit")
            << "painted" << QSize(2000, 2600) << KIDS_LIMIT << QRect() << 0;
        QTest::newRow("noise over the comic limit")
            << "noise" << QSize(1800, 2700) << COMIC_LIMIT << QRect() << 0;
        QTest::newRow("within the page")
            << "painted" << QSize(1500, 1200) << KIDS_LIMIT << QRect() << 1;
        QTest::newRow("cut") << "painted" << QSize(2000, 2600) << KIDS_LIMIT
                             << QRect(100, 100, 1900, 2400) << 1;
    }

    void renderedPageIsReducedFromItsRows()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(qint64, limit);
        QFETCH(QRect, clip);
        QFETCH(int, decodes);
        const QString input = source(kind, size, "ppm");
        QVERIFY(!input.isEmpty());
        QImage whole = ImageUtils::getContentSpecificQImage(input);
        if (!clip.isNull())
            whole = whole.copy(clip);
        QImage expected;
        const ImageElement::Fitting fitting = ImageElement::fitToGuideline(
            whole, ImageUtils::encodeImage(whole, "jpg").size(), limit, expected);

        int decoded = 0;
        const auto previous
            = ImageUtils::setDecodeObserver([&decoded](const QString&) { ++decoded; });
        ImagePreparation preparation(limit);
        const bool loaded = preparation.load(input, clip);
        const QString output = m_dir.filePath(QStringLiteral("page%1.jpg").arg(m_case));
        const ImagePreparation::Outcome outcome = preparation.write(output);
        ImageUtils::setDecodeObserver(previous);
        QVERIFY(loaded);
        QCOMPARE(outcome, ImagePreparation::Outcome::Written);
        QCOMPARE(decoded, decodes);
        QCOMPARE(int(preparation.fitting()), int(fitting));
        QCOMPARE(preparation.page().size(), expected.size());
        QCOMPARE(QImageReader(output).size(), expected.size());
        QCOMPARE(preparation.fileSize(), QFileInfo(output).size());
        STORIOLA_COMPARE_IMAGES(preparation.page(), expected, decodes == 0 ? 2 : 0);
    }

    // Made at the page's size first, a rendered page is the same page: settled by its own
    // file where that file grown to the whole page stays under half the limit (the whole
    // page's bands then never encoded), else by the estimate, which takes the page made first
    // where it is that page and makes another where it is not.
    void renderedPageAtPageSizeFirst_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<int>("pageEncodes");
        QTest::newRow("painted, settled by its own file")
            << "painted" << QSize(2000, 2600) << KIDS_LIMIT << true << 1;
        QTest::newRow("noise under the limit, settled by the estimate")
            << "noise" << QSize(2000, 2600) << KIDS_LIMIT << false << 1;
        QTest::newRow("noise over the comic limit, another page")
            << "noise" << QSize(1800, 2700) << COMIC_LIMIT << false << 1;
    }

    void renderedPageAtPageSizeFirst()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(qint64, limit);
        QFETCH(bool, settled);
        QFETCH(int, pageEncodes);
        const QString input = source(kind, size, "ppm");
        QVERIFY(!input.isEmpty());
        ImagePreparation usual(limit);
        QVERIFY(usual.load(input, QRect()));
        QCOMPARE(usual.write(m_dir.filePath(QStringLiteral("usual%1.jpg").arg(m_case))),
            ImagePreparation::Outcome::Written);

        QList<QSize> encoded;
        const auto previous
            = ImageUtils::setEncodeObserver([&encoded](const QSize& size) { encoded << size; });
        ImagePreparation first(limit);
        first.setPageSizeFirst(true);
        const bool loaded = first.load(input, QRect());
        const QString output = m_dir.filePath(QStringLiteral("first%1.jpg").arg(m_case));
        const ImagePreparation::Outcome outcome = first.write(output);
        ImageUtils::setEncodeObserver(previous);
        QVERIFY(loaded);
        QCOMPARE(outcome, ImagePreparation::Outcome::Written);
        QCOMPARE(first.settledAtPageSize(), settled);
        QCOMPARE(int(first.fitting()), int(usual.fitting()));
        STORIOLA_COMPARE_IMAGES(first.page(), usual.page(), 0);
        QCOMPARE(first.fileSize(), QFileInfo(output).size());
        QCOMPARE(encoded.count(first.page().size()), pageEncodes);
        if (settled)
            QCOMPARE(encoded.size(), 1);
    }

    // With its thumbnail wanted, a rendered page is made as its rows come, into its file and
    // its thumbnail: the same file and thumbnail as the page made whole gives, and the page
    // never whole in memory (the memory given never held a block of its size).
    void renderedPageMadeAsItsRowsCome_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("pageSizeFirst");
        QTest::newRow("painted, at the page's size first")
            << "painted" << QSize(2000, 2600) << KIDS_LIMIT << true;
        QTest::newRow("painted, settled by the estimate")
            << "painted" << QSize(2000, 2600) << KIDS_LIMIT << false;
        QTest::newRow("noise over the comic limit, made again smaller")
            << "noise" << QSize(1800, 2700) << COMIC_LIMIT << true;
        // Its rows taken for grey levels until the colour, then again from the top.
        QTest::newRow("text with one pixel in colour near its foot")
            << "scan in colour" << QSize(2000, 2600) << KIDS_LIMIT << true;
    }

    void renderedPageMadeAsItsRowsCome()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(qint64, limit);
        QFETCH(bool, pageSizeFirst);
        const QString input = source(kind, size, "ppm");
        QVERIFY(!input.isEmpty());
        ImagePreparation whole(limit);
        QVERIFY(whole.load(input, QRect()));
        const QString wholeOutput = m_dir.filePath(QStringLiteral("whole%1.jpg").arg(m_case));
        QCOMPARE(whole.write(wholeOutput), ImagePreparation::Outcome::Written);
        const QImage page = whole.page();
        QVERIFY(!page.isNull());

        ImageBuffers buffers(256 * 1024 * 1024);
        QImage thumbnail;
        const QString output = m_dir.filePath(QStringLiteral("rows%1.jpg").arg(m_case));
        {
            ImagePreparation rows(limit, &buffers);
            rows.setPageSizeFirst(pageSizeFirst);
            rows.setThumbnailWanted(true);
            QVERIFY(rows.load(input, QRect()));
            QCOMPARE(rows.write(output), ImagePreparation::Outcome::Written);
            QVERIFY(rows.page().isNull());
            QCOMPARE(rows.pageSize(), page.size());
            QCOMPARE(int(rows.fitting()), int(whole.fitting()));
            QCOMPARE(rows.fileSize(), QFileInfo(output).size());
            thumbnail = rows.thumbnail();
        }
        QCOMPARE(readFile(output), readFile(wholeOutput));
        const QImage expected = ImageUtils::thumbnailImage(page);
        STORIOLA_COMPARE_IMAGES(thumbnail, expected, 0);
        QCOMPARE(thumbnail.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(
            ImageUtils::encodeImage(thumbnail, "jpg"), ImageUtils::encodeImage(expected, "jpg"));
        thumbnail = QImage();
        QVERIFY2(buffers.freeBytes() < qint64(page.width()) * page.height() * 4,
            qPrintable(QString::number(buffers.freeBytes())));
    }

    // A page of grey levels only is stored in one colour channel, its thumbnail too, whether
    // its source is a grey PNG, a PNG in colour that holds grey levels only, or a page the
    // PDF renderer wrote (made as its rows come); one pixel in colour, however low, keeps the
    // colour. The file holds the pixels of the page made: the PNG its very pixels, the JPEG
    // the toolkit's file of the page's grey levels.
    void greyPageKeepsOneChannel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("grey");
        QTest::newRow("grey PNG within the page")
            << "scan" << QSize(1000, 1400) << "grey png" << true;
        QTest::newRow("PNG in colour of grey levels, beyond the page")
            << "scan" << QSize(2000, 2600) << "png" << true;
        QTest::newRow("PNG with one pixel in colour")
            << "scan in colour" << QSize(1000, 1400) << "png" << false;
        QTest::newRow("rendered text page") << "scan" << QSize(2000, 2600) << "ppm" << true;
        QTest::newRow("rendered text page with one pixel in colour")
            << "scan in colour" << QSize(2000, 2600) << "ppm" << false;
    }

    void greyPageKeepsOneChannel()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(QString, source);
        QFETCH(bool, grey);
        const QString input = m_dir.filePath(QStringLiteral("in%1.%2").arg(++m_case).arg(
            source == QLatin1String("ppm") ? "ppm" : "png"));
        const QImage original = picture(kind, size);
        QVERIFY(source == QLatin1String("grey png")
                ? original.convertToFormat(QImage::Format_Grayscale8).save(input)
                : original.save(input));
        const QString suffix = ImageUtils::getOutputImageFormat(input);
        const QString output = m_dir.filePath(QStringLiteral("page%1.%2").arg(m_case).arg(suffix));
        ImagePreparation preparation(KIDS_LIMIT);
        preparation.setThumbnailWanted(true);
        QVERIFY(preparation.load(input, QRect()));
        QCOMPARE(preparation.write(output), ImagePreparation::Outcome::Written);
        const QString thumbnail = QFileUtils::getThumbFileName(output);
        QVERIFY(ImageUtils::saveImage(preparation.thumbnail(), thumbnail));
        const QImage::Format stored = grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
        QCOMPARE(QImageReader(output).imageFormat(), stored);
        QCOMPARE(QImageReader(thumbnail).imageFormat(), stored);

        // The page made whole, for its pixels.
        ImagePreparation whole(KIDS_LIMIT);
        QVERIFY(whole.load(input, QRect()));
        QCOMPARE(whole.write(m_dir.filePath(QStringLiteral("whole%1.%2").arg(m_case).arg(suffix))),
            ImagePreparation::Outcome::Written);
        const QImage page = whole.page();
        QCOMPARE(preparation.pageSize(), page.size());
        if (suffix == QLatin1String("png")) {
            STORIOLA_COMPARE_IMAGES(QImage(output), page, 0);
            STORIOLA_COMPARE_IMAGES(QImage(thumbnail), ImageUtils::thumbnailImage(page), 0);
        } else {
            // Grey levels by their format are the toolkit writer's.
            const QImage kept = grey ? page.convertToFormat(QImage::Format_Grayscale8) : page;
            QCOMPARE(readFile(output), ImageUtils::encodeImage(kept, "jpg"));
        }
    }

    // A rendered page cut short is not taken, as the whole decode would not take it.
    void renderedPageCutShort()
    {
        const QString cut = m_dir.filePath(QStringLiteral("cut.ppm"));
        QFile file(cut);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("P6\n2000 2600\n255\n") + QByteArray(2000 * 3 * 100, '\x40'));
        file.close();
        ImagePreparation preparation(KIDS_LIMIT);
        QVERIFY(!preparation.load(cut, QRect()));
    }

    // Only where every file size of the range gives the same page may the guideline take any
    // of them for the exact one.
    void samePageOnlyWhereEverySizeAgrees_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("low");
        QTest::addColumn<qint64>("high");
        QTest::addColumn<bool>("same");
        const QSize tall(2400, 3600);
        const QSize within(1500, 1500);
        QTest::newRow("all under the limit") << tall << qint64(1) << KIDS_LIMIT - 1 << true;
        // Beyond the page's sides the long side decides up to the limit and just over it
        // (the reduced sides, still beyond 1920, are brought to it): 1280 x 1920 throughout.
        QTest::newRow("up to the limit itself") << tall << qint64(1) << KIDS_LIMIT << true;
        QTest::newRow("across the limit") << tall << KIDS_LIMIT - 10 << KIDS_LIMIT + 10 << true;
        QTest::newRow("reduced sides that change, the page that stays")
            << tall << KIDS_LIMIT + 1 << KIDS_LIMIT + 3000000 << true;
        QTest::newRow("reduced sides that stay")
            << tall << qint64(5000000) << qint64(5000100) << true;
        // From 7,677,459 bytes on, the reduced sides round to a page of 1279 x 1918 now and
        // then, and from about 10,200,000 on the page narrows with every step.
        QTest::newRow("both ends 1280 x 1920, a narrower page between")
            << tall << qint64(7670000) << qint64(7680000) << false;
        QTest::newRow("one step of 1280 x 1920 between narrower ones")
            << tall << qint64(7678300) << qint64(7686400) << true;
        QTest::newRow("the page narrowing")
            << tall << qint64(10300000) << qint64(10310000) << false;
        // From 10,906,000 bytes on, the reduced width is at most 1199: the narrow box.
        QTest::newRow("all into the narrow box")
            << tall << qint64(11000000) << qint64(90000000) << true;
        QTest::newRow("reaching into the narrow box")
            << tall << qint64(10000000) << qint64(12000000) << false;
        // Within the page's sides the picture is kept up to the limit and reduced beyond.
        QTest::newRow("kept up to the limit itself") << within << qint64(1) << KIDS_LIMIT << true;
        QTest::newRow("kept, then reduced")
            << within << KIDS_LIMIT - 10 << KIDS_LIMIT + 10 << false;
        QTest::newRow("narrow, widened, then reduced")
            << QSize(300, 1500) << qint64(1) << KIDS_LIMIT << false;
        QTest::newRow("an empty range") << tall << qint64(5000) << qint64(4000) << false;
    }

    void samePageOnlyWhereEverySizeAgrees()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, low);
        QFETCH(qint64, high);
        QFETCH(bool, same);
        QCOMPARE(ImageElement::samePage(size, low, high, KIDS_LIMIT), same);
        if (low > high)
            return;
        // What the guideline makes of the sizes of the range: where the answer is yes, each
        // size gives the page of the lowest; where it is no, some size gives another.
        const auto pageAt = [&size](qint64 fileSize) {
            const ImageElement::Fitting fitting
                = ImageElement::fittingFor(size, fileSize, KIDS_LIMIT);
            return qMakePair(int(fitting),
                fitting == ImageElement::Fitting::Reduced
                    ? ImageElement::reducedSize(size, fileSize, KIDS_LIMIT)
                    : QSize());
        };
        const auto first = pageAt(low);
        const qint64 steps = qMin<qint64>(high - low, 20000);
        bool anotherPage = false;
        for (qint64 i = 1; i <= steps && !anotherPage; ++i)
            anotherPage = pageAt(low + (high - low) * i / steps) != first;
        QCOMPARE(anotherPage, !same);
        if (!same)
            return;
        // The pictures made at both ends and in between are of one size.
        const QImage picture(size, QImage::Format_RGB32);
        QImage atLow;
        QImage atHigh;
        QImage between;
        const ImageElement::Fitting fitting
            = ImageElement::fitToGuideline(picture, low, KIDS_LIMIT, atLow);
        QCOMPARE(ImageElement::fitToGuideline(picture, high, KIDS_LIMIT, atHigh), fitting);
        QCOMPARE(
            ImageElement::fitToGuideline(picture, (low + high) / 2, KIDS_LIMIT, between), fitting);
        QCOMPARE(atHigh.size(), atLow.size());
        QCOMPARE(between.size(), atLow.size());
    }

    void failures()
    {
        ImagePreparation empty(KIDS_LIMIT);
        QCOMPARE(empty.write(m_dir.filePath("nothing.jpg")), ImagePreparation::Outcome::NoImage);
        QVERIFY(!empty.load(m_dir.filePath("missing.png"), QRect()));
        ImagePreparation preparation(KIDS_LIMIT);
        preparation.setImage(painted(QSize(600, 800)));
        QCOMPARE(preparation.write(m_dir.filePath("no folder/page.jpg")),
            ImagePreparation::Outcome::ActualSaveFailed);
        QVERIFY(preparation.page().isNull());
    }
};

STORIOLA_TEST(PagePictureTest)

#include "tst_pagepicture.moc"
