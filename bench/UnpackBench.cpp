// Unpacking the built-in archive: 2,000 bundles of 100 KB that do not compress (200 MB), packed once
// per run with ZipWrapper::Zip as the content build packs it, unpacked into a fresh folder each time
// by the host's path (the whole file read, then ZipWrapper::UnzipFile on the bytes), by the file
// overload of ZipWrapper::UnzipFile, and by `unzip -q` as a child process (timed around spawn and
// wait). The archive and every output folder live in a temporary folder removed at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>

#include "assets/ZipWrapper.h"
#include "bench/BenchFolder.h"
#include "bench/RatioMain.h"
#include "engine/assets/FileBytes.h"
#include "support/lang/ByteView.h"

namespace {

using vostre::bench::BenchFolder;

constexpr int kBundles = 2000;
constexpr size_t kBundleBytes = 100 * 1000;
constexpr int kIterations = 3;

struct Archive {
  BenchFolder folder{"unpack"};
  std::string path = folder.File("StreamingAssets.zip");
  int outputs = 0;

  Archive() {
    const std::string source = folder.File("StreamingAssets");
    for (int i = 0; i < kBundles; ++i) {
      const std::string group = source + "/group" + std::to_string(i % 20);
      std::filesystem::create_directories(group);
      const std::string bytes = vostre::bench::NoiseBytes(kBundleBytes, static_cast<uint32_t>(i));
      std::ofstream(group + "/bundle" + std::to_string(i) + ".ab", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    if (!ZipWrapper::Zip({source}, path)) throw std::runtime_error("packing the archive failed");
    std::filesystem::remove_all(source);
  }

  // A folder no unpack has written to yet.
  std::string FreshOutput() { return folder.File("out" + std::to_string(outputs++)); }
  void Remove(const std::string& output) const { std::filesystem::remove_all(output); }
};

Archive& TheArchive() {
  static Archive archive;
  return archive;
}

template <typename Unpack>
void Time(benchmark::State& state, Unpack unpack) {
  Archive& archive = TheArchive();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string out = archive.FreshOutput();
    state.ResumeTiming();
    if (!unpack(archive.path, out)) state.SkipWithError("the unpack failed");
    state.PauseTiming();
    archive.Remove(out);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBundles * static_cast<int64_t>(kBundleBytes));
}

void HostUnpack(benchmark::State& state) {
  Time(state, [](const std::string& archive, const std::string& out) {
    std::string error;
    const auto bytes = engine::ReadFileBytes(archive, uint64_t{4} << 30, error);
    if (!bytes) return false;
    return ZipWrapper::UnzipFile(support::lang::AsBytes(*bytes), out);
  });
}

void FileUnpack(benchmark::State& state) {
  Time(state, [](const std::string& archive, const std::string& out) { return ZipWrapper::UnzipFile(archive, out); });
}

void UnzipTool(benchmark::State& state) {
  Time(state, [](const std::string& archive, const std::string& out) {
    return vostre::bench::RunQuietly({"unzip", "-q", archive, "-d", out}) == 0;
  });
}

BENCHMARK(HostUnpack)->Name("ZipWrapper.UnzipFile/host-path")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
BENCHMARK(FileUnpack)->Name("ZipWrapper.UnzipFile/file")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
BENCHMARK(UnzipTool)->Name("unzip -q")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TheArchive();  // packed before any timing
  vostre::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::string run = "/iterations:" + std::to_string(kIterations) + "/real_time";
  reporter.PrintRatios({{"ZipWrapper.UnzipFile/host-path" + run, "unzip -q" + run}});
  reporter.PrintRatios({{"ZipWrapper.UnzipFile/file" + run, "unzip -q" + run}});
  benchmark::Shutdown();
  return 0;
}
