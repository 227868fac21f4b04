#include "common/NestedMarkup.h"
#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/ServedFile.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QUrl>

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
};

STORIOLA_TEST(ServedFileTest)
#include "tst_servedfile.moc"
