/*
 * Builds the children's page text toolbar on top of the rich text toolbar. The constructor makes
 * two add buttons and an exclusive group of four alignment actions, lays out every control, wires
 * them to the shared signal mapper and shows itself. All four alignment toggles map to the one
 * code ALIGN. actionHandler turns the checked action into an align value for updateModel, and
 * updateView checks the action the model names. Every other code goes to the base class. The two
 * button labels are worked out again on each language change and may be split onto two lines to
 * save toolbar width.
 */
#include "designview/KidsBookToolbar.h"

#include "designview/FontSizeController.h"
#include "designview/RichtextBridge.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QShortcutEvent>
#include <QSignalMapper>
#include <QToolButton>

#include <algorithm>

namespace {
// Default keys of the two add buttons; setText puts them back whenever a label changes.
const QKeySequence ADD_TEXT_KEYS(Qt::CTRL | Qt::Key_T);
const QKeySequence ADD_POPUP_KEYS(Qt::CTRL | Qt::Key_U);

// Icon above text, so a two-line label stacks under a 24-pixel icon.
QToolButton* addButton(QWidget* parent, const QString& icon)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

// A button's new text replaces its shortcut by the text's mnemonic, so the keys follow it.
void setText(QToolButton* button, const QString& text, const QKeySequence& keys)
{
    button->setText(text);
    button->setShortcut(keys);
}

// Checkable, so the action group can keep exactly one alignment checked at a time.
QAction* alignment(const QString& icon, const QString& text, QObject* parent)
{
    auto* action = new QAction(QIcon(icon), text, parent);
    action->setCheckable(true);
    return action;
}

// Where a label without blanks (Japanese, Chinese) may break: where a word in kanji or
// katakana begins after other characters, so that a particle stays with the word before it
// ("ポップアップを" / "追加"). Chinese labels of ideographs alone do not break.
bool startsWord(const QString& text, int at)
{
    // Callers pass at of at least 1, because the character before it is read.
    const QChar::Script script = text.at(at).script();
    return (script == QChar::Script_Han || script == QChar::Script_Katakana)
        && text.at(at - 1).script() != script;
}
} // namespace

KidsBookToolbar::KidsBookToolbar(QWidget* parent)
    : RichTextToolbar(parent, false)
{
    m_addText = addButton(this, QStringLiteral(":/icon/icons/add_text_icon.png"));
    m_addPopup = addButton(this, QStringLiteral(":/icon/icons/add_popup_icon.png"));
    // The toolbar filters the buttons' own events, so eventFilter sees their shortcut events
    // before the buttons act on them.
    m_addText->installEventFilter(this);
    m_addPopup->installEventFilter(this);
    m_alignGroup = new QActionGroup(this);
    m_alignGroup->setExclusive(true);
    m_alignCenter = alignment(
        QStringLiteral(":/icon/icons/align-center.svg"), QStringLiteral("Align Center"), this);
    m_alignRight = alignment(
        QStringLiteral(":/icon/icons/align-right.svg"), QStringLiteral("Align Right"), this);
    m_alignLeft = alignment(
        QStringLiteral(":/icon/icons/align-left.svg"), QStringLiteral("Align Left"), this);
    m_justify = alignment(
        QStringLiteral(":/icon/icons/align-justify.svg"), QStringLiteral("Justify"), this);
    // Joining the exclusive group means that checking one alignment unchecks the one checked
    // before.
    for (QAction* action : { m_alignLeft, m_alignCenter, m_alignRight, m_justify })
        m_alignGroup->addAction(action);

    initializeRichTextItems();
    m_pluginVisible = true;
    show();
    setPluginVisible(true);
}

