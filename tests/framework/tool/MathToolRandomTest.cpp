/*
 * Checks MathTool's random picks, draws without repeats and weighted draws. Two separate sources
 * are involved: picks and no-repeat draws use the shared generator, which Script() replaces, while
 * weighted draws use MathTool's own source, which tests set or seed directly. Scripted integers
 * make results exact and let the tests check which ranges were asked for. The weighted tests first
 * pin the alias table, then single draws from it, then the long-run shares.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/MyDebuger.h"
#include "framework/tool/MathTool.h"
#include "support/lang/ScriptedRandom.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

using BrimelFrame::Tool::MathTool;
using RewardWeightInfo = MathTool::RewardWeightInfo;

class MathToolRandomTest : public ::testing::Test {
 protected:
  MathToolRandomTest() { MyDebuger::InitLogger(); }
  // Both sources outlive a test, so both are cleared here; otherwise a script or a lambda over
  // dead locals could serve the next test.
  ~MathToolRandomTest() override {
    support::lang::Random::SetShared(nullptr);
    MathTool::SetRandomSource(nullptr);
  }

  // The script is installed on first use, so a test that never calls this draws unscripted
  // numbers. RangesAsked dereferences random_ and therefore needs an earlier call.
  support::lang::ScriptedRandom& Script() {
    if (!random_) {
      random_ = std::make_shared<support::lang::ScriptedRandom>();
      support::lang::Random::SetShared(random_);
    }
    return *random_;
  }

  std::vector<std::pair<int, int>> RangesAsked() const {
    std::vector<std::pair<int, int>> ranges;
    for (const auto& call : random_->Calls()) ranges.emplace_back(call.intMin, call.intMax);
    return ranges;
  }

  vostre::test::CapturedLog log;
  std::shared_ptr<support::lang::ScriptedRandom> random_;
};

TEST_F(MathToolRandomTest, RandomValueIsTheDrawnElement) {
  Script().PushInt(2);
  const std::vector<std::string> values{"a", "b", "c"};
  EXPECT_EQ(MathTool::GetRandomValueFrom(values), "c");
  const std::array<int, 2> numbers{7, 8};
  Script().PushInt(0);
  EXPECT_EQ(MathTool::GetRandomValueFrom(numbers), 7);
  EXPECT_EQ(RangesAsked(), (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}}));
  EXPECT_THROW(MathTool::GetRandomValueFrom(std::vector<int>{}), support::lang::ArgumentOutOfRangeError);
}

TEST_F(MathToolRandomTest, NoRepeatDrawsFromTheNumbersLeftInOrder) {
  // [10, 15): index 2 takes 12, then index 2 of [10, 11, 13, 14] takes 13, then index 0 takes 10.
  Script().PushInt(2).PushInt(2).PushInt(0);
  EXPECT_EQ(MathTool::GetRandomValueNoRepeat(10, 15, 3), (std::vector<int32_t>{12, 13, 10}));
  EXPECT_EQ(RangesAsked(), (std::vector<std::pair<int, int>>{{0, 5}, {0, 4}, {0, 3}}));
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(MathToolRandomTest, NoRepeatLogsOnceWhenTheNumbersRunOut) {
  const std::vector<int32_t> drawn = MathTool::GetRandomValueNoRepeat(0, 3, 5);
  // Nothing is scripted here, so the order is unknown and the values are compared as a set; the
  // size check then rules out duplicates.
  EXPECT_EQ(std::set<int32_t>(drawn.begin(), drawn.end()), (std::set<int32_t>{0, 1, 2}));
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_EQ(log->Texts(engine::LogChannel::Error), std::vector<std::string>{"[MyLog]随机数量不足 "});

  log->Clear();
  EXPECT_TRUE(MathTool::GetRandomValueNoRepeat(5, 5, 1).empty());
  EXPECT_EQ(log->Texts(engine::LogChannel::Error).size(), 1u);
  log->Clear();
  EXPECT_TRUE(MathTool::GetRandomValueNoRepeat(0, 3, 0).empty());
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(MathToolRandomTest, NoRepeatOverAWideRangeNeedsNoListOfIt) {
  // The last index counts the numbers still left: with both ends taken they start at -999999999,
  // so 1999999997 lands on 999999998.
  Script().PushInt(1999999999).PushInt(0).PushInt(1999999997);
  EXPECT_EQ(MathTool::GetRandomValueNoRepeat(-1000000000, 1000000000, 3),
            (std::vector<int32_t>{999999999, -1000000000, 999999998}));
  // This range holds four billion numbers, more than a 32-bit int can count.
  EXPECT_THROW(MathTool::GetRandomValueNoRepeat(-2000000000, 2000000000, 1), support::lang::ArgumentOutOfRangeError);
}

void ExpectTable(const std::vector<RewardWeightInfo>& table, const std::vector<RewardWeightInfo>& expected) {
  ASSERT_EQ(table.size(), expected.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_FLOAT_EQ(table[i].smallweight, expected[i].smallweight) << "cell " << i;
    EXPECT_EQ(table[i].bigweightIndex, expected[i].bigweightIndex) << "cell " << i;
  }
}

TEST_F(MathToolRandomTest, AliasTablesFollowVoseExactly) {
  ExpectTable(MathTool::InitAdRewardWeight(std::vector<int32_t>{1, 3}), {{0.5f, 1}, {1, 1}});
  // Weights are scaled by count / sum to 0.4, 0.8, 1.2 and 1.6. Cell 0 borrows 0.6 from index 2,
  // leaving it 0.6; cells 1 and 2 then borrow 0.2 and 0.4 from index 3, leaving it exactly 1.
  ExpectTable(MathTool::InitAdRewardWeight(std::vector<int32_t>{1, 2, 3, 4}), {{0.4f, 2}, {0.8f, 3}, {0.6f, 3}, {1, 3}});
  ExpectTable(MathTool::InitAdRewardWeight(std::vector<int32_t>{5, 5, 5}), {{1, 0}, {1, 1}, {1, 2}});
  EXPECT_TRUE(MathTool::InitAdRewardWeight({}).empty());
}

TEST_F(MathToolRandomTest, WeightedDrawReadsTheCellOfTheScriptedValue) {
  const auto table = MathTool::InitAdRewardWeight(std::vector<int32_t>{1, 3});
  std::deque<double> draws{0.1, 0.3, 0.7};
  MathTool::SetRandomSource([&draws] {
    const double u = draws.front();
    draws.pop_front();
    return u;
  });
  // Each draw is doubled for the two cells. 0.1 gives 0.2 in cell 0, below 0.5, so index 0; 0.3
  // gives 0.6, past 0.5, so its alias 1; 0.7 falls in cell 1.
  EXPECT_EQ(MathTool::GetRandomIndex(table), 0);
  EXPECT_EQ(MathTool::GetRandomIndex(table), 1);
  EXPECT_EQ(MathTool::GetRandomIndex(table), 1);
  // draws is used up by now, so an empty table must answer without asking the source.
  EXPECT_EQ(MathTool::GetRandomIndex({}), -1);
}

TEST_F(MathToolRandomTest, WeightedDrawsFollowTheWeights) {
  MathTool::SeedRandom(20240601);
  const auto table = MathTool::InitAdRewardWeight(std::vector<int32_t>{1, 2, 3, 4});
  std::array<int, 4> hits{};
  constexpr int kDraws = 200000;
  // at() turns an unexpected -1 into an exception instead of a stray write.
  for (int i = 0; i < kDraws; ++i) ++hits.at(static_cast<std::size_t>(MathTool::GetRandomIndex(table)));
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_NEAR(static_cast<double>(hits[i]) / kDraws, 0.1 * static_cast<double>(i + 1), 0.01) << "index " << i;
  }
}

}  // namespace
