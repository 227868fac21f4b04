// Pictures the program's own windows for the user guide:
//   guideshots <language> <program folder> <output folder>
// Runs offscreen at build time. It makes a sample children's book and a sample comic book
// in a private home folder, shows the real windows of the program in the interface language
// given (the translations of the program folder's "locale"), builds the children's book with
// the program folder's book compiler as Save for Publishing does and shows the result in the
// previewer, and saves each picture as "<name>.png" in the output folder. Any picture that cannot
// be made stops the tool with a message naming it and a non-zero exit, so that the build fails
// instead of writing a guide with a picture missing.

#include "app/Startup.h"
#include "app/WQApplication.h"
#include "common/DialogAnswerer.h"
#include "designview/CSSEditingDialog.h"
#include "designview/DesignView.h"
#include "designview/DesignViewTab.h"
#include "designview/FontSizeController.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookToolbar.h"
#include "designview/TabManager.h"
#include "foundation/SignalWaiter.h"
#include "foundation/WQQWebView.h"
#include "layout/Layout.h"
#include "mainwindow/AddPageDialog.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/DeletePageDialog.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/ComicPage.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"
#include "package/BookController.h"
#include "panels/RegionDetectionThread.h"
#include "tools/previewer/PreviewWindow.h"
#include "wizards/ChooseCoverPage.h"
#include "wizards/KidsBookDetailsPage.h"
#include "wizards/KidsBookMetadataDialog.h"
#include "wizards/NewKidsbookWizard.h"

#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>
#include <QWizard>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace Velbin;

namespace {

const QSize WINDOW_SIZE(1280, 800);
const int WAIT_MS = 30000;

QString g_outputFolder;
// The pictured author's home: a temporary folder of the run, shown as PLAIN_HOME.
QString g_home;
const QString PLAIN_HOME = QStringLiteral("/home/ada");

[[noreturn]] void fail(const QString& what)
{
    std::fprintf(stderr, "guideshots: %s\n", qPrintable(what));
    std::fflush(stderr);
    std::_Exit(1);
}

// Turns the event loop until the condition holds; gives up, naming the step, after a while.
void waitFor(const std::function<bool()>& condition, const QString& step)
{
    if (!SignalWaiter::waitUntil(condition, WAIT_MS))
        fail(QStringLiteral("gave up waiting: ") + step);
}

// Lets pending paints and layouts happen.
void settle(int ms = 60)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A list whose current entry shows a path of the run's temporary home (the folder list of a
// file dialog, which draws the entry itself) is painted anew on the picture with the plain
// home, elided in the middle as the file dialog does.
void plainComboBoxes(QWidget* widget, QPixmap* picture)
{
    if (g_home.isEmpty())
        return;
    QPainter painter(picture);
    for (QComboBox* combo : widget->findChildren<QComboBox*>()) {
        if (!combo->isVisible() || !combo->currentText().contains(g_home))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        option.iconSize = combo->iconSize();
        const QRect text = combo->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        option.currentText = option.fontMetrics.elidedText(
            QString(combo->currentText()).replace(g_home, PLAIN_HOME), Qt::ElideMiddle,
            text.width() - option.iconSize.width() - 4);
        painter.save();
        painter.translate(combo->mapTo(widget, QPoint(0, 0)));
        painter.setFont(combo->font());
        combo->style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, combo);
        combo->style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, combo);
        painter.restore();
    }
}

