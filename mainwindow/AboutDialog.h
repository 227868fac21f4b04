#ifndef STORIOLA_MAINWINDOW_ABOUTDIALOG_H
#define STORIOLA_MAINWINDOW_ABOUTDIALOG_H

#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}

// The program's name picture, its version and the revision it was built from; a fixed size.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

private:
    std::unique_ptr<Ui::AboutDialog> m_ui;
};

#endif
