// Pictures the program's own windows for the user guide:
//   guideshots <language> <program folder> <output folder>
// Runs offscreen at build time. It makes a sample children's book and a sample comic book
// in a private home folder, shows the real windows of the program in the interface language
// given (the translations of the program folder's "locale"), builds the children's book with
// the program folder's book compiler as Save for Publishing does and shows the result in the
// previewer, and saves each picture as "<name>.png" in the output folder. Any picture that cannot
// be made stops the tool with a message naming it and a non-zero exit, so that the build fails
// instead of writing a guide with a picture missing.

#include "ShotScript.h"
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
#include "foundation/WQQWebView.h"
#include "layout/Layout.h"
#include "layout/PageThumbnails.h"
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
#include <QPointer>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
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
// How long the course waits for one thing (a window, a page, a picture, a built book) before
// it gives up. It is a safety against a thing that never comes, far beyond what the slowest
// machine needs: each wait has its own, counted from the end of the step before, and nothing
// bounds the whole run, which takes as long as the machine needs.
const int WAIT_MS = 10 * 60 * 1000;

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

// The course of the run, driven by the application's event loop.
ShotScript* g_script = nullptr;

ShotScript& script()
{
    return *g_script;
}

// Goes on once the condition holds; gives up, naming the step, after a while.
void waitFor(const std::function<bool()>& condition, const QString& step)
{
    script().waitFor(condition, step);
}

// Lets pending paints and layouts happen.
void settle(int ms = 60)
{
    script().pause(ms);
}

