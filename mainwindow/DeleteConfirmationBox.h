#ifndef STORIOLA_MAINWINDOW_DELETECONFIRMATIONBOX_H
#define STORIOLA_MAINWINDOW_DELETECONFIRMATIONBOX_H

#include <QDialog>

#include <memory>

namespace Ui {
class DeleteConfirmationBox;
}

// The question asked before something is deleted, with an optional extra checkbox whose
// meaning the caller gives it through its text.
class DeleteConfirmationBox : public QDialog
{
    Q_OBJECT

public:
    explicit DeleteConfirmationBox(QWidget* parent = nullptr, bool checkBoxNeeded = false);
    ~DeleteConfirmationBox() override;

    void setCheckBoxNeeded(bool needed);
    bool isCheckBoxNeeded() const;

    bool checkBoxValue() const;
    void setCheckBoxValue(bool value);

    void setText(const QString& text);
    void setInformativeText(const QString& text);
    void setCheckBoxText(const QString& text);
    void setOkButtonText(const QString& text);

private:
    std::unique_ptr<Ui::DeleteConfirmationBox> m_ui;
    bool m_checkBoxNeeded;
};

#endif
