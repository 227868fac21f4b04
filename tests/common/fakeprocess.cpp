// fakeprocess: one stand-in for every outside program a test runs (a converter, the book
// compiler, the previewer's launcher). Tests link or copy it under the name of the program
// it replaces (e.g. a symbolic link "pdftoppm" in a folder given to
// ExternalProgramUtils::setOverrideFolder) and choose what it does through the environment,
// which a started program inherits from the test:
//
//   FAKEPROCESS_RECORD=<file>       first of all, append one JSON line to the file:
//                                   {"program": argv[0], "arguments": [...],
//                                    "workingFolder": <current folder>,
//                                    "environment": ["NAME=value", ...] (sorted)}
//                                   and "pid": its process id (the line also tells a test
//                                   that the program runs); once FAKEPROCESS_DELAY_MS is
//                                   over, it appends its process id as a line to
//                                   <file>.ended: a program killed before then never does
//   FAKEPROCESS_CREATE_FILES=<a,b>  create these files (plain names) in the working folder,
//                                   as a converter writes its pages; each holds
//                                   FAKEPROCESS_FILE_TEXT (default one line, "fake page")
//   FAKEPROCESS_STDOUT=<bytes>      write the bytes to the standard output; a form feed
//                                   (\f) splits them into chunks: each chunk is flushed on
//                                   its own, then FAKEPROCESS_CHUNK_DELAY_MS (default 300)
//                                   pass before the next, so that each arrives separately;
//                                   or, with FAKEPROCESS_CHUNK_GATE=<file>, the n-th chunk
//                                   waits until the file holds n lines (at most 20 s), so
//                                   that a test lets each come once it had the one before
//   FAKEPROCESS_STDERR=<bytes>      write the bytes to the standard error
//   FAKEPROCESS_DELAY_MS=<ms>       then wait this long (a slow or hanging program)
//   FAKEPROCESS_CRASH=1             then die by SIGABRT, without a core file
//   FAKEPROCESS_EXIT_CODE=<n>       else end with exit code n (default 0)
//
// Every variable may also be given for one program only, as FAKEPROCESS_<NAME>_<VARIABLE>
// with NAME the upper-case file name the program was started under (FAKEPROCESS_TIFFINFO_
// DELAY_MS): that form wins, so one test can give several fake programs different parts.
//
// A program that the application starts with an environment of its own (the text
// recogniser) inherits none of these. For it the settings may also stand in the file
// "fakeprocess.env" in the folder the helper was started from (one NAME=value a line, as
// FakePrograms::setSettings writes it); a variable of the environment wins over the file.
// The helper never reads its standard input.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcessEnvironment>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {
QByteArray s_programName;
QMap<QByteArray, QByteArray> s_fileSettings;

void readSettingsFile(const QString& program)
{
    QFile file(QFileInfo(program).absolutePath() + QStringLiteral("/fakeprocess.env"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            s_fileSettings.insert(line.left(equals), line.mid(equals + 1));
    }
}

bool lookUp(const QByteArray& name, QByteArray* value)
{
    if (qEnvironmentVariableIsSet(name.constData())) {
        *value = qgetenv(name.constData());
        return true;
    }
    if (!s_fileSettings.contains(name))
        return false;
    *value = s_fileSettings.value(name);
    return true;
}

QByteArray setting(const char* name)
{
    QByteArray value;
    if (lookUp("FAKEPROCESS_" + s_programName + '_' + name, &value))
        return value;
    lookUp(QByteArray("FAKEPROCESS_").append(name), &value);
    return value;
}

int number(const char* name, int fallback)
{
    bool ok = false;
    const int value = setting(name).toInt(&ok);
    return ok ? value : fallback;
}

void record(int argc, char** argv)
{
    const QByteArray file = setting("RECORD");
    if (file.isEmpty())
        return;
    QJsonArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    QStringList environment = QProcessEnvironment::systemEnvironment().toStringList();
    environment.sort();
    const QJsonObject line { { "program", QFile::decodeName(argv[0]) }, { "arguments", arguments },
        { "workingFolder", QDir::currentPath() },
        { "environment", QJsonArray::fromStringList(environment) },
        { "pid", qint64(QCoreApplication::applicationPid()) } };
    QFile out(QFile::decodeName(file));
    if (out.open(QIODevice::WriteOnly | QIODevice::Append))
        out.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

// Tells that the program was not killed in its delay.
void recordTheEnd()
{
    const QByteArray file = setting("RECORD");
    if (file.isEmpty())
        return;
    QFile out(QFile::decodeName(file + ".ended"));
    if (out.open(QIODevice::WriteOnly | QIODevice::Append))
        out.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
}

void createFiles()
{
    const QByteArray names = setting("CREATE_FILES");
    QByteArray text;
    if (!lookUp("FAKEPROCESS_" + s_programName + "_FILE_TEXT", &text)
        && !lookUp("FAKEPROCESS_FILE_TEXT", &text))
        text = "fake page\n";
    for (const QByteArray& name : names.split(',')) {
        if (name.isEmpty() || name.contains('/'))
            continue;
        QFile file(QFile::decodeName(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
}

// Waits until the gate file holds the lines, or 20 s have passed.
void waitAtTheGate(const QByteArray& gate, int lines)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QFile file(QFile::decodeName(gate));
        if ((file.open(QIODevice::ReadOnly) && file.readAll().count('\n') >= lines)
            || clock.hasExpired(20000))
            return;
        QThread::msleep(10);
    }
}

void writeChunks(const QByteArray& bytes, FILE* stream)
{
    const int pause = number("CHUNK_DELAY_MS", 300);
    const QByteArray gate = setting("CHUNK_GATE");
    const QList<QByteArray> chunks = bytes.split('\f');
    for (int i = 0; i < chunks.size(); ++i) {
        if (i > 0 && !gate.isEmpty())
            waitAtTheGate(gate, i);
        else if (i > 0)
            QThread::msleep(static_cast<unsigned long>(pause));
        std::fwrite(chunks.at(i).constData(), 1, static_cast<size_t>(chunks.at(i).size()), stream);
        std::fflush(stream);
    }
}
} // namespace

int main(int argc, char** argv)
{
    s_programName = QFileInfo(QFile::decodeName(argv[0])).fileName().toUpper().toUtf8();
    readSettingsFile(QFile::decodeName(argv[0]));
    record(argc, argv);
    createFiles();
    writeChunks(setting("STDOUT"), stdout);
    writeChunks(setting("STDERR"), stderr);
    const int delay = number("DELAY_MS", 0);
    if (delay > 0)
        QThread::msleep(static_cast<unsigned long>(delay));
    recordTheEnd();
    if (setting("CRASH") == "1") {
        const rlimit noCore { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
        std::abort();
    }
    return number("EXIT_CODE", 0);
}
