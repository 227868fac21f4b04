#ifndef STORIOLA_WIZARDS_KIDSBOOKMETADATADIALOG_H
#define STORIOLA_WIZARDS_KIDSBOOKMETADATADIALOG_H

#include "model/BookMetadata.h"

#include <QDialog>

// TEMPORARY stand-in until the book settings dialog exists: an empty dialog that gives back
// the record it was given.
class KidsBookMetadataDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KidsBookMetadataDialog(QWidget* parent = nullptr)
        : QDialog(parent)
    { }

    void setBookMetadata(const Velbin::BookMetadata& metadata) { m_metadata = metadata; }
    Velbin::BookMetadata getBookMetadata() const { return m_metadata; }

signals:
    void emitConsoleMessage(const QString& message);

private:
    Velbin::BookMetadata m_metadata;
};

#endif
