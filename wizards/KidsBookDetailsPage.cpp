/*
 * Builds a fixed-size wizard page with three question groups, book details, language and folder,
 * each with its own help button, above a word-wrapped error label. Every edit of title, author,
 * folder or language emits completeChanged, and isComplete answers with validatePage, which runs
 * all four checks, collects the folder message in m_errors and writes the list into the label.
 * While the book is not yet created, each title change asks BookFolderRules for a new folder
 * proposal. setIsBookCreated(true) disables the folder group, after which the folder is neither
 * proposed nor checked.
 */
#include "wizards/KidsBookDetailsPage.h"

#include "foundation/Constants.h"
#include "foundation/WQSettings.h"
#include "mainwindow/WQLineEdit.h"
#include "wizards/BookFolderRules.h"
#include "wizards/HelpDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// Only marked for translation here; isValidFolder translates it with tr in this class's context
// when it is used.
const char* const KidsBookDetailsPage::NON_EMPTY_FOLDER_MESSAGE
    = QT_TRANSLATE_NOOP("KidsBookDetailsPage", "Please specify an empty folder.");

namespace {
// Offered in this order after the prompt item; each code is kept as item data and shown by its
// name from WQ_LANG_MAP, translated in WQ_LANG_CONTEXT.
const char* const LANGUAGES[] = { "en", "de", "fr", "it", "es", "pt", "nl", "zh", "ru" };

// The stretch pushes the help button to the right edge of the row, away from the question.
QHBoxLayout* questionRow(const QString& text, QPushButton* help)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(text));
    row->addStretch();
    row->addWidget(help);
    return row;
}
} // namespace

