#ifndef STORIOLA_MAINWINDOW_DONTSHOWAGAINDIALOG_H
#define STORIOLA_MAINWINDOW_DONTSHOWAGAINDIALOG_H

#include <QDialog>

#include <memory>

namespace Ui {
class DontShowAgainDialog;
}

// A notice that can only be confirmed (OK, Return, Enter or Escape), with a "Don't show this
// again" checkbox. The caller keeps the user's choice under its own settings key beginning
// "dontshow.".
class DontShowAgainDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DontShowAgainDialog(QWidget* parent = nullptr);
    ~DontShowAgainDialog() override;

    void setText(const QString& text);
    void setDontShowCheckBoxVisible(bool visible);
    bool isDontShow() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::DontShowAgainDialog> m_ui;
};

#endif
