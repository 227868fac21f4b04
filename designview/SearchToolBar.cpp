/*
 * The search bar's behaviour. A click on the search button and Return in the phrase field both go
 * through handleSearching, which emits wordSearched unless the phrase is blank. Two
 * application-wide shortcuts, created on the owner widget, show the bar with its field focused
 * (Ctrl+F) or hide it (Esc).
 */
#include "designview/SearchToolBar.h"

#include "ui_SearchToolBar.h"

#include <QEvent>
#include <QShortcut>

SearchToolBar::SearchToolBar(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::SearchToolBar)
{
    m_ui->setupUi(this);
    connect(m_ui->searchButton, &QPushButton::clicked, this, &SearchToolBar::handleSearching);
    connect(m_ui->searchPhrase, &QLineEdit::returnPressed, this, &SearchToolBar::handleSearching);
    // The shortcuts get the parent as their QObject parent, so they are deleted with that widget
    // rather than with the bar.
    setUpShortcuts(parent);
}

SearchToolBar::~SearchToolBar()
{
    delete m_ui;
}

void SearchToolBar::setUpShortcuts(QWidget* owner)
{
    m_showShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), owner);
    // With an application context the key works in any window of the program, not only when the
    // bar has focus.
    m_showShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_showShortcut, &QShortcut::activated, this, &SearchToolBar::show);
    m_hideShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), owner);
    m_hideShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_hideShortcut, &QShortcut::activated, this, &QWidget::hide);
    // When another shortcut shares the Esc key, Qt emits activatedAmbiguously instead of
    // activated; hiding on both keeps Esc working.
    connect(m_hideShortcut, &QShortcut::activatedAmbiguously, this, &QWidget::hide);
}

void SearchToolBar::show()
{
    setVisible(true);
    m_ui->searchPhrase->setFocus();
}

void SearchToolBar::handleSearching()
{
    const QString phrase = m_ui->searchPhrase->text();
    // A phrase of only spaces is ignored, but the emitted phrase keeps its spaces: " cat " is
    // searched as typed.
    if (!phrase.trimmed().isEmpty())
        emit wordSearched(phrase);
}

void SearchToolBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