KidsBookDetailsPage::KidsBookDetailsPage(QWidget* parent)
    : QWizardPage(parent)
    , m_title(new WQLineEdit(this))
    , m_author(new QLineEdit(this))
    , m_publisher(new QLineEdit(this))
    , m_language(new QComboBox(this))
    , m_folderGroup(new QGroupBox(this))
    , m_folder(new QLineEdit(this))
    , m_browse(new QPushButton(tr("Browse..."), this))
    , m_errorLabel(new QLabel(this))
{
    setTitle(tr("Create a New Kids' Book"));
    setSubTitle(tr("Provide Your Book Details"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Fixed size, so that the wizard and the settings dialog both show this page at the same
    // dimensions.
    setFixedSize(600, 540);

    auto* layout = new QVBoxLayout(this);

    auto* details = new QGroupBox(this);
    auto* detailsLayout = new QVBoxLayout(details);
    QPushButton* detailsHelp = HelpDialog::createHelpButton(details);
    detailsLayout->addLayout(questionRow(tr("Provide details about your book:"), detailsHelp));
    auto* grid = new QGridLayout;
    const auto addRow
        = [grid](int row, const QString& label, QLineEdit* field, const QString& placeholder) {
              auto* text = new QLabel(label);
              text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
              grid->addWidget(text, row, 0);
              grid->addWidget(field, row, 1);
              field->setPlaceholderText(placeholder);
          };
    addRow(0, tr("Title:"), m_title, tr("required"));
    addRow(1, tr("Author:"), m_author, tr("required"));
    addRow(2, tr("Publisher:"), m_publisher, tr("optional"));
    detailsLayout->addLayout(grid);
    layout->addWidget(details);

    auto* languageGroup = new QGroupBox(this);
    auto* languageLayout = new QVBoxLayout(languageGroup);
    QPushButton* languageHelp = HelpDialog::createHelpButton(languageGroup);
    languageLayout->addLayout(questionRow(tr("What is the Language of your book?"), languageHelp));
    m_language->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_language->setMinimumWidth(220);
    m_language->setMaxVisibleItems(10);
    m_language->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Item 0 is a prompt with an empty code: isValidLanguage rejects index 0, and getLanguage
    // returns empty for it.
    m_language->addItem(tr("Please select language of the book"), QString());
    for (const char* code : LANGUAGES) {
        // A code missing from WQ_LANG_MAP gets an empty name, which the translation lookup leaves
        // empty.
        const QString name = Velbin::WQ_LANG_MAP.value(QString::fromLatin1(code));
        m_language->addItem(
            QCoreApplication::translate(Velbin::WQ_LANG_CONTEXT, name.toUtf8().constData()),
            QString::fromLatin1(code));
    }
    languageLayout->addWidget(m_language);
    layout->addWidget(languageGroup);

    auto* folderLayout = new QVBoxLayout(m_folderGroup);
    QPushButton* folderHelp = HelpDialog::createHelpButton(m_folderGroup);
    folderLayout->addLayout(questionRow(tr("Where do you want to save your book?"), folderHelp));
    auto* folderRow = new QHBoxLayout;
    auto* folderLabel = new QLabel(tr("Folder:"));
    // At least the English widths; a longer translation widens them instead of being cut.
    folderLabel->setMinimumWidth(60);
    folderLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(m_folder);
    folderLayout->addLayout(folderRow);
    auto* browseRow = new QHBoxLayout;
    // Indents Browse by the folder label's width, at least 60, plus 5, so that it lines up below
    // the folder field; a 72-pixel label gives 77.
    browseRow->addSpacing(qMax(60, folderLabel->sizeHint().width()) + 5);
    m_browse->setMinimumWidth(100);
    browseRow->addWidget(m_browse);
    browseRow->addStretch();
    folderLayout->addLayout(browseRow);
    layout->addWidget(m_folderGroup);

    m_errorLabel->setWordWrap(true);
    m_errorLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_errorLabel);
    layout->addStretch();

    // Each question's "?" after its fields, so that the page starts in the title.
    QWidget::setTabOrder(m_publisher, detailsHelp);
    QWidget::setTabOrder(detailsHelp, m_language);
    QWidget::setTabOrder(m_language, languageHelp);
    QWidget::setTabOrder(languageHelp, m_folder);
    QWidget::setTabOrder(m_folder, m_browse);
    QWidget::setTabOrder(m_browse, folderHelp);

    // Input the rule rejects is reported through WQLineEdit::invalidText, which is connected to
    // showInvalidTitleMessage below.
    m_title->setValidator(
        new QRegularExpressionValidator(BookFolderRules::characterRule(), m_title));
    connect(m_browse, &QPushButton::clicked, this, &KidsBookDetailsPage::showFolderSelector);
    // A proposal for a null title gives the folder shown before any title is typed.
    m_folder->setText(BookFolderRules::proposedFolder(QString()));
    connect(m_folder, &QLineEdit::textChanged, this, &KidsBookDetailsPage::updateStatus);
    // Connected before updateStatus on the same signal, so the folder is already refreshed from
    // the new title when completeChanged asks for validation.
    connect(m_title, &QLineEdit::textChanged, this, &KidsBookDetailsPage::updateFolderPath);
    connect(m_title, &QLineEdit::textChanged, this, &KidsBookDetailsPage::updateStatus);
    connect(m_author, &QLineEdit::textChanged, this, &KidsBookDetailsPage::updateStatus);
    connect(m_language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &KidsBookDetailsPage::updateStatus);
    connect(detailsHelp, &QPushButton::clicked, this, &KidsBookDetailsPage::showBookDetailHelp);
    connect(folderHelp, &QPushButton::clicked, this, &KidsBookDetailsPage::showSelectFolderHelp);
    connect(
        languageHelp, &QPushButton::clicked, this, &KidsBookDetailsPage::showLanguageSelectHelp);
    connect(m_title, &WQLineEdit::invalidText, this, &KidsBookDetailsPage::showInvalidTitleMessage);
    // Once editing ends, the notice about a removed character gives way to the messages of the
    // last validation.
    connect(
        m_title, &QLineEdit::editingFinished, this, &KidsBookDetailsPage::clearInvalidTitleMessage);
}

QString KidsBookDetailsPage::getBookTitle() const
{
    return m_title->text();
}

QString KidsBookDetailsPage::getAuthor() const
{
    return m_author->text();
}

QString KidsBookDetailsPage::getPublisher() const
{
    return m_publisher->text();
}

QString KidsBookDetailsPage::getLanguage() const
{
    // The code stored as item data; invalid data, as for no selection, converts to an empty
    // string.
    return m_language->currentData().toString();
}

QString KidsBookDetailsPage::getFolderPath() const
{
    return BookFolderRules::folderPath(m_folder->text());
}

void KidsBookDetailsPage::setBookTitle(const QString& title)
{
    m_title->setText(title);
}

void KidsBookDetailsPage::setAuthor(const QString& author)
{
    m_author->setText(author);
}

void KidsBookDetailsPage::setPublisher(const QString& publisher)
{
    m_publisher->setText(publisher);
}

void KidsBookDetailsPage::setFolderPath(const QString& folder)
{
    m_folder->setText(folder);
}

void KidsBookDetailsPage::setLanguage(const QString& code)
{
    // Example: "de" is found at index 2, after the prompt at 0 and "en" at 1. An unknown code
    // leaves -1, which clears the selection: currentIndex() is then -1, not 0, so isValidLanguage
    // passes and getLanguage returns empty.
    int found = -1;
    for (int i = 0; i < m_language->count(); ++i)
        if (m_language->itemData(i).toString() == code) {
            found = i;
            break;
        }
    m_language->setCurrentIndex(found);
}

void KidsBookDetailsPage::setIsBookCreated(bool created)
{
    m_bookCreated = created;
    // Disabling the group also disables the folder field, Browse and the folder help button inside
    // it.
    m_folderGroup->setEnabled(!created);
}

bool KidsBookDetailsPage::isValidTitle() const
{
    // A title of only spaces counts as empty.
    return !m_title->text().trimmed().isEmpty();
}

bool KidsBookDetailsPage::isValidAuthor() const
{
    return !m_author->text().trimmed().isEmpty();
}

bool KidsBookDetailsPage::isValidLanguage() const
{
    return m_language->currentIndex() != 0;
}

bool KidsBookDetailsPage::isValidFolder()
{
    // A created book's folder is locked, so only a new book's folder must pass checkFolder.
    if (m_bookCreated)
        return true;
    // checkFolder returns an empty string when the folder passes, otherwise the message to show,
    // which is kept in m_errors.
    const QString message
        = BookFolderRules::checkFolder(getFolderPath(), tr(NON_EMPTY_FOLDER_MESSAGE));
    if (message.isEmpty())
        return true;
    m_errors << message;
    return false;
}

bool KidsBookDetailsPage::validatePage()
{
    m_errors.clear();
    m_errorLabel->setText(QString());
    // Every check runs, also after one has failed.
    bool valid = isValidTitle();
    valid = isValidAuthor() && valid;
    valid = isValidFolder() && valid;
    valid = isValidLanguage() && valid;
    if (valid)
        return true;
    // A failed check without a message still shows as an empty item.
    QStringList shown = m_errors;
    if (shown.isEmpty())
        shown << QString();
    m_errorLabel->setText(BookFolderRules::errorListHtml(shown));
    return false;
}

void KidsBookDetailsPage::initializePage() { }

void KidsBookDetailsPage::updateStatus()
{
    emit completeChanged();
}

void KidsBookDetailsPage::updateFolderPath()
{
    if (m_bookCreated)
        return;
    // A null proposal leaves the folder field as it is.
    const QString proposed = BookFolderRules::proposedFolder(getFolderPath(), getBookTitle());
    if (!proposed.isNull())
        m_folder->setText(proposed);
}

void KidsBookDetailsPage::showFolderSelector()
{
    // Starts at the library path from the settings; a cancelled dialog returns an empty string and
    // the field keeps its text.
    const QString folder
        = QFileDialog::getExistingDirectory(this, tr("Select Folder for Kids Book"),
            Velbin::Settings::WQSettings::getInstance()->getDefaultPath(
                Velbin::Settings::WQSettings::LIBRARY_PATH),
            QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        m_folder->setText(folder);
}

void KidsBookDetailsPage::showBookDetailHelp()
{
    HelpDialog::showHelpPage(QStringLiteral("kids_book_metadata.html"), this);
}

void KidsBookDetailsPage::showSelectFolderHelp()
{
    HelpDialog::showHelpPage(QStringLiteral("kids_book_location.html"), this);
}

void KidsBookDetailsPage::showLanguageSelectHelp()
{
    HelpDialog dialog(this);
    dialog.setWindowTitle(Velbin::APP_LONG_NAME);
    // A single sentence given through setText rather than a help page, in a small fixed window.
    dialog.setFixedSize(400, 100);
    dialog.setText(
        tr("The language of your book will determine defaults for various book settings."));
    dialog.exec();
}

void KidsBookDetailsPage::showInvalidTitleMessage()
{
    // Stays only until editing finishes, when clearInvalidTitleMessage shows the error list again.
    m_errorLabel->setText(tr("A character you typed is not supported in a book title. The "
                             "character has been removed."));
}

void KidsBookDetailsPage::clearInvalidTitleMessage()
{
    // Restores the messages of the last validation, which are empty when it passed.
    m_errorLabel->setText(BookFolderRules::errorListHtml(m_errors));
}

bool KidsBookDetailsPage::isComplete() const
{
    // validatePage updates m_errors and the error label, hence the const_cast; each time the
    // wizard asks, the error display is refreshed.
    return const_cast<KidsBookDetailsPage*>(this)->validatePage();
}
