// The main of every benchmark but those that start as the program itself: see
// Bench::benchmarkProcess.

#include "benchmarks/BenchmarkSupport.h"

int main(int argc, char** argv)
{
    return Bench::benchmarkProcess(argc, argv);
}
