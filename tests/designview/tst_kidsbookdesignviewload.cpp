#include "KidsBookDesignFixture.h"
#include "common/DialogAnswerer.h"
#include "common/LogCapture.h"
#include "common/PageScriptHarness.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignViewTab.h"
#include "designview/HeldInput.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookDesignViewSettings.h"
#include "designview/KidsBookJSB.h"
#include "designview/KidsBookToolbar.h"
#include "designview/RichtextBridge.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "layout/Layout.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "panels/PropertiesBridge.h"
#include "panels/PropertiesDock.h"
#include "services/MetricManager.h"
#include "services/MetricsBridge.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWebElement>
#include <QWebFrame>
#include <QWebHistory>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

using namespace Velbin;
using namespace KidsFixture;

// The children's page editor in its design view: loading a page (again on a language change,
// or while another still loads), the objects it publishes to the page, its menus, zoom and
// settings, the edits it holds until saved, a page saved unchanged over and over, and a
// foreign page that runs nothing.
class KidsBookDesignViewLoadTest : public KidsBookDesignFixture
{
    Q_OBJECT

    // A page of many boxes: a grid, each box on its own, and the last over the one before.
    static const int GRID_BOXES = 48;

    static QString gridBody()
    {
        QStringList boxes;
        for (int i = 0; i < GRID_BOXES; ++i) {
            const bool last = i + 1 == GRID_BOXES;
            const int left = 20 + 140 * ((last ? i - 1 : i) % 8) + (last ? 30 : 0);
            const int top = 20 + 110 * ((last ? i - 1 : i) / 8) + (last ? 20 : 0);
            boxes << QStringLiteral(
                "<div id=\"mrvk-wq-txt-cont-g%1\" data-app-mrvk-wq-text-idx=\"%1\" "
                "style=\"position: absolute; left: %2px; top: %3px; width: 120px; height: "
                "60px;\"><a id=\"mrvk-wq-anchor-g%1\" class=\"app-mrvk-magnify\">"
                "<div id=\"mrvk-wq-txt-g%1\" class=\"txt\">Box%1</div></a></div>")
                         .arg(i)
                         .arg(left)
                         .arg(top);
        }
        return spreadBody(boxes);
    }

