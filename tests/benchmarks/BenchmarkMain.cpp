// The main of every benchmark: the process gets a private home and settings folder, the
// offscreen platform, the program's hooks and its application object (Bench::prepareProcess),
// then the benchmark's own benchmarkMain runs with the arguments while the main owns what the
// program's start-up owns for a run (the image worker among it) and ends it as the program
// does. A benchmark that runs itself as children places their homes with "--homes <folder>".

#include "app/Startup.h"
#include "app/WQApplication.h"
#include "benchmarks/BenchmarkSupport.h"

int main(int argc, char** argv)
{
    QString homes;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--homes") == 0)
            homes = QString::fromLocal8Bit(argv[i + 1]);
    }
    const std::unique_ptr<QTemporaryDir> home = Bench::prepareProcess(homes);
    if (!home->isValid())
        return 2;
    WQApplication application(argc, argv);
    InterfaceRun run;
    return benchmarkMain(application.arguments());
}
