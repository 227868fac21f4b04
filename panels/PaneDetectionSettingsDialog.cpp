/*
 * A dialog for the pane-detection margins and background grey, with a preview that shades the
 * margins over a scaled copy of the page image. The book constructor reads the book's stored
 * parameters and loads the page chosen in the page spin box, reloading it when the number changes.
 * The other constructor works on a given image and parameters, with the page controls disabled.
 * Margins are in pixels of the full image and are scaled to the preview label for drawing. accept
 * copies the controls back into the parameters and, with a book, stores them in it.
 */
#include "panels/PaneDetectionSettingsDialog.h"

#include "foundation/Constants.h"
#include "foundation/ImageUtils.h"
#include "model/ComicBook.h"
#include "model/Page.h"
#include "ui_PaneDetectionSettingsDialog.h"

#include <QPainter>

PaneDetectionSettingsDialog::PaneDetectionSettingsDialog(Velbin::ComicBook* book, QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::PaneDetectionSettingsDialog)
    , m_fullSize(-1, -1)
    , m_book(book)
{
    m_ui->setupUi(this);
    setWindowTitle(Velbin::APP_LONG_NAME);
    if (m_book)
        m_params = m_book->getPaneDetectionParams();
    // Hidden boxes keep the values setUpControls gives them, so accept writes the stored flags
    // back unchanged.
    m_ui->chkOVerrideBookSetting->hide();
    m_ui->chkOVerrideBookSetting->setEnabled(false);
    m_ui->chkOverlappingRects->hide();
    // setUpImage must run first, because setUpControls takes the margin maxima from m_fullSize,
    // and updatePreview needs the spin boxes set.
    setUpImage();
    setUpControls();
    updatePreview();
}

