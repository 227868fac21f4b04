/*
 * Exercises the children's page editor: KidsBookDesignView shows a book page, its page script
 * (WQKidsEdit, rtbar and the published bridges) acts on it, and the view saves it back into the
 * page model. newPage builds a fresh book with one page and drops any old view first; show makes a
 * 1400 by 1000 view and waits until it reports the page loaded; run evaluates script in the design
 * frame, where the page script lives. Most tests go newPage, show, then drive the page through run
 * or the view's slots. They then read the result through styleSheet and body, or through the page
 * model after saveToModel.
 */
#include "common/LogCapture.h"
#include "common/PageScriptHarness.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignViewTab.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookDesignViewSettings.h"
#include "designview/KidsBookJSB.h"
#include "designview/KidsBookToolbar.h"
#include "designview/RichtextBridge.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "layout/Layout.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "panels/PropertiesBridge.h"
#include "panels/PropertiesDock.h"
#include "services/MetricManager.h"
#include "services/MetricsBridge.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWebFrame>
#include <QWebHistory>
#include <QWebPage>

#include <memory>

using namespace Velbin;
using namespace KidsFixture;

namespace {

// A box with a pop-up as the page script writes it, at a place of the page.
QString popupBox(int n, int left, const QString& text, const QString& popup, int ordinal)
{
    // Builds box n as the page script writes it. A container mrvk-wq-txt-cont-n sits at left px
    // and top 300px, 120 by 60. It holds an anchor whose JSON links text mrvk-wq-txt-n to pop-up
    // mrvk-wq-txt-mag-n with the given ordinal. The pop-up itself is 180 by 90 at the same place.
    // For example, popupBox(2, 400, "B", "", 2) gives ids ending in 2, left: 400px and an empty
    // pop-up.
    return QStringLiteral(
        "<div id=\"mrvk-wq-txt-cont-%1\" data-app-mrvk-wq-text-idx=\"%1\" style=\"position: "
        "absolute; left: %2px; top: 300px; width: 120px; height: 60px;\"><a "
        "id=\"mrvk-wq-anchor-%1\" class=\"app-mrvk-magnify\" data-app-mrvk-magnify='{\"sourceId\":"
        "\"mrvk-wq-txt-%1\",\"targetId\":\"mrvk-wq-txt-mag-%1\",\"ordinal\":%5}'><div "
        "id=\"mrvk-wq-txt-%1\" class=\"txt\">%3</div></a></div><div id=\"mrvk-wq-txt-mag-%1\" "
        "class=\"target-mag\" data-app-mrvk-wq-text-idx=\"%1\" style=\"position: absolute; left: "
        "%2px; top: 300px; width: 180px; height: 90px;\">%4</div>")
        .arg(n)
        .arg(left)
        .arg(text, popup)
        .arg(ordinal);
}

} // namespace

