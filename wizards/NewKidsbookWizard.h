#ifndef STORIOLA_WIZARDS_NEWKIDSBOOKWIZARD_H
#define STORIOLA_WIZARDS_NEWKIDSBOOKWIZARD_H

#include "model/BookMetadata.h"

#include <QStringList>
#include <QWizard>

class ChooseCoverPage;
class KidsBookDetailsPage;
class KidsBookOrientationPage;
class SideBarWidget;
class TutorialPage;

// The four steps of a new children's book: getting started, details, layout, cover. From
// the last step a PDF of several pages makes the whole book at once (multiPagePdfImported).
class NewKidsbookWizard : public QWizard
{
    Q_OBJECT

public:
    explicit NewKidsbookWizard(QWidget* parent = nullptr);
    // Removes the folders that held the imported PDF pages; the book has its own copies by
    // then, or was never made.
    ~NewKidsbookWizard() override;

    Velbin::BookMetadata getBookMetadata() const;
    QString getFolderPath() const;
    // Rejects at once, without asking whether to cancel.
    void closeWithoutWarning();
    void updateMetadataAndSettings();

    bool validateCurrentPage() override;

    SideBarWidget* sideBar() const { return m_sideBar; }
    TutorialPage* tutorialPage() const { return m_tutorialPage; }
    KidsBookDetailsPage* detailsPage() const { return m_detailsPage; }
    KidsBookOrientationPage* orientationPage() const { return m_orientationPage; }
    ChooseCoverPage* coverPage() const { return m_coverPage; }

signals:
    void emitConsoleMessage(const QString& message);
    void multiPagePdfImported(const QStringList& fileList, const Velbin::BookMetadata& metadata,
        const QString& folderPath, NewKidsbookWizard* wizard);

public slots:
    void accept() override;
    void reject() override;
    void handleCompleteChanged();
    void processImportedPdfPages(const QStringList& fileList);

protected slots:
    void cleanupPage(int id) override;

private:
    Velbin::BookMetadata m_metadata;
    SideBarWidget* m_sideBar;
    TutorialPage* m_tutorialPage;
    KidsBookDetailsPage* m_detailsPage;
    KidsBookOrientationPage* m_orientationPage;
    ChooseCoverPage* m_coverPage;
    QStringList m_tempFolders;
};

#endif