void save(QWidget* widget, const QString& name)
{
    settle();
    if (qEnvironmentVariableIsSet("GUIDESHOTS_TIMES")) {
        static QElapsedTimer clock;
        if (!clock.isValid())
            clock.start();
        std::fprintf(stderr, "%6lld ms %s\n", clock.elapsed(), qPrintable(name));
    }
    // A field or label that shows a path of the run's temporary home shows the plain home of
    // an author instead, for the picture only: the program goes on with the real path.
    QList<QPair<QLineEdit*, QString>> fields;
    QList<QPair<QLabel*, QString>> labels;
    if (!g_home.isEmpty()) {
        for (QLineEdit* field : widget->findChildren<QLineEdit*>()) {
            if (field->text().contains(g_home))
                fields << qMakePair(field, field->text());
        }
        for (QLabel* label : widget->findChildren<QLabel*>()) {
            if (label->text().contains(g_home))
                labels << qMakePair(label, label->text());
        }
    }
    for (const auto& field : fields) {
        const QSignalBlocker quiet(field.first);
        field.first->setText(QString(field.second).replace(g_home, PLAIN_HOME));
        field.first->setCursorPosition(0);
    }
    for (const auto& label : labels)
        label.first->setText(QString(label.second).replace(g_home, PLAIN_HOME));
    QPixmap picture = widget->grab();
    plainComboBoxes(widget, &picture);
    for (const auto& field : fields) {
        const QSignalBlocker quiet(field.first);
        field.first->setText(field.second);
    }
    for (const auto& label : labels)
        label.first->setText(label.second);
    if (picture.isNull() || picture.width() < 50 || picture.height() < 50)
        fail(QStringLiteral("no picture of ") + name);
    const QString path = QDir(g_outputFolder).filePath(name + QStringLiteral(".png"));
    if (!picture.save(path))
        fail(QStringLiteral("cannot write ") + path);
}

// Page artwork: a night sky, hills and a moon, in the colours of the page's number. No
// words, so that the pictures suit every language.
QImage artwork(const QSize& size, int number)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromHsv((200 + number * 25) % 360, 120, 110));
    sky.setColorAt(1, QColor::fromHsv((220 + number * 25) % 360, 80, 220));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 240, 200));
    const int moon = size.width() / 6;
    painter.drawEllipse(QPoint(size.width() * (2 + number % 3) / 6, size.height() / 5), moon, moon);
    QPainterPath hills;
    hills.moveTo(0, size.height());
    hills.lineTo(0, size.height() * 0.7);
    hills.cubicTo(size.width() * 0.3, size.height() * (0.55 + 0.03 * number), size.width() * 0.6,
        size.height() * 0.85, size.width(), size.height() * 0.65);
    hills.lineTo(size.width(), size.height());
    painter.setBrush(QColor::fromHsv((100 + number * 15) % 360, 140, 120));
    painter.drawPath(hills);
    return image;
}

// A comic page of three panels with a little drawing in each.
QImage comicPage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = size.width();
    const int h = size.height();
    const QList<QRect> panels { QRect(w / 20, h / 20, w * 18 / 20, h * 8 / 20),
        QRect(w / 20, h * 10 / 20, w * 8 / 20, h * 9 / 20),
        QRect(w * 11 / 20, h * 10 / 20, w * 8 / 20, h * 9 / 20) };
    int i = 0;
    for (const QRect& panel : panels) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv(40 + 60 * i++, 60, 245));
        painter.drawRect(panel);
        painter.setBrush(QColor(250, 230, 160));
        painter.drawEllipse(panel.center(), panel.width() / 6, panel.width() / 6);
        painter.setPen(QPen(Qt::black, 10));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(panel);
    }
    return image;
}

void writeImage(const QString& path, const QImage& image)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path))
        fail(QStringLiteral("cannot write ") + path);
}

MainWindow* window()
{
    return MainWindow::self();
}

void waitForImages(const QString& step)
{
    waitFor([] { return !ScaleImageThread::isProcessing(); }, step);
}

// The design view's page frame, once the page has loaded.
QWebFrame* designFrame()
{
    TabManager* tabs = window()->getTabManager();
    if (!tabs)
        return nullptr;
    auto* tab = dynamic_cast<DesignViewTab*>(tabs->getTab(0));
    if (!tab || !tab->getDesignView())
        return nullptr;
    auto* view = tab->getDesignView()->findChild<QWebView*>();
    return view ? DesignView::getDesignHtmlFrame(view) : nullptr;
}

QVariant run(const QString& script)
{
    QWebFrame* frame = designFrame();
    if (!frame)
        fail(QStringLiteral("no design view for: ") + script);
    return frame->evaluateJavaScript(script);
}

void shootWelcome()
{
    save(window(), QStringLiteral("welcome"));
}

