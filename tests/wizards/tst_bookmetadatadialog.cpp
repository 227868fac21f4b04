/*
 * Drives the book metadata dialog as an author would and checks the metadata it hands back on OK.
 * Each test builds a comic book with comicBook in a ComicWizardFixture folder, passes it to
 * setBookMetadata, changes fields either directly or by simulated clicks and keys, then accepts
 * and reads getBookMetadata. Tests that click or type first show the dialog, wait for it to be
 * active, and click the tab at index 1 so the metadata page's fields are visible. The one test
 * that opens a file dialog answers it with a DialogAnswerer, so no run waits on a person.
 */
#include "ComicWizardFixture.h"
#include "WizardFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"

#include "foundation/InterfaceLanguage.h"
#include "foundation/WQSettings.h"
#include "wizards/BookMetadataDialog.h"
#include "wizards/MetaDataPage.h"
#include "wizards/PanelSelectionPage.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTestEventList>

using namespace Velbin;
using Velbin::Settings::WQSettings;

// Each private slot is a test; a slot ending in _data fills the rows that its namesake then runs
// once per row.
class BookMetadataDialogTest : public QObject
{
    Q_OBJECT

    // A comic book in the fixture's folder "book" whose cover is "cover.jpg" there.
    BookMetadata comicBook(ComicWizardFixture& files)
    {
        // coverCopied and tocCopied start true, so a test can see the dialog clear coverCopied
        // when another cover file is chosen.
        BookMetadata metadata;
        metadata.bookType = COMIC_BOOK;
        metadata.title = QStringLiteral("Harbour");
        metadata.author = QStringLiteral("Ana");
        metadata.language = QStringLiteral("en");
        metadata.folderPath = files.path(QStringLiteral("book"));
        // The cover file must exist under the book folder; the cover names it relative to that
        // folder, and the dialog's field shows the full path.
        files.writeFile(QStringLiteral("book/cover.jpg"));
        metadata.cover = CoverImage(QStringLiteral("cover-id"), QStringLiteral("cover.jpg"));
        metadata.coverCopied = true;
        metadata.tocCopied = true;
        return metadata;
    }

    // Needs no shown dialog: it finds the button box named buttonBox and reads whether its OK
    // button is enabled.
    static bool okEnabled(BookMetadataDialog& dialog)
    {
        auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        return box->button(QDialogButtonBox::Ok)->isEnabled();
    }

private slots:
    void languageIsKeptOnOk_data()
    {
        // One code among the dialog's languages and one outside them; both must leave OK enabled
        // and come back unchanged.
        QTest::addColumn<QString>("language");
        QTest::newRow("in the list") << "ja";
        QTest::newRow("not in the list") << "tlh";
    }

    void languageIsKeptOnOk()
    {
        QFETCH(QString, language);
        ComicWizardFixture files;
        BookMetadata metadata = comicBook(files);
        metadata.language = language;
        BookMetadataDialog dialog;
        dialog.setBookMetadata(metadata);
        QVERIFY(okEnabled(dialog));
        // accept() is called without showing the dialog, so the result is built from the fields
        // exactly as setBookMetadata filled them.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getBookMetadata().language, language);
        QCOMPARE(int(dialog.getBookMetadata().bookType), int(COMIC_BOOK));
    }

    // The author types into a field that holds a text longer than a line of the interface
    // shows: the book takes what she leaves in it, and every other field's text whole.
    void editsReachTheWholeText_data() { WizardFixture::addLongTextEdits(); }

