/*
 * Builds comic books with image pages for the comic design view's tests and shows their pages in a
 * view. newPages replaces m_book with a book in a fresh folder and waits for image scaling to go
 * idle; show waits for the view's pageLoaded signal and, optionally, the page script's own flag;
 * cleanup drops the book and waits for scaling again.
 */
#include "ComicDesignFixture.h"

#include "designview/ComicDesignView.h"
#include "model/BookFactory.h"
#include "model/ComicPage.h"
#include "model/ScaleImageThread.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebFrame>

using namespace Velbin;

bool ComicDesignFixture::waitForScaling()
{
    return QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS);
}

QWebFrame* ComicDesignFixture::designFrame(ComicDesignView& view)
{
    return DesignView::getDesignHtmlFrame(view.webView());
}

ComicPage* ComicDesignFixture::newPage(const QImage& image)
{
    const QList<ComicPage*> pages = newPages(1, image);
    return pages.isEmpty() ? nullptr : pages.first();
}

QList<ComicPage*> ComicDesignFixture::newPages(int count, const QImage& image)
{
    // The pre-increment gives each call its own folder, book1 then book2, so a new book never
    // lands on an earlier one.
    const QString folder = m_dir.filePath(QString("book%1").arg(++m_count));
    m_book.reset(qobject_cast<ComicBook*>(
        BookFactory::getInstance()->createBook(BookFixture::metadata(COMIC_BOOK), folder)));
    QList<ComicPage*> pages;
    for (int i = 0; i < count; ++i) {
        const QString source = folder + QString("-page%1.png").arg(i);
        BookFixture::writeImage(source, image);
        Page* page = m_book->insertImagePage(COMIC_BOOK, i);
        page->updateImagePath(source, "p-", QRect());
        pages << qobject_cast<ComicPage*>(page);
    }
    // Pages are returned only once their images are scaled; a timeout gives an empty list, which
    // newPage turns into nullptr.
    if (!waitForScaling())
        return {};
    return pages;
}

bool ComicDesignFixture::show(ComicDesignView& view, Page* page, bool pastFirstSnapshot)
{
    QSignalSpy loaded(&view, &DesignView::pageLoaded);
    if (!view.setPageAndUpdateView(page))
        return false;
    if (!QTest::qWaitFor([&] { return !loaded.isEmpty(); }, WAIT_MS))
        return false;
    // With pastFirstSnapshot false the Qt signal alone suffices; otherwise the frame's script
    // variable pageLoaded must also become true, within qWaitFor's default timeout.
    return !pastFirstSnapshot || QTest::qWaitFor([&] {
        return designFrame(view)->evaluateJavaScript("pageLoaded").toBool();
    });
}

void ComicDesignFixture::cleanup()
{
    m_book.reset();
    QVERIFY(waitForScaling());
}
