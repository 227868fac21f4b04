/*
 * Fills the generated form with the program's icon, a translated title holding its long name, and
 * the version and revision that MainWindow holds.
 */
#include "mainwindow/AboutDialog.h"

#include "foundation/Constants.h"
#include "mainwindow/MainWindow.h"

#include "ui_AboutDialog.h"

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_ui(new Ui::AboutDialog)
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/icon/icons/velbincorvex.ico")));
    setWindowTitle(tr("About %1").arg(Velbin::APP_LONG_NAME));
    m_ui->lblVersion->setText(tr("Version: ") + MainWindow::s_version);
    m_ui->lblRevision->setText(tr("From revision: ") + MainWindow::s_revision);
}

// Defaulted here, where Ui::AboutDialog is complete, so that the unique_ptr can delete it.
AboutDialog::~AboutDialog() = default;
