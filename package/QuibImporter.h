#ifndef STORIOLA_PACKAGE_QUIBIMPORTER_H
#define STORIOLA_PACKAGE_QUIBIMPORTER_H

#include <QAtomicInt>
#include <QObject>

class Quib;

// Brings the source of a compiled Quib book back into a folder, so that the book can be
// opened again from the Quib file.
class QuibImporter : public QObject
{
    Q_OBJECT

public:
    explicit QuibImporter(QObject* parent = nullptr);

    // The opened Quib, owned by the caller; null when the extractor did not succeed or was
    // cancelled through the flag (borrowed; see Quib::setCancelFlag).
    Quib* importQuib(
        const QString& quibPath, const QString& outputFolder, const QAtomicInt* cancel = nullptr);

signals:
    // What the author is told, in plain text: the names in it come from the archive, and the
    // opener escapes it for the console.
    void emitConsoleMessage(const QString& message);
};

#endif
