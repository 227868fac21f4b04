// A page picture prepared from its source: the guideline's outcome whether the whole picture's
// file is measured or settled by the estimate, a large JPEG decoded once, reduced by its
// decoder, into the page the whole decode gives; the estimate of the whole file; the sizes
// where the guideline may take any of a range for the exact one.
#include "PagePictures.h"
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
#include <QTemporaryDir>
#include <QTest>

using namespace Velbin;
using namespace PagePictures;

class PagePictureTest : public QObject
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
