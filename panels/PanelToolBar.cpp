/*
 * Builds a toolbar of four integer fields for the selected panel's x, y, width and height.
 * activateToolBar fills them from the page's position map and reset empties them. When the author
 * finishes an edit, panelRectEdited checks the right and bottom edges against the boundaries given
 * to setBoundaries. A field pair that goes past them reverts to the last accepted values, and
 * panelRectChanged is emitted only if the rectangle actually changed. The validators take their
 * ranges from the same boundaries and keep each single value in range while typing.
 */
#include "panels/PanelToolBar.h"

#include <QAction>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

// Each field takes at most five characters and only integers its validator allows. The label
// becomes its buddy for keyboard focus.
QLineEdit* makeEdit(QWidget* parent, QLabel* label, QIntValidator* validator)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(5);
    edit->setMaximumWidth(100);
    edit->setValidator(validator);
    label->setBuddy(edit);
    return edit;
}

} // namespace

PanelToolBar::PanelToolBar(QWidget* parent)
    : QToolBar(parent)
    , m_titleLabel(new QLabel(this))
    , m_xLabel(new QLabel(this))
    , m_yLabel(new QLabel(this))
    , m_widthLabel(new QLabel(this))
    , m_heightLabel(new QLabel(this))
    , m_xValidator(new QIntValidator(this))
    , m_yValidator(new QIntValidator(this))
    , m_widthValidator(new QIntValidator(this))
    , m_heightValidator(new QIntValidator(this))
{
    m_pluginType = PLUGIN_TOOLBAR;
    m_pluginVisible = false;
    setObjectName(QStringLiteral("PanelToolbar"));
    m_xEdit = makeEdit(this, m_xLabel, m_xValidator);
    m_yEdit = makeEdit(this, m_yLabel, m_yValidator);
    m_widthEdit = makeEdit(this, m_widthLabel, m_widthValidator);
    m_heightEdit = makeEdit(this, m_heightLabel, m_heightValidator);
    m_xEdit->setObjectName(QStringLiteral("xEdit"));
    m_yEdit->setObjectName(QStringLiteral("yEdit"));
    m_widthEdit->setObjectName(QStringLiteral("widthEdit"));
    m_heightEdit->setObjectName(QStringLiteral("heightEdit"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));

    addWidget(m_titleLabel);
    addWidget(m_xLabel);
    addWidget(m_xEdit);
    addWidget(m_yLabel);
    addWidget(m_yEdit);
    addWidget(m_widthLabel);
    addWidget(m_widthEdit);
    addWidget(m_heightLabel);
    addWidget(m_heightEdit);
    addSeparator();
    // editingFinished fires only when the validator accepts the text, so out-of-range values never
    // reach panelRectEdited.
    for (QLineEdit* edit : { m_xEdit, m_yEdit, m_widthEdit, m_heightEdit })
        connect(edit, &QLineEdit::editingFinished, this, &PanelToolBar::panelRectEdited);

    // The fields stay disabled and the bar hidden until activateToolBar receives a panel.
    setEnabled(false);
    hide();
    retranslate();
}

bool PanelToolBar::isPluginVisible()
{
    return isVisible();
}

void PanelToolBar::setPluginVisible(bool visible)
{
    setVisible(visible);
}

int PanelToolBar::getPluginID()
{
    return 16;
}

void PanelToolBar::clearWidget() { }

// An empty id means no panel is selected and clears the fields. Missing keys in the position map
// read as 0. The values are also stored as the last accepted rectangle, which panelRectEdited
// reverts to and compares against. The toolbar's last action mirrors whether the panel view is the
// target, and retranslate reads that state back for the title.
void PanelToolBar::activateToolBar(QVariant sourceId, QVariant isTarget, QVariantMap positionMap)
{
    if (sourceId.toString().isEmpty()) {
        reset();
        return;
    }
    const bool target = isTarget.toBool();
    m_titleLabel->setText(target ? tr("Panel View:") : tr("Active Area:"));
    m_lastX = positionMap.value(QStringLiteral("left")).toInt();
    m_lastY = positionMap.value(QStringLiteral("top")).toInt();
    m_lastWidth = positionMap.value(QStringLiteral("width")).toInt();
    m_lastHeight = positionMap.value(QStringLiteral("height")).toInt();
    m_xEdit->setText(QString::number(m_lastX));
    m_yEdit->setText(QString::number(m_lastY));
    m_widthEdit->setText(QString::number(m_lastWidth));
    m_heightEdit->setText(QString::number(m_lastHeight));
    setEnabled(true);
    const QList<QAction*> all = actions();
    if (!all.isEmpty())
        all.last()->setChecked(target);
}

void PanelToolBar::setBoundaries(const QRect& boundaries)
{
    m_boundaries = boundaries;
    updateBoundaries();
}

// Example: boundaries at (50, 20) sized 800 x 600 allow x 50–850, y 20–620, width 1–800 and height
// 1–600.
void PanelToolBar::updateBoundaries()
{
    const QRect& b = m_boundaries;
    m_xValidator->setRange(b.left(), b.left() + b.width());
    m_yValidator->setRange(b.top(), b.top() + b.height());
    m_widthValidator->setRange(1, b.width());
    m_heightValidator->setRange(1, b.height());
}

// -1 marks that no rectangle has been accepted yet, so any typed values count as a change.
void PanelToolBar::reset()
{
    for (QLineEdit* edit : { m_xEdit, m_yEdit, m_widthEdit, m_heightEdit })
        edit->clear();
    m_lastX = m_lastY = m_lastWidth = m_lastHeight = -1;
    setEnabled(false);
}

// Example with the boundaries above: x 700 and width 200 end at 900, which is past 850, so both go
// back to their last values. An unchanged rectangle, such as a field left without edits, emits
// nothing.
void PanelToolBar::panelRectEdited()
{
    int x = m_xEdit->text().toInt();
    int y = m_yEdit->text().toInt();
    int width = m_widthEdit->text().toInt();
    int height = m_heightEdit->text().toInt();
    // The edges are those of the artwork in the document, which need not start at 0.
    if (x + width > m_boundaries.left() + m_boundaries.width()) {
        x = m_lastX;
        width = m_lastWidth;
        m_xEdit->setText(QString::number(x));
        m_widthEdit->setText(QString::number(width));
    }
    if (y + height > m_boundaries.top() + m_boundaries.height()) {
        y = m_lastY;
        height = m_lastHeight;
        m_yEdit->setText(QString::number(y));
        m_heightEdit->setText(QString::number(height));
    }
    if (x == m_lastX && y == m_lastY && width == m_lastWidth && height == m_lastHeight)
        return;
    m_lastX = x;
    m_lastY = y;
    m_lastWidth = width;
    m_lastHeight = height;
    emit panelRectChanged(x, y, width, height);
}

bool PanelToolBar::lastActionChecked() const
{
    const QList<QAction*> all = actions();
    return !all.isEmpty() && all.last()->isChecked();
}

// The title depends on the last action's checked state, so it is rebuilt along with the labels on
// a language change.
void PanelToolBar::retranslate()
{
    setWindowTitle(tr("Panel Toolbar"));
    m_titleLabel->setText(lastActionChecked() ? tr("Panel View:") : tr("Active Area:"));
    m_xLabel->setText(tr("x(px) :"));
    m_yLabel->setText(tr("y(px) :"));
    m_widthLabel->setText(tr("width (px) :"));
    m_heightLabel->setText(tr("height (px) :"));
}

void PanelToolBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolBar::changeEvent(event);
}
