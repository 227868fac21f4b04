// A picture of a children's spread book that the program does not read (more pixels than a
// page picture may have, larger than any picture may be, a link out of the book, a named pipe
// or a folder in its place, a drawing under a picture's name) through the page manager's
// operations that move sides, as the author uses them: the picture moves as the reference it
// is, the same file named by the side it arrives on, never copied, converted, scaled or
// emptied; no empty file is written; and the book is not built while a side shows it.

#include "PageManagerFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

#include <sys/stat.h>

using namespace Velbin;
using PageManagerFixture::addPagesAt;
using PageManagerFixture::deleteSide;
using PageManagerFixture::Manager;

namespace {

// Long enough for a few pages through the children's page editor on a loaded machine.
const int WAIT_MS = 60000;
// The picture not read: the right side of the second page.
const QString UNREAD = QStringLiteral("html/scaled-images/p4.png");

// Per page: "left,right", a picture by its base name, "!" after one not read, "-" for none.
QStringList sides(FixedLayoutBook* book)
{
    QStringList result;
    for (int i = 0; i < book->getPageCount(); ++i) {
        Page* page = book->getPage(unsigned(i));
        page->parsePage();
        QStringList pictures;
        for (PageSide side : { LEFT_PAGE, RIGHT_PAGE }) {
            const SidePicture picture = page->getLayout()->sidePicture(side);
            pictures << (picture.isEmpty() ? QStringLiteral("-")
                                           : QFileInfo(picture.path).completeBaseName()
                        + (picture.isUnread() ? QStringLiteral("!") : QString()));
        }
        result << pictures.join(QLatin1Char(','));
    }
    return result;
}

// The book as its folder holds it, read afresh.
QStringList sidesOnDisk(FixedLayoutBook* book)
{
    KidsBook saved(book->getOPFFilePath());
    return sides(&saved);
}

// The regular files below the folder that are empty.
QStringList emptyFiles(const QString& folder)
{
    QStringList empty;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (file.isFile() && !file.isSymLink() && file.size() == 0)
            empty << QDir(folder).relativeFilePath(file.filePath());
    }
    return empty;
}

// The names in the picture folder made of the picture's name ("p4.png", "p4_thumb.png",
// "p4-1.png", ...).
QStringList namesOf(const QString& folder, const QString& base)
{
    return QDir(folder + "/html/scaled-images")
        .entryList({ base + ".*", base + "_*", base + "-*" }, QDir::AllEntries | QDir::System);
}

// What the picture's place holds, as the test looks at it: its kind and its bytes.
QByteArray placeOf(const QString& path)
{
    const QFileInfo place(path);
    if (place.isSymLink())
        return "link to " + place.symLinkTarget().toUtf8();
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "missing";
    if (S_ISFIFO(status.st_mode))
        return "named pipe";
    if (S_ISDIR(status.st_mode))
        return "folder";
    // A sparse file of a gigabyte is told by its size and its first bytes.
    QFile file(path);
    if (place.size() > FileLimits::PAGE_BYTES && file.open(QIODevice::ReadOnly))
        return QByteArray::number(place.size()) + " bytes starting " + file.read(16);
    return readFile(path);
}

} // namespace

class UnreadPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_manager = std::make_unique<Manager>(); }
    void cleanup() { m_manager.reset(); }

    void anUnreadPictureMovesAsTheReferenceItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("expected");
        const QList<QPair<QString, QString>> kinds = {
            { "pixels", "it measures 12000 × 9000" },
            { "bytes", "it is too large" },
            { "outside", "it lies outside the book folder" },
            { "pipe", "it is not a regular file" },
            { "folder", "it is not a regular file" },
            { "drawing", "it is an SVG drawing" },
        };
        const QList<QPair<QString, QStringList>> operations = {
            { "left side of Page-1 deleted", { "p2,p3", "p4!,p5", "p6,-" } },
            { "blank page between the sides of Page-1", { "p1,-", "p2,p3", "p4!,p5", "p6,-" } },
            { "a picture between the sides of Page-1", { "p1,n1", "p2,p3", "p4!,p5", "p6,-" } },
            { "two pictures between the sides of Page-2", { "p1,p2", "p3,n1", "n2,p4!", "p5,p6" } },
        };
        // Every kind through a deletion; every way of moving sides for a picture the page's
        // element names (more pixels) and one it does not (a link out of the book).
        for (const auto& kind : kinds)
            for (const auto& operation : operations) {
                if (operation != operations.first() && kind.first != "pixels"
                    && kind.first != "outside")
                    continue;
                QTest::addRow("%s, %s", qPrintable(kind.first), qPrintable(operation.first))
                    << kind.first << kind.second << operation.first << operation.second;
            }
    }

    void anUnreadPictureMovesAsTheReferenceItIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(QString, operation);
        QFETCH(QStringList, expected);
        FixedLayoutBook* book = openWithUnreadPicture(kind);
        QVERIFY(book);
        const QString folder = book->getBookFolder();
        QCOMPARE(sides(book), QStringList({ "p1,p2", "p3,p4!", "p5,p6" }));
        const QString reasonFound
            = book->getPage(1)->getLayout()->pictureRefusal(RIGHT_PAGE).text();
        QVERIFY2(reasonFound.contains(reason), qPrintable(reasonFound));
        const QByteArray place = placeOf(folder + "/" + UNREAD);
        const QStringList names = namesOf(folder, "p4");

        QSignalSpy console(m_manager->controller.get(), &BookController::consoleMessage);
        if (operation.startsWith("left side")) {
            QSignalSpy changed(m_manager->dock.get(), &BookManagerDock::sidesChanged);
            DialogAnswerer answers({ deleteSide("left") });
            m_manager->select(m_manager->page(0));
            QTest::mouseClick(
                m_manager->dock->findChild<QToolButton*>("tbDeletePageButton"), Qt::LeftButton);
            QVERIFY(answers.done());
            QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, WAIT_MS);
        } else if (operation.startsWith("blank")) {
            QSignalSpy changed(m_manager->dock.get(), &BookManagerDock::sidesChanged);
            DialogAnswerer answers({ addPagesAt("Between the Two Sides of Page", 1) });
            m_manager->call("insertBlankPage");
            QVERIFY(answers.done());
            QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, WAIT_MS);
        } else {
            const bool two = operation.startsWith("two");
            DialogAnswerer answers({ addPagesAt("Between the Two Sides of Page", two ? 2 : 1) });
            m_manager->addPages(
                false, m_manager->pictures(two ? 2 : 1, QSize(500, 800), "n"), INSERT_AT_END);
            QVERIFY(answers.done());
        }
        QCOMPARE(sides(book), expected);
        QTRY_VERIFY_WITH_TIMEOUT(!book->isBookDirty(), WAIT_MS);

        // On disk: the same picture in its place, named by the side it arrived on; no copy of
        // it, and no empty file anywhere.
        QCOMPARE(placeOf(folder + "/" + UNREAD), place);
        QCOMPARE(namesOf(folder, "p4"), names);
        QCOMPARE(emptyFiles(folder), QStringList());
        QCOMPARE(sidesOnDisk(book), expected);
        for (const QList<QVariant>& line : qAsConst(console))
            QVERIFY2(
                !line.first().toString().contains("stopped"), qPrintable(line.first().toString()));

        // Nor is the book built while a side shows it: the author learns which and why.
        const QMap<QString, QByteArray> disk = BookFixture::bookFiles(folder);
        DialogAnswerer answers({ DialogAnswerer::press(QMessageBox::Ok) });
        m_manager->controller->previewAction();
        QVERIFY(answers.done());
        const QString shown = answers.seen().first();
        QVERIFY2(shown.contains(QDir::toNativeSeparators(UNREAD)) && shown.contains(reason)
                && shown.contains("Pictures:") && !shown.contains("Pages:"),
            qPrintable(shown));
        QCOMPARE(BookFixture::bookFiles(folder), disk);
    }

private:
    // A spread book of three pages, pictured p1 to p6 side after side, saved and closed; the
    // fourth picture's place then made one the program does not read, and the book opened
    // again in the page manager.
    FixedLayoutBook* openWithUnreadPicture(const QString& kind)
    {
        FixedLayoutBook* made
            = m_manager->open(PageManagerFixture::metadata(
                                  KIDS_BOOK, ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
                m_manager->pictures(6));
        if (!made || made->getPageCount() != 3
            || !QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS))
            return nullptr;
        made->setBookDirty();
        if (!m_manager->controller->saveBook(false, BookController::SAVE_CHANGES))
            return nullptr;
        const QString opf = made->getOPFFilePath();
        const QString picture = made->getBookFolder() + "/" + UNREAD;
        m_manager->controller->closeBook(false);
        if (!QFile::remove(picture) || !makeUnread(kind, picture))
            return nullptr;
        m_manager->controller->openBookAction(opf);
        m_manager->dock->show();
        return m_manager->controller->getBook();
    }

    bool makeUnread(const QString& kind, const QString& picture)
    {
        if (kind == "pixels") {
            // One bit a pixel: a picture of 108 million pixels that compresses to little.
            QImage huge(12000, 9000, QImage::Format_Mono);
            huge.fill(1);
            return huge.save(picture, "PNG");
        }
        if (kind == "bytes")
            return writeSparseFile(picture, "\x89PNG\r\n\x1A\n", FileLimits::PICTURE_BYTES + 1);
        if (kind == "outside") {
            const QString elsewhere = PageManagerFixture::png(
                m_manager->path("elsewhere/p4.png"), QSize(500, 800), Qt::red);
            return QFile::link(elsewhere, picture);
        }
        if (kind == "pipe")
            return ::mkfifo(QFile::encodeName(picture).constData(), 0600) == 0;
        if (kind == "folder")
            return QDir().mkdir(picture);
        return writeFile(picture,
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500\" height=\"800\">"
            "<rect width=\"500\" height=\"800\" fill=\"red\"/></svg>");
    }

    std::unique_ptr<Manager> m_manager;
};

STORIOLA_TEST(UnreadPicturesTest)

#include "tst_unreadpictures.moc"
