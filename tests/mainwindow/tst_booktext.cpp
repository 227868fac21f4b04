#include "MainWindowFixture.h"
#include "archives/ZipFixture.h"
#include "common/AccessWatch.h"
#include "common/DialogAnswerer.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"
#include "designview/RichTextToolbar.h"
#include "layout/Layout.h"
#include "mainwindow/ConsoleDock.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WQNonClosingProgressDialog.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"
#include "panels/PanelManagerTree.h"
#include "wizards/BookFolderRules.h"
#include "wizards/ChooseCoverPage.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <memory>

using namespace Velbin;

namespace {

const int WAIT_MS = 30000;
// How long a named pipe may be waited on before the test lets the wait go.
const int PIPE_BOUND_MS = 15000;

// The words a text shows where the toolkit guesses its format (labels, message boxes and tool
// tips): rich text when it looks like mark-up.
QString shown(const QString& text, Qt::TextFormat format = Qt::AutoText)
{
    const bool rich
        = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    QString words = rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return words.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
}

QString shown(const QLabel* label)
{
    return shown(label->text(), label->textFormat());
}

} // namespace

// A name that a book or an archive gives, or a picked file's, is shown as it is written
// wherever the program shows it: nothing in it is taken as mark-up, and nothing it names is
// loaded.
class BookTextTest : public MainWindowFixture
{
    Q_OBJECT

private:
    // A saved children's book of one page in the folder; its package path.
    QString savedBook(const QString& folder)
    {
        BookMetadata record;
        record.title = QStringLiteral("Names");
        record.bookType = KIDS_BOOK;
        record.layoutType = BOOKLAYOUT_SINGLEPAGE;
        record.orientation = ORIENTATION_PORTRAIT;
        record.originalWidth = 1200;
        record.originalHeight = 1920;
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->createBook(record, folder));
        if (!book)
            return QString();
        Page* page = book->insertImagePage(KIDS_BOOK, 0);
        const QString image = folder + QStringLiteral("-art.png");
        QImage art(600, 960, QImage::Format_RGB32);
        art.fill(Qt::darkCyan);
        if (!art.save(image))
            return QString();
        page->getLayout()->updateImagePath(image, QString(), QRect(), LEFT_PAGE);
        if (!QTest::qWaitFor([&book] { return book->isSaveEnabled(); }, WAIT_MS) || !book->save())
            return QString();
        return book->getOPFFilePath();
    }

    // Adds a page to the package's spine under the path, written as the package writes it.
    static bool listPage(const QString& opf, const QString& href)
    {
        QString package = QString::fromUtf8(readFile(opf));
        QString escaped = href.toHtmlEscaped();
        package.replace(QLatin1String("</manifest>"),
            "<item id=\"named\" href=\"" + escaped
                + "\" media-type=\"application/xhtml+xml\"/></manifest>");
        package.replace(QLatin1String("</spine>"), "<itemref idref=\"named\"/></spine>");
        return package.contains("idref=\"named\"") && writeFile(opf, package.toUtf8());
    }

    static void writeEpub(const QString& bookFolder, const QString& opfName, const QString& epub)
    {
        ZipEntries entries;
        entries << ZipFixture::Entry { "mimetype", "application/epub+zip" };
        entries << ZipFixture::Entry { "META-INF/container.xml",
            ZipFixture::containerXml(opfName) };
        QDirIterator files(bookFolder, QDir::Files, QDirIterator::Subdirectories);
        const QDir root(bookFolder);
        while (files.hasNext()) {
            const QString file = files.next();
            entries << ZipFixture::Entry { root.relativeFilePath(file).toUtf8(), readFile(file) };
        }
        QVERIFY(ZipFixture::write(epub, entries));
    }

