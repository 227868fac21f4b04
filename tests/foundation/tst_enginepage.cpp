#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/EngineMarkup.h"
#include "foundation/EnginePage.h"
#include "foundation/ServedFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

#include <algorithm>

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
        asked << (request.url().isLocalFile() ? QFileInfo(request.url().toLocalFile()).fileName()
                                              : request.url().toString());
        // The program's resources, as the program's manager serves them.
        if (request.url().scheme() == QLatin1String("qrc"))
            return QNetworkAccessManager::createRequest(operation, request, outgoingData);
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

// A policy's directives, each with its sources.
QMap<QString, QStringList> directivesOf(const QString& policy)
{
    QMap<QString, QStringList> directives;
    for (const QString& directive : policy.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QStringList words = directive.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty())
            directives.insert(words.takeFirst(), words);
    }
    return directives;
}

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

    // A document read as HTML carries the policy as the first thing the engine's own HTML
    // reader reads of it: a picture given inline just past the prolog as that reader ends it
    // (where another reading would still be in a comment, an instruction or a quoted
    // identifier) is not read, and a document type keeps the engine's mode.
    void theHtmlFormCarriesThePolicyFirst_data()
    {
        QTest::addColumn<QString>("prolog");
        // What another reading of the prolog would read on to.
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("mode");
        QTest::newRow("a comment ended at once") << "<!-->"
                                                 << " -->"
                                                 << "BackCompat";
        QTest::newRow("an instruction, ended at its first >") << "<?x >"
                                                              << " ?>"
                                                              << "BackCompat";
        QTest::newRow("a document type, ended at its first > in quotes")
            << "<!DOCTYPE html SYSTEM \"x>"
            << "\">"
            << "BackCompat";
        QTest::newRow("a document type") << "<!DOCTYPE html>" << QString() << "CSS1Compat";
    }

    void theHtmlFormCarriesThePolicyFirst()
    {
        QFETCH(QString, prolog);
        QFETCH(QString, rest);
        QFETCH(QString, mode);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(writeFile(folder.filePath("last.png"), png()));
        const QString inlinePicture
            = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png().toBase64());
        // Its attributes in single quotes, which end no literal of a reading by other rules.
        const QString html = prolog + "<img id='inline' src='" + inlinePicture + "'>" + rest
            + "<p>page</p><img id=\"last\" src=\"last.png\">";
        NotingAccess access;
        EnginePage page;
        page.setNetworkAccessManager(&access);
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
        EnginePage::setDocument(page.mainFrame(), EngineMarkup::html(html),
            QUrl::fromLocalFile(folder.filePath("page.html")));
        QVERIFY2(
            EnginePage::carriesPolicy(page.mainFrame()), qPrintable(page.mainFrame()->toHtml()));
        const auto evaluate = [&page](const QString& script) {
            return page.mainFrame()->evaluateJavaScript(script);
        };
        QVERIFY(SignalWaiter::waitUntil([&] {
            return evaluate("document.getElementById('last').complete && "
                            "document.getElementById('inline').complete")
                .toBool();
        }));
        QCOMPARE(evaluate("document.getElementById('last').naturalWidth").toInt(), 4);
        QCOMPARE(evaluate("document.getElementById('inline').naturalWidth").toInt(), 0);
        QCOMPARE(evaluate("document.compatMode").toString(), mode);
    }

    // A page's own content policy is not what the engine applies, in either form of a book's
    // page: it refuses nothing the program's policy lets load, the program's scripts and the
    // book's pictures.
    void aPagesOwnPolicyRefusesNothing_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("a page shown") << true;
        QTest::newRow("a page only the program reads") << false;
    }

    void aPagesOwnPolicyRefusesNothing()
    {
        QFETCH(bool, shown);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(writeFile(folder.filePath("last.png"), png()));
        const QString xhtml
            = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta http-equiv=\""
              "Content-Security-Policy\" content=\"default-src 'none'\"/><title>t</title>"
              "<script src=\"qrc:/webtest/res.js\"></script></head><body>"
              "<img id=\"last\" src=\"last.png\"/></body></html>";
        NotingAccess access;
        EnginePage page;
        page.setNetworkAccessManager(&access);
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
        EnginePage::setDocument(page.mainFrame(),
            shown ? EngineMarkup::shown(xhtml) : EngineMarkup::read(xhtml),
            QUrl::fromLocalFile(folder.filePath("page.xhtml")));
        QVERIFY(EnginePage::carriesPolicy(page.mainFrame()));
        QVERIFY(SignalWaiter::waitUntil([&page] {
            return page.mainFrame()->evaluateJavaScript("document.readyState").toString()
                == "complete";
        }));
        QCOMPARE(page.mainFrame()
                     ->evaluateJavaScript("document.getElementById('last').naturalWidth")
                     .toInt(),
            4);
        QVERIFY(page.mainFrame()->evaluateJavaScript("window.resourceScriptRan === true").toBool());
    }

    // An empty document carries the policy too: what a script adds to it loads as little.
    void anEmptyDocumentCarriesThePolicy()
    {
        EnginePage page;
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
        EnginePage::setDocument(page.mainFrame(), EngineMarkup::empty());
        QVERIFY(EnginePage::carriesPolicy(page.mainFrame()));
        page.mainFrame()->evaluateJavaScript(
            "var added = new Image(); added.src = 'data:image/png;base64," + png().toBase64()
            + "'; document.body.appendChild(added);");
        QVERIFY(SignalWaiter::waitUntil(
            [&page] { return page.mainFrame()->evaluateJavaScript("added.complete").toBool(); }));
        QCOMPARE(page.mainFrame()->evaluateJavaScript("added.naturalWidth").toInt(), 0);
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

    // The policies name exactly what a document of the book and one of the program's may load,
    // and nothing more: a source added to any directive widens what the engine reads by itself.
    void thePoliciesNameExactlyWhatLoads()
    {
        const QStringList book = { "qrc:", "file:" };
        QMap<QString, QStringList> expected {
            { "default-src", { "'none'" } },
            { "script-src", { "qrc:" } },
            { "style-src", QStringList { "'unsafe-inline'" } + book },
            { "img-src", book },
            { "font-src", book },
        };
        QCOMPARE(directivesOf(EngineMarkup::BOOK_POLICY), expected);
        expected.insert("frame-src", { "file:" });
        QCOMPARE(directivesOf(EngineMarkup::PROGRAM_POLICY), expected);
    }

    // What each policy lets the engine load, a construct at a time: a document of the book
    // (the form only the program reads, which takes nothing out of the page, so that the policy
    // alone decides) and a page of the program's. Whether each was read is told by the engine
    // once the document's load has come to its end, which waits for every frame, picture,
    // object, script and stylesheet that was let load.
    void eachPolicyLoadsOnlyWhatItNames_data()
    {
        QTest::addColumn<bool>("program");
        QTest::addColumn<QString>("construct");
        // A script expression that is true when the construct was read, and the start of the
        // address the engine asks for or goes to when it loads it.
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("loads");
        const QString inlinePicture
            = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png().toBase64());
        const QString naturalWidth
            = QStringLiteral("document.getElementById('c').naturalWidth > 0");
        const QString framed
            = QStringLiteral("(function(){var d=document.getElementById('c').contentDocument;"
                             "return !!d && !!d.getElementById('framed')})()");
        const QString styled
            = QStringLiteral("getComputedStyle(document.body).color == 'rgb(1, 2, 3)'");
        const struct
        {
            const char* name;
            QString construct;
            QString read;
            QString asked;
            bool book;
            bool program;
        } rows[] = {
            { "a picture of the book", "<img id=\"c\" src=\"last.png\"/>", naturalWidth, {}, true,
                true },
            { "a picture of the program's", "<img id=\"c\" src=\"qrc:/webtest/pixel.png\"/>",
                naturalWidth, {}, true, true },
            { "a picture given inline", "<img id=\"c\" src=\"" + inlinePicture + "\"/>",
                naturalWidth, {}, false, false },
            { "a frame of the book's", "<iframe id=\"c\" src=\"frame.xhtml\"></iframe>", {},
                "frame.xhtml", false, true },
            { "a frame given inline",
                "<iframe id=\"c\" src=\"data:text/html,%3Cp%20id%3Dframed%3Ex%3C/p%3E\"></iframe>",
                framed, "data:", false, false },
            { "a frame of the program's",
                "<iframe id=\"c\" src=\"qrc:/html/html/dummy-template.html\"></iframe>", {},
                "qrc:/html/html/dummy-template.html", false, false },
            { "an object of the book's", "<object id=\"c\" data=\"frame.xhtml\"></object>", {},
                "frame.xhtml", false, false },
            { "a script of the program's", "<script src=\"qrc:/webtest/res.js\"></script>",
                "window.resourceScriptRan === true", {}, true, true },
            { "a script of the book's", "<script src=\"book.js\"></script>", {}, "book.js", false,
                false },
            { "a script in the page", "<script>window.ran = true;</script>", "window.ran === true",
                {}, false, false },
            { "a script given inline",
                "<script src=\"data:text/javascript,window.ran%3Dtrue\"></script>",
                "window.ran === true", {}, false, false },
            { "a stylesheet of the program's",
                "<link rel=\"stylesheet\" href=\"qrc:/webtest/res.css\"/>", styled, {}, true,
                true },
            { "a stylesheet given inline",
                "<link rel=\"stylesheet\" href=\"data:text/css,body%7Bcolor:rgb(1,2,3)%7D\"/>",
                styled, {}, false, false },
        };
        for (const auto& row : rows) {
            for (const bool program : { false, true }) {
                QTest::addRow(
                    "%s, %s", program ? "a page of the program's" : "a book's page", row.name)
                    << program << row.construct << row.read << row.asked
                    << (program ? row.program : row.book);
            }
        }
    }

    void eachPolicyLoadsOnlyWhatItNames()
    {
        QFETCH(bool, program);
        QFETCH(QString, construct);
        QFETCH(QString, read);
        QFETCH(QString, asked);
        QFETCH(bool, loads);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(writeFile(folder.filePath("last.png"), png()));
        QVERIFY(writeFile(folder.filePath("book.js"), "window.ran = true;"));
        QVERIFY(writeFile(folder.filePath("frame.xhtml"),
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p id=\"framed\">frame</p>"
            "</body></html>"));
        const QString body = "<body><p>page</p>" + construct + "</body>";
        const EngineDocument document = program
            ? EngineMarkup::program("<html><head><title>t</title></head>" + body + "</html>")
            : EngineMarkup::read("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t"
                                 "</title></head>"
                + body + "</html>");
        QVERIFY(!document.isNull());

        NotingAccess access;
        EnginePage page;
        page.setNetworkAccessManager(&access);
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
        // A frame the policy lets load goes no further than the page's navigation policy,
        // which refuses it: that it came there shows that the policy let it.
        QStringList tried;
        connect(&page, &EnginePage::navigationRefused, &page, [&tried](const QUrl& target) {
            tried << (target.isLocalFile() ? QFileInfo(target.toLocalFile()).fileName()
                                           : target.toString());
        });
        EnginePage::setDocument(
            page.mainFrame(), document, QUrl::fromLocalFile(folder.filePath("page.xhtml")));
        QVERIFY(EnginePage::carriesPolicy(page.mainFrame()));
        QVERIFY(SignalWaiter::waitUntil([&page] {
            return page.mainFrame()->evaluateJavaScript("document.readyState").toString()
                == "complete";
        }));
        if (!read.isEmpty())
            QCOMPARE(page.mainFrame()->evaluateJavaScript(read).toBool(), loads);
        if (!asked.isEmpty()) {
            tried << access.asked;
            const bool reached = std::any_of(tried.cbegin(), tried.cend(),
                [&asked](const QString& target) { return target.startsWith(asked); });
            QVERIFY2(reached == loads, qPrintable(tried.join(", ")));
        }
    }
};

STORIOLA_TEST(EnginePageTest)
#include "tst_enginepage.moc"
