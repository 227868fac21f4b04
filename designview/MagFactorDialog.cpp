/*
 * Lets the user pick a magnification level with four preset buttons or a spin box, and keeps the
 * buttons, the spin box and the stored factor in step. Every preset click and every spin box
 * change goes through setMagnificationLevel. exec turns a cancel into a factor of -1.
 */
#include "designview/MagFactorDialog.h"

#include "foundation/Constants.h"
#include "ui_MagFactorDialog.h"

MagFactorDialog::MagFactorDialog(int level, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , m_ui(new Ui::MagFactorDialog)
{
    m_ui->setupUi(this);
    setWindowTitle(Velbin::APP_LONG_NAME);
    // Each preset's level is captured by value in its lambda, so every button sets its own number.
    const QList<QPair<QPushButton*, int>> presets { { m_ui->btn100, 100 }, { m_ui->btn125, 125 },
        { m_ui->btn150, 150 }, { m_ui->btn250, 250 } };
    for (const auto& preset : presets) {
        const int value = preset.second;
        connect(preset.first, &QPushButton::clicked, this,
            [this, value] { setMagnificationLevel(value); });
    }
    connect(m_ui->spinBoxMagnificationLevel, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &MagFactorDialog::setMagnificationLevel);
    setMagnificationLevel(level);
    // Done after setupUi and the title, and clears only the context help button from the window
    // flags.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

MagFactorDialog::~MagFactorDialog()
{
    delete m_ui;
}

void MagFactorDialog::setMagnificationLevel(int level)
{
    // All presets are cleared first, so at most one stays checked after the switch below.
    for (QPushButton* button : { m_ui->btn100, m_ui->btn125, m_ui->btn150, m_ui->btn250 })
        button->setChecked(false);
    // A changed value comes back here through valueChanged before the presets are looked at.
    m_ui->spinBoxMagnificationLevel->setValue(level);
    switch (level) {
    case 100:
        m_ui->btn100->setChecked(true);
        m_factor = 1.0;
        break;
    case 125:
        m_ui->btn125->setChecked(true);
        m_factor = 1.25;
        break;
    case 150:
        m_ui->btn150->setChecked(true);
        m_factor = 1.5;
        break;
    case 250:
        m_ui->btn250->setChecked(true);
        m_factor = 2.5;
        break;
    default:
        // The factor follows the value the spin box holds, not the level asked for. For example,
        // 175 gives 1.75, and a level the spin box clamps gives the clamped value divided by 100.
        m_factor = m_ui->spinBoxMagnificationLevel->value() / 100.0;
        break;
    }
}

int MagFactorDialog::exec()
{
    const int result = QDialog::exec();
    // An accepted dialog keeps the last factor set; only a rejection overwrites it.
    if (result == QDialog::Rejected)
        m_factor = -1.0;
    return result;
}

double MagFactorDialog::getMagnificationLevel() const
{
    return m_factor;
}
