#include "KidsBookDesignFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookToolbar.h"
#include "designview/TextPopupNotice.h"
#include "foundation/WQQWebView.h"
#include "model/KidsBookPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QWebFrame>
#include <QWindow>

#include <memory>

using namespace Velbin;

namespace {

const QString TYPED = QStringLiteral("Mixed feelings");

// How Add Text is asked for and how the author's keys come after it.
enum class Way {
    // A click on the button, then the keys, each handled before the next comes.
    CLICK_THEN_KEYS,
    // The click and the keys all wait in the window system's queue until the program turns
    // to them, as on a busy machine: each goes to whatever has the keys when its turn comes.
    QUEUED,
    // Ctrl+T, then the keys.
    SHORTCUT,
    // Add Text in the page's context menu, then the keys.
    MENU,
};

// The key a character is typed with.
int keyOf(QChar c)
{
    return c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
}

} // namespace

Q_DECLARE_METATYPE(Way)

// Typing into a new text box right after Add Text, as an author does: every key, in order,
// goes into the box in place of its placeholder, however soon it comes, and the explanation
// of the box's pop-up, shown the first time, takes none of them.
class KidsTypingTest : public KidsBookDesignFixture
{
    Q_OBJECT

private:
    std::unique_ptr<QMainWindow> m_window;
    KidsBookDesignView* m_typingView = nullptr;

    // The view with its Text toolbar in a window of its own, as the main window places them,
    // showing an empty page; the window has the keys.
    bool showInWindow()
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        m_window = std::make_unique<QMainWindow>();
        m_typingView = new KidsBookDesignView;
        m_window->setCentralWidget(m_typingView);
        m_window->addToolBar(m_typingView->getKidsBookToolbar());
        m_window->resize(1400, 1000);
        m_window->show();
        m_window->activateWindow();
        return QTest::qWaitForWindowActive(m_window.get()) && load(*m_typingView, page);
    }

    KidsBookToolbar* toolbar() const { return m_typingView->getKidsBookToolbar(); }

    QVariant runInPage(const QString& script) const
    {
        return DesignView::getDesignHtmlFrame(m_typingView->getWebView())
            ->evaluateJavaScript(script);
    }

    int boxCount() const
    {
        return runInPage("document.querySelectorAll('a.app-mrvk-magnify').length").toInt();
    }

    // The text of the page's first box, its no-break spaces as blanks.
    QString firstBoxText() const
    {
        return runInPage("(function () { var e = document.getElementById('mrvk-wq-txt-1');"
                         " return e ? e.textContent : '(no box)'; })()")
            .toString()
            .replace(QChar(0x00a0), QLatin1Char(' '));
    }

    // Where the author's keys go: the widget with the keyboard focus.
    QWidget* keys() const
    {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : m_window.get();
    }

    // Puts a press and a release of the left button on the widget into the window's queue.
    void queueClick(QWidget* widget)
    {
        const QPoint at = widget->rect().center();
        const QPoint inWindow = widget->mapTo(m_window.get(), at);
        const QPoint onScreen = widget->mapToGlobal(at);
        for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
            QCoreApplication::postEvent(m_window->windowHandle(),
                new QMouseEvent(type, inWindow, inWindow, onScreen, Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier));
    }

    // Puts a press and a release of each character's key into the window's queue.
    void queueKeys(const QString& text)
    {
        for (const QChar c : text) {
            for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
                QCoreApplication::postEvent(m_window->windowHandle(),
                    new QKeyEvent(type, keyOf(c), Qt::NoModifier, QString(c)));
        }
    }

    void addTextAndType(Way way)
    {
        switch (way) {
        case Way::CLICK_THEN_KEYS:
            QTest::mouseClick(toolbar()->addTextButton(), Qt::LeftButton);
            QTest::keyClicks(keys(), TYPED);
            break;
        case Way::QUEUED:
            queueClick(toolbar()->addTextButton());
            queueKeys(TYPED);
            break;
        case Way::SHORTCUT:
            QTest::keyClick(keys(), Qt::Key_T, Qt::ControlModifier);
            QTest::keyClicks(keys(), TYPED);
            break;
        case Way::MENU:
            // The page's menu, as a right-click on the page shows it.
            for (QAction* action : m_typingView->contextMenuFor(1)->actions()) {
                if (action->objectName() == QLatin1String("actionAddPopupWithText"))
                    action->trigger();
            }
            QTest::keyClicks(keys(), TYPED);
            break;
        }
    }

