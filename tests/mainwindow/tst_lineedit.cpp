/*
 * Checks that WQLineEdit emits invalidText when typed or pasted input is refused by its validator
 * or its maximum length, and emits nothing otherwise. digitsOnly() builds each edit with a
 * validator that accepts only digits, a limit of four characters and "12" as its text. The
 * clipboard is set before the edit is built, since the keyboard paste, paste() and the context
 * menu's Paste all read it. keyPress sends a single key together with the text a real keyboard
 * gives, paste() calls the slot directly, and the last test triggers the Paste entry of the
 * standard context menu.
 */
#include "common/TestRegistry.h"
#include "mainwindow/WQLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class WQLineEditTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WQLineEdit> digitsOnly()
    {
        auto edit = std::make_unique<WQLineEdit>();
        // The validator is parented to the edit and goes with it; "\d*" also accepts an empty
        // text.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d*")), edit.get()));
        edit->setMaxLength(4);
        edit->setText(QStringLiteral("12"));
        return edit;
    }

private slots:
    // Each key with the text a keyboard gives it: Ctrl with a letter gives a control character.
    void keyPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<bool>("invalid");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        // V is the 22nd letter, so Ctrl+V gives the control character 0x16; Ctrl+A in the same way
        // gives 0x01.
        const QString ctrlV(QChar(0x16));
        QTest::newRow("letter refused") << int(Qt::Key_A) << none << "a"
                                        << ""
                                        << "12" << true;
        QTest::newRow("digit taken") << int(Qt::Key_5) << none << "5"
                                     << ""
                                     << "12" << false;
        QTest::newRow("left arrow carries no text") << int(Qt::Key_Left) << none << ""
                                                    << ""
                                                    << "12" << false;
        // Return carries "\r" as its text but inserts nothing, so no refusal is signalled.
        QTest::newRow("Enter inserts no character") << int(Qt::Key_Return) << none << "\r"
                                                    << ""
                                                    << "12" << false;
        // "1234" already has four characters: a fifth digit passes the validator but not the
        // length limit.
        QTest::newRow("digit past the maximum length") << int(Qt::Key_5) << none << "5"
                                                       << ""
                                                       << "1234" << true;
        // Pasting "abc" is refused; "34" after "12" makes "1234", which just fits; an empty
        // clipboard inserts nothing.
        QTest::newRow("keyboard paste refused") << int(Qt::Key_V) << ctrl << ctrlV << "abc"
                                                << "12" << true;
        QTest::newRow("keyboard paste taken") << int(Qt::Key_V) << ctrl << ctrlV << "34"
                                              << "12" << false;
        QTest::newRow("keyboard paste of nothing") << int(Qt::Key_V) << ctrl << ctrlV << ""
                                                   << "12" << false;
        // Ctrl+A with letters on the clipboard must not paste them.
        QTest::newRow("select all inserts nothing")
            << int(Qt::Key_A) << ctrl << QString(QChar(0x01)) << "abc"
            << "12" << false;
    }

    void keyPress()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(QString, startText);
        QFETCH(bool, invalid);
        // Rows that paste nothing still set the clipboard, so that text left by an earlier row
        // cannot leak in.
        QApplication::clipboard()->setText(clipboard);
        auto edit = digitsOnly();
        // This replaces the "12" from digitsOnly with the row's start text.
        edit->setText(startText);
        QSignalSpy spy(edit.get(), &WQLineEdit::invalidText);
        // A Click sends both a press and a release, each with the given text and modifiers.
        QTest::sendKeyEvent(
            QTest::Click, edit.get(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(spy.count(), invalid ? 1 : 0);
    }

    void paste_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters refused") << "abc" << true << "12";
        // After setText the cursor sits at the end, so the paste is appended: "12" and "34" make
        // "1234".
        QTest::newRow("digits taken") << "34" << false << "1234";
        QTest::newRow("empty clipboard") << "" << false << "12";
    }

    void paste()
    {
        QFETCH(QString, clipboard);
        QFETCH(bool, invalid);
        QFETCH(QString, text);
        QApplication::clipboard()->setText(clipboard);
        auto edit = digitsOnly();
        QSignalSpy spy(edit.get(), &WQLineEdit::invalidText);
        edit->paste();
        QCOMPARE(spy.count(), invalid ? 1 : 0);
        // A refused paste leaves the text as it was.
        QCOMPARE(edit->text(), text);
    }

    void contextMenuPasteGoesThroughTheSlot()
    {
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        auto edit = digitsOnly();
        QSignalSpy spy(edit.get(), &WQLineEdit::invalidText);
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        QAction* pasteAction = nullptr;
        for (QAction* action : menu->actions()) {
            // The entry carries a mnemonic and may carry the shortcut after it, hence startsWith.
            if (action->text().startsWith(QLatin1String("&Paste")))
                pasteAction = action;
        }
        QVERIFY(pasteAction);
        pasteAction->trigger();
        // The menu's Paste must reach the same check as paste() and report the letters once.
        QCOMPARE(spy.count(), 1);
    }
};

STORIOLA_TEST(WQLineEditTest)

#include "tst_lineedit.moc"
