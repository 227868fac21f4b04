/*
 * Updates the main window's menus and actions for the open book's type or for no book, reaching
 * the window's private UI through friendship. perform() first rebuilds the View menu from a fresh
 * createPopupMenu() and keeps that popup in the window until the next call. It then branches three
 * ways: no book, a kids book, or any other type, where comics differ from the rest. Submenus are
 * moved in and out with append() and takeOut() rather than hidden, so calling perform() repeatedly
 * leaves each submenu in place at most once.
 */
#include "mainwindow/UpdateMenuAction.h"

#include "foundation/BookEnums.h"
#include "foundation/WQSettings.h"
#include "mainwindow/ConsoleDock.h"
#include "mainwindow/MainWindow.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"

#include "ui_MainWindow.h"

namespace {
// Puts the submenu at the end of the menu, never twice.
void append(QMenu* menu, QMenu* submenu)
{
    // Removing first means a submenu already present moves to the end instead of appearing twice.
    menu->removeAction(submenu->menuAction());
    menu->addMenu(submenu);
}

void takeOut(QWidget* menu, QMenu* submenu)
{
    // Removing an action the menu does not hold does nothing, so this can be called whatever the
    // menu currently contains.
    menu->removeAction(submenu->menuAction());
}
} // namespace

UpdateMenuAction::UpdateMenuAction(MainWindow* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{ }

void UpdateMenuAction::perform()
{
    Ui::MainWindow* ui = m_window->m_ui.get();
    // The View menu is emptied and refilled from a new popup, so it lists the docks and toolbars
    // the window has now.
    ui->menuView->clear();
    QMenu* popup = m_window->createPopupMenu();
    ui->menuView->addActions(popup->actions());
    // Menu updates also run while an event is being delivered to the window's children, the
    // old menu among them: it goes once that delivery is over.
    if (m_window->m_popupMenu)
        m_window->m_popupMenu->deleteLater();
    // The new popup stays alive until the next update, when it is in turn deleted later.
    m_window->m_popupMenu = popup;

    Velbin::FixedLayoutBook* book = m_window->getBook();
    ConsoleDock* console = m_window->m_console;
    // Utilities and Language stay enabled in every state, with or without a book.
    ui->menuUtilities->setEnabled(true);
    if (m_window->m_languageMenu)
        m_window->m_languageMenu->menuAction()->setEnabled(true);

    // With no book, every book command is disabled; Edit, Comics and Device Mode leave their
    // menus; the orientation and pane actions, the toolbars and the console are hidden. It returns
    // before any type logic runs.
    if (!book) {
        for (QAction* action :
            { ui->actionBuildAndPreviewVJ5, ui->actionAsVJ5, ui->actionSave, ui->actionCloseBook,
                ui->actionPaneDetectionSetting, ui->actionDetectAllPages, ui->actionAddEmbeddedFont,
                ui->actionBookManager, ui->actionHtml_View, ui->actionPreview, ui->actionConsole })
            action->setEnabled(false);
        takeOut(ui->menuBar, ui->menuEdit);
        takeOut(ui->menuTools, ui->menuComics);
        ui->menuComics->setEnabled(false);
        takeOut(ui->menuTools, ui->menuDevice_Mode);
        ui->actionVelbin_Drennic->setEnabled(false);
        // The mode is unchecked, so no device mode shows checked while no book is open.
        ui->actionVelbin_Drennic->setChecked(false);
        for (QAction* action : { ui->actionViewPortrait, ui->actionViewLandscape,
                 ui->actionNextPane, ui->actionPreviousPane })
            action->setVisible(false);
        ui->fileToolBar->hide();
        ui->viewToolBar->hide();
        if (console) {
            console->toggleViewAction()->setEnabled(false);
            console->hide();
        }
        m_window->setBookWidgetEnabled(false);
        return;
    }

    const int type = book->getType();
    const Velbin::BookMetadata metadata = book->getBookMetadata();
    // Build and export follow the book's own flag, and Save follows its save flag.
    ui->actionBuildAndPreviewVJ5->setEnabled(book->isBuildEnabled());
    ui->actionAsVJ5->setEnabled(book->isBuildEnabled());
    ui->actionSave->setEnabled(book->isSaveEnabled());
    for (QAction* action : { ui->actionCloseBook, ui->actionBookManager, ui->actionHtml_View,
             ui->actionPreview, ui->actionConsole })
        action->setEnabled(true);
    if (console)
        console->toggleViewAction()->setEnabled(true);
    // Both orientation actions start hidden; only an unlocked non-comic shows them again further
    // down.
    ui->actionViewPortrait->setVisible(false);
    ui->actionViewLandscape->setVisible(false);

    if (type == Velbin::KIDS_BOOK) {
        takeOut(ui->menuBar, ui->menuEdit);
        // The Edit menu was taken out just before, so it appears once, placed right before View.
        ui->menuBar->insertMenu(ui->menuView->menuAction(), ui->menuEdit);
        takeOut(ui->menuTools, ui->menuComics);
        ui->menuComics->setEnabled(false);
        ui->actionPaneDetectionSetting->setVisible(false);
        ui->actionDetectAllPages->setVisible(false);
        ui->actionPaneDetectionSetting->setEnabled(false);
        ui->actionDetectAllPages->setEnabled(false);
        ui->actionAddEmbeddedFont->setEnabled(true);
        takeOut(ui->menuTools, ui->menuDevice_Mode);
        ui->menuDevice_Mode->setEnabled(false);
        // A kids book's orientation is taken exactly as stored, with no fallback.
        m_window->viewOrientation = Velbin::BookOrientation(metadata.orientation);
    } else {
        // Every type other than kids takes this branch; Comics and Device Mode are appended to
        // Tools, and pane detection is shown but enabled only for comics.
        const bool comic = type == Velbin::COMIC_BOOK;
        takeOut(ui->menuBar, ui->menuEdit);
        append(ui->menuTools, ui->menuComics);
        ui->menuComics->setEnabled(comic);
        for (QAction* action : { ui->actionPaneDetectionSetting, ui->actionDetectAllPages }) {
            action->setVisible(true);
            action->setEnabled(comic);
        }
        ui->actionAddEmbeddedFont->setEnabled(comic);
        append(ui->menuTools, ui->menuDevice_Mode);
        ui->menuDevice_Mode->setEnabled(true);
        ui->actionVelbin_Drennic->setEnabled(true);
        if (comic) {
            ui->actionVelbin_Corvex->setEnabled(true);
            // The stored mode shows checked, so that one mode always does.
            const QString mode = Velbin::Settings::WQSettings::getInstance()->getDeviceMode();
            for (QAction* action : { ui->actionVelbin_Corvex, ui->actionVelbin_Drennic })
                if (action->text() == mode)
                    action->setChecked(true);
            // A comic with no stored orientation shows portrait; for example, NONE becomes
            // PORTRAIT and LANDSCAPE is kept.
            m_window->viewOrientation = metadata.orientation == Velbin::ORIENTATION_NONE
                ? Velbin::ORIENTATION_PORTRAIT
                : Velbin::BookOrientation(metadata.orientation);
        } else {
            // A book that is neither kids nor comic is offered only the Drennic mode.
            ui->actionVelbin_Drennic->setChecked(true);
            ui->actionVelbin_Corvex->setEnabled(false);
            ui->actionVelbin_Corvex->setChecked(false);
            // The portrait and landscape toggles appear only when the metadata leaves the
            // orientation open, that is NONE.
            const bool unlocked = metadata.orientation == Velbin::ORIENTATION_NONE;
            ui->actionViewPortrait->setVisible(unlocked);
            ui->actionViewLandscape->setVisible(unlocked);
            // A locked orientation comes from the metadata. An open one keeps landscape when the
            // author chose it, and anything else becomes portrait: for example, a previous NONE
            // becomes PORTRAIT.
            if (!unlocked)
                m_window->viewOrientation = Velbin::BookOrientation(metadata.orientation);
            else if (m_window->viewOrientation != Velbin::ORIENTATION_LANDSCAPE)
                m_window->viewOrientation = Velbin::ORIENTATION_PORTRAIT;
        }
    }
    // The book's widgets are enabled only on the paths that have a book; the no-book path disabled
    // them before returning.
    m_window->setBookWidgetEnabled(true);
}
