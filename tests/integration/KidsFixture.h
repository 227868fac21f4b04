#ifndef STORIOLA_TESTS_INTEGRATION_KIDSFIXTURE_H
#define STORIOLA_TESTS_INTEGRATION_KIDSFIXTURE_H

#include "designview/KidsBookProcessor.h"
#include "foundation/BookEnums.h"
#include "model/BookMetadata.h"
#include "model/KidsPageEditor.h"

#include <QStringList>
#include <QVariant>

#include <memory>

namespace Velbin {
class KidsBook;
class KidsBookPage;
class KidsSideShift;
namespace Utils {
class WQQWebView;
}
} // namespace Velbin

// Children's books for the tests, edited through the program's own children's page editor.
namespace KidsFixture {

// The real processor, except that a page whose design markup holds an element with the id
// "test-refused" is refused and one with "test-never-ready" is never reported ready, as a
// page whose editor cannot start; one with "test-no-scripts" is shown with scripts off, as a
// page where no script of the program's can run.
class MarkedProcessor : public Velbin::KidsBookProcessor
{
    Q_OBJECT

public:
    MarkedProcessor() = default;

protected:
    void updateViewNTS() override;
};

// While it lives, the book model's editors run on marked processors, which it counts.
class ProcessorCount
{
public:
    ProcessorCount();
    ~ProcessorCount();

    int built() const { return *m_built; }

private:
    Velbin::KidsBookProcessor::Factory m_previous;
    std::shared_ptr<int> m_built;
};

Velbin::BookMetadata kidsMetadata(Velbin::LayoutType layout, int width = 1920, int height = 1200);
// A new children's book in the folder, with its full metadata stored as the factory does.
std::unique_ptr<Velbin::KidsBook> newBook(
    const QString& folder, Velbin::LayoutType layout, int width = 1920, int height = 1200);
// Writes a small image named after the text into the folder and returns its path.
QString image(const QString& folder, const QString& name);

// A text box at a position of the page, as the body markup of a page holds it, with an index
// of its own.
QString box(int left, const QString& text);
// The body of a spread page (both page divs) with the given text boxes.
QString spreadBody(const QStringList& boxes);

// The end of a change of sides, waited for as the program's event loop brings it; whether it
// succeeded (false also when it did not end in time).
bool succeeded(Velbin::KidsSideShift* work);
// The page's answers, waited for likewise.
bool isEmpty(Velbin::KidsBookPage* page);
QVariant elementsData(Velbin::KidsBookPage* page, Velbin::PageSide side, bool* read = nullptr);

// The texts of the side's text boxes, as the page script describes them (their "content").
QStringList texts(Velbin::KidsBookPage* page, Velbin::PageSide side);
// The file names of the two sides' images ("-" for none).
QString imageNames(Velbin::KidsBookPage* page);

} // namespace KidsFixture

#endif
