#ifndef STORIOLA_DESIGNVIEW_MAGFACTORDIALOG_H
#define STORIOLA_DESIGNVIEW_MAGFACTORDIALOG_H

#include <QDialog>

namespace Ui {
class MagFactorDialog;
}

// Asks for the magnification of a panel view, from 100 to 250 percent, with four presets.
// The factor is the level divided by 100, or -1 when the dialog was cancelled.
class MagFactorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MagFactorDialog(int level, QWidget* parent = nullptr);
    ~MagFactorDialog() override;

    double getMagnificationLevel() const;

public slots:
    void setMagnificationLevel(int level);
    int exec() override;

private:
    Ui::MagFactorDialog* m_ui;
    double m_factor = -1;
};

#endif
