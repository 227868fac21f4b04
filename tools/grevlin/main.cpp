// grevlin: compiles a book's OPF package into a Quib book (see tools/QuibFormat.h).
//
//   grevlin [-verbose] -locale <ll> [-c<N>] [-o <name>] <opf>
//
// Checks the package (readable, every manifest file present inside the book folder), then
// writes the Quib <folder of the opf>/<name> (default: the OPF's base name + ".quib") with
// the page images in reading order and the book's source archive. -c<N> is the compression
// level, 0 to 9. Progress goes to the standard output as UTF-8 lines; the exit code is 0 on
// success and 2 on any failure (the reason on the standard output). Never reads its
// standard input.
//
// Test hooks, read from the environment so that tests of the program that runs the compiler
// can drive its behaviour:
//   GREVLIN_TEST_EXIT_CODE=<n>     end with exit code n, whatever the build gave (the Quib
//                                  is still written when the build itself succeeds)
//   GREVLIN_TEST_DELAY_MS=<ms>     wait this long before each output line after the first,
//                                  so that every line reaches the reader on its own and a
//                                  running build can be cancelled
//   GREVLIN_TEST_CRLF=1            end every output line with CR LF instead of LF
//   GREVLIN_TEST_EXTRA_LINE=<text> write this text (UTF-8) as the first output line, e.g.
//                                  a line with "<" or "&" in it

#include "tools/grevlin/BookPackage.h"
#include "tools/grevlin/ProgressWriter.h"
#include "tools/grevlin/QuibBuilder.h"

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const int EXIT_SUCCESS_CODE = 0;
const int EXIT_FAILURE_CODE = 2;

struct CommandLine
{
    QuibBuilder::Options options;
    QString outputName;
    QString opfPath;
    QString error;
};

QString takeValue(const QStringList& arguments, int* i)
{
    return *i + 1 < arguments.size() ? arguments.at(++*i) : QString();
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

CommandLine parse(const QStringList& arguments)
{
    static const QRegularExpression compression(QStringLiteral("^-c([0-9])$"));
    CommandLine line;
    bool localeGiven = false;
    for (int i = 0; i < arguments.size() && line.error.isEmpty(); ++i) {
        const QString argument = arguments.at(i);
        const QRegularExpressionMatch level = compression.match(argument);
        if (argument == QLatin1String("-verbose")) {
            line.options.verbose = true;
        } else if (argument == QLatin1String("-locale")) {
            line.options.locale = takeValue(arguments, &i);
            localeGiven = !line.options.locale.isEmpty();
        } else if (argument == QLatin1String("-o")) {
            line.outputName = takeValue(arguments, &i);
            if (!isPlainFileName(line.outputName))
                line.error = QStringLiteral("-o needs a file name without folders");
        } else if (level.hasMatch()) {
            line.options.level = level.captured(1).toInt();
        } else if (argument.startsWith(QLatin1Char('-')) || !line.opfPath.isEmpty()) {
            line.error = QStringLiteral("unexpected argument %1").arg(argument);
        } else {
            line.opfPath = argument;
        }
    }
    if (line.error.isEmpty() && !localeGiven)
        line.error = QStringLiteral("-locale <ll> is missing");
    if (line.error.isEmpty() && line.opfPath.isEmpty())
        line.error = QStringLiteral("the OPF file is missing");
    return line;
}

int build(const CommandLine& line, ProgressWriter* progress)
{
    BookPackage package;
    progress->line(QStringLiteral("Reading package %1").arg(line.opfPath));
    if (!package.load(line.opfPath)) {
        progress->line(QStringLiteral("Error: %1").arg(package.error()));
        return EXIT_FAILURE_CODE;
    }
    for (const QString& id : package.unknownSpineIds())
        progress->line(QStringLiteral("Warning: spine entry %1 names no manifest item").arg(id));
    if (package.repeatedSpineEntries() > 0)
        progress->line(QStringLiteral("Warning: %1 spine entries name a page that the spine "
                                      "lists before them; each page is packed once")
                           .arg(package.repeatedSpineEntries()));
    const QStringList problems = package.problems();
    for (const QString& problem : problems)
        progress->line(problem);
    if (!problems.isEmpty())
        return EXIT_FAILURE_CODE;
    progress->line(QStringLiteral("Checked %1 manifest files").arg(package.manifest().size()));
    const QString name = line.outputName.isEmpty()
        ? QFileInfo(line.opfPath).completeBaseName() + QStringLiteral(".quib")
        : line.outputName;
    QuibBuilder builder(package, line.options, progress);
    if (!builder.build(package.folder() + QLatin1Char('/') + name)) {
        progress->line(builder.error());
        return EXIT_FAILURE_CODE;
    }
    return EXIT_SUCCESS_CODE;
}
} // namespace

int main(int argc, char** argv)
{
    // A page that is no XHTML is read as the program reads one, by the web engine's reader of
    // HTML, which needs the application of a window system: one that draws nowhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ProgressWriter progress(qEnvironmentVariableIntValue("GREVLIN_TEST_CRLF") == 1,
        qEnvironmentVariableIntValue("GREVLIN_TEST_DELAY_MS"));
    if (qEnvironmentVariableIsSet("GREVLIN_TEST_EXTRA_LINE"))
        progress.line(qEnvironmentVariable("GREVLIN_TEST_EXTRA_LINE"));
    const CommandLine line = parse(application.arguments().mid(1));
    int exitCode = EXIT_FAILURE_CODE;
    if (!line.error.isEmpty()) {
        progress.line(QStringLiteral("Error: %1").arg(line.error));
        progress.line(
            QStringLiteral("Usage: grevlin [-verbose] -locale <ll> [-c<N>] [-o <name>] <opf>"));
    } else {
        exitCode = build(line, &progress);
        progress.line(exitCode == EXIT_SUCCESS_CODE ? QStringLiteral("Build succeeded.")
                                                    : QStringLiteral("Build failed."));
    }
    bool forced = false;
    const int forcedCode = qEnvironmentVariableIntValue("GREVLIN_TEST_EXIT_CODE", &forced);
    return forced ? forcedCode : exitCode;
}
