/*
 * Builds the delete-page question from its form. The caller sets the texts, exec() asks, and
 * checkButtonSelected() maps the checked radio button to 0, 1 or 2. Each toggle of the three radio
 * buttons rewrites the note, with one text for deleting both sides and another for deleting one
 * side.
 */
#include "mainwindow/DeletePageDialog.h"

#include "ui_DeletePageDialog.h"

#include <QPushButton>

DeletePageDialog::DeletePageDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::DeletePageDialog)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Delete Page"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Delete Page and Save"));
    // A switch between buttons fires toggled twice, once off and once on. updateNoteText reads the
    // current state each time, so the last call leaves the note that matches the checked button.
    for (QRadioButton* button : { m_ui->both, m_ui->left, m_ui->right })
        connect(button, &QRadioButton::toggled, this, &DeletePageDialog::updateNoteText);
}

DeletePageDialog::~DeletePageDialog() = default;

int DeletePageDialog::checkButtonSelected() const
{
    if (m_ui->left->isChecked())
        return 1;
    if (m_ui->right->isChecked())
        return 2;
    // Both checked, or no button checked at all, gives 0.
    return 0;
}

void DeletePageDialog::setInfoText(const QString& text)
{
    m_ui->infotext->setText(text);
}

void DeletePageDialog::setNoteText(const QString& text)
{
    m_ui->note->setText(text);
}

void DeletePageDialog::setRadioButtonBoth(const QString& text)
{
    m_ui->both->setText(text);
}

void DeletePageDialog::setRadioButtonLeft(const QString& text)
{
    m_ui->left->setText(text);
}

void DeletePageDialog::setRadioButtonRight(const QString& text)
{
    m_ui->right->setText(text);
}

void DeletePageDialog::updateNoteText()
{
    if (m_ui->both->isChecked())
        m_ui->note->setText(tr("<b>Note</b>:  Your file will be saved after deleting the page "
                               "and you cannot undo the action."));
    else
        m_ui->note->setText(tr("<b>Note</b>:  When you delete one side of a facing-page spread, "
                               "all the following pages will be reordered. You cannot undo this "
                               "action. You will need to re-import the page if you want to "
                               "recover it."));
}
