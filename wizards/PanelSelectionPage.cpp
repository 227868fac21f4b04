/*
 * Builds the panel-selection page as a column of question boxes, each with a question and help
 * button above its controls, and keeps the answers consistent with each other. Changing the
 * language runs updateDefaults, which picks page turn, orientation and panel kind. A change of
 * panel kind runs updatePanelDefaults, which settles orientation and, through
 * emitOrientationChanged, the canvas size. After setIsBookCreated, m_bookCreated stops these
 * defaults from overwriting a loaded book's values. The getters read the controls directly, and
 * the help buttons open a HelpDialog with either plain text or a named help page.
 */
#include "wizards/PanelSelectionPage.h"

#include "foundation/Constants.h"
#include "wizards/HelpDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Both canvas spin boxes are limited to this range, so larger images must be entered as
// scaled-down sizes.
const int MIN_CANVAS = 400;
const int MAX_CANVAS = 1920;

QRadioButton* radio(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

// Help buttons are capped at 24 by 24 pixels so they stay small beside a wrapping question.
QPushButton* helpButton(const QString& name, QWidget* parent)
{
    QPushButton* button = HelpDialog::createHelpButton(parent);
    button->setObjectName(name);
    button->setMaximumSize(24, 24);
    return button;
}

// A group with its question and help button on top and the given controls below.
QGroupBox* questionGroup(const QString& name, const QString& question, QPushButton* help,
    const QList<QWidget*>& controls, QWidget* parent, QLabel** label = nullptr)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    auto* layout = new QVBoxLayout(group);
    auto* top = new QHBoxLayout;
    auto* text = new QLabel(question, group);
    text->setWordWrap(true);
    // The optional out-parameter hands back the question label; the HD question uses it so that
    // setIsBookCreated can disable that label later.
    if (label)
        *label = text;
    // The question takes the row's width, so that it wraps only where the row ends.
    top->addWidget(text, 1);
    top->addWidget(help);
    layout->addLayout(top);
    auto* row = new QHBoxLayout;
    // Radio buttons passed directly join one exclusive group per question. Labels and spin boxes
    // are only laid out, and radios nested inside another widget are not found here.
    auto* buttons = new QButtonGroup(group);
    for (QWidget* control : controls) {
        row->addWidget(control);
        if (auto* button = qobject_cast<QRadioButton*>(control))
            buttons->addButton(button);
    }
    // The stretch keeps the controls packed at the left of the row.
    row->addStretch();
    layout->addLayout(row);
    return group;
}

// Shows help text in a modal dialog of fixed size.
void showText(const QString& text, int width, int height)
{
    HelpDialog dialog;
    dialog.setWindowTitle(Velbin::APP_LONG_NAME);
    dialog.setFixedSize(width, height);
    dialog.setText(text);
    dialog.exec();
}

// Shows a named help page in a modal dialog; the size is only a minimum, so the dialog can be
// enlarged.
void showPage(const QString& name, int width, int height)
{
    HelpDialog dialog;
    dialog.setWindowTitle(Velbin::APP_LONG_NAME);
    dialog.setMinimumSize(width, height);
    dialog.setHtml(HelpDialog::helpPage(name));
    dialog.exec();
}
} // namespace

