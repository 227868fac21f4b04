/*
 * Builds a one-page children's book in a fresh folder for each page, shows that page in a new
 * KidsBookDesignView and inspects the result through the design frame's script and rendered
 * pixels. newPage drops any view before replacing the book, show creates the view and waits for
 * pageLoaded, and run and shownColour use m_view, so they need show to have been called first.
 */
#include "KidsBookDesignFixture.h"

#include "common/TestFiles.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/KidsBookPage.h"

#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>

using namespace Velbin;
using namespace KidsFixture;

QString KidsBookDesignFixture::popupBox(
    int n, int left, const QString& text, const QString& popup, int ordinal)
{
    // %1 is the box index in every id, %2 the left offset shared by box and pop-up, %3 and %4 the
    // text and pop-up content, and %5 the magnify ordinal; text and popup go through one arg call,
    // so a % inside the text is not taken as a placeholder.
    return QStringLiteral(
        "<div id=\"mrvk-wq-txt-cont-%1\" data-app-mrvk-wq-text-idx=\"%1\" style=\"position: "
        "absolute; left: %2px; top: 300px; width: 120px; height: 60px;\"><a "
        "id=\"mrvk-wq-anchor-%1\" class=\"app-mrvk-magnify\" data-app-mrvk-magnify='{\"sourceId\":"
        "\"mrvk-wq-txt-%1\",\"targetId\":\"mrvk-wq-txt-mag-%1\",\"ordinal\":%5}'><div "
        "id=\"mrvk-wq-txt-%1\" class=\"txt\">%3</div></a></div><div id=\"mrvk-wq-txt-mag-%1\" "
        "class=\"target-mag\" data-app-mrvk-wq-text-idx=\"%1\" style=\"position: absolute; left: "
        "%2px; top: 300px; width: 180px; height: 90px;\">%4</div>")
        .arg(n)
        .arg(left)
        .arg(text, popup)
        .arg(ordinal);
}

KidsBookPage* KidsBookDesignFixture::newPage(
    LayoutType layout, const QString& body, int width, int height)
{
    // The old view goes before the book whose page it may still show is replaced.
    m_view.reset();
    m_book = newBook(freshFolder(m_dir), layout, width, height);
    auto* page = qobject_cast<KidsBookPage*>(m_book->insertImagePage(KIDS_BOOK, 0));
    if (!body.isEmpty())
        page->setHTMLBody(body);
    return page;
}

bool KidsBookDesignFixture::show(KidsBookPage* page)
{
    m_view = std::make_unique<KidsBookDesignView>();
    m_view->resize(1400, 1000);
    return load(*m_view, page);
}

bool KidsBookDesignFixture::load(KidsBookDesignView& view, KidsBookPage* page)
{
    QSignalSpy ready(&view, &DesignView::pageLoaded);
    if (!view.setPageAndUpdateView(page))
        return false;
    // pageLoaded may already have fired inside setPageAndUpdateView, so the count is checked
    // before waiting up to 15 s.
    return ready.count() > 0 || ready.wait(15000);
}

QColor KidsBookDesignFixture::centreColour(QWebElement element)
{
    if (element.isNull() || element.geometry().isEmpty())
        return QColor();
    QImage image(element.geometry().size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    element.render(&painter);
    painter.end();
    // An element of geometry 200x100 is drawn into a transparent 200x100 image and sampled at
    // (100, 50); the pixel stays transparent where the element draws nothing.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

QColor KidsBookDesignFixture::shownColour(PageSide side, LayoutType layout) const
{
    const QString id = layout == BOOKLAYOUT_DOUBLEPAGESPREAD
        ? (side == LEFT_PAGE ? "#page-img-left" : "#page-img-right")
        : "#page-img";
    return centreColour(DesignView::getDesignHtmlFrame(m_view->getWebView())->findFirstElement(id));
}

QVariant KidsBookDesignFixture::run(const QString& script) const
{
    return DesignView::getDesignHtmlFrame(m_view->getWebView())->evaluateJavaScript(script);
}

void KidsBookDesignFixture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The explanation before a pop-up is added would wait for the user.
    QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
}
