// fakeprocess: one stand-in for every outside program a test runs (a converter, the book
// compiler, the previewer's launcher). Tests link or copy it under the name of the program
// it replaces (e.g. a symbolic link "pdftoppm" in a folder given to
// ExternalProgramUtils::setOverrideFolder) and choose what it does through the environment,
// which a started program inherits from the test:
//
//   FAKEPROCESS_RECORD=<file>       first of all, append one JSON line to the file:
//                                   {"program": argv[0], "arguments": [...],
//                                    "workingFolder": <current folder>}
//                                   (the line also tells a test that the program runs)
//   FAKEPROCESS_CREATE_FILES=<a,b>  create these files (plain names, one line of text each)
//                                   in the working folder, as a converter writes its pages
//   FAKEPROCESS_STDOUT=<bytes>      write the bytes to the standard output; a form feed
//                                   (\f) splits them into chunks: each chunk is flushed on
//                                   its own, then FAKEPROCESS_CHUNK_DELAY_MS (default 300)
//                                   pass before the next, so that each arrives separately
//   FAKEPROCESS_STDERR=<bytes>      write the bytes to the standard error
//   FAKEPROCESS_DELAY_MS=<ms>       then wait this long (a slow or hanging program)
//   FAKEPROCESS_CRASH=1             then die by SIGABRT, without a core file
//   FAKEPROCESS_EXIT_CODE=<n>       else end with exit code n (default 0)
//
// Every variable may also be given for one program only, as FAKEPROCESS_<NAME>_<VARIABLE>
// with NAME the upper-case file name the program was started under (FAKEPROCESS_TIFFINFO_
// DELAY_MS): that form wins, so one test can give several fake programs different parts.
// The helper never reads its standard input.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {
QByteArray s_programName;

QByteArray setting(const char* name)
{
    const QByteArray own = "FAKEPROCESS_" + s_programName + '_' + name;
    if (qEnvironmentVariableIsSet(own.constData()))
        return qgetenv(own.constData());
    return qgetenv(QByteArray("FAKEPROCESS_").append(name).constData());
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
    const QJsonObject line { { "program", QFile::decodeName(argv[0]) }, { "arguments", arguments },
        { "workingFolder", QDir::currentPath() } };
    QFile out(QFile::decodeName(file));
    if (out.open(QIODevice::WriteOnly | QIODevice::Append))
        out.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

void createFiles()
{
    const QByteArray names = setting("CREATE_FILES");
    for (const QByteArray& name : names.split(',')) {
        if (name.isEmpty() || name.contains('/'))
            continue;
        QFile file(QFile::decodeName(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("fake page\n");
    }
}

void writeChunks(const QByteArray& bytes, FILE* stream)
{
    const int pause = number("CHUNK_DELAY_MS", 300);
    const QList<QByteArray> chunks = bytes.split('\f');
    for (int i = 0; i < chunks.size(); ++i) {
        if (i > 0)
            QThread::msleep(static_cast<unsigned long>(pause));
        std::fwrite(chunks.at(i).constData(), 1, static_cast<size_t>(chunks.at(i).size()), stream);
        std::fflush(stream);
    }
}
} // namespace

int main(int argc, char** argv)
{
    s_programName = QFileInfo(QFile::decodeName(argv[0])).fileName().toUpper().toUtf8();
    record(argc, argv);
    createFiles();
    writeChunks(setting("STDOUT"), stdout);
    writeChunks(setting("STDERR"), stderr);
    const int delay = number("DELAY_MS", 0);
    if (delay > 0)
        QThread::msleep(static_cast<unsigned long>(delay));
    if (setting("CRASH") == "1") {
        const rlimit noCore { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
        std::abort();
    }
    return number("EXIT_CODE", 0);
}
