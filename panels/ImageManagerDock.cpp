#include "panels/ImageManagerDock.h"

#include "foundation/Constants.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQSettings.h"
#include "model/ImageElement.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QListWidget>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtMath>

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
    layout->setMenuBar(m_toolBar);
    layout->addWidget(m_list);
    setWidget(contents);
    connect(m_replaceAction, &QAction::triggered, this, &ImageManagerDock::handleImageReplace);
    retranslate();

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
    if (!QFileInfo(path).isFile()) {
        logger().warn(QStringLiteral("Attempting to add file that does not exist. Ignored."));
        return;
    }
    if (m_paths.contains(path)) {
        logger().warn(QStringLiteral("Attempting add same file again. Ignored."));
        return;
    }
    m_paths << path;
    const QImage image = Velbin::ImageUtils::getContentSpecificQImage(path);
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString());
    item->setSizeHint(QSize(THUMB_SIZE, THUMB_SIZE));
    m_list->addItem(item);
}

void ImageManagerDock::resetImageManager()
{
    m_list->clear();
    m_paths.clear();
}

void ImageManagerDock::reloadImageManager()
{
    m_list->clear();
    for (const QString& path : m_paths) {
        auto* item = new QListWidgetItem(QIcon(path), QString());
        item->setSizeHint(QSize(THUMB_SIZE, THUMB_SIZE));
        m_list->addItem(item);
    }
}

void ImageManagerDock::handleImageReplace()
{
    const int row = m_list->currentRow();
    if (m_list->selectedItems().size() != 1 || row < 0 || row >= m_paths.size()) {
        logger().warn(QStringLiteral("Incorrect selection"));
        return;
    }
    const QString oldPath = m_paths.at(row);
    logger().debug(QStringLiteral("Replacing file %1").arg(oldPath));

    const QString bookFolder = Velbin::Utils::WQNetworkAccessManager::bookFolder();
    if (bookFolder.isEmpty() || !PathUtils::isInsideFolder(bookFolder, oldPath)) {
        logger().warn(
            QStringLiteral("Image %1 lies outside the book folder; not replaced").arg(oldPath));
        emit imageReplaceFailed(tr("Only images inside the book folder can be replaced."));
        return;
    }

    const QString suffix = QFileInfo(oldPath).suffix();
    const QString newPath = QFileDialog::getOpenFileName(this, tr("Choose Image to Replace"),
        Velbin::Settings::WQSettings::getInstance()->getDefaultPath(
            Velbin::Settings::WQSettings::RESOURCES_DIR),
        tr("Images (*.%1)").arg(suffix));
    if (newPath.isEmpty())
        return;

    const QSize oldSize = Velbin::ImageUtils::getImageDimension(oldPath);
    const QSize newSize = Velbin::ImageUtils::getImageDimension(newPath);
    if (!newSize.isValid() || newSize.isEmpty()) {
        const QString reason = imageReadError(newPath);
        logger().warn(
            QStringLiteral("The chosen image %1 cannot be read: %2").arg(newPath, reason));
        QMessageBox::warning(this, Velbin::APP_LONG_NAME,
            tr("The image %1 cannot be read: %2. Choose another image file.")
                .arg(QFileInfo(newPath).fileName().toHtmlEscaped(), reason.toHtmlEscaped()));
        return;
    }
    const double oldRatio = oldSize.height() > 0 ? double(oldSize.width()) / oldSize.height() : 1.0;
    const double newRatio = double(newSize.width()) / newSize.height();

    if (!Velbin::ImageUtils::isImageResolutionAllowed(newSize.width(), newSize.height())) {
        QMessageBox::information(this, Velbin::APP_LONG_NAME,
            tr("This is a higher resolution image. Try replacing image with resolution lower "
               "than 1200 X 1920."),
            QMessageBox::Ok);
        return;
    }
    if (qAbs(oldRatio - newRatio) > 0.001) {
        const int answer = QMessageBox::question(this, Velbin::APP_LONG_NAME,
            tr("This image has different aspect ratio than that of the original image. It may "
               "cause problems. Do you still want to continue?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            return;
    }
    if (!replaceFile(oldPath, newPath))
        return;

    const QImage image = Velbin::ImageUtils::getContentSpecificQImage(oldPath);
    if (image.isNull())
        logger().error(QStringLiteral(
            "Image failed to load while creating the thumb version of replaced image"));
    else
        Velbin::ImageElement::createImageThumbVersion(image, oldPath);
    reloadImageManager();
    emit imageReplaced();
    QFile::remove(oldPath + QStringLiteral(".temp"));
}

QString ImageManagerDock::imageReadError(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (reader.read().isNull() && reader.error() != QImageReader::UnknownError)
        return reader.errorString();
    return tr("its width and height are unknown");
}

bool ImageManagerDock::replaceFile(const QString& oldPath, const QString& newPath)
{
    const QString backup = oldPath + QStringLiteral(".temp");
    QFile::remove(backup);
    if (!QFile::copy(oldPath, backup)) {
        logger().warn(QStringLiteral("Cannot backup the old image file. Image replace failed"));
        emit imageReplaceFailed(tr("Can not backup the current image file. Image replace failed."));
        return false;
    }
    if (!QFile::remove(oldPath)) {
        logger().warn(QStringLiteral("Cannot remove the old image file. Image replace failed."));
        emit imageReplaceFailed(tr("Can not remove the current image file. Image replace failed."));
        return false;
    }
    if (!QFile::copy(newPath, oldPath)) {
        logger().warn(
            QStringLiteral("Cannot copy selected file to new location. Image replace failed."));
        emit imageReplaceFailed(
            tr("Can not copy selected file to new location. Image replace failed."));
        restoreBackup(oldPath, backup);
        return false;
    }
    // The thumbnail goes only once the new image is in place: a failed copy keeps both.
    const QString thumb = QFileUtils::getThumbFileName(oldPath);
    // A thumbnail that was never made is no failure.
    if (QFileInfo::exists(thumb) && !QFile::remove(thumb)) {
        logger().warn(
            QStringLiteral("Cannot remove the old thumb image file. Image delete failed."));
        emit imageReplaceFailed(
            tr("Can not replace the current image thumb file. Image remove failed."));
    }
    return true;
}

void ImageManagerDock::restoreBackup(const QString& oldPath, const QString& backup)
{
    // A rename needs no room on the disk; a file left in the original's place goes first.
    QFile::remove(oldPath);
    if (QFile::rename(backup, oldPath))
        return;
    logger().error(QStringLiteral("The old image could not be restored from %1").arg(backup));
    emit imageReplaceFailed(tr("The current image could not be restored. It is kept as %1.")
                                .arg(QDir::toNativeSeparators(backup).toHtmlEscaped()));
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
    return 4;
}

void ImageManagerDock::clearWidget()
{
    resetImageManager();
}
