#include "common/AccessWatch.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/FileTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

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
        const FileTransaction::Recovery recovery = FileTransaction::recover(folder);
        QCOMPARE(recovery.outcome, FileTransaction::Recovery::Finished);
        QCOMPARE(recovery.ignored, 1);
        QCOMPARE(recovery.placed + recovery.removed, 0);
        QCOMPARE(readFile(parent + "/victim.txt"), QByteArray("mine"));
        QCOMPARE(readFile(folder + "/inner.txt"), QByteArray("inner"));
        QCOMPARE(fileTree(folder), QStringList { "inner.txt" });
    }

    void journalsOfNoSaveAreRefused_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::addColumn<int>("outcome");
        QTest::newRow("larger than any save writes")
            << "huge" << int(FileTransaction::Recovery::Refused);
        QTest::newRow("more entries than files")
            << "long" << int(FileTransaction::Recovery::Refused);
        QTest::newRow("no journal of this program")
            << "foreign" << int(FileTransaction::Recovery::Refused);
        QTest::newRow("a folder") << "folder" << int(FileTransaction::Recovery::Refused);
        QTest::newRow("a pass that never began")
            << "unfinished" << int(FileTransaction::Recovery::Unfinished);
    }

    // A journal comes with the book folder too: one that no save of the folder could have
    // written is removed without changing a file, a large one without being read at all.
    void journalsOfNoSaveAreRefused()
    {
        SECLUDED_FOLDER_REQUIRED();
        QFETCH(QString, journal);
        QFETCH(int, outcome);
        const QString folder = freshFolder(m_dir);
        QVERIFY(writeFile(folder + "/a.txt", "a"));
        QVERIFY(writeFile(folder + "/.a.txt.abcdefgh.wq-new", "new a"));
        const QString path = folder + "/.wq-save-journal";
        if (journal == "huge") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("wq-save-journal 1\n") > 0);
            // Sparse: no byte of it is on the disk.
            QVERIFY(file.resize(qint64(1) << 30));
        } else if (journal == "long") {
            QByteArray text = "wq-save-journal 1\n";
            for (int i = 0; i < 50; ++i)
                text += "R .a.txt.abcdefgh.wq-new a.txt\n";
            QVERIFY(writeFile(path, text + "end\n"));
        } else if (journal == "foreign") {
            QVERIFY(writeFile(path, "#!/bin/sh\nR .a.txt.abcdefgh.wq-new a.txt\nend\n"));
        } else if (journal == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            QVERIFY(writeFile(path, "wq-save-journal 1\nR .a.txt.abcdefgh.wq-new a.txt\n"));
        }
        AccessWatch watch;
        QVERIFY(watch.watch(path));
        const FileTransaction::Recovery recovery = FileTransaction::recover(folder);
        QCOMPARE(int(recovery.outcome), outcome);
        QCOMPARE(recovery.placed + recovery.removed, 0);
        QCOMPARE(readFile(folder + "/a.txt"), QByteArray("a"));
        if (journal == "huge")
            QVERIFY(watch.events().filter(QRegularExpression("^(opened|read) ")).isEmpty());
        if (journal != "folder")
            QVERIFY(!QFileInfo::exists(path));
        QVERIFY(fileTree(folder).contains("a.txt"));
        QVERIFY(!fileTree(folder).contains(".a.txt.abcdefgh.wq-new"));
    }

    // The saves themselves write nothing outside the folder and replace no read-only file;
    // both fail with the reason. A file in a folder that leads out is refused; a file that is
    // itself a link leading out (to a file, a named pipe, or nothing yet) lies inside, and the
    // save replaces the link by the file, in the journal of its pass too.
    void savesWriteOnlyWritableFilesInTheFolder()
    {
        SECLUDED_FOLDER_REQUIRED();
        const QString parent = freshFolder(m_dir);
        const QString folder = parent + "/book";
        QVERIFY(writeFile(parent + "/victim.txt", "mine"));
        QCOMPARE(::mkfifo(QFile::encodeName(parent + "/pipe").constData(), 0600), 0);
        QVERIFY(writeFile(folder + "/locked.txt", "locked"));
        QVERIFY(QFile::setPermissions(folder + "/locked.txt", QFileDevice::ReadOwner));
        QVERIFY(QFile::link(parent + "/victim.txt", folder + "/link.txt"));
        QVERIFY(QFile::link(parent + "/pipe", folder + "/pipe.txt"));
        QVERIFY(QFile::link(parent + "/new.txt", folder + "/dangling.txt"));
        QVERIFY(QFile::link(parent, folder + "/up"));
        AccessWatch watch;
        QVERIFY(watch.watch(parent + "/victim.txt") && watch.watch(parent + "/pipe"));
        QStringList journal;
        FileTransaction::setPassObserver([&](int done, int) {
            if (done == 0)
                journal = QString::fromUtf8(readFile(folder + "/.wq-save-journal")).split('\n');
        });
        const QStringList links { "link.txt", "pipe.txt", "dangling.txt" };
        FileTransaction transaction(folder);
        QVERIFY(!transaction.stage(folder + "/../victim.txt", "theirs"));
        QVERIFY(transaction.errorString().contains("outside the book folder"));
        QVERIFY(!transaction.stage(folder + "/up/victim.txt", "theirs"));
        QVERIFY(transaction.errorString().contains(
            QDir::toNativeSeparators(folder + "/up/victim.txt") + " lies outside the book folder"));
        for (const QString& link : links)
            QVERIFY2(transaction.stage(folder + "/" + link, "ours " + link.toUtf8()),
                qPrintable(transaction.errorString()));
        QVERIFY(!transaction.stage(folder + "/locked.txt", "unlocked"));
        QVERIFY(transaction.errorString().contains("read-only"));
        QVERIFY(
            transaction.errorString().contains(QDir::toNativeSeparators(folder + "/locked.txt")));
        transaction.stageRemoval(parent + "/victim.txt");
        QVERIFY(transaction.commit());
        FileTransaction::setPassObserver({});
        QCOMPARE(watch.events(), QStringList());
        QCOMPARE(readFile(parent + "/victim.txt"), QByteArray("mine"));
        QVERIFY(!QFileInfo::exists(parent + "/new.txt"));
        QCOMPARE(readFile(folder + "/locked.txt"), QByteArray("locked"));
        for (const QString& link : links) {
            QVERIFY(QFileInfo(folder + "/" + link).isFile());
            QVERIFY(!QFileInfo(folder + "/" + link).isSymLink());
            QCOMPARE(readFile(folder + "/" + link), "ours " + link.toUtf8());
            QCOMPARE(
                journal.filter(QRegularExpression(" " + QRegularExpression::escape(link) + "$"))
                    .size(),
                1);
        }
        QCOMPARE(fileTree(folder),
            QStringList({ "dangling.txt", "link.txt", "locked.txt", "pipe.txt", "up" }));
    }

    // A pass cut short finishes the replacement of a link that leads out, in its place.
    void recoveryReplacesALinkLeadingOut()
    {
        const QString parent = freshFolder(m_dir);
        const QString folder = parent + "/book";
        QVERIFY(writeFile(parent + "/victim.txt", "mine"));
        QVERIFY(writeFile(folder + "/.link.txt.abcdefgh.wq-new", "ours"));
        QVERIFY(QFile::link(parent + "/victim.txt", folder + "/link.txt"));
        QVERIFY(writeFile(folder + "/.wq-save-journal",
            "wq-save-journal 1\nR .link.txt.abcdefgh.wq-new link.txt\nend\n"));
        const FileTransaction::Recovery recovery = FileTransaction::recover(folder);
        QCOMPARE(recovery.outcome, FileTransaction::Recovery::Finished);
        QCOMPARE(recovery.placed, 1);
        QCOMPARE(readFile(parent + "/victim.txt"), QByteArray("mine"));
        QVERIFY(!QFileInfo(folder + "/link.txt").isSymLink());
        QCOMPARE(readFile(folder + "/link.txt"), QByteArray("ours"));
        QCOMPARE(fileTree(folder), QStringList { "link.txt" });
    }
};

STORIOLA_TEST(FileTransactionTest)

#include "tst_filetransaction.moc"
