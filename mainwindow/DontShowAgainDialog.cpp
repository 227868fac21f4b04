#include "mainwindow/DontShowAgainDialog.h"

#include "foundation/Constants.h"
#include "mainwindow/DialogUtils.h"

#include "ui_DontShowAgainDialog.h"

#include <QKeyEvent>
#include <QPushButton>

DontShowAgainDialog::DontShowAgainDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::DontShowAgainDialog)
{
    m_ui->setupUi(this);
    // A title bar with the title alone. The window type is kept so that a notice given a
    // parent stays a window of its own instead of becoming a child widget of the parent.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(Velbin::APP_LONG_NAME);
    setWindowIcon(DialogUtils::windowIcon());
    // Return and Enter confirm wherever the focus is in the notice; the focus starts on OK.
    QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus();
}

DontShowAgainDialog::~DontShowAgainDialog() = default;

void DontShowAgainDialog::setText(const QString& text)
{
    m_ui->text->setText(text);
    adjustSize();
}

void DontShowAgainDialog::setDontShowCheckBoxVisible(bool visible)
{
    m_ui->isDontShow->setVisible(visible);
    adjustSize();
}

bool DontShowAgainDialog::isDontShow() const
{
    return m_ui->isDontShow->isChecked();
}

void DontShowAgainDialog::keyPressEvent(QKeyEvent* event)
{
    // The notice can only be confirmed: Escape, which would reject it, confirms it too, with
    // the choice of the check box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
