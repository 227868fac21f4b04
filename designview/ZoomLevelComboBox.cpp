/*
 * A zoom-level combo box offers ten fixed percentages and reads them through three validators. One
 * restricts typing once initialize() has found a line edit, and the other two tell "150%" from
 * "150". Every change of the edit text emits zoomLevelChanged(), with 100 for text of neither
 * form. Leaving the box rewrites such text into the percent form.
 */
#include "designview/ZoomLevelComboBox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// The text is taken by value because validate() may change it; the cursor position is not used.
bool accepts(const QRegularExpressionValidator* validator, QString text)
{
    int position = 0;
    return validator->validate(text, position) == QValidator::Acceptable;
}

} // namespace

ZoomLevelComboBox::ZoomLevelComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_inputValidator(
          new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,3}%?"))))
    , m_percentValidator(
          new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,3}%"))))
    , m_numberValidator(
          new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,3}"))))
{
    addItems({ QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
        QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%"),
        QStringLiteral("200%"), QStringLiteral("300%"), QStringLiteral("400%"),
        QStringLiteral("500%") });
    connect(this, &QComboBox::editTextChanged, this, &ZoomLevelComboBox::validate);
    validate(currentText());
}

ZoomLevelComboBox::~ZoomLevelComboBox()
{
    // The validators have no parent, so they are detached from the line edit before they are
    // deleted.
    if (lineEdit())
        lineEdit()->setValidator(nullptr);
    delete m_inputValidator;
    delete m_percentValidator;
    delete m_numberValidator;
}

void ZoomLevelComboBox::initialize()
{
    // Index 4 is "100%".
    setCurrentIndex(4);
    if (lineEdit()) {
        lineEdit()->setValidator(m_inputValidator);
        // Typed digits are a level of their own, never completed to an entry of the list.
        setCompleter(nullptr);
    }
}

int ZoomLevelComboBox::getZoomLevel() const
{
    QString text = currentText();
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    return text.toInt();
}

QSize ZoomLevelComboBox::minimumSizeHint() const
{
    return sizeHint();
}

void ZoomLevelComboBox::validate(const QString& text)
{
    if (accepts(m_percentValidator, text))
        emit zoomLevelChanged(text.left(text.size() - 1).toInt());
    else if (accepts(m_numberValidator, text))
        emit zoomLevelChanged(text.toInt());
    else
        emit zoomLevelChanged(100);
}

void ZoomLevelComboBox::focusOutEvent(QFocusEvent* event)
{
    Q_UNUSED(event)
    if (!lineEdit())
        return;
    const QString text = lineEdit()->text();
    if (accepts(m_percentValidator, text))
        return;
    // Setting the text runs validate() again through editTextChanged; for example, "250" becomes
    // "250%" and emits 250.
    setEditText(
        accepts(m_numberValidator, text) ? text + QLatin1Char('%') : QStringLiteral("100%"));
}
