/*
 * Edits a created book's metadata in three tabs, reusing the wizard's details, orientation and
 * cover pages as plain widgets. setBookMetadata fills the pages from a BookMetadata and locks them
 * with setIsBookCreated. From then on each page's completeChanged re-runs the details and
 * orientation checks to enable OK. accept validates details and cover, switches to the tab that
 * failed, and otherwise writes the edited text, language and cover into the stored metadata that
 * getBookMetadata returns.
 */
#include "wizards/KidsBookMetadataDialog.h"

#include "mainwindow/WQLineEdit.h"
#include "wizards/BookTextField.h"
#include "wizards/ChooseCoverPage.h"
#include "wizards/KidsBookDetailsPage.h"
#include "wizards/KidsBookOrientationPage.h"

#include "ui_KidsBookMetadataDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>

namespace {
// Tab indexes follow the addTab order below: details 0, orientation 1, cover 2.
const int DETAILS_TAB = 0;
const int COVER_TAB = 2;
} // namespace

KidsBookMetadataDialog::KidsBookMetadataDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::KidsBookMetadataDialog)
{
    m_ui->setupUi(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_detailsPage = new KidsBookDetailsPage(this);
    m_orientationPage = new KidsBookOrientationPage(this);
    m_coverPage = new ChooseCoverPage(this);
    m_ui->tabWidget->addTab(m_detailsPage, tr("Book Details"));
    // A tab reads "&" as the mark of its shortcut letter: the text shows it doubled.
    m_ui->tabWidget->addTab(m_orientationPage,
        tr("Book Orientation & Layout").replace(QLatin1Char('&'), QLatin1String("&&")));
    m_ui->tabWidget->addTab(m_coverPage, tr("Cover Image"));
    m_ui->tabWidget->setCurrentIndex(DETAILS_TAB);
    // The tab widget leaves its tabs out of its size hint (it would scroll them): wide enough
    // that all three show whole, in every language.
    m_ui->tabWidget->setMinimumWidth(m_ui->tabWidget->tabBar()->sizeHint().width() + 8);
    adjustSize();
    for (QWizardPage* page : { static_cast<QWizardPage*>(m_detailsPage),
             static_cast<QWizardPage*>(m_orientationPage), static_cast<QWizardPage*>(m_coverPage) })
        connect(page, &QWizardPage::completeChanged, this,
            &KidsBookMetadataDialog::handleCompleteChanged);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_detailsPage, &KidsBookDetailsPage::emitConsoleMessage, this,
        &KidsBookMetadataDialog::emitConsoleMessage);
    connect(m_coverPage, &ChooseCoverPage::emitConsoleMessage, this,
        &KidsBookMetadataDialog::emitConsoleMessage);
}

KidsBookMetadataDialog::~KidsBookMetadataDialog() = default;

void KidsBookMetadataDialog::setBookMetadata(const Velbin::BookMetadata& metadata)
{
    // Kept whole: accept overwrites only the fields the pages edit, and the other fields return
    // unchanged.
    m_metadata = metadata;
    BookTextField::show(m_detailsPage->titleField(), metadata.title);
    BookTextField::show(m_detailsPage->authorField(), metadata.author);
    BookTextField::show(m_detailsPage->publisherField(), metadata.publisher);
    m_detailsPage->setFolderPath(metadata.folderPath);
    m_detailsPage->setLanguage(metadata.language);
    m_orientationPage->setOrientation(metadata.orientation, metadata.layoutType);
    m_orientationPage->setStartSide(metadata.startSide);
    const QString cover = metadata.cover.getCoverPath();
    // The stored cover path is taken relative to the book folder; a book without a cover leaves
    // the cover page untouched.
    if (!cover.isEmpty())
        m_coverPage->setCoverImagePath(QDir(metadata.folderPath).absoluteFilePath(cover));
    disableFieldsAfterCreatingBook();
    // Run once explicitly, so the OK button matches the loaded values even when filling the fields
    // emitted no change.
    handleCompleteChanged();
}

Velbin::BookMetadata KidsBookMetadataDialog::getBookMetadata() const
{
    return m_metadata;
}

void KidsBookMetadataDialog::disableFieldsAfterCreatingBook()
{
    m_detailsPage->setIsBookCreated(true);
    m_orientationPage->setIsBookCreated(true);
    m_coverPage->setIsBookCreated(true);
}

int KidsBookMetadataDialog::currentTab() const
{
    return m_ui->tabWidget->currentIndex();
}

bool KidsBookMetadataDialog::isOkEnabled() const
{
    return m_ui->buttonBox->button(QDialogButtonBox::Ok)->isEnabled();
}

void KidsBookMetadataDialog::handleCompleteChanged()
{
    // The cover page takes no part here; its check runs only in accept. Calling validatePage on
    // the details page also refreshes that page's error label.
    const bool valid = m_detailsPage->validatePage() && m_orientationPage->validatePage();
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(valid);
}

void KidsBookMetadataDialog::accept()
{
    // Both pages are validated before the branches, so each shows its messages; when both fail,
    // the details tab is the one brought forward.
    const bool detailsValid = m_detailsPage->validatePage();
    const bool coverValid = m_coverPage->validatePage();
    if (!detailsValid) {
        m_ui->tabWidget->setCurrentIndex(DETAILS_TAB);
        return;
    }
    if (!coverValid) {
        m_ui->tabWidget->setCurrentIndex(COVER_TAB);
        return;
    }
    m_metadata.author = BookTextField::edited(m_detailsPage->authorField(), m_metadata.author);
    m_metadata.title = BookTextField::edited(m_detailsPage->titleField(), m_metadata.title);
    m_metadata.publisher
        = BookTextField::edited(m_detailsPage->publisherField(), m_metadata.publisher);
    // A language the page does not offer selects none there; the book keeps its own.
    const QString language = m_detailsPage->getLanguage();
    // An empty code means no language is selected on the page.
    if (!language.isEmpty())
        m_metadata.language = language;

    // The cover changes when the chosen file is another than the book's own.
    const QString oldPath = m_metadata.cover.getCoverPath();
    const QString oldCover
        = oldPath.isEmpty() ? QString() : QDir(m_metadata.folderPath).absoluteFilePath(oldPath);
    const QString chosen = m_coverPage->getCoverImagePath();
    // Both sides are made absolute and cleaned first, so choosing the book's own cover file again,
    // written another way, changes nothing.
    if (!chosen.isEmpty()
        && QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()) != QDir::cleanPath(oldCover)) {
        QString itemId = m_metadata.cover.getCoverItemId();
        // The existing item id is kept for a replacement cover; a book that had none gets
        // "cover-image".
        if (itemId.isEmpty())
            itemId = QStringLiteral("cover-image");
        m_metadata.cover = Velbin::CoverImage(itemId, chosen);
        // Reset for the newly chosen file, which is stored here by the path the cover page
        // returned.
        m_metadata.coverCopied = false;
    }
    QDialog::accept();
}
