#ifndef STORIOLA_MAINWINDOW_DELETEPAGEDIALOG_H
#define STORIOLA_MAINWINDOW_DELETEPAGEDIALOG_H

#include <QDialog>

#include <memory>

namespace Ui {
class DeletePageDialog;
}

// Asks whether both sides of a children's spread page go, or only its left or right side.
class DeletePageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DeletePageDialog(QWidget* parent = nullptr);
    ~DeletePageDialog() override;

    // 0 both sides, 1 the left side, 2 the right side.
    int checkButtonSelected() const;
    void setInfoText(const QString& text);
    void setNoteText(const QString& text);
    void setRadioButtonBoth(const QString& text);
    void setRadioButtonLeft(const QString& text);
    void setRadioButtonRight(const QString& text);

private slots:
    void updateNoteText();

private:
    std::unique_ptr<Ui::DeletePageDialog> m_ui;
};

#endif
