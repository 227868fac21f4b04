#include "KidsBookDesignFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookToolbar.h"
#include "foundation/WQQWebView.h"
#include "model/KidsBookPage.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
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

// How the explanation of the box's pop-up, shown the first time, is closed.
enum class Close {
    // It is not shown: the author ticked its box before.
    NOT_SHOWN,
    RETURN,
    ESCAPE,
};

// The key a character is typed with.
int keyOf(QChar c)
{
    return c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Close)

// Typing into a new text box right after Add Text, as an author does: every key, in order,
// goes into the box in place of its placeholder, however soon it comes. The explanation of the
// box's pop-up, shown the first time, is a modal box closed from the keyboard, and the keys
// typed once it is closed go into the new box.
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

    // Asks for Add Text the way given and types; after an explanation, once the author has
    // closed it and the window system has given her window the keys back.
    void addTextAndType(Way way, bool explained)
    {
        switch (way) {
        case Way::CLICK_THEN_KEYS:
            QTest::mouseClick(toolbar()->addTextButton(), Qt::LeftButton);
            break;
        case Way::QUEUED:
            queueClick(toolbar()->addTextButton());
            queueKeys(TYPED);
            return;
        case Way::SHORTCUT:
            QTest::keyClick(keys(), Qt::Key_T, Qt::ControlModifier);
            break;
        case Way::MENU:
            // The page's menu, as a right-click on the page shows it.
            for (QAction* action : m_typingView->contextMenuFor(1)->actions()) {
                if (action->objectName() == QLatin1String("actionAddPopupWithText"))
                    action->trigger();
            }
            break;
        }
        if (explained)
            QVERIFY(QTest::qWaitFor([this] { return m_window->isActiveWindow(); }, 20000));
        QTest::keyClicks(keys(), TYPED);
    }

    // Answers the explanation, once it has the keys, with the keys the author presses there.
    static DialogAnswerer::Answer pressInExplanation(const QList<Qt::Key>& keysPressed)
    {
        return DialogAnswerer::until("DontShowAgainDialog", [keysPressed](QWidget* box) {
            if (!box->isActiveWindow() || !box->isAncestorOf(QApplication::focusWidget()))
                return false;
            for (const Qt::Key key : keysPressed)
                QTest::keyClick(QApplication::focusWidget(), key);
            return true;
        });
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
        QTest::addColumn<Close>("close");
        QTest::newRow("click, keys") << Way::CLICK_THEN_KEYS << Close::NOT_SHOWN;
        QTest::newRow("click, Return, keys") << Way::CLICK_THEN_KEYS << Close::RETURN;
        QTest::newRow("queued") << Way::QUEUED << Close::NOT_SHOWN;
        QTest::newRow("Ctrl+T, keys") << Way::SHORTCUT << Close::NOT_SHOWN;
        QTest::newRow("Ctrl+T, Escape, keys") << Way::SHORTCUT << Close::ESCAPE;
        QTest::newRow("menu, Return, keys") << Way::MENU << Close::RETURN;
    }

    // The box holds exactly what was typed, in order; the placeholder is gone. The first
    // time, the explanation of the pop-up comes first, as a modal box; once the author has
    // closed it with Return or Escape, the page and its new box have the keys again.
    void everyKeyReachesTheNewBox()
    {
        QFETCH(Way, way);
        QFETCH(Close, close);
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, close == Close::NOT_SHOWN);
        QVERIFY(showInWindow());
        QList<DialogAnswerer::Answer> answers;
        if (close != Close::NOT_SHOWN)
            answers << pressInExplanation(
                { close == Close::RETURN ? Qt::Key_Return : Qt::Key_Escape });
        // Any other dialog that came up would take the keys; it is noted and closed.
        DialogAnswerer answerer(answers);
        answerer.rejectRest();

        addTextAndType(way, close != Close::NOT_SHOWN);
        QTRY_COMPARE(firstBoxText(), TYPED);
        QCOMPARE(boxCount(), 1);
        QCOMPARE(answerer.seen().size(), answers.size());
        QVERIFY(answerer.done());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QApplication::focusWidget(), m_typingView->getWebView());
        QCOMPARE(QSettings().value(KidsBookDesignView::DONT_SHOW_TEXT_POPUP).toBool(),
            close == Close::NOT_SHOWN);
    }

    void explanationIsKeptAwayByItsBox_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("box ticked") << true;
        QTest::newRow("box left") << false;
    }

    // The author ticks "Don't show this again" from the keyboard (Tab to it, Space) and
    // closes the explanation with Return: it does not come again, for Add Text nor for Add
    // Pop-Up. Left unticked, it comes each time.
    void explanationIsKeptAwayByItsBox()
    {
        QFETCH(bool, ticked);
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, false);
        QVERIFY(showInWindow());
        {
            DialogAnswerer answerer({ pressInExplanation(ticked
                    ? QList<Qt::Key> { Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return }
                    : QList<Qt::Key> { Qt::Key_Return }) });
            QTest::mouseClick(toolbar()->addTextButton(), Qt::LeftButton);
            QVERIFY(answerer.done());
        }
        QCOMPARE(boxCount(), 1);
        QCOMPARE(QSettings().value(KidsBookDesignView::DONT_SHOW_TEXT_POPUP).toBool(), ticked);
        QTRY_VERIFY(m_window->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), m_typingView->getWebView());

        QList<DialogAnswerer::Answer> again;
        if (!ticked)
            again << pressInExplanation({ Qt::Key_Escape })
                  << pressInExplanation({ Qt::Key_Return });
        DialogAnswerer answerer(again);
        answerer.rejectRest();
        QTest::mouseClick(toolbar()->addPopupButton(), Qt::LeftButton);
        QTest::mouseClick(toolbar()->addTextButton(), Qt::LeftButton);
        QCOMPARE(boxCount(), 3);
        QCOMPARE(answerer.seen().size(), again.size());
        QVERIFY(answerer.done());
    }
};

STORIOLA_TEST(KidsTypingTest)

#include "tst_kidstyping.moc"
