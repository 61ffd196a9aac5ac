// ResourceManager.LoadResource of an asset already cached (its task, the key, the count and the
// typed handle) against an unordered_map lookup of the same path plus a reference increment, with the
// two parts of a hit that cannot go (the path's key and its lookup) measured alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "assets/Crc32.h"
#include "assets/abframe/ResourceItem.h"
#include "assets/abframe/ResourceManager.h"
#include "bench/RatioMain.h"
#include "engine/assets/TextAsset.h"
#include "engine/World.h"

namespace {

using BrimelFrame::ABFrame::ResourceItem;
using BrimelFrame::ABFrame::ResourceManager;

const std::string kPath = "Assets/Configs/GameConfig/Welcome.json";

void BM_LoadResourceCached(benchmark::State& state) {
  engine::World world(engine::ClockMode::Manual);
  ResourceManager& cache = *ResourceManager::Instance();
  auto item = std::make_shared<ResourceItem>();
  item->MCrc = Crc32::GetCrc32(kPath);
  item->Obj = engine::Ref<engine::Object>(std::make_shared<engine::TextAsset>("Welcome", "{}"));
  cache.MUsingAssetDic()[item->MCrc] = item;
  for (auto _ : state) {
    auto task = cache.LoadResource<engine::TextAsset>(kPath);
    benchmark::DoNotOptimize(task.Result());
    if (item->RefCount() > (1 << 30)) item->SetRefCount(0);
  }
  cache.MUsingAssetDic().clear();
}

struct Counted {
  engine::Ref<engine::Object> obj;
  int32_t refCount = 0;
};

void BM_MapLookupAndIncrement(benchmark::State& state) {
  std::unordered_map<std::string, Counted> table;
  table[kPath].obj = engine::Ref<engine::Object>(std::make_shared<engine::TextAsset>("Welcome", "{}"));
  for (auto _ : state) {
    auto found = table.find(kPath);
    ++found->second.refCount;
    benchmark::DoNotOptimize(found->second.obj);
    if (found->second.refCount > (1 << 30)) found->second.refCount = 0;
  }
}

// The floor under a hit: the key of the path, and the lookup of that key alone.
void BM_PathKeyOnly(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kPath.data());
    benchmark::DoNotOptimize(Crc32::GetCrc32(kPath));
  }
}
void BM_KeyLookupOnly(benchmark::State& state) {
  std::unordered_map<uint32_t, std::shared_ptr<ResourceItem>> table;
  const uint32_t crc = Crc32::GetCrc32(kPath);
  table[crc] = std::make_shared<ResourceItem>();
  uint32_t key = crc;
  for (auto _ : state) {
    benchmark::DoNotOptimize(key);
    auto found = table.find(key);
    benchmark::DoNotOptimize(found->second.get());
  }
}
BENCHMARK(BM_PathKeyOnly);
BENCHMARK(BM_KeyLookupOnly);
BENCHMARK(BM_LoadResourceCached);
BENCHMARK(BM_MapLookupAndIncrement);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(argc, argv, {{"BM_LoadResourceCached", "BM_MapLookupAndIncrement"}});
}
