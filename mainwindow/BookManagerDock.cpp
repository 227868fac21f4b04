#include "mainwindow/BookManagerDock.h"

#include "designview/PageToolbar.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"

#include <QListWidget>

BookManagerDock::BookManagerDock(BookController* /*controller*/, QWidget* parent)
    : QDockWidget(tr("Page Manager"), parent)
    , m_list(new QListWidget(this))
    , m_pageToolbar(new PageToolbar)
{
    setObjectName(QStringLiteral("BookManager"));
    m_pageToolbar->setObjectName(QStringLiteral("PageToolbar"));
    setWidget(m_list);
    connect(m_list, &QListWidget::currentRowChanged, this, &BookManagerDock::itemSelectionChanged);
}

BookManagerDock::~BookManagerDock()
{
    delete m_pageToolbar;
}

Velbin::Page* BookManagerDock::getCurrentPage() const
{
    if (!m_book || m_list->currentRow() < 0)
        return nullptr;
    return m_book->getPage(unsigned(m_list->currentRow()));
}

PageToolbar* BookManagerDock::getPageToolBar() const
{
    return m_pageToolbar;
}

void BookManagerDock::updateBookManager(bool /*reload*/)
{
    fillList();
}

void BookManagerDock::loadBook(Velbin::FixedLayoutBook* book)
{
    m_book = book;
    fillList();
    emit pagesAdded();
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void BookManagerDock::loadBook(Velbin::FixedLayoutBook* book, const QStringList& /*imageList*/)
{
    loadBook(book);
}

void BookManagerDock::closeBook()
{
    m_book = nullptr;
    const QSignalBlocker quiet(m_list);
    m_list->clear();
}

void BookManagerDock::editComicBookPaneDetectionSettings() { }

void BookManagerDock::fillList()
{
    const int row = m_list->currentRow();
    {
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        for (int i = 0; m_book && i < m_book->getPageCount(); ++i)
            m_list->addItem(m_book->getPage(unsigned(i))->getName());
    }
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
}