void then(const std::function<void()>& step)
{
    script().step(step);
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

void grab(QWidget* widget, const QString& name)
{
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

// Whether every page of the open book has its thumbnail made as the page is now: the page
// list shows it once it is (they are made on the picture worker, a page asked for here).
bool thumbnailsShown()
{
    Velbin::FixedLayoutBook* book = MainWindow::self()->getBookController()->getBook();
    bool shown = true;
    for (int i = 0; book && i < book->getPageCount(); ++i) {
        Velbin::Page* page = book->getPage(unsigned(i));
        book->pageThumbnails().thumbnail(page);
        shown = book->pageThumbnails().isUpToDate(page) && shown;
    }
    return shown;
}

// Pictures the widget once the paints and layouts pending have happened.
void save(QWidget* widget, const QString& name)
{
    waitFor(thumbnailsShown, QStringLiteral("the page thumbnails"));
    settle();
    const QPointer<QWidget> shown(widget);
    then([shown, name] {
        if (!shown)
            fail(QStringLiteral("gone before its picture: ") + name);
        grab(shown, name);
    });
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

// The question-mark buttons of the wizard's step show their mark, as the guide's text says.
void checkHelpButtons(QWizard* wizard)
{
    int marks = 0;
    for (QAbstractButton* button : wizard->currentPage()->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->text().isEmpty() || button->icon().isNull())
            continue;
        if (button->iconSize().isEmpty())
            fail(QStringLiteral("a question-mark button of the wizard is not drawn"));
        ++marks;
    }
    if (marks == 0)
        fail(QStringLiteral("the wizard's step shows no question-mark button"));
}

void shootWizard(const QString& cover)
{
    auto wizard = std::make_shared<NewKidsbookWizard>();
    wizard->setWindowTitle(window()->windowTitle());
    wizard->show();
    waitFor([wizard] { return wizard->isVisible(); }, QStringLiteral("the wizard"));
    settle(400);
    save(wizard.get(), QStringLiteral("wizard-start"));

    then([wizard] {
        wizard->next();
        KidsBookDetailsPage* details = wizard->detailsPage();
        details->setBookTitle(QStringLiteral("The Moon Hare"));
        details->setAuthor(QStringLiteral("Ada Lane"));
        details->setLanguage(QStringLiteral("en"));
        checkHelpButtons(wizard.get());
        save(wizard.get(), QStringLiteral("wizard-details"));
    });

    then([wizard] {
        wizard->next();
        if (wizard->currentId() != 2)
            fail(QStringLiteral("the wizard did not reach its layout step"));
        checkHelpButtons(wizard.get());
        save(wizard.get(), QStringLiteral("wizard-layout"));
    });

    then([wizard] {
        wizard->next();
        save(wizard.get(), QStringLiteral("wizard-cover-pdf"));
    });
    then([wizard, cover] {
        ChooseCoverPage* coverPage = wizard->coverPage();
        auto* imageOption = coverPage->findChildren<QAbstractButton*>().value(1);
        for (QAbstractButton* button : coverPage->findChildren<QAbstractButton*>()) {
            if (button->isCheckable() && !button->isChecked())
                imageOption = button;
        }
        if (!imageOption)
            fail(QStringLiteral("no image choice on the cover step"));
        imageOption->click();
        coverPage->setCoverImagePath(cover);
        wizard->handleCompleteChanged();
        coverPage->validatePage();
        save(wizard.get(), QStringLiteral("wizard-cover"));
    });
    // The last copy of the wizard goes with this step.
    then([wizard] { wizard->closeWithoutWarning(); });
}

// A saved children's book laid out as two-page spreads, with a cover and three spreads; its
// package's path goes into opf once it is saved.
void makeKidsBook(const QString& folder, const QString& art, const std::shared_ptr<QString>& opf)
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
    std::shared_ptr<FixedLayoutBook> book(BookFactory::getInstance()->createBook(record, folder));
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
    waitFor([book] { return book->isSaveEnabled(); }, QStringLiteral("the sample book's images"));
    // The last copy of the book goes with this step.
    then([book, opf] {
        if (!book->save())
            fail(QStringLiteral("the sample children's book was not saved"));
        *opf = book->getOPFFilePath();
    });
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
    waitForPage();
    then([] {
        // Fit the spread into the view, as an author would with the zoom box.
        for (QComboBox* box : window()->findChildren<QComboBox*>()) {
            if (box->isEditable() && box->currentText().endsWith(QLatin1Char('%'))) {
                box->setEditText(QStringLiteral("45%"));
                QMetaObject::invokeMethod(box->lineEdit(), "returnPressed");
            }
        }
    });
    settle(200);
    then([] {
        run(QStringLiteral(
            "WQKidsEdit.addBaseTextWithTextPopup({left: 140, top: 560}, 760, 240, true);"
            "document.getElementById('mrvk-wq-txt-1').innerHTML ="
            "  'The hare looked up. The moon looked down.';"
            "WQKidsEdit.addTapTargetWithTextPopup({left: 1280, top: 120}, 460, 420, true);"));
    });
    settle(300);
    then([] {
        // The text box is current: its View Pop-up button and its toolbar show.
        run(QStringLiteral("document.getElementById('mrvk-wq-txt-1').focus();"
                           "$('#mrvk-wq-txt-1').trigger('mousedown').trigger('mouseup')"
                           ".trigger('click');"));
    });
    settle(300);
    save(window(), QStringLiteral("kids-book"));

    then([] {
        run(QStringLiteral("WQKidsEdit.openTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"));
    });
    settle(300);
    save(window()->getMainWindowUi()->pageTabWidget, QStringLiteral("popup-open"));
    then([] {
        run(QStringLiteral("WQKidsEdit.closeTextPopup('mrvk-wq-anchor-1', 'mrvk-wq-txt-mag-1');"));
    });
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
    then([] {
        run(QStringLiteral("var box = document.getElementById('mrvk-wq-txt-1'); box.focus();"
                           "var range = document.createRange();"
                           "range.setStart(box.firstChild, 0); range.setEnd(box.firstChild, 18);"
                           "var selection = window.getSelection(); selection.removeAllRanges();"
                           "selection.addRange(range); $(box).trigger('mouseup');"));
    });
    settle(200);
    waitFor([] { return textToolbar()->boldAction()->isEnabled(); },
        QStringLiteral("the Text toolbar to take the selection"));
    then([] { textToolbar()->fontSizeController()->setFontSize(QStringLiteral("60")); });
    settle(100);
    then([] { textToolbar()->boldAction()->trigger(); });
    settle(100);
    then([] {
        emit textToolbar()->updateModel(RichTextToolbar::FORMAT_FONT_COLOR,
            { { QStringLiteral("fontcolor"), QStringLiteral("#b03a2e") } });
        // The caret in the styled words, so that their colour shows and the toolbar their
        // style.
        run(QStringLiteral("window.getSelection().collapseToEnd();"
                           "$(document.getElementById('mrvk-wq-txt-1')).trigger('mouseup');"));
    });
    settle(300);
    save(window(), QStringLiteral("text-styling"));
}

// Save for Publishing: its file dialog, pictured, then the book built into the target chosen,
// with the book compiler of the program folder.
void shootPublishing(const QString& target)
{
    // The file dialog is pictured once it has had time to lay itself out at its new size.
    auto shown = std::make_shared<QElapsedTimer>();
    auto answerer = std::make_shared<DialogAnswerer>(
        QList<DialogAnswerer::Answer> { DialogAnswerer::until("QFileDialog",
            [shown, target](QWidget* dialog) {
                if (!shown->isValid()) {
                    dialog->resize(760, 460);
                    shown->start();
                    return false;
                }
                if (shown->elapsed() < 300)
                    return false;
                grab(dialog, QStringLiteral("publish"));
                DialogAnswerer::choose(target).action(dialog);
                return true;
            }) },
        WAIT_MS);
    then([] { window()->getMainWindowUi()->actionAsVJ5->trigger(); });
    waitFor([target] { return QFileInfo(target).size() > 0; },
        QStringLiteral("the book to be built for publishing"));
    // The last copy of the answerer goes with this step.
    then([answerer] {
        if (!answerer->done())
            fail(QStringLiteral("no file dialog for publishing"));
    });
    waitForPage();
}

// One page of the previewer after the other until one shows a text box; its pop-up is opened
// there, as a reader double-taps it, and pictured.
void previewPage(
    const std::shared_ptr<PreviewWindow>& preview, const std::shared_ptr<bool>& ready, int page)
{
    if (page > 0) {
        *ready = false;
        preview->showNextPage();
    }
    waitFor([ready] { return *ready; }, QStringLiteral("the previewer's page"));
    settle(200);
    then([preview, ready, page] {
        const QWebElement target = preview->documentView()->page()->mainFrame()->findFirstElement(
            QStringLiteral(".app-mrvk-magnify"));
        if (target.isNull()) {
            if (page + 1 >= preview->pageCount())
                fail(QStringLiteral("no text box in the previewer"));
            previewPage(preview, ready, page + 1);
            return;
        }
        const qreal zoom = preview->documentView()->zoomFactor();
        const QRect box = target.geometry();
        if (!preview->togglePopupAt(box.center())
            && !preview->togglePopupAt((QPointF(box.center()) * zoom).toPoint()))
            fail(QStringLiteral("the previewer opened no pop-up"));
        settle(300);
        save(preview.get(), QStringLiteral("previewer"));
        // The last copy of the previewer goes with this step.
        then([preview] { preview->close(); });
    });
}

// The built book in the previewer, at its first spread with the text box's pop-up open.
void shootPreviewer(const QString& book)
{
    auto preview = std::make_shared<PreviewWindow>();
    preview->resize(900, 640);
    auto ready = std::make_shared<bool>(false);
    QObject::connect(preview.get(), &PreviewWindow::pageReady, [ready] { *ready = true; });
    preview->show();
    if (!preview->openBook(book))
        fail(QStringLiteral("the previewer did not open the built book: ") + preview->message());
    previewPage(preview, ready, 0);
}

// A dialog shown for its picture, and gone once pictured.
template <typename Dialog>
void shootDialog(const std::shared_ptr<Dialog>& dialog, const QString& name)
{
    dialog->adjustSize();
    dialog->show();
    save(dialog.get(), name);
    then([dialog] { dialog->close(); });
}

void shootPageDialogs(FixedLayoutBook* book)
{
    auto addPage = std::make_shared<AddPageDialog>(book->getBookMetadata().layoutType);
    addPage->setNumberOfPages(book->getPageCount());
    addPage->setDefaultPage(0);
    shootDialog(addPage, QStringLiteral("add-page"));
    then([] { shootDialog(std::make_shared<DeletePageDialog>(), QStringLiteral("delete-page")); });
    const BookMetadata metadata = book->getBookMetadata();
    then([metadata] {
        auto settings = std::make_shared<KidsBookMetadataDialog>();
        settings->setWindowTitle(window()->windowTitle());
        settings->setBookMetadata(metadata);
        // As the program shows it: wide enough for all its tabs (adjustSize()).
        shootDialog(settings, QStringLiteral("book-settings"));
    });
}

CSSEditingDialog* cssDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<CSSEditingDialog*>(widget))
            return qobject_cast<CSSEditingDialog*>(widget);
    }
    return nullptr;
}

