// striptool: gives back the source archive that a Quib book carries.
//
//   striptool <quib> -outdir=<folder>
//
// Writes the source archive, as one ".epub" or ".zip" file, into the folder (created when
// missing) and ends with exit code 0. Ends with 1 when the file is no Quib or carries no
// source, 2 on a wrong command line, 3 when the archive cannot be written. Never reads its
// standard input.

#include "package/ArchiveUtils.h"
#include "tools/QuibReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {
const QString OUTDIR_OPTION = QStringLiteral("-outdir=");

enum ExitCode { Extracted = 0, NoSource = 1, BadCommandLine = 2, WriteFailed = 3 };

void printError(const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

int noSource(const QString& quibPath, const QString& reason)
{
    printError(QStringLiteral("Error: Source Not Found in %1").arg(quibPath));
    printError(reason);
    return NoSource;
}

bool parseArguments(const QStringList& arguments, QString* quibPath, QString* outputFolder)
{
    if (arguments.size() != 2)
        return false;
    for (const QString& argument : arguments) {
        if (argument.startsWith(OUTDIR_OPTION))
            *outputFolder = argument.mid(OUTDIR_OPTION.size());
        else
            *quibPath = argument;
    }
    return !quibPath->isEmpty() && !outputFolder->isEmpty();
}

int writeSource(QuibReader& reader, const QString& source, const QString& outputFolder)
{
    if (!QDir().mkpath(outputFolder)) {
        printError(QStringLiteral("Error: cannot create %1").arg(outputFolder));
        return WriteFailed;
    }
    const QString target = QDir(outputFolder).absoluteFilePath(QFileInfo(source).fileName());
    // A link in the way would be followed by the save: take it away instead.
    if (QFileInfo(target).isSymLink())
        QFile::remove(target);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !reader.copyEntry(source, &file) || !file.commit()) {
        printError(QStringLiteral("Error: cannot write the source archive to %1").arg(target));
        return WriteFailed;
    }
    std::printf("%s\n", QFile::encodeName(target).constData());
    return Extracted;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QString quibPath;
    QString outputFolder;
    if (!parseArguments(application.arguments().mid(1), &quibPath, &outputFolder)) {
        printError(QStringLiteral("Usage: striptool <quib> -outdir=<folder>"));
        return BadCommandLine;
    }
    QuibReader reader(quibPath);
    if (!reader.open())
        return noSource(quibPath, reader.errorString());
    const QString source = reader.sourceEntry();
    if (source.isEmpty() || !reader.hasEntry(source))
        return noSource(quibPath, QStringLiteral("%1 carries no source archive.").arg(quibPath));
    return writeSource(reader, source, outputFolder);
}
