#ifndef STORIOLA_TOOLS_GREVLIN_QUIBBUILDER_H
#define STORIOLA_TOOLS_GREVLIN_QUIBBUILDER_H

#include "tools/grevlin/BookPackage.h"
#include "tools/grevlin/PageImageFinder.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

class ProgressWriter;

// Writes the Quib container (see QuibFormat.h) of a checked book package: the page images
// in reading order and the book's source archive. The file appears under its final name
// only once it is complete.
class QuibBuilder
{
public:
    struct Options
    {
        bool verbose = false;
        int level = 6;
        QString locale;
    };

    QuibBuilder(const BookPackage& package, const Options& options, ProgressWriter* progress);

    bool build(const QString& outputPath);
    QString error() const { return m_error; }

private:
    QStringList sourceFiles(const QString& outputPath) const;
    bool isBookLog(const QString& path) const;
    // Whether every file is within what a file of its kind may hold, as the program reads it
    // (FileLimits): a page or a stylesheet, which the build reads, as text; and every file by
    // its bytes (FileLimits::limitOf), as whoever unpacks the book holds each of its entries;
    // and all of them within what a book may unpack to (ArchiveUtils::totalLimit). A file
    // beyond it fails the build, unread.
    bool withinLimits(const QStringList& files);
    // The pages of the spine, then the table-of-contents page the guide names.
    QList<BookPackage::Item> pages() const;
    // Whether every page (pages()) is one the program and the previewer show whole
    // (PageCheck): read within a page's limits, loading only what a page is served (pictures,
    // fonts, stylesheets, by their bytes; inline, pictures only) and naming no stylesheet
    // instruction. Any other fails the build, naming the page, what it loads and why.
    bool pagesShownWhole();
    // Whether the program reads the book's navigation document and the container file of an
    // archive it unpacks (the first the source archive holds) as it reads them (within the
    // package's limit, through MarkupReader): one it would not read fails the build, named.
    bool documentsReadable(const QStringList& files);
    void collectPages();
    QString imageEntry(const QString& path, const QString& name);
    // Whether the file is a picture that the program reads; a line says why not.
    bool isPicture(const QString& path);
    // The source archive; false, with the reason, also when its files, or the archive itself,
    // take more than whoever unpacks it takes of a book (ArchiveUtils::totalLimit).
    bool writeSource(const QString& archivePath, const QStringList& files);
    // Fails the build for files of that many bytes in all (packed into so many, 0 where they
    // are not packed yet), more than a book may unpack to.
    bool tooLargeInAll(qint64 files, qint64 packed);
    bool writeQuib(const QString& quibPath, const QString& sourcePath);
    QJsonObject manifest() const;
    QString sourceEntry() const;
    bool fail(const QString& error);

    BookPackage m_package;
    Options m_options;
    ProgressWriter* m_progress;
    QJsonArray m_pages;
    QString m_coverEntry;
    QStringList m_imageOrder;
    QHash<QString, QString> m_imageEntries;
    QString m_error;
};

#endif
