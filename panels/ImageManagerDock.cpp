/*
 * Keeps the image paths in m_paths, row for row with the list widget's items, and shows each one
 * with the book's thumbnail as its icon. A thumbnail that is not ready yet arrives later through
 * pictureThumbnailMade, and thumbnailMade matches it back to its rows by path. A replacement works
 * through an ImageReplacement local to the call. The image must lie inside the book folder, the
 * author picks a file with the same suffix, and confirmReplacement checks it. On success the list
 * is rebuilt and imageReplaced is emitted.
 */
#include "panels/ImageManagerDock.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "foundation/WQSettings.h"
#include "layout/Layout.h"
#include "layout/PageThumbnails.h"
#include "mainwindow/DialogUtils.h"
#include "model/ImageReplacement.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QToolBar>
#include <QVBoxLayout>

WQ_DECLARE_LOGGER("ImageManagerDock")

ImageManagerDock::ImageManagerDock(QWidget* parent)
    : QDockWidget(parent)
    , m_list(new QListWidget)
    , m_toolBar(new QToolBar)
    , m_replaceAction(new QAction(this))
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
        | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::RightDockWidgetArea | Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    setObjectName(QStringLiteral("ImageManager"));
    m_list->setIconSize(QSize(THUMB_SIZE, THUMB_SIZE));

    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBar->addAction(m_replaceAction);
    // The tool bar is the layout's menu bar, so it sits above the list instead of sharing the
    // list's space.
    layout->setMenuBar(m_toolBar);
    layout->addWidget(m_list);
    setWidget(contents);
    connect(m_replaceAction, &QAction::triggered, this, &ImageManagerDock::handleImageReplace);
    retranslate();

    // Starts hidden as a dock plugin; visibility afterwards goes through setPluginVisible.
    m_pluginType = PLUGIN_DOCK;
    m_pluginVisible = false;
    hide();
}

void ImageManagerDock::retranslate()
{
    setWindowTitle(tr("Image Manager"));
    m_list->setToolTip(QCoreApplication::translate(
        "ImageManager", "Select an image and click on Replace button to replace the image    "));
    m_replaceAction->setText(QCoreApplication::translate("ImageManager", "Replace Image"));
}

void ImageManagerDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}

void ImageManagerDock::addImage(const QString& path)
{
    logger().debug(QStringLiteral("Adding image %1").arg(path));
    // Paths are compared as text, so two spellings of one file would both be listed.
    if (!QFileInfo(path).isFile()) {
        logger().warn(QStringLiteral("Attempting to add file that does not exist. Ignored."));
        return;
    }
    if (m_paths.contains(path)) {
        logger().warn(QStringLiteral("Attempting add same file again. Ignored."));
        return;
    }
    // m_paths and the list rows grow together. handleImageReplace and thumbnailMade rely on this
    // to map a row to its path.
    m_paths << path;
    addItem(path);
}

void ImageManagerDock::setBook(Velbin::FixedLayoutBook* book)
{
    if (m_book == book)
        return;
    // Cuts every link from the old book's thumbnails to this dock, so that book's late thumbnails
    // cannot update these rows.
    if (m_book)
        disconnect(&m_book->pageThumbnails(), nullptr, this, nullptr);
    m_book = book;
    if (book) {
        connect(&book->pageThumbnails(), &Velbin::PageThumbnails::pictureThumbnailMade, this,
            &ImageManagerDock::thumbnailMade);
    }
}

void ImageManagerDock::addItem(const QString& path)
{
    // The icon may still be empty here; thumbnailMade sets it when the picture worker has made it.
    auto* item = new QListWidgetItem(thumbnailOf(path), QString());
    item->setSizeHint(QSize(THUMB_SIZE, THUMB_SIZE));
    item->setToolTip(notShownTip(path));
    m_list->addItem(item);
}

// A picture the program does not read is listed with the mark for "not shown" (its thumbnail)
// and why.
QString ImageManagerDock::notShownTip(const QString& path) const
{
    // Without a book there is no refusal, so the tip stays empty.
    const Refusal refused = m_book ? m_book->pageThumbnails().pictureNotShown(path) : Refusal();
    if (refused.isNull())
        return QString();
    // The path is shown relative to the book folder. For example, folder /b and image /b/img/a.png
    // give img/a.png.
    return Velbin::Layout::pictureNotShownText(
        QDir(m_book->getBookFolder()).relativeFilePath(path), refused.text());
}

// Read as every picture of a book is, on the picture worker (never by the icon's own loaders,
// which would draw an SVG drawing and whatever it names); no icon until it is made.
QIcon ImageManagerDock::thumbnailOf(const QString& path) const
{
    const QPixmap thumbnail = m_book
        ? m_book->pageThumbnails().pictureThumbnail(path, QSize(THUMB_SIZE, THUMB_SIZE))
        : QPixmap();
    return thumbnail.isNull() ? QIcon() : QIcon(thumbnail);
}

