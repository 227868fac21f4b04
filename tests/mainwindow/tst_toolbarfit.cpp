#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/DesignViewTab.h"
#include "designview/KidsBookToolbar.h"
#include "designview/TabManager.h"
#include "designview/ZoomLevelComboBox.h"
#include "layout/Layout.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace Velbin;

namespace {
const QStringList LANGUAGES = { "en", "de", "es", "fr", "it", "ja", "nl", "pt", "ru", "zh" };
const QSize NARROW_WINDOW(1024, 768);
// The font of a desktop that sets none of its own (Qt's: 9 points at 96 dots an inch). The
// offscreen platform's default is larger than a desktop's and would say nothing of one.
const int DESKTOP_FONT_PIXELS = 12;

// A saved children's book of facing pages; its package path.
QString savedBook(const QString& folder)
{
    BookMetadata record;
    record.title = QStringLiteral("Narrow");
    record.bookType = KIDS_BOOK;
    record.layoutType = BOOKLAYOUT_DOUBLEPAGESPREAD;
    record.orientation = ORIENTATION_LANDSCAPE;
    record.startSide = STARTSIDE_LEFT;
    record.originalWidth = 1920;
    record.originalHeight = 1200;
    std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->createBook(record, folder));
    if (!book)
        return QString();
    Page* page = book->insertImagePage(KIDS_BOOK, 0);
    for (PageSide side : { LEFT_PAGE, RIGHT_PAGE }) {
        const QString image = QDir(folder).filePath(QStringLiteral("art/p%1.png").arg(side));
        QDir().mkpath(QFileInfo(image).absolutePath());
        QImage art(960, 1200, QImage::Format_RGB32);
        art.fill(QColor::fromHsv(side * 120, 160, 220));
        art.save(image);
        page->getLayout()->updateImagePath(image, QString(), QRect(), side);
    }
    if (!QTest::qWaitFor([&book] { return book->isSaveEnabled(); }, 20000))
        return QString();
    return book->save() ? book->getOPFFilePath() : QString();
}

// What does not fit the window's toolbars: items moved into a toolbar's extension (overflow)
// menu, controls narrower than they ask to be (a zoom box that shows "00%"), a toolbar past
// the window's edge. Empty when everything fits.
QString misfits(QWidget* window)
{
    QStringList found;
    for (QToolBar* toolbar : window->findChildren<QToolBar*>()) {
        if (!toolbar->isVisible() || toolbar->isFloating())
            continue;
        const QString name = toolbar->windowTitle() + QStringLiteral(": ");
        if (toolbar->geometry().right() >= window->width())
            found << name + QStringLiteral("past the window's edge");
        for (QAction* action : toolbar->actions()) {
            QWidget* widget = toolbar->widgetForAction(action);
            if (!widget || !action->isVisible() || action->isSeparator())
                continue;
            const QString item = action->text().isEmpty()
                ? QString::fromLatin1(widget->metaObject()->className())
                : action->text();
            if (!widget->isVisible())
                found << name + item + QStringLiteral(" is in the overflow menu");
            else if (widget->width() < widget->sizeHint().width())
                found << name
                        + QStringLiteral("%1 is %2 pixels wide, it needs %3")
                              .arg(item)
                              .arg(widget->width())
                              .arg(widget->sizeHint().width());
        }
    }
    return found.join(QStringLiteral("; "));
}
} // namespace

// The main window at 1024 pixels wide, with a children's book open, in every interface
// language: its toolbars hold all their items (none pushed into an overflow menu) and the zoom
// box shows its whole level.
class ToolbarFitTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QFont m_font;

private slots:
    void initTestCase()
    {
        const QString opf = savedBook(m_folder.filePath(QStringLiteral("narrow")));
        QVERIFY(!opf.isEmpty());
        m_font = QApplication::font();
        QFont desktop(QStringLiteral("Sans Serif"));
        desktop.setPixelSize(DESKTOP_FONT_PIXELS);
        QApplication::setFont(desktop);
        MainWindow* window = MainWindow::self();
        window->show();
        window->getBookController()->openBookAction(opf);
        QTRY_VERIFY_WITH_TIMEOUT(window->getTabManager(), 20000);
        auto* tab
            = static_cast<DesignViewTab*>(window->getTabManager()->getTab(TabManager::DESIGN_TAB));
        QTRY_VERIFY_WITH_TIMEOUT(tab->getDesignView()->isViewReady(), 20000);
        MainWindow::setLocaleFolder(QStringLiteral(STORIOLA_BIN_DIR "/locale"));
        window->addLanguageMenu();
    }

    void cleanupTestCase()
    {
        MainWindow* window = MainWindow::self();
        for (QAction* action : window->getLanguageMenu()->actions())
            if (action->data().toString() == QLatin1String("en"))
                action->trigger();
        window->getBookController()->closeBook(false);
        MainWindow::setLocaleFolder(QString());
        window->addLanguageMenu();
        QSettings().setValue("ui/locale", "en");
        QApplication::setFont(m_font);
    }

    void toolbarsFitANarrowWindow_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : LANGUAGES)
            QTest::newRow(qPrintable(language)) << language;
    }

    void toolbarsFitANarrowWindow()
    {
        QFETCH(QString, language);
        MainWindow* window = MainWindow::self();
        bool found = false;
        for (QAction* action : window->getLanguageMenu()->actions()) {
            if (action->data().toString() == language) {
                action->trigger();
                found = true;
            }
        }
        QVERIFY(found);
        auto* text = window->findChild<KidsBookToolbar*>();
        QVERIFY(text);
        QTRY_COMPARE(text->addTextButton()->toolTip(),
            QCoreApplication::translate("KidsBookToolbar", "Add text to page"));
        window->showNormal();
        window->resize(NARROW_WINDOW);
        QTRY_COMPARE(window->width(), NARROW_WINDOW.width());
        QVERIFY(text->isVisible());
        auto* zoom = window->findChild<ZoomLevelComboBox*>();
        QVERIFY(zoom && zoom->parentWidget()->isVisible());

        QString problem;
        QTRY_VERIFY2_WITH_TIMEOUT((problem = misfits(window)).isEmpty(), qPrintable(problem), 5000);
    }
};

STORIOLA_TEST(ToolbarFitTest)

#include "tst_toolbarfit.moc"
