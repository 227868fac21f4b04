#ifndef STORIOLA_PACKAGE_GREVLINBUILDER_H
#define STORIOLA_PACKAGE_GREVLINBUILDER_H

#include <QObject>
#include <QString>

#include <memory>

class QTextDecoder;

namespace Velbin {
class ExternalProcess;

namespace Grevlin {

// Runs the book compiler on a book's OPF package, asynchronously on the GUI thread: its
// progress goes to the console as it arrives, its exit code is kept, the compiled book is
// copied to a chosen target, and a running compile can be killed. One compile at a time; the
// caller's modal busy dialog runs the event loop that delivers the compiler's output and end.
//
// Exit codes: the compiler ends with 2 when the book could not be built; every other exit
// code counts as a built book. A compiler that crashed or was killed by someone else has
// built nothing trustworthy: its run counts as failed and getBuildExitCode() gives 2, so that
// no earlier book left in the folder is copied or previewed.
class GrevlinBuilder : public QObject
{
    Q_OBJECT

public:
    explicit GrevlinBuilder(QObject* parent = nullptr);
    ~GrevlinBuilder() override;

    // The exit code of the last finished compile; -1 before the first and while one runs,
    // and after a cancel or a compiler that did not start.
    int getBuildExitCode() const;
    // Copies the compiled book to the target path, replacing a file there only once the copy
    // is whole; the compiled book stays where the compiler wrote it.
    void moveFile();

    static const QString PROGRAM;
    static const int FAILURE_EXIT_CODE = 2;

public slots:
    // filePath: the OPF file; outputFileName: the compiled book's file name, written into the
    // OPF's folder; tPath: where to copy it afterwards (empty: nowhere).
    bool buildFile(const QString& filePath, const QString& outputFileName, const QString& tPath,
        const QString& compressionType = QStringLiteral("c1"), bool verbose = true);
    void cancelBuild();

signals:
    void buildOutputReady(const QString& output);
    // A compile ended, whatever its exit code; not after a cancel or a failed start.
    void buildFinished();

private:
    QStringList arguments(const QString& filePath, const QString& outputFileName,
        const QString& compressionType, bool verbose) const;
    void relayOutput(const QByteArray& output);
    void buildFinishedHandler();
    void forgetProcess();
    bool copyToTarget() const;

    ExternalProcess* m_process;
    // The compiler writes UTF-8; a character may be split between two reads.
    std::unique_ptr<QTextDecoder> m_decoder;
    int m_exitCode;
    QString m_outputPath;
    QString m_targetPath;
};

} // namespace Grevlin
} // namespace Velbin

#endif
