#include "common/AccessWatch.h"
#include "common/HostileMarkup.h"
#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/EnginePage.h"
#include "foundation/PictureGuard.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebView.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>

#include <memory>

using Velbin::Utils::WQQWebView;

namespace {

const int LOAD_TIMEOUT_MS = 15000;
const int WAIT_MS = 120000;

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
        SECLUDED_FOLDER_REQUIRED();
        QVERIFY(PictureGuard::isActive());
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray& format : PictureGuard::guardedFormats())
            QVERIFY2(!formats.contains(format), format.constData());
        const QString secret = secretPicture();
        QVERIFY(!secret.isEmpty());
        AccessWatch watch;
        QVERIFY(watch.watch(QFileInfo(secret).path()));
        QVERIFY(watch.watch(secret));
        HostileMarkup hostile(secret);

        for (const HostileMarkup::Picture& picture : hostile.pictures()) {
            QVERIFY2(QImage::fromData(picture.bytes).isNull(), qPrintable(picture.id));
            QVERIFY2(QImage::fromData(picture.bytes, "svg").isNull(), qPrintable(picture.id));
            QBuffer buffer;
            buffer.setData(picture.bytes);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            QImageReader reader(&buffer);
            reader.setDecideFormatFromContent(true);
            QVERIFY(reader.read().isNull());
        }
        // Files on the disk, named as drawings or not, read by name, by content and as a
        // drawing: only the program's own resources are drawn.
        const QString folder = m_dir.filePath("book");
        const QStringList files = hostile.writePictures(folder);
        QVERIFY(!files.isEmpty());
        for (const QString& path : files) {
            QVERIFY2(QImage(path).isNull(), qPrintable(path));
            QVERIFY2(QPixmap(path).isNull(), qPrintable(path));
            QImageReader byContent(path);
            byContent.setDecideFormatFromContent(true);
            QVERIFY2(byContent.read().isNull(), qPrintable(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QImageReader asDrawing(&file, "svg");
            QVERIFY2(asDrawing.read().isNull(), qPrintable(path));
        }
        // A name that starts as a resource's does not reach the disk either.
        QVERIFY(QFile::copy(files.first(), folder + "/:drawing.svg"));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder));
        const bool drawnFromTheDisk = !QImage(":drawing.svg").isNull();
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(!drawnFromTheDisk);
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.pipeOpens(), 0);
    }

    // The program's windows show its own drawings as pictures (the wizards' question marks):
    // every drawing of its resources is drawn at its own size, and at the size asked for.
    void theProgramsOwnDrawingsShow()
    {
        const QPixmap question(QStringLiteral(":/icon/icons/question_mark_icon.svg"));
        QCOMPARE(question.size(), QSize(18, 18));
        QCOMPARE(question.toImage().pixelColor(4, 9), QColor(0x2f, 0x7f, 0xd8));

        QImageReader reader(QStringLiteral(":/icon/icons/question_mark_icon.svg"));
        QCOMPARE(reader.size(), QSize(18, 18));
        reader.setScaledSize(QSize(54, 36));
        const QImage scaled = reader.read();
        QCOMPARE(scaled.size(), QSize(54, 36));
        QCOMPARE(scaled.pixelColor(27, 3), QColor(0x2f, 0x7f, 0xd8));
        QCOMPARE(qAlpha(scaled.pixel(0, 0)), 0);

        // Every drawing of the program's own resource folders (the toolkit's and the web
        // engine's resources are not the program's).
        int drawings = 0;
        for (const char* folder : { ":/icon", ":/help", ":/css", ":/html", ":/js" }) {
            QDirIterator resources(QLatin1String(folder), { QStringLiteral("*.svg") }, QDir::Files,
                QDirIterator::Subdirectories);
            while (resources.hasNext()) {
                const QString path = resources.next();
                QVERIFY2(!QImage(path).isNull(), qPrintable(path));
                ++drawings;
            }
        }
        QVERIFY(drawings > 1);
    }

    // The program without its guard beside it (copied alone, or its folder damaged) opens no
    // book: a message box in place of its window tells the author why, and the book named on
    // the command line is not read at all.
    void withoutItsGuardTheProgramOpensNoBook()
    {
        SECLUDED_FOLDER_REQUIRED();
        const QString systemReader = QLibraryInfo::location(QLibraryInfo::PluginsPath)
            + QStringLiteral("/imageformats/libqsvg.so");
        if (!QFileInfo::exists(systemReader))
            QSKIP("the toolkit has no SVG reader here that the guard would keep out");
        const QString helperPath = QStringLiteral(STORIOLA_UNGUARDED_HELPER);
        QVERIFY2(QFileInfo::exists(helperPath),
            "the helper program " STORIOLA_UNGUARDED_HELPER " is not built: run these tests "
            "through ctest, or build the target unguarded_helper");
        const QString programFolder = QFileInfo(helperPath).canonicalPath();
        QVERIFY(!QFileInfo::exists(PictureGuard::pluginFolderOf(programFolder)));

        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QProcessEnvironment environment = homeEnvironment(home.path());
        QVERIFY(!environment.isEmpty());
        // Any book: none is read, by the helper or anything it starts.
        QTemporaryDir own;
        QVERIFY(own.isValid());
        const QString book = own.filePath("Moon");
        const QString opf = book + "/content.opf";
        QVERIFY(writeFile(opf, "<?xml version=\"1.0\"?><package/>"));
        AccessWatch watch;
        QVERIFY(watch.watch(book));
        QVERIFY(watch.watch(opf));

        QProcess helper;
        helper.setProcessEnvironment(environment);
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(helperPath, { opf });
        QVERIFY(helper.waitForStarted());
        QVERIFY(helper.waitForFinished(WAIT_MS));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        const QStringList seen = QString::fromLocal8Bit(helper.readAllStandardOutput())
                                     .split('\n', Qt::SkipEmptyParts);
        QCOMPARE(seen,
            QStringList({ "message: Storiola | "
                    + PictureGuard::inactiveText(PictureGuard::pluginFolderOf(programFolder)),
                "result 1" }));
        QCOMPARE(helper.exitCode(), 0);
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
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
        SECLUDED_FOLDER_REQUIRED();
        const QString secret = secretPicture();
        QVERIFY(!secret.isEmpty());
        AccessWatch watch;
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
        // Past the door, which would give the engine none of the inline pictures: the guard
        // holds alone.
        EnginePage::setContentAsGiven(view.page()->mainFrame(),
            QString("<html><body style=\"margin: 0\">" + body + "</body></html>").toUtf8(),
            QStringLiteral("text/html"), QUrl::fromLocalFile(m_dir.filePath("book/page.html")));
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
