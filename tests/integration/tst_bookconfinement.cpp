#include "KidsFixture.h"
#include "common/AccessWatch.h"
#include "common/HostileMarkup.h"
#include "common/MemoryCeiling.h"
#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"
#include "foundation/FileLimits.h"
#include "foundation/PictureReader.h"
#include "foundation/QFileUtils.h"
#include "foundation/QWebUtils.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebView.h"
#include "layout/Layout.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/KidsBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "package/OPFDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>

#include <memory>

#include <unistd.h>

using namespace Velbin;

namespace {

const int WAIT_MS = 60000;
// How long a named pipe of a book may be waited on before the test lets the wait go.
const int PIPE_BOUND_MS = 15000;

// Whether the picture holds a pixel of the author's file the hostile pictures name.
bool showsMagenta(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::magenta))
                return true;
        }
    }
    return false;
}

// The messages the book factory and the book gave the author.
QStringList said(const QSignalSpy& spy)
{
    QStringList messages;
    for (const QList<QVariant>& arguments : spy)
        messages << arguments.at(0).toString();
    return messages;
}

} // namespace

// A book folder comes from anywhere. Whatever its files lead to, by a link or by a path, the
// program opens, reads, writes and removes nothing outside the folder through the book.
class BookConfinementTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_case = 0;

    QString freshFolder() { return m_dir.filePath(QStringLiteral("case%1").arg(++m_case)); }

    // A saved children's book of one page with a picture, in folder/book; folder/outside
    // holds a file of the author's ("private.txt"), a picture and a stylesheet.
    std::unique_ptr<KidsBook> savedBook(const QString& folder)
    {
        const QString outside = folder + "/outside";
        if (!QDir().mkpath(outside) || !writeFile(outside + "/private.txt", "mine\n")
            || !writeFile(outside + "/outside.css", "p { color: red; }\n")
            || !BookFixture::writeImage(
                outside + "/picture.png", BookFixture::plainImage(QSize(300, 400), Qt::blue)))
            return nullptr;
        auto book = KidsFixture::newBook(folder + "/book", BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        Page* page = book->insertImagePage(KIDS_BOOK, 0);
        page->updateImagePath(KidsFixture::image(folder, QStringLiteral("p0")), "", QRect());
        if (!QTest::qWaitFor([page] { return page->isScaled(); }, WAIT_MS))
            return nullptr;
        if (!book->save())
            return nullptr;
        return book;
    }

    // The files of savedBook(folder)'s book, which is closed again.
    struct BookFiles
    {
        QString opf;
        QString page;
        QString picture;
        QString pageStyleSheet;
    };
    bool savedBookFiles(const QString& folder, BookFiles* files)
    {
        auto book = savedBook(folder);
        if (!book)
            return false;
        files->opf = book->getOPFFilePath();
        files->page = book->getPage(0)->getHTMLPath();
        files->picture = book->getPage(0)->getImagePath();
        files->pageStyleSheet = QFileInfo(files->page).absolutePath() + "/"
            + book->getPage(0)->getLayout()->pageCSSPath();
        return true;
    }

    static std::unique_ptr<FixedLayoutBook> open(const QString& opf)
    {
        std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->getBook(opf));
        if (book) {
            for (int i = 0; i < book->getPageCount(); ++i)
                book->getPage(unsigned(i))->parsePage();
        }
        return book;
    }

