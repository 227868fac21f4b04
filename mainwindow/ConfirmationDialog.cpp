/*
 * Builds the confirmation dialog from its form and forwards the Learn more button's clicks as
 * learnMoreRequested. The setters change the form's label and button box in place, and setText
 * resizes the dialog to fit the new text.
 */
#include "mainwindow/ConfirmationDialog.h"

#include "mainwindow/DialogUtils.h"

#include "ui_ConfirmationDialog.h"

ConfirmationDialog::ConfirmationDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::ConfirmationDialog)
{
    m_ui->setupUi(this);
    setWindowIcon(DialogUtils::windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->learnMore, &QPushButton::clicked, this, &ConfirmationDialog::learnMoreRequested);
}

ConfirmationDialog::~ConfirmationDialog() = default;

void ConfirmationDialog::setText(const QString& text)
{
    m_ui->textMessage->setText(text);
    adjustSize();
}

QString ConfirmationDialog::text() const
{
    return m_ui->textMessage->text();
}

void ConfirmationDialog::setTextFormat(Qt::TextFormat format)
{
    m_ui->textMessage->setTextFormat(format);
}

void ConfirmationDialog::showCancelButton(bool show)
{
    // Replacing the standard buttons drops Cancel or brings it back, while OK stays either way, so
    // exec() can always be accepted.
    m_ui->buttonBox->setStandardButtons(
        show ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Ok);
}

void ConfirmationDialog::setLearnMore(bool show)
{
    m_ui->learnMore->setVisible(show);
}

bool ConfirmationDialog::learnMore() const
{
    return m_ui->learnMore->isVisible();
}
