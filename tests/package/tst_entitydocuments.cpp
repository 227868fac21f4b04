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

// The package, its navigation and its table of contents declare nothing of their own, the first
// two are UTF-8 or UTF-16, and the table of contents reads as no more than a page may hold,
// however it is encoded: a few kilobytes that use an entity a million times are refused with
// the reason, before anything of them is built. What is read is what a save can write back.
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
        QTest::addColumn<QString>("refused");
        const QString own = QStringLiteral("its document type declares entities or attributes");
        const QString written = QStringLiteral("as the program writes it");
        const struct
        {
            const char* kind;
            QByteArray before;
            QByteArray after;
        } packages[] = { { "package", PACKAGE_BEFORE, PACKAGE_AFTER },
            { "navigation", NAVIGATION_BEFORE, NAVIGATION_AFTER } };
        // No book the program or a common tool makes declares anything of its own there.
        for (const auto& kind : packages) {
            QTest::addRow("%s declaring one entity", kind.kind)
                << kind.kind << EntityMarkup::usedTimes(kind.before, kind.after, 1) << false << own;
            QTest::addRow("%s, a million uses", kind.kind)
                << kind.kind << EntityMarkup::usedTimes(kind.before, kind.after, 1000000) << false
                << own;
            for (const EntityMarkup::Encoded& form : EntityMarkup::inEveryEncoding(
                     EntityMarkup::usedTimes(kind.before, kind.after, 1000000)))
                QTest::addRow("%s, a million uses, %s", kind.kind, qPrintable(form.name))
                    << kind.kind << form.bytes << false << QString();
            // Within its limit as read, beyond it as a save writes it (every quotation mark of
            // a value in its escape): what the program reads it can write back.
            const QByteArray quoted = "<x y='" + QByteArray(1500000, '"') + "'/>";
            QTest::addRow("%s written beyond its limit", kind.kind)
                << kind.kind << kind.before + "QQQQ" + quoted + kind.after << false << written;
        }
        // A page as it is written, its mark included; nor does a page declare anything of its
        // own.
        const int room = int(FileLimits::PAGE_BYTES) - PAGE_BEFORE.size() - PAGE_AFTER.size()
            - FileLimits::MARK_BYTES;
        QTest::newRow("table of contents at the limit")
            << "table of contents" << PAGE_BEFORE + QByteArray(room, 'Q') + PAGE_AFTER << true
            << QString();
        QTest::newRow("table of contents a byte beyond")
            << "table of contents" << PAGE_BEFORE + QByteArray(room + 1, 'Q') + PAGE_AFTER << false
            << QString();
        QTest::newRow("table of contents declaring one entity")
            << "table of contents" << EntityMarkup::usedTimes(PAGE_BEFORE, PAGE_AFTER, 1) << false
            << QString();
        for (const EntityMarkup::Encoded& form :
            EntityMarkup::inEveryEncoding(EntityMarkup::usedTimes(PAGE_BEFORE, PAGE_AFTER, 60000)))
            QTest::addRow("table of contents, 60000 uses, %s", qPrintable(form.name))
                << "table of contents" << form.bytes << false << QString();
    }

    void documentsReadWithinTheirLimit()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QString, refused);
        const MemoryCeiling ceiling(qint64(256) << 20);
        const QString path = m_dir.filePath(kind == "navigation" ? "toc.ncx"
                : kind == "package"                              ? "content.opf"
                                                                 : "toc.xhtml");
        QVERIFY(writeFile(path, bytes));
        QString refusal;
        const QString text = reading(kind, path, &refusal);
        QCOMPARE(text.startsWith("QQQQ"), read);
        if (kind != "table of contents")
            QCOMPARE(refusal.isEmpty(), read);
        QVERIFY2(refusal.contains(refused), qPrintable(refusal));
        // Nothing read is written over.
        QCOMPARE(readFile(path), bytes);
    }
};

STORIOLA_TEST(EntityDocumentsTest)
#include "tst_entitydocuments.moc"
