// SimpleObjectPool Allocate + Recycle of one object against new + delete of the same object.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "bench/RatioMain.h"
#include "framework/pool/SimpleObjectPool.h"

namespace {

// Eight 64-bit integers, 64 bytes in all, zeroed on construction.
struct Payload {
  std::array<int64_t, 8> data{};
};

void BM_SimpleObjectPoolAllocateRecycle(benchmark::State& state) {
  // The second callback makes the same single store to data[0] that BM_NewDelete makes by hand.
  BrimelFrame::SimpleObjectPool<Payload> pool([] { return std::make_shared<Payload>(); },
                                              [](const std::shared_ptr<Payload>& p) { p->data[0] = 0; }, 1);
  for (auto _ : state) {
    std::shared_ptr<Payload> payload = pool.Allocate();
    benchmark::DoNotOptimize(payload.get());
    // Moved, so the loop does not copy the shared pointer and time an extra count increment.
    pool.Recycle(std::move(payload));
  }
}

void BM_NewDelete(benchmark::State& state) {
  for (auto _ : state) {
    auto* payload = new Payload();
    // Lets the pointer escape, so the compiler cannot drop the new and delete pair.
    benchmark::DoNotOptimize(payload);
    payload->data[0] = 0;
    delete payload;
  }
}

BENCHMARK(BM_SimpleObjectPoolAllocateRecycle);
BENCHMARK(BM_NewDelete);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(argc, argv, {{"BM_SimpleObjectPoolAllocateRecycle", "BM_NewDelete"}});
}
