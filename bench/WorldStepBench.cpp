// World::Step with 10,000 active components whose update is empty, against a plain loop of 10,000
// virtual calls.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/RatioMain.h"
#include "engine/World.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr int kComponents = 10000;

class EmptyUpdate : public engine::Behaviour {
 protected:
  void Update() override {}
};

void BM_WorldStep(benchmark::State& state) {
  engine::World world(engine::ClockMode::Manual);
  for (int i = 0; i < kComponents; ++i) engine::SceneObject::Create("c")->AddComponent<EmptyUpdate>();
  world.Step(0.015625f);  // starts run in the first step
  for (auto _ : state) world.Step(0.015625f);
}

struct Updatable {
  virtual ~Updatable() = default;
  virtual void Update() = 0;
};
// Two kinds, so the compiler cannot turn the calls into direct ones.
struct EmptyUpdatable : Updatable {
  void Update() override {}
};
struct OtherEmptyUpdatable : Updatable {
  void Update() override {}
};

void BM_VirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Updatable>> items;
  for (int i = 0; i < kComponents; ++i) {
    if (i % 2) {
      items.push_back(std::make_unique<EmptyUpdatable>());
    } else {
      items.push_back(std::make_unique<OtherEmptyUpdatable>());
    }
  }
  for (auto _ : state) {
    for (auto& item : items) {
      Updatable* target = item.get();
      benchmark::DoNotOptimize(target);
      target->Update();
    }
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(argc, argv, {{"BM_WorldStep", "BM_VirtualLoop"}});
}
