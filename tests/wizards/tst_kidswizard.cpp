/*
 * Drives the new kids book wizard through its four steps and checks its cover page. It covers step
 * names and buttons, the details step's checks, how orientation and layout choices set the canvas,
 * and how the cover page takes images and PDFs or refuses files. Most tests start from
 * wizardAtCover, which fills valid details for a new folder under the shared temporary directory
 * and moves to the cover step. Modal prompts are answered in order through DialogAnswerer. Effects
 * outside the widgets are observed through signal spies, log capture, fake converter programs,
 * file-access watches and settings. A PDF of several pages ends the wizard through
 * multiPagePdfImported, and its handler must read the handed-over files while the signal runs,
 * because they are removed afterwards.
 */
#include "WizardFixture.h"
#include "common/AccessWatch.h"
#include "common/DialogAnswerer.h"
#include "common/FakePrograms.h"
#include "common/HostileMarkup.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"
#include "foundation/ImageUtils.h"
#include "foundation/WQSettings.h"
#include "mainwindow/WQLineEdit.h"
#include "model/BookMetadata.h"
#include "wizards/ChooseCoverPage.h"
#include "wizards/KidsBookDetailsPage.h"
#include "wizards/KidsBookOrientationPage.h"
#include "wizards/NewKidsbookWizard.h"
#include "wizards/SideBarWidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using WizardFixture::centreColour;
using WizardFixture::near;

// Lets QSignalSpy and queued connections carry the record; initTestCase also registers it at run
// time.
Q_DECLARE_METATYPE(Velbin::BookMetadata)

namespace {
// The expected prompt texts below are compared either exactly or by their start.
const QString PDF_DAMAGED = QStringLiteral("The PDF you selected cannot be imported and may be "
                                           "damaged. Please select a different PDF.");
const QString ONE_PAGE = QStringLiteral("Cannot create your book because the selected PDF has "
                                        "only one page.");
const QString UNREADABLE = QStringLiteral("Could not read image - selected image file might be "
                                          "corrupt. Cover image is not updated. ");

// What the wizard handed on with multiPagePdfImported, read while the signal runs.
struct Handover
{
    // Page image paths exactly as the signal passed them.
    QStringList pages;
    // Centre colour of each page, read inside the handler because the page files are gone once it
    // returns.
    QList<QColor> colours;
    Velbin::BookMetadata metadata;
    QString folder;
    // Cover path read from the sending wizard's cover page during the signal.
    QString cover;
    QColor coverColour;
    // How many times the signal fired; multiPagePdf expects one.
    int count = 0;
};
} // namespace

class KidsWizardTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_count = 0;

    // A path in a new folder of its own.
    QString freshPath(const QString& name)
    {
        // For example, the third call uses "<temp>/3". mkpath creates that folder, but not the
        // named entry inside it.
        const QString folder = m_dir.filePath(QString::number(++m_count));
        QDir().mkpath(folder);
        return folder + "/" + name;
    }

    // A wizard on its last step with valid details in a new folder.
    std::unique_ptr<NewKidsbookWizard> wizardAtCover()
    {
        // Shown so that button states and focus behave as they do for a visible wizard.
        std::unique_ptr<NewKidsbookWizard> wizard(new NewKidsbookWizard);
        wizard->show();
        wizard->next();
        KidsBookDetailsPage* details = wizard->detailsPage();
        QTest::keyClicks(details->titleField(), "Moon Book");
        QTest::keyClicks(details->authorField(), "Ada");
        // The book folder is the not-yet-existing "Moon Book" inside a new numbered folder, so
        // each wizard gets a free path.
        details->setFolderPath(freshPath("Moon Book"));
        // Row 1 of the language list; canvasAndLayout expects it to yield "en".
        details->languageList()->setCurrentIndex(1);
        // The first next reaches the layout step (id 2) and the second reaches the cover step.
        wizard->next();
        wizard->next();
        return wizard;
    }

    static QAbstractButton* finishButton(QWizard* wizard)
    {
        // Its enabled state reflects whether the cover page holds a usable choice.
        return wizard->button(QWizard::FinishButton);
    }

