// One timer-service step over 10,000 pending time tasks of which 10 fall due, against a plain loop
// over 10,000 records making the same comparisons (the clock read per task, the repeat rule).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "bench/RatioMain.h"
#include "engine/core/Time.h"
#include "engine/World.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/TimeInvoke.h"

namespace {

using BrimelFrame::Tool::EPETimeUnit;
using BrimelFrame::Tool::TimeInvoke;

constexpr int kTasks = 10000;
constexpr int kDueEvery = 1000;  // 10 due
constexpr float kFarAway = 1e9f;

// The step is the service's update; the benchmark calls it without the rest of the frame.
class SteppedTimer : public TimeInvoke {
 public:
  using TimeInvoke::Update;
};

void BM_TimeInvokeStep(benchmark::State& state) {
  engine::World world;
  // At time scale 0 the due tasks (count 0) stay due on every step.
  world.clock().SetTimeScale(0);
  auto timer = engine::SceneObject::Create("Timer")->AddComponent<SteppedTimer>();
  int64_t calls = 0;
  for (int i = 0; i < kTasks; ++i) {
    timer->AddTimeTask([&calls] { ++calls; }, i % kDueEvery == 0 ? 0 : kFarAway, EPETimeUnit::Millisecond, 0);
  }
  timer->Update();  // the pending tasks join the active list
  for (auto _ : state) timer->Update();
  benchmark::DoNotOptimize(calls);
}

struct Record {
  int32_t tid = 0;
  double destTime = 0;
  std::function<void()> callBack;
  double delay = 0;
  int32_t count = 0;
};

void BM_PlainLoop(benchmark::State& state) {
  engine::World world;
  world.clock().SetTimeScale(0);
  int64_t calls = 0;
  std::vector<Record> records;
  for (int i = 0; i < kTasks; ++i) {
    const double delay = i % kDueEvery == 0 ? 0 : kFarAway;
    records.push_back({i + 1, delay, [&calls] { ++calls; }, delay, 0});
  }
  for (auto _ : state) {
    for (Record& record : records) {
      const double now = static_cast<double>(engine::Time::realtimeSinceStartup()) * 1000.0;
      if (now < record.destTime) continue;
      record.callBack();
      record.destTime += record.delay * static_cast<double>(engine::Time::timeScale());
    }
  }
  benchmark::DoNotOptimize(calls);
}

BENCHMARK(BM_TimeInvokeStep);
BENCHMARK(BM_PlainLoop);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(argc, argv, {{"BM_TimeInvokeStep", "BM_PlainLoop"}});
}
