// The refusal of a build names each page by the name the page list shows it under, in the
// interface language, with its file beside (a book's files are numbered from 0, its pages in
// the list from 1), and says where the load it refuses is: in the page's markup, or in which
// stylesheet. An author who follows it mends or deletes the page it means.

#include "PageManagerFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/TranslationScope.h"
#include "mainwindow/BookManagerDock.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidgetItem>

#include <memory>

using namespace Velbin;
using PageManagerFixture::Manager;

namespace {
const int WAIT_MS = 60000;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

class BuildRefusalTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Manager> m_manager;

private slots:
    void init() { m_manager = std::make_unique<Manager>(); }
    void cleanup() { m_manager.reset(); }

    void aRefusedLoadNamesThePageTheListShows_data()
    {
        QTest::addColumn<QString>("language");
        // The names the list shows the second and third pages under.
        QTest::addColumn<QStringList>("names");
        // The line of a load in a page's markup (the page, its file, what it loads) and of one
        // in a stylesheet (the same, and the stylesheet).
        QTest::addColumn<QString>("inMarkup");
        QTest::addColumn<QString>("inStyleSheet");
        // Where the advice sends the author: the HTML tab, Edit CSS.
        QTest::addColumn<QStringList>("advice");
        QTest::newRow("English") << "en" << QStringList { "Page-2", "Page-3" }
                                 << "%1 (%2) loads %3 in its markup: "
                                 << "%1 (%2) loads %3 in the stylesheet %4: "
                                 << QStringList { "in the HTML tab", "with Edit CSS" };
        QTest::newRow("German") << "de" << QStringList { "Seite-2", "Seite-3" }
                                << "%1 (%2) lädt %3 in ihrem Markup: "
                                << "%1 (%2) lädt %3 im Stylesheet %4: "
                                << QStringList { "in der HTML-Ansicht", "mit „CSS bearbeiten“" };
    }

    // A book of four pages made as the wizard makes one: the second page's markup loads a
    // feed, the third page's own stylesheet does. The refusal names those two pages as the
    // list does, each with its file, the one load in its markup, the other in its stylesheet.
    void aRefusedLoadNamesThePageTheListShows()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        QFETCH(QString, inMarkup);
        QFETCH(QString, inStyleSheet);
        QFETCH(QStringList, advice);
        const TranslationScope scope(language);
        QVERIFY(scope.isLoaded());
        FixedLayoutBook* made = m_manager->open(
            PageManagerFixture::metadata(KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_SINGLEPAGE),
            m_manager->pictures(4));
        QVERIFY(made);
        QCOMPARE(made->getPageCount(), 4);
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
        made->setBookDirty();
        QVERIFY(m_manager->controller->saveBook(false, BookController::SAVE_CHANGES));
        const QString opf = made->getOPFFilePath();
        const QDir book = QFileInfo(opf).dir();
        m_manager->controller->closeBook(false);

        // The second page's file is Page-1.html, the third's Page-2.html.
        const QString second = "html/Page-1.html";
        const QString third = "html/Page-2.html";
        const QString styleSheet = "html/mrvk-wq-style-Page-2.css";
        QVERIFY(QFileInfo(book.filePath(styleSheet)).isFile());
        QVERIFY(writeFile(book.filePath("html/feed.rss"),
            "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>News</title>"
            "</channel></rss>"));
        QByteArray markup = readFile(book.filePath(second));
        QVERIFY(markup.contains("</body>"));
        QVERIFY(writeFile(book.filePath(second),
            markup.replace("</body>", "<object data=\"feed.rss\"></object></body>")));
        QVERIFY(writeFile(book.filePath(styleSheet),
            readFile(book.filePath(styleSheet)) + "\np { background-image: url(feed.rss); }\n"));

        m_manager->controller->openBookAction(opf);
        QVERIFY(m_manager->controller->getBook());
        m_manager->dock->show();
        QCOMPARE(m_manager->row(1)->text(0), names.at(0));
        QCOMPARE(m_manager->row(2)->text(0), names.at(1));
        QCOMPARE(m_manager->page(1)->getHTMLPath(), book.filePath(second));
        QCOMPARE(m_manager->page(2)->getHTMLPath(), book.filePath(third));

        DialogAnswerer answers({ DialogAnswerer::press(QMessageBox::Ok) });
        m_manager->controller->previewAction();
        QVERIFY(answers.done());
        const QString shown = answers.seen().first();
        const QString feed = native("html/feed.rss");
        const QStringList lines {
            inMarkup.arg(names.at(0), native(second), feed),
            inStyleSheet.arg(names.at(1), native(third), feed, native(styleSheet)),
        };
        for (const QString& line : lines)
            QVERIFY2(shown.contains(line), qPrintable(line + "\n---\n" + shown));
        for (const QString& where : advice)
            QVERIFY2(shown.contains(where), qPrintable(where + "\n---\n" + shown));
        // No other page is named: the first and the last load nothing refused.
        for (const int other : { 0, 3 })
            QVERIFY2(!shown.contains(m_manager->row(other)->text(0) + " ("), qPrintable(shown));
    }
};

STORIOLA_TEST(BuildRefusalTest)
#include "tst_buildrefusal.moc"