    QWebFrame* designFrame() const { return DesignView::getDesignHtmlFrame(m_view->getWebView()); }

private slots:
    void zoom()
    {
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE, QString())));
        QSignalSpy sent(m_view->getBridge(), &KidsBookJSB::restoreZoomCallback);
        QMetaObject::invokeMethod(m_view.get(), "zoomPage", Q_ARG(int, 150));
        QCOMPARE(m_view->getWebView()->zoomFactor(), 1.5);
        QMetaObject::invokeMethod(m_view.get(), "zoomPage", Q_ARG(int, 0));
        QCOMPARE(m_view->getWebView()->zoomFactor(), 1.5);
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent.at(0).first().toDouble(), 1.5);
        QCOMPARE(sent.at(1).first().toDouble(), 0.0);
        // The page script keeps the last real zoom.
        QCOMPARE(run("zoomValue").toDouble(), 1.5);
    }

    void missingSettingsReadFalseOnce()
    {
        QSettings settings;
        settings.remove(KidsBookDesignViewSettings::SHOW_BOTH_SETTING);
        settings.remove(KidsBookDesignViewSettings::OVERRIDE_POPUP_SETTING);
        KidsBookDesignViewSettings read;
        const QMap<QString, QVariant> first = read.getSettingsAsMap();
        QCOMPARE(first.value("show-both"), QVariant(false));
        QCOMPARE(first.value("override-popup"), QVariant(false));
        settings.setValue(KidsBookDesignViewSettings::SHOW_BOTH_SETTING, true);
        QVERIFY(!read.isShowBoth());
        settings.remove(KidsBookDesignViewSettings::SHOW_BOTH_SETTING);
    }

    // A language change saves the page, loads it again and publishes fresh objects; the
    // counting object stays the same.
    void languageChangeReloads()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        KidsBookJSB* bridge = m_view->getBridge();
        RichtextBridge* richtext = m_view->getRichtextBridge();
        Metrics::MetricsBridge* metrics = m_view->getMetricsBridge();
        PropertiesBridge* properties = m_view->getPropertiesBridge();
        QCOMPARE(m_view->getPropertiesDock()->propertyBridge(), properties);
        run("WQKidsEdit.addBaseTextWithTextPopup(undefined, 300, 100, true);");
        QSignalSpy ready(m_view.get(), &DesignView::pageLoaded);
        LocalizationUtils::setCurrentLocale(QStringLiteral("de"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_view.get(), &change);
        // The view loads the page again once the change has been handed out, and once only.
        QCOMPARE(ready.count(), 0);
        QCoreApplication::sendEvent(m_view.get(), &change);
        QVERIFY(ready.wait(15000));
        LocalizationUtils::setCurrentLocale(QStringLiteral("en"));
        QCOMPARE(run("locale").toString(), QStringLiteral("de"));
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 1);
        QVERIFY(page->getEditedHTML().contains("mrvk-wq-txt-cont-1"));
        QVERIFY(m_view->getBridge() != bridge);
        QVERIFY(m_view->getRichtextBridge() != richtext);
        QCOMPARE(m_view->getMetricsBridge(), metrics);
        QVERIFY(m_view->getPropertiesBridge() != properties);
        QCOMPARE(m_view->getPropertiesDock()->propertyBridge(), m_view->getPropertiesBridge());
        QCOMPARE(run("typeof propertyBridge.elementChanged").toString(), QString("function"));
        const QList<PluginWidget*> plugins = m_view->getPlugInWidgets();
        QCOMPARE(plugins.size(), 4);
        QCOMPARE(plugins.at(0), static_cast<PluginWidget*>(m_view->getPropertiesDock()));
        QCOMPARE(plugins.at(2), static_cast<PluginWidget*>(m_view->getKidsBookToolbar()));
        QCOMPARE(run("document.querySelectorAll('a.app-mrvk-magnify').length").toInt(), 1);
        QCOMPARE(run("typeof metricsBridge.logCounterMetric").toString(), QString("function"));
    }

    // The view holds edits from the first change until they are saved into the page; a page
    // just loaded, or loaded again after a save, holds none.
    void editsLastUntilSaved()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ box(100, "Kept") }));
        QVERIFY(show(page));
        QVERIFY(!m_view->isViewDirty());
        run("WQKidsEdit.addBaseTextWithTextPopup(undefined, 300, 100, true);");
        QVERIFY(m_view->isViewDirty());
        m_view->saveToModel();
        QVERIFY(!m_view->isViewDirty());
        QVERIFY(load(*m_view, page));
        QVERIFY(!m_view->isViewDirty());
        // A new page stylesheet, as the stylesheet dialog sends it, is an edit too.
        emit m_view->pageSpecificCSSModified(styleSheet() + "\n#typed { color: red; }");
        QVERIFY(m_view->isViewDirty());
    }

    // The editor makes a page's boxes editable in turns of the event loop of their own; the
    // page is ready once the last one is, and what the page holds then is the same as a page
    // of one box would give for each. What lays the page out (a box's handles and toolbar)
    // comes when the author comes to the box; the overlaps are marked at once.
    void everyBoxIsEditableWhenThePageIsReady()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, gridBody());
        m_view = std::make_unique<KidsBookDesignView>();
        m_view->resize(1400, 1000);
        QSignalSpy ready(m_view.get(), &DesignView::pageLoaded);
        QVERIFY(m_view->setPageAndUpdateView(page));
        // Not before every box is.
        QCOMPARE(ready.count(), 0);
        QVERIFY(ready.wait(15000));
        const QString anchors = QStringLiteral("$('a.' + KidsBookConstants.appMrvkMagnifyClass)");
        QCOMPARE(run(anchors + ".length").toInt(), GRID_BOXES);
        QCOMPARE(run(anchors + ".filter('[tabindex=\"0\"]').length").toInt(), GRID_BOXES);
        QCOMPARE(
            run(anchors + ".parent('.' + CustomClasses.positionable).length").toInt(), GRID_BOXES);
        QCOMPARE(run("$('.' + CustomClasses.editable).length").toInt(), GRID_BOXES);
        // The last box overlaps the one before it; no other box overlaps another.
        QCOMPARE(run("$('.' + CustomClasses.highlightValidationError).length").toInt(), 2);
        // A box the pointer comes over, or that becomes current, gets its handles.
        QCOMPARE(run("$('#mrvk-wq-txt-cont-g7 > .ui-resizable-handle').length").toInt(), 0);
        run("$('#mrvk-wq-txt-cont-g7').trigger('mouseenter');"
            "WQKidsEdit.setCurrentEditElement('mrvk-wq-txt-g9');");
        QCOMPARE(run("$('#mrvk-wq-txt-cont-g7 > .ui-resizable-handle').length").toInt(), 4);
        QCOMPARE(run("$('#mrvk-wq-txt-cont-g9 > .ui-resizable-handle').length").toInt(), 4);
        QCOMPARE(run("$('#mrvk-wq-anchor-g7 > .data-app-mrvk-wq-toolbar-bar').length").toInt(), 1);
        m_view->saveToModel();
        const QString saved = page->getEditedHTML();
        for (int i = 0; i < GRID_BOXES; ++i)
            QVERIFY(saved.contains(QStringLiteral(">Box%1<").arg(i)));
        for (const char* added : { "ui-resizable", "toolbar", "overlap", "positionable" })
            QVERIFY2(!saved.contains(added), added);
    }

    // What the author does while the page gets ready is kept, under the busy cursor, and done
    // once the page is ready: a double-click into a box and the keys typed after it, which the
    // save then writes.
    void inputWhileGettingReadyIsKept()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, gridBody());
        m_view = std::make_unique<KidsBookDesignView>();
        m_view->resize(1400, 1000);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QSignalSpy ready(m_view.get(), &DesignView::pageLoaded);
        // The page stays getting ready until the test lets it go.
        KidsBookDesignView::holdReadyReports(true);
        const auto letGo = qScopeGuard([] { KidsBookDesignView::holdReadyReports(false); });
        QVERIFY(m_view->setPageAndUpdateView(page));
        QWebView* view = m_view->getWebView();
        QCOMPARE(view->cursor().shape(), Qt::BusyCursor);
        // The page's script has done its work, its report held: the page is laid out.
        QTRY_VERIFY_WITH_TIMEOUT(run("pageLoaded").toBool(), 15000);
        const QWebElement text = designFrame()->findFirstElement("#mrvk-wq-txt-g12");
        const QPoint at = designFrame()->geometry().topLeft() + text.geometry().center();
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClicks(view, QStringLiteral("Typed"));
        QVERIFY(m_view->getHeldInput()->heldCount() > 0);
        QCOMPARE(view->cursor().shape(), Qt::BusyCursor);
        QCOMPARE(run("$('#mrvk-wq-txt-g12').text()").toString(), QStringLiteral("Box12"));
        KidsBookDesignView::holdReadyReports(false);
        QVERIFY(ready.count() > 0 || ready.wait(15000));
        QTRY_COMPARE_WITH_TIMEOUT(m_view->getHeldInput()->heldCount(), 0, 15000);
        QVERIFY(view->cursor().shape() != Qt::BusyCursor);
        // The double-click chose the box's word, and the keys took its place.
        QTRY_COMPARE_WITH_TIMEOUT(
            run("$('#mrvk-wq-txt-g12').text()").toString(), QStringLiteral("Typed"), 15000);
        QCOMPARE(run("WQKidsEdit.getCurrentEditElement().elementId").toString(),
            QStringLiteral("mrvk-wq-txt-g12"));
        // It is an edit of the page, which the save writes.
        m_view->saveToModel();
        QVERIFY(page->getEditedHTML().contains(QStringLiteral(">Typed<")));
    }

    // What comes beyond the most that is held for a page getting ready is refused, and said
    // once in the log (the author hears the system's beep): what was held before it reaches
    // the page once it is ready, in its order, and nothing of what was refused.
    void inputBeyondWhatIsHeldIsRefused()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, gridBody());
        m_view = std::make_unique<KidsBookDesignView>();
        m_view->resize(1400, 1000);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QSignalSpy ready(m_view.get(), &DesignView::pageLoaded);
        KidsBookDesignView::holdReadyReports(true);
        const auto letGo = qScopeGuard([] { KidsBookDesignView::holdReadyReports(false); });
        QVERIFY(m_view->setPageAndUpdateView(page));
        QTRY_VERIFY_WITH_TIMEOUT(run("pageLoaded").toBool(), 15000);
        QWebView* view = m_view->getWebView();
        HeldInput* held = m_view->getHeldInput();
        const QWebElement text = designFrame()->findFirstElement("#mrvk-wq-txt-g12");
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier,
            designFrame()->geometry().topLeft() + text.geometry().center());
        QTest::keyClicks(view, QStringLiteral("Typed"));
        LogCapture log;
        // Keys that type nothing fill what is held up to the most it takes.
        for (int key = 0; key < HeldInput::MOST_HELD && held->heldCount() < HeldInput::MOST_HELD;
             ++key)
            QTest::keyClick(view, Qt::Key_Shift);
        QCOMPARE(held->heldCount(), HeldInput::MOST_HELD);
        QTest::keyClicks(view, QStringLiteral("Lost"));
        QCOMPARE(held->heldCount(), HeldInput::MOST_HELD);
        QCOMPARE(
            log.count("WARN", "Too much input while the page gets ready; the rest is refused"), 1);
        KidsBookDesignView::holdReadyReports(false);
        QVERIFY(ready.count() > 0 || ready.wait(15000));
        QTRY_COMPARE_WITH_TIMEOUT(held->heldCount(), 0, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(
            run("$('#mrvk-wq-txt-g12').text()").toString(), QStringLiteral("Typed"), 15000);
        // What the author does now reaches the page at once.
        QTest::keyClicks(view, QStringLiteral("!"));
        QCOMPARE(held->heldCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(
            run("$('#mrvk-wq-txt-g12').text()").toString(), QStringLiteral("Typed!"), 15000);
    }

    void saveBeforeReadyLeavesThePage()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ box(100, "Kept") }));
        const QString before = page->getEditedHTML();
        KidsBookDesignView view;
        QSignalSpy ready(&view, &DesignView::pageLoaded);
        view.setPageAndUpdateView(page);
        if (ready.count() > 0)
            QSKIP("The page script was ready inside the load");
        view.saveToModel();
        QCOMPARE(page->getEditedHTML(), before);
        QVERIFY(ready.wait(15000));
    }

    // A page script that fails leaves the page and tells the author.
    void failingPageScriptLeavesThePage()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ box(100, "Kept") }));
        QVERIFY(show(page));
        const QString before = page->getEditedHTML();
        run("WQKidsEdit.getHTMLBody = function () { throw new Error('broken'); };");
        QSignalSpy console(page, &Page::emitConsoleMessage);
        m_view->saveToModel();
        QCOMPARE(page->getEditedHTML(), before);
        QCOMPARE(console.count(), 1);
    }

    // The menus and the page script match two lists by number (HACKING.md, "The children's
    // editor's menu codes"): the script's element types choose the menu, and each entry
    // sends the script its action's code. Both are read from the script's own tables, so
    // that a change to one side alone fails here.
    void contextMenus_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<int>>("codes");
        PageScriptHarness script;
        QVERIFY(script.load(
            QStringLiteral("<div></div>"), QStringLiteral(":/js/js/kids-book-edit.js")));
        const auto number = [&script](const QString& table, const char* name) {
            const QVariant value = script.evaluate(table + QLatin1Char('.') + name);
            return value.isValid() ? value.toInt() : -100;
        };
        const auto type = [&number](const char* name) { return number("ElementTypes", name); };
        const auto code = [&number](const char* name) { return number("TextPopupActions", name); };
        QTest::newRow("page") << type("FS") << QStringList { "Add Pop-Up", "Add Text" }
                              << QList<int> { code("ADD_POPUP_WITH_TAPTARGET"),
                                     code("ADD_POPUP_WITH_TEXT") };
        QTest::newRow("text only")
            << type("BASETEXTONLY") << QStringList { "Delete Text", "Create Pop-up" }
            << QList<int> { code("DELETE_TEXT_ONLY"), code("ATTACH_POPUP") };
        QTest::newRow("text with pop-up")
            << type("BASETEXTWITHTEXTPOPUP")
            << QStringList { "Delete Pop-Up and Text", "Delete Pop-Up" }
            << QList<int> { code("DELETE_POPUP_WITH_TEXT"), code("DELETE_POPUP_ONLY") };
        QTest::newRow("tap target")
            << type("TAPTARGET") << QStringList { "Delete Pop-Up", "Auto Detect Text" }
            << QList<int> { code("DELETE_POPUP_WITH_TAPTARGET"), -1 };
        QTest::newRow("pop-up") << type("TEXTPOPUP") << QStringList() << QList<int>();
        QTest::newRow("outside") << type("OUTSIDE") << QStringList() << QList<int>();
    }

    void contextMenus()
    {
        QFETCH(int, type);
        QFETCH(QStringList, entries);
        QFETCH(QList<int>, codes);
        KidsBookDesignView view;
        QMenu* menu = view.contextMenuFor(type);
        QCOMPARE(menu != nullptr, !entries.isEmpty());
        if (!menu)
            return;
        QSignalSpy sent(view.getBridge(), &KidsBookJSB::contextMenuCallback);
        QStringList texts;
        QList<int> got;
        for (QAction* action : menu->actions()) {
            texts << action->text();
            if (action->objectName() == "actionAutoDetectText") {
                got << -1;
                continue;
            }
            action->trigger();
            got << sent.takeFirst().first().toInt();
        }
        QCOMPARE(texts, entries);
        QCOMPARE(got, codes);
    }

    void textDetectionOnlyInEnglish_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("book");
        QTest::addColumn<bool>("shown");
        QTest::newRow("en/en") << "en"
                               << "en" << true;
        QTest::newRow("en/en-US") << "en"
                                  << "en-US" << false;
        QTest::newRow("en/de") << "en"
                               << "de" << false;
        QTest::newRow("de/en") << "de"
                               << "en" << false;
    }

    void textDetectionOnlyInEnglish()
    {
        QFETCH(QString, interface);
        QFETCH(QString, book);
        QFETCH(bool, shown);
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        BookMetadata metadata = m_book->getBookMetadata();
        metadata.language = book;
        m_book->setBookMetadata(metadata);
        const QString previous = LocalizationUtils::getCurrentLocale();
        LocalizationUtils::setCurrentLocale(interface);
        KidsBookDesignView view;
        view.setCurrentPage(page);
        QMenu* menu = view.contextMenuFor(4);
        LocalizationUtils::setCurrentLocale(previous);
        QCOMPARE(menu->actions().at(1)->isVisible(), shown);
    }

    // Text detection needs a page and a tap target: without them the entry opens nothing.
    void textDetectionWithoutTapTargetDoesNothing()
    {
        KidsBookDesignView view;
        // A dialog that came up would be noted and rejected.
        DialogAnswerer answerer({});
        answerer.rejectRest();
        view.ocr();
        QCOMPARE(answerer.seen(), QStringList());
    }

    void ignoreFlagSwallowsOneRequest()
    {
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE, QString())));
        run("bridge.setContextMenuIgnored(true);");
        QVERIFY(m_view->isContextMenuIgnored());
        QMetaObject::invokeMethod(m_view.get(), "showContextMenu", Q_ARG(QPoint, QPoint(5, 5)));
        QVERIFY(!m_view->isContextMenuIgnored());
    }

    // The toolbar's two buttons reach the page script of the page shown.
    void addButtonsReachThePage()
    {
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE, QString())));
        KidsBookToolbar* toolbar = m_view->getKidsBookToolbar();
        toolbar->addTextButton()->click();
        toolbar->addPopupButton()->click();
        QCOMPARE(run("document.querySelectorAll('a.app-mrvk-magnify').length").toInt(), 2);
        QCOMPARE(
            run("document.querySelectorAll('a[data-app-mrvk-wq-tap-target]').length").toInt(), 1);
        // The box added last, the tap target, has its pop-up open and current, for its text;
        // choosing a menu entry reaches the page too.
        QCOMPARE(run("WQKidsEdit.getCurrentEditElement().elementType").toInt(), 5);
        run("WQKidsEdit.resetCurrentEditElement(false);");
        m_view->contextMenuFor(1)->actions().at(1)->trigger();
        QCOMPARE(run("document.querySelectorAll('a.app-mrvk-magnify').length").toInt(), 3);
    }

    // Counting from a page: through the view's one metrics object, also after a reload.
    void pageScriptsCount()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        Metrics::MetricManager::getInstance()->setFeature("kids");
        LogCapture log;
        run("metricsBridge.logCounterMetric('base-text-move');");
        QVERIFY(log.contains("INFO", "CounterMetricEntry : kidsbase-text-move incremented"));
        run("metricsBridge.logCounterMetric('');");
        QVERIFY(log.contains("ERROR", "Trying to lookup an undefined CounterMetric"));
        QVERIFY(log.contains("INFO", "CounterMetricEntry : kidserror incremented"));
        log.clear();
        QVERIFY(load(*m_view, page));
        run("metricsBridge.logCounterMetric('base-text-move');");
        QVERIFY(log.contains("INFO", "CounterMetricEntry : kidsbase-text-move incremented"));
    }

    // A page still shown in one view keeps working after another view loaded a page.
    void moveAfterAnotherViewLoaded()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ box(100, "Kept") }));
        QVERIFY(show(page));
        auto* other = qobject_cast<KidsBookPage*>(m_book->insertImagePage(KIDS_BOOK, 1));
        KidsBookDesignView second;
        QVERIFY(load(second, other));
        run("var box = document.getElementById('mrvk-wq-txt-cont-' + "
            "document.querySelector('[data-app-mrvk-wq-text-idx]').getAttribute("
            "'data-app-mrvk-wq-text-idx'));"
            "box.style.left = '600px'; WQKidsEdit.moveRegion(box);");
        m_view->saveToModel();
        QVERIFY2(page->getCreatedStyleSheet().contains("left: 50%"),
            qPrintable(page->getCreatedStyleSheet()));
    }

    // Pages chosen one after the other, each while the one before still loads, as an author
    // who does not wait chooses them: the view ends on the last one, which alone reports ready
    // and alone is saved; the older loads are gone with their bridges and replies, and the view
    // keeps one page, one design frame and no history.
    void pagesChosenWhileAPageLoads()
    {
        m_view.reset();
        m_book = newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1200, 800);
        QList<KidsBookPage*> pages;
        for (int i = 0; i < 5; ++i) {
            auto* page = qobject_cast<KidsBookPage*>(m_book->insertImagePage(KIDS_BOOK, i));
            page->setHTMLBody(spreadBody({ box(100, QStringLiteral("Text of page %1").arg(i)) }));
            pages << page;
        }
        const QString fourth = pages.at(3)->getEditedHTML();
        QWidget container;
        container.resize(1400, 1000);
        DesignViewTab tab(&container);
        auto* view = new KidsBookDesignView();
        tab.setDesignView(view);
        container.show();
        QSignalSpy ready(view, &DesignView::pageLoaded);
        QList<QPointer<KidsBookJSB>> bridges;
        for (KidsBookPage* page : qAsConst(pages)) {
            QVERIFY(!view->isViewReady());
            tab.saveContentToPage(view->getCurrentPage());
            tab.loadContentFromPage(page);
            bridges << view->getBridge();
        }
        QVERIFY(ready.wait(15000));
        QCOMPARE(ready.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(view->getCurrentPage(), pages.last());
        QVERIFY(view->isViewReady());
        const QString shown = DesignView::getDesignHtmlFrame(view->getWebView())
                                  ->evaluateJavaScript("document.body.textContent")
                                  .toString();
        QVERIFY2(shown.contains("Text of page 4") && !shown.contains("Text of page 3"),
            qPrintable(shown));
        for (const QPointer<KidsBookJSB>& bridge : qAsConst(bridges))
            QVERIFY(!bridge || bridge == view->getBridge());
        QCOMPARE(view->findChildren<RichtextBridge*>().size(), 1);
        QCOMPARE(view->findChildren<PropertiesBridge*>().size(), 1);
        Utils::WQQWebView* webView = view->getWebView();
        QCOMPARE(webView->page()->mainFrame()->childFrames().size(), 1);
        QVERIFY(webView->history()->count() <= 1);
        for (QNetworkReply* reply : webView->networkAccessManager()->findChildren<QNetworkReply*>())
            QVERIFY2(reply->isFinished(), qPrintable(reply->url().toString()));
        tab.saveContentToPage(pages.last());
        QVERIFY(pages.last()->getEditedHTML().contains("Text of page 4"));
        QCOMPARE(pages.at(3)->getEditedHTML(), fourth);
    }

    void pageWithoutBoxesSavesItsBody()
    {
        const QString original = spreadBody({ "<p class=\"story\">Once</p>" });
        KidsBookPage* page = newPage(BOOKLAYOUT_DOUBLEPAGESPREAD, original, 1920, 1200);
        QVERIFY(show(page));
        QCOMPARE(run("WQKidsEdit.getCurrentEditElement().elementType").toInt(), 1);
        const QString saved = body();
        QVERIFY2(saved.contains("<p class=\"story\">Once</p>"), qPrintable(saved));
        QVERIFY(!saved.contains("data-app-mrvk-wq-"));
        QVERIFY(!saved.contains("<script"));
        QCOMPARE(body(), saved);
        QCOMPARE(styleSheet(), styleSheet());
    }

    void unchangedPageSavesTheSameFile_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("no boxes") << QString();
        QTest::newRow("a text box and a pop-up")
            << spreadBody({ popupBox(1, 100, "Kept", "Shown large", 1) });
    }

    // Saving a page from the view again and again, without an edit between, writes the same
    // file each time.
    void unchangedPageSavesTheSameFile()
    {
        QFETCH(QString, body);
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, body);
        QVERIFY(show(page));
        QString saved;
        for (int round = 0; round < 4; ++round) {
            QSignalSpy ready(m_view.get(), &DesignView::pageLoaded);
            QVERIFY(m_view->saveToModelAndUpdateView());
            QVERIFY(ready.count() > 0 || ready.wait(15000));
            QVERIFY(m_book->save());
            const QDir folder = QFileInfo(page->getHTMLPath()).dir();
            const QString files = QString::fromUtf8(readFile(page->getHTMLPath()))
                + QString::fromUtf8(readFile(folder.filePath(page->getLayout()->pageCSSPath())));
            if (round > 0)
                QCOMPARE(files, saved);
            saved = files;
        }
    }

    void pagesOfAnyFormAreShownForEditing_data()
    {
        // What of the page's head is replaced, and by what; what its body holds besides.
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("extra");
        QTest::newRow("a page without a head")
            << "<head>[\\s\\S]*</head>" << QString() << QString();
        QTest::newRow("a content policy of the page's own")
            << "<head>"
            << "<head><meta http-equiv=\"Content-Security-Policy\" "
               "content=\"default-src * data: 'unsafe-inline'\"/>"
            << QString();
        QTest::newRow("an inline drawing")
            << QString() << QString()
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"mark\" width=\"8\" "
               "height=\"8\"><rect class=\"dot\" width=\"4\" height=\"4\"/></svg>";
    }

    // Whatever form a well-formed page has, the view shows it ready for editing, and a save
    // that follows no edit leaves its file as it was.
    void pagesOfAnyFormAreShownForEditing()
    {
        QFETCH(QString, head);
        QFETCH(QString, replacement);
        QFETCH(QString, extra);
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE,
            spreadBody({ popupBox(1, 100, "Kept", "Shown large", 1), extra }));
        if (!head.isEmpty()) {
            QString markup = page->getEditedHTML();
            QVERIFY(markup.contains(QRegularExpression(head)));
            page->setEditedHTML(markup.replace(QRegularExpression(head), replacement));
        }
        QVERIFY(m_book->save());
        const QByteArray file = readFile(page->getHTMLPath());
        QVERIFY(show(page));
        QVERIFY2(body().contains("Kept"), qPrintable(body()));
        QSignalSpy ready(m_view.get(), &DesignView::pageLoaded);
        QVERIFY(m_view->saveToModelAndUpdateView());
        QVERIFY(ready.count() > 0 || ready.wait(15000));
        QVERIFY(m_book->save());
        QCOMPARE(QString::fromUtf8(readFile(page->getHTMLPath())), QString::fromUtf8(file));
    }

    // A page where the program's editing cannot start is told at once, by its name, and
    // what the author does is not held for it.
    void aPageWhoseScriptCannotStartIsTold()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({}));
        m_view = std::make_unique<KidsBookDesignView>();
        m_view->resize(1400, 1000);
        m_view->getWebView()->page()->settings()->setAttribute(
            QWebSettings::JavascriptEnabled, false);
        QSignalSpy console(m_book.get(), &FixedLayoutBook::emitConsoleMessage);
        QSignalSpy notStarted(m_view.get(), &KidsBookDesignView::pageScriptNotStarted);
        QVERIFY(m_view->setPageAndUpdateView(page));
        QVERIFY(notStarted.count() > 0 || notStarted.wait(15000));
        QCOMPARE(console.count(), 1);
        const QString told = console.first().first().toString();
        QVERIFY2(told.contains(page->getName() + " is shown, but it cannot be edited"),
            qPrintable(told));
        QVERIFY(!m_view->getHeldInput()->isHolding());
    }

    // A page brought in from elsewhere runs none of its own scripts, handlers or ids.
    void foreignPageRunsNothing()
    {
        const QString hostile = "<script>document.title = 'ran';</script>"
                                "<p onclick=\"document.title = 'ran'\">tap</p>"
                                "<div data-app-mrvk-wq-text-idx=\"7\" style=\"position: absolute; "
                                "left: 30px; top: 30px; width: 90px; height: 40px;\"><a id=\"x');"
                                "document.title='ran';('\" class=\"app-mrvk-magnify\" "
                                "data-app-mrvk-magnify='{\"sourceId\":\"t7\",\"targetId\":\"p7');"
                                "document.title='ran';('\",\"ordinal\":1}'><div id=\"t7\" "
                                "class=\"txt\">odd</div></a></div>";
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ hostile }));
        QVERIFY(show(page));
        run("$('a').each(function () { $(this).trigger('click'); $(this).trigger('dblclick'); });"
            "$('p').trigger('click');");
        QCOMPARE(run("document.title").toString(), QString());
        QVERIFY(!body().contains("<script"));
        QVERIFY(!body().contains("onclick"));
    }
};

STORIOLA_TEST(KidsBookDesignViewLoadTest)

#include "tst_kidsbookdesignviewload.moc"
