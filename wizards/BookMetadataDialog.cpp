/*
 * Edits the settings of an existing book in a dialog that shows a PanelSelectionPage and a
 * MetaDataPage as two tabs above OK and Cancel. setBookMetadata keeps a copy of the metadata,
 * locks what was fixed at creation and pushes each value into the pages. While the pages change,
 * handleCompleteChanged enables OK only when both pages validate. accept() checks both pages
 * again, copies their values back into the stored copy and only then closes, so getBookMetadata
 * reflects the edits only after OK. Orientation changes from the panel page must be confirmed, and
 * can revert the page or swap the original width and height.
 */
#include "wizards/BookMetadataDialog.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "wizards/BookTextField.h"
#include "wizards/MetaDataPage.h"
#include "wizards/PanelSelectionPage.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

WQ_DECLARE_LOGGER("BookMetadataDialog")

const char* const BookMetadataDialog::modeChangeMessage = QT_TRANSLATE_NOOP(
    "BookMetadataDialog", "Changing the mode may degrade the images. Do you want to continue?");

namespace {
// Makes a path stored relative to the book's folder absolute; an already absolute path comes back
// unchanged, and an empty path stays empty rather than being joined to the folder.
QString resolved(const QString& folder, const QString& path)
{
    return path.isEmpty() ? path : QDir(folder).absoluteFilePath(path);
}
} // namespace

