#include "RunnerFixture.h"
#include "common/EntityMarkup.h"
#include "common/InlineDrawings.h"
#include "common/MemoryCeiling.h"
#include "common/NestedMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/EnginePage.h"
#include "foundation/FileLimits.h"
#include "tools/previewer/PreviewWindow.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

using namespace RunnerFixture;

namespace {
const QString OWN_DECLARATIONS = QStringLiteral("its document type declares entities or "
                                                "attributes of its own");
const QByteArray PAGE_BEFORE = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p"
                               "</title></head><body><p>";
const QByteArray PAGE_AFTER = "</p></body></html>";
// An SVG drawing whose entity is used that many times; its document type first declares an
// entity holding "]]", which took a count of brackets out of the type early.
QByteArray drawing(int uses)
{
    return "<!DOCTYPE svg [<!ENTITY a \"]]\"><!ENTITY q \"" + QByteArray(4000, 'Q')
        + "\">]>"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><text>"
        + QByteArray("&q;").repeated(uses) + "</text></svg>";
}

// A transform that calls itself twice down to the depth: 2^depth calls.
QByteArray transform(int depth)
{
    return "<xsl:stylesheet xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" version=\"1.0\">"
           "<xsl:template match=\"/\"><html xmlns=\"http://www.w3.org/1999/xhtml\"><body>"
           "<xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\""
        + QByteArray::number(depth)
        + "\"/></xsl:call-template></body></html></xsl:template>"
          "<xsl:template name=\"t\"><xsl:param name=\"n\"/><xsl:if test=\"$n &gt; 0\">x"
          "<xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"$n - 1\"/>"
          "</xsl:call-template><xsl:call-template name=\"t\"><xsl:with-param name=\"n\" "
          "select=\"$n - 1\"/></xsl:call-template></xsl:if></xsl:template></xsl:stylesheet>";
}

QByteArray utf16(const QByteArray& text)
{
    return "\xFF\xFE" + NestedMarkup::withoutMark(QString::fromLatin1(text), "UTF-16LE");
}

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

struct Run
{
    int exitCode = -1;
    QString output;
};

Run grevlin(const QString& opf)
{
    QProcess process;
    process.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}
} // namespace

// A book's documents read as no more than a file of their kind may hold, with their entities
// in place, whatever their encoding names: the compiler packs no book with a package,
// navigation, container or page that the program would not read so, and fails naming it; the
// previewer, given such a page all the same, shows the reason in its place. A few kilobytes
// that use an entity thousands of times would make gigabytes. Nor does anything a page names
// carry markup past the gate: the previewer is served pictures, fonts and stylesheets alone,
// hands the engine a page under its own prolog, and the compiler packs no book whose pages
// load anything else.
class EntityMarkupTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The previewer, given the compiled book, shows its first page ("Shown") drawn whole under
    // the engine's policy and a memory ceiling, nothing of the entities ("QQQQ") read.
    static void showsThePageAlone(const QString& quib)
    {
        PreviewWindow window;
        window.show();
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        const MemoryCeiling ceiling;
        QVERIFY(ceiling.isSet());
        QVERIFY(window.openBook(quib));
        QTRY_VERIFY(!ready.isEmpty());
        QTRY_VERIFY2(window.pageText().contains("Shown"), qPrintable(window.pageText()));
        window.grab();
        QCoreApplication::processEvents();
        QVERIFY(EnginePage::carriesPolicy(window.documentView()->page()->mainFrame()));
        QVERIFY(!window.pageText().contains("QQQQ"));
    }

