/*
 * Tests WQNetworkAccessManager, through which WQQWebView pages load. The tests cover which
 * requests each load option lets through, that only embedded resources and local files inside the
 * book folder are served, that fonts are renamed on every request, and when a picture is served
 * from its thumbnail. They also cover that book files are served by what their bytes hold and
 * their size, read a part at a time, and that developer mode serves scripts and styles from disk.
 * The helpers in the anonymous namespace send a request and wait for its end, or build test files.
 * init gives each test a fresh folder as the static book folder; cleanup clears it.
 */
#include "WebTestSupport.h"
#include "common/AccessWatch.h"
#include "common/HostileMarkup.h"
#include "common/LogCapture.h"
#include "common/MemoryCeiling.h"
#include "common/MessageCapture.h"
#include "common/NestedMarkup.h"
#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/EngineMarkup.h"
#include "foundation/FileLimits.h"
#include "foundation/ImageUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/ServedFile.h"
#include "foundation/UnsavedFiles.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQByteArrayNetworkReply.h"
#include "foundation/WQQFileNetworkReply.h"
#include "foundation/WQQWebView.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkReply>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using Velbin::Utils::WQNetworkAccessManager;
using Velbin::Utils::WQQByteArrayNetworkReply;
using Velbin::Utils::WQQFileNetworkReply;
using Velbin::Utils::WQQWebView;
using namespace WebTestSupport;

namespace {
// The system's DejaVu fonts: tests that need real font bytes skip when these files are absent.
const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const DEJAVU_MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
// The switch text that turns developer mode on (hidden switch 0).
const char* const DEVELOPER_SWITCH_TEXT = "open-the-inspector";

// A reply's whole answer, read once it has finished; an invalid result when it never ends.
struct Answer
{
    // Stays false when the wait ran out before the reply finished.
    bool finished = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray bytes;
};

// Sends a GET and waits up to LOAD_TIMEOUT_MS for its end. The reply is deleted on return by the
// unique_ptr, after its error and bytes are copied.
Answer fetch(QNetworkAccessManager& manager, const QUrl& url)
{
    Answer answer;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    SignalWaiter finished(reply.get(), &QNetworkReply::finished);
    // isFinished covers a reply that had already ended inside get, before the waiter was
    // connected.
    answer.finished = reply->isFinished() || finished.wait(LOAD_TIMEOUT_MS);
    answer.error = reply->error();
    answer.bytes = reply->readAll();
    return answer;
}

// The request of the verb, with data for those that carry some.
QNetworkReply* sent(
    QNetworkAccessManager& manager, const QNetworkRequest& request, const QByteArray& verb)
{
    // The body sent with PUT and POST.
    const QByteArray data("theirs");
    if (verb == "PUT")
        return manager.put(request, data);
    if (verb == "POST")
        return manager.post(request, data);
    if (verb == "DELETE")
        return manager.deleteResource(request);
    // Any other verb, such as MOVE, goes out as a custom request.
    return manager.sendCustomRequest(request, verb);
}

QImage image(int width, int height, Qt::GlobalColor color)
{
    // A plain fill of one colour, so tests can compare a pixel against that colour exactly.
    QImage result(width, height, QImage::Format_RGB32);
    result.fill(color);
    return result;
}

// Encodes the picture into memory in the named format ("PNG", "JPEG"), so its bytes can be written
// under any file name.
QByteArray encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// Writes the low size bytes of value, most significant first. For example, value 1 with size 4
// gives 00 00 00 01, and value 0x0102 with size 2 gives 01 02.
QByteArray bigEndian(quint32 value, int size)
{
    QByteArray bytes;
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xFF);
    return bytes;
}

// The TrueType font as a WOFF 1.0 font, its tables stored as they are (uncompressed); empty for
// no font.
QByteArray woffOf(const QByteArray& sfnt)
{
    // An sfnt offset table is 12 bytes long; anything shorter yields an empty result.
    if (sfnt.size() < 12)
        return QByteArray();
    const auto number = [&sfnt](int at) {
        return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(sfnt.constData() + at));
    };
    // The table count is the 16-bit number at offset 4 of the sfnt header.
    const int tables
        = qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(sfnt.constData() + 4));
    // The WOFF header is 44 bytes and each directory entry is 20, so table data starts after them.
    // For example, 15 tables give 44 + 300 = 344.
    const int dataStart = 44 + 20 * tables;
    QByteArray directory;
    QByteArray data;
    // The total sfnt size starts as the sfnt header plus its 16-byte table records, and grows by
    // each table padded to 4 bytes.
    quint32 sfntSize = 12 + 16 * quint32(tables);
    for (int i = 0; i < tables; ++i) {
        // Each sfnt table record holds a tag at 0, a checksum at 4, an offset at 8 and a length at
        // 12.
        const int entry = 12 + 16 * i;
        const quint32 offset = number(entry + 8);
        const quint32 length = number(entry + 12);
        // A WOFF directory entry holds the tag, the offset within the WOFF file, the stored
        // length, the original length (the same, since nothing is compressed) and the checksum.
        directory += sfnt.mid(entry, 4) + bigEndian(quint32(dataStart + data.size()), 4)
            + bigEndian(length, 4) + bigEndian(length, 4) + bigEndian(number(entry + 4), 4);
        data += sfnt.mid(int(offset), int(length));
        // Each table's data is padded to a 4-byte boundary, so the next table's offset stays
        // aligned.
        while (data.size() % 4)
            data += '\0';
        // (length + 3) & ~3 rounds up to a multiple of 4: 13 becomes 16, and 16 stays 16.
        sfntSize += (length + 3) & ~quint32(3);
    }
    // The header fields are the signature, the flavour (the sfnt's first four bytes), the total
    // length, the table count, a reserved 0, the total sfnt size and version 1.0. Twenty zero
    // bytes follow for the metadata and private block fields. These sum to the 44 bytes counted in
    // dataStart.
    return "wOFF" + sfnt.left(4) + bigEndian(quint32(dataStart + data.size()), 4)
        + bigEndian(quint32(tables), 2) + bigEndian(0, 2) + bigEndian(sfntSize, 4) + bigEndian(1, 2)
        + bigEndian(0, 2) + QByteArray(20, '\0') + directory + data;
}

// Names requests by file name for local files, by whole URL otherwise.
QString requestName(const QUrl& url)
{
    // Short names let loadOptions_data list local files by file name, while qrc resources are
    // named by their whole URL.
    return url.isLocalFile() ? url.fileName() : url.toString();
}
} // namespace

class NetworkAccessManagerTest : public QObject
{
    Q_OBJECT

private:
    // Replaced in each init; destroying it removes the previous test's files.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    // A page that asks for one of everything a book page may use.
    void writeBookPage()
    {
        // Without DejaVu, the page still asks for font.ttf, but the file holds text that is not a
        // font.
        const QByteArray font = readFile(QString::fromLatin1(DEJAVU));
        QVERIFY(writeFile(path("font.ttf"), font.isEmpty() ? QByteArray("not a font") : font));
        QVERIFY(writeFile(path("style.css"), "p { color: rgb(4, 5, 6); }\n"));
        QVERIFY(image(8, 8, Qt::red).save(path("pic.png")));
        // The page asks for a local stylesheet, an embedded stylesheet and script, a font through
        // @font-face, a local picture and a picture that does not exist.
        QVERIFY(writeFile(path("page.html"),
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/>"
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"qrc:/webtest/res.css\"/>"
            "<script type=\"text/javascript\" src=\"qrc:/webtest/res.js\"></script>"
            "<style>@font-face { font-family: 'BookFace'; src: url(font.ttf); }"
            " p { font-family: 'BookFace'; }</style>"
            "</head><body><p>Text</p>"
            "<img src=\"pic.png\"/><img src=\"missing.png\"/></body></html>"));
    }

