/*
 * Installs fake outside programs for tests. FakePrograms fills a temporary folder with links to
 * the fake process helper and makes it the lookup's override folder, restoring the previous folder
 * when it goes. Environment changes variables and puts them back. The free functions read the JSON
 * lines the helper records and wait for them, with or without an event loop.
 */
#include "common/FakePrograms.h"

#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "foundation/ExternalProgramUtils.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>

namespace FakeProgramFixture {

QString fakeProcessPath()
{
    return QStringLiteral(STORIOLA_FAKE_PROCESS);
}

QString binFolder()
{
    return QStringLiteral(STORIOLA_BIN_DIR);
}

Environment::Environment(const QMap<QByteArray, QByteArray>& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        set(it.key(), it.value());
}

Environment::~Environment()
{
    for (auto it = m_old.cbegin(); it != m_old.cend(); ++it)
        qputenv(it.key().constData(), it.value());
    for (const QByteArray& name : m_unset)
        qunsetenv(name.constData());
}

void Environment::set(const QByteArray& name, const QByteArray& value)
{
    // Only the first change to a name records what to restore, so a name set twice still gets back
    // its value from before the object.
    if (!m_old.contains(name) && !m_unset.contains(name)) {
        if (qEnvironmentVariableIsSet(name.constData()))
            m_old.insert(name, qgetenv(name.constData()));
        else
            m_unset << name;
    }
    if (value.isEmpty())
        qunsetenv(name.constData());
    else
        qputenv(name.constData(), value);
}

FakePrograms::FakePrograms(const QStringList& names)
    : m_previous(ExternalProgramUtils::overrideFolder())
{
    for (const QString& name : names)
        QFile::link(fakeProcessPath(), m_dir.filePath(name));
    ExternalProgramUtils::setOverrideFolder(m_dir.path());
}

FakePrograms::~FakePrograms()
{
    ExternalProgramUtils::setOverrideFolder(m_previous);
}

void FakePrograms::addReal(const QString& path)
{
    QFile::link(path, m_dir.filePath(QFileInfo(path).fileName()));
}

// Writes the whole file on each call, one name=value line per setting in key order, so earlier
// settings that are not repeated are dropped.
void FakePrograms::setSettings(const QMap<QByteArray, QByteArray>& settings)
{
    QByteArray lines;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        lines += it.key() + '=' + it.value() + '\n';
    writeFile(m_dir.filePath(QStringLiteral("fakeprocess.env")), lines);
}

QList<QJsonObject> records(const QString& file)
{
    QList<QJsonObject> lines;
    // Blank lines are skipped, including the one after the last line feed; a line that is not a
    // JSON object gives an empty object.
    for (const QByteArray& line : readFile(file).split('\n'))
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    return lines;
}

QStringList recordedArguments(const QString& file, int index)
{
    return records(file).value(index).value("arguments").toVariant().toStringList();
}

bool waitForFile(const QString& path, int timeoutMs)
{
    return SignalWaiter::waitUntil([&path] { return QFileInfo::exists(path); }, timeoutMs);
}

bool waitForRecord(const QString& path, int count, int timeoutMs)
{
    // Counts line feeds, so a line still being written does not count until it ends.
    return SignalWaiter::waitUntil([&] { return readFile(path).count('\n') >= count; }, timeoutMs);
}

bool sleepUntilRecorded(const QString& path, int count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (readFile(path).count('\n') < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

bool endedEarly(const QString& path)
{
    const QList<QJsonObject> started = records(path);
    // No record means nothing started, and the .ended marker means some program told its end; both
    // give false.
    if (started.isEmpty() || QFileInfo::exists(path + QStringLiteral(".ended")))
        return false;
    for (const QJsonObject& record : started) {
        const qint64 pid = record.value(QStringLiteral("pid")).toVariant().toLongLong();
        if (pid <= 0)
            return false;
        // A process that is gone, or a dead one that its parent has not yet reaped.
        const QByteArray status = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
        // The state letter follows ") " after the command name, found from the last parenthesis
        // since the name may hold one; an empty status counts the process as gone.
        const int state = status.lastIndexOf(')') + 2;
        if (!status.isEmpty() && state > 1 && state < status.size() && status.at(state) != 'Z')
            return false;
    }
    return true;
}

} // namespace FakeProgramFixture
