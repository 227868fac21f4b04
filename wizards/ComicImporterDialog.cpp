/*
 * Steps through a list of image paths, showing one image at a time in a graphics scene whose scene
 * rectangle is that image, where the author adds page rectangles from a context menu and deletes
 * them from another. Before the index moves, saveCurrentImage reads the rectangles back from the
 * scene, sorts them in reading order and stores them under the image's path in m_imageRects.
 * updateUI then clears the scene and loadCurrentImage rebuilds it for the new index from that map.
 * Cancel empties the map, so only a finished walk leaves results.
 */
#include "wizards/ComicImporterDialog.h"

#include "foundation/Constants.h"
#include "foundation/ImageUtils.h"
#include "model/Comparator.h"
#include "wizards/ComicImportPageRectItem.h"

#include "ui_ComicImporterDialog.h"

#include <QAction>
#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMenu>

using Velbin::ComicImportPageRectItem;

// The button label also serves as state: next() compares the label with BUTTON_OK to recognise the
// last image, so updateUI must set exactly these strings.
const QString ComicImporterDialog::BUTTON_NEXT = ComicImporterDialog::tr("Next");
const QString ComicImporterDialog::BUTTON_OK = ComicImporterDialog::tr("OK");
// showContextMenu tells the chosen action by comparing its text with these, so the menus must be
// filled with the same strings.
const QString ComicImporterDialog::ACTION_NEW_PAGE = ComicImporterDialog::tr("New Page");
const QString ComicImporterDialog::ACTION_DELETE_PAGE = ComicImporterDialog::tr("Delete Page");

namespace {
// Side, in image pixels, of a page created from the menu; createNewPage shrinks it when the image
// is smaller.
const double NEW_PAGE_SIZE = 100;

// Reading order by an insertion sort: the comparison is no strict weak ordering, so a
// rectangle moves before another only when it comes first and the other does not.
void sortInReadingOrder(QList<QRectF>& rects)
{
    // Each element is shifted left only while it strictly precedes its neighbour, so rectangles
    // the comparison cannot order keep the order they came in from the scene.
    for (int i = 1; i < rects.size(); ++i) {
        const QRectF rect = rects.at(i);
        int j = i;
        while (j > 0 && Velbin::Comparator::compare(rect, rects.at(j - 1))
            && !Velbin::Comparator::compare(rects.at(j - 1), rect)) {
            rects[j] = rects.at(j - 1);
            --j;
        }
        rects[j] = rect;
    }
}
} // namespace

