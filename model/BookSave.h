#ifndef STORIOLA_MODEL_BOOKSAVE_H
#define STORIOLA_MODEL_BOOKSAVE_H

#include "foundation/FileTransaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Velbin {

class FixedLayoutBook;
class Page;

// One save of a book, from the first file it stages to its commit. Its transaction, the
// pages it wrote, the book stylesheets it read and why it failed belong to it and go with it:
// a save that stops half way leaves nothing behind in the book. Made on the stack of the
// function that saves; commit() is its one exit. A save destroyed without it writes nothing
// (its transaction discards itself) and the book keeps its changes.
class BookSave
{
    // Its messages are the book's.
    Q_DECLARE_TR_FUNCTIONS(Velbin::FixedLayoutBook)

public:
    explicit BookSave(FixedLayoutBook& book);
    ~BookSave();
    BookSave(const BookSave&) = delete;
    BookSave& operator=(const BookSave&) = delete;

    // Stages the pages that may have changed since they were written or read, the removal of
    // deleted pages' files, the navigation and the package, in that order. False, with the
    // save failed, when anything could not be staged.
    bool stageContents();
    // Stages one more file of the book, put in place in the same pass.
    bool stage(const QString& path, const QByteArray& bytes);
    // Fails the save; the author is told the message instead of the general one.
    void fail(const QString& message);
    // Puts every staged file in place, or none after a failure, and leaves the book clean
    // only when everything was written. The book's saveError() then says why it failed.
    bool commit();

private:
    // The pictures the pages show, as cleaned paths; false when a page is not read yet.
    bool shownPictures(QSet<QString>* pictures) const;
    // Stages the converted copies the book holds unsaved that a page shows, and the
    // thumbnails it holds of pictures a page shows.
    bool stageUnsavedPictures(const QSet<QString>& shown);
    // Takes the pictures those copies replace out of the package once no page shows them.
    void dropReplacedPictures(const QSet<QString>& shown, bool everyPageRead);
    void addPageFilesToManifest(const Page* page, const QString& markup);

    FixedLayoutBook& m_book;
    FileTransaction m_transaction;
    // The pages written, noted as saved once the files are in place.
    QList<Page*> m_savedPages;
    // The unsaved copies this save settles: written, or given up as no page shows them.
    QStringList m_settledCopies;
    // The held thumbnails this save writes.
    QStringList m_settledThumbnails;
    // The replaced pictures the package no longer lists once the save is in place.
    QStringList m_droppedSources;
    // Book stylesheets read while the save lists the files its pages use.
    QHash<QString, QString> m_styleSheetTexts;
    QString m_error;
    QString m_failureMessage;
    bool m_failed = false;
    bool m_committed = false;
};

} // namespace Velbin

#endif
