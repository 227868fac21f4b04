// Times the page-list operations of a comic book of image-less pages at several sizes, the
// navigation file built from a large spine, and counts the page files an unchanged save
// rewrites. Run by hand: bench_pagelist [pages ...]; the figures go to standard output.

#include "app/Startup.h"
#include "app/WQApplication.h"
#include "foundation/LoggingUtils.h"
#include "model/BookMetadata.h"
#include "model/ComicBook.h"
#include "model/Page.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>

using namespace Velbin;

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

double milliseconds(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

BookMetadata comicMetadata()
{
    BookMetadata metadata;
    metadata.title = QStringLiteral("Bench");
    metadata.language = QStringLiteral("en");
    metadata.bookType = COMIC_BOOK;
    metadata.originalWidth = 1200;
    metadata.originalHeight = 1920;
    return metadata;
}

QHash<QString, qint64> pageTimes(const QString& htmlFolder)
{
    QHash<QString, qint64> times;
    const QFileInfoList files
        = QDir(htmlFolder).entryInfoList(QStringList() << QStringLiteral("*.html"), QDir::Files);
    for (const QFileInfo& file : files)
        times.insert(file.fileName(), file.lastModified().toMSecsSinceEpoch());
    return times;
}

int changedCount(const QHash<QString, qint64>& before, const QHash<QString, qint64>& after)
{
    int changed = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key(), -1) != it.value())
            ++changed;
    }
    return changed;
}

struct Figures
{
    int pages = 0;
    double insert = 0;
    double save = 0;
    double open = 0;
    double remove = 0;
    int rewritten = 0;
};

Figures measureBook(const QString& folder, int count)
{
    Figures figures;
    figures.pages = count;
    QString opfPath;
    QString htmlFolder;
    {
        ComicBook book(comicMetadata(), folder);
        figures.insert = milliseconds([&] {
            for (int i = 0; i < count; ++i)
                book.insertImagePage(COMIC_BOOK, i);
        });
        figures.save = milliseconds([&] { book.save(); });
        opfPath = book.getOPFFilePath();
        htmlFolder = book.getHtmlFolder();
        const QHash<QString, qint64> before = pageTimes(htmlFolder);
        // File times have a coarse grain on some file systems.
        QThread::msleep(1100);
        book.save();
        figures.rewritten = changedCount(before, pageTimes(htmlFolder));
    }
    std::unique_ptr<ComicBook> reopened;
    figures.open = milliseconds([&] { reopened = std::make_unique<ComicBook>(opfPath); });
    Page* middle = reopened->getPage(unsigned(reopened->getPageCount() / 2));
    figures.remove = milliseconds([&] { reopened->deletePage(middle, true); });
    return figures;
}

double measureNcx(const QString& folder, int entries)
{
    QDir().mkpath(folder);
    OPFDocument package(folder + QStringLiteral("/content.opf"));
    package.initialize();
    for (int i = 0; i < entries; ++i)
        package.addPage(QStringLiteral("html/Page-%1.html").arg(i), (i % 7 == 3) ? 16 : 0);
    return milliseconds([&] { NcxDocument ncx(folder + QStringLiteral("/toc.ncx"), &package); });
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/storiola-bench-XXXXXX"));
    if (!home.isValid())
        return 2;
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    const QByteArray runtime = root + "/runtime";
    QDir().mkpath(QFile::decodeName(runtime));
    QFile::setPermissions(
        QFile::decodeName(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    initSettings();
    LoggingUtils::configureDefaults();
    WQApplication application(argc, argv);

    QList<int> sizes;
    for (const QString& argument : application.arguments().mid(1))
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = { 50, 500, 2000, 5000 };

    out() << "pages    insert ms   save ms   open ms  delete ms  rewritten on unchanged save\n";
    QList<Figures> all;
    for (int count : sizes) {
        const Figures f = measureBook(home.filePath(QStringLiteral("book-%1").arg(count)), count);
        all << f;
        out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                     .arg(f.pages, 5)
                     .arg(f.insert, 12, 'f', 1)
                     .arg(f.save, 9, 'f', 1)
                     .arg(f.open, 9, 'f', 1)
                     .arg(f.remove, 10, 'f', 1)
                     .arg(f.rewritten, 8);
        out().flush();
    }
    const double ncx = measureNcx(home.filePath(QStringLiteral("ncx")), 10000);
    out() << QStringLiteral("NCX of a 10000-entry spine: %1 ms\n").arg(ncx, 0, 'f', 1);

    // Each figure against the smallest book's, scaled by the page ratio: 1.0 is linear.
    if (all.size() > 1) {
        const Figures& base = all.first();
        out() << "growth against linear (1.0 = linear) from " << base.pages << " pages\n";
        for (int i = 1; i < all.size(); ++i) {
            const Figures& f = all.at(i);
            const double ratio = double(f.pages) / base.pages;
            const auto growth = [ratio](double value, double from) {
                return from > 0 ? value / (from * ratio) : 0.0;
            };
            out() << QStringLiteral("%1 %2 %3 %4 %5\n")
                         .arg(f.pages, 5)
                         .arg(growth(f.insert, base.insert), 12, 'f', 2)
                         .arg(growth(f.save, base.save), 9, 'f', 2)
                         .arg(growth(f.open, base.open), 9, 'f', 2)
                         .arg(growth(f.remove, base.remove), 10, 'f', 2);
        }
    }
    out().flush();
    return 0;
}
