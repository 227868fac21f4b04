/*
 * Builds the children's book wizard from four pages in the shared WizardFrame and turns their
 * answers into one BookMetadata. updateMetadataAndSettings reads every page and records the
 * folder. accept calls it just before closing. processImportedPdfPages calls it early when the
 * cover page imports a PDF of several pages, then emits multiPagePdfImported so the book can be
 * made at once. Folders made for imported covers are collected in m_tempFolders and removed when
 * the wizard is destroyed.
 */
#include "wizards/NewKidsbookWizard.h"

#include "foundation/Constants.h"
#include "foundation/QFileUtils.h"
#include "wizards/BookFolderRules.h"
#include "wizards/ChooseCoverPage.h"
#include "wizards/KidsBookDetailsPage.h"
#include "wizards/KidsBookOrientationPage.h"
#include "wizards/SideBarWidget.h"
#include "wizards/TutorialPage.h"
#include "wizards/WizardFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

NewKidsbookWizard::NewKidsbookWizard(QWidget* parent)
    : QWizard(parent)
{
    m_sideBar = WizardFrame::begin(this);
    setWindowIcon(QIcon(QStringLiteral(":/icon/icons/velbincorvex.ico")));

    m_tutorialPage = new TutorialPage(this);
    WizardFrame::addStep(this, m_sideBar, m_tutorialPage);
    connect(m_tutorialPage, &QWizardPage::completeChanged, this,
        &NewKidsbookWizard::handleCompleteChanged);

    m_detailsPage = new KidsBookDetailsPage(this);
    WizardFrame::addStep(this, m_sideBar, m_detailsPage);
    connect(m_detailsPage, &QWizardPage::completeChanged, this,
        &NewKidsbookWizard::handleCompleteChanged);
    connect(m_detailsPage, &KidsBookDetailsPage::emitConsoleMessage, this,
        &NewKidsbookWizard::emitConsoleMessage);

    // This page has no completeChanged connection; its buttons are refreshed on page changes
    // through currentIdChanged.
    m_orientationPage = new KidsBookOrientationPage(this);
    WizardFrame::addStep(this, m_sideBar, m_orientationPage);

    m_coverPage = new ChooseCoverPage(this);
    WizardFrame::addStep(this, m_sideBar, m_coverPage);
    connect(m_coverPage, &QWizardPage::completeChanged, this,
        &NewKidsbookWizard::handleCompleteChanged);
    connect(m_coverPage, &ChooseCoverPage::emitConsoleMessage, this,
        &NewKidsbookWizard::emitConsoleMessage);
    // A PDF import on the cover page hands its page images to processImportedPdfPages.
    connect(m_coverPage, &ChooseCoverPage::imagesImported, this,
        &NewKidsbookWizard::processImportedPdfPages);

    WizardFrame::finish(this, m_sideBar);
    connect(this, &QWizard::currentIdChanged, this, &NewKidsbookWizard::handleCompleteChanged);

    // No Cancel button: closing the window or Escape asks whether to cancel.
    setButtonLayout(
        { QWizard::Stretch, QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton });
}

NewKidsbookWizard::~NewKidsbookWizard()
{
    for (const QString& folder : qAsConst(m_tempFolders))
        QFileUtils::removeDir(folder);
}

Velbin::BookMetadata NewKidsbookWizard::getBookMetadata() const
{
    return m_metadata;
}

QString NewKidsbookWizard::getFolderPath() const
{
    return m_detailsPage->getFolderPath();
}

void NewKidsbookWizard::closeWithoutWarning()
{
    QWizard::reject();
}

void NewKidsbookWizard::updateMetadataAndSettings()
{
    // Resetting first means that fields not set below keep their defaults, not values from an
    // earlier call; a PDF import and a later accept can both run this method.
    m_metadata = Velbin::BookMetadata();
    m_metadata.bookType = Velbin::KIDS_BOOK;
    m_metadata.title = m_detailsPage->getBookTitle();
    m_metadata.author = m_detailsPage->getAuthor();
    m_metadata.publisher = m_detailsPage->getPublisher();
    m_metadata.folderPath = m_detailsPage->getFolderPath();
    m_metadata.language = m_detailsPage->getLanguage();
    m_metadata.cover
        = Velbin::CoverImage(QStringLiteral("cover-image"), m_coverPage->getCoverImagePath());
    m_metadata.coverCopied = false;
    m_metadata.orientation = m_orientationPage->getOrientation();
    // The canvas size follows orientation only: landscape gives 1920 by 1200, and portrait or any
    // other value gives 1200 by 1920.
    const bool landscape = m_metadata.orientation == Velbin::ORIENTATION_LANDSCAPE;
    m_metadata.originalWidth = landscape ? 1920 : 1200;
    m_metadata.originalHeight = landscape ? 1200 : 1920;
    // Kids' books move panels horizontally and turn pages left to right, whatever the language.
    m_metadata.setPanelMovementDirection(Velbin::PANEL_MOVEMENT_HORIZONTAL);
    m_metadata.setPageTurnDirection(Velbin::PAGE_TURN_LEFT_TO_RIGHT);
    m_metadata.layoutType = m_orientationPage->getLayoutType();
    m_metadata.startSide = m_orientationPage->getStartSide();
    BookFolderRules::rememberFolders(getFolderPath());
}

// validateCurrentPage and cleanupPage only forward to QWizard.
bool NewKidsbookWizard::validateCurrentPage()
{
    return QWizard::validateCurrentPage();
}

void NewKidsbookWizard::cleanupPage(int id)
{
    QWizard::cleanupPage(id);
}

void NewKidsbookWizard::accept()
{
    updateMetadataAndSettings();
    QWizard::accept();
}

void NewKidsbookWizard::reject()
{
    if (WizardFrame::confirmCancel(this))
        QWizard::reject();
}

void NewKidsbookWizard::handleCompleteChanged()
{
    WizardFrame::updateButtons(this);
}

void NewKidsbookWizard::processImportedPdfPages(const QStringList& fileList)
{
    // An import with no images leaves the cover and the book untouched.
    if (fileList.isEmpty())
        return;
    // The cover outlives the conversion: it is moved into a folder of the wizard's own. The
    // pages are made into the book while the conversion's folder still holds them (the
    // controller builds the book inside the signal below), so they are not copied: each goes
    // as soon as its page is made, and the folder with the conversion.
    const QFileInfo first(fileList.first());
    // Each import gets a fresh folder. It is recorded at once, so the destructor removes it even
    // if the move below fails.
    const QString folder = QFileUtils::createTempDir(QStringLiteral("pdfcover"));
    if (folder.isEmpty())
        return;
    m_tempFolders << folder;
    const QString cover = QDir(folder).absoluteFilePath(first.fileName());
    // Renaming is tried first, and copying is the fallback when the file cannot be moved, for
    // example across file systems. If both fail, the cover page keeps its old image and no book is
    // made.
    if (!QFile::rename(first.absoluteFilePath(), cover)
        && !QFile::copy(first.absoluteFilePath(), cover))
        return;
    m_coverPage->setCoverImagePath(cover);
    // A one-page PDF only supplies the cover. With five images, the first becomes the cover and
    // the other four are emitted as pages.
    if (fileList.size() < 2)
        return;
    // The metadata is rebuilt after setCoverImagePath, so its cover points at the moved file
    // rather than at the conversion's copy.
    updateMetadataAndSettings();
    emit multiPagePdfImported(fileList.mid(1), getBookMetadata(), getFolderPath(), this);
}