PaneDetectionSettingsDialog::PaneDetectionSettingsDialog(
    Velbin::Comic::PaneDetectionParams params, QImage& image, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , m_ui(new Ui::PaneDetectionSettingsDialog)
    , m_params(params)
    , m_fullSize(-1, -1)
    , m_image(image)
{
    m_ui->setupUi(this);
    setWindowTitle(Velbin::APP_LONG_NAME);
    m_ui->chkOverlappingRects->hide();
    setUpImage();
    setUpControls();
    updatePreview();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

PaneDetectionSettingsDialog::~PaneDetectionSettingsDialog()
{
    delete m_ui;
}

Velbin::Comic::PaneDetectionParams PaneDetectionSettingsDialog::getDetectionParams() const
{
    return m_params;
}

QPixmap PaneDetectionSettingsDialog::previewPixmap() const
{
    // Returns a copy of the label's pixmap, which is null until a preview has been drawn.
    return m_ui->lblComicImage->pixmap(Qt::ReturnByValue);
}

void PaneDetectionSettingsDialog::setUpImage()
{
    // m_pageIndex records which page is loaded, so updatePreview can tell when the spin box has
    // moved on. A missing page leaves a null image.
    if (m_book && m_book->getPageCount() > 0) {
        m_pageIndex = m_ui->spnPageNum->value();
        Velbin::Page* page = m_book->getPage(unsigned(m_pageIndex));
        m_image
            = page ? Velbin::ImageUtils::getContentSpecificQImage(page->getImagePath()) : QImage();
    }
    // The full size is kept before scaling because the margins are in full-image pixels; a null
    // image gives 0 x 0.
    m_fullSize = m_image.isNull() ? QSize(0, 0) : m_image.size();
    // Scaled to the label's exact size with the aspect ignored, so each axis maps linearly between
    // preview and image pixels.
    if (!m_image.isNull())
        m_image = m_image.scaled(
            m_ui->lblComicImage->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void PaneDetectionSettingsDialog::setUpControls()
{
    // Half the image each way; a stored margin beyond that (set for a larger page, or with an
    // image that cannot be read now) is shown and kept as it is.
    const int halfWidth = m_fullSize.width() / 2;
    const int halfHeight = m_fullSize.height() / 2;
    // For example, a 1000 x 1600 image allows margins up to 500 and 800. A stored left margin of
    // 600 raises the left maximum to 600.
    m_ui->spnLeftMargin->setMaximum(qMax(halfWidth, m_params.leftMargin));
    m_ui->spnRightMargin->setMaximum(qMax(halfWidth, m_params.rightMargin));
    m_ui->spnTopMargin->setMaximum(qMax(halfHeight, m_params.topMargin));
    m_ui->spnBottomMargin->setMaximum(qMax(halfHeight, m_params.bottomMargin));

    m_ui->spnLeftMargin->setValue(m_params.leftMargin);
    m_ui->spnRightMargin->setValue(m_params.rightMargin);
    m_ui->spnTopMargin->setValue(m_params.topMargin);
    m_ui->spnBottomMargin->setValue(m_params.bottomMargin);
    m_ui->chkOverlappingRects->setChecked(m_params.mergeOverlapping);
    m_ui->chkOVerrideBookSetting->setChecked(m_params.overrideBookSetting);

    const bool bookLevel = m_book != nullptr;
    m_ui->lblPageNum->setEnabled(bookLevel);
    m_ui->spnPageNum->setEnabled(bookLevel);
    // Pages are numbered from 0 here; a book without pages keeps a maximum of 0.
    if (bookLevel)
        m_ui->spnPageNum->setMaximum(qMax(0, m_book->getPageCount() - 1));

    connect(m_ui->hsliderBgColor, &QSlider::valueChanged, this,
        &PaneDetectionSettingsDialog::updateBgColorLabel);
    for (QSpinBox* margin :
        { m_ui->spnLeftMargin, m_ui->spnRightMargin, m_ui->spnTopMargin, m_ui->spnBottomMargin })
        connect(
            margin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { updatePreview(); });
    connect(m_ui->spnPageNum, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &PaneDetectionSettingsDialog::updatePreview);

    // Only the red component sets the slider, since the colour is saved as a grey with equal
    // components.
    m_ui->hsliderBgColor->setValue(m_params.backgroundColor.red());
    // Called directly because setValue emits nothing when the value does not change.
    updateBgColorLabel(m_ui->hsliderBgColor->value());
}

void PaneDetectionSettingsDialog::updateBgColorLabel(int val)
{
    QLabel* swatch = m_ui->lblBgColorSelected;
    // Auto-fill makes the label paint its Window brush. The brush is set for every colour group,
    // so the swatch looks the same when inactive or disabled.
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    const QColor grey(val, val, val);
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setBrush(group, QPalette::Window, QBrush(grey, Qt::SolidPattern));
    swatch->setPalette(palette);
}

void PaneDetectionSettingsDialog::updatePreview(int)
{
    // A new page number reloads and rescales the image before drawing.
    if (m_book && m_ui->spnPageNum->value() != m_pageIndex)
        setUpImage();
    if (m_image.isNull())
        return;
    QImage canvas = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int previewWidth = m_ui->lblComicImage->width();
    const int previewHeight = m_ui->lblComicImage->height();
    // At least 1, so a 0 x 0 size cannot divide by zero.
    const int fullWidth = qMax(1, m_fullSize.width());
    const int fullHeight = qMax(1, m_fullSize.height());
    // For example, a left margin of 100 on a 1000-pixel-wide page shown in a 400-pixel label
    // shades 100*400/1000 = 40 preview pixels; integer division rounds down.
    const int left = m_ui->spnLeftMargin->value() * previewWidth / fullWidth;
    const int right = m_ui->spnRightMargin->value() * previewWidth / fullWidth;
    const int top = m_ui->spnTopMargin->value() * previewHeight / fullHeight;
    const int bottom = m_ui->spnBottomMargin->value() * previewHeight / fullHeight;
    {
        // The painter is scoped so it finishes before the canvas becomes a pixmap.
        QPainter painter(&canvas);
        const QBrush shade(Qt::black, Qt::Dense4Pattern);
        // Each margin is a band along its edge in a dense black pattern, so the page stays visible
        // beneath it. A margin of 0 gives an empty rectangle.
        painter.fillRect(0, 0, left, canvas.height(), shade);
        painter.fillRect(canvas.width() - right, 0, right, canvas.height(), shade);
        painter.fillRect(0, 0, canvas.width(), top, shade);
        painter.fillRect(0, canvas.height() - bottom, canvas.width(), bottom, shade);
    }
    m_ui->lblComicImage->setPixmap(QPixmap::fromImage(canvas));
}

void PaneDetectionSettingsDialog::accept()
{
    m_params.leftMargin = m_ui->spnLeftMargin->value();
    m_params.rightMargin = m_ui->spnRightMargin->value();
    m_params.topMargin = m_ui->spnTopMargin->value();
    m_params.bottomMargin = m_ui->spnBottomMargin->value();
    m_params.mergeOverlapping = m_ui->chkOverlappingRects->isChecked();
    m_params.overrideBookSetting = m_ui->chkOVerrideBookSetting->isChecked();
    const int grey = m_ui->hsliderBgColor->value();
    // Stored as an opaque grey with the slider value in all three components.
    m_params.backgroundColor = QColor(grey, grey, grey, 255);
    // Without a book, the caller reads the result through getDetectionParams.
    if (m_book)
        m_book->setPaneDetectionParams(m_params);
    QDialog::accept();
}
