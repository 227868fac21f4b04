/*
 * Tests of the font manager dock and of the stylesheet edits it uses. StyleSheetFontEditsTest
 * calls the static edits directly on CSS strings: renaming a family in font-family and font
 * declarations, and listing and removing @font-face rules. FontManagerTest builds a fresh two-page
 * fixture book for each case, with two font files in the book's fonts folder and manifest, and
 * writes the stylesheets and pages by hand. It then drives the dock through its refresh and apply
 * actions and the replacement box of a family. Results are read back from disk and compared as
 * bytes or text, and message boxes are answered through DialogAnswerer.
 */
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "package/FixedLayoutBookOPFValidator.h"
#include "package/OPFDocument.h"
#include "panels/FontManagerDockWidget.h"
#include "panels/StyleSheetFontEdits.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace Velbin;

namespace {

// System copy of DejaVu Sans; init skips every FontManagerTest case when it is absent, so these
// cases need it installed.
const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Creates the parent folders first, so a stylesheet or font can go into a folder the fixture has
// not made; a short write counts as failure.
bool putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty bytes instead of failing the test here.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Column 0 of each top-level row in tree order; the tests compare the list with the families they
// expect, order included.
QStringList rows(const QTreeWidget* tree)
{
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names << tree->topLevelItem(i)->text(0);
    return names;
}

} // namespace

class StyleSheetFontEditsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives source CSS, the family to rename to Georgia and the exact result. Only a
    // whole family name changes: an unquoted one becomes "Georgia" in double quotes and a quoted
    // one keeps its own quotes. A family that is only part of a longer name, such as Sans in
    // DejaVu Sans, quoted or not, is left as it was.
    void rename_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");
        QTest::newRow("listed item") << "p { font-family: DejaVu Sans, Sans, serif; }"
                                     << "Sans"
                                     << "p { font-family: DejaVu Sans, \"Georgia\", serif; }";
        QTest::newRow("quoted") << "p { font-family: 'Sans'; }"
                                << "Sans"
                                << "p { font-family: 'Georgia'; }";
        QTest::newRow("part of a name is left") << "p { font-family: \"DejaVu Sans\"; }"
                                                << "Sans"
                                                << "p { font-family: \"DejaVu Sans\"; }";
        QTest::newRow("shorthand") << "p { font: italic 12px/1.5 Sans, serif }"
                                   << "Sans"
                                   << "p { font: italic 12px/1.5 \"Georgia\", serif }";
        QTest::newRow("shorthand, longer name") << "p { font: 12px DejaVu Sans }"
                                                << "Sans"
                                                << "p { font: 12px DejaVu Sans }";
        // Two unquoted words form one family name and are replaced together.
        QTest::newRow("multi-word name") << "p{font-family:Body Font}"
                                         << "Body Font"
                                         << "p{font-family:\"Georgia\"}";
    }
    void rename()
    {
        QFETCH(QString, css);
        QFETCH(QString, family);
        QFETCH(QString, expected);
        QCOMPARE(StyleSheetFontEdits::renameFamily(css, family, "Georgia"), expected);
    }

    // fontFaceFamilies gives the names without their quotes in source order. removeFontFaces then
    // drops only the rule of the named family and keeps the newline after it, so the result starts
    // with that newline.
    void fontFacesOfOneFamilyGo()
    {
        const QString css = "@font-face { font-family: \"Sans\"; src: url(a.ttf); }\n"
                            "@font-face { font-family: 'DejaVu Sans'; src: url(b.ttf); }\n"
                            "p { color: red }";
        QCOMPARE(
            StyleSheetFontEdits::fontFaceFamilies(css), (QStringList { "Sans", "DejaVu Sans" }));
        QCOMPARE(StyleSheetFontEdits::removeFontFaces(css, "Sans"),
            QStringLiteral("\n@font-face { font-family: 'DejaVu Sans'; src: url(b.ttf); }\n"
                           "p { color: red }"));
    }
};