void shootWizard(const QString& cover)
{
    NewKidsbookWizard wizard;
    wizard.setWindowTitle(window()->windowTitle());
    wizard.show();
    waitFor([&wizard] { return wizard.isVisible(); }, QStringLiteral("the wizard"));
    settle(400);
    save(&wizard, QStringLiteral("wizard-start"));

    wizard.next();
    KidsBookDetailsPage* details = wizard.detailsPage();
    details->setBookTitle(QStringLiteral("The Moon Hare"));
    details->setAuthor(QStringLiteral("Ada Lane"));
    details->setLanguage(QStringLiteral("en"));
    save(&wizard, QStringLiteral("wizard-details"));

    wizard.next();
    if (wizard.currentId() != 2)
        fail(QStringLiteral("the wizard did not reach its layout step"));
    save(&wizard, QStringLiteral("wizard-layout"));

    wizard.next();
    ChooseCoverPage* coverPage = wizard.coverPage();
    save(&wizard, QStringLiteral("wizard-cover-pdf"));
    auto* imageOption = coverPage->findChildren<QAbstractButton*>().value(1);
    for (QAbstractButton* button : coverPage->findChildren<QAbstractButton*>()) {
        if (button->isCheckable() && !button->isChecked())
            imageOption = button;
    }
    if (!imageOption)
        fail(QStringLiteral("no image choice on the cover step"));
    imageOption->click();
    coverPage->setCoverImagePath(cover);
    wizard.handleCompleteChanged();
    coverPage->validatePage();
    save(&wizard, QStringLiteral("wizard-cover"));
    wizard.closeWithoutWarning();
}

// A saved children's book laid out as two-page spreads, with a cover and three spreads.
QString makeKidsBook(const QString& folder, const QString& art)
{
    BookMetadata record;
    record.title = QStringLiteral("The Moon Hare");
    record.author = QStringLiteral("Ada Lane");
    record.language = QStringLiteral("en");
    record.bookType = KIDS_BOOK;
    record.orientation = ORIENTATION_LANDSCAPE;
    record.layoutType = BOOKLAYOUT_DOUBLEPAGESPREAD;
    record.startSide = STARTSIDE_LEFT;
    record.originalWidth = 1920;
    record.originalHeight = 1200;
    const QString coverPath = QDir(art).filePath(QStringLiteral("cover.png"));
    writeImage(coverPath, artwork(QSize(600, 960), 0));
    record.cover = CoverImage(QStringLiteral("cover-image"), coverPath);
    // Copied into the book, as the wizard has it: the book compiler takes nothing from outside.
    record.coverCopied = false;
    std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->createBook(record, folder));
    if (!book)
        fail(QStringLiteral("the sample children's book was not made"));
    int number = 1;
    for (int i = 0; i < 3; ++i) {
        Page* page = book->insertImagePage(KIDS_BOOK, i);
        for (PageSide side : { LEFT_PAGE, RIGHT_PAGE }) {
            const QString image = QDir(art).filePath(QStringLiteral("p%1.png").arg(number));
            writeImage(image, artwork(QSize(960, 1200), number++));
            page->getLayout()->updateImagePath(image, QString(), QRect(), side);
        }
    }
    waitFor([&book] { return book->isSaveEnabled(); }, QStringLiteral("the sample book's images"));
    if (!book->save())
        fail(QStringLiteral("the sample children's book was not saved"));
    return book->getOPFFilePath();
}

void openBook(const QString& opf)
{
    window()->getBookController()->openBookAction(opf);
    waitFor([] { return window()->getTabManager() && designFrame(); },
        QStringLiteral("the book to open"));
    waitForImages(QStringLiteral("the page images"));
}

void waitForPage()
{
    waitFor([] { return run(QStringLiteral("typeof WQKidsEdit !== 'undefined'")).toBool(); },
        QStringLiteral("the page editor"));
    settle(250);
}