void ImageManagerDock::thumbnailMade(const QString& path)
{
    // Bounded by both counts in case they differ. Every row holding the path is updated, not only
    // the first.
    for (int row = 0; row < m_paths.size() && row < m_list->count(); ++row) {
        if (m_paths.at(row) == path) {
            m_list->item(row)->setIcon(thumbnailOf(path));
            m_list->item(row)->setToolTip(notShownTip(path));
        }
    }
}

void ImageManagerDock::resetImageManager()
{
    m_list->clear();
    m_paths.clear();
}

void ImageManagerDock::reloadImageManager()
{
    // Rebuilds every row from m_paths, so each row's icon and tip are fetched again after a
    // replacement.
    m_list->clear();
    for (const QString& path : m_paths)
        addItem(path);
}

void ImageManagerDock::handleImageReplace()
{
    const int row = m_list->currentRow();
    // Goes on only with exactly one selected row that has a path; any other selection is logged
    // and ignored.
    if (m_list->selectedItems().size() != 1 || row < 0 || row >= m_paths.size()) {
        logger().warn(QStringLiteral("Incorrect selection"));
        return;
    }
    const QString oldPath = m_paths.at(row);
    logger().debug(QStringLiteral("Replacing file %1").arg(oldPath));

    Velbin::ImageReplacement replacement(m_book ? m_book->getBookFolder() : QString(), oldPath);
    // While this call runs, the replacement's failed signal is passed on as this dock's
    // imageReplaceFailed.
    connect(&replacement, &Velbin::ImageReplacement::failed, this,
        &ImageManagerDock::imageReplaceFailed);
    if (!replacement.isInsideBook()) {
        logger().warn(
            QStringLiteral("Image %1 lies outside the book folder; not replaced").arg(oldPath));
        emit imageReplaceFailed(tr("Only images inside the book folder can be replaced."));
        return;
    }

    // The file dialog offers only the old file's suffix. For example, an old cover.png gives the
    // filter "Images (*.png)".
    const QString suffix = QFileInfo(oldPath).suffix();
    const QString newPath = QFileDialog::getOpenFileName(this, tr("Choose Image to Replace"),
        Velbin::Settings::WQSettings::getInstance()->getDefaultPath(
            Velbin::Settings::WQSettings::RESOURCES_DIR),
        tr("Images (*.%1)").arg(suffix));
    // Cancelling the dialog gives an empty path, and nothing changes.
    if (newPath.isEmpty())
        return;
    // The list is rebuilt and imageReplaced emitted only after the author confirms and replace
    // succeeds. Any refused or failed step returns first.
    if (!confirmReplacement(&replacement, newPath) || !replacement.replace(newPath))
        return;
    reloadImageManager();
    emit imageReplaced();
}

bool ImageManagerDock::confirmReplacement(
    Velbin::ImageReplacement* replacement, const QString& newPath)
{
    // UNREADABLE and TOO_LARGE refuse outright. OTHER_ASPECT asks the author, with Cancel as the
    // default button. Any other result goes ahead.
    switch (replacement->check(newPath)) {
    case Velbin::ImageReplacement::UNREADABLE: {
        const QString reason = replacement->readError();
        logger().warn(
            QStringLiteral("The chosen image %1 cannot be read: %2").arg(newPath, reason));
        DialogUtils::plainMessage(this, QMessageBox::Warning, Velbin::APP_LONG_NAME,
            tr("The image %1 cannot be read: %2. Choose another image file.")
                .arg(QFileInfo(newPath).fileName(), reason));
        return false;
    }
    case Velbin::ImageReplacement::TOO_LARGE:
        QMessageBox::information(this, Velbin::APP_LONG_NAME,
            tr("This is a higher resolution image. Try replacing image with resolution lower "
               "than 1200 X 1920."),
            QMessageBox::Ok);
        return false;
    case Velbin::ImageReplacement::OTHER_ASPECT:
        return QMessageBox::question(this, Velbin::APP_LONG_NAME,
                   tr("This image has different aspect ratio than that of the original image. "
                      "It may cause problems. Do you still want to continue?"),
                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
            == QMessageBox::Ok;
    default:
        return true;
    }
}

bool ImageManagerDock::isPluginVisible()
{
    return isVisible();
}

void ImageManagerDock::setPluginVisible(bool visible)
{
    setVisible(visible);
}

int ImageManagerDock::getPluginID()
{
    // Fixed plugin identifier of this dock.
    return 4;
}

void ImageManagerDock::clearWidget()
{
    // Forgets the stored paths as well as the rows.
    resetImageManager();
}
