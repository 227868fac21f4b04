#include "RunnerFixture.h"
#include "common/HostileMarkup.h"
#include "common/NestedMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "foundation/Refusal.h"
#include "tools/previewer/PreviewWindow.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace RunnerFixture;

namespace {
const QString NESTED_TOO_DEEP = QStringLiteral("its elements are nested too deep");

// Why a document of the package's kind in this form is not read before its depth is seen:
// an encoding other than UTF-8 and UTF-16 (named first in the form's name), or declarations
// of its own.
QString packageRefusal(const NestedMarkup::Form& form)
{
    return form.byEntity ? Refusal(Refusal::Kind::OwnDeclarations).text()
                         : Refusal::encoding(form.name.section(QLatin1Char(' '), 0, 0)).text();
}

// Why a page whose document type declares an entity that opens an element is not read before
// its depth is seen: no page declares anything of its own.
QString typeUnread()
{
    return Refusal(Refusal::Kind::OwnDeclarations).text();
}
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

    void theCompilerReadsEveryFormAsTheProgramDoes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<QString>("said");
        for (const int depth : { FileLimits::MARKUP_DEPTH + 1, 100000 }) {
            // The package and its metadata hold two levels.
            for (const NestedMarkup::Form& form :
                NestedMarkup::forms("<package><metadata>", "</metadata></package>", depth - 2))
                QTest::addRow("package, %s, %d levels", qPrintable(form.name), depth)
                    << "content.opf" << form.bytes
                    << "content.opf is not packed: "
                        + (form.package ? NESTED_TOO_DEEP : packageRefusal(form));
            // The html and body elements hold two.
            for (const NestedMarkup::Form& form :
                NestedMarkup::forms("<html><body>", "</body></html>", depth - 2))
                QTest::addRow("page, %s, %d levels", qPrintable(form.name), depth)
                    << "html/page-2.xhtml" << form.bytes
                    << (form.bytes.size() > FileLimits::PAGE_BYTES
                               ? "html/page-2.xhtml is not packed: it is too large"
                               : "html/page-2.xhtml is not packed: "
                                   + (form.byEntity ? typeUnread() : NESTED_TOO_DEEP));
        }
    }

    // Each form of nesting that took a reader deeper than a count beside it, in the package and
    // in a page: the compiler reads them as the program does, and fails with the reason (the
    // package in an encoding other than UTF-8 and UTF-16, or with declarations of its own, is
    // refused for that before its depth is seen; a page whose entity opens an element, for its
    // document type, which the count of its size does not read).
    void theCompilerReadsEveryFormAsTheProgramDoes()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, markup);
        QFETCH(QString, said);
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = makeBook(folder);
        QVERIFY(writeFile(folder + "/" + file, markup));
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
        QVERIFY(grevlin.waitForFinished(60000));
        const QString output = QString::fromUtf8(grevlin.readAllStandardOutput());
        QCOMPARE(grevlin.exitStatus(), QProcess::NormalExit);
        QCOMPARE(grevlin.exitCode(), said.isEmpty() ? 0 : 2);
        QVERIFY2(output.contains(said), qPrintable(output));
        QCOMPARE(QFileInfo::exists(folder + "/book.quib"), said.isEmpty());
    }

    // A page that the package names a hundred thousand times (by as many items, one of them
    // by another path) is one page of the book, as the program lists it: packed once, where
    // the spine names it first, so that the previewer opens what the compiler packs.
    void aPageNamedManyTimesIsPackedOnce()
    {
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = makeBook(folder);
        QByteArray items = "<item id=\"again\" href=\"html/./page-1.xhtml\"/>";
        QByteArray references = "<itemref idref=\"p1\"/><itemref idref=\"again\"/>";
        for (int i = 1; i < 100000; ++i) {
            const QByteArray id = "r" + QByteArray::number(i);
            items += "<item id=\"" + id + "\" href=\"html/page-1.xhtml\"/>";
            references += "<itemref idref=\"" + id + "\"/>";
        }
        QByteArray package = readFile(opf);
        package.replace("</manifest>", items + "</manifest>");
        package.replace("<itemref idref=\"p1\"/>", references);
        QVERIFY(writeFile(opf, package));
        QProcess grevlin;
        grevlin.start(BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
        QVERIFY(grevlin.waitForFinished(60000));
        const QString output = QString::fromUtf8(grevlin.readAllStandardOutput());
        QVERIFY2(grevlin.exitCode() == 0, qPrintable(output.right(2000)));
        QVERIFY2(output.contains("Warning: 100000 spine entries name a page that the spine lists "
                                 "before them; each page is packed once"),
            qPrintable(output));

        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY2(window.openBook(folder + "/book.quib"), qPrintable(window.message()));
        QCOMPARE(window.pageCount(), 3);
        QTRY_VERIFY(!ready.isEmpty());
        QVERIFY(window.documentPath().endsWith("html/page-1.xhtml"));
        ready.clear();
        window.showNextPage();
        QTRY_VERIFY(!ready.isEmpty());
        QVERIFY(window.documentPath().endsWith("html/page-2.xhtml"));
    }

    void thePreviewerSaysWhyAPageIsNotShown_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("at the limit")
            << HostileMarkup::nestedPage(FileLimits::MARKUP_DEPTH) << QString();
        QTest::newRow("ten thousand levels")
            << HostileMarkup::nestedPage(10000) << HostileMarkup::nestedPageRefusal(10000);
        QTest::newRow("a hundred thousand levels")
            << HostileMarkup::nestedPage(100000) << HostileMarkup::nestedPageRefusal(100000);
        // Read as the program reads a page: the width of its first character tells its
        // encoding, and a document type whose entity opens an element is not read at all. The
        // html and body elements hold two levels.
        for (const NestedMarkup::Form& form :
            NestedMarkup::forms("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>",
                "</body></html>", FileLimits::MARKUP_DEPTH - 1)) {
            if (form.name != "UTF-8")
                QTest::addRow("%s, 513 levels", qPrintable(form.name))
                    << form.bytes << (form.byEntity ? typeUnread() : NESTED_TOO_DEEP);
        }
    }

    void thePreviewerSaysWhyAPageIsNotShown()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, refusal);
        const QString quib = pageQuib(freshFolder(m_dir, "quib"), page);
        QVERIFY(!quib.isEmpty());
        PreviewWindow window;
        QSignalSpy ready(&window, &PreviewWindow::pageReady);
        QVERIFY(window.openBook(quib));
        QCOMPARE(window.currentPage(), 0);
        QTRY_VERIFY(!ready.isEmpty());
        if (refusal.isEmpty()) {
            QTRY_VERIFY(!window.pageText().isEmpty());
            QVERIFY(window.message().isEmpty());
            QVERIFY(window.pageText().contains("Deepest"));
        } else {
            QVERIFY2(window.message().startsWith("This page is not shown: " + refusal),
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