// A two-page book whose pages link two stylesheets of the book and embed DejaVu Sans.
class FontManagerTest : public QObject
{
    Q_OBJECT

private slots:
    // Every case starts from a fresh temporary folder, book and dock, so files written by one case
    // never reach another.
    void init()
    {
        if (!QFile::exists(QString::fromLatin1(DEJAVU)))
            QSKIP("DejaVu Sans is not installed");
        m_dir.reset(new QTemporaryDir());
        m_book.reset(new BookFixture::TestBook(
            m_dir->path() + QStringLiteral("/book"), BookFixture::metadata(KIDS_BOOK)));
        for (const char* title : { "p1", "p2" }) {
            auto* page = new BookFixture::TestPage(QString::fromLatin1(title), m_book.get());
            m_book->appendPage(page);
        }
        m_fonts = m_book->getFontsFolder();
        QVERIFY(QFile::copy(QString::fromLatin1(DEJAVU), m_fonts + "/DejaVuSans.ttf"));
        // Other.ttf gets the same bytes as DejaVuSans.ttf. Both files are then real fonts, and the
        // stylesheets can tell them apart only by file name.
        QVERIFY(putFile(m_fonts + "/Other.ttf", fileBytes(QString::fromLatin1(DEJAVU))));
        QVERIFY(m_book->save());
        // The two fonts are put in the manifest after the save, and addManifestItem saves the
        // package document itself.
        addManifestItem("f1", "DejaVuSans.ttf");
        addManifestItem("f2", "Other.ttf");
        // The dock is made only once the book's files exist; each case refreshes it itself.
        m_dock.reset(new FontManagerDockWidget());
        m_dock->setContextBook(m_book.get());
    }
    // The dock goes first, while the book it points at still exists; the temporary folder stays
    // until the next init replaces it.
    void cleanup()
    {
        m_dock.reset();
        m_book.reset();
    }

    // A stylesheet with no @font-face gives no rows. The package file is then deleted, so its
    // return shows that apply still writes the package and reports one load when there is nothing
    // to replace.
    void noFontFacesGiveNoRows()
    {
        writeStyleSheet("a.css", "p { color: red; }");
        writePages({ "a.css" }, { "a.css" });
        refresh();
        QCOMPARE(m_dock->tree()->topLevelItemCount(), 0);
        QVERIFY(QFile::remove(m_book->getOPFFilePath()));
        QSignalSpy loaded(m_dock.get(), &FontManagerDockWidget::fontManagerLoaded);
        m_dock->applyAction()->trigger();
        QCOMPARE(loaded.count(), 1);
        QVERIFY(QFile::exists(m_book->getOPFFilePath()));
    }

    // Body Font has a face in a.css and another in b.css but is one row. Replacing it removes both
    // faces and every use, renames the font shorthand in b.css and keeps the Sans face on
    // Other.ttf. DejaVuSans.ttf leaves the package, while Other.ttf stays.
    void oneFamilyInTwoStyleSheetsIsOneRowAndGoesWhole()
    {
        writeTwoStyleSheets();
        refresh();
        QCOMPARE(rows(m_dock->tree()), (QStringList { "Sans", "Body Font" }));
        QVERIFY(m_dock->fonts().contains(m_fonts + "/DejaVuSans.ttf"));
        QCOMPARE(m_dock->replacementBox("Body Font")->count(), 4);

        m_dock->replacementBox("Body Font")->setCurrentText("Georgia");
        m_dock->applyAction()->trigger();
        const QString a = QString::fromUtf8(fileBytes(styleSheet("a.css")));
        const QString b = QString::fromUtf8(fileBytes(styleSheet("b.css")));
        QVERIFY2(!a.contains("@font-face") && !a.contains("Body Font"), qPrintable(a));
        QVERIFY2(a.contains("p { font-family: \"Georgia\", serif; }"), qPrintable(a));
        QVERIFY2(b.contains("div { font: 12px \"Georgia\"; }"), qPrintable(b));
        QVERIFY2(b.contains("font-family: Sans; src: url(../fonts/Other.ttf)"), qPrintable(b));
        const QString opf = QString::fromUtf8(fileBytes(m_book->getOPFFilePath()));
        QVERIFY(!opf.contains("DejaVuSans.ttf"));
        QVERIFY(opf.contains("Other.ttf"));
    }

