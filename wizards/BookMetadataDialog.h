#ifndef STORIOLA_WIZARDS_BOOKMETADATADIALOG_H
#define STORIOLA_WIZARDS_BOOKMETADATADIALOG_H

#include "model/BookMetadata.h"

#include <QDialog>

class MetaDataPage;
class PanelSelectionPage;
class QDialogButtonBox;
class QTabWidget;

// The settings of an open comic or manga book: the wizard's two pages as the tabs "Panels"
// and "Metadata", with what was fixed at creation shown but locked.
class BookMetadataDialog : public QDialog
{
    Q_OBJECT

public:
    static const char* const modeChangeMessage;

    explicit BookMetadataDialog(QWidget* parent = nullptr);
    ~BookMetadataDialog() override;

    void setBookMetadata(const Velbin::BookMetadata& metadata);
    Velbin::BookMetadata getBookMetadata() const;
    void setOrigResDisabled(bool disabled);
    void disableFieldsAfterCreatingBook();

    PanelSelectionPage* panelSelectionPage() const { return m_panelPage; }
    MetaDataPage* metaDataPage() const { return m_metadataPage; }

public slots:
    void accept() override;

signals:
    void emitConsoleMessage(const QString& msg);

private slots:
    void handleCompleteChanged();
    void swapOriginalResolution();
    void confirmOrientationChange(int orient);

private:
    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
    PanelSelectionPage* m_panelPage;
    MetaDataPage* m_metadataPage;
    Velbin::BookMetadata m_metadata;
    // The orientation last confirmed in this dialog; -1 until the first change is asked.
    int m_confirmedOrientation = -1;
};

#endif
