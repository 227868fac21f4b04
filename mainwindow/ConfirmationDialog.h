#ifndef STORIOLA_MAINWINDOW_CONFIRMATIONDIALOG_H
#define STORIOLA_MAINWINDOW_CONFIRMATIONDIALOG_H

#include <QDialog>

#include <memory>

namespace Ui {
class ConfirmationDialog;
}

// A message with OK and, unless the caller turns it off, Cancel: exec() answers a
// yes-or-no question with Accepted or Rejected. The caller sets the window title.
class ConfirmationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ConfirmationDialog(QWidget* parent = nullptr);
    ~ConfirmationDialog() override;

    void setText(const QString& text);
    QString text() const;
    // As the label takes it: rich text when it looks like mark-up (the default), or always
    // plain or rich. A text with a name in it is plain, or rich with the name escaped.
    void setTextFormat(Qt::TextFormat format);

    void showCancelButton(bool show);

    void setLearnMore(bool show);
    bool learnMore() const;

signals:
    void learnMoreRequested();

private:
    std::unique_ptr<Ui::ConfirmationDialog> m_ui;
};

#endif
