#ifndef STORIOLA_PACKAGE_QUIB_H
#define STORIOLA_PACKAGE_QUIB_H

#include <QAtomicInt>
#include <QObject>

class EPub;

// One compiled Quib book and the folder its source is brought back into: the extractor
// program writes the embedded source archive into that folder, where it is unpacked.
class Quib : public QObject
{
    Q_OBJECT

public:
    Quib(const QString& quibPath, const QString& outputFolder);
    ~Quib() override;

    // Runs the extractor: 0 on success, 1 when it ended with a non-zero exit code, 2 when
    // it could not be started or did not end normally. An extractor still running after the
    // extraction time limit, or when the cancel flag is set, is killed and counts as not ended.
    int open();
    // Tests only: the time limit of the extraction (EXTRACT_TIMEOUT_MS by default).
    void setExtractTimeout(int milliseconds) { m_extractTimeoutMs = milliseconds; }
    // The flag (borrowed, read from the thread that calls open()) that cancels open().
    void setCancelFlag(const QAtomicInt* cancel) { m_cancel = cancel; }
    // Unpacks the source archive that the extractor wrote and removes the archive.
    void extractSource();
    // The OPF path relative to the output folder; null when no source was unpacked.
    QString getOPFPath();

    // The extractor program as the external program lookup finds it; null when missing.
    static QString extractorProgram();

    // The extractor only copies one archive out of the book: minutes mean it hangs.
    static const int EXTRACT_TIMEOUT_MS = 5 * 60 * 1000;

signals:
    // What the author is told, in plain text: the names in it come from the archive, and the
    // opener escapes it for the console.
    void emitConsoleMessage(const QString& message);

private:
    QString m_quibPath;
    QString m_outputFolder;
    EPub* m_epub = nullptr;
    int m_extractTimeoutMs = EXTRACT_TIMEOUT_MS;
    const QAtomicInt* m_cancel = nullptr;
};

#endif
