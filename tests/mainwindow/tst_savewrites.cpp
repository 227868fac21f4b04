// What a save writes, in the whole window as the author uses it: only what she changed, and
// nothing the program would not read again. A page she only looked at keeps its file, byte for
// byte, whatever its form; a page of a stranger's form that she edits is written whole, in the
// program's form, and she is told what changed; a save whose package would pass its limit
// writes nothing and says so, the book keeping her change.

#include "MainWindowFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/TabManager.h"
#include "foundation/FileLimits.h"
#include "foundation/Refusal.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"
#include "package/OPFDocument.h"
#include "package/PackageUtils.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>

using namespace Velbin;
using BookFixture::changed;
using BookFixture::Stamp;
using BookFixture::stamps;

namespace {

const int WAIT_MS = 30000;
const QString ADD_TEXT
    = QStringLiteral("WQKidsEdit.addBaseTextWithTextPopup(undefined, 300, 100, true);");

// The program's page made a stranger's: HTML that is no XML.
QByteArray strangersPage(const QByteArray& page, const QString& form)
{
    QByteArray made = page;
    if (form == "html")
        made.replace("</body>", "<p id=\"told\">Harbour<br>bay</p></body>");
    return made;
}

// The package with metadata entries of long values inserted, written with no space between
// its elements, so that the package the program writes (each element on a line of its own)
// passes the limit of a package although its file, and its text with its entities in place,
// keep within it. With entity set, the values are one entity its document type declares.
QByteArray growingPackage(const QByteArray& package, bool entity)
{
    const int valueSize = 4000;
    const QByteArray value = entity ? QByteArray("&big;") : QByteArray(valueSize, 'v');
    const QByteArray meta = "<meta name=\"filler\" content=\"" + value + "\"/>";
    const qint64 metaRead = meta.size() - value.size() + valueSize;
    QByteArray subset;
    if (entity)
        subset = "<!DOCTYPE package [<!ENTITY big \"" + QByteArray(valueSize, 'v') + "\">]>";
    // Read with its entities in place, the file is 8 KiB short of the limit.
    const qint64 room = FileLimits::PACKAGE_BYTES - 8 * 1024 - package.size() - subset.size();
    const QByteArray metas = meta.repeated(int(room / metaRead));
    QByteArray grown = package;
    grown.replace("</metadata>", metas + "</metadata>");
    const int root = grown.indexOf("<package");
    return grown.left(root) + subset + grown.mid(root);
}

} // namespace

class SaveWritesTest : public MainWindowFixture
{
    Q_OBJECT

private:
    // A children's book of two pages saved and closed; its first page's file then made the
    // form given, and the book opened again with that page shown. The book.
    FixedLayoutBook* reopenWithPage(const QString& form)
    {
        FixedLayoutBook* made = loadWithPages(KIDS_BOOK);
        if (!made)
            return nullptr;
        ui()->actionSave->trigger();
        const QString opf = made->getOPFFilePath();
        const QString page = made->getPage(0)->getHTMLPath();
        controller()->closeBook(false);
        if (!writeFile(page, strangersPage(readFile(page), form)))
            return nullptr;
        return reopen(opf);
    }

    // A children's book of two pages saved and closed: its package path (empty when it could
    // not be made), its folder into folder.
    QString savedAndClosed(QString* folder)
    {
        FixedLayoutBook* made = loadWithPages(KIDS_BOOK);
        if (!made)
            return QString();
        ui()->actionSave->trigger();
        const QString opf = made->getOPFFilePath();
        *folder = made->getBookFolder();
        controller()->closeBook(false);
        return opf;
    }

    FixedLayoutBook* reopen(const QString& opf)
    {
        controller()->openBookAction(opf);
        if (!QTest::qWaitFor(
                [this] { return controller()->getBook() && designPageStarted(); }, WAIT_MS))
            return nullptr;
        return controller()->getBook();
    }

    void showTab(int tab)
    {
        QTabBar* bar = ui()->pageTabWidget->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
        QCOMPARE(window()->getTabManager()->getCurrentTabIndex(), tab);
        if (tab == TabManager::DESIGN_TAB)
            QTRY_VERIFY_WITH_TIMEOUT(designPageStarted(), WAIT_MS);
    }

private slots:
    void init()
    {
        ui()->actionHtml_View->setChecked(true);
        ui()->actionPreview->setChecked(true);
    }

