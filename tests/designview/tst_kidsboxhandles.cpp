#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/KidsBookDesignView.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"

#include <QRectF>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWindow>

#include <memory>

using namespace Velbin;

// The boxes of a children's page under the author's mouse, in the design view as it is
// shown: a corner handle resizes a box, an edge moves it.
class KidsBoxHandlesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<KidsBook> m_book;
    std::unique_ptr<KidsBookDesignView> m_view;

    QWebFrame* designFrame() const { return DesignView::getDesignHtmlFrame(m_view->getWebView()); }

    QVariant run(const QString& script) const { return designFrame()->evaluateJavaScript(script); }

    // The box's place and size on the page, in the page's pixels.
    QRectF box() const
    {
        const QVariantMap r = run("(function () { var r = document.getElementById("
                                  "'mrvk-wq-txt-cont-1').getBoundingClientRect();"
                                  " return {x: r.left, y: r.top, w: r.width, h: r.height}; })()")
                                  .toMap();
        return QRectF(r.value("x").toDouble(), r.value("y").toDouble(), r.value("w").toDouble(),
            r.value("h").toDouble());
    }

    // Where the middle of a part of the box (a corner handle, an edge strip) stands in the
    // view's window.
    QPoint inWindow(const QString& part) const
    {
        const QWebElement element
            = designFrame()->findFirstElement("#mrvk-wq-txt-cont-1 > " + part);
        QWebView* view = m_view->getWebView();
        return view->mapTo(
            view->window(), designFrame()->geometry().topLeft() + element.geometry().center());
    }

    // A press at the point, a drag by the offset in small steps, and the release.
    void drag(const QPoint& from, const QPoint& by)
    {
        QWindow* window = m_view->getWebView()->window()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(window, from + by * step / 8);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + by);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
        m_book = KidsFixture::newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1200, 800);
        m_book->insertImagePage(KIDS_BOOK, 0);
    }

    void cleanupTestCase()
    {
        m_view.reset();
        m_book.reset();
    }

    void handlesResizeAndEdgesMove_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("add");
        const QString textBox = "WQKidsEdit.addBaseTextWithTextPopup({left: 200, top: 200}, "
                                "300, 150, true);";
        const QString tapTarget = "WQKidsEdit.addTapTargetWithTextPopup({left: 200, top: 200}, "
                                  "300, 150, true);";
        QTest::newRow("text box at 100 %") << 100 << textBox;
        QTest::newRow("text box at 50 %") << 50 << textBox;
        QTest::newRow("tap target at 100 %") << 100 << tapTarget;
        QTest::newRow("tap target at 50 %") << 50 << tapTarget;
    }

    void handlesResizeAndEdgesMove()
    {
        QFETCH(int, zoom);
        QFETCH(QString, add);
        m_view = std::make_unique<KidsBookDesignView>();
        m_view->resize(1400, 1000);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QSignalSpy ready(m_view.get(), &DesignView::pageLoaded);
        QVERIFY(m_view->setPageAndUpdateView(m_book->getPage(0)));
        QVERIFY(ready.count() > 0 || ready.wait(15000));
        QMetaObject::invokeMethod(m_view.get(), "zoomPage", Q_ARG(int, zoom));

        // Each handle and edge on a fresh box; the ordinal badge stands at the top left.
        const QStringList corners { ".ui-resizable-nw", ".ui-resizable-ne", ".ui-resizable-sw",
            ".ui-resizable-se" };
        const QStringList edges { ".data-app-mrvk-wq-drag-n", ".data-app-mrvk-wq-drag-s",
            ".data-app-mrvk-wq-drag-e", ".data-app-mrvk-wq-drag-w" };
        for (const QString& part : corners + edges) {
            run("var old = document.getElementById('mrvk-wq-txt-cont-1');"
                "if (old) { WQKidsEdit.removeBaseTextAndTextPopup("
                "document.getElementById('mrvk-wq-anchor-1')); }");
            run(add);
            QVERIFY2(run("document.querySelectorAll('.data-app-mrvk-wq-ordinal-editable').length")
                         .toInt()
                    == 1,
                qPrintable(part));
            const QRectF before = box();
            // Outward from the corner, or down and to the right for an edge; in the page's
            // pixels that is the offset over the zoom.
            const QPoint by(part.endsWith("w") ? -40 : 40, part.contains("-n") ? -30 : 30);
            drag(inWindow(part), by);
            const QRectF after = box();
            // The cursor shown while dragging is no part of the page.
            QVERIFY2(!run("document.body.hasAttribute('style')").toBool(), qPrintable(part));
            const QPointF moved = QPointF(by) * 100.0 / zoom;
            const QString seen = QString("%1: %2,%3 %4x%5 became %6,%7 %8x%9")
                                     .arg(part)
                                     .arg(before.x())
                                     .arg(before.y())
                                     .arg(before.width())
                                     .arg(before.height())
                                     .arg(after.x())
                                     .arg(after.y())
                                     .arg(after.width())
                                     .arg(after.height());
            // Within two pixels of the window, what a pixel of the mouse may come to.
            const qreal slack = 2 * 100.0 / zoom + 1;
            const auto near = [slack](const QPointF& a, const QPointF& b) {
                return qAbs(a.x() - b.x()) <= slack && qAbs(a.y() - b.y()) <= slack;
            };
            if (corners.contains(part)) {
                // The dragged corner follows the mouse, the opposite one stays.
                const bool west = part.endsWith("w");
                const bool north = part.contains("-n");
                const auto corner = [](const QRectF& r, bool w, bool n) {
                    return QPointF(w ? r.left() : r.right(), n ? r.top() : r.bottom());
                };
                QVERIFY2(near(corner(after, west, north), corner(before, west, north) + moved),
                    qPrintable(seen));
                QVERIFY2(near(corner(after, !west, !north), corner(before, !west, !north)),
                    qPrintable(seen));
            } else {
                QVERIFY2(near(after.topLeft(), before.topLeft() + moved)
                        && near(QPointF(after.width(), after.height()),
                            QPointF(before.width(), before.height())),
                    qPrintable(seen));
            }
        }
        m_view.reset();
    }
};

STORIOLA_TEST(KidsBoxHandlesTest)

#include "tst_kidsboxhandles.moc"