    // Writes both developer-mode keys. Tests call this before making a manager, and the warning it
    // causes is checked right after construction.
    void turnOnDeveloperMode(const QString& resourceRoot)
    {
        QSettings settings;
        settings.setValue("settings/webinspector", DEVELOPER_SWITCH_TEXT);
        settings.setValue("settings/resrootpath", resourceRoot);
    }

private slots:
    void init()
    {
        // Clears the settings, so developer-mode keys from an earlier test do not carry over.
        QSettings().clear();
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        // The test's folder stands for the open book: pages reach local files only there.
        WQNetworkAccessManager::setBookFolder(m_dir->path());
    }

    // Leaves no book folder pointing at the temporary folder that is about to be removed.
    void cleanup() { WQNetworkAccessManager::setBookFolder(QString()); }

    void loadOptions_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<bool>("resourcesLoaded");
        QTest::addColumn<bool>("stylesheetLoaded");
        // missing.png is refused under every option, because a missing file is never served.
        const QStringList outside = { "missing.png" };
        const QStringList media
            = { "qrc:/webtest/res.css", "qrc:/webtest/res.js", "pic.png", "font.ttf" };
        QTest::newRow("0: local resources") << 0 << outside << true << true;
        // Option 1 refuses embedded resources, pictures and fonts, but still loads the local
        // stylesheet.
        QTest::newRow("1: HTML and CSS") << 1 << outside + media << false << true;
        QTest::newRow("2: HTML only")
            << 2 << outside + media + QStringList { "style.css" } << false << false;
        // The page itself is the program's to hand over: what it names is all refused.
        const QStringList everything = outside + media + QStringList { "style.css" };
        QTest::newRow("3: nothing") << 3 << everything << false << false;
        // Options above 3 behave like 3 and refuse everything the page names.
        QTest::newRow("7: nothing") << 7 << everything << false << false;
    }

    void loadOptions()
    {
        QFETCH(int, option);
        QFETCH(QStringList, refused);
        QFETCH(bool, resourcesLoaded);
        QFETCH(bool, stylesheetLoaded);
        writeBookPage();
        WQQWebView view(nullptr, option);
        // The view makes its own manager with the given option; the cast checks that it is a
        // WQNetworkAccessManager.
        auto* manager = qobject_cast<WQNetworkAccessManager*>(view.networkAccessManager());
        QVERIFY(manager);
        QSet<QString> rejected;
        QStringList images;
        connect(manager, &WQNetworkAccessManager::requestRejected, this,
            [&](const QUrl& url) { rejected << requestName(url); });
        connect(manager, &WQNetworkAccessManager::addImage, this,
            [&](const QString& image) { images << image; });

        QVERIFY(loadAndWait(view, QUrl::fromLocalFile(path("page.html"))));
        // Web fonts may be asked for once layout needs them, after the load has ended.
        const QSet<QString> expected(refused.begin(), refused.end());
        // The wait's result is ignored: a shortfall shows in the comparison below, with the
        // refused names printed.
        SignalWaiter::waitUntil([&] { return rejected.size() >= expected.size(); }, 5000);
        // What was queued beside them is delivered, so that a refusal too many shows.
        QCoreApplication::processEvents();
        // Sorted copies make the check independent of the order of refusal.
        QStringList actualList = rejected.values();
        QStringList expectedList = expected.values();
        actualList.sort();
        expectedList.sort();
        QVERIFY2(actualList == expectedList, qPrintable("refused: " + actualList.join(", ")));

        // A refused image is still reported; a missing one is not.
        const QStringList reported = { path("pic.png") };
        // addImage is emitted for pic.png with its full path under every option, including those
        // that refuse it.
        QCOMPARE(images, reported);
        // For options 3 and above, only the refusals and images are checked.
        if (option >= 3)
            return;
        // The expected colours imply that res.css colours the body rgb(1, 2, 3) and res.js sets
        // window.resourceScriptRan. Without them the body keeps black.
        QCOMPARE(evaluate(view, "window.resourceScriptRan === true").toBool(), resourcesLoaded);
        QCOMPARE(evaluate(view, "getComputedStyle(document.body).color").toString(),
            resourcesLoaded ? QStringLiteral("rgb(1, 2, 3)") : QStringLiteral("rgb(0, 0, 0)"));
        // style.css colours the paragraph rgb(4, 5, 6). Without it the paragraph inherits the body
        // colour, which depends on res.css.
        QCOMPARE(evaluate(view, "getComputedStyle(document.querySelector('p')).color").toString(),
            stylesheetLoaded ? QStringLiteral("rgb(4, 5, 6)")
                             : (resourcesLoaded ? QStringLiteral("rgb(1, 2, 3)")
                                                : QStringLiteral("rgb(0, 0, 0)")));
    }

    void onlyLocalRequestsArePermitted_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("permitted");
        QTest::newRow("embedded resource") << "qrc:/webtest/res.js" << true;
        QTest::newRow("existing file") << "style.css" << true;
        QTest::newRow("missing file") << "missing.html" << false;
        QTest::newRow("file outside the book") << "outside" << false;
        QTest::newRow("link out of the book") << "link.html" << false;
        // "." becomes the book folder itself, which is refused because it is a folder.
        QTest::newRow("folder") << "." << false;
        QTest::newRow("web address") << "http://127.0.0.1:9/remote.png" << false;
        QTest::newRow("secure web address") << "https://127.0.0.1:9/a.css" << false;
        QTest::newRow("file transfer") << "ftp://127.0.0.1:9/a.css" << false;
    }

    // Web engines never pass some of these on from a local page; the manager refuses them
    // all the same.
    void onlyLocalRequestsArePermitted()
    {
        QFETCH(QString, url);
        QFETCH(bool, permitted);
        writeBookPage();
        QTemporaryDir elsewhere;
        const QString secret = elsewhere.filePath("secret.html");
        QVERIFY(writeFile(secret, "<p>secret</p>"));
        QVERIFY(QFile::link(secret, path("link.html")));
        // "outside" points at a file in another temporary folder. A URL with a colon is taken as
        // written, and any other name is a file in the book folder.
        const QUrl requested = url == "outside" ? QUrl::fromLocalFile(secret)
            : url.contains(':')                 ? QUrl(url)
                                                : QUrl::fromLocalFile(m_dir->filePath(url));
        // Option 0 permits local resources, so only where the file is decides.
        WQNetworkAccessManager manager(0);
        QSignalSpy rejected(&manager, &WQNetworkAccessManager::requestRejected);
        LogCapture log;
        const Answer answer = fetch(manager, requested);
        QVERIFY(answer.finished);
        QCOMPARE(answer.error == QNetworkReply::NoError, permitted);
        QCOMPARE(rejected.count(), permitted ? 0 : 1);
        // Every request is logged at DEBUG as "Requesting " followed by its URL, whatever the
        // outcome.
        QVERIFY(log.contains("DEBUG", "Requesting " + requested.toString()));
        if (permitted) {
            QVERIFY(!answer.bytes.isEmpty());
        } else {
            // The rejection signal carries the URL exactly as it was requested.
            QCOMPARE(rejected.at(0).at(0).toUrl(), requested);
            QVERIFY(answer.bytes.isEmpty());
            QVERIFY(log.contains("DEBUG", "Rejecting" + requested.toString()));
        }
    }

    // A refused request ends once, with one error, also when the engine aborts it before
    // that; the toolkit then has nothing to complain about.
    void aRefusedRequestEndsOnce_data()
    {
        QTest::addColumn<bool>("abortAtOnce");
        QTest::newRow("left to end") << false;
        QTest::newRow("aborted at once") << true;
    }

    void aRefusedRequestEndsOnce()
    {
        QFETCH(bool, abortAtOnce);
        MessageCapture messages;
        WQNetworkAccessManager manager(0);
        // missing.png does not exist, so the request is refused.
        std::unique_ptr<QNetworkReply> reply(
            manager.get(QNetworkRequest(QUrl::fromLocalFile(path("missing.png")))));
        QSignalSpy errors(reply.get(), &QNetworkReply::errorOccurred);
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // Aborted right after get, before the refusal has ended the reply.
        if (abortAtOnce)
            reply->abort();
        // count() == 1 covers a reply that already finished before the spy could wait.
        QVERIFY(finished.count() == 1 || finished.wait(LOAD_TIMEOUT_MS));
        // A second end would be queued behind the first.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(errors.count(), 1);
        QVERIFY(reply->isFinished());
        // After an abort the error is OperationCanceledError, not the refusal's
        // ContentAccessDenied.
        QCOMPARE(reply->error(),
            abortAtOnce ? QNetworkReply::OperationCanceledError
                        : QNetworkReply::ContentAccessDenied);
        QCOMPARE(reply->url(), QUrl::fromLocalFile(path("missing.png")));
        QVERIFY(reply->readAll().isEmpty());

        // A page with refused and cancelled resources alike.
        writeBookPage();
        {
            // Option 2 refuses almost everything the page asks for. Replacing the document cancels
            // whatever is still loading, and the view is destroyed before the warnings are read.
            WQQWebView view(nullptr, 2);
            QVERIFY(loadAndWait(view, QUrl::fromLocalFile(path("page.html"))));
            view.setDocument(EngineMarkup::empty());
        }
        // Any toolkit warning with this text means some reply was ended more than once.
        const QStringList complaints = messages.warnings().filter("must only be called once");
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join('\n')));
    }

    void loadOptionTakesEffectForTheNextRequest()
    {
        writeBookPage();
        // Made with option 3 and switched to 2 before the load, so the page's text shows and its
        // stylesheet loads.
        WQQWebView view(nullptr, 3);
        QSignalSpy rejected(view.networkAccessManager(), SIGNAL(requestRejected(QUrl)));
        view.setLoadOptions(2);
        QVERIFY(loadAndWait(view, QUrl::fromLocalFile(path("page.html"))));
        QCOMPARE(evaluate(view, "document.querySelector('p').textContent").toString(),
            QStringLiteral("Text"));
        QVERIFY(!rejected.isEmpty());
        // The page itself is never among the refused requests, only what it names.
        for (const QList<QVariant>& arguments : rejected)
            QVERIFY(arguments.at(0).toUrl().fileName() != QStringLiteral("page.html"));
    }

    void aGivenManagerKeepsItsOwnOption()
    {
        WQNetworkAccessManager own(3);
        {
            // The view is given a manager with option 3 while asked for option 0; the checks below
            // show the view uses the given manager.
            WQQWebView view(nullptr, 0, &own);
            QCOMPARE(view.networkAccessManager(), &own);
            QCOMPARE(view.page()->networkAccessManager(), &own);
            // A view built on a given manager accepts no drops.
            QVERIFY(!view.acceptDrops());
            // setLoadOptions is passed on to the given manager: 3 becomes 0.
            view.setLoadOptions(0);
            QCOMPARE(own.loadOptions(), 0);
        }
        // The view leaves a manager it was given alone.
        QCOMPARE(own.loadOptions(), 0);
        // A plain QNetworkAccessManager has no load options; setLoadOptions still keeps it as the
        // page's manager.
        QNetworkAccessManager plain;
        WQQWebView view(nullptr, 1, &plain);
        view.setLoadOptions(2);
        QCOMPARE(view.page()->networkAccessManager(), &plain);
    }

    void fontsArriveUnderAFreshFamilyName()
    {
        const QByteArray original = readFile(QString::fromLatin1(DEJAVU));
        if (original.isEmpty())
            QSKIP("DejaVu Sans is not installed");
        // The file name has a space, so the request goes through an encoded URL path.
        QVERIFY(writeFile(path("Book Font.ttf"), original));
        WQNetworkAccessManager manager(0);
        LogCapture log;
        const QUrl url = QUrl::fromLocalFile(path("Book Font.ttf"));
        const Answer first = fetch(manager, url);
        // The same file fetched twice gets two different family names, neither of them the
        // original.
        const Answer second = fetch(manager, url);
        QVERIFY(first.finished && second.finished);
        // QRawFont reads the family name from the served bytes, at 12 pixels.
        const QString firstFamily = QRawFont(first.bytes, 12).familyName();
        const QString secondFamily = QRawFont(second.bytes, 12).familyName();
        QVERIFY(!firstFamily.isEmpty());
        QVERIFY(firstFamily != secondFamily);
        QVERIFY(firstFamily != QRawFont(original, 12).familyName());
        QVERIFY(log.contains("DEBUG", "Requested url is a font file. So renaming the font"));
        QVERIFY(log.contains("DEBUG", "Successfully renamed font to " + firstFamily));
        QVERIFY(log.contains("DEBUG", "Successfully renamed font to " + secondFamily));
    }

    void aPageLoadsItsFontRenamed()
    {
        writeBookPage();
        // Without DejaVu, writeBookPage writes the 10-byte "not a font", which this size check
        // detects.
        if (QFileInfo(path("font.ttf")).size() < 100)
            QSKIP("DejaVu Sans is not installed");
        LogCapture log;
        WQQWebView view(nullptr, 0);
        view.resize(400, 300);
        QVERIFY(loadAndWait(view, QUrl::fromLocalFile(path("page.html"))));
        // The font is asked for when layout needs it, which can be after the load has ended, hence
        // the bounded wait.
        QVERIFY(SignalWaiter::waitUntil(
            [&] {
                return !log.messages("DEBUG").filter("Successfully renamed font to ").isEmpty();
            },
            5000));
    }

    void fontFailures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("error");
        // 400 bytes of 'x' under a .ttf name: renaming fails, and the request ends with an error.
        QTest::newRow("not a font") << "junk.ttf"
                                    << "Unable to rename the font to ";
        QTest::newRow("missing embedded font") << "qrc:/webtest/missing.otf"
                                               << "Opening the font file for renaming failed";
    }

    void fontFailures()
    {
        QFETCH(QString, url);
        QFETCH(QString, error);
        // Written for every row, though only the first row requests it.
        QVERIFY(writeFile(path("junk.ttf"), QByteArray(400, 'x')));
        const QUrl requested = url.startsWith("qrc:") ? QUrl(url) : QUrl::fromLocalFile(path(url));
        WQNetworkAccessManager manager(0);
        LogCapture log;
        const Answer answer = fetch(manager, requested);
        QVERIFY(answer.finished);
        QVERIFY(answer.error != QNetworkReply::NoError);
        QVERIFY(answer.bytes.isEmpty());
        QVERIFY(!log.messages("ERROR").filter(error).isEmpty());
    }

    void imagesOfTheBookAreServedFromTheirThumbnails()
    {
        QVERIFY(QDir(m_dir->path()).mkpath("book/images"));
        const QString imagePath = path("book/images/page 1.png");
        QVERIFY(image(2000, 1000, Qt::red).save(imagePath));
        // From a 2000 × 1000 picture, writeThumbnail makes the 1000 × 500 thumbnail checked below.
        QVERIFY(Velbin::ImageUtils::writeThumbnail(image(2000, 1000, Qt::red), imagePath));
        // Narrows the book folder to "book", so the images folder lies inside it.
        WQNetworkAccessManager::setBookFolder(path("book"));
        WQNetworkAccessManager manager(0);

        const Answer first = fetch(manager, QUrl::fromLocalFile(imagePath));
        QVERIFY(first.finished);
        QCOMPARE(QImage::fromData(first.bytes).size(), QSize(1000, 500));

        // The thumbnail on disk is served even after the image itself has changed, while it
        // is no larger than the program would make of it.
        QVERIFY(image(2400, 1200, Qt::blue).save(imagePath));
        const Answer second = fetch(manager, QUrl::fromLocalFile(imagePath));
        const QImage again = QImage::fromData(second.bytes);
        QCOMPARE(again.size(), QSize(1000, 500));
        QCOMPARE(again.pixelColor(10, 10), QColor(Qt::red));

        // A page shows the thumbnail in place of the image.
        QVERIFY(writeFile(path("book/page.html"),
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><img id=\"i\" "
            "src=\"images/page%201.png\"/></body></html>"));
        WQQWebView view(nullptr, 0);
        QVERIFY(loadAndWait(view, QUrl::fromLocalFile(path("book/page.html"))));
        // A naturalWidth of 1000 shows that the page received the thumbnail, not the 2000-pixel
        // picture.
        QCOMPARE(evaluate(view, "document.getElementById('i').naturalWidth").toInt(), 1000);
    }

    void aThumbnailFileStandsForItsPictureOnlyWhenItFits_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QByteArray>("thumbnail");
        // The size served; invalid when nothing is.
        QTest::addColumn<QSize>("served");
        const QByteArray picture = encoded(image(2000, 1000, Qt::red), "PNG");
        QTest::newRow("as the program makes it")
            << picture << encoded(image(1000, 500, Qt::green), "PNG") << QSize(1000, 500);
        QTest::newRow("smaller") << picture << encoded(image(400, 200, Qt::green), "PNG")
                                 << QSize(400, 200);
        // One pixel wider than the program's 1000 × 500 thumbnail: the picture's own 2000 × 1000
        // bytes are served instead.
        QTest::newRow("larger than the program makes")
            << picture << encoded(image(1001, 500, Qt::green), "PNG") << QSize(2000, 1000);
        // JPEG bytes under the thumbnail's .png name are passed over for the picture.
        QTest::newRow("in another format than its name's")
            << picture << encoded(image(1000, 500, Qt::green), "JPEG") << QSize(2000, 1000);
        // A 20000 × 20000 thumbnail is too large to take, so the picture is served.
        QTest::newRow("beyond the bound")
            << picture << blankPng(QSize(20000, 20000)) << QSize(2000, 1000);
        // A 10000 × 5001 picture is beyond the bound, so nothing is served, though its thumbnail
        // would fit.
        QTest::newRow("of a picture beyond the bound")
            << blankPng(QSize(10000, 5001)) << encoded(image(1000, 500, Qt::green), "PNG")
            << QSize();
    }

    // A thumbnail file a book carries stands for its picture, where a page shows it and where
    // a view's thumbnail is read, only as what the program would have made of that picture;
    // else the picture is served by its own bytes, or not at all.
    void aThumbnailFileStandsForItsPictureOnlyWhenItFits()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QByteArray, thumbnail);
        QFETCH(QSize, served);
        const QString imagePath = path("book/art.png");
        QVERIFY(writeFile(imagePath, picture));
        // Written under the same name the manager looks up for the picture's thumbnail.
        QVERIFY(writeFile(QFileUtils::getThumbFileName(imagePath), thumbnail));
        WQNetworkAccessManager::setBookFolder(path("book"));
        WQNetworkAccessManager manager(0);
        const Answer answer = fetch(manager, QUrl::fromLocalFile(imagePath));
        QVERIFY(answer.finished);
        if (served.isValid())
            QCOMPARE(QImage::fromData(answer.bytes).size(), served);
        else
            QVERIFY(answer.bytes.isEmpty());
        // upToDateThumbnail finds a thumbnail only in rows where a thumbnail (at most 1000 wide)
        // was served. A 2000-wide or invalid result means there is none.
        const bool fits = served.isValid() && served.width() <= 1000;
        QCOMPARE(Velbin::ImageUtils::upToDateThumbnail(imagePath).isEmpty(), !fits);
    }

    // Serving a picture of the book writes nothing into the book and decodes nothing: without
    // a thumbnail the picture is served as it is; a thumbnail the book holds outside its
    // folder until its save is served while it is not older than its picture, and, while it
    // is being made, nothing is (the view is shown the page again once it is made).
    void picturesWithoutAThumbnailFileInTheBook_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QSize>("served");
        QTest::newRow("none") << QString() << QSize(1600, 800);
        QTest::newRow("held, being made") << "being made" << QSize();
        QTest::newRow("held and made") << "made" << QSize(1000, 500);
        QTest::newRow("held, older than the picture") << "older" << QSize(1600, 800);
    }

    void picturesWithoutAThumbnailFileInTheBook()
    {
        QFETCH(QString, held);
        QFETCH(QSize, served);
        QVERIFY(QDir(m_dir->path()).mkpath("book/images"));
        QVERIFY(QDir(m_dir->path()).mkpath("outside"));
        const QString imagePath = path("book/images/art.jpg");
        QVERIFY(image(1600, 800, Qt::red).save(imagePath));
        const QString heldFile = path("outside/1-art_thumb.jpg");
        // Maps the thumbnail's name in the book to a file in "outside". It is released right after
        // the fetch, so the mapping does not reach other tests.
        if (!held.isEmpty())
            UnsavedFiles::hold(QFileUtils::getThumbFileName(imagePath), heldFile);
        // "made" and "older" write the held thumbnail; "being made" leaves it absent.
        if (held == "made" || held == "older")
            QVERIFY(image(1000, 500, Qt::green).save(heldFile));
        if (held == "older") {
            QFile picture(imagePath);
            QVERIFY(picture.open(QIODevice::ReadWrite));
            // Moving the picture's time 60 s ahead makes the held thumbnail older than it, so the
            // picture is served at 1600 × 800.
            QVERIFY(picture.setFileTime(
                QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        }
        WQNetworkAccessManager::setBookFolder(path("book"));
        WQNetworkAccessManager manager(0);
        const Answer answer = fetch(manager, QUrl::fromLocalFile(imagePath));
        UnsavedFiles::release(QFileUtils::getThumbFileName(imagePath));
        QVERIFY(answer.finished);
        QCOMPARE(answer.error == QNetworkReply::NoError, served.isValid());
        if (served.isValid())
            QCOMPARE(QImage::fromData(answer.bytes).size(), served);
        else
            QVERIFY(answer.bytes.isEmpty());
        // Only the picture is in its folder afterwards: serving wrote no thumbnail into the book.
        QCOMPARE(QDir(path("book/images")).entryList(QDir::Files), QStringList { "art.jpg" });
    }

    void imagesOutsideTheBookAreRefused_data()
    {
        QTest::addColumn<QString>("bookFolder");
        // With no book folder set, no image anywhere is served.
        QTest::newRow("no open book") << QString();
        QTest::newRow("another folder") << "book";
    }

    void imagesOutsideTheBookAreRefused()
    {
        QFETCH(QString, bookFolder);
        QVERIFY(QDir(m_dir->path()).mkpath("book"));
        QVERIFY(QDir(m_dir->path()).mkpath("elsewhere"));
        WQNetworkAccessManager::setBookFolder(bookFolder.isEmpty() ? QString() : path(bookFolder));
        const QString imagePath = path("elsewhere/art.png");
        QVERIFY(image(1500, 1500, Qt::red).save(imagePath));
        WQNetworkAccessManager manager(0);
        QSignalSpy images(&manager, &WQNetworkAccessManager::addImage);
        QSignalSpy rejected(&manager, &WQNetworkAccessManager::requestRejected);
        const Answer answer = fetch(manager, QUrl::fromLocalFile(imagePath));
        QVERIFY(answer.finished);
        QVERIFY(answer.error != QNetworkReply::NoError);
        QVERIFY(answer.bytes.isEmpty());
        QCOMPARE(rejected.count(), 1);
        // No thumbnail is written beside a refused image.
        QVERIFY(!QFileInfo::exists(path("elsewhere/art_thumb.png")));
        // Unlike a picture inside the book, which is reported even when refused, an image outside
        // the book is not reported.
        QCOMPARE(images.count(), 0);
    }

    // A thumbnail name that is a link out of the book is neither read nor written through:
    // the image is served as it is.
    void thumbnailLinksOutOfTheBookAreNotFollowed_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("to a file elsewhere") << true;
        QTest::newRow("to nothing yet") << false;
    }

    void thumbnailLinksOutOfTheBookAreNotFollowed()
    {
        QFETCH(bool, targetExists);
        QVERIFY(QDir(m_dir->path()).mkpath("book"));
        QVERIFY(QDir(m_dir->path()).mkpath("elsewhere"));
        const QString secret = path("elsewhere/secret.png");
        if (targetExists)
            QVERIFY(image(10, 10, Qt::blue).save(secret));
        // The thumbnail name in the book is a link to a file outside it. In the second row that
        // file does not exist yet.
        QVERIFY(QFile::link(secret, path("book/art_thumb.png")));
        QVERIFY(image(1500, 1500, Qt::red).save(path("book/art.png")));
        WQNetworkAccessManager::setBookFolder(path("book"));
        WQNetworkAccessManager manager(0);
        const Answer answer = fetch(manager, QUrl::fromLocalFile(path("book/art.png")));
        QVERIFY(answer.finished);
        // The 1500 × 1500 picture itself is served, not the 10 × 10 file behind the link.
        QCOMPARE(QImage::fromData(answer.bytes).size(), QSize(1500, 1500));
        // A missing target is not created through the link, and an existing one keeps its 10 × 10
        // size.
        QCOMPARE(QFileInfo::exists(secret), targetExists);
        if (targetExists)
            QCOMPARE(QImage(secret).size(), QSize(10, 10));
    }

    // A picture whose thumbnail is no file is served as it is.
    void aPictureWithoutAThumbnailIsServedAsItIs()
    {
        WQNetworkAccessManager::setBookFolder(m_dir->path());
        QVERIFY(image(1500, 1500, Qt::red).save(path("art.png")));
        // A folder stands where the thumbnail would go.
        QVERIFY(QDir(m_dir->path()).mkpath("art_thumb.png"));
        WQNetworkAccessManager manager(0);
        LogCapture log;
        const Answer answer = fetch(manager, QUrl::fromLocalFile(path("art.png")));
        QVERIFY(answer.finished);
        QCOMPARE(answer.error, QNetworkReply::NoError);
        // The reply holds the picture's own bytes unchanged.
        QCOMPARE(answer.bytes, readFile(path("art.png")));
        QVERIFY(log.contains(
            "INFO", "No thumbnail of " + path("art.png") + "; the image is served as it is"));
    }

    // A file whose bytes are a drawing is never served, whatever its name: the engine would
    // hand it to whichever of the toolkit's readers its bytes suit (an SVG drawing's reader
    // draws what the drawing names). Each is refused with the reason before anything reads
    // it; nothing it names is reached, and no thumbnail is made of it.
    void servesNoPictureItDoesNotRead()
    {
        SECLUDED_FOLDER_REQUIRED();
        QVERIFY(QDir(m_dir->path()).mkpath("elsewhere"));
        const QString secret = path("elsewhere/secret.png");
        QVERIFY(image(40, 40, Qt::magenta).save(secret));
        // Any event recorded for the watched folder or file fails the check at the end.
        AccessWatch watch;
        QVERIFY(watch.watch(path("elsewhere")));
        QVERIFY(watch.watch(secret));
        HostileMarkup hostile(secret);
        // Writes HostileMarkup's pictures into book/images and returns their paths; each names the
        // file in "elsewhere".
        const QStringList pictures = hostile.writePictures(path("book/images"));
        QVERIFY(!pictures.isEmpty());
        WQNetworkAccessManager::setBookFolder(path("book"));
        WQNetworkAccessManager manager(0);
        QSignalSpy rejected(&manager, &WQNetworkAccessManager::requestRejected);
        LogCapture log;

        for (const QString& picture : pictures) {
            const Answer answer = fetch(manager, QUrl::fromLocalFile(picture));
            QVERIFY(answer.finished);
            QVERIFY2(answer.error != QNetworkReply::NoError, qPrintable(picture));
            QVERIFY(answer.bytes.isEmpty());
            // No thumbnail is made beside any refused picture.
            QVERIFY(!QFileInfo::exists(QFileUtils::getThumbFileName(picture)));
        }
        // Each picture is refused exactly once.
        QCOMPARE(rejected.count(), pictures.size());
        QVERIFY(!log.messages("WARN").filter("it is an SVG drawing").isEmpty());
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        // Neither a connection nor a pipe opening may be counted while the pictures are requested.
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.pipeOpens(), 0);
    }

    // A thumbnail is a file of the book like any other: one that is no picture the program
    // reads is passed over, and the picture itself is served.
    void aThumbnailThatIsNoPictureIsPassedOver()
    {
        SECLUDED_FOLDER_REQUIRED();
        QVERIFY(QDir(m_dir->path()).mkpath("elsewhere"));
        const QString secret = path("elsewhere/secret.png");
        QVERIFY(image(40, 40, Qt::magenta).save(secret));
        AccessWatch watch;
        QVERIFY(watch.watch(path("elsewhere")));
        HostileMarkup hostile(secret);
        QVERIFY(image(1500, 1500, Qt::red).save(path("art.png")));
        // The first of the hostile pictures is written under the thumbnail's name.
        QVERIFY(writeFile(path("art_thumb.png"), hostile.pictures().first().bytes));
        WQNetworkAccessManager::setBookFolder(m_dir->path());
        WQNetworkAccessManager manager(0);
        LogCapture log;
        const Answer answer = fetch(manager, QUrl::fromLocalFile(path("art.png")));
        QVERIFY(answer.finished);
        // The reply carries the picture's own bytes, as it would without a thumbnail.
        QCOMPARE(answer.bytes, readFile(path("art.png")));
        QVERIFY(!log.messages("WARN")
                     .filter("The thumbnail " + path("art_thumb.png") + " is not served")
                     .isEmpty());
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
    }

    // A page of the book that shows the hostile pictures, by their files and as backgrounds,
    // shows nothing of what they name and reaches none of it; nor does an inline SVG drawing,
    // which the engine draws itself and loads nothing for. Its own picture still shows.
    void aPageShowsNothingOfItsHostilePictures()
    {
        SECLUDED_FOLDER_REQUIRED();
        QVERIFY(QDir(m_dir->path()).mkpath("elsewhere"));
        const QString secret = path("elsewhere/secret.png");
        QVERIFY(image(40, 40, Qt::magenta).save(secret));
        AccessWatch watch;
        QVERIFY(watch.watch(path("elsewhere")));
        QVERIFY(watch.watch(secret));
        HostileMarkup hostile(secret);
        const QStringList pictures = hostile.writePictures(path("book/images"));
        QVERIFY(!pictures.isEmpty());
        QVERIFY(image(60, 60, Qt::green).save(path("book/images/own.png")));
        // The page's own picture comes first, then each hostile picture as an image and as a
        // background.
        QString body = "<img id=\"own\" src=\"images/own.png\"/>";
        for (const QString& picture : pictures) {
            const QString name = QFileInfo(picture).fileName();
            body += "<img src=\"images/" + name
                + "\"/><div style=\"width: 40px; height: 40px; "
                  "background-image: url(images/"
                + name + ")\"></div>";
        }
        // Drawings that name files and addresses; those that hold another picture inline hand
        // it to the toolkit's readers, which the program's application object guards.
        for (const HostileMarkup::Picture& drawing : hostile.pictures()) {
            // Only .svg drawings whose id does not start with "svg-inline" are embedded as data
            // URLs.
            if (drawing.name.endsWith(".svg") && !drawing.id.startsWith("svg-inline"))
                body += "<img src=\"data:image/svg+xml;base64,"
                    + QString::fromLatin1(drawing.bytes.toBase64()) + "\"/>";
        }
        QVERIFY(writeFile(path("book/page.html"),
            ("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>" + body + "</body></html>")
                .toUtf8()));
        WQNetworkAccessManager::setBookFolder(path("book"));
        WQQWebView view(nullptr, 0);
        view.resize(800, 4000);
        QVERIFY(loadAndWait(view, QUrl::fromLocalFile(path("book/page.html"))));
        QCOMPARE(evaluate(view, "document.getElementById('own').naturalWidth").toInt(), 60);
        // Drawn whole, every picture decoded.
        QImage shown(view.page()->mainFrame()->contentsSize(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        view.page()->mainFrame()->render(&painter);
        painter.end();
        // (30, 30) falls inside the 60 × 60 green picture placed first in the body.
        QCOMPARE(shown.pixelColor(30, 30), QColor(Qt::green));
        // Every fourth pixel in both directions is checked for magenta, the colour of the file in
        // "elsewhere": any such pixel means it was drawn.
        for (int y = 0; y < shown.height(); y += 4) {
            for (int x = 0; x < shown.width(); x += 4)
                QVERIFY(shown.pixelColor(x, y) != QColor(Qt::magenta));
        }
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.pipeOpens(), 0);
    }

    void servesTheBooksFilesByWhatTheyHold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<QString>("reason");
        const QByteArray svg("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" "
                             "width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\"/></svg>");
        // Empty when DejaVu Sans Mono is absent; the test skips that row.
        const QByteArray woff = woffOf(readFile(QString::fromLatin1(DEJAVU_MONO)));
        const QByteArray page = "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/"
                                "xhtml\"><body>"
            + svg.mid(svg.indexOf("<svg")) + "</body></html>";
        // The same page re-encoded in UTF-16LE, after a little-endian byte order mark.
        const QByteArray utf16Page
            = "\xFF\xFE" + NestedMarkup::withoutMark(QString::fromLatin1(page), "UTF-16LE");
        const QString drawing = QStringLiteral("it is an SVG drawing");
        const QString markup = QStringLiteral("it holds markup that is no page");
        QTest::newRow("WOFF font") << "font.woff" << woff << woff << QString();
        QTest::newRow("text under a picture's name")
            << "broken.png" << QByteArray("not an image at all")
            << QByteArray("not an image at all") << QString();
        QTest::newRow("data file")
            << "notes.dat" << QByteArray("some notes\n") << QByteArray("some notes\n") << QString();
        // No page is shown inside another, however it is written: the program hands the
        // engine a page itself, never by its address.
        const QString inPage = ServedFile::pageClause();
        QTest::newRow("page drawing inline") << "inline.xhtml" << page << QByteArray() << inPage;
        QTest::newRow("page in UTF-16") << "wide.xhtml" << utf16Page << QByteArray() << inPage;
        // One 4000-character entity used 70 times would expand to 280000 characters.
        QTest::newRow("page of entities") << "entities.xhtml"
                                          << "<!DOCTYPE html [<!ENTITY q \"" + QByteArray(4000, 'Q')
                + "\">]><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>"
                + QByteArray("&q;").repeated(70) + "</p></body></html>"
                                          << QByteArray() << inPage;
        QTest::newRow("page of HTML")
            << "plain.html" << QByteArray("<!DOCTYPE html><html><body><p>x</body>") << QByteArray()
            << inPage;
        QTest::newRow("drawing under a font's name")
            << "drawing.woff" << svg << QByteArray() << drawing;
        QTest::newRow("drawing under a data name")
            << "drawing.dat" << svg << QByteArray() << drawing;
        QTest::newRow("drawing under a page's name")
            << "drawing.html" << svg << QByteArray() << drawing;
        QTest::newRow("drawing in UTF-16 under a picture's name")
            << "drawing.png"
            << "\xFF\xFE" + NestedMarkup::withoutMark(QString::fromLatin1(svg), "UTF-16LE")
            << QByteArray() << drawing;
        QTest::newRow("compressed drawing under a font's name")
            << "drawing2.woff" << QByteArray("\x1F\x8B\x08\x00\x00\x00\x00\x00", 8) << QByteArray()
            << drawing;
        QTest::newRow("PDF under a stylesheet's name")
            << "document.css" << QByteArray("%PDF-1.4\n") << QByteArray() << "it is a PDF document";
        QTest::newRow("feed under a picture's name")
            << "feed.png" << QByteArray("<rss version=\"2.0\"><channel/></rss>") << QByteArray()
            << markup;
        QTest::newRow("transform under a stylesheet's name")
            << "transform.css"
            << QByteArray("<xsl:stylesheet xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
                          "version=\"1.0\"/>")
            << QByteArray() << markup;
    }

    // A file of the book is served as the kind its bytes make it (a picture, a font the
    // engine reads itself, a stylesheet), whatever its name; anything else (a page, a drawing,
    // a feed, a transform, any other markup) is refused, reported and logged with the reason.
    void servesTheBooksFilesByWhatTheyHold()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, served);
        QFETCH(QString, reason);
        // Skips only the WOFF row that is expected to be served, when its font could not be read.
        if (bytes.size() < 100 && name.endsWith(".woff") && reason.isEmpty())
            QSKIP("DejaVu Sans Mono is not installed");
        QVERIFY(writeFile(path("book/" + name), bytes));
        WQNetworkAccessManager::setBookFolder(path("book"));
        WQNetworkAccessManager manager(0);
        QSignalSpy rejected(&manager, &WQNetworkAccessManager::requestRejected);
        LogCapture log;
        const Answer answer = fetch(manager, QUrl::fromLocalFile(path("book/" + name)));
        QVERIFY(answer.finished);
        // A row is served exactly when it gives no reason, and refused otherwise.
        QCOMPARE(answer.error == QNetworkReply::NoError, reason.isEmpty());
        QCOMPARE(answer.bytes, served);
        QCOMPARE(rejected.count(), reason.isEmpty() ? 0 : 1);
        // The warning reads "Not serving <path> to a page: <reason>".
        if (!reason.isEmpty())
            QVERIFY2(!log.messages("WARN")
                          .filter("Not serving " + path("book/" + name) + " to a page: " + reason)
                          .isEmpty(),
                qPrintable(log.messages("WARN").join('\n')));
    }

    void aPageOnlyReadsTheBooksFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("verb");
        QTest::newRow("a page written over") << "page.html" << QByteArray("PUT");
        QTest::newRow("a stylesheet posted to") << "style.css" << QByteArray("POST");
        QTest::newRow("a picture deleted") << "pic.png" << QByteArray("DELETE");
        // MOVE goes through sendCustomRequest in sent.
        QTest::newRow("a font moved") << "font.ttf" << QByteArray("MOVE");
    }

    // A page asks for a file of the book only to read it: a request to write, post to, delete
    // or move one is refused, whatever the file, with nothing of it served or written.
    void aPageOnlyReadsTheBooksFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, verb);
        writeBookPage();
        // The file's bytes before the request, to show afterwards that nothing was written to it.
        const QByteArray before = readFile(path(name));
        WQNetworkAccessManager manager(0);
        QSignalSpy rejected(&manager, &WQNetworkAccessManager::requestRejected);
        LogCapture log;
        std::unique_ptr<QNetworkReply> reply(
            sent(manager, QNetworkRequest(QUrl::fromLocalFile(path(name))), verb));
        SignalWaiter finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(LOAD_TIMEOUT_MS));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(reply->readAll().isEmpty());
        QCOMPARE(rejected.count(), 1);
        QVERIFY(log.contains(
            "WARN", "Not serving " + path(name) + " to a page: a page only reads files"));
        QCOMPARE(readFile(path(name)), before);
    }

    void refusesFilesLargerThanTheirKindUnread_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("thumbnail");
        // 20 GiB, far beyond any limit, written as a sparse file.
        const qint64 huge = qint64(20) << 30;
        // The first 60 bytes of a real PNG: enough for the kind to be known from its head.
        const QByteArray png = encoded(image(200, 150, Qt::red), "PNG").left(60);
        const QByteArray css("p { color: red; }\n");
        QTest::newRow("picture without a thumbnail") << "art.png" << png << huge << false;
        // One byte over FileLimits::PICTURE_BYTES is already refused.
        QTest::newRow("picture a byte beyond the limit")
            << "art.png" << png << FileLimits::PICTURE_BYTES + 1 << false;
        // The picture is a real 60 × 40 file; the oversized file is its thumbnail.
        QTest::newRow("picture's thumbnail") << "art.png" << png << huge << true;
        QTest::newRow("stylesheet") << "style.css" << css << huge << false;
        QTest::newRow("stylesheet a byte beyond the limit")
            << "style.css" << css << FileLimits::FILE_BYTES + 1 << false;
        QTest::newRow("page") << "page.xhtml" << QByteArray("<html><body>") << huge << false;
        QTest::newRow("font renamed")
            << "font.ttf" << QByteArray("\x00\x01\x00\x00", 4) << huge << false;
        QTest::newRow("font as it is") << "font.woff" << QByteArray("wOFF") << huge << false;
    }

    // A file larger than any file of its kind can be (its first bytes written, the rest a hole
    // that takes no room on disk) is refused with the reason, not a byte more of it read: the
    // reply carries nothing. (Read whole, by the engine or the font's renaming, it would take
    // the program's memory and its thread.)
    void refusesFilesLargerThanTheirKindUnread()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(bool, thumbnail);
        QVERIFY(QDir(m_dir->path()).mkpath("book"));
        QString file = path("book/" + name);
        if (thumbnail) {
            QVERIFY(image(60, 40, Qt::green).save(file));
            // The request still names the picture; only the thumbnail is oversized.
            file = QFileUtils::getThumbFileName(file);
        }
        QVERIFY(writeSparseFile(file, head, size));
        WQNetworkAccessManager::setBookFolder(path("book"));
        WQNetworkAccessManager manager(0);
        QSignalSpy rejected(&manager, &WQNetworkAccessManager::requestRejected);
        LogCapture log;
        std::unique_ptr<QNetworkReply> reply(
            manager.get(QNetworkRequest(QUrl::fromLocalFile(path("book/" + name)))));
        QVERIFY(reply->isFinished()
            || SignalWaiter(reply.get(), &QNetworkReply::finished).wait(LOAD_TIMEOUT_MS));
        // The start of the reason; sizeText writes the size as the manager reports it.
        const QString reason = "it is too large (" + FileLimits::sizeText(size) + "); the program";
        if (thumbnail) {
            // Passed over for the picture itself.
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            QCOMPARE(QImage::fromData(reply->readAll()).size(), QSize(60, 40));
            QVERIFY(!log.messages("WARN")
                         .filter("The thumbnail " + file + " is not served: " + reason)
                         .isEmpty());
        } else {
            QVERIFY(reply->error() != QNetworkReply::NoError);
            // Nothing is buffered in the reply, not merely an error set.
            QCOMPARE(reply->bytesAvailable(), qint64(0));
            QCOMPARE(rejected.count(), 1);
            QVERIFY2(!log.messages("WARN")
                          .filter("Not serving " + file + " to a page: " + reason)
                          .isEmpty(),
                qPrintable(log.messages("WARN").join('\n')));
        }
        // Removed right away, so the sparse file does not stay in the folder.
        QVERIFY(QFile::remove(file));
    }

    // A page whose stylesheet and picture are far larger than any can be loads, and shows,
    // without them; its own picture shows. (The engine would read them whole, on the
    // application's thread: neither paint nor the author's commands would get through.)
    void aPageLoadsWithoutItsOversizedFiles()
    {
        const qint64 huge = qint64(20) << 30;
        QVERIFY(writeSparseFile(path("book/huge.css"), "p { color: red; }\n", huge));
        QVERIFY(writeSparseFile(
            path("book/huge.png"), encoded(image(200, 150, Qt::red), "PNG").left(60), huge));
        QVERIFY(image(60, 60, Qt::green).save(path("book/own.png")));
        QVERIFY(writeFile(path("book/page.html"),
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
            "<link rel=\"stylesheet\" href=\"huge.css\"/></head><body>"
            "<img id=\"own\" src=\"own.png\"/><img id=\"huge\" src=\"huge.png\"/>"
            "<p>Text</p></body></html>"));
        WQNetworkAccessManager::setBookFolder(path("book"));
        WQQWebView view(nullptr, 0);
        QSignalSpy rejected(view.networkAccessManager(), SIGNAL(requestRejected(QUrl)));
        // A reading of either whole fails at once.
        MemoryCeiling ceiling;
        QVERIFY(ceiling.isSet());
        QVERIFY(loadAndWait(view, QUrl::fromLocalFile(path("book/page.html"))));
        QCOMPARE(evaluate(view, "document.getElementById('own').naturalWidth").toInt(), 60);
        QCOMPARE(evaluate(view, "document.getElementById('huge').naturalWidth").toInt(), 0);
        // Both oversized files are refused: huge.css and huge.png.
        QCOMPARE(rejected.count(), 2);
    }

    // The engine reads all a reply has whenever it announces data: a file is read a part at a
    // time, on turns of the event loop of their own, so that the application's thread is never
    // held by one file; the parts make up the file.
    void servesAFileAPartAtATime()
    {
        // A picture by its first bytes and its header, the kind served so.
        QByteArray bytes(int(3 * WQQFileNetworkReply::PART_SIZE + 12345), Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7) % 251);
        const QByteArray header = blankPng(QSize(16, 16));
        // The PNG header at the start makes the file a picture by its bytes, though it is named
        // .dat.
        bytes.replace(0, header.size(), header);
        QVERIFY(writeFile(path("large.dat"), bytes));
        WQNetworkAccessManager manager(0);
        std::unique_ptr<QNetworkReply> reply(
            manager.get(QNetworkRequest(QUrl::fromLocalFile(path("large.dat")))));
        // The Content-Length header is the whole file's size as soon as the reply exists.
        QCOMPARE(
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), qint64(bytes.size()));
        QByteArray read;
        int announced = 0;
        qint64 largest = 0;
        // Each readyRead is one part. The largest amount available at any announcement shows that
        // at most one part is buffered.
        connect(reply.get(), &QNetworkReply::readyRead, this, [&] {
            ++announced;
            largest = qMax(largest, reply->bytesAvailable());
            read += reply->readAll();
        });
        QVERIFY(reply->isFinished()
            || SignalWaiter(reply.get(), &QNetworkReply::finished).wait(LOAD_TIMEOUT_MS));
        // Reads whatever is left after finished.
        read += reply->readAll();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(read == bytes);
        // Three full parts plus 12345 bytes give four announcements.
        QCOMPARE(announced, 4);
        QCOMPARE(largest, WQQFileNetworkReply::PART_SIZE);
    }

    // A page draws the book's own WOFF font: the engine reads it as it is (only TrueType and
    // OpenType fonts are renamed), as it would the same font as TrueType.
    void aPageDrawsItsWoffFont()
    {
        const QByteArray mono = readFile(QString::fromLatin1(DEJAVU_MONO));
        if (mono.isEmpty())
            QSKIP("DejaVu Sans Mono is not installed");
        QVERIFY(writeFile(path("mono.woff"), woffOf(mono)));
        QVERIFY(writeFile(path("mono.ttf"), mono));
        QString spans;
        // Three spans: the WOFF face, the TrueType face, and a missing face that falls back to
        // serif.
        for (const char* face : { "WoffFace", "TtfFace", "NoSuchFace" })
            spans += QStringLiteral("<p><span id=\"%1\" style=\"font-family: '%1', serif; "
                                    "font-size: 40px\">iiiiiiiiii</span></p>")
                         .arg(QLatin1String(face));
        QVERIFY(writeFile(path("fonts.html"),
            ("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><style>"
             "@font-face { font-family: 'WoffFace'; src: url(mono.woff); }"
             "@font-face { font-family: 'TtfFace'; src: url(mono.ttf); }</style></head><body>"
                + spans + "</body></html>")
                .toUtf8()));
        WQQWebView view(nullptr, 0);
        view.resize(1000, 600);
        QVERIFY(loadAndWait(view, QUrl::fromLocalFile(path("fonts.html"))));
        const auto width = [&view](const char* id) {
            return evaluate(view,
                QStringLiteral("document.getElementById('%1').offsetWidth").arg(QLatin1String(id)))
                .toInt();
        };
        // The narrow letters of the fallback, the wide ones of the monospaced font.
        QTRY_VERIFY_WITH_TIMEOUT(width("TtfFace") > width("NoSuchFace") + 50, LOAD_TIMEOUT_MS);
        // Equal widths show that the WOFF font is drawn like the same font as TrueType.
        QTRY_COMPARE_WITH_TIMEOUT(width("WoffFace"), width("TtfFace"), LOAD_TIMEOUT_MS);
    }

    void developerModeServesScriptsAndStylesFromDisk()
    {
        QVERIFY(QDir(m_dir->path()).mkpath("root/css"));
        QVERIFY(writeFile(path("root/css/wq.css"), "/* edited on disk */"));
        QVERIFY(writeFile(path("outside.css"), "/* outside */"));
        turnOnDeveloperMode(path("root"));
        LogCapture log;
        WQNetworkAccessManager manager(0);
        // A warning naming the folder on disk, logged at construction, announces developer mode.
        QVERIFY(!log.messages("WARN").filter(path("root")).isEmpty());

        // qrc:/css/css/wq.css is read from root/css/wq.css on disk.
        QCOMPARE(
            fetch(manager, QUrl("qrc:/css/css/wq.css")).bytes, QByteArray("/* edited on disk */"));
        // Images stay in the resource tree, and nothing outside the folder is served.
        QCOMPARE(
            fetch(manager, QUrl("qrc:/webtest/pixel.png")).bytes, readFile(":/webtest/pixel.png"));
        // ".." that leads out of the folder is refused and logged.
        QVERIFY(fetch(manager, QUrl("qrc:/css/../outside.css")).bytes != "/* outside */");
        QVERIFY(!log.messages("WARN").filter("Not serving qrc:/css/../outside.css").isEmpty());
    }

    void developerModeNeedsSwitchAndFolder_data()
    {
        QTest::addColumn<QString>("switchText");
        QTest::addColumn<QString>("root");
        QTest::newRow("no switch") << QString() << "root";
        QTest::newRow("wrong switch text") << "open-sesame"
                                           << "root";
        // The switch alone, without a folder, is not enough.
        QTest::newRow("empty folder key") << DEVELOPER_SWITCH_TEXT << QString();
        // A folder key that names a file is not enough either.
        QTest::newRow("folder key names a file") << DEVELOPER_SWITCH_TEXT << "root/css/wq.css";
    }

    void developerModeNeedsSwitchAndFolder()
    {
        QFETCH(QString, switchText);
        QFETCH(QString, root);
        QVERIFY(QDir(m_dir->path()).mkpath("root/css"));
        QVERIFY(writeFile(path("root/css/wq.css"), "/* edited on disk */"));
        QSettings settings;
        settings.setValue("settings/webinspector", switchText);
        // The folder key is the path in the temporary folder, or empty.
        settings.setValue("settings/resrootpath", root.isEmpty() ? QString() : path(root));
        LogCapture log;
        WQNetworkAccessManager manager(0);
        // Resources are served from the resource tree, and no warning is logged.
        QCOMPARE(fetch(manager, QUrl("qrc:/css/css/wq.css")).bytes, readFile(":/css/css/wq.css"));
        QVERIFY(log.messages("WARN").isEmpty());
    }

    void inMemoryReplyReadsOnce()
    {
        QObject owner;
        QNetworkRequest request(QUrl("qrc:/webtest/thing"));
        // The reply is owned by owner and deleted with it.
        auto* reply = new WQQByteArrayNetworkReply(
            QNetworkAccessManager::GetOperation, request, QByteArray("0123456789"), &owner);
        QStringList events;
        connect(reply, &QNetworkReply::readyRead, this, [&] { events << "readyRead"; });
        connect(reply, &QNetworkReply::finished, this,
            [&] { events << (reply->isFinished() ? "finished" : "finished too early"); });
        SignalWaiter finished(reply, &QNetworkReply::finished);
        // Right after construction the reply is sequential and unfinished. It has Content-Length
        // 10, no content type and all 10 bytes available.
        QVERIFY(reply->isSequential());
        QVERIFY(!reply->isFinished());
        QCOMPARE(reply->url(), request.url());
        QCOMPARE(reply->operation(), QNetworkAccessManager::GetOperation);
        QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toInt(), 10);
        QVERIFY(!reply->header(QNetworkRequest::ContentTypeHeader).isValid());
        QCOMPARE(reply->bytesAvailable(), qint64(10));
        // No signal is emitted during construction; readyRead and then finished come from the
        // event loop.
        QVERIFY(events.isEmpty());

        QVERIFY(finished.wait(LOAD_TIMEOUT_MS));
        QCOMPARE(events, QStringList({ "readyRead", "finished" }));
        // The web engine asks for nothing, without a buffer: that takes nothing.
        QCOMPARE(reply->read(nullptr, 0), qint64(0));
        char buffer[64];
        // Reads consume the buffer: 4 bytes, then the remaining 6.
        QCOMPARE(reply->read(buffer, 4), qint64(4));
        QCOMPARE(QByteArray(buffer, 4), QByteArray("0123"));
        QCOMPARE(reply->bytesAvailable(), qint64(6));
        QCOMPARE(reply->read(buffer, sizeof buffer), qint64(6));
        QCOMPARE(QByteArray(buffer, 6), QByteArray("456789"));
        QCOMPARE(reply->bytesAvailable(), qint64(0));
        // Once everything is read after the end, read returns -1.
        QCOMPARE(reply->read(buffer, sizeof buffer), qint64(-1));
    }

    void inMemoryReplyAbortedEndsAtOnce()
    {
        QObject owner;
        auto* reply = new WQQByteArrayNetworkReply(
            QNetworkAccessManager::GetOperation, QNetworkRequest(QUrl("qrc:/x")), "abc", &owner);
        QSignalSpy readyRead(reply, &QNetworkReply::readyRead);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // An abort finishes the reply at once, with one finished signal and an empty buffer.
        reply->abort();
        QVERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(reply->bytesAvailable(), qint64(0));
        // Data or a second end would be queued.
        QCoreApplication::processEvents();
        // No readyRead and no second finished arrive after the abort.
        QCOMPARE(readyRead.count(), 0);
        QCOMPARE(finished.count(), 1);
    }
};

STORIOLA_TEST(NetworkAccessManagerTest)
#include "tst_wqnetworkaccessmanager.moc"
