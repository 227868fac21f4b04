// Memory of the design tab over many page changes: the process's resident size after a warm-up
// and after two hundred more page changes, and the bridges still alive. Prints the figures
// and exits 1 when memory grew by more than the allowance or a load's bridge was kept.
//
//     QT_QPA_PLATFORM=offscreen build/tests/designview/bench_designtab [changes] [kids]
//
// With "kids", the pages are children's pages with text boxes in the children's book design
// view and its page scripts.
#include "../model/KidsFixture.h"
#include "DesignFixture.h"
#include "TestDesignView.h"
#include "app/Startup.h"
#include "app/WQApplication.h"
#include "designview/DesignViewTab.h"
#include "designview/KidsBookDesignView.h"
#include "designview/RichtextBridge.h"
#include "designview/TabManager.h"
#include "foundation/LoggingUtils.h"
#include "foundation/SignalWaiter.h"
#include "foundation/WQQWebView.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWebHistory>
#include <QWebSettings>

#include <cstdio>
#include <memory>

namespace {

long residentKiB()
{
    // Collect the script heap first, so that only what is still held counts.
    QWebSettings::clearMemoryCaches();
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Changes pages back and forth, each change waiting for the page script to report ready.
bool changePages(
    TabManager& manager, DesignView& view, const QList<Velbin::Page*>& pages, int changes)
{
    for (int i = 0; i < changes; ++i) {
        manager.changePage(pages.at(i % pages.size()));
        if (!SignalWaiter::waitUntil([&view] { return view.isViewReady(); }, 15000))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/storiola-bench-XXXXXX"));
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    initSettings();
    LoggingUtils::configureDefaults();
    installHooks();
    WQApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("BENCH_NO_CACHE")) {
        QWebSettings::setObjectCacheCapacities(0, 0, 0);
        QWebSettings::setMaximumPagesInCache(0);
    }
    const int changes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;

    const bool kids = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("kids");

    BookFixture::TestBook book(
        home.path() + QStringLiteral("/book"), BookFixture::metadata(Velbin::COMIC_BOOK));
    std::unique_ptr<Velbin::KidsBook> kidsBook;
    QList<Velbin::Page*> pages;
    if (kids) {
        kidsBook = KidsFixture::newBook(
            home.path() + QStringLiteral("/kids"), Velbin::BOOKLAYOUT_DOUBLEPAGESPREAD);
        for (int i = 0; i < 4; ++i) {
            auto* page = qobject_cast<Velbin::KidsBookPage*>(
                kidsBook->insertImagePage(Velbin::KIDS_BOOK, unsigned(i)));
            page->setHTMLBody(KidsFixture::spreadBody({ KidsFixture::box(100, "left text"),
                KidsFixture::box(1100, QStringLiteral("right text %1").arg(i)) }));
            pages << page;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            auto* page = new DesignPage(QStringLiteral("p%1").arg(i), &book,
                DesignFixture::pageMarkup(QStringLiteral("<p>page %1</p>").arg(i).repeated(200)));
            book.appendPage(page);
            pages << page;
        }
    }
    QTabWidget tabs;
    for (int i = 0; i < 3; ++i)
        tabs.addTab(new QWidget(), QString::number(i));
    TabManager manager(&tabs);
    DesignView* view = nullptr;
    if (kids) {
        view = new KidsBookDesignView();
    } else {
        auto* testView = new TestDesignView();
        testView->autoReady = true;
        view = testView;
    }
    static_cast<DesignViewTab*>(manager.getTab(TabManager::DESIGN_TAB))->setDesignView(view);

    if (!changePages(manager, *view, pages, 40)) {
        std::fprintf(stderr, "a page did not load in time\n");
        return 2;
    }
    const long before = residentKiB();
    if (!changePages(manager, *view, pages, changes)) {
        std::fprintf(stderr, "a page did not load in time\n");
        return 2;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long after = residentKiB();
    const int bridges = kids ? view->findChildren<RichtextBridge*>().size()
                             : view->findChildren<TestBridge*>().size();
    if (!kids)
        std::printf("history items: %d\n",
            static_cast<TestDesignView*>(view)->webView()->history()->count());
    const long allowance = before / 10;
    std::printf("page changes: %d\nresident before: %ld KiB\nresident after: %ld KiB\n"
                "growth: %ld KiB (allowed %ld KiB)\nbridges alive: %d\n",
        changes, before, after, after - before, allowance, bridges);
    return after - before > allowance || bridges != 1 ? 1 : 0;
}
