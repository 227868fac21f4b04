/*
 * Checks how a TIFFImageConversionThread turns a multi-page TIFF into one image file per page.
 * initTestCase writes two fixture files into a temporary folder: a plain three-page file and a
 * two-page file with YCbCr pages. Each test runs a thread through ConversionRun and inspects the
 * image list, the thread's temporary folder and the messages it reported. Tests that need control
 * over the outside tools put fake programs in their place with FakePrograms. Those fakes are
 * steered through environment variables that name record files, exit codes, delays, output or
 * files to create.
 */
#include "ConversionRun.h"
#include "RunnerFixture.h"
#include "common/TestRegistry.h"
#include "package/TIFFImageConversionThread.h"
#include "package/TIFFImporter.h"
#include "package/TIFFSplitter.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace RunnerFixture;
using Velbin::TIFF::TIFFImageConversionThread;
using Velbin::TIFF::TIFFSplitter;

namespace {
// The message expected at the end of every failed extraction. The failure tests compare it after
// any output the splitter printed.
const QString FAILED = QStringLiteral("TIFF Image Extraction failed");

} // namespace

class TIFFImportTest : public QObject
{
    Q_OBJECT

private:
    // Holds both fixtures and every record path, and is deleted with the test object after the
    // last test.
    QTemporaryDir m_dir;
    QString m_plain;
    QString m_yCbCr;
    // Only freshPath raises this, so each path it returns is distinct within the run.
    int m_count = 0;

    // Prefixes the name with a running number so that no two calls share a file. With the counter
    // at 0, "record" becomes "1-record" and the next "record" becomes "2-record".
    QString freshPath(const QString& name)
    {
        return m_dir.filePath(QStringLiteral("%1-%2").arg(++m_count).arg(name));
    }

    static QString folderOf(const TIFFImageConversionThread& thread)
    {
        return thread.getImporter()->getTemporaryFolder();
    }

private slots:
    void initTestCase()
    {
        m_plain = m_dir.filePath("three pages.tif");
        m_yCbCr = m_dir.filePath("jpeg pages.tif");
        // writeTiff returns an empty string on success. A non-empty result is the error text, and
        // QCOMPARE prints it.
        QCOMPARE(writeTiff(m_plain, { Qt::red, Qt::green, Qt::blue }, false), QString());
        QCOMPARE(writeTiff(m_yCbCr, { Qt::red, Qt::blue }, true), QString());
        QProcess probe;
        // The real tiffinfo must report YCbCr for the second fixture. Otherwise the RGBA-copy path
        // that the next tests rely on would not be taken.
        probe.start("/usr/bin/tiffinfo", { m_yCbCr });
        QVERIFY(probe.waitForFinished(30000));
        QVERIFY(probe.readAll().contains("Photometric Interpretation: YCbCr"));
    }

    void splitterCommandLine()
    {
        TIFFSplitter splitter;
        // A path with a space is passed as one argument, unquoted.
        QCOMPARE(splitter.getArguments("/books/a b.tif"), QStringList { "/books/a b.tif" });
        QCOMPARE(QFileInfo(splitter.getProgram()).fileName(), TIFFSplitter::PROGRAM);
    }

    void yCbCrFileIsSplitFromItsRgbaCopy()
    {
        auto thread = std::make_unique<TIFFImageConversionThread>(m_yCbCr);
        const QString folder = folderOf(*thread);
        // The temporary folder is known as soon as the thread is built, before it runs.
        QVERIFY(QFileInfo(folder).fileName().startsWith("tiffimport-"));
        ConversionRun run(thread.get());
        QVERIFY(run.start());
        const QStringList images = thread->getImageList();
        QCOMPARE(namesOf(images), QStringList({ "xaaa.tif", "xaab.tif" }));
        // The YCbCr file is first converted to out.tiff in the temporary folder, and the pages are
        // split from that copy.
        QVERIFY(QFileInfo(folder + "/out.tiff").isFile());
        QVERIFY(isNear(centreColour(images.at(0)), Qt::red));
        QVERIFY(isNear(centreColour(images.at(1)), Qt::blue));

        // Destroying the thread must remove its temporary folder, together with the pages and
        // out.tiff.
        thread.reset();
        QVERIFY(!QFileInfo::exists(folder));
    }

