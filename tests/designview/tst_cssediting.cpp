/*
 * Drives the stylesheet-editing dialog the way an author would and checks what it reads, shows,
 * refuses and writes. The helpers in the anonymous namespace talk to the editor page through
 * JavaScript in the dialog's web view. select marks the old page so that waitForEditor can tell
 * when the chosen entry's page has been rebuilt, and editorText, setEditorText and status read or
 * replace what that page holds. Most slots build a fresh folder with makeBook, open the dialog on
 * it, edit one entry, press Save All or Cancel, and then compare file bytes, the finished and
 * pageSpecificCSSModified signals, and any message box that DialogAnswerer caught. The last slots
 * go through KidsBookDesignView instead, find the dialog among the top-level widgets, and after a
 * save check the reloaded page and the properties dock.
 */
#include "common/DialogAnswerer.h"
#include "common/SignalWaiter.h"
#include "common/SmallDisk.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/CSSEditingDialog.h"
#include "designview/CSSEditingJSB.h"
#include "designview/KidsBookDesignView.h"
#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "panels/PropertiesDock.h"
#include "panels/PropertiesTree.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTreeWidgetItem>
#include <QWebFrame>
#include <QWheelEvent>

#include <memory>

using Velbin::CSSEditingData;
using Velbin::CSSEditingJSB;

namespace {
// The three bytes of the UTF-8 byte-order mark. Tests prepend it to files and count it against the
// size limit.
const QByteArray BOM("\xEF\xBB\xBF");

// Creates any missing parent folders first. It reports success only when the file opened and every
// byte was written, so a short write counts as a failure.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns the sentinel "<missing>" when the file cannot be opened. A file that stays absent
// therefore compares equal before and after a save, while one that appears or vanishes does not.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Runs the script in the main frame of the dialog's editor page and returns its result as a
// QVariant. Every other helper here goes through it.
QVariant evaluate(CSSEditingDialog& dialog, const QString& script)
{
    return dialog.editorView()->page()->mainFrame()->evaluateJavaScript(script);
}

// Polls until the editor object exists and the leftPage marker is gone. A freshly built editor
// page has no leftPage global, so once select has set it on the old page, this succeeds only after
// the new entry's page has replaced that page. On a first load the marker was never set, so only
// the editor's existence matters.
bool waitForEditor(CSSEditingDialog& dialog)
{
    return SignalWaiter::waitUntil([&] {
        return evaluate(dialog,
            QStringLiteral("typeof WQCSSEdit !== 'undefined' && WQCSSEdit.editor !== null "
                           "&& typeof leftPage === 'undefined'"))
            .toBool();
    });
}

// Selects the entry and waits until the editor page of it has been built.
bool select(CSSEditingDialog& dialog, int index)
{
    // Marks the current page before switching. Without the mark, waitForEditor could succeed at
    // once on the old editor, which is still in place.
    evaluate(dialog, QStringLiteral("var leftPage = true;"));
    // Index 0 is the page's own CSS. Later indices follow the links in the order they were given
    // to the constructor.
    dialog.entryList()->setCurrentIndex(index);
    return waitForEditor(dialog);
}

QString editorText(CSSEditingDialog& dialog)
{
    // Asks the page's WQCSSEdit for the edited text. A read-only entry gives an empty string here,
    // as unusableFilesAreReadOnly expects.
    return evaluate(dialog, QStringLiteral("WQCSSEdit.getEditedCSS();")).toString();
}

void setEditorText(CSSEditingDialog& dialog, const QString& text)
{
    QString literal = text;
    // Backslashes are doubled before quotes and newlines are escaped, because those later
    // replacements add backslashes of their own. For example, say "hi" becomes say \"hi\";
    // doubling backslashes afterwards would turn each \" into \\", which ends the literal at the
    // quote.
    literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    // Replaces the editor's whole content by script, without key events. Tests that need real
    // typing or pasting use QTest key clicks instead.
    evaluate(dialog, QStringLiteral("WQCSSEdit.editor.setValue(\"%1\");").arg(literal));
}

QString status(CSSEditingDialog& dialog)
{
    // Text of the editor page's status element, trimmed, so an entry with no message compares
    // equal to an empty QString.
    return evaluate(dialog, QStringLiteral("document.getElementById('status').textContent"))
        .toString()
        .trimmed();
}
} // namespace

// Each private slot is one QtTest case. The slots share m_dir, so every book lives under one
// temporary folder, which QTemporaryDir removes when the object is destroyed.
class CSSEditingDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the books made so far. makeBook and the linked-file row use it to give each case its
    // own names, for example book3 and private3.css for the third book.
    int m_case = 0;

    // A book folder with a page folder "OEBPS/page" and stylesheets a.css (page folder),
    // b.css (book level, linked as "../b.css").
    struct Book
    {
        // Folder bookN under m_dir, passed to the dialog as the book's root.
        QString root;
        // Folder that the dialog resolves relative links against.
        QString pageFolder;
        // Full path that the link "a.css" resolves to.
        QString a;
        // Full path that the link "../b.css" resolves to, one folder up from the page folder.
        QString b;
    };

    // Increments m_case first, so no two calls share a folder. Both stylesheets are written with a
    // trailing newline, and several tests compare against exactly these bytes.
    Book makeBook()
    {
        Book book;
        book.root = m_dir.filePath(QStringLiteral("book%1").arg(++m_case));
        book.pageFolder = book.root + QStringLiteral("/OEBPS/page");
        book.a = book.pageFolder + QStringLiteral("/a.css");
        book.b = book.root + QStringLiteral("/OEBPS/b.css");
        writeBytes(book.a, "p { color: red; }\n");
        writeBytes(book.b, "h1 { color: blue; }\n");
        return book;
    }

