#include "RunnerFixture.h"
#include "archives/ZipFixture.h"
#include "common/HostileMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "tools/previewer/PreviewWindow.h"
#include "tools/previewer/SourceAccess.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace RunnerFixture;

namespace {

const qint64 HUGE_SIZE = qint64(20) << 30;

// A whole PNG picture of 200 x 150 pixels, the first bytes of a file: what tells its kind
// and, its header whole, its size.
QByteArray pictureHead()
{
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// A book file far larger than any file of its kind can be (its first bytes written, the rest a
// hole that takes no room on disk) is read by neither the compiler nor the previewer: each
// says why, and neither takes the time or the memory that reading it would.
class OversizedFilesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void theCompilerPacksNoFileLargerThanItsKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QTest::newRow("page picture") << "images/one.png" << pictureHead() << HUGE_SIZE;
        QTest::newRow("page picture a byte beyond the limit")
            << "images/one.png" << pictureHead() << FileLimits::PICTURE_BYTES + 1;
        QTest::newRow("stylesheet")
            << "css/book.css" << QByteArray("p { color: red; }") << HUGE_SIZE;
        QTest::newRow("page a byte beyond the limit")
            << "html/page-3.xhtml" << QByteArray("<html><body>") << FileLimits::FILE_BYTES + 1;
        QTest::newRow("any other file") << "notes.bin" << QByteArray("notes") << HUGE_SIZE;
        QTest::newRow("font a byte beyond the limit")
            << "fonts/face.ttf" << QByteArray("\x00\x01\x00\x00", 4) << FileLimits::FILE_BYTES + 1;
        QTest::newRow("web font a byte beyond the limit")
            << "fonts/face.woff" << QByteArray("wOFF") << FileLimits::FILE_BYTES + 1;
        QTest::newRow("package a byte beyond the limit")
            << "content.opf" << QByteArray("<?xml version=\"1.0\"?><package>")
            << FileLimits::FILE_BYTES + 1;
    }

