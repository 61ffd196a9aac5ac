// Crc32.GetCrc32 against zlib's crc32 on 60-byte asset paths and on a 64 MB buffer. After the runs a
// line per pair gives our time divided by zlib's (1.00 is parity, below 1 we are faster).

#include <benchmark/benchmark.h>

#include "bench/RatioMain.h"
#include <zlib.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/Crc32.h"
#include "support/lang/ByteView.h"

namespace {

// Compares two checksum functions at two extremes: many short strings, where the cost per call
// weighs most, and one large buffer, where throughput does. Both inputs are generated from fixed
// constants, so every run hashes the same bytes. They are function-local statics that main creates
// up front. The reporter given to the run collects the results, and PrintRatios then picks its
// pairs by the registered names.
constexpr size_t kPathLength = 60;
constexpr size_t kBufferBytes = 64u << 20;

const std::vector<std::string>& Paths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> made;
    for (int i = 0; i < 256; ++i) {
      std::string path = "Assets/GameAssets/Prefabs/UI/Panels/Panel_" + std::to_string(100000 + i * 7919);
      // Pads to 53 characters so that the 7 of ".prefab" make 60. The fixed part and number take
      // 48 or 49, so padding never cuts a digit: i = 0 gives Panel_100000xxxxx.prefab.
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
      // The unsigned product wraps modulo 2^32 by design. The top byte is used because the low
      // bits of such a generator repeat after short periods.
      state = state * 1664525u + 1013904223u;
      c = static_cast<char>(state >> 24);
    }
    return made;
  }();
  return buffer;
}

uint32_t ZlibCrc(const std::string& text) {
  // crc32_z takes a size_t length, and the 0 starts a new checksum. The result fits in 32 bits, so
  // the cast loses nothing.
  return static_cast<uint32_t>(crc32_z(0, support::lang::AsBytes(text).data(), text.size()));
}

void PathsGetCrc32(benchmark::State& state) {
  const auto& paths = Paths();
  // One iteration hashes all 256 paths, 15,360 bytes, so the reported time is for the whole set
  // and not for one path.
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

// These names are the keys main passes to PrintRatios; renaming one here means changing it there
// as well.
BENCHMARK(PathsGetCrc32)->Name("Crc32.GetCrc32/paths60");
BENCHMARK(PathsZlib)->Name("zlib.crc32/paths60");
BENCHMARK(BufferGetCrc32)->Name("Crc32.GetCrc32/buffer64MB")->Unit(benchmark::kMillisecond);
BENCHMARK(BufferZlib)->Name("zlib.crc32/buffer64MB")->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Made before any timing so that neither side pays for the first touch of the memory.
  Paths();
  Buffer();
  vostre::bench::RatioReporter reporter;
  // Has to come before PrintRatios, which needs the times gathered by this reporter.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"Crc32.GetCrc32/paths60", "zlib.crc32/paths60"}});
  reporter.PrintRatios({{"Crc32.GetCrc32/buffer64MB", "zlib.crc32/buffer64MB"}});
  benchmark::Shutdown();
  return 0;
}
