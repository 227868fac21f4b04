#ifndef STORIOLA_PACKAGE_VALIDATIONRESULTDIALOG_H
#define STORIOLA_PACKAGE_VALIDATIONRESULTDIALOG_H

#include "package/ValidationMessage.h"

#include <QDialog>
#include <QList>

#include <memory>

class Ui_ValidationResultDialog;

// Lists the findings of the check before a build, one row each: the message, then the page.
class ValidationResultDialog : public QDialog
{
    Q_OBJECT

public:
    ValidationResultDialog(
        QWidget* parent, const QList<Velbin::Validator::ValidationMessage>& messages);
    ~ValidationResultDialog() override;

    void displayValidationMessages();

private:
    std::unique_ptr<Ui_ValidationResultDialog> m_ui;
    QList<Velbin::Validator::ValidationMessage> m_messages;
};

#endif
