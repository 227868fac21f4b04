#include "common/AccessWatch.h"
#include "common/HostileMarkup.h"
#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/PictureGuard.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebView.h"

#include <QBuffer>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>

using Velbin::Utils::WQQWebView;

namespace {

const int LOAD_TIMEOUT_MS = 15000;

QByteArray png(const QSize& size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

QString inlined(const char* type, const QByteArray& bytes)
{
    return QStringLiteral("data:%1;base64,").arg(QLatin1String(type))
        + QString::fromLatin1(bytes.toBase64());
}

// The page drawn whole, every picture of it decoded.
QImage drawn(WQQWebView& view)
{
    QImage shown(view.page()->mainFrame()->contentsSize(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    view.page()->mainFrame()->render(&painter);
    return shown;
}

} // namespace

// The program's application object keeps the toolkit's SVG reader out of the process: the web
// engine hands a picture it does not decode itself (an inline picture of a page, whatever type
// it claims, or one inside an inline drawing) to whichever of the toolkit's readers its bytes
// suit, and that reader would draw whatever a drawing names. The program's SVG icons, which
// the toolkit's icon engine draws, still show.
class PictureGuardTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString secretPicture()
    {
        const QString secret = m_dir.filePath("outside/secret.png");
        return writeFile(secret, png(QSize(40, 40), Qt::magenta)) ? secret : QString();
    }

private slots:
    void noReaderOfTheProcessDrawsADrawing()
    {
        QVERIFY(PictureGuard::isActive());
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray& format : PictureGuard::guardedFormats())
            QVERIFY2(!formats.contains(format), format.constData());
        const QString secret = secretPicture();
        QVERIFY(!secret.isEmpty());
        AccessWatch watch(AccessWatch::Whose::ThisProcess);
        QVERIFY(watch.watch(QFileInfo(secret).path()));
        QVERIFY(watch.watch(secret));
        HostileMarkup hostile(secret);

        for (const HostileMarkup::Picture& picture : hostile.pictures()) {
            QVERIFY2(QImage::fromData(picture.bytes).isNull(), qPrintable(picture.id));
            QBuffer buffer;
            buffer.setData(picture.bytes);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            QImageReader reader(&buffer);
            reader.setDecideFormatFromContent(true);
            QVERIFY(reader.read().isNull());
        }
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        QCOMPARE(hostile.connections(), 0);
    }

    void theProgramsIconsStillShow()
    {
        const QImage icon = QIcon(QStringLiteral(":/icon/icons/preview.svg")).pixmap(32).toImage();
        QVERIFY(!icon.isNull());
        bool drawn = false;
        for (int y = 0; y < icon.height() && !drawn; ++y) {
            for (int x = 0; x < icon.width() && !drawn; ++x)
                drawn = qAlpha(icon.pixel(x, y)) > 0;
        }
        QVERIFY(drawn);
    }

    // Inline pictures of a page, and pictures inside an inline drawing, that are drawings:
    // nothing they name is opened or asked for.
    void aPageDrawsNothingThatAnInlineDrawingNames()
    {
        const QString secret = secretPicture();
        QVERIFY(!secret.isEmpty());
        AccessWatch watch(AccessWatch::Whose::ThisProcess);
        QVERIFY(watch.watch(QFileInfo(secret).path()));
        QVERIFY(watch.watch(secret));
        HostileMarkup hostile(secret);
        const QByteArray green = png(QSize(20, 20), Qt::green);
        // Shown once the engine has decoded its inline pictures: a green picture of its own,
        // and a drawing whose first image is green too and whose second a hostile one.
        QString body
            = "<img style=\"display: block\" src=\"" + inlined("image/png", green) + "\"/>";
        QString nested;
        for (const HostileMarkup::Picture& picture : hostile.pictures()) {
            if (!picture.name.endsWith(QLatin1String(".png")))
                continue;
            body += "<img src=\"" + inlined("image/png", picture.bytes) + "\"/>"
                + "<div style=\"width: 40px; height: 40px; background-image: url("
                + inlined("image/gif", picture.bytes) + ")\"></div>";
            nested += "<image x=\"20\" width=\"20\" height=\"20\" xlink:href=\""
                + inlined("image/png", picture.bytes) + "\"/>";
        }
        const QByteArray drawing
            = ("<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" height=\"20\">"
               "<image width=\"20\" height=\"20\" xlink:href=\""
                + inlined("image/png", green) + "\"/>" + nested + "</svg>")
                  .toUtf8();
        body = "<img style=\"display: block\" src=\"" + inlined("image/svg+xml", drawing) + "\"/>"
            + body;
        WQQWebView view(nullptr, 0);
        view.resize(800, 600);
        SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
        WQQWebPage::setHtml(view.page()->mainFrame(),
            "<html><body style=\"margin: 0\">" + body + "</body></html>",
            QUrl::fromLocalFile(m_dir.filePath("book/page.html")));
        QVERIFY(loaded.wait(LOAD_TIMEOUT_MS));
        QTRY_VERIFY(drawn(view).pixelColor(10, 10) == QColor(Qt::green)
            && drawn(view).pixelColor(10, 30) == QColor(Qt::green));

        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.pipeOpens(), 0);
    }
};

STORIOLA_TEST(PictureGuardTest)

#include "tst_pictureguard.moc"
