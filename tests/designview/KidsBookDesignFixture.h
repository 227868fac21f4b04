#ifndef STORIOLA_TESTS_DESIGNVIEW_KIDSBOOKDESIGNFIXTURE_H
#define STORIOLA_TESTS_DESIGNVIEW_KIDSBOOKDESIGNFIXTURE_H

#include "designview/KidsBookDesignView.h"
#include "foundation/BookEnums.h"
#include "model/KidsBook.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class QWebElement;

namespace Velbin {
class KidsBookPage;
}

// A children's page in a book of its own, shown in a design view, for the children's design
// view's tests, which are spread over classes of their own (loading, boxes), each within a
// test's time on a small machine.
class KidsBookDesignFixture : public QObject
{
    Q_OBJECT

protected:
    // A box with a pop-up as the page script writes it, at a place of the page.
    static QString popupBox(
        int n, int left, const QString& text, const QString& popup, int ordinal);

    Velbin::KidsBookPage* newPage(
        Velbin::LayoutType layout, const QString& body, int width = 1200, int height = 800);

    // A new view showing the page, ready.
    bool show(Velbin::KidsBookPage* page);

    static bool load(KidsBookDesignView& view, Velbin::KidsBookPage* page);

    QVariant run(const QString& script) const;

    // The colour at the centre of the element as the view draws it; invalid when it is not
    // drawn.
    static QColor centreColour(QWebElement element);
    // The colour at the centre of the side's page picture as the view draws it.
    QColor shownColour(Velbin::PageSide side, Velbin::LayoutType layout) const;

    QString styleSheet() const { return run("WQKidsEdit.getStyleSheetFromDOM();").toString(); }
    QString body() const { return run("WQKidsEdit.getHTMLBody();").toString(); }

    QTemporaryDir m_dir;
    std::unique_ptr<Velbin::KidsBook> m_book;
    std::unique_ptr<KidsBookDesignView> m_view;

private slots:
    void initTestCase();
    void cleanup() { m_view.reset(); }
};

#endif
