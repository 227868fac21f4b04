/*
 * Runs one outside program on the calling thread, blocking in a local event loop until it ends or
 * is killed on cancel or on its time limit, and relays its standard output as it arrives. A cancel
 * may come from any thread: it sets the atomic flag and emits a kill request that reaches the
 * loop. An optional watch callback runs at a fixed interval while the program runs. consoleText
 * and outputFiles turn the output and the files the program wrote into what the console and the
 * importer need.
 */
#include "package/ConverterProcess.h"

#include "foundation/Logger.h"
#include "foundation/XmlUtils.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

WQ_DECLARE_LOGGER("ConverterProcess")

namespace Velbin {

ConverterProcess::ConverterProcess(QObject* parent)
    : QObject(parent)
    , m_cancelled(0)
{ }

ConverterProcess::Result ConverterProcess::run(const QString& program, const QStringList& arguments,
    const QString& workingFolder, QProcess::ProcessChannelMode mode, const OutputHandler& output)
{
    Result result;
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(mode);
    process.setProcessEnvironment(m_environment);
    QEventLoop loop;
    // Kills only a running program, then quits the loop after KILL_TIMEOUT_MS in case finished
    // never comes; the loop otherwise quits on finished.
    const auto kill = [&process, &loop] {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        QTimer::singleShot(KILL_TIMEOUT_MS, &loop, &QEventLoop::quit);
    };
    // The process lives on this thread, so a cancel from the GUI thread arrives queued and
    // the kill runs here, in the loop below.
    connect(this, &ConverterProcess::killRequested, &process, kill);
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &process, [&result, &process, &kill] {
        // Only a program still running when the limit fires counts as timed out.
        result.timedOut = process.state() != QProcess::NotRunning;
        kill();
    });
    connect(&process, &QProcess::readyReadStandardOutput, &process, [this, &process, &output] {
        const QByteArray bytes = process.readAllStandardOutput();
        // Output read after a cancel is dropped, so nothing more reaches the console once the
        // caller has cancelled.
        if (!isCancelled() && output)
            output(bytes);
    });
    connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
        &QEventLoop::quit);
    // Checked after the connection: a cancel from now on reaches the loop as a kill request.
    if (isCancelled())
        return result;

    process.start(program, arguments, QIODevice::ReadWrite);
    // A program that fails to start returns with started false and its error string, before the
    // limit or watch timers start.
    if (!process.waitForStarted(START_TIMEOUT_MS)) {
        result.errorString = process.errorString();
        logger().warn(QStringLiteral("%1 did not start: %2").arg(program, result.errorString));
        return result;
    }
    result.started = true;
    if (m_timeLimitMs > 0)
        limit.start(m_timeLimitMs);
    QTimer watch;
    if (m_watch && m_watchIntervalMs > 0) {
        connect(&watch, &QTimer::timeout, &process, [this] {
            if (!isCancelled())
                m_watch();
        });
        watch.start(m_watchIntervalMs);
    }
    // The converters take their input from files; an ended input keeps one that reads its
    // standard input anyway from waiting for ever.
    process.closeWriteChannel();
    // A cancel that came before the program started found nothing to kill; asking again now kills
    // the started program.
    if (isCancelled())
        emit killRequested(QPrivateSignal());
    // The loop is entered only while the program runs; one that has already ended would leave no
    // finished signal to quit it.
    if (process.state() != QProcess::NotRunning)
        loop.exec();

    const QByteArray rest = process.readAllStandardOutput();
    if (!rest.isEmpty() && !isCancelled() && output)
        output(rest);
    // Still running here means the loop left on the kill timeout, which also counts as a crash.
    result.crashed
        = process.state() != QProcess::NotRunning || process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    return result;
}

void ConverterProcess::setEnvironment(const QProcessEnvironment& environment)
{
    m_environment = environment;
}

void ConverterProcess::setTimeLimit(int ms)
{
    m_timeLimitMs = qMax(0, ms);
}

void ConverterProcess::setWatch(int intervalMs, const std::function<void()>& watch)
{
    m_watchIntervalMs = intervalMs;
    m_watch = watch;
}

void ConverterProcess::cancel()
{
    m_cancelled.storeRelease(1);
    emit killRequested(QPrivateSignal());
}

bool ConverterProcess::isCancelled() const
{
    return m_cancelled.loadAcquire() != 0;
}

QString ConverterProcess::consoleText(const QByteArray& output)
{
    // Output is cut at the first NUL byte and read as Latin-1, with carriage returns dropped.
    const int end = output.indexOf('\0');
    QString text = QString::fromLatin1(end < 0 ? output : output.left(end));
    text.remove(QLatin1Char('\r'));
    // Plain text shown in a rich text console: a "<" must stay a "<".
    XmlUtils::xmlEncode(text);
    // Output ending in a newline is wrapped in pre to keep its lines and spacing: "a\nb\n" becomes
    // "<pre>a\nb</pre>".
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
        text = QStringLiteral("<pre>") + text + QStringLiteral("</pre>");
    }
    return text;
}

QStringList ConverterProcess::outputFiles(const QString& folder, const QStringList& patterns)
{
    const QDir dir(folder);
    // Sorted by name so the pages come in a fixed order, for example page-01 before page-02.
    QStringList names = dir.entryList(patterns, QDir::Files | QDir::Hidden, QDir::NoSort);
    std::sort(names.begin(), names.end());
    QStringList files;
    for (const QString& name : names)
        files << dir.absoluteFilePath(name);
    return files;
}

} // namespace Velbin
