#include "wizards/TutorialPage.h"

#include "wizards/HelpDialog.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebView>

TutorialPage::TutorialPage(QWidget* parent)
    : QWizardPage(parent)
    , m_view(new QWebView(this))
{
    setTitle(tr("Create a New Kids' Book"));
    setSubTitle(tr("Getting Started"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(600, 540);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    m_view->setHtml(HelpDialog::helpPage(QStringLiteral("new-kids-book.html")), QUrl());
}
