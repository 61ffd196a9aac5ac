// Load mode 3 fetching 50, 500 and 2,000 changed bundles (about 200 KB each) from the content
// server on loopback: that many LoadAssetBundle tasks of ABCDNHelper started at once and pumped
// frame by frame on the real clock until all are done (at most 21 downloads in flight), against
// `curl --parallel --parallel-max 21` of the same addresses into a fresh folder, run as a child
// process and timed around spawn and wait. Each size also reports the 99th-percentile frame of the
// load mode's fetch ("p99 frame"), which a game's frame rate would feel. Every run of the engine
// has a world of its own, so that it starts without connections, as curl does, and the ones it
// opened are closed before curl runs (each would hold one of the server's threads). The content (2,000
// bundles, of which each size takes the first) is built once per run in a temporary folder, removed
// at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

#include "assets/AssetLoadModel.h"
#include "assets/abframe/ABCDNHelper.h"
#include "bench/BenchFolder.h"
#include "bench/RatioMain.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/World.h"
#include "engine/web/WebRequest.h"
#include "framework/MyDebuger.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/ContentDescription.h"
#include "tools/content/FolderServer.h"

namespace {

using BrimelFrame::ABFrame::ABCDNHelper;
using vostre::bench::BenchFolder;

constexpr int kBundles = 2000;  // the largest size; the smaller ones take the first bundles
constexpr int kSizes[] = {50, 500, 2000};
constexpr size_t kTextBytes = 266 * 1000;  // six bits of noise a byte: about 200 KB once packed
constexpr int kParallel = 21;              // the load mode's cap of 20, plus one
constexpr int kIterations = 3;
constexpr double kFrameGoalMs = 1000.0 / 60.0;
constexpr const char* kApp = "com.bench.app";

// Counts error lines and drops the rest, so that 500 loads print nothing.
class ErrorCount final : public engine::LogSink {
 public:
  void Write(const engine::LogEntry& entry) override {
    if (entry.channel == engine::LogChannel::Error) ++errors;
  }
  std::atomic<int> errors = 0;
};

std::string PrintableNoise(size_t size, uint32_t seed) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text = vostre::bench::NoiseBytes(size, seed);
  for (auto& c : text) c = kAlphabet[static_cast<unsigned char>(c) % 64];
  return text;
}

struct Content {
  BenchFolder folder{"fetch"};
  std::string resources = folder.File("resources");
  std::string persistent = folder.File("persistent");
  std::string cdn = folder.File("cdn");
  std::ostream quiet{nullptr};
  std::unique_ptr<vostre::content::FolderServer> server;
  std::vector<std::string> names;
  int curlOutputs = 0;
  std::shared_ptr<ErrorCount> log = std::make_shared<ErrorCount>();

