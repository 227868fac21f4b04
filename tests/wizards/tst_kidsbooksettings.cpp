/*
 * Exercises the dialog that edits an existing kids book's settings. It drives the dialog's
 * details, orientation and cover pages through their widget accessors and checks the record that
 * getBookMetadata returns after OK. Each test builds a new book folder with the book helper and
 * loads it with setBookMetadata. Where the dialog opens a modal prompt or file chooser, the test
 * queues answers through DialogAnswerer. Most tests then click OK and compare the edited record
 * with what was loaded. All tests share one temporary directory and one counter, so every call to
 * book gets a folder of its own.
 */
#include "WizardFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "common/TranslationScope.h"
#include "foundation/InterfaceLanguage.h"
#include "mainwindow/WQLineEdit.h"
#include "model/BookMetadata.h"
#include "wizards/ChooseCoverPage.h"
#include "wizards/KidsBookDetailsPage.h"
#include "wizards/KidsBookMetadataDialog.h"
#include "wizards/KidsBookOrientationPage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTestEventList>

namespace {
// Expected warning for a cover that cannot be decoded. It is compared exactly, so the trailing
// space belongs to the text.
const QString UNREADABLE = QStringLiteral("Could not read image - selected image file might be "
                                          "corrupt. Cover image is not updated. ");
}

class KidsBookSettingsTest : public QObject
{
    Q_OBJECT

private:
    // Root of every book folder and photo the tests write; QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // Incremented before use, so the folders are numbered from 1. coverChange reuses the current
    // value to put its photo beside the latest book.
    int m_count = 0;

    // A book folder holding a readable cover.jpg, and its record.
    Velbin::BookMetadata book(const QString& language = QStringLiteral("de"))
    {
        // For example, the second call yields "book-2" under the temporary root.
        const QString folder = m_dir.filePath(QStringLiteral("book-%1").arg(++m_count));
        // The record below names this file as its cover, so loading finds a readable image.
        WizardFixture::writeImage(folder + "/cover.jpg", Qt::red);
        Velbin::BookMetadata metadata;
        metadata.bookType = Velbin::KIDS_BOOK;
        metadata.title = "Moon";
        metadata.author = "Ada";
        metadata.publisher = "Small Press";
        metadata.language = language;
        metadata.folderPath = folder;
        metadata.orientation = Velbin::ORIENTATION_LANDSCAPE;
        metadata.layoutType = Velbin::BOOKLAYOUT_DOUBLEPAGESPREAD;
        metadata.startSide = Velbin::STARTSIDE_LEFT;
        // The cover path is relative to the book folder, which is why loadsLocked expects the
        // label "Cover: cover.jpg".
        metadata.cover = Velbin::CoverImage("cover-id", "cover.jpg");
        // Marks the cover as already inside the book. editsDetails and coverChange check that it
        // survives when the cover is unchanged.
        metadata.coverCopied = true;
        return metadata;
    }

