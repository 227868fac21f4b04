/*
 * Hands files and addresses to the desktop's programs and, when that fails, logs a warning and
 * shows the author a modal box naming what could not be opened. openUrl treats a local file apart,
 * so that a missing file and a file no program takes get different messages; showOpenFailure
 * builds the box that every failure path shares.
 */
#include "foundation/DesktopUtils.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QUrl>

WQ_DECLARE_LOGGER("DesktopUtils")

bool DesktopUtils::openUrl(const QUrl& url, QWidget* parent)
{
    if (url.isLocalFile()) {
        const QString path = QDir::toNativeSeparators(url.toLocalFile());
        // Existence is checked before the desktop is asked, so that a missing file is reported as
        // missing rather than as one that no program could open.
        if (!QFileInfo::exists(url.toLocalFile())) {
            logger().warn(QStringLiteral("Cannot open %1: it does not exist").arg(path));
            showOpenFailure(tr("The file %1 could not be found.").arg(path), QString(), parent);
            return false;
        }
        if (QDesktopServices::openUrl(url))
            return true;
        logger().warn(QStringLiteral("No program opened %1").arg(path));
        showOpenFailure(tr("No program on this computer could open the file %1.").arg(path),
            tr("You can open it yourself with a program of your choice."), parent);
        return false;
    }
    if (QDesktopServices::openUrl(url))
        return true;
    const QString address = url.toDisplayString();
    logger().warn(QStringLiteral("No program opened %1").arg(address));
    showOpenFailure(tr("No program on this computer could open %1.").arg(address),
        tr("You can open the address yourself in a program of your choice."), parent);
    return false;
}

void DesktopUtils::showOpenFailure(
    const QString& text, const QString& informativeText, QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, Velbin::APP_LONG_NAME, text, QMessageBox::Ok, parent);
    box.setWindowIcon(QIcon(QStringLiteral(":/icon/icons/velbincorvex.ico")));
    // Plain text, so that a path or address holding "<" or "&" is shown as written rather than
    // read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setInformativeText(informativeText);
    box.exec();
}