    void editsReachTheWholeText()
    {
        QFETCH(int, field);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, stored);
        // Index 0, 1 and 2 are title, author and publisher, the same order as the row's field
        // column, names[] and after.
        const QStringList texts = WizardFixture::longTexts();
        ComicWizardFixture files;
        BookMetadata metadata = comicBook(files);
        metadata.title = texts.at(0);
        metadata.author = texts.at(1);
        metadata.publisher = texts.at(2);
        BookMetadataDialog dialog;
        dialog.setBookMetadata(metadata);
        // The dialog must be shown and active before the mouse clicks and simulated keys can reach
        // its widgets.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTabBar* tabs = dialog.findChild<QTabWidget*>()->tabBar();
        // The metadata page sits on the tab at index 1; the next line checks that the click
        // brought it forward.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        QVERIFY(dialog.metaDataPage()->isVisible());
        const QString names[] = { "txtTitle", "txtAuthor", "txtPublisher" };
        auto* edit = dialog.metaDataPage()->findChild<QLineEdit*>(names[field]);
        // The field must start with the whole text, not the shortened line the interface shows.
        QCOMPARE(edit->text(), texts.at(field));
        // The click gives the field focus, so keys.simulate types into it.
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        keys.simulate(edit);
        auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // OK is pressed with the mouse, so the result comes through the button box as it would for
        // the author.
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const BookMetadata edited = dialog.getBookMetadata();
        const QStringList after = { edited.title, edited.author, edited.publisher };
        // Only the edited field may differ; the two others must equal their long texts exactly.
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after.at(i), i == field ? stored : texts.at(i));
    }

    // A field holds a book's text whole up to its longest; a text past it shows its start in
    // a field that takes no keys and says why, and stays whole in the book.
    void textsPastTheFieldStayWhole_data() { WizardFixture::addTextsPastTheField(); }

    void textsPastTheFieldStayWhole()
    {
        QFETCH(int, length);
        ComicWizardFixture files;
        BookMetadata metadata = comicBook(files);
        metadata.title = WizardFixture::textOfLength(length);
        metadata.publisher = metadata.title;
        BookMetadataDialog dialog;
        dialog.setBookMetadata(metadata);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTabBar* tabs = dialog.findChild<QTabWidget*>()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        QLineEdit* title = dialog.metaDataPage()->titleField();
        // whole is true when the text fits the title field's maxLength; a length one past
        // maxLength makes it false for both title and publisher.
        const bool whole = length <= title->maxLength();
        for (QLineEdit* edit : { title, dialog.metaDataPage()->publisherField() }) {
            QTest::mouseClick(edit, Qt::LeftButton);
            // A field whose text fits takes focus and is enabled; a field with too long a text is
            // disabled, so the click gives it no focus.
            QCOMPARE(edit->hasFocus(), whole);
            QCOMPARE(edit->isEnabled(), whole);
            if (whole) {
                QCOMPARE(edit->text(), metadata.title);
                // End then Backspace deletes the text's last character, which the book must lose
                // (chopped(1) below).
                QTest::keyClick(edit, Qt::Key_End);
                QTest::keyClick(edit, Qt::Key_Backspace);
            } else {
                // A disabled field shows what InterfaceLanguage::shownText makes of the text, and
                // its tooltip gives the text's length.
                QCOMPARE(edit->text(), InterfaceLanguage::shownText(metadata.title));
                QVERIFY(edit->toolTip().contains(QString::number(length)));
            }
        }
        QLineEdit* author = dialog.metaDataPage()->authorField();
        QTest::mouseClick(author, Qt::LeftButton);
        // The click in the short text "Ana" leaves the cursor after it, so the typed " Jr" gives
        // "Ana Jr"; this shows OK still takes edits while title and publisher are disabled.
        QTest::keyClicks(author, QStringLiteral(" Jr"));
        auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const BookMetadata edited = dialog.getBookMetadata();
        QCOMPARE(edited.author, QStringLiteral("Ana Jr"));
        // A text that fit loses its last character to the Backspace; a text that did not fit comes
        // back whole, not as the shortened line that was shown.
        const QString kept = whole ? metadata.title.chopped(1) : metadata.title;
        // Sizes are compared first so a mismatch reports lengths; QVERIFY then checks the texts
        // without printing thousands of characters.
        QCOMPARE(edited.title.size(), kept.size());
        QVERIFY(edited.title == kept);
        QVERIFY(edited.publisher == kept);
    }

    void canvasIsLockedWithPages()
    {
        ComicWizardFixture files;
        BookMetadataDialog dialog;
        dialog.setBookMetadata(comicBook(files));
        auto* width = dialog.panelSelectionPage()->findChild<QSpinBox*>(QStringLiteral("spnWidth"));
        // Width starts enabled, so the change seen after setOrigResDisabled(true) comes from that
        // call.
        QVERIFY(width->isEnabled());
        // Locks the canvas width, the panel type choice and the book folder in one call.
        dialog.setOrigResDisabled(true);
        QVERIFY(!width->isEnabled());
        QVERIFY(!dialog.panelSelectionPage()
                     ->findChild<QWidget*>(QStringLiteral("panelTypeContainer"))
                     ->isEnabled());
        QVERIFY(!dialog.metaDataPage()
                     ->findChild<QWidget*>(QStringLiteral("folderContainer"))
                     ->isEnabled());
    }

    void coverIsReplacedOnlyByAnotherFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("replaced");
        // The old name is part of the new path, yet it is another file.
        QTest::newRow("another file") << "photos/bookcover.jpg" << true;
        // The book's own cover, given by its full path, must count as unchanged; an empty chosen
        // leaves the path the dialog filled in.
        QTest::newRow("the same file") << "book/cover.jpg" << false;
        QTest::newRow("unchanged field") << "" << false;
    }

    void coverIsReplacedOnlyByAnotherFile()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, replaced);
        ComicWizardFixture files;
        const BookMetadata metadata = comicBook(files);
        BookMetadataDialog dialog;
        dialog.setBookMetadata(metadata);
        auto* cover = dialog.metaDataPage()->findChild<QLineEdit*>(QStringLiteral("txtCoverImage"));
        QCOMPARE(cover->text(), files.path(QStringLiteral("book/cover.jpg")));
        // writeFile creates the chosen file in the fixture, and the path it returns goes into the
        // field.
        if (!chosen.isEmpty())
            cover->setText(files.writeFile(chosen));
        // Only another file clears coverCopied and stores its full path; the same file keeps the
        // relative name cover.jpg, and the cover item id survives in every row.
        dialog.accept();
        const BookMetadata result = dialog.getBookMetadata();
        QCOMPARE(result.cover.getCoverItemId(), QStringLiteral("cover-id"));
        QCOMPARE(result.coverCopied, !replaced);
        QCOMPARE(result.cover.getCoverPath(),
            replaced ? files.path(chosen) : QStringLiteral("cover.jpg"));
    }

    void cancelledBrowseKeepsTheField_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::newRow("cover") << "btnCoverImage"
                               << "txtCoverImage";
        QTest::newRow("table of contents") << "btnHtmlTocBrowse"
                                           << "txtHtmlToc";
    }

    void cancelledBrowseKeepsTheField()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        ComicWizardFixture files;
        BookMetadata metadata = comicBook(files);
        // A tocPath is set so the table of contents field is not empty before browsing.
        metadata.tocPath = QStringLiteral("toc.html");
        BookMetadataDialog dialog;
        dialog.setBookMetadata(metadata);
        auto* edit = dialog.metaDataPage()->findChild<QLineEdit*>(field);
        const QString before = edit->text();
        QVERIFY(!before.isEmpty());
        WQSettings* settings = WQSettings::getInstance();
        // The resources folder setting is read before browsing, so the test can show that a
        // cancelled dialog leaves it as it was.
        const QString resources = settings->getDefaultPath(WQSettings::RESOURCES_DIR);
        // Rejects the first QFileDialog, as Cancel would; done() then proves the button really
        // opened one.
        DialogAnswerer answerer(
            { DialogAnswerer::Answer("QFileDialog", DialogAnswerer::reject()) });
        dialog.metaDataPage()->findChild<QPushButton*>(button)->click();
        QVERIFY(answerer.done());
        QCOMPARE(edit->text(), before);
        QCOMPARE(settings->getDefaultPath(WQSettings::RESOURCES_DIR), resources);
    }

    // The book's own table of contents stays as the package names it; another file is handed
    // on to be copied into the book.
    void tableOfContentsOnOk_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("copied");
        QTest::newRow("unchanged") << ""
                                   << "toc.html" << true;
        QTest::newRow("the book's own file") << "book/toc.html"
                                             << "toc.html" << true;
        QTest::newRow("another file") << "photos/toc.html"
                                      << "photos/toc.html" << false;
    }

    void tableOfContentsOnOk()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QFETCH(bool, copied);
        ComicWizardFixture files;
        BookMetadata metadata = comicBook(files);
        metadata.tocPath = QStringLiteral("toc.html");
        // tocCopied starts false, so a true in the result comes from the dialog judging the file
        // to be the book's own.
        metadata.tocCopied = false;
        BookMetadataDialog dialog;
        dialog.setBookMetadata(metadata);
        auto* toc = dialog.metaDataPage()->findChild<QLineEdit*>(QStringLiteral("txtHtmlToc"));
        // The relative toc.html shows as its full path under the book folder.
        QCOMPARE(toc->text(), files.path(QStringLiteral("book/toc.html")));
        if (!chosen.isEmpty())
            dialog.metaDataPage()->setHtmlToc(files.path(chosen));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const BookMetadata result = dialog.getBookMetadata();
        // The book's own file comes back relative, as toc.html; another file keeps its full path
        // so it can be copied in.
        QCOMPARE(result.tocPath, copied ? stored : files.path(stored));
        QCOMPARE(result.tocCopied, copied);
    }
};

STORIOLA_TEST(BookMetadataDialogTest)
#include "tst_bookmetadatadialog.moc"
