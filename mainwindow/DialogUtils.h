#ifndef STORIOLA_MAINWINDOW_DIALOGUTILS_H
#define STORIOLA_MAINWINDOW_DIALOGUTILS_H

#include <QIcon>
#include <QMessageBox>
#include <QString>

// What the program's message and progress dialogs share.
class DialogUtils
{
public:
    // The icon every message dialog and progress window carries.
    static QIcon windowIcon();
    // The folder a file dialog starts in: the remembered one when it exists, else the
    // documents folder when it exists, else the home folder. A dialog given a folder that does
    // not exist would offer its name as the file to open.
    static QString startFolder(const QString& remembered);
    // Asks or tells in a modal message box whose text is shown as it is: for a text with
    // names in it (a book's files, a picked file), which may look like mark-up. A message
    // box takes such text as rich text and would load the pictures it names. Returns the
    // button pressed.
    static QMessageBox::StandardButton plainMessage(QWidget* parent, QMessageBox::Icon icon,
        const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
};

#endif
