/*
 * Keeps the registered way of building editors in a function-local static that create() and
 * setFactory() share; create() logs an error and answers null while none is set.
 */
#include "model/KidsPageEditor.h"

#include "foundation/Logger.h"

WQ_DECLARE_LOGGER("FixedLayoutBook.KidsBook.KidsPageEditor")

namespace Velbin {

namespace {
KidsPageEditor::Factory& factory()
{
    static KidsPageEditor::Factory s_factory;
    return s_factory;
}
} // namespace

KidsPageEditor::KidsPageEditor(QObject* parent)
    : QObject(parent)
{ }

KidsPageEditor::~KidsPageEditor() = default;

KidsPageEditor* KidsPageEditor::create()
{
    // An empty std::function tests false, so an unset factory is never called.
    KidsPageEditor* editor = factory() ? factory()() : nullptr;
    if (!editor)
        logger().error(QStringLiteral("No children's page editor is available"));
    return editor;
}

KidsPageEditor::Factory KidsPageEditor::setFactory(Factory newFactory)
{
    Factory previous = std::move(factory());
    factory() = std::move(newFactory);
    return previous;
}

} // namespace Velbin