ComicImporterDialog::ComicImporterDialog(
    const QStringList& imagePaths, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_ui(new Ui::ComicImporterDialog)
    , m_imagePaths(imagePaths)
{
    m_ui->setupUi(this);
    setWindowTitle(Velbin::APP_LONG_NAME);
    loadData();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ComicImporterDialog::~ComicImporterDialog() = default;

void ComicImporterDialog::next()
{
    // Only an empty path list fails here, since the index starts at 0 and next never passes the
    // last image.
    if (!isIndexValid())
        return;
    // Saved before the index changes, because saveCurrentImage files the rectangles under the path
    // of m_currentIndex.
    saveCurrentImage();
    // On the last image the label reads OK: the rectangles just saved are final and the dialog
    // closes instead of advancing.
    if (m_ui->pbNextOK->text() == BUTTON_OK) {
        accept();
        return;
    }
    ++m_currentIndex;
    updateUI();
}

void ComicImporterDialog::previous()
{
    if (m_currentIndex < 1 || !isIndexValid())
        return;
    saveCurrentImage();
    --m_currentIndex;
    updateUI();
}

void ComicImporterDialog::reject()
{
    // Also drops the rectangles saved for earlier images, so imageRectsMap() is empty after a
    // cancel.
    m_imageRects.clear();
    m_cancelled = true;
    QDialog::reject();
}

void ComicImporterDialog::showContextMenu(const QPoint& point)
{
    QGraphicsItem* item = m_ui->gvImage->itemAt(point);
    if (!item)
        return;
    // The topmost item under the point decides the menu: a rectangle over the image gets the
    // delete menu, bare image the new-page menu.
    if (item->type() == QGraphicsPixmapItem::Type) {
        QAction* chosen = m_imageMenu->exec(QCursor::pos());
        if (chosen && chosen->text() == ACTION_NEW_PAGE)
            createNewPage(point);
        return;
    }
    if (item->type() != ComicImportPageRectItem::Type)
        return;
    auto* rect = static_cast<ComicImportPageRectItem*>(item);
    // The highlight marks the rectangle the blocking exec() acts on; after removeItem the scene no
    // longer owns it, so it is deleted here.
    rect->highlight(true);
    QAction* chosen = m_rectMenu->exec(QCursor::pos());
    if (chosen && chosen->text() == ACTION_DELETE_PAGE) {
        m_ui->gvImage->scene()->removeItem(rect);
        delete rect;
        return;
    }
    rect->highlight(false);
}

void ComicImporterDialog::createNewPage(const QPoint& point)
{
    const QPointF p = m_ui->gvImage->mapToScene(point);
    const QRectF image = m_ui->gvImage->scene()->sceneRect();
    double x = p.x();
    double y = p.y();
    double width = NEW_PAGE_SIZE;
    double height = NEW_PAGE_SIZE;
    // Example: on a 300×200 image a click at scene (250, 50) overflows on the right, so width
    // stays 100 and x becomes 200; y stays 50 as 50+100 fits. On an 80-pixel-wide image the width
    // shrinks to 80 and x is 0.
    if (p.x() + NEW_PAGE_SIZE > image.width()) {
        width = qMin(NEW_PAGE_SIZE, image.width());
        x = qMax(image.width() - width, 0.0);
    }
    if (p.y() + NEW_PAGE_SIZE > image.height()) {
        height = qMin(NEW_PAGE_SIZE, image.height());
        y = qMax(image.height() - height, 0.0);
    }
    // Local rectangle at (0, 0) with the position as top-left corner, the form saveCurrentImage
    // reads back.
    auto* rect = new ComicImportPageRectItem(0, 0, width, height);
    rect->setPos(x, y);
    m_ui->gvImage->scene()->addItem(rect);
}

void ComicImporterDialog::loadData()
{
    connect(m_ui->pbBack, &QPushButton::clicked, this, &ComicImporterDialog::previous);
    connect(m_ui->pbNextOK, &QPushButton::clicked, this, &ComicImporterDialog::next);
    connect(m_ui->pbCancel, &QPushButton::clicked, this, &ComicImporterDialog::reject);
    // Parented to the view, which therefore deletes the scene with itself.
    m_ui->gvImage->setScene(new QGraphicsScene(m_ui->gvImage));
    m_ui->gvImage->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->gvImage, &QWidget::customContextMenuRequested, this,
        &ComicImporterDialog::showContextMenu);
    m_imageMenu = new QMenu(m_ui->gvImage);
    m_imageMenu->addAction(ACTION_NEW_PAGE);
    m_rectMenu = new QMenu(m_ui->gvImage);
    m_rectMenu->addAction(ACTION_DELETE_PAGE);
    m_ui->gvImage->setMouseTracking(true);
    updateUI();
}

void ComicImporterDialog::updateUI()
{
    // clear() deletes every rectangle, so the current ones must already be saved; next() and
    // previous() do that before calling here.
    m_ui->gvImage->scene()->clear();
    loadCurrentImage();
    const bool back = m_currentIndex > 0;
    m_ui->pbBack->setEnabled(back);
    m_ui->pbBack->setVisible(back);
    // With a single path the first image already shows OK.
    m_ui->pbNextOK->setText(m_currentIndex >= m_imagePaths.size() - 1 ? BUTTON_OK : BUTTON_NEXT);
}

void ComicImporterDialog::loadCurrentImage()
{
    if (!isIndexValid())
        return;
    const QString path = m_imagePaths.at(m_currentIndex);
    const QImage image = Velbin::ImageUtils::getContentSpecificQImage(path);
    QGraphicsScene* scene = m_ui->gvImage->scene();
    scene->addPixmap(QPixmap::fromImage(image))->setPos(0, 0);
    // Also when an earlier image was larger: the rectangles stay inside this one.
    scene->setSceneRect(0, 0, image.width(), image.height());
    // value() gives an empty list for an image not saved yet, so it opens without rectangles.
    for (const QRectF& stored : m_imageRects.value(path)) {
        auto* rect = new ComicImportPageRectItem(0, 0, stored.width(), stored.height());
        rect->setPos(stored.x(), stored.y());
        scene->addItem(rect);
    }
}

void ComicImporterDialog::saveCurrentImage()
{
    QList<QRectF> rects;
    const QList<QGraphicsItem*> items = m_ui->gvImage->scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : items)
        if (item->type() == ComicImportPageRectItem::Type) {
            auto* rect = static_cast<ComicImportPageRectItem*>(item);
            rects << QRectF(
                rect->pos().x(), rect->pos().y(), rect->rect().width(), rect->rect().height());
        }
    sortInReadingOrder(rects);
    // insert replaces the earlier list for this path, so a revisited image keeps only its current
    // rectangles; a path listed twice shares one entry.
    m_imageRects.insert(m_imagePaths.at(m_currentIndex), rects);
}

bool ComicImporterDialog::isIndexValid() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_imagePaths.size();
}
