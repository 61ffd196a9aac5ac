// Message bus Send to 1 and 10 handlers against calling as many std::functions directly, and the
// one-handler send against the delegate call it makes.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/RatioMain.h"
#include "framework/MsgDispatcher.h"

namespace {

using BrimelFrame::MsgDispatcher;
using BrimelFrame::MsgHandler;
using BrimelFrame::MsgType;
using support::lang::Box;

struct Counter {
  int64_t hits = 0;
  void Hit(const Box&, const Box&, const Box&) { ++hits; }
};

void BM_BusSend(benchmark::State& state) {
  const auto handlers = static_cast<int>(state.range(0));
  std::vector<Counter> counters(static_cast<size_t>(handlers));
  for (auto& c : counters) MsgDispatcher::Register(MsgType::OnHit, MsgHandler::Bind(&c, &Counter::Hit));
  const Box data1 = 1;
  for (auto _ : state) MsgDispatcher::Send(MsgType::OnHit, data1);
  benchmark::DoNotOptimize(counters.front().hits);
  MsgDispatcher::UnRegisterAll(MsgType::OnHit);
}

void BM_DirectFunctions(benchmark::State& state) {
  const auto handlers = static_cast<int>(state.range(0));
  std::vector<Counter> counters(static_cast<size_t>(handlers));
  std::vector<std::function<void(const Box&, const Box&, const Box&)>> functions;
  for (auto& c : counters)
    functions.emplace_back([&c](const Box& a, const Box& b, const Box& d) { c.Hit(a, b, d); });
  const Box data1 = 1;
  const Box none;
  for (auto _ : state) {
    for (const auto& f : functions) f(data1, none, none);
  }
  benchmark::DoNotOptimize(counters.front().hits);
}

// One bound-member delegate called directly: what a send to one handler cannot do without.
void BM_DelegateCall(benchmark::State& state) {
  Counter counter;
  MsgHandler handler = MsgHandler::Bind(&counter, &Counter::Hit);
  benchmark::DoNotOptimize(handler);  // called as the bus calls it, not inlined from what the compiler saw
  const Box data1 = 1;
  const Box none;
  for (auto _ : state) handler(data1, none, none);
  benchmark::DoNotOptimize(counter.hits);
}
BENCHMARK(BM_DelegateCall);
BENCHMARK(BM_BusSend)->Arg(1)->Arg(10);
BENCHMARK(BM_DirectFunctions)->Arg(1)->Arg(10);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(argc, argv, {{"BM_BusSend/1", "BM_DirectFunctions/1"},
                                                   {"BM_BusSend/10", "BM_DirectFunctions/10"},
                                                   {"BM_BusSend/1", "BM_DelegateCall"}});
}
