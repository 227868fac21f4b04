#ifndef STORIOLA_WIZARDS_BOOKMETADATADIALOG_H
#define STORIOLA_WIZARDS_BOOKMETADATADIALOG_H

#include "model/BookMetadata.h"

#include <QDialog>

// TEMPORARY stand-in until the book settings dialog exists: an empty dialog that gives back
// the record it was given.
class BookMetadataDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BookMetadataDialog(QWidget* parent = nullptr)
        : QDialog(parent)
    { }

    void setBookMetadata(const Velbin::BookMetadata& metadata) { m_metadata = metadata; }
    Velbin::BookMetadata getBookMetadata() const { return m_metadata; }
    void setOrigResDisabled(bool disabled) { m_origResDisabled = disabled; }
    bool isOrigResDisabled() const { return m_origResDisabled; }

signals:
    void emitConsoleMessage(const QString& message);

private:
    Velbin::BookMetadata m_metadata;
    bool m_origResDisabled = false;
};

#endif
