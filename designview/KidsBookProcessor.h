#ifndef STORIOLA_DESIGNVIEW_KIDSBOOKPROCESSOR_H
#define STORIOLA_DESIGNVIEW_KIDSBOOKPROCESSOR_H

#include "designview/KidsBookDesignView.h"

#include <functional>

namespace Velbin {

// The children's page editor as the book model uses it: built without parent and never
// shown, it loads one page at a time into its web view, where the page script can read and
// rebuild the page's text boxes, tap targets and pop-ups, and saves the script's work back
// into the page. The book model builds one per operation through create() and deletes it
// afterwards.
class KidsBookProcessor : public KidsBookDesignView
{
    Q_OBJECT

public:
    ~KidsBookProcessor() override;

    // A new processor without parent.
    static KidsBookProcessor* create();

#ifdef STORIOLA_WITH_TESTS
    using Factory = std::function<KidsBookProcessor*()>;
    // For tests only: replaces how processors are built (an empty factory restores the real
    // processor) and returns the previous way.
    static Factory setFactory(Factory factory);
#endif

protected:
    explicit KidsBookProcessor(QWidget* parent = nullptr);
};

} // namespace Velbin

#endif