void shootEditCss()
{
    then([] {
        auto* tab = dynamic_cast<DesignViewTab*>(window()->getTabManager()->getTab(0));
        tab->getDesignView()->showCSSEditingDialog();
    });
    waitFor([] { return cssDialog() != nullptr; }, QStringLiteral("the Edit CSS dialog"));
    waitFor(
        [] {
            return cssDialog()
                ->editorView()
                ->page()
                ->mainFrame()
                ->evaluateJavaScript(QStringLiteral("!!document.querySelector('.CodeMirror-line')"))
                .toBool();
        },
        QStringLiteral("the stylesheet in the Edit CSS dialog"));
    settle(200);
    then([] { save(cssDialog(), QStringLiteral("edit-css")); });
    then([] { cssDialog()->reject(); });
    waitForPage();
}

void shootHtmlView()
{
    then([] {
        Ui::MainWindow* ui = window()->getMainWindowUi();
        ui->actionHtml_View->trigger();
        ui->pageTabWidget->setCurrentIndex(1);
    });
    settle(200);
    save(window(), QStringLiteral("html-view"));
    then([] {
        Ui::MainWindow* ui = window()->getMainWindowUi();
        ui->pageTabWidget->setCurrentIndex(0);
        ui->actionHtml_View->trigger();
    });
    settle(300);
}

