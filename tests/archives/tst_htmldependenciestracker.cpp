#include "common/AccessWatch.h"
#include "common/InlineDrawings.h"
#include "common/LogCapture.h"
#include "common/MemoryCeiling.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"
#include "foundation/EnginePage.h"
#include "foundation/FileLimits.h"
#include "package/HtmlDependenciesTracker.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <memory>

namespace {

// The table-of-contents page that a case brings into a book, written in the source folder
// with the stylesheet it links (css/style.css): one paragraph, then the case's markup. Its
// path; empty when it could not be written.
QString writeContentsPage(const QString& source, const QString& markup)
{
    const QString page = source + "/toc.html";
    const bool written = writeFile(source + "/css/style.css", "p { color: red; }")
        && writeFile(page,
            ("<html><head><link rel=\"stylesheet\" href=\"css/style.css\"/></head><body>"
             "<p>Contents</p>"
                + markup + "</body></html>")
                .toUtf8());
    return written ? page : QString();
}

// The copier as the metadata dialogs use it: a web view through the engine's door, the
// tracker attached, copying what the page loads into the target folder.
class Copier
{
public:
    Copier(const QString& page, const QString& target)
        : m_page(new EnginePage(&view))
        , m_tracker(new HtmlDependenciesTracker(page, QDir(target)))
    {
        view.setPage(m_page);
        m_tracker->attachTo(m_page);
    }
    // Whether the page was taken and its load ended.
    bool copy()
    {
        QSignalSpy loaded(&view, &QWebView::loadFinished);
        return m_tracker->loadPage() && (loaded.count() > 0 || loaded.wait(20000));
    }

    QWebView view;

private:
    EnginePage* m_page;
    HtmlDependenciesTracker* m_tracker;
};

} // namespace

class HtmlDependenciesTrackerTest : public QObject
{
    Q_OBJECT

private slots:
    // A table-of-contents page brought into a book: what lies in its own folder comes along,
    // nothing from above it, from elsewhere on disk or from a script.
    void copiesOnlyWhatLiesInsideThePageFolder()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        const QString source = root + "/src";
        const QString page = source + "/toc.html";
        const QString absolute = root + "/elsewhere/absolute.css";
        writeFile(page,
            "<html><head>"
            "<link rel=\"stylesheet\" href=\"css/style.css\"/>"
            "<link rel=\"stylesheet\" href=\"css/missing.css\"/>"
            "<link rel=\"stylesheet\" href=\"../outside.css\"/>"
            "<link rel=\"stylesheet\" href=\"css/link.css\"/>"
            "<link rel=\"stylesheet\" href=\""
                + QUrl::fromLocalFile(absolute).toEncoded()
                + "\"/>"
                  "<script>document.write('<link rel=\"stylesheet\" "
                  "href=\"css/scripted.css\"/>');</script>"
                  "</head><body><p>Contents</p><img src=\"img/pic.png\"/>"
                  "</body></html>");
        writeFile(source + "/css/style.css", "p { color: red; }");
        writeFile(source + "/css/scripted.css", "p { color: blue; }");
        writeFile(root + "/outside.css", "p { color: green; }");
        writeFile(absolute, "p { color: gray; }");
        QVERIFY(QFile::link(absolute, source + "/css/link.css"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        QDir().mkpath(source + "/img");
        QVERIFY(picture.save(source + "/img/pic.png"));
        const QString target = root + "/dest/book";
        QDir().mkpath(target);

        LogCapture log;
        Copier copier(page, target);
        QVERIFY(copier.copy());

        QCOMPARE(fileTree(root + "/dest"),
            QStringList(
                { "book", "book/css", "book/css/style.css", "book/img", "book/img/pic.png" }));
        QCOMPARE(readFile(target + "/css/style.css"), readFile(source + "/css/style.css"));
        QCOMPARE(readFile(target + "/img/pic.png"), readFile(source + "/img/pic.png"));
        QVERIFY(log.contains("WARN",
            QString("Failed copying %1 to %2")
                .arg(source + "/css/missing.css", target + "/css/missing.css")));
        for (const QString& refused : { root + "/outside.css", absolute, source + "/css/link.css" })
            QVERIFY2(log.contains("WARN",
                         QString("Refused copying %1: it lies outside %2").arg(refused, source)),
                qPrintable(refused));
        const QString scripted = QUrl::fromLocalFile(source + "/css/scripted.css").toString();
        QCOMPARE(log.count("DEBUG", "Adding file " + scripted), 0);
    }

    // What lies outside the page's folder is not even read: the page shows without it. The
    // media player, which would open a file past the tracker, is off.
    void outsideFilesAreNotRead_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::newRow("picture by address") << "<img src=\"%1/secret.png\"/>";
        QTest::newRow("frame by path") << "<iframe src=\"%2/secret.html\"></iframe>";
        QTest::newRow("stylesheet above")
            << "<link rel=\"stylesheet\" href=\"../outside/secret.css\"/>";
        QTest::newRow("stylesheet through a link")
            << "<link rel=\"stylesheet\" href=\"linked.css\"/>";
        QTest::newRow("video") << "<video src=\"../outside/secret.webm\" autoplay=\"autoplay\" "
                                  "preload=\"auto\"></video>";
        QTest::newRow("audio by address")
            << "<audio src=\"%1/secret.ogg\" autoplay=\"autoplay\"></audio>";
    }

