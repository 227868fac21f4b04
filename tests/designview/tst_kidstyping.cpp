#include "KidsBookDesignFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookToolbar.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/KidsBookPage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebElement>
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

// The command that adds a box after the first one.
enum class Add {
    TEXT,
    POPUP,
};

// How the author gives that command: each way as she would give it, with the mouse (the
// button, the page's context menu) or the keyboard.
enum class By {
    BUTTON,
    SHORTCUT,
    PAGE_MENU,
};

// A command that chooses a box, or a box's pop-up, on a page that holds some.
enum class Choose {
    // Create Pop-up in the context menu of a text box without one.
    CREATE_POPUP,
    // Delete Pop-Up in the context menu of a text box with one, confirmed.
    DELETE_POPUP,
    // View Pop-up on the toolbar of a text box whose pop-up shows its text.
    VIEW_LINKED_POPUP,
    // View Pop-up on the toolbar of a tap target whose pop-up holds its placeholder.
    VIEW_NEW_POPUP,
    // View Pop-up on the toolbar of a tap target whose pop-up holds the author's text.
    VIEW_WRITTEN_POPUP,
    // Ctrl+Z in a box, undoing the deletion of another one's text.
    UNDO_ELSEWHERE,
    // Tab in a box's text.
    TAB,
    // Tab in the text of the box before a tap target.
    TAB_TO_TAP_TARGET,
};

// How the author's text comes after the command.
enum class Typed {
    KEYS,
    // Ctrl+V, as Edit > Paste gives it.
    PASTED,
    // Return alone.
    RETURN,
};

// The key a character is typed with.
int keyOf(QChar c)
{
    return c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Close)
Q_DECLARE_METATYPE(Add)
Q_DECLARE_METATYPE(By)
Q_DECLARE_METATYPE(Choose)
Q_DECLARE_METATYPE(Typed)

// Typing into a new text box right after Add Text, as an author does: every key, in order,
// goes into the box in place of its placeholder, however soon it comes. The explanation of the
// box's pop-up, shown the first time, is a modal box closed from the keyboard, and the keys
// typed once it is closed go into the new box. After every command that adds or chooses a box,
// the keys go where the chosen box is drawn, and nowhere else.
class KidsTypingTest : public KidsBookDesignFixture
{
    Q_OBJECT

private:
    std::unique_ptr<QMainWindow> m_window;
    KidsBookDesignView* m_typingView = nullptr;

    // The view with its Text toolbar in a window of its own, as the main window places them;
    // the window has the keys.
    bool openWindow()
    {
        m_window = std::make_unique<QMainWindow>();
        m_typingView = new KidsBookDesignView;
        m_window->setCentralWidget(m_typingView);
        m_window->addToolBar(m_typingView->getKidsBookToolbar());
        m_window->resize(1400, 1000);
        m_window->show();
        m_window->activateWindow();
        return QTest::qWaitForWindowActive(m_window.get());
    }

    // The window showing a page with the body (none: an empty page), ready.
    bool showInWindow(const QString& body = QString())
    {
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, body);
        return openWindow() && load(*m_typingView, page);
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

    QWebFrame* pageFrame() const
    {
        return DesignView::getDesignHtmlFrame(m_typingView->getWebView());
    }

    // Where a point of the page, in the page's pixels, stands in the window.
    QPoint inWindow(const QPoint& onPage) const
    {
        QWebView* view = m_typingView->getWebView();
        return view->mapTo(m_window.get(),
            pageFrame()->geometry().topLeft() + onPage - pageFrame()->scrollPosition());
    }

    // A click of the button at a point of the page, as the window system brings it.
    void clickOnPage(const QPoint& onPage, Qt::MouseButton button)
    {
        QTest::mouseClick(m_window->windowHandle(), button, Qt::NoModifier, inWindow(onPage));
    }

