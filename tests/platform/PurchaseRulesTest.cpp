/*
 * Checks how purchase rules are loaded and how they turn a purchase into the amount to report.
 * InitPurchApplyDatas fetches the rules from the loopback server and, if that fails, takes the
 * built-in file; the result stays in MyChannelAdapter until ForgetPurchaseRules. ReportedAmount is
 * tested apart from this, with rows and draws given by hand, so chance plays no part in its
 * results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <string>

#include "platform/PurchaseReportRules.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using BrimelFrame::Platform::MyChannelAdapter;
using BrimelFrame::Platform::ReportedAmount;
using BrimelFrame::Platform::UpAppFlyerData;

class PurchaseRulesTest : public vostre::test::PlatformFixture {
 protected:
  // The temporary stream closes at the end of its statement, so the file is complete before the
  // root is set again.
  void PlaceBuiltIn(const std::string& text) {
    std::ofstream(resources.Path() + "/AppFlyerReportControl.json") << text;
    engine::Resources::SetRoot(resources.Path());
  }
  void PlaceServed(const std::string& text) { std::ofstream(served.Path() + "/rules.json") << text; }

  // The optional gets a value even when no rules could be read, in which case the list is empty.
  // True therefore means that loading is over, not that there are rules.
  bool Loaded() {
    return vostre::test::StepUntil(world, [] { return MyChannelAdapter::PurchaseRules().has_value(); }, 2000);
  }
};

TEST_F(PurchaseRulesTest, ServedRulesAreParsedOnceWithTheMinuteInTheAddress) {
  PlaceServed(R"([{"ID":1,"Channel":"gp","Type":1,"Amount":6,"Percent":100,"Newamount":5}])");
  MyChannelAdapter::InitPurchApplyDatas(server.Url("/rules.json"));
  // Called while the first fetch is still open; the single logged request shows that it starts no
  // second one.
  MyChannelAdapter::InitPurchApplyDatas(server.Url("/rules.json"));
  ASSERT_TRUE(Loaded());
  ASSERT_EQ(MyChannelAdapter::PurchaseRules()->size(), 1u);
  EXPECT_EQ(MyChannelAdapter::PurchaseRules()->at(0).Newamount, 5);
  const auto requests = server.LogFor("/rules.json");
  ASSERT_EQ(requests.size(), 1u);
  // The query is the bare minute number, as in "?37", so it is read from the request and reused to
  // find the log line.
  const int minute = std::stoi(requests[0].query);
  EXPECT_GE(minute, 0);
  EXPECT_LT(minute, 60);
  EXPECT_TRUE(LogHas("InitPurchApplyDatas url " + server.Url("/rules.json") + "?" + requests[0].query + " "));
  MyChannelAdapter::InitPurchApplyDatas(server.Url("/rules.json"));
  world.Step(5);
  EXPECT_EQ(server.LogFor("/rules.json").size(), 1u) << "loaded rules are not fetched again";
}

// The first round fails by status, the second by content: the server answers, but with text that
// is no JSON. Both must end with the two built-in rows and an error naming the address.
TEST_F(PurchaseRulesTest, AFailedOrUnreadableAnswerFallsBackToTheBuiltInRules) {
  // The first row leaves out Amount and Newamount, and it must load all the same.
  PlaceBuiltIn(R"([{"ID":2,"Type":2,"Percent":50},{"ID":3,"Type":1,"Amount":30,"Percent":10,"Newamount":28}])");
  for (const bool unreadable : {false, true}) {
    SCOPED_TRACE(unreadable ? "unreadable" : "status 500");
    // Without this the second round would keep the rules of the first and fetch nothing.
    MyChannelAdapter::ForgetPurchaseRules();
    world.log->Clear();
    if (unreadable) {
      server.ClearFaults();
      PlaceServed("{not an array");
    } else {
      server.FailFirst("/rules.json", 1, 500);
    }
    MyChannelAdapter::InitPurchApplyDatas(server.Url("/rules.json"));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(MyChannelAdapter::PurchaseRules()->size(), 2u);
    bool errorLine = false;
    // The search stops at the question mark because the minute behind it varies.
    for (const auto& line : world.log->Texts(engine::LogChannel::Error))
      errorLine |= line.starts_with("[MyLog]error ") && line.find(" url " + server.Url("/rules.json") + "?") != std::string::npos;
    EXPECT_TRUE(errorLine);
  }
}

TEST_F(PurchaseRulesTest, UnreadableBuiltInRulesGiveAnEmptyListAndAnError) {
  PlaceBuiltIn("[{broken");
  server.FailFirst("/rules.json", 1, 500);
  MyChannelAdapter::InitPurchApplyDatas(server.Url("/rules.json"));
  ASSERT_TRUE(Loaded());
  EXPECT_TRUE(MyChannelAdapter::PurchaseRules()->empty());
  bool builtInError = false;
  for (const auto& line : world.log->Texts(engine::LogChannel::Error))
    builtInError |= line.starts_with("[MyLog]InitPurchApplyDatas built-in rules unusable: ");
  EXPECT_TRUE(builtInError);
  // With an empty list the amount is 0, the same as when no rules were loaded at all.
  EXPECT_EQ(MyChannelAdapter::GetUpAppFlyerData(true, 6), 0);
}

UpAppFlyerData Row(int32_t type, int32_t amount, int32_t percent, int32_t newamount) {
  UpAppFlyerData row;
  row.Type = type;
  row.Amount = amount;
  row.Percent = percent;
  row.Newamount = newamount;
  return row;
}

// A row wins when the draw is not above its percent: with percent 0, draw 0 gives 5 and draw 1
// gives 0. For a repeat purchase the first draw goes to the Type 2 row: 100 against 100 drops the
// purchase, 11 against 10 lets it through to the amount rows. Without a Type 2 row a repeat
// purchase reports 0.
TEST(ReportedAmountTest, DrawsDecideByTheFirstMatchingRow) {
  struct Case {
    const char* name;
    std::vector<UpAppFlyerData> rules;
    bool isfirst;
    std::deque<int32_t> draws;
    int32_t expected;
  };
  // In the row with two amount rules, the single draw 50 loses against 30 and wins against 80,
  // giving 5. Only one draw is queued, so both rows are judged by the same one.
  const std::vector<Case> cases{
      {"certain amount rule", {Row(1, 6, 100, 5)}, true, {100}, 5},
      {"percent 0, draw 0", {Row(1, 6, 0, 5)}, true, {0}, 5},
      {"percent 0, draw 1", {Row(1, 6, 0, 5)}, true, {1}, 0},
      {"other amount", {Row(1, 30, 100, 5)}, true, {0}, 0},
      {"repeat rule drops it", {Row(2, 0, 100, 0), Row(1, 6, 100, 5)}, false, {100, 0}, 0},
      {"repeat rule lets it through", {Row(2, 0, 10, 0), Row(1, 6, 100, 5)}, false, {11, 0}, 5},
      {"no repeat rule", {Row(1, 6, 100, 5)}, false, {0, 0}, 0},
      {"second row after the first loses", {Row(1, 6, 30, 4), Row(1, 6, 80, 5)}, true, {50}, 5},
      {"no rules", {}, true, {0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, because the rows are const and each draw is taken off the front. A row must queue as
    // many draws as the rule asks for, since front() on an empty deque is undefined.
    std::deque<int32_t> draws = c.draws;
    const auto draw = [&draws] {
      const int32_t value = draws.front();
      draws.pop_front();
      return value;
    };
    // The purchase is always 6, so a row for 30 never matches.
    EXPECT_EQ(ReportedAmount(c.rules, c.isfirst, 6, draw), c.expected);
  }
}

TEST_F(PurchaseRulesTest, NoRulesLoadedReportsNothing) {
  MyChannelAdapter::ForgetPurchaseRules();
  EXPECT_EQ(MyChannelAdapter::GetUpAppFlyerData(true, 6), 0);
}

}  // namespace
