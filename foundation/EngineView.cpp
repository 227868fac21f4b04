#include "foundation/EngineView.h"

#include "foundation/EnginePage.h"

#include <QWebFrame>

EngineView::EngineView(QWidget* parent)
    : EngineView(parent, new EnginePage)
{ }

EngineView::EngineView(QWidget* parent, EnginePage* page)
    : QWebView(parent)
{
    page->setParent(this);
    setPage(page);
}

EngineView::~EngineView() = default;

EnginePage* EngineView::enginePage() const
{
    return m_page;
}

void EngineView::setPage(EnginePage* page)
{
    if (!page)
        return;
    m_page = page;
    QWebView::setPage(page);
}

void EngineView::releasePage()
{
    m_page = nullptr;
    QWebView::setPage(nullptr);
}

void EngineView::setDocument(const EngineDocument& document, const QUrl& baseUrl)
{
    if (m_page)
        EnginePage::setDocument(m_page->mainFrame(), document, baseUrl);
}

bool EngineView::setResource(const QString& resourcePath)
{
    return m_page && EnginePage::setResource(m_page->mainFrame(), resourcePath);
}
