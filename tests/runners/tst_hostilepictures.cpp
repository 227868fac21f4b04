#include "RunnerFixture.h"
#include "archives/ZipFixture.h"
#include "common/AccessWatch.h"
#include "common/HostileMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/ImageUtils.h"
#include "foundation/PictureReader.h"
#include "tools/previewer/PreviewWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include <memory>

using namespace RunnerFixture;

namespace {

const QString LAUNCHER = BIN_DIR + QStringLiteral("/Velbin Previewer.app/Contents/MacOS/Launcher");

// Writes the thumbnail of the picture beside it, read as the picture worker reads it for its
// thumbnails; false when it cannot be read.
bool writeThumbnail(const QString& picture)
{
    const QImage image = Velbin::ImageUtils::getContentSpecificScaledQImage(
        picture, qint64(Velbin::ImageUtils::THUMBNAIL_FILE_SIDE));
    return !image.isNull() && Velbin::ImageUtils::writeThumbnail(image, picture);
}

// Whether the picture holds a pixel of the secret's colour.
bool showsTheSecret(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::magenta))
                return true;
        }
    }
    return false;
}

// The pictures below the folder that hold a pixel of the secret's colour, read as the program
// reads pictures (a drawing draws nothing here).
QStringList filesShowingTheSecret(const QString& folder)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (showsTheSecret(PictureReader(path).read()))
            found << path;
    }
    return found;
}

// A page that shows every picture of the list, by its file and as a background.
QByteArray pageShowing(const QStringList& names)
{
    QString body = QStringLiteral("<p>Once upon a time</p>");
    for (const QString& name : names)
        body += "<img src=\"../images/" + name
            + "\" alt=\"\"/><div style=\"width: 40px; "
              "height: 40px; background-image: url(../images/"
            + name + ")\"></div>";
    return ("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head><body>"
        + body + "</body></html>")
        .toUtf8();
}

} // namespace

