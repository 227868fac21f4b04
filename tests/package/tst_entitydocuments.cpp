#include "common/EntityMarkup.h"
#include "common/MemoryCeiling.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"
#include "package/TOCDocument.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QByteArray PACKAGE_BEFORE = "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\">"
                                  "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                                  "<dc:title>";
const QByteArray PACKAGE_AFTER = "</dc:title></metadata><manifest/><spine/></package>";
const QByteArray NAVIGATION_BEFORE = "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" "
                                     "version=\"2005-1\"><docTitle><text>";
const QByteArray NAVIGATION_AFTER = "</text></docTitle><navMap/></ncx>";
const QByteArray PAGE_BEFORE = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><h1>";
const QByteArray PAGE_AFTER = "</h1></body></html>";
} // namespace

// The package, its navigation and its table of contents read as no more text than a file of
// their kind may hold, with their entities in place: a few kilobytes that use an entity a
// million times are refused with the reason, before anything of them is built.
class EntityDocumentsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // What the reader of the kind reads of the file: the root's text, or why it read nothing.
    static QString reading(const QString& kind, const QString& path, QString* refusal)
    {
        if (kind == "package") {
            OPFDocument document(path);
            document.initialize();
            *refusal = document.getError();
            return document.documentElement().text();
        }
        if (kind == "navigation") {
            NcxDocument document(path, nullptr);
            *refusal = document.rebuiltBecause();
            return refusal->isEmpty() ? document.documentElement().text() : QString();
        }
        TOCDocument document(nullptr);
        document.setTocFile(QFileInfo(path).absolutePath(), path);
        return document.documentElement().text();
    }

private slots:
    void documentsReadWithinTheirLimit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        const struct
        {
            const char* kind;
            QByteArray before;
            QByteArray after;
            qint64 limit;
            int uses;
        } kinds[]
            = { { "package", PACKAGE_BEFORE, PACKAGE_AFTER, FileLimits::PACKAGE_BYTES, 1000000 },
                  { "navigation", NAVIGATION_BEFORE, NAVIGATION_AFTER, FileLimits::PACKAGE_BYTES,
                      1000000 },
                  { "table of contents", PAGE_BEFORE, PAGE_AFTER, FileLimits::PAGE_BYTES, 60000 } };
        for (const auto& kind : kinds) {
            QTest::addRow("%s at the limit", kind.kind)
                << kind.kind << EntityMarkup::readingAs(kind.before, kind.after, kind.limit)
                << true;
            QTest::addRow("%s a character beyond", kind.kind)
                << kind.kind << EntityMarkup::readingAs(kind.before, kind.after, kind.limit + 1)
                << false;
            QTest::addRow("%s, %d uses", kind.kind, kind.uses)
                << kind.kind << EntityMarkup::usedTimes(kind.before, kind.after, kind.uses)
                << false;
        }
    }

    void documentsReadWithinTheirLimit()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        const MemoryCeiling ceiling(qint64(256) << 20);
        const QString path = m_dir.filePath(kind == "navigation" ? "toc.ncx"
                : kind == "package"                              ? "content.opf"
                                                                 : "toc.xhtml");
        QVERIFY(writeFile(path, bytes));
        QString refusal;
        const QString text = reading(kind, path, &refusal);
        QCOMPARE(text.startsWith("QQQQ"), read);
        if (kind != "table of contents") {
            QCOMPARE(refusal.isEmpty(), read);
            if (!read)
                QVERIFY2(refusal.startsWith("its entities (&q;) make it larger than "
                             + FileLimits::sizeText(FileLimits::PACKAGE_BYTES)),
                    qPrintable(refusal));
        }
        // Nothing read is written over.
        QCOMPARE(readFile(path), bytes);
    }
};

STORIOLA_TEST(EntityDocumentsTest)
#include "tst_entitydocuments.moc"
