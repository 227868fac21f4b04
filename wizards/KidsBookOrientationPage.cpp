/*
 * Builds a fixed-size wizard page that asks three questions about a children's book's layout.
 * addGroup builds each question as a group box holding two pictured radio buttons in their own
 * QButtonGroup, plus a help button. Toggling orientation or layout hides the groups whose answers
 * no longer apply. The getters turn the checked buttons into Velbin enums, and the setters load an
 * existing book's values. setIsBookCreated locks all three groups and makes validatePage accept
 * whatever is shown.
 */
#include "wizards/KidsBookOrientationPage.h"

#include "wizards/HelpDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The buttons start as children of the page; addGroup later moves each one into its own group box.
KidsBookOrientationPage::KidsBookOrientationPage(QWidget* parent)
    : QWizardPage(parent)
    , m_landscape(new QRadioButton(tr("Landscape"), this))
    , m_portrait(new QRadioButton(tr("Portrait"), this))
    , m_twoImages(new QRadioButton(tr("Two images side-by-side"), this))
    , m_oneImage(new QRadioButton(tr("One image at a time"), this))
    , m_rightSide(new QRadioButton(tr("Right side"), this))
    , m_leftSide(new QRadioButton(tr("Left side"), this))
{
    setTitle(tr("Create a New Kids' Book"));
    setSubTitle(tr("Choose Your Book Layout"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(600, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    // All three groups are assigned before the toggled signals are connected below, because the
    // update slots dereference m_layoutGroup and m_startSideGroup.
    m_orientationGroup = addGroup(tr("Is your book in landscape or portrait orientation?"),
        QStringLiteral(":/icon/icons/landscape icon.svg"), m_landscape,
        QStringLiteral(":/icon/icons/Portrait_icon.svg"), m_portrait, SLOT(showOrientationHelp()));
    m_layoutGroup = addGroup(tr("How do you want your page images displayed on a Velbin?"),
        QStringLiteral(":/icon/icons/side_by_side.svg"), m_twoImages,
        QStringLiteral(":/icon/icons/landscape single image.svg"), m_oneImage,
        SLOT(showLayoutTypeHelp()));
    m_startSideGroup
        = addGroup(tr("Do you want your first page image on the right side or the left side?"),
            QStringLiteral(":/icon/icons/landscape blank page icon.svg"), m_rightSide,
            QStringLiteral(":/icon/icons/side_by_side.svg"), m_leftSide, SLOT(showStartSideHelp()));
    layout->addWidget(m_orientationGroup);
    layout->addWidget(m_layoutGroup);
    layout->addWidget(m_startSideGroup);
    layout->addStretch();

    // A switch in either direction toggles both buttons of the pair, so each slot runs twice. That
    // is harmless because each slot reads only the current checked state.
    for (QRadioButton* button : { m_portrait, m_landscape }) {
        connect(
            button, &QRadioButton::toggled, this, &KidsBookOrientationPage::updateLayoutOptions);
        connect(
            button, &QRadioButton::toggled, this, &KidsBookOrientationPage::updateStartSideOptions);
    }
    // The layout choice affects only the start-side group; the layout group depends on orientation
    // alone.
    for (QRadioButton* button : { m_twoImages, m_oneImage })
        connect(
            button, &QRadioButton::toggled, this, &KidsBookOrientationPage::updateStartSideOptions);
}

// The help slot arrives as a SLOT() string, so it is connected with string-based syntax. A
// misspelled slot name is caught only at run time, when connect fails.
QGroupBox* KidsBookOrientationPage::addGroup(const QString& question, const QString& firstPicture,
    QRadioButton* first, const QString& secondPicture, QRadioButton* second, const char* helpSlot)
{
    auto* group = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(group);
    auto* header = new QHBoxLayout;
    auto* label = new QLabel(question, group);
    label->setWordWrap(true);
    label->setFixedWidth(550);
    header->addWidget(label);
    header->addStretch();
    QPushButton* help = HelpDialog::createHelpButton(group);
    connect(help, SIGNAL(clicked()), this, helpSlot);
    header->addWidget(help);
    groupLayout->addLayout(header);

    // Radio buttons of one group exclude each other, and only each other.
    auto* buttons = new QButtonGroup(group);
    auto* choices = new QHBoxLayout;
    choices->addStretch();
    for (const auto& choice :
        { qMakePair(firstPicture, first), qMakePair(secondPicture, second) }) {
        auto* column = new QVBoxLayout;
        auto* picture = new QLabel(group);
        // The SVG resource is rendered through QIcon at 96 by 96 pixels.
        picture->setPixmap(QIcon(choice.first).pixmap(96, 96));
        picture->setAlignment(Qt::AlignCenter);
        column->addWidget(picture, 0, Qt::AlignHCenter);
        // The button is reparented at once, because the column layout is not yet installed on the
        // group and would not reparent it yet.
        choice.second->setParent(group);
        column->addWidget(choice.second, 0, Qt::AlignHCenter);
        buttons->addButton(choice.second);
        choices->addLayout(column);
        choices->addStretch();
    }
    groupLayout->addLayout(choices);
    // The "?" after the question's choices, before the next question's.
    QWidget::setTabOrder(second, help);
    return group;
}

// QWizard calls this each time the page is entered with Next, so leaving the page with Back and
// returning resets every answer to the defaults.
void KidsBookOrientationPage::initializePage()
{
    setDefaultOptions();
}

void KidsBookOrientationPage::setDefaultOptions()
{
    // Checking these fires the toggled slots. The defaults (landscape, two images, right side)
    // leave all three groups visible.
    m_landscape->setChecked(true);
    m_twoImages->setChecked(true);
    m_rightSide->setChecked(true);
}

bool KidsBookOrientationPage::validatePage()
{
    // A created book's layout is shown, not chosen: one it does not have blocks nothing.
    return m_bookCreated || isValidOrientation();
}

// Portrait alone is enough, while landscape also needs a layout button. Nothing asks for a start
// side. For example, landscape with neither layout button checked gives false, and so does a page
// with nothing checked.
bool KidsBookOrientationPage::isValidOrientation() const
{
    return m_portrait->isChecked()
        || (m_landscape->isChecked() && (m_twoImages->isChecked() || m_oneImage->isChecked()));
}

// Anything other than a checked landscape button counts as portrait, including a page with neither
// button checked.
Velbin::BookOrientation KidsBookOrientationPage::getOrientation() const
{
    return m_landscape->isChecked() ? Velbin::ORIENTATION_LANDSCAPE : Velbin::ORIENTATION_PORTRAIT;
}

// Portrait always yields a single page, even if the two-images button is still checked from an
// earlier choice.
Velbin::LayoutType KidsBookOrientationPage::getLayoutType() const
{
    return m_landscape->isChecked() && m_twoImages->isChecked()
        ? Velbin::BOOKLAYOUT_DOUBLEPAGESPREAD
        : Velbin::BOOKLAYOUT_SINGLEPAGE;
}

// Right side is returned unless left is checked, even when the start-side group is hidden or
// irrelevant.
Velbin::StartSide KidsBookOrientationPage::getStartSide() const
{
    return m_leftSide->isChecked() ? Velbin::STARTSIDE_LEFT : Velbin::STARTSIDE_RIGHT;
}

// Enabled states set here last until setIsBookCreated runs, which sets all three groups at once.
// An unknown orientation changes nothing, and landscape with an unknown layout type leaves the
// layout buttons as they were.
void KidsBookOrientationPage::setOrientation(
    Velbin::BookOrientation orientation, Velbin::LayoutType layoutType)
{
    if (orientation == Velbin::ORIENTATION_PORTRAIT) {
        m_portrait->setChecked(true);
        // Checking portrait also hides these groups through the toggled slots; here they are
        // disabled as well.
        m_layoutGroup->setEnabled(false);
        m_startSideGroup->setEnabled(false);
    } else if (orientation == Velbin::ORIENTATION_LANDSCAPE) {
        m_landscape->setChecked(true);
        if (layoutType == Velbin::BOOKLAYOUT_DOUBLEPAGESPREAD) {
            m_twoImages->setChecked(true);
            m_startSideGroup->setEnabled(true);
        } else if (layoutType == Velbin::BOOKLAYOUT_SINGLEPAGE) {
            m_oneImage->setChecked(true);
            m_startSideGroup->setEnabled(false);
        }
    }
}

// Any other value leaves both buttons unchanged.
void KidsBookOrientationPage::setStartSide(Velbin::StartSide startSide)
{
    if (startSide == Velbin::STARTSIDE_LEFT)
        m_leftSide->setChecked(true);
    else if (startSide == Velbin::STARTSIDE_RIGHT)
        m_rightSide->setChecked(true);
}

// Passing false re-enables all three groups, including any that setOrientation had disabled.
void KidsBookOrientationPage::setIsBookCreated(bool created)
{
    m_bookCreated = created;
    for (QGroupBox* group : { m_orientationGroup, m_layoutGroup, m_startSideGroup })
        group->setEnabled(!created);
}

// The group is hidden, not disabled, so its buttons keep their checked state for a later switch
// back to landscape.
void KidsBookOrientationPage::updateLayoutOptions()
{
    m_layoutGroup->setVisible(!m_portrait->isChecked());
}

void KidsBookOrientationPage::updateStartSideOptions()
{
    // For example, landscape with two images shows the group, while landscape with one image hides
    // it, as does portrait.
    m_startSideGroup->setVisible(!m_portrait->isChecked() && !m_oneImage->isChecked());
}

// Each help button opens a named help page through HelpDialog, with this page as parent.
void KidsBookOrientationPage::showOrientationHelp()
{
    HelpDialog::showHelpPage(QStringLiteral("kids_book_orientation.html"), this);
}

void KidsBookOrientationPage::showLayoutTypeHelp()
{
    HelpDialog::showHelpPage(QStringLiteral("kids_book_landscape1.html"), this);
}

void KidsBookOrientationPage::showStartSideHelp()
{
    HelpDialog::showHelpPage(QStringLiteral("kids_book_landscape2.html"), this);
}
