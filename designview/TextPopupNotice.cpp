/*
 * A raised panel holds a rich-text message, a "Don't show this again" check box and an OK button,
 * and none of them takes the keyboard focus. Clicking OK hides the panel and then emits putAway()
 * with the check box's state. A language change relabels the check box through retranslate().
 */
#include "designview/TextPopupNotice.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TextPopupNotice::TextPopupNotice(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("TextPopupNotice"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setTextFormat(Qt::RichText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label cannot be selected or clicked into either, so it too leaves the focus where it is.
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_dontShow = new QCheckBox(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // Clicked with the mouse only: a control with the focus would take the author's keys.
    for (QWidget* control : std::initializer_list<QWidget*> { m_dontShow, buttons, m_ok })
        control->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout;
    row->addWidget(m_dontShow);
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(row);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // The panel is hidden before the signal, so a receiver already sees the notice gone.
        hide();
        emit putAway(m_dontShow->isChecked());
    });
    // Gives the check box its first label; changeEvent() repeats this on each language change.
    retranslate();
}

void TextPopupNotice::setText(const QString& text)
{
    m_text->setText(text);
}

QString TextPopupNotice::text() const
{
    return m_text->text();
}

bool TextPopupNotice::isDontShow() const
{
    return m_dontShow->isChecked();
}

void TextPopupNotice::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void TextPopupNotice::retranslate()
{
    m_dontShow->setText(tr("Don't show this again"));
}
