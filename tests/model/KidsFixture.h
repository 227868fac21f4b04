#ifndef STORIOLA_TESTS_MODEL_KIDSFIXTURE_H
#define STORIOLA_TESTS_MODEL_KIDSFIXTURE_H

#include "foundation/BookEnums.h"
#include "model/BookMetadata.h"
#include "model/KidsPageEditor.h"

#include <QStringList>
#include <QVariant>

#include <memory>

class QWebFrame;

namespace Velbin {
class KidsBook;
class KidsBookPage;
namespace Utils {
class WQQWebView;
}
} // namespace Velbin

// Children's books for the tests, and a small children's page processor whose page script
// (the stand-ins of kidsscripts.qrc) does the editor's work over plain DOM.
namespace KidsFixture {

class TestProcessor : public Velbin::KidsPageEditor
{
    Q_OBJECT

public:
    TestProcessor();
    ~TestProcessor() override;

    // Refuses a page whose design markup holds an element with the id "test-refused".
    bool loadPage(Velbin::Page* page) override;
    QVariant evaluateScript(const QString& script) override;
    void publishObject(const QString& name, QObject* object) override;
    int countElements(const QString& selector) override;
    void saveToModel() override;

public slots:
    // Called by the page script when it has started up.
    void ready();

private slots:
    void publishBridge();

private:
    QWebFrame* designFrame() const;

    std::unique_ptr<Velbin::Utils::WQQWebView> m_view;
    Velbin::Page* m_page = nullptr;
    bool m_ready = false;
};

// While it lives, the book model builds test processors.
class ProcessorRegistration
{
public:
    ProcessorRegistration();
    ~ProcessorRegistration();

    int built() const { return *m_built; }

private:
    Velbin::KidsPageEditor::Factory m_previous;
    std::shared_ptr<int> m_built;
};

Velbin::BookMetadata kidsMetadata(Velbin::LayoutType layout, int width = 1920, int height = 1200);
// A new children's book in the folder, with its full metadata stored as the factory does.
std::unique_ptr<Velbin::KidsBook> newBook(
    const QString& folder, Velbin::LayoutType layout, int width = 1920, int height = 1200);
// Writes a small image named after the text into the folder and returns its path.
QString image(const QString& folder, const QString& name);

// A text box at a position of the page, as the body markup of a page holds it.
QString box(int left, const QString& text);
// The body of a spread page (both page divs) with the given text boxes.
QString spreadBody(const QStringList& boxes);

// The texts of the side's text boxes, as the page script describes them.
QStringList texts(Velbin::KidsBookPage* page, Velbin::PageSide side);
// The file names of the two sides' images ("-" for none).
QString imageNames(Velbin::KidsBookPage* page);

} // namespace KidsFixture

#endif