private slots:
    // Needed before any spy or handler in this class carries a BookMetadata.
    void initTestCase() { qRegisterMetaType<Velbin::BookMetadata>(); }

    void steps()
    {
        NewKidsbookWizard wizard;
        wizard.show();
        QCOMPARE(wizard.sideBar()->count(), 4);
        const QStringList steps { "Getting Started", "Provide Your Book Details",
            "Choose Your Book Layout", "Add Your Cover and Pages" };
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(wizard.sideBar()->itemText(i), steps.at(i));
        QVERIFY(wizard.sideBar()->isMarked(0));
        // Step names are shown whole.
        auto* list = wizard.sideBar()->findChild<QListWidget*>("pagesList");
        // The list's visible width must cover the widest item, so no step name is cut.
        QVERIFY(list->viewport()->width() >= list->sizeHintForColumn(0));
        QVERIFY(wizard.button(QWizard::NextButton)->isEnabled());
        QCOMPARE(wizard.button(QWizard::FinishButton)->text(), QString("Start Adding Pages"));
        // The wizard offers no Cancel button on its first step.
        QVERIFY(!wizard.button(QWizard::CancelButton)->isVisible());
        wizard.next();
        QVERIFY(wizard.sideBar()->isMarked(1));
        // The documents folder is proposed and the title is missing.
        QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
    }

    // On a new account without a documents folder the details step starts without a folder
    // message, and the book can be made in the proposed folder.
    void newAccountWithoutDocuments()
    {
        // FreshHome supplies an empty home folder, so there is no Documents folder for the
        // proposal.
        WizardFixture::FreshHome home;
        NewKidsbookWizard wizard;
        wizard.show();
        wizard.next();
        KidsBookDetailsPage* details = wizard.detailsPage();
        // The error label starts as an empty list item, without any message about the folder.
        QCOMPARE(details->errorLabel()->text(), QString("<ul><li></li></ul>"));
        QTest::keyClicks(details->titleField(), "Moon Book");
        QTest::keyClicks(details->authorField(), "Ada");
        details->languageList()->setCurrentIndex(1);
        // With title, author and language given, the label is empty and Next is enabled.
        QCOMPARE(details->errorLabel()->text(), QString());
        QVERIFY(wizard.button(QWizard::NextButton)->isEnabled());
        // The proposed folder is the home folder joined with the typed title.
        QCOMPARE(wizard.getFolderPath(), home.path() + "/Moon Book");
    }

    void canvasAndLayout_data()
    {
        // choice is a comma-separated list of button clicks; the three ints are the expected
        // record values; canvas and the two visibility flags are the expected results.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("startSide");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<bool>("layoutShown");
        QTest::addColumn<bool>("startSideShown");
        // In these rows orientation 1 always gives a 1920×1200 canvas and orientation 0 gives
        // 1200×1920.
        QTest::newRow("defaults") << "" << 1 << 2 << 1 << QSize(1920, 1200) << true << true;
        QTest::newRow("landscape, left side first")
            << "left" << 1 << 2 << 0 << QSize(1920, 1200) << true << true;
        QTest::newRow("landscape, one image")
            << "one" << 1 << 1 << 1 << QSize(1920, 1200) << true << false;
        QTest::newRow("portrait") << "portrait" << 0 << 1 << 1 << QSize(1200, 1920) << false
                                  << false;
        // Picking portrait after the left side keeps start side 0 in the record, even though the
        // start-side group is hidden.
        QTest::newRow("portrait after left side")
            << "left,portrait" << 0 << 1 << 0 << QSize(1200, 1920) << false << false;
    }

    void canvasAndLayout()
    {
        QFETCH(QString, choice);
        QFETCH(int, orientation);
        QFETCH(int, layout);
        QFETCH(int, startSide);
        QFETCH(QSize, canvas);
        QFETCH(bool, layoutShown);
        QFETCH(bool, startSideShown);
        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover();
        // From the cover step (id 3) back to the layout step.
        wizard->back();
        QCOMPARE(wizard->currentId(), 2);
        KidsBookOrientationPage* page = wizard->orientationPage();
        // SkipEmptyParts keeps the empty "defaults" choice from clicking anything.
        for (const QString& step : choice.split(',', Qt::SkipEmptyParts)) {
            if (step == "left")
                page->leftSideButton()->click();
            else if (step == "one")
                page->oneImageButton()->click();
            else if (step == "portrait")
                page->portraitButton()->click();
        }
        // isVisibleTo compares visibility relative to the page, so the result is the same whether
        // or not that step is on screen.
        QCOMPARE(page->layoutGroup()->isVisibleTo(page), layoutShown);
        QCOMPARE(page->startSideGroup()->isVisibleTo(page), startSideShown);
        QVERIFY(page->validatePage());
        // The record is built only by this call, so getBookMetadata must come after it.
        wizard->updateMetadataAndSettings();
        const Velbin::BookMetadata metadata = wizard->getBookMetadata();
        QCOMPARE(int(metadata.orientation), orientation);
        QCOMPARE(int(metadata.layoutType), layout);
        QCOMPARE(int(metadata.startSide), startSide);
        QCOMPARE(QSize(metadata.originalWidth, metadata.originalHeight), canvas);
        QCOMPARE(int(metadata.bookType), int(Velbin::KIDS_BOOK));
        QCOMPARE(int(metadata.writingMode), int(Velbin::WRITINGMODE_HORIZONTAL_LR));
        QCOMPARE(metadata.title, QString("Moon Book"));
        QCOMPARE(metadata.language, QString("en"));
    }

    // Going back to the details keeps them; going forward onto the layout step again
    // brings its defaults back.
    void backKeepsFields()
    {
        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover();
        const QString folder = wizard->getFolderPath();
        // From the cover step to the layout step, then portrait is chosen before going back to the
        // details.
        wizard->back();
        wizard->orientationPage()->portraitButton()->click();
        wizard->back();
        QCOMPARE(wizard->currentId(), 1);
        KidsBookDetailsPage* details = wizard->detailsPage();
        QCOMPARE(details->getBookTitle(), QString("Moon Book"));
        QCOMPARE(details->getAuthor(), QString("Ada"));
        QCOMPARE(details->getLanguage(), QString("en"));
        QCOMPARE(details->getFolderPath(), folder);
        QVERIFY(wizard->button(QWizard::NextButton)->isEnabled());
        // Returning to the layout step resets it to landscape, discarding the portrait click.
        wizard->next();
        QVERIFY(wizard->orientationPage()->landscapeButton()->isChecked());
    }

    // A forbidden character typed into the title changes nothing and says why until editing
    // ends.
    void forbiddenTitleCharacter()
    {
        NewKidsbookWizard wizard;
        wizard.show();
        wizard.next();
        KidsBookDetailsPage* details = wizard.detailsPage();
        QTest::keyClicks(details->titleField(), "Moon");
        // The "*" after "Moon" must be dropped, leaving the title unchanged.
        QTest::keyClicks(details->titleField(), "*");
        QCOMPARE(details->getBookTitle(), QString("Moon"));
        QCOMPARE(details->errorLabel()->text(),
            QString("A character you typed is not supported in a book title. The character has "
                    "been removed."));
        // Return ends editing, which clears the message about the removed character.
        QTest::keyClick(details->titleField(), Qt::Key_Return);
        QVERIFY(!details->errorLabel()->text().contains("not supported"));
    }

    // Finish stays off in PDF mode and in image mode until the cover loads; an unreadable
    // image keeps the previous cover.
    // The cover's file dialog starts in a folder that exists, with no file name filled in: the
    // remembered folder, else the documents folder, else the home folder.
    void coverChooserStartsInAFolderThatExists_data()
    {
        // remembered is the folder to store as remembered ("gone" is never created); documents
        // says whether Documents exists; start is the expected folder under home, where empty
        // means home itself.
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("start");
        QTest::newRow("new account") << "" << false << "";
        QTest::newRow("documents") << "" << true << "Documents";
        QTest::newRow("remembered") << "pictures" << true << "pictures";
        // A remembered folder that does not exist, with no Documents folder, falls back to the
        // home folder.
        QTest::newRow("remembered folder gone") << "gone" << false << "";
    }

    void coverChooserStartsInAFolderThatExists()
    {
        QFETCH(QString, remembered);
        QFETCH(bool, documents);
        QFETCH(QString, start);
        WizardFixture::FreshHome home;
        // Every folder in the rows is made under the fresh home folder.
        QDir folder(home.path());
        if (documents)
            QVERIFY(folder.mkdir("Documents"));
        if (remembered == QLatin1String("pictures"))
            QVERIFY(folder.mkdir(remembered));
        using Velbin::Settings::WQSettings;
        // The setting as a new account has it, or with the folder remembered; whatever an
        // earlier test chose comes back at the end.
        const QString key = QStringLiteral("book/resourcesdir");
        QSettings stored;
        const QVariant before = stored.value(key);
        // Puts back the earlier value of the key, or removes the key, on every exit, including a
        // failed QVERIFY.
        const auto restore = qScopeGuard([&stored, &key, &before] {
            if (before.isValid())
                stored.setValue(key, before);
            else
                stored.remove(key);
        });
        // Starts from the key's absence, as on a new account.
        stored.remove(key);
        if (!remembered.isEmpty())
            WQSettings::getInstance()->setDefaultPath(
                WQSettings::RESOURCES_DIR, folder.filePath(remembered));
        QString shown;
        QString name;
        // Records the chooser's starting folder and file-name text, then rejects it so that no
        // file is chosen.
        DialogAnswerer answers({ DialogAnswerer::Answer("QFileDialog", [&](QWidget* dialog) {
            auto* chooser = static_cast<QFileDialog*>(dialog);
            shown = chooser->directory().absolutePath();
            name = chooser->findChild<QLineEdit*>("fileNameEdit")->text();
            chooser->reject();
        }) });
        // A cover page on its own, without a wizard; image mode selects the image chooser.
        ChooseCoverPage page;
        page.imageOption()->click();
        page.chooseButton()->click();
        QVERIFY(answers.done());
        QCOMPARE(shown, start.isEmpty() ? home.path() : folder.filePath(start));
        QCOMPARE(name, QString());
    }

    void finishWaitsForCover()
    {
        const QString good = freshPath("cover.png");
        QVERIFY(WizardFixture::writeImage(good, Qt::red));
        // A picture the program reads, damaged.
        const QString broken = freshPath("broken.png");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG\r\n\x1a\nnot an image");
        file.close();

        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover();
        ChooseCoverPage* cover = wizard->coverPage();
        // The cover step starts in PDF mode with Finish off.
        QVERIFY(cover->isPdfMode());
        QCOMPARE(cover->chooseButton()->text(), QString("Create Book from PDF..."));
        QVERIFY(!finishButton(wizard.get())->isEnabled());
        cover->imageOption()->click();
        QVERIFY(!cover->isPdfMode());
        // Image mode alone does not enable Finish; a loaded cover is needed.
        QVERIFY(!finishButton(wizard.get())->isEnabled());
        {
            DialogAnswerer answers({ DialogAnswerer::choose(good) });
            cover->chooseButton()->click();
            QVERIFY(answers.done());
        }
        QCOMPARE(cover->getCoverImagePath(), good);
        QVERIFY(finishButton(wizard.get())->isEnabled());
        QCOMPARE(cover->fileNameLabel()->text(), QString("Cover: cover.png"));
        {
            // Choosing the damaged file raises one warning; the earlier good cover and Finish's
            // state must both survive.
            QString warning;
            DialogAnswerer answers(
                { DialogAnswerer::choose(broken), WizardFixture::answerConfirmation(&warning) });
            cover->chooseButton()->click();
            QVERIFY(answers.done());
            QCOMPARE(warning, UNREADABLE);
        }
        QCOMPARE(cover->getCoverImagePath(), good);
        QVERIFY(finishButton(wizard.get())->isEnabled());
        // A Finish in image mode must not hand over any PDF pages.
        QSignalSpy imported(wizard.get(), &NewKidsbookWizard::multiPagePdfImported);
        wizard->button(QWizard::FinishButton)->click();
        QCOMPARE(wizard->result(), int(QDialog::Accepted));
        QCOMPARE(imported.count(), 0);
        const Velbin::BookMetadata metadata = wizard->getBookMetadata();
        QCOMPARE(metadata.cover.getCoverPath(), good);
        // An image cover gets the fixed item id "cover-image" and is not marked as copied.
        QCOMPARE(metadata.cover.getCoverItemId(), QString("cover-image"));
        QVERIFY(!metadata.coverCopied);
        // Nothing is made on disk: the controller creates the book.
        QVERIFY(!QFileInfo::exists(wizard->getFolderPath()));
    }

    // A drawing chosen as the cover, under a picture's name, is refused, and the author is
    // told why, its name as written: nothing it names is opened, asked for or waited on, and
    // the cover stays.
    void aDrawingIsNoCover()
    {
        SECLUDED_FOLDER_REQUIRED();
        const QString good = freshPath("cover.png");
        QVERIFY(WizardFixture::writeImage(good, Qt::red));
        const QString secret = freshPath("secret.png");
        QVERIFY(WizardFixture::writeImage(secret, Qt::magenta));
        // Records any access to secret, so the final check can require none.
        AccessWatch watch;
        QVERIFY(watch.watch(secret));
        // Built from secret's path, this writes SVG drawings under picture file names into folder
        // and counts any network connections or pipe opens.
        HostileMarkup hostile(secret);
        const QString folder = freshPath("drawings");
        QVERIFY(!hostile.writePictures(folder).isEmpty());
        // A copy whose name holds "&" and angle brackets checks that the warning shows the name as
        // written.
        QVERIFY(QFile::copy(folder + "/svg-path.png", folder + "/Tom & <Jerry>.png"));
        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover();
        ChooseCoverPage* cover = wizard->coverPage();
        cover->imageOption()->click();
        {
            DialogAnswerer answers({ DialogAnswerer::choose(good) });
            cover->chooseButton()->click();
            QVERIFY(answers.done());
        }
        // Each drawing is chosen in turn after a good cover, and each must be refused with a
        // warning.
        for (const char* drawing : { "svg-path.png", "svg-climbing.jpg", "svg-pipe.png",
                 "svg-inline-png.png", "Tom & <Jerry>.png" }) {
            QString warning;
            DialogAnswerer answers({ DialogAnswerer::choose(folder + "/" + drawing),
                WizardFixture::answerConfirmation(&warning) });
            cover->chooseButton()->click();
            QVERIFY(answers.done());
            // The warning must start with the full path and the reason, with folder and drawing
            // filled in by arg.
            QVERIFY2(warning.startsWith(QStringLiteral("Image %1/%2 was not taken as the cover: "
                                                       "it is an SVG drawing; the program reads")
                                            .arg(folder, drawing)),
                qPrintable(warning));
            // Each refusal leaves the good cover in place.
            QCOMPARE(cover->getCoverImagePath(), good);
        }
        // No access to secret, no connection and no pipe open may have happened during any of the
        // choices.
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.pipeOpens(), 0);
    }

    // A PDF of three pages hands the second and third on, in order, from the conversion's
    // own folder (not copied: the book takes them while the signal runs), with the first moved
    // aside as the cover; the cover goes with the wizard, the pages with the conversion.
    void multiPagePdf()
    {
        const QString pdf = freshPath("story.pdf");
        // Pages red, green and blue; the first becomes the cover and the other two are handed
        // over.
        QVERIFY(WizardFixture::writeTextPdf(pdf, { Qt::red, Qt::green, Qt::blue }));
        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover();
        Handover handover;
        // The handler copies everything it needs while the signal runs, then closes the wizard.
        connect(wizard.get(), &NewKidsbookWizard::multiPagePdfImported, this,
            [&handover](const QStringList& pages, const Velbin::BookMetadata& metadata,
                const QString& folder, NewKidsbookWizard* sender) {
                ++handover.count;
                handover.pages = pages;
                for (const QString& page : pages)
                    handover.colours << centreColour(page);
                handover.metadata = metadata;
                handover.folder = folder;
                handover.cover = sender->coverPage()->getCoverImagePath();
                handover.coverColour = centreColour(handover.cover);
                // Closes the wizard without a prompt, so its result is Rejected.
                sender->closeWithoutWarning();
            });
        QStringList decoded;
        // Counts each image decode by path; the earlier observer is restored straight after the
        // choice.
        const auto previous = Velbin::ImageUtils::setDecodeObserver(
            [&decoded](const QString& path) { decoded << path; });
        {
            DialogAnswerer answers({ DialogAnswerer::choose(pdf) });
            wizard->coverPage()->chooseButton()->click();
            QVERIFY(answers.done());
        }
        Velbin::ImageUtils::setDecodeObserver(previous);
        QCOMPARE(handover.count, 1);
        QCOMPARE(handover.pages.size(), 2);
        // The cover is read for its thumbnail (each time the page shows it), never again only
        // to tell whether it is readable.
        QVERIFY2(decoded.count(handover.cover) <= 2, qPrintable(decoded.join(", ")));
        // Pages arrive in order (green, then blue), and the cover is the red first page.
        QVERIFY(near(handover.colours.value(0), Qt::green));
        QVERIFY(near(handover.colours.value(1), Qt::blue));
        QVERIFY(near(handover.coverColour, Qt::red));
        const QString pages = QFileInfo(handover.pages.first()).absolutePath();
        // The pages sit in the conversion's own "pdfimport-" folder.
        QVERIFY(QFileInfo(pages).fileName().startsWith("pdfimport-"));
        QCOMPARE(QFileInfo(handover.pages.last()).absolutePath(), pages);
        // The cover was moved out of the page folder into a separate one.
        QVERIFY(QFileInfo(handover.cover).absolutePath() != pages);
        // The conversion folder is removed once the signal returns.
        QVERIFY(!QFileInfo::exists(pages));
        QCOMPARE(handover.metadata.title, QString("Moon Book"));
        QCOMPARE(handover.metadata.cover.getCoverPath(), handover.cover);
        QCOMPARE(handover.folder, wizard->getFolderPath());
        QVERIFY(!wizard->isVisible());
        QCOMPARE(wizard->result(), int(QDialog::Rejected));
        // The cover's folder stays until the wizard is destroyed, then disappears with it.
        const QString copies = QFileInfo(handover.cover).absolutePath();
        QVERIFY(QFileInfo::exists(copies));
        wizard.reset();
        QVERIFY(!QFileInfo::exists(copies));
    }

    // A one-page PDF answered OK becomes the cover and the page switches to image mode.
    void onePagePdf()
    {
        // An upper-case extension is still treated as a PDF, and the label keeps the name as
        // written.
        const QString pdf = freshPath("cover only.PDF");
        QVERIFY(WizardFixture::writeTextPdf(pdf, { Qt::yellow }));
        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover();
        QSignalSpy handed(wizard.get(), &NewKidsbookWizard::multiPagePdfImported);
        {
            QString question;
            DialogAnswerer answers(
                { DialogAnswerer::choose(pdf), WizardFixture::answerConfirmation(&question) });
            wizard->coverPage()->chooseButton()->click();
            QVERIFY(answers.done());
            // The prompt starts with ONE_PAGE; answering it makes the single page the cover.
            QVERIFY(question.startsWith(ONE_PAGE));
        }
        ChooseCoverPage* cover = wizard->coverPage();
        // The page switches to image mode, nothing is handed over, and Finish is enabled.
        QVERIFY(!cover->isPdfMode());
        QVERIFY(cover->imageOption()->isChecked());
        QCOMPARE(handed.count(), 0);
        QVERIFY(near(centreColour(cover->getCoverImagePath()), Qt::yellow));
        QCOMPARE(cover->fileNameLabel()->text(), QString("Cover: cover only.PDF"));
        QVERIFY(finishButton(wizard.get())->isEnabled());
        QVERIFY(wizard->isVisible());
    }

    // A PDF that the converter cannot read is refused with a warning; the wizard stays.
    void damagedPdf()
    {
        const QString pdf = freshPath("damaged.pdf");
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A PDF header followed by a body the converter cannot parse.
        file.write("%PDF-1.4\nthis is not a PDF body\n");
        file.close();
        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover();
        {
            QString warning;
            DialogAnswerer answers(
                { DialogAnswerer::choose(pdf), WizardFixture::answerConfirmation(&warning) });
            wizard->coverPage()->chooseButton()->click();
            QVERIFY(answers.done());
            QCOMPARE(warning, PDF_DAMAGED);
        }
        QVERIFY(wizard->isVisible());
        // No cover is set, so Finish stays off.
        QVERIFY(wizard->coverPage()->getCoverImagePath().isEmpty());
        QVERIFY(!finishButton(wizard.get())->isEnabled());
    }

    // Cancel in the progress dialog stops the converter: nothing is said, the earlier cover
    // stays and the log tells of the cancel.
    void cancelledPdf()
    {
        const QString good = freshPath("cover.png");
        QVERIFY(WizardFixture::writeImage(good, Qt::red));
        const QString pdf = freshPath("slow.pdf");
        QVERIFY(WizardFixture::writeTextPdf(pdf, { Qt::red, Qt::green }));
        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover();
        ChooseCoverPage* cover = wizard->coverPage();
        cover->imageOption()->click();
        // An image cover is set first; switching to PDF mode afterwards keeps it.
        cover->setCoverImagePath(good);
        cover->pdfOption()->click();
        // Replaces pdftoppm with a fake program. The environment makes it wait 600000 ms and write
        // a record when it starts.
        FakeProgramFixture::FakePrograms fakes({ "pdftoppm" });
        const QString record = freshPath("pdftoppm-record");
        FakeProgramFixture::Environment slow({ { "FAKEPROCESS_DELAY_MS", "600000" },
            { "FAKEPROCESS_RECORD", QFile::encodeName(record) } });
        LogCapture log;
        QSignalSpy handed(wizard.get(), &NewKidsbookWizard::multiPagePdfImported);
        {
            // The first answer picks the PDF; the second waits until the record shows the
            // converter running, then rejects the progress dialog.
            DialogAnswerer answers({ DialogAnswerer::choose(pdf),
                DialogAnswerer::Answer("QProgressDialog", [record](QWidget* dialog) {
                    // Cancel once the converter runs.
                    QVERIFY(FakeProgramFixture::waitForRecord(record));
                    DialogAnswerer::reject()(dialog);
                }) });
            cover->chooseButton()->click();
            QVERIFY(answers.done());
        }
        // The converter, which would have run for ten minutes, was ended.
        QVERIFY(FakeProgramFixture::endedEarly(record));
        // The cancel hands nothing over and keeps the earlier image cover.
        QCOMPARE(handed.count(), 0);
        QCOMPARE(cover->getCoverImagePath(), good);
        // The only trace of the cancel is an INFO log line.
        QVERIFY(log.contains("INFO", "PDF import was cancelled!"));
        QVERIFY(wizard->isVisible());
    }

    void aNamedPipeIsRefusedUnread_data()
    {
        // pdf picks both the cover page's mode and the pipe's extension.
        QTest::addColumn<bool>("pdf");
        QTest::newRow("cover image") << false;
        QTest::newRow("book from a PDF") << true;
    }

    // A cover or PDF the author picks that is a named pipe is refused with the reason, neither
    // read nor handed to the converter: its open would wait for a writer for ever. The earlier
    // cover stays.
    void aNamedPipeIsRefusedUnread()
    {
        QFETCH(bool, pdf);
        const QString good = freshPath("cover.png");
        QVERIFY(WizardFixture::writeImage(good, Qt::red));
        // Creates a named pipe at the new path.
        UnwrittenPipe pipe(freshPath(pdf ? "fifo.pdf" : "fifo.png"), 10000);
        QVERIFY(pipe.isValid());
        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover();
        ChooseCoverPage* cover = wizard->coverPage();
        cover->imageOption()->click();
        cover->setCoverImagePath(good);
        if (pdf)
            cover->pdfOption()->click();
        QString warning;
        {
            DialogAnswerer answers({ DialogAnswerer::choose(pipe.path()),
                WizardFixture::answerConfirmation(&warning) });
            cover->chooseButton()->click();
            QVERIFY(answers.done());
        }
        // Nothing opened the pipe or waited on it.
        QVERIFY(!pipe.wasWaitedOn());
        // The refusal names the path and the reason.
        QCOMPARE(warning, QString("Could not open %1: it is not a regular file.").arg(pipe.path()));
        // The good cover set before the choice stays.
        QCOMPARE(cover->getCoverImagePath(), good);
        QVERIFY(wizard->isVisible());
    }

    // Finishing remembers the book folder and its parent.
    void rememberedFolders()
    {
        // The cover step is never finished here; calling updateMetadataAndSettings stores the
        // paths.
        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover();
        const QString folder = wizard->getFolderPath();
        wizard->updateMetadataAndSettings();
        Velbin::Settings::WQSettings* settings = Velbin::Settings::WQSettings::getInstance();
        // The book folder is remembered as last opened, and its parent (the numbered folder from
        // freshPath) as the library path.
        QCOMPARE(settings->getDefaultPath(Velbin::Settings::WQSettings::LAST_OPEN), folder);
        QCOMPARE(settings->getDefaultPath(Velbin::Settings::WQSettings::LIBRARY_PATH),
            QFileInfo(folder).absolutePath());
    }
};

// Registers the class with the suite's runner; the moc include supplies the Q_OBJECT code.
STORIOLA_TEST(KidsWizardTest)
#include "tst_kidswizard.moc"
