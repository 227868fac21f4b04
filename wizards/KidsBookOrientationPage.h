/*
 * Declares the layout wizard page: six radio buttons in three exclusive pairs, each pair inside a
 * group box built by addGroup. Getters map the checked buttons to Velbin enums, and setters load
 * an existing book's orientation, layout and start side. The two public update slots hide the
 * groups that do not apply to the current choice. setIsBookCreated locks every group for a book
 * that already exists.
 */
#ifndef STORIOLA_WIZARDS_KIDSBOOKORIENTATIONPAGE_H
#define STORIOLA_WIZARDS_KIDSBOOKORIENTATIONPAGE_H

#include "foundation/BookEnums.h"

#include <QWizardPage>

class QGroupBox;
class QRadioButton;

// Portrait or landscape; for landscape one image or two side by side; for two, which side
// the first page image takes. Read-only in a book's settings.
class KidsBookOrientationPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit KidsBookOrientationPage(QWidget* parent = nullptr);

    void initializePage() override;
    bool validatePage() override;

    void setDefaultOptions();
    bool isValidOrientation() const;
    Velbin::BookOrientation getOrientation() const;
    Velbin::LayoutType getLayoutType() const;
    Velbin::StartSide getStartSide() const;
    void setOrientation(Velbin::BookOrientation orientation, Velbin::LayoutType layoutType);
    void setStartSide(Velbin::StartSide startSide);
    void setIsBookCreated(bool created);

    // These accessors return widgets that the page owns through Qt parenting; deleting one would
    // leave the page's member pointing at a freed widget.
    QRadioButton* landscapeButton() const { return m_landscape; }
    QRadioButton* portraitButton() const { return m_portrait; }
    QRadioButton* twoImagesButton() const { return m_twoImages; }
    QRadioButton* oneImageButton() const { return m_oneImage; }
    QRadioButton* rightSideButton() const { return m_rightSide; }
    QRadioButton* leftSideButton() const { return m_leftSide; }
    QGroupBox* orientationGroup() const { return m_orientationGroup; }
    QGroupBox* layoutGroup() const { return m_layoutGroup; }
    QGroupBox* startSideGroup() const { return m_startSideGroup; }

public slots:
    void updateLayoutOptions();
    void updateStartSideOptions();

protected slots:
    void showOrientationHelp();
    void showLayoutTypeHelp();
    void showStartSideHelp();

private:
    QGroupBox* addGroup(const QString& question, const QString& firstPicture, QRadioButton* first,
        const QString& secondPicture, QRadioButton* second, const char* helpSlot);

    // Set by setIsBookCreated. While true, validatePage accepts whatever is checked.
    bool m_bookCreated = false;
    QRadioButton* m_landscape;
    QRadioButton* m_portrait;
    QRadioButton* m_twoImages;
    QRadioButton* m_oneImage;
    QRadioButton* m_rightSide;
    QRadioButton* m_leftSide;
    QGroupBox* m_orientationGroup;
    QGroupBox* m_layoutGroup;
    QGroupBox* m_startSideGroup;
};

#endif
