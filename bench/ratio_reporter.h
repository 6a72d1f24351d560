// Console output plus, at the end, each writer's time and size as ratios of its reference run on
// the same pixels: benchmark names are "Writer/Ours/<screen>" and "Writer/<reference>/<screen>",
// and the medians of the repetitions' processor and wall-clock times are compared.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tessellum::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Result {
    double seconds = 0;  // processor time
    double wallSeconds = 0;
    double bytes = 0;
  };
  std::map<std::string, Result> results_;  // by benchmark name
};

}  // namespace tessellum::bench
