// A page of a children's book that the program does not read (larger or nested deeper than a
// page may be, or whose own stylesheet is larger than a stylesheet may be) through the page
// manager's operations as the author uses them: it keeps its row and its place, its files and
// its package entry stay as they are through every save and change, an operation that would
// move its sides changes nothing and says why, and Delete Page takes it out as any page.

#include "PageManagerFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "integration/KidsFixture.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"
#include "runners/RunnerFixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <memory>

using namespace Velbin;
using PageManagerFixture::addPagesAt;
using PageManagerFixture::deleteSide;
using PageManagerFixture::Manager;

namespace {

// Long enough for a few pages through the children's page editor on a loaded machine.
const int WAIT_MS = 60000;
// The page that is not read, of the five.
const int UNREAD = 2;

// The page's markup grown with hidden paragraphs of a story to about the size.
QByteArray grownPage(QByteArray page, qint64 size)
{
    QByteArray story;
    for (int line = 0; page.size() + story.size() < size; ++line)
        story += "<p>Line " + QByteArray::number(line) + " of the story that goes on.</p>\n";
    return page.replace("</body>", "<div style=\"display: none\">" + story + "</div></body>");
}

// The page's markup with a hidden block nested that deep.
QByteArray deepPage(QByteArray page, int depth)
{
    return page.replace("</body>",
        "<div style=\"display: none\">" + QByteArray("<div>").repeated(depth) + "deep"
            + QByteArray("</div>").repeated(depth) + "</div></body>");
}

// The stylesheet grown with rules to about the size.
QByteArray grownStyleSheet(QByteArray css, qint64 size)
{
    for (int rule = 0; css.size() < size; ++rule)
        css += ".story-" + QByteArray::number(rule) + " p { color: #102030; margin: 1px; }\n";
    return css;
}

// The pictures of each page's sides ("-" for none), and "unread" for a page not read.
QStringList sides(FixedLayoutBook* book)
{
    QStringList result;
    for (int i = 0; i < book->getPageCount(); ++i) {
        auto* page = static_cast<KidsBookPage*>(book->getPage(unsigned(i)));
        if (!page->unreadReason().isEmpty()) {
            result << QStringLiteral("unread");
            continue;
        }
        QStringList pictures;
        for (PageSide side : { LEFT_PAGE, RIGHT_PAGE }) {
            const QString path = page->getImagePath(side);
            pictures << (path.isEmpty() ? QStringLiteral("-") : QFileInfo(path).completeBaseName());
        }
        result << pictures.join(QLatin1Char(','));
    }
    return result;
}

// The package's entries: each page's file in the page order, and the manifest item of each.
struct Package
{
    QStringList order;
    QMap<QString, QString> items;
};

Package package(const QString& opf)
{
    QDomDocument document;
    document.setContent(readFile(opf));
    Package result;
    QMap<QString, QString> hrefs;
    const QDomNodeList items = document.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.size(); ++i) {
        const QDomElement item = items.at(i).toElement();
        hrefs.insert(item.attribute("id"), item.attribute("href"));
        result.items.insert(item.attribute("href"),
            item.attribute("id") + QLatin1Char(' ') + item.attribute("media-type"));
    }
    const QDomNodeList refs = document.elementsByTagName(QStringLiteral("itemref"));
    for (int i = 0; i < refs.size(); ++i) {
        const QString href = hrefs.value(refs.at(i).toElement().attribute("idref"));
        if (href.startsWith(QLatin1String("html/")))
            result.order << href;
    }
    return result;
}

} // namespace

class UnreadPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_manager = std::make_unique<Manager>(); }
    void cleanup() { m_manager.reset(); }

    void anUnreadPageStaysThroughEveryChange_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a page larger than a page may be") << "large"
                                                          << "it is too large";
        QTest::newRow("a page nested too deep") << "deep"
                                                << "nested too deep";
        QTest::newRow("a page whose stylesheet is larger than a stylesheet may be")
            << "stylesheet"
            << "its stylesheet";
        QTest::newRow("a folder in the page's place") << "folder"
                                                      << "it is not a regular file";
        QTest::newRow("a page whose document type declares an entity")
            << "entity"
            << "declares entities or attributes of its own";
    }

    void anUnreadPageStaysThroughEveryChange()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QSignalSpy console(m_manager->controller.get(), &BookController::consoleMessage);
        FixedLayoutBook* book = openWithUnreadPage(kind);
        QVERIFY(book);
        const QString opf = book->getOPFFilePath();
        const QString unreadFile = QStringLiteral("html/Page-%1.html").arg(UNREAD);
        QCOMPARE(book->getPageCount(), 5);
        QVERIFY2(book->getPage(UNREAD)->unreadReason().contains(reason),
            qPrintable(book->getPage(UNREAD)->unreadReason()));
        // Its row is in its place, and says why it is not shown.
        QTreeWidgetItem* row = m_manager->row(UNREAD);
        QVERIFY(row);
        QCOMPARE(FileBrowserTree::pageOf(row, 0), book->getPage(UNREAD));
        QVERIFY2(row->toolTip(0).contains(reason), qPrintable(row->toolTip(0)));
        const auto toldUnread = [&console] {
            int lines = 0;
            for (const QList<QVariant>& line : qAsConst(console))
                lines += line.first().toString().contains("is not shown") ? 1 : 0;
            return lines;
        };
        // Told as the book opens.
        QTRY_COMPARE(toldUnread(), 1);
        QStringList expected { "p1,p2", "p3,p4", "unread", "p7,p8", "p9,p10" };
        QCOMPARE(sides(book), expected);
        const Package before = package(opf);
        QCOMPARE(before.order.indexOf(unreadFile), UNREAD);
        const bool folder = QFileInfo(QFileInfo(opf).dir().filePath(unreadFile)).isDir();
        const auto keptAsItWas = [&](const char* after) {
            for (auto it = m_kept.cbegin(); it != m_kept.cend(); ++it)
                QVERIFY2(readFile(it.key()) == it.value(), after);
            QVERIFY2(QFileInfo(QFileInfo(opf).dir().filePath(unreadFile)).isDir() == folder, after);
            const Package now = package(opf);
            QVERIFY2(now.order.indexOf(unreadFile) == before.order.indexOf(unreadFile), after);
            QVERIFY2(now.items.value(unreadFile) == before.items.value(unreadFile), after);
        };

        // An edit of another page, saved.
        static_cast<KidsBookPage*>(book->getPage(0))
            ->setHTMLBody(KidsFixture::spreadBody({ KidsFixture::box(100, "Hello") }));
        book->setBookDirty();
        QVERIFY(m_manager->controller->saveBook(false, BookController::SAVE_CHANGES));
        keptAsItWas("the save");
        QCOMPARE(sides(book), expected);

        // A side of the first page deleted: the later sides would move through the unread
        // page. Nothing moves, and the author is told why.
        {
            const QMap<QString, QByteArray> disk = BookFixture::bookFiles(book->getBookFolder());
            QSignalSpy changed(m_manager->dock.get(), &BookManagerDock::sidesChanged);
            const int told = console.count();
            DialogAnswerer answers({ deleteSide("left") });
            clickDelete(0);
            QVERIFY(answers.done());
            QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, WAIT_MS);
            QCOMPARE(sides(book), expected);
            QCOMPARE(BookFixture::bookFiles(book->getBookFolder()), disk);
            QCOMPARE(console.count(), told + 1);
            const QString why = console.last().first().toString();
            QVERIFY2(why.contains("Page-3") && why.contains(reason)
                    && why.contains("No page was changed"),
                qPrintable(why));
        }

        // Pages added between two pages before it: their sides would close up through it.
        {
            const QMap<QString, QByteArray> disk = BookFixture::bookFiles(book->getBookFolder());
            DialogAnswerer answers(
                { addPagesAt("After Page", 1), DialogAnswerer::press(QMessageBox::Ok) });
            m_manager->addPages(false, m_manager->pictures(1, QSize(500, 800), "n"), INSERT_AT_END);
            QVERIFY(answers.done());
            QVERIFY2(answers.seen().last().contains("Nothing was added"),
                qPrintable(answers.seen().last()));
            QCOMPARE(sides(book), expected);
            QCOMPARE(BookFixture::bookFiles(book->getBookFolder()), disk);
        }

        // Pages added at the end, and a page after it deleted.
        {
            DialogAnswerer answers({ addPagesAt("At End of Book") });
            m_manager->addPages(false, m_manager->pictures(2, QSize(500, 800), "e"), INSERT_AT_END);
            QVERIFY(answers.done());
            expected << "e1,e2";
            QCOMPARE(sides(book), expected);
            QVERIFY(m_manager->controller->saveBook(false, BookController::SAVE_CHANGES));
            keptAsItWas("pages added at the end");
        }
        {
            DialogAnswerer answers({ deleteSide("both") });
            clickDelete(3);
            QVERIFY(answers.done());
            QTRY_COMPARE_WITH_TIMEOUT(book->getPageCount(), 5, WAIT_MS);
            QTRY_VERIFY_WITH_TIMEOUT(!book->isBookDirty(), WAIT_MS);
            expected.removeAt(3);
            QCOMPARE(sides(book), expected);
            keptAsItWas("another page deleted");
        }

        // Told once, however often the page was looked at: no other notice names its files
        // (the stopped deletion names them in its reason).
        int named = 0;
        for (const QList<QVariant>& line : qAsConst(console)) {
            const QString text = line.first().toString();
            named += text.contains(QStringLiteral("Page-%1.").arg(UNREAD))
                    && !text.contains("No page was changed")
                ? 1
                : 0;
        }
        QCOMPARE(named, 1);

        // The book is not compiled: the author learns which page keeps it from that, by the
        // name the page list shows it under, and its file.
        {
            DialogAnswerer answers({ DialogAnswerer::press(QMessageBox::Ok) });
            m_manager->controller->previewAction();
            QVERIFY(answers.done());
            const QString shown = answers.seen().first();
            QVERIFY2(shown.contains(m_manager->row(UNREAD)->text(0) + " ("
                         + QDir::toNativeSeparators(unreadFile) + "): ")
                    && shown.contains(reason),
                qPrintable(shown));
            keptAsItWas("the build");
        }

        QCOMPARE(toldUnread(), 1);
    }

    void anUnreadStyleSheetOfTheBookIsTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the template stylesheet") << "mrvk-wq-style-template.css";
        QTest::newRow("the font stylesheet") << "mrvk-wq-style-fonts.css";
    }

    // The book's own stylesheet that the program does not read is told where the author
    // looks as the book opens, the console shown, and the build's refusal names it as a
    // stylesheet, with what to do about it. It stays as it is through the save and the build.
    void anUnreadStyleSheetOfTheBookIsTold()
    {
        QFETCH(QString, name);
        FixedLayoutBook* made = m_manager->open(
            PageManagerFixture::metadata(KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_SINGLEPAGE),
            m_manager->pictures(2));
        QVERIFY(made);
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
        made->setBookDirty();
        QVERIFY(m_manager->controller->saveBook(false, BookController::SAVE_CHANGES));
        const QString opf = made->getOPFFilePath();
        m_manager->controller->closeBook(false);
        const QString css = QFileInfo(opf).dir().filePath("html/" + name);
        QVERIFY(writeFile(css, grownStyleSheet(readFile(css), 300 << 10)));
        const QByteArray kept = readFile(css);

        QSignalSpy console(m_manager->controller.get(), &BookController::consoleMessage);
        QSignalSpy shown(m_manager->controller.get(), &BookController::forceShowConsole);
        m_manager->controller->openBookAction(opf);
        FixedLayoutBook* book = m_manager->controller->getBook();
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), 2);
        QVERIFY(shown.count() > 0);
        const auto told = [&console, &name] {
            for (const QList<QVariant>& line : qAsConst(console)) {
                const QString text = line.first().toString();
                if (text.contains(name) && text.contains("is not read: it is too large"))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(told());

        book->setBookDirty();
        QVERIFY(m_manager->controller->saveBook(false, BookController::SAVE_CHANGES));
        QCOMPARE(readFile(css), kept);
        DialogAnswerer answers({ DialogAnswerer::press(QMessageBox::Ok) });
        m_manager->controller->previewAction();
        QVERIFY(answers.done());
        const QString refused = answers.seen().first();
        QVERIFY2(refused.contains("Stylesheets:") && refused.contains(name)
                && refused.contains("Mend such a stylesheet")
                && !refused.contains("Delete such a page"),
            qPrintable(refused));
        QCOMPARE(readFile(css), kept);
    }

    // Delete Page takes a page that is not read out of the book as it takes any page: whole,
    // without asking for a side, its file and its package entry gone with the save.
    void deletePageTakesAnUnreadPageOut()
    {
        FixedLayoutBook* book = openWithUnreadPage("large");
        QVERIFY(book);
        const QString opf = book->getOPFFilePath();
        const QString unreadFile = QStringLiteral("html/Page-%1.html").arg(UNREAD);
        DialogAnswerer answers(
            { DialogAnswerer::Answer("DeleteConfirmationBox", DialogAnswerer::accept()) });
        clickDelete(UNREAD);
        QVERIFY(answers.done());
        QTRY_COMPARE_WITH_TIMEOUT(book->getPageCount(), 4, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!book->isBookDirty(), WAIT_MS);
        QCOMPARE(sides(book), QStringList({ "p1,p2", "p3,p4", "p7,p8", "p9,p10" }));
        QVERIFY(!QFileInfo::exists(QFileInfo(opf).dir().filePath(unreadFile)));
        const Package now = package(opf);
        QVERIFY(!now.order.contains(unreadFile));
        QVERIFY(!now.items.contains(unreadFile));
        QCOMPARE(now.order.size(), 4);
    }

    // A change of sides that would end at the page not read changes nothing either.
    void aShiftEndingAtAnUnreadPageChangesNothing()
    {
        const int last = 4;
        FixedLayoutBook* book = openWithUnreadPage("large", last);
        QVERIFY(book);
        const QStringList expected { "p1,p2", "p3,p4", "p5,p6", "p7,p8", "unread" };
        QCOMPARE(sides(book), expected);
        const QMap<QString, QByteArray> disk = BookFixture::bookFiles(book->getBookFolder());
        QSignalSpy console(m_manager->controller.get(), &BookController::consoleMessage);
        QSignalSpy changed(m_manager->dock.get(), &BookManagerDock::sidesChanged);
        DialogAnswerer answers({ deleteSide("left") });
        clickDelete(0);
        QVERIFY(answers.done());
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, WAIT_MS);
        QCOMPARE(sides(book), expected);
        QCOMPARE(BookFixture::bookFiles(book->getBookFolder()), disk);
        const QString why = console.isEmpty() ? QString() : console.last().first().toString();
        QVERIFY2(why.contains("Page-5") && why.contains("it is too large")
                && why.contains("No page was changed"),
            qPrintable(why));
    }

    // Pages put between the two sides of the page not read would move its right side: they
    // are refused, whatever their number, and nothing changes.
    void pagesBetweenTheSidesOfTheUnreadPageAreRefused_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::newRow("a blank page") << 0;
        QTest::newRow("a picture") << 1;
        QTest::newRow("two pictures") << 2;
    }

    void pagesBetweenTheSidesOfTheUnreadPageAreRefused()
    {
        QFETCH(int, pictures);
        FixedLayoutBook* book = openWithUnreadPage("large");
        QVERIFY(book);
        const QStringList expected { "p1,p2", "p3,p4", "unread", "p7,p8", "p9,p10" };
        const QMap<QString, QByteArray> disk = BookFixture::bookFiles(book->getBookFolder());
        DialogAnswerer answers({ addPagesAt("Between the Two Sides of Page", UNREAD + 1),
            DialogAnswerer::press(QMessageBox::Ok) });
        if (pictures == 0)
            m_manager->call("insertBlankPage");
        else
            m_manager->addPages(
                false, m_manager->pictures(pictures, QSize(500, 800), "n"), INSERT_AT_END);
        QVERIFY(answers.done());
        const QString told = answers.seen().last();
        QVERIFY2(told.contains("Nothing was added") && told.contains("right side of Page-3")
                && told.contains("it is too large"),
            qPrintable(told));
        QCOMPARE(sides(book), expected);
        QCOMPARE(BookFixture::bookFiles(book->getBookFolder()), disk);
    }

    void pagesAddedBeforeAnUnreadPage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("two pictures") << QString();
        QTest::newRow("a PDF of three pages") << "story.pdf";
        QTest::newRow("a TIFF of three pages") << "scan.tiff";
    }

    // An even number of sides fills whole pages: put before the page not read, they move no
    // side of it and are added (an odd number would, anUnreadPageStaysThroughEveryChange). A
    // PDF or a TIFF tells its number of sides only once it is read, and one of three pages
    // would leave the sides after the place to close up through the page not read: such files
    // are refused before anything is read, saying why, and nothing changes.
    void pagesAddedBeforeAnUnreadPage()
    {
        QFETCH(QString, file);
        FixedLayoutBook* book = openWithUnreadPage("large");
        QVERIFY(book);
        const QStringList expected { "p1,p2", "p3,p4", "unread", "p7,p8", "p9,p10" };
        if (file.isEmpty()) {
            DialogAnswerer answers({ addPagesAt("After Page", 1) });
            m_manager->addPages(false, m_manager->pictures(2, QSize(500, 800), "e"), INSERT_AT_END);
            QVERIFY(answers.done());
            QCOMPARE(answers.seen().size(), 1);
            QCOMPARE(sides(book),
                QStringList({ "p1,p2", "e1,e2", "p3,p4", "unread", "p7,p8", "p9,p10" }));
            QTRY_VERIFY_WITH_TIMEOUT(!book->isBookDirty(), WAIT_MS);
            return;
        }
        const QString path = m_manager->path(file);
        const QList<QColor> colours { Qt::red, Qt::green, Qt::blue };
        if (file.endsWith(".pdf"))
            RunnerFixture::writePdf(path, colours, 144);
        else
            QCOMPARE(RunnerFixture::writeTiff(path, colours, false, QSize(500, 800)), QString());
        const QMap<QString, QByteArray> disk = BookFixture::bookFiles(book->getBookFolder());
        DialogAnswerer answers(
            { addPagesAt("After Page", 1), DialogAnswerer::press(QMessageBox::Ok) });
        m_manager->addPages(false, { path }, INSERT_AT_END);
        QVERIFY(answers.done());
        const QString told = answers.seen().last();
        QVERIFY2(told.contains("Nothing was added") && told.contains("through Page-3")
                && told.contains("it is too large")
                && told.contains("known only once they are read"),
            qPrintable(told));
        QCOMPARE(sides(book), expected);
        QCOMPARE(BookFixture::bookFiles(book->getBookFolder()), disk);
    }

    // Nor is a page stylesheet written that the program would not read again: the save fails,
    // says why, and leaves every file as it was; the author's styles stay in the book.
    void anOversizePageStylesheetIsNotSaved()
    {
        FixedLayoutBook* book
            = m_manager->open(PageManagerFixture::metadata(
                                  KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
                m_manager->pictures(4));
        QVERIFY(book);
        QTRY_VERIFY_WITH_TIMEOUT(!book->isBookDirty(), WAIT_MS);
        const QMap<QString, QByteArray> disk = BookFixture::bookFiles(book->getBookFolder());
        Page* page = book->getPage(0);
        const QString styles
            = grownStyleSheet(page->getCreatedStyleSheet().toUtf8(), FileLimits::PAGE_BYTES + 1024);
        page->setCreatedStyleSheet(styles);
        page->markBookDirty();
        DialogAnswerer answers({ DialogAnswerer::press(QMessageBox::Ok) });
        QVERIFY(!m_manager->controller->saveBook(false, BookController::SAVE_CHANGES));
        QVERIFY(answers.done());
        const QString told = answers.seen().first();
        QVERIFY2(told.contains("The stylesheet of Page-1 was not saved")
                && told.contains("it is too large"),
            qPrintable(told));
        QCOMPARE(BookFixture::bookFiles(book->getBookFolder()), disk);
        QVERIFY(book->isBookDirty());
        QCOMPARE(page->getCreatedStyleSheet(), styles);
    }

private:
    // A spread book of five pages, pictured p1, p2, ... side after side, saved and closed;
    // the third page's (or the given one's) files then changed to the kind of page the program does
    // not read, and the book opened again in the page manager. Their bytes are kept in m_kept.
    FixedLayoutBook* openWithUnreadPage(const QString& kind, int unread = UNREAD)
    {
        FixedLayoutBook* made
            = m_manager->open(PageManagerFixture::metadata(
                                  KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
                m_manager->pictures(10));
        if (!made || made->getPageCount() != 5
            || !QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS))
            return nullptr;
        made->setBookDirty();
        if (!m_manager->controller->saveBook(false, BookController::SAVE_CHANGES))
            return nullptr;
        const QString opf = made->getOPFFilePath();
        const QDir html(QFileInfo(opf).dir().filePath("html"));
        m_manager->controller->closeBook(false);
        const QString page = html.filePath(QStringLiteral("Page-%1.html").arg(unread));
        const QString css = html.filePath(QStringLiteral("mrvk-wq-style-Page-%1.css").arg(unread));
        const qint64 over = FileLimits::PAGE_BYTES + (FileLimits::PAGE_BYTES >> 4);
        bool written = false;
        if (kind == "large")
            written = writeFile(page, grownPage(readFile(page), over));
        else if (kind == "deep")
            written = writeFile(page, deepPage(readFile(page), FileLimits::MARKUP_DEPTH + 88));
        else if (kind == "folder")
            written = QFile::remove(page) && QDir().mkpath(page);
        else if (kind == "entity")
            written = writeFile(page,
                "<!DOCTYPE html [<!ENTITY e \"Harbour\">]>"
                    + readFile(page).mid(readFile(page).indexOf("<html")));
        else
            written = writeFile(css, grownStyleSheet(readFile(css), over));
        if (!written)
            return nullptr;
        m_kept.clear();
        for (const QString& file : { page, css })
            m_kept.insert(file, readFile(file));
        m_manager->controller->openBookAction(opf);
        m_manager->dock->show();
        return m_manager->controller->getBook();
    }

    // Selects the page and presses the page manager's Delete button.
    void clickDelete(int page)
    {
        m_manager->select(m_manager->page(page));
        auto* button
            = m_manager->dock->findChild<QToolButton*>(QStringLiteral("tbDeletePageButton"));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::unique_ptr<Manager> m_manager;
    QMap<QString, QByteArray> m_kept;
};

STORIOLA_TEST(UnreadPagesTest)

#include "tst_unreadpages.moc"