void detectPanels(FixedLayoutBook* book)
{
    for (int i = 0; i < book->getPageCount(); ++i) {
        auto* page = qobject_cast<ComicPage*>(book->getPage(unsigned(i)));
        auto detection = std::make_shared<RegionDetectionThread>(page);
        then([detection] { detection->start(); });
        waitFor([detection] { return detection->isFinished(); }, QStringLiteral("panel detection"));
        // The last copy of the thread, ended, goes with this step.
        then([detection, page] {
            detection->wait();
            if (page->regions().isEmpty())
                fail(QStringLiteral("panel detection found no panel on the sample comic page"));
        });
    }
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
    // The page manager offers to add pages to an empty book at once: they come below.
    auto answerer = std::make_shared<DialogAnswerer>(
        QList<DialogAnswerer::Answer> { DialogAnswerer::reject() }, WAIT_MS);
    controller->newBook(record, folder);
    waitFor([controller] { return controller->getBook() != nullptr; },
        QStringLiteral("the sample comic book"));
    then([answerer, controller, art] {
        if (!answerer->done())
            fail(QStringLiteral("no offer to add pages to the sample comic book"));
        FixedLayoutBook* book = controller->getBook();
        for (int i = 0; i < 2; ++i) {
            const QString source = QDir(art).filePath(QStringLiteral("comic%1.png").arg(i));
            writeImage(source, comicPage(QSize(1200, 1920)));
            book->insertImagePage(COMIC_BOOK, book->getPageCount())
                ->updateImagePath(source, QStringLiteral("page-"), QRect());
        }
        waitForImages(QStringLiteral("the comic page images"));
        then([book] { detectPanels(book); });
        then([] { window()->getBookManager()->updateBookManager(); });
        waitFor([] { return window()->getTabManager() != nullptr; },
            QStringLiteral("the comic book's tabs"));
        then([book] { window()->getTabManager()->changePage(book->getPage(0), true); });
    });
    waitFor([] { return designFrame() && run(QStringLiteral("pageLoaded")).toBool(); },
        QStringLiteral("the comic page"));
    then([] {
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
    });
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
    // Without the guard beside it the program opens no book and draws none of its own
    // drawings (the wizards' question marks).
    if (!application.picturesGuarded())
        fail(QStringLiteral("no picture guard in plugins/imageformats beside guideshots"));
    // Ends as the program does: the main window and all it owns, before the image worker.
    InterfaceRun run;
    DialogAnswerer::setFailureHandler(fail);
    ShotScript course(WAIT_MS, fail);
    g_script = &course;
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

    // The course is laid out here and run by the application's event loop; each step lays
    // out its own parts when its turn comes.
    MainWindow* main = window();
    main->resize(WINDOW_SIZE);
    main->show();
    settle(300);
    shootWelcome();

    const QString art = QDir(home.path()).filePath(QStringLiteral("art"));
    then([art] {
        writeImage(QDir(art).filePath(QStringLiteral("cover.png")), artwork(QSize(600, 960), 0));
        shootWizard(QDir(art).filePath(QStringLiteral("cover.png")));
    });

    const QString folder = documents.filePath(QStringLiteral("The Moon Hare"));
    const auto opf = std::make_shared<QString>();
    then([folder, art, opf] { makeKidsBook(folder, art, opf); });
    then([opf] {
        openBook(*opf);
        then([] {
            window()->resize(WINDOW_SIZE);
            shootKidsBook();
            shootTextStyling();
            then([] { shootPageDialogs(window()->getBook()); });
            shootEditCss();
            shootHtmlView();
        });
    });
    const QString built = documents.filePath(QStringLiteral("The Moon Hare.quib"));
    then([built] { shootPublishing(built); });
    then([built] { shootPreviewer(built); });

    // Closed without saving: the book was only pictured.
    then([] { window()->getBookController()->closeBook(false); });
    settle(100);
    const QString comic = documents.filePath(QStringLiteral("Moon Patrol"));
    then([comic, art] { shootComicBook(comic, art); });
    then([] { window()->getBookController()->closeBook(false); });
    settle(100);

    script().start([] { QCoreApplication::exit(0); });
    return application.exec();
}