  Content() {
    for (const auto& path : {resources, persistent, cdn}) std::filesystem::create_directories(path);
    engine::Log::SetSink(log);
    engine::Resources::SetRoot(resources);
    engine::Application::SetPersistentDataPath(persistent);
    engine::Application::SetStreamingAssetsPath(folder.File("streaming"));
    engine::Application::SetIdentifier(kApp);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    engine::PlayerPrefs::UseFileStore();
    MyDebuger::InitLogger(LogLevel::Error);

    vostre::content::ServeOptions options;
    options.folder = cdn;
    server = std::make_unique<vostre::content::FolderServer>(options, quiet);

    vostre::content::ContentDescription description;
    description.appIdentifier = kApp;
    description.bundleCode = 100;
    description.version = "1.0.0";
    description.updateInfo.UseCDN = true;
    BrimelFrame::VersionPlatformInfo platform;
    platform.CDNUrl = server->Url();
    platform.MRuntimePlatform = engine::RuntimePlatform::LinuxPlayer;
    platform.MAssetLoadModel = BrimelFrame::ABFrame::AssetLoadModel::AllCDN;
    description.platforms = {platform};
    for (int i = 0; i < kBundles; ++i) {
      const std::string name = "bundle" + std::to_string(i);
      names.push_back(name);
      description.bundles.push_back(vostre::content::BundleSource{
          name, {}, {vostre::content::AssetSource{"Assets/Data/" + name + ".txt", name, engine::AssetKind::Text,
                                                  PrintableNoise(kTextBytes, static_cast<uint32_t>(i))}}});
    }
    for (const auto& [path, bytes] : vostre::content::ContentBuild::Make(description)) {
      std::string target;
      if (path.starts_with("Resources/")) target = resources + "/" + path.substr(10);
      if (path.starts_with("cdn/")) target = cdn + "/" + path.substr(4);
      if (target.empty()) continue;
      std::filesystem::create_directories(std::filesystem::path(target).parent_path());
      std::ofstream(target, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    for (int size : kSizes) {
      std::ofstream list(CurlList(size));
      for (int i = 0; i < size; ++i) list << "url = \"" << BundleUrl(names[i]) << "\"\noutput = \"" << names[i] << "\"\n";
    }
  }

  std::string CurlList(int size) const { return folder.File("curl-urls-" + std::to_string(size) + ".txt"); }
  std::vector<std::string> First(int size) const { return {names.begin(), names.begin() + size}; }

  std::string BundleUrl(const std::string& name) const { return server->Url() + kApp + "/StreamingAssets/" + name; }

  // Every bundle present locally but older than the content network's copy.
  void MakeLocalCopiesStale(const std::vector<std::string>& fetched) const {
    const std::string local = persistent + "/StreamingAssets";
    std::filesystem::create_directories(local);
    for (const auto& name : fetched) std::ofstream(local + "/" + name, std::ios::binary) << "an older build of " << name;
  }

  uint64_t CdnBundleBytes(int size) const {
    uint64_t total = 0;
    for (int i = 0; i < size; ++i) total += std::filesystem::file_size(cdn + "/" + kApp + "/StreamingAssets/" + names[i]);
    return total;
  }
};

Content& TheContent() {
  static Content content;
  return content;
}

// Steps the world on the real clock (each frame as long as it really took, no frame-rate cap; the
// web client's poll is the only wait) until the condition holds. Each frame's length in
// milliseconds goes to frames when given.
template <typename Condition>
void PumpUntil(engine::World& world, Condition done, std::vector<double>* frames = nullptr) {
  auto last = std::chrono::steady_clock::now();
  while (!done()) {
    const auto now = std::chrono::steady_clock::now();
    world.Step(std::max(std::chrono::duration<float>(now - last).count(), 1e-4f));
    last = now;
    if (frames) frames->push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - now).count());
  }
}

// The frame length that 99 % of the frames do not exceed, in milliseconds.
double Percentile99(std::vector<double> frames) {
  if (frames.empty()) return 0;
  const size_t rank = std::min(frames.size() - 1, static_cast<size_t>(static_cast<double>(frames.size()) * 0.99));
  std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(rank), frames.end());
  return frames[rank];
}

std::map<int, double>& FramePercentiles() {
  static std::map<int, double> percentiles;
  return percentiles;
}

void CdnModeLoads(benchmark::State& state) {
  Content& content = TheContent();
  const int size = static_cast<int>(state.range(0));
  const std::vector<std::string> fetched = content.First(size);
  std::vector<double> frames;
  for (auto _ : state) {
    state.PauseTiming();
    content.MakeLocalCopiesStale(fetched);
    const int errorsBefore = content.log->errors;
    // A world of its own each time, as curl starts afresh: the connections it opened close with it
    // and leave the server's threads to the next run.
    auto world = std::make_unique<engine::World>(engine::ClockMode::Manual);
    auto helper = std::make_unique<ABCDNHelper>();
    bool configured = false;
    helper->LoadABConfig([&](auto config) { configured = config.has_value(); });
    PumpUntil(*world, [&] { return configured && !helper->MABMd5DicInfo.empty(); });
    state.ResumeTiming();

    std::vector<engine::tasks::Task<engine::Ref<engine::AssetBundle>>> loads;
    loads.reserve(fetched.size());
    for (const auto& name : fetched) loads.push_back(helper->LoadAssetBundle(name));
    PumpUntil(
        *world, [&] { return std::all_of(loads.begin(), loads.end(), [](const auto& load) { return load.IsCompleted(); }); },
        &frames);

    state.PauseTiming();
    for (auto& load : loads) {
      engine::Ref<engine::AssetBundle> bundle = load.Result();
      if (!bundle) {
        state.SkipWithError("a bundle did not load");
        break;
      }
      bundle->Unload(false);
    }
    if (content.log->errors != errorsBefore) state.SkipWithError("the loads logged errors");
    loads.clear();
    helper.reset();
    world.reset();
    state.ResumeTiming();
  }
  const double p99 = Percentile99(std::move(frames));
  FramePercentiles()[size] = p99;
  state.counters["p99_frame_ms"] = p99;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.CdnBundleBytes(size)));
}

