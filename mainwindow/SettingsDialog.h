#ifndef STORIOLA_MAINWINDOW_SETTINGSDIALOG_H
#define STORIOLA_MAINWINDOW_SETTINGSDIALOG_H

#include <QDialog>
#include <QSettings>

#include <memory>

namespace Ui {
class SettingsDialog;
class SettingsGeneral;
} // namespace Ui

// The preferences: a list of categories and the chosen category's page. Its one setting is
// where the previewer lives; every way of leaving the dialog stores the path shown.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // The General page's path field, while the page exists.
    QString previewerPath() const;

protected:
    void changeEvent(QEvent* event) override;

public slots:
    void accept() override;
    void reject() override;

protected slots:
    void changePage(int category);

private:
    void showGeneralPage();

    std::unique_ptr<Ui::SettingsDialog> m_ui;
    int m_currentCategory = -1;
    QWidget* m_currentPage = nullptr;
    QSettings m_settings;
    std::unique_ptr<Ui::SettingsGeneral> m_generalUi;
    QWidget* m_generalPage = nullptr;
};

#endif
