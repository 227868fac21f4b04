#ifndef STORIOLA_TESTS_MODEL_LARGEBOOKS_H
#define STORIOLA_TESTS_MODEL_LARGEBOOKS_H

#include <QByteArray>
#include <QMap>
#include <QString>

// A saved book made as large as a stranger's book may be while it keeps within the limits of
// the program (FileLimits): its package, its navigation or its pages at their largest, in the
// shapes that cost the opening the most time per byte. Each takes the package path of a saved
// children's book and changes its files in place; false, with a message on the console, when a
// file cannot be read or written.
namespace LargeBooks {

// A saved children's book of two pages, each a small picture of its own, in the folder; its
// package path, or empty when it could not be made.
QString savedBook(const QString& folder);

// The package grows to exactly bytes with items more manifest items, each a picture of a file
// of its own that the book does not have.
bool addManifestItems(const QString& opf, int items, qint64 bytes);
// The navigation file grows to exactly bytes with points more navigation points, each naming
// the first page.
bool addNavigationPoints(const QString& opf, int points, qint64 bytes);
// How many elements a page at its limit holds, and rules a stylesheet at its limit.
const int PAGE_ELEMENTS = 2418;
const int SHEET_RULES = 2863;

// The first page's file grows to exactly pageBytes with PAGE_ELEMENTS more elements, and the
// package names it times more in its page order.
bool repeatFirstPage(const QString& opf, int times, qint64 pageBytes);
// Every page grows to exactly bytes with PAGE_ELEMENTS more elements, siblings all, and its
// own stylesheet to exactly bytes with SHEET_RULES rules whose right-most part is a tag of the
// page, chained by sibling combinators to a tag it does not have: what costs a web engine the
// most time to match.
bool makeCostlyPages(const QString& opf, qint64 bytes);

// The book takes count pages more after its own, each a copy of its first page (its file and
// its own stylesheet under names of their own): a book of many pages, as an author makes one.
bool addPages(const QString& opf, int count);

// Every file below the folder (relative path) with the digest of its bytes: a book that
// nothing wrote compares equal.
QMap<QString, QByteArray> digests(const QString& folder);

} // namespace LargeBooks

#endif