    void plainFileIsSplitDirectly()
    {
        // tiff2rgba is replaced by a fake that writes the record file whenever it runs. A record
        // that never appears shows that the conversion step was skipped for a plain file.
        FakePrograms fakes({ "tiff2rgba" });
        const QString record = freshPath("record");
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) } });
        TIFFImageConversionThread thread(m_plain);
        ConversionRun run(&thread);
        QVERIFY(run.start());
        QVERIFY(!QFileInfo::exists(record));
        const QStringList images = thread.getImageList();
        QCOMPARE(namesOf(images), QStringList({ "xaaa.tif", "xaab.tif", "xaac.tif" }));
        QVERIFY(!QFileInfo::exists(folderOf(thread) + "/out.tiff"));
        const QList<QColor> colours { Qt::red, Qt::green, Qt::blue };
        for (int i = 0; i < colours.size(); ++i)
            QVERIFY(isNear(centreColour(images.at(i)), colours.at(i), 0));
        QCOMPARE(run.messages, QStringList());
    }

    void missingProbeLeavesTheSplitterWithoutAFile()
    {
        FakePrograms fakes({ "tiffsplit" });
        const QString record = freshPath("record");
        // PATH points at a folder that was never created, so the real tiffinfo cannot be found.
        // The fake tiffsplit exits with code 1.
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) },
            { "FAKEPROCESS_EXIT_CODE", "1" }, { "PATH", QFile::encodeName(freshPath("none")) } });
        TIFFImageConversionThread thread(m_plain);
        ConversionRun run(&thread);
        QVERIFY(run.start());
        // The splitter ran with a single empty argument, and its failure surfaces as FAILED.
        QCOMPARE(recordedArguments(record), QStringList { QString() });
        QVERIFY(thread.getImageList().isEmpty());
        QCOMPARE(run.messages, QStringList { FAILED });
    }

    void cancelWhileProbingSplitsNothing()
    {
        FakePrograms fakes({ "tiffinfo", "tiffsplit" });
        const QString probed = freshPath("probe-record");
        const QString split = freshPath("split-record");
        // The fake tiffinfo sleeps ten minutes, so the only way the test ends in time is the
        // cancel.
        Environment environment({ { "FAKEPROCESS_TIFFINFO_RECORD", QFile::encodeName(probed) },
            { "FAKEPROCESS_TIFFINFO_DELAY_MS", "600000" },
            { "FAKEPROCESS_TIFFSPLIT_RECORD", QFile::encodeName(split) } });
        auto thread = std::make_unique<TIFFImageConversionThread>(m_plain);
        const QString folder = folderOf(*thread);
        ConversionRun run(thread.get());
        thread->start();
        // Stop only once the probe has really started; otherwise the cancel could arrive before
        // any process exists.
        QVERIFY(waitForRecord(probed));
        thread->stopConversion();
        QVERIFY(run.waitForEnd(20000));
        // The probe process was cut off rather than left to finish, the splitter never started,
        // and the folder was removed.
        QVERIFY(endedEarly(probed));
        QVERIFY(!QFileInfo::exists(split));
        QVERIFY(thread->getImageList().isEmpty());
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(run.messages, QStringList { FAILED });
    }

    void pageNamesStartWithALetterOrDigit()
    {
        FakePrograms fakes({ "tiffsplit" });
        // The fake splitter creates pages whose names begin with a hyphen. These come back
        // prefixed with "page" (-1.tif becomes page-1.tif), while xaaa.tiff keeps its name and its
        // .tiff ending.
        Environment environment({ { "FAKEPROCESS_CREATE_FILES", "-2.tif,-1.tif,xaaa.tiff" } });
        TIFFImageConversionThread thread(m_plain);
        ConversionRun run(&thread);
        QVERIFY(run.start());
        QCOMPARE(namesOf(thread.getImageList()),
            QStringList({ "page-1.tif", "page-2.tif", "xaaa.tiff" }));
    }

    void failedSplitListsNothing()
    {
        FakePrograms fakes({ "tiffsplit" });
        // The splitter creates a page but then exits with code 1 after printing a line.
        Environment environment({ { "FAKEPROCESS_CREATE_FILES", "xaaa.tif" },
            { "FAKEPROCESS_EXIT_CODE", "1" }, { "FAKEPROCESS_STDOUT", "no luck\n" } });
        TIFFImageConversionThread thread(m_plain);
        ConversionRun run(&thread);
        QVERIFY(run.start());
        QVERIFY(thread.getImageList().isEmpty());
        // The splitter's output is reported first, wrapped in pre tags and without its newline,
        // followed by FAILED. The page it left behind is not listed.
        QCOMPARE(run.messages, QStringList({ "<pre>no luck</pre>", FAILED }));
    }
};

STORIOLA_TEST(TIFFImportTest)
#include "tst_tiffimport.moc"
