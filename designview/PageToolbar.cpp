/*
 * Shows the name, one-based position and page property of the tree's current page, and turns the
 * author's edits into signals that setFileBrowserTree connects to the tree's change slots.
 * updatePageSelection fills and enables the fields from that page, and clearAndDisable empties and
 * disables them. After an edited number is sent, changePageNumber refills both fields from the
 * tree's current page and sets a flag, so the selection update that follows leaves them as
 * written. Each property-box entry carries its bit from PROPERTY_DATA, and showProperties selects
 * an entry without sending a change.
 */
#include "designview/PageToolbar.h"

#include "foundation/Logger.h"
#include "mainwindow/FileBrowserTree.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"

#include <QComboBox>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

WQ_DECLARE_LOGGER("PageToolbar")

namespace {

// The page-property bits of the property box's entries, in entry order.
const int PROPERTY_DATA[] = { 0, Velbin::FACING_PAGE_LEFT, Velbin::FACING_PAGE_RIGHT,
    Velbin::PAGE_SPREAD_LEFT, Velbin::PAGE_SPREAD_RIGHT };

// Returns the first entry, in entry order, whose bit is set in properties, or 0, the default
// entry, when none is; with both the facing-right and spread-left bits set, entry 2 wins because
// it is checked first.
int entryForProperties(int properties)
{
    // Entry 0 is skipped: its data is 0, which no bit test can match.
    for (int entry = 1; entry < 5; ++entry)
        if (properties & PROPERTY_DATA[entry])
            return entry;
    return 0;
}

} // namespace

PageToolbar::PageToolbar(QWidget* parent)
    : QToolBar(parent)
    , m_pageLabel(new QLabel(this))
    , m_nameLabel(new QLabel(this))
    , m_propertyLabel(new QLabel(this))
    , m_pageNumber(new QLineEdit(this))
    , m_pageName(new QLineEdit(this))
    , m_pageProperty(new QComboBox(this))
{
    setObjectName(QStringLiteral("PageToolbar"));
    m_pageNumber->setMaxLength(5);
    m_pageNumber->setMaximumWidth(40);
    // Typed numbers are kept to 0 through 9999; the number shown is the page's zero-based number
    // plus one.
    m_pageNumber->setValidator(new QIntValidator(0, 9999, m_pageNumber));
    m_pageName->setMaxLength(20);
    m_pageName->setMaximumWidth(90);
    // Entries start with empty text, which retranslate fills; each entry's data is the bit that
    // changePageProperty sends.
    for (int entry = 0; entry < 5; ++entry)
        m_pageProperty->addItem(QString(), PROPERTY_DATA[entry]);
    retranslate();
    addWidget(m_nameLabel);
    addWidget(m_pageName);
    addWidget(m_pageLabel);
    addWidget(m_pageNumber);
    addWidget(m_propertyLabel);
    addWidget(m_pageProperty);
    // The fields stay disabled until updatePageSelection runs.
    m_pageName->setEnabled(false);
    m_pageNumber->setEnabled(false);
    m_pageProperty->setEnabled(false);
    connect(m_pageName, &QLineEdit::returnPressed, this, &PageToolbar::changePageName);
    connect(m_pageNumber, &QLineEdit::returnPressed, this, &PageToolbar::changePageNumber);
    // currentIndexChanged also fires when the index is set in code, so showProperties blocks the
    // box's signals while it selects.
    connect(m_pageProperty, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &PageToolbar::changePageProperty);
}

void PageToolbar::retranslate()
{
    setWindowTitle(tr("Page Toolbar"));
    m_pageLabel->setText(tr("Page"));
    m_nameLabel->setText(tr("Name"));
    m_propertyLabel->setText(tr("Page Property"));
    m_pageNumber->setToolTip(tr("Edit to change page order"));
    m_pageName->setToolTip(tr("Edit to change page name in NCX"));
    m_pageProperty->setToolTip(tr("Select to change page properties in Spine"));
    const QString texts[] = { tr("Default Page"), tr("Facing Page Left"), tr("Facing Page Right"),
        tr("Double Page Spread - Left"), tr("Double Page Spread - Right") };
    for (int entry = 0; entry < 5; ++entry) {
        m_pageProperty->setItemText(entry, texts[entry]);
        m_pageProperty->setItemData(entry, PROPERTY_DATA[entry]);
    }
}

void PageToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolBar::changeEvent(event);
}

void PageToolbar::setFileBrowserTree(FileBrowserTree* tree)
{
    m_fileBrowserTree = tree;
    // With a null tree, no signals are connected and the page lookups below find no page.
    if (!tree)
        return;
    connect(this, &PageToolbar::pageNumberChanged, tree, &FileBrowserTree::changePageIndex);
    connect(this, &PageToolbar::pageNameChanged, tree, &FileBrowserTree::changePageName);
    connect(this, &PageToolbar::pagePropertyChanged, tree, &FileBrowserTree::changePageProperty);
}

void PageToolbar::clearAndDisable()
{
    m_pageName->setEnabled(false);
    m_pageNumber->setEnabled(false);
    m_pageProperty->setEnabled(false);
    m_pageName->clear();
    m_pageNumber->clear();
    // Selects the default entry without sending a property change.
    showProperties(0);
}

void PageToolbar::showProperties(int properties)
{
    // Showing a page is no edit of it: only the author's choice in the box is sent.
    const QSignalBlocker blocker(m_pageProperty);
    m_pageProperty->setCurrentIndex(entryForProperties(properties));
}

void PageToolbar::changePageName()
{
    emit pageNameChanged(m_pageName->text());
}

void PageToolbar::changePageProperty()
{
    emit pagePropertyChanged(m_pageProperty->currentData().toInt());
}

void PageToolbar::changePageNumber()
{
    // Marks the next updatePageSelection call as the one caused by this edit, so it keeps the
    // fields written below.
    m_numberEdited = true;
    emit pageNumberChanged(m_pageNumber->text());
    // The fields are refilled from the tree's current page: a page whose getPageNum is 4 shows 5.
    Velbin::Page* page = m_fileBrowserTree ? m_fileBrowserTree->getCurrentPage() : nullptr;
    if (!page)
        return;
    m_pageName->setText(page->getName());
    m_pageNumber->setText(QString::number(page->getPageNum() + 1));
}

void PageToolbar::updatePageSelection()
{
    Velbin::Page* page = m_fileBrowserTree ? m_fileBrowserTree->getCurrentPage() : nullptr;
    // The name is editable only when a page is current and its book is not a kids book.
    if (!m_pageName->isEnabled() && page && page->getBook()->getType() != Velbin::KIDS_BOOK)
        m_pageName->setEnabled(true);
    // The number is enabled on every update, even without a page; clearAndDisable below disables
    // it again in that case.
    if (!m_pageNumber->isEnabled())
        m_pageNumber->setEnabled(true);
    // The update that follows a number edit is skipped once, and the flag is reset.
    if (m_numberEdited) {
        m_numberEdited = false;
        return;
    }
    if (page) {
        // While the tree's column 2 is current, the fields are left as they are.
        if (m_fileBrowserTree->currentColumn() == 2)
            return;
        m_pageName->setText(page->getName());
        m_pageNumber->setText(QString::number(page->getPageNum() + 1));
        // The property can be changed only when the book's orientation is ORIENTATION_NONE;
        // otherwise the default entry is shown and the box is disabled.
        if (page->getBook()->getBookMetadata().orientation == Velbin::ORIENTATION_NONE) {
            m_pageProperty->setEnabled(true);
            showProperties(page->pageProperties);
        } else {
            showProperties(0);
            m_pageProperty->setEnabled(false);
        }
        return;
    }
    logger().debug(QStringLiteral("Null page"));
    clearAndDisable();
}
