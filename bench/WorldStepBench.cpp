<<<<<<< HEAD
// World::Step with 10,000 active components whose update is empty, against a plain loop of 10,000
// virtual calls.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/RatioMain.h"
=======
// World::Step with 10,000 active behaviours whose update is empty, against a plain loop of 10,000
// virtual calls. Prints the ratio of the two (target: at most 3).
//
// Both sides alternate two types, so that the compiler cannot turn the plain loop's calls into a
// guessed direct call (it does so when a file shows only one override), which the engine's loop
// never gets.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
>>>>>>> wt-core
#include "engine/core/World.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr int kComponents = 10000;

class EmptyUpdate : public engine::Behaviour {
 protected:
<<<<<<< HEAD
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
=======
  void Update() override { benchmark::ClobberMemory(); }
};

class OtherEmptyUpdate : public engine::Behaviour {
 protected:
  void Update() override { benchmark::ClobberMemory(); }
};

struct Callable {
  virtual ~Callable() = default;
  virtual void Update() = 0;
};

struct EmptyCallable : Callable {
  void Update() override { benchmark::ClobberMemory(); }
};

struct OtherEmptyCallable : Callable {
  void Update() override { benchmark::ClobberMemory(); }
};

void BM_PlainVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<Callable>> items;
  for (int i = 0; i < kComponents; ++i) {
    if (i % 2) {
      items.push_back(std::make_unique<OtherEmptyCallable>());
    } else {
      items.push_back(std::make_unique<EmptyCallable>());
    }
  }
  for (auto _ : state) {
    for (auto& item : items) item->Update();
  }
}
BENCHMARK(BM_PlainVirtualCalls);

void BM_WorldStep(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kComponents; ++i) {
    auto object = engine::SceneObject::Create("Item");
    if (i % 2) {
      object->AddComponent<OtherEmptyUpdate>();
    } else {
      object->AddComponent<EmptyUpdate>();
    }
  }
  world.Step(1.0f / 60);  // starts
  for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_WorldStep);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double plain = times_["BM_PlainVirtualCalls"];
    const double step = times_["BM_WorldStep"];
    if (plain > 0 && step > 0) std::printf("World::Step / plain virtual calls: %.2fx (target <= 3)\n", step / plain);
  }

 private:
  std::map<std::string, double> times_;
};
>>>>>>> wt-core

}  // namespace

int main(int argc, char** argv) {
<<<<<<< HEAD
  return vostre::bench::RunWithRatios(argc, argv, {{"BM_WorldStep", "BM_VirtualLoop"}});
=======
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
>>>>>>> wt-core
}