private slots:
    void pageNamedLikeMarkup_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("epub");
        QTest::newRow("a picture of the author's") << "private.png" << false;
        QTest::newRow("a named pipe") << "pipe" << false;
        QTest::newRow("a picture of the author's, from an EPUB") << "private.png" << true;
    }

    // A book's package lists a page whose path is a picture element naming a file outside the
    // book. Opening the book reads nothing outside it and waits for nothing; the console says
    // the page is missing with its path as the package gives it.
    void pageNamedLikeMarkup()
    {
        SECLUDED_FOLDER_REQUIRED();
        QFETCH(QString, source);
        QFETCH(bool, epub);
        const QString folder = m_dir.filePath(QStringLiteral("named%1").arg(++m_books));
        const QString outside = folder + "/outside";
        QVERIFY(QDir().mkpath(outside));
        QImage art(120, 80, QImage::Format_RGB32);
        art.fill(Qt::magenta);
        QVERIFY(art.save(outside + "/private.png"));
        UnwrittenPipe pipe(outside + "/pipe", PIPE_BOUND_MS);
        QVERIFY(pipe.isValid());
        const QString opf = savedBook(folder + "/book");
        QVERIFY(!opf.isEmpty());
        const QString href
            = "html/<b>bold</b><img src=\"" + outside + "/" + source + "\" width=\"120\">.html";
        QVERIFY(listPage(opf, href));
        QString chosen = opf;
        if (epub) {
            chosen = folder + "/book.epub";
            writeEpub(folder + "/book", QFileInfo(opf).fileName(), chosen);
        }
        // The files alone: another process may list the folders of /tmp meanwhile.
        AccessWatch watch;
        for (const QString& path : { outside + "/private.png", pipe.path() })
            QVERIFY(watch.watch(path));

        ConsoleDock* console = window()->getConsoleDock();
        auto* pane = console->findChild<QTextEdit*>();
        controller()->openBookAction(chosen);
        QTRY_VERIFY_WITH_TIMEOUT(controller()->getBook() && window()->getTabManager(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(pane->toPlainText().contains("File Not Found: "), WAIT_MS);
        // Shown and drawn, as the author sees it.
        console->show();
        pane->grab();

        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join('\n')));
        QVERIFY(!pipe.wasWaitedOn());
        const QString told = pane->toPlainText();
        QVERIFY2(told.contains("/" + href), qPrintable(told));
        QVERIFY(!told.contains(QChar(QChar::ObjectReplacementCharacter)));
        console->hide();
    }

    void namesShownAsWritten_data()
    {
        QTest::addColumn<QString>("sink");
        QTest::addColumn<QString>("name");
        // No quotes: the file dialog would take them for a list of names.
        const QString markup = QStringLiteral("<b>a &amp; <img src=private.png>");
        QTest::newRow("a picked picture refused in a message box") << "message box" << markup;
        QTest::newRow("a panel's name in its tool tip") << "tool tip" << markup;
        QTest::newRow("the cover's file name") << "cover" << markup;
        QTest::newRow("a picked cover refused in a dialog") << "cover refused"
                                                            << "Tom & Jerry";
        QTest::newRow("a folder's name among the wizard's errors") << "errors" << markup;
        QTest::newRow("a file's name in a progress dialog") << "progress"
                                                            << "Tom & Jerry";
        QTest::newRow("a file's name like mark-up in a progress dialog") << "progress" << markup;
    }

    // Names from outside the program, in the places that show rich text when it looks like
    // mark-up, are shown as they are written.
    void namesShownAsWritten()
    {
        QFETCH(QString, sink);
        QFETCH(QString, name);
        const QString folder = m_dir.filePath(QStringLiteral("sink%1").arg(++m_books));
        QVERIFY(QDir().mkpath(folder));
        QString text;
        if (sink == "message box") {
            UnwrittenPipe pipe(folder + "/" + name + ".png", PIPE_BOUND_MS);
            QVERIFY(pipe.isValid());
            RichTextToolbar toolbar;
            toolbar.setImagesFolder(folder);
            DialogAnswerer answers({ DialogAnswerer::choose(pipe.path()),
                { "QMessageBox",
                    DialogAnswerer::then(
                        [&text](QWidget* box) {
                            text
                                = shown(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
                        },
                        DialogAnswerer::accept()) } });
            toolbar.insertImageAction()->trigger();
            QVERIFY(answers.done());
        } else if (sink == "tool tip") {
            PanelManagerTree tree;
            tree.addPanel(name, false, 0, 0, 10, 10);
            QCOMPARE(tree.topLevelItemCount(), 1);
            text = shown(tree.topLevelItem(0)->toolTip(0));
        } else if (sink == "cover") {
            const QString cover = folder + "/" + name + ".png";
            QImage art(300, 400, QImage::Format_RGB32);
            art.fill(Qt::darkCyan);
            QVERIFY(art.save(cover, "PNG"));
            ChooseCoverPage page;
            page.setCoverImagePath(cover);
            text = shown(page.fileNameLabel());
        } else if (sink == "cover refused") {
            UnwrittenPipe pipe(folder + "/" + name + ".png", PIPE_BOUND_MS);
            QVERIFY(pipe.isValid());
            ChooseCoverPage page;
            DialogAnswerer answers({ DialogAnswerer::Answer("ConfirmationDialog",
                DialogAnswerer::then(
                    [&text](QWidget* dialog) {
                        text = shown(dialog->findChild<QLabel*>(QStringLiteral("textMessage")));
                    },
                    DialogAnswerer::accept())) });
            page.setCoverImagePath(pipe.path());
            QVERIFY(answers.done());
            QVERIFY(!pipe.wasWaitedOn());
        } else if (sink == "errors") {
            QLabel label;
            // The folder's parent is missing: the message names it.
            label.setText(BookFolderRules::errorListHtml(
                { BookFolderRules::checkFolder(folder + "/" + name + "/book", QString()) }));
            text = shown(&label);
        } else {
            ui::WQNonClosingProgressDialog dialog;
            dialog.setLabelText(BookController::tr("Opening %1...").arg(name.toHtmlEscaped()));
            text = shown(dialog.findChild<QLabel*>());
        }
        QVERIFY2(text.contains(name), qPrintable(text));
    }
};

STORIOLA_TEST(BookTextTest)

#include "tst_booktext.moc"