    // A replacement that cannot reach one stylesheet changes no stylesheet and not the
    // package: the book never names a font in one place that another no longer has.
    void aChangeThatCannotBeWrittenWholeChangesNothing()
    {
        writeTwoStyleSheets();
        refresh();
        // Only the owner may read b.css, so writing it fails while a.css and the package could
        // still be written; all three are compared byte for byte afterwards.
        QVERIFY(QFile::setPermissions(styleSheet("b.css"), QFile::ReadOwner));
        const QByteArray a = fileBytes(styleSheet("a.css"));
        const QByteArray b = fileBytes(styleSheet("b.css"));
        const QByteArray opf = fileBytes(m_book->getOPFFilePath());
        QSignalSpy told(m_dock.get(), &FontManagerDockWidget::consoleMessage);

        m_dock->replacementBox("Body Font")->setCurrentText("Georgia");
        m_dock->applyAction()->trigger();
        QCOMPARE(fileBytes(styleSheet("a.css")), a);
        QCOMPARE(fileBytes(styleSheet("b.css")), b);
        QCOMPARE(fileBytes(m_book->getOPFFilePath()), opf);
        // Exactly one console message, and it names the stylesheet that could not be written.
        QCOMPARE(told.count(), 1);
        QVERIFY(told.at(0).at(0).toString().contains("b.css"));
    }

    // Replacing Sans renames only the listed Sans in the span rule, not the Sans inside DejaVu
    // Sans, and leaves the Body Font faces. With the Sans face gone, Other.ttf leaves both b.css
    // and the package, while DejaVuSans.ttf stays.
    void aFamilyInsideAnotherNameLeavesItAlone()
    {
        writeTwoStyleSheets();
        refresh();
        m_dock->replacementBox("Sans")->setCurrentText("Lucida");
        m_dock->applyAction()->trigger();
        const QString b = QString::fromUtf8(fileBytes(styleSheet("b.css")));
        QVERIFY2(b.contains("span { font-family: DejaVu Sans, \"Lucida\"; }"), qPrintable(b));
        QVERIFY2(b.contains("font-family: 'Body Font'"), qPrintable(b));
        QVERIFY2(!b.contains("Other.ttf"), qPrintable(b));
        const QString opf = QString::fromUtf8(fileBytes(m_book->getOPFFilePath()));
        QVERIFY(opf.contains("DejaVuSans.ttf"));
        QVERIFY(!opf.contains("Other.ttf"));
    }

    // The page's script would write a link to evil.css. Only a.css being tracked, and no Evil row,
    // show the pages are read as markup without their scripts running.
    void pageScriptsNeverRun()
    {
        writeStyleSheet("a.css", "p { color: red; }");
        writeStyleSheet("evil.css", "@font-face { font-family: Evil; src: url(x.ttf); }");
        writePages({ "a.css" }, { "a.css" },
            "<script>document.write('<link rel=\"stylesheet\" href=\"evil.css\"/>');</script>");
        refresh();
        QCOMPARE(m_dock->trackedStyleSheets(), QStringList { styleSheet("a.css") });
        QCOMPARE(m_dock->tree()->topLevelItemCount(), 0);
    }

