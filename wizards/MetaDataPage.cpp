/*
 * Builds the comic and manga metadata page in code and validates it as the user types. Changes to
 * the title, author, folder, cover, TOC and border colour fields emit completeChanged, and
 * isComplete then reruns validatePage. That run refills m_errors and shows them as an HTML list in
 * the red status label, so the Next button and the messages follow each edit. Title edits also
 * propose a folder through BookFolderRules. Once the book exists, the folder is locked and no
 * longer checked, and the virtual-panel flag decides which advanced tab is usable.
 */
#include "wizards/MetaDataPage.h"

#include "foundation/Constants.h"
#include "foundation/ImageUtils.h"
#include "foundation/PathUtils.h"
#include "foundation/WQSettings.h"
#include "wizards/BookFolderRules.h"
#include "wizards/HelpDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using Velbin::Settings::WQSettings;

// QT_TRANSLATE_NOOP only marks the text for translation; isValidFolder translates it with tr(),
// whose context matches the "MetaDataPage" given here.
const char* const MetaDataPage::NON_EMPTY_FOLDER_MESSAGE
    = QT_TRANSLATE_NOOP("MetaDataPage", "Please specify an empty folder.");

namespace {
QLineEdit* lineEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* push = new QPushButton(text, parent);
    push->setObjectName(name);
    return push;
}
} // namespace

