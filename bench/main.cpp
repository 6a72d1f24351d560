// Runs the writer benchmarks, five repetitions each unless told otherwise, and prints the ratios.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ratio_reporter.h"

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  // Both flags are named strings because the argument list stores pointers into their buffers,
  // which must outlive the parsing.
  std::string repetitions = "--benchmark_repetitions=5";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  bool told = false;
  // A prefix match, so "--benchmark_repetitions=3" counts as told. Neither default is then added,
  // and the command line alone decides whether single repetitions are shown.
  for (int i = 1; i < argc; ++i) told = told || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
  if (!told) {
    arguments.push_back(repetitions.data());
    arguments.push_back(aggregates.data());
  }
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  tessellum::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
