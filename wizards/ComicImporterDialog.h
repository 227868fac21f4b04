#ifndef STORIOLA_WIZARDS_COMICIMPORTERDIALOG_H
#define STORIOLA_WIZARDS_COMICIMPORTERDIALOG_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QStringList>

#include <memory>

class QMenu;

namespace Ui {
class ComicImporterDialog;
}

// Walks through images one by one and lets the author draw page rectangles on each, so that
// one scanned sheet can give several pages. The result maps each image path to its
// rectangles in image pixels, in reading order; it is empty after a cancel.
class ComicImporterDialog : public QDialog
{
    Q_OBJECT

public:
    // The list holds at least one path.
    ComicImporterDialog(const QStringList& imagePaths, QWidget* parent = nullptr,
        Qt::WindowFlags flags = Qt::WindowFlags());
    ~ComicImporterDialog() override;

    bool wasCancelled() const { return m_cancelled; }
    QMap<QString, QList<QRectF>> imageRectsMap() const { return m_imageRects; }

    static const QString BUTTON_NEXT;
    static const QString BUTTON_OK;
    static const QString ACTION_NEW_PAGE;
    static const QString ACTION_DELETE_PAGE;

public slots:
    void next();
    void previous();
    void reject() override;
    void showContextMenu(const QPoint& point);
    void createNewPage(const QPoint& point);

private:
    void loadData();
    void updateUI();
    void loadCurrentImage();
    void saveCurrentImage();
    bool isIndexValid() const;

    std::unique_ptr<Ui::ComicImporterDialog> m_ui;
    QStringList m_imagePaths;
    int m_currentIndex = 0;
    QMap<QString, QList<QRectF>> m_imageRects;
    QMenu* m_imageMenu = nullptr;
    QMenu* m_rectMenu = nullptr;
    bool m_cancelled = false;
};

#endif
