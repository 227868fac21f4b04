#include "common/EntityMarkup.h"
#include "common/HostileMarkup.h"
#include "common/NestedMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Elements of the name nested depth levels deep, inside an html element.
QByteArray nested(int depth, const QByteArray& name = "div")
{
    return "<html>" + QByteArray("<" + name + ">").repeated(depth) + "x"
        + QByteArray("</" + name + ">").repeated(depth) + "</html>";
}

} // namespace

// How deep the elements of a book's markup nest is counted as its readers read it: markup
// that the XML rules read whole is read as XML by every reader, with the entities it declares
// in place of each use and in whatever encoding its bytes are; any other markup is read as
// HTML, whose parser closes HTML's elements without content and keeps no document type's
// entities.
class FileLimitsTest : public QObject
{
    Q_OBJECT

private slots:
    void markupNestedTooDeepIsRefused_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("asText");
        const int beyond = FileLimits::MARKUP_DEPTH + 100;
        QTest::newRow("a page at the limit")
            << HostileMarkup::nestedPage(FileLimits::MARKUP_DEPTH) << false << true;
        QTest::newRow("a level beyond it")
            << HostileMarkup::nestedPage(FileLimits::MARKUP_DEPTH + 1) << true << true;
        QTest::newRow("ten thousand levels") << HostileMarkup::nestedPage(10000) << true << true;
        QTest::newRow("a hundred thousand levels")
            << HostileMarkup::nestedPage(100000) << true << true;
        QTest::newRow("unclosed elements")
            << "<html>" + QByteArray("<div>").repeated(beyond) << true << true;
        QTest::newRow("elements that close themselves")
            << "<html><body>" + QByteArray("<br/>").repeated(100000) + "</body></html>" << false
            << true;
        QTest::newRow("elements left open inside closed ones") << "<html><body>"
                + QByteArray("<p>line<br>line<img src='a'></p>").repeated(5000)
                + "</body></html>" << false << true;
        QTest::newRow("end tags in another case")
            << "<HTML><BODY>" + QByteArray("<DIV>x</div>").repeated(5000) + "</body></html>"
            << false << true;
        QTest::newRow("end tags that close nothing")
            << "<html>" + QByteArray("</div>").repeated(5000) + "</html>" << false << true;
        QTest::newRow("markup in comments, character data and attributes")
            << "<html><!--" + nested(beyond) + "--><script><![CDATA[" + nested(beyond)
                + "]]></script><p title='" + QByteArray("<div>").repeated(beyond) + "'/></html>"
            << false << true;
        QTest::newRow("an XML version the XML rules do not know")
            << "<?xml version=\"2.0\"?>" + nested(beyond) << true << true;
        QTest::newRow("an undeclared entity first")
            << "<html>&nbsp;" + nested(beyond) + "</html>" << true << true;
        QTest::newRow("element names beyond ASCII")
            << nested(beyond, "\xe3\x83\x9a\xe3\x83\xbc\xe3\x82\xb8") << true << true;
        QTest::newRow("HTML's elements without content") << "<html><body><div>"
                + QByteArray("line<br>").repeated(beyond)
                + QByteArray("<img src='a.png'><hr><input><wbr>").repeated(beyond)
                + "</div></body></html>" << false << true;
        QTest::newRow("the same names holding content in XML") << "<html>"
                + QByteArray("<br>").repeated(beyond) + "x" + QByteArray("</br>").repeated(beyond)
                + "</html>" << true << true;
        QTest::newRow("markup in a script") << "<html><body><script>"
                + QByteArray("<div>").repeated(beyond) + "</script><br></body></html>"
                                            << false << true;
        QTest::newRow("UTF-16 with its byte-order mark") << "\xff\xfe"
                + NestedMarkup::withoutMark(QString::fromLatin1(nested(beyond)), "UTF-16LE")
                                                         << true << false;

        // (The form whose entities open its elements is not counted, and so refused before
        // its depth: MarkupReaderTest.)
        for (const NestedMarkup::Form& form :
            NestedMarkup::forms("<html><body>", "</body></html>", beyond)) {
            if (form.name != "UTF-8" && !form.byEntity)
                QTest::addRow("%s", qPrintable(form.name)) << form.bytes << true << false;
        }
    }

    void markupNestedTooDeepIsRefused()
    {
        QFETCH(QByteArray, markup);
        QFETCH(bool, refused);
        QFETCH(bool, asText);
        // Read as a page is (its encoding) within any size limit: the depth alone is counted.
        const QString said
            = FileLimits::markupRefusal(MarkupReader::pageText(markup), FileLimits::PACKAGE_BYTES);
        QCOMPARE(!said.isEmpty(), refused);
        // The reason, and the limit.
        if (refused)
            QVERIFY2(said.contains(QStringLiteral("nested too deep"))
                    && said.contains(QStringLiteral(" 512 ")),
                qPrintable(said));
        if (asText)
            QCOMPARE(
                FileLimits::markupRefusal(QString::fromUtf8(markup), FileLimits::PACKAGE_BYTES),
                said);
    }

    void pagesAreReadWithinTheirLimitAsWritten_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("refusal");
        const QByteArray before = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>";
        const QByteArray after = "</p></body></html>";
        // Written with its byte-order mark, a page takes three bytes more than its text.
        const int room = int(FileLimits::PAGE_BYTES) - before.size() - after.size() - 3;
        QTest::newRow("at the limit") << before + QByteArray(room, 'x') + after << QString();
        QTest::newRow("its mark beyond the limit")
            << before + QByteArray(room + 1, 'x') + after
            << Refusal::writtenTooLarge(FileLimits::PAGE_BYTES + 1, FileLimits::PAGE_BYTES).text();
        const QString own = Refusal(Refusal::Kind::OwnDeclarations).text();
        QTest::newRow("an entity within the limit once in place")
            << EntityMarkup::readingAs(before, after, FileLimits::PAGE_BYTES / 2) << own;
        QTest::newRow("sixty thousand uses")
            << EntityMarkup::usedTimes(before, after, 60000) << own;
        QTest::newRow("a declaration in EBCDIC's stead")
            << "<?xml version=\"1.0\" encoding=\"IBM037\"?>" + before + after
            << Refusal::declaredEncoding(QStringLiteral("IBM037")).text();
    }

    // A page is read as no more than a page may hold once written, and as nothing when it
    // declares anything of its own or names an encoding that does not read it: as a file, as
    // its bytes and as its text.
    void pagesAreReadWithinTheirLimitAsWritten()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.xhtml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(page) == page.size());
        file.close();
        QByteArray bytes;
        QString said;
        const bool read = refusal.isEmpty();
        QCOMPARE(FileLimits::readMarkup(path, FileLimits::PAGE_BYTES, &bytes, &said), read);
        QCOMPARE(bytes.isEmpty(), !read);
        QCOMPARE(said, refusal);
        QCOMPARE(FileLimits::markupRefusal(page, FileLimits::PAGE_BYTES), refusal);
    }
};

STORIOLA_TEST(FileLimitsTest)
#include "tst_filelimits.moc"