private slots:
    // At its default size the dialog takes the author to the last rules of a long stylesheet
    // by Ctrl+End, Page Down and the wheel, and a click under the last line of a short one
    // places the caret there.
    void theEditorScrollsToItsEnd()
    {
        const Book book = makeBook();
        QString css;
        for (int i = 0; i < 120; ++i)
            css += QStringLiteral("#rule-%1 { color: red; }\n").arg(i);
        // No links are given, so the list holds only the page's own CSS, and that is the long text
        // shown at once.
        CSSEditingDialog dialog({}, css, book.pageFolder, nullptr, book.root);
        dialog.show();
        // The dialog must be shown and exposed before scrolling, focus and view coordinates mean
        // anything.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(waitForEditor(dialog));
        QWidget* view = dialog.editorView();
        view->setFocus();
        // Vertical scroll of the editor page in pixels, near 0 at the top.
        const auto scrolled = [&] { return evaluate(dialog, "window.pageYOffset").toInt(); };
        // Zero-based line of the editor's caret.
        const auto line
            = [&] { return evaluate(dialog, "WQCSSEdit.editor.getCursor().line").toInt(); };
        // The line the author sees where the editor puts the caret's line: it is shown when
        // that is the caret's line itself, drawn in the view.
        const auto caretShown = [&] {
            // Takes the screen box of the start of the caret's line and fails if it lies above or
            // below the window. It then finds the element drawn at the box's middle and climbs to
            // the enclosing line element. The caret counts as shown only if that line's text, with
            // zero-width spaces removed, equals the caret line's text, so a line covered by
            // something else fails.
            return evaluate(dialog,
                "(function () { var editor = WQCSSEdit.editor; var at = editor.getCursor();"
                " var c = editor.charCoords({line: at.line, ch: 0}, 'window');"
                " if (c.top < 0 || c.bottom > window.innerHeight) return false;"
                " var hit = document.elementFromPoint(c.left + 1, (c.top + c.bottom) / 2);"
                " var shown = hit;"
                " while (shown && !/CodeMirror-line/.test(shown.className || ''))"
                "  shown = shown.parentNode;"
                " return !!shown && shown.textContent.replace(/\\u200b/g, '')"
                " === editor.getLine(at.line); })()")
                .toBool();
        };

        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(line(), 119);
        // Retried, because the scroll may catch up with the caret only after the key has been
        // handled.
        QTRY_VERIFY(caretShown());

        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(line(), 0);
        // Each way down starts again from the top; 100 pixels allows for a small offset left
        // there.
        QTRY_VERIFY(scrolled() < 100);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(view, Qt::Key_PageDown);
        QVERIFY(line() > 30);
        QTRY_VERIFY(caretShown());

        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(line(), 0);
        QTRY_VERIFY(scrolled() < 100);
        const QPoint middle = view->rect().center();
        // Forty wheel notches, each with an angle delta of -120, which Qt reads as scrolling down.
        // The check below passes only if they reached the bottom, that is, the scroll offset plus
        // the window height is at least the page's scroll height.
        for (int i = 0; i < 40; ++i) {
            QWheelEvent wheel(middle, view->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
        }
        QTRY_VERIFY(evaluate(dialog,
            "window.pageYOffset + window.innerHeight"
            " >= document.body.scrollHeight")
                        .toBool());

        setEditorText(dialog, QStringLiteral("a { }\nb { }"));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 2, view->height() - 10));
        QTRY_COMPARE(line(), 1);
        QVERIFY(evaluate(dialog, "WQCSSEdit.editor.hasFocus()").toBool());
    }

    // Checks the label and path of each entry: the page's own CSS at 0, a.css resolved in the page
    // folder, and ../b.css one folder up. The first entry is loaded with no status message.
    void listShowsPageCSSFirstThenTheLinks()
    {
        const Book book = makeBook();
        CSSEditingDialog dialog({ QStringLiteral("a.css"), QStringLiteral("../b.css") },
            QStringLiteral("body { margin: 0; }"), book.pageFolder, nullptr, book.root);
        QComboBox* list = dialog.entryList();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QStringLiteral("Page Specific CSS"));
        QCOMPARE(list->itemText(1), QStringLiteral("a.css"));
        QCOMPARE(list->itemText(2), QStringLiteral("../b.css"));
        QVERIFY(dialog.getCSSData(0).isPageSpecific());
        QCOMPARE(dialog.getCSSData(1).path(), book.a);
        QCOMPARE(dialog.getCSSData(2).path(), book.b);
        // An index outside the list returns invalid data rather than failing.
        QVERIFY(dialog.getCSSData(-1).isInvalid());
        QVERIFY(waitForEditor(dialog));
        QCOMPARE(editorText(dialog), QStringLiteral("body { margin: 0; }"));
        QCOMPARE(status(dialog), QString());
    }

    // Each entry keeps its own unsaved text while the author moves between entries, so switching
    // back shows the edit, not the file.
    void editsSurviveSwitchingEntries()
    {
        const Book book = makeBook();
        CSSEditingDialog dialog({ QStringLiteral("a.css") }, QStringLiteral("body {}"),
            book.pageFolder, nullptr, book.root);
        QVERIFY(waitForEditor(dialog));
        setEditorText(dialog, QStringLiteral("body { color: green; }"));
        QVERIFY(select(dialog, 1));
        // The linked entry shows a.css exactly as makeBook wrote it, trailing newline included.
        QCOMPARE(editorText(dialog), QStringLiteral("p { color: red; }\n"));
        setEditorText(dialog, QStringLiteral("p { color: navy; }"));
        QVERIFY(select(dialog, 0));
        QCOMPARE(editorText(dialog), QStringLiteral("body { color: green; }"));
        QVERIFY(select(dialog, 1));
        QCOMPARE(editorText(dialog), QStringLiteral("p { color: navy; }"));
    }

    // Only a.css is edited, so b.css must keep its bytes. The edit is made on entry 1 and the
    // dialog is left on entry 2, so the save must include an entry that is not on screen. The
    // page-specific signal fires once with its text even though that text is unchanged, and
    // finished reports 1, accepted.
    void saveWritesOnlyTheChangedFile()
    {
        const Book book = makeBook();
        const QByteArray bBefore = readBytes(book.b);
        CSSEditingDialog dialog({ QStringLiteral("a.css"), QStringLiteral("../b.css") },
            QStringLiteral("body {}"), book.pageFolder, nullptr, book.root);
        QSignalSpy modified(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QVERIFY(waitForEditor(dialog));
        QVERIFY(select(dialog, 1));
        setEditorText(dialog, QStringLiteral("p { color: navy; }"));
        QVERIFY(select(dialog, 2));
        dialog.findChild<QPushButton*>(QStringLiteral("pbSaveAll"))->click();
        QCOMPARE(readBytes(book.a), QByteArray("p { color: navy; }"));
        QCOMPARE(readBytes(book.b), bBefore);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.first().first().toString(), QStringLiteral("body {}"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 1);
    }

    // Cancel closes the dialog with result 0, leaves a.css as it was and never emits the
    // page-specific signal.
    void cancelWritesNothing()
    {
        const Book book = makeBook();
        const QByteArray aBefore = readBytes(book.a);
        CSSEditingDialog dialog({ QStringLiteral("a.css") }, QStringLiteral("body {}"),
            book.pageFolder, nullptr, book.root);
        QSignalSpy modified(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(waitForEditor(dialog));
        QVERIFY(select(dialog, 1));
        setEditorText(dialog, QStringLiteral("p { color: navy; }"));
        dialog.findChild<QPushButton*>(QStringLiteral("pbCancel"))->click();
        QCOMPARE(readBytes(book.a), aBefore);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 0);
    }

    // Each row gives the link as the page names it, the status expected, whether the file lies
    // outside the book, and the bytes to write. An empty bytes column means this step writes
    // nothing.
    void unusableFilesAreReadOnly_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("outside");
        QTest::addColumn<QByteArray>("bytes");
        // What the program does not read as text that it would write back as it was.
        const QString notShown = QStringLiteral("This stylesheet is not shown: %1.");
        // Text that looks like markup; the wording of its status comes from ContentGate.
        QTest::newRow("markup") << "markup.css" << notShown.arg(ContentGate::markupClause())
                                << false << QByteArray("<!-- div { color: gray; } -->");
        // 21 bytes: the 20 characters of a rule plus a trailing zero byte, which the explicit
        // length keeps in the array.
        QTest::newRow("a character zero")
            << "zero.css" << notShown.arg("it holds a character zero, which is no text") << false
            << QByteArray("div { color: gray; }\0", 21);
        // A file that names UTF-8 in @charset yet holds a byte that does not decode in it, so
        // decoding and re-encoding would change the file.
        QTest::newRow("bytes that are no text in the encoding its rule names")
            << "lossy.css"
            << notShown.arg("some of its bytes are no text in UTF-8, the encoding it is read in, "
                            "and a save would change them")
            << false << QByteArray("@charset \"UTF-8\";\ndiv { color: gray; content: \"\xE9\"; }");
        // No file is written for this row, so the link points at nothing.
        QTest::newRow("missing") << "gone.css"
                                 << "File inaccessible or does not exist!" << false << QByteArray();
        // Three levels up from OEBPS/page is m_dir itself, so the file lands beside bookN, outside
        // the book's root.
        QTest::newRow("outside the book")
            << "../../../x.css"
            << "This stylesheet lies outside the book's folder and is not shown." << true
            << QByteArray();
        // A link inside the page folder whose target lies outside the book; the test writes that
        // target.
        QTest::newRow("a link that leads out of the book")
            << "linked.css"
            << "This stylesheet lies outside the book's folder and is not shown." << true
            << QByteArray();
        // A sparse file one byte past PAGE_BYTES. FileLimits::refusal supplies the wording for
        // that size and limit.
        QTest::newRow("larger than the program reads") << "large.css"
                                                       << "This stylesheet is not shown: "
                + FileLimits::refusal(FileLimits::PAGE_BYTES + 1, FileLimits::PAGE_BYTES) + "."
                                                       << false << QByteArray();
    }

    // A stylesheet outside the book, by its path or through a link, is listed as such and
    // none of its text is shown: the book must not make the program show the author a file
    // of hers. Nothing of the dialog writes it.
    void unusableFilesAreReadOnly()
    {
        QFETCH(QString, link);
        QFETCH(QString, message);
        QFETCH(bool, outside);
        QFETCH(QByteArray, bytes);
        const Book book = makeBook();
        // Resolves the link against the page folder; for example, ../../../x.css becomes
        // m_dir/x.css.
        QString file = QDir::cleanPath(book.pageFolder + QLatin1Char('/') + link);
        // Creates linked.css in the page folder as a link to a file in m_dir. From here on the
        // target is checked instead, since that is where any write would land.
        if (link == "linked.css") {
            const QString elsewhere = m_dir.filePath(QStringLiteral("private%1.css").arg(m_case));
            QVERIFY(QFile::link(elsewhere, file));
            file = elsewhere;
        }
        // Outside rows get text containing "gray", and that word must appear nowhere in the editor
        // page.
        if (outside)
            QVERIFY(writeBytes(file, "div { color: gray; }\n"));
        if (link == "large.css")
            QVERIFY(writeSparseFile(file, "div { color: gray; }\n", FileLimits::PAGE_BYTES + 1));
        if (!bytes.isEmpty())
            QVERIFY(writeBytes(file, bytes));
        // Snapshot to compare after the save; for the missing row it is "<missing>".
        const QByteArray before = readBytes(file);
        CSSEditingDialog dialog(
            { link }, QStringLiteral("body {}"), book.pageFolder, nullptr, book.root);
        QVERIFY(waitForEditor(dialog));
        // Files outside the book are labelled as such in the list; others keep the link as
        // written.
        QCOMPARE(dialog.entryList()->itemText(1),
            outside ? QStringLiteral("%1 (outside the book)").arg(link) : link);
        QVERIFY(select(dialog, 1));
        QCOMPARE(status(dialog), message);
        QCOMPARE(editorText(dialog), QString());
        // Not only the editor: no part of the page may hold the file's text.
        QVERIFY(!evaluate(dialog, QStringLiteral("document.body.textContent"))
                     .toString()
                     .contains(QStringLiteral("gray")));
        // A CSSEditingJSB made on the dialog reports the selected entry's state, which must be
        // read-only, carry the same message and have no text.
        const QVariantMap info = CSSEditingJSB(&dialog).getCSSInfo();
        QCOMPARE(info.value(QStringLiteral("readOnly")).toBool(), true);
        QCOMPARE(info.value(QStringLiteral("status")).toString(), message);
        QCOMPARE(info.value(QStringLiteral("cssText")).toString(), QString());
        // Even text put in by a script is never written.
        setEditorText(dialog, QStringLiteral("div { color: black; }"));
        dialog.findChild<QPushButton*>(QStringLiteral("pbSaveAll"))->click();
        QCOMPARE(readBytes(file), before);
        // The save still closes the dialog as accepted; only the read-only file is left alone.
        QCOMPARE(dialog.result(), 1);
    }

    void anEditPastTheLimitIsNotSaved_data()
    {
        // Runs once on the page's own CSS and once on the linked a.css.
        QTest::addColumn<int>("entry");
        QTest::newRow("the page's own stylesheet") << 0;
        QTest::newRow("a stylesheet it links") << 1;
    }

    // A font pasted inline into a stylesheet, past what the program reads of a stylesheet: the
    // dialog says which and what the limit is, writes nothing and hands nothing to the page,
    // and keeps the edit for the author to shorten.
    void anEditPastTheLimitIsNotSaved()
    {
        QFETCH(int, entry);
        const Book book = makeBook();
        const QByteArray aBefore = readBytes(book.a);
        CSSEditingDialog dialog({ QStringLiteral("a.css") }, QStringLiteral("body {}"),
            book.pageFolder, nullptr, book.root);
        QSignalSpy modified(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(waitForEditor(dialog));
        if (entry != 0)
            QVERIFY(select(dialog, entry));
        // About 280000 base64 letters inside an @font-face rule. The test relies on this passing
        // the size limit, which the message check below confirms.
        const QString font = QStringLiteral("@font-face { font-family: 'Story'; src: "
                                            "url(data:font/woff;base64,%1); }\n")
                                 .arg(QString(280000, QLatin1Char('A')));
        // Goes through the clipboard and Ctrl+V, so the editor's own paste handling takes the
        // text.
        QApplication::clipboard()->setText(font);
        QWidget* view = dialog.editorView();
        // A click near the top of the view focuses the editor before any keys are sent.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 2, 20));
        QTRY_VERIFY(evaluate(dialog, "WQCSSEdit.editor.hasFocus()").toBool());
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(editorText(dialog).size() > 280000);
        // Answers the one expected message box with OK and records its text.
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
        QTest::mouseClick(
            dialog.findChild<QPushButton*>(QStringLiteral("pbSaveAll")), Qt::LeftButton);
        QVERIFY(answerer.done());
        const QString told = answerer.seen().first();
        // The message must name the entry by its list label, say "too large", and give the limit
        // as sizeText shows it.
        QVERIFY2(told.contains(dialog.entryList()->itemText(entry)) && told.contains("too large")
                && told.contains(FileLimits::sizeText(FileLimits::PAGE_BYTES)),
            qPrintable(told));
        // The dialog stays open, the page gets nothing, a.css is unchanged and the pasted font
        // stays in the editor. For entry 1 this also means the page's own CSS was not handed over,
        // so one refusal stops the whole save.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(readBytes(book.a), aBefore);
        QVERIFY(editorText(dialog).contains(QStringLiteral("font-family: 'Story'")));
    }

    void stylesheetsAreMeasuredAsWritten_data()
    {
        // entry picks the page's own CSS (0) or a.css (1). extra is how many bytes past PAGE_BYTES
        // the written text would be.
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("extra");
        QTest::newRow("a linked stylesheet, its mark and text at the limit") << 1 << 0;
        QTest::newRow("a linked stylesheet, a byte over with its mark") << 1 << 1;
        QTest::newRow("the page's own, without a mark, at the limit") << 0 << 0;
        QTest::newRow("the page's own, a byte over") << 0 << 1;
    }

    // A stylesheet file read with a byte-order mark is written with it: the three bytes count,
    // so that no file is written that the program would then refuse to read. The page's own
    // stylesheet is written without one.
    void stylesheetsAreMeasuredAsWritten()
    {
        QFETCH(int, entry);
        QFETCH(int, extra);
        const Book book = makeBook();
        // Gives a.css a byte-order mark, so it is read with one and must be written with one.
        QVERIFY(writeBytes(book.a, BOM + readBytes(book.a)));
        const QByteArray aBefore = readBytes(book.a);
        CSSEditingDialog dialog({ QStringLiteral("a.css") }, QStringLiteral("body {}"),
            book.pageFolder, nullptr, book.root);
        QSignalSpy modified(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        QVERIFY(waitForEditor(dialog));
        if (entry != 0)
            QVERIFY(select(dialog, entry));
        // The mark counts for three bytes only on the linked file; the page's own CSS is written
        // without one.
        const int mark = entry == 0 ? 0 : BOM.size();
        // The comment text is ASCII, so characters equal bytes: 2 + (PAGE_BYTES - mark - 4 +
        // extra) + 2 is PAGE_BYTES - mark + extra, and with the mark the file comes to PAGE_BYTES
        // + extra. For entry 1, extra 0 gives exactly the limit and is accepted; extra 1 is one
        // byte over and is refused.
        const QString text = "/*"
            + QString(int(FileLimits::PAGE_BYTES) - mark - 4 + extra, QLatin1Char('x')) + "*/";
        setEditorText(dialog, text);
        // Optional, because no message is expected at the limit and one is expected a byte past
        // it.
        DialogAnswerer answerer(
            { DialogAnswerer::optional(DialogAnswerer::press(QMessageBox::Ok)) });
        dialog.findChild<QPushButton*>(QStringLiteral("pbSaveAll"))->click();
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seen().size(), extra);
        // The result is 1, accepted, only within the limit. When the save is refused the dialog
        // stays open and its result is still 0.
        QCOMPARE(dialog.result(), extra == 0 ? 1 : 0);
        QCOMPARE(modified.count(), extra == 0 ? 1 : 0);
        // a.css is untouched when the page's own CSS was edited or the save was refused. Otherwise
        // it holds the mark and the text and nothing more, exactly PAGE_BYTES bytes.
        if (entry == 0 || extra != 0) {
            QCOMPARE(readBytes(book.a), aBefore);
        } else {
            QCOMPARE(readBytes(book.a), BOM + text.toUtf8());
            QCOMPARE(readBytes(book.a).size(), FileLimits::PAGE_BYTES);
        }
        if (extra != 0)
            QVERIFY2(answerer.seen().first().contains(FileLimits::sizeText(FileLimits::PAGE_BYTES)),
                qPrintable(answerer.seen().first()));
    }

    void encodingsAreReadAndWrittenBack_data()
    {
        // bytes is the file, shown is the text expected in the editor, and codec is the encoding
        // the appended rule must be written in.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("codec");
        const QString text = QStringLiteral("p::after { content: \"é\"; }\n");
        QTest::newRow("UTF-8 without byte-order mark")
            << text.toUtf8() << text << QByteArray("UTF-8");
        QTest::newRow("UTF-8 with byte-order mark")
            << BOM + text.toUtf8() << text << QByteArray("UTF-8");
        // A two-byte mark followed by the text as UTF-16LE. IgnoreHeader stops the encoder from
        // adding a mark of its own, so the file holds only one.
        QTest::newRow("UTF-16 with byte-order mark") << "\xFF\xFE"
                + QTextEncoder(QTextCodec::codecForName("UTF-16LE"), QTextCodec::IgnoreHeader)
                      .fromUnicode(text) << text << QByteArray("UTF-16LE");
        // Latin-1 bytes that fail as UTF-8, so the file is expected to be read and written as
        // ISO-8859-1.
        QTest::newRow("bytes that are no UTF-8")
            << text.toLatin1() << text << QByteArray("ISO-8859-1");
        // Here the @charset rule picks the encoding, and shown gives the text as it must appear in
        // the editor.
        QTest::newRow("@charset windows-1252")
            << QByteArray("@charset \"windows-1252\";\np::after { content: \"\x80\"; }\n")
            << QStringLiteral("@charset \"windows-1252\";\np::after { content: \"€\"; }\n")
            << QByteArray("windows-1252");
        // CR LF line ends are shown as LF but must stay CR LF in the file.
        QTest::newRow("lines ended by CR LF")
            << QByteArray("p { color: red; }\r\nh1 { color: blue; }\r\n")
            << QStringLiteral("p { color: red; }\nh1 { color: blue; }\n") << QByteArray("UTF-8");
    }

    // A stylesheet is shown as the design view reads it, and saved in the encoding it was
    // read in, its mark and line ends kept: a rule added leaves every other byte as it was.
    // Opened and saved without a change, it is not written.
    void encodingsAreReadAndWrittenBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(QByteArray, codec);
        const Book book = makeBook();
        QVERIFY(writeBytes(book.a, bytes));
        // The first pass opens and saves without a change and must leave the file byte for byte.
        // The second pass appends a rule. Each pass builds a new dialog, so the second pass reads
        // what the first one left.
        for (const bool change : { false, true }) {
            CSSEditingDialog dialog({ QStringLiteral("a.css") }, QStringLiteral("body {}"),
                book.pageFolder, nullptr, book.root);
            QVERIFY(waitForEditor(dialog));
            QVERIFY(select(dialog, 1));
            QCOMPARE(status(dialog), QString());
            // Carriage returns are dropped on both sides, so the check holds whether or not the
            // editor keeps them.
            QCOMPARE(editorText(dialog).remove(QLatin1Char('\r')), shown.remove(QLatin1Char('\r')));
            if (change)
                setEditorText(dialog, editorText(dialog) + QStringLiteral("q { color: navy; }"));
            dialog.findChild<QPushButton*>(QStringLiteral("pbSaveAll"))->click();
            QCOMPARE(dialog.result(), 1);
            if (!change)
                QCOMPARE(readBytes(book.a), bytes);
        }
        // The final file must be the original bytes, mark and line ends included, followed only by
        // the rule encoded in the row's codec. IgnoreHeader keeps a second mark out of that
        // expected value.
        QTextEncoder encoder(QTextCodec::codecForName(codec), QTextCodec::IgnoreHeader);
        QCOMPARE(
            readBytes(book.a), bytes + encoder.fromUnicode(QStringLiteral("q { color: navy; }")));
    }

    // A character typed that the stylesheet's encoding cannot hold: the dialog names it and
    // the encoding, writes nothing, and keeps the text for the author.
    void aCharacterItsEncodingCannotHoldIsNotSaved()
    {
        const Book book = makeBook();
        // The file names ISO-8859-5 in @charset, and the editor must show its bytes as the
        // Cyrillic text checked below.
        const QByteArray before
            = "@charset \"ISO-8859-5\";\np::after { content: \"\xBF\xE0\xD8\"; }\n";
        QVERIFY(writeBytes(book.a, before));
        CSSEditingDialog dialog({ QStringLiteral("a.css") }, QStringLiteral("body {}"),
            book.pageFolder, nullptr, book.root);
        QSignalSpy modified(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(waitForEditor(dialog));
        QVERIFY(select(dialog, 1));
        QVERIFY2(
            editorText(dialog).contains(QStringLiteral("При")), qPrintable(editorText(dialog)));
        // Adds a rule containing é. The message must report it as U+00E9 and as the CSS escape \e9
        // followed by the space that ends the escape.
        const QString typed
            = editorText(dialog) + QStringLiteral("q::after { content: \"café\"; }");
        setEditorText(dialog, typed);
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
        dialog.findChild<QPushButton*>(QStringLiteral("pbSaveAll"))->click();
        QVERIFY(answerer.done());
        const QString told = answerer.seen().first();
        QVERIFY2(told.contains("a.css") && told.contains("ISO-8859-5") && told.contains("U+00E9")
                && told.contains("\\e9 "),
            qPrintable(told));
        // Nothing finishes and nothing is written, and the typed text stays as it was for the
        // author to change.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(readBytes(book.a), before);
        QCOMPARE(editorText(dialog), typed);
    }

    void failedWriteIsReported()
    {
        // SmallDisk gives a separate disk whose write access the test can switch; when it cannot
        // be mounted, the case is skipped.
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs the administrator's rights");
        const QString root = disk.path() + QStringLiteral("/book");
        const QString css = root + QStringLiteral("/a.css");
        QVERIFY(writeBytes(css, "p {}\n"));
        // The page folder and the book's root are the same folder here, so "a.css" is the file
        // just written on the disk.
        CSSEditingDialog dialog(
            { QStringLiteral("a.css") }, QStringLiteral("body {}"), root, nullptr, root);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QVERIFY(waitForEditor(dialog));
        QVERIFY(select(dialog, 1));
        setEditorText(dialog, QStringLiteral("p { color: navy; }"));
        // Made read-only only after the edit, so the dialog reads the file normally but its save
        // fails.
        QVERIFY(disk.setReadOnly(true));
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
        dialog.findChild<QPushButton*>(QStringLiteral("pbSaveAll"))->click();
        QVERIFY(answerer.done());
        // The message names the file that could not be written. The dialog stays open and the file
        // keeps its old bytes.
        QVERIFY(answerer.seen().first().contains(QStringLiteral("a.css")));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(readBytes(css), QByteArray("p {}\n"));
        QVERIFY(disk.setReadOnly(false));
    }
    // As an author does it: Edit CSS on a children's page, a colour changed in one linked
    // stylesheet, Save; the page shows the colour and no other stylesheet changed.
    void editingFromTheDesignView()
    {
        // Keeps the design view's text popup from opening during the test.
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
        // A fresh fixture book in its own folder; one image page is inserted at index 0 and loaded
        // into the view.
        std::unique_ptr<Velbin::KidsBook> book
            = KidsFixture::newBook(freshFolder(m_dir), Velbin::BOOKLAYOUT_SINGLEPAGE, 1920, 1200);
        auto* page
            = qobject_cast<Velbin::KidsBookPage*>(book->insertImagePage(Velbin::KIDS_BOOK, 0));
        QVERIFY(page);
        KidsBookDesignView view;
        view.resize(1200, 900);
        QSignalSpy ready(&view, &DesignView::pageLoaded);
        QVERIFY(view.setPageAndUpdateView(page));
        // pageLoaded may already have fired inside setPageAndUpdateView, so a recorded signal
        // counts as well as one arriving within 15 seconds.
        QVERIFY(ready.count() > 0 || ready.wait(15000));
        // The links the page names, relative to its HTML folder. Each file's bytes are kept to
        // prove that only the edited file changes.
        const QStringList links = view.getAllCSS();
        QVERIFY2(!links.isEmpty(), "the page links no stylesheet");
        const QDir pageFolder = QFileInfo(page->getHTMLPath()).absoluteDir();
        QMap<QString, QByteArray> before;
        for (const QString& link : links)
            before.insert(link, readBytes(pageFolder.absoluteFilePath(link)));

        ready.clear();
        view.showCSSEditingDialog();
        CSSEditingDialog* dialog = nullptr;
        // The dialog is found among the top-level widgets; if several match, the last one wins.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<CSSEditingDialog*>(widget))
                dialog = found;
        }
        QVERIFY(dialog);
        QVERIFY(waitForEditor(*dialog));
        // The last link is edited; the list shows links by their text, so findText gives its
        // entry.
        const QString edited = links.last();
        QVERIFY(select(*dialog, dialog->entryList()->findText(edited)));
        QCOMPARE(status(*dialog), QString());
        // !important makes the new body colour win over any other rule, so the computed colour
        // proves the edited file was applied.
        setEditorText(*dialog,
            editorText(*dialog) + QStringLiteral("\nbody { color: rgb(1, 2, 3) !important; }"));
        // Cleared so that only the reload caused by this save satisfies the wait.
        ready.clear();
        dialog->findChild<QPushButton*>(QStringLiteral("pbSaveAll"))->click();
        QVERIFY(ready.count() > 0 || ready.wait(15000));
        for (const QString& link : links) {
            const QByteArray now = readBytes(pageFolder.absoluteFilePath(link));
            if (link == edited)
                QVERIFY2(now.contains("rgb(1, 2, 3)"), qPrintable(link));
            else
                QCOMPARE(now, before.value(link));
        }
        // Read from the reloaded design frame, not from the dialog.
        QCOMPARE(DesignView::getDesignHtmlFrame(view.getWebView())
                     ->evaluateJavaScript(QStringLiteral("getComputedStyle(document.body).color"))
                     .toString(),
            QStringLiteral("rgb(1, 2, 3)"));
    }

    void theTemplateKeepsWhatTheAuthorDidNotTouch_data()
    {
        QTest::addColumn<QByteArray>("rule");
        // Each names an encoding CSS does not apply to the file: the design view reads it as
        // UTF-8, and so does Edit CSS.
        QTest::newRow("UTF-16 named in a file written a byte a character")
            << QByteArray("@charset \"UTF-16\";\n");
        QTest::newRow("windows-1251 in single quotes") << QByteArray("@charset 'windows-1251';\n");
        QTest::newRow("ISO 8859-5 after two blanks") << QByteArray("@charset  \"ISO-8859-5\";\n");
    }

    // As an author does it: Edit CSS on a children's page, the book's template chosen, one
    // blank typed at its end, Save. The file is what it was with that blank, and the design
    // view still shows the template and its words as they were.
    void theTemplateKeepsWhatTheAuthorDidNotTouch()
    {
        QFETCH(QByteArray, rule);
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
        std::unique_ptr<Velbin::KidsBook> book
            = KidsFixture::newBook(freshFolder(m_dir), Velbin::BOOKLAYOUT_SINGLEPAGE, 1920, 1200);
        auto* page
            = qobject_cast<Velbin::KidsBookPage*>(book->insertImagePage(Velbin::KIDS_BOOK, 0));
        QVERIFY(page);
        // The template path comes from the book. The test rewrites that file as the data row's
        // rule, then the template's own text, then a rule with a Cyrillic font name and a colour
        // that can be read back.
        const QString templatePath = book->getTemplateCSSPath();
        const QString family = QStringLiteral("Привет-Шрифт");
        const QByteArray before = rule + readBytes(templatePath)
            + QStringLiteral(
                "html { font-family: \"%1\", serif; border-top-color: rgb(1, 2, 3); }\n")
                  .arg(family)
                  .toUtf8();
        QVERIFY(writeBytes(templatePath, before));

        KidsBookDesignView view;
        view.resize(1200, 900);
        QSignalSpy ready(&view, &DesignView::pageLoaded);
        QVERIFY(view.setPageAndUpdateView(page));
        QVERIFY(ready.count() > 0 || ready.wait(15000));
        // Reads a computed style of the root element from the current design frame.
        const auto shown = [&view](const QString& property) {
            return DesignView::getDesignHtmlFrame(view.getWebView())
                ->evaluateJavaScript(
                    QStringLiteral("getComputedStyle(document.documentElement).%1").arg(property))
                .toString();
        };
        // The design view applies both properties before any edit, which shows the file is read as
        // UTF-8 despite its @charset.
        QCOMPARE(shown("borderTopColor"), QStringLiteral("rgb(1, 2, 3)"));
        QVERIFY2(shown("fontFamily").contains(family), qPrintable(shown("fontFamily")));

        view.showCSSEditingDialog();
        // QPointer becomes null if the dialog is deleted elsewhere, and the guard then deletes
        // nothing.
        QPointer<CSSEditingDialog> dialog;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<CSSEditingDialog*>(widget))
                dialog = found;
        }
        QVERIFY(dialog);
        // A dialog left open by a failure here is no other test's.
        const auto closeDialog = qScopeGuard([&dialog] { delete dialog; });
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(waitForEditor(*dialog));
        int entry = -1;
        // Finds the template by comparing file info with the template path; the last match wins.
        for (int i = 0; i < dialog->entryList()->count(); ++i) {
            if (QFileInfo(dialog->getCSSData(i).path()) == QFileInfo(templatePath))
                entry = i;
        }
        // The entry must be above 0, since 0 is the page's own CSS.
        QVERIFY2(entry > 0, "the template is not listed");
        QVERIFY(select(*dialog, entry));
        // The editor shows the whole file decoded as UTF-8, @charset rule included.
        QCOMPARE(editorText(*dialog), QString::fromUtf8(before));
        QWidget* editor = dialog->editorView();
        // Real input: a click near the top focuses the editor, Ctrl+End goes to the end, and Space
        // types one blank.
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() / 2, 20));
        QTRY_VERIFY(evaluate(*dialog, "WQCSSEdit.editor.hasFocus()").toBool());
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Space);
        QTRY_COMPARE(editorText(*dialog), QString::fromUtf8(before + ' '));
        ready.clear();
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(QStringLiteral("pbSaveAll")), Qt::LeftButton);
        QVERIFY(ready.count() > 0 || ready.wait(15000));
        // The file must be its old bytes plus that one blank, and both styles must still show
        // after the reload.
        QCOMPARE(readBytes(templatePath), before + ' ');
        QCOMPARE(shown("borderTopColor"), QStringLiteral("rgb(1, 2, 3)"));
        QVERIFY2(shown("fontFamily").contains(family), qPrintable(shown("fontFamily")));
    }

    // A styled word whose rule Edit CSS changes: the properties dock shows no stale value.
    void propertiesAfterAnEditedRule()
    {
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
        std::unique_ptr<Velbin::KidsBook> book
            = KidsFixture::newBook(freshFolder(m_dir), Velbin::BOOKLAYOUT_SINGLEPAGE, 1920, 1200);
        auto* page
            = qobject_cast<Velbin::KidsBookPage*>(book->insertImagePage(Velbin::KIDS_BOOK, 0));
        QVERIFY(page);
        KidsBookDesignView view;
        view.resize(1200, 900);
        PropertiesDock* dock = view.getPropertiesDock();
        QSignalSpy ready(&view, &DesignView::pageLoaded);
        QVERIFY(view.setPageAndUpdateView(page));
        QVERIFY(ready.count() > 0 || ready.wait(15000));
        // The design frame is made anew by every load.
        auto run = [&view](const QString& script) {
            DesignView::getDesignHtmlFrame(view.getWebView())->evaluateJavaScript(script);
        };
        // Puts a collapsed caret one character into the span's text; childNodes[1] is the span
        // that follows the text "one ".
        auto caretInWord = [&] {
            run(QStringLiteral(
                "var word = document.getElementById('mrvk-wq-txt-1').childNodes[1];"
                "var r = document.createRange(); r.setStart(word.firstChild, 1); r.collapse(true);"
                "var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);"));
        };
        // Value column of the "color" row under the dock's styles item, or an empty string when
        // there is no such row.
        auto shownColor = [&] {
            QTreeWidgetItem* styles = dock->tree()->stylesItem();
            for (int i = 0; styles && i < styles->childCount(); ++i)
                if (styles->child(i)->text(0) == QLatin1String("color"))
                    return styles->child(i)->text(1);
            return QString();
        };
        // Adds a text box and fills it with a word whose inline style is red, the value the dock
        // must show first.
        run(QStringLiteral(
            "WQKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 500, 200, true);"
            "var text = document.getElementById('mrvk-wq-txt-1');"
            "text.innerHTML = 'one <span style=\"color: rgb(255, 0, 0)\">two</span> three';"));
        caretInWord();
        QTRY_COMPARE(shownColor(), QStringLiteral("rgb(255, 0, 0)"));
        // Saved first, so the dirty flag after the CSS edit can come only from that edit.
        QVERIFY(book->save());
        QVERIFY(!book->isBookDirty());

        view.showCSSEditingDialog();
        CSSEditingDialog* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<CSSEditingDialog*>(widget))
                dialog = found;
        }
        QVERIFY(dialog);
        QVERIFY(waitForEditor(*dialog));
        // The first entry, the page's own CSS, holds the word's red rule, and the test swaps it
        // for blue.
        const QString css = editorText(*dialog);
        QVERIFY2(css.contains(QStringLiteral("rgb(255, 0, 0)")), qPrintable(css));
        setEditorText(*dialog,
            QString(css).replace(
                QStringLiteral("rgb(255, 0, 0)"), QStringLiteral("rgb(0, 0, 255)")));
        ready.clear();
        dialog->findChild<QPushButton*>(QStringLiteral("pbSaveAll"))->click();
        QVERIFY(ready.count() > 0 || ready.wait(15000));
        // The page's created stylesheet now holds blue, and the book is dirty again.
        QVERIFY(page->getCreatedStyleSheet().contains(QStringLiteral("rgb(0, 0, 255)")));
        QVERIFY(book->isBookDirty());
        // Right after the reload the dock shows no colour rather than the old red; placing the
        // caret again brings up the new value.
        QCOMPARE(shownColor(), QString());
        caretInWord();
        QTRY_COMPARE(shownColor(), QStringLiteral("rgb(0, 0, 255)"));
    }
};

// The class uses Q_OBJECT and is declared in this .cpp, so its meta-object code comes from the
// tst_cssediting.moc file included after it.
STORIOLA_TEST(CSSEditingDialogTest)
#include "tst_cssediting.moc"
