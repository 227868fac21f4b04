#ifndef STORIOLA_PACKAGE_QUIBIMPORTER_H
#define STORIOLA_PACKAGE_QUIBIMPORTER_H

#include <QObject>

class Quib;

// Brings the source of a compiled Quib book back into a folder, so that the book can be
// opened again from the Quib file.
class QuibImporter : public QObject
{
    Q_OBJECT

public:
    explicit QuibImporter(QObject* parent = nullptr);

    // The opened Quib, owned by the caller; null when the extractor did not succeed.
    Quib* importQuib(const QString& quibPath, const QString& outputFolder);

signals:
    void emitConsoleMessage(const QString& message);
};

#endif