BookMetadataDialog::BookMetadataDialog(QWidget* parent)
    : QDialog(parent)
    , m_tabs(new QTabWidget(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Metadata & Settings"));
    resize(480, 510);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &BookMetadataDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &BookMetadataDialog::reject);

    // Both pages are parented to the dialog and then moved into the tab widget by addTab.
    m_panelPage = new PanelSelectionPage(this);
    m_metadataPage = new MetaDataPage(this);
    m_tabs->addTab(m_panelPage, tr("Panels"));
    m_tabs->addTab(m_metadataPage, tr("Metadata"));

    // Keeps the metadata page's panel movement direction in step with the panel page's choice.
    connect(m_panelPage, &PanelSelectionPage::panelMovementUpdated, m_metadataPage,
        &MetaDataPage::setPanelMovementDirection);
    connect(m_panelPage, &PanelSelectionPage::orientationChanged, this,
        &BookMetadataDialog::confirmOrientationChange);
    // Either page reporting a change re-runs the check that enables OK.
    connect(m_panelPage, &QWizardPage::completeChanged, this,
        &BookMetadataDialog::handleCompleteChanged);
    connect(m_metadataPage, &QWizardPage::completeChanged, this,
        &BookMetadataDialog::handleCompleteChanged);
    connect(m_panelPage, &PanelSelectionPage::emitConsoleMessage, this,
        &BookMetadataDialog::emitConsoleMessage);
    connect(m_metadataPage, &MetaDataPage::emitConsoleMessage, this,
        &BookMetadataDialog::emitConsoleMessage);
    // Drops the title-bar help button, since the dialog has no context help.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Deleting a child QObject first detaches it from its parent, so the later deletion of the
// dialog's children does not reach these pages again.
BookMetadataDialog::~BookMetadataDialog()
{
    delete m_panelPage;
    delete m_metadataPage;
}

void BookMetadataDialog::setBookMetadata(const Velbin::BookMetadata& metadata)
{
    m_metadata = metadata;
    // Manga books use virtual panels, and both pages are told so before any value is set.
    const bool virtualPanel = metadata.bookType == Velbin::MANGA_BOOK;
    m_metadataPage->setIsVirtualPanel(virtualPanel);
    disableFieldsAfterCreatingBook();
    // The language list is filled before setLanguage so the book's language can be selected in it.
    m_panelPage->initLanguageContainer();

    m_panelPage->setLanguage(metadata.language);
    m_panelPage->setVirtualPanel(virtualPanel);
    m_panelPage->setOrientation(metadata.orientation);
    m_panelPage->setPageTurnDirection(metadata.getPageTurnDirection());
    m_panelPage->setOrigX(metadata.originalWidth);
    m_panelPage->setOrigY(metadata.originalHeight);
    m_panelPage->enableHDImages(metadata.hdImages);

    // A text longer than the field's maximum length is shown shortened and locked instead of being
    // cut.
    BookTextField::show(m_metadataPage->titleField(), metadata.title);
    BookTextField::show(m_metadataPage->authorField(), metadata.author);
    BookTextField::show(m_metadataPage->publisherField(), metadata.publisher);
    m_metadataPage->setFolderPath(metadata.folderPath);
    const QString cover = metadata.cover.getCoverPath();
    // A book with no cover or no table of contents leaves the page's path as it was.
    if (!cover.isEmpty())
        m_metadataPage->setCoverImagePath(resolved(metadata.folderPath, cover));
    if (!metadata.tocPath.isEmpty())
        m_metadataPage->setHtmlToc(resolved(metadata.folderPath, metadata.tocPath));
    m_metadataPage->setBorderWidth(metadata.borderWidth);
    m_metadataPage->setBorderColor(metadata.borderColor);
    m_metadataPage->setPanelMovementDirection(metadata.getPanelMovementDirection());
    // Sets the OK button's state once every field holds the book's values.
    handleCompleteChanged();
}

// Before accept() runs, or after Cancel, this is the metadata exactly as setBookMetadata received
// it.
Velbin::BookMetadata BookMetadataDialog::getBookMetadata() const
{
    return m_metadata;
}

void BookMetadataDialog::setOrigResDisabled(bool disabled)
{
    m_panelPage->disableOrigRes(disabled);
}

void BookMetadataDialog::disableFieldsAfterCreatingBook()
{
    m_panelPage->setIsBookCreated(true);
    m_metadataPage->setIsBookCreated(true);
}

// The && skips the metadata page's check when the panel page already fails.
void BookMetadataDialog::handleCompleteChanged()
{
    const bool valid = m_panelPage->validatePage() && m_metadataPage->validatePage();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
}

void BookMetadataDialog::accept()
{
    // Both checks run before either result is used, so each page gets its own validatePage call;
    // the panel page is shown first when both fail, and the dialog stays open.
    const bool panelsValid = m_panelPage->validatePage();
    const bool metadataValid = m_metadataPage->validatePage();
    if (!panelsValid) {
        m_tabs->setCurrentWidget(m_panelPage);
        return;
    }
    if (!metadataValid) {
        m_tabs->setCurrentWidget(m_metadataPage);
        return;
    }
    // A language the list does not know stays as the book had it.
    const QString language = m_panelPage->getLanguage();
    // The page's language is taken when it is non-empty, when the book had none, or when the
    // book's language is a key of WQ_LANG_MAP; only an empty choice on a book whose language is
    // not in the map keeps the old value.
    if (!language.isEmpty() || m_metadata.language.isEmpty()
        || Velbin::WQ_LANG_MAP.contains(m_metadata.language))
        m_metadata.language = language;
    m_metadata.originalWidth = m_panelPage->getOrigX();
    m_metadata.originalHeight = m_panelPage->getOrigY();
    // For a text too long for its field, edited() returns the book's own text, so it is never
    // replaced by the shortened display.
    m_metadata.author = BookTextField::edited(m_metadataPage->authorField(), m_metadata.author);
    m_metadata.title = BookTextField::edited(m_metadataPage->titleField(), m_metadata.title);
    m_metadata.publisher
        = BookTextField::edited(m_metadataPage->publisherField(), m_metadata.publisher);

    // A null item id falls back to the default; an empty but non-null id is kept.
    QString itemId = m_metadata.cover.getCoverItemId();
    if (itemId.isNull())
        itemId = QStringLiteral("cover-image");
    const QString chosen = m_metadataPage->getCoverImagePath();
    const QString old = resolved(m_metadata.folderPath, m_metadata.cover.getCoverPath());
    // Paths are compared after cleanPath, so two spellings of the same file do not count as a new
    // cover; only a different file replaces the cover and marks it as not yet copied.
    if (QDir::cleanPath(chosen) != QDir::cleanPath(old)) {
        m_metadata.cover = Velbin::CoverImage(itemId, chosen);
        m_metadata.coverCopied = false;
    }

    m_metadata.borderWidth = m_metadataPage->getBorderWidth();
    m_metadata.borderColor = m_metadataPage->getBorderColor();
    // The pages report plain ints, cast here to the model's enums.
    m_metadata.orientation = static_cast<Velbin::BookOrientation>(m_panelPage->getOrientation());
    m_metadata.setPageTurnDirection(
        static_cast<Velbin::PageTurnDirection>(m_panelPage->getPageTurnDirection()));
    m_metadata.setPanelMovementDirection(
        static_cast<Velbin::PanelMovementDirection>(m_metadataPage->getPanelMovementDirection()));
    // Only another file is copied into the book; the book's own stays as the package names it.
    const QString chosenToc = m_metadataPage->getHtmlToc();
    const QString oldToc = resolved(m_metadata.folderPath, m_metadata.tocPath);
    // When both the chosen and stored paths are empty they compare equal, so tocCopied becomes
    // true.
    if (QDir::cleanPath(chosenToc) != QDir::cleanPath(oldToc)) {
        m_metadata.tocPath = chosenToc;
        m_metadata.tocCopied = false;
    } else {
        m_metadata.tocCopied = true;
    }
    // Closes with Accepted only after every field has been copied into m_metadata.
    QDialog::accept();
}

void BookMetadataDialog::swapOriginalResolution()
{
    const int width = m_panelPage->getOrigX();
    m_panelPage->setOrigX(m_panelPage->getOrigY());
    m_panelPage->setOrigY(width);
}

// The first signal seeds the confirmed orientation from the book's metadata, so setBookMetadata
// must have run before any orientation change arrives.
void BookMetadataDialog::confirmOrientationChange(int orient)
{
    if (m_confirmedOrientation < 0)
        m_confirmedOrientation = m_metadata.orientation;
    // A choice equal to the confirmed orientation asks nothing and changes nothing.
    if (orient == m_confirmedOrientation)
        return;
    QMessageBox box(QMessageBox::NoIcon, Velbin::APP_LONG_NAME, tr(modeChangeMessage),
        QMessageBox::Ok | QMessageBox::Cancel);
    // Cancel is the default, so pressing Enter does not accept a change that may degrade the
    // images.
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) {
        // On Cancel or a closed box, the page is set back to the last confirmed orientation.
        m_panelPage->setOrientation(static_cast<Velbin::BookOrientation>(m_confirmedOrientation));
        return;
    }
    logger().info(QStringLiteral("Changing orientation of the book"));
    // The width and height are swapped only when landscape is on one side of the change, e.g.
    // portrait to landscape turns 1200 by 1600 into 1600 by 1200; a change between two
    // non-landscape orientations keeps them.
    if (m_confirmedOrientation == Velbin::ORIENTATION_LANDSCAPE
        || orient == Velbin::ORIENTATION_LANDSCAPE)
        swapOriginalResolution();
    // Later changes are compared against this accepted orientation instead of the book's stored
    // one.
    m_confirmedOrientation = orient;
}