private slots:
    void cleanup()
    {
        m_window.reset();
        m_typingView = nullptr;
        m_view.reset();
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
    }

    void everyKeyReachesTheNewBox_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<bool>("explained");
        QTest::newRow("click, keys") << Way::CLICK_THEN_KEYS << false;
        QTest::newRow("click, keys, explained") << Way::CLICK_THEN_KEYS << true;
        QTest::newRow("queued") << Way::QUEUED << false;
        QTest::newRow("queued, explained") << Way::QUEUED << true;
        QTest::newRow("Ctrl+T, explained") << Way::SHORTCUT << true;
        QTest::newRow("menu, explained") << Way::MENU << true;
    }

    // The box holds exactly what was typed, in order; the placeholder is gone. The first
    // time, the explanation of the pop-up shows over the view without a key of its own.
    void everyKeyReachesTheNewBox()
    {
        QFETCH(Way, way);
        QFETCH(bool, explained);
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, !explained);
        QVERIFY(showInWindow());
        // A dialog that came up would take the keys; it is noted and closed.
        DialogAnswerer answerer({});
        answerer.rejectRest();

        addTextAndType(way);
        QTRY_COMPARE(firstBoxText(), TYPED);
        QCOMPARE(boxCount(), 1);
        QCOMPARE(answerer.seen(), QStringList());
        QCOMPARE(QApplication::focusWidget(), m_typingView->getWebView());
        TextPopupNotice* notice = m_typingView->textPopupNotice();
        QCOMPARE(notice != nullptr, explained);
        if (notice) {
            QVERIFY(notice->text().contains(QStringLiteral("double-tap")));
            QVERIFY(m_typingView->getWebView()->geometry().contains(notice->geometry()));
        }
    }

    void explanationIsPutAwayWithTheMouse_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("box ticked") << true;
        QTest::newRow("box left") << false;
    }

    // OK puts the explanation away; with its box ticked it does not come again, for Add Text
    // nor for Add Pop-Up.
    void explanationIsPutAwayWithTheMouse()
    {
        QFETCH(bool, ticked);
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, false);
        QVERIFY(showInWindow());
        QTest::mouseClick(toolbar()->addTextButton(), Qt::LeftButton);
        TextPopupNotice* notice = m_typingView->textPopupNotice();
        QVERIFY(notice);
        // While it shows, Add Pop-Up brings no second explanation.
        {
            DialogAnswerer answerer({});
            answerer.rejectRest();
            QTest::mouseClick(toolbar()->addPopupButton(), Qt::LeftButton);
            QCOMPARE(answerer.seen(), QStringList());
        }
        QCOMPARE(boxCount(), 2);
        if (ticked)
            QTest::mouseClick(notice->findChild<QCheckBox*>(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(notice->okButton(), Qt::LeftButton);
        QVERIFY(!m_typingView->textPopupNotice());
        QCOMPARE(QSettings().value(KidsBookDesignView::DONT_SHOW_TEXT_POPUP).toBool(), ticked);
        // The keys stayed in the box all along.
        QCOMPARE(QApplication::focusWidget(), m_typingView->getWebView());

        QTest::mouseClick(toolbar()->addTextButton(), Qt::LeftButton);
        QCOMPARE(boxCount(), 3);
        QCOMPARE(m_typingView->textPopupNotice() != nullptr, !ticked);
    }
};

STORIOLA_TEST(KidsTypingTest)

#include "tst_kidstyping.moc"
