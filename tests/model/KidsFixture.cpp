/*
 * Provides a children's page editor built on a web view, a registration that makes the book model
 * build it, and helpers that make books, images and page markup for the tests. loadPage puts the
 * page's design markup, with its stylesheet inlined, into the view. The page script then calls
 * ready through the testBridge object. Only after that does saveToModel copy the script's
 * stylesheet and body back into the page. Script calls, published objects and element counts all
 * go to the design frame.
 */
#include "KidsFixture.h"

#include "BookFixture.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQQWebViewOptions.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"

#include <QFileInfo>
#include <QUrl>
#include <QWebElementCollection>
#include <QWebFrame>
#include <QWebPage>

using namespace Velbin;

namespace KidsFixture {

namespace {
const QString PAGE_STYLE_ID = QStringLiteral("mrvk-wq-page-style");
}

TestProcessor::TestProcessor()
    : m_view(std::make_unique<Utils::WQQWebView>(
        nullptr, Utils::WQQWebViewOptions::LOAD_LOCAL_RESOURCES))
{
    // The window object is cleared on every load, so the bridge is published again each time,
    // before the new page's scripts run and can call ready.
    connect(m_view->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
        &TestProcessor::publishBridge);
}

TestProcessor::~TestProcessor() = default;

void TestProcessor::publishBridge()
{
    m_view->page()->mainFrame()->addToJavaScriptWindowObject(QStringLiteral("testBridge"), this);
}

bool TestProcessor::loadPage(Page* page)
{
    // The page is kept even when it is null or refused, so a later saveToModel finds no children's
    // page and does nothing.
    m_page = page;
    if (!page)
        return false;
    QString html = page->getDesignHTML();
    if (html.isEmpty() || html.contains(QStringLiteral("id=\"test-refused\"")))
        return false;
    // Cleared before the new markup loads, so saveToModel cannot read the previous page's script
    // state until the new page reports ready.
    m_ready = false;
    // The page stylesheet is not linked in design markup: the editor keeps it in the page.
    const QString style = QStringLiteral("<style id=\"%1\">%2</style>")
                              .arg(PAGE_STYLE_ID, page->getCreatedStyleSheet());
    // The style element goes in before every "</head>"; markup without one gets no page stylesheet
    // at all.
    html.replace(QStringLiteral("</head>"), style + QStringLiteral("</head>"));
    // The page's own HTML path is the base URL, so relative image and style links resolve from the
    // page's folder.
    m_view->setHtml(html, QUrl::fromLocalFile(page->getHTMLPath()));
    return true;
}

void TestProcessor::ready()
{
    m_ready = true;
    emit pageLoaded();
}

void TestProcessor::saveToModel()
{
    auto* page = qobject_cast<KidsBookPage*>(m_page);
    // If the page is not a children's page, or its script has not started, nothing is copied and
    // the model keeps what it had.
    if (!page || !m_ready)
        return;
    QWebFrame* frame = designFrame();
    page->setCreatedStyleSheet(
        frame->evaluateJavaScript(QStringLiteral("WQKidsEdit.getStyleSheetFromDOM();")).toString());
    page->setHTMLBody(
        frame->evaluateJavaScript(QStringLiteral("WQKidsEdit.getHTMLBody();")).toString());
}

QWebFrame* TestProcessor::designFrame() const
{
    QWebFrame* main = m_view->page()->mainFrame();
    const QList<QWebFrame*> children = main->childFrames();
    // The design may sit in a child frame; the first child is used when there is one, and the main
    // frame otherwise.
    return children.isEmpty() ? main : children.first();
}

QVariant TestProcessor::evaluateScript(const QString& script)
{
    return designFrame()->evaluateJavaScript(script);
}

void TestProcessor::publishObject(const QString& name, QObject* object)
{
    designFrame()->addToJavaScriptWindowObject(name, object);
}

int TestProcessor::countElements(const QString& selector)
{
    return designFrame()->findAllElements(selector).count();
}

ProcessorRegistration::ProcessorRegistration()
    : m_built(std::make_shared<int>(0))
{
    // The lambda holds its own share of the counter, so the count it updates stays alive for as
    // long as the factory does.
    std::shared_ptr<int> built = m_built;
    m_previous = KidsPageEditor::setFactory([built]() -> KidsPageEditor* {
        ++*built;
        return new TestProcessor;
    });
}

ProcessorRegistration::~ProcessorRegistration()
{
    // Restores the factory that was set before this registration, so registrations destroyed in
    // reverse order unwind correctly.
    KidsPageEditor::setFactory(m_previous);
}

BookMetadata kidsMetadata(LayoutType layout, int width, int height)
{
    BookMetadata record = BookFixture::metadata(KIDS_BOOK);
    record.layoutType = layout;
    record.originalWidth = width;
    record.originalHeight = height;
    return record;
}

std::unique_ptr<KidsBook> newBook(const QString& folder, LayoutType layout, int width, int height)
{
    const BookMetadata record = kidsMetadata(layout, width, height);
    auto book = std::make_unique<KidsBook>(record, folder);
    book->setBookMetadata(record);
    return book;
}

QString image(const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    BookFixture::writeImage(
        path, BookFixture::plainImage(QSize(90, 120), QColor(name.size() * 20, 80, 160)));
    return path;
}

QString box(int left, const QString& text)
{
    // For example, box(40, "Hi") gives a txt div at left 40px and top 10px that holds "Hi".
    return QStringLiteral("<div class=\"txt\" style=\"position: absolute; left: %1px; top: 10px;\">"
                          "%2</div>")
        .arg(left)
        .arg(text);
}

QString spreadBody(const QStringList& boxes)
{
    // The text boxes come after both page divs, inside the fs div.
    return QStringLiteral("<body><div class=\"fs\"><div class=\"leftPage\" id=\"page-img-left\">"
                          "</div><div class=\"rightPage\" id=\"page-img-right\"></div>%1</div>"
                          "</body>")
        .arg(boxes.join(QString()));
}

QStringList texts(KidsBookPage* page, PageSide side)
{
    QStringList result;
    // Each item of the side's element data is a map; its "html" value is taken, and it is empty
    // when the key is missing.
    for (const QVariant& item : page->getElementsData(side).toList())
        result << item.toMap().value(QStringLiteral("html")).toString();
    return result;
}

QString imageNames(KidsBookPage* page)
{
    QStringList names;
    for (PageSide side : { LEFT_PAGE, RIGHT_PAGE }) {
        const QString path = page->getImagePath(side);
        // For example, "cat.png" on the left and no image on the right give "cat|-".
        names << (path.isEmpty() ? QStringLiteral("-") : QFileInfo(path).baseName());
    }
    return names.join(QLatin1Char('|'));
}

} // namespace KidsFixture
