/*
 * Builds the comic and manga wizard from two pages inside the shared WizardFrame, with a side bar
 * listing the steps. Both pages' console messages are relayed through the wizard's own signal. Any
 * change in a page's completeness, or of the current page, makes WizardFrame refresh the buttons.
 * On Finish, accept gathers both pages' answers into one BookMetadata, which getBookMetadata
 * returns from then on; before that it returns a default-built value.
 */
#include "wizards/NewComicWizard.h"

#include "wizards/BookFolderRules.h"
#include "wizards/MetaDataPage.h"
#include "wizards/PanelSelectionPage.h"
#include "wizards/SideBarWidget.h"
#include "wizards/WizardFrame.h"

NewComicWizard::NewComicWizard(QWidget* parent)
    : QWizard(parent)
{
    // WizardFrame::begin yields the side bar that every addStep call lists its page in, so it runs
    // first; finish closes the frame after the last step.
    m_sideBar = WizardFrame::begin(this);

    m_panelPage = new PanelSelectionPage(this);
    WizardFrame::addStep(this, m_sideBar, m_panelPage);
    connect(m_panelPage, &PanelSelectionPage::emitConsoleMessage, this,
        &NewComicWizard::emitConsoleMessage);
    connect(
        m_panelPage, &QWizardPage::completeChanged, this, &NewComicWizard::handleCompleteChanged);

    m_metadataPage = new MetaDataPage(this);
    WizardFrame::addStep(this, m_sideBar, m_metadataPage);
    connect(m_metadataPage, &MetaDataPage::emitConsoleMessage, this,
        &NewComicWizard::emitConsoleMessage);
    connect(m_metadataPage, &QWizardPage::completeChanged, this,
        &NewComicWizard::handleCompleteChanged);

    // The metadata page follows the movement direction that the panel page's language defaults
    // choose.
    connect(m_panelPage, &PanelSelectionPage::panelMovementUpdated, m_metadataPage,
        &MetaDataPage::setPanelMovementDirection);

    WizardFrame::finish(this, m_sideBar);
    // Buttons are also refreshed on each page change, not only when a page reports a change in
    // completeness.
    connect(this, &QWizard::currentIdChanged, this, &NewComicWizard::handleCompleteChanged);
}

NewComicWizard::~NewComicWizard()
{
    delete m_panelPage;
    delete m_metadataPage;
}

Velbin::BookMetadata NewComicWizard::getBookMetadata() const
{
    return m_metadata;
}

QString NewComicWizard::getFolderPath() const
{
    return m_metadataPage->getFolderPath();
}

void NewComicWizard::accept()
{
    // Starts from a default-built value, so nothing from an earlier accept survives.
    m_metadata = Velbin::BookMetadata();
    // Any state other than a checked user-panel button makes a manga book.
    m_metadata.bookType = m_panelPage->isVirtualPanel() ? Velbin::MANGA_BOOK : Velbin::COMIC_BOOK;
    m_metadata.language = m_panelPage->getLanguage();
    m_metadata.originalWidth = m_panelPage->getOrigX();
    m_metadata.originalHeight = m_panelPage->getOrigY();
    m_metadata.author = m_metadataPage->getAuthor();
    m_metadata.title = m_metadataPage->getBookTitle();
    m_metadata.publisher = m_metadataPage->getPublisher();
    m_metadata.folderPath = m_metadataPage->getFolderPath();
    m_metadata.cover
        = Velbin::CoverImage(QStringLiteral("cover-image"), m_metadataPage->getCoverImagePath());
    m_metadata.coverCopied = false;
    m_metadata.borderWidth = m_metadataPage->getBorderWidth();
    m_metadata.borderColor = m_metadataPage->getBorderColor();
    // The pages return plain ints, which are cast to the model's enums here.
    m_metadata.orientation = static_cast<Velbin::BookOrientation>(m_panelPage->getOrientation());
    m_metadata.setPanelMovementDirection(
        static_cast<Velbin::PanelMovementDirection>(m_metadataPage->getPanelMovementDirection()));
    m_metadata.setPageTurnDirection(
        static_cast<Velbin::PageTurnDirection>(m_panelPage->getPageTurnDirection()));
    m_metadata.tocPath = m_metadataPage->getHtmlToc();
    m_metadata.tocCopied = false;
    m_metadata.hdImages = m_panelPage->isHDImages();
    // A comic or manga book is laid out page by page, starting on the left.
    m_metadata.layoutType = Velbin::BOOKLAYOUT_NONE;
    m_metadata.startSide = Velbin::STARTSIDE_LEFT;
    BookFolderRules::rememberFolders(m_metadata.folderPath);
    QWizard::accept();
}

void NewComicWizard::reject()
{
    // Closes only when WizardFrame::confirmCancel returns true; otherwise the wizard stays open on
    // its current page.
    if (WizardFrame::confirmCancel(this))
        QWizard::reject();
}

void NewComicWizard::handleCompleteChanged()
{
    WizardFrame::updateButtons(this);
}
