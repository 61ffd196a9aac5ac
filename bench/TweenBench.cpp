// One frame of 10,000 running float tweens against a plain loop that computes the same out-quad
// values into the same floats; and, to show what the tween machinery itself costs, against the
// same plain loop writing through one std::function setter per value, as the tweens do. The same
// tweens with an update callback each show the frame of tweens that cannot take the fast lane.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/RatioMain.h"
#include "runtime/tween/EaseFunction.h"
#include "runtime/tween/TweenManager.h"
#include "runtime/tween/Tweener.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60;

void RunTweenFrames(benchmark::State& state, bool withUpdateCallbacks) {
  std::vector<float> values(kTweens, 0.0f);
  int updates = 0;
  runtime::tween::TweenManager manager;
  for (int i = 0; i < kTweens; ++i) {
    float* value = &values[static_cast<size_t>(i)];
    auto tween = std::make_shared<runtime::tween::Tweener<float>>([value] { return *value; },
                                                                  [value](float v) { *value = v; },
                                                                  static_cast<float>(i), 1.0f + (i % 7) * 0.25f);
    tween->SetLoops(-1);  // keep every tween running however long the benchmark goes
    if (withUpdateCallbacks) tween->OnUpdate([&updates] { ++updates; });
    manager.Add(tween);
  }
  for (auto _ : state) {
    manager.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
    benchmark::DoNotOptimize(updates);
    benchmark::ClobberMemory();
  }
}

void BM_TweenFrame(benchmark::State& state) { RunTweenFrames(state, false); }

void BM_TweenFrameWithUpdateCallbacks(benchmark::State& state) { RunTweenFrames(state, true); }

struct PlainTween {
  float start = 0;
  float end = 0;
  float duration = 1;
  float position = 0;
};

void BM_PlainEasedLoop(benchmark::State& state) {
  std::vector<float> values(kTweens, 0.0f);
  std::vector<PlainTween> tweens(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    tweens[static_cast<size_t>(i)] = PlainTween{0, static_cast<float>(i), 1.0f + (i % 7) * 0.25f, 0};
  }
  for (auto _ : state) {
    for (size_t i = 0; i < tweens.size(); ++i) {
      PlainTween& t = tweens[i];
      t.position += kFrame;
      if (t.position >= t.duration) t.position -= t.duration;
      const float r = t.position / t.duration;
      const float eased = 1 - (1 - r) * (1 - r);
      values[i] = t.start + (t.end - t.start) * eased;
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
}

void BM_PlainLoopThroughSetters(benchmark::State& state) {
  std::vector<float> values(kTweens, 0.0f);
  std::vector<PlainTween> tweens(kTweens);
  std::vector<std::function<void(float)>> setters;
  std::vector<runtime::tween::Ease> eases(kTweens, runtime::tween::Ease::OutQuad);
  for (int i = 0; i < kTweens; ++i) {
    tweens[static_cast<size_t>(i)] = PlainTween{0, static_cast<float>(i), 1.0f + (i % 7) * 0.25f, 0};
    float* value = &values[static_cast<size_t>(i)];
    setters.emplace_back([value](float v) { *value = v; });
  }
  for (auto _ : state) {
    for (size_t i = 0; i < tweens.size(); ++i) {
      PlainTween& t = tweens[i];
      t.position += kFrame;
      if (t.position >= t.duration) t.position -= t.duration;
      const float eased = runtime::tween::EaseFunction::Evaluate(eases[i], t.position / t.duration);
      setters[i](t.start + (t.end - t.start) * eased);
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_TweenFrame);
BENCHMARK(BM_TweenFrameWithUpdateCallbacks);
BENCHMARK(BM_PlainEasedLoop);
BENCHMARK(BM_PlainLoopThroughSetters);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(
      argc, argv, {{"BM_TweenFrame", "BM_PlainEasedLoop"}, {"BM_TweenFrame", "BM_PlainLoopThroughSetters"}});
}