// The children's page editor in its design view: loading, the published objects, saving,
// zoom, menus, and the page scripts at work on real pages.
class KidsBookDesignViewTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<KidsBook> m_book;
    // Declared after m_book, so when the test object is destroyed the view goes before the book
    // whose page it shows.
    std::unique_ptr<KidsBookDesignView> m_view;

    KidsBookPage* newPage(
        LayoutType layout, const QString& body, int width = 1200, int height = 800)
    {
        // The old view is dropped before its book is replaced, so no view still holds a page of a
        // destroyed book.
        m_view.reset();
        m_book = newBook(freshFolder(m_dir), layout, width, height);
        auto* page = qobject_cast<KidsBookPage*>(m_book->insertImagePage(KIDS_BOOK, 0));
        // An empty body keeps whatever markup insertImagePage gave the page.
        if (!body.isEmpty())
            page->setHTMLBody(body);
        return page;
    }

    // A new view showing the page, ready.
    bool show(KidsBookPage* page)
    {
        m_view = std::make_unique<KidsBookDesignView>();
        m_view->resize(1400, 1000);
        return load(*m_view, page);
    }

    static bool load(KidsBookDesignView& view, KidsBookPage* page)
    {
        // The spy is made before setPageAndUpdateView because pageLoaded can be emitted inside
        // that call; false means either the view refused the page or no load was reported within
        // 15 seconds.
        QSignalSpy ready(&view, &DesignView::pageLoaded);
        if (!view.setPageAndUpdateView(page))
            return false;
        return ready.count() > 0 || ready.wait(15000);
    }

    QVariant run(const QString& script) const
    {
        // Evaluated in the design frame rather than the main frame, since that inner frame is
        // where the page script and its objects are.
        return DesignView::getDesignHtmlFrame(m_view->getWebView())->evaluateJavaScript(script);
    }

    // Both read what the page script would save without saving it into the model, so the page
    // stays untouched.
    QString styleSheet() const { return run("WQKidsEdit.getStyleSheetFromDOM();").toString(); }
    QString body() const { return run("WQKidsEdit.getHTMLBody();").toString(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The explanation before a pop-up is added would wait for the user.
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
    }

    void cleanup() { m_view.reset(); }

    void zoom()
    {
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE, QString())));
        QSignalSpy sent(m_view->getBridge(), &KidsBookJSB::restoreZoomCallback);
        QMetaObject::invokeMethod(m_view.get(), "zoomPage", Q_ARG(int, 150));
        QCOMPARE(m_view->getWebView()->zoomFactor(), 1.5);
        // Zero leaves the web view's factor at 1.5 but is still sent to the script, as the second
        // signal below shows.
        QMetaObject::invokeMethod(m_view.get(), "zoomPage", Q_ARG(int, 0));
        QCOMPARE(m_view->getWebView()->zoomFactor(), 1.5);
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent.at(0).first().toDouble(), 1.5);
        // The bridge hands the script each requested value unchanged, 1.5 and then 0, in order.
        QCOMPARE(sent.at(1).first().toDouble(), 0.0);
        // The page script keeps the last real zoom.
        QCOMPARE(run("zoomValue").toDouble(), 1.5);
    }

    void missingSettingsReadFalseOnce()
    {
        QSettings settings;
        settings.remove(KidsBookDesignViewSettings::SHOW_BOTH_SETTING);
        settings.remove(KidsBookDesignViewSettings::OVERRIDE_POPUP_SETTING);
        // The settings object is made after both keys are gone, so each reads false.
        KidsBookDesignViewSettings read;
        const QMap<QString, QVariant> first = read.getSettingsAsMap();
        QCOMPARE(first.value("show-both"), QVariant(false));
        QCOMPARE(first.value("override-popup"), QVariant(false));
        // Written after read was made: isShowBoth still answers false, so the value was read
        // before this point and not looked up again.
        settings.setValue(KidsBookDesignViewSettings::SHOW_BOTH_SETTING, true);
        QVERIFY(!read.isShowBoth());
        // Removed again so later tests find the setting absent.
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
        // A box added before the change lets the test see afterwards that the reload kept the
        // unsaved edit.
        run("WQKidsEdit.addBaseTextWithTextPopup(undefined, 300, 100, true);");
        QSignalSpy ready(m_view.get(), &DesignView::pageLoaded);
        LocalizationUtils::setCurrentLocale(QStringLiteral("de"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_view.get(), &change);
        // The view loads the page again once the change has been handed out, and once only.
        QCOMPARE(ready.count(), 0);
        // Two change events are sent, yet the count after the wait and a later processEvents is
        // exactly one reload.
        QCoreApplication::sendEvent(m_view.get(), &change);
        QVERIFY(ready.wait(15000));
        // The locale is set back to English before the script is asked, yet the script still
        // answers "de": it was loaded while German was current.
        LocalizationUtils::setCurrentLocale(QStringLiteral("en"));
        QCOMPARE(run("locale").toString(), QStringLiteral("de"));
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 1);
        QVERIFY(page->getEditedHTML().contains("mrvk-wq-txt-cont-1"));
        // The page bridge, the rich text bridge and the properties bridge are new objects after
        // the reload, while the metrics bridge is the same one.
        QVERIFY(m_view->getBridge() != bridge);
        QVERIFY(m_view->getRichtextBridge() != richtext);
        QCOMPARE(m_view->getMetricsBridge(), metrics);
        QVERIFY(m_view->getPropertiesBridge() != properties);
        QCOMPARE(m_view->getPropertiesDock()->propertyBridge(), m_view->getPropertiesBridge());
        QCOMPARE(run("typeof propertyBridge.elementChanged").toString(), QString("function"));
        const QList<PluginWidget*> plugins = m_view->getPlugInWidgets();
        // Four plugin widgets, with the properties dock first and the toolbar third, as before the
        // reload.
        QCOMPARE(plugins.size(), 4);
        QCOMPARE(plugins.at(0), static_cast<PluginWidget*>(m_view->getPropertiesDock()));
        QCOMPARE(plugins.at(2), static_cast<PluginWidget*>(m_view->getKidsBookToolbar()));
        // The box added before the change survives the reload, so the view saved the page before
        // loading it again.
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
        // The first edit through the page script marks the view dirty; saveToModel clears the
        // mark.
        QVERIFY(m_view->isViewDirty());
        m_view->saveToModel();
        QVERIFY(!m_view->isViewDirty());
        // Loading the saved page again brings no edit with it.
        QVERIFY(load(*m_view, page));
        QVERIFY(!m_view->isViewDirty());
        // A new page stylesheet, as the stylesheet dialog sends it, is an edit too.
        emit m_view->pageSpecificCSSModified(styleSheet() + "\n#typed { color: red; }");
        QVERIFY(m_view->isViewDirty());
    }

    void saveBeforeReadyLeavesThePage()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ box(100, "Kept") }));
        const QString before = page->getEditedHTML();
        KidsBookDesignView view;
        QSignalSpy ready(&view, &DesignView::pageLoaded);
        // The view is local here rather than m_view, and pageLoaded is counted from before the
        // call.
        view.setPageAndUpdateView(page);
        if (ready.count() > 0)
            QSKIP("The page script was ready inside the load");
        // The page script is not ready yet, so saving must leave the page's markup exactly as it
        // was.
        view.saveToModel();
        QCOMPARE(page->getEditedHTML(), before);
        // The load is allowed to finish before the view goes out of scope.
        QVERIFY(ready.wait(15000));
    }

    // A page script that fails leaves the page and tells the author.
    void failingPageScriptLeavesThePage()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ box(100, "Kept") }));
        QVERIFY(show(page));
        const QString before = page->getEditedHTML();
        // Replacing getHTMLBody with a thrower makes the read done by saveToModel fail.
        run("WQKidsEdit.getHTMLBody = function () { throw new Error('broken'); };");
        QSignalSpy console(page, &Page::emitConsoleMessage);
        m_view->saveToModel();
        QCOMPARE(page->getEditedHTML(), before);
        // The failure reaches the page as one console message, and the markup keeps its earlier
        // value.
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
        // The script is loaded from its resource into a bare page, so the numbers come from the
        // script itself and not from copies in the test.
        PageScriptHarness script;
        QVERIFY(script.load(
            QStringLiteral("<div></div>"), QStringLiteral(":/js/js/kids-book-edit.js")));
        const auto number = [&script](const QString& table, const char* name) {
            const QVariant value = script.evaluate(table + QLatin1Char('.') + name);
            // A name the script does not define reads as -100, which matches no expected code, so
            // a renamed entry fails the compare.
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
        // Pop-ups and places outside any element get no menu at all.
        QTest::newRow("pop-up") << type("TEXTPOPUP") << QStringList() << QList<int>();
        QTest::newRow("outside") << type("OUTSIDE") << QStringList() << QList<int>();
    }

    void contextMenus()
    {
        QFETCH(int, type);
        QFETCH(QStringList, entries);
        QFETCH(QList<int>, codes);
        KidsBookDesignView view;
        // contextMenuFor returns null for a type without a menu, which must be exactly the rows
        // with no entries.
        QMenu* menu = view.contextMenuFor(type);
        QCOMPARE(menu != nullptr, !entries.isEmpty());
        if (!menu)
            return;
        QSignalSpy sent(view.getBridge(), &KidsBookJSB::contextMenuCallback);
        QStringList texts;
        QList<int> got;
        for (QAction* action : menu->actions()) {
            texts << action->text();
            // Triggering this entry would start text detection rather than send a code, so it is
            // recorded as -1 and not triggered.
            if (action->objectName() == "actionAutoDetectText") {
                got << -1;
                continue;
            }
            action->trigger();
            // Each triggered entry must have emitted contextMenuCallback with the code as its
            // first argument; takeFirst consumes it so the next entry is read from an empty spy.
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
        // Only the exact tag "en" shows the entry: "en-US" for the book, or a German interface,
        // hides it.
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
        // setCurrentPage only makes the page current without loading it; the menu needs the page's
        // book language, not its script.
        view.setCurrentPage(page);
        QMenu* menu = view.contextMenuFor(4);
        // The locale is restored before the entry is checked, so visibility was decided when the
        // menu was built.
        LocalizationUtils::setCurrentLocale(previous);
        QCOMPARE(menu->actions().at(1)->isVisible(), shown);
    }

    // Text detection needs a page and a tap target: without them the entry opens nothing.
    void textDetectionWithoutTapTargetDoesNothing()
    {
        KidsBookDesignView view;
        QPointer<QWidget> shown;
        bool looked = false;
        // Looks from inside a dialog's own loop, or after the entry has returned.
        QTimer::singleShot(0, [&shown, &looked] {
            shown = QApplication::activeModalWidget();
            if (shown)
                shown->close();
            looked = true;
        });
        // If ocr opened a modal dialog, that dialog's event loop runs the timer, which records and
        // closes it; otherwise the timer runs after ocr returns, inside QTRY_VERIFY's loop.
        view.ocr();
        QTRY_VERIFY(looked);
        // No modal widget was active when the timer ran, so the entry opened nothing.
        QVERIFY(!shown);
    }

    void ignoreFlagSwallowsOneRequest()
    {
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE, QString())));
        // The page script sets the flag through the bridge, as it does before a request the view
        // should not answer.
        run("bridge.setContextMenuIgnored(true);");
        QVERIFY(m_view->isContextMenuIgnored());
        QMetaObject::invokeMethod(m_view.get(), "showContextMenu", Q_ARG(QPoint, QPoint(5, 5)));
        // One context menu request consumes the flag, so the next request is answered again.
        QVERIFY(!m_view->isContextMenuIgnored());
    }

    // The toolbar's two buttons reach the page script of the page shown.
    void addButtonsReachThePage()
    {
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE, QString())));
        KidsBookToolbar* toolbar = m_view->getKidsBookToolbar();
        // Each button adds one anchor; only the pop-up button's anchor carries the tap-target
        // attribute, hence two anchors and one tap target.
        toolbar->addTextButton()->click();
        toolbar->addPopupButton()->click();
        QCOMPARE(run("document.querySelectorAll('a.app-mrvk-magnify').length").toInt(), 2);
        QCOMPARE(
            run("document.querySelectorAll('a[data-app-mrvk-wq-tap-target]').length").toInt(), 1);
        // The new text box is current; choosing a menu entry reaches the page too.
        QCOMPARE(run("WQKidsEdit.getCurrentEditElement().elementType").toInt(), 3);
        run("WQKidsEdit.resetCurrentEditElement(false);");
        // With no element current, the second entry of the menu for type 1 adds a third anchor
        // through the bridge.
        m_view->contextMenuFor(1)->actions().at(1)->trigger();
        QCOMPARE(run("document.querySelectorAll('a.app-mrvk-magnify').length").toInt(), 3);
    }

    void pageWithoutBoxesSavesItsBody()
    {
        const QString original = spreadBody({ "<p class=\"story\">Once</p>" });
        KidsBookPage* page = newPage(BOOKLAYOUT_DOUBLEPAGESPREAD, original, 1920, 1200);
        QVERIFY(show(page));
        // A freshly shown page with no boxes has element type 1 current.
        QCOMPARE(run("WQKidsEdit.getCurrentEditElement().elementType").toInt(), 1);
        const QString saved = body();
        QVERIFY2(saved.contains("<p class=\"story\">Once</p>"), qPrintable(saved));
        QVERIFY(!saved.contains("data-app-mrvk-wq-"));
        QVERIFY(!saved.contains("<script"));
        // Reading the body or stylesheet a second time gives the same text, so reading changes
        // nothing on the page.
        QCOMPARE(body(), saved);
        QCOMPARE(styleSheet(), styleSheet());
    }

    // A box resized to 300 by 120 on a page 1200 wide.
    void resizeWritesPercentRules()
    {
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE, QString(), 1200, 800)));
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 100, top: 100}, 200, 100, true);"
            "var box = document.getElementById('mrvk-wq-txt-cont-1');"
            "box.style.width = '300px'; box.style.height = '120px';"
            "WQKidsEdit.resizeRegion(box);");
        const QString css = styleSheet();
        // The box's width is saved as a share of the page: 300 of 1200 is 25%, while the text's
        // height stays in pixels as a minimum.
        QVERIFY2(css.contains(QRegularExpression("#mrvk-wq-txt-cont-1 \\{[^}]*width: 25%")),
            qPrintable(css));
        QVERIFY2(css.contains(QRegularExpression("#mrvk-wq-txt-1 \\{[^}]*min-height: 120px")),
            qPrintable(css));
        // The pop-up follows the resized box at one and a half times its size: 300 by 120 becomes
        // 450 by 180.
        QCOMPARE(run("document.getElementById('mrvk-wq-txt-mag-1').style.width").toString(),
            QString("450px"));
        QCOMPARE(run("document.getElementById('mrvk-wq-txt-mag-1').style.height").toString(),
            QString("180px"));
        // Once opened, the pop-up no longer follows its box.
        run("WQKidsEdit.openTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"
            "WQKidsEdit.closeTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"
            "box.style.left = '600px'; WQKidsEdit.moveRegion(box);");
        QVERIFY(run("document.getElementById('mrvk-wq-txt-mag-1').style.left").toString()
            != QString("600px"));
    }

    void firstBoxIdsAndOrdinals()
    {
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE, QString())));
        // The first box on a page gets number 1 in all three ids and ordinal 1.
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 200, 100, true);");
        const QString json = run("document.getElementById('mrvk-wq-anchor-1')"
                                 ".getAttribute('data-app-mrvk-magnify')")
                                 .toString();
        QCOMPARE(json,
            QString("{\"sourceId\":\"mrvk-wq-txt-1\",\"targetId\":\"mrvk-wq-txt-mag-1\","
                    "\"ordinal\":1}"));
        for (const char* id : { "mrvk-wq-txt-cont-1", "mrvk-wq-txt-1", "mrvk-wq-txt-mag-1" })
            QVERIFY(run(QString("!!document.getElementById('%1')").arg(id)).toBool());

        // Boxes 2 and 3 are added, 2 removed, and a fourth added; ids keep counting, so the new
        // box is 4 and number 2 is not reused.
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 400, top: 50}, 200, 100, true);"
            "WQKidsEdit.addBaseTextWithTextPopup({left: 750, top: 50}, 200, 100, true);"
            "WQKidsEdit.removeBaseTextAndTextPopup(document.getElementById('mrvk-wq-anchor-2'));"
            "WQKidsEdit.addBaseTextWithTextPopup({left: 400, top: 400}, 200, 100, true);");
        // Ordinals are renumbered after the removal: box 3 moves from ordinal 3 to 2, and box 4
        // takes ordinal 3.
        QCOMPARE(run("JSON.parse(document.getElementById('mrvk-wq-anchor-4')"
                     ".getAttribute('data-app-mrvk-magnify')).ordinal")
                     .toInt(),
            3);
        QCOMPARE(run("JSON.parse(document.getElementById('mrvk-wq-anchor-3')"
                     ".getAttribute('data-app-mrvk-magnify')).ordinal")
                     .toInt(),
            2);
    }

    void ordinalChanges_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("ordinals");
        // Three boxes start at ordinals 1, 2 and 3, and every row edits the first: moving it to 3
        // shifts the other two down to 1 and 2.
        QTest::newRow("1 to 3") << "3"
                                << "3,1,2";
        // The value entered here is the first box's own ordinal, so nothing moves.
        QTest::newRow("3 to 1 of the last") << "1"
                                            << "1,2,3";
        // Zero, a value above the number of boxes and a word are all refused, and the ordinals
        // stay 1, 2 and 3.
        QTest::newRow("0") << "0"
                           << "1,2,3";
        QTest::newRow("4") << "4"
                           << "1,2,3";
        QTest::newRow("word") << "two"
                              << "1,2,3";
    }

    void ordinalChanges()
    {
        QFETCH(QString, entered);
        QFETCH(QString, ordinals);
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE,
            spreadBody({ popupBox(1, 50, "A", "", 1), popupBox(2, 400, "B", "", 2),
                popupBox(3, 750, "C", "", 3) }))));
        // editOrdinal puts an input inside the anchor; the value is typed in and ordinalModified
        // is called with an object whose target is that input, as its change handler would call
        // it.
        run(QString("WQKidsEdit.editOrdinal('mrvk-wq-anchor-1', {});"
                    "var input = $('#mrvk-wq-anchor-1 input')[0]; input.value = '%1';"
                    "WQKidsEdit.ordinalModified('mrvk-wq-anchor-1', {target: input});")
                .arg(entered));
        QCOMPARE(run("[1,2,3].map(function (n) { return JSON.parse(document.getElementById("
                     "'mrvk-wq-anchor-' + n).getAttribute('data-app-mrvk-magnify')).ordinal; })"
                     ".join(',')")
                     .toString(),
            ordinals);
    }

    void popupTexts()
    {
        QVERIFY(
            show(newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ popupBox(1, 50, "Linked", "", 1) }))));
        // A tap target's new pop-up is filled with the placeholder text.
        run("WQKidsEdit.addTapTargetWithTextPopup({left: 600, top: 300}, 200, 100, true);");
        QCOMPARE(run("$.trim(document.getElementById('mrvk-wq-txt-mag-2').textContent)").toString(),
            QString("ENTER TEXT HERE"));
        // A linked pop-up is filled when opened but saved empty.
        run("WQKidsEdit.openTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');");
        QVERIFY(run("document.getElementById('mrvk-wq-txt-mag-1').textContent")
                    .toString()
                    .contains("Linked"));
        const QString saved = body();
        // The pattern needs the closing tag right after the opening one, so the linked pop-up is
        // saved with no content.
        QVERIFY2(saved.contains(QRegularExpression("id=\"mrvk-wq-txt-mag-1\"[^>]*></div>")),
            qPrintable(saved));
        // A text style of the box reaches its linked pop-up, half as large again.
        run("WQKidsEdit.setCurrentEditElement('mrvk-wq-txt-1');"
            "WQKidsEdit.richTextCallback(document.getElementById('mrvk-wq-txt-1'),"
            " [{propName: 'font-size', propValue: '2em'}]);");
        // A 2em size on the box becomes 3em on its pop-up: 2 times 1.5.
        QVERIFY2(
            styleSheet().contains(QRegularExpression("#mrvk-wq-txt-mag-1 \\{[^}]*font-size: 3em")),
            qPrintable(styleSheet()));
    }

    // Counting from a page: through the view's one metrics object, also after a reload.
    void pageScriptsCount()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        // With the feature set to "kids", counter names carry that prefix: base-text-move is
        // logged as kidsbase-text-move.
        Metrics::MetricManager::getInstance()->setFeature("kids");
        LogCapture log;
        run("metricsBridge.logCounterMetric('base-text-move');");
        QVERIFY(log.contains("INFO", "CounterMetricEntry : kidsbase-text-move incremented"));
        // An empty name is logged as an error and counted as kidserror instead.
        run("metricsBridge.logCounterMetric('');");
        QVERIFY(log.contains("ERROR", "Trying to lookup an undefined CounterMetric"));
        QVERIFY(log.contains("INFO", "CounterMetricEntry : kidserror incremented"));
        log.clear();
        // After the reload the script's metricsBridge still counts through the view's one metrics
        // object.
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
        // The second view is a separate view on the same book, loading the book's second page.
        KidsBookDesignView second;
        QVERIFY(load(second, other));
        // The box's number is read from its data attribute, since the markup of box() is not built
        // in this test.
        run("var box = document.getElementById('mrvk-wq-txt-cont-' + "
            "document.querySelector('[data-app-mrvk-wq-text-idx]').getAttribute("
            "'data-app-mrvk-wq-text-idx'));"
            "box.style.left = '600px'; WQKidsEdit.moveRegion(box);");
        m_view->saveToModel();
        // 600 of 1200 pixels is saved as left: 50%, so the first view's script still reached its
        // own bridge.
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
        // The view is set into a DesignViewTab, and pages are chosen through the tab, as the
        // application chooses them.
        DesignViewTab tab(&container);
        auto* view = new KidsBookDesignView();
        tab.setDesignView(view);
        container.show();
        QSignalSpy ready(view, &DesignView::pageLoaded);
        QList<QPointer<KidsBookJSB>> bridges;
        for (KidsBookPage* page : qAsConst(pages)) {
            // Every page is chosen while the previous load is still running.
            QVERIFY(!view->isViewReady());
            // The page shown so far is saved before the next page is loaded, as a change of page
            // does.
            tab.saveContentToPage(view->getCurrentPage());
            tab.loadContentFromPage(page);
            // The bridge of each load is kept under a QPointer, which becomes null once that
            // bridge is deleted.
            bridges << view->getBridge();
        }
        QVERIFY(ready.wait(15000));
        // Only the last load reports ready; the four dropped loads emit nothing.
        QCOMPARE(ready.count(), 1);
        // Runs pending deleteLater calls, so dropped bridges are gone before the QPointers and
        // findChildren counts below are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(view->getCurrentPage(), pages.last());
        QVERIFY(view->isViewReady());
        const QString shown = DesignView::getDesignHtmlFrame(view->getWebView())
                                  ->evaluateJavaScript("document.body.textContent")
                                  .toString();
        QVERIFY2(shown.contains("Text of page 4") && !shown.contains("Text of page 3"),
            qPrintable(shown));
        // Each older bridge is either deleted or is the bridge of the current load.
        for (const QPointer<KidsBookJSB>& bridge : qAsConst(bridges))
            QVERIFY(!bridge || bridge == view->getBridge());
        QCOMPARE(view->findChildren<RichtextBridge*>().size(), 1);
        QCOMPARE(view->findChildren<PropertiesBridge*>().size(), 1);
        Utils::WQQWebView* webView = view->getWebView();
        QCOMPARE(webView->page()->mainFrame()->childFrames().size(), 1);
        // The dropped loads leave no back history in the web view.
        QVERIFY(webView->history()->count() <= 1);
        // No network reply of an older load is still running.
        for (QNetworkReply* reply : webView->networkAccessManager()->findChildren<QNetworkReply*>())
            QVERIFY2(reply->isFinished(), qPrintable(reply->url().toString()));
        tab.saveContentToPage(pages.last());
        QVERIFY(pages.last()->getEditedHTML().contains("Text of page 4"));
        // The fourth page was saved while its load was still running, and its markup did not
        // change.
        QCOMPARE(pages.at(3)->getEditedHTML(), fourth);
    }

    // Styling inside a text box through the page's rich text controller.
    void richTextOnSelections()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        // select is declared in the frame's global scope, so later run calls can use it to set the
        // selection.
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 500, 200, true);"
            "var text = document.getElementById('mrvk-wq-txt-1');"
            "text.innerHTML = '<span style=\\'font-weight: bold\\'>B</span>old text here';"
            "text.style.fontSize = '16px';"
            "rtbar.setCurrentElement(text);"
            "function select(node, from, toNode, to) { var r = document.createRange();"
            " r.setStart(node, from); r.setEnd(toNode, to); var s = window.getSelection();"
            " s.removeAllRanges(); s.addRange(r); }");
        // QOverload picks the updateView signal that carries a QVariantMap, the report the tests
        // read.
        QSignalSpy reports(m_view->getRichtextBridge(),
            QOverload<const QVariantMap&>::of(&RichtextBridge::updateView));
        // Bold asked for on a selection whose first letter alone is bold.
        run("select(text.firstChild.firstChild, 0, text.childNodes[1], 3);"
            "rtbar.updateModel(3, {bold: true});");
        // The selection spans "B" in a bold span and "old" after it; asking for bold on a partly
        // bold selection makes all of it bold.
        QVERIFY(run("document.queryCommandState('bold')").toBool());
        const QString weight = run("window.getComputedStyle(window.getSelection().getRangeAt(0)"
                                   ".endContainer.parentNode, null).fontWeight")
                                   .toString();
        QVERIFY2(weight == "bold" || weight == "700", qPrintable(weight));

        // 24px on part of one text node of a 16px text.
        run("text.innerHTML = 'one two three';"
            "select(text.firstChild, 4, text.firstChild, 7);"
            "rtbar.updateModel(2, {fontsize: '24px'});");
        // 24px on "two" of a 16px text splits one text node into three, and the middle one gets 24
        // / 16 = 1.5em.
        QCOMPARE(run("text.childNodes.length").toInt(), 3);
        QCOMPARE(run("text.childNodes[1].style.fontSize").toString(), QString("1.5em"));
        QCOMPARE(run("text.childNodes[1].textContent").toString(), QString("two"));

        // Mixed sizes report no size.
        run("select(text.firstChild, 0, text.lastChild, 3); rtbar.updateView(0);");
        QVERIFY(!reports.isEmpty());
        // A selection over text of two sizes reports an empty value under key "2", the same code
        // that set the size above.
        QCOMPARE(reports.last().first().toMap().value("2").toString(), QString());

        // Span styles go to the stylesheet on save and come back afterwards.
        const QString css = styleSheet();
        // Reading the stylesheet gives the styled span a generated id with a rule of its own.
        QVERIFY2(css.contains("#mrvk-wq-id-rtbar-mrvk-wq-txt-1-1"), qPrintable(css));
        const QString saved = body();
        // Reading the body leaves the inline size on the live span.
        QCOMPARE(run("text.childNodes[1].style.fontSize").toString(), QString("1.5em"));
        QVERIFY(saved.contains("id=\"mrvk-wq-id-rtbar-mrvk-wq-txt-1-1\""));
        QVERIFY(!saved.contains("onmouseup"));
        m_view->saveToModel();
        QVERIFY(load(*m_view, page));
        QCOMPARE(
            run("document.getElementById('mrvk-wq-txt-1').childNodes[1].style.fontSize").toString(),
            QString("1.5em"));
        // After a save and reload, the span has its size again but no generated id.
        QVERIFY(!run("document.getElementById('mrvk-wq-txt-1').childNodes[1].id").toBool());
    }

    // An inserted image is saved relative to the page; one outside the book is not written.
    void insertedImagesStayInTheBook()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        const QString inside = QUrl::fromLocalFile(m_book->getImagesPath() + "/a.png").toString();
        // The second address leaves the test folder upward, so it names a file outside the book.
        const QString outside = QUrl::fromLocalFile(m_dir.path() + "/../x/b.png").toString();
        // Code 9 inserts an image at the collapsed selection after the first letter, once for each
        // address.
        run(QString("WQKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 500, 200, true);"
                    "var text = document.getElementById('mrvk-wq-txt-1');"
                    "text.innerHTML = 'ab'; rtbar.setCurrentElement(text);"
                    "function insert(src) { var r = document.createRange();"
                    " r.setStart(text.firstChild, 1); r.collapse(true);"
                    " var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);"
                    " rtbar.updateModel(9, {imagesrc: src, width: '20px', height: '10px'}); }"
                    "insert('%1'); insert('%2');")
                .arg(inside, outside));
        const QString css = styleSheet();
        const QString relative = QDir(QFileInfo(page->getHTMLPath()).absolutePath())
                                     .relativeFilePath(m_book->getImagesPath() + "/a.png");
        // The image inside the book is written as a url() relative to the page's folder; the one
        // outside is left out of the stylesheet.
        QVERIFY2(css.contains("url(" + relative + ")"), qPrintable(css));
        QVERIFY2(!css.contains("b.png"), qPrintable(css));
    }

    // After the stylesheet dialog gave the page new rules, styled text is still saved.
    void styledTextIsSavedAfterTheStyleSheetChanged()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 500, 200, true);");
        // New rules reach the page script as the stylesheet dialog sends them, before the text is
        // styled.
        emit m_view->pageSpecificCSSModified(styleSheet() + "p { color: red; }\n");
        run("var text = document.getElementById('mrvk-wq-txt-1');"
            "text.innerHTML = 'a <span style=\"color: blue;\">b</span>';"
            "rtbar.setCurrentElement(text);");
        m_view->saveToModel();
        const QString css = page->getCreatedStyleSheet();
        QVERIFY2(css.contains("p { color: red; }"), qPrintable(css));
        // The span's inline color is saved as a rule under its generated id, next to the rule the
        // dialog added.
        QVERIFY2(
            css.contains("#mrvk-wq-id-rtbar-mrvk-wq-txt-1-1 { color: blue; }"), qPrintable(css));
    }

    // What the editor added while editing never reaches the saved book.
    void savedPagesCarryNoEditingState()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        // The text button makes box 1 and the pop-up button box 2, so box 2 must be in the saved
        // file.
        m_view->getKidsBookToolbar()->addTextButton()->click();
        m_view->getKidsBookToolbar()->addPopupButton()->click();
        run("WQKidsEdit.openTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"
            "var text = document.getElementById('mrvk-wq-txt-1'); rtbar.setCurrentElement(text);");
        m_view->saveToModel();
        QVERIFY(m_book->save());
        const QString saved = QFileUtils::getContents(page->getHTMLPath());
        QVERIFY2(saved.contains("mrvk-wq-txt-cont-2"), qPrintable(saved));
        // Each of these is what the editor adds only while editing; none may be in the file the
        // book wrote to disk.
        for (const char* added : { "<script", "data-app-mrvk-wq-editable",
                 "data-app-mrvk-wq-positionable", "data-app-mrvk-wq-togglable",
                 "data-app-mrvk-wq-source", "ui-resizable", "data-app-mrvk-wq-drag-style",
                 "data-app-mrvk-wq-toolbar", "ordinal-editable", "selector-json",
                 "added-attributes-json", "isOpened", "onmouseup", "ondblclick", "qrc:" })
            QVERIFY2(!saved.contains(added), added);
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
            // saveToModelAndUpdateView saves and then loads the page again, so each round reads
            // back what the round before saved.
            QVERIFY(m_view->saveToModelAndUpdateView());
            QVERIFY(ready.count() > 0 || ready.wait(15000));
            QVERIFY(m_book->save());
            const QDir folder = QFileInfo(page->getHTMLPath()).dir();
            // The page's HTML and its page stylesheet are joined, so a change in either one counts
            // as a difference.
            const QString files = QString::fromUtf8(readFile(page->getHTMLPath()))
                + QString::fromUtf8(readFile(folder.filePath(page->getLayout()->pageCSSPath())));
            // Round 0 sets the reference; rounds 1 to 3 must match it byte for byte.
            if (round > 0)
                QCOMPARE(files, saved);
            saved = files;
        }
    }

    // A page brought in from elsewhere runs none of its own scripts, handlers or ids.
    void foreignPageRunsNothing()
    {
        // The markup carries an inline script, an onclick handler, and an id and JSON holding
        // quotes meant to break out into script; each would set the title if it ran.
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
        // Clicks and double clicks are triggered on every anchor and paragraph.
        run("$('a').each(function () { $(this).trigger('click'); $(this).trigger('dblclick'); });"
            "$('p').trigger('click');");
        // The title stays empty, so none of the page's own code ran, and the body read back
        // carries neither the script nor the handler.
        QCOMPARE(run("document.title").toString(), QString());
        QVERIFY(!body().contains("<script"));
        QVERIFY(!body().contains("onclick"));
    }

    // Facing pages: positions relative to each side.
    void facingPages()
    {
        KidsBookPage* page
            = newPage(BOOKLAYOUT_DOUBLEPAGESPREAD, spreadBody({ box(700, "Right") }), 1200, 800);
        QVERIFY(show(page));
        // The box is at 700 on a 1200 wide spread whose right side starts at 600, so its data on
        // side 1 reads left 100.
        QCOMPARE(run("WQKidsEdit.getElementsData(1)[0].left").toInt(), 100);
        // Side 0 has no boxes, and there is no side 2, so both read undefined.
        QVERIFY(run("WQKidsEdit.getElementsData(0) === undefined").toBool());
        QVERIFY(run("WQKidsEdit.getElementsData(2) === undefined").toBool());
        // Shifting puts the right side on the left and writes given data back at its place.
        run("var moved = WQKidsEdit.getElementsData(1);"
            "WQKidsEdit.shiftPageLeft(moved, 0);");
        // The right side's box now also sits on the left side at 100.
        QCOMPARE(run("WQKidsEdit.getElementsData(0)[0].left").toInt(), 100);
        QCOMPARE(run("WQKidsEdit.getElementsData(1)[0].left").toInt(), 100);
        // The data given for side 1 is written back in place: 100 relative to the right side, 700
        // on the spread.
        QCOMPARE(run("Math.round($('a.app-mrvk-magnify').last().parent().position().left)").toInt(),
            700);
        // A partial shift keeps the left side.
        QCOMPARE(
            run("WQKidsEdit.shiftPageLeft(undefined, 1)[0].content").toString(), QString("Right"));
        // Shifting with no data and side 1 returns the right side's boxes, moves them to the left,
        // and leaves side 1 empty.
        QCOMPARE(run("WQKidsEdit.getElementsData(0)[0].content").toString(), QString("Right"));
        QVERIFY(run("WQKidsEdit.getElementsData(1) === undefined").toBool());
    }

    // Pages edited here keep their artwork when the book is moved to another folder: the
    // page script saves the addresses of the book's own files relative to the page.
    void editedPagesKeepTheirArtworkInAMovedBook()
    {
        const QString folder = freshFolder(m_dir);
        m_view.reset();
        m_book = newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 800);
        // Three pages, each with its own picture art0 to art2, all scaled into the book.
        for (int i = 0; i < 3; ++i) {
            auto* page = qobject_cast<KidsBookPage*>(m_book->insertImagePage(KIDS_BOOK, i));
            page->updateImagePath(
                LEFT_PAGE, image(m_dir.path(), QString("art%1").arg(i)), QString(), QRect());
        }
        // The scaled pictures must exist before a page is shown, since the stylesheet names them.
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 20000));
        // The first two pages are edited, the third is not.
        for (int i = 0; i < 2; ++i) {
            auto* page = qobject_cast<KidsBookPage*>(m_book->getPage(unsigned(i)));
            QVERIFY(show(page));
            // Moving a box makes the script write the page stylesheet, which then names the
            // picture relative to the page.
            run("WQKidsEdit.addBaseTextWithTextPopup({left: 100, top: 100}, 300, 100, true);"
                "var box = document.getElementById('mrvk-wq-txt-cont-1');"
                "box.style.left = '400px'; WQKidsEdit.moveRegion(box);");
            const QString css = styleSheet();
            QVERIFY2(css.contains(QString("url(scaled-images/art%1.png)").arg(i)), qPrintable(css));
            QVERIFY2(!css.contains("file:"), qPrintable(css));
            m_view->saveToModel();
        }
        // The view is dropped before the book is saved and destroyed, so nothing still shows one
        // of its pages.
        m_view.reset();
        QVERIFY(m_book->save());
        m_book.reset();

        const QString moved = folder + "-moved";
        QVERIFY(QDir().rename(folder, moved));
        m_book = std::make_unique<KidsBook>(moved + "/content.opf");
        QCOMPARE(m_book->getPageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* page = qobject_cast<KidsBookPage*>(m_book->getPage(unsigned(i)));
            const QString file = QDir(QFileInfo(page->getHTMLPath()).absolutePath())
                                     .filePath(page->getLayout()->pageCSSPath());
            const QString saved = QFileUtils::getContents(file);
            QVERIFY2(
                saved.contains(QString("url(scaled-images/art%1.png)").arg(i)), qPrintable(saved));
            QVERIFY2(!saved.contains("file:"), qPrintable(saved));
            // Each page's picture path follows the renamed folder, and the file is there,
            // including the unedited third page.
            QCOMPARE(page->getImagePath(LEFT_PAGE),
                moved + QString("/html/scaled-images/art%1.png").arg(i));
            QVERIFY(QFileInfo::exists(page->getImagePath(LEFT_PAGE)));
        }
        // The moved book's edited page shows its own artwork in the design view.
        QVERIFY(show(qobject_cast<KidsBookPage*>(m_book->getPage(0))));
        const QString shown = run("window.getComputedStyle(document.getElementById('page-img'))"
                                  ".backgroundImage")
                                  .toString();
        // The engine reports the background as an encoded file URL, which must name the picture in
        // the moved folder.
        QVERIFY2(shown.contains(QUrl::fromLocalFile(moved + "/html/scaled-images/art0.png")
                                    .toString(QUrl::FullyEncoded)),
            qPrintable(shown));
    }

    // Deleting a box removes the rules of that box, and no rule the author wrote for all.
    void deletingABoxRemovesOnlyItsRules()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 200, 100, true);"
            "WQKidsEdit.addBaseTextWithTextPopup({left: 500, top: 50}, 200, 100, true);");
        // As the stylesheet dialog gives the page script the author's rules.
        emit m_view->pageSpecificCSSModified(styleSheet()
            + "a.app-mrvk-magnify { color: red; }\n"
              "a.app-mrvk-magnify#mrvk-wq-anchor-1 { color: blue; }\n"
              "a.app-mrvk-magnify#mrvk-wq-anchor-2 { color: green; }\n");
        // Box 1 is removed after the author's rules were added.
        run("WQKidsEdit.removeBaseTextAndTextPopup(document.getElementById('mrvk-wq-anchor-1'));");
        const QString css = styleSheet();
        // The rule for every anchor, the author's rule for anchor 2 and the rules of box 2 stay.
        for (const char* kept : { "a.app-mrvk-magnify {", "a.app-mrvk-magnify#mrvk-wq-anchor-2",
                 "#mrvk-wq-txt-cont-2 {", "#mrvk-wq-txt-2 {", "#mrvk-wq-txt-mag-2 {" })
            QVERIFY2(css.contains(kept), qPrintable(kept + ("\n" + css)));
        // Every rule naming anchor 1 or box 1 is gone; the trailing blanks keep these from
        // matching longer ids such as box 10.
        for (const char* gone :
            { "anchor-1", "#mrvk-wq-txt-cont-1 ", "#mrvk-wq-txt-1 ", "#mrvk-wq-txt-mag-1 " })
            QVERIFY2(!css.contains(gone), qPrintable(gone + ("\n" + css)));
    }

    // Saving while an own-text pop-up is open: its styled text goes to the stylesheet, the
    // handles and toolbar inside it do not, nor do rules an earlier save left for them.
    void savingWithAnOpenPopupSavesOnlyItsText()
    {
        KidsBookPage* page = newPage(
            BOOKLAYOUT_SINGLEPAGE, spreadBody({ popupBox(1, 50, "Text", "Own words", 1) }));
        // A rule an earlier save left for an editor element inside the pop-up, with suffix 7.
        page->setCreatedStyleSheet(page->getCreatedStyleSheet()
            + "#mrvk-wq-id-rtbar-mrvk-wq-txt-mag-1-7 { z-index: 90; }\n");
        QVERIFY(show(page));
        run("WQKidsEdit.openTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"
            "$('#mrvk-wq-txt-mag-1').prepend('<span style=\"color: red;\">Red</span> ');");
        // The open pop-up holds four resize handles, none of which must reach the stylesheet.
        QCOMPARE(run("$('#mrvk-wq-txt-mag-1 .ui-resizable-handle').length").toInt(), 4);
        m_view->saveToModel();
        const QString css = page->getCreatedStyleSheet();
        // The old rule with its z-index is dropped rather than kept.
        QVERIFY2(!css.contains("z-index"), qPrintable(css));
        // Only the red span gets a rule, numbered 1 afresh.
        QCOMPARE(css.count("#mrvk-wq-id-rtbar-"), 1);
        QVERIFY2(css.contains(QRegularExpression("#mrvk-wq-id-rtbar-mrvk-wq-txt-mag-1-1 \\{ "
                                                 "color: red; \\}")),
            qPrintable(css));
        m_view->saveToModel();
        // A second save gives the same stylesheet, so the first save left nothing that grows on
        // each save.
        QCOMPARE(page->getCreatedStyleSheet(), css);
        // Saving leaves the styled span in the live pop-up.
        QCOMPARE(
            run("$('#mrvk-wq-txt-mag-1 span[style]').first().text()").toString(), QString("Red"));
    }

    // A rule the page scripts cannot look up (an engine's own pseudo-element) is kept, and
    // the rest of the page saved with it.
    void unreadableSelectorKeepsTheSave()
    {
        KidsBookPage* page = newPage(
            BOOKLAYOUT_SINGLEPAGE, spreadBody({ popupBox(1, 50, "Text", "", 1) }), 1200, 800);
        // A selector the page scripts cannot look up is added to the page's own stylesheet.
        page->setCreatedStyleSheet(
            page->getCreatedStyleSheet() + "input::-webkit-input-placeholder { color: gray; }\n");
        QVERIFY(show(page));
        run("var box = document.getElementById('mrvk-wq-txt-cont-1');"
            "box.style.left = '600px'; WQKidsEdit.moveRegion(box);");
        m_view->saveToModel();
        const QString css = page->getCreatedStyleSheet();
        // The move is saved anyway: 600 of 1200 as left: 50%.
        QVERIFY2(css.contains(QRegularExpression("#mrvk-wq-txt-cont-1 \\{[^}]*left: 50%")),
            qPrintable(css));
        QVERIFY2(
            css.contains("input::-webkit-input-placeholder { color: gray; }"), qPrintable(css));
        // The rich text controller still returns style content after the save.
        QVERIFY(!run("rtbar.getStyleContent()").toString().isEmpty());
    }

    void strayPopupReturnsToItsSide()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_DOUBLEPAGESPREAD,
            spreadBody({ popupBox(1, 100, "Left", "Own", 1) }), 1200, 800);
        QVERIFY(show(page));
        // The pop-up of a left-side box is dragged to 900, past the middle of the 1200 wide
        // spread.
        run("var popup = document.getElementById('mrvk-wq-txt-mag-1');"
            "popup.style.left = '900px';");
        const QVariantMap left = run("WQKidsEdit.getElementsData(0)[0]").toMap();
        // The left side's data still holds the pop-up, placed back under 600 and with its own
        // text.
        QVERIFY(left.value("target").toMap().value("left").toInt() < 600);
        QCOMPARE(left.value("target").toMap().value("content").toString(), QString("Own"));
    }
};

STORIOLA_TEST(KidsBookDesignViewTest)

#include "tst_kidsbookdesignview.moc"
