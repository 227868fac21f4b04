/*
 * Tests the controller's new comic book action from a controller that already holds a saved
 * children's book. In the accepted case the wizard is filled through ComicWizardFixture, and the
 * open book becomes a comic with the given title and folder, with bookLoaded emitted once. In the
 * cancelled case the wizard is rejected and the confirmation is answered Yes, and the controller
 * must still hold the same children's book.
 */
#include "ControllerFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "package/BookController.h"
#include "wizards/ComicWizardFixture.h"
#include "wizards/MetaDataPage.h"
#include "wizards/NewComicWizard.h"
#include "wizards/PanelSelectionPage.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWizard>

using namespace Velbin;
using namespace ControllerFixture;

using Loaded = void (BookController::*)(FixedLayoutBook*);

class NewComicBookTest : public QObject
{
    Q_OBJECT

    ComicWizardFixture m_files;

    // The controller with a saved children's book open.
    FixedLayoutBook* openBook(BookController& controller)
    {
        // Returns nullptr when no book was made or the save failed, so one QVERIFY on the result
        // covers both.
        controller.newBook(kidsMetadata(), m_files.path(QStringLiteral("kids")));
        FixedLayoutBook* book = controller.getBook();
        return book && controller.saveBook() ? book : nullptr;
    }

private slots:
    // Registered so QSignalSpy can record the FixedLayoutBook* argument of bookLoaded.
    void initTestCase() { qRegisterMetaType<FixedLayoutBook*>("FixedLayoutBook*"); }

    void acceptedWizardMakesTheComicBook()
    {
        BookController controller;
        QVERIFY(openBook(controller));
        // The cast through Loaded picks the bookLoaded signal that takes a FixedLayoutBook*.
        QSignalSpy loaded(&controller, static_cast<Loaded>(&BookController::bookLoaded));
        const QString folder = m_files.path(QStringLiteral("comic"));
        const QString cover = m_files.writeFile(QStringLiteral("art/cover.png"));
        DialogAnswerer answerer({ [&](QWidget* dialog) {
            auto* wizard = qobject_cast<NewComicWizard*>(dialog);
            QVERIFY(wizard);
            // The language is chosen on the panel selection page before next() moves to the
            // metadata page, whose text fields are then filled by object name.
            ComicWizardFixture::chooseLanguage(wizard->panelSelectionPage(), "en");
            wizard->next();
            QWidget* page = wizard->metaDataPage();
            ComicWizardFixture::setText(page, "txtTitle", QStringLiteral("Harbour"));
            ComicWizardFixture::setText(page, "txtAuthor", QStringLiteral("Ana"));
            ComicWizardFixture::setText(page, "txtFolder", folder);
            ComicWizardFixture::setText(page, "txtCoverImage", cover);
            wizard->accept();
        } });
        controller.newComicBook();
        QVERIFY(answerer.done());
        FixedLayoutBook* book = controller.getBook();
        QVERIFY(book);
        QCOMPARE(int(book->getType()), int(COMIC_BOOK));
        QCOMPARE(book->getBookMetadata().title, QStringLiteral("Harbour"));
        QCOMPARE(book->getBookFolder(), folder);
        QCOMPARE(loaded.count(), 1);
    }

    void cancelledWizardLeavesTheOldBook()
    {
        BookController controller;
        FixedLayoutBook* book = openBook(controller);
        QVERIFY(book);
        // Cancel asks first; the question comes from the wizard's own turn of the loop.
        DialogAnswerer answerer({ [](QWidget* dialog) {
                                     // The reject is queued with a zero timer so it runs inside
                                     // the wizard's own event loop. The confirmation it raises is
                                     // answered by the second answer, which presses Yes.
                                     QTimer::singleShot(0, dialog,
                                         [dialog] { static_cast<QWizard*>(dialog)->reject(); });
                                 },
            DialogAnswerer::press(QMessageBox::Yes) });
        controller.newComicBook();
        QVERIFY(answerer.done());
        // The same pointer shows that the old book was neither replaced nor reopened.
        QCOMPARE(controller.getBook(), book);
        QCOMPARE(int(book->getType()), int(KIDS_BOOK));
    }
};

STORIOLA_TEST(NewComicBookTest)
#include "tst_newcomicbook.moc"
