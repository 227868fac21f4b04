/*
 * Tests the parts shared by the book wizards: the folder acceptance and proposal rules of
 * KidsBookDetailsPage and BookFolderRules, the side bar's mark, the cancel question, and the help
 * buttons reached by keyboard and by mouse. initTestCase builds a temporary tree with a folder
 * holding only a hidden file, a full folder and a read-only locked folder. It also puts a photo
 * into the real documents folder, which cleanupTestCase removes again after giving locked its
 * write permission back. The helpers in the anonymous namespace find a page's help buttons and
 * walk its Tab chain, and the help tests check focus and drawn pixels against them.
 */
#include "WizardFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "foundation/StringUtils.h"
#include "mainwindow/WQLineEdit.h"
#include "wizards/BookFolderRules.h"
#include "wizards/KidsBookDetailsPage.h"
#include "wizards/NewComicWizard.h"
#include "wizards/NewKidsbookWizard.h"
#include "wizards/SideBarWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace {
// The question-mark buttons that the wizard's current page offers now: its only buttons with an
// icon and no text.
QList<QPushButton*> helpButtons(QWizard& wizard)
{
    QList<QPushButton*> found;
    // findChildren searches the whole page, including nested widgets, so hidden and disabled
    // buttons have to be filtered out here.
    for (QPushButton* button : wizard.currentPage()->findChildren<QPushButton*>())
        if (button->isVisible() && button->isEnabled() && button->text().isEmpty()
            && !button->icon().isNull())
            found << button;
    return found;
}

// The widgets that Tab pressed in the focused widget reaches, in turn, until the focus comes
// back to where it started.
QList<QWidget*> tabChain()
{
    QList<QWidget*> chain;
    // With no focused widget the loop never runs and the chain stays empty.
    QWidget* start = QApplication::focusWidget();
    // The cap of 50 presses ends the walk even if the focus never returns to its start.
    for (int i = 0; start && i < 50; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The start itself is left out of the chain; callers that need it put it in front.
        if (QApplication::focusWidget() == start)
            break;
        chain << QApplication::focusWidget();
    }
    return chain;
}

// These are the exact texts the page lists, so rows can compare against them.
const QString NON_EMPTY = QStringLiteral("Please specify an empty folder.");
const QString BAD_CHARACTER = QStringLiteral("A character you typed in the path is not "
                                             "supported. Please avoid punctuation and other "
                                             "special characters.");

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
} // namespace

class WizardFrameTest : public QObject
{
    Q_OBJECT

private:
    // Temporary tree for the folder rows; QTemporaryDir removes it with the test object.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // The proposal tests expect documents() to follow the home folder, as
        // folderProposalWithoutDocuments does when it switches to a fresh home.
        QVERIFY(documents().startsWith(QDir::homePath()));
        QVERIFY(QDir().mkpath(documents()));
        // The documents folder of a new user is rarely empty.
        QVERIFY(WizardFixture::writeImage(documents() + "/photo.png", Qt::red));
        // hidden-only holds only a dot file, full holds a visible file, and locked can be read and
        // entered but not written; each serves a row of folderRule.
        QVERIFY(QDir().mkpath(m_dir.filePath("hidden-only")));
        QVERIFY(WizardFixture::writeImage(m_dir.filePath("hidden-only/.thumbs.png"), Qt::red));
        QVERIFY(WizardFixture::writeImage(m_dir.filePath("full/page.png"), Qt::red));
        QVERIFY(QDir().mkpath(m_dir.filePath("locked")));
        // cleanupTestCase gives the owner write permission back.
        QFile::setPermissions(m_dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    }