    void outsideFilesAreNotRead()
    {
        SECLUDED_FOLDER_REQUIRED();
        QFETCH(QString, markup);
        QTemporaryDir dir;
        const QString outside = dir.filePath("outside");
        const QString source = dir.filePath("src");
        for (const QString& name :
            QStringList { "secret.png", "secret.html", "secret.css", "secret.webm", "secret.ogg" })
            QVERIFY(writeFile(outside + "/" + name, "SECRET"));
        QVERIFY(QDir().mkpath(source));
        QVERIFY(QFile::link(outside + "/secret.css", source + "/linked.css"));
        const QString page = source + "/toc.html";
        QVERIFY(writeFile(page,
            ("<html><head></head><body><p>Contents</p>"
                + markup.arg(QUrl::fromLocalFile(outside).toString(), outside) + "</body></html>")
                .toUtf8()));
        const QString target = dir.filePath("book");
        QVERIFY(QDir().mkpath(target));
        AccessWatch watch;
        QVERIFY(watch.watch(outside));

        LogCapture log;
        Copier copier(page, target);
        QVERIFY(copier.copy());
        QCOMPARE(copier.view.page()->mainFrame()->findFirstElement("p").toPlainText(),
            QString("Contents"));
        // A media element starts its load from a timer of its own, once the page is in.
        bool turned = false;
        QTimer::singleShot(0, [&turned] { turned = true; });
        QTRY_VERIFY(turned);

        QCOMPARE(watch.events(), QStringList());
        QCOMPARE(fileTree(target), QStringList());
        // A frame and media are not even asked for: the page's policy loads neither.
        const bool asked
            = !markup.contains("video") && !markup.contains("audio") && !markup.contains("iframe");
        QCOMPARE(log.messages("WARN").filter("Refused copying").size(), asked ? 1 : 0);
    }

    void nothingInlineIsRead_data()
    {
        QTest::addColumn<int>("form");
        const QList<InlineDrawings::Form> forms = InlineDrawings::forms();
        for (int form = 0; form < forms.size(); ++form)
            QTest::addRow("%s", qPrintable(forms.at(form).name)) << form;
    }

    // A table of contents that gives a drawing inline, in every form, or shows a page of
    // entities in a frame: the copier's page reads nothing of it (gigabytes, were it read),
    // copies what the page loads of its own folder, and no more.
    void nothingInlineIsRead()
    {
        QFETCH(int, form);
        const InlineDrawings::Form given = InlineDrawings::forms().at(form);
        QTemporaryDir dir;
        const QString source = dir.filePath("src");
        QVERIFY(QDir().mkpath(source));
        for (auto it = given.files.constBegin(); it != given.files.constEnd(); ++it)
            QVERIFY(writeFile(source + "/" + it.key(), it.value()));
        const QString page = source + "/toc.xhtml";
        QVERIFY(writeFile(page, InlineDrawings::page(given)));
        const QString target = dir.filePath("book");
        QVERIFY(QDir().mkpath(target));

        // The engine is set up before the ceiling: its start reserves far more address space
        // than any page takes.
        Copier copier(page, target);
        const MemoryCeiling ceiling;
        QVERIFY(ceiling.isSet());
        QVERIFY(copier.copy());
        copier.view.resize(600, 400);
        copier.view.grab();
        QCOMPARE(
            copier.view.page()->mainFrame()->findFirstElement("#shown").toPlainText(), "Shown");
        QVERIFY(EnginePage::carriesPolicy(copier.view.page()->mainFrame()));
        // A stylesheet of the page's own folder is copied as it is; no page is.
        const QStringList copied = fileTree(target);
        QVERIFY2(!copied.contains("inner.xhtml"), qPrintable(copied.join(", ")));
        if (given.files.contains("own.css"))
            QTRY_COMPARE(readFile(target + "/own.css"), given.files.value("own.css"));
    }

