/*
 * Picks a children's book's cover either from an image file or from a PDF in a wizard page.
 * Choosing a file runs updateThumbnail, which refuses special files, hands PDFs to handlePDF and
 * otherwise decodes a scaled thumbnail; any failure puts the previous path back. handlePDF renders
 * the PDF in a conversion thread behind a busy dialog: for a new book the rendered pages go out
 * through imagesImported, and for an existing book only the first page is rendered and copied into
 * a temporary folder that the destructor removes. validatePage and isComplete share one check, a
 * readable cover in image mode, and setIsBookCreated turns the page into the settings form that
 * only replaces the cover.
 */
#include "wizards/ChooseCoverPage.h"

#include "foundation/Constants.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQSettings.h"
#include "mainwindow/BusyRunner.h"
#include "mainwindow/ConfirmationDialog.h"
#include "mainwindow/DialogUtils.h"
#include "model/ImageElement.h"
#include "package/PDFImageConversionThread.h"
#include "package/PDFImporter.h"
#include "services/ScopedTimer.h"
#include "services/TimerMetric.h"
#include "wizards/HelpDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

WQ_DECLARE_LOGGER("ChooseCoverPage")

using Velbin::Settings::WQSettings;

// The box the cover thumbnail is scaled into and the fixed size of its label.
const QSize ChooseCoverPage::s_coverThumbsize(120, 120);

namespace {
// Placeholder frame of the empty thumbnail, cleared once a picture is shown.
const char* const THUMBNAIL_STYLE = "background-color:#FFF; border: 1px solid #000;";
}

