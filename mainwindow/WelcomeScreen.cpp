/*
 * Builds the welcome page from its designer form, relays its two buttons' clicks as the openBook
 * and newKidsBook signals, and paints its background in a fixed blue; its title and texts are set
 * again through tr() on each language change.
 */
#include "mainwindow/WelcomeScreen.h"

#include "ui_WelcomeScreen.h"

#include <QEvent>

WelcomeScreen::WelcomeScreen(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::WelcomeScreen)
{
    m_ui->setupUi(this);
    connect(m_ui->btnOpen, &QPushButton::clicked, this, &WelcomeScreen::openBook);
    connect(m_ui->btnNewKids, &QPushButton::clicked, this, &WelcomeScreen::newKidsBook);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(21, 174, 220, 255));
    setPalette(colours);
    // Without it the Window colour set above would not be painted behind the page.
    setAutoFillBackground(true);
}

WelcomeScreen::~WelcomeScreen() = default;

void WelcomeScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Welcome"));
        m_ui->btnOpen->setText(tr("Open an Existing Book..."));
        m_ui->btnNewKids->setText(tr("Create a New Kids' Book..."));
        m_ui->lblTagline->setText(tr("Picture books, page by page"));
    }
    QWidget::changeEvent(event);
}
