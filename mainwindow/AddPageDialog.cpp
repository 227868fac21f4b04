/*
 * Offers the places where new pages can go, and turns the author's choice into an insert position
 * and a zero-based page index. The position combo holds translated texts of the English constants,
 * so each comparison translates the constant again and matches on the text. Choosing a position
 * that names a page enables the page number combo. Page numbers are shown one-based and handed
 * back zero-based.
 */
#include "mainwindow/AddPageDialog.h"

#include "foundation/Constants.h"

#include "ui_AddPageDialog.h"

#include <QPushButton>

using namespace Velbin;

const QString AddPageDialog::BEFORE_PAGE = AddPageDialog::tr("Before Page");
const QString AddPageDialog::AFTER_PAGE = AddPageDialog::tr("After Page");
const QString AddPageDialog::BETWEEN_SIDES = AddPageDialog::tr("Between the Two Sides of Page");
const QString AddPageDialog::BEGINNING_OF_BOOK = AddPageDialog::tr("At Beginning of Book");
const QString AddPageDialog::END_OF_BOOK = AddPageDialog::tr("At End of Book");

AddPageDialog::AddPageDialog(LayoutType layout, QWidget* parent)
    : QDialog(parent)
    , m_layout(layout)
    , m_ui(new Ui::AddPageDialog)
{
    m_ui->setupUi(this);
    setWindowTitle(APP_LONG_NAME);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->cmbPosition, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &AddPageDialog::handlePositionComboChange);
    fillPositions();
}

AddPageDialog::~AddPageDialog() = default;

void AddPageDialog::handlePositionComboChange()
{
    const QString position = m_ui->cmbPosition->currentText();
    // Enabled only for the positions that name a page; at either end of the book the number is not
    // used.
    m_ui->cmbPageNumber->setEnabled(position == tr(AFTER_PAGE.toUtf8().constData())
        || position == tr(BEFORE_PAGE.toUtf8().constData())
        || position == tr(BETWEEN_SIDES.toUtf8().constData()));
}

void AddPageDialog::setNumberOfPages(int n)
{
    m_ui->cmbPageNumber->clear();
    // Items run from 1 to n: a book of 3 pages lists "1", "2", "3".
    for (int i = 1; i <= n; ++i)
        m_ui->cmbPageNumber->addItem(QString::number(i));
}

void AddPageDialog::setDefaultPage(int x)
{
    // The item text is one-based, so x = 2 selects "3". With x = n, as a caller may pass the page
    // count, nothing is found and the first item is chosen.
    const int entry = m_ui->cmbPageNumber->findText(QString::number(x + 1));
    m_ui->cmbPageNumber->setCurrentIndex(entry >= 0 ? entry : 0);
}

int AddPageDialog::getPageNumber()
{
    // "3" gives 2; an empty list reads as 0 through toInt and gives -1.
    return m_ui->cmbPageNumber->currentText().toInt() - 1;
}

PAGE_INSERT_POSITION AddPageDialog::getPageInsertPosition()
{
    const QString position = m_ui->cmbPosition->currentText();
    const QList<QPair<QString, PAGE_INSERT_POSITION>> choices {
        { AFTER_PAGE, INSERT_AFTER_PAGE },
        { BEFORE_PAGE, INSERT_BEFORE_PAGE },
        { BEGINNING_OF_BOOK, INSERT_AT_BEGINNING },
        { END_OF_BOOK, INSERT_AT_END },
        { BETWEEN_SIDES, INSERT_BETWEEN_SIDES },
    };
    for (const auto& choice : choices)
        if (position == tr(choice.first.toUtf8().constData()))
            return choice.second;
    // No text matched, as with an empty combo: INSERT_AFTER_CURRENT.
    return INSERT_AFTER_CURRENT;
}

void AddPageDialog::setIsBlankPage(bool isBlank)
{
    m_ui->lblAddPages->setText(isBlank ? tr("Add a Blank Page") : tr("Add Page"));
}

void AddPageDialog::fillPositions()
{
    for (const QString& text : { BEGINNING_OF_BOOK, END_OF_BOOK, BEFORE_PAGE, AFTER_PAGE })
        m_ui->cmbPosition->addItem(tr(text.toUtf8().constData()));
    // The place between the sides is offered only for a two-page-spread layout.
    if (m_layout == BOOKLAYOUT_DOUBLEPAGESPREAD)
        m_ui->cmbPosition->addItem(tr(BETWEEN_SIDES.toUtf8().constData()));
    const int after = m_ui->cmbPosition->findText(
        tr(AFTER_PAGE.toUtf8().constData()), Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_ui->cmbPosition->setCurrentIndex(after);
    // Sets the page combo's state for the chosen position, whatever signals the index changes
    // sent.
    handlePositionComboChange();
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Add Page"));
}
