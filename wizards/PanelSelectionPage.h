/*
 * Declares the panel-selection page. Its getters read the controls directly, its setters load an
 * existing book's choices, and its slots apply language-based defaults and keep orientation, panel
 * kind and canvas size consistent with each other.
 */
#ifndef STORIOLA_WIZARDS_PANELSELECTIONPAGE_H
#define STORIOLA_WIZARDS_PANELSELECTIONPAGE_H

#include "foundation/BookEnums.h"

#include <QStringList>
#include <QWizardPage>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

// The first step of the comic and manga wizard and the "Panels" tab of a comic or manga
// book's settings: the book's language, from which panel kind, orientation and page turn
// take their defaults, the canvas size and the HD image choice.
class PanelSelectionPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit PanelSelectionPage(QWidget* parent = nullptr);

    void initializePage() override;
    bool validatePage() override;
    bool isComplete() const override;

    void initLanguageContainer();

    QString getLanguage() const;
    bool isVirtualPanel() const;
    // Returns a Velbin::BookOrientation value as an int; callers cast it back.
    int getOrientation() const;
    // Returns a Velbin::PageTurnDirection value as an int.
    int getPageTurnDirection() const;
    int getOrigX() const;
    int getOrigY() const;
    bool isHDImages() const;

    // Setters can still trigger defaults through signals: setLanguage runs updateDefaults, and
    // setVirtualPanel may run updatePanelDefaults. Unless setIsBookCreated ran first, these can
    // overwrite other choices.
    void setLanguage(const QString& code);
    void setVirtualPanel(bool virtualPanel);
    void setOrientation(Velbin::BookOrientation orientation);
    void setPageTurnDirection(Velbin::PageTurnDirection direction);
    void setOrigX(int width);
    void setOrigY(int height);
    void enableHDImages(bool enable);
    void setIsBookCreated(bool created);
    void disableOrigRes(bool disable);

signals:
    // Emitted by updateDefaults with a Velbin panel movement value.
    void panelMovementUpdated(int dir);
    void emitConsoleMessage(const QString& msg);
    void orientationChanged(int orientation);

protected slots:
    void updateDefaults();
    void updatePanelDefaults();
    void emitOrientationChanged();
    void showLanguageSelectHelp();
    void showUserPanelHelp();
    void showOrientationHelp();
    void showPageTurnHelp();
    void showCanvasSizeHelp();
    void showHDImageHelp();

private:
    void setChoiceGroupsEnabled(bool enabled);

    // Index 0 is a placeholder; the other items carry a language code as data.
    QComboBox* m_language;
    // This group and the orientation and page turn groups are enabled and disabled together.
    QWidget* m_panelType;
    QRadioButton* m_userPanel;
    QRadioButton* m_virtualPanel;
    QLabel* m_recoUser;
    QLabel* m_recoVirtual;
    QWidget* m_orientation;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    QRadioButton* m_unlocked;
    QWidget* m_writingMode;
    QRadioButton* m_lr;
    QRadioButton* m_rl;
    // The canvas size group, enabled or disabled by disableOrigRes.
    QWidget* m_origRes;
    QSpinBox* m_width;
    QSpinBox* m_height;
    QLabel* m_hdLabel;
    QPushButton* m_hdHelp;
    QWidget* m_hdChoices;
    QRadioButton* m_hdImage;
    QRadioButton* m_plainImage;
    QLabel* m_status;
    QStringList m_errors;
    // Set by setIsBookCreated; nothing shown clears it again.
    bool m_bookCreated = false;
};

#endif
