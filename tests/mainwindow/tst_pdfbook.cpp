// A children's book made from a PDF in the wizard, through the controller and the page
// manager as the program wires them: the first page becomes the cover, the others the book's
// pages, which are saved with the book; the import's temporary files go as their pages are
// made and its folders when it ends, also when the author cancels it.

#include "PageManagerFixture.h"
#include "common/DialogAnswerer.h"
#include "common/FakePrograms.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/TranslationScope.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/WQLineEdit.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"
#include "runners/RunnerFixture.h"
#include "wizards/ChooseCoverPage.h"
#include "wizards/KidsBookDetailsPage.h"
#include "wizards/KidsBookOrientationPage.h"
#include "wizards/NewKidsbookWizard.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Velbin;
using PageManagerFixture::Manager;

Q_DECLARE_METATYPE(Velbin::BookMetadata)

namespace {

const QList<QColor> COLOURS { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta };

} // namespace

class PdfBookTest : public QObject
{
    Q_OBJECT

private:
    // A portrait book's wizard at its last step, handing a multi-page PDF to the controller.
    static std::unique_ptr<NewKidsbookWizard> wizardAtCover(Manager& manager)
    {
        std::unique_ptr<NewKidsbookWizard> wizard(new NewKidsbookWizard);
        connect(wizard.get(), &NewKidsbookWizard::multiPagePdfImported, manager.controller.get(),
            &BookController::handleMultiPagePdfImport);
        wizard->show();
        wizard->next();
        KidsBookDetailsPage* details = wizard->detailsPage();
        QTest::keyClicks(details->titleField(), "Fox Book");
        QTest::keyClicks(details->authorField(), "Ada");
        details->setFolderPath(manager.path("Fox Book"));
        details->languageList()->setCurrentIndex(1);
        wizard->next();
        wizard->orientationPage()->portraitButton()->click();
        wizard->next();
        return wizard;
    }

    // Chooses the PDF on the cover page; the book is made before the choice returns, and its
    // pages are added from the event loop.
    static void choosePdf(Manager& manager, NewKidsbookWizard* wizard, const QString& pdf)
    {
        QSignalSpy added(manager.dock.get(), &BookManagerDock::addingFinished);
        DialogAnswerer answers({ DialogAnswerer::choose(pdf) });
        wizard->coverPage()->chooseButton()->click();
        QVERIFY(answers.done());
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 60000);
    }

private slots:
    void initTestCase() { qRegisterMetaType<Velbin::BookMetadata>(); }

    void madeFromThePdf()
    {
        Manager manager;
        const QString pdf = manager.path("in/fox.pdf");
        QDir().mkpath(manager.path("in"));
        RunnerFixture::writePdf(pdf, COLOURS, 144);
        const QString temporary = manager.path("tmp");
        QDir().mkpath(temporary);
        FakeProgramFixture::Environment privateTemp({ { "TMPDIR", temporary.toUtf8() } });
        QStringList lingering;
        PageManagerFixture::ProgressSteps steps([&](QProgressDialog*, int examined) {
            // The cover is page 1 of the PDF; the book's page i is its page i + 2.
            for (int page = 2; page <= examined + 2; ++page)
                lingering << PageManagerFixture::pageFiles(temporary, page);
        });
        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover(manager);
        choosePdf(manager, wizard.get(), pdf);

        FixedLayoutBook* book = manager.controller->getBook();
        QVERIFY(book);
        QCOMPARE(steps.count(), COLOURS.size() - 1);
        QCOMPARE(lingering, QStringList());
        QCOMPARE(book->getPageCount(), COLOURS.size() - 1);
        for (int i = 0; i < book->getPageCount(); ++i)
            QVERIFY2(
                RunnerFixture::isNear(RunnerFixture::centreColour(manager.page(i)->getImagePath()),
                    COLOURS.at(i + 1)),
                qPrintable(QString::number(i)));
        QCOMPARE(PageManagerFixture::savedPages(book), COLOURS.size() - 1);
        const QString cover = book->getBookMetadata().cover.getCoverPath();
        QVERIFY(QFileInfo(cover).absolutePath().startsWith(
            QFileInfo(book->getOPFFilePath()).absolutePath()));
        QVERIFY(RunnerFixture::isNear(RunnerFixture::centreColour(cover), COLOURS.first()));
        // The controller lets the wizard go once the book is made.
        wizard.reset();
        QCOMPARE(fileTree(temporary), QStringList());
    }

    // Cancelled after the first page is made: that page stays and is saved, the author is told
    // how many pages of how many were added, is not congratulated, and nothing is left.
    void cancelledMidway()
    {
        Manager manager;
        QSettings().setValue(QStringLiteral("dontshow.congrat1"), false);
        const QString pdf = manager.path("in/fox.pdf");
        QDir().mkpath(manager.path("in"));
        RunnerFixture::writePdf(pdf, COLOURS, 144);
        const QString temporary = manager.path("tmp");
        QDir().mkpath(temporary);
        FakeProgramFixture::Environment privateTemp({ { "TMPDIR", temporary.toUtf8() } });
        const TranslationScope english(QStringLiteral("en"));
        QVERIFY(english.isLoaded());
        PageManagerFixture::CancelAfterFirstPage author;
        std::unique_ptr<NewKidsbookWizard> wizard = wizardAtCover(manager);
        choosePdf(manager, wizard.get(), pdf);

        FixedLayoutBook* book = manager.controller->getBook();
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), 1);
        QCOMPARE(author.told(), QString("The import was cancelled. 1 page of 4 was added."));
        QVERIFY(!author.congratulated());
        QCOMPARE(PageManagerFixture::savedPages(book), 1);
        wizard.reset();
        QCOMPARE(fileTree(temporary), QStringList());
    }
};

STORIOLA_TEST(PdfBookTest)

#include "tst_pdfbook.moc"
