#include "common/MemoryCeiling.h"
#include "common/NestedMarkup.h"
#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "foundation/ServedFile.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QUrl>
#include <QtEndian>

#include <memory>

namespace {

QString inlinePicture()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// A BMP file whose header claims the size (a negative height: rows from the top), with the
// pixels of a picture of 4 x 4.
QByteArray bmpClaiming(int width, int height)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    char claimed[8];
    qToLittleEndian<qint32>(width, claimed);
    qToLittleEndian<qint32>(height, claimed + 4);
    return bytes.replace(18, 8, QByteArray(claimed, 8));
}

} // namespace

// What the engine is served of a book's stylesheet is what the one serving code makes of the
// file: its text as the stylesheet decoder reads it, in UTF-8, every inline address that is
// no picture left empty. A copy of the file (the copier's) keeps the bytes the file holds.
class ServedFileTest : public QObject
{
    Q_OBJECT

private slots:
    void stylesheetsAreServedAsTheirText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("served");
        const QByteArray drawing = "data:image/svg+xml;base64,"
            + QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>").toBase64();
        QTest::newRow("an inline drawing")
            << "p { background: url(" + drawing + ") } q { color: red }"
            << QStringLiteral("p { background: url() } q { color: red }");
        QTest::newRow("an imported inline stylesheet")
            << QByteArray("@import url(data:text/css,p%7Bcolor:red%7D); p { color: blue }")
            << QStringLiteral("@import url(); p { color: blue }");
        const QString picture = QStringLiteral("p { background: url(%1) }").arg(inlinePicture());
        QTest::newRow("an inline picture") << picture.toUtf8() << picture;
        // Bytes that are no UTF-8, in the encoding the rule at its start names.
        const QString cyrillic
            = QStringLiteral("@charset \"ISO-8859-5\";\np::after { content: \"Привет\" }");
        QTest::newRow("the encoding its rule names")
            << QTextCodec::codecForName("ISO-8859-5")->fromUnicode(cyrillic) << cyrillic;
        const QString accented = QStringLiteral("p { content: \"é\" }");
        QTest::newRow("UTF-16 with its mark")
            << "\xFF\xFE" + NestedMarkup::withoutMark(accented, "UTF-16LE") << accented;
    }

    void stylesheetsAreServedAsTheirText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, served);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("book.css");
        QVERIFY(writeFile(path, bytes));

        ServedFile file(path);
        QVERIFY2(file.isServed(), qPrintable(file.why().text()));
        QCOMPARE(file.kind(), ContentGate::Kind::StyleSheet);
        QCOMPARE(file.styleSheetBytes(), bytes);
        QObject parent;
        std::unique_ptr<QNetworkReply> reply(file.reply(QNetworkAccessManager::GetOperation,
            QNetworkRequest(QUrl::fromLocalFile(path)), &parent));
        QVERIFY(reply);
        QVERIFY(reply->isFinished() || SignalWaiter(reply.get(), &QNetworkReply::finished).wait());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(),
            QStringLiteral("text/css; charset=utf-8"));
        QCOMPARE(QString::fromUtf8(reply->readAll()), served);
    }

    // A picture is served by the size its header tells, read from that alone: the claimants
    // hold far fewer bytes than their pixels would take, and most pictures here would take
    // more decoded than the ceiling leaves (the PNG of 400 megapixels too, at one bit a
    // pixel).
    void picturesAreServedByTheSizeTheirHeaderTells_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("served");
        QTest::newRow("PNG within the bound")
            << blankPng(QSize(7000, 7000)) << QSize(7000, 7000) << true;
        QTest::newRow("PNG at the bound")
            << blankPng(QSize(10000, 5000)) << QSize(10000, 5000) << true;
        QTest::newRow("PNG a row beyond")
            << blankPng(QSize(10000, 5001)) << QSize(10000, 5001) << false;
        QTest::newRow("PNG of 400 megapixels")
            << blankPng(QSize(20000, 20000)) << QSize(20000, 20000) << false;
        QTest::newRow("JPEG within")
            << jpegClaiming(QSize(8000, 6000)) << QSize(8000, 6000) << true;
        QTest::newRow("JPEG beyond")
            << jpegClaiming(QSize(8000, 7000)) << QSize(8000, 7000) << false;
        // The engine shows a TIFF's first page alone.
        QTest::newRow("TIFF, a later page beyond")
            << tiffClaiming({ QSize(16, 16), QSize(20000, 20000) }) << QSize(16, 16) << true;
        QTest::newRow("TIFF, its first page beyond")
            << tiffClaiming({ QSize(8000, 7000), QSize(16, 16) }) << QSize(8000, 7000) << false;
        // The engine widens a GIF's screen to its first frame, and draws the later ones
        // within it.
        QTest::newRow("GIF screen beyond")
            << gifClaiming(QSize(8000, 7000), { QRect(0, 0, 10, 10) }) << QSize(8000, 7000)
            << false;
        QTest::newRow("GIF first frame beyond its screen")
            << gifClaiming(QSize(100, 100), { QRect(50, 50, 8000, 7000) }) << QSize(8050, 7050)
            << false;
        QTest::newRow("GIF later frame beyond its screen")
            << gifClaiming(QSize(100, 100), { QRect(0, 0, 10, 10), QRect(0, 0, 20000, 20000) })
            << QSize(100, 100) << true;
        QTest::newRow("GIF without a frame")
            << gifClaiming(QSize(100, 100), {}) << QSize() << false;
        QTest::newRow("BMP beyond") << bmpClaiming(8000, 7000) << QSize(8000, 7000) << false;
        QTest::newRow("BMP from the top, beyond")
            << bmpClaiming(8000, -7000) << QSize(8000, 7000) << false;
        QTest::newRow("BMP from the top, within") << bmpClaiming(4, -4) << QSize(4, 4) << true;
        QTest::newRow("PPM beyond")
            << QByteArray("P6\n8000 7000\n255\n\0\0\0", 20) << QSize(8000, 7000) << false;
        QTest::newRow("PGM within")
            << QByteArray("P5\n7000 7000\n255\n\0", 18) << QSize(7000, 7000) << true;
        QTest::newRow("PBM beyond")
            << QByteArray("P4 10000 5001\n\0", 15) << QSize(10000, 5001) << false;
        QTest::newRow("a header that tells no size")
            << QByteArray("\x89PNG\r\n\x1A\nno header here") << QSize() << false;
    }

    void picturesAreServedByTheSizeTheirHeaderTells()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(bool, served);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Any name: the bytes decide.
        const QString path = folder.filePath("picture.dat");
        QVERIFY(writeFile(path, bytes));

        const MemoryCeiling ceiling(qint64(40) << 20);
        QVERIFY(ceiling.isSet());
        ServedFile file(path);
        QCOMPARE(file.kind(), ContentGate::Kind::Picture);
        QCOMPARE(file.pictureSize(), size);
        QCOMPARE(file.isServed(), served);
        if (!served) {
            QCOMPARE(file.why().kind(),
                size.isValid() ? Refusal::Kind::TooManyPixelsShown
                               : Refusal::Kind::UnmeasuredPicture);
            if (size.isValid())
                QVERIFY2(file.why().text().contains(
                             QStringLiteral("%1 × %2").arg(size.width()).arg(size.height())),
                    qPrintable(file.why().text()));
            return;
        }
        // Measured, the file is served from its first byte.
        QObject parent;
        std::unique_ptr<QNetworkReply> reply(file.reply(QNetworkAccessManager::GetOperation,
            QNetworkRequest(QUrl::fromLocalFile(path)), &parent));
        QVERIFY(reply);
        QByteArray read;
        QVERIFY(SignalWaiter::waitUntil([&read, &reply] {
            read += reply->readAll();
            return reply->isFinished() && reply->bytesAvailable() == 0;
        }));
        QCOMPARE(read.size(), bytes.size());
        QVERIFY(read == bytes);
    }
};

STORIOLA_TEST(ServedFileTest)
#include "tst_servedfile.moc"
