/*
 * Declares a dialog that owns its generated form through a unique pointer and keeps raw pointers
 * to a details page, an orientation page and a cover page, which the getters return, along with a
 * copy of the book's metadata. setBookMetadata and getBookMetadata carry that metadata into and
 * out of the dialog, and accept is overridden as a public slot.
 */
#ifndef STORIOLA_WIZARDS_KIDSBOOKMETADATADIALOG_H
#define STORIOLA_WIZARDS_KIDSBOOKMETADATADIALOG_H

#include "model/BookMetadata.h"

#include <QDialog>

#include <memory>

class ChooseCoverPage;
class KidsBookDetailsPage;
class KidsBookOrientationPage;

namespace Ui {
class KidsBookMetadataDialog;
}

// The settings of an open children's book: details, language and cover can change; the
// folder and the layout are shown locked.
class KidsBookMetadataDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KidsBookMetadataDialog(QWidget* parent = nullptr);
    // Declared out of line because the form type is only forward-declared here, and the unique
    // pointer's deleter needs the complete type wherever the destructor is defined.
    ~KidsBookMetadataDialog() override;

    void setBookMetadata(const Velbin::BookMetadata& metadata);
    Velbin::BookMetadata getBookMetadata() const;
    void disableFieldsAfterCreatingBook();

    KidsBookDetailsPage* detailsPage() const { return m_detailsPage; }
    KidsBookOrientationPage* orientationPage() const { return m_orientationPage; }
    ChooseCoverPage* coverPage() const { return m_coverPage; }
    int currentTab() const;
    bool isOkEnabled() const;

signals:
    void emitConsoleMessage(const QString& msg);

public slots:
    void accept() override;

private slots:
    void handleCompleteChanged();

private:
    std::unique_ptr<Ui::KidsBookMetadataDialog> m_ui;
    KidsBookDetailsPage* m_detailsPage;
    KidsBookOrientationPage* m_orientationPage;
    ChooseCoverPage* m_coverPage;
    Velbin::BookMetadata m_metadata;
};

#endif