QString KidsBookToolbar::twoLineLabel(const QString& text, const QFontMetrics& metrics)
{
    // One blank anywhere decides the rule: the text then breaks only at blanks and never between
    // scripts.
    const bool hasBlanks = text.contains(QLatin1Char(' '));
    int best = metrics.horizontalAdvance(text);
    QString label = text;
    // Each break point is tried and the narrowest result is kept. For "Add Pop-Up", the only point
    // right after a blank is at=4, which gives "Add" and "Pop-Up". That break is taken when
    // "Pop-Up" alone is narrower than the whole text.
    for (int at = 1; at < text.size(); ++at) {
        if (hasBlanks ? text.at(at - 1) != QLatin1Char(' ') : !startsWord(text, at))
            continue;
        const QString first = text.left(at).trimmed();
        const QString second = text.mid(at).trimmed();
        // A label is as wide as its wider line, so that width is the one to minimise.
        const int wider = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        // The bar starts at the unbroken width and the comparison is strict, so a break that saves
        // no width is never taken and ties keep the earlier break. Empty halves come from leading
        // or trailing blanks and are rejected.
        if (!first.isEmpty() && !second.isEmpty() && wider < best) {
            best = wider;
            label = first + QLatin1Char('\n') + second;
        }
    }
    return label;
}

QStringList KidsBookToolbar::buttonLabels(const QStringList& texts, const QFontMetrics& metrics)
{
    // The limit is the width of ten '0' digits in the given font, so it scales with the font. An
    // empty list passes all_of and comes back unchanged.
    const int widest = metrics.horizontalAdvance(QString(WIDEST_LABEL, QLatin1Char('0')));
    const bool fit = std::all_of(texts.cbegin(), texts.cend(),
        [&](const QString& text) { return metrics.horizontalAdvance(text) <= widest; });
    if (fit)
        return texts;
    QStringList labels;
    for (const QString& text : texts)
        labels << twoLineLabel(text, metrics);
    return labels;
}

// Names other than the four known ones give null, which updateView then ignores.
QAction* KidsBookToolbar::alignAction(const QString& name) const
{
    if (name == QLatin1String("left"))
        return m_alignLeft;
    if (name == QLatin1String("center"))
        return m_alignCenter;
    if (name == QLatin1String("right"))
        return m_alignRight;
    if (name == QLatin1String("justify"))
        return m_justify;
    return nullptr;
}

// Expanding width lets the spacer take up free room in the bar. The first size is only a starting
// size.
QWidget* KidsBookToolbar::getSpacer(int width, int height)
{
    auto* spacer = new QWidget;
    spacer->resize(width, height);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return spacer;
}

// Controls are added in this order, so it is the left-to-right order of the toolbar.
void KidsBookToolbar::initializeRichTextItems()
{
    addWidget(getSpacer(15, 15));
    addWidget(m_addPopup);
    addSeparator();
    addWidget(m_addText);
    addSeparator();
    addWidget(m_fontFamily);
    m_fontSize->layoutOnToolBar(this);
    addSeparator();
    addAction(m_bold);
    addAction(m_italic);
    addAction(m_underline);
    addAction(m_fontColor);
    addSeparator();
    addWidget(m_lineSpacingIcon);
    addWidget(m_lineHeight);
    addWidget(m_letterSpacingIcon);
    addWidget(m_letterSpacing);
    addSeparator();
    addAction(m_alignLeft);
    addAction(m_alignCenter);
    addAction(m_alignRight);
    addAction(m_justify);
    RichTextToolbar::retranslateUi();
    retranslateUi();
    // Drops every connection the base made from the mapper to this toolbar before the mappings are
    // redone. The one mappedInt connection made below then delivers each mapped code to this
    // class's actionHandler.
    disconnect(m_mapper, nullptr, this, nullptr);
    setUpSignalMapper();
    setUpSlots();
    connect(m_mapper, &QSignalMapper::mappedInt, this, &KidsBookToolbar::actionHandler);
}

void KidsBookToolbar::setUpSignalMapper()
{
    RichTextToolbar::setUpSignalMapper();
    // Every alignment action sends the same code, so actionHandler reads the checked state to tell
    // them apart.
    for (QAction* action : { m_alignLeft, m_alignCenter, m_alignRight, m_justify })
        m_mapper->setMapping(action, ALIGN);
}

