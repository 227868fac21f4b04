#include "designview/KidsBookProcessor.h"

namespace Velbin {

#ifdef STORIOLA_WITH_TESTS
namespace {
KidsBookProcessor::Factory& factory()
{
    static KidsBookProcessor::Factory s_factory;
    return s_factory;
}
} // namespace
#endif

KidsBookProcessor::KidsBookProcessor(QWidget* parent)
    : KidsBookDesignView(parent)
{
    // The book model runs its own page scripts here and saves at once: nobody asks whether
    // this view holds edits.
    m_notesSavedState = false;
    m_writesOnlyEdits = false;
    // Nobody looks at the pages it works on: none is loaded again for its pictures, and
    // none gets what the author's editing needs.
    m_followsPictures = false;
    m_forAuthor = false;
}

KidsBookProcessor::~KidsBookProcessor() = default;

KidsBookProcessor* KidsBookProcessor::create()
{
#ifdef STORIOLA_WITH_TESTS
    if (factory()) {
        if (KidsBookProcessor* processor = factory()())
            return processor;
    }
#endif
    return new KidsBookProcessor;
}

#ifdef STORIOLA_WITH_TESTS
KidsBookProcessor::Factory KidsBookProcessor::setFactory(Factory newFactory)
{
    Factory previous = std::move(factory());
    factory() = std::move(newFactory);
    return previous;
}
#endif

} // namespace Velbin
