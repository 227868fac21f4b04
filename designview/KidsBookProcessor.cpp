#include "designview/KidsBookProcessor.h"

#include "foundation/Logger.h"

#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

WQ_DECLARE_LOGGER("FixedLayoutBook.KidsBook.KidsBookDesignView")

namespace Velbin {

namespace {
KidsBookProcessor::Factory& factory()
{
    static KidsBookProcessor::Factory s_factory;
    return s_factory;
}
} // namespace

KidsBookProcessor::KidsBookProcessor(QWidget* parent)
    : QWidget(parent)
{ }

KidsBookProcessor::~KidsBookProcessor() = default;

KidsBookProcessor* KidsBookProcessor::create()
{
    KidsBookProcessor* processor = factory() ? factory()() : nullptr;
    if (!processor)
        logger().error(QStringLiteral("No children's page editor is available"));
    return processor;
}

KidsBookProcessor::Factory KidsBookProcessor::setFactory(Factory newFactory)
{
    Factory previous = std::move(factory());
    factory() = std::move(newFactory);
    return previous;
}

QWebFrame* KidsBookProcessor::getDesignHtmlFrame(QWebView* view)
{
    if (!view)
        return nullptr;
    QWebFrame* main = view->page()->mainFrame();
    const QList<QWebFrame*> children = main->childFrames();
    return children.isEmpty() ? main : children.first();
}

} // namespace Velbin
