#ifndef STORIOLA_MODEL_BOOKUTILS_H
#define STORIOLA_MODEL_BOOKUTILS_H

#include "foundation/BookEnums.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Velbin {
class FixedLayoutBook;
class Page;
} // namespace Velbin

// The size order of the book-size computation: by width, then by height.
bool comp(const QSize& a, const QSize& b);

// Rules over books and pages that the page manager, the validator and the views share:
// adding pages, reading direction, pairing pages through their page-property bits, where
// added pages go and the page size of a new children's book.
class BookUtils
{
public:
    static bool isAddPageAllowed(Velbin::FixedLayoutBook* book);
    static bool isLTR(Velbin::BookPrimaryWritingMode mode);

    // first is the earlier page of the book; it is shown on the left in a left-to-right
    // book and on the right otherwise.
    static bool isPairPages(Velbin::Page* first, Velbin::Page* second,
        Velbin::BookPrimaryWritingMode mode, bool spread);
    static bool isFacingPages(
        Velbin::Page* first, Velbin::Page* second, Velbin::BookPrimaryWritingMode mode);
    static bool isDPS(
        Velbin::Page* first, Velbin::Page* second, Velbin::BookPrimaryWritingMode mode);
    static void makePairPages(Velbin::Page* first, Velbin::Page* second,
        Velbin::BookPrimaryWritingMode mode, bool spread);
    static bool isPairPagePropertySet(Velbin::Page* page);

    // chosenIndex is -1 when the user chose no page. Never negative; may equal pageCount.
    static int getPageInsertionIndex(
        int position, int pageCount, int currentIndex, int chosenIndex);

    // Invalid sizes for an empty list.
    static QSize maxOccuringPair(const QList<QSize>& sizes, Velbin::BookOrientation orientation);
    static QSize calculateBookSize(const QList<QSize>& sizes, Velbin::BookOrientation orientation,
        Velbin::LayoutType layoutType);
    static QSize calculateBookSize(const QStringList& imagePaths,
        Velbin::BookOrientation orientation, Velbin::LayoutType layoutType);

    // The copied HTML fragment with the listed properties removed from the inline style of
    // every element; the whole fragment is kept.
    static QString getHtmlWithoutExcludedStyleAttributes(
        const QString& html, const QStringList& properties);
};

#endif
