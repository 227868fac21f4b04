/*
 * Drives an editable font size box and two step actions that the owning toolbar lays out. Typed
 * text reaches fontSizeChanged only when it is a whole number from 1 to 999. The plus and minus
 * actions step through a fixed ascending list of sizes and move by one outside that list. When the
 * box holds no number, or 0, they pass a relative step of 2 to the toolbar instead. The destructor
 * deletes the box, both actions and the validator.
 */
#include "designview/FontSizeController.h"

#include "designview/RichTextToolbar.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolBar>

namespace {
// Must stay ascending: both step methods search it for the first entry above, or not below, the
// current size.
const QList<int> SIZES
    = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 30, 32, 36, 40, 44, 48, 60, 72, 96 };
}

FontSizeController::FontSizeController(RichTextToolbar* toolbar)
    : QWidget(toolbar)
    , m_sizeBox(new QComboBox)
    , m_increase(new QAction(QIcon(QStringLiteral(":/icon/icons/plus.svg")), QString(), nullptr))
    , m_decrease(new QAction(QIcon(QStringLiteral(":/icon/icons/minus.svg")), QString(), nullptr))
    , m_validator(nullptr)
    , m_toolbar(toolbar)
{
    m_sizeBox->setEditable(true);
    m_sizeBox->setMinimumContentsLength(2);
    // A typed size is used but never added to the list.
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    for (int size : SIZES)
        m_sizeBox->addItem(QString::number(size));
    m_sizeBox->setCurrentIndex(0);
    // Whole numbers from 1 to 999, with no leading zero, sign or unit.
    m_validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[1-9]\\d{0,2}")), nullptr);
    m_sizeBox->setValidator(m_validator);
    connect(m_sizeBox, &QComboBox::editTextChanged, this, &FontSizeController::fontTextChanged);
    connect(m_increase, &QAction::triggered, this, &FontSizeController::increaseFontSize);
    connect(m_decrease, &QAction::triggered, this, &FontSizeController::decreaseFontSize);
    retranslateUi();
}

FontSizeController::~FontSizeController()
{
    delete m_increase;
    delete m_decrease;
    delete m_sizeBox;
    delete m_validator;
}

QString FontSizeController::fontSize() const
{
    return m_sizeBox->currentText();
}

void FontSizeController::layoutOnToolBar(QToolBar* toolbar)
{
    toolbar->addWidget(m_sizeBox);
    toolbar->addAction(m_increase);
    toolbar->addAction(m_decrease);
}

void FontSizeController::retranslateUi()
{
    m_sizeBox->setToolTip(tr("Font Size"));
    m_increase->setToolTip(tr("Increase Font Size"));
    m_decrease->setToolTip(tr("Decrease Font Size"));
}

void FontSizeController::fontTextChanged(const QString& text)
{
    QString checked = text;
    int position = 0;
    // The validator is asked directly because the box lets through intermediate text, such as an
    // empty box; only complete sizes are emitted. validate may change its arguments, hence the
    // copies.
    if (m_validator->validate(checked, position) == QValidator::Acceptable)
        emit fontSizeChanged(text);
}

void FontSizeController::setFontSize(const QString& size)
{
    QString text = size;
    // A size such as "14px" is shown as "14".
    if (text.endsWith(QLatin1String("px")))
        text.chop(2);
    // The list opens at the size shown, when it lists it.
    const int entry = m_sizeBox->findText(text);
    if (entry >= 0)
        m_sizeBox->setCurrentIndex(entry);
    // An unlisted size is still shown, for example "13".
    m_sizeBox->setEditText(text);
}

void FontSizeController::increaseFontSize()
{
    bool ok = false;
    const int current = fontSize().toInt(&ok);
    if (!ok || current == 0) {
        m_toolbar->updateRelativeFontSize(2);
        return;
    }
    // Below the smallest entry the size grows by one: 6 becomes 7, while 7 goes to the listed 8.
    if (current + 1 < SIZES.first()) {
        m_sizeBox->setEditText(QString::number(current + 1));
        return;
    }
    // Otherwise the next listed size above: 13 and 14 both become 16? No: 13 becomes 14 and 14
    // becomes 16. Above 96 the size counts up by one.
    for (int i = 0; i < SIZES.size(); ++i) {
        if (SIZES.at(i) > current) {
            m_sizeBox->setCurrentIndex(i);
            m_sizeBox->setEditText(m_sizeBox->itemText(i));
            return;
        }
    }
    m_sizeBox->setEditText(QString::number(current + 1));
}

void FontSizeController::decreaseFontSize()
{
    bool ok = false;
    const int current = fontSize().toInt(&ok);
    if (!ok || current == 0) {
        m_toolbar->updateRelativeFontSize(-2);
        return;
    }
    // At or below 8 the size drops by one, stopping at 1, the smallest value the validator allows.
    if (current <= SIZES.first()) {
        if (current > 1)
            m_sizeBox->setEditText(QString::number(current - 1));
        return;
    }
    // Otherwise the entry before the first one not below the current size: 13 and 14 both become
    // 12, 9 becomes 8. Above 96, 100 becomes 99.
    for (int i = 1; i < SIZES.size(); ++i) {
        if (SIZES.at(i) >= current) {
            m_sizeBox->setCurrentIndex(i - 1);
            m_sizeBox->setEditText(m_sizeBox->itemText(i - 1));
            return;
        }
    }
    m_sizeBox->setEditText(QString::number(current - 1));
}

void FontSizeController::setEnabled(bool enabled)
{
    m_sizeBox->setEnabled(enabled);
    m_increase->setEnabled(enabled);
    m_decrease->setEnabled(enabled);
}

void FontSizeController::changeEvent(QEvent* event)
{
    // Tooltips follow the interface language, and the base handler still runs for every event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
