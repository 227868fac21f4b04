#ifndef STORIOLA_MODEL_BOOKFACTORY_H
#define STORIOLA_MODEL_BOOKFACTORY_H

#include "foundation/FileTransaction.h"
#include "model/BookMetadata.h"

#include <QAtomicInt>
#include <QObject>

class OPFDocument;

namespace Velbin {

class FixedLayoutBook;

// Where open books come from: a new book of the kind its metadata names, or an existing
// children's book made by this tool family, opened from its package file. Also tells the
// usage metrics which kind of book the author works on.
class BookFactory : public QObject
{
    Q_OBJECT

public:
    // Created on the first call (on the GUI thread); it holds nothing and goes when the
    // process ends.
    static BookFactory* getInstance();

    // A new book in the folder; null for an unknown book type. Its folders, book log,
    // template stylesheet and NCX file are written at once; nothing is written to the package
    // file until the book is first saved.
    FixedLayoutBook* createBook(BookMetadata metadata, const QString& folder);
    // The children's book of the package file; null when the package is unreadable, not a
    // fixed-layout book, or not a children's book made by this tool family. May run on the
    // book-opening thread; the caller moves the book to the GUI thread. With the opening's
    // cancel, the reading stops once it is set (OpeningSteps), and gives null without a word.
    FixedLayoutBook* getBook(const QString& opfPath, const QAtomicInt* cancel = nullptr);
    // The generator starts with "Panelora" and the first "/"-part of the source history
    // starts with "QTRV", with at least two parts.
    bool createdBySupportedToolVersion(OPFDocument* package);

signals:
    void emitConsoleMessage(const QString& message);
    void notCreatedByTool(const QString& opfPath);

private:
    // Tells the author what the recovery of a save cut short did to the book.
    void tellRecovery(const FileTransaction::Recovery& recovery);
    BookFactory();
};

} // namespace Velbin

#endif
