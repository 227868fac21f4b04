/*
 * Tests the file helpers used by other tests: writing and reading files, making numbered empty
 * folders, and building the text of an OPF package. All cases share the temporary directory m_dir.
 */
#include "common/TestFiles.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestFilesTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object; QTemporaryDir removes it and everything the cases wrote.
    QTemporaryDir m_dir;

private slots:
    void writeAndRead()
    {
        const QString path = m_dir.filePath("a/b/c.txt");
        // The folders a and b do not exist yet, so writeFile creates them.
        QVERIFY(writeFile(path, "first, longer text"));
        // The shorter second text must replace the first, so reading back gives exactly "second".
        QVERIFY(writeFile(path, "second"));
        QCOMPARE(readFile(path), QByteArray("second"));
        QCOMPARE(readFile(m_dir.filePath("missing.txt")), QByteArray());
    }

    // A file that cannot be written fails the running test and answers false.
    void writeFailureFailsTheTest()
    {
        QVERIFY(writeFile(m_dir.filePath("plain"), "a file, not a folder"));
        // Continue lets the function go on and check the returned value after writeFile reports
        // its failure.
        QEXPECT_FAIL("", "a file stands where the folder should be", Continue);
        // "plain" is a file, so no folder can be made there to hold inside.txt.
        const bool written = writeFile(m_dir.filePath("plain/inside.txt"), "x");
        QVERIFY(true); // an unexpected pass unless writeFile used up the expected failure
        QVERIFY(!written);
    }

    void freshFoldersAreNewAndEmpty()
    {
        const QString first = freshFolder(m_dir);
        const QString second = freshFolder(m_dir);
        // The number counts per name: a new name starts at 1.
        const QString named = freshFolder(m_dir, "my books");
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("case-1"));
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("case-2"));
        QCOMPARE(QFileInfo(named).fileName(), QStringLiteral("my books-1"));
        for (const QString& folder : { first, second, named }) {
            QCOMPARE(QFileInfo(folder).absolutePath(), m_dir.path());
            QVERIFY(QFileInfo(folder).isDir());
            QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        }
        // A name taken by something else is passed over.
        QVERIFY(writeFile(m_dir.filePath("other-1"), "taken"));
        // "other-1" is taken by a file, so the lowest free number is 2.
        QCOMPARE(QFileInfo(freshFolder(m_dir, "other")).fileName(), QStringLiteral("other-2"));
    }

    void packageDocument()
    {
        QDomDocument document;
        // The last argument goes into the spine's start tag. Passing true makes the parse
        // namespace-aware, which localName() and namespaceURI() need.
        QVERIFY(document.setContent(opfPackage("<dc:title>T</dc:title>", "<item id=\"a\"/>",
                                        "<itemref idref=\"a\"/>", "<guide/>", "toc=\"ncx\""),
            true));
        const QDomElement package = document.documentElement();
        QCOMPARE(package.localName(), QStringLiteral("package"));
        QCOMPARE(package.namespaceURI(), QStringLiteral("http://www.idpf.org/2007/opf"));
        QCOMPARE(package.attribute("version"), QStringLiteral("2.0"));
        QStringList children;
        for (QDomElement child = package.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            children << child.localName();
        QCOMPARE(children, QStringList({ "metadata", "manifest", "spine", "guide" }));
        QCOMPARE(package.firstChildElement("spine").attribute("toc"), QStringLiteral("ncx"));
        QCOMPARE(package.firstChildElement("metadata").text(), QStringLiteral("T"));
    }
};

STORIOLA_TEST(TestFilesTest)

#include "tst_testfiles.moc"
