#pragma once
// After the usual console report, prints the time of each system operation divided by the time of its
// baseline in the same run ("ratio A / B = x"; below 1 means the system is faster). With
// --benchmark_repetitions the medians stand for the runs, and a second line gives the largest ratio
// of one run of the system to the same-numbered run of its baseline ("ratio A / B max = y").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vostre::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Iteration) {
        auto& times = repetitions_[name];
        const auto index = static_cast<std::size_t>(std::max<int64_t>(run.repetition_index, 0));
        if (times.size() <= index) times.resize(index + 1, 0.0);
        times[index] = run.GetAdjustedRealTime();
        if (!medians_.contains(name)) times_[name] = run.GetAdjustedRealTime();
      }
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_.insert(name);
        times_[name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    for (const auto& [system, baseline] : pairs) {
      auto s = times_.find(system);
      auto b = times_.find(baseline);
      if (s == times_.end() || b == times_.end() || b->second <= 0) continue;
      std::printf("ratio %s / %s = %.3f\n", system.c_str(), baseline.c_str(), s->second / b->second);
      PrintLargestRatio(system, baseline);
    }
  }

 private:
  void PrintLargestRatio(const std::string& system, const std::string& baseline) const {
    const auto s = repetitions_.find(system);
    const auto b = repetitions_.find(baseline);
    if (s == repetitions_.end() || b == repetitions_.end()) return;
    const std::size_t runs = std::min(s->second.size(), b->second.size());
    if (runs < 2) return;
    double largest = 0;
    for (std::size_t i = 0; i < runs; ++i) {
      if (b->second[i] > 0) largest = std::max(largest, s->second[i] / b->second[i]);
    }
    std::printf("ratio %s / %s max = %.3f over %zu runs\n", system.c_str(), baseline.c_str(), largest, runs);
  }

  std::map<std::string, double> times_;
  std::map<std::string, std::vector<double>> repetitions_;
  std::set<std::string> medians_;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios(pairs);
  benchmark::Shutdown();
  return 0;
}

}  // namespace vostre::bench
