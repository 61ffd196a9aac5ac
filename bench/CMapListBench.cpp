// CMapList InsertToHead + Pop in steady state (64 values held, each insert a value not held)
// against std::list with an unordered_map index doing the same.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "bench/RatioMain.h"
#include "framework/abframe/CMapList.h"

namespace {

// Measures one insertion plus one removal on a list that keeps a constant length, for two
// containers driven by the same loop. Each benchmark fills its list with the first 64 items, then
// inserts the next item and pops one per iteration, cycling through a pool twice the held size.
// The items are allocated before the loop, so only the containers' own work is timed.
constexpr std::size_t kHeld = 64;

struct Item {
  int id = 0;
};

std::vector<std::shared_ptr<Item>> MakeItems() {
  std::vector<std::shared_ptr<Item>> items;
  // With 128 items and 64 held, the insert of item 64 pushes out item 0, and item 0 returns only
  // after item 127, when it has long been evicted.
  for (std::size_t i = 0; i < 2 * kHeld; ++i) items.push_back(std::make_shared<Item>(Item{static_cast<int>(i)}));
  return items;
}

void BM_CMapListInsertPop(benchmark::State& state) {
  const auto items = MakeItems();
  BrimelFrame::ABFrame::CMapList<Item> list;
  for (std::size_t i = 0; i < kHeld; ++i) list.InsertToHead(items[i]);
  std::size_t next = kHeld;
  for (auto _ : state) {
    list.InsertToHead(items[next]);
    list.Pop();
    next = (next + 1) % items.size();
  }
  benchmark::DoNotOptimize(list.Size());
}

// The baseline: the same recency list by hand.
class ListWithIndex {
 public:
  void InsertToHead(const std::shared_ptr<Item>& t) {
    auto found = index_.find(t.get());
    if (found != index_.end()) {
      // splice relinks the node without invalidating iterators, so the index entry stays correct.
      values_.splice(values_.begin(), values_, found->second);
      return;
    }
    values_.push_front(t);
    index_.emplace(t.get(), values_.begin());
  }
  void Pop() {
    if (values_.empty()) return;
    // The index entry goes first, because its key is read from the element that pop_back destroys.
    index_.erase(values_.back().get());
    values_.pop_back();
  }
  std::size_t Size() const { return index_.size(); }

 private:
  std::list<std::shared_ptr<Item>> values_;
  std::unordered_map<const Item*, std::list<std::shared_ptr<Item>>::iterator> index_;
};

void BM_ListMapInsertPop(benchmark::State& state) {
  const auto items = MakeItems();
  ListWithIndex list;
  for (std::size_t i = 0; i < kHeld; ++i) list.InsertToHead(items[i]);
  std::size_t next = kHeld;
  for (auto _ : state) {
    list.InsertToHead(items[next]);
    list.Pop();
    next = (next + 1) % items.size();
  }
  benchmark::DoNotOptimize(list.Size());
}

BENCHMARK(BM_CMapListInsertPop);
BENCHMARK(BM_ListMapInsertPop);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(argc, argv, {{"BM_CMapListInsertPop", "BM_ListMapInsertPop"}});
}
