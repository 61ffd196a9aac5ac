// Load mode 3 fetching 500 changed bundles (about 100 MB) from the content server on loopback: 500
// LoadAssetBundle tasks of ABCDNHelper started at once and pumped frame by frame on the real clock
// until all are done (at most 21 downloads in flight), against `curl --parallel --parallel-max 21`
// of the same addresses into a fresh folder, run as a child process and timed around spawn and
// wait. The content is built once per run in a temporary folder, removed at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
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

constexpr int kBundles = 500;
constexpr size_t kTextBytes = 266 * 1000;  // six bits of noise a byte: about 200 KB once packed
constexpr int kParallel = 21;              // the load mode's cap of 20, plus one
constexpr int kIterations = 3;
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
  std::string curlList = folder.File("curl-urls.txt");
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

    std::ofstream list(curlList);
    for (const auto& name : names) list << "url = \"" << BundleUrl(name) << "\"\noutput = \"" << name << "\"\n";
  }

  std::string BundleUrl(const std::string& name) const { return server->Url() + kApp + "/StreamingAssets/" + name; }

  // Every bundle present locally but older than the content network's copy.
  void MakeLocalCopiesStale() const {
    const std::string local = persistent + "/StreamingAssets";
    std::filesystem::create_directories(local);
    for (const auto& name : names) std::ofstream(local + "/" + name, std::ios::binary) << "an older build of " << name;
  }

  uint64_t CdnBundleBytes() const {
    uint64_t total = 0;
    for (const auto& name : names) total += std::filesystem::file_size(cdn + "/" + kApp + "/StreamingAssets/" + name);
    return total;
  }
};

Content& TheContent() {
  static Content content;
  return content;
}

engine::World& TheWorld() {
  static engine::World world{engine::ClockMode::Manual};
  return world;
}

// Steps the world on the real clock (each frame as long as it really took, no frame-rate cap; the
// web client's poll is the only wait) until the condition holds.
template <typename Condition>
void PumpUntil(Condition done) {
  engine::World& world = TheWorld();
  auto last = std::chrono::steady_clock::now();
  while (!done()) {
    const auto now = std::chrono::steady_clock::now();
    world.Step(std::max(std::chrono::duration<float>(now - last).count(), 1e-4f));
    last = now;
  }
}

void CdnModeLoads(benchmark::State& state) {
  Content& content = TheContent();
  for (auto _ : state) {
    state.PauseTiming();
    content.MakeLocalCopiesStale();
    const int errorsBefore = content.log->errors;
    auto helper = std::make_unique<ABCDNHelper>();
    bool configured = false;
    helper->LoadABConfig([&](auto config) { configured = config.has_value(); });
    PumpUntil([&] { return configured && !helper->MABMd5DicInfo.empty(); });
    state.ResumeTiming();

    std::vector<engine::tasks::Task<engine::Ref<engine::AssetBundle>>> loads;
    loads.reserve(content.names.size());
    for (const auto& name : content.names) loads.push_back(helper->LoadAssetBundle(name));
    PumpUntil([&] { return std::all_of(loads.begin(), loads.end(), [](const auto& load) { return load.IsCompleted(); }); });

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
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.CdnBundleBytes()));
}

// The transport alone: engine web requests for the same addresses, 21 in flight, to memory or to
// files, pumped as above. Set beside the load mode, it shows what the mode's own work per bundle
// (MD5 check, atomic save, decryption, bundle check) costs.
void WebRequests(benchmark::State& state, bool toFiles) {
  Content& content = TheContent();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string out = content.folder.File("web" + std::to_string(content.curlOutputs++));
    std::filesystem::create_directories(out);
    state.ResumeTiming();
    std::vector<engine::WebRequest> running;
    size_t next = 0;
    size_t failed = 0;
    PumpUntil([&] {
      std::erase_if(running, [&](engine::WebRequest& request) {
        if (!request.isDone()) return false;
        failed += request.result() == engine::WebRequestResult::Success ? 0 : 1;
        return true;
      });
      while (running.size() < kParallel && next < content.names.size()) {
        const std::string& name = content.names[next++];
        engine::WebRequest request = engine::WebRequest::Get(content.BundleUrl(name));
        if (toFiles) request.SetDownloadFile(out + "/" + name);
        request.Send();
        running.push_back(std::move(request));
      }
      return running.empty() && next == content.names.size();
    });
    state.PauseTiming();
    if (failed != 0) state.SkipWithError("a request failed");
    std::filesystem::remove_all(out);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.CdnBundleBytes()));
}

void WebRequestsToMemory(benchmark::State& state) { WebRequests(state, false); }
void WebRequestsToFiles(benchmark::State& state) { WebRequests(state, true); }

void CurlParallel(benchmark::State& state) {
  Content& content = TheContent();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string out = content.folder.File("curl" + std::to_string(content.curlOutputs++));
    std::filesystem::create_directories(out);
    state.ResumeTiming();
    const int status = vostre::bench::RunQuietly({"curl", "--silent", "--fail", "--noproxy", "*", "--parallel", "--parallel-max",
                                                  std::to_string(kParallel), "--output-dir", out, "--config", content.curlList});
    state.PauseTiming();
    if (status != 0) state.SkipWithError("curl failed");
    std::filesystem::remove_all(out);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.CdnBundleBytes()));
}

BENCHMARK(CdnModeLoads)->Name("ABCDNHelper.LoadAssetBundle/500")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
BENCHMARK(WebRequestsToMemory)->Name("WebRequest.Get/500/memory")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
BENCHMARK(WebRequestsToFiles)->Name("WebRequest.Get/500/files")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);
BENCHMARK(CurlParallel)->Name("curl --parallel-max 21/500")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kIterations);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TheWorld();
  TheContent();  // built and served before any timing
  vostre::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::string run = "/iterations:" + std::to_string(kIterations) + "/real_time";
  const std::string curl = "curl --parallel-max 21/500" + run;
  reporter.PrintRatios({{"ABCDNHelper.LoadAssetBundle/500" + run, curl}});
  reporter.PrintRatios({{"WebRequest.Get/500/memory" + run, curl}});
  reporter.PrintRatios({{"WebRequest.Get/500/files" + run, curl}});
  benchmark::Shutdown();
  return 0;
}
