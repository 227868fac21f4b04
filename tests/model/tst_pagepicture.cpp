// A page picture prepared from its source: the guideline's outcome whether the whole picture's
// file is measured or settled by the estimate, and a large JPEG decoded once, reduced by its
// decoder, into the page the whole decode gives.

#include "common/ImageComparison.h"
#include "common/TestRegistry.h"
#include "foundation/ImageUtils.h"
#include "model/BookFixture.h"
#include "model/ImageElement.h"
#include "model/ImagePreparation.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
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

QImage picture(const QString& kind, const QSize& size)
{
    return kind == QLatin1String("noise") ? BookFixture::noisyImage(size) : painted(size);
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
