#include "framework/MsgDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/MyDebuger.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

using BrimelFrame::MsgDispatcher;
using BrimelFrame::MsgHandler;
using BrimelFrame::MsgType;
using support::lang::Box;

// Handlers with identity: one recorder object, one member per name.
struct Recorder {
  std::vector<std::string> calls;
  void A(const Box&, const Box&, const Box&) { calls.push_back("A"); }
  void B(const Box&, const Box&, const Box&) { calls.push_back("B"); }
  void C(const Box&, const Box&, const Box&) { calls.push_back("C"); }
  MsgHandler a() { return MsgHandler::Bind(this, &Recorder::A); }
  MsgHandler b() { return MsgHandler::Bind(this, &Recorder::B); }
  MsgHandler c() { return MsgHandler::Bind(this, &Recorder::C); }
};

class MsgDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { MyDebuger::InitLogger(); }
  vostre::test::CapturedLog log;
  Recorder r;
};

TEST_F(MsgDispatcherTest, UnregisteredNamesDoNothingInEveryForm) {
  MsgDispatcher::Send(MsgType::OnHit);
  MsgDispatcher::Send("nobody");
  MsgDispatcher::SendTypeMsg(7, "nobody");
  MsgDispatcher::Send(BrimelFrame::MsgName{});
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(MsgDispatcherTest, HandlersRunInRegistrationOrderWithTheData) {
  MsgDispatcher::Register("x", r.a());
  MsgDispatcher::Register("x", r.b());
  MsgDispatcher::Register("x", r.c());
  std::vector<int> seen;
  MsgDispatcher::Register("x", [&](const Box& d1, const Box& d2, const Box& d3) {
    seen = {std::any_cast<int>(d1), std::any_cast<int>(d2), d3.has_value() ? 1 : 0};
  });
  MsgDispatcher::Send("x", 4, 5);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(seen, (std::vector<int>{4, 5, 0}));
}

TEST_F(MsgDispatcherTest, DuplicatesRunTwiceAndUnregisterRemovesOne) {
  MsgDispatcher::Register(MsgType::OnRevive, r.a());
  MsgDispatcher::Register(MsgType::OnRevive, r.a());
  MsgDispatcher::Send(MsgType::OnRevive);
  EXPECT_EQ(r.calls.size(), 2u);
  MsgDispatcher::UnRegister(MsgType::OnRevive, r.a());
  MsgDispatcher::Send(MsgType::OnRevive);
  EXPECT_EQ(r.calls.size(), 3u);
}

TEST_F(MsgDispatcherTest, UnRegisterRemovesTheLastOccurrence) {
  MsgDispatcher::Register("x", r.a());
  MsgDispatcher::Register("x", r.b());
  MsgDispatcher::Register("x", r.a());
  MsgDispatcher::UnRegister("x", r.a());
  MsgDispatcher::Send("x");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(MsgDispatcherTest, EmptiedEntryStaysUntilUnRegisterAll) {
  MsgDispatcher::Register(MsgType::OnHit, r.a());
  MsgDispatcher::UnRegister(MsgType::OnHit, r.a());
  MsgDispatcher::Send(MsgType::OnHit);
  MsgDispatcher::UnRegisterAll(MsgType::OnHit);  // the entry still existed: no error
  EXPECT_TRUE(log->Entries().empty());
  EXPECT_TRUE(r.calls.empty());

  MsgDispatcher::UnRegisterAll(MsgType::OnHit);
  EXPECT_EQ(log->Texts(engine::LogChannel::Error), std::vector<std::string>{"[MyLog]UnRegisterAll dont contains OnHit"});

  log->Clear();
  MsgDispatcher::UnRegisterAll("never");
  MsgDispatcher::UnRegisterAll(9, "never");
  MsgDispatcher::UnRegisterAll(static_cast<MsgType>(99));
  EXPECT_EQ(log->Texts(), std::vector<std::string>{"[MyLog]UnRegisterAll dont contains 99"});
}

TEST_F(MsgDispatcherTest, UnRegisterAllDropsTheListAndANewRegistrationStartsFresh) {
  MsgDispatcher::Register(3, "g", r.a());
  MsgDispatcher::UnRegisterAll(3, "g");
  MsgDispatcher::SendTypeMsg(3, "g");
  EXPECT_TRUE(r.calls.empty());
  MsgDispatcher::Register(3, "g", r.b());
  MsgDispatcher::SendTypeMsg(3, "g");
  EXPECT_EQ(r.calls, std::vector<std::string>{"B"});
}

TEST_F(MsgDispatcherTest, EmptyOrNullNamesAreRefused) {
  MsgDispatcher::Register("", r.a());
  MsgDispatcher::Register(2, "", r.a());
  MsgDispatcher::Register(static_cast<const char*>(nullptr), r.a());
  const std::string error = "[MyLog]注册消息请传递消息名 当前消息名称为 空";
  EXPECT_EQ(log->Texts(engine::LogChannel::Error), (std::vector<std::string>{error, error, error}));
  MsgDispatcher::Send("");
  MsgDispatcher::SendTypeMsg(2, "");
  MsgDispatcher::UnRegister("", r.a());
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(log->Entries().size(), 3u);
}

TEST_F(MsgDispatcherTest, TheThreeTablesAreSeparate) {
  MsgDispatcher::Register("OnHit", r.a());
  MsgDispatcher::Register(1, "x", r.b());
  MsgDispatcher::Register(2, "x", r.c());
  MsgDispatcher::Send(MsgType::OnHit);
  MsgDispatcher::Send("x");
  MsgDispatcher::SendTypeMsg(1, "OnHit");
  EXPECT_TRUE(r.calls.empty());
  MsgDispatcher::SendTypeMsg(2, "x");
  EXPECT_EQ(r.calls, std::vector<std::string>{"C"});
}

TEST_F(MsgDispatcherTest, ASendRunsTheListItBeganWith) {
  // A removes B (not yet run) and adds C: B still runs now, C only next time.
  bool first = true;
  MsgDispatcher::Register("x", MsgHandler(1, [&](const Box&, const Box&, const Box&) {
    r.calls.push_back("A");
    if (!first) return;
    first = false;
    MsgDispatcher::UnRegister("x", r.b());
    MsgDispatcher::Register("x", r.c());
  }));
  MsgDispatcher::Register("x", r.b());
  MsgDispatcher::Send("x");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B"}));
  r.calls.clear();
  MsgDispatcher::Send("x");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "C"}));
}

