// A second process for the model tests: opens a saved children's book as the program does and
// saves it, unchanged or with every page changed, and can stop itself dead during the save; or
// makes a new book of two pages of the picture and saves it.
//
//     book_helper resave <opf>
//     book_helper change <opf> none|before|start|middle|last
//     book_helper new kids|spread|comic <folder> <picture>
//
// "before" kills the process once every file of the save is written but before the pass that
// puts them in place, "start" as that pass starts, "middle" half way through it, "last" just
// before the package. Exit code 0 when the save worked.

#include "app/Startup.h"
#include "app/WQApplication.h"
#include "foundation/FileTransaction.h"
#include "foundation/LoggingUtils.h"
#include "model/BookFactory.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <csignal>
#include <memory>

using namespace Velbin;

namespace {

void changeEveryPage(FixedLayoutBook& book)
{
    BookMetadata metadata = book.getBookMetadata();
    metadata.title += QStringLiteral(" (changed)");
    book.setBookMetadata(metadata);
    for (int i = 0; i < book.getPageCount(); ++i) {
        Page* page = book.getPage(unsigned(i));
        QString markup = page->getEditedHTML();
        markup.replace(QStringLiteral("</body>"), QStringLiteral("<p>changed</p></body>"));
        page->setEditedHTML(markup);
    }
    book.restoreNcxFromBook(true);
}

// A new book of the kind, as the wizard makes it, with two pages of the picture, saved.
int saveNewBook(const QString& kind, const QString& folder, const QString& picture)
{
    BookMetadata record;
    record.title = QStringLiteral("Seeds");
    record.author = QStringLiteral("A. Gardener");
    record.publisher = QStringLiteral("Allotment");
    record.language = QStringLiteral("en");
    record.bookType = kind == QLatin1String("comic") ? COMIC_BOOK : KIDS_BOOK;
    record.layoutType
        = kind == QLatin1String("spread") ? BOOKLAYOUT_DOUBLEPAGESPREAD : BOOKLAYOUT_SINGLEPAGE;
    record.orientation = ORIENTATION_PORTRAIT;
    record.originalWidth = kind == QLatin1String("spread") ? 2400 : 1200;
    record.originalHeight = 1920;
    std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->createBook(record, folder));
    if (!book)
        return 3;
    for (int i = 0; i < 2; ++i) {
        Page* page = book->insertImagePage(record.bookType, i);
        if (!page)
            return 3;
        page->updateImagePath(picture, QString(), QRect());
        QElapsedTimer waited;
        waited.start();
        while (!page->isScaled() || !book->isSaveEnabled()) {
            if (waited.hasExpired(60000))
                return 4;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }
    return book->save() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    initSettings();
    LoggingUtils::configureDefaults();
    WQApplication application(argc, argv);
    installHooks();
    ScaleImageThread pictureWorker;
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        return 2;
    const QString command = arguments.at(1);
    if (command == QLatin1String("new"))
        return arguments.size() < 5
            ? 2
            : saveNewBook(arguments.at(2), arguments.at(3), arguments.at(4));
    std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->getBook(arguments.at(2)));
    if (!book)
        return 3;
    if (command == QLatin1String("change")) {
        changeEveryPage(*book);
        const QString stop = arguments.value(3);
        FileTransaction::setPassObserver([stop](int done, int total) {
            const int at = stop == QLatin1String("before") ? -1
                : stop == QLatin1String("start")           ? 0
                : stop == QLatin1String("middle")          ? total / 2
                : stop == QLatin1String("last")            ? total - 1
                                                           : -2;
            if (done == at)
                std::raise(SIGKILL);
        });
    } else if (command != QLatin1String("resave")) {
        return 2;
    }
    return book->save() ? 0 : 1;
}