    // A stylesheet outside the book is not read (its families not listed) and not written, a
    // missing one is told, and a malformed font is no family of any stylesheet.
    void badInput()
    {
        // Stylesheet in the temporary folder above the book, linked from the first page through
        // ../../; apply must leave its bytes unchanged.
        const QString outside = m_dir->path() + "/outside.css";
        const QByteArray outsideText
            = "@font-face { font-family: Broken; src: url(book/fonts/broken.ttf); }\n"
              "p { font-family: Broken; }";
        QVERIFY(putFile(outside, outsideText));
        // broken.ttf holds text, not font data, yet Own, whose face points at it, is still
        // expected as a row.
        QVERIFY(putFile(m_fonts + "/broken.ttf", "not a font at all"));
        writeStyleSheet("a.css",
            "@font-face { font-family: Own; src: url(../fonts/broken.ttf); }\n"
            "p { font-family: Own; }");
        QSignalSpy console(m_dock.get(), &FontManagerDockWidget::consoleMessage);
        // The first page links the outside stylesheet and a missing one, the second page the
        // missing one again and a.css, so a.css is the only linked stylesheet that is in the book
        // and present.
        writePages({ "../../outside.css", "missing.css" }, { "missing.css", "a.css" });
        // The outside stylesheet is refused in one message box; it and the missing one are both
        // also told on the console.
        refreshTold({ "outside.css", "lies outside the book folder" });
        QCOMPARE(rows(m_dock->tree()), QStringList { "Own" });
        QVERIFY(said(console, "missing.css"));
        QVERIFY(said(console, "outside.css"));

        m_dock->replacementBox("Own")->setCurrentText("Georgia");
        m_dock->applyAction()->trigger();
        // Apply leaves the outside file as it was and writes the replacement into a.css.
        QCOMPARE(fileBytes(outside), outsideText);
        QVERIFY(QString::fromUtf8(fileBytes(styleSheet("a.css"))).contains("\"Georgia\""));
    }

    // A stylesheet the program does not read (here the book's font stylesheet, larger than a
    // stylesheet may be) is neither listed nor written: the author is told why, and the file
    // stays byte for byte as it was while the other stylesheets change.
    void anUnreadStyleSheetStaysAsItIs()
    {
        writeTwoStyleSheets();
        const QString fonts = m_book->getFontCSSPath();
        QByteArray large = "@font-face { font-family: Big; src: url(../fonts/DejaVuSans.ttf); }\n"
                           "p { font-family: Big, \"Body Font\"; }\n/*";
        // 300 << 10 is 307,200 bytes of x, kept inside a CSS comment so that the rules before it
        // stay valid CSS.
        large += QByteArray(300 << 10, 'x') + "*/\n";
        QVERIFY(putFile(fonts, large));
        QSignalSpy console(m_dock.get(), &FontManagerDockWidget::consoleMessage);
        // Refresh tells in one message box that the file is too large, and its family Big is not
        // listed.
        refreshTold({ QFileInfo(fonts).fileName(), "is not read: it is too large" });
        QCOMPARE(rows(m_dock->tree()), (QStringList { "Sans", "Body Font" }));
        QVERIFY(said(console, QFileInfo(fonts).fileName()));

        m_dock->replacementBox("Body Font")->setCurrentText("Georgia");
        m_dock->applyAction()->trigger();
        // The unread file names Body Font too, yet it stays byte for byte while a.css changes.
        QCOMPARE(fileBytes(fonts), large);
        QVERIFY(QString::fromUtf8(fileBytes(styleSheet("a.css"))).contains("\"Georgia\""));
    }

    // The changed stylesheet ends exactly at the limit, or one byte past it.
    void aChangeIsMeasuredAsWritten_data()
    {
        QTest::addColumn<int>("extra");
        QTest::newRow("changed to the limit") << 0;
        QTest::newRow("changed a byte past it") << 1;
    }