    // The build fails at once, naming the file and why; no compiled book is written.
    void theCompilerPacksNoFileLargerThanItsKind()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = makeBook(folder);
        QVERIFY(writeSparseFile(folder + "/" + name, head, size));
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
        // Packing the file would take minutes.
        if (!grevlin.waitForFinished(30000)) {
            grevlin.kill();
            grevlin.waitForFinished();
            QFAIL("The compiler read the file");
        }
        QCOMPARE(grevlin.exitCode(), 2);
        const QString output = QString::fromUtf8(grevlin.readAllStandardOutput());
        const QString said = QStringLiteral("Error: %1 is not packed: it is too large (%2); the")
                                 .arg(name, FileLimits::sizeText(size));
        QVERIFY2(output.contains(said), qPrintable(output));
        QVERIFY(!QFileInfo::exists(folder + "/book.quib"));
    }

    void theCompilerPacksWhatThePreviewerShows_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("the book as it is") << QString() << qint64(0) << QString() << QStringList();
        // Within the picture limit, its bytes packing into a thousandth of their size: what a
        // book unpacks to is bounded by what its files may hold, not by how well they pack.
        QTest::newRow("a picture that packs into nothing")
            << "images/one.png" << (qint64(64) << 20) << QString() << QStringList();
        // A package within its limit whose title or language (5 MiB of letters) makes the
        // manifest larger than a reader reads: the compiler says what fills it.
        const QString manifest = "Error: The book is not packed: its manifest takes %1 MB for "
                                 "its 3 pages, 5 MB of them its %2, and neither the previewer "
                                 "nor the program reads a manifest larger than 4 MB";
        QTest::newRow("a title that fills the manifest")
            << QString() << qint64(0) << "title" << QStringList { manifest.arg("5.0", "title") };
        QTest::newRow("a language that fills the manifest")
            << QString() << qint64(0) << "language"
            << QStringList { manifest.arg("5.0", "language") };
    }

    // A book the compiler packs is one the previewer shows; one the previewer would refuse
    // is not packed, and the compiler says why.
    void theCompilerPacksWhatThePreviewerShows()
    {
        QFETCH(QString, picture);
        QFETCH(qint64, size);
        QFETCH(QString, filled);
        QFETCH(QStringList, said);
        const QString folder = freshFolder(m_dir, "agreed");
        const QString opf = makeBook(folder);
        if (!picture.isEmpty())
            QVERIFY(writeSparseFile(folder + "/" + picture, pictureHead(), size));
        if (!filled.isEmpty()) {
            const QByteArray element = "dc:" + filled.toLatin1();
            QByteArray package = readFile(opf);
            const int start = package.indexOf("<" + element + ">") + element.size() + 2;
            const int end = package.indexOf("</" + element + ">");
            QVERIFY(start > element.size() && end > start);
            // Letters in no order, which pack no better than a text does.
            QByteArray letters(5 << 20, 'a');
            QRandomGenerator random(5);
            for (char& letter : letters)
                letter = char('a' + random.bounded(26));
            QVERIFY(writeFile(opf, package.replace(start, end - start, letters)));
        }
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
        QVERIFY(grevlin.waitForFinished(60000));
        const QString output = QString::fromUtf8(grevlin.readAllStandardOutput());
        if (!said.isEmpty()) {
            QCOMPARE(grevlin.exitCode(), 2);
            for (const QString& part : said)
                QVERIFY2(output.contains(part), qPrintable(output));
            QVERIFY(!QFileInfo::exists(folder + "/book.quib"));
            return;
        }
        QCOMPARE(grevlin.exitCode(), 0);
        PreviewWindow window;
        window.resize(600, 800);
        QVERIFY2(window.openBook(folder + "/book.quib"), qPrintable(window.message()));
        QCOMPARE(window.pageCount(), 3);
    }

    // A compiled book whose page picture says it unpacks to gigabytes: the previewer reads
    // none of it and tells why the page shows no picture.
    void thePreviewerSaysWhyAPictureIsNotShown()
    {
        const QString folder = freshFolder(m_dir, "quib");
        const QByteArray manifest = "{\"format\": 1, \"title\": \"Huge\", \"package\": "
                                    "\"content.opf\", \"pages\": [{\"images\": "
                                    "[\"pages/0001.png\"]}]}";
        // As large as a plain zip entry can say.
        const qint64 declared = qint64(3) << 30;
        ZipFixture::Entry picture { "pages/0001.png", pictureHead() };
        picture.method = 8;
        picture.declaredSize = declared;
        const ZipEntries entries = { { "mimetype", "application/x-velbin-quib" },
            { "META-INF/quib.json", manifest }, picture };
        QVERIFY(ZipFixture::write(folder + "/huge.quib", entries));
        PreviewWindow window;
        window.resize(600, 800);
        QVERIFY(window.openBook(folder + "/huge.quib"));
        QCOMPARE(window.currentPage(), 0);
        QVERIFY(window.pageImage().isNull());
        const QString said = "This page's picture is not shown: it is too large ("
            + FileLimits::sizeText(declared) + "); the program reads no picture larger than "
            + FileLimits::sizeText(FileLimits::PICTURE_BYTES);
        QCOMPARE(window.message(), said);
    }

    void thePreviewerServesTheSourceByWhatItHolds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("served");
        const QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\"/></svg>");
        QTest::newRow("stylesheet")
            << "book.css" << QByteArray("p { color: red; }") << qint64(17) << true;
        QTest::newRow("font as it is") << "font.woff" << QByteArray("wOFF") << qint64(4) << true;
        QTest::newRow("drawing under a font's name")
            << "drawing.woff" << svg << qint64(svg.size()) << false;
        QTest::newRow("stylesheet of 20 GB")
            << "huge.css" << QByteArray("p { color: red; }") << HUGE_SIZE << false;
        QTest::newRow("picture of 20 GB") << "huge.png" << pictureHead() << HUGE_SIZE << false;
        const QByteArray nested = HostileMarkup::nestedPage(100000);
        QTest::newRow("page nested a hundred thousand levels deep")
            << "nested.xhtml" << nested << qint64(nested.size()) << false;
    }

    // A file of the unpacked source is served as it is, unless its bytes are in a format no
    // reader of pictures may see, whatever its name, or it is larger than its kind may be, or
    // a document (a frame's) nested deeper than markup may be.
    void thePreviewerServesTheSourceByWhatItHolds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(bool, served);
        const QString folder = freshFolder(m_dir, "source");
        QVERIFY(writeSparseFile(folder + "/" + name, head, size));
        SourceAccess access;
        access.setFolder(folder);
        std::unique_ptr<QNetworkReply> reply(
            access.get(QNetworkRequest(QUrl::fromLocalFile(folder + "/" + name))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(10000));
        QCOMPARE(reply->error() == QNetworkReply::NoError, served);
        if (served)
            QCOMPARE(reply->readAll(), head);
        else
            QCOMPARE(reply->bytesAvailable(), qint64(0));
    }
};

STORIOLA_TEST(OversizedFilesTest)

#include "tst_oversizedfiles.moc"
