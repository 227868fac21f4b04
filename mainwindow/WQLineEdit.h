#ifndef STORIOLA_MAINWINDOW_WQLINEEDIT_H
#define STORIOLA_MAINWINDOW_WQLINEEDIT_H

#include <QLineEdit>

// A line edit that tells when typed or pasted text was refused, so that a form can say
// why nothing appeared (its validator or maximum length, or a key that inserts nothing).
class WQLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit WQLineEdit(QWidget* parent = nullptr);

public slots:
    void paste();

signals:
    void invalidText();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#endif
