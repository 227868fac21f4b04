#include "package/ExternalProcess.h"

#include "foundation/Logger.h"
#include "foundation/XmlUtils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

WQ_DECLARE_LOGGER("ExternalProcess")

namespace Velbin {

namespace {

// The suffixes of patterns that are all of the form "*.suffix" (as the converters' are);
// empty when one is any other.
QStringList plainSuffixes(const QStringList& patterns)
{
    QStringList suffixes;
    for (const QString& pattern : patterns) {
        const QString suffix = pattern.mid(1);
        if (!pattern.startsWith(QLatin1String("*.")) || suffix.contains(QLatin1Char('*'))
            || suffix.contains(QLatin1Char('?')) || suffix.contains(QLatin1Char('[')))
            return QStringList();
        suffixes << suffix;
    }
    return suffixes;
}

// The names of the files (no folders; a link counts as what it leads to) of the folder that
// match a pattern, as the folder's own listing with these name filters gives them: letter
// case does not count. The page import looks at its folder every few milliseconds while the
// renderer writes: for the converters' patterns the entries are read as they are, without
// the listing's machinery for every entry.
QStringList fileNames(const QDir& dir, const QStringList& patterns)
{
#ifdef Q_OS_UNIX
    const QStringList suffixes = plainSuffixes(patterns);
    if (!suffixes.isEmpty()) {
        DIR* folder = ::opendir(QFile::encodeName(dir.path()).constData());
        if (!folder)
            return QStringList();
        QStringList names;
        while (const dirent* entry = ::readdir(folder)) {
            const QString name = QFile::decodeName(entry->d_name);
            if (name == QLatin1String(".") || name == QLatin1String(".."))
                continue;
            const bool matches
                = std::any_of(suffixes.cbegin(), suffixes.cend(), [&name](const QString& suffix) {
                      return name.endsWith(suffix, Qt::CaseInsensitive);
                  });
            if (!matches)
                continue;
            const bool file = entry->d_type == DT_REG
                || ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
                    && QFileInfo(dir.filePath(name)).isFile());
            if (file)
                names << name;
        }
        ::closedir(folder);
        return names;
    }
#endif
    return dir.entryList(patterns, QDir::Files | QDir::Hidden, QDir::NoSort);
}

#ifdef STORIOLA_WITH_TESTS
std::function<void()> s_startObserver;
#endif

} // namespace

#ifdef STORIOLA_WITH_TESTS
void ExternalProcess::setStartObserver(const std::function<void()>& observer)
{
    s_startObserver = observer;
}
#endif

ExternalProcess::ExternalProcess(QObject* parent)
    : QObject(parent)
    , m_cancelled(0)
{ }

ExternalProcess::~ExternalProcess()
{
    dropProcess();
}

ExternalProcess::Result ExternalProcess::run(const QString& program, const QStringList& arguments,
    const QString& workingFolder, QProcess::ProcessChannelMode mode, const OutputHandler& output)
{
    // The worker has no event loop of its own, and none is turned here: the process is waited
    // for in short slices, during which it relays its output and tells its end as it comes;
    // between them the cancel flag, the time limit and the watch are looked at.
    if (startProcess(program, arguments, workingFolder, mode, output, false)) {
        QElapsedTimer clock;
        clock.start();
        qint64 nextWatch = m_watchIntervalMs;
        while (m_running) {
            if (isCancelled()) {
                kill();
                break;
            }
            const qint64 now = clock.elapsed();
            if (m_timeLimitMs > 0 && now >= m_timeLimitMs) {
                m_result.timedOut = true;
                kill();
                break;
            }
            if (m_watch && m_watchIntervalMs > 0 && now >= nextWatch) {
                m_watch();
                nextWatch = now + m_watchIntervalMs;
                continue;
            }
            qint64 slice = WAIT_SLICE_MS;
            if (m_timeLimitMs > 0)
                slice = qMin(slice, m_timeLimitMs - now);
            if (m_watch && m_watchIntervalMs > 0)
                slice = qMin(slice, nextWatch - now);
            // Its output and its end (finished(), then end()) are delivered from within.
            m_process->waitForFinished(int(qMax<qint64>(1, slice)));
        }
    }
    const Result result = m_result;
    dropProcess();
    return result;
}

bool ExternalProcess::start(const QString& program, const QStringList& arguments,
    const QString& workingFolder, QProcess::ProcessChannelMode mode, const OutputHandler& output)
{
    return startProcess(program, arguments, workingFolder, mode, output, true);
}

const ExternalProcess::Result& ExternalProcess::result() const
{
    return m_result;
}

bool ExternalProcess::isRunning() const
{
    return m_running;
}