PanelSelectionPage::PanelSelectionPage(QWidget* parent)
    : QWizardPage(parent)
    , m_language(new QComboBox(this))
{
    setTitle(tr("Create a New Book"));
    setSubTitle(tr("Panel Selection"));
    setMinimumSize(540, 640);
    auto* layout = new QVBoxLayout(this);

    m_language->setObjectName(QStringLiteral("cbLang"));
    m_language->setMaxVisibleItems(10);
    m_language->setMinimumWidth(220);
    QPushButton* languageHelp = helpButton(QStringLiteral("btnLanguageSelectionHelp"), this);
    layout->addWidget(questionGroup(QStringLiteral("languageContainer"),
        tr("What is the Language of your Book?"), languageHelp, { m_language }, this));

    m_userPanel = radio(QStringLiteral("rb_userPanel"), tr("Yes"), this);
    // Each "Recommended" label sits after its answer and starts hidden; updateDefaults shows the
    // one that matches the language.
    m_recoUser = new QLabel(tr("(Recommended) "), this);
    m_recoUser->setObjectName(QStringLiteral("lblRecoUserPanels"));
    m_virtualPanel = radio(QStringLiteral("rb_virtualPanel"), tr("No"), this);
    m_recoVirtual = new QLabel(tr("(Recommended) "), this);
    m_recoVirtual->setObjectName(QStringLiteral("lblRecoVirtualPanels"));
    QPushButton* panelHelp = helpButton(QStringLiteral("btn_userPanelHelp"), this);
    m_panelType = questionGroup(QStringLiteral("panelTypeContainer"),
        tr("Would you like to create Velbin Panel View?"), panelHelp,
        { m_userPanel, m_recoUser, m_virtualPanel, m_recoVirtual }, this);
    layout->addWidget(m_panelType);

    m_portrait = radio(QStringLiteral("rb_portrait"), tr("Portrait"), this);
    m_landscape = radio(QStringLiteral("rb_landscape"), tr("Landscape"), this);
    m_unlocked = radio(QStringLiteral("rb_unlocked"), tr("Unlocked"), this);
    QPushButton* orientationHelp = helpButton(QStringLiteral("btnOrientationHelp"), this);
    m_orientation = questionGroup(QStringLiteral("orientationContainer"),
        tr("What is the orientation of your book?"), orientationHelp,
        { m_portrait, m_landscape, m_unlocked }, this);
    layout->addWidget(m_orientation);

    m_lr = radio(QStringLiteral("rb_lr"), tr("Left-to-Right"), this);
    m_rl = radio(QStringLiteral("rb_rl"), tr("Right-to-Left"), this);
    QPushButton* turnHelp = helpButton(QStringLiteral("btnPageTurnHelp"), this);
    m_writingMode = questionGroup(QStringLiteral("writingModeContainer"),
        tr("What is the page turn direction of your book?"), turnHelp, { m_lr, m_rl }, this);
    layout->addWidget(m_writingMode);

    m_width = new QSpinBox(this);
    m_width->setObjectName(QStringLiteral("spnWidth"));
    m_height = new QSpinBox(this);
    m_height->setObjectName(QStringLiteral("spnHeight"));
    // The range is set before the values, because a spin box's default range would clamp 1200 and
    // 1920.
    for (QSpinBox* box : { m_width, m_height })
        box->setRange(MIN_CANVAS, MAX_CANVAS);
    m_width->setValue(1200);
    m_height->setValue(1920);
    QPushButton* canvasHelp = helpButton(QStringLiteral("btnCanvasSizeHelp"), this);
    m_origRes = questionGroup(QStringLiteral("origResWidget"),
        tr("What is the canvas size of your book (original resolution)?"), canvasHelp,
        { new QLabel(tr("w:"), this), m_width, new QLabel(tr("px"), this),
            new QLabel(tr("h:"), this), m_height, new QLabel(tr("px"), this) },
        this);
    layout->addWidget(m_origRes);

    // The HD answers share their own widget so that setIsBookCreated can disable them as one.
    m_hdChoices = new QWidget(this);
    m_hdChoices->setObjectName(QStringLiteral("hdImageWidget"));
    auto* hdRow = new QVBoxLayout(m_hdChoices);
    hdRow->setContentsMargins(0, 0, 0, 0);
    m_hdImage = radio(QStringLiteral("rb_hdImage"),
        tr("Yes  (Minimum 2GB of RAM is required for this feature)"), m_hdChoices);
    m_plainImage = radio(QStringLiteral("rb_plainImage"), tr("No"), m_hdChoices);
    hdRow->addWidget(m_hdImage);
    hdRow->addWidget(m_plainImage);
    m_hdHelp = helpButton(QStringLiteral("btnHDImageHelp"), this);
    // m_hdLabel is filled in by this call, so it can be used only after it.
    QGroupBox* hd = questionGroup(QStringLiteral("hdImageContainer"),
        tr("Would you like to add HD Images? "), m_hdHelp, { m_hdChoices }, this, &m_hdLabel);
    m_hdLabel->setObjectName(QStringLiteral("hdImageLabel"));
    // m_hdChoices is a plain widget, so questionGroup grouped none of its radios; they get their
    // own exclusive group here.
    auto* hdButtons = new QButtonGroup(hd);
    hdButtons->addButton(m_hdImage);
    hdButtons->addButton(m_plainImage);
    layout->addWidget(hd);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setStyleSheet(QStringLiteral("color:red"));
    m_status->setWordWrap(true);
    m_status->setMinimumHeight(40);
    layout->addWidget(m_status);

    m_recoUser->hide();
    m_recoVirtual->hide();

    // Each field holds a button's checked state and can be read by name through QWizard::field.
    registerField(QStringLiteral("orientation.portrait"), m_portrait);
    registerField(QStringLiteral("orientation.landscape"), m_landscape);
    registerField(QStringLiteral("paneltype.user"), m_userPanel);
    registerField(QStringLiteral("paneltype.virtual"), m_virtualPanel);

    // Every language change reruns the defaults for the other answers.
    connect(m_language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &PanelSelectionPage::updateDefaults);
    // toggled fires on both checking and unchecking, so switching the panel kind either way runs
    // updatePanelDefaults; setting the button to its current state does not fire it.
    connect(m_userPanel, &QRadioButton::toggled, this, &PanelSelectionPage::updatePanelDefaults);
    // clicked comes only from the user, not from setChecked, so only a user's orientation choice
    // resets the canvas size; setOrientation does not.
    for (QRadioButton* button : { m_portrait, m_landscape, m_unlocked })
        connect(button, &QRadioButton::clicked, this, &PanelSelectionPage::emitOrientationChanged);
    connect(languageHelp, &QPushButton::clicked, this, &PanelSelectionPage::showLanguageSelectHelp);
    connect(panelHelp, &QPushButton::clicked, this, &PanelSelectionPage::showUserPanelHelp);
    connect(orientationHelp, &QPushButton::clicked, this, &PanelSelectionPage::showOrientationHelp);
    connect(turnHelp, &QPushButton::clicked, this, &PanelSelectionPage::showPageTurnHelp);
    connect(canvasHelp, &QPushButton::clicked, this, &PanelSelectionPage::showCanvasSizeHelp);
    connect(m_hdHelp, &QPushButton::clicked, this, &PanelSelectionPage::showHDImageHelp);
}