ChooseCoverPage::ChooseCoverPage(QWidget* parent)
    : QWizardPage(parent)
    , m_description(new QLabel(this))
    , m_pdfOption(new QRadioButton(this))
    , m_imageOption(new QRadioButton(this))
    , m_thumbnail(new QLabel(this))
    , m_fileName(new QLabel(this))
    , m_chooseButton(new QPushButton(this))
    , m_success(new QLabel(this))
{
    setTitle(tr("Create a New Kids' Book"));
    setSubTitle(tr("Add Your Cover and Pages"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(600, 540);

    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(group);
    auto* header = new QHBoxLayout;
    m_description->setText(
        tr("It's time to add your cover and pages. Select one of the following options:"));
    m_description->setFixedWidth(500);
    m_description->setWordWrap(true);
    header->addWidget(m_description);
    header->addStretch();
    QPushButton* help = HelpDialog::createHelpButton(group);
    header->addWidget(help);
    groupLayout->addLayout(header);

    m_pdfOption->setText(tr("Import your entire book, including the cover, from a PDF.") + "\n"
        + tr("The first page of the PDF will be your book cover."));
    m_imageOption->setText(tr("Import your cover from a separate image file.") + "\n"
        + tr(" Once this is done, you can start adding pages."));
    // Image mode is checked first so the PDF option checked at the end of the constructor is a
    // real toggle.
    m_imageOption->setChecked(true);
    groupLayout->addWidget(m_pdfOption);
    groupLayout->addWidget(m_imageOption);

    m_thumbnail->setFixedSize(s_coverThumbsize);
    m_thumbnail->setAlignment(Qt::AlignCenter);
    m_thumbnail->setStyleSheet(QString::fromLatin1(THUMBNAIL_STYLE));
    m_fileName->setAlignment(Qt::AlignCenter);
    // It names the picked file as it is.
    m_fileName->setTextFormat(Qt::PlainText);
    groupLayout->addWidget(m_thumbnail, 0, Qt::AlignHCenter);
    groupLayout->addWidget(m_fileName, 0, Qt::AlignHCenter);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_chooseButton);
    buttonRow->addStretch();
    groupLayout->addLayout(buttonRow);
    layout->addWidget(group);

    // Rich text so the check mark image and the bold tip are rendered.
    m_success->setTextFormat(Qt::RichText);
    m_success->setWordWrap(true);
    m_success->setText(
        tr("<table cellspacing=2><tr><td><img src = ':/icon/icons/checkmark icon v3.png' "
           "width=12 height=12></td><td><div>You can now start adding pages to your book. "
           "Pages can come from image files or from a PDF file. <br/><br/><b>TIP</b>: If you "
           "select multiple images, they will be added in alphabetical order by filename. For "
           "best results, number your images sequentially (image 01, image 02, "
           "etc.).</div></td></tr></table>"));
    layout->addWidget(m_success);
    layout->addStretch();

    connect(
        m_imageOption, &QRadioButton::toggled, this, &ChooseCoverPage::handleImageOptionSelected);
    connect(m_pdfOption, &QRadioButton::toggled, this, &ChooseCoverPage::handlePdfOptionSelected);
    connect(m_chooseButton, &QPushButton::clicked, this, &ChooseCoverPage::showImageFolderSelector);
    connect(help, &QPushButton::clicked, this, &ChooseCoverPage::showCoverImageHelp);
    // Checked only after the connections, so the switch away from the image option reaches the
    // handlers connected above.
    m_pdfOption->setChecked(true);
}

ChooseCoverPage::~ChooseCoverPage()
{
    // Each folder holds a PDF cover page copied by handlePDF for an existing book.
    for (const QString& folder : qAsConst(m_tempFolders))
        QFileUtils::removeDir(folder);
}

QString ChooseCoverPage::getCoverImagePath() const
{
    return m_coverPath;
}

// updateThumbnail can refuse the path and put back m_previousPath, which this setter leaves as it
// was.
void ChooseCoverPage::setCoverImagePath(const QString& path)
{
    m_coverPath = path;
    updateThumbnail();
    emit completeChanged();
}

// Hides the option choice and the success note; an existing book starts in image mode, a new one
// in PDF mode.
void ChooseCoverPage::setIsBookCreated(bool created)
{
    m_bookCreated = created;
    m_description->setHidden(created);
    m_pdfOption->setHidden(created);
    m_imageOption->setHidden(created);
    m_success->setHidden(created);
    m_pdfMode = !created;
}

// The success note appears only after validatePage has found a usable cover.
void ChooseCoverPage::initializePage()
{
    m_success->hide();
}

// PDF mode never passes, even with a readable cover; for a new book a passing check also shows the
// success note, so this call changes the page as well as answering.
bool ChooseCoverPage::validatePage()
{
    if (isValidCover() && !m_pdfMode) {
        if (!m_bookCreated)
            m_success->show();
        return true;
    }
    m_success->hide();
    return false;
}

bool ChooseCoverPage::isValidCover() const
{
    // A missing, empty or special path is refused before any file is opened.
    if (m_coverPath.isEmpty() || !QFileInfo::exists(m_coverPath)
        || PathUtils::isSpecialFile(m_coverPath))
        return false;
    // The picture whose thumbnail is shown was read whole for it (a PDF's page is 25 MB):
    // the wizard asks whether the page is complete at every change.
    if (m_coverPath == m_readablePath
        && QFileInfo(m_coverPath).lastModified() == m_readableModified)
        return true;
    // Otherwise the whole picture is decoded; a null image means it is not a usable cover.
    return !Velbin::ImageUtils::getContentSpecificQImage(m_coverPath).isNull();
}

void ChooseCoverPage::handleImageOptionSelected()
{
    m_pdfMode = false;
    // isNull is true only while no path was ever set; an empty path left by a refused choice still
    // reads as a replacement.
    m_chooseButton->setText(m_coverPath.isNull() ? tr("Choose Your Cover Image...")
                                                 : tr("Replace Your Cover Image..."));
    m_thumbnail->show();
    m_fileName->show();
    // The success note is only for a new book that already has a usable cover.
    m_success->setVisible(isValidCover() && !m_bookCreated);
    emit completeChanged();
}

void ChooseCoverPage::handlePdfOptionSelected()
{
    m_pdfMode = true;
    m_chooseButton->setText(tr("Create Book from PDF..."));
    m_thumbnail->hide();
    m_fileName->hide();
    m_success->hide();
    emit completeChanged();
}

// Opens the file picker in the remembered resources folder; a cancelled picker returns an empty
// name and leaves the cover as it was, but completeChanged is still emitted.
void ChooseCoverPage::showImageFolderSelector()
{
    WQSettings* settings = WQSettings::getInstance();
    const QString start
        = DialogUtils::startFolder(settings->getDefaultPath(WQSettings::RESOURCES_DIR));
    QString caption;
    QString filter;
    if (m_pdfMode) {
        caption = tr("Create Book from PDF...");
        filter = Velbin::ImageUtils::getPDFFilter();
    } else {
        caption = tr("Choose Your Cover image...");
        // An existing book gets the children's book cover filter, a new one any single supported
        // image format.
        filter = m_bookCreated ? Velbin::ImageUtils::getCoverImageFilterForKidsBook()
                               : Velbin::ImageUtils::getSupportedSingleImageFormatFilter();
    }
    const QString chosen = QFileDialog::getOpenFileName(this, caption, start, filter);
    if (!chosen.isEmpty()) {
        // Error and cancel flags are cleared so only this choice's outcome is seen by
        // updateThumbnail.
        m_error = false;
        m_cancelled = false;
        // The current cover is kept so updateThumbnail can roll back to it.
        m_previousPath = m_coverPath;
        m_coverPath = chosen;
        updateThumbnail();
        // The chosen file's folder is remembered as the next start folder even when the file was
        // refused.
        settings->setDefaultPath(WQSettings::RESOURCES_DIR, QFileInfo(chosen).absolutePath());
    }
    emit completeChanged();
}

void ChooseCoverPage::updateThumbnail()
{
    // Nothing to show without a path; the thumbnail keeps what it had.
    if (m_coverPath.isEmpty())
        return;
    // Neither read nor handed to the PDF converter: opening a named pipe waits for a writer
    // for ever.
    if (PathUtils::isSpecialFile(m_coverPath)) {
        logger().warn(QStringLiteral("%1 is not a regular file; it is not read").arg(m_coverPath));
        m_error = true;
        showWarningMessage(tr("Could not open %1: it is not a regular file.")
                               .arg(QDir::toNativeSeparators(m_coverPath)));
        // The refused path is replaced by the previous one and the wizard is told to re-check.
        m_coverPath = m_previousPath;
        emit completeChanged();
        return;
    }
    const QString fileName = QFileInfo(m_coverPath).fileName();
    // A PDF is recognised by its suffix, in any letter case; for an existing book handlePDF sets
    // the cover to the extracted first page through setCoverImagePath before the decode below.
    if (QFileInfo(m_coverPath).suffix().compare(Velbin::PDF_EXTENSION, Qt::CaseInsensitive) == 0) {
        handlePDF();
        // A failed or cancelled import restores the previous path and leaves the thumbnail as it
        // was.
        if (m_error || m_cancelled) {
            m_coverPath = m_previousPath;
            return;
        }
    }
    const QImage image
        = Velbin::ImageUtils::getContentSpecificScaledQImage(m_coverPath, s_coverThumbsize);
    // A null thumbnail marks an error and restores the previous cover.
    if (image.isNull()) {
        m_error = true;
        // A file that is no picture the program reads is told with its reason; one in a
        // format it reads that does not decode may be damaged.
        const QString refusal = PictureReader::check(m_coverPath);
        // An empty refusal means the format is one the program reads, so the file itself is
        // reported as possibly corrupt.
        showWarningMessage(refusal.isEmpty()
                ? tr("Could not read image - selected image file might be corrupt. "
                     "Cover image is not updated. ")
                : tr("Image %1 was not taken as the cover: %2")
                      .arg(QDir::toNativeSeparators(m_coverPath), refusal));
        m_coverPath = m_previousPath;
        emit completeChanged();
        return;
    }
    // Records the picture and its modification time so isValidCover can skip decoding it again
    // until the file changes.
    m_readablePath = m_coverPath;
    m_readableModified = QFileInfo(m_coverPath).lastModified();
    m_thumbnail->setPixmap(QPixmap::fromImage(image));
    // Drops the placeholder frame once a real picture fills the label.
    m_thumbnail->setStyleSheet(QString());
    m_thumbnail->show();
    m_fileName->setText(tr("Cover: %1").arg(fileName));
    m_fileName->show();
    m_chooseButton->setText(tr("Replace Cover Image..."));
}

void ChooseCoverPage::handlePDF()
{
    // Only an import that brings pages or a cover is timed.
    Velbin::Metrics::ScopedTimer timer(&Velbin::Metrics::TimerMetric::IMPORT_PDF);
    logger().info(QStringLiteral("Extracting images"));

    const QString pdfPath = m_coverPath;
    auto progress = BusyRunner::dialog(
        tr("Importing Images from %1 <br/> Please wait, this may take a while...")
            .arg(pdfPath.toHtmlEscaped()),
        this);
    // The unique_ptr keeps the converter alive until after BusyRunner::run returns, so the raw
    // pointer captured by the cancel callback stays valid.
    std::unique_ptr<Velbin::PDF::PDFImageConversionThread> thread(
        new Velbin::PDF::PDFImageConversionThread(pdfPath));
    if (m_bookCreated) {
        // An existing book only replaces its cover, so only the first page is rendered.
        thread->setPagesToConvert(1);
    } else {
        // The pages after the cover become the new children's book's pages: each is made into
        // its page picture as soon as it is rendered.
        thread->getImporter()->preparePages(
            Velbin::ImageElement::getMaxImageAllowableSize(Velbin::KIDS_BOOK, false),
            Velbin::KIDS_BOOK, 1);
    }
    Velbin::PDF::PDFImageConversionThread* converter = thread.get();
    // Runs the conversion behind the busy dialog; the callback stops the conversion when the user
    // cancels, and the result says whether that happened.
    const bool cancelled = BusyRunner::run(converter, progress.get(), [converter] {
        logger().info(QStringLiteral("PDF import was cancelled!"));
        converter->stopConversion();
    });

    if (cancelled) {
        // updateThumbnail sees this flag and puts the previous cover back.
        m_cancelled = true;
    } else {
        // The run is over: closing the dialog, which counts as its Cancel, stops nothing.
        const QStringList images = thread->getImageList();
        progress->close();
        if (m_bookCreated && !images.isEmpty()) {
            const QFileInfo first(images.first());
            // The first page is copied into a temporary folder that is recorded so the destructor
            // removes it.
            const QString folder = QFileUtils::copyToTempDirectory(first.absolutePath(), 1);
            if (!folder.isEmpty())
                m_tempFolders << folder;
            // Goes through the setter so the thumbnail and the wizard's completeness are updated
            // for the copied page.
            setCoverImagePath(QDir(folder).absoluteFilePath(first.fileName()));
            timer.commit();
        } else if (!m_bookCreated && images.size() > 1) {
            emit imagesImported(images);
            timer.commit();
            emit completeChanged();
        } else if (!m_bookCreated && images.size() == 1) {
            ConfirmationDialog question;
            question.setWindowTitle(Velbin::APP_LONG_NAME);
            question.setLearnMore(false);
            question.showCancelButton(true);
            question.setText(
                tr("Cannot create your book because the selected PDF has only one page. Click OK "
                   "if you want to use the PDF page as your book cover. Click Cancel if you want "
                   "to choose another PDF to use for your book."));
            if (question.exec() == QDialog::Accepted) {
                m_pdfMode = false;
                m_imageOption->setChecked(true);
                emit imagesImported(images);
            } else {
                m_cancelled = true;
                showImageFolderSelector();
            }
            emit completeChanged();
        } else {
            showWarningMessage(tr("The PDF you selected cannot be imported and may be damaged. "
                                  "Please select a different PDF."));
            m_error = true;
            emit completeChanged();
        }
    }
    // Destroys the converter here, before the progress dialog is released on return.
    thread.reset();
}

// Shows a modal notice with only an OK button; it returns after the user closes it.
void ChooseCoverPage::showWarningMessage(const QString& message)
{
    ConfirmationDialog dialog;
    dialog.setWindowTitle(Velbin::APP_LONG_NAME);
    // The messages are plain text, some with the picked file's name in them.
    dialog.setTextFormat(Qt::PlainText);
    dialog.setText(message);
    dialog.setLearnMore(false);
    dialog.showCancelButton(false);
    dialog.exec();
}

void ChooseCoverPage::showCoverImageHelp()
{
    HelpDialog::showHelpPage(QStringLiteral("kids_book_cover.html"));
}

bool ChooseCoverPage::isComplete() const
{
    // validatePage is not const because it shows or hides the success note, so each completeness
    // check by the wizard can also change that note.
    return const_cast<ChooseCoverPage*>(this)->validatePage();
}
