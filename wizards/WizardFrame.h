#ifndef STORIOLA_WIZARDS_WIZARDFRAME_H
#define STORIOLA_WIZARDS_WIZARDFRAME_H

class QWizard;
class QWizardPage;
class SideBarWidget;

// The frame that every new-book wizard sets up in its constructor: window, step side bar,
// buttons, and Next or Finish enabled only while the current page validates.
class WizardFrame
{
public:
    // Title, style and side bar; returns the side bar.
    static SideBarWidget* begin(QWizard* wizard);
    // Adds the page with the next id and its step on the side bar.
    static int addStep(QWizard* wizard, SideBarWidget* sideBar, QWizardPage* page);
    // Makes the last page a commit page, starts at the first step and sets the buttons.
    static void finish(QWizard* wizard, SideBarWidget* sideBar);
    // Enables Next, or Finish on a commit page, exactly while the current page validates.
    static void updateButtons(QWizard* wizard);
    // Asks whether to cancel; true for Yes.
    static bool confirmCancel(QWizard* wizard);
};

#endif