void shootKidsBook()
{
    Ui::MainWindow* ui = window()->getMainWindowUi();
    waitForPage();
    // Fit the spread into the view, as an author would with the zoom box.
    for (QComboBox* box : window()->findChildren<QComboBox*>()) {
        if (box->isEditable() && box->currentText().endsWith(QLatin1Char('%'))) {
            box->setEditText(QStringLiteral("45%"));
            QMetaObject::invokeMethod(box->lineEdit(), "returnPressed");
        }
    }
    settle(200);
    run(QStringLiteral(
        "WQKidsEdit.addBaseTextWithTextPopup({left: 140, top: 560}, 760, 240, true);"
        "document.getElementById('mrvk-wq-txt-1').innerHTML ="
        "  'The hare looked up. The moon looked down.';"
        "WQKidsEdit.addTapTargetWithTextPopup({left: 1280, top: 120}, 460, 420, true);"));
    settle(300);
    // The text box is current: its View Pop-up button and its toolbar show.
    run(QStringLiteral("document.getElementById('mrvk-wq-txt-1').focus();"
                       "$('#mrvk-wq-txt-1').trigger('mousedown').trigger('mouseup')"
                       ".trigger('click');"));
    settle(300);
    save(window(), QStringLiteral("kids-book"));

    run(QStringLiteral("WQKidsEdit.openTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"));
    settle(300);
    save(ui->pageTabWidget, QStringLiteral("popup-open"));
    run(QStringLiteral("WQKidsEdit.closeTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"));
    settle(200);
}

KidsBookToolbar* textToolbar()
{
    auto* tab = dynamic_cast<DesignViewTab*>(window()->getTabManager()->getTab(0));
    auto* view = tab ? dynamic_cast<KidsBookDesignView*>(tab->getDesignView()) : nullptr;
    if (!view || !view->getKidsBookToolbar())
        fail(QStringLiteral("no Text toolbar"));
    return view->getKidsBookToolbar();
}

// The text box's first words styled with the Text toolbar, as an author selects and styles
// them: larger, bold and in colour; the picture shows the toolbar and the page below it.
void shootTextStyling()
{
    run(QStringLiteral("var box = document.getElementById('mrvk-wq-txt-1'); box.focus();"
                       "var range = document.createRange();"
                       "range.setStart(box.firstChild, 0); range.setEnd(box.firstChild, 18);"
                       "var selection = window.getSelection(); selection.removeAllRanges();"
                       "selection.addRange(range); $(box).trigger('mouseup');"));
    settle(200);
    KidsBookToolbar* toolbar = textToolbar();
    waitFor([toolbar] { return toolbar->boldAction()->isEnabled(); },
        QStringLiteral("the Text toolbar to take the selection"));
    toolbar->fontSizeController()->setFontSize(QStringLiteral("60"));
    settle(100);
    toolbar->boldAction()->trigger();
    settle(100);
    emit toolbar->updateModel(RichTextToolbar::FORMAT_FONT_COLOR,
        { { QStringLiteral("fontcolor"), QStringLiteral("#b03a2e") } });
    // The caret in the styled words, so that their colour shows and the toolbar their style.
    run(QStringLiteral("window.getSelection().collapseToEnd();"
                       "$(document.getElementById('mrvk-wq-txt-1')).trigger('mouseup');"));
    settle(300);
    save(window(), QStringLiteral("text-styling"));
}

// Save for Publishing: its file dialog, pictured, then the book built into the file chosen,
// with the book compiler of the program folder. Returns the built book.
QString shootPublishing(const QString& folder)
{
    const QString target = QDir(folder).filePath(QStringLiteral("The Moon Hare.quib"));
    DialogAnswerer answerer({ DialogAnswerer::Answer("QFileDialog",
                                DialogAnswerer::then(
                                    [](QWidget* dialog) {
                                        dialog->resize(760, 460);
                                        settle(300);
                                        save(dialog, QStringLiteral("publish"));
                                    },
                                    DialogAnswerer::choose(target).action)) },
        WAIT_MS);
    window()->getMainWindowUi()->actionAsVJ5->trigger();
    waitFor([target] { return QFileInfo(target).size() > 0; },
        QStringLiteral("the book to be built for publishing"));
    waitForPage();
    return target;
}

// The built book in the previewer, at its first spread with the text box's pop-up open, as
// a reader double-taps it.
void shootPreviewer(const QString& book)
{
    PreviewWindow preview;
    preview.resize(900, 640);
    bool ready = false;
    QObject::connect(&preview, &PreviewWindow::pageReady, [&ready] { ready = true; });
    preview.show();
    if (!preview.openBook(book))
        fail(QStringLiteral("the previewer did not open the built book: ") + preview.message());
    QWebElement target;
    for (int page = 0; target.isNull() && page < preview.pageCount(); ++page) {
        if (page > 0) {
            ready = false;
            preview.showNextPage();
        }
        waitFor([&ready] { return ready; }, QStringLiteral("the previewer's page"));
        settle(200);
        target = preview.documentView()->page()->mainFrame()->findFirstElement(
            QStringLiteral(".app-mrvk-magnify"));
    }
    if (target.isNull())
        fail(QStringLiteral("no text box in the previewer"));
    const qreal zoom = preview.documentView()->zoomFactor();
    const QRect box = target.geometry();
    if (!preview.togglePopupAt(box.center())
        && !preview.togglePopupAt((QPointF(box.center()) * zoom).toPoint()))
        fail(QStringLiteral("the previewer opened no pop-up"));
    settle(300);
    save(&preview, QStringLiteral("previewer"));
}

