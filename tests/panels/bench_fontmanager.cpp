// Time of the font manager's refresh over a 50- and a 500-page book: each page is loaded in
// turn and the refresh waits only for that page, so the time per page stays the same. Prints
// the figures and exits 1 when the time per page of the large book is more than twice that of
// the small one.
//
//     QT_QPA_PLATFORM=offscreen build/tests/panels/bench_fontmanager
#include "benchmarks/BenchmarkSupport.h"
#include "model/BookFixture.h"
#include "panels/FontManagerDockWidget.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double msPerPage(const QString& folder, int pageCount)
{
    BookFixture::TestBook book(folder, BookFixture::metadata(Velbin::KIDS_BOOK));
    QFile css(book.getHtmlFolder() + QStringLiteral("/fonts.css"));
    if (!css.open(QIODevice::WriteOnly))
        return -1;
    css.write("@font-face { font-family: Body; src: url(missing.ttf); }\np { font-family: Body; }");
    css.close();
    for (int i = 0; i < pageCount; ++i) {
        auto* page = new BookFixture::TestPage(QStringLiteral("p%1").arg(i), &book);
        book.appendPage(page);
        QFile file(page->getHTMLPath());
        if (!file.open(QIODevice::WriteOnly))
            return -1;
        file.write(QStringLiteral("<html><head><title>%1</title><link rel=\"stylesheet\" "
                                  "href=\"fonts.css\"/></head><body><p>Page %1</p></body></html>")
                       .arg(i)
                       .toUtf8());
    }
    FontManagerDockWidget dock;
    dock.setContextBook(&book);
    QElapsedTimer timer;
    timer.start();
    dock.refreshAction()->trigger();
    return double(timer.elapsed()) / pageCount;
}

} // namespace

int benchmarkMain(const QStringList& arguments)
{
    const QDir home = QDir::home();

    const double small = msPerPage(home.path() + QStringLiteral("/small"), 50);
    const double large = msPerPage(home.path() + QStringLiteral("/large"), 500);
    std::printf("font manager refresh: %.2f ms per page over 50 pages, %.2f ms per page over "
                "500 pages\n",
        small, large);
    return small > 0 && large > 0 && large <= 2 * small + 1 ? 0 : 1;
}
