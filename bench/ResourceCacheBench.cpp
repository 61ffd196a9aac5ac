// ResourceManager.LoadResource of assets already cached (its task, the key, the count, the last-use
// time and the typed handle), by path and by a key the caller keeps, against an
// unordered_map<std::string> lookup of the same path plus a reference increment, in tables of 1k and
// 100k assets. Each iteration asks for the next path of a
// fixed shuffled walk through all of them, so the large table is read as a game reads it: from
// memory, not from a cache kept warm by asking for one path again and again.
//
// With --benchmark_repetitions=N each ratio is given as the median and the largest of the N runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/Crc32.h"
#include "assets/abframe/AssetKey.h"
#include "assets/abframe/ResourceItem.h"
#include "assets/abframe/ResourceManager.h"
#include "bench/RatioMain.h"
#include "engine/assets/TextAsset.h"
#include "engine/World.h"

namespace {

using BrimelFrame::ABFrame::AssetKey;
using BrimelFrame::ABFrame::ResourceItem;
using BrimelFrame::ABFrame::ResourceManager;

constexpr int64_t kSizes[] = {1000, 100000};

// Paths shaped as a game's: "Assets/GameRes/Art/Atlas017/Icon_001742.png", 43 bytes.
std::string PathOf(int64_t i) {
  char text[96];
  std::snprintf(text, sizeof text, "Assets/GameRes/Art/Atlas%03lld/Icon_%06lld.png", static_cast<long long>(i / 100),
                static_cast<long long>(i));
  return text;
}

// The assets of one table size, made once for the whole run: their paths, their cache records and
// the shuffled walk.
struct Assets {
  explicit Assets(int64_t size) {
    std::mt19937 random(20240611u);
    for (int64_t i = 0; i < size; ++i) {
      paths.push_back(PathOf(i));
      keys.emplace_back(paths.back());
      auto item = std::make_shared<ResourceItem>();
      item->MCrc = Crc32::GetCrc32(paths.back());
      item->Obj = engine::Ref<engine::Object>(std::make_shared<engine::TextAsset>("Icon", "{}"));
      items.push_back(std::move(item));
    }
    for (int64_t i = 0; i < size; ++i) walk.push_back(static_cast<std::size_t>(i));
    std::shuffle(walk.begin(), walk.end(), random);
  }

  std::vector<std::string> paths;
  std::vector<AssetKey> keys;
  std::vector<std::shared_ptr<ResourceItem>> items;
  std::vector<std::size_t> walk;
};

const Assets& AssetsOf(int64_t size) {
  static std::map<int64_t, std::unique_ptr<Assets>> made;
  auto& assets = made[size];
  if (!assets) assets = std::make_unique<Assets>(size);
  return *assets;
}

// One world for the whole run, on the manual clock, so that a hit's last-use time reads the clock
// and not the system's timer.
engine::World& BenchWorld() {
  static engine::World* world = new engine::World(engine::ClockMode::Manual);  // outlives the singletons
  return *world;
}

// The cache holding exactly the assets of one size, each with no reference yet.
ResourceManager& CacheOf(const Assets& assets) {
  BenchWorld();
  ResourceManager& cache = *ResourceManager::Instance();
  cache.MUsingAssetDic().clear();
  for (const auto& item : assets.items) {
    item->SetRefCount(0);
    cache.MUsingAssetDic()[item->MCrc] = item;
  }
  return cache;
}

// Hits in the walk's order, each asking by what `ask` takes from the assets: their paths or keys.
template <class Ask>
void Hits(benchmark::State& state, const Ask& ask) {
  const Assets& assets = AssetsOf(state.range(0));
  ResourceManager& cache = CacheOf(assets);
  std::size_t next = 0;
  for (auto _ : state) {
    auto task = cache.LoadResource<engine::TextAsset>(ask(assets, assets.walk[next]));
    benchmark::DoNotOptimize(task.Result());
    if (++next == assets.walk.size()) next = 0;
  }
  cache.MUsingAssetDic().clear();
}

void BM_LoadResourceCached(benchmark::State& state) {
  Hits(state, [](const Assets& assets, std::size_t i) -> const std::string& { return assets.paths[i]; });
}

void BM_LoadResourceByKey(benchmark::State& state) {
  Hits(state, [](const Assets& assets, std::size_t i) -> const AssetKey& { return assets.keys[i]; });
}

struct Counted {
  engine::Ref<engine::Object> obj;
  int32_t refCount = 0;
};

void BM_MapLookupAndIncrement(benchmark::State& state) {
  const Assets& assets = AssetsOf(state.range(0));
  std::unordered_map<std::string, Counted> table;
  for (std::size_t i = 0; i < assets.paths.size(); ++i) table[assets.paths[i]].obj = assets.items[i]->Obj;
  std::size_t next = 0;
  for (auto _ : state) {
    auto found = table.find(assets.paths[assets.walk[next]]);
    ++found->second.refCount;
    benchmark::DoNotOptimize(found->second.obj);
    if (++next == assets.walk.size()) next = 0;
  }
}

// The floor under a hit at one asset: the key of the path alone.
void BM_PathKeyOnly(benchmark::State& state) {
  const std::string path = PathOf(1742);
  for (auto _ : state) {
    benchmark::DoNotOptimize(path.data());
    benchmark::DoNotOptimize(Crc32::GetCrc32(path));
  }
}

BENCHMARK(BM_PathKeyOnly);
BENCHMARK(BM_LoadResourceCached)->Arg(kSizes[0])->Arg(kSizes[1]);
BENCHMARK(BM_LoadResourceByKey)->Arg(kSizes[0])->Arg(kSizes[1]);
BENCHMARK(BM_MapLookupAndIncrement)->Arg(kSizes[0])->Arg(kSizes[1]);

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int64_t size : kSizes) {
    const std::string arg = std::to_string(size);
    const std::string baseline = std::string("BM_MapLookupAndIncrement/").append(arg);
    pairs.emplace_back(std::string("BM_LoadResourceCached/").append(arg), baseline);
    pairs.emplace_back(std::string("BM_LoadResourceByKey/").append(arg), baseline);
  }
  return vostre::bench::RunWithRatios(argc, argv, pairs);
}
