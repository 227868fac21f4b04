#ifndef STORIOLA_WIZARDS_NEWCOMICWIZARD_H
#define STORIOLA_WIZARDS_NEWCOMICWIZARD_H

#include "model/BookMetadata.h"

#include <QWizard>

class MetaDataPage;
class PanelSelectionPage;
class SideBarWidget;

// The two-step wizard that collects a new comic or manga book: language, panels, orientation,
// page turn and canvas, then metadata, cover, folder and the advanced settings.
class NewComicWizard : public QWizard
{
    Q_OBJECT

public:
    explicit NewComicWizard(QWidget* parent = nullptr);
    ~NewComicWizard() override;

    Velbin::BookMetadata getBookMetadata() const;
    QString getFolderPath() const;

    PanelSelectionPage* panelSelectionPage() const { return m_panelPage; }
    MetaDataPage* metaDataPage() const { return m_metadataPage; }

public slots:
    void accept() override;
    void reject() override;

signals:
    void emitConsoleMessage(const QString& msg);

private slots:
    void handleCompleteChanged();

private:
    PanelSelectionPage* m_panelPage;
    MetaDataPage* m_metadataPage;
    SideBarWidget* m_sideBar;
    Velbin::BookMetadata m_metadata;
};

#endif
