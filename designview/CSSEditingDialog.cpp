#include "designview/CSSEditingDialog.h"

CSSEditingDialog::CSSEditingDialog(const QStringList& styleSheets, const QString& pageStyleSheet,
    const QString& pageFolder, QWidget* parent)
    : QDialog(parent)
{
    Q_UNUSED(styleSheets)
    Q_UNUSED(pageStyleSheet)
    Q_UNUSED(pageFolder)
    setWindowModality(Qt::ApplicationModal);
}