// The transport alone: engine web requests for the same addresses, 21 in flight, to memory or to
// files, pumped as above. Set beside the load mode, it shows what the mode's own work per bundle
// (MD5 check, atomic save, decryption, bundle check) costs.
void WebRequests(benchmark::State& state, bool toFiles) {
  Content& content = TheContent();
  const int size = static_cast<int>(state.range(0));
  const std::vector<std::string> fetched = content.First(size);
  for (auto _ : state) {
    state.PauseTiming();
    const std::string out = content.folder.File("web" + std::to_string(content.curlOutputs++));
    std::filesystem::create_directories(out);
    auto world = std::make_unique<engine::World>(engine::ClockMode::Manual);
    state.ResumeTiming();
    std::vector<engine::WebRequest> running;
    size_t next = 0;
    size_t failed = 0;
    PumpUntil(*world, [&] {
      std::erase_if(running, [&](engine::WebRequest& request) {
        if (!request.isDone()) return false;
        failed += request.result() == engine::WebRequestResult::Success ? 0 : 1;
        return true;
      });
      while (running.size() < kParallel && next < fetched.size()) {
        const std::string& name = fetched[next++];
        engine::WebRequest request = engine::WebRequest::Get(content.BundleUrl(name));
        if (toFiles) request.SetDownloadFile(out + "/" + name);
        request.Send();
        running.push_back(std::move(request));
      }
      return running.empty() && next == fetched.size();
    });
    state.PauseTiming();
    world.reset();
    if (failed != 0) state.SkipWithError("a request failed");
    std::filesystem::remove_all(out);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.CdnBundleBytes(size)));
}

void WebRequestsToMemory(benchmark::State& state) { WebRequests(state, false); }
void WebRequestsToFiles(benchmark::State& state) { WebRequests(state, true); }

void CurlParallel(benchmark::State& state) {
  Content& content = TheContent();
  const int size = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    const std::string out = content.folder.File("curl" + std::to_string(content.curlOutputs++));
    std::filesystem::create_directories(out);
    state.ResumeTiming();
    const int status = vostre::bench::RunQuietly({"curl", "--silent", "--fail", "--noproxy", "*", "--parallel", "--parallel-max",
                                                  std::to_string(kParallel), "--output-dir", out, "--config", content.CurlList(size)});
    state.PauseTiming();
    if (status != 0) state.SkipWithError("curl failed");
    std::filesystem::remove_all(out);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.CdnBundleBytes(size)));
}

// Each size's four runs lie side by side, so that a busy moment of the machine falls on a pair.
void RegisterEachSize() {
  for (int size : kSizes) {
    // The size follows each name ("ABCDNHelper.LoadAssetBundle/500").
    for (auto* bench : {benchmark::RegisterBenchmark("ABCDNHelper.LoadAssetBundle", CdnModeLoads),
                        benchmark::RegisterBenchmark("WebRequest.Get/memory", WebRequestsToMemory),
                        benchmark::RegisterBenchmark("WebRequest.Get/files", WebRequestsToFiles),
                        benchmark::RegisterBenchmark("curl --parallel-max 21", CurlParallel)})
      bench->Arg(size)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterEachSize();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TheContent();  // built and served before any timing
  vostre::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::string run = "/iterations:" + std::to_string(kIterations) + "/real_time";
  for (int size : kSizes) {
    const std::string n = "/" + std::to_string(size);
    const std::string curl = "curl --parallel-max 21" + n + run;
    reporter.PrintRatios({{"ABCDNHelper.LoadAssetBundle" + n + run, curl},
                          {"WebRequest.Get/memory" + n + run, curl},
                          {"WebRequest.Get/files" + n + run, curl}});
  }
  for (const auto& [size, p99] : FramePercentiles())
    std::printf("p99 frame ABCDNHelper.LoadAssetBundle/%d = %.3f ms (goal %.3f ms)\n", size, p99, kFrameGoalMs);
  benchmark::Shutdown();
  return 0;
}