    void aPageOnlyLookedAtKeepsItsFile_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("the program's page") << "own";
        QTest::newRow("a page of HTML") << "html";
    }

    // A page shown as the book opens, looked at in every tab and shown again, then left for
    // another page that the author edits and saves: its files are not written, whatever their
    // form.
    void aPageOnlyLookedAtKeepsItsFile()
    {
        QFETCH(QString, form);
        FixedLayoutBook* book = reopenWithPage(form);
        QVERIFY(book);
        const QString folder = book->getBookFolder();
        const QMap<QString, Stamp> before = stamps(folder);
        const QString looked = QDir(folder).relativeFilePath(book->getPage(0)->getHTMLPath());
        const QString lookedStyle
            = QStringLiteral("html/") + book->getPage(0)->getLayout()->pageCSSPath();
        QVERIFY(before.contains(lookedStyle));
        const QString edited = QDir(folder).relativeFilePath(book->getPage(1)->getHTMLPath());

        showTab(TabManager::HTML_TAB);
        showTab(TabManager::PREVIEW_TAB);
        showTab(TabManager::DESIGN_TAB);
        window()->getTabManager()->saveAndReloadPage();
        QTRY_VERIFY_WITH_TIMEOUT(designPageStarted(), WAIT_MS);
        ui()->actionSave->trigger();
        QCOMPARE(changed(before, stamps(folder)), QStringList());
        showPage(1);
        runInDesignPage(ADD_TEXT);
        ui()->actionSave->trigger();
        QVERIFY(!book->isBookDirty());

        const QStringList files = changed(before, stamps(folder));
        QVERIFY2(files.contains(edited), qPrintable(files.join(' ')));
        QVERIFY2(
            !files.contains(looked) && !files.contains(lookedStyle), qPrintable(files.join(' ')));
    }

    void aStrangersPageEditedIsWrittenWholeAndTold_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("told");
        QTest::newRow("a page of HTML") << "html"
                                        << "saved as XHTML: its file held HTML";
    }

    // The author edits a page of a stranger's form and saves: the page is shown as it reads
    // and written so, in the form the program writes every page, its head and its text whole,
    // and she is told what the save changed beyond her edit.
    void aStrangersPageEditedIsWrittenWholeAndTold()
    {
        QFETCH(QString, form);
        QFETCH(QString, told);
        FixedLayoutBook* book = reopenWithPage(form);
        QVERIFY(book);
        QSignalSpy console(controller(), &BookController::consoleMessage);
        QVERIFY(runInDesignPage("document.getElementById('told').textContent")
                    .toString()
                    .startsWith(QStringLiteral("Harbour")));
        runInDesignPage(ADD_TEXT);
        ui()->actionSave->trigger();
        QVERIFY(!book->isBookDirty());

        const QString file = QString::fromUtf8(readFile(book->getPage(0)->getHTMLPath()));
        for (const char* garbage : { "]&gt;", "&amp;e;", "&lt;!ENTITY" })
            QVERIFY2(!file.contains(garbage), qPrintable(file));
        QVERIFY2(file.contains(QRegularExpression("<p id=\"told\">Harbour(<br */>bay)?</p>")),
            qPrintable(file));
        const int body = file.indexOf("<body");
        QVERIFY(body > 0);
        QVERIFY2(file.indexOf("<title") < body && file.indexOf("<link") < body, qPrintable(file));
        QStringList messages;
        for (const QList<QVariant>& message : qAsConst(console))
            messages << message.first().toString();
        QVERIFY2(messages.filter(told).size() == 1, qPrintable(messages.join('\n')));
    }

    void aPackageThatWouldBeWrittenPastItsLimitIsNotOpened_data()
    {
        QTest::addColumn<bool>("entity");
        QTest::addColumn<QString>("told");
        QTest::newRow("a package of entities")
            << true << Refusal(Refusal::Kind::OwnDeclarations).text();
        QTest::newRow("a package without spaces")
            << false << FileLimits::sizeText(FileLimits::PACKAGE_BYTES);
    }

    // A stranger's package within the limit of a package as it lies, but that the program
    // would write past it (its entities in place, its elements on lines of their own), is not
    // opened, so that no save of it can fail: the author is told the package and why, and
    // nothing of the book's folder is written.
    void aPackageThatWouldBeWrittenPastItsLimitIsNotOpened()
    {
        QFETCH(bool, entity);
        QFETCH(QString, told);
        QString folder;
        const QString opf = savedAndClosed(&folder);
        QVERIFY(!opf.isEmpty());
        const QByteArray grown = growingPackage(readFile(opf), entity);
        QVERIFY(grown.size() < FileLimits::PACKAGE_BYTES);
        QVERIFY(writeFile(opf, grown));
        const QMap<QString, Stamp> before = stamps(folder);

        QSignalSpy console(controller(), &BookController::consoleMessage);
        controller()->openBookAction(opf);
        const auto said = [&console] {
            QStringList lines;
            for (const QList<QVariant>& message : qAsConst(console))
                lines << message.first().toString();
            return lines.join('\n');
        };
        QTRY_VERIFY_WITH_TIMEOUT(said().contains(QDir::toNativeSeparators(opf)), WAIT_MS);
        QVERIFY(!controller()->getBook());
        QVERIFY2(said().contains(told.toHtmlEscaped()), qPrintable(said()));
        QCOMPARE(changed(before, stamps(folder)), QStringList());
        QCOMPARE(readFile(opf), grown);
    }

    void aPackageTheProgramOpensItSaves_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("belowLimit");
        QTest::addColumn<bool>("opens");
        // Each euro three bytes as it is read and as it is written.
        QTest::newRow("five megabytes of euros")
            << QString(5 * 1000 * 1000 / 3, QChar(0x20ac)) << -1 << true;
        // Within the limit as it is written now; past it with what a save puts in (the
        // publisher the book keeps, the item of its log).
        QTest::newRow("a package its save would take past its limit") << QString() << 60 << false;
    }

    // A book the program opens is one it can save: the package is measured as it is read and
    // as every save writes it, with what the save puts in; one beyond is not opened, told.
    void aPackageTheProgramOpensItSaves()
    {
        QFETCH(QString, description);
        QFETCH(int, belowLimit);
        QFETCH(bool, opens);
        QString folder;
        const QString opf = savedAndClosed(&folder);
        QVERIFY(!opf.isEmpty());
        // A stranger's package: without the publisher and the log's item the program writes.
        QString package = QString::fromUtf8(readFile(opf));
        package.remove(QRegularExpression("<dc:publisher[^>]*/>|<dc:publisher[^>]*>[^<]*"
                                          "</dc:publisher>|<item [^>]*wq-book-log[^>]*/>"));
        QVERIFY(!package.contains("wq-book-log") && !package.contains("dc:publisher"));
        const auto withDescription = [&package](const QString& text) {
            QString grown = package;
            return grown.replace(
                "</metadata>", "<dc:description>" + text + "</dc:description></metadata>");
        };
        if (belowLimit >= 0) {
            // Filled to that many bytes below the limit as the program writes it.
            const QString measured = QDir(folder).filePath("measured.opf");
            QVERIFY(writeFile(measured, withDescription(QString()).toUtf8()));
            OPFDocument read(measured);
            QVERIFY(read.initialize());
            const qint64 written = PackageUtils::documentBytes(read).size();
            QVERIFY(QFile::remove(measured));
            description
                = QString(int(FileLimits::PACKAGE_BYTES - belowLimit - written), QLatin1Char('x'));
        }
        const QByteArray written = withDescription(description).toUtf8();
        QVERIFY(written.size() <= FileLimits::PACKAGE_BYTES);
        QVERIFY(writeFile(opf, written));
        QSignalSpy console(controller(), &BookController::consoleMessage);
        controller()->openBookAction(opf);
        const auto said = [&console] {
            QStringList lines;
            for (const QList<QVariant>& message : qAsConst(console))
                lines << message.first().toString();
            return lines.join('\n');
        };
        if (!opens) {
            QTRY_VERIFY_WITH_TIMEOUT(said().contains(QDir::toNativeSeparators(opf)), WAIT_MS);
            QVERIFY(!controller()->getBook());
            QVERIFY2(said().contains("as the program writes it"), qPrintable(said()));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(controller()->getBook() && designPageStarted(), WAIT_MS);
        FixedLayoutBook* book = controller()->getBook();
        runInDesignPage(ADD_TEXT);
        ui()->actionSave->trigger();
        QVERIFY2(!book->isBookDirty(), qPrintable(book->saveError()));
        const QString saved = QString::fromUtf8(readFile(opf));
        QVERIFY(saved.contains("<dc:description>" + description + "</dc:description>"));
        QVERIFY(saved.contains("wq-book-log"));
    }
};

STORIOLA_TEST(SaveWritesTest)

#include "tst_savewrites.moc"
