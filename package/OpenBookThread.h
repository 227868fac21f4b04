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
    // The cancel that cancel() sets, for the rest of the opening to look at; lives as long as
    // the thread object.
    const QAtomicInt* cancelFlag() const { return &m_cancel; }
    // The folders (absolute) this open made, in the order it made them.
    QStringList createdFolders() const { return m_createdFolders; }
    // GUI thread, after the thread ended: deletes a book it built after all, and the folders.
    void discard();
    // Whether a Quib's source stayed where it was unpacked instead of the chosen save folder
    // (which was taken, or the copy failed); the author was told on the console.
    bool saveFolderUnused() const { return m_saveFolderUnused; }

signals:
    void emitConsoleMessage(const QString& msg);

protected:
    void run() override;

private slots:
    void cleanupExtractedFiles();

private:
    bool stopRequested();
    // Moves a Quib's unpacked source into the chosen save folder when it can.
    void moveToSaveFolder();
    void keepUnpacked(const QString& message, const QString& target);

    QString m_path;
    QString m_opfPath;
    QString m_savePath;
    Velbin::FixedLayoutBook* m_book;
    QStringList m_createdFolders;
    QAtomicInt m_cancel;
    bool m_saveFolderUnused = false;
};

#endif