void PanelSelectionPage::initializePage()
{
    // The list is refilled with signals blocked, so choosing index 0 may not emit a change.
    // updateDefaults is therefore called directly, which disables the choice groups until a
    // language is picked.
    initLanguageContainer();
    m_language->setCurrentIndex(0);
    updateDefaults();
}

void PanelSelectionPage::initLanguageContainer()
{
    // Blocks currentIndexChanged so that clearing and refilling do not run updateDefaults at every
    // intermediate index.
    const QSignalBlocker blocker(m_language);
    m_language->clear();
    // Item 0 is a placeholder with null data; validatePage and isComplete treat index 0 as no
    // language chosen.
    m_language->addItem(tr("Please select language of the book"), QString());
    // Each shown name is translated in WQ_LANG_CONTEXT, while the item data keeps the map key,
    // which is the code that getLanguage returns.
    for (auto it = Velbin::WQ_LANG_MAP.constBegin(); it != Velbin::WQ_LANG_MAP.constEnd(); ++it)
        m_language->addItem(
            QCoreApplication::translate(Velbin::WQ_LANG_CONTEXT, it.value().toUtf8().constData()),
            it.key());
}

bool PanelSelectionPage::validatePage()
{
    // This also runs from updateDefaults and updatePanelDefaults, so each language check clears
    // the status text.
    m_errors.clear();
    m_status->setText(QString());
    // Only index 0 fails; an index of -1, which setLanguage leaves for an unknown code, passes.
    return m_language->currentIndex() != 0;
}

bool PanelSelectionPage::isComplete() const
{
    return m_language->currentIndex() != 0;
}

QString PanelSelectionPage::getLanguage() const
{
    // The placeholder's data and the invalid data of index -1 both give a null string, which is
    // returned as an empty, non-null one.
    const QString code = m_language->currentData().toString();
    return code.isNull() ? QString(QLatin1String("")) : code;
}