    // A stylesheet that a replacement would make larger than the program reads is not
    // written, nor anything else of the change: why is told, and every file stays as it was.
    void aChangeIsMeasuredAsWritten()
    {
        QFETCH(int, extra);
        QString css = "@font-face { font-family: Q; src: url(../fonts/DejaVuSans.ttf); }\n";
        for (int rule = 0; rule < 20; ++rule)
            css += QStringLiteral(".r%1 { font-family: Q; }\n").arg(rule);
        // The text that apply would write is built first with the same edits, so the padding can
        // be sized against the changed text, not the original.
        const QString changed = StyleSheetFontEdits::renameFamily(
            StyleSheetFontEdits::removeFontFaces(css, "Q"), "Q", "Georgia");
        const int padding = int(FileLimits::PAGE_BYTES) - changed.size() + extra - 4;
        css += "/*" + QString(padding, QLatin1Char('x')) + "*/";
        QVERIFY(css.size() < FileLimits::PAGE_BYTES);
        writeStyleSheet("a.css", css.toUtf8());
        writePages({ "a.css" }, { "a.css" });
        const QByteArray opf = fileBytes(m_book->getOPFFilePath());
        refresh();
        m_dock->replacementBox("Q")->setCurrentText("Georgia");
        // The OK press is optional: at the limit no box may come, past it exactly one must, and
        // seen() checks which.
        DialogAnswerer answers(
            { DialogAnswerer::optional(DialogAnswerer::press(QMessageBox::Ok)) });
        m_dock->applyAction()->trigger();
        QVERIFY(answers.done());
        const QByteArray after = fileBytes(styleSheet("a.css"));
        if (extra == 0) {
            QCOMPARE(answers.seen(), QStringList());
            // At exactly the limit the change is written whole; the file starts where the removed
            // rule was.
            QCOMPARE(after.size(), FileLimits::PAGE_BYTES);
            QVERIFY(after.startsWith(".r0") || after.startsWith("\n"));
        } else {
            QCOMPARE(answers.seen().size(), 1);
            // Past the limit the message names the limit, and neither the stylesheet nor the
            // package changes.
            QVERIFY2(answers.seen().first().contains(FileLimits::sizeText(FileLimits::PAGE_BYTES)),
                qPrintable(answers.seen().first()));
            QCOMPARE(after, css.toUtf8());
            QCOMPARE(fileBytes(m_book->getOPFFilePath()), opf);
        }
    }

