#ifndef STORIOLA_WIZARDS_NEWKIDSBOOKWIZARD_H
#define STORIOLA_WIZARDS_NEWKIDSBOOKWIZARD_H

#include "model/BookMetadata.h"

#include <QStringList>
#include <QWizard>

// TEMPORARY stand-in until the children's book wizard exists: one page that says so. It
// gives a children's book record and a folder that a caller may set beforehand.
class NewKidsbookWizard : public QWizard
{
    Q_OBJECT

public:
    explicit NewKidsbookWizard(QWidget* parent = nullptr);

    Velbin::BookMetadata getBookMetadata() const;
    QString getFolderPath() const;
    // Rejects at once, without asking whether to cancel.
    void closeWithoutWarning();

    // Stand-in only: what the wizard gives once accepted.
    void setBookMetadata(const Velbin::BookMetadata& metadata);
    void setFolderPath(const QString& folder);

signals:
    void emitConsoleMessage(const QString& message);
    void multiPagePdfImported(const QStringList& fileList, const Velbin::BookMetadata& metadata,
        const QString& folderPath, NewKidsbookWizard* wizard);

private:
    Velbin::BookMetadata m_metadata;
    QString m_folder;
};

#endif