private slots:
    void cleanup()
    {
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

    void theLogStaysInTheBook_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the log is a link") << "link";
        QTest::newRow("its folder is a link") << "folder";
        QTest::newRow("the log is a second name of a file") << "hard link";
        QTest::newRow("the package names a log outside") << "package";
    }

    // Whatever the book's log leads to, nothing is written there: the book then writes no log
    // of its own, and says so.
    void theLogStaysInTheBook()
    {
        SECLUDED_FOLDER_REQUIRED();
        QFETCH(QString, how);
        const QString folder = freshFolder();
        BookFiles files;
        QVERIFY(savedBookFiles(folder, &files));
        const QString opf = files.opf;
        const QString bookFolder = folder + "/book";
        const QString outside = folder + "/outside";
        const QString log = bookFolder + "/misc/wq_book.log";
        QVERIFY(QDir().mkpath(bookFolder + "/misc"));
        QFile::remove(log);
        if (how == "link") {
            QVERIFY(QFile::link(outside + "/private.txt", log));
        } else if (how == "folder") {
            QVERIFY(QDir(bookFolder + "/misc").removeRecursively());
            QVERIFY(QFile::link(outside, bookFolder + "/misc"));
            QVERIFY(QFile::copy(outside + "/private.txt", outside + "/wq_book.log"));
        } else if (how == "hard link") {
            QCOMPARE(::link(QFile::encodeName(outside + "/private.txt").constData(),
                         QFile::encodeName(log).constData()),
                0);
        } else {
            QByteArray package = readFile(opf);
            package.replace("</manifest>",
                "<item id=\"wq-book-log\" href=\"../outside/private.txt\" "
                "media-type=\"marvok/data-log\"/></manifest>");
            QVERIFY(writeFile(opf, package));
            QVERIFY(QFile::link(outside + "/private.txt", log));
        }
        AccessWatch watch;
        QVERIFY(watch.watch(outside));
        QVERIFY(watch.watch(outside + "/private.txt"));
        QSignalSpy factory(BookFactory::getInstance(), &BookFactory::emitConsoleMessage);

        std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->getBook(opf));
        QVERIFY(book);
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        QVERIFY(book->getPage(0));
        book->getPage(0)->parsePage();

        QCOMPARE(watch.events(), QStringList());
        QCOMPARE(readFile(outside + "/private.txt"), QByteArray("mine\n"));
        QTRY_VERIFY(!said(console).filter("writes no log of its own").isEmpty());
    }

    void nothingOutsideIsOpenedThroughThePages_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the page is a link") << "page";
        QTest::newRow("the picture is a link") << "picture";
        QTest::newRow("a stylesheet outside") << "stylesheet";
        QTest::newRow("a stylesheet that is a link") << "linked stylesheet";
        QTest::newRow("an import from outside") << "import";
    }

    // Opening the book, its thumbnails and its save open nothing outside the folder: a
    // picture or stylesheet that leads there is treated as missing.
    void nothingOutsideIsOpenedThroughThePages()
    {
        SECLUDED_FOLDER_REQUIRED();
        QFETCH(QString, how);
        const QString folder = freshFolder();
        BookFiles files;
        QVERIFY(savedBookFiles(folder, &files));
        const QString opf = files.opf;
        const QString pagePath = files.page;
        const QString picture = files.picture;
        const QString pageStyleSheet = files.pageStyleSheet;
        const QString outside = folder + "/outside";
        const QString htmlFolder = QFileInfo(pagePath).absolutePath();
        QByteArray page = readFile(pagePath);
        if (how == "page") {
            QVERIFY(writeFile(outside + "/page.html", page));
            QVERIFY(QFile::remove(pagePath));
            QVERIFY(QFile::link(outside + "/page.html", pagePath));
        } else if (how == "picture") {
            QVERIFY(QFile::remove(picture));
            QFile::remove(QFileInfo(picture).absolutePath() + "/"
                + QFileInfo(picture).completeBaseName() + "_thumb." + QFileInfo(picture).suffix());
            QVERIFY(QFile::link(outside + "/picture.png", picture));
        } else if (how == "stylesheet") {
            page.replace("</head>",
                "<link rel=\"stylesheet\" type=\"text/css\" href=\"../../outside/outside.css\"/>"
                "</head>");
        } else if (how == "linked stylesheet") {
            QVERIFY(QFile::link(outside + "/outside.css", htmlFolder + "/linked.css"));
            page.replace("</head>",
                "<link rel=\"stylesheet\" type=\"text/css\" href=\"linked.css\"/></head>");
        } else {
            QVERIFY(writeFile(pageStyleSheet,
                "@import url(../../outside/outside.css);\n" + readFile(pageStyleSheet)));
        }
        if (how != "page")
            QVERIFY(writeFile(pagePath, page));
        AccessWatch watch;
        for (const QString& path : { outside, outside + "/picture.png", outside + "/outside.css" })
            QVERIFY(watch.watch(path));
        if (how == "page")
            QVERIFY(watch.watch(outside + "/page.html"));

        std::unique_ptr<FixedLayoutBook> book = open(opf);
        QVERIFY(book);
        QCOMPARE(watch.events(), QStringList());
        if (how == "page") {
            // The page keeps its place, unread, and its link stays through a save.
            QCOMPARE(book->getPageCount(), 1);
            QVERIFY(book->getPage(0)->unreadReason().contains("outside the book folder"));
            QVERIFY2(book->save(), qPrintable(book->saveError()));
            QCOMPARE(watch.events(), QStringList());
            QVERIFY(QFileInfo(pagePath).isSymLink());
            QVERIFY(readFile(opf).contains("Page-0.html"));
            return;
        }
        QVERIFY(!BookFixture::madeThumbnail(book->getPage(0)).isNull());
        QCOMPARE(watch.events(), QStringList());
        QString markup = book->getPage(0)->getEditedHTML();
        book->getPage(0)->setEditedHTML(markup.replace("</body>", "<p>changed</p></body>"));
        QVERIFY(book->save());
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
        QCOMPARE(watch.events(), QStringList());
        QVERIFY(!readFile(opf).contains("outside"));
    }

    void noPictureOfTheBookReachesOutside_data()
    {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QString>("as");
        QTest::newRow("a drawing under the picture's name") << "svg-path-as-png"
                                                            << "picture";
        QTest::newRow("a drawing under its own name") << "svg-path-as-svg"
                                                      << "svg";
        QTest::newRow("a drawing climbing out") << "svg-climbing-as-png"
                                                << "picture";
        QTest::newRow("a drawing at a file address") << "svg-file-address-as-jpg"
                                                     << "picture";
        QTest::newRow("a drawing of a web address") << "svg-web-address-as-png"
                                                    << "picture";
        QTest::newRow("a drawing of a named pipe") << "svg-pipe-as-png"
                                                   << "picture";
        QTest::newRow("a drawing inside a drawing") << "svg-inline-png-as-png"
                                                    << "picture";
        QTest::newRow("a compressed drawing") << "svgz-path-as-png"
                                              << "picture";
        QTest::newRow("the picture's thumbnail is a drawing") << "svg-path-as-png"
                                                              << "thumbnail";
    }

    // A picture of the book whose bytes are a drawing naming the author's files, or whose
    // thumbnail is: opening the book, its thumbnails, the page shown as the views show it, a
    // save and the preparation of the drawing as a new picture read nothing the drawing names
    // and wait on nothing; no file of the book holds a pixel of it; the author is told.
    void noPictureOfTheBookReachesOutside()
    {
        SECLUDED_FOLDER_REQUIRED();
        QFETCH(QString, drawing);
        QFETCH(QString, as);
        const QString folder = freshFolder();
        BookFiles files;
        QVERIFY(savedBookFiles(folder, &files));
        const QString outside = folder + "/outside";
        const QString secret = outside + "/secret.png";
        QVERIFY(
            BookFixture::writeImage(secret, BookFixture::plainImage(QSize(40, 40), Qt::magenta)));
        HostileMarkup hostile(secret);
        const QString pictures = QFileInfo(files.picture).absolutePath();
        // Beside the picture, with the named pipe that some of them name.
        const QStringList family = hostile.writePictures(pictures);
        QVERIFY(!family.isEmpty());
        QByteArray bytes;
        for (const HostileMarkup::Picture& picture : hostile.pictures()) {
            if (picture.id == drawing)
                bytes = picture.bytes;
        }
        QVERIFY(!bytes.isEmpty());
        const QString thumb = QFileUtils::getThumbFileName(files.picture);
        if (as == "thumbnail") {
            QVERIFY(writeFile(thumb, bytes));
        } else if (as == "svg") {
            const QString renamed = pictures + "/artwork.svg";
            QVERIFY(QFile::remove(files.picture));
            QVERIFY(writeFile(renamed, bytes));
            // The page names its picture in its markup or its stylesheet.
            for (const QString& file : { files.page, files.pageStyleSheet }) {
                QByteArray text = readFile(file);
                text.replace(QFileInfo(files.picture).fileName().toUtf8(), "artwork.svg");
                QVERIFY(writeFile(file, text));
            }
        } else {
            QVERIFY(writeFile(files.picture, bytes));
            QFile::remove(thumb);
        }
        AccessWatch watch;
        QVERIFY(watch.watch(outside));
        QVERIFY(watch.watch(secret));

        std::unique_ptr<FixedLayoutBook> book = open(files.opf);
        QVERIFY(book);
        // The window may let the loop turn before it listens to the book it opened.
        QCoreApplication::processEvents();
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        if (as != "thumbnail")
            QTRY_VERIFY(!said(console).filter("is not shown: it is").isEmpty());
        Page* page = book->getPage(0);
        // No thumbnail, or one of the page as far as it can be read.
        const QPixmap thumbnail = BookFixture::madeThumbnail(page);
        QVERIFY(thumbnail.isNull() || !showsMagenta(thumbnail.toImage()));
        // The page as the views show it: its pictures served by the views' manager.
        {
            Velbin::Utils::WQQWebView view(nullptr, 0);
            view.resize(600, 900);
            SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
            view.setDocument(
                Velbin::QWebUtils::withoutPageScripts(QFileUtils::getPageContents(files.page)),
                QUrl::fromLocalFile(files.page));
            QVERIFY(loaded.wait(WAIT_MS));
            QImage shown(view.page()->mainFrame()->contentsSize(), QImage::Format_RGB32);
            shown.fill(Qt::white);
            QPainter painter(&shown);
            view.page()->mainFrame()->render(&painter);
            painter.end();
            QVERIFY(!showsMagenta(shown));
        }
        QString markup = page->getEditedHTML();
        page->setEditedHTML(markup.replace("</body>", "<p>changed</p></body>"));
        QVERIFY(book->save());
        // The drawing chosen as a new picture of the page.
        const QString source
            = pictures + "/" + drawing.section("-as-", 0, 0) + "." + drawing.section("-as-", 1);
        page->updateImagePath(source, "p1", QRect());
        QVERIFY(QTest::qWaitFor([page] { return page->isScaled(); }, WAIT_MS));
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));

        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.pipeOpens(), 0);
        QDirIterator written(folder + "/book", QDir::Files, QDirIterator::Subdirectories);
        while (written.hasNext()) {
            const QString path = written.next();
            QVERIFY2(!showsMagenta(PictureReader(path).read()), qPrintable(path));
        }
        if (as != "thumbnail")
            QTRY_VERIFY(!said(console).filter("is not shown: it is").isEmpty());
    }

    // A navigation file that is a link to a file outside the book is not read: the navigation
    // is made again from the pages, and the author is told why. The save then puts that
    // navigation in the link's place, inside the book, and writes nothing where it led.
    void theNavigationIsNotReadThroughALinkOut()
    {
        SECLUDED_FOLDER_REQUIRED();
        const QString folder = freshFolder();
        BookFiles files;
        QVERIFY(savedBookFiles(folder, &files));
        const QString opf = files.opf;
        const QString outside = folder + "/outside/toc.ncx";
        const QString ncx = folder + "/book/toc.ncx";
        QVERIFY(QFile::rename(ncx, outside));
        QVERIFY(QFile::link(outside, ncx));
        const QByteArray kept = readFile(outside);
        AccessWatch watch;
        QVERIFY(watch.watch(folder + "/outside"));
        QVERIFY(watch.watch(outside));

        std::unique_ptr<FixedLayoutBook> book = open(opf);
        QVERIFY(book);
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        QCOMPARE(watch.events(), QStringList());
        QCOMPARE(book->getPageCount(), 1);
        QTRY_VERIFY(!said(console).filter("it lies outside the book folder").isEmpty());
        QVERIFY(book->isBookDirty());

        QVERIFY2(book->save(), qPrintable(book->saveError()));
        QVERIFY(!book->isBookDirty());
        QCOMPARE(watch.events(), QStringList());
        QCOMPARE(readFile(outside), kept);
        QVERIFY(!QFileInfo(ncx).isSymLink());
        QVERIFY(QFileInfo(ncx).isFile());
        QVERIFY(readFile(ncx).contains("navMap"));
        book.reset();
        // Opened again, the book reads its own navigation: nothing is made anew.
        book = open(opf);
        QVERIFY(book);
        QVERIFY(!book->isBookDirty());
        QCOMPARE(book->getPageCount(), 1);
    }

    void noFileOfTheBookIsWaitedOn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("told");
        QTest::newRow("the package") << "package"
                                     << "it is not a regular file";
        QTest::newRow("the navigation file") << "navigation"
                                             << "it is not a regular file";
        QTest::newRow("the book's log") << "log"
                                        << "is not a regular file";
        QTest::newRow("a page") << "page"
                                << "is not a regular file";
        QTest::newRow("a stylesheet") << "stylesheet"
                                      << "is not a regular file";
        QTest::newRow("a picture") << "picture"
                                   << "is not a regular file";
    }

    // A named pipe in the book (a folder from a disk or an archive keeps one) is refused with
    // the reason and never opened: opening it would wait until some program writes to it.
    // The rest of the book opens, shows and saves.
    void noFileOfTheBookIsWaitedOn()
    {
        QFETCH(QString, file);
        QFETCH(QString, told);
        const QString folder = freshFolder();
        BookFiles files;
        QVERIFY(savedBookFiles(folder, &files));
        const QString opf = files.opf;
        const QString pagePath = files.page;
        const QString picture = files.picture;
        const QString pageStyleSheet = files.pageStyleSheet;
        const QString bookFolder = folder + "/book";
        QString target;
        if (file == "package") {
            target = opf;
        } else if (file == "navigation") {
            target = bookFolder + "/toc.ncx";
        } else if (file == "log") {
            target = bookFolder + "/misc/wq_book.log";
        } else if (file == "page") {
            target = pagePath;
        } else if (file == "stylesheet") {
            target = pageStyleSheet;
        } else {
            target = picture;
            QFile::remove(QFileUtils::getThumbFileName(picture));
        }
        QFile::remove(target);
        UnwrittenPipe pipe(target, PIPE_BOUND_MS);
        QVERIFY(pipe.isValid());
        QSignalSpy factory(BookFactory::getInstance(), &BookFactory::emitConsoleMessage);

        std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->getBook(opf));
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        if (book) {
            for (int i = 0; i < book->getPageCount(); ++i) {
                Page* page = book->getPage(unsigned(i));
                page->parsePage();
                BookFixture::madeThumbnail(page);
            }
        }
        QVERIFY(!pipe.wasWaitedOn());
        if (file == "package") {
            QVERIFY(!book);
            QVERIFY(!said(factory).filter(told).isEmpty());
            return;
        }
        QVERIFY(book);
        QTRY_VERIFY(!said(console).filter(told).isEmpty());
        QCOMPARE(book->getPageCount(), 1);
        Page* page = book->getPage(0);
        // A page that is a pipe, or whose own stylesheet is one, keeps its place unread: the
        // save leaves it, and the pipe, as they are.
        if (file == "page" || file == "stylesheet") {
            QVERIFY(page->unreadReason().contains("is not a regular file"));
            page->markAsDirty();
            QVERIFY2(book->save(), qPrintable(book->saveError()));
            QVERIFY(!pipe.wasWaitedOn());
            QVERIFY(QFileInfo(target).exists() && !QFileInfo(target).isFile());
            QVERIFY(readFile(opf).contains("Page-0.html"));
            return;
        }
        QString markup = page->getEditedHTML();
        page->setEditedHTML(markup.replace("</body>", "<p>changed</p></body>"));
        QVERIFY2(book->save(), qPrintable(book->saveError()));
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
        QVERIFY(!pipe.wasWaitedOn());
        QVERIFY(readFile(pagePath).contains("changed"));
    }

    void noFileOfTheBookIsReadBeyondItsKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("told");
        const QString tooLarge = "it is too large (" + FileLimits::sizeText(qint64(20) << 30)
            + "); the program reads no";
        QTest::newRow("the package") << "package" << tooLarge;
        QTest::newRow("the navigation file") << "navigation" << tooLarge;
        QTest::newRow("a page") << "page"
                                << "is not shown: " + tooLarge;
        QTest::newRow("a stylesheet") << "stylesheet"
                                      << "is not read: " + tooLarge;
        QTest::newRow("a picture without its thumbnail") << "picture" << tooLarge;
    }

    // A file of the book far larger than any file of its kind can be (its first bytes those of
    // one, the rest a hole that takes no room on disk) is not read, whoever would read it:
    // the book's opening, its pages' parsing, the page list's thumbnail, a view of the page.
    // The author is told why where it matters; the rest of the book opens and shows.
    void noFileOfTheBookIsReadBeyondItsKind()
    {
        QFETCH(QString, file);
        QFETCH(QString, told);
        const QString folder = freshFolder();
        BookFiles files;
        QVERIFY(savedBookFiles(folder, &files));
        QString target = files.picture;
        if (file == "package")
            target = files.opf;
        else if (file == "navigation")
            target = folder + "/book/toc.ncx";
        else if (file == "page")
            target = files.page;
        else if (file == "stylesheet")
            target = files.pageStyleSheet;
        else
            QVERIFY(QFile::remove(QFileUtils::getThumbFileName(files.picture)));
        const QByteArray head = readFile(target).left(1536);
        QVERIFY(writeSparseFile(target, head, qint64(20) << 30));
        QSignalSpy factory(BookFactory::getInstance(), &BookFactory::emitConsoleMessage);
        // A reading of the file whole fails at once.
        MemoryCeiling ceiling;
        QVERIFY(ceiling.isSet());

        std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->getBook(files.opf));
        if (file == "package") {
            QVERIFY(!book);
            QVERIFY2(!said(factory).filter(told).isEmpty(), qPrintable(said(factory).join('\n')));
            return;
        }
        QVERIFY(book);
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        for (int i = 0; i < book->getPageCount(); ++i) {
            Page* page = book->getPage(unsigned(i));
            page->parsePage();
            BookFixture::madeThumbnail(page);
        }
        if (!told.isEmpty())
            QTRY_VERIFY2(
                !said(console).filter(told).isEmpty(), qPrintable(said(console).join('\n')));
        QCOMPARE(book->getPageCount(), 1);
        QCOMPARE(
            book->getPage(0)->unreadReason().isEmpty(), file != "page" && file != "stylesheet");
        if (file == "page") {
            QVERIFY2(book->save(), qPrintable(book->saveError()));
            QCOMPARE(QFileInfo(target).size(), qint64(20) << 30);
            return;
        }
        Velbin::Utils::WQQWebView view(nullptr, 0);
        view.resize(600, 900);
        SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
        view.setDocument(
            Velbin::QWebUtils::withoutPageScripts(QFileUtils::getPageContents(files.page)),
            QUrl::fromLocalFile(files.page));
        QVERIFY(loaded.wait(WAIT_MS));
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
        QCOMPARE(QFileInfo(target).size(), qint64(20) << 30);
        if (file != "stylesheet")
            return;
        // A save of the page neither empties nor removes the file it could not read.
        book->getPage(0)->markAsDirty();
        QVERIFY(book->save());
        QCOMPARE(QFileInfo(target).size(), qint64(20) << 30);
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.read(head.size()), head);
    }

    // The sweep for what a save cut short left stays in the book: an html folder that is a
    // link to a folder elsewhere keeps the files there that only look like a save's.
    void theRecoveryLeavesALinkedFolderAlone()
    {
        SECLUDED_FOLDER_REQUIRED();
        const QString folder = freshFolder();
        BookFiles files;
        QVERIFY(savedBookFiles(folder, &files));
        const QString opf = files.opf;
        const QString html = folder + "/book/html";
        const QString elsewhere = folder + "/outside/html";
        QVERIFY(QDir().rename(html, elsewhere));
        QVERIFY(QFile::link(elsewhere, html));
        const QString lookalike = elsewhere + "/.notes.txt.abcdefgh.wq-new";
        QVERIFY(writeFile(lookalike, "my notes"));
        AccessWatch watch;
        QVERIFY(watch.watch(elsewhere));

        std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->getBook(opf));
        QCOMPARE(readFile(lookalike), QByteArray("my notes"));
        QVERIFY(watch.events().filter(QRegularExpression("^(removed|created|written) ")).isEmpty());
    }

    // A page file the author made read-only stops the save, with the reason; nothing of the
    // save is written and the page keeps its edit for a later save.
    void aReadOnlyPageStopsTheSave()
    {
        const QString folder = freshFolder();
        auto book = savedBook(folder);
        QVERIFY(book);
        Page* page = book->getPage(0);
        const QString path = page->getHTMLPath();
        const QByteArray before = readFile(path);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QString markup = page->getEditedHTML();
        page->setEditedHTML(markup.replace("</body>", "<p>changed</p></body>"));

        QVERIFY(!book->save());
        QCOMPARE(readFile(path), before);
        QVERIFY(book->isBookDirty());
        QVERIFY(book->saveError().contains(QDir::toNativeSeparators(path)));
        QVERIFY(book->saveError().contains("read-only"));

        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(book->save());
        QVERIFY(readFile(path).contains("changed"));
    }
};

STORIOLA_TEST(BookConfinementTest)
#include "tst_bookconfinement.moc"
