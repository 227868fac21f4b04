#ifndef STORIOLA_PACKAGE_EXTERNALPROCESS_H
#define STORIOLA_PACKAGE_EXTERNALPROCESS_H

#include <QAtomicInt>
#include <QObject>
#include <QProcess>
#include <QStringList>

#include <functional>
#include <memory>

class QTimer;

namespace Velbin {

// Runs an outside program (a converter of the page imports, the text recogniser, the book
// compiler, the extractor of a compiled book) with its arguments, environment and working
// folder, relays its output, keeps a time limit and kills it on a cancel. run() waits for the
// end on the thread that calls it (a worker), without an event loop: it blocks on the process
// in slices of WAIT_SLICE_MS, relaying the output as it comes, and between slices looks at the
// cancel flag, the time limit and the watch, so that another thread may cancel at any moment.
// start() returns at once and reports the end by finished() through the event loop of the
// thread that owns the runner. Each process object is created, used and destroyed on the
// running thread only: a cancel sets a flag and sends a kill request that the running thread
// carries out, so that nothing touches a process across threads. A cancel is final: a run
// that starts after it does not start its program.
class ExternalProcess : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        bool started = false;
        // Ended by a signal (a crash, or the kill of a cancel or of the time limit) instead
        // of an exit.
        bool crashed = false;
        // Killed because it was still running when the time limit passed.
        bool timedOut = false;
        int exitCode = 0;
        // Why the program did not start, as the system gives it.
        QString errorString;
        // With the channels kept apart: the last ERROR_KEPT bytes of the standard error.
        QByteArray errorOutput;
    };
    // Receives each batch of standard output (with the channels merged, of both) on the
    // running thread; never called after a cancel.
    using OutputHandler = std::function<void(const QByteArray&)>;

    explicit ExternalProcess(QObject* parent = nullptr);
    // Kills a program still running, on the thread that destroys the runner: an asynchronous
    // start's program, since run() is over before the runner can go.
    ~ExternalProcess() override;

    // Starts the program with its arguments in the working folder (standard output and error
    // kept apart or merged, as mode says) and waits until it ends. The start is awaited at
    // most START_TIMEOUT_MS; the end until the time limit, if one is set (else without
    // limit, since a cancel can end it), and once a cancel or the limit has killed it, at
    // most KILL_TIMEOUT_MS more.
    Result run(const QString& program, const QStringList& arguments, const QString& workingFolder,
        QProcess::ProcessChannelMode mode, const OutputHandler& output);
    // The same start, on the thread that owns the runner, without waiting for the end: true
    // when the program runs, and then finished() follows once it ended (result() says how).
    // False when it did not start, with result() saying why.
    bool start(const QString& program, const QStringList& arguments, const QString& workingFolder,
        QProcess::ProcessChannelMode mode, const OutputHandler& output);
    // The last run's result: complete once it ended.
    const Result& result() const;
    bool isRunning() const;

    // The environment of the programs started from now on. By default they inherit the
    // program's own; so does an environment without a single variable, which Qt 5 does not
    // tell apart from the default: a program that must see nothing of ours gets at least one
    // variable of its own. Set before run(), on the thread that owns the object.
    void setEnvironment(const QProcessEnvironment& environment);
    // The longest a program may run from its start, in milliseconds; 0 (the default) for no
    // limit. Set before run(), on the thread that owns the object.
    void setTimeLimit(int ms);
    // Called on the running thread every intervalMs while the program runs, until it ends or
    // is cancelled (a converter's files can be taken as it writes them). Set before run().
    void setWatch(int intervalMs, const std::function<void()>& watch);

    // Any thread. On the running thread the program is killed, and its end awaited, before
    // cancel() returns.
    void cancel();
    bool isCancelled() const;

    // A batch of program output as console text: the bytes up to the first NUL as Latin-1,
    // carriage returns removed, escaped for HTML; a text that ends with a line feed loses
    // that line feed and is wrapped in "<pre>" and "</pre>".
    static QString consoleText(const QByteArray& output);

    // The files (no folders) of a converter's output folder whose names match one of the
    // patterns, as absolute paths in plain name order (letter case counts), which the
    // converters make page order.
    static QStringList outputFiles(const QString& folder, const QStringList& patterns);

#ifdef STORIOLA_WITH_TESTS
    // Called on the running thread of every run from now on, once its program has started and
    // before its time limit begins to count (empty: none): a test waits there until the
    // program has told that it runs, so that the limit cannot end it before.
    static void setStartObserver(const std::function<void()>& observer);
#endif

    static const int START_TIMEOUT_MS = 30000;
    static const int KILL_TIMEOUT_MS = 30000;
    static const int ERROR_KEPT = 4096;
    // The longest run() goes without looking at a cancel, the time limit or the watch.
    static const int WAIT_SLICE_MS = 50;

signals:
    // The program of start() (or run()) ended, was killed or was given up after the kill.
    void finished();
    // Reaches the running thread's process through a queued connection.
    void killRequested(QPrivateSignal);

private:
    bool startProcess(const QString& program, const QStringList& arguments,
        const QString& workingFolder, QProcess::ProcessChannelMode mode,
        const OutputHandler& output, bool timers);
    void kill();
    void end();
    void relayOutput();
    void dropProcess();

    QAtomicInt m_cancelled;
    QProcessEnvironment m_environment;
    int m_timeLimitMs = 0;
    int m_watchIntervalMs = 0;
    std::function<void()> m_watch;
    // Of the current run, on the running thread.
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QTimer> m_limit;
    std::unique_ptr<QTimer> m_watchTimer;
    OutputHandler m_output;
    Result m_result;
    bool m_running = false;
};

} // namespace Velbin

#endif
