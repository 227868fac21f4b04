#include "RunnerFixture.h"
#include "common/EntityMarkup.h"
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
const QString TOO_LARGE = QStringLiteral("its entities (&q;) make it larger than ");
const QByteArray PAGE_BEFORE = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p"
                               "</title></head><body><p>";
const QByteArray PAGE_AFTER = "</p></body></html>";
} // namespace

// A book's documents read as no more text than a file of their kind may hold, with their
// entities in place: the compiler packs no book with a package, navigation, container or page
// that the program would not read so, and fails naming it; the previewer, given such a page
// all the same, shows the reason in its place. A few kilobytes that use an entity thousands
// of times would make gigabytes.
class EntityMarkupTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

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
            qint64 limit;
            int uses;
        } documents[] = {
            { "content.opf", QByteArray(), QByteArray(), FileLimits::PACKAGE_BYTES, 1000000 },
            { "toc.ncx", "<ncx><docTitle><text>", "</text></docTitle><navMap/></ncx>",
                FileLimits::PACKAGE_BYTES, 1000000 },
            { "META-INF/container.xml",
                "<container><rootfiles><rootfile full-path=\"content.opf\">",
                "</rootfile></rootfiles></container>", FileLimits::PACKAGE_BYTES, 1000000 },
            { "html/page-2.xhtml", PAGE_BEFORE, PAGE_AFTER, FileLimits::PAGE_BYTES, 60000 },
        };
        for (const auto& document : documents) {
            const QString refused = QString::fromLatin1(document.file) + " is not packed: ";
            QTest::addRow("%s at the limit", document.file)
                << document.file << document.before << document.after << document.limit << 0
                << QString();
            QTest::addRow("%s a character beyond", document.file)
                << document.file << document.before << document.after << document.limit + 1 << 0
                << refused + TOO_LARGE;
            QTest::addRow("%s, %d uses", document.file, document.uses)
                << document.file << document.before << document.after << qint64(0) << document.uses
                << refused + TOO_LARGE;
        }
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
        if (file == "content.opf") {
            // The uses go into the book's description (its title goes into the compiled book).
            const QByteArray package = readFile(opf);
            const int end = package.indexOf("</metadata>");
            before = package.left(end) + "<dc:description>";
            after = "</dc:description>" + package.mid(end);
        }
        QVERIFY(writeFile(folder + "/" + file,
            uses > 0 ? EntityMarkup::usedTimes(before, after, uses)
                     : EntityMarkup::readingAs(before, after, length)));
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
        QVERIFY(grevlin.waitForFinished(60000));
        const QString output = QString::fromUtf8(grevlin.readAllStandardOutput());
        QCOMPARE(grevlin.exitStatus(), QProcess::NormalExit);
        QVERIFY2(grevlin.exitCode() == (said.isEmpty() ? 0 : 2), qPrintable(output.right(2000)));
        QVERIFY2(output.contains(said), qPrintable(output.right(2000)));
        QCOMPARE(QFileInfo::exists(folder + "/book.quib"), said.isEmpty());
    }

    // A navigation document the program does not read, whatever keeps it from reading it, is
    // not packed either: the program would make it anew from the pages.
    void theCompilerPacksNoNavigationTheProgramDoesNotRead()
    {
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = makeBook(folder);
        QVERIFY(writeFile(folder + "/toc.ncx", "<ncx><navMap></ncx>"));
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
        QVERIFY(grevlin.waitForFinished(60000));
        const QString output = QString::fromUtf8(grevlin.readAllStandardOutput());
        QCOMPARE(grevlin.exitCode(), 2);
        QVERIFY2(
            output.contains("Error: toc.ncx is not packed: it is not read: "), qPrintable(output));
        QVERIFY(!QFileInfo::exists(folder + "/book.quib"));
    }

    void thePreviewerShowsNoPageTheProgramDoesNotRead_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("shown");
        QTest::newRow("at the limit")
            << EntityMarkup::readingAs(PAGE_BEFORE, PAGE_AFTER, FileLimits::PAGE_BYTES) << true;
        QTest::newRow("a character beyond") << EntityMarkup::readingAs(PAGE_BEFORE, PAGE_AFTER,
            FileLimits::PAGE_BYTES + 1) << false;
        QTest::newRow("sixty thousand uses")
            << EntityMarkup::usedTimes(PAGE_BEFORE, PAGE_AFTER, 60000) << false;
    }

    // The engine would put the entity in place of every use, gigabytes of it for sixty
    // thousand uses.
    void thePreviewerShowsNoPageTheProgramDoesNotRead()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, shown);
        const QString quib = pageQuib(freshFolder(m_dir, "quib"), page);
        QVERIFY(!quib.isEmpty());
        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY(window.openBook(quib));
        QTRY_VERIFY(!ready.isEmpty());
        if (shown) {
            QTRY_VERIFY(window.pageText().startsWith("QQQQ"));
            QVERIFY(window.message().isEmpty());
        } else {
            QVERIFY2(window.message().startsWith("This page is not shown: " + TOO_LARGE),
                qPrintable(window.message()));
            QVERIFY(window.documentPath().isEmpty());
        }
        ready.clear();
        window.showNextPage();
        QTRY_VERIFY(!ready.isEmpty() && window.pageText().contains("The second page"));
    }
};

STORIOLA_TEST(EntityMarkupTest)
#include "tst_entitymarkup.moc"