// A book whose pictures are drawings that name the author's files (one under the name of a
// picture the book already shows): from its pictures shown in the program to the compiled book,
// its extraction and its preview, nothing reads what the drawings name, and no file written
// on the way holds a pixel of the author's files.
class HostilePicturesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_outside;
    QString m_secret;
    std::unique_ptr<HostileMarkup> m_hostile;
    std::unique_ptr<AccessWatch> m_watch;

    int m_connections = 0;
    int m_pipeOpens = 0;

    // What reached outside since the test began; empty when nothing did.
    QStringList reached()
    {
        QStringList found = m_watch->events();
        if (m_hostile->connections() > m_connections)
            found << QStringLiteral("%1 connections").arg(m_hostile->connections());
        if (m_hostile->pipeOpens() > m_pipeOpens)
            found << QStringLiteral("a named pipe opened %1 times").arg(m_hostile->pipeOpens());
        return found;
    }

    // A book of three pages whose folder images holds the whole family beside its own
    // pictures; the first page shows the picture named, by its file and as a background (none:
    // its own picture, which is then a drawing under its PNG name).
    QString hostileBook(const QString& folder, const QString& shown)
    {
        const QString opf = makeBook(folder, Qt::red, Qt::blue);
        if (m_hostile->writePictures(folder + "/images").isEmpty())
            return QString();
        const bool written = shown.isEmpty()
            ? writeFile(folder + "/images/one.png", readFile(folder + "/images/svg-path.png"))
            : writeFile(folder + "/html/page-1.xhtml", pageShowing({ shown }));
        return written ? opf : QString();
    }

    // A compiled book made by hand, as any program may make one: its first page a document
    // that shows the family (and, with inlineDrawing, a drawing given inline, which the
    // engine decodes by its bytes whatever type it claims: the previewer program keeps the
    // toolkit's reader of drawings out), its second a picture that is a drawing.
    QString hostileQuib(const QString& path, bool inlineDrawing)
    {
        ZipEntries source = { { "content.opf", "<package/>" } };
        QStringList names;
        for (const HostileMarkup::Picture& picture : m_hostile->pictures()) {
            source.append({ "images/" + picture.name.toUtf8(), picture.bytes });
            names << picture.name;
        }
        QByteArray page = pageShowing(names);
        if (inlineDrawing)
            page.replace("</body>",
                "<img src=\"data:image/png;base64," + m_hostile->pictures().first().bytes.toBase64()
                    + "\"/></body>");
        source.append({ "html/page-1.xhtml", page });
        const QString inner = path + ".source.zip";
        const QByteArray manifest
            = "{\"format\": 1, \"title\": \"Drawings\", \"package\": \"content.opf\", "
              "\"source\": \"source/book.zip\", \"pages\": ["
              "{\"document\": \"html/page-1.xhtml\", \"images\": []}, "
              "{\"images\": [\"pages/0001.png\"]}]}";
        ZipEntries compiled;
        for (const auto& entry :
            { qMakePair(QByteArray("mimetype"), QByteArray("application/x-velbin-quib")),
                qMakePair(QByteArray("META-INF/quib.json"), manifest),
                qMakePair(QByteArray("pages/0001.png"), m_hostile->pictures().first().bytes) })
            compiled.append({ entry.first, entry.second });
        if (!ZipFixture::write(inner, source))
            return QString();
        compiled.append({ "source/book.zip", readFile(inner) });
        if (!ZipFixture::write(path, compiled))
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        SECLUDED_FOLDER_REQUIRED();
        // The compiler, the extractor and the previewer program are processes of their own,
        // started by the test: their accesses count as the test's do.
        m_outside = std::make_unique<QTemporaryDir>();
        QVERIFY(m_outside->isValid());
        m_secret = m_outside->filePath("secret.png");
        QImage secret(40, 40, QImage::Format_RGB32);
        secret.fill(Qt::magenta);
        QVERIFY(secret.save(m_secret));
        m_hostile = std::make_unique<HostileMarkup>(m_secret);
        m_watch = std::make_unique<AccessWatch>();
        QVERIFY(m_watch->watch(QFileInfo(m_secret).path()));
        QVERIFY(m_watch->watch(m_secret));
    }

    void init()
    {
        m_watch->events();
        m_connections = m_hostile->connections();
        m_pipeOpens = m_hostile->pipeOpens();
    }

    void theCompiledBookHoldsNothingTheDrawingsName_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("a drawing under the name of the book's picture") << QString();
        for (const HostileMarkup::Picture& picture : m_hostile->pictures())
            QTest::newRow(qPrintable(picture.name)) << picture.name;
    }

    // The program makes the thumbnails of the pictures it shows (as its views ask for them,
    // and its save writes them) and the compiler compiles the book: each drawing is refused with
    // the reason, no thumbnail is made of it, and the compiler packs no book whose page loads
    // it, naming the page, the drawing and why; nothing written on the way holds a pixel of
    // what the drawings name.
    void theCompiledBookHoldsNothingTheDrawingsName()
    {
        QFETCH(QString, picture);
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = hostileBook(folder, picture);
        QVERIFY(!opf.isEmpty());
        const QString drawing = folder + "/images/" + (picture.isEmpty() ? "one.png" : picture);
        QVERIFY(!writeThumbnail(drawing));
        QVERIFY(writeThumbnail(folder + "/images/two.png"));

        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
        QVERIFY(grevlin.waitForFinished(30000));
        const QString output = QString::fromUtf8(grevlin.readAllStandardOutput());
        QCOMPARE(grevlin.exitCode(), 2);
        const QString refusal = PictureReader(drawing).refusal();
        QVERIFY(!refusal.isEmpty());
        QVERIFY2(
            output.contains("Error: html/page-1.xhtml is not packed: it loads "
                + QDir(folder).relativeFilePath(drawing) + ", which no page is served: " + refusal),
            qPrintable(output));
        QVERIFY(!QFileInfo::exists(folder + "/book.quib"));
        const QStringList showing = filesShowingTheSecret(folder);
        QVERIFY2(showing.isEmpty(), qPrintable(showing.join(QLatin1String(", "))));
        const QStringList outside = reached();
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String(" | "))));
    }

    // The extractor gives the source back and reads nothing else; the previewer's window
    // shows neither the document's drawings nor the drawing that is a page's picture.
    void theExtractorAndThePreviewerReachNothing()
    {
        const QString quib = hostileQuib(freshFolder(m_dir, "quib") + "/drawings.quib", false);
        QVERIFY(!quib.isEmpty());
        QProcess striptool;
        const QString extracted = freshFolder(m_dir, "extracted");
        striptool.start(BIN_DIR + "/striptool", { quib, "-outdir=" + extracted });
        QVERIFY(striptool.waitForFinished(30000));
        QCOMPARE(striptool.exitCode(), 0);

        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        window.resize(600, 800);
        QVERIFY(window.openBook(quib));
        QTRY_VERIFY(!ready.isEmpty() && window.pageText().contains("Once upon a time"));
        QWebFrame* frame = window.documentView()->page()->mainFrame();
        QImage shown(frame->contentsSize(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        frame->render(&painter);
        painter.end();
        QVERIFY(!showsTheSecret(shown));
        window.showNextPage();
        QCOMPARE(window.currentPage(), 1);
        QVERIFY(window.pageImage().isNull());
        QVERIFY2(
            window.message().startsWith("This page's picture is not shown: it is an SVG drawing"),
            qPrintable(window.message()));
        const QStringList outside = reached();
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String(" | "))));
    }

    // The previewer as the program starts it: its first page, a document that shows the
    // drawings by their files and one inline, reaches nothing of what they name.
    void thePreviewerProgramReachesNothing()
    {
        const QString folder = freshFolder(m_dir, "program");
        const QString quib = hostileQuib(folder + "/drawings.quib", true);
        QVERIFY(!quib.isEmpty());
        const QString report = folder + "/report.json";
        QProcess previewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELBIN_PREVIEWER_TEST_REPORT", report);
        previewer.setProcessEnvironment(environment);
        previewer.start(LAUNCHER, { quib });
        QVERIFY(previewer.waitForFinished(60000));
        const QJsonObject shown = QJsonDocument::fromJson(readFile(report)).object();
        QCOMPARE(shown.value("page").toInt(), 1);
        const QStringList outside = reached();
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String(" | "))));
    }
};

STORIOLA_TEST(HostilePicturesTest)

#include "tst_hostilepictures.moc"
