// ObjectManager.InstantiateObject of a pooled instance plus ReleaseObject back to the pool (moved out
// from under "RecycleTs" to "SceneTs" and back), against instantiating the same template and
// destroying the copy.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "assets/Crc32.h"
#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceItem.h"
#include "assets/abframe/ResourceManager.h"
#include "bench/RatioMain.h"
#include "engine/assets/AssetBundle.h"
#include "tools/content/writers/BundleWriter.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/World.h"
#include "engine/scene/Behaviour.h"

namespace {

constexpr const char* kPath = "Assets/Prefabs/Effect/HitPar.prefab";

// Stands for the emitters and renderers an effect carries: a few fields, woken and enabled.
class Emitter : public engine::Behaviour {
 public:
  float rate = 10;
  int32_t burst = 3;
  std::string material = "Additive";
  bool loop = true;
};

const engine::RecordRegistration<Emitter> emitterRegistration("Bench.Emitter", [](auto& r) {
  r.Field("rate", &Emitter::rate).Field("burst", &Emitter::burst).Field("material", &Emitter::material);
  r.Field("loop", &Emitter::loop);
});

// An effect-sized tree: a root with a few nested parts, most of them emitting.
constexpr const char* kTemplate = R"({"components": [{"type": "Bench.Emitter"}], "children": [
  {"name": "Glow", "components": [{"type": "Bench.Emitter", "fields": {"rate": 4}}],
   "children": [{"name": "Core"}, {"name": "Halo", "active": false}]},
  {"name": "Sparks", "components": [{"type": "Bench.Emitter", "fields": {"burst": 12}}],
   "children": [{"name": "Left"}, {"name": "Right"}]},
  {"name": "Smoke", "active": false, "components": [{"type": "Bench.Emitter", "fields": {"loop": false}}]}]})";

// One world for the whole run (the pool's parents live in it), with the template cached as the
// resource cache holds it after its first load.
struct Setup {
  Setup() {
    engine::Log::SetSink(std::make_shared<engine::CapturingLogSink>());
    engine::BundleWriter writer("fx");
    writer.AddAsset(kPath, engine::AssetKind::Template, kTemplate);
    bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
    objectTemplate = bundle->LoadAsset<engine::ObjectTemplate>(kPath);
    item->MCrc = Crc32::GetCrc32(kPath);
    item->Obj = objectTemplate;
    BrimelFrame::ABFrame::ResourceManager::Instance()->MUsingAssetDic()[item->MCrc] = item;
    BrimelFrame::ABFrame::ObjectManager::Instance()->Init();
  }

  engine::World world;
  engine::Ref<engine::AssetBundle> bundle;
  engine::Ref<engine::ObjectTemplate> objectTemplate;
  std::shared_ptr<BrimelFrame::ABFrame::ResourceItem> item = std::make_shared<BrimelFrame::ABFrame::ResourceItem>();
};

Setup& Shared() {
  static Setup* setup = new Setup();  // never destroyed: the pool's singleton outlives main
  return *setup;
}

void BM_PooledInstantiateRelease(benchmark::State& state) {
  Setup& setup = Shared();
  BrimelFrame::ABFrame::ObjectManager& pool = *BrimelFrame::ABFrame::ObjectManager::Instance();
  pool.ReleaseObject(pool.InstantiateObject(kPath).Result());
  const int32_t before = setup.item->RefCount();

  for (auto _ : state) {
    engine::Ref<engine::SceneObject> instance = pool.InstantiateObject(kPath).Result();
    benchmark::DoNotOptimize(instance.Raw());
    pool.ReleaseObject(instance);
  }
  if (setup.item->RefCount() != before) state.SkipWithError("the pool did not give its references back");
}

void BM_InstantiateDestroy(benchmark::State& state) {
  const engine::Ref<engine::ObjectTemplate>& objectTemplate = Shared().objectTemplate;
  for (auto _ : state) {
    engine::Ref<engine::SceneObject> instance = engine::Instantiate(objectTemplate);
    benchmark::DoNotOptimize(instance.Raw());
    engine::Object::DestroyImmediate(instance);
  }
}

// The pool's own bookkeeping: the instance is neither moved nor re-activated (isSceneObj false,
// handed back with recycleParent false while already hidden), so no engine hierarchy work is timed.
void BM_PoolBookkeeping(benchmark::State& state) {
  Shared();
  BrimelFrame::ABFrame::ObjectManager& pool = *BrimelFrame::ABFrame::ObjectManager::Instance();
  for (auto _ : state) {
    engine::Ref<engine::SceneObject> instance = pool.InstantiateObject(kPath, false).Result();
    benchmark::DoNotOptimize(instance.Raw());
    pool.ReleaseObject(instance, -1, false, false);
  }
}
BENCHMARK(BM_PooledInstantiateRelease);
BENCHMARK(BM_InstantiateDestroy);
// Last: it leaves the pooled instance deactivated.
BENCHMARK(BM_PoolBookkeeping);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(argc, argv,
                                      {{"BM_PooledInstantiateRelease", "BM_InstantiateDestroy"},
                                       {"BM_PoolBookkeeping", "BM_InstantiateDestroy"}});
}
