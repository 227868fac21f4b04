/*
 * Drives the design view's page scripts through a fixture and checks the DOM, stylesheet and saved
 * markup they produce for text boxes and their pop-ups. Most slots build a page of a given layout
 * and show it. They then run JavaScript against the WQKidsEdit and rtbar objects and read back
 * attributes, computed styles, the stylesheet text or the saved body. Where a test needs the
 * author's own rules, it emits pageSpecificCSSModified with them, as the stylesheet dialog does.
 * Save checks call saveToModel before reading the page's created stylesheet. Tests that replace
 * m_book reset m_view first, so no view is left holding the old book.
 */
#include "KidsBookDesignFixture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookToolbar.h"
#include "designview/RichtextBridge.h"
#include "foundation/QFileUtils.h"
#include "integration/KidsFixture.h"
#include "layout/Layout.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace Velbin;
using namespace KidsFixture;

// The children's page scripts at work on the text boxes and pop-ups of real pages in the
// design view: ids and ordinals, sizes and places on single and facing pages, rich text,
// images, and what saving them writes.
class KidsBookDesignViewBoxesTest : public KidsBookDesignFixture
{
    Q_OBJECT

private slots:
    // A box resized to 300 by 120 on a page 1200 wide.
    void resizeWritesPercentRules()
    {
        // The page is 1200 wide, so the percentages checked below are taken against that width.
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE, QString(), 1200, 800)));
        // Box 1 is created at 200 by 100 and then sized by hand to 300 by 120 before resizeRegion
        // runs, so the rules it writes come from the new size.
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 100, top: 100}, 200, 100, true);"
            "var box = document.getElementById('mrvk-wq-txt-cont-1');"
            "box.style.width = '300px'; box.style.height = '120px';"
            "WQKidsEdit.resizeRegion(box);");
        const QString css = styleSheet();
        // The width is stored as a share of the page: 300 / 1200 = 25%.
        QVERIFY2(css.contains(QRegularExpression("#mrvk-wq-txt-cont-1 \\{[^}]*width: 25%")),
            qPrintable(css));
        // The height stays in pixels, as a min-height on the inner text element rather than on the
        // container.
        QVERIFY2(css.contains(QRegularExpression("#mrvk-wq-txt-1 \\{[^}]*min-height: 120px")),
            qPrintable(css));
        // The pop-up is scaled to one and a half times the box: 300 * 1.5 = 450px.
        QCOMPARE(run("document.getElementById('mrvk-wq-txt-mag-1').style.width").toString(),
            QString("450px"));
        // The height scales the same way: 120 * 1.5 = 180px.
        QCOMPARE(run("document.getElementById('mrvk-wq-txt-mag-1').style.height").toString(),
            QString("180px"));
        // Once opened, the pop-up no longer follows its box.
        run("WQKidsEdit.openTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"
            "WQKidsEdit.closeTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"
            "box.style.left = '600px'; WQKidsEdit.moveRegion(box);");
        // After an open and close, moving the box to 600px leaves the pop-up's left elsewhere, so
        // the pop-up keeps its own position.
        QVERIFY(run("document.getElementById('mrvk-wq-txt-mag-1').style.left").toString()
            != QString("600px"));
    }

    // The first box gets suffix 1 on every id and ordinal 1. After a removal, ids keep counting up
    // while ordinals close the gap.
    void firstBoxIdsAndOrdinals()
    {
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE, QString())));
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 200, 100, true);");
        const QString json = run("document.getElementById('mrvk-wq-anchor-1')"
                                 ".getAttribute('data-app-mrvk-magnify')")
                                 .toString();
        // The anchor carries a JSON link from source text to pop-up, with the ordinal. The
        // comparison is exact, so key order and spacing must match.
        QCOMPARE(json,
            QString("{\"sourceId\":\"mrvk-wq-txt-1\",\"targetId\":\"mrvk-wq-txt-mag-1\","
                    "\"ordinal\":1}"));
        // The container, the text and the pop-up must all exist under their suffixed ids.
        for (const char* id : { "mrvk-wq-txt-cont-1", "mrvk-wq-txt-1", "mrvk-wq-txt-mag-1" })
            QVERIFY(run(QString("!!document.getElementById('%1')").arg(id)).toBool());

        // Boxes 2 and 3 are added, box 2 is removed, and then a fourth is added; the fourth takes
        // id 4, not the freed 2.
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 400, top: 50}, 200, 100, true);"
            "WQKidsEdit.addBaseTextWithTextPopup({left: 750, top: 50}, 200, 100, true);"
            "WQKidsEdit.removeBaseTextAndTextPopup(document.getElementById('mrvk-wq-anchor-2'));"
            "WQKidsEdit.addBaseTextWithTextPopup({left: 400, top: 400}, 200, 100, true);");
        // Two boxes remain (1 and 3), so the new box is numbered after them: ordinal 3.
        QCOMPARE(run("JSON.parse(document.getElementById('mrvk-wq-anchor-4')"
                     ".getAttribute('data-app-mrvk-magnify')).ordinal")
                     .toInt(),
            3);
        // Box 3 moved down from ordinal 3 to 2 when box 2 was removed.
        QCOMPARE(run("JSON.parse(document.getElementById('mrvk-wq-anchor-3')"
                     ".getAttribute('data-app-mrvk-magnify')).ordinal")
                     .toInt(),
            2);
    }

    // Each row gives the text typed into box 1's ordinal field and the expected ordinals of
    // anchors 1, 2 and 3 afterwards, joined by commas.
    void ordinalChanges_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("ordinals");
        // Moving box 1 to 3 shifts the others down by one: 2 becomes 1 and 3 becomes 2, giving
        // 3,1,2.
        QTest::newRow("1 to 3") << "3"
                                << "3,1,2";
        // Entering the ordinal that box 1 already holds changes nothing.
        QTest::newRow("3 to 1 of the last") << "1"
                                            << "1,2,3";
        // Zero, 4 (beyond the three boxes) and a word all leave the order as it was.
        QTest::newRow("0") << "0"
                           << "1,2,3";
        QTest::newRow("4") << "4"
                           << "1,2,3";
        QTest::newRow("word") << "two"
                              << "1,2,3";
    }

    // Three boxes hold ordinals 1 to 3 at lefts 50, 400 and 750. editOrdinal puts an input into
    // anchor 1, its value is set, and ordinalModified gets an event-like object whose target is
    // that input.
    void ordinalChanges()
    {
        QFETCH(QString, entered);
        QFETCH(QString, ordinals);
        QVERIFY(show(newPage(BOOKLAYOUT_SINGLEPAGE,
            spreadBody({ popupBox(1, 50, "A", "", 1), popupBox(2, 400, "B", "", 2),
                popupBox(3, 750, "C", "", 3) }))));
        run(QString("WQKidsEdit.editOrdinal('mrvk-wq-anchor-1', {});"
                    "var input = $('#mrvk-wq-anchor-1 input')[0]; input.value = '%1';"
                    "WQKidsEdit.ordinalModified('mrvk-wq-anchor-1', {target: input});")
                .arg(entered));
        // Reads the three ordinals in anchor order as one comma-joined string to compare with the
        // row.
        QCOMPARE(run("[1,2,3].map(function (n) { return JSON.parse(document.getElementById("
                     "'mrvk-wq-anchor-' + n).getAttribute('data-app-mrvk-magnify')).ordinal; })"
                     ".join(',')")
                     .toString(),
            ordinals);
    }

    // Box 1 is a pop-up box with empty own text, which the test treats as linked. Box 2 is a tap
    // target added with a fresh pop-up.
    void popupTexts()
    {
        QVERIFY(
            show(newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ popupBox(1, 50, "Linked", "", 1) }))));
        run("WQKidsEdit.addTapTargetWithTextPopup({left: 600, top: 300}, 200, 100, true);");
        // A new pop-up holds placeholder text; the surrounding whitespace is trimmed before
        // comparing.
        QCOMPARE(run("$.trim(document.getElementById('mrvk-wq-txt-mag-2').textContent)").toString(),
            QString("ENTER TEXT HERE"));
        // A linked pop-up is filled when opened but saved empty.
        run("WQKidsEdit.openTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');");
        // Opening the linked pop-up copies the box's text into it.
        QVERIFY(run("document.getElementById('mrvk-wq-txt-mag-1').textContent")
                    .toString()
                    .contains("Linked"));
        const QString saved = body();
        // The saved body still holds that pop-up as an empty div, so the copied text exists only
        // while editing.
        QVERIFY2(saved.contains(QRegularExpression("id=\"mrvk-wq-txt-mag-1\"[^>]*></div>")),
            qPrintable(saved));
        // A text style of the box reaches its linked pop-up, half as large again.
        run("WQKidsEdit.setCurrentEditElement('mrvk-wq-txt-1');"
            "WQKidsEdit.richTextCallback(document.getElementById('mrvk-wq-txt-1'),"
            " [{propName: 'font-size', propValue: '2em'}]);");
        // A 2em size on the box's text becomes 2 * 1.5 = 3em on the pop-up, the same scale as the
        // pop-up's dimensions.
        QVERIFY2(
            styleSheet().contains(QRegularExpression("#mrvk-wq-txt-mag-1 \\{[^}]*font-size: 3em")),
            qPrintable(styleSheet()));
    }

    // Styling inside a text box through the page's rich text controller.
    void richTextOnSelections()
    {
        // The text starts as a bold span around "B" followed by the text node "old text here", at
        // 16px. The select helper replaces the window selection with a range between two node
        // offsets.
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 500, 200, true);"
            "var text = document.getElementById('mrvk-wq-txt-1');"
            "text.innerHTML = '<span style=\\'font-weight: bold\\'>B</span>old text here';"
            "text.style.fontSize = '16px';"
            "rtbar.setCurrentElement(text);"
            "function select(node, from, toNode, to) { var r = document.createRange();"
            " r.setStart(node, from); r.setEnd(toNode, to); var s = window.getSelection();"
            " s.removeAllRanges(); s.addRange(r); }");
        // The spy records each updateView the bridge emits, so the report for a mixed selection
        // can be read afterwards.
        QSignalSpy reports(m_view->getRichtextBridge(),
            QOverload<const QVariantMap&>::of(&RichtextBridge::updateView));
        // Bold asked for on a selection whose first letter alone is bold.
        run("select(text.firstChild.firstChild, 0, text.childNodes[1], 3);"
            "rtbar.updateModel(3, {bold: true});");
        // The selection runs from "B" into the first three letters of "old", so it is only partly
        // bold. After the call, bold is on for the whole selection.
        QVERIFY(run("document.queryCommandState('bold')").toBool());
        const QString weight = run("window.getComputedStyle(window.getSelection().getRangeAt(0)"
                                   ".endContainer.parentNode, null).fontWeight")
                                   .toString();
        // The computed weight is accepted as either the keyword or the number, since engines
        // report it either way.
        QVERIFY2(weight == "bold" || weight == "700", qPrintable(weight));

        // 24px on part of one text node of a 16px text.
        run("text.innerHTML = 'one two three';"
            "select(text.firstChild, 4, text.firstChild, 7);"
            "rtbar.updateModel(2, {fontsize: '24px'});");
        // Selecting offsets 4 to 7 of "one two three" splits the node into "one ", a span with
        // "two" and " three", which gives three children.
        QCOMPARE(run("text.childNodes.length").toInt(), 3);
        // 24px on a 16px base is written relative to it: 24 / 16 = 1.5em.
        QCOMPARE(run("text.childNodes[1].style.fontSize").toString(), QString("1.5em"));
        QCOMPARE(run("text.childNodes[1].textContent").toString(), QString("two"));

        // Mixed sizes report no size.
        run("select(text.firstChild, 0, text.lastChild, 3); rtbar.updateView(0);");
        // The selection covers both 16px text and 1.5em text, and the last report's entry under
        // key "2" is empty.
        QVERIFY(!reports.isEmpty());
        QCOMPARE(reports.last().first().toMap().value("2").toString(), QString());

        // Span styles go to the stylesheet on save and come back afterwards.
        const QString css = styleSheet();
        // The stylesheet holds a rule for the span under an id built from the rtbar prefix, the
        // text's id and the counter 1.
        QVERIFY2(css.contains("#mrvk-wq-id-rtbar-mrvk-wq-txt-1-1"), qPrintable(css));
        const QString saved = body();
        // Producing the body leaves the live span's inline size in place.
        QCOMPARE(run("text.childNodes[1].style.fontSize").toString(), QString("1.5em"));
        // The saved markup names the span by that id and carries no mouse-up handlers.
        QVERIFY(saved.contains("id=\"mrvk-wq-id-rtbar-mrvk-wq-txt-1-1\""));
        QVERIFY(!saved.contains("onmouseup"));
        m_view->saveToModel();
        // The page is saved to the model and loaded again from it.
        QVERIFY(load(*m_view, page));
        // After the reload, the span has its relative size back.
        QCOMPARE(
            run("document.getElementById('mrvk-wq-txt-1').childNodes[1].style.fontSize").toString(),
            QString("1.5em"));
        // The id exists only in the saved form; the reloaded span has none.
        QVERIFY(!run("document.getElementById('mrvk-wq-txt-1').childNodes[1].id").toBool());
    }

    // An inserted image is saved relative to the page; one outside the book is not written.
    void insertedImagesStayInTheBook()
    {
        // Both images are inserted at offset 1 of "ab" with a 20 by 10 size. One lies in the
        // book's images folder; the other lies next to the test directory.
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        const QString inside = QUrl::fromLocalFile(m_book->getImagesPath() + "/a.png").toString();
        const QString outside = QUrl::fromLocalFile(m_dir.path() + "/../x/b.png").toString();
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
        // The expected address is the image path made relative to the folder of the page's HTML
        // file.
        const QString relative = QDir(QFileInfo(page->getHTMLPath()).absolutePath())
                                     .relativeFilePath(m_book->getImagesPath() + "/a.png");
        // The image inside the book appears in the stylesheet under that relative address.
        QVERIFY2(css.contains("url(" + relative + ")"), qPrintable(css));
        // Nothing of the image outside the book is written.
        QVERIFY2(!css.contains("b.png"), qPrintable(css));
    }

    // After the stylesheet dialog gave the page new rules, styled text is still saved.
    void styledTextIsSavedAfterTheStyleSheetChanged()
    {
        // The sheet emitted below is the current one plus an author rule for p.
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 500, 200, true);");
        // The new rules arrive before the text is styled, so the rtbar rules made afterwards must
        // be merged into the new sheet rather than lost.
        emit m_view->pageSpecificCSSModified(styleSheet() + "p { color: red; }\n");
        run("var text = document.getElementById('mrvk-wq-txt-1');"
            "text.innerHTML = 'a <span style=\"color: blue;\">b</span>';"
            "rtbar.setCurrentElement(text);");
        m_view->saveToModel();
        const QString css = page->getCreatedStyleSheet();
        // The author's rule is kept in the created stylesheet.
        QVERIFY2(css.contains("p { color: red; }"), qPrintable(css));
        // The blue span's colour moves into a rule under its generated id.
        QVERIFY2(
            css.contains("#mrvk-wq-id-rtbar-mrvk-wq-txt-1-1 { color: blue; }"), qPrintable(css));
    }

    // What the editor added while editing never reaches the saved book.
    void savedPagesCarryNoEditingState()
    {
        // The text box and the pop-up are added by clicking the toolbar buttons rather than by
        // calling the scripts.
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        m_view->getKidsBookToolbar()->addTextButton()->click();
        m_view->getKidsBookToolbar()->addPopupButton()->click();
        // Pop-up 1 is open and a text is the current rich-text element at save time, so the
        // editing state is present when the page is written.
        run("WQKidsEdit.openTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"
            "var text = document.getElementById('mrvk-wq-txt-1'); rtbar.setCurrentElement(text);");
        m_view->saveToModel();
        QVERIFY(m_book->save());
        const QString saved = QFileUtils::getContents(page->getHTMLPath());
        // Reads the file written by m_book->save(), not the model. The second box's container
        // proves that the content was written.
        QVERIFY2(saved.contains("mrvk-wq-txt-cont-2"), qPrintable(saved));
        // Each listed marker belongs to editing alone and must be absent; the failure message
        // names the marker that was found.
        for (const char* added : { "<script", "data-app-mrvk-wq-editable",
                 "data-app-mrvk-wq-positionable", "data-app-mrvk-wq-togglable",
                 "data-app-mrvk-wq-source", "ui-resizable", "data-app-mrvk-wq-drag-style",
                 "data-app-mrvk-wq-toolbar", "ordinal-editable", "selector-json",
                 "added-attributes-json", "isOpened", "onmouseup", "ondblclick", "qrc:" })
            QVERIFY2(!saved.contains(added), added);
    }

    // Facing pages: positions relative to each side.
    void facingPages()
    {
        // A spread 1200 wide has two sides 600 wide. A box at 700 lies on the right side, 100 from
        // that side's edge.
        KidsBookPage* page
            = newPage(BOOKLAYOUT_DOUBLEPAGESPREAD, spreadBody({ box(700, "Right") }), 1200, 800);
        QVERIFY(show(page));
        // getElementsData takes a side index: the right side is 1, the empty left side is 0, and 2
        // is beyond the spread.
        QCOMPARE(run("WQKidsEdit.getElementsData(1)[0].left").toInt(), 100);
        QVERIFY(run("WQKidsEdit.getElementsData(0) === undefined").toBool());
        QVERIFY(run("WQKidsEdit.getElementsData(2) === undefined").toBool());
        // Shifting puts the right side on the left and writes given data back at its place.
        run("var moved = WQKidsEdit.getElementsData(1);"
            "WQKidsEdit.shiftPageLeft(moved, 0);");
        // shiftPageLeft(moved, 0) brings the right side's box onto the left at 100 and writes the
        // given data back on side 1, so both sides report 100.
        QCOMPARE(run("WQKidsEdit.getElementsData(0)[0].left").toInt(), 100);
        QCOMPARE(run("WQKidsEdit.getElementsData(1)[0].left").toInt(), 100);
        // The last anchor's container sits at 600 + 100 = 700 on the whole spread.
        QCOMPARE(run("Math.round($('a.app-mrvk-magnify').last().parent().position().left)").toInt(),
            700);
        // A partial shift keeps the left side.
        QCOMPARE(
            run("WQKidsEdit.shiftPageLeft(undefined, 1)[0].content").toString(), QString("Right"));
        // With no data given, shifting from side 1 returns the shifted box and leaves side 1
        // empty, while the left side now holds "Right".
        QCOMPARE(run("WQKidsEdit.getElementsData(0)[0].content").toString(), QString("Right"));
        QVERIFY(run("WQKidsEdit.getElementsData(1) === undefined").toBool());
    }

    // Pages edited here keep their artwork when the book is moved to another folder: the
    // page script saves the addresses of the book's own files relative to the page.
    void editedPagesKeepTheirArtworkInAMovedBook()
    {
        // A fresh folder holds the new book. The view is reset before m_book is replaced so that
        // nothing refers to the old book.
        const QString folder = freshFolder(m_dir);
        m_view.reset();
        m_book = newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 800);
        for (int i = 0; i < 3; ++i) {
            // Each of the three pages gets its own artwork, art0 to art2, on the left side.
            auto* page = qobject_cast<KidsBookPage*>(m_book->insertImagePage(KIDS_BOOK, i));
            page->updateImagePath(
                LEFT_PAGE, image(m_dir.path(), QString("art%1").arg(i)), QString(), QRect());
        }
        // Waits up to 20 seconds for image scaling to finish, because the scaled-images addresses
        // checked below depend on it.
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 20000));
        // The first two pages are edited, the third is not.
        for (int i = 0; i < 2; ++i) {
            auto* page = qobject_cast<KidsBookPage*>(m_book->getPage(unsigned(i)));
            QVERIFY(show(page));
            run("WQKidsEdit.addBaseTextWithTextPopup({left: 100, top: 100}, 300, 100, true);"
                "var box = document.getElementById('mrvk-wq-txt-cont-1');"
                "box.style.left = '400px'; WQKidsEdit.moveRegion(box);");
            const QString css = styleSheet();
            // Moving a box writes page rules whose artwork address is relative to the page, with
            // no file: URL.
            QVERIFY2(css.contains(QString("url(scaled-images/art%1.png)").arg(i)), qPrintable(css));
            QVERIFY2(!css.contains("file:"), qPrintable(css));
            m_view->saveToModel();
        }
        // The view and the book are released before the rename, so nothing is still using files in
        // the folder.
        m_view.reset();
        QVERIFY(m_book->save());
        m_book.reset();

        const QString moved = folder + "-moved";
        QVERIFY(QDir().rename(folder, moved));
        // The book is reopened from its package file inside the moved folder.
        m_book = std::make_unique<KidsBook>(moved + "/content.opf");
        QCOMPARE(m_book->getPageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* page = qobject_cast<KidsBookPage*>(m_book->getPage(unsigned(i)));
            // The page's CSS file is found relative to the folder of its HTML file, through the
            // layout's pageCSSPath.
            const QString file = QDir(QFileInfo(page->getHTMLPath()).absolutePath())
                                     .filePath(page->getLayout()->pageCSSPath());
            const QString saved = QFileUtils::getContents(file);
            // The relative artwork address must hold for the third page too, which was never
            // edited.
            QVERIFY2(
                saved.contains(QString("url(scaled-images/art%1.png)").arg(i)), qPrintable(saved));
            QVERIFY2(!saved.contains("file:"), qPrintable(saved));
            // The image path resolves into the moved folder, and the file it names exists there.
            QCOMPARE(page->getImagePath(LEFT_PAGE),
                moved + QString("/html/scaled-images/art%1.png").arg(i));
            QVERIFY(QFileInfo::exists(page->getImagePath(LEFT_PAGE)));
        }
        // The moved book's edited page shows its own artwork in the design view.
        QVERIFY(show(qobject_cast<KidsBookPage*>(m_book->getPage(0))));
        const QString shown = run("window.getComputedStyle(document.getElementById('page-img'))"
                                  ".backgroundImage")
                                  .toString();
        // The computed background of the page image is the fully encoded file URL inside the moved
        // folder.
        QVERIFY2(shown.contains(QUrl::fromLocalFile(moved + "/html/scaled-images/art0.png")
                                    .toString(QUrl::FullyEncoded)),
            qPrintable(shown));
    }

    // Deleting a box removes the rules of that box, and no rule the author wrote for all.
    void deletingABoxRemovesOnlyItsRules()
    {
        // Box 1 and box 2 are added at lefts 50 and 500.
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QVERIFY(show(page));
        run("WQKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 200, 100, true);"
            "WQKidsEdit.addBaseTextWithTextPopup({left: 500, top: 50}, 200, 100, true);");
        // As the stylesheet dialog gives the page script the author's rules.
        emit m_view->pageSpecificCSSModified(styleSheet()
            + "a.app-mrvk-magnify { color: red; }\n"
              "a.app-mrvk-magnify#mrvk-wq-anchor-1 { color: blue; }\n"
              "a.app-mrvk-magnify#mrvk-wq-anchor-2 { color: green; }\n");
        // The author's rules cover all anchors, anchor 1 and anchor 2. Removing box 1 must drop
        // only the rules that name anchor 1 or box 1's elements.
        run("WQKidsEdit.removeBaseTextAndTextPopup(document.getElementById('mrvk-wq-anchor-1'));");
        const QString css = styleSheet();
        // The rule for all anchors, the anchor 2 rule and box 2's own rules must survive.
        for (const char* kept : { "a.app-mrvk-magnify {", "a.app-mrvk-magnify#mrvk-wq-anchor-2",
                 "#mrvk-wq-txt-cont-2 {", "#mrvk-wq-txt-2 {", "#mrvk-wq-txt-mag-2 {" })
            QVERIFY2(css.contains(kept), qPrintable(kept + ("\n" + css)));
        // The trailing space in each selector limits the check to a selector that ends there.
        for (const char* gone :
            { "anchor-1", "#mrvk-wq-txt-cont-1 ", "#mrvk-wq-txt-1 ", "#mrvk-wq-txt-mag-1 " })
            QVERIFY2(!css.contains(gone), qPrintable(gone + ("\n" + css)));
    }

    // Saving while an own-text pop-up is open: its styled text goes to the stylesheet, the
    // handles and toolbar inside it do not, nor do rules an earlier save left for them.
    void savingWithAnOpenPopupSavesOnlyItsText()
    {
        // The box has its own pop-up text, and a rule for an rtbar id with counter 7 is planted as
        // if an earlier save had left it.
        KidsBookPage* page = newPage(
            BOOKLAYOUT_SINGLEPAGE, spreadBody({ popupBox(1, 50, "Text", "Own words", 1) }));
        page->setCreatedStyleSheet(page->getCreatedStyleSheet()
            + "#mrvk-wq-id-rtbar-mrvk-wq-txt-mag-1-7 { z-index: 90; }\n");
        QVERIFY(show(page));
        run("WQKidsEdit.openTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"
            "$('#mrvk-wq-txt-mag-1').prepend('<span style=\"color: red;\">Red</span> ');");
        // The opened pop-up holds four resize handles when the page is saved.
        QCOMPARE(run("$('#mrvk-wq-txt-mag-1 .ui-resizable-handle').length").toInt(), 4);
        m_view->saveToModel();
        const QString css = page->getCreatedStyleSheet();
        // The planted rule is dropped, and exactly one rtbar rule remains: the red span's,
        // numbered from 1.
        QVERIFY2(!css.contains("z-index"), qPrintable(css));
        QCOMPARE(css.count("#mrvk-wq-id-rtbar-"), 1);
        QVERIFY2(css.contains(QRegularExpression("#mrvk-wq-id-rtbar-mrvk-wq-txt-mag-1-1 \\{ "
                                                 "color: red; \\}")),
            qPrintable(css));
        // A second save gives an identical sheet, so repeated saves stay stable.
        m_view->saveToModel();
        QCOMPARE(page->getCreatedStyleSheet(), css);
        // The live span keeps its inline style after both saves.
        QCOMPARE(
            run("$('#mrvk-wq-txt-mag-1 span[style]').first().text()").toString(), QString("Red"));
    }

    // A rule the page scripts cannot look up (an engine's own pseudo-element) is kept, and
    // the rest of the page saved with it.
    void unreadableSelectorKeepsTheSave()
    {
        // The extra rule uses an engine-specific pseudo-element selector.
        KidsBookPage* page = newPage(
            BOOKLAYOUT_SINGLEPAGE, spreadBody({ popupBox(1, 50, "Text", "", 1) }), 1200, 800);
        page->setCreatedStyleSheet(
            page->getCreatedStyleSheet() + "input::-webkit-input-placeholder { color: gray; }\n");
        QVERIFY(show(page));
        // Moving the box to 600px on a page 1200 wide is stored as 600 / 1200 = 50%.
        run("var box = document.getElementById('mrvk-wq-txt-cont-1');"
            "box.style.left = '600px'; WQKidsEdit.moveRegion(box);");
        m_view->saveToModel();
        const QString css = page->getCreatedStyleSheet();
        QVERIFY2(css.contains(QRegularExpression("#mrvk-wq-txt-cont-1 \\{[^}]*left: 50%")),
            qPrintable(css));
        // The engine-specific rule is kept verbatim alongside the new rules.
        QVERIFY2(
            css.contains("input::-webkit-input-placeholder { color: gray; }"), qPrintable(css));
        // rtbar still returns style content after the save.
        QVERIFY(!run("rtbar.getStyleContent()").toString().isEmpty());
    }

    // On a spread 1200 wide, the box sits at 100 on the left side, and its pop-up is pushed to
    // 900, on the right side.
    void strayPopupReturnsToItsSide()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_DOUBLEPAGESPREAD,
            spreadBody({ popupBox(1, 100, "Left", "Own", 1) }), 1200, 800);
        QVERIFY(show(page));
        run("var popup = document.getElementById('mrvk-wq-txt-mag-1');"
            "popup.style.left = '900px';");
        // Reading the left side's data brings the pop-up back below 600, inside the left side,
        // with its own text "Own" intact.
        const QVariantMap left = run("WQKidsEdit.getElementsData(0)[0]").toMap();
        QVERIFY(left.value("target").toMap().value("left").toInt() < 600);
        QCOMPARE(left.value("target").toMap().value("content").toString(), QString("Own"));
    }
};

STORIOLA_TEST(KidsBookDesignViewBoxesTest)

#include "tst_kidsbookdesignviewboxes.moc"
