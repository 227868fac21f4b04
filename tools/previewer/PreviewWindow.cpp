#include "tools/previewer/PreviewWindow.h"

#include "tools/QuibReader.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const qint64 MAX_PICTURE_BYTES = 256 * 1024 * 1024;
const QString WINDOW_TITLE = QStringLiteral("Velbin Previewer");
} // namespace

PreviewWindow::PreviewWindow(QWidget* parent)
    : QWidget(parent)
    , m_current(-1)
    , m_picture(new QLabel(this))
    , m_pageNumber(new QLabel(this))
    , m_previous(new QPushButton(tr("Previous"), this))
    , m_next(new QPushButton(tr("Next"), this))
{
    setWindowTitle(WINDOW_TITLE);
    setFocusPolicy(Qt::StrongFocus);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setWordWrap(true);
    m_picture->setMinimumSize(200, 200);
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pageNumber->setAlignment(Qt::AlignCenter);
    m_previous->setObjectName(QStringLiteral("previousButton"));
    m_next->setObjectName(QStringLiteral("nextButton"));
    // The arrow keys turn pages: the buttons must not take them for moving the focus.
    m_previous->setFocusPolicy(Qt::NoFocus);
    m_next->setFocusPolicy(Qt::NoFocus);
    connect(m_previous, &QPushButton::clicked, this, &PreviewWindow::showPreviousPage);
    connect(m_next, &QPushButton::clicked, this, &PreviewWindow::showNextPage);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_previous);
    controls->addWidget(m_pageNumber, 1);
    controls->addWidget(m_next);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 1);
    layout->addLayout(controls);
    resize(600, 800);
    updateControls();
}

PreviewWindow::~PreviewWindow() = default;

bool PreviewWindow::openBook(const QString& path)
{
    m_pages.clear();
    m_current = -1;
    m_reader = std::make_unique<QuibReader>(path);
    if (!m_reader->open()) {
        showMessage(tr("This book cannot be shown. %1").arg(m_reader->errorString()));
        m_reader.reset();
        return false;
    }
    const QString title = m_reader->manifest().value(QStringLiteral("title")).toString();
    setWindowTitle(title.isEmpty() ? WINDOW_TITLE : title + QStringLiteral(" - ") + WINDOW_TITLE);
    m_pages = m_reader->pageImages();
    if (m_pages.isEmpty()) {
        showMessage(tr("This book has no pages."));
        return true;
    }
    showPage(0);
    return true;
}

void PreviewWindow::showMessage(const QString& text)
{
    m_image = QImage();
    m_picture->setPixmap(QPixmap());
    m_picture->setText(text);
    updateControls();
}

QString PreviewWindow::message() const
{
    return m_picture->text();
}

QString PreviewWindow::pageNumberText() const
{
    return m_pageNumber->text();
}

void PreviewWindow::showNextPage()
{
    if (m_current + 1 < pageCount())
        showPage(m_current + 1);
}

void PreviewWindow::showPreviousPage()
{
    if (m_current > 0)
        showPage(m_current - 1);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        showNextPage();
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
    case Qt::Key_Backspace:
        showPreviousPage();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updatePicture();
}

void PreviewWindow::showPage(int index)
{
    m_current = index;
    m_image = loadPicture(m_pages.at(index));
    m_picture->clear();
    if (m_image.isNull())
        m_picture->setText(m_pages.at(index).isEmpty() ? tr("This page has no picture.")
                                                       : tr("This page's picture is unreadable."));
    updatePicture();
    updateControls();
}

// The pictures of a page side by side (two for a spread), on white.
QImage PreviewWindow::loadPicture(const QStringList& entries)
{
    QList<QImage> images;
    int width = 0;
    int height = 0;
    for (const QString& entry : entries) {
        const QImage image = loadImage(entry);
        if (image.isNull())
            continue;
        images << image;
        width += image.width();
        height = qMax(height, image.height());
    }
    if (images.size() == 1)
        return images.first();
    if (images.isEmpty() || qint64(width) * height > MAX_PICTURE_PIXELS)
        return QImage();
    QImage spread(width, height, QImage::Format_RGB32);
    spread.fill(Qt::white);
    QPainter painter(&spread);
    int x = 0;
    for (const QImage& image : images) {
        painter.drawImage(x, (height - image.height()) / 2, image);
        x += image.width();
    }
    return spread;
}

QImage PreviewWindow::loadImage(const QString& entry)
{
    QByteArray bytes = m_reader->readEntry(entry, MAX_PICTURE_BYTES);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MAX_PICTURE_PIXELS)
        return QImage();
    return reader.read();
}

void PreviewWindow::updatePicture()
{
    if (m_image.isNull())
        return;
    m_picture->setPixmap(QPixmap::fromImage(
        m_image.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PreviewWindow::updateControls()
{
    const bool hasPage = m_current >= 0;
    m_pageNumber->setText(
        hasPage ? tr("Page %1 of %2").arg(m_current + 1).arg(pageCount()) : QString());
    m_previous->setEnabled(hasPage && m_current > 0);
    m_next->setEnabled(hasPage && m_current + 1 < pageCount());
}
