#include "RunnerFixture.h"
#include "archives/ZipFixture.h"
#include "common/HostileMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "tools/previewer/PreviewWindow.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace RunnerFixture;

namespace {
const QString NESTED_TOO_DEEP = QStringLiteral("its elements are nested too deep");
} // namespace

// A page nested deeper than any page is, which the readers of a page would follow down on the
// stack (a hundred thousand levels overflow it), is packed by the compiler no more than the
// program opens it: the compiler fails with the reason, and the previewer, given such a page
// all the same, shows the reason in its place and the book's other pages as they are.
class NestedPagesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void theCompilerPacksNoPageNestedTooDeep_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("said");
        QTest::newRow("a page at the limit")
            << "html/page-2.xhtml" << FileLimits::MARKUP_DEPTH << QString();
        QTest::newRow("a page of ten thousand levels")
            << "html/page-2.xhtml" << 10000
            << "Error: html/page-2.xhtml is not packed: " + NESTED_TOO_DEEP;
        QTest::newRow("a page of a hundred thousand levels")
            << "html/page-2.xhtml" << 100000
            << "Error: html/page-2.xhtml is not packed: "
                + HostileMarkup::nestedPageRefusal(100000);
        QTest::newRow("a package of a hundred thousand levels")
            << "content.opf" << 100000 << "content.opf is not packed: " + NESTED_TOO_DEEP;
    }

    void theCompilerPacksNoPageNestedTooDeep()
    {
        QFETCH(QString, file);
        QFETCH(int, depth);
        QFETCH(QString, said);
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = makeBook(folder);
        if (file == "content.opf") {
            QByteArray package = readFile(opf);
            package.replace("</metadata>",
                QByteArray("<meta>").repeated(depth) + QByteArray("</meta>").repeated(depth)
                    + "</metadata>");
            QVERIFY(writeFile(opf, package));
        } else {
            QVERIFY(writeFile(folder + "/" + file, HostileMarkup::nestedPage(depth)));
        }
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
        QVERIFY(grevlin.waitForFinished(60000));
        const QString output = QString::fromUtf8(grevlin.readAllStandardOutput());
        QCOMPARE(grevlin.exitCode(), said.isEmpty() ? 0 : 2);
        QVERIFY2(output.contains(said), qPrintable(output));
        QCOMPARE(QFileInfo::exists(folder + "/book.quib"), said.isEmpty());
    }

    void thePreviewerSaysWhyAPageIsNotShown_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("at the limit") << FileLimits::MARKUP_DEPTH;
        QTest::newRow("ten thousand levels") << 10000;
        QTest::newRow("a hundred thousand levels") << 100000;
    }

    void thePreviewerSaysWhyAPageIsNotShown()
    {
        QFETCH(int, depth);
        const QString folder = freshFolder(m_dir, "quib");
        // Stored: deflated, the page would unpack to more than an archive may.
        ZipFixture::Entry nested { "html/page-1.xhtml", HostileMarkup::nestedPage(depth) };
        nested.method = 0;
        QVERIFY(ZipFixture::write(folder + "/source.zip",
            { { "content.opf", "<package/>" }, nested,
                { "html/page-2.xhtml",
                    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>2</title></head>"
                    "<body><p>The second page</p></body></html>" } }));
        const QByteArray manifest
            = "{\"format\": 1, \"title\": \"Nested\", \"package\": \"content.opf\", "
              "\"source\": \"source/book.zip\", \"pages\": ["
              "{\"document\": \"html/page-1.xhtml\", \"images\": []}, "
              "{\"document\": \"html/page-2.xhtml\", \"images\": []}]}";
        ZipFixture::Entry source { "source/book.zip", readFile(folder + "/source.zip") };
        source.method = 0;
        QVERIFY(ZipFixture::write(folder + "/nested.quib",
            { { "mimetype", "application/x-velbin-quib" }, { "META-INF/quib.json", manifest },
                source }));

        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY(window.openBook(folder + "/nested.quib"));
        QCOMPARE(window.currentPage(), 0);
        QTRY_VERIFY(!ready.isEmpty());
        if (depth <= FileLimits::MARKUP_DEPTH) {
            QTRY_VERIFY(window.pageText().contains("Deepest"));
        } else {
            QVERIFY2(window.message().startsWith(
                         "This page is not shown: " + HostileMarkup::nestedPageRefusal(depth)),
                qPrintable(window.message()));
            QVERIFY(window.documentPath().isEmpty());
        }
        ready.clear();
        window.showNextPage();
        QTRY_VERIFY(!ready.isEmpty() && window.pageText().contains("The second page"));
    }
};

STORIOLA_TEST(NestedPagesTest)

#include "tst_nestedpages.moc"
