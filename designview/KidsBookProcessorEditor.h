#ifndef STORIOLA_DESIGNVIEW_KIDSBOOKPROCESSOREDITOR_H
#define STORIOLA_DESIGNVIEW_KIDSBOOKPROCESSOREDITOR_H

#include "model/KidsPageEditor.h"

namespace Velbin {

class KidsBookProcessor;

// The book model's children's page editor, carried out by a real children's book processor
// whose view may serve any local resource to the page.
class KidsBookProcessorEditor : public KidsPageEditor
{
    Q_OBJECT

public:
    // Takes the processor and deletes it with itself.
    explicit KidsBookProcessorEditor(KidsBookProcessor* processor);
    ~KidsBookProcessorEditor() override;

    // The factory the program registers: an editor around a new processor; null when no
    // processor can be built.
    static KidsPageEditor* create();

    bool loadPage(Page* page) override;
    QVariant evaluateScript(const QString& script) override;
    void publishObject(const QString& name, QObject* object) override;
    int countElements(const QString& selector) override;
    void saveToModel() override;

private:
    KidsBookProcessor* m_processor;
};

} // namespace Velbin

#endif
