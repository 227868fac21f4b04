#ifndef STORIOLA_PACKAGE_OPENBOOKTHREAD_H
#define STORIOLA_PACKAGE_OPENBOOKTHREAD_H

#include <QAtomicInt>
#include <QStringList>
#include <QThread>

namespace Velbin {
class FixedLayoutBook;
}

// Turns a chosen book file (OPF, EPUB or Quib) into an open book away from the GUI thread:
// unpacks an archive beside it, moves a Quib's source to the chosen save folder, has the book
// factory read the package, and hands the book to the GUI thread. It makes no widget, web
// page or timer. Whenever no book comes of it (unreadable, refused, cancelled), the folders
// this open made are removed again, and nothing else.
class OpenBookThread : public QThread
{
    Q_OBJECT

public:
    OpenBookThread(const QString& path, QObject* parent, const QString& savePath = QString());
    ~OpenBookThread() override;

    // The book built by run(), moved to the GUI thread; null when none. Not owned.
    Velbin::FixedLayoutBook* getBook() const;
    // The OPF path for a chosen file, recording the folder that unpacking made.
    QString getSelectedFile(const QString& path);
    // Asks the open to stop at its next step; a running source extractor is killed. Any
    // thread.
    void cancel();
    bool isCancelled() const;
    // The folders (absolute) this open made, in the order it made them.
    QStringList createdFolders() const { return m_createdFolders; }
    // GUI thread, after the thread ended: deletes a book it built after all, and the folders.
    void discard();

signals:
    void emitConsoleMessage(const QString& msg);

protected:
    void run() override;

private slots:
    void cleanupExtractedFiles();

private:
    bool stopRequested();

    QString m_path;
    QString m_opfPath;
    QString m_savePath;
    Velbin::FixedLayoutBook* m_book;
    QStringList m_createdFolders;
    QAtomicInt m_cancel;
};

#endif