void shootPageDialogs(FixedLayoutBook* book)
{
    {
        AddPageDialog dialog(book->getBookMetadata().layoutType);
        dialog.setNumberOfPages(book->getPageCount());
        dialog.setDefaultPage(0);
        dialog.adjustSize();
        dialog.show();
        save(&dialog, QStringLiteral("add-page"));
    }
    {
        DeletePageDialog dialog;
        dialog.adjustSize();
        dialog.show();
        save(&dialog, QStringLiteral("delete-page"));
    }
    {
        KidsBookMetadataDialog dialog;
        dialog.setWindowTitle(window()->windowTitle());
        dialog.setBookMetadata(book->getBookMetadata());
        // As the program shows it: wide enough for all its tabs.
        dialog.adjustSize();
        dialog.show();
        save(&dialog, QStringLiteral("book-settings"));
    }
}

void shootEditCss()
{
    auto* tab = dynamic_cast<DesignViewTab*>(window()->getTabManager()->getTab(0));
    tab->getDesignView()->showCSSEditingDialog();
    CSSEditingDialog* dialog = nullptr;
    waitFor(
        [&dialog] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && qobject_cast<CSSEditingDialog*>(widget))
                    dialog = qobject_cast<CSSEditingDialog*>(widget);
            }
            return dialog != nullptr;
        },
        QStringLiteral("the Edit CSS dialog"));
    waitFor(
        [dialog] {
            return dialog->editorView()
                ->page()
                ->mainFrame()
                ->evaluateJavaScript(QStringLiteral("!!document.querySelector('.CodeMirror-line')"))
                .toBool();
        },
        QStringLiteral("the stylesheet in the Edit CSS dialog"));
    settle(200);
    save(dialog, QStringLiteral("edit-css"));
    dialog->reject();
    waitForPage();
}

void shootHtmlView()
{
    Ui::MainWindow* ui = window()->getMainWindowUi();
    ui->actionHtml_View->trigger();
    ui->pageTabWidget->setCurrentIndex(1);
    settle(200);
    save(window(), QStringLiteral("html-view"));
    ui->pageTabWidget->setCurrentIndex(0);
    ui->actionHtml_View->trigger();
    settle(300);
}