    // The rows are ISO 8859-5 named by an @charset rule, UTF-16LE known only by its byte-order
    // mark, Latin-1 bytes with no rule that are not valid UTF-8, and Latin-1 bytes under a rule
    // that names UTF-8.
    void aReplacementKeepsTheEncoding_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("words");
        const QString cyrillic = QStringLiteral("Привет");
        QTest::newRow("ISO 8859-5, as its rule says")
            << QByteArray("ISO-8859-5") << QByteArray() << "@charset \"ISO-8859-5\";\n"
            << cyrillic;
        QTest::newRow("UTF-16 with its mark")
            << QByteArray("UTF-16LE") << QByteArray("\xFF\xFE") << QString() << cyrillic;
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray("ISO-8859-1") << QByteArray() << QString() << QStringLiteral("café");
        // Not written back: bytes of it that its encoding does not read would change.
        QTest::newRow("bytes that are no text in the encoding its rule names") << QByteArray(
            "ISO-8859-1") << QByteArray() << "@charset \"UTF-8\";\n" << QStringLiteral("café");
    }

    // A replacement writes the stylesheet in the encoding it was read in: its words stay as
    // they were, byte for byte. One whose bytes are not all text in its encoding is not
    // written, and the author is told why.
    void aReplacementKeepsTheEncoding()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QByteArray, mark);
        QFETCH(QString, rule);
        QFETCH(QString, words);
        const QString css = rule
            + "@font-face { font-family: Q; src: url(../fonts/DejaVuSans.ttf); }\n"
              "p::after { content: \""
            + words + "\"; font-family: Q, serif; }\n";
        // IgnoreHeader keeps the encoder from adding a mark of its own, so the only mark is the
        // one taken from the row. The same encoder later builds the expected bytes.
        QTextEncoder encoder(QTextCodec::codecForName(codec), QTextCodec::IgnoreHeader);
        const QByteArray before = mark + encoder.fromUnicode(css);
        writeStyleSheet("a.css", before);
        writePages({ "a.css" }, { "a.css" });
        refresh();
        QCOMPARE(rows(m_dock->tree()), QStringList { "Q" });
        m_dock->replacementBox("Q")->setCurrentText("Georgia");
        // Only the last row's rule names UTF-8, and its Latin-1 é is no UTF-8 text, so that row
        // alone is refused.
        const bool written = !rule.contains("UTF-8");
        DialogAnswerer answers(
            { DialogAnswerer::optional(DialogAnswerer::press(QMessageBox::Ok)) });
        m_dock->applyAction()->trigger();
        QVERIFY(answers.done());
        if (written) {
            QCOMPARE(answers.seen(), QStringList());
            const QString changed = StyleSheetFontEdits::renameFamily(
                StyleSheetFontEdits::removeFontFaces(css, "Q"), "Q", "Georgia");
            // The written file is the edited text, encoded as it was read, with the same mark in
            // front.
            QCOMPARE(fileBytes(styleSheet("a.css")), mark + encoder.fromUnicode(changed));
        } else {
            QCOMPARE(answers.seen().size(), 1);
            QVERIFY2(answers.seen().first().contains("a.css")
                    && answers.seen().first().contains("no text in UTF-8"),
                qPrintable(answers.seen().first()));
            QCOMPARE(fileBytes(styleSheet("a.css")), before);
        }
    }

    // The refresh waits for nothing: a page it cannot read is told and passed over, and what
    // the others ask for is listed at once.
    void anUnreadablePageIsReportedAndPassed()
    {
        // Both pages link a.css, and the first page's file is then removed, so only the second
        // page brings the stylesheet in.
        writeStyleSheet("a.css", "@font-face { font-family: A; src: url(x.ttf); }");
        writePages({ "a.css" }, { "a.css" });
        const QString gone = m_book->getPage(0)->getHTMLPath();
        QVERIFY(QFile::remove(gone));
        QSignalSpy console(m_dock.get(), &FontManagerDockWidget::consoleMessage);
        QList<int> levels;
        // A zero-delay timer records the event-loop depth when it fires. A refresh that waited in
        // a nested loop would run it at level 1 or more; level 0 shows that no nested loop ran.
        QTimer::singleShot(0, this, [&levels] { levels << QThread::currentThread()->loopLevel(); });
        refresh();
        // The row is there as soon as refresh returns, and the missing page is told once, by file
        // name.
        QCOMPARE(rows(m_dock->tree()), QStringList { "A" });
        QCOMPARE(console.count(), 1);
        QVERIFY(console.first().first().toString().contains(QFileInfo(gone).fileName()));
        QTRY_COMPARE(levels, QList<int> { 0 });
    }

    // A children's book as the wizard makes it, with DejaVu Sans added as its reader adds a font.
    void aChildrensBookKeepsOpening()
    {
        // The book comes from BookFactory, as a new children's book, instead of the fixture;
        // DejaVu Sans is embedded with addEmbeddedFont.
        const QString folder = m_dir->path() + "/kids";
        {
            std::unique_ptr<FixedLayoutBook> book(
                BookFactory::getInstance()->createBook(BookFixture::metadata(KIDS_BOOK), folder));
            QVERIFY(book);
            book->addEmbeddedFont(QString::fromLatin1(DEJAVU));
            QVERIFY(book->save());
            FontManagerDockWidget dock;
            dock.setContextBook(book.get());
            QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
            dock.refreshAction()->trigger();
            QCOMPARE(loaded.count(), 1);
            // After embedding, the family is listed as DejaVuSans, without a space.
            QCOMPARE(rows(dock.tree()), QStringList { "DejaVuSans" });
            dock.replacementBox("DejaVuSans")->setCurrentText("Georgia");
            dock.applyAction()->trigger();
            QVERIFY(book->save());
            // After the replacement and a save, the font stylesheet has no @font-face and the
            // package no longer names the font file.
            QVERIFY(!QString::fromUtf8(fileBytes(book->getFontCSSPath())).contains("@font-face"));
            QVERIFY(
                !QString::fromUtf8(fileBytes(book->getOPFFilePath())).contains("DejaVuSans.ttf"));
        }
        // The inner scope has ended the dock and the book, so the package is validated and
        // reopened from the files on disk alone.
        const QString opf = QDir(folder).filePath("content.opf");
        QVERIFY(QFile::exists(opf));
        FixedLayoutBookOPFValidator validator(opf);
        QVERIFY2(validator.validate(), qPrintable(validator.error()));
        std::unique_ptr<FixedLayoutBook> reopened(BookFactory::getInstance()->getBook(opf));
        QVERIFY(reopened);
    }

