#include "WebTestSupport.h"
#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/EngineMarkup.h"
#include "foundation/EnginePage.h"
#include "foundation/PictureScaler.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebView.h"

#include <QAtomicInt>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QNetworkReply>
#include <QPainter>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

using Velbin::Utils::WQNetworkAccessManager;
using Velbin::Utils::WQQWebView;
using namespace WebTestSupport;

namespace {
const int COPIES_TIMEOUT_MS = 60000;

// A picture whose left half is red and right half blue: a copy that kept only a part of it, or
// turned it, shows it.
QImage halves(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    painter.fillRect(
        QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::blue);
    return picture;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool isBlue(QRgb pixel)
{
    return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) > 200;
}

// What a test and the scaler's threads share: it lives as long as either holds it.
struct Holds
{
    QSemaphore release;
    QAtomicInt entered;
    QAtomicInt onWindowThread;
    QAtomicInt made;
};

struct Answer
{
    bool finished = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray type;
    QByteArray bytes;
};

Answer fetch(QNetworkAccessManager& manager, const QString& path)
{
    Answer answer;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl::fromLocalFile(path))));
    SignalWaiter finished(reply.get(), &QNetworkReply::finished);
    answer.finished = reply->isFinished() || finished.wait(LOAD_TIMEOUT_MS);
    answer.error = reply->error();
    answer.type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.bytes = reply->readAll();
    return answer;
}

// What a page of pictures shows of them: each picture's own width as the engine decoded it,
// 0 while it is not there.
QList<int> shownWidths(QWebView& view)
{
    QList<int> widths;
    const QVariantList list = evaluate(
        view, "Array.prototype.map.call(document.images, function (i) { return i.naturalWidth; })")
                                  .toList();
    for (const QVariant& width : list)
        widths << width.toInt();
    return widths;
}

QString pageOf(const QStringList& pictures)
{
    QString body;
    for (const QString& picture : pictures)
        body += QStringLiteral("<img src=\"%1\" width=\"160\" height=\"120\"/>").arg(picture);
    return QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>%1</body></html>")
        .arg(body);
}
} // namespace

class PictureScalerTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PictureScaler> m_scaler;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString cache() const { return path(QStringLiteral("cache")); }
    int keptCopies() const { return QDir(cache()).entryList(QDir::Files).size(); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("book")));
        // The book's folder stands apart from the scaler's: a copy never goes into a book.
        WQNetworkAccessManager::setBookFolder(path(QStringLiteral("book")));
        m_scaler = std::make_unique<PictureScaler>(cache());
        WQNetworkAccessManager::setPictureScaler(m_scaler.get());
    }

    void cleanup()
    {
        WQNetworkAccessManager::setPictureScaler(nullptr);
        m_scaler.reset();
        WQNetworkAccessManager::setBookFolder(QString());
    }

    // A picture that fits its book's page, or is no larger than the program's own pictures, is
    // served as its own bytes; a larger one as a copy scaled to fit the page, whole and the
    // right way up, and nothing is written into the book.
    void picturesAreServedAsTheyAreOrScaledToThePage_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("served");
        QTest::addColumn<QByteArray>("type");

        // The pictures of an ordinary book are served as they are.
        QTest::newRow("the program's landscape picture on a portrait page")
            << QSize(1920, 1280) << QByteArray("jpg") << QSize(1200, 1920) << QSize(1920, 1280)
            << QByteArray("image/jpeg");
        QTest::newRow("a small picture")
            << QSize(300, 200) << QByteArray("png") << QSize(1200, 1920) << QSize(300, 200)
            << QByteArray("image/png");
        QTest::newRow("the page's own size")
            << QSize(2400, 3000) << QByteArray("png") << QSize(2400, 3000) << QSize(2400, 3000)
            << QByteArray("image/png");
        // Larger ones are scaled.
        QTest::newRow("a pixel wider than the page")
            << QSize(2401, 3000) << QByteArray("png") << QSize(2400, 3000) << QSize(2400, 2998)
            << QByteArray("image/png");
        QTest::newRow("a photograph twice the page")
            << QSize(4800, 3600) << QByteArray("jpg") << QSize(2400, 3000) << QSize(2400, 1800)
            << QByteArray("image/jpeg");
        QTest::newRow("beyond the program's own pictures on a smaller page")
            << QSize(1921, 1000) << QByteArray("png") << QSize(1200, 1920) << QSize(1200, 624)
            << QByteArray("image/png");
        QTest::newRow("taller than a book without a page size")
            << QSize(1000, 4000) << QByteArray("png") << QSize() << QSize(480, 1920)
            << QByteArray("image/png");
    }

    void picturesAreServedAsTheyAreOrScaledToThePage()
    {
        QFETCH(QSize, picture);
        QFETCH(QByteArray, format);
        QFETCH(QSize, page);
        QFETCH(QSize, served);
        QFETCH(QByteArray, type);
        const QString file = path(QStringLiteral("book/picture.") + QString::fromLatin1(format));
        QVERIFY(halves(picture).save(file, format.constData(), 95));
        const QStringList before = fileTree(path(QStringLiteral("book")));
        WQNetworkAccessManager::setBookPageSize(path(QStringLiteral("book")), page);
        WQNetworkAccessManager manager(0);

        const Answer answer = fetch(manager, file);
        QVERIFY(answer.finished);
        QCOMPARE(answer.error, QNetworkReply::NoError);
        QCOMPARE(answer.type, type);
        if (served == picture) {
            QCOMPARE(answer.bytes, readFile(file));
            QCOMPARE(keptCopies(), 0);
        } else {
            const QImage copy = QImage::fromData(answer.bytes);
            QCOMPARE(copy.size(), served);
            QVERIFY(isRed(copy.pixel(served.width() / 4, served.height() / 2)));
            QVERIFY(isBlue(copy.pixel(served.width() * 3 / 4, served.height() / 2)));
            // Kept: a second showing serves the copy kept, the same bytes.
            QCOMPARE(keptCopies(), 1);
            QCOMPARE(fetch(manager, file).bytes, answer.bytes);
            QCOMPARE(keptCopies(), 1);
        }
        QCOMPARE(fileTree(path(QStringLiteral("book"))), before);
    }

    // A picture of more pixels than any picture is decoded with, in a format whose decoder
    // cannot reduce it, is decoded by no one: neither copied nor served.
    void aPictureTooLargeToDecodeWholeIsNotServed()
    {
        QImage picture(10001, 10000, QImage::Format_Mono);
        picture.fill(0);
        QVERIFY(picture.save(path(QStringLiteral("book/huge.png"))));
        const auto holds = std::make_shared<Holds>();
        m_scaler->setBeforeScaling([holds](const QString&) { holds->made.fetchAndAddOrdered(1); });
        WQNetworkAccessManager manager(0);
        const Answer answer = fetch(manager, path(QStringLiteral("book/huge.png")));
        QVERIFY(answer.finished);
        QCOMPARE(answer.error, QNetworkReply::ContentAccessDenied);
        QVERIFY(answer.bytes.isEmpty());
        QCOMPARE(holds->made.loadAcquire(), 0);
    }

    // The copy is made on a thread of the scaler's own: while it is made the window answers
    // and the page shows the rest of itself without the picture, which comes once the copy
    // is ready.
    void aCopyIsMadeOffTheWindowsThread()
    {
        QVERIFY(halves(QSize(4000, 3000)).save(path(QStringLiteral("book/photo.jpg")), "jpg"));
        WQNetworkAccessManager::setBookPageSize(path(QStringLiteral("book")), QSize(1200, 1920));
        const auto holds = std::make_shared<Holds>();
        m_scaler->setBeforeScaling([holds](const QString&) {
            // Held here only off the window's thread: held on it, nothing would ever go on.
            holds->entered.storeRelease(1);
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                holds->onWindowThread.storeRelease(1);
            else
                holds->release.acquire();
        });
        // Held no longer than the test, whichever way it ends.
        const std::shared_ptr<void> releaser(nullptr, [holds](void*) { holds->release.release(); });
        WQQWebView view(nullptr, 0);
        EnginePage::setDocument(view.page()->mainFrame(),
            EngineMarkup::program(pageOf({ QStringLiteral("photo.jpg") })),
            QUrl::fromLocalFile(path(QStringLiteral("book/page.html"))));

        QTRY_VERIFY_WITH_TIMEOUT(holds->entered.loadAcquire(), COPIES_TIMEOUT_MS);
        QVERIFY(!holds->onWindowThread.loadAcquire());
        bool answered = false;
        QTimer::singleShot(0, this, [&answered] { answered = true; });
        QTRY_VERIFY(answered);
        QCOMPARE(shownWidths(view), QList<int>({ 0 }));

        holds->release.release();
        QTRY_COMPARE_WITH_TIMEOUT(shownWidths(view), QList<int>({ 1200 }), COPIES_TIMEOUT_MS);
    }

    // Twenty photographs straight from a camera, each drawn as a small picture: the engine is
    // handed copies of the page's size, made once; a second showing makes none.
    void aPageOfPhotographsIsShownWithCopies()
    {
        const QByteArray photo = [] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            halves(QSize(4000, 3000)).save(&buffer, "jpg");
            return bytes;
        }();
        QStringList names;
        for (int i = 0; i < 20; ++i) {
            names << QStringLiteral("photo%1.jpg").arg(i);
            QVERIFY(writeFile(path(QStringLiteral("book/") + names.last()), photo));
        }
        WQNetworkAccessManager::setBookPageSize(path(QStringLiteral("book")), QSize(1200, 1920));
        const auto holds = std::make_shared<Holds>();
        m_scaler->setBeforeScaling([holds](const QString&) { holds->made.fetchAndAddOrdered(1); });
        QList<int> copies;
        for (int i = 0; i < names.size(); ++i)
            copies << 1200;
        for (int showing = 0; showing < 2; ++showing) {
            WQQWebView view(nullptr, 0);
            // The page ends its load once every copy came: twenty of them on a busy machine.
            SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
            EnginePage::setDocument(view.page()->mainFrame(), EngineMarkup::program(pageOf(names)),
                QUrl::fromLocalFile(path(QStringLiteral("book/page.html"))));
            QVERIFY(loaded.wait(COPIES_TIMEOUT_MS));
            QCOMPARE(shownWidths(view), copies);
            QCOMPARE(holds->made.loadAcquire(), 20);
            QCOMPARE(keptCopies(), 20);
        }
    }
};

STORIOLA_TEST(PictureScalerTest)
#include "tst_picturescaler.moc"
