#ifndef STORIOLA_WIZARDS_NEWCOMICWIZARD_H
#define STORIOLA_WIZARDS_NEWCOMICWIZARD_H

#include "model/BookMetadata.h"

#include <QWizard>

// TEMPORARY stand-in until the comic and manga wizard exists: one page that says so. It
// gives a comic book record and a folder that a caller may set beforehand.
class NewComicWizard : public QWizard
{
    Q_OBJECT

public:
    explicit NewComicWizard(QWidget* parent = nullptr);

    Velbin::BookMetadata getBookMetadata() const;
    QString getFolderPath() const;

    // Stand-in only: what the wizard gives once accepted.
    void setBookMetadata(const Velbin::BookMetadata& metadata);
    void setFolderPath(const QString& folder);

signals:
    void emitConsoleMessage(const QString& message);

private:
    Velbin::BookMetadata m_metadata;
    QString m_folder;
};

#endif
