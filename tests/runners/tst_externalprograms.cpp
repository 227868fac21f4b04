/*
 * Checks how an external program is found by its plain name: the override folder is searched
 * before the search path, files without the execute bit and folders are passed over, and a program
 * found nowhere still has a path in the application's own folder. Each test writes small shell
 * scripts into one temporary folder and sets PATH through an Environment object. The init and
 * cleanup slots clear the override folder, so the lookup in one test never starts from the
 * override another test set.
 */
#include "RunnerFixture.h"
#include "common/TestRegistry.h"
#include "foundation/ExternalProgramUtils.h"
#include "package/Quib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace RunnerFixture;

class ExternalProgramUtilsTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the "path" and "override" folders made by one test are
    // still there for the tests after it.
    QTemporaryDir m_dir;

    // The script only exits with 0; both forms keep the owner's read and write bits, and only the
    // executable form adds the owner's execute bit. The path returned is what the lookup is
    // expected to give back.
    QString makeProgram(const QString& folder, const QString& name, bool executable = true)
    {
        const QString path = m_dir.filePath(folder + "/" + name);
        writeFile(path, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(path,
            executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                       : QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

private slots:
    void init() { ExternalProgramUtils::setOverrideFolder(QString()); }
    void cleanup() { ExternalProgramUtils::setOverrideFolder(QString()); }

    void searchesOverrideThenOwnFolderThenPath()
    {
        const QString onPath = makeProgram("path", "storiola-tool");
        const QString overridden = makeProgram("override", "storiola-tool");
        // PATH holds only the temporary "path" folder, so no program of the system can match.
        Environment environment({ { "PATH", QFile::encodeName(m_dir.filePath("path")) } });

        QCOMPARE(ExternalProgramUtils::findProgram("storiola-tool"), onPath);
        ExternalProgramUtils::setOverrideFolder(m_dir.filePath("override"));
        QCOMPARE(ExternalProgramUtils::findProgram("storiola-tool"), overridden);
        // Only the override folder and the application's folder are listed; the search path is not
        // part of this list.
        QCOMPARE(ExternalProgramUtils::programFolders(),
            QStringList({ m_dir.filePath("override"), QCoreApplication::applicationDirPath() }));
    }

    void passesOverFilesThatCannotRun()
    {
        // The copy in the override folder cannot run, so the lookup must go on to the copy on
        // PATH.
        makeProgram("override", "half-tool", false);
        const QString onPath = makeProgram("path", "half-tool");
        // A folder under the program's name is no program, and with no such file on PATH nothing
        // is found.
        QDir().mkpath(m_dir.filePath("override/folder-tool"));
        Environment environment({ { "PATH", QFile::encodeName(m_dir.filePath("path")) } });
        ExternalProgramUtils::setOverrideFolder(m_dir.filePath("override"));

        QCOMPARE(ExternalProgramUtils::findProgram("half-tool"), onPath);
        QVERIFY(ExternalProgramUtils::findProgram("folder-tool").isNull());
    }

    void missingProgramHasItsPlaceInTheOwnFolder()
    {
        // The "nowhere" folder is never made, so PATH leads to no program at all.
        Environment environment({ { "PATH", QFile::encodeName(m_dir.filePath("nowhere")) } });
        QVERIFY(ExternalProgramUtils::findProgram("pdftoppm").isNull());
        // The expected place is the application's folder joined with the name, even though no such
        // file is found.
        QCOMPARE(ExternalProgramUtils::programPath("pdftoppm"),
            QCoreApplication::applicationDirPath() + "/pdftoppm");
        // The system's converters are found on the search path.
        Environment system({ { "PATH", "/usr/bin:/bin" } });
        QCOMPARE(
            ExternalProgramUtils::findProgram("pdftoppm"), QStringLiteral("/usr/bin/pdftoppm"));
    }

    void onlyPlainNames()
    {
        // BIN_DIR holds a grevlin that runs; names with a folder part, relative or absolute, and
        // an empty name must all find nothing.
        ExternalProgramUtils::setOverrideFolder(BIN_DIR);
        QVERIFY(!ExternalProgramUtils::findProgram("grevlin").isNull());
        QVERIFY(ExternalProgramUtils::findProgram("../bin/grevlin").isNull());
        QVERIFY(ExternalProgramUtils::findProgram(BIN_DIR + "/grevlin").isNull());
        QVERIFY(ExternalProgramUtils::findProgram(QString()).isNull());
    }

    void quibExtractorUsesTheLookup()
    {
        Environment environment({ { "PATH", QFile::encodeName(m_dir.filePath("nowhere")) } });
        // Quib's extractor goes through the same lookup: nothing with an empty PATH and no
        // override, striptool from BIN_DIR once that is the override folder.
        QVERIFY(Quib::extractorProgram().isNull());
        ExternalProgramUtils::setOverrideFolder(BIN_DIR);
        QCOMPARE(Quib::extractorProgram(), BIN_DIR + "/striptool");
    }
};

STORIOLA_TEST(ExternalProgramUtilsTest)
#include "tst_externalprograms.moc"