TEST_F(MsgDispatcherTest, UnRegisterAllDuringASendStillRunsTheRestAndNestedSendsComplete) {
  int nested = 0;
  MsgDispatcher::Register("inner", [&](const Box&, const Box&, const Box&) { ++nested; });
  MsgDispatcher::Register("x", [&](const Box&, const Box&, const Box&) {
    MsgDispatcher::UnRegisterAll("x");
    MsgDispatcher::Send("inner");
  });
  MsgDispatcher::Register("x", r.b());
  MsgDispatcher::Send("x");
  EXPECT_EQ(r.calls, std::vector<std::string>{"B"});
  EXPECT_EQ(nested, 1);
  MsgDispatcher::Send("x");
  EXPECT_EQ(r.calls.size(), 1u);
}

TEST_F(MsgDispatcherTest, AThrowingHandlerEndsTheSendAndReachesTheSender) {
  MsgDispatcher::Register(MsgType::MemoryNotEnough, r.a());
  MsgDispatcher::Register(MsgType::MemoryNotEnough,
                          [](const Box&, const Box&, const Box&) { throw std::runtime_error("handler failed"); });
  MsgDispatcher::Register(MsgType::MemoryNotEnough, r.c());
  EXPECT_THROW(MsgDispatcher::Send(MsgType::MemoryNotEnough), std::runtime_error);
  EXPECT_EQ(r.calls, std::vector<std::string>{"A"});
}

TEST(MsgType, NamesFollowTheNumbers) {
  EXPECT_EQ(BrimelFrame::MsgTypeName(MsgType::None), "None");
  EXPECT_EQ(BrimelFrame::MsgTypeName(MsgType::OnHit), "OnHit");
  EXPECT_EQ(static_cast<int>(MsgType::ChangeHard), 59);
  EXPECT_EQ(static_cast<int>(MsgType::OnLogoutSuccess), 60);
  EXPECT_EQ(BrimelFrame::MsgTypeName(MsgType::MemoryNotEnough), "MemoryNotEnough");
  EXPECT_EQ(BrimelFrame::MsgTypeName(static_cast<MsgType>(-1)), "-1");
}

}  // namespace