    // Links already in the target folder, at a sub-folder or at the file itself, never
    // carry a copy out of it.
    void copiesNothingThroughLinksInTheTarget_data()
    {
        QTest::addColumn<QString>("linkName");
        QTest::addColumn<QString>("linkTarget");
        QTest::addColumn<QString>("landing");
        QTest::newRow("folder link") << "css"
                                     << "elsewhere"
                                     << "elsewhere/style.css";
        QTest::newRow("dangling file link") << "css/style.css"
                                            << "elsewhere/stolen.css"
                                            << "elsewhere/stolen.css";
    }

    void copiesNothingThroughLinksInTheTarget()
    {
        QFETCH(QString, linkName);
        QFETCH(QString, linkTarget);
        QFETCH(QString, landing);
        QTemporaryDir dir;
        const QString source = dir.filePath("src");
        const QString target = dir.filePath("book");
        writeFile(source + "/toc.html",
            "<html><head><link rel=\"stylesheet\" href=\"css/style.css\"/></head>"
            "<body><p>Contents</p></body></html>");
        writeFile(source + "/css/style.css", "p { color: red; }");
        QVERIFY(QDir().mkpath(target + "/css") && QDir().mkpath(dir.filePath("elsewhere")));
        if (linkName == "css")
            QVERIFY(QDir(target + "/css").removeRecursively());
        QVERIFY(QFile::link(dir.filePath(linkTarget), target + "/" + linkName));

        LogCapture log;
        Copier copier(source + "/toc.html", target);
        QVERIFY(copier.copy());

        QVERIFY(!QFileInfo::exists(dir.filePath(landing)));
        QCOMPARE(
            log.messages("WARN").filter("Refused copying " + source + "/css/style.css").size(), 1);
    }

