// A content build of 2,000 bundles (about 200 MB of source files: a 70 KB file that does not
// compress, like a packed texture, and a 30 KB table that does) by `vostre-content build`, against
// `zip -r` of the same files, both run as child processes and timed around spawn and wait. Each
// run's peak memory is the child's largest resident set (wait4). The files, the description and
// every output live in a temporary folder removed at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bench/BenchFolder.h"
#include "bench/RatioMain.h"

namespace {

using vostre::bench::BenchFolder;

constexpr int kBundles = 2000;
constexpr size_t kTextureBytes = 70 * 1000;
constexpr size_t kTableBytes = 30 * 1000;
constexpr int kCommonBundles = 20;  // every other bundle depends on one of these
constexpr int kIterations = 3;

const std::string kBuildName = "vostre-content build/2000";
const std::string kZipName = "zip -r/2000";

std::string BundleName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "bundle%04d", i);
  return name;
}

// Rows of a game table: the same few words over and over, with numbers that change.
std::string TableText(size_t size, int seed) {
  std::string text = "Id,Name,Quality,Attack,Defence,Price\n";
  for (int row = 0; text.size() < size; ++row) {
    const int id = seed * 1000 + row;
    text += std::to_string(id) + ",Item" + std::to_string(id % 97) + "," + std::to_string(row % 5) + "," +
            std::to_string((id * 37) % 1000) + "," + std::to_string((id * 13) % 500) + "," + std::to_string(row * 10) + "\n";
  }
  text.resize(size);
  return text;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Sources {
  BenchFolder folder{"content-build"};
  std::string description = folder.File("content.json");
  uint64_t bytes = 0;
  int outputs = 0;

  Sources() {
    std::ostringstream json;
    json << "{\"appIdentifier\": \"com.bench.app\", \"bundleCode\": 100, \"version\": \"1.0.0\",\n"
         << "\"platforms\": [{\"platform\": \"LinuxPlayer\", \"cdnUrl\": \"http://127.0.0.1:8080/\"}],\n\"bundles\": [\n";
    for (int i = 0; i < kBundles; ++i) {
      const std::string name = BundleName(i);
      const std::string texture = "files/" + name + "/texture.bytes";
      const std::string table = "files/" + name + "/table.csv";
      WriteFile(folder.File(texture), vostre::bench::NoiseBytes(kTextureBytes, static_cast<uint32_t>(i)));
      WriteFile(folder.File(table), TableText(kTableBytes, i));
      bytes += kTextureBytes + kTableBytes;
      json << (i ? ",\n" : "") << "{\"name\": \"" << name << "\", \"dependencies\": [";
      if (i >= kCommonBundles) json << "\"" << BundleName(i % kCommonBundles) << "\"";
      json << "], \"assets\": [{\"path\": \"Assets/Bench/" << name << "/Texture.bytes\", \"name\": \"Texture\", "
           << "\"type\": \"text\", \"file\": \"" << texture << "\"}, {\"path\": \"Assets/Bench/" << name
           << "/Table.csv\", \"name\": \"Table\", \"type\": \"text\", \"file\": \"" << table << "\"}]}";
    }
    json << "]}\n";
    WriteFile(description, json.str());
  }

  std::string FreshOutput(const std::string& tag) { return folder.File(tag + std::to_string(outputs++)); }
};

Sources& TheSources() {
  static Sources sources;
  return sources;
}

std::map<std::string, long> peakKiB;  // the largest of each benchmark's runs

template <typename Run>
void Time(benchmark::State& state, const std::string& name, Run run) {
  Sources& sources = TheSources();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string out = sources.FreshOutput("out");
    state.ResumeTiming();
    const vostre::bench::ChildRun child = run(sources, out);
    state.PauseTiming();
    if (child.status != 0) state.SkipWithError("the child process failed");
    peakKiB[name] = std::max(peakKiB[name], child.peakKiB);
    std::filesystem::remove_all(out);
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = static_cast<double>(peakKiB[name]) / 1024.0;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sources.bytes));
}

void ContentBuild(benchmark::State& state) {
  Time(state, kBuildName, [](Sources& sources, const std::string& out) {
    return vostre::bench::RunChild({VOSTRE_CONTENT_TOOL, "build", sources.description, "--out", out});
  });
}

void ZipFolder(benchmark::State& state) {
  Time(state, kZipName, [](Sources& sources, const std::string& out) {
    return vostre::bench::RunChild({"zip", "-r", "-q", out + ".zip", "files"}, sources.folder.Path());
  });
}

BENCHMARK(ContentBuild)->Name(kBuildName)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
BENCHMARK(ZipFolder)->Name(kZipName)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TheSources();  // written before any timing
  vostre::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::string run = "/iterations:" + std::to_string(kIterations) + "/real_time";
  reporter.PrintRatios({{kBuildName + run, kZipName + run}});
  if (peakKiB.count(kBuildName) && peakKiB.count(kZipName)) {
    std::printf("peak memory %s = %.1f MiB, %s = %.1f MiB\n", kBuildName.c_str(), peakKiB[kBuildName] / 1024.0,
                kZipName.c_str(), peakKiB[kZipName] / 1024.0);
  }
  benchmark::Shutdown();
  return 0;
}
