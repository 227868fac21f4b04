#ifndef STORIOLA_MAINWINDOW_ADDPAGESPROGRESS_H
#define STORIOLA_MAINWINDOW_ADDPAGESPROGRESS_H

#include "package/PageInsertion.h"

class ProgressHandler;

namespace ui {
class WQNonClosingProgressDialog;
}

// The page manager's side of an insertion's progress: relays the texts and steps of
// PageInsertion to a progress relay (which its owner ties to the dialog) and brings the
// author's cancel back. The rules turn no event loop, so this is the one place where the GUI
// thread goes through its events while pages are added: each time the rules ask for a cancel
// (between steps, and every few hundredths of a second while they wait for a converter or a
// page's picture) the dialog repaints, its Cancel button is heard and the console texts
// arrive. The dialog is modal: the author's input reaches no other window meanwhile.
class AddPagesProgress : public Velbin::PageInsertion::Progress
{
public:
    // Without a dialog a cancel is only what the relay was told.
    explicit AddPagesProgress(
        ProgressHandler* handler, ui::WQNonClosingProgressDialog* dialog = nullptr);

    void setText(const QString& text) override;
    void setRange(int minimum, int maximum) override;
    void setValue(int value) override;
    void setCancellable(bool cancellable) override;
    bool isCancelled() override;

private:
    ProgressHandler* const m_handler;
    ui::WQNonClosingProgressDialog* const m_dialog;
};

#endif