    // A named pipe beside the page, or a link to one, is neither copied nor shown: opening it
    // would wait for a writer for ever. The rest of the page comes along.
    void copiesNoSpecialFile_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::newRow("picture") << "<img src=\"pipe.png\"/>";
        QTest::newRow("stylesheet through a link")
            << "<link rel=\"stylesheet\" href=\"css/linked.css\"/>";
    }

    void copiesNoSpecialFile()
    {
        QFETCH(QString, markup);
        QTemporaryDir dir;
        const QString source = dir.filePath("src");
        const QString page = writeContentsPage(source, markup);
        QVERIFY(!page.isEmpty());
        UnwrittenPipe pipe(source + "/pipe.png", 3000);
        QVERIFY(pipe.isValid());
        QVERIFY(QFile::link(pipe.path(), source + "/css/linked.css"));
        const QString target = dir.filePath("book");
        QVERIFY(QDir().mkpath(target));

        LogCapture log;
        Copier copier(page, target);
        QVERIFY(copier.copy());

        QVERIFY(!pipe.wasWaitedOn());
        QCOMPARE(copier.view.page()->mainFrame()->findFirstElement("p").toPlainText(),
            QString("Contents"));
        QCOMPARE(fileTree(target), QStringList({ "css", "css/style.css" }));
        const QString refused = markup.contains("pipe") ? pipe.path() : source + "/css/linked.css";
        QVERIFY2(log.contains(
                     "WARN", QString("Refused copying %1: it is not a regular file").arg(refused)),
            qPrintable(log.messages("WARN").join('\n')));
    }

    void copiesNoFileLargerThanItsKind_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        const qint64 huge = qint64(20) << 30;
        QTest::newRow("picture of 20 GB") << "<img src=\"big.png\"/>"
                                          << "big.png" << png.left(60) << huge;
        QTest::newRow("picture a byte beyond the limit")
            << "<img src=\"big.png\"/>"
            << "big.png" << png.left(60) << FileLimits::PICTURE_BYTES + 1;
        QTest::newRow("stylesheet of 20 GB")
            << "<link rel=\"stylesheet\" href=\"big.css\"/>"
            << "big.css" << QByteArray("p { color: red; }") << huge;
    }

    // A file larger than any file of its kind can be is neither read nor copied, and the
    // log says why; no empty or short copy is left in its place. The rest of the page comes
    // along.
    void copiesNoFileLargerThanItsKind()
    {
        QFETCH(QString, markup);
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString source = dir.filePath("src");
        const QString page = writeContentsPage(source, markup);
        QVERIFY(!page.isEmpty());
        QVERIFY(writeSparseFile(source + "/" + name, head, size));
        const QString target = dir.filePath("book");
        QVERIFY(QDir().mkpath(target));

        LogCapture log;
        Copier copier(page, target);
        // A reading of the file whole fails at once.
        MemoryCeiling ceiling;
        QVERIFY(ceiling.isSet());
        QVERIFY(copier.copy());

        QCOMPARE(fileTree(target), QStringList({ "css", "css/style.css" }));
        const QString reason = QString("Refused copying %1/%2: it is too large (%3); the program")
                                   .arg(source, name, FileLimits::sizeText(size));
        QVERIFY2(!log.messages("WARN").filter(reason).isEmpty(),
            qPrintable(log.messages("WARN").join('\n')));
    }

    // A file that ends sooner than it did when it was opened (cut while it is read) leaves no
    // short copy: the copy is removed, and the log and the console say why; the page is told
    // it failed.
    void aCopyCutShortIsRemovedAndSaidSo()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("src");
        // A picture by its bytes, served a part at a time.
        const QByteArray bytes = blankPng(QSize(16, 16)) + QByteArray(100000, 'x');
        QVERIFY(writeFile(source + "/notes.png", bytes));
        const QString target = dir.filePath("book");
        QVERIFY(QDir().mkpath(target));
        LogCapture log;
        HtmlDependenciesTracker tracker(source + "/toc.html", QDir(target));
        QSignalSpy console(&tracker, &HtmlDependenciesTracker::emitConsoleMessage);
        std::unique_ptr<QNetworkReply> reply(
            tracker.get(QNetworkRequest(QUrl::fromLocalFile(source + "/notes.png"))));
        QVERIFY(QFile::resize(source + "/notes.png", 50000));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(10000));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QCOMPARE(fileTree(target), QStringList());
        QVERIFY2(!log.messages("WARN")
                      .filter(QString("Failed copying %1 to %2: the file ended")
                                  .arg(source + "/notes.png", target + "/notes.png"))
                      .isEmpty(),
            qPrintable(log.messages("WARN").join('\n')));
        QCOMPARE(console.count(), 1);
        const QString told = console.first().first().toString();
        QVERIFY2(told.startsWith(QString("The copy of %1 to %2 was cut short (the file ended")
                                     .arg(source + "/notes.png", target + "/notes.png")),
            qPrintable(told));
    }

    void refusesRequestsThatAreNotForFiles_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("web") << "http://127.0.0.1:9/remote.css";
        QTest::newRow("resource") << "qrc:/css/css/wq.css";
    }

    void refusesRequestsThatAreNotForFiles()
    {
        QFETCH(QString, url);
        QTemporaryDir dir;
        LogCapture log;
        HtmlDependenciesTracker tracker(dir.filePath("toc.html"), QDir(dir.filePath("book")));
        QNetworkReply* reply = tracker.get(QNetworkRequest(QUrl(url)));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::ProtocolUnknownError);
        QVERIFY(log.contains("WARN", "Refused request " + url));
        QCOMPARE(fileTree(dir.path()), QStringList());
        delete reply;
    }
};

STORIOLA_TEST(HtmlDependenciesTrackerTest)

#include "tst_htmldependenciestracker.moc"