    void folderRule_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        const QString root = m_dir.path();
        // A null message means the folder must be accepted; any other text is the one item
        // expected in the red list.
        QTest::newRow("only hidden entries") << root + "/hidden-only" << QString();
        QTest::newRow("new folder in a writable parent") << root + "/new book" << QString();
        QTest::newRow("folder with entries") << root + "/full" << NON_EMPTY;
        QTest::newRow("missing parent")
            << root + "/missing/book" << QString("%1 should exist").arg(root + "/missing");
        // A relative folder is reported against the current directory, shortened to 45 characters
        // by StringUtils::shorten.
        QTest::newRow("relative folder") << "book"
                                         << "Permissions denied to access "
                + StringUtils::shorten(QDir::currentPath(), 45, true);
        // The empty folder expects this prefix with nothing after it.
        QTest::newRow("empty") << ""
                               << "Unknown error while setting folder path: ";
        // Characters after the first dot are not checked, so *? there pass, while a * before the
        // dot fails the character rule.
        QTest::newRow("forbidden characters after the first dot")
            << root + "/book.v2*?" << QString();
        QTest::newRow("forbidden character before the first dot")
            << root + "/bo*ok.v2" << BAD_CHARACTER;
        QTest::newRow("a file, not a folder") << root + "/full/page.png"
                                              << "Permissions denied to access "
                + StringUtils::shorten(root + "/full/page.png", 45, true);
        // The root is the parent of a folder directly under it; only root may write there.
        QTest::newRow("directly under the root")
            << "/storiola-no-such-book"
            << (::geteuid() == 0 ? QString() : QString("Permissions denied to access /"));
        // Root can write into a folder without write permission, so this row is added only for
        // other users.
        if (::geteuid() != 0)
            QTest::newRow("parent not writable") << root + "/locked/book"
                                                 << "Permissions denied to access "
                    + StringUtils::shorten(root + "/locked", 45, true);
    }

    // The folder acceptance rule as the details page shows it in its red list.
    void folderRule()
    {
        QFETCH(QString, folder);
        QFETCH(QString, message);
        KidsBookDetailsPage page;
        // isValidFolder is first checked from the field alone; then the other fields are filled so
        // validatePage can fail only on the folder.
        page.folderField()->setText(folder);
        QCOMPARE(page.isValidFolder(), message.isNull());
        page.titleField()->setText("A");
        page.setFolderPath(folder);
        page.authorField()->setText("B");
        // Index 1 picks an entry of the language list so that no language error joins the
        // folder's.
        page.languageList()->setCurrentIndex(1);
        QCOMPARE(page.validatePage(), message.isNull());
        // The error label wraps each message as an HTML list item, so one message gives a single
        // li element.
        QCOMPARE(page.errorLabel()->text(),
            message.isNull() ? QString() : "<ul><li>" + message + "</li></ul>");
    }

    void folderText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        // The rows show that trailing separators are dropped before blanks are trimmed: in "/a/b/
        // " the blank shields the separator, so "/a/b/" is kept.
        QTest::newRow("plain") << "/a/b"
                               << "/a/b";
        QTest::newRow("trailing separators") << "/a/b///"
                                             << "/a/b";
        QTest::newRow("blanks around") << "  /a/b  "
                                       << "/a/b";
        QTest::newRow("separator, then a blank") << "/a/b/ "
                                                 << "/a/b/";
    }

    void folderText()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        // The page's setter and getter must read the text the same way as the free function.
        QCOMPARE(BookFolderRules::folderPath(text), read);
        KidsBookDetailsPage page;
        page.setFolderPath(text);
        QCOMPARE(page.getFolderPath(), read);
    }

    void characterRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("plain") << "My Book 2" << true;
        QTest::newRow("dots and dashes") << "A.b-c_d (e)" << true;
        // Each of the ten characters gets its own row, named after it and placed between two
        // letters.
        for (const char* c : { "*", "\"", "/", "\\", ":", "<", ">", "?", "|", "#" })
            QTest::newRow(qPrintable(QString("with %1").arg(QLatin1String(c))))
                << QString("a%1b").arg(QLatin1String(c)) << false;
    }

    void characterRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QCOMPARE(BookFolderRules::passesCharacterRule(text), passes);
    }

    // The folder follows the title while it lies under the documents folder, also one whose
    // name only begins with the documents folder's.
    void folderProposal_data()
    {
        // after is the folder expected once Moon has been typed into the title.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("after");
        QTest::newRow("documents") << documents() << documents() + "/Moon";
        QTest::newRow("sibling named like documents")
            << documents() + "2/old" << documents() + "/Moon";
        // A folder outside documents is left as the user set it.
        QTest::newRow("elsewhere") << m_dir.filePath("other") << m_dir.filePath("other");
    }

    void folderProposal()
    {
        QFETCH(QString, start);
        QFETCH(QString, after);
        KidsBookDetailsPage page;
        // Before any title a fresh page proposes New Book inside documents.
        QCOMPARE(page.getFolderPath(), documents() + "/New Book");
        page.setFolderPath(start);
        QTest::keyClicks(page.titleField(), "Moon");
        QCOMPARE(page.getFolderPath(), after);
    }

    // The proposed folder is always one the acceptance rule takes: a folder of the title that
    // holds something gives way to the first free "<title>-N" beside it.
    void proposalIsAFolderTheWizardTakes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("proposed");
        // taken lists entries made under documents before the page is built; a trailing slash
        // makes just a folder, otherwise a file is written.
        QTest::newRow("free") << "Moon" << QStringList() << "Moon";
        // Moon holds a file, so Moon-1 is proposed; with Moon-1 taken as well, Moon-2 is next.
        QTest::newRow("a book there") << "Moon" << QStringList { "Moon/content.opf" } << "Moon-1";
        QTest::newRow("two books there")
            << "Moon" << QStringList { "Moon/content.opf", "Moon-1/content.opf" } << "Moon-2";
        QTest::newRow("a file of that name") << "Moon" << QStringList { "Moon" } << "Moon-1";
        QTest::newRow("an empty folder is taken as it is")
            << "Moon" << QStringList { "Moon/" } << "Moon";
        QTest::newRow("only hidden entries") << "Moon" << QStringList { "Moon/.cache" } << "Moon";
        // The title is trimmed before it becomes a folder name.
        QTest::newRow("blanks around the title") << " Moon  " << QStringList() << "Moon";
        QTest::newRow("no title yet") << "" << QStringList() << "New Book";
        QTest::newRow("no title, a book in the first proposal")
            << "" << QStringList { "New Book/content.opf" } << "New Book-1";
    }

    void proposalIsAFolderTheWizardTakes()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, taken);
        QFETCH(QString, proposed);
        QDir root(documents());
        for (const QString& entry : taken) {
            // QFileInfo(entry).path() is the part before the last slash: Moon for Moon/ and
            // Moon/content.opf, and . for Moon, which mkpath takes as documents itself.
            QVERIFY(root.mkpath(QFileInfo(entry).path()));
            if (!entry.endsWith('/'))
                QVERIFY(QFile(root.filePath(entry)).open(QIODevice::WriteOnly));
        }
        KidsBookDetailsPage page;
        QTest::keyClicks(page.titleField(), title);
        QCOMPARE(page.getFolderPath(), root.filePath(proposed));
        // The proposed folder must also pass the page's own acceptance check.
        QVERIFY(page.isValidFolder());
        for (const QString& entry : taken) {
            // Only the top entry is removed, so the next row starts from documents holding only
            // the photo from initTestCase.
            const QString top = root.filePath(entry.section('/', 0, 0));
            QVERIFY(QFileInfo(top).isDir() ? QDir(top).removeRecursively() : QFile::remove(top));
        }
    }

    // Without a documents folder the home folder is where books are proposed: the second
    // book gets a folder of its own there too, not the home folder that holds the first.
    void folderProposalWithoutDocuments()
    {
        WizardFixture::FreshHome home;
        // Under FreshHome the documents folder must not exist yet, or the proposal would go there.
        QVERIFY(!QFileInfo::exists(documents()));
        KidsBookDetailsPage page;
        QCOMPARE(page.getFolderPath(), home.path() + "/New Book");
        QVERIFY(page.isValidFolder());
        QTest::keyClicks(page.titleField(), "Moon");
        QCOMPARE(page.getFolderPath(), home.path() + "/Moon");
        // Writing the cover makes Moon a folder that holds something, as a first book would.
        QVERIFY(WizardFixture::writeImage(home.path() + "/Moon/cover-image.png", Qt::red));

        KidsBookDetailsPage second;
        // The second page fails for its missing title but must not blame a non-empty folder,
        // although the home now holds Moon.
        QVERIFY(!second.validatePage());
        QVERIFY(!second.errorLabel()->text().contains(NON_EMPTY));
        QTest::keyClicks(second.titleField(), "Moon");
        // Moon holds the first book's cover, so the second book gets Moon-1.
        QCOMPARE(second.getFolderPath(), home.path() + "/Moon-1");
        QVERIFY(second.isValidFolder());
        // Once the documents folder is there, it is proposed again.
        QVERIFY(QDir().mkpath(documents()));
        KidsBookDetailsPage later;
        QCOMPARE(later.getFolderPath(), documents() + "/New Book");
    }

    // The documents folder holds a file, but the first display proposes a folder of its own
    // in it: no folder message, only the empty item of the missing title.
    void firstDisplay()
    {
        KidsBookDetailsPage page;
        QVERIFY(!page.validatePage());
        QCOMPARE(page.errorLabel()->text(), QString("<ul><li></li></ul>"));
        // One typed letter changes neither the result nor the list.
        QTest::keyClicks(page.titleField(), "M");
        QVERIFY(!page.validatePage());
        QCOMPARE(page.errorLabel()->text(), QString("<ul><li></li></ul>"));
    }

    void sideBarMark_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("first") << 0;
        QTest::newRow("last") << 2;
        // Indexes past the end or below zero must leave every item unmarked, since i == index
        // never holds for 0 to 2.
        QTest::newRow("beyond the last") << 3;
        QTest::newRow("negative") << -1;
    }

    void sideBarMark()
    {
        QFETCH(int, index);
        SideBarWidget bar;
        for (const char* step : { "One", "Two", "Three" })
            bar.addPageItem(QString::fromLatin1(step));
        bar.setCurrentItem(index);
        for (int i = 0; i < bar.count(); ++i)
            QCOMPARE(bar.isMarked(i), i == index);
        // Marking leaves the item texts as added, and clear empties the bar.
        QCOMPARE(bar.itemText(1), QString("Two"));
        bar.clear();
        QCOMPARE(bar.count(), 0);
    }

    // Cancel answered No keeps the wizard open with what was typed; Yes closes it as
    // cancelled.
    void cancelQuestion()
    {
        NewKidsbookWizard wizard;
        wizard.show();
        // next() from the first step lands on the details step, id 1.
        wizard.next();
        QCOMPARE(wizard.currentId(), 1);
        QTest::keyClicks(wizard.detailsPage()->titleField(), "Moon");
        {
            DialogAnswerer answers({ DialogAnswerer::press(QMessageBox::No) });
            // Escape asks the cancel question, which the answerer answers No.
            QTest::keyClick(&wizard, Qt::Key_Escape);
            QVERIFY(answers.done());
            // Only the text after the question's first line is compared; the first line is not
            // checked.
            QCOMPARE(answers.seen().value(0).section('\n', 1),
                QString("Are you sure you want to cancel?"));
        }
        QVERIFY(wizard.isVisible());
        QCOMPARE(wizard.currentId(), 1);
        QCOMPARE(wizard.detailsPage()->getBookTitle(), QString("Moon"));
        {
            DialogAnswerer answers({ DialogAnswerer::press(QMessageBox::Yes) });
            // close() asks the same question; with Yes the wizard hides and its result is
            // Rejected.
            wizard.close();
            QVERIFY(answers.done());
        }
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
    }

    // Every "?" of the wizards' steps is reached with Tab, next to the controls of its
    // question, and opens its help with Space or Return; the details step still starts in the
    // title field.
    void helpButtonsAreReachedWithTheKeyboard_data()
    {
        QTest::addColumn<bool>("comic");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("key");
        QTest::newRow("details, Space") << false << 1 << int(Qt::Key_Space);
        QTest::newRow("details, Return") << false << 1 << int(Qt::Key_Return);
        QTest::newRow("layout") << false << 2 << int(Qt::Key_Space);
        QTest::newRow("cover") << false << 3 << int(Qt::Key_Return);
        QTest::newRow("comic panels") << true << 0 << int(Qt::Key_Space);
        QTest::newRow("comic details") << true << 1 << int(Qt::Key_Return);
    }

    void helpButtonsAreReachedWithTheKeyboard()
    {
        QFETCH(bool, comic);
        QFETCH(int, step);
        QFETCH(int, key);
        // unique_ptr deletes the wizard at the end of each row, whichever kind it is.
        std::unique_ptr<QWizard> wizard;
        if (comic)
            wizard.reset(new NewComicWizard);
        else
            wizard.reset(new NewKidsbookWizard);
        // setStartId before show makes the wizard open on the step under test.
        wizard->setStartId(step);
        wizard->show();
        wizard->activateWindow();
        // Focus and key presses need an active window, so the test waits for one.
        QVERIFY(QTest::qWaitForWindowActive(wizard.get()));
        if (!comic && step == 1)
            QCOMPARE(QApplication::focusWidget(),
                static_cast<NewKidsbookWizard*>(wizard.get())->detailsPage()->titleField());
        const QList<QPushButton*> help = helpButtons(*wizard);
        QVERIFY(!help.isEmpty());
        // The chain starts with the widget focused at the start, since tabChain leaves it out.
        const QList<QWidget*> chain = QList<QWidget*> { QApplication::focusWidget() } + tabChain();
        for (QPushButton* button : help) {
            const int at = chain.indexOf(button);
            // On failure the message is the button's index in help.
            QVERIFY2(at >= 0, qPrintable(QString::number(help.indexOf(button))));
            QWidget* question = button->parentWidget();
            // A help button counts as next to its question when the widget just before or just
            // after it in the Tab order lies inside the button's parent widget.
            QVERIFY((at > 0 && question->isAncestorOf(chain.at(at - 1)))
                || (at + 1 < chain.size() && question->isAncestorOf(chain.at(at + 1))));
        }
        // Tab is pressed at most once per chain entry, until the last help button holds the focus.
        for (int i = 0; i < chain.size() && QApplication::focusWidget() != help.last(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), help.last());
        // The answerer rejects the HelpDialog, so done() proves that the key opened it.
        DialogAnswerer answerer({ DialogAnswerer::Answer("HelpDialog", DialogAnswerer::reject()) });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(answerer.done());
        wizard->hide();
    }

    // Every "?" shows its question mark at the mark's own size, and a click of the mouse where
    // the mark is drawn opens its help, as for the keyboard.
    void helpButtonsShowAndOpenWithAClick_data()
    {
        QTest::addColumn<bool>("comic");
        QTest::addColumn<int>("step");
        QTest::newRow("details") << false << 1;
        QTest::newRow("layout") << false << 2;
        QTest::newRow("cover") << false << 3;
        QTest::newRow("comic panels") << true << 0;
        QTest::newRow("comic details") << true << 1;
    }

    void helpButtonsShowAndOpenWithAClick()
    {
        QFETCH(bool, comic);
        QFETCH(int, step);
        std::unique_ptr<QWizard> wizard;
        if (comic)
            wizard.reset(new NewComicWizard);
        else
            wizard.reset(new NewKidsbookWizard);
        wizard->setStartId(step);
        wizard->show();
        // Being exposed is enough here: grabbing and clicking need a drawn window, not the focus.
        QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
        const QList<QPushButton*> help = helpButtons(*wizard);
        QVERIFY(!help.isEmpty());
        // One grab of the whole wizard serves every button; each button's area is mapped into its
        // coordinates.
        const QImage shown = wizard->grab().toImage();
        // The exact colour that each button's area is searched for.
        const QColor mark(0x2f, 0x7f, 0xd8);
        for (QPushButton* button : help) {
            const QString which = QString::number(help.indexOf(button));
            // Every help icon must be 18 by 18 pixels.
            QCOMPARE(button->iconSize(), QSize(18, 18));
            const QRect area(button->mapTo(wizard.get(), QPoint()), button->size());
            // Where the mark is drawn, the author clicks.
            QPoint drawn(-1, -1);
            // The scan goes row by row and stops at the first pixel of the mark's colour, which
            // becomes the click point.
            for (int y = area.top(); y <= area.bottom() && drawn.x() < 0; ++y) {
                for (int x = area.left(); x <= area.right() && drawn.x() < 0; ++x) {
                    if (shown.pixelColor(x, y) == mark)
                        drawn = QPoint(x, y);
                }
            }
            QVERIFY2(drawn.x() >= 0, qPrintable(which));
            DialogAnswerer answerer(
                { DialogAnswerer::Answer("HelpDialog", DialogAnswerer::reject()) });
            // The click goes to the window at that pixel, so it lands where the mark is drawn
            // rather than at the button's centre.
            QTest::mouseClick(wizard->windowHandle(), Qt::LeftButton, Qt::NoModifier, drawn);
            QVERIFY2(answerer.done(), qPrintable(which));
        }
        wizard->hide();
    }

    void cleanupTestCase()
    {
        // locked gets its write permission back and the photo leaves the real documents folder;
        // m_dir removes the rest of the tree.
        QFile::setPermissions(
            m_dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(documents() + "/photo.png");
    }
};

// The moc include supplies the Q_OBJECT code for the class declared in this .cpp file.
STORIOLA_TEST(WizardFrameTest)
#include "tst_wizardframe.moc"
