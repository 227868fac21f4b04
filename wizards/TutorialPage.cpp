/*
 * Shows the getting-started help page for kids' books, passed through EngineMarkup::program, in a
 * web view that fills a fixed 600 by 540 wizard page.
 */
#include "wizards/TutorialPage.h"

#include "foundation/EngineMarkup.h"
#include "foundation/WQQWebView.h"
#include "wizards/HelpDialog.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebView>

TutorialPage::TutorialPage(QWidget* parent)
    : QWizardPage(parent)
    , m_view(nullptr)
{
    setTitle(tr("Create a New Kids' Book"));
    setSubTitle(tr("Getting Started"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(600, 540);
    auto* layout = new QVBoxLayout(this);
    auto* view = new Velbin::Utils::WQQWebView(this);
    m_view = view;
    layout->addWidget(view);
    view->setDocument(
        EngineMarkup::program(HelpDialog::helpPage(QStringLiteral("new-kids-book.html"))));
}