    // Takes the first QDialogButtonBox child, so it expects the dialog to hold one with an OK
    // button.
    static void clickOk(KidsBookMetadataDialog& dialog)
    {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    // The queued answer picks path in the chooser that the cover button opens. done() confirms the
    // chooser appeared and consumed the answer.
    static void chooseCover(KidsBookMetadataDialog& dialog, const QString& path)
    {
        DialogAnswerer answers({ DialogAnswerer::choose(path) });
        dialog.coverPage()->chooseButton()->click();
        QVERIFY(answers.done());
    }

private slots:
    // Loading fills every field from the record and locks what cannot change for an existing book:
    // the folder field and the orientation group. The cover page starts in image mode with the PDF
    // option hidden.
    void loadsLocked()
    {
        KidsBookMetadataDialog dialog;
        const Velbin::BookMetadata metadata = book();
        dialog.setBookMetadata(metadata);
        QCOMPARE(dialog.detailsPage()->getBookTitle(), QString("Moon"));
        QCOMPARE(dialog.detailsPage()->getLanguage(), QString("de"));
        QCOMPARE(dialog.detailsPage()->getFolderPath(), metadata.folderPath);
        QVERIFY(!dialog.detailsPage()->folderField()->isEnabled());
        // The double-page-spread layout and STARTSIDE_LEFT from book() map to these two checked
        // buttons.
        QVERIFY(dialog.orientationPage()->twoImagesButton()->isChecked());
        QVERIFY(dialog.orientationPage()->leftSideButton()->isChecked());
        QVERIFY(!dialog.orientationPage()->orientationGroup()->isEnabled());
        QVERIFY(!dialog.coverPage()->isPdfMode());
        QVERIFY(dialog.coverPage()->pdfOption()->isHidden());
        QCOMPARE(dialog.coverPage()->fileNameLabel()->text(), QString("Cover: cover.jpg"));
        QVERIFY(dialog.isOkEnabled());
        // The tab shows its ampersand, not a shortcut mark.
        QCOMPARE(
            dialog.findChild<QTabWidget*>()->tabText(1), QString("Book Orientation && Layout"));
        // An empty title turns OK off, and the error label then holds an empty list item, compared
        // as literal markup.
        dialog.detailsPage()->titleField()->clear();
        QVERIFY(!dialog.isOkEnabled());
        QCOMPARE(dialog.detailsPage()->errorLabel()->text(), QString("<ul><li></li></ul>"));
    }

    // Edits made through the widgets reach the returned record after OK. Parts left alone (cover
    // path, coverCopied and start side) come back as loaded.
    void editsDetails()
    {
        KidsBookMetadataDialog dialog;
        dialog.setBookMetadata(book());
        dialog.detailsPage()->titleField()->setText("Sun");
        dialog.detailsPage()->setLanguage("fr");
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Velbin::BookMetadata edited = dialog.getBookMetadata();
        QCOMPARE(edited.title, QString("Sun"));
        QCOMPARE(edited.language, QString("fr"));
        QCOMPARE(edited.cover.getCoverPath(), QString("cover.jpg"));
        QVERIFY(edited.coverCopied);
        QCOMPARE(int(edited.startSide), int(Velbin::STARTSIDE_LEFT));
    }

    // A field holds a book's text whole up to its longest, and the book stores what the
    // author leaves in it. A text past it (which a package's entities may make) shows its
    // start in a field that takes no keys and says why, and stays whole in the book.
    void textsPastTheFieldStayWhole_data() { WizardFixture::addTextsPastTheField(); }

    void textsPastTheFieldStayWhole()
    {
        // Each row gives a title length, some within the field's maximum and some past it.
        QFETCH(int, length);
        Velbin::BookMetadata metadata = book();
        metadata.title = WizardFixture::textOfLength(length);
        KidsBookMetadataDialog dialog;
        dialog.setBookMetadata(metadata);
        // The dialog must be shown and active so that the mouse and key events below reach the
        // fields and move focus.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* edit = dialog.detailsPage()->titleField();
        QTest::mouseClick(edit, Qt::LeftButton);
        // Decides the branch: a title no longer than maxLength is loaded as it is, and anything
        // longer is shown cut.
        const bool whole = length <= edit->maxLength();
        if (whole) {
            QCOMPARE(edit->text(), metadata.title);
            QVERIFY(edit->hasFocus());
            QVERIFY(edit->toolTip().isEmpty());
            // End then Backspace removes the last character, so the stored title becomes one
            // shorter (length - 1 at the final checks).
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            const QString shown = edit->text();
            // The field shows SHOWN_LENGTH characters from the start of the title plus one
            // trailing ellipsis character.
            QCOMPARE(shown.size(), InterfaceLanguage::SHOWN_LENGTH + 1);
            // chopped(1) drops the ellipsis, so what is left must be a prefix of the full title.
            QVERIFY(metadata.title.startsWith(shown.chopped(1)) && shown.endsWith(QChar(0x2026)));
            // A disabled field takes no focus, so the click above leaves it unfocused. The tooltip
            // names the full character count.
            QVERIFY(!edit->isEnabled());
            QVERIFY(!edit->hasFocus());
            QVERIFY(edit->toolTip().startsWith(
                QStringLiteral("Too long to edit here (%1 character").arg(length)));
        }
        // Another field takes the author's edit all the same.
        QLineEdit* author = dialog.detailsPage()->authorField();
        // The expected "Ada Jr" means the typed text lands after the existing author.
        QTest::mouseClick(author, Qt::LeftButton);
        QTest::keyClicks(author, QStringLiteral(" Jr"));
        QTest::mouseClick(
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Velbin::BookMetadata edited = dialog.getBookMetadata();
        QCOMPARE(edited.author, QStringLiteral("Ada Jr"));
        // A fitting title lost exactly one character; an overlong one keeps its full length
        // despite the cut display.
        QCOMPARE(edited.title.size(), whole ? length - 1 : length);
        QVERIFY(edited.title == (whole ? metadata.title.chopped(1) : metadata.title));
    }

    // The author types into a field that holds a text longer than a line of the interface
    // shows: the book takes what she leaves in it, and every other field's text whole.
    void editsReachTheWholeText_data() { WizardFixture::addLongTextEdits(); }

    void editsReachTheWholeText()
    {
        // field indexes title, author and publisher (0 to 2), matching the order of longTexts and
        // of the list built below. keys is the edit to replay, and stored is the text the edited
        // field must yield.
        QFETCH(int, field);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, stored);
        const QStringList texts = WizardFixture::longTexts();
        Velbin::BookMetadata metadata = book();
        metadata.title = texts.at(0);
        metadata.author = texts.at(1);
        metadata.publisher = texts.at(2);
        KidsBookMetadataDialog dialog;
        dialog.setBookMetadata(metadata);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        KidsBookDetailsPage* details = dialog.detailsPage();
        // The list order must match texts, since the same index chooses both the widget and its
        // expected starting text.
        QLineEdit* edit = QList<QLineEdit*>(
            { details->titleField(), details->authorField(), details->publisherField() })
                              .at(field);
        // These long texts fit the field, so it starts with the whole text rather than a cut
        // display.
        QCOMPARE(edit->text(), texts.at(field));
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        // Replays the row's key events into the focused field.
        keys.simulate(edit);
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Velbin::BookMetadata edited = dialog.getBookMetadata();
        const QStringList after = { edited.title, edited.author, edited.publisher };
        // Only the edited field may differ; the other two must come back exactly as loaded.
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after.at(i), i == field ? stored : texts.at(i));
    }

