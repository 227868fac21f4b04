#ifndef STORIOLA_MAINWINDOW_DIALOGUTILS_H
#define STORIOLA_MAINWINDOW_DIALOGUTILS_H

#include <QIcon>

// What the program's message and progress dialogs share.
class DialogUtils
{
public:
    // The icon every message dialog and progress window carries.
    static QIcon windowIcon();
};

#endif
