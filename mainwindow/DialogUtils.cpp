/*
 * Gives the shared window icon from the program's resources, shows a message box whose text is
 * forced to plain, and picks the folder a file dialog starts in.
 */
#include "mainwindow/DialogUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QIcon DialogUtils::windowIcon()
{
    return QIcon(QStringLiteral(":/icon/icons/velbincorvex.ico"));
}

QMessageBox::StandardButton DialogUtils::plainMessage(QWidget* parent, QMessageBox::Icon icon,
    const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

QString DialogUtils::startFolder(const QString& remembered)
{
    // For example, a remembered folder that was since deleted fails isDir(), so the documents
    // folder is tried next.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