private slots:
    void theCompilerPacksNoDocumentTheProgramDoesNotRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("uses");
        QTest::addColumn<QString>("said");
        const struct
        {
            const char* file;
            QByteArray before;
            QByteArray after;
        } packages[] = {
            { "content.opf", QByteArray(), QByteArray() },
            { "toc.ncx", "<ncx><docTitle><text>", "</text></docTitle><navMap/></ncx>" },
            { "META-INF/container.xml",
                "<container><rootfiles><rootfile full-path=\"content.opf\">",
                "</rootfile></rootfiles></container>" },
        };
        // No book the program or a common tool makes declares anything of its own there.
        for (const auto& document : packages) {
            const QString refused = QString::fromLatin1(document.file) + " is not packed: ";
            QTest::addRow("%s declaring one entity", document.file)
                << document.file << document.before << document.after << qint64(0) << 1
                << refused + OWN_DECLARATIONS;
            QTest::addRow("%s, a million uses", document.file)
                << document.file << document.before << document.after << qint64(0) << 1000000
                << refused + OWN_DECLARATIONS;
        }
        // Nor does a page, whatever it would make once its entities were in place.
        const QString page = QStringLiteral("html/page-2.xhtml is not packed: ");
        QTest::newRow("a page declaring one entity")
            << "html/page-2.xhtml" << PAGE_BEFORE << PAGE_AFTER << qint64(0) << 1
            << page + OWN_DECLARATIONS;
        QTest::newRow("a page, 60000 uses") << "html/page-2.xhtml" << PAGE_BEFORE << PAGE_AFTER
                                            << qint64(0) << 60000 << page + OWN_DECLARATIONS;
        QTest::newRow("the table-of-contents page, 60000 uses")
            << "toc.xhtml" << PAGE_BEFORE << PAGE_AFTER << qint64(0) << 60000
            << "toc.xhtml is not packed: " + OWN_DECLARATIONS;
    }

    void theCompilerPacksNoDocumentTheProgramDoesNotRead()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(qint64, length);
        QFETCH(int, uses);
        QFETCH(QString, said);
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = makeBook(folder);
        QByteArray package = readFile(opf);
        if (file == "content.opf") {
            // The uses go into the book's description (its title goes into the compiled book).
            const int end = package.indexOf("</metadata>");
            before = package.left(end) + "<dc:description>";
            after = "</dc:description>" + package.mid(end);
        } else if (file == "toc.xhtml") {
            // Named by the guide, as the program names its table of contents.
            package.replace("</package>",
                "<guide><reference type=\"toc\" title=\"Contents\" href=\"toc.xhtml\"/></guide>"
                "</package>");
            QVERIFY(writeFile(opf, package));
        }
        QVERIFY(writeFile(folder + "/" + file,
            uses > 0 ? EntityMarkup::usedTimes(before, after, uses)
                     : EntityMarkup::readingAs(before, after, length)));
        const MemoryCeiling ceiling;
        const Run run = grevlin(opf);
        QVERIFY2(run.exitCode == (said.isEmpty() ? 0 : 2), qPrintable(run.output.right(2000)));
        QVERIFY2(run.output.contains(said), qPrintable(run.output.right(2000)));
        QCOMPARE(QFileInfo::exists(folder + "/book.quib"), said.isEmpty());
    }

    void everyEncodingIsReadAsTheProgramReadsIt_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("packed");
        const QByteArray q = "<!ENTITY q \"" + QByteArray(4000, 'Q') + "\">";
        const QByteArray navigation = "<!DOCTYPE ncx [" + q + "]><ncx><docTitle><text>"
            + QByteArray("&q;").repeated(60000) + "</text></docTitle><navMap/></ncx>";
        const QByteArray page = "<!DOCTYPE html [" + q + "]>" + PAGE_BEFORE
            + QByteArray("&q;").repeated(60000) + PAGE_AFTER;
        for (const EntityMarkup::Encoded& form : EntityMarkup::inEveryEncoding(navigation))
            QTest::addRow("toc.ncx, %s", qPrintable(form.name)) << "toc.ncx" << form.bytes << false;
        // A page is refused for its declarations, or, where it names an encoding that does
        // not read it, for that.
        for (const EntityMarkup::Encoded& form : EntityMarkup::inEveryEncoding(page))
            QTest::addRow("a page, %s", qPrintable(form.name))
                << "html/page-2.xhtml" << form.bytes << false;
    }

    // However a document is encoded and whatever its declaration names, the compiler reads it
    // as the program does, and within a few hundred megabytes.
    void everyEncodingIsReadAsTheProgramReadsIt()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, packed);
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = makeBook(folder);
        QVERIFY(writeFile(folder + "/" + file, bytes));
        const Run run = grevlin(opf);
        QVERIFY2(run.exitCode == (packed ? 0 : 2), qPrintable(run.output.right(2000)));
        QVERIFY(packed || run.output.contains(file + " is not packed: "));
    }

    // A navigation document the program does not read, whatever keeps it from reading it, is
    // not packed either: the program would make it anew from the pages.
    void theCompilerPacksNoNavigationTheProgramDoesNotRead()
    {
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = makeBook(folder);
        QVERIFY(writeFile(folder + "/toc.ncx", "<ncx><navMap></ncx>"));
        const Run run = grevlin(opf);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.output.contains("Error: toc.ncx is not packed: it is not read: "),
            qPrintable(run.output));
        QVERIFY(!QFileInfo::exists(folder + "/book.quib"));
    }

    void theCompilerPacksNoPageThatLoadsWhatNoPageIsServed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        const QString loads = QStringLiteral("html/page-2.xhtml is not packed: it loads ");
        QTest::newRow("a drawing as a picture")
            << QByteArray("<img src=\"e.svg\"/>") << "html/e.svg" << drawing(10)
            << loads + "html/e.svg";
        QTest::newRow("a drawing in UTF-16 under a picture's name")
            << QByteArray("<img src=\"e.png\"/>") << "html/e.png" << utf16(drawing(10))
            << loads + "html/e.png";
        QTest::newRow("a feed as a frame")
            << QByteArray("<iframe src=\"frame.rss\"/>") << "html/frame.rss" << QByteArray("<rss/>")
            << loads + "html/frame.rss";
        QTest::newRow("an inline drawing")
            << "<img src=\"data:image/svg+xml;base64," + drawing(10).toBase64() + "\"/>"
            << QString() << QByteArray() << loads + "data:image/svg+xml";
        QTest::newRow("an inline drawing in a style")
            << QByteArray("<p style=\"background: url(data:image/svg+xml,%3Csvg/%3E)\"/>")
            << QString() << QByteArray() << loads + "data:image/svg+xml";
        QTest::newRow("a picture and a stylesheet")
            << QByteArray("<img src=\"p.png\"/><link rel=\"stylesheet\" href=\"s.css\"/>")
            << "html/p.png" << png() << QString();
    }

    void theCompilerPacksNoPageThatLoadsWhatNoPageIsServed()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = makeBook(folder);
        QVERIFY(writeFile(
            folder + "/html/page-2.xhtml", PAGE_BEFORE + "</p>" + body + "<p>" + PAGE_AFTER));
        QVERIFY(writeFile(folder + "/html/s.css", "p { color: red; }"));
        if (!file.isEmpty())
            QVERIFY(writeFile(folder + "/" + file, bytes));
        const Run run = grevlin(opf);
        QVERIFY2(run.exitCode == (said.isEmpty() ? 0 : 2), qPrintable(run.output.right(2000)));
        QVERIFY2(run.output.contains(said), qPrintable(run.output.right(2000)));
    }

    void theCompilerPacksNoPageThatNamesATransform()
    {
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = makeBook(folder);
        QVERIFY(writeFile(folder + "/html/page-2.xhtml",
            "<?xml-stylesheet type=\"text/xsl\" href=\"t.xsl\"?>" + PAGE_BEFORE + PAGE_AFTER));
        QVERIFY(writeFile(folder + "/html/t.xsl", transform(4)));
        const Run run = grevlin(opf);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.output.contains("html/page-2.xhtml is not packed: it names a stylesheet "
                                     "instruction (xml-stylesheet)"),
            qPrintable(run.output));
    }

    void thePreviewerShowsNoPageTheProgramDoesNotRead_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("shown");
        // As the program writes a page, its mark included.
        const int room = int(FileLimits::PAGE_BYTES) - PAGE_BEFORE.size() - PAGE_AFTER.size()
            - FileLimits::MARK_BYTES;
        QTest::newRow("at the limit") << PAGE_BEFORE + QByteArray(room, 'Q') + PAGE_AFTER << true;
        QTest::newRow("a byte beyond")
            << PAGE_BEFORE + QByteArray(room + 1, 'Q') + PAGE_AFTER << false;
        QTest::newRow("one entity declared")
            << EntityMarkup::usedTimes(PAGE_BEFORE, PAGE_AFTER, 1) << false;
        QTest::newRow("sixty thousand uses")
            << EntityMarkup::usedTimes(PAGE_BEFORE, PAGE_AFTER, 60000) << false;
        QTest::newRow("sixty thousand uses in UTF-16 without a mark") << NestedMarkup::withoutMark(
            QString::fromLatin1(EntityMarkup::usedTimes(PAGE_BEFORE, PAGE_AFTER, 60000)),
            "UTF-16BE") << false;
        QTest::newRow("a default whose entity the toolkit's reader refuses")
            << "<!DOCTYPE html [<!ENTITY big \"" + QByteArray(5000, 'B')
                + "\"><!ATTLIST p t CDATA \"&big;\">]>" + PAGE_BEFORE
                + QByteArray("&big;").repeated(50000) + PAGE_AFTER
            << false;
    }

    // The engine would put the entity in place of every use, gigabytes of it for sixty
    // thousand uses: no page that declares one is shown.
    void thePreviewerShowsNoPageTheProgramDoesNotRead()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, shown);
        const QString quib = pageQuib(freshFolder(m_dir, "quib"), page);
        QVERIFY(!quib.isEmpty());
        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        const MemoryCeiling ceiling;
        QVERIFY(window.openBook(quib));
        QTRY_VERIFY(!ready.isEmpty());
        if (shown) {
            QTRY_VERIFY(window.pageText().startsWith("QQQQ"));
            QVERIFY(window.message().isEmpty());
        } else {
            QVERIFY2(window.message().startsWith("This page is not shown: "),
                qPrintable(window.message()));
            QVERIFY(window.documentPath().isEmpty());
        }
        ready.clear();
        window.showNextPage();
        QTRY_VERIFY(!ready.isEmpty() && window.pageText().contains("The second page"));
    }

    void thePreviewerIsServedNoMarkup_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("prolog");
        // Each would take the previewer past gigabytes: the drawing's entity, the transform's
        // calls.
        const QByteArray big = drawing(60000);
        QTest::newRow("a drawing as a picture")
            << QByteArray("<img src=\"e.svg\"/>") << "html/e.svg" << big << QByteArray();
        QTest::newRow("a drawing in UTF-16 under a picture's name")
            << QByteArray("<img src=\"e.png\"/>") << "html/e.png" << utf16(big) << QByteArray();
        QTest::newRow("an inline drawing")
            << "<img src=\"data:image/svg+xml;base64," + drawing(40000).toBase64() + "\"/>"
            << QString() << QByteArray() << QByteArray();
        QTest::newRow("an inline drawing in a style")
            << "<div style=\"width: 8px; height: 8px; background-image: "
               "url(data:image/svg+xml;base64,"
                + drawing(40000).toBase64() + ")\"/>"
            << QString() << QByteArray() << QByteArray();
        for (const char* name :
            { "frame.rss", "frame.xsl", "frame.atom", "frame.xml", "frame.svg", "frame.xht" }) {
            QTest::addRow("a frame named %s", name)
                << "<iframe src=\"" + QByteArray(name) + "\"/>"
                << "html/" + QString(name) << big << QByteArray();
            QTest::addRow("an object named %s", name)
                << "<object data=\"" + QByteArray(name) + "\" type=\"text/xml\"/>"
                << "html/" + QString(name) << big << QByteArray();
        }
        // A page is no frame's either: served, its entities would be put in place.
        const QByteArray page = "<!DOCTYPE html [<!ENTITY q \"" + QByteArray(4000, 'Q')
            + "\">]><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>"
            + QByteArray("&q;").repeated(60000) + "</p></body></html>";
        QTest::newRow("a frame that is a page of entities")
            << QByteArray("<iframe src=\"inner.xhtml\"/>") << "html/inner.xhtml" << page
            << QByteArray();
        QTest::newRow("a stylesheet transform")
            << QByteArray() << "html/t.xsl" << transform(24)
            << QByteArray("<?xml-stylesheet type=\"text/xsl\" href=\"t.xsl\"?>");
    }

    // Whatever the page names, the previewer shows the page, within a few hundred megabytes.
    void thePreviewerIsServedNoMarkup()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, prolog);
        QMap<QString, QByteArray> files;
        if (!file.isEmpty())
            files.insert(file, bytes);
        const QString quib = pageQuib(freshFolder(m_dir, "quib"),
            prolog + PAGE_BEFORE + "Shown</p>" + body + "<p>" + PAGE_AFTER, files);
        QVERIFY(!quib.isEmpty());
        showsThePageAlone(quib);
    }

    void theEngineDoorsReadNothingInline_data()
    {
        QTest::addColumn<int>("form");
        const QList<InlineDrawings::Form> forms = InlineDrawings::forms();
        for (int form = 0; form < forms.size(); ++form)
            QTest::addRow("%s", qPrintable(forms.at(form).name)) << form;
    }

    // Every form of a drawing given inline, or of a page of entities a frame would show: a
    // stranger's compiled book holding it needs no compiler, and the previewer shows the page
    // without reading any of it (gigabytes, were it read); the compiler packs no book that
    // holds it, naming the page and why.
    void theEngineDoorsReadNothingInline()
    {
        QFETCH(int, form);
        const InlineDrawings::Form given = InlineDrawings::forms().at(form);
        QMap<QString, QByteArray> files;
        for (auto it = given.files.constBegin(); it != given.files.constEnd(); ++it)
            files.insert("html/" + it.key(), it.value());
        const QString quib
            = pageQuib(freshFolder(m_dir, "quib"), InlineDrawings::page(given), files);
        QVERIFY(!quib.isEmpty());
        showsThePageAlone(quib);
        if (QTest::currentTestFailed())
            return;

        const QString folder = freshFolder(m_dir, "book");
        const QString opf = makeBook(folder);
        QVERIFY(writeFile(folder + "/html/page-2.xhtml", InlineDrawings::page(given)));
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY(writeFile(folder + "/" + it.key(), it.value()));
        const Run run = grevlin(opf);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.output.contains("Error: html/page-2.xhtml is not packed: "),
            qPrintable(run.output.right(2000)));
    }
};

STORIOLA_TEST(EntityMarkupTest)
#include "tst_entitymarkup.moc"
