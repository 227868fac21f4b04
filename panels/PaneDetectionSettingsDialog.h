#ifndef STORIOLA_PANELS_PANEDETECTIONSETTINGSDIALOG_H
#define STORIOLA_PANELS_PANEDETECTIONSETTINGSDIALOG_H

#include "model/PaneDetectionParams.h"

#include <QDialog>
#include <QImage>

namespace Ui {
class PaneDetectionSettingsDialog;
}

namespace Velbin {
class ComicBook;
}

// Edits the panel detection parameters: the margins detection ignores and the background
// grey, with a preview of a page image whose excluded margins are shaded. At book level OK
// applies them to the book (and its pages that keep no settings of their own); at page level
// the caller reads getDetectionParams() after an accepted exec().
class PaneDetectionSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PaneDetectionSettingsDialog(Velbin::ComicBook* book, QWidget* parent = nullptr);
    PaneDetectionSettingsDialog(
        Velbin::Comic::PaneDetectionParams params, QImage& image, QWidget* parent = nullptr);
    ~PaneDetectionSettingsDialog() override;

    Velbin::Comic::PaneDetectionParams getDetectionParams() const;

    // The preview as shown, for checks.
    QPixmap previewPixmap() const;

public slots:
    void accept() override;

protected slots:
    void updateBgColorLabel(int val);
    void updatePreview(int val = 0);

private:
    void setUpImage();
    void setUpControls();

    Ui::PaneDetectionSettingsDialog* m_ui;
    Velbin::Comic::PaneDetectionParams m_params;
    QSize m_fullSize;
    QImage m_image;
    Velbin::ComicBook* m_book = nullptr;
    int m_pageIndex = -1;
};

#endif
