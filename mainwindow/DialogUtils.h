#ifndef STORIOLA_MAINWINDOW_DIALOGUTILS_H
#define STORIOLA_MAINWINDOW_DIALOGUTILS_H

#include <QIcon>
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
};

#endif
