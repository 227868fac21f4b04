#include "mainwindow/WQLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

WQLineEdit::WQLineEdit(QWidget* parent)
    : QLineEdit(parent)
{ }

void WQLineEdit::paste()
{
    const QString before = text();
    QLineEdit::paste();
    if (text() == before && !QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty())
        emit invalidText();
}

void WQLineEdit::keyPressEvent(QKeyEvent* event)
{
    const QString before = text();
    const QString typed = event->text();
    // A keyboard paste carries a control character, as do Enter and the other commands,
    // which insert nothing and are no refusal.
    const bool pasted = event->matches(QKeySequence::Paste);
    QLineEdit::keyPressEvent(event);
    if (text() != before)
        return;
    if (pasted ? !QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty()
               : !typed.isEmpty() && typed.at(0).isPrint())
        emit invalidText();
}