    // An unreadable cover is reported while loading; OK stays on and then shows the cover
    // tab instead of closing.
    void unreadableCover()
    {
        // The helper wrote a valid cover; the next lines overwrite it with bytes that do not
        // decode as an image.
        Velbin::BookMetadata metadata = book();
        QFile file(metadata.folderPath + "/cover.jpg");
        // Truncate removes the earlier image data, so only the unreadable bytes remain.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\xff\xd8\xff broken");
        file.close();
        KidsBookMetadataDialog dialog;
        QString warning;
        {
            // The warning is raised during setBookMetadata, so the answerer must be live for that
            // call; done() proves the prompt came.
            DialogAnswerer answers({ WizardFixture::answerConfirmation(&warning) });
            dialog.setBookMetadata(metadata);
            QVERIFY(answers.done());
        }
        QCOMPARE(warning, UNREADABLE);
        QVERIFY(dialog.isOkEnabled());
        dialog.show();
        // The dialog must be shown here, so that isVisible afterwards tells whether OK closed it.
        clickOk(dialog);
        QVERIFY(dialog.isVisible());
        // Index 2 is the cover tab, which OK selects instead of accepting.
        QCOMPARE(dialog.currentTab(), 2);
    }

    // The cover counts as changed when the chosen file is another than the book's own, even
    // when its path ends with the stored name.
    void coverChange_data()
    {
        // same chooses between the book's own cover and a different file, bookcover.jpg, whose
        // path also ends in "cover.jpg".
        QTest::addColumn<bool>("same");
        QTest::newRow("other file ending in the stored name") << false;
        QTest::newRow("the book's own cover") << true;
    }

    void coverChange()
    {
        QFETCH(bool, same);
        const Velbin::BookMetadata metadata = book();
        // m_count still holds the number book() just used, e.g. "photos-3/bookcover.jpg" for
        // "book-3".
        const QString photo
            = m_dir.filePath(QStringLiteral("photos-%1/bookcover.jpg").arg(m_count));
        QVERIFY(WizardFixture::writeImage(photo, Qt::blue));
        KidsBookMetadataDialog dialog;
        dialog.setBookMetadata(metadata);
        chooseCover(dialog, same ? metadata.folderPath + "/cover.jpg" : photo);
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Velbin::BookMetadata edited = dialog.getBookMetadata();
        // The cover item id is kept whether or not the file changes.
        QCOMPARE(edited.cover.getCoverItemId(), QString("cover-id"));
        if (same) {
            QCOMPARE(edited.cover.getCoverPath(), QString("cover.jpg"));
            QVERIFY(edited.coverCopied);
        } else {
            // A new cover is stored by its absolute chosen path and marked not copied.
            QCOMPARE(edited.cover.getCoverPath(), photo);
            QVERIFY(!edited.coverCopied);
        }
    }

