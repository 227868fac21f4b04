#include "mainwindow/ConsoleDock.h"

#include "designview/SearchToolBar.h"
#include "designview/SearchableTextEdit.h"
#include "foundation/ConsoleMarkup.h"
#include "foundation/Logger.h"

#include "ui_ConsoleDock.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextCursor>
#include <QtMath>

WQ_DECLARE_LOGGER("Console")

ConsoleDock::ConsoleDock(QWidget* parent)
    : QDockWidget(parent)
    , m_ui(new Ui::ConsoleDock)
{
    m_ui->setupUi(this);
    // The form's empty document gives the messages their font.
    m_messageFormat = m_ui->txtConsole->textCursor().charFormat();
    m_paragraphFormat = m_ui->txtConsole->textCursor().blockFormat();
    // However little room the window leaves, a message shown here stays readable.
    SearchableTextEdit* pane = m_ui->txtConsole;
    pane->setMinimumHeight(MINIMUM_LINES * QFontMetrics(pane->currentFont()).lineSpacing()
        + 2 * (pane->frameWidth() + qCeil(pane->document()->documentMargin())));
    m_searchBar = new SearchToolBar(this);
    m_ui->verticalLayout->setMenuBar(m_searchBar);
    m_searchBar->hide();
    m_ui->txtConsole->setItemType(ISearchable::CONSOLE);
    m_ui->txtConsole->setId(tr("Console"));
    connect(
        m_searchBar, &SearchToolBar::wordSearched, m_ui->txtConsole, &SearchableTextEdit::search);
}

ConsoleDock::~ConsoleDock() = default;

QString ConsoleDock::contents() const
{
    return m_ui->txtConsole->toHtml();
}

void ConsoleDock::appendConsoleMessage(const QString& msg)
{
    // The message is read for the program's own formatting alone: a name from a book in it is
    // shown as it is written, and nothing it names is loaded.
    SearchableTextEdit* pane = m_ui->txtConsole;
    QScrollBar* scrollBar = pane->verticalScrollBar();
    const bool atBottom = scrollBar->value() >= scrollBar->maximum();
    QTextCursor cursor(pane->document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (!pane->document()->isEmpty())
        cursor.insertBlock(m_paragraphFormat, m_messageFormat);
    else
        cursor.setCharFormat(m_messageFormat);
    ConsoleMarkup::insert(cursor, msg);
    cursor.endEditBlock();
    if (atBottom)
        scrollBar->setValue(scrollBar->maximum());
    if (logger().isDebugEnabled())
        logger().debug(msg);
}

void ConsoleDock::clear()
{
    m_ui->txtConsole->clear();
}

void ConsoleDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The messages stay: some ask the author to do something.
        setWindowTitle(tr("Console"));
        m_ui->txtConsole->setId(tr("Console"));
    }
    QDockWidget::changeEvent(event);
}
