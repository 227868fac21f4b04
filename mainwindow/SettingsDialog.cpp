/*
 * Holds the preferences dialog, whose only page is General and whose only setting is the
 * previewer's folder. A category row builds its page lazily and swaps it into the page frame. The
 * shown path comes from QSettings or from the previewer's located folder, and accept() writes it
 * back. reject() goes through accept(), so Cancel and Escape store the path as well.
 */
#include "mainwindow/SettingsDialog.h"

#include "mainwindow/FileSelectWidget.h"
#include "package/VelbinPreviewerHelper.h"

#include "ui_SettingsDialog.h"
#include "ui_SettingsGeneral.h"

#include <QEvent>
#include <QFileInfo>

using Velbin::VelbinPreviewer::VelbinPreviewerHelper;

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::SettingsDialog)
{
    m_ui->setupUi(this);
    m_currentCategory = -1;
    hide();
    connect(
        m_ui->m_categoryList, &QListWidget::currentRowChanged, this, &SettingsDialog::changePage);
    // This comes after the connect so that the change to row 0 reaches changePage and the General
    // page is shown from the start.
    m_ui->m_categoryList->setCurrentRow(0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/icon/icons/velbincorvex.ico")));
}

SettingsDialog::~SettingsDialog() = default;

QString SettingsDialog::previewerPath() const
{
    // The result is empty until the General page has been built.
    return m_generalUi ? m_generalUi->m_kprLocation->filePath() : QString();
}

void SettingsDialog::changePage(int category)
{
    // The previous page is hidden and taken out of the layout but kept, since the dialog owns it,
    // so a later visit reuses it.
    if (m_currentPage) {
        m_currentPage->hide();
        m_ui->m_pageFrame->layout()->removeWidget(m_currentPage);
        m_currentCategory = -1;
        m_currentPage = nullptr;
    }
    m_currentCategory = category;
    // Only category 0 has a page; any other row leaves the frame empty.
    if (category == 0)
        showGeneralPage();
}

void SettingsDialog::showGeneralPage()
{
    // The page and its generated Ui are built once, on the first visit.
    if (!m_generalPage) {
        m_generalPage = new QWidget(this);
        m_generalUi.reset(new Ui::SettingsGeneral);
        m_generalUi->setupUi(m_generalPage);
        m_generalUi->m_kprLocation->setLabel(tr("Velbin Previewer"));
        // The previewer is an application folder, so the page picks a folder.
        m_generalUi->m_kprLocation->setIsDirectory(true);
    }
    m_ui->m_pageTitle->setText(tr("General"));
    m_ui->m_pageFrame->layout()->addWidget(m_generalPage);
    m_generalPage->show();
    m_currentPage = m_generalPage;

    // The stored path wins, with the located one as its default. A stored folder that no longer
    // exists falls back to the located one: for example, a previewer folder deleted since it was
    // stored shows the located path instead.
    const QString found = VelbinPreviewerHelper::getPreviewerLocation();
    QString path = m_settings.value(VelbinPreviewerHelper::SETTINGS_KEY, found).toString();
    if (!QFileInfo::exists(path))
        path = found;
    m_generalUi->m_kprLocation->setFilePath(path);
}

void SettingsDialog::accept()
{
    // Only a page that was built has a path to store; without one, the setting is left untouched.
    if (m_generalPage)
        m_settings.setValue(
            VelbinPreviewerHelper::SETTINGS_KEY, m_generalUi->m_kprLocation->filePath());
    QDialog::accept();
}

void SettingsDialog::reject()
{
    // Leaving by Cancel or Escape also stores the path and ends the dialog Accepted.
    accept();
}

void SettingsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Preferences"));
        // Sorting is switched off during the rename so that the list does not re-sort under the
        // lookup of item 0; the earlier setting is then restored.
        const bool sorting = m_ui->m_categoryList->isSortingEnabled();
        m_ui->m_categoryList->setSortingEnabled(false);
        if (QListWidgetItem* general = m_ui->m_categoryList->item(0))
            general->setText(tr("General"));
        m_ui->m_categoryList->setSortingEnabled(sorting);
        m_ui->m_pageTitle->setText(tr("General"));
        if (m_generalPage)
            m_generalPage->setWindowTitle(tr("General"));
    }
    QDialog::changeEvent(event);
}
