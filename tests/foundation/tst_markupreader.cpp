#include "common/EntityMarkup.h"
#include "common/MemoryCeiling.h"
#include "common/NestedMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/DomWriter.h"
#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"

#include <QDomDocument>
#include <QTest>

// Every document tree of a book is built by the streaming reader, which follows no element
// down on the stack and stops where the elements nest deeper than markup may, however the
// document is encoded and whatever its entities hold; what it builds of a well-formed document
// is what the toolkit's older document reader built, which the program's documents were
// written and read with.
class MarkupReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheOlderReaderDid_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::newRow("a package") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
            "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\">\n"
            "  <metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:opf=\"o\">\n"
            "    <dc:title>A &amp; B</dc:title> <meta name=\"cover\" content=\"c\"/>\n"
            "  </metadata>\n  <manifest><item id=\"p\" href=\"caf%C3%A9.xhtml\"/></manifest>\n"
            "  <spine toc=\"ncx\"><itemref idref=\"p\"/></spine>\n</package>\n");
        QTest::newRow("a navigation document") << QByteArray(
            "<?xml version='1.0' encoding='utf-8'?>\n<!DOCTYPE ncx PUBLIC "
            "\"-//NISO//DTD ncx 2005-1//EN\" \"http://www.daisy.org/z3986/2005/ncx-2005-1.dtd\">"
            "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">"
            "<navMap><navPoint id=\"n\" playOrder=\"1\"><navLabel><text>One</text></navLabel>"
            "<content src=\"p.xhtml\"/></navPoint></navMap></ncx>");
        QTest::newRow("a page") << QByteArray(
            "\xef\xbb\xbf<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<?note first?>\n"
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"\">\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>T</title>"
            "<style><![CDATA[p > a { color: red; }]]></style></head>"
            "<body><p>&nbsp;caf\xc3\xa9 &#60;b&#62; <!--c--> <b>x</b> </p><?pi data?></body>"
            "</html>");
        QTest::newRow("entities the document declares")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"<b>x</b>\">]><a>&e;&e;</a>");
        QTest::newRow("Latin-1, as declared") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a title=\"\xe9\">\xe9</a>");
        QTest::newRow("UTF-16 with its mark") << "\xff\xfe"
                + NestedMarkup::withoutMark(
                    QStringLiteral("<?xml version=\"1.0\" "
                                   "encoding=\"UTF-16\"?><a>\u00e9\u20ac</a>"),
                    "UTF-16LE");
    }

    void readsAsTheOlderReaderDid()
    {
        QFETCH(QByteArray, markup);
        for (const bool namespaces : { false, true }) {
            QDomDocument older;
            QVERIFY(older.setContent(markup, namespaces));
            QDomDocument read;
            MarkupReader::Problem problem;
            QVERIFY2(
                MarkupReader::read(&read, markup, namespaces, FileLimits::PACKAGE_BYTES, &problem),
                qPrintable(problem.message));
            QCOMPARE(DomWriter::toString(read, 4), DomWriter::toString(older, 4));
            QCOMPARE(read.documentElement().localName(), older.documentElement().localName());
        }
    }

    void nestedDocumentsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<bool>("readAsXml");
        // The package's frame holds two levels.
        for (const int depth : { FileLimits::MARKUP_DEPTH + 1, 100000 }) {
            for (const NestedMarkup::Form& form :
                NestedMarkup::forms("<package><metadata>", "</metadata></package>", depth - 2))
                QTest::addRow("%s, %d levels", qPrintable(form.name), depth)
                    << form.bytes << form.readAsXml;
        }
    }

    // Refused where the reader stops, with the reason, and nothing built: the depth where the
    // reader reads the elements, its own words where the forms break the XML rules.
    void nestedDocumentsAreRefused()
    {
        QFETCH(QByteArray, markup);
        QFETCH(bool, readAsXml);
        QDomDocument document;
        MarkupReader::Problem problem;
        QVERIFY(!MarkupReader::read(&document, markup, false, FileLimits::PACKAGE_BYTES, &problem));
        QVERIFY(document.documentElement().isNull());
        QCOMPARE(problem.tooDeep, readAsXml);
        QCOMPARE(problem.message == FileLimits::depthClause(), readAsXml);
        QVERIFY(!problem.message.isEmpty());
        QVERIFY(problem.line > 0);
    }

    void documentsAtTheLimitAreRead()
    {
        for (const NestedMarkup::Form& form : NestedMarkup::forms(
                 "<package><metadata>", "</metadata></package>", FileLimits::MARKUP_DEPTH - 2)) {
            if (!form.readAsXml)
                continue;
            QDomDocument document;
            MarkupReader::Problem problem;
            QVERIFY2(MarkupReader::read(
                         &document, form.bytes, false, FileLimits::PACKAGE_BYTES, &problem),
                qPrintable(form.name + ": " + problem.message));
            QCOMPARE(document.elementsByTagName("b").size(), FileLimits::MARKUP_DEPTH - 2);
            QCOMPARE(document.elementsByTagName("b").item(0).toElement().text(), "Deepest");
        }
    }

    void entitiesAreCountedWhereTheReaderPutsThemInPlace_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<qint64>("beyondText");
        const QString q = QStringLiteral("<!DOCTYPE a [<!ENTITY q \"QQQQ\">]>");
        const QString lists = QStringLiteral("<!DOCTYPE a [<!ATTLIST b d CDATA \"0123456789\">");
        QTest::newRow("no entity declared") << QStringLiteral("<a>&amp;&#60;x</a>") << 0LL;
        QTest::newRow("a use in text") << q + "<a>&q;</a>" << 4LL;
        QTest::newRow("uses in attribute values") << q + "<a b='&q;' c=\"&q;&q;\"/>" << 12LL;
        QTest::newRow("none in a comment, character data or an instruction")
            << q + "<a><!-- &q; --><![CDATA[&q;]]><?p &q;?></a>" << 0LL;
        QTest::newRow("an entity that uses another")
            << "<!DOCTYPE a [<!ENTITY q \"QQQQ\"><!ENTITY r \"&q;&q;x\">]><a>&r;&r;</a>" << 18LL;
        QTest::newRow("an entity that uses itself")
            << "<!DOCTYPE a [<!ENTITY q \"&q;x\">]><a>&q;</a>" << 1LL;
        // Each default counts as its name, its value and what sets it apart ( d="...").
        QTest::newRow("values given by default") << lists + "]><a><b/><b d='1'/></a>" << 30LL;
        QTest::newRow("elements an entity makes")
            << lists + "<!ENTITY e \"<b/><b/>\">]><a>&e;&e;</a>" << 76LL;
        QTest::newRow("an entity a parameter entity declares")
            << "<!DOCTYPE a [<!ENTITY % p \"<!ENTITY q 'QQQQ'>\"> %p; ]><a>&q;</a>" << 19LL;
    }

    // How long a document reads is counted without reading its entities in place, as the
    // reader puts them: in text and attribute values, in each other, in the elements they make,
    // with the values an attribute list gives by default.
    void entitiesAreCountedWhereTheReaderPutsThemInPlace()
    {
        QFETCH(QString, markup);
        QFETCH(qint64, beyondText);
        QCOMPARE(MarkupReader::expandedLength(markup, qint64(1) << 30) - markup.size(), beyondText);
    }

    void documentsTheirEntitiesMakeTooLargeAreNotRead_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("read");
        for (const qint64 limit : { qint64(FileLimits::PAGE_BYTES), FileLimits::PACKAGE_BYTES }) {
            const char* kind = limit == FileLimits::PAGE_BYTES ? "page" : "package";
            QTest::addRow("%s, uses in text, at the limit", kind)
                << EntityMarkup::readingAs("<a>", "</a>", limit) << limit << true;
            QTest::addRow("%s, uses in text, a character beyond", kind)
                << EntityMarkup::readingAs("<a>", "</a>", limit + 1) << limit << false;
            QTest::addRow("%s, uses in an attribute, a character beyond", kind)
                << EntityMarkup::readingAs("<a b=\"", "\"/>", limit + 1) << limit << false;
            QTest::addRow("%s, a million uses", kind)
                << EntityMarkup::usedTimes("<a>", "</a>", 1000000) << limit << false;
        }
        QTest::newRow("a million uses of a parameter entity") << "<!DOCTYPE a [<!ENTITY % p \"<!-- "
                + QByteArray(4000, 'P') + " -->\">" + QByteArray("%p;").repeated(1000000)
                + "]><a/>" << FileLimits::PACKAGE_BYTES << false;
    }

    // Within the limit of its kind, as text or as bytes, as a tree or a reading; beyond it,
    // nothing is read, and the reason names the entity. The million uses would make gigabytes.
    void documentsTheirEntitiesMakeTooLargeAreNotRead()
    {
        QFETCH(QByteArray, markup);
        QFETCH(qint64, limit);
        QFETCH(bool, read);
        const MemoryCeiling ceiling(qint64(256) << 20);
        const QString text = QString::fromLatin1(markup);
        QCOMPARE(MarkupReader::expandedLength(text, limit) <= limit, read);
        QDomDocument fromBytes;
        QDomDocument fromText;
        MarkupReader::Problem problem;
        QCOMPARE(MarkupReader::read(&fromBytes, markup, false, limit, &problem), read);
        QCOMPARE(MarkupReader::read(&fromText, text, true, limit), read);
        QCOMPARE(MarkupReader::scan(text, limit).tooLarge(), !read);
        if (read) {
            QCOMPARE(fromBytes.documentElement().tagName(), "a");
            QCOMPARE(fromText.documentElement().tagName(), "a");
            return;
        }
        QVERIFY(fromBytes.documentElement().isNull() && fromText.documentElement().isNull());
        QVERIFY(problem.tooLarge && problem.beyondLimits());
        QVERIFY2(problem.message.contains(markup.contains("&q;") ? "(&q;)" : "(%p;)"),
            qPrintable(problem.message));
        QVERIFY(problem.message.contains(FileLimits::sizeText(limit)));
    }

    void pagesAreDecodedAsTheyAreWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString page = QStringLiteral("<html><body>caf\u00e9 \u20ac</body></html>");
        const QString declared
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + page;
        for (const char* codec : { "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE" }) {
            QTest::addRow("%s without a mark", codec)
                << NestedMarkup::withoutMark(page, codec) << page;
            QTest::addRow("%s without a mark, declared", codec)
                << NestedMarkup::withoutMark(declared, codec) << declared;
        }
        QTest::newRow("UTF-16 with its mark")
            << "\xfe\xff" + NestedMarkup::withoutMark(page, "UTF-16BE") << page;
        QTest::newRow("UTF-8 with its mark") << "\xef\xbb\xbf" + page.toUtf8() << page;
        QTest::newRow("UTF-8") << page.toUtf8() << page;
        const QString latin = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                             "<html><body>caf\u00e9</body></html>");
        QTest::newRow("Latin-1, as declared") << latin.toLatin1() << latin;
        const QString meta = QStringLiteral("<html><head><meta charset=\"ISO-8859-1\"/></head>"
                                            "<body>caf\u00e9</body></html>");
        QTest::newRow("Latin-1, as its character set says") << meta.toLatin1() << meta;
    }

    void pagesAreDecodedAsTheyAreWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(MarkupReader::pageText(bytes), text);
    }
};

STORIOLA_TEST(MarkupReaderTest)
#include "tst_markupreader.moc"
