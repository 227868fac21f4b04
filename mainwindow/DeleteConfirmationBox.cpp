/*
 * Sets up the delete question from its form, titled with the program's long name. It keeps whether
 * the extra checkbox is wanted in m_checkBoxNeeded, alongside the checkbox's visibility. The text
 * setters only fill the form's labels and OK button.
 */
#include "mainwindow/DeleteConfirmationBox.h"

#include "foundation/Constants.h"
#include "mainwindow/DialogUtils.h"

#include "ui_DeleteConfirmationBox.h"

#include <QPushButton>

DeleteConfirmationBox::DeleteConfirmationBox(QWidget* parent, bool checkBoxNeeded)
    : QDialog(parent)
    , m_ui(new Ui::DeleteConfirmationBox)
    , m_checkBoxNeeded(false)
{
    m_ui->setupUi(this);
    setWindowTitle(Velbin::APP_LONG_NAME);
    setWindowIcon(DialogUtils::windowIcon());
    setCheckBoxNeeded(checkBoxNeeded);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

DeleteConfirmationBox::~DeleteConfirmationBox() = default;

void DeleteConfirmationBox::setCheckBoxNeeded(bool needed)
{
    m_checkBoxNeeded = needed;
    m_ui->additionalCheckBox->setVisible(needed);
}

bool DeleteConfirmationBox::isCheckBoxNeeded() const
{
    return m_checkBoxNeeded;
}

bool DeleteConfirmationBox::checkBoxValue() const
{
    // A tick left over from before the box was hidden means nothing.
    return m_checkBoxNeeded && m_ui->additionalCheckBox->isChecked();
}

void DeleteConfirmationBox::setCheckBoxValue(bool value)
{
    // The tick can be set even while the box is hidden, but checkBoxValue still reads false until
    // the box is needed.
    m_ui->additionalCheckBox->setChecked(value);
}

void DeleteConfirmationBox::setText(const QString& text)
{
    m_ui->deleteText->setText(text);
}

void DeleteConfirmationBox::setInformativeText(const QString& text)
{
    m_ui->deleteObjects->setText(text);
}

void DeleteConfirmationBox::setCheckBoxText(const QString& text)
{
    m_ui->additionalCheckBox->setText(text);
}

void DeleteConfirmationBox::setOkButtonText(const QString& text)
{
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(text);
}
