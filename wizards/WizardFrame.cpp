/*
 * Builds the common frame of a QWizard in three ordered calls: begin sets up the window and
 * attaches a step side bar, addStep registers each page under consecutive ids from 0 and lists its
 * subtitle, and finish marks the last page as the commit page and relabels the buttons. The side
 * bar then follows the wizard's current id, and updateButtons gates the forward button on the
 * current page's validatePage.
 */
#include "wizards/WizardFrame.h"

#include "foundation/Constants.h"
#include "wizards/SideBarWidget.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWizard>
#include <QWizardPage>

SideBarWidget* WizardFrame::begin(QWizard* wizard)
{
    wizard->setWindowTitle(Velbin::APP_LONG_NAME);
    wizard->setWizardStyle(QWizard::MacStyle);
    wizard->setOption(QWizard::IgnoreSubTitles, true);
    // Masks out only the help hint, keeping the other window flags.
    wizard->setWindowFlags(wizard->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* sideBar = new SideBarWidget(wizard);
    wizard->setSideWidget(sideBar);
    return sideBar;
}

int WizardFrame::addStep(QWizard* wizard, SideBarWidget* sideBar, QWizardPage* page)
{
    // The id is the count of pages already added (0, 1, 2, …), so page ids match side-bar rows.
    const int id = wizard->pageIds().size();
    wizard->setPage(id, page);
    sideBar->addPageItem(page->subTitle());
    return id;
}

void WizardFrame::finish(QWizard* wizard, SideBarWidget* sideBar)
{
    const QList<int> ids = wizard->pageIds();
    if (!ids.isEmpty())
        wizard->page(ids.last())->setCommitPage(true);
    wizard->setStartId(0);
    sideBar->setCurrentItem(0);
    // The page id is used directly as the side-bar row, which holds because both count from 0 in
    // the same order.
    QObject::connect(wizard, &QWizard::currentIdChanged, sideBar, &SideBarWidget::setCurrentItem);
    wizard->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    QAbstractButton* next = wizard->button(QWizard::NextButton);
    next->setFocusPolicy(Qt::StrongFocus);
    // Stays disabled until updateButtons finds the page valid.
    next->setEnabled(false);
    wizard->setButtonText(QWizard::BackButton, QWizard::tr("Go Back"));
    wizard->setButtonText(QWizard::NextButton, QWizard::tr("Continue"));
    wizard->setButtonText(QWizard::CancelButton, QWizard::tr("Cancel"));
    wizard->setButtonText(QWizard::FinishButton, QWizard::tr("Start Adding Pages"));
    // The commit page's Next is the same button as the others': name it as they do.
    wizard->setButtonText(QWizard::CommitButton, QWizard::tr("Continue"));
}

void WizardFrame::updateButtons(QWizard* wizard)
{
    QWizardPage* page = wizard->currentPage();
    if (!page)
        return;
    // validatePage runs on every update, not only when the user presses the button.
    const bool valid = page->validatePage();
    if (page->isCommitPage())
        wizard->button(QWizard::FinishButton)->setEnabled(valid);
    else
        wizard->button(QWizard::NextButton)->setEnabled(valid);
}

bool WizardFrame::confirmCancel(QWizard* wizard)
{
    return QMessageBox::question(wizard, Velbin::APP_LONG_NAME,
               QWizard::tr("Are you sure you want to cancel?"), QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}
