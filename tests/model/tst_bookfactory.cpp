/*
 * Drives the shared book factory through making, opening and refusing books. It covers new books
 * of each type, the rule that accepts a package by its generator and source stamp, and the console
 * messages for missing pages and for unreadable, rejected or oversized packages. It also covers
 * the reports of a save-journal recovery. Each test works in a fresh folder under one temporary
 * directory and watches the factory or the book through QSignalSpy, and the log through
 * LogCapture. The metric manager is also shared, so its current feature carries from test to test;
 * tests that check it changes first set it to something else.
 */
#include "BookFixture.h"
#include "common/LogCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/TranslationScope.h"
#include "foundation/FileLimits.h"
#include "model/BookFactory.h"
#include "model/ComicBook.h"
#include "model/KidsBook.h"
#include "model/MangaBook.h"
#include "package/OPFDocument.h"
#include "services/MetricManager.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Velbin;
using namespace BookFixture;

namespace {
// Arguments are inserted unescaped. For example, `meta("book-type", "children")` gives `<meta
// name="book-type" content="children"/>`.
QString meta(const QString& name, const QString& content)
{
    return QStringLiteral("<meta name=\"%1\" content=\"%2\"/>").arg(name, content);
}
} // namespace

class BookFactoryTest : public QObject
{
    Q_OBJECT

private:
    // Every folder the tests make lies under this directory, which goes away with the test object.
    QTemporaryDir m_dir;

