#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/FileTransaction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class FileTransactionTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // Staged files keep their old bytes until the commit; then every one is in place, the
    // removed file gone, and nothing of the transaction is left in the folder.
    void commitPutsEveryFileInPlaceAndLeavesNothingElse()
    {
        const QString folder = freshFolder(m_dir);
        QVERIFY(writeFile(folder + "/a.txt", "old a"));
        QVERIFY(writeFile(folder + "/same.txt", "same"));
        QVERIFY(writeFile(folder + "/gone.txt", "gone"));
        FileTransaction transaction(folder);
        QVERIFY(transaction.stage(folder + "/a.txt", "new a"));
        QVERIFY(transaction.stage(folder + "/sub/../b.txt", "new b", FileTransaction::Final));
        QVERIFY(transaction.stage(folder + "/same.txt", "same"));
        transaction.stageRemoval(folder + "/gone.txt");
        QVERIFY(!transaction.isStaged(folder + "/same.txt"));
        QCOMPARE(readFile(transaction.stagedFile(folder + "/b.txt")), QByteArray("new b"));
        QCOMPARE(readFile(folder + "/a.txt"), QByteArray("old a"));
        QVERIFY(!QFile::exists(folder + "/b.txt"));

        QVERIFY(transaction.commit());
        QCOMPARE(readFile(folder + "/a.txt"), QByteArray("new a"));
        QCOMPARE(readFile(folder + "/b.txt"), QByteArray("new b"));
        QCOMPARE(fileTree(folder), QStringList({ "a.txt", "b.txt", "same.txt" }));
        QCOMPARE(transaction.changedFiles().size(), 3);
    }

    // A file that cannot be written ends the save before any file is replaced.
    void failedStageLeavesEveryFile()
    {
        const QString folder = freshFolder(m_dir);
        QVERIFY(writeFile(folder + "/a.txt", "old a"));
        QVERIFY(writeFile(folder + "/plain", "a file, no folder"));
        {
            FileTransaction transaction(folder);
            QVERIFY(transaction.stage(folder + "/a.txt", "new a"));
            QVERIFY(!transaction.stage(folder + "/plain/b.txt", "new b"));
            QVERIFY(
                transaction.errorString().contains(QDir::toNativeSeparators(folder + "/plain")));
        }
        QCOMPARE(readFile(folder + "/a.txt"), QByteArray("old a"));
        QCOMPARE(fileTree(folder), QStringList({ "a.txt", "plain" }));
    }

    void recoveryStaysInsideTheFolder_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("target outside") << QByteArray("R .x.abcdefgh.wq-new ../victim.txt");
        QTest::newRow("temporary of another file") << QByteArray("R .x.abcdefgh.wq-new inner.txt");
        QTest::newRow("removal outside") << QByteArray("D ../victim.txt");
    }

    // A journal comes with the book folder, which may come from anywhere: what it names
    // outside the folder, or a file that is no temporary file of its target, is left alone;
    // the journal and the temporary files left over go.
    void recoveryStaysInsideTheFolder()
    {
        QFETCH(QByteArray, entry);
        const QString parent = freshFolder(m_dir);
        const QString folder = parent + "/book";
        QVERIFY(writeFile(parent + "/victim.txt", "mine"));
        QVERIFY(writeFile(folder + "/inner.txt", "inner"));
        QVERIFY(writeFile(folder + "/.x.abcdefgh.wq-new", "stray"));
        QVERIFY(writeFile(folder + "/.wq-save-journal", "wq-save-journal 1\n" + entry + "\nend\n"));
        FileTransaction::recover(folder);
        QCOMPARE(readFile(parent + "/victim.txt"), QByteArray("mine"));
        QCOMPARE(readFile(folder + "/inner.txt"), QByteArray("inner"));
        QCOMPARE(fileTree(folder), QStringList { "inner.txt" });
    }
};

STORIOLA_TEST(FileTransactionTest)

#include "tst_filetransaction.moc"
