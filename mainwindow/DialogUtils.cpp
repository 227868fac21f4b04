#include "mainwindow/DialogUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QIcon DialogUtils::windowIcon()
{
    return QIcon(QStringLiteral(":/icon/icons/velbincorvex.ico"));
}

QString DialogUtils::startFolder(const QString& remembered)
{
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
