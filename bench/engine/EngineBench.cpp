#include "bench/engine/Registration.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    velmora::bench::registerMemoryReport();
    velmora::bench::registerGenerationBenchmarks();
    velmora::bench::registerConvergenceBenchmarks();
    velmora::bench::registerBrushBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
