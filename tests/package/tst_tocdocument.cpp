/*
 * Tests how TOCDocument reads a book's table-of-contents page. setTocFile takes a folder and a
 * name: a relative name is resolved against the folder, and the path is kept for later rereads.
 * The tests also cover a declared charset, pages that are broken, missing or lie outside the book,
 * and pages nested too deep. Each test writes its pages into one shared temporary folder and
 * checks the first h1 through heading(). An unread document gives an empty heading, so the
 * data-driven rows can compare with QString() whenever no content is expected.
 */
#include "PackageFixture.h"
#include "common/HostileMarkup.h"
#include "common/NestedMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "package/TOCDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace PackageFixture;

class TOCDocumentTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Text of the first h1. An empty document yields a null element and so an empty string, which
    // lets tests compare an unread page with QString().
    static QString heading(const TOCDocument& document)
    {
        return document.elementsByTagName("h1").item(0).toElement().text();
    }

private slots:
    void bookWithoutTocStaysEmpty()
    {
        // With an empty name and no path kept from before, nothing is read: the path stays empty
        // and there is no root element.
        TOCDocument document(nullptr);
        document.setTocFile(m_dir.path(), QString());
        QVERIFY(document.getTocPagePath().isEmpty());
        QVERIFY(document.documentElement().isNull());
    }

    void relativeNameIsReadInTheBookFolderAndKept()
    {
        const QString page = m_dir.filePath("toc.xhtml");
        writeFile(page,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<html><body><h1>Inhalt \xc3\xbc</h1></body></html>");
        TOCDocument document(nullptr);
        // The relative name is joined to the folder, giving the same full path the page was
        // written at.
        document.setTocFile(m_dir.path(), "toc.xhtml");
        QCOMPARE(document.getTocPagePath(), page);
        QCOMPARE(heading(document), QStringLiteral("Inhalt ü"));

        // The page is rewritten and then set again with another folder and an empty name. The kept
        // path m_dir/toc.xhtml is reread rather than cleared, so the heading becomes "Again".
        writeFile(page, "<html><body><h1>Again</h1></body></html>");
        document.setTocFile("/elsewhere", QString());
        QCOMPARE(document.getTocPagePath(), page);
        QCOMPARE(heading(document), QStringLiteral("Again"));
    }

    void pageCharsetIsHonoured()
    {
        const QString page = m_dir.filePath("latin.html");
        // Byte 0xfc is ü only in the declared ISO-8859-1; read as UTF-8 it would not give "Inhalt
        // ü".
        writeFile(page,
            "<html><head><meta http-equiv=\"Content-Type\" "
            "content=\"text/html; charset=ISO-8859-1\"/></head>"
            "<body><h1>Inhalt \xfc</h1></body></html>");
        TOCDocument document(nullptr);
        // An absolute name is used as it stands; the folder "/elsewhere" plays no part.
        document.setTocFile("/elsewhere", page);
        QCOMPARE(document.getTocPagePath(), page);
        QCOMPARE(heading(document), QStringLiteral("Inhalt ü"));
    }

    void missingOrBrokenPageGivesNoContent()
    {
        // Unclosed markup fails to parse, so no root element is left. A missing file also gives no
        // root, yet its resolved path is still recorded.
        writeFile(m_dir.filePath("broken.xhtml"), "<html><body>");
        TOCDocument document(nullptr);
        document.setTocFile(m_dir.path(), "broken.xhtml");
        QVERIFY(document.documentElement().isNull());
        document.setTocFile(m_dir.path(), "missing.xhtml");
        QVERIFY(document.documentElement().isNull());
        QCOMPARE(document.getTocPagePath(), m_dir.filePath("missing.xhtml"));
    }

    void thePackagesPageIsReadOnlyInsideTheBook_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<bool>("read");
        QTest::newRow("inside") << "toc.xhtml" << true;
        // Four ways out or in: a plain name inside the book, a ".." climbing to a sibling folder,
        // an absolute path outside, and a name through a symbolic link that points outside.
        QTest::newRow("climbing out") << "../outside/toc.xhtml" << false;
        QTest::newRow("absolute") << "ABSOLUTE" << false;
        QTest::newRow("through a link") << "link/toc.xhtml" << false;
    }

    // The page a stranger's package names is read only inside the book folder, links resolved;
    // one it leads elsewhere is kept unread, saying so. The author's own choice may lie
    // anywhere.
    void thePackagesPageIsReadOnlyInsideTheBook()
    {
        QFETCH(QString, href);
        QFETCH(bool, read);
        const QByteArray page = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><h1>Contents"
                                "</h1></body></html>";
        QVERIFY(QDir(m_dir.path()).mkpath("book") && QDir(m_dir.path()).mkpath("outside"));
        writeFile(m_dir.filePath("book/toc.xhtml"), page);
        writeFile(m_dir.filePath("outside/toc.xhtml"), page);
        QFile::link(m_dir.filePath("outside"), m_dir.filePath("book/link"));
        Velbin::BookMetadata metadata;
        metadata.folderPath = m_dir.filePath("book");
        // "ABSOLUTE" stands for the outside page's full path, which is known only once the
        // temporary folder exists.
        metadata.tocPath = href == "ABSOLUTE" ? m_dir.filePath("outside/toc.xhtml") : href;
        // The third argument marks the page as named by the package. Such a page is read only when
        // it resolves inside the book, and unreadReason() is empty exactly when it was read. The
        // document built without that argument reads every row's page.
        const TOCDocument ofThePackage(nullptr, metadata, true);
        QCOMPARE(heading(ofThePackage), read ? QStringLiteral("Contents") : QString());
        QCOMPARE(ofThePackage.unreadReason().isEmpty(), read);
        const TOCDocument chosen(nullptr, metadata);
        QCOMPARE(heading(chosen), QStringLiteral("Contents"));
    }

    void nestedPageGivesNoContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        // Each of 6000 uses of &open; expands to ten <b> levels, so the expanded body would be
        // 60000 levels deep.
        QTest::newRow("a hundred thousand levels") << HostileMarkup::nestedPage(100000) << false;
        // Entities that open and close ten levels at each use.
        QTest::newRow("entities of ten levels") << "<!DOCTYPE html [<!ENTITY open \""
                + QByteArray("<b>").repeated(10) + "\"><!ENTITY close \""
                + QByteArray("</b>").repeated(10) + "\">]><html><body><h1>Deep</h1>"
                + QByteArray("&open;").repeated(6000) + QByteArray("&close;").repeated(6000)
                + "</body></html>" << false;
        // The body and its heading hold three levels beside the nesting in the body.
        for (const int depth : { FileLimits::MARKUP_DEPTH, FileLimits::MARKUP_DEPTH + 1 }) {
            // Each form is tried at the depth limit and one past it. Content is expected only at
            // the limit, and never for a form built from entities.
            for (const NestedMarkup::Form& form :
                NestedMarkup::forms("<html><body><h1>Deep</h1>", "</body></html>", depth - 2))
                QTest::addRow("%s, %d levels", qPrintable(form.name), depth)
                    << form.bytes << (depth <= FileLimits::MARKUP_DEPTH && !form.byEntity);
        }
    }

    // A page nested deeper than a page may be, however it is encoded and whatever its
    // entities hold, gives no content: its reading would follow the elements down. Read as
    // every page is, the width of its first character tells its encoding.
    void nestedPageGivesNoContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        // Every row overwrites the same file, so each read sees only that row's bytes.
        writeFile(m_dir.filePath("nested.xhtml"), bytes);
        TOCDocument document(nullptr);
        document.setTocFile(m_dir.path(), "nested.xhtml");
        QCOMPARE(heading(document), read ? QStringLiteral("Deep") : QString());
    }
};

STORIOLA_TEST(TOCDocumentTest)

#include "tst_tocdocument.moc"
