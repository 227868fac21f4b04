#include "common/EntityMarkup.h"
#include "common/MemoryCeiling.h"
#include "common/NestedMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/DomWriter.h"
#include "foundation/FileLimits.h"
#include "foundation/MarkupCount.h"
#include "foundation/MarkupReader.h"

#include <QDomDocument>
#include <QTest>

Q_DECLARE_METATYPE(Refusal::Kind)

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
        // Read as a document of the package's kind (from its bytes), or as a page (its text).
        QTest::addColumn<bool>("package");
        QTest::newRow("a package") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
            "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\">\n"
            "  <metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:opf=\"o\">\n"
            "    <dc:title>A &amp; B</dc:title> <meta name=\"cover\" content=\"c\"/>\n"
            "  </metadata>\n  <manifest><item id=\"p\" href=\"caf%C3%A9.xhtml\"/></manifest>\n"
            "  <spine toc=\"ncx\"><itemref idref=\"p\"/></spine>\n</package>\n")
                                   << true;
        QTest::newRow("a navigation document") << QByteArray(
            "<?xml version='1.0' encoding='utf-8'?>\n<!DOCTYPE ncx PUBLIC "
            "\"-//NISO//DTD ncx 2005-1//EN\" \"http://www.daisy.org/z3986/2005/ncx-2005-1.dtd\">"
            "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">"
            "<navMap><navPoint id=\"n\" playOrder=\"1\"><navLabel><text>One</text></navLabel>"
            "<content src=\"p.xhtml\"/></navPoint></navMap></ncx>")
                                               << true;
        QTest::newRow("a page") << QByteArray(
            "\xef\xbb\xbf<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<?note first?>\n"
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"\">\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>T</title>"
            "<style><![CDATA[p > a { color: red; }]]></style></head>"
            "<body><p>&nbsp;caf\xc3\xa9 &#60;b&#62; <!--c--> <b>x</b> </p><?pi data?></body>"
            "</html>") << false;
        QTest::newRow("entities the document declares")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"<b>x</b>\">]><a>&e;&e;</a>") << false;
        QTest::newRow("Latin-1, as declared") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a title=\"\xe9\">\xe9</a>")
                                              << false;
        QTest::newRow("UTF-16 with its mark") << "\xff\xfe"
                + NestedMarkup::withoutMark(
                    QStringLiteral("<?xml version=\"1.0\" "
                                   "encoding=\"UTF-16\"?><a>\u00e9\u20ac</a>"),
                    "UTF-16LE") << true;
    }

    void readsAsTheOlderReaderDid()
    {
        QFETCH(QByteArray, markup);
        QFETCH(bool, package);
        for (const bool namespaces : { false, true }) {
            QDomDocument older;
            QVERIFY(older.setContent(markup, namespaces));
            QDomDocument read;
            MarkupReader::Problem problem;
            QVERIFY2(package ? MarkupReader::read(
                         &read, markup, namespaces, FileLimits::PACKAGE_BYTES, &problem)
                             : MarkupReader::read(&read, MarkupReader::pageText(markup), namespaces,
                                 FileLimits::PAGE_BYTES, &problem),
                qPrintable(problem.message));
            QCOMPARE(DomWriter::toString(read, 4), DomWriter::toString(older, 4));
            QCOMPARE(read.documentElement().localName(), older.documentElement().localName());
        }
    }

    void nestedDocumentsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<bool>("readAsXml");
        QTest::addColumn<bool>("byEntity");
        QTest::addColumn<bool>("package");
        // The package's frame holds two levels.
        for (const int depth : { FileLimits::MARKUP_DEPTH + 1, 100000 }) {
            for (const NestedMarkup::Form& form :
                NestedMarkup::forms("<package><metadata>", "</metadata></package>", depth - 2))
                QTest::addRow("%s, %d levels", qPrintable(form.name), depth)
                    << form.bytes << form.readAsXml << form.byEntity << form.package;
        }
    }

    // Refused where the reader stops, with the reason, and nothing built: the depth where the
    // reader reads the elements; before reading, the document whose rest its entities alone
    // make whole, which is not counted; a document of the package's kind in another encoding
    // or with declarations of its own before that.
    void nestedDocumentsAreRefused()
    {
        QFETCH(QByteArray, markup);
        QFETCH(bool, readAsXml);
        QFETCH(bool, byEntity);
        QFETCH(bool, package);
        QDomDocument document;
        MarkupReader::Problem problem;
        QVERIFY(!MarkupReader::read(
            &document, MarkupReader::pageText(markup), false, FileLimits::PACKAGE_BYTES, &problem));
        QVERIFY(document.documentElement().isNull());
        QCOMPARE(problem.tooDeep, readAsXml);
        QCOMPARE(problem.message == FileLimits::depthClause(), readAsXml);
        QCOMPARE(problem.refusal.kind(),
            byEntity ? Refusal::Kind::DocumentTypeUnread : Refusal::Kind::None);
        QVERIFY(!problem.message.isEmpty());
        QCOMPARE(problem.line > 0, !byEntity);
        QVERIFY(!MarkupReader::read(&document, markup, false, FileLimits::PACKAGE_BYTES, &problem));
        QVERIFY(document.documentElement().isNull());
        QCOMPARE(problem.tooDeep, package);
        QCOMPARE(problem.refused, !package);
    }

    void documentsAtTheLimitAreRead()
    {
        for (const NestedMarkup::Form& form : NestedMarkup::forms(
                 "<package><metadata>", "</metadata></package>", FileLimits::MARKUP_DEPTH - 2)) {
            if (!form.package)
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
        QTest::addColumn<bool>("readable");
        const QString q = QStringLiteral("<!DOCTYPE a [<!ENTITY q \"QQQQ\">]>");
        const QString lists = QStringLiteral("<!DOCTYPE a [<!ATTLIST b d CDATA \"0123456789\">");
        QTest::newRow("no entity declared") << QStringLiteral("<a>&amp;&#60;x</a>") << 0LL << true;
        QTest::newRow("a use in text") << q + "<a>&q;</a>" << 4LL << true;
        QTest::newRow("uses in attribute values")
            << q + "<a b='&q;' c=\"&q;&q;\"/>" << 12LL << true;
        QTest::newRow("none in a comment, character data or an instruction")
            << q + "<a><!-- &q; --><![CDATA[&q;]]><?p &q;?></a>" << 0LL << true;
        QTest::newRow("an entity that uses another")
            << "<!DOCTYPE a [<!ENTITY q \"QQQQ\"><!ENTITY r \"&q;&q;x\">]><a>&r;&r;</a>" << 18LL
            << true;
        QTest::newRow("an entity that uses itself")
            << "<!DOCTYPE a [<!ENTITY q \"&q;x\">]><a>&q;</a>" << 1LL << false;
        // Written as the program writes a file: UTF-8, and what markup escapes, escaped.
        QTest::newRow("characters beyond ASCII")
            << QStringLiteral("<!DOCTYPE a [<!ENTITY e \"\u00e9\u20ac\U0001F600\">]><a>&e;</a>")
            << 9LL << true;
        QTest::newRow("characters the writers escape")
            << "<!DOCTYPE a [<!ENTITY g \"&#34;>\">]><a>&g;</a>" << 10LL << true;
        QTest::newRow("a value holding a quoted ]]")
            << "<!DOCTYPE a [<!ENTITY z \"]]\"><!ENTITY q \"QQQQ\">]><a>&q;</a>" << 4LL << true;
        // Each default counts as its name, its value and what sets it apart ( d="..."), and
        // once more for the reading of the document type, which puts each in place.
        QTest::newRow("values given by default")
            << lists + "]><a><b/><b d='1'/></a>" << 40LL << true;
        QTest::newRow("a default no element takes")
            << "<!DOCTYPE a [<!ENTITY q \"QQQQ\"><!ATTLIST z t CDATA \"&q;&q;\">]><a/>" << 8LL
            << true;
        QTest::newRow("elements an entity makes")
            << lists + "<!ENTITY e \"<b/><b/>\">]><a>&e;&e;</a>" << 98LL << true;
    }

    // How large a document is once read and written is counted without putting its entities
    // in place, as the reader puts them: in text and attribute values, in each other, in the
    // elements they make, with the values an attribute list gives by default.
    void entitiesAreCountedWhereTheReaderPutsThemInPlace()
    {
        QFETCH(QString, markup);
        QFETCH(qint64, beyondText);
        QFETCH(bool, readable);
        const MarkupCount::Result count = MarkupCount::of(markup, qint64(1) << 30);
        QVERIFY(!count.uncounted);
        QCOMPARE(count.length - MarkupCount::plainLength(markup), beyondText);
        // The reader refuses an entity that uses itself.
        QDomDocument document;
        QCOMPARE(MarkupReader::read(&document, markup, false, qint64(1) << 30), readable);
    }

    void documentTypesTheCountDoesNotReadAreNotRead_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::newRow("a parameter entity")
            << "<!DOCTYPE a [<!ENTITY % p \"<!ENTITY q 'QQQQ'>\"> %p; ]><a>&q;</a>";
        QTest::newRow("a parameter entity's use in a value")
            << "<!DOCTYPE a [<!ENTITY q \"%p;\">]><a>&q;</a>";
        QTest::newRow("a predefined entity declared again")
            << "<!DOCTYPE a [<!ENTITY lt \"QQQQ\">]><a>&lt;</a>";
        QTest::newRow("a declaration of no known kind")
            << "<!DOCTYPE a [<!ENTITY q \"Q\"><!WHAT x>]><a>&q;</a>";
        QTest::newRow("an unfinished document type") << "<!DOCTYPE a [<!ENTITY q \"Q\"><a>&q;</a>";
        QTest::newRow("a default whose entity makes an element")
            << "<!DOCTYPE a [<!ENTITY e \"<b/>\"><!ATTLIST a x CDATA \"&e;\">]><a/>";
        // Read without its entities it breaks off; with them in place, it reads on.
        QTest::newRow("a rest only its entities make whole")
            << "<!DOCTYPE a [<!ENTITY fix \"</i><i>\"><!ENTITY q \"QQQQ\">]><a><i>&fix;</b>&q;</a>";
    }

    // A document whose type holds what the count does not read is not counted, and so not
    // read at all: it fails closed.
    void documentTypesTheCountDoesNotReadAreNotRead()
    {
        QFETCH(QString, markup);
        const MarkupCount::Result count = MarkupCount::of(markup, FileLimits::PAGE_BYTES);
        QVERIFY(count.uncounted);
        QVERIFY(!count.detail.isEmpty());
        QCOMPARE(FileLimits::countRefusal(markup, FileLimits::PAGE_BYTES).kind(),
            Refusal::Kind::DocumentTypeUnread);
        QDomDocument document;
        MarkupReader::Problem problem;
        QVERIFY(!MarkupReader::read(&document, markup, false, FileLimits::PAGE_BYTES, &problem));
        QVERIFY(problem.beyondLimits());
        QVERIFY(MarkupReader::scan(markup, FileLimits::PAGE_BYTES).tooLarge());
    }

    void documentsTheirEntitiesMakeTooLargeAreNotRead_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("named");
        const QString q = QStringLiteral("(&q;)");
        for (const qint64 limit : { qint64(FileLimits::PAGE_BYTES), FileLimits::PACKAGE_BYTES }) {
            const char* kind = limit == FileLimits::PAGE_BYTES ? "page" : "package";
            QTest::addRow("%s, uses in text, at the limit", kind)
                << EntityMarkup::readingAs("<a>", "</a>", limit) << limit << true << QString();
            QTest::addRow("%s, uses in text, a byte beyond", kind)
                << EntityMarkup::readingAs("<a>", "</a>", limit + 1) << limit << false << q;
            QTest::addRow("%s, uses in an attribute, a byte beyond", kind)
                << EntityMarkup::readingAs("<a b=\"", "\"/>", limit + 1) << limit << false << q;
            // The uses alone take more than a page holds.
            QTest::addRow("%s, a million uses", kind)
                << EntityMarkup::usedTimes("<a>", "</a>", 1000000) << limit << false
                << (limit == FileLimits::PAGE_BYTES ? QStringLiteral("it is too large") : q);
        }
        const QByteArray defaults = "<!DOCTYPE a [<!ENTITY q \"" + QByteArray(4000, 'Q')
            + "\"><!ATTLIST z t CDATA \"" + QByteArray("&q;").repeated(1000000) + "\">]>";
        const QString byDefault = QStringLiteral("by default");
        QTest::newRow("a million uses in a default an element takes")
            << defaults + "<a><z/></a>" << FileLimits::PACKAGE_BYTES << false << byDefault;
        QTest::newRow("a million uses in a default no element takes")
            << defaults + "<a/>" << FileLimits::PACKAGE_BYTES << false << byDefault;
        // The toolkit's reader reads no such document type (an entity of a default puts more
        // in place than it takes): the count does not need it to.
        QTest::newRow("a default whose entity the toolkit's reader refuses")
            << "<!DOCTYPE a [<!ENTITY big \"" + QByteArray(5000, 'B')
                + "\"><!ATTLIST p t CDATA \"&big;\">]><a>" + QByteArray("&big;").repeated(50000)
                + "</a>"
            << qint64(FileLimits::PAGE_BYTES) << false << QStringLiteral("(&big;)");
        QTest::newRow("its own text, as written in UTF-8")
            << QString(FileLimits::PAGE_BYTES / 2, QChar(0x20ac))
                   .prepend("<a>")
                   .append("</a>")
                   .toUtf8()
            << qint64(FileLimits::PAGE_BYTES) << false << QStringLiteral("it is too large");
    }

    // Within the limit of its kind, as a tree or a reading; beyond it, nothing is read, and
    // the reason says what makes it so large. The million uses would make gigabytes.
    void documentsTheirEntitiesMakeTooLargeAreNotRead()
    {
        QFETCH(QByteArray, markup);
        QFETCH(qint64, limit);
        QFETCH(bool, read);
        QFETCH(QString, named);
        const MemoryCeiling ceiling(qint64(256) << 20);
        const QString text = QString::fromUtf8(markup);
        QCOMPARE(
            MarkupCount::of(text, limit, FileLimits::writtenMark(limit)).length <= limit, read);
        QDomDocument document;
        MarkupReader::Problem problem;
        QCOMPARE(MarkupReader::read(&document, text, true, limit, &problem), read);
        QCOMPARE(MarkupReader::scan(text, limit).tooLarge(), !read);
        if (read) {
            QCOMPARE(document.documentElement().tagName(), "a");
            return;
        }
        QVERIFY(document.documentElement().isNull());
        QVERIFY(problem.tooLarge && problem.beyondLimits());
        QVERIFY2(problem.message.contains(named), qPrintable(problem.message));
        QVERIFY(problem.message.contains(FileLimits::sizeText(limit)));
    }

    void packagesDeclareNothingOfTheirOwn_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<Refusal::Kind>("refused");
        const Refusal::Kind none = Refusal::Kind::None;
        const Refusal::Kind own = Refusal::Kind::OwnDeclarations;
        const Refusal::Kind encoding = Refusal::Kind::Encoding;
        QTest::newRow("an external document type")
            << QByteArray("<!DOCTYPE ncx PUBLIC \"-//NISO//DTD ncx 2005-1//EN\" \"n.dtd\"><ncx/>")
            << none;
        QTest::newRow("an entity")
            << QByteArray("<!DOCTYPE a [<!ENTITY q \"Q\">]><a>&q;</a>") << own;
        QTest::newRow("an attribute list")
            << QByteArray("<!DOCTYPE a [<!ATTLIST a x CDATA \"1\">]><a/>") << own;
        QTest::newRow("an empty internal subset") << QByteArray("<!DOCTYPE a []><a/>") << own;
        QTest::newRow("after a comment") << QByteArray("<!-- c --><!DOCTYPE a [ ]><a/>") << own;
        QTest::newRow("UTF-8, declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>") << none;
        QTest::newRow("Latin-1, declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>") << encoding;
        QTest::newRow("UTF-16, declared in a file of a byte a character")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>") << encoding;
        QTest::newRow("UTF-32 by its mark")
            << QByteArray("\xff\xfe\0\0<\0\0\0a\0\0\0/\0\0\0>\0\0\0", 20) << encoding;
        QTest::newRow("UTF-32 by its width")
            << NestedMarkup::withoutMark(QStringLiteral("<a/>"), "UTF-32BE") << encoding;
        QTest::newRow("UTF-16 by its width")
            << NestedMarkup::withoutMark(QStringLiteral("<a/>"), "UTF-16BE") << none;
    }

    // A document of the package's kind is UTF-8 or UTF-16 and declares nothing of its own (no
    // book the program or any common tool makes does): anything else is refused, naming why.
    void packagesDeclareNothingOfTheirOwn()
    {
        QFETCH(QByteArray, markup);
        QFETCH(Refusal::Kind, refused);
        QDomDocument document;
        MarkupReader::Problem problem;
        QCOMPARE(MarkupReader::read(&document, markup, false, FileLimits::PACKAGE_BYTES, &problem),
            refused == Refusal::Kind::None);
        QCOMPARE(problem.refusal.kind(), refused);
        QCOMPARE(problem.refused, refused != Refusal::Kind::None);
        QCOMPARE(problem.message, problem.refusal.text());
    }

    void everyEncodingIsCountedAsItIsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray q = "<!ENTITY q \"" + QByteArray(4000, 'Q') + "\">";
        const QList<QPair<const char*, QByteArray>> documents = {
            { "uses in text",
                "<!DOCTYPE a [" + q + "]><a>" + QByteArray("&q;").repeated(60000) + "</a>" },
            { "uses in a default",
                "<!DOCTYPE a [" + q + "<!ATTLIST z t CDATA \"" + QByteArray("&q;").repeated(60000)
                    + "\">]><a><z/></a>" },
        };
        for (const auto& document : documents) {
            for (const EntityMarkup::Encoded& form : EntityMarkup::inEveryEncoding(document.second))
                QTest::addRow("%s, %s", document.first, qPrintable(form.name)) << form.bytes;
        }
    }

    // However a document is encoded and whatever its declaration names, the count and the
    // reader read one text: a document of the package's kind in another encoding, or with its
    // own declarations, is refused; a page is refused for its entities, or is no XML at all,
    // and nothing builds what its entities would make.
    void everyEncodingIsCountedAsItIsRead()
    {
        QFETCH(QByteArray, bytes);
        const MemoryCeiling ceiling(qint64(256) << 20);
        QDomDocument document;
        MarkupReader::Problem problem;
        QVERIFY(!MarkupReader::read(&document, bytes, false, FileLimits::PACKAGE_BYTES, &problem));
        QVERIFY(problem.refused);
        const QString text = MarkupReader::pageText(bytes);
        const bool read = MarkupReader::read(&document, text, false, FileLimits::PAGE_BYTES);
        QVERIFY(!read || document.toString(-1).size() <= FileLimits::PAGE_BYTES);
        const MarkupReader::Reading reading = MarkupReader::scan(text, FileLimits::PAGE_BYTES);
        QVERIFY(reading.tooLarge() || !reading.wellFormed);
        QVERIFY(!FileLimits::markupRefusal(bytes, FileLimits::PAGE_BYTES).isEmpty()
            || !reading.wellFormed);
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
