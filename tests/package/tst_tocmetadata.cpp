/*
 * Tests TOCDocument built from a BookMetadata record. A record without tocPath leaves the document
 * empty. folderPath and tocPath together name the page, which is read at once. setMetadata
 * replaces the record and rereads the page already named.
 */
#include "PackageFixture.h"
#include "common/TestRegistry.h"
#include "model/BookMetadata.h"
#include "package/TOCDocument.h"

#include <QTemporaryDir>
#include <QTest>

using namespace PackageFixture;

class TOCMetadataTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static QString heading(const TOCDocument& document)
    {
        return document.elementsByTagName("h1").item(0).toElement().text();
    }

private slots:
    void metadataWithoutTocKeepsTheDocumentEmpty()
    {
        Velbin::BookMetadata metadata;
        metadata.folderPath = m_dir.path();
        const TOCDocument document(nullptr, metadata);
        QVERIFY(document.getTocPagePath().isEmpty());
        QVERIFY(document.documentElement().isNull());
    }

    void metadataNamesThePage()
    {
        const QString page = m_dir.filePath("toc.xhtml");
        // The page is read in the constructor, so the heading is already "First".
        writeFile(page, "<html><body><h1>First</h1></body></html>");
        Velbin::BookMetadata metadata;
        metadata.title = "Moon";
        metadata.folderPath = m_dir.path();
        metadata.tocPath = "toc.xhtml";
        TOCDocument document(nullptr, metadata);
        QCOMPARE(document.getTocPagePath(), page);
        QCOMPARE(heading(document), QStringLiteral("First"));

        writeFile(page, "<html><body><h1>Second</h1></body></html>");
        // The new record has a title but no folder or tocPath. The path found earlier is kept, and
        // rereading the rewritten page gives "Second".
        Velbin::BookMetadata later;
        later.title = "Sun";
        document.setMetadata(later);
        QCOMPARE(document.getMetadata().title, QStringLiteral("Sun"));
        QCOMPARE(document.getTocPagePath(), page);
        QCOMPARE(heading(document), QStringLiteral("Second"));
    }
};

STORIOLA_TEST(TOCMetadataTest)

#include "tst_tocmetadata.moc"
