/*
 * Shows the pre-build findings in a two-column table: the constructor copies the list, builds the
 * form, fills one row per finding, with the message first and the page second, and then drops the
 * help button from the title bar.
 */
#include "package/ValidationResultDialog.h"

#include "ui_ValidationResultDialog.h"

namespace {
const int MESSAGE_COLUMN = 0;
const int FILE_COLUMN = 1;
const int MESSAGE_COLUMN_WIDTH = 300;
const int FILE_COLUMN_WIDTH = 150;
} // namespace

ValidationResultDialog::ValidationResultDialog(
    QWidget* parent, const QList<Velbin::Validator::ValidationMessage>& messages)
    : QDialog(parent)
    , m_ui(new Ui_ValidationResultDialog)
    , m_messages(messages)
{
    m_ui->setupUi(this);
    displayValidationMessages();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ValidationResultDialog::~ValidationResultDialog() = default;

void ValidationResultDialog::displayValidationMessages()
{
    QTableWidget* table = m_ui->tblMsg;
    // Each finding appends a row at the current end, so rows keep the list's order; a second call
    // adds every row again.
    for (const Velbin::Validator::ValidationMessage& finding : qAsConst(m_messages)) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, MESSAGE_COLUMN, new QTableWidgetItem(finding.message));
        table->setItem(row, FILE_COLUMN, new QTableWidgetItem(finding.file));
    }
    table->setColumnWidth(MESSAGE_COLUMN, MESSAGE_COLUMN_WIDTH);
    table->setColumnWidth(FILE_COLUMN, FILE_COLUMN_WIDTH);
}
