// Random choices of the maths tool.
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <random>

#include "framework/MyDebuger.h"
#include "framework/tool/MathTool.h"

namespace BrimelFrame::Tool {

namespace {

// The class's own generator of alias draws, seeded once from the system's entropy.
struct AliasDraws {
  std::mt19937_64 generator{std::random_device{}()};
  std::function<double()> scripted;

  double Next() {
    if (scripted) return scripted();
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
  }
};

AliasDraws& Draws() {
  static AliasDraws draws;
  return draws;
}

struct WeightEntry {
  float weight = 0;
  int32_t index = 0;
};

}  // namespace

std::vector<int32_t> MathTool::GetRandomValueNoRepeat(int32_t min, int32_t max, int32_t getcount) {
  // The numbers left are [min, max) without the ones taken, in ascending order. Instead of a list of
  // the whole range, only the taken offsets are kept (sorted): the k-th number left is found from
  // them, so a wide range costs no memory.
  const int64_t width = std::max<int64_t>(0, int64_t{max} - min);
  if (width > std::numeric_limits<int32_t>::max()) {
    throw support::lang::ArgumentOutOfRangeError("The range of numbers is too large.");
  }
  std::vector<int32_t> result;
  std::vector<int64_t> taken;
  for (int32_t draw = 0; draw < getcount; ++draw) {
    const int64_t left = width - static_cast<int64_t>(taken.size());
    if (left <= 0) {
      MyDebuger::LogError("随机数量不足 ");
      break;
    }
    const int64_t k = support::lang::Random::Shared().Range(0, static_cast<int32_t>(left));
    // taken[j] - j counts the free numbers before taken[j]; those at most k lie before the k-th free one.
    std::size_t before = 0;
    std::size_t count = taken.size();
    while (count > 0) {
      const std::size_t half = count / 2;
      const std::size_t mid = before + half;
      if (taken[mid] - static_cast<int64_t>(mid) <= k) {
        before = mid + 1;
        count -= half + 1;
      } else {
        count = half;
      }
    }
    const int64_t offset = k + static_cast<int64_t>(before);
    taken.insert(taken.begin() + static_cast<std::ptrdiff_t>(before), offset);
    result.push_back(static_cast<int32_t>(min + offset));
  }
  return result;
}

std::vector<MathTool::RewardWeightInfo> MathTool::InitAdRewardWeight(std::span<const int32_t> weights) {
  const std::size_t n = weights.size();
  std::vector<RewardWeightInfo> table(n);
  if (n == 0) return table;
  int64_t sum = 0;
  for (const int32_t weight : weights) sum += weight;
  const float avg = static_cast<float>(sum) / static_cast<float>(n);

  std::deque<WeightEntry> small;
  std::deque<WeightEntry> large;
  for (std::size_t i = 0; i < n; ++i) {
    const WeightEntry entry{static_cast<float>(weights[i]), static_cast<int32_t>(i)};
    (entry.weight > avg ? large : small).push_back(entry);
  }
  // Every round removes one entry, so n rounds empty both lists.
  for (std::size_t round = 0; round < n; ++round) {
    if (!small.empty() && !large.empty()) {
      const WeightEntry s = small.front();
      WeightEntry& l = large.front();
      table[static_cast<std::size_t>(s.index)] = {s.weight / avg, l.index};
      l.weight = l.weight - avg + s.weight;
      if (static_cast<double>(avg - l.weight) > 1e-7) {
        small.push_back(l);
        large.pop_front();
      }
      small.pop_front();
    } else if (!small.empty()) {
      const WeightEntry s = small.front();
      table[static_cast<std::size_t>(s.index)] = {s.weight / avg, s.index};
      small.pop_front();
    } else {
      const WeightEntry l = large.front();
      table[static_cast<std::size_t>(l.index)] = {l.weight / avg, l.index};
      large.pop_front();
    }
  }
  return table;
}

int32_t MathTool::GetRandomIndex(std::span<const RewardWeightInfo> table) {
  if (table.empty()) return -1;
  const double x = Draws().Next() * static_cast<double>(table.size());
  double whole = std::floor(x);
  // A draw outside [0, 1) from a replaced source still lands on a cell.
  if (!(whole >= 0)) whole = 0;
  if (whole > static_cast<double>(table.size() - 1)) whole = static_cast<double>(table.size() - 1);
  const auto i = static_cast<std::size_t>(whole);
  if (x - whole < static_cast<double>(table[i].smallweight)) return static_cast<int32_t>(i);
  return table[i].bigweightIndex;
}

void MathTool::SetRandomSource(std::function<double()> nextDouble) { Draws().scripted = std::move(nextDouble); }

void MathTool::SeedRandom(uint64_t seed) { Draws().generator.seed(seed); }

}  // namespace BrimelFrame::Tool
