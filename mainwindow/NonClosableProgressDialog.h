#ifndef STORIOLA_MAINWINDOW_NONCLOSABLEPROGRESSDIALOG_H
#define STORIOLA_MAINWINDOW_NONCLOSABLEPROGRESSDIALOG_H

#include <QProgressDialog>

// A progress window that refuses every close request and every key: its owner ends it by
// destroying it once the work it shows is done.
class NonClosableProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    explicit NonClosableProgressDialog(
        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

#endif
