#include "common/SignalWaiter.h"
#include "common/TestRegistry.h"
#include "foundation/EngineMarkup.h"
#include "foundation/EnginePage.h"
#include "foundation/ServedFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

namespace {

QByteArray png()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Serves the files of one folder as the program serves a book's, and notes every address the
// engine asks it for.
class NotingAccess : public QNetworkAccessManager
{
public:
    QStringList asked;

protected:
    QNetworkReply* createRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override
    {
        Q_UNUSED(outgoingData)
        asked << (request.url().isLocalFile() ? QFileInfo(request.url().toLocalFile()).fileName()
                                              : request.url().toString());
        ServedFile served(request.url().toLocalFile());
        if (QNetworkReply* reply = served.reply(operation, request, this))
            return reply;
        return QNetworkAccessManager::createRequest(
            GetOperation, QNetworkRequest(QUrl(QStringLiteral("refused:"))));
    }
};

// What the page asks the engine to load by itself: an inline picture (that the engine would
// show were it let), frames and an object of the book's pages, a refresh to an inline drawing;
// and, last, a picture of the book, which the engine asks for after everything before it.
const QString BODY = QStringLiteral(
    "<img id=\"inline\" src=\"%1\"/><iframe src=\"frame.xhtml\"></iframe>"
    "<object data=\"object.xhtml\"></object><iframe srcdoc=\"&lt;p&gt;inner&lt;/p&gt;\">"
    "</iframe><img id=\"last\" src=\"last.png\"/>");
const QString REFRESH = QStringLiteral(
    "<meta http-equiv=\"refresh\" content=\"0;url=data:image/svg+xml,%3Csvg/%3E\"/>");

} // namespace

// Every document an engine page is handed carries the engine's policy, and the page refuses
// every navigation the program did not start: whatever form a page takes, the engine loads
// nothing by itself, only what the network access manager serves.
class EnginePageTest : public QObject
{
    Q_OBJECT

private slots:
    void theEngineLoadsOnlyWhatIsServed_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("refreshes");
        QTest::newRow("a page shown") << "shown" << false;
        QTest::newRow("a page only the program reads") << "read" << true;
        QTest::newRow("HTML read as HTML") << "html" << true;
        QTest::newRow("a page of the program's") << "program" << true;
    }

    void theEngineLoadsOnlyWhatIsServed()
    {
        QFETCH(QString, form);
        QFETCH(bool, refreshes);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray picture = png();
        for (const char* name : { "last.png" }) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(picture) == picture.size());
        }
        const QByteArray frame = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>"
                                 "<p id=\"framed\">frame</p></body></html>";
        for (const char* name : { "frame.xhtml", "object.xhtml" }) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(frame) == frame.size());
        }
        const QString body = BODY.arg(
            QStringLiteral("data:image/png;base64,") + QString::fromLatin1(picture.toBase64()));
        const QString xhtml = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>" + REFRESH
            + "<title>t</title></head><body>" + body + "</body></html>";
        const QString html
            = "<!DOCTYPE html><html><head>" + REFRESH + "</head><body>" + body + "</body></html>";
        const EngineDocument document = form == "shown" ? EngineMarkup::shown(xhtml)
            : form == "read"                            ? EngineMarkup::read(xhtml)
            : form == "html"                            ? EngineMarkup::html(html)
                                                        : EngineMarkup::program(html);
        QVERIFY(!document.isNull());

        NotingAccess access;
        EnginePage page;
        page.setNetworkAccessManager(&access);
        // As the views run the program's scripts.
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
        SignalWaiter refused(&page, &EnginePage::navigationRefused);
        EnginePage::setDocument(page.mainFrame(), document,
            QUrl::fromLocalFile(QDir(folder.path()).filePath("page.xhtml")));
        QVERIFY(EnginePage::carriesPolicy(page.mainFrame()));
        const auto complete = [&page](const char* id) {
            return page.mainFrame()
                ->evaluateJavaScript(
                    QStringLiteral("document.getElementById('%1').complete").arg(QLatin1String(id)))
                .toBool();
        };
        // The picture of the book comes, and every load before it has been asked for.
        QVERIFY(SignalWaiter::waitUntil([&] { return complete("last") && complete("inline"); }));
        const auto width = [&page](const char* id) {
            return page.mainFrame()
                ->evaluateJavaScript(QStringLiteral("document.getElementById('%1').naturalWidth")
                                         .arg(QLatin1String(id)))
                .toInt();
        };
        QCOMPARE(width("last"), 4);
        QCOMPARE(width("inline"), 0);
        // Of the book, only the picture; of the program, its sign for the inline picture, in
        // place of what the page shows.
        QStringList ofTheBook = access.asked;
        ofTheBook.removeAll(EngineMarkup::NOT_SHOWN_SIGN);
        QVERIFY2(ofTheBook == QStringList { "last.png" }, qPrintable(access.asked.join(", ")));
        QCOMPARE(access.asked.contains(EngineMarkup::NOT_SHOWN_SIGN), form == "shown");
        for (QWebFrame* child : page.mainFrame()->childFrames()) {
            QVERIFY2(child->findFirstElement("p").isNull(), qPrintable(child->toHtml()));
            QVERIFY(child->documentElement().toPlainText().isEmpty());
        }
        // The refresh is asked for, and refused.
        if (refreshes) {
            QVERIFY(refused.wait());
            QVERIFY(page.mainFrame()->url().toString().endsWith("page.xhtml"));
        }
        QVERIFY(page.mainFrame()->findFirstElement("#framed").isNull());
    }

    // A frame of an engine page takes no document but the program's: not one a script of the
    // page's or a frame of its own would give it.
    void framesTakeNoDocumentOfTheirOwn()
    {
        EnginePage page;
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
        SignalWaiter refused(&page, &EnginePage::navigationRefused);
        EnginePage::setDocument(page.mainFrame(),
            EngineMarkup::program(QStringLiteral("<body><p id=\"given\">given</p></body>")));
        page.mainFrame()->evaluateJavaScript(
            QStringLiteral("location.href = 'data:text/html,<p id=given>taken</p>';"));
        QVERIFY(refused.wait());
        QCOMPARE(page.mainFrame()->findFirstElement("#given").toPlainText(), "given");
        // Nor does a document handed over past the page's door, at an address of its own.
        page.mainFrame()->setHtml(QStringLiteral("<p id=\"given\">past the door</p>"),
            QUrl::fromLocalFile(QDir::temp().filePath("other.html")));
        QCOMPARE(page.mainFrame()->findFirstElement("#given").toPlainText(), "given");
    }
};

STORIOLA_TEST(EnginePageTest)
#include "tst_enginepage.moc"