void shootComicBook(const QString& folder, const QString& art)
{
    BookController* controller = window()->getBookController();
    BookMetadata record;
    record.title = QStringLiteral("Moon Patrol");
    record.author = QStringLiteral("Ada Lane");
    record.language = QStringLiteral("en");
    record.bookType = COMIC_BOOK;
    record.orientation = ORIENTATION_PORTRAIT;
    record.layoutType = BOOKLAYOUT_SINGLEPAGE;
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    {
        // The page manager offers to add pages to an empty book at once: they come below.
        DialogAnswerer answerer({ DialogAnswerer::reject() }, WAIT_MS);
        controller->newBook(record, folder);
        waitFor([controller] { return controller->getBook() != nullptr; },
            QStringLiteral("the sample comic book"));
    }
    FixedLayoutBook* book = controller->getBook();
    for (int i = 0; i < 2; ++i) {
        const QString source = QDir(art).filePath(QStringLiteral("comic%1.png").arg(i));
        writeImage(source, comicPage(QSize(1200, 1920)));
        book->insertImagePage(COMIC_BOOK, book->getPageCount())
            ->updateImagePath(source, QStringLiteral("page-"), QRect());
    }
    waitForImages(QStringLiteral("the comic page images"));
    for (int i = 0; i < book->getPageCount(); ++i) {
        auto* page = qobject_cast<ComicPage*>(book->getPage(unsigned(i)));
        RegionDetectionThread detection(page);
        detection.start();
        waitFor([&detection] { return detection.isFinished(); }, QStringLiteral("panel detection"));
        if (page->regions().isEmpty())
            fail(QStringLiteral("panel detection found no panel on the sample comic page"));
    }
    window()->getBookManager()->updateBookManager();
    waitFor([] { return window()->getTabManager() != nullptr; },
        QStringLiteral("the comic book's tabs"));
    window()->getTabManager()->changePage(book->getPage(0), true);
    waitFor([] { return designFrame() && run(QStringLiteral("pageLoaded")).toBool(); },
        QStringLiteral("the comic page"));
    for (QComboBox* box : window()->findChildren<QComboBox*>()) {
        if (box->isVisible() && box->isEditable()
            && box->currentText().endsWith(QLatin1Char('%'))) {
            box->setEditText(QStringLiteral("25%"));
            QMetaObject::invokeMethod(box->lineEdit(), "returnPressed");
        }
    }
    // The panel manager, which an author opens from the View menu.
    for (QDockWidget* dock : window()->findChildren<QDockWidget*>()) {
        if (dock->objectName() == QLatin1String("PanelManagerDock"))
            dock->show();
    }
    settle(300);
    save(window(), QStringLiteral("comic-book"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: guideshots <language> <program folder> <output folder>\n");
        return 2;
    }
    const QString language = QString::fromLocal8Bit(argv[1]);
    const QString programFolder = QString::fromLocal8Bit(argv[2]);
    g_outputFolder = QString::fromLocal8Bit(argv[3]);

    // A home and settings folder of its own: the pictures show a first start, and nothing of
    // the person building is read or changed.
    QTemporaryDir home;
    if (!home.isValid())
        fail(QStringLiteral("no temporary folder"));
    const QDir user(home.filePath(QStringLiteral("home/ada")));
    const QDir documents(user.filePath(QStringLiteral("Documents")));
    QDir().mkpath(documents.path());
    g_home = user.path();
    qputenv("HOME", QFile::encodeName(user.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(user.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(user.filePath(QStringLiteral(".local"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(user.filePath(QStringLiteral(".cache"))));
    QDir().mkpath(g_outputFolder);

    initSettings();
    installHooks();
    WQApplication application(argc, argv);
    DialogAnswerer::setFailureHandler(fail);
    applyApplicationStyleSheet(application);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("ui/locale"), language);
        // The one-time notices would stand in front of the windows pictured.
        for (const char* key : { "dontshow.congrat0", "dontshow.congrat1", "dontshow.congrat2",
                 "dontshow.textpopup", "dontshow.scaletask", "dontshow.jxnmessage" })
            settings.setValue(QLatin1String(key), true);
    }
    MainWindow::setLocaleFolder(QDir(programFolder).filePath(QStringLiteral("locale")));
    // The book compiler is looked for on the search path, after the program's own folder.
    qputenv("PATH", QFile::encodeName(programFolder) + ':' + qgetenv("PATH"));

    // The whole run is bounded: a window that never comes must not hold up the build.
    QTimer::singleShot(5 * WAIT_MS, [] { fail(QStringLiteral("took too long")); });

    MainWindow* main = window();
    main->resize(WINDOW_SIZE);
    main->show();
    settle(300);
    shootWelcome();

    const QString art = QDir(home.path()).filePath(QStringLiteral("art"));
    writeImage(QDir(art).filePath(QStringLiteral("cover.png")), artwork(QSize(600, 960), 0));
    shootWizard(QDir(art).filePath(QStringLiteral("cover.png")));

    const QString opf = makeKidsBook(documents.filePath(QStringLiteral("The Moon Hare")), art);
    openBook(opf);
    main->resize(WINDOW_SIZE);
    shootKidsBook();
    shootTextStyling();
    shootPageDialogs(main->getBook());
    shootEditCss();
    shootHtmlView();
    shootPreviewer(shootPublishing(documents.path()));

    // Closed without saving: the book was only pictured.
    main->getBookController()->closeBook(false);
    settle(100);
    shootComicBook(documents.filePath(QStringLiteral("Moon Patrol")), art);
    main->getBookController()->closeBook(false);
    settle(100);
    return 0;
}