private:
    // A refresh that tells, in a message box, why a stylesheet is not read.
    void refreshTold(const QStringList& texts)
    {
        // Exactly one box is expected and is answered with OK; each given text must be in that
        // first box.
        DialogAnswerer answers({ DialogAnswerer::press(QMessageBox::Ok) });
        refresh();
        QVERIFY(answers.done());
        for (const QString& text : texts)
            QVERIFY2(answers.seen().first().contains(text), qPrintable(answers.seen().first()));
    }
    // True when the first argument of any console message contains the text.
    static bool said(const QSignalSpy& console, const QString& text)
    {
        for (const QList<QVariant>& line : console)
            if (line.first().toString().contains(text))
                return true;
        return false;
    }
    // The load signal is counted right after trigger, so the refresh must finish within the call
    // and report exactly once.
    void refresh()
    {
        QSignalSpy loaded(m_dock.get(), &FontManagerDockWidget::fontManagerLoaded);
        m_dock->refreshAction()->trigger();
        QCOMPARE(loaded.count(), 1);
    }
    // Absolute path of a stylesheet in the book's html folder, the form that trackedStyleSheets is
    // compared with.
    QString styleSheet(const QString& name) const
    {
        return QFileInfo(m_book->getHtmlFolder() + "/" + name).absoluteFilePath();
    }
    void writeStyleSheet(const QString& name, const QByteArray& text)
    {
        QVERIFY(putFile(styleSheet(name), text));
    }
    // a.css has one Body Font face. b.css has another Body Font face with other quotes, a Sans
    // face on Other.ttf, a font shorthand, and a span that lists Sans after DejaVu Sans. The first
    // page links a.css only, the second both.
    void writeTwoStyleSheets()
    {
        writeStyleSheet("a.css",
            "@font-face { font-family: \"Body Font\"; src: url(../fonts/DejaVuSans.ttf); }\n"
            "p { font-family: \"Body Font\", serif; }\n");
        writeStyleSheet("b.css",
            "@font-face { font-family: 'Body Font'; src: url(../fonts/DejaVuSans.ttf); }\n"
            "@font-face { font-family: Sans; src: url(../fonts/Other.ttf); }\n"
            "div { font: 12px \"Body Font\"; }\n"
            "span { font-family: DejaVu Sans, Sans; }\n");
        writePages({ "a.css" }, { "a.css", "b.css" });
    }
    // Rewrites both pages, each linking its list of stylesheets in order; extra goes into the body
    // ahead of the text and is used here for a script.
    void writePages(
        const QStringList& first, const QStringList& second, const QString& extra = QString())
    {
        const QList<QStringList> links { first, second };
        for (int i = 0; i < 2; ++i) {
            QString head;
            for (const QString& href : links[i])
                head += QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"/>")
                            .arg(href);
            QVERIFY(putFile(m_book->getPage(unsigned(i))->getHTMLPath(),
                QStringLiteral("<html><head><title>p</title>%1</head><body>%2<p>Text</p><div>x"
                               "</div></body></html>")
                    .arg(head, extra)
                    .toUtf8()));
        }
    }
    void addManifestItem(const QString& id, const QString& fontName)
    {
        OPFDocument* opf = m_book->getOpfDocument();
        QDomElement manifest = opf->elementsByTagName("manifest").item(0).toElement();
        QDomElement item = opf->createElement("item");
        item.setAttribute("id", id);
        // The href is relative to the package file's folder, which is where manifest hrefs are
        // resolved from.
        item.setAttribute("href",
            QFileInfo(m_book->getOPFFilePath())
                .absoluteDir()
                .relativeFilePath(m_fonts + "/" + fontName));
        item.setAttribute("media-type", "application/x-font-ttf");
        manifest.appendChild(item);
        QVERIFY(opf->save());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookFixture::TestBook> m_book;
    std::unique_ptr<FontManagerDockWidget> m_dock;
    QString m_fonts;
};

STORIOLA_TEST(StyleSheetFontEditsTest)
STORIOLA_TEST(FontManagerTest)

#include "tst_fontmanager.moc"
