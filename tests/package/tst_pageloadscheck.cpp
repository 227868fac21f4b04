#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/TranslationScope.h"
#include "package/PageLoadsCheck.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Velbin;

namespace {
const char PAGE[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head>"
                    "<body><p>A page</p>%1</body></html>\n";
const int PAGES = 2000;
} // namespace

// What a book's pages load that the compiler would refuse, checked before a build a few pages
// a turn, so that the window answers and the author's Cancel is heard.
class PageLoadsCheckTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QList<PageLoadsCheck::Item> m_pages;

private slots:
    // A book of many pages, two of which load a feed.
    void initTestCase()
    {
        QVERIFY(writeFile(m_dir.filePath("html/feed.rss"),
            "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>News</title>"
            "</channel></rss>"));
        for (int i = 0; i < PAGES; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("html/Page-%1.html").arg(i));
            const bool feed = i == 7 || i == PAGES - 1;
            QVERIFY(writeFile(path,
                QString::fromLatin1(PAGE)
                    .arg(feed ? QStringLiteral("<object data=\"feed.rss\"></object>") : QString())
                    .toUtf8()));
            m_pages.append({ path, QStringLiteral("Sheet %1").arg(i + 1) });
        }
    }

    void everyPageIsCheckedOverSeveralTurns()
    {
        PageLoadsCheck check(m_dir.path(), m_pages);
        QSignalSpy progress(&check, &PageLoadsCheck::progress);
        QSignalSpy finished(&check, &PageLoadsCheck::finished);
        check.start();
        QVERIFY(finished.isEmpty() && progress.isEmpty());
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(progress.count() > 1);
        QCOMPARE(progress.last(), (QList<QVariant> { PAGES, PAGES }));
        // Each named as the pages were given, the file beside.
        const QStringList lines = check.lines();
        QCOMPARE(lines.size(), 2);
        for (const int page : { 7, PAGES - 1 })
            QVERIFY2(lines.filter(QStringLiteral("Sheet %1 (").arg(page + 1)).size() == 1
                    && lines.filter(QStringLiteral("Sheet %1 (").arg(page + 1))
                           .first()
                           .startsWith(QStringLiteral("Sheet %1 (%2) loads %3 in its markup: ")
                                           .arg(page + 1)
                                           .arg(QDir::toNativeSeparators(
                                               QStringLiteral("html/Page-%1.html").arg(page)))
                                           .arg(QDir::toNativeSeparators("html/feed.rss"))),
                qPrintable(lines.join('\n')));
    }

    // A picture of more pixels than any reader is served, shown by a page's stylesheet, is
    // named before the build under the page's name, with its size, in the author's language.
    void aPictureOfTooManyPixelsIsNamed()
    {
        QTemporaryDir book;
        QVERIFY(book.isValid());
        QVERIFY(writeFile(book.filePath("images/big.png"), blankPng(QSize(20000, 20000))));
        QVERIFY(writeFile(
            book.filePath("html/style.css"), "div { background: url(../images/big.png) }"));
        const QString page = book.filePath("html/Page-0.html");
        QVERIFY(writeFile(page,
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title>"
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/></head>"
            "<body><div>A page</div></body></html>"));
        const TranslationScope french(QStringLiteral("fr"));
        QVERIFY(french.isLoaded());
        PageLoadsCheck check(book.path(), { { page, QStringLiteral("Page 1") } });
        QSignalSpy finished(&check, &PageLoadsCheck::finished);
        check.start();
        QVERIFY(finished.wait(60000));
        const QStringList lines = check.lines();
        QVERIFY2(lines.size() == 1 && lines.first().startsWith("Page 1 (")
                && lines.first().contains(QDir::toNativeSeparators("images/big.png"))
                && lines.first().contains(QDir::toNativeSeparators("html/style.css"))
                && lines.first().contains(QStringLiteral("elle mesure 20000 × 20000")),
            qPrintable(lines.join('\n')));
    }

    // Cancelled after its first turn, it checks no page more.
    void aCancelStopsItAfterTheTurnUnderWay()
    {
        PageLoadsCheck check(m_dir.path(), m_pages);
        QSignalSpy finished(&check, &PageLoadsCheck::finished);
        int checked = 0;
        connect(&check, &PageLoadsCheck::progress, &check, [&](int done) {
            if (checked == 0)
                check.cancel();
            checked = done;
        });
        check.start();
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(checked > 0 && checked < PAGES);
    }
};

STORIOLA_TEST(PageLoadsCheckTest)
#include "tst_pageloadscheck.moc"
