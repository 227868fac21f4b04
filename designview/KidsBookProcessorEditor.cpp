/*
 * Adapts a children's book processor to the book model's page editor interface. The constructor
 * lets the processor's web view load local resources. It also forwards the processor's page-loaded
 * and script-not-started signals as the editor's own. After that, each call goes either to the
 * processor or to the design frame of its web view.
 */
#include "designview/KidsBookProcessorEditor.h"

#include "designview/KidsBookProcessor.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQQWebViewOptions.h"

#include <QWebElementCollection>
#include <QWebFrame>

namespace Velbin {

KidsBookProcessorEditor::KidsBookProcessorEditor(KidsBookProcessor* processor)
    : m_processor(processor)
{
    // A processor without a web view keeps its load options unchanged.
    if (Utils::WQQWebView* view = m_processor->getWebView())
        view->setLoadOptions(Utils::WQQWebViewOptions::LOAD_LOCAL_RESOURCES);
    connect(m_processor, &KidsBookProcessor::pageLoaded, this, &KidsPageEditor::pageLoaded);
    connect(m_processor, &KidsBookProcessor::pageScriptNotStarted, this,
        &KidsPageEditor::pageNotStarted);
}

KidsBookProcessorEditor::~KidsBookProcessorEditor()
{
    // The editor owns the processor, so the processor's web view goes away with the editor.
    delete m_processor;
}

KidsPageEditor* KidsBookProcessorEditor::create()
{
    KidsBookProcessor* processor = KidsBookProcessor::create();
    // A failed build yields no editor rather than an editor around null.
    return processor ? new KidsBookProcessorEditor(processor) : nullptr;
}

bool KidsBookProcessorEditor::loadPage(Page* page)
{
    // True only when the page was taken and a load actually started; after a failed set the load
    // is not asked about.
    return m_processor->setPageAndUpdateView(page) && m_processor->isLoadStarted();
}

QVariant KidsBookProcessorEditor::evaluateScript(const QString& script)
{
    QWebFrame* frame = KidsBookProcessor::getDesignHtmlFrame(m_processor->getWebView());
    // Without a design frame the result is an empty QVariant, the same as a script that returns
    // nothing.
    return frame ? frame->evaluateJavaScript(script) : QVariant();
}

void KidsBookProcessorEditor::publishObject(const QString& name, QObject* object)
{
    if (QWebFrame* frame = KidsBookProcessor::getDesignHtmlFrame(m_processor->getWebView()))
        frame->addToJavaScriptWindowObject(name, object);
}

int KidsBookProcessorEditor::countElements(const QString& selector)
{
    QWebFrame* frame = KidsBookProcessor::getDesignHtmlFrame(m_processor->getWebView());
    // With no design frame the count is 0, the same as no match.
    return frame ? frame->findAllElements(selector).count() : 0;
}

void KidsBookProcessorEditor::saveToModel()
{
    m_processor->saveToModel();
}

} // namespace Velbin
