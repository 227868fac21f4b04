/*
 * Supports the children's-book integration tests with a processor subclass that fakes refused,
 * never-ready and script-less pages through markers in a page's design markup, and a guard that
 * swaps the processor factory for one that builds those processors and counts them. It also
 * provides builders for metadata, books, images and text-box markup, plus helpers that turn the
 * page's callback answers into plain return values by turning the event loop until an answer
 * arrives or a minute passes. The guard must outlive every editor it should affect, because its
 * destructor puts the previous factory back.
 */
#include "KidsFixture.h"

#include "foundation/WQQWebView.h"
#include "model/BookFixture.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/KidsSideShift.h"
#include "model/Page.h"

#include <QFileInfo>
#include <QTest>
#include <QWebPage>
#include <QWebSettings>

using namespace Velbin;

namespace KidsFixture {

void MarkedProcessor::updateViewNTS()
{
    // A missing page counts as empty markup, so it carries no marker and takes the normal path.
    Page* page = getCurrentPage();
    const QString html = page ? page->getDesignHTML() : QString();
    if (html.contains(QStringLiteral("id=\"test-refused\""))) {
        // Both markers skip the real update: the refused page leaves m_loadStarted false, and the
        // never-ready page sets it true while nothing loads.
        m_loadStarted = false;
        return;
    }
    if (html.contains(QStringLiteral("id=\"test-never-ready\""))) {
        m_loadStarted = true;
        return;
    }
    // Scripts are switched on or off before every update, so a view reused after a script-less
    // page gets its scripts back.
    getWebView()->page()->settings()->setAttribute(
        QWebSettings::JavascriptEnabled, !html.contains(QStringLiteral("id=\"test-no-scripts\"")));
    KidsBookProcessor::updateViewNTS();
}

ProcessorCount::ProcessorCount()
    : m_built(std::make_shared<int>(0))
{
    // The count lives in a shared int that the lambda copies, so the factory's copy keeps the
    // counter alive even after this object is destroyed.
    std::shared_ptr<int> built = m_built;
    // setFactory returns the factory it replaces; it is kept so the destructor can restore it.
    m_previous = KidsBookProcessor::setFactory([built]() -> KidsBookProcessor* {
        ++*built;
        return new MarkedProcessor;
    });
}

ProcessorCount::~ProcessorCount()
{
    KidsBookProcessor::setFactory(m_previous);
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
    // The red channel is 20 times the name's length, e.g. 40 for "p0", so names of different
    // lengths give pictures of different colours.
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    BookFixture::writeImage(
        path, BookFixture::plainImage(QSize(90, 120), QColor(name.size() * 20, 80, 160)));
    return path;
}

QString box(int left, const QString& text)
{
    // A process-wide counter, so every box made during a run gets its own id and index, numbered
    // from 1; it is never reset between tests.
    static int s_index = 0;
    const int n = ++s_index;
    // With left 30, text "Hi" and the third call, the box gets the id mrvk-wq-txt-cont-3, index 3
    // and left: 30px.
    return QStringLiteral("<div id=\"mrvk-wq-txt-cont-%3\" data-app-mrvk-wq-text-idx=\"%3\" "
                          "style=\"position: absolute; left: %1px; top: 10px; width: 80px; "
                          "height: 40px;\"><a id=\"mrvk-wq-anchor-%3\" class=\"app-mrvk-magnify\">"
                          "<div id=\"mrvk-wq-txt-%3\" class=\"txt\">%2</div></a></div>")
        .arg(left)
        .arg(text)
        .arg(n);
}

QString spreadBody(const QStringList& boxes)
{
    return QStringLiteral("<body><div class=\"fs\"><div class=\"leftPage\" id=\"page-img-left\">"
                          "</div><div class=\"rightPage\" id=\"page-img-right\"></div>%1</div>"
                          "</body>")
        .arg(boxes.join(QString()));
}

namespace {
// Long enough for a shift over a few pages on a loaded machine.
const int ANSWER_TIMEOUT_MS = 60000;
} // namespace

bool succeeded(KidsSideShift* work)
{
    // The listener is the connection's receiver, so the connection ends when this function
    // returns, even if the work finishes later.
    QObject listener;
    // -1 means no answer yet, 1 success and 0 failure; a timeout also returns false.
    int result = -1;
    QObject::connect(work, &KidsSideShift::finished, &listener,
        [&result](bool succeeded) { result = succeeded ? 1 : 0; });
    return QTest::qWaitFor([&result] { return result >= 0; }, ANSWER_TIMEOUT_MS) && result == 1;
}

bool isEmpty(KidsBookPage* page)
{
    QObject listener;
    int result = -1;
    page->isEmpty(&listener, [&result](bool empty) { result = empty ? 1 : 0; });
    return QTest::qWaitFor([&result] { return result >= 0; }, ANSWER_TIMEOUT_MS) && result == 1;
}

QVariant elementsData(KidsBookPage* page, PageSide side, bool* read)
{
    QObject listener;
    bool answered = false;
    bool ok = false;
    QVariant result;
    page->getElementsData(side, &listener, [&](const QVariant& data, bool wasRead) {
        answered = true;
        ok = wasRead;
        result = data;
    });
    // When given, read is true only if the answer came in time and reported a read; on a timeout
    // the returned data is empty.
    const bool inTime = QTest::qWaitFor([&answered] { return answered; }, ANSWER_TIMEOUT_MS);
    if (read)
        *read = inTime && ok;
    return result;
}

QStringList texts(KidsBookPage* page, PageSide side)
{
    QStringList result;
    // Each item is a map whose "content" entry is the box text; an item without that entry gives
    // an empty string.
    for (const QVariant& item : elementsData(page, side).toList())
        result << item.toMap().value(QStringLiteral("content")).toString();
    return result;
}

QString imageNames(KidsBookPage* page)
{
    QStringList names;
    for (PageSide side : { LEFT_PAGE, RIGHT_PAGE }) {
        const QString path = page->getImagePath(side);
        // A side with no image shows as "-", so a page with only a right picture named p1 reads
        // "-|p1".
        names << (path.isEmpty() ? QStringLiteral("-") : QFileInfo(path).baseName());
    }
    return names.join(QLatin1Char('|'));
}

} // namespace KidsFixture