    // Clicks the entry of the context menu once the menu is up (within 20 s).
    static void chooseInMenu(const QString& entryName)
    {
        auto* timer = new QTimer;
        const QDeadlineTimer deadline(20000);
        QObject::connect(timer, &QTimer::timeout, [timer, deadline, entryName] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu && !deadline.hasExpired())
                return;
            timer->stop();
            timer->deleteLater();
            for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
                if (action->objectName() == entryName && action->isVisible())
                    QTest::mouseClick(
                        menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        });
        timer->start(10);
    }

    // The explanation of a pop-up closed with OK: clicked, or Return.
    static DialogAnswerer::Answer okInExplanation(bool clicked)
    {
        if (!clicked)
            return pressInExplanation({ Qt::Key_Return });
        return DialogAnswerer::until("DontShowAgainDialog", [](QWidget* box) {
            if (!box->isActiveWindow())
                return false;
            QTest::mouseClick(
                box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return true;
        });
    }

    // The rectangle of the page's canvas, in the page's pixels.
    QRect canvas() const { return pageFrame()->findFirstElement("div.fs").geometry(); }

    // The id of the box drawn as the one the author works on.
    QString drawnCurrentBox() const
    {
        return runInPage("(function () { var e = document.querySelector("
                         "'.data-app-mrvk-wq-current-absolute-element');"
                         " return e ? e.id : ''; })()")
            .toString();
    }

    // The element drawn as the one the author works on: a box's text or a pop-up.
    QString drawnCurrentElement() const
    {
        return runInPage("(function () { var e = document.querySelector("
                         "'.data-app-mrvk-wq-current-element'); return e ? e.id : ''; })()")
            .toString();
    }

    // The texts of the boxes and pop-ups shown, by id.
    QVariantMap shownTexts() const
    {
        return runInPage("(function () { var texts = {}; $('[id^=\"mrvk-wq-txt-\"]')"
                         ".not('[id^=\"mrvk-wq-txt-cont-\"]').each(function () {"
                         " texts[this.id] = this.textContent; }); return texts; })()")
            .toMap();
    }

    // The centre of the element, in the page's pixels.
    QPoint centreOf(const QString& selector) const
    {
        return pageFrame()->findFirstElement(selector).geometry().center();
    }

    // A tap target with its pop-up, as the page script writes them, at a place of the page.
    static QString tapTarget(int n, int left, const QString& popup, int ordinal)
    {
        return popupBox(n, left, QStringLiteral("&#160;"), popup, ordinal)
            .replace(QStringLiteral("class=\"app-mrvk-magnify\""),
                QStringLiteral("class=\"app-mrvk-magnify\" data-app-mrvk-wq-tap-target=\"true\""));
    }

    // View Pop-up, on the toolbar that shows while the pointer is over the box.
    void viewPopup(int n)
    {
        const QString box = QStringLiteral("#mrvk-wq-txt-%1").arg(n);
        clickOnPage(centreOf(box), Qt::LeftButton);
        QTest::mouseMove(m_window->windowHandle(), inWindow(QPoint(5, 5)));
        QTest::mouseMove(m_window->windowHandle(), inWindow(centreOf(box)));
        const QString button = QStringLiteral("#mrvk-wq-anchor-%1 .open-text-popup a").arg(n);
        QTRY_VERIFY(!pageFrame()->findFirstElement(button).geometry().isEmpty());
        clickOnPage(centreOf(button), Qt::LeftButton);
    }

    // The note that tells the author why her keys went into no text, as drawn over the page;
    // empty when none is drawn.
    QString shownKeyNote() const
    {
        const QWebElement note = pageFrame()->findFirstElement(".data-app-mrvk-wq-key-note");
        return note.isNull() || note.geometry().isEmpty() ? QString() : note.toPlainText();
    }

    // The texts of the boxes and pop-ups of the page's file, by id; no-break spaces as blanks.
    static QMap<QString, QString> savedTexts(const QString& path)
    {
        QFile file(path);
        QDomDocument page;
        if (!file.open(QIODevice::ReadOnly) || !page.setContent(&file))
            return {};
        QMap<QString, QString> texts;
        const QDomNodeList divs = page.elementsByTagName(QStringLiteral("div"));
        for (int i = 0; i < divs.size(); ++i) {
            const QDomElement div = divs.at(i).toElement();
            if (div.attribute("id").startsWith("mrvk-wq-txt-")
                && !div.attribute("id").startsWith("mrvk-wq-txt-cont-"))
                texts.insert(div.attribute("id"),
                    div.text().replace(QChar(0x00a0), QLatin1Char(' ')).trimmed());
        }
        return texts;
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

    void keysGoToTheBoxDrawnAsChosen_data()
    {
        QTest::addColumn<Add>("add");
        QTest::addColumn<By>("by");
        // Whether the text is pasted (Ctrl+V, as Edit > Paste gives it) instead of typed.
        QTest::addColumn<bool>("pasted");
        QTest::newRow("Add Pop-Up, button") << Add::POPUP << By::BUTTON << false;
        QTest::newRow("Add Pop-Up, Ctrl+U") << Add::POPUP << By::SHORTCUT << false;
        QTest::newRow("Add Pop-Up, page menu") << Add::POPUP << By::PAGE_MENU << false;
        QTest::newRow("Add Pop-Up, button, pasted") << Add::POPUP << By::BUTTON << true;
        QTest::newRow("Add Text, button") << Add::TEXT << By::BUTTON << false;
        QTest::newRow("Add Text, Ctrl+T") << Add::TEXT << By::SHORTCUT << false;
        QTest::newRow("Add Text, page menu") << Add::TEXT << By::PAGE_MENU << false;
        QTest::newRow("Add Text, Ctrl+T, pasted") << Add::TEXT << By::SHORTCUT << true;
    }

    // The author types into a first box and selects all its text, adds another box, closes
    // the explanation with OK and types (or pastes): her keys go to the new box, which is
    // drawn as the one she works on, and never replace the selected text of the first box,
    // which she no longer sees chosen. A tap target holds no text: Add Pop-Up opens its
    // pop-up, drawn chosen, and her keys replace the pop-up's placeholder there. What the
    // saved page holds is what she saw.
    void keysGoToTheBoxDrawnAsChosen()
    {
        QFETCH(Add, add);
        QFETCH(By, by);
        QFETCH(bool, pasted);
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, false);
        QVERIFY(showInWindow());
        const bool mouse = by != By::SHORTCUT;
        DialogAnswerer answerer({ okInExplanation(true), okInExplanation(!mouse) });
        answerer.rejectRest();

        QTest::mouseClick(toolbar()->addTextButton(), Qt::LeftButton);
        QTRY_VERIFY(m_window->isActiveWindow());
        QTest::keyClicks(keys(), QStringLiteral("AAA first"));
        QTest::keyClick(keys(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(
            runInPage("window.getSelection().toString()").toString(), QStringLiteral("AAA first"));

        const QRect page = canvas();
        switch (by) {
        case By::BUTTON:
            QTest::mouseClick(
                add == Add::TEXT ? toolbar()->addTextButton() : toolbar()->addPopupButton(),
                Qt::LeftButton);
            break;
        case By::SHORTCUT:
            QTest::keyClick(keys(), add == Add::TEXT ? Qt::Key_T : Qt::Key_U, Qt::ControlModifier);
            break;
        case By::PAGE_MENU:
            // A right-click on the page beside the first box, at its top left.
            chooseInMenu(
                add == Add::TEXT ? "actionAddPopupWithText" : "actionAddPopupWithTapTarget");
            clickOnPage(page.topLeft() + QPoint(40, 40), Qt::RightButton);
            break;
        }
        QTRY_COMPARE(boxCount(), 2);
        QVERIFY(answerer.done());
        QTRY_VERIFY(m_window->isActiveWindow());
        // Before she types, she sees where her keys go: the new box's text, or the new pop-up,
        // drawn chosen, its placeholder selected.
        const QString typedInto = add == Add::TEXT ? QStringLiteral("mrvk-wq-txt-2")
                                                   : QStringLiteral("mrvk-wq-txt-mag-2");
        QCOMPARE(drawnCurrentElement(), typedInto);
        QCOMPARE(runInPage("window.getSelection().toString()").toString(),
            QStringLiteral("ENTER TEXT HERE"));
        if (pasted) {
            QApplication::clipboard()->setText(QStringLiteral("BBB"));
            QTest::keyClick(keys(), Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(keys(), QStringLiteral("BBB"));
        }
        QCOMPARE(firstBoxText(), QStringLiteral("AAA first"));
        QCOMPARE(drawnCurrentElement(), typedInto);
        QCOMPARE(shownTexts().value(typedInto).toString(), QStringLiteral("BBB"));
        // A click on the page outside the boxes, then the save. An open pop-up closes, its
        // box chosen, as after View Pop-up.
        clickOnPage(page.bottomRight() - QPoint(20, 20), Qt::LeftButton);
        QCOMPARE(
            drawnCurrentBox(), add == Add::TEXT ? QString() : QStringLiteral("mrvk-wq-txt-cont-2"));
        m_typingView->saveToModel();
        QVERIFY(m_book->save());

        const QMap<QString, QString> saved = savedTexts(m_book->getPage(0)->getHTMLPath());
        QCOMPARE(saved.value("mrvk-wq-txt-1"), QStringLiteral("AAA first"));
        QCOMPARE(saved.value("mrvk-wq-txt-2"), add == Add::TEXT ? "BBB" : "");
        QCOMPARE(saved.value("mrvk-wq-txt-mag-2"), add == Add::TEXT ? "" : "BBB");
        QCOMPARE(saved.size(), 4);
        QCOMPARE(answerer.seen().size(), 2);
    }

    void keysGoToTheElementDrawnAsChosen_data()
    {
        QTest::addColumn<Choose>("choose");
        QTest::addColumn<Typed>("typed");
        // The element drawn as chosen after the command, the one that takes the text typed
        // then (none: what is typed changes no text) and its text then, the element drawn as
        // chosen once the text is typed, and the note that tells why the text went into none.
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("typedInto");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("drawnThen");
        QTest::addColumn<QString>("note");
        QTest::newRow("Create Pop-up")
            << Choose::CREATE_POPUP << Typed::KEYS << "mrvk-wq-txt-1"
            << "mrvk-wq-txt-1" << QString() << "mrvk-wq-txt-1" << QString();
        QTest::newRow("Delete Pop-Up")
            << Choose::DELETE_POPUP << Typed::KEYS << "mrvk-wq-txt-2"
            << "mrvk-wq-txt-2" << QString() << "mrvk-wq-txt-2" << QString();
        QTest::newRow("View Pop-up, linked")
            << Choose::VIEW_LINKED_POPUP << Typed::KEYS << "mrvk-wq-txt-mag-2" << QString()
            << QString() << "mrvk-wq-txt-mag-2"
            << "This pop-up shows the text of its text box. Type in the text box, or choose "
               "\"Unlink from page text\" to give the pop-up text of its own.";
        QTest::newRow("View Pop-up, placeholder")
            << Choose::VIEW_NEW_POPUP << Typed::KEYS << "mrvk-wq-txt-mag-3"
            << "mrvk-wq-txt-mag-3"
            << "ZZ"
            << "mrvk-wq-txt-mag-3" << QString();
        QTest::newRow("View Pop-up, written")
            << Choose::VIEW_WRITTEN_POPUP << Typed::KEYS << "mrvk-wq-txt-mag-4"
            << "mrvk-wq-txt-mag-4"
            << "Bear says hiZZ"
            << "mrvk-wq-txt-mag-4" << QString();
        QTest::newRow("undo in another box")
            << Choose::UNDO_ELSEWHERE << Typed::KEYS << "mrvk-wq-txt-1"
            << "mrvk-wq-txt-1" << QString() << "mrvk-wq-txt-1" << QString();
        QTest::newRow("Tab") << Choose::TAB << Typed::KEYS << "mrvk-wq-txt-2"
                             << "mrvk-wq-txt-2" << QString() << "mrvk-wq-txt-2" << QString();
        QTest::newRow("Tab to a tap target")
            << Choose::TAB_TO_TAP_TARGET << Typed::KEYS << "mrvk-wq-txt-3"
            << "mrvk-wq-txt-mag-3"
            << "ZZ"
            << "mrvk-wq-txt-mag-3" << QString();
        QTest::newRow("Tab to a tap target, Return")
            << Choose::TAB_TO_TAP_TARGET << Typed::RETURN << "mrvk-wq-txt-3" << QString()
            << QString() << "mrvk-wq-txt-mag-3" << QString();
        QTest::newRow("Tab to a tap target, pasted")
            << Choose::TAB_TO_TAP_TARGET << Typed::PASTED << "mrvk-wq-txt-3"
            << "mrvk-wq-txt-mag-3"
            << "ZZ"
            << "mrvk-wq-txt-mag-3" << QString();
    }

    // After each command that chooses a box or a pop-up, given as the author gives it, the
    // keys go where the chosen element is drawn, and no text changes that she does not see
    // chosen. A tap target holds no text: what she types on it goes into its pop-up, which
    // opens (Return opens it alone). Opened, a pop-up takes the first key in place of its
    // placeholder, or after the text she wrote. A pop-up that shows its text box's text takes none,
    // and a note by it tells her where to type; no save takes the note.
    void keysGoToTheElementDrawnAsChosen()
    {
        QFETCH(Choose, choose);
        QFETCH(Typed, typed);
        QFETCH(QString, drawn);
        QFETCH(QString, typedInto);
        QFETCH(QString, text);
        QFETCH(QString, drawnThen);
        QFETCH(QString, note);
        // A text box without pop-up, one whose pop-up shows its text, and two tap targets,
        // the pop-up of one with its placeholder, of the other with the author's text.
        const QString textOnly = QStringLiteral(
            "<div id=\"mrvk-wq-txt-cont-1\" data-app-mrvk-wq-text-idx=\"1\" style=\"position: "
            "absolute; left: 100px; top: 300px; width: 160px; height: 60px;\"><a "
            "id=\"mrvk-wq-anchor-1\" class=\"app-mrvk-magnify\"><div id=\"mrvk-wq-txt-1\" "
            "class=\"txt\">One</div></a></div>");
        QVERIFY(showInWindow(KidsFixture::spreadBody({ textOnly, popupBox(2, 600, "Two", "", 1),
            tapTarget(3, 800, "ENTER TEXT HERE", 2), tapTarget(4, 1000, "Bear says hi", 3) })));
        QList<DialogAnswerer::Answer> answers;
        if (choose == Choose::DELETE_POPUP)
            answers << DialogAnswerer::Answer("ConfirmationDialog", DialogAnswerer::accept());
        DialogAnswerer answerer(answers);
        answerer.rejectRest();

        switch (choose) {
        case Choose::CREATE_POPUP:
            chooseInMenu("actionAttachPopup");
            clickOnPage(centreOf("#mrvk-wq-txt-1"), Qt::RightButton);
            QTRY_VERIFY(runInPage("!!document.getElementById('mrvk-wq-txt-mag-1')").toBool());
            break;
        case Choose::DELETE_POPUP:
            chooseInMenu("actionDeletePopupOnly");
            clickOnPage(centreOf("#mrvk-wq-txt-2"), Qt::RightButton);
            QTRY_VERIFY(!runInPage("!!document.getElementById('mrvk-wq-txt-mag-2')").toBool());
            break;
        case Choose::VIEW_LINKED_POPUP:
            viewPopup(2);
            break;
        case Choose::VIEW_NEW_POPUP:
            viewPopup(3);
            break;
        case Choose::VIEW_WRITTEN_POPUP:
            viewPopup(4);
            break;
        case Choose::UNDO_ELSEWHERE:
            // The text of the first box deleted, then Ctrl+Z in the second one: the text is
            // back, selected.
            clickOnPage(centreOf("#mrvk-wq-txt-1"), Qt::LeftButton);
            QTest::keyClick(keys(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(keys(), Qt::Key_Delete);
            QCOMPARE(firstBoxText(), QString());
            clickOnPage(centreOf("#mrvk-wq-txt-2"), Qt::LeftButton);
            QTest::keyClick(keys(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(firstBoxText(), QStringLiteral("One"));
            QCOMPARE(
                runInPage("window.getSelection().toString()").toString(), QStringLiteral("One"));
            break;
        case Choose::TAB:
            clickOnPage(centreOf("#mrvk-wq-txt-1"), Qt::LeftButton);
            QTest::keyClick(keys(), Qt::Key_Tab);
            break;
        case Choose::TAB_TO_TAP_TARGET:
            clickOnPage(centreOf("#mrvk-wq-txt-2"), Qt::LeftButton);
            QTest::keyClick(keys(), Qt::Key_Tab);
            break;
        }
        QVERIFY(answerer.done());
        // Once the menu and the confirmation have gone, the window system gives the window
        // the keys back (the offscreen platform leaves that to the program).
        m_window->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), m_typingView->getWebView());
        QTRY_COMPARE(drawnCurrentElement(), drawn);
        QCOMPARE(shownKeyNote(), QString());
        const QVariantMap before = shownTexts();
        if (typed == Typed::PASTED) {
            QApplication::clipboard()->setText(QStringLiteral("ZZ"));
            QTest::keyClick(keys(), Qt::Key_V, Qt::ControlModifier);
        } else if (typed == Typed::RETURN) {
            QTest::keyClick(keys(), Qt::Key_Return);
        } else {
            QTest::keyClicks(keys(), QStringLiteral("ZZ"));
        }
        const QVariantMap after = shownTexts();
        QStringList changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.value(it.key()) != it.value())
                changed << it.key();
        }
        QCOMPARE(changed, typedInto.isEmpty() ? QStringList() : QStringList { typedInto });
        if (!text.isEmpty())
            QCOMPARE(after.value(typedInto).toString(), text);
        else if (!typedInto.isEmpty())
            QVERIFY2(after.value(typedInto).toString().contains("ZZ"),
                qPrintable(after.value(typedInto).toString()));
        QCOMPARE(drawnCurrentElement(), drawnThen);
        QCOMPARE(shownKeyNote(), note);
        QVERIFY(!runInPage("WQKidsEdit.getHTMLBody()").toString().contains("key-note"));
        QCOMPARE(answerer.seen().size(), answers.size());
    }

    // View Pop-up, on the toolbar of a box with a pop-up, shows the first time the pointer
    // comes over the box after the page is shown, as every time after.
    void viewPopupShowsOnTheFirstHover()
    {
        QVERIFY(showInWindow(KidsFixture::spreadBody(
            { popupBox(1, 300, "One", "", 1), tapTarget(2, 700, "ENTER TEXT HERE", 2) })));
        for (const int n : { 1, 2 }) {
            QTest::mouseMove(m_window->windowHandle(), inWindow(QPoint(5, 5)));
            QTest::mouseMove(m_window->windowHandle(),
                inWindow(centreOf(QStringLiteral("#mrvk-wq-txt-%1").arg(n))));
            QTRY_VERIFY(!pageFrame()
                             ->findFirstElement(
                                 QStringLiteral("#mrvk-wq-anchor-%1 .open-text-popup a").arg(n))
                             .geometry()
                             .isEmpty());
        }
    }

    // Add Text given while the page is still getting ready (its boxes made editable in turns
    // of their own) waits for it: once the page is ready the box is added, chosen, and takes
    // the keys typed meanwhile.
    void addTextWaitsForThePage()
    {
        QStringList boxes;
        for (int n = 1; n <= 3; ++n)
            boxes << popupBox(n, 150 * n, QStringLiteral("Box %1").arg(n), QString(), n);
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, KidsFixture::spreadBody(boxes));
        QVERIFY(openWindow());
        QSignalSpy ready(m_typingView, &DesignView::pageLoaded);
        QVERIFY(m_typingView->setPageAndUpdateView(page));
        QCOMPARE(ready.count(), 0);

        QTest::mouseClick(toolbar()->addTextButton(), Qt::LeftButton);
        QTest::keyClicks(keys(), TYPED);
        QVERIFY(ready.count() > 0 || ready.wait(15000));
        QTRY_COMPARE(
            runInPage("document.getElementById('mrvk-wq-txt-4').textContent").toString(), TYPED);
        QCOMPARE(drawnCurrentElement(), QStringLiteral("mrvk-wq-txt-4"));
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
