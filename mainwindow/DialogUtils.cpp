#include "mainwindow/DialogUtils.h"

#include <QString>

QIcon DialogUtils::windowIcon()
{
    return QIcon(QStringLiteral(":/icon/icons/velbincorvex.ico"));
}