bool PanelSelectionPage::isVirtualPanel() const
{
    // Anything other than a checked user-panel button counts as virtual, including the state
    // before any default is applied.
    return !m_userPanel->isChecked();
}

int PanelSelectionPage::getOrientation() const
{
    // Unlocked, or no button checked, maps to ORIENTATION_NONE.
    if (m_portrait->isChecked())
        return Velbin::ORIENTATION_PORTRAIT;
    if (m_landscape->isChecked())
        return Velbin::ORIENTATION_LANDSCAPE;
    return Velbin::ORIENTATION_NONE;
}

int PanelSelectionPage::getPageTurnDirection() const
{
    // The result is right-to-left unless Left-to-Right is checked.
    return m_lr->isChecked() ? Velbin::PAGE_TURN_LEFT_TO_RIGHT : Velbin::PAGE_TURN_RIGHT_TO_LEFT;
}

int PanelSelectionPage::getOrigX() const
{
    return m_width->value();
}

int PanelSelectionPage::getOrigY() const
{
    return m_height->value();
}

bool PanelSelectionPage::isHDImages() const
{
    return m_hdImage->isChecked();
}

void PanelSelectionPage::setLanguage(const QString& code)
{
    // Matches the code against item data, not display text; the first match wins.
    for (int i = 0; i < m_language->count(); ++i) {
        if (m_language->itemData(i).toString() == code) {
            m_language->setCurrentIndex(i);
            return;
        }
    }
    // An unknown code leaves no item selected.
    m_language->setCurrentIndex(-1);
}

void PanelSelectionPage::setVirtualPanel(bool virtualPanel)
{
    (virtualPanel ? m_virtualPanel : m_userPanel)->setChecked(true);
}

void PanelSelectionPage::setOrientation(Velbin::BookOrientation orientation)
{
    // Any value outside these three cases leaves the current selection as it is.
    switch (orientation) {
    case Velbin::ORIENTATION_PORTRAIT:
        m_portrait->setChecked(true);
        break;
    case Velbin::ORIENTATION_LANDSCAPE:
        m_landscape->setChecked(true);
        break;
    case Velbin::ORIENTATION_NONE:
        m_unlocked->setChecked(true);
        break;
    }
}

void PanelSelectionPage::setPageTurnDirection(Velbin::PageTurnDirection direction)
{
    // Checking lr first means that any direction other than left-to-right ends on rl.
    m_lr->setChecked(true);
    if (direction != Velbin::PAGE_TURN_LEFT_TO_RIGHT)
        m_rl->setChecked(true);
}

void PanelSelectionPage::setOrigX(int width)
{
    m_width->setValue(width);
}

void PanelSelectionPage::setOrigY(int height)
{
    m_height->setValue(height);
}

void PanelSelectionPage::enableHDImages(bool enable)
{
    (enable ? m_hdImage : m_plainImage)->setChecked(true);
}

// Marks the page as describing an existing book. The panel kind and the HD choice become
// read-only. updateDefaults, updatePanelDefaults and emitOrientationChanged then stop overriding
// the loaded values.
void PanelSelectionPage::setIsBookCreated(bool)
{
    m_bookCreated = true;
    m_panelType->setEnabled(false);
    m_hdLabel->setEnabled(false);
    m_hdHelp->setEnabled(false);
    m_hdChoices->setEnabled(false);
}

void PanelSelectionPage::disableOrigRes(bool disable)
{
    m_origRes->setEnabled(!disable);
}

// The panel, orientation and page turn groups share one enabled state; the language, canvas and HD
// groups are not touched here.
void PanelSelectionPage::setChoiceGroupsEnabled(bool enabled)
{
    m_panelType->setEnabled(enabled);
    m_writingMode->setEnabled(enabled);
    m_orientation->setEnabled(enabled);
}

