#include "PackageFixture.h"
#include "common/HostileMarkup.h"
#include "common/TestRegistry.h"
#include "package/TOCDocument.h"

#include <QTemporaryDir>
#include <QTest>

using namespace PackageFixture;

class TOCDocumentTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static QString heading(const TOCDocument& document)
    {
        return document.elementsByTagName("h1").item(0).toElement().text();
    }

private slots:
    void bookWithoutTocStaysEmpty()
    {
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
        document.setTocFile(m_dir.path(), "toc.xhtml");
        QCOMPARE(document.getTocPagePath(), page);
        QCOMPARE(heading(document), QStringLiteral("Inhalt ü"));

        writeFile(page, "<html><body><h1>Again</h1></body></html>");
        document.setTocFile("/elsewhere", QString());
        QCOMPARE(document.getTocPagePath(), page);
        QCOMPARE(heading(document), QStringLiteral("Again"));
    }

    void pageCharsetIsHonoured()
    {
        const QString page = m_dir.filePath("latin.html");
        writeFile(page,
            "<html><head><meta http-equiv=\"Content-Type\" "
            "content=\"text/html; charset=ISO-8859-1\"/></head>"
            "<body><h1>Inhalt \xfc</h1></body></html>");
        TOCDocument document(nullptr);
        document.setTocFile("/elsewhere", page);
        QCOMPARE(document.getTocPagePath(), page);
        QCOMPARE(heading(document), QStringLiteral("Inhalt ü"));
    }

    void missingOrBrokenPageGivesNoContent()
    {
        writeFile(m_dir.filePath("broken.xhtml"), "<html><body>");
        TOCDocument document(nullptr);
        document.setTocFile(m_dir.path(), "broken.xhtml");
        QVERIFY(document.documentElement().isNull());
        document.setTocFile(m_dir.path(), "missing.xhtml");
        QVERIFY(document.documentElement().isNull());
        QCOMPARE(document.getTocPagePath(), m_dir.filePath("missing.xhtml"));
        // Nested far deeper than a page is: its reading would overflow the stack.
        writeFile(m_dir.filePath("nested.xhtml"), HostileMarkup::nestedPage(100000));
        document.setTocFile(m_dir.path(), "nested.xhtml");
        QVERIFY(document.documentElement().isNull());
    }
};

STORIOLA_TEST(TOCDocumentTest)

#include "tst_tocdocument.moc"
