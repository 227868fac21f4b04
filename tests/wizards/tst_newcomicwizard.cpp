/*
 * Drives NewComicWizard the way a user would, through its panel selection step and its metadata
 * step, and checks what it produces: the book kind, orientation and writing mode that follow from
 * the language and page turn, the metadata fields, the folder remembered in WQSettings, and the
 * refusal of bad border colours, non-image covers and named pipes. Each test builds a fresh
 * ComicWizardFixture for its files and a fresh wizard. It then calls fillWizard to reach the
 * metadata step with valid values, before it changes one field or ends the wizard with accept or
 * reject.
 */
#include "ComicWizardFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"

#include "foundation/WQSettings.h"
#include "wizards/MetaDataPage.h"
#include "wizards/NewComicWizard.h"
#include "wizards/PanelSelectionPage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace Velbin;
using Velbin::Settings::WQSettings;

class NewComicWizardTest : public QObject
{
    Q_OBJECT

    // Runs the wizard to its last step with the language chosen and valid metadata.
    void fillWizard(NewComicWizard& wizard, ComicWizardFixture& files, const QString& language,
        const char* pageTurn = nullptr)
    {
        wizard.show();
        // Before a language is chosen the user must not be able to go on; the check after the
        // choice shows that the language alone unlocks Next.
        QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
        ComicWizardFixture::chooseLanguage(wizard.panelSelectionPage(), language);
        QVERIFY(wizard.button(QWizard::NextButton)->isEnabled());
        // The page-turn radio button is optional: a null name leaves the page's own default
        // checked.
        if (pageTurn)
            ComicWizardFixture::check(wizard.panelSelectionPage(), pageTurn);
        // The comparison after next() makes the setText calls below fail at once if the wizard
        // stayed on the first step.
        wizard.next();
        QWidget* page = wizard.metaDataPage();
        QCOMPARE(wizard.currentPage(), page);
        ComicWizardFixture::setText(page, "txtTitle", QStringLiteral("Harbour"));
        ComicWizardFixture::setText(page, "txtAuthor", QStringLiteral("Ana"));
        // The folder lies among the fixture's files and is named harbour; tests compare it with
        // the folder the wizard reports and with the one it remembers.
        ComicWizardFixture::setText(page, "txtFolder", files.path(QStringLiteral("harbour")));
        // writeFile with its default arguments gives a cover the wizard accepts, while
        // coverThatIsNoImageFails passes false to get one it refuses.
        ComicWizardFixture::setText(
            page, "txtCoverImage", files.writeFile(QStringLiteral("cover.png")));
    }

private slots:
    void languageGivesTheBookKind_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("bookType");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("writingMode");
        // Japanese and Chinese rows expect a manga with no orientation, written horizontally right
        // to left; English and German rows expect a portrait comic read left to right.
        QTest::newRow("ja") << "ja" << int(MANGA_BOOK) << int(ORIENTATION_NONE)
                            << int(WRITINGMODE_HORIZONTAL_RL);
        QTest::newRow("zh") << "zh" << int(MANGA_BOOK) << int(ORIENTATION_NONE)
                            << int(WRITINGMODE_HORIZONTAL_RL);
        QTest::newRow("en") << "en" << int(COMIC_BOOK) << int(ORIENTATION_PORTRAIT)
                            << int(WRITINGMODE_HORIZONTAL_LR);
        QTest::newRow("de") << "de" << int(COMIC_BOOK) << int(ORIENTATION_PORTRAIT)
                            << int(WRITINGMODE_HORIZONTAL_LR);
    }

    void languageGivesTheBookKind()
    {
        // The enums are stored as ints in the rows, so they are fetched and compared as ints.
        QFETCH(QString, language);
        QFETCH(int, bookType);
        QFETCH(int, orientation);
        QFETCH(int, writingMode);
        ComicWizardFixture files;
        NewComicWizard wizard;
        fillWizard(wizard, files, language);
        QVERIFY(wizard.button(QWizard::FinishButton)->isEnabled());
        // accept() ends the wizard as Finish would; the metadata and the remembered folder are
        // read only after it.
        wizard.accept();
        const BookMetadata metadata = wizard.getBookMetadata();
        QCOMPARE(int(metadata.bookType), bookType);
        QCOMPARE(int(metadata.orientation), orientation);
        QCOMPARE(int(metadata.writingMode), writingMode);
        QCOMPARE(metadata.language, language);
        QCOMPARE(metadata.title, QStringLiteral("Harbour"));
        QCOMPARE(metadata.folderPath, files.path(QStringLiteral("harbour")));
        QCOMPARE(wizard.getFolderPath(), metadata.folderPath);
        // The cover gets the fixed item id cover-image, although the file is named cover.png, and
        // it is not marked as copied.
        QCOMPARE(metadata.cover.getCoverItemId(), QStringLiteral("cover-image"));
        QVERIFY(!metadata.coverCopied);
        // No table of contents was chosen.
        QVERIFY(metadata.tocPath.isEmpty());
        QVERIFY(!metadata.tocCopied);
        // Accepting stores the book folder as the LAST_OPEN default path, which
        // cancelRemembersNoFolder expects a cancel to leave alone.
        QCOMPARE(WQSettings::getInstance()->getDefaultPath(WQSettings::LAST_OPEN),
            files.path(QStringLiteral("harbour")));
    }

    void verticalMovementFollowsThePageTurn_data()
    {
        QTest::addColumn<QString>("turn");
        QTest::addColumn<int>("writingMode");
        // rb_rl and rb_lr are object names of the page-turn radio buttons; with rb_vertical
        // checked on the metadata page, the turn picks one of the two vertical writing modes.
        QTest::newRow("right to left") << "rb_rl" << int(WRITINGMODE_VERTICAL_RL);
        QTest::newRow("left to right") << "rb_lr" << int(WRITINGMODE_VERTICAL_LR);
    }

    void verticalMovementFollowsThePageTurn()
    {
        QFETCH(QString, turn);
        QFETCH(int, writingMode);
        ComicWizardFixture files;
        NewComicWizard wizard;
        // The temporary QByteArray lives until the end of this full expression, so the pointer
        // stays valid for the whole fillWizard call.
        fillWizard(wizard, files, QStringLiteral("ja"), turn.toLatin1().constData());
        ComicWizardFixture::check(wizard.metaDataPage(), "rb_vertical");
        wizard.accept();
        QCOMPARE(int(wizard.getBookMetadata().writingMode), writingMode);
    }

    void cancelRemembersNoFolder()
    {
        ComicWizardFixture files;
        WQSettings* settings = WQSettings::getInstance();
        // Both default paths are read before the wizard exists so the cancel can be shown to
        // change neither.
        const QString lastOpen = settings->getDefaultPath(WQSettings::LAST_OPEN);
        const QString library = settings->getDefaultPath(WQSettings::LIBRARY_PATH);
        NewComicWizard wizard;
        fillWizard(wizard, files, QStringLiteral("fr"));
        // The answerer is armed before reject() so the confirmation box that reject opens is
        // answered Yes; done() then shows that the box came.
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Yes) });
        wizard.reject();
        QVERIFY(answerer.done());
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
        QCOMPARE(settings->getDefaultPath(WQSettings::LAST_OPEN), lastOpen);
        QCOMPARE(settings->getDefaultPath(WQSettings::LIBRARY_PATH), library);
    }

    void borderColourRule_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("valid");
        // Only a number sign followed by three or six hex digits, in either case, is expected to
        // pass.
        QTest::newRow("three digits") << "#abc" << true;
        QTest::newRow("six digits, upper case") << "#A0B1C2" << true;
        QTest::newRow("four digits") << "#abcd" << false;
        QTest::newRow("five digits") << "#abcde" << false;
        QTest::newRow("no number sign") << "a0b1c2" << false;
        QTest::newRow("letter beyond f") << "#a0b1g2" << false;
    }

    void borderColourRule()
    {
        QFETCH(QString, colour);
        QFETCH(bool, valid);
        ComicWizardFixture files;
        NewComicWizard wizard;
        fillWizard(wizard, files, QStringLiteral("en"));
        ComicWizardFixture::setText(wizard.metaDataPage(), "txtBorderColor", colour);
        // Finish and the error list must agree: an invalid colour both disables Finish and adds
        // Invalid color! to the page's errors.
        QCOMPARE(wizard.button(QWizard::FinishButton)->isEnabled(), valid);
        QCOMPARE(
            wizard.metaDataPage()->errors().contains(QStringLiteral("Invalid color!")), !valid);
        // QColor parses the same text, so a valid entry must come back as that colour.
        if (valid)
            QCOMPARE(wizard.metaDataPage()->getBorderColor(), QColor(colour));
    }

    void coverThatIsNoImageFails()
    {
        ComicWizardFixture files;
        NewComicWizard wizard;
        fillWizard(wizard, files, QStringLiteral("en"));
        // The name ends in .txt and writeFile is given false, so the file is not taken as an
        // image.
        ComicWizardFixture::setText(wizard.metaDataPage(), "txtCoverImage",
            files.writeFile(QStringLiteral("cover.png.txt"), false));
        QVERIFY(!wizard.button(QWizard::FinishButton)->isEnabled());
        // The error list must hold exactly this one message, and the status label must show it as
        // well.
        QCOMPARE(wizard.metaDataPage()->errors(),
            QStringList { QStringLiteral("Please specify a cover image") });
        auto* status = wizard.metaDataPage()->findChild<QLabel*>(QStringLiteral("lblStatus"));
        QVERIFY(status->text().contains(QStringLiteral("Please specify a cover image")));
    }

    void chosenNamedPipesFail_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("cover") << "txtCoverImage";
        QTest::newRow("table of contents") << "txtHtmlToc";
    }

    // A cover or table of contents chosen that is a named pipe is refused with the reason,
    // unread: its open would wait for a writer for ever.
    void chosenNamedPipesFail()
    {
        QFETCH(QString, field);
        ComicWizardFixture files;
        NewComicWizard wizard;
        fillWizard(wizard, files, QStringLiteral("en"));
        UnwrittenPipe pipe(files.path(QStringLiteral("fifo")), 10000);
        QVERIFY(pipe.isValid());
        // qPrintable turns the row's field name into the char pointer setText takes; the pointer
        // lasts only for this call.
        ComicWizardFixture::setText(wizard.metaDataPage(), qPrintable(field), pipe.path());
        QVERIFY(!wizard.button(QWizard::FinishButton)->isEnabled());
        QVERIFY(!pipe.wasWaitedOn());
        // The message names the pipe's full path, so it is built from pipe.path().
        QVERIFY(wizard.metaDataPage()->errors().contains(
            QStringLiteral("Could not open %1: it is not a regular file.").arg(pipe.path())));
    }
};

// The class is handed to STORIOLA_TEST from TestRegistry.h; the moc include below supplies the
// Q_OBJECT code for a class declared in a .cpp file.
STORIOLA_TEST(NewComicWizardTest)
#include "tst_newcomicwizard.moc"