void PanelSelectionPage::updateDefaults()
{
    // completeChanged is emitted first, even for an existing book, so the Next button follows the
    // language combo.
    emit completeChanged();
    if (m_bookCreated)
        return;
    // While the placeholder is chosen, the other questions stay disabled.
    if (!validatePage()) {
        setChoiceGroupsEnabled(false);
        return;
    }
    setChoiceGroupsEnabled(true);
    // HD images are switched off again on each language change.
    m_plainImage->setChecked(true);
    const QString code = getLanguage();
    emit panelMovementUpdated(Velbin::PANEL_MOVEMENT_HORIZONTAL);
    // Chinese and Japanese codes pick right-to-left, unlocked and virtual panels; every other code
    // picks left-to-right, portrait and user panels. Checking a panel button may toggle
    // m_userPanel and run updatePanelDefaults, which then settles orientation and canvas size. For
    // example, for "ja" unlocked stays checked and the canvas becomes 1200 by 1920.
    const bool rightToLeft = code == QLatin1String("zh") || code == QLatin1String("ja");
    if (rightToLeft) {
        m_rl->setChecked(true);
        m_unlocked->setChecked(true);
        m_virtualPanel->setChecked(true);
    } else {
        m_lr->setChecked(true);
        m_portrait->setChecked(true);
        m_userPanel->setChecked(true);
    }
    // The Recommended label marks the panel kind just chosen.
    m_recoUser->setVisible(!rightToLeft);
    m_recoVirtual->setVisible(rightToLeft);
}

void PanelSelectionPage::updatePanelDefaults()
{
    // For an existing book only the unlocked option is guarded: user panels cannot stay unlocked,
    // so portrait replaces it.
    if (m_bookCreated) {
        if (m_userPanel->isChecked()) {
            m_unlocked->setEnabled(false);
            if (m_unlocked->isChecked())
                m_portrait->setChecked(true);
        }
        return;
    }
    if (!validatePage()) {
        setChoiceGroupsEnabled(false);
        return;
    }
    setChoiceGroupsEnabled(true);
    // Virtual panels re-enable unlocked and select it; user panels force portrait and disable
    // unlocked.
    if (m_virtualPanel->isChecked()) {
        m_unlocked->setEnabled(true);
        m_unlocked->setChecked(true);
    } else if (m_userPanel->isChecked()) {
        m_portrait->setChecked(true);
        m_unlocked->setEnabled(false);
    }
    // The canvas size then follows the orientation just set.
    emitOrientationChanged();
}

void PanelSelectionPage::emitOrientationChanged()
{
    if (m_bookCreated)
        return;
    // Landscape gives 1920 by 1200, and portrait or unlocked gives 1200 by 1920, overwriting any
    // size the user typed.
    const bool landscape = m_landscape->isChecked();
    m_width->setValue(landscape ? 1920 : 1200);
    m_height->setValue(landscape ? 1200 : 1920);
}

void PanelSelectionPage::showLanguageSelectHelp()
{
    showText(tr("The language of your book will determine defaults for various book settings."),
        400, 100);
}

void PanelSelectionPage::showUserPanelHelp()
{
    showPage(QStringLiteral("panel_selection.html"), 940, 650);
}

void PanelSelectionPage::showOrientationHelp()
{
    // The orientation help page depends on the panel kind, and each page gets its own dialog size.
    if (isVirtualPanel())
        showPage(QStringLiteral("orientation_virtualpanels.html"), 900, 660);
    else
        showPage(QStringLiteral("orientation_userpanels.html"), 640, 410);
}

void PanelSelectionPage::showPageTurnHelp()
{
    showText(tr("For page turn direction, select Left-to-Right or Right-to-Left based on the "
                "direction you want your readers to turn pages."),
        400, 110);
}

void PanelSelectionPage::showCanvasSizeHelp()
{
    showText(tr("Original resolution size reflects the full dimensions of the image. The "
                "default values are width: 1200 px, height: 1920 px. <br/>The maximum value "
                "permitted for either setting is 1920 px. If the image dimensions are wider or "
                "taller than 1920 px, please enter scaled down values in correct aspect ratio "
                "of your images. Velbin will maintain aspect ratio for your book based on "
                "values you enter."),
        500, 140);
}

void PanelSelectionPage::showHDImageHelp()
{
    showText(tr("This will let you use HD Images when adding pages to your Velbin book. "
                "Minumum 2GB of RAM is required for this feature"),
        400, 100);
}
