#include "ratio_reporter.h"

#include <cstdio>

namespace tessellum::bench {

namespace {

std::vector<std::string> Split(const std::string& name) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t slash; (slash = name.find('/', start)) != std::string::npos; start = slash + 1) {
    parts.push_back(name.substr(start, slash - start));
  }
  parts.push_back(name.substr(start));
  return parts;
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // With repetitions the median stands for the benchmark, without them the single run does.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !median) continue;
    if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
    Result& result = results_[run.run_name.str()];
    // Both clocks: on a shared machine the wall clock mostly measures the neighbours, while the
    // processor time leaves out the waits for the disk that a user does feel.
    result.seconds = run.GetAdjustedCPUTime();
    result.wallSeconds = run.GetAdjustedRealTime();
    auto bytes = run.counters.find("bytes");
    if (bytes != run.counters.end()) result.bytes = bytes->second;
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\n%-14s %-6s %-12s %8s %8s %8s\n", "writer", "screen", "against", "cpu", "wall", "size");
  for (const auto& [name, ours] : results_) {
    const auto parts = Split(name);
    if (parts.size() < 3 || parts[1] != "Ours") continue;
    for (const auto& [otherName, reference] : results_) {
      const auto other = Split(otherName);
      if (other.size() < 3 || other[0] != parts[0] || other[2] != parts[2] || other[1] == "Ours") continue;
      std::printf("%-14s %-6s %-12s %7.2fx %7.2fx %7.3fx\n", parts[0].c_str(), parts[2].c_str(), other[1].c_str(),
                  ours.seconds / reference.seconds, ours.wallSeconds / reference.wallSeconds,
                  reference.bytes > 0 ? ours.bytes / reference.bytes : 0.0);
    }
  }
}

}  // namespace tessellum::bench
