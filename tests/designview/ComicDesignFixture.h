#ifndef STORIOLA_TESTS_DESIGNVIEW_COMICDESIGNFIXTURE_H
#define STORIOLA_TESTS_DESIGNVIEW_COMICDESIGNFIXTURE_H

#include "model/BookFixture.h"
#include "model/ComicBook.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QTemporaryDir>

#include <memory>

class ComicDesignView;
class QWebFrame;

namespace Velbin {
class ComicPage;
class Page;
} // namespace Velbin

// Comic pages in a book of their own for the comic design view's tests, which are spread over
// classes of their own (editing, saving), each within a test's time on a small machine.
class ComicDesignFixture : public QObject
{
    Q_OBJECT

protected:
    static constexpr int WAIT_MS = 60000;

    static bool waitForScaling();
    static QWebFrame* designFrame(ComicDesignView& view);

    Velbin::ComicPage* newPage(const QImage& image = BookFixture::threePanelPage(QSize(600, 960)));

    // The pages of a new book, each with an image of its own.
    QList<Velbin::ComicPage*> newPages(
        int count, const QImage& image = BookFixture::threePanelPage(QSize(600, 960)));

    // Loads the page and waits for the page script's first snapshot.
    static bool show(ComicDesignView& view, Velbin::Page* page, bool pastFirstSnapshot = true);

    QTemporaryDir m_dir;
    std::unique_ptr<Velbin::ComicBook> m_book;
    int m_count = 0;

private slots:
    void cleanup();
};

#endif
