#include "KidsBookDesignFixture.h"

#include "common/TestFiles.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/KidsBookPage.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWebFrame>

using namespace Velbin;
using namespace KidsFixture;

QString KidsBookDesignFixture::popupBox(
    int n, int left, const QString& text, const QString& popup, int ordinal)
{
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
    return ready.count() > 0 || ready.wait(15000);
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
