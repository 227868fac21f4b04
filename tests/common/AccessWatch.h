#ifndef STORIOLA_TESTS_COMMON_ACCESSWATCH_H
#define STORIOLA_TESTS_COMMON_ACCESSWATCH_H

#include <QString>
#include <QStringList>

// Watches files and folders outside a book, through the system's file events, for the tests
// that show that nothing of the program opens, reads, writes, creates or removes anything
// there through a book. A look at a file's attributes (a stat) is no event; everything else
// that reaches the file's contents or a folder's entries is.
class AccessWatch
{
public:
    AccessWatch();
    ~AccessWatch();
    AccessWatch(const AccessWatch&) = delete;
    AccessWatch& operator=(const AccessWatch&) = delete;

    // A file, or a folder (its entries: files made, removed or renamed in it, and the
    // contents of its files).
    bool watch(const QString& path);
    // What happened to the watched paths since the last call, one line each ("opened x",
    // "read x", "written x", "created x", "removed x"); empty when nothing did.
    QStringList events();

private:
    int m_handle = -1;
    QStringList m_paths;
    QList<int> m_watches;
};

#endif
