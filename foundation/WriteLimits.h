#ifndef STORIOLA_FOUNDATION_WRITELIMITS_H
#define STORIOLA_FOUNDATION_WRITELIMITS_H

#include <QString>

class QByteArray;

// Whether a file that a save is about to write into a book is one the program would read
// again. Every reader of a book's files keeps to FileLimits: a file written past them would be
// refused the next time the book is opened, by the program, the compiler and the previewer
// alike, and the author's own save would have lost her the book. So each file is measured as
// it is to be written, its bytes exactly (a byte-order mark included), by the measures its
// reader takes, and nothing of a file that fails them is written.
class WriteLimits
{
public:
    // Why a page's markup is not to be written: more bytes than limit, or elements nested
    // deeper than markup may be in either text the page readers make of the bytes
    // (FileLimits::depthRefusal); empty when the readers take it.
    static QString pageRefusal(const QByteArray& bytes, qint64 limit);
    // The same for a document read into a tree as XML (the package, the navigation), in the
    // text the XML reader makes of its bytes.
    static QString documentRefusal(const QByteArray& bytes, qint64 limit);
    // Why a file of another kind (a stylesheet) is not to be written: more bytes than limit.
    static QString sizeRefusal(const QByteArray& bytes, qint64 limit);

private:
    // Every measure the readers take of markup in a text of it. The one place where a bound
    // the readers keep on markup is asked of what is written.
    static QString markupRefusal(const QString& text);
};

#endif
