// Crc32.GetCrc32 against zlib's crc32 on 60-byte asset paths and on a 64 MB buffer. After the runs a
// line per pair gives zlib's time divided by ours (1.00 is parity, above 1 we are faster).

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/Crc32.h"

namespace {

constexpr size_t kPathLength = 60;
constexpr size_t kBufferBytes = 64u << 20;

const std::vector<std::string>& Paths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> made;
    for (int i = 0; i < 256; ++i) {
      std::string path = "Assets/GameAssets/Prefabs/UI/Panels/Panel_" + std::to_string(100000 + i * 7919);
      path.resize(kPathLength - 7, 'x');
      path += ".prefab";
      made.push_back(path);
    }
    return made;
  }();
  return paths;
}

const std::string& Buffer() {
  static const std::string buffer = [] {
    std::string made(kBufferBytes, '\0');
    uint32_t state = 0x12345678u;
    for (auto& c : made) {
      state = state * 1664525u + 1013904223u;
      c = static_cast<char>(state >> 24);
    }
    return made;
  }();
  return buffer;
}

uint32_t ZlibCrc(const std::string& text) {
  return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

void PathsGetCrc32(benchmark::State& state) {
  const auto& paths = Paths();
  for (auto _ : state)
    for (const auto& p : paths) benchmark::DoNotOptimize(Crc32::GetCrc32(p));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * paths.size() * kPathLength));
}

void PathsZlib(benchmark::State& state) {
  const auto& paths = Paths();
  for (auto _ : state)
    for (const auto& p : paths) benchmark::DoNotOptimize(ZlibCrc(p));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * paths.size() * kPathLength));
}

void BufferGetCrc32(benchmark::State& state) {
  const auto& buffer = Buffer();
  for (auto _ : state) benchmark::DoNotOptimize(Crc32::GetCrc32(buffer));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
}

void BufferZlib(benchmark::State& state) {
  const auto& buffer = Buffer();
  for (auto _ : state) benchmark::DoNotOptimize(ZlibCrc(buffer));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
}

BENCHMARK(PathsGetCrc32)->Name("Crc32.GetCrc32/paths60");
BENCHMARK(PathsZlib)->Name("zlib.crc32/paths60");
BENCHMARK(BufferGetCrc32)->Name("Crc32.GetCrc32/buffer64MB")->Unit(benchmark::kMillisecond);
BENCHMARK(BufferZlib)->Name("zlib.crc32/buffer64MB")->Unit(benchmark::kMillisecond);

// Keeps the real time per iteration of every run so that the pairs can be compared at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With --benchmark_repetitions the medians stand for the runs.
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Iteration && !medians_.contains(run.run_name.str()))
        times_[run.run_name.str()] = run.GetAdjustedRealTime();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_.insert(run.run_name.str());
        times_[run.run_name.str()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatio(const std::string& ours, const std::string& baseline) const {
    const auto o = times_.find(ours);
    const auto b = times_.find(baseline);
    if (o == times_.end() || b == times_.end() || o->second <= 0) return;
    std::printf("ratio %s vs %s: %.3f (baseline time / ours)\n", ours.c_str(), baseline.c_str(), b->second / o->second);
  }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Made before any timing so that neither side pays for the first touch of the memory.
  Paths();
  Buffer();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("Crc32.GetCrc32/paths60", "zlib.crc32/paths60");
  reporter.PrintRatio("Crc32.GetCrc32/buffer64MB", "zlib.crc32/buffer64MB");
  benchmark::Shutdown();
  return 0;
}
