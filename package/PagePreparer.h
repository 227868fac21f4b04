#ifndef STORIOLA_PACKAGE_PAGEPREPARER_H
#define STORIOLA_PACKAGE_PAGEPREPARER_H

#include "foundation/BookEnums.h"
#include "foundation/ImageBuffers.h"

#include <QAtomicInt>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QThreadPool>

namespace Velbin {

// Makes the page files of one import into the page pictures of a book while the converter is
// still writing the next ones. A file is finished once the converter has begun a later one or
// has ended (the renderer writes one page after another, in name order); each finished file
// gets its safe name (see ConvertingImporter) and is prepared on one of a few threads of its
// own (ImagePreparation, with the book's byte limit), offered to the image worker with its
// thumbnail (PreparedPictures) and cut to its header: the page file has served, and what is
// left still tells the page's size to the page making. Files that the page making refuses
// (unreadable ones, and in a children's book those under 400 pixels) are left as they are, as
// are the first kept pages (a book's cover). Lives on the GUI thread with its import; its
// work is started and finished on the import's thread.
class PagePreparer
{
public:
    PagePreparer(const QString& folder, const QStringList& patterns, qint64 limit,
        BookType bookType, int keptPages);
    // Stops, waits for the preparations under way and withdraws what was offered.
    ~PagePreparer();
    PagePreparer(const PagePreparer&) = delete;
    PagePreparer& operator=(const PagePreparer&) = delete;

    // Takes the files finished so far: all of them once the converter has ended.
    void takeFinished(bool converterEnded);
    // No file is prepared from now on; those in work end.
    void stop();
    // Waits for every preparation; the page files in the plain name order of what the
    // converter wrote.
    QStringList finish();
    // Withdraws the pictures offered (their files go with the folder).
    void withdraw();

    // The threads that prepare pages: the renderer writes one page at a time, and a few
    // threads keep up with it while the memory of the pages in work stays small.
    static int threadCount();

private:
    void prepare(const QString& file);

    const QString m_folder;
    const QStringList m_patterns;
    const qint64 m_limit;
    const BookType m_bookType;
    const int m_keptPages;
    // The converter's names taken, and the file each has now.
    QMap<QString, QString> m_taken;
    QSet<QString> m_files;
    QAtomicInt m_stopped;
    // Whether the last page prepared was settled by its own file at the page's size: the
    // next is then made at that size first (ImagePreparation::setPageSizeFirst()).
    QAtomicInt m_pageSizeFirst;
    // The files made known to PreparedPictures.
    QMutex m_mutex;
    QStringList m_offered;
    ImageBuffers m_buffers;
    QThreadPool m_pool;
};

} // namespace Velbin

#endif