void KidsBookToolbar::setUpSlots()
{
    RichTextToolbar::setUpSlots();
    // Connected on toggled, not triggered, so a check made from code through updateView also
    // reaches the mapper.
    for (QAction* action : { m_alignLeft, m_alignCenter, m_alignRight, m_justify })
        connect(action, &QAction::toggled, m_mapper,
            static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
}

void KidsBookToolbar::retranslateUi()
{
    RichTextToolbar::retranslateUi();
    setWindowTitle(tr("Text"));
    // Both labels are measured with the Add Text button's font, so the two buttons share one
    // layout decision.
    const QStringList labels
        = buttonLabels({ tr("Add Text"), tr("Add Pop-Up") }, m_addText->fontMetrics());
    // buttonLabels returns one label for each text, so indexes 0 and 1 always exist here.
    setText(m_addText, labels.at(0), ADD_TEXT_KEYS);
    m_addText->setToolTip(tr("Add text to page"));
    setText(m_addPopup, labels.at(1), ADD_POPUP_KEYS);
    m_addPopup->setToolTip(tr("Add pop-up to page"));
    m_alignLeft->setToolTip(tr("Align left"));
    m_alignCenter->setToolTip(tr("Align center"));
    m_alignRight->setToolTip(tr("Align right"));
    m_justify->setToolTip(tr("Align justify"));
}

void KidsBookToolbar::changeEvent(QEvent* event)
{
    RichTextToolbar::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// A button's shortcut clicks it at once, not a moment later after showing it pressed: the
// author types into the new box right after Ctrl+T, and her first keys must find it there.
bool KidsBookToolbar::eventFilter(QObject* watched, QEvent* event)
{
    // An ambiguous shortcut, whose keys are bound to more than one target, is not clicked here and
    // goes on to the default handling.
    if (event->type() == QEvent::Shortcut && (watched == m_addText || watched == m_addPopup)
        && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        static_cast<QToolButton*>(watched)->click();
        return true;
    }
    return RichTextToolbar::eventFilter(watched, event);
}

void KidsBookToolbar::setRichtextBridge(RichtextBridge* bridge)
{
    RichTextToolbar::setRichtextBridge(bridge);
    // A null bridge is still passed to the base class, but the add buttons get no targets.
    if (!bridge)
        return;
    connect(m_addText, &QToolButton::clicked, bridge, &RichtextBridge::addBaseTextWithTextPopup);
    connect(m_addPopup, &QToolButton::clicked, bridge, &RichtextBridge::addTapTargetWithTextPopup);
}

// This hides QWidget::setEnabled without being virtual, so only calls made through a
// KidsBookToolbar reach it.
void KidsBookToolbar::setEnabled(bool enabled)
{
    m_fontFamily->setEnabled(enabled);
    m_fontSize->setEnabled(enabled);
    for (QAction* action : { m_bold, m_italic, m_underline, m_fontColor, m_insertImage, m_alignLeft,
             m_alignCenter, m_alignRight, m_justify })
        action->setEnabled(enabled);
    m_lineHeight->setEnabled(enabled);
    m_letterSpacing->setEnabled(enabled);
}

void KidsBookToolbar::actionHandler(int action)
{
    if (action != ALIGN) {
        RichTextToolbar::actionHandler(action);
        return;
    }
    // When no action is checked, the align value sent stays an empty string.
    QString value;
    if (m_alignLeft->isChecked())
        value = QStringLiteral("left");
    else if (m_alignCenter->isChecked())
        value = QStringLiteral("center");
    else if (m_alignRight->isChecked())
        value = QStringLiteral("right");
    else if (m_justify->isChecked())
        value = QStringLiteral("justify");
    QVariantMap values;
    values.insert(QStringLiteral("align"), value);
    // The model gets a map with the single key "align", keyed under the ALIGN code.
    emit updateModel(ALIGN, values);
}

void KidsBookToolbar::updateView(int action, const QVariant& value)
{
    if (action != ALIGN) {
        RichTextToolbar::updateView(action, value);
        return;
    }
    // Checking a different action fires toggled. Through the mapper, that runs actionHandler and
    // emits updateModel with the same value again. Checking an action that is already checked
    // emits nothing.
    if (QAction* checked = alignAction(value.toString()))
        checked->setChecked(true);
}