bool ExternalProcess::startProcess(const QString& program, const QStringList& arguments,
    const QString& workingFolder, QProcess::ProcessChannelMode mode, const OutputHandler& output,
    bool timers)
{
    dropProcess();
    m_result = Result();
    m_output = output;
    // A child of the runner where it runs on the runner's own thread (an asynchronous start
    // always does), so that it goes with the runner.
    m_process.reset(new QProcess(QThread::currentThread() == thread() ? this : nullptr));
    QProcess* process = m_process.get();
    process->setWorkingDirectory(workingFolder);
    process->setProcessChannelMode(mode);
    process->setProcessEnvironment(m_environment);
    // The process lives on this thread, so a cancel from this thread kills it at once, and
    // one from another thread arrives queued for start()'s loop; run() looks at the flag
    // instead, since its thread turns no loop (the queued request goes with the process).
    connect(this, &ExternalProcess::killRequested, process, [this] { kill(); });
    connect(process, &QProcess::readyReadStandardOutput, process, [this] { relayOutput(); });
    if (mode == QProcess::SeparateChannels) {
        // Kept short: a program that talks on its error channel must not fill the memory.
        connect(process, &QProcess::readyReadStandardError, process, [this] {
            m_result.errorOutput
                = (m_result.errorOutput + m_process->readAllStandardError()).right(ERROR_KEPT);
        });
    }
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
        [this] { end(); });
    // Checked after the connection: a cancel from now on reaches the process as a kill
    // request.
    if (isCancelled()) {
        dropProcess();
        return false;
    }

    process->start(program, arguments, QIODevice::ReadWrite);
    if (!process->waitForStarted(START_TIMEOUT_MS)) {
        m_result.errorString = process->errorString();
        logger().warn(QStringLiteral("%1 did not start: %2").arg(program, m_result.errorString));
        dropProcess();
        return false;
    }
    m_result.started = true;
    m_running = true;
#ifdef STORIOLA_WITH_TESTS
    if (s_startObserver)
        s_startObserver();
#endif
    if (timers && m_timeLimitMs > 0) {
        m_limit.reset(new QTimer);
        m_limit->setSingleShot(true);
        connect(m_limit.get(), &QTimer::timeout, process, [this] {
            m_result.timedOut = m_running;
            kill();
        });
        m_limit->start(m_timeLimitMs);
    }
    if (timers && m_watch && m_watchIntervalMs > 0) {
        m_watchTimer.reset(new QTimer);
        connect(m_watchTimer.get(), &QTimer::timeout, process, [this] {
            if (!isCancelled())
                m_watch();
        });
        m_watchTimer->start(m_watchIntervalMs);
    }
    // The programs take their input from files; an ended input keeps one that reads its
    // standard input anyway from waiting for ever.
    process->closeWriteChannel();
    if (isCancelled())
        kill();
    return true;
}

void ExternalProcess::kill()
{
    if (!m_running)
        return;
    m_process->kill();
    // A killed program has nothing left to do; one that does not end even so is given up.
    if (!m_process->waitForFinished(KILL_TIMEOUT_MS))
        end();
}

void ExternalProcess::end()
{
    if (!m_running)
        return;
    m_running = false;
    if (m_limit)
        m_limit->stop();
    if (m_watchTimer)
        m_watchTimer->stop();
    relayOutput();
    if (m_process->processChannelMode() == QProcess::SeparateChannels)
        m_result.errorOutput
            = (m_result.errorOutput + m_process->readAllStandardError()).right(ERROR_KEPT);
    m_result.crashed = m_process->state() != QProcess::NotRunning
        || m_process->exitStatus() == QProcess::CrashExit;
    m_result.exitCode = m_process->exitCode();
    emit finished();
}

void ExternalProcess::relayOutput()
{
    const QByteArray bytes = m_process->readAllStandardOutput();
    if (!bytes.isEmpty() && !isCancelled() && m_output)
        m_output(bytes);
}

void ExternalProcess::dropProcess()
{
    m_limit.reset();
    m_watchTimer.reset();
    m_running = false;
    if (!m_process)
        return;
    // Whatever it still says or does is nobody's business any more.
    m_process->disconnect();
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(KILL_TIMEOUT_MS);
    }
    m_process.reset();
}

void ExternalProcess::setEnvironment(const QProcessEnvironment& environment)
{
    m_environment = environment;
}

void ExternalProcess::setTimeLimit(int ms)
{
    m_timeLimitMs = qMax(0, ms);
}

void ExternalProcess::setWatch(int intervalMs, const std::function<void()>& watch)
{
    m_watchIntervalMs = intervalMs;
    m_watch = watch;
}

void ExternalProcess::cancel()
{
    m_cancelled.storeRelease(1);
    emit killRequested(QPrivateSignal());
}

bool ExternalProcess::isCancelled() const
{
    return m_cancelled.loadAcquire() != 0;
}

QString ExternalProcess::consoleText(const QByteArray& output)
{
    const int end = output.indexOf('\0');
    QString text = QString::fromLatin1(end < 0 ? output : output.left(end));
    text.remove(QLatin1Char('\r'));
    // Plain text shown in a rich text console: a "<" must stay a "<".
    XmlUtils::xmlEncode(text);
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
        text = QStringLiteral("<pre>") + text + QStringLiteral("</pre>");
    }
    return text;
}

QStringList ExternalProcess::outputFiles(const QString& folder, const QStringList& patterns)
{
    const QDir dir(folder);
    QStringList names = fileNames(dir, patterns);
    std::sort(names.begin(), names.end());
    QStringList files;
    for (const QString& name : names)
        files << dir.absoluteFilePath(name);
    return files;
}

} // namespace Velbin
