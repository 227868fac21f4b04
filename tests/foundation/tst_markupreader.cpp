#include "common/EntityMarkup.h"
#include "common/MemoryCeiling.h"
#include "common/NestedMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/DomWriter.h"
#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"

#include <QDomDocument>
#include <QTest>
#include <QTextCodec>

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
    // reader reads the elements; before reading, a document whose type declares anything of
    // its own (entities that would open the elements); a document of the package's kind in
    // another encoding before that.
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
            byEntity ? Refusal::Kind::OwnDeclarations : Refusal::Kind::None);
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

    void documentTypesOfTheirOwnAreNotRead_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<bool>("own");
        QTest::newRow("no document type") << QStringLiteral("<a>&amp;&#60;x</a>") << false;
        QTest::newRow("an external one, a \">\" and a \"[\" in its literal")
            << "<!DOCTYPE a SYSTEM \"a>[b].dtd\"><a/>" << false;
        QTest::newRow("an entity") << "<!DOCTYPE a [<!ENTITY q \"QQQQ\">]><a>&q;</a>" << true;
        QTest::newRow("an attribute list")
            << "<!DOCTYPE a [<!ATTLIST b d CDATA \"0123456789\">]><a><b/></a>" << true;
        QTest::newRow("a parameter entity")
            << "<!DOCTYPE a [<!ENTITY % p \"<!ENTITY q 'QQQQ'>\"> %p; ]><a>&q;</a>" << true;
        QTest::newRow("a predefined entity declared again")
            << "<!DOCTYPE a [<!ENTITY lt \"QQQQ\">]><a>&lt;</a>" << true;
        QTest::newRow("an empty internal subset") << "<!DOCTYPE a []><a/>" << true;
        QTest::newRow("an unfinished one") << "<!DOCTYPE a [<!ENTITY q \"Q\"><a>&q;</a>" << true;
        QTest::newRow("a lower-case one, after a comment")
            << "<!-- c --><!doctype a [<!ENTITY q \"Q\">]><a>&q;</a>" << true;
        QTest::newRow("a value holding a quoted ]]>")
            << "<!DOCTYPE a [<!ENTITY z \"]]>\"><!ENTITY q \"QQQQ\">]><a>&q;</a>" << true;
    }

    // No document of a book declares anything of its own in its document type: one that does
    // is not read at all, whatever it declares, so that nothing is put in place of its uses.
    void documentTypesOfTheirOwnAreNotRead()
    {
        QFETCH(QString, markup);
        QFETCH(bool, own);
        const Refusal refused = FileLimits::countRefusal(markup, FileLimits::PAGE_BYTES);
        QCOMPARE(refused.kind(), own ? Refusal::Kind::OwnDeclarations : Refusal::Kind::None);
        QDomDocument document;
        MarkupReader::Problem problem;
        QCOMPARE(
            MarkupReader::read(&document, markup, false, FileLimits::PAGE_BYTES, &problem), !own);
        QCOMPARE(problem.refused, own);
        QCOMPARE(MarkupReader::scan(markup, FileLimits::PAGE_BYTES).tooLarge(), own);
    }

    void documentsAreMeasuredAsTheyAreWritten_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<Refusal::Kind>("refused");
        const auto text = [](int size, QChar c) {
            return QStringLiteral("<a>") + QString(size, c) + QStringLiteral("</a>");
        };
        const Refusal::Kind none = Refusal::Kind::None;
        const qint64 page = FileLimits::PAGE_BYTES;
        const qint64 package = FileLimits::PACKAGE_BYTES;
        // A page is written with its byte-order mark, the package's kind without one.
        QTest::newRow("a page at the limit") << text(int(page) - 10, 'x') << page << none;
        QTest::newRow("a page its mark takes past the limit")
            << text(int(page) - 8, 'x') << page << Refusal::Kind::WrittenTooLarge;
        QTest::newRow("a package at the limit") << text(int(package) - 7, 'x') << package << none;
        QTest::newRow("a package a byte beyond")
            << text(int(package) - 6, 'x') << package << Refusal::Kind::TooLarge;
        // Each counts as its UTF-8 bytes: three for a euro, four for a pair of surrogates.
        QTest::newRow("euros within a package's limit")
            << text(int(package / 3) - 7, QChar(0x20ac)) << package << none;
        QTest::newRow("euros beyond a page's limit")
            << text(int(page / 3), QChar(0x20ac)) << page << Refusal::Kind::TooLarge;
        QTest::newRow("a million uses of an entity") << "<!DOCTYPE a [<!ENTITY q \""
                + QString(4000, 'Q') + "\">]><a>" + QStringLiteral("&q;").repeated(1000000)
                + "</a>" << package << Refusal::Kind::OwnDeclarations;
    }

    // A document is read within the limit of its kind as the program would write it (UTF-8,
    // with the mark of a page), so that what the program reads it can write back; beyond it
    // nothing is read. The million uses would make gigabytes: none is put in place.
    void documentsAreMeasuredAsTheyAreWritten()
    {
        QFETCH(QString, markup);
        QFETCH(qint64, limit);
        QFETCH(Refusal::Kind, refused);
        const MemoryCeiling ceiling(qint64(256) << 20);
        QCOMPARE(FileLimits::countRefusal(markup, limit).kind(), refused);
        QDomDocument document;
        MarkupReader::Problem problem;
        const bool read = refused == Refusal::Kind::None;
        QCOMPARE(MarkupReader::read(&document, markup, true, limit, &problem), read);
        QCOMPARE(MarkupReader::scan(markup, limit).tooLarge(), !read);
        QCOMPARE(document.documentElement().tagName(), read ? QStringLiteral("a") : QString());
        if (!read)
            QCOMPARE(problem.refusal.kind(), refused);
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

    // However a document is encoded and whatever its declaration names, the limit and the
    // reader read one text: a document of the package's kind in another encoding, or with its
    // own declarations, is refused; so is a page, for its declarations or its encoding, and
    // nothing builds what its entities would make.
    void everyEncodingIsCountedAsItIsRead()
    {
        QFETCH(QByteArray, bytes);
        const MemoryCeiling ceiling(qint64(256) << 20);
        QDomDocument document;
        MarkupReader::Problem problem;
        QVERIFY(!MarkupReader::read(&document, bytes, false, FileLimits::PACKAGE_BYTES, &problem));
        QVERIFY(problem.refused);
        QString text;
        const Refusal unread = MarkupReader::pageText(bytes, &text);
        QVERIFY(!MarkupReader::read(&document, text, false, FileLimits::PAGE_BYTES));
        QVERIFY(unread.isNull() || text.isNull());
        QVERIFY(!FileLimits::markupRefusal(bytes, FileLimits::PAGE_BYTES).isEmpty());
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
        // UTF-8 without a mark, as XML reads it: every character as its bytes are.
        const QString cjk = QStringLiteral("<?xml version=\"1.0\"?><html><body>")
            + QString(48000, QChar(0x6f22)) + QStringLiteral("</body></html>");
        QTest::newRow("UTF-8 without a mark, declared") << cjk.toUtf8() << cjk;
        // A declaration names an encoding that reads the declaration itself otherwise, or none
        // the program knows: the page is not read (its text null).
        QTest::newRow("an EBCDIC code page named in ASCII")
            << "<?xml version=\"1.0\" encoding=\"IBM037\"?>"
                + QTextCodec::codecForName("IBM037")->fromUnicode(page)
            << QString();
        QTest::newRow("UTF-16 named in ASCII")
            << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + page.toUtf8() << QString();
        QTest::newRow("an encoding no codec knows")
            << "<?xml version=\"1.0\" encoding=\"x-none\"?>" + page.toUtf8() << QString();
        // A character set an HTML page names that does not read ASCII as ASCII is passed over.
        const QString utf16Meta = QStringLiteral(
            "<html><head><meta charset=\"UTF-16\"/></head><body>caf\u00e9</body></html>");
        QTest::newRow("UTF-16 named by an HTML page in ASCII") << utf16Meta.toUtf8() << utf16Meta;
    }

    void pagesAreDecodedAsTheyAreWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QString read;
        const Refusal refused = MarkupReader::pageText(bytes, &read);
        QCOMPARE(read, text);
        QCOMPARE(
            refused.kind(), text.isNull() ? Refusal::Kind::DeclaredEncoding : Refusal::Kind::None);
        // Measured as that text is written: UTF-8 and its mark, whatever the file's size.
        if (!text.isNull())
            QCOMPARE(FileLimits::markupRefusalOf(bytes, FileLimits::PAGE_BYTES).isNull(),
                text.toUtf8().size() + FileLimits::MARK_BYTES <= FileLimits::PAGE_BYTES);
    }
};

STORIOLA_TEST(MarkupReaderTest)
#include "tst_markupreader.moc"