    // A PDF cover takes its first page, from a folder of its own that goes with the dialog.
    void pdfCover()
    {
        // Two pages, green then blue; a green centre later proves the first page was taken.
        const QString pdf = m_dir.filePath("pdf-cover/cover.pdf");
        QVERIFY(WizardFixture::writeTextPdf(pdf, { Qt::green, Qt::blue }));
        QString copy;
        {
            KidsBookMetadataDialog dialog;
            dialog.setBookMetadata(book());
            chooseCover(dialog, pdf);
            copy = dialog.coverPage()->getCoverImagePath();
            QVERIFY(WizardFixture::near(WizardFixture::centreColour(copy), Qt::green));
            QCOMPARE(dialog.coverPage()->fileNameLabel()->text(), QString("Cover: cover.pdf"));
            // The copy's folder holds one file, so only the first page was rendered.
            QCOMPARE(QDir(QFileInfo(copy).absolutePath()).entryList(QDir::Files).size(), 1);
            clickOk(dialog);
            // After OK the record points at the rendered image, not at the PDF, and the cover is
            // not marked as copied.
            QCOMPARE(dialog.getBookMetadata().cover.getCoverPath(), copy);
            QVERIFY(!dialog.getBookMetadata().coverCopied);
        }
        QVERIFY(!QFileInfo::exists(copy));
    }

    // A layout the page cannot show (as books from other tools carry) blocks nothing and is
    // kept as it was.
    void layoutWithoutChoiceIsKept_data()
    {
        // Enum values travel as ints in the data table and are cast back in the test body.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("layout");
        QTest::newRow("landscape without layout type")
            << int(Velbin::ORIENTATION_LANDSCAPE) << int(Velbin::BOOKLAYOUT_NONE);
        QTest::newRow("no orientation")
            << int(Velbin::ORIENTATION_NONE) << int(Velbin::BOOKLAYOUT_NONE);
        QTest::newRow("no orientation, single pages")
            << int(Velbin::ORIENTATION_NONE) << int(Velbin::BOOKLAYOUT_SINGLEPAGE);
    }

    void layoutWithoutChoiceIsKept()
    {
        QFETCH(int, orientation);
        QFETCH(int, layout);
        Velbin::BookMetadata metadata = book();
        metadata.orientation = Velbin::BookOrientation(orientation);
        metadata.layoutType = Velbin::LayoutType(layout);
        KidsBookMetadataDialog dialog;
        dialog.setBookMetadata(metadata);
        // The group is disabled, so the page cannot rewrite these values.
        QVERIFY(!dialog.orientationPage()->orientationGroup()->isEnabled());
        QVERIFY(dialog.isOkEnabled());
        dialog.detailsPage()->titleField()->setText("Sun");
        // An edit on another page leaves OK enabled despite the unshowable layout.
        QVERIFY(dialog.isOkEnabled());
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Velbin::BookMetadata edited = dialog.getBookMetadata();
        QCOMPARE(edited.title, QString("Sun"));
        // Orientation and layout must come back exactly as the row set them.
        QCOMPARE(int(edited.orientation), orientation);
        QCOMPARE(int(edited.layoutType), layout);
        QCOMPARE(int(edited.startSide), int(Velbin::STARTSIDE_LEFT));
    }

    // A language the page does not offer is kept.
    void unknownLanguageKept()
    {
        KidsBookMetadataDialog dialog;
        dialog.setBookMetadata(book("sv"));
        // "sv" is not in the page's list, so the page reports no language; OK stays on and the
        // record keeps "sv".
        QCOMPARE(dialog.detailsPage()->getLanguage(), QString());
        QVERIFY(dialog.isOkEnabled());
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getBookMetadata().language, QString("sv"));
    }

    void everyTabShowsWhole_data()
    {
        // One row per interface language.
        QTest::addColumn<QString>("language");
        for (const char* language : { "en", "de", "es", "fr", "it", "ja", "nl", "pt", "ru", "zh" })
            QTest::newRow(language) << QString(language);
    }

    // The dialog opens wide enough for its three tabs, in every language: none is cut or
    // hidden behind the tab bar's scroll arrows.
    void everyTabShowsWhole()
    {
        QFETCH(QString, language);
        // The translation applies while the scope lives. isLoaded fails the row if that language
        // cannot be loaded.
        const TranslationScope translation(language);
        QVERIFY(translation.isLoaded());
        KidsBookMetadataDialog dialog;
        // Only the interface language varies; the book's language stays "en".
        dialog.setBookMetadata(book("en"));
        dialog.show();
        // Exposed is enough here: the tab bar has been laid out once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QTabBar* tabs = dialog.findChild<QTabWidget*>()->tabBar();
        QCOMPARE(tabs->count(), 3);
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY2(tabs->rect().contains(tabs->tabRect(i)), qPrintable(tabs->tabText(i)));
    }
};

// Registers the class with the suite's runner. The moc include supplies the Q_OBJECT code for a
// class declared in a source file.
STORIOLA_TEST(KidsBookSettingsTest)
#include "tst_kidsbooksettings.moc"
