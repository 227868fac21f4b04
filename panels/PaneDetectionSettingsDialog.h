#ifndef STORIOLA_PANELS_PANEDETECTIONSETTINGSDIALOG_H
#define STORIOLA_PANELS_PANEDETECTIONSETTINGSDIALOG_H

#include <QDialog>

namespace Velbin {
class ComicBook;
}

// TEMPORARY stand-in until the detection settings dialog exists: an empty dialog for a book.
class PaneDetectionSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PaneDetectionSettingsDialog(Velbin::ComicBook* book, QWidget* parent = nullptr)
        : QDialog(parent)
        , m_book(book)
    { }

    Velbin::ComicBook* getBook() const { return m_book; }

private:
    Velbin::ComicBook* m_book;
};

#endif