MetaDataPage::MetaDataPage(QWidget* parent)
    : QWizardPage(parent)
{
    setTitle(tr("Create a New Book"));
    setSubTitle(tr("Metadata & Settings"));
    auto* layout = new QVBoxLayout(this);

    auto* header = new QLabel(tr("Metadata and Cover Image"), this);
    header->setObjectName(QStringLiteral("lblMetadata"));
    layout->addWidget(header);

    auto* metadata = new QGroupBox(this);
    metadata->setObjectName(QStringLiteral("metadataGroup"));
    auto* grid = new QGridLayout(metadata);
    m_title = lineEdit(QStringLiteral("txtTitle"), metadata);
    m_author = lineEdit(QStringLiteral("txtAuthor"), metadata);
    m_publisher = lineEdit(QStringLiteral("txtPublisher"), metadata);
    grid->addWidget(new QLabel(tr("Title *"), metadata), 0, 0);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(new QLabel(tr("Author *"), metadata), 1, 0);
    grid->addWidget(m_author, 1, 1);
    grid->addWidget(new QLabel(tr("Publisher"), metadata), 2, 0);
    grid->addWidget(m_publisher, 2, 1);
    layout->addWidget(metadata);

    auto* coverGroup = new QGroupBox(this);
    coverGroup->setObjectName(QStringLiteral("coverImageGroup"));
    auto* coverLayout = new QHBoxLayout(coverGroup);
    coverLayout->addWidget(new QLabel(tr("Cover Image *"), coverGroup));
    QPushButton* coverHelp = HelpDialog::createHelpButton(coverGroup);
    coverHelp->setObjectName(QStringLiteral("btnCoverHelp"));
    coverLayout->addWidget(coverHelp);
    m_cover = lineEdit(QStringLiteral("txtCoverImage"), coverGroup);
    // Read-only, so a path reaches this field only through Browse or setCoverImagePath.
    m_cover->setReadOnly(true);
    coverLayout->addWidget(m_cover);
    QPushButton* coverBrowse = button(QStringLiteral("btnCoverImage"), tr("Browse"), coverGroup);
    coverLayout->addWidget(coverBrowse);
    layout->addWidget(coverGroup);

    m_folderGroup = new QGroupBox(this);
    m_folderGroup->setObjectName(QStringLiteral("folderContainer"));
    auto* folderLayout = new QGridLayout(m_folderGroup);
    folderLayout->addWidget(
        new QLabel(tr("Where would you like to save your new book?"), m_folderGroup), 0, 0, 1, 3);
    folderLayout->addWidget(new QLabel(tr("Location *"), m_folderGroup), 1, 0);
    m_folder = lineEdit(QStringLiteral("txtFolder"), m_folderGroup);
    folderLayout->addWidget(m_folder, 1, 1);
    QPushButton* folderBrowse = button(QStringLiteral("btnFolder"), tr("Browse"), m_folderGroup);
    folderLayout->addWidget(folderBrowse, 1, 2);
    layout->addWidget(m_folderGroup);

    QPushButton* advanced = button(QStringLiteral("btnAdvanced"), tr("Advanced Settings"), this);
    layout->addWidget(advanced, 0, Qt::AlignLeft);

    m_advanced = new QTabWidget(this);
    m_advanced->setObjectName(QStringLiteral("advancedContainer"));
    auto* general = new QWidget(m_advanced);
    general->setObjectName(QStringLiteral("generalPage"));
    auto* generalLayout = new QHBoxLayout(general);
    generalLayout->addWidget(new QLabel(tr("HTML TOC"), general));
    m_toc = lineEdit(QStringLiteral("txtHtmlToc"), general);
    m_toc->setReadOnly(true);
    generalLayout->addWidget(m_toc);
    QPushButton* tocBrowse = button(QStringLiteral("btnHtmlTocBrowse"), tr("Browse"), general);
    generalLayout->addWidget(tocBrowse);
    m_advanced->addTab(general, tr("General"));

    auto* user = new QWidget(m_advanced);
    user->setObjectName(QStringLiteral("userPage"));
    auto* userLayout = new QGridLayout(user);
    m_borderWidth = new QSpinBox(user);
    m_borderWidth->setObjectName(QStringLiteral("spnBorderWidth"));
    // QSpinBox clamps any value set outside 1 to 99 to the nearest end of that range.
    m_borderWidth->setRange(1, 99);
    m_borderWidth->setSuffix(tr("px"));
    m_borderColor = lineEdit(QStringLiteral("txtBorderColor"), user);
    // This flat button is a colour swatch: getBorderColor reads the colour back from its palette's
    // Window role, not from the hex text.
    m_colorBox = button(QStringLiteral("btnColorBox"), QString(), user);
    m_colorBox->setFlat(true);
    m_colorBox->setAutoFillBackground(true);
    QPushButton* chooseColor = button(QStringLiteral("btnChooseColor"), tr("Choose"), user);
    userLayout->addWidget(new QLabel(tr("Border Width"), user), 0, 0);
    userLayout->addWidget(m_borderWidth, 0, 1);
    userLayout->addWidget(new QLabel(tr("Border Color"), user), 1, 0);
    userLayout->addWidget(m_borderColor, 1, 1);
    userLayout->addWidget(m_colorBox, 1, 2);
    userLayout->addWidget(chooseColor, 1, 3);
    m_advanced->addTab(user, tr("Velbin Panels"));

    auto* virtualPage = new QWidget(m_advanced);
    virtualPage->setObjectName(QStringLiteral("virtualPage"));
    auto* virtualLayout = new QHBoxLayout(virtualPage);
    virtualLayout->addWidget(new QLabel(tr("Virtual Panel Movement"), virtualPage));
    // Neither button is checked at first; the two are exclusive because they share a parent. Until
    // one is checked, getPanelMovementDirection returns 0.
    m_horizontal = new QRadioButton(tr("Horizontal"), virtualPage);
    m_horizontal->setObjectName(QStringLiteral("rb_horizontal"));
    m_vertical = new QRadioButton(tr("Vertical"), virtualPage);
    m_vertical->setObjectName(QStringLiteral("rb_vertical"));
    virtualLayout->addWidget(m_horizontal);
    virtualLayout->addWidget(m_vertical);
    m_advanced->addTab(virtualPage, tr("Virtual Panels"));
    layout->addWidget(m_advanced);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setStyleSheet(QStringLiteral("color:red;"));
    m_status->setWordWrap(true);
    m_status->setMinimumHeight(50);
    layout->addWidget(m_status);

    m_title->setValidator(
        new QRegularExpressionValidator(BookFolderRules::characterRule(), m_title));
    // This fills both the swatch and the hex field. The field's textChanged is connected later, so
    // this first fill emits nothing.
    setBorderColor(QColor(Qt::black));
    m_borderWidth->setValue(Velbin::WQ_DEFAULT_BORDER_WIDTH.toInt());

    connect(coverHelp, &QPushButton::clicked, this, &MetaDataPage::showCoverImageHelp);
    connect(coverBrowse, &QPushButton::clicked, this, &MetaDataPage::showImageFolderSelector);
    connect(folderBrowse, &QPushButton::clicked, this, &MetaDataPage::showFolderSelector);
    connect(chooseColor, &QPushButton::clicked, this, &MetaDataPage::showColorChooser);
    connect(tocBrowse, &QPushButton::clicked, this, &MetaDataPage::showTocFolderSelector);
    connect(advanced, &QPushButton::clicked, this, &MetaDataPage::toggleAdvancedSettings);

    // An empty title yields the starting folder proposal.
    m_folder->setText(BookFolderRules::proposedFolder(QString()));
    connect(m_folder, &QLineEdit::textChanged, this, &MetaDataPage::updateStatus);
    // Slots run in connection order, so the folder is re-proposed before the status updates. The
    // folder's own textChanged also triggers a status update.
    connect(m_title, &QLineEdit::textChanged, this, &MetaDataPage::updateFolderPath);
    connect(m_title, &QLineEdit::textChanged, this, &MetaDataPage::updateStatus);
    // The cover and TOC fields are read-only, yet setText on them still emits textChanged and so
    // revalidates.
    for (QLineEdit* edit : { m_author, m_cover, m_toc, m_borderColor })
        connect(edit, &QLineEdit::textChanged, this, &MetaDataPage::updateStatus);

    m_advanced->hide();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void MetaDataPage::initializePage()
{
    // Reads the wizard field registered under this name. If no page registered it, field() returns
    // an invalid QVariant, which becomes false.
    m_virtualPanel = field(QStringLiteral("paneltype.virtual")).toBool();
    disableIrrelevantPages();
}

bool MetaDataPage::validatePage()
{
    m_errors.clear();
    m_status->setText(QString());
    // Each check is called before the && so that all of them run and each adds its own message.
    // For example, an empty title and an empty author give two messages, not one.
    bool valid = isValidTitle();
    valid = isValidAuthor() && valid;
    valid = isValidFolder() && valid;
    valid = isValidCover() && valid;
    valid = isValidToc() && valid;
    valid = isValidColor() && valid;
    if (!valid)
        m_status->setText(BookFolderRules::errorListHtml(m_errors));
    return valid;
}

bool MetaDataPage::isComplete() const
{
    // isComplete is const, but validatePage fills m_errors and the status label. The cast lets
    // every completeChanged refresh the messages shown.
    return const_cast<MetaDataPage*>(this)->validatePage();
}

bool MetaDataPage::isValidTitle()
{
    // Whitespace counts as empty, so a title of three spaces fails.
    if (!getBookTitle().trimmed().isEmpty())
        return true;
    m_errors << tr("Title is mandatory!");
    return false;
}

bool MetaDataPage::isValidAuthor()
{
    if (!getAuthor().trimmed().isEmpty())
        return true;
    m_errors << tr("Author is mandatory!");
    return false;
}

bool MetaDataPage::isValidFolder()
{
    // A created book's folder is locked and shown, not chosen, so it is not checked.
    if (m_bookCreated)
        return true;
    const QString message
        = BookFolderRules::checkFolder(getFolderPath(), tr(NON_EMPTY_FOLDER_MESSAGE));
    if (message.isEmpty())
        return true;
    m_errors << message;
    return false;
}

// Opening a named pipe the author chose waits for a writer for ever: it is refused unread.
bool MetaDataPage::isRegularChoice(const QString& path)
{
    // An empty path passes, so the optional TOC needs no file.
    if (path.isEmpty() || !PathUtils::isSpecialFile(path))
        return true;
    m_errors
        << tr("Could not open %1: it is not a regular file.").arg(QDir::toNativeSeparators(path));
    return false;
}

bool MetaDataPage::isValidToc()
{
    return isRegularChoice(getHtmlToc());
}

bool MetaDataPage::isValidCover()
{
    const QString path = getCoverImagePath();
    // A special file returns here with its own message only, not also the request for a cover
    // below.
    if (!isRegularChoice(path))
        return false;
    // The file must exist and decode to a non-null image; a text file renamed with an image
    // extension, for example, fails here.
    if (!path.isEmpty() && QFileInfo(path).isFile()
        && !Velbin::ImageUtils::getContentSpecificQImage(path).isNull())
        return true;
    m_errors << tr("Please specify a cover image");
    return false;
}

bool MetaDataPage::isValidColor()
{
    // The pattern accepts three or six hex digits after '#'. For example, "#abc" and "#a0b1c2"
    // match, while "#abcd" and "black" do not. The static regular expression is compiled once.
    static const QRegularExpression rule(QStringLiteral("^#(?:[0-9a-fA-F]{3}){1,2}$"));
    const QString text = m_borderColor->text();
    if (rule.match(text).hasMatch()) {
        // Valid typed text also repaints the swatch, so getBorderColor follows it. QColor reads
        // "#abc" as #aabbcc. Invalid text leaves the last valid colour in place.
        setSwatchColor(QColor(text));
        return true;
    }
    m_errors << tr("Invalid color!");
    return false;
}

QString MetaDataPage::getBookTitle() const
{
    return m_title->text();
}

QString MetaDataPage::getAuthor() const
{
    return m_author->text();
}

QString MetaDataPage::getPublisher() const
{
    return m_publisher->text();
}

QString MetaDataPage::getFolderPath() const
{
    // The raw text goes through BookFolderRules::folderPath before use, so callers get the
    // normalised path rather than what was typed.
    return BookFolderRules::folderPath(m_folder->text());
}

QString MetaDataPage::getCoverImagePath() const
{
    return m_cover->text();
}

QString MetaDataPage::getHtmlToc() const
{
    return m_toc->text();
}

int MetaDataPage::getBorderWidth() const
{
    return m_borderWidth->value();
}

QColor MetaDataPage::getBorderColor() const
{
    return m_colorBox->palette().color(QPalette::Window);
}

int MetaDataPage::getPanelMovementDirection() const
{
    // Returns 1 only when vertical is checked; horizontal and the unchecked start both give 0.
    return m_vertical->isChecked() ? 1 : 0;
}

void MetaDataPage::setBookTitle(const QString& title)
{
    m_title->setText(title);
}

void MetaDataPage::setAuthor(const QString& author)
{
    m_author->setText(author);
}

void MetaDataPage::setPublisher(const QString& publisher)
{
    m_publisher->setText(publisher);
}

void MetaDataPage::setFolderPath(const QString& folder)
{
    m_folder->setText(folder);
}

void MetaDataPage::setCoverImagePath(const QString& path)
{
    m_cover->setText(path);
}

void MetaDataPage::setHtmlToc(const QString& path)
{
    m_toc->setText(path);
}

void MetaDataPage::setBorderWidth(int width)
{
    m_borderWidth->setValue(width);
}

void MetaDataPage::setBorderColor(const QColor& color)
{
    setSwatchColor(color);
    // name() gives the #rrggbb form, which always passes isValidColor. The text change also emits
    // completeChanged.
    m_borderColor->setText(color.name());
}

void MetaDataPage::setSwatchColor(const QColor& color)
{
    QPalette palette = m_colorBox->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    m_colorBox->setPalette(palette);
}

void MetaDataPage::setIsVirtualPanel(bool virtualPanel)
{
    m_virtualPanel = virtualPanel;
}

void MetaDataPage::setIsBookCreated(bool created)
{
    m_bookCreated = created;
    // Passing false does not re-enable the folder group.
    if (created)
        m_folderGroup->setEnabled(false);
    disableIrrelevantPages();
}

void MetaDataPage::disableIrrelevantPages()
{
    // Tab 1 is "Velbin Panels" and tab 2 is "Virtual Panels", in the order the constructor adds
    // them; reordering the tabs would change which settings are enabled.
    m_advanced->setTabEnabled(1, !m_virtualPanel);
    m_advanced->setTabEnabled(2, m_virtualPanel);
}

void MetaDataPage::setPanelMovementDirection(int d)
{
    (d == 1 ? m_vertical : m_horizontal)->setChecked(true);
}

void MetaDataPage::updateFolderPath()
{
    if (m_bookCreated)
        return;
    // A null proposal leaves the folder as typed. Setting a new one emits textChanged, which
    // revalidates.
    const QString proposed = BookFolderRules::proposedFolder(getFolderPath(), getBookTitle());
    if (!proposed.isNull())
        m_folder->setText(proposed);
}

void MetaDataPage::updateStatus()
{
    emit completeChanged();
}

void MetaDataPage::toggleAdvancedSettings()
{
    // Hidden turns into visible and visible into hidden.
    m_advanced->setVisible(m_advanced->isHidden());
}

void MetaDataPage::showCoverImageHelp()
{
    HelpDialog dialog;
    dialog.setWindowTitle(Velbin::APP_LONG_NAME);
    dialog.setFixedSize(350, 110);
    dialog.setText(
        tr("A cover image is required. You can change the cover image later if you prefer."));
    dialog.exec();
}

void MetaDataPage::chooseFile(QLineEdit* target, const QString& title, const QString& filter)
{
    WQSettings* settings = WQSettings::getInstance();
    const QString chosen = QFileDialog::getOpenFileName(
        this, title, settings->getDefaultPath(WQSettings::RESOURCES_DIR), filter);
    // A cancelled dialog returns an empty string.
    if (chosen.isEmpty())
        return;
    target->setText(chosen);
    // Remembers the chosen file's folder, so the next file dialog opens there.
    settings->setDefaultPath(WQSettings::RESOURCES_DIR, QFileInfo(chosen).absolutePath());
}

void MetaDataPage::showImageFolderSelector()
{
    chooseFile(m_cover, tr("Choose Cover image"),
        Velbin::ImageUtils::getSupportedSingleImageFormatFilter());
}

void MetaDataPage::showTocFolderSelector()
{
    chooseFile(m_toc, tr("Choose HTML TOC"), tr("HTML (*.html *.htm *.xhtml)"));
}

void MetaDataPage::showFolderSelector()
{
    // Unlike chooseFile, this opens in the remembered library path and saves nothing back to the
    // settings.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Folder for Comic"),
        WQSettings::getInstance()->getDefaultPath(WQSettings::LIBRARY_PATH),
        QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        m_folder->setText(folder);
}

void MetaDataPage::showColorChooser()
{
    const QColor color = QColorDialog::getColor(getBorderColor(), this);
    // A cancelled colour dialog returns an invalid colour, which leaves the border colour
    // unchanged.
    if (!color.isValid())
        return;
    setBorderColor(color);
    emit emitConsoleMessage(tr("WARNING : Border Styles will work only with pages created with %1")
                                .arg(Velbin::APP_LONG_NAME));
}
