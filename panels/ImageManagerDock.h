#ifndef STORIOLA_PANELS_IMAGEMANAGERDOCK_H
#define STORIOLA_PANELS_IMAGEMANAGERDOCK_H

#include "designview/PluginWidget.h"
#include "model/FixedLayoutBook.h"

#include <QDockWidget>
#include <QPointer>
#include <QStringList>

class QAction;
class QIcon;
class QListWidget;
class QToolBar;

namespace Velbin {
class ImageReplacement;
}

// Lists the images that the page shown in the design view loads, as large thumbnails, and
// replaces one of them by another image file of the same type. Only images inside the open
// book's folder are ever replaced.
class ImageManagerDock : public QDockWidget, public PluginWidget
{
    Q_OBJECT

public:
    static const int THUMB_SIZE = 150;

    explicit ImageManagerDock(QWidget* parent = nullptr);

    void resetImageManager();
    // The book whose images are shown: only images inside its folder are replaced. Their
    // thumbnails are the book's, made on the picture worker.
    void setBook(Velbin::FixedLayoutBook* book);
    QStringList imagePaths() const { return m_paths; }
    QListWidget* listWidget() const { return m_list; }
    QAction* replaceAction() const { return m_replaceAction; }

    bool isPluginVisible() override;
    void setPluginVisible(bool visible) override;
    int getPluginID() override;
    void clearWidget() override;

public slots:
    void addImage(const QString& path);
    void handleImageReplace();

signals:
    void imageReplaced();
    void imageReplaceFailed(const QString& message);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The list's item for the image; its icon is the picture's thumbnail once it is made.
    void addItem(const QString& path);
    void thumbnailMade(const QString& path);
    QIcon thumbnailOf(const QString& path) const;
    // Why the picture is not shown, as its item's tool tip; empty when it is.
    QString notShownTip(const QString& path) const;
    void reloadImageManager();
    void retranslate();
    // Tells the author why the image cannot replace the original, or asks whether it should
    // when its shape differs; true when it goes ahead.
    bool confirmReplacement(Velbin::ImageReplacement* replacement, const QString& newPath);

    QListWidget* m_list;
    QToolBar* m_toolBar;
    QAction* m_replaceAction;
    QStringList m_paths;
    QPointer<Velbin::FixedLayoutBook> m_book;
};

#endif
