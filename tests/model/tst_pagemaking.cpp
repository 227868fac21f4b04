// A page picture made without needless work: a settled picture encoded once, and a rendered
// PDF page reduced from its rows, without a whole decode, as its rows come.
#include "PagePictures.h"
#include "common/ImageComparison.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/ImageBuffers.h"
#include "foundation/ImageUtils.h"
#include "model/BookFixture.h"
#include "model/ImageElement.h"
#include "model/ImagePreparation.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace Velbin;
using namespace PagePictures;

class PageMakingTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_case = 0;

    QString source(const QString& kind, const QSize& size, const QString& suffix)
    {
        return saved(m_dir, ++m_case, kind, size, suffix);
    }

private slots:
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
};

STORIOLA_TEST(PageMakingTest)

#include "tst_pagemaking.moc"
