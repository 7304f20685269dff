#pragma once

// Each file registers its benchmarks; the main program calls these in the order of the report.
namespace velmora::bench {

void registerMemoryReport();
void registerGenerationBenchmarks();
void registerConvergenceBenchmarks();
void registerBrushBenchmarks();

}  // namespace velmora::bench
