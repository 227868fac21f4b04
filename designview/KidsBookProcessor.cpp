#include "designview/KidsBookProcessor.h"

namespace Velbin {

namespace {
KidsBookProcessor::Factory& factory()
{
    static KidsBookProcessor::Factory s_factory;
    return s_factory;
}
} // namespace

KidsBookProcessor::KidsBookProcessor(QWidget* parent)
    : KidsBookDesignView(parent)
{ }

KidsBookProcessor::~KidsBookProcessor() = default;

KidsBookProcessor* KidsBookProcessor::create()
{
    if (factory()) {
        if (KidsBookProcessor* processor = factory()())
            return processor;
    }
    return new KidsBookProcessor;
}

KidsBookProcessor::Factory KidsBookProcessor::setFactory(Factory newFactory)
{
    Factory previous = std::move(factory());
    factory() = std::move(newFactory);
    return previous;
}

} // namespace Velbin