    // A children's package with the given generator and source, and the entries the
    // package check asks for.
    QString writePackage(const QString& generator, const QString& source,
        const QString& bookType = QStringLiteral("children"),
        const QString& fixedLayout = QStringLiteral("true"))
    {
        const QString folder = freshFolder(m_dir);
        // A null source leaves `dc:source` out entirely, while an empty one writes an empty
        // element; acceptanceRule has a row for each.
        const QString metadata = "<dc:title>Moon</dc:title>"
            + (source.isNull() ? QString() : "<dc:source>" + source + "</dc:source>")
            + meta("generator", generator) + meta("fixed-layout", fixedLayout)
            + meta("book-type", bookType) + meta("orientation-lock", "portrait");
        const QString opf = folder + "/content.opf";
        writeFile(opf, opfPackage(metadata, QString(), QString()));
        return opf;
    }

private slots:
    void newBookOfEachKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("feature");
        // The type column is the BookType value as an integer. The class name is checked through
        // the meta-object, so a book of the right type but the wrong class fails.
        QTest::newRow("comic") << 0 << "Velbin::ComicBook"
                               << "comic";
        QTest::newRow("kids") << 1 << "Velbin::KidsBook"
                              << "kids";
        QTest::newRow("manga") << 2 << "Velbin::MangaBook"
                               << "manga";
    }

    void newBookOfEachKind()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        QFETCH(QString, feature);
        const QString folder = freshFolder(m_dir);
        const BookMetadata record = metadata(BookType(type));
        // createBook hands back a book the caller owns, so the unique_ptr deletes it when the test
        // ends.
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->createBook(record, folder));
        QVERIFY(book);
        QCOMPARE(QString::fromLatin1(book->metaObject()->className()), className);
        QCOMPARE(int(book->getType()), type);
        QCOMPARE(book->getBookMetadata().title, QStringLiteral("Moon"));
        // A new book is dirty until its first save.
        QVERIFY(book->isBookDirty());
        // Making a book switches the metric feature to that book's kind.
        QCOMPARE(Metrics::MetricManager::getInstance()->currentFeature(), feature);
        QCOMPARE(book->getOPFFilePath(), folder + "/content.opf");
        // The NCX file is made with the book, the package file only by its first save.
        QVERIFY(QFileInfo::exists(folder + "/toc.ncx"));
        QVERIFY(!QFileInfo::exists(folder + "/content.opf"));
        // Saving must write the package, and the saved package must name the NCX file made
        // earlier.
        QVERIFY(book->save());
        OPFDocument saved(folder + "/content.opf");
        QVERIFY(saved.initialize());
        QCOMPARE(saved.getNcxFile(), QStringLiteral("toc.ncx"));
    }

    void unknownBookTypeGivesNothing()
    {
        Metrics::MetricManager::getInstance()->setFeature("comic");
        // BookType(5) lies outside the known types. The feature is set to "comic" first, so it is
        // visible that a refused type leaves the feature alone.
        QVERIFY(!BookFactory::getInstance()->createBook(metadata(BookType(5)), freshFolder(m_dir)));
        QCOMPARE(Metrics::MetricManager::getInstance()->currentFeature(), QStringLiteral("comic"));
    }

    void coverThatCannotBeCopiedIsReported()
    {
        BookMetadata record = metadata(KIDS_BOOK);
        // The cover path names a file that was never written. With coverCopied false the factory
        // tries to copy it, reports one console line, and still makes the book.
        record.cover = CoverImage("cover-image", m_dir.filePath("missing.png"));
        record.coverCopied = false;
        QSignalSpy console(BookFactory::getInstance(), &BookFactory::emitConsoleMessage);
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->createBook(record, freshFolder(m_dir)));
        QVERIFY(book);
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.first().first().toString(),
            QStringLiteral("Cover image could not be scaled or copied!"));
    }

    void savedChildrensBookOpensAndIsTimed()
    {
        const QString folder = freshFolder(m_dir);
        {
            std::unique_ptr<FixedLayoutBook> made(
                BookFactory::getInstance()->createBook(metadata(KIDS_BOOK), folder));
            QVERIFY(made->save());
        }
        // Setting "comic" first makes the later "kids" proof that opening set the feature.
        Metrics::MetricManager::getInstance()->setFeature("comic");
        LogCapture log;
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->getBook(folder + "/content.opf"));
        QVERIFY(book);
        QVERIFY(qobject_cast<KidsBook*>(book.get()));
        QCOMPARE(Metrics::MetricManager::getInstance()->currentFeature(), QStringLiteral("kids"));
        bool timed = false;
        // The timer line may appear anywhere in the log; on failure the whole log is printed to
        // show what was written instead.
        for (const QString& line : log.lines())
            timed = timed || line.contains("TimerMetricEntry : kidstest-metric");
        QVERIFY2(timed, qPrintable(log.lines().join('\n')));
    }

    void acceptanceRule_data()
    {
        QTest::addColumn<QString>("generator");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("accepted");
        // In these rows, a package is taken only when the generator matches with its exact case
        // and the source is the full stamp. The prefix alone, an empty or absent source, a foreign
        // piece before the stamp, a lower-case generator or another generator are all refused.
        QTest::newRow("this program") << "Panelora-1.0"
                                      << "QTRV/1.003/baebfe4/mac" << true;
        QTest::newRow("stamp alone") << "Panelora-1.0"
                                     << "QTRV" << false;
        QTest::newRow("empty source") << "Panelora-1.0"
                                      << "" << false;
        QTest::newRow("no source") << "Panelora-1.0" << QString() << false;
        QTest::newRow("foreign piece first") << "Panelora-1.0"
                                             << "Other Tool 2#QTRV/1.003/baebfe4/mac" << false;
        QTest::newRow("generator in lower case") << "panelora-1.0"
                                                 << "QTRV/1.003/baebfe4/mac" << false;
        QTest::newRow("other generator") << "Other"
                                         << "QTRV/1.003/baebfe4/mac" << false;
    }

    void acceptanceRule()
    {
        QFETCH(QString, generator);
        QFETCH(QString, source);
        QFETCH(bool, accepted);
        const QString opf = writePackage(generator, source);
        OPFDocument package(opf);
        QVERIFY(package.initialize());
        // The rule is checked directly and then through getBook, which must agree. On refusal
        // getBook must emit notCreatedByTool exactly once, and on acceptance not at all.
        QCOMPARE(BookFactory::getInstance()->createdBySupportedToolVersion(&package), accepted);

        QSignalSpy refused(BookFactory::getInstance(), &BookFactory::notCreatedByTool);
        std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->getBook(opf));
        QCOMPARE(bool(book), accepted);
        QCOMPARE(refused.count(), accepted ? 0 : 1);
    }

    void comicPackagesAreRefused()
    {
        // A comic book type with a stamp that the rule would otherwise accept. The refusal signal
        // carries the package path.
        const QString opf = writePackage("Panelora-1.0", "QTRV/1.003/baebfe4/mac", "comic");
        QSignalSpy refused(BookFactory::getInstance(), &BookFactory::notCreatedByTool);
        QVERIFY(!BookFactory::getInstance()->getBook(opf));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toString(), opf);
    }

    void warningsReachTheConsoleAndTheBookStillOpens()
    {
        // No original resolution: the check assumes one and says so.
        const QString opf = writePackage("Panelora-1.0", "QTRV/1.003/baebfe4/mac");
        // The check's warning reaches the console as a message, yet a book is still returned.
        QSignalSpy console(BookFactory::getInstance(), &BookFactory::emitConsoleMessage);
        std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->getBook(opf));
        QVERIFY(book);
        QVERIFY(!console.isEmpty());
        QVERIFY(console.first().first().toString().contains("original-resolution"));
    }

    // Opening runs event loops of its own: no message may be spent before the opener has
    // connected, whichever page is missing.
    void everyMissingPageIsReportedAndLogged()
    {
        const QString folder = freshFolder(m_dir);
        QStringList files;
        {
            std::unique_ptr<FixedLayoutBook> made(
                BookFactory::getInstance()->createBook(metadata(KIDS_BOOK), folder));
            // Three image pages are inserted and their HTML paths kept, so the removed files can
            // be named in the expected messages.
            for (int i = 0; i < 3; ++i)
                files << made->insertImagePage(KIDS_BOOK, i)->getHTMLPath();
            QVERIFY(made->save());
        }
        // The first two page files are removed and the third kept, so the opened book holds a
        // single page.
        QVERIFY(QFile::remove(files.at(0)));
        QVERIFY(QFile::remove(files.at(1)));
        LogCapture log;
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->getBook(folder + "/content.opf"));
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), 1);
        // The spy connects only after getBook has returned. QTRY_COMPARE then processes events
        // until both messages arrive or its timeout passes.
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        QTRY_COMPARE(console.count(), 2);
        for (int i = 0; i < 2; ++i) {
            const QString message = "File Not Found: " + files.at(i);
            // The messages must come in page order, each also logged as a warning with the same
            // text.
            QCOMPARE(console.at(i).at(0).toString(), message);
            QVERIFY2(log.contains("WARN", message), qPrintable(log.lines().join('\n')));
        }
    }

    void unreadableOrRejectedPackagesAreReported_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<QString>("reason");
        const QByteArray title = "<dc:title>Moon</dc:title>";
        // Both malformed and empty packages give the parse error.
        QTest::newRow("malformed") << QByteArray("<package><metadata>") << "OPF parse error";
        QTest::newRow("empty") << QByteArray() << "OPF parse error";
        // Each entity ten times the one before: a small file that would read as a huge one. A
        // package declares nothing of its own, so it is not read at all.
        QByteArray entities = "<!ENTITY e0 \"xxxxxxxxxx\">";
        // e0 is ten characters and each later entity is ten references to the one before. So e8
        // would expand to 10 × 10^8 = 10^9 characters from a file of a few hundred bytes.
        for (int i = 1; i < 9; ++i) {
            entities += "<!ENTITY e" + QByteArray::number(i) + " \""
                + QByteArray("&e" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
        }
        QTest::newRow("entity expansion")
            << "<!DOCTYPE package [" + entities
                + "]><package><metadata><dc:title>&e8;</dc:title>"
                  "</metadata></package>"
            << "its document type declares entities or attributes of its own, which the program "
               "does not read in a file of its kind";
        QTest::newRow("Latin-1") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><package>"
                                    "<metadata>"
                + title + "</metadata></package>"
                                 << "it is written in ISO-8859-1; the program reads a file of its "
                                    "kind only in UTF-8 or UTF-16";
        // One hundred thousand nested meta elements must be refused as too deep, not walked.
        QTest::newRow("nested a hundred thousand levels deep")
            << "<package><metadata>" + title + QByteArray("<meta>").repeated(100000)
                + QByteArray("</meta>").repeated(100000) + "</metadata></package>"
            << "nested too deep";
        QTest::newRow("no title") << QByteArray("<package><metadata/></package>")
                                  << "Error: dc:title not found!";
        // A package with a title but fixed-layout set to false is rejected by the book check
        // rather than by the reader.
        QTest::newRow("not fixed-layout") << "<package><metadata>" + title
                + meta("fixed-layout", "false").toUtf8() + "</metadata></package>"
                                          << "Error: Not a Fixed Layout Book";
    }

    // A package the factory cannot take is refused with a console line that says which
    // book and why; it is no book of another tool, and nothing is timed.
    void unreadableOrRejectedPackagesAreReported()
    {
        QFETCH(QByteArray, package);
        QFETCH(QString, reason);
        const QString opf = freshFolder(m_dir) + "/content.opf";
        writeFile(opf, package);
        QSignalSpy refused(BookFactory::getInstance(), &BookFactory::notCreatedByTool);
        QSignalSpy console(BookFactory::getInstance(), &BookFactory::emitConsoleMessage);
        LogCapture log;
        QVERIFY(!BookFactory::getInstance()->getBook(opf));
        // A package that cannot be read or is rejected is not counted as another tool's book, so
        // notCreatedByTool stays silent.
        QCOMPARE(refused.count(), 0);
        QCOMPARE(console.count(), 1);
        const QString message = console.first().first().toString();
        // The one console line must name both the package path and the reason, so the author can
        // tell which book failed and why.
        QVERIFY2(message.contains(opf) && message.contains(reason), qPrintable(message));
        for (const QString& line : log.lines())
            QVERIFY(!line.contains("TimerMetricEntry"));
    }

    void missingPackageIsReported()
    {
        // The package is never written, and the test also checks that opening it does not create
        // it.
        const QString opf = freshFolder(m_dir) + "/content.opf";
        QSignalSpy console(BookFactory::getInstance(), &BookFactory::emitConsoleMessage);
        QVERIFY(!BookFactory::getInstance()->getBook(opf));
        QCOMPARE(console.count(), 1);
        QVERIFY(console.first().first().toString().contains(opf));
        QVERIFY(!QFileInfo::exists(opf));
    }

    void anOversizedPackageIsToldInTheAuthorsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // 1.5 GiB and the limit, as the language writes them.
        QTest::addColumn<QStringList>("sizes");
        // The limit is written "8 MB" in most languages here; French and Russian use their own
        // units, and some languages use a decimal comma.
        const QStringList point { "1.5 GB", "8 MB" };
        const QStringList comma { "1,5 GB", "8 MB" };
        QTest::newRow("en") << "en" << point;
        QTest::newRow("de") << "de" << comma;
        QTest::newRow("es") << "es" << comma;
        QTest::newRow("fr") << "fr" << QStringList { "1,5 Go", "8 Mo" };
        QTest::newRow("it") << "it" << comma;
        QTest::newRow("zh") << "zh" << point;
        QTest::newRow("ja") << "ja" << point;
        QTest::newRow("pt") << "pt" << comma;
        QTest::newRow("ru") << "ru" << QStringList { "1,5 ГБ", "8 МБ" };
        QTest::newRow("nl") << "nl" << comma;
    }

    // A package larger than any package can be is refused unread, and the author reads why
    // in one sentence of her language that ends after the reason, the sizes written as her
    // language writes them, whatever the system's format.
    void anOversizedPackageIsToldInTheAuthorsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, sizes);
        const TranslationScope scope(language);
        QVERIFY(scope.isLoaded());
        const QString opf = freshFolder(m_dir) + "/content.opf";
        // 3 << 29 = 1,610,612,736 bytes, which is 1.5 GiB, far beyond the package limit.
        const qint64 size = qint64(3) << 29;
        QVERIFY(writeSparseFile(opf, "<?xml version=\"1.0\"?><package>", size));
        QSignalSpy console(BookFactory::getInstance(), &BookFactory::emitConsoleMessage);
        QVERIFY(!BookFactory::getInstance()->getBook(opf));
        QCOMPARE(console.count(), 1);
        const QString message = console.first().first().toString();
        // The reason is built with the same FileLimits call the factory is expected to use, and it
        // must hold both sizes as this row writes them.
        const QString reason = FileLimits::refusal(size, FileLimits::PACKAGE_BYTES);
        for (const QString& written : sizes)
            QVERIFY2(reason.contains(written), qPrintable(reason));
        // The console message is HTML, so the reason is looked for in its escaped form. A position
        // above 0 means some text precedes the reason.
        const int at = message.indexOf(reason.toHtmlEscaped());
        QVERIFY2(at > 0, qPrintable(message));
        const QString before = message.left(at).trimmed();
        // The text before the reason must not close a sentence, and the whole message must end
        // with a full stop or U+3002, the ideographic full stop. The message is therefore a single
        // sentence.
        QVERIFY2(!before.endsWith('.') && !before.endsWith(QChar(0x3002)), qPrintable(message));
        QVERIFY2(message.endsWith('.') || message.endsWith(QChar(0x3002)), qPrintable(message));
    }

    void whatARecoveryDidIsTold_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QStringList>("told");
        // Whether the journal named what is no file of a save, which the author hears of.
        QTest::addColumn<bool>("foreign");
        const QString finished = "was cut short while it was putting its files in place. It "
                                 "has now been finished";
        // In these journals, the first line is a header, R renames a new file onto its name, D
        // removes a file, and a final "end" line marks a complete journal.
        QTest::newRow("finished") << QByteArray(
            "wq-save-journal 1\nR .notes.txt.abcdefgh.wq-new notes.txt\nend\n")
                                  << QStringList { finished, "1 file was put in place now" }
                                  << false;
        QTest::newRow("finished, removing the package")
            << QByteArray("wq-save-journal 1\nD content.opf\nR .notes.txt.abcdefgh.wq-new "
                          "notes.txt\nend\n")
            << QStringList { "1 file was put in place now; files it had put in place before it "
                             "was cut short: 0; files removed: 1",
                   "no such file" }
            << false;
        // The package's rename was done, the notes' was not, when the save was cut short.
        QTest::newRow("cut short half way")
            << QByteArray("wq-save-journal 1\nR .content.opf.abcdefgh.wq-new content.opf\n"
                          "R .notes.txt.abcdefgh.wq-new notes.txt\nend\n")
            << QStringList { finished,
                   "1 file was put in place now; files it had put in place before it was cut "
                   "short: 1; files removed: 0." }
            << false;
        QTest::newRow("with entries outside")
            << QByteArray("wq-save-journal 1\nD ../outside.txt\nR .notes.txt.abcdefgh.wq-new "
                          "notes.txt\nend\n")
            << QStringList { "1 entry of the save journal named a file outside the book" } << true;
        // Without the "end" line the save is reported as cut short before it changed any file.
        QTest::newRow("never began")
            << QByteArray("wq-save-journal 1\nR .notes.txt.abcdefgh.wq-new notes.txt\n")
            << QStringList { "before it changed any file" } << false;
        // A file that does not read as a save journal at all is refused as not one this book's
        // save wrote.
        QTest::newRow("no save's") << QByteArray("rm -rf ~\n")
                                   << QStringList { "not one that a save of this book" } << false;
    }

    // A journal found when a book opens, finished or refused, is told to the author in plain
    // words (in English here, one file or several as the count says): a file it removed or
    // put in place is no mystery afterwards, and the save's own files are no strangers.
    void whatARecoveryDidIsTold()
    {
        QFETCH(QByteArray, journal);
        QFETCH(QStringList, told);
        QFETCH(bool, foreign);
        const TranslationScope english(QStringLiteral("en"));
        QVERIFY(english.isLoaded());
        const QString folder = freshFolder(m_dir);
        {
            std::unique_ptr<FixedLayoutBook> made(
                BookFactory::getInstance()->createBook(metadata(KIDS_BOOK), folder));
            QVERIFY(made->save());
        }
        // The temporary file named by the R lines is written, so the recovery has something to put
        // in place.
        QVERIFY(writeFile(folder + "/.notes.txt.abcdefgh.wq-new", "notes"));
        QVERIFY(writeFile(folder + "/.wq-save-journal", journal));
        QSignalSpy console(BookFactory::getInstance(), &BookFactory::emitConsoleMessage);
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->getBook(folder + "/content.opf"));
        QStringList messages;
        for (const QList<QVariant>& arguments : console)
            messages << arguments.at(0).toString();
        for (const QString& part : told)
            QVERIFY2(messages.join('\n').contains(part), qPrintable(messages.join('\n')));
        // Only the row whose journal names a file outside the book may produce the foreign-entry
        // line.
        QCOMPARE(messages.join('\n').contains("of the save journal named"), foreign);
        // The journal is gone after opening in every row, whether it was finished or refused.
        QVERIFY(!QFileInfo::exists(folder + "/.wq-save-journal"));
    }
};

STORIOLA_TEST(BookFactoryTest)

#include "tst_bookfactory.moc"
