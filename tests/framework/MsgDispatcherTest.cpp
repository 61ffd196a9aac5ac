/*
 * Checks the static message bus, which keeps separate tables for enumerated types, plain names,
 * and names within a numbered group. A send runs the handlers its list held when it began, in
 * registration order, passing up to three values; changes made by a handler count from the next
 * send. The first group of tests covers each rule once. The second runs the same tests through
 * four routes, one per way of addressing a list, because a list with a single handler may take a
 * different path inside the bus. Handlers write to recorders, so order and counts are read from
 * vectors.
 */
#include "framework/MsgDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <utility>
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
  // Bind identifies a handler by object and member, so r.a() built again later equals the one
  // registered and can remove it.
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
  // A default message name, with no text set, is also accepted without an error.
  MsgDispatcher::Send(BrimelFrame::MsgName{});
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(MsgDispatcherTest, HandlersRunInRegistrationOrderWithTheData) {
  MsgDispatcher::Register("x", r.a());
  MsgDispatcher::Register("x", r.b());
  MsgDispatcher::Register("x", r.c());
  std::vector<int> seen;
  MsgDispatcher::Register("x", [&](const Box& d1, const Box& d2, const Box& d3) {
    // The send passes two values, so the third Box arrives empty and is recorded as 0.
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
  // Takes away one of the two equal entries, so the next send adds one call to the two already
  // made: 3.
  MsgDispatcher::UnRegister(MsgType::OnRevive, r.a());
  MsgDispatcher::Send(MsgType::OnRevive);
  EXPECT_EQ(r.calls.size(), 3u);
}

TEST_F(MsgDispatcherTest, UnRegisterRemovesTheLastOccurrence) {
  MsgDispatcher::Register("x", r.a());
  MsgDispatcher::Register("x", r.b());
  MsgDispatcher::Register("x", r.a());
  // The list A, B, A becomes A, B. Removing the first occurrence instead would leave B, A, which
  // is what the order check tells apart.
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

  // The call above removed the entry itself, so this one finds none and reports it.
  MsgDispatcher::UnRegisterAll(MsgType::OnHit);
  EXPECT_EQ(log->Texts(engine::LogChannel::Error), std::vector<std::string>{"[MyLog]UnRegisterAll dont contains OnHit"});

  log->Clear();
  // A missing name or grouped name is passed over in silence; a missing type is reported. The
  // single log line therefore comes from type 99, printed as a number because it has no name.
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
  // Registering after the drop starts an empty list, so "B" runs alone and the earlier "A" does
  // not return.
  MsgDispatcher::Register(3, "g", r.b());
  MsgDispatcher::SendTypeMsg(3, "g");
  EXPECT_EQ(r.calls, std::vector<std::string>{"B"});
}

TEST_F(MsgDispatcherTest, EmptyOrNullNamesAreRefused) {
  MsgDispatcher::Register("", r.a());
  MsgDispatcher::Register(2, "", r.a());
  // The cast selects the overload for C strings; a null name is refused with the same error as an
  // empty one.
  MsgDispatcher::Register(static_cast<const char*>(nullptr), r.a());
  const std::string error = "[MyLog]注册消息请传递消息名 当前消息名称为 空";
  EXPECT_EQ(log->Texts(engine::LogChannel::Error), (std::vector<std::string>{error, error, error}));
  // Sending to or unregistering an empty name adds no error, so the count stays at the three from
  // the registrations.
  MsgDispatcher::Send("");
  MsgDispatcher::SendTypeMsg(2, "");
  MsgDispatcher::UnRegister("", r.a());
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(log->Entries().size(), 3u);
}

TEST_F(MsgDispatcherTest, TheThreeTablesAreSeparate) {
  // The text equals the name of an enumerated type, and "x" is used in two groups. A lookup that
  // crossed tables or ignored the group number would run one of these handlers too early.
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
    // The list is changed on the first run alone; otherwise the second send would register C once
    // more.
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
    // Drops the list while it is being run. The handler after this one still runs, and the nested
    // send on another name completes in between.
    MsgDispatcher::UnRegisterAll("x");
    MsgDispatcher::Send("inner");
  });
  MsgDispatcher::Register("x", r.b());
  MsgDispatcher::Send("x");
  EXPECT_EQ(r.calls, std::vector<std::string>{"B"});
  EXPECT_EQ(nested, 1);
  // The list is gone by now, so B keeps its single call.
  MsgDispatcher::Send("x");
  EXPECT_EQ(r.calls.size(), 1u);
}

TEST_F(MsgDispatcherTest, AThrowingHandlerEndsTheSendAndReachesTheSender) {
  MsgDispatcher::Register(MsgType::MemoryNotEnough, r.a());
  MsgDispatcher::Register(MsgType::MemoryNotEnough,
                          [](const Box&, const Box&, const Box&) { throw std::runtime_error("handler failed"); });
  MsgDispatcher::Register(MsgType::MemoryNotEnough, r.c());
  // The thrower stands between A and C: A has run, the exception passes through Send to the
  // caller, and C is not reached.
  EXPECT_THROW(MsgDispatcher::Send(MsgType::MemoryNotEnough), std::runtime_error);
  EXPECT_EQ(r.calls, std::vector<std::string>{"A"});
}

// The four ways to file a handler. A send to one handler that owns nothing takes a short way; the
// rules of a send hold on it as on the long one.
struct Route {
  // Also used as the suffix of the test names, so it must be unique and contain just letters,
  // digits or underscores.
  const char* name;
  // The four functions of a route must address the same list, or a test would add to one and send
  // to another.
  std::function<void(const MsgHandler&)> add;
  std::function<void(const MsgHandler&)> remove;
  std::function<void()> removeAll;
  std::function<void()> send;
};

// Each send passes 7 as its first value, which RemovesItself reads as an int and records. Type 99
// lies outside the enumeration and has a route of its own, so the rules are checked for such
// numbers too.
const Route kRoutes[] = {
    {"EnumeratedType", [](const MsgHandler& h) { MsgDispatcher::Register(MsgType::OnHit, h); },
     [](const MsgHandler& h) { MsgDispatcher::UnRegister(MsgType::OnHit, h); },
     [] { MsgDispatcher::UnRegisterAll(MsgType::OnHit); }, [] { MsgDispatcher::Send(MsgType::OnHit, 7); }},
    {"TypeOutsideTheEnumeration", [](const MsgHandler& h) { MsgDispatcher::Register(static_cast<MsgType>(99), h); },
     [](const MsgHandler& h) { MsgDispatcher::UnRegister(static_cast<MsgType>(99), h); },
     [] { MsgDispatcher::UnRegisterAll(static_cast<MsgType>(99)); },
     [] { MsgDispatcher::Send(static_cast<MsgType>(99), 7); }},
    {"Name", [](const MsgHandler& h) { MsgDispatcher::Register("x", h); },
     [](const MsgHandler& h) { MsgDispatcher::UnRegister("x", h); }, [] { MsgDispatcher::UnRegisterAll("x"); },
     [] { MsgDispatcher::Send("x", 7); }},
    {"GroupAndName", [](const MsgHandler& h) { MsgDispatcher::Register(4, "x", h); },
     [](const MsgHandler& h) { MsgDispatcher::UnRegister(4, "x", h); }, [] { MsgDispatcher::UnRegisterAll(4, "x"); },
     [] { MsgDispatcher::SendTypeMsg(4, "x", 7); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the route's name in its messages.
void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

// Bound members that change their own list while it runs them.
struct SelfChanging {
  // Set before any handler runs, because the members below use it without a check.
  const Route* route = nullptr;
  std::vector<std::string> calls;
  // The handler holds a pointer to this object, which must stay alive and in place while it is
  // registered.
  MsgHandler Handler(void (SelfChanging::*method)(const Box&, const Box&, const Box&)) {
    return MsgHandler::Bind(this, method);
  }
  void RemovesItself(const Box& d1, const Box&, const Box&) {
    calls.push_back("removes " + std::to_string(std::any_cast<int>(d1)));
    // Builds an equal handler to remove the one that is running right now.
    route->remove(Handler(&SelfChanging::RemovesItself));
  }
  void AddsAnother(const Box&, const Box&, const Box&) {
    calls.push_back("adds");
    route->add(Handler(&SelfChanging::Other));
  }
  void Other(const Box&, const Box&, const Box&) { calls.push_back("other"); }
  void DropsAllAndSendsAgain(const Box&, const Box&, const Box&) {
    calls.push_back("drops");
    route->removeAll();
    // Sent after the list was dropped, so nothing runs; if the running handler were still listed,
    // this would recurse without end.
    route->send();
  }
  void Throws(const Box&, const Box&, const Box&) { throw std::runtime_error("handler failed"); }
};

class MsgDispatcherOneHandlerTest : public ::testing::TestWithParam<Route> {
 protected:
  void SetUp() override {
    MyDebuger::InitLogger();
    // The parameter belongs to the running test, so the pointer is taken again for each one.
    s.route = &GetParam();
  }
  vostre::test::CapturedLog log;
  SelfChanging s;
};

TEST_P(MsgDispatcherOneHandlerTest, AHandlerRemovingItselfOrItsListFinishesItsSendAndIsGoneAfter) {
  // Dropping the list also leaves a send nested in the handler with nothing to run.
  const std::pair<void (SelfChanging::*)(const Box&, const Box&, const Box&), const char*> cases[] = {
      {&SelfChanging::RemovesItself, "removes 7"}, {&SelfChanging::DropsAllAndSendsAgain, "drops"}};
  // Both cases share a key, which works because each handler leaves the list empty for the next.
  for (const auto& [method, call] : cases) {
    s.calls.clear();
    GetParam().add(s.Handler(method));
    GetParam().send();
    // The second send must add nothing: two sends, one recorded call.
    GetParam().send();
    EXPECT_EQ(s.calls, std::vector<std::string>{call});
  }
}

TEST_P(MsgDispatcherOneHandlerTest, AHandlerAddedDuringASendRunsFromTheNextSend) {
  GetParam().add(s.Handler(&SelfChanging::AddsAnother));
  GetParam().send();
  EXPECT_EQ(s.calls, std::vector<std::string>{"adds"});
  // The list is now AddsAnother, Other, so this send records "adds" and "other". It also files
  // another Other, which has no turn in this send.
  GetParam().send();
  EXPECT_EQ(s.calls, (std::vector<std::string>{"adds", "adds", "other"}));
}

TEST_P(MsgDispatcherOneHandlerTest, AnExceptionReachesTheSender) {
  GetParam().add(s.Handler(&SelfChanging::Throws));
  EXPECT_THROW(GetParam().send(), std::runtime_error);
}

TEST_P(MsgDispatcherOneHandlerTest, AHandlerOwningItsCallableKeepsItThroughItsSend) {
  // The list held the only copy of the lambda and its captures; the send must keep them alive.
  std::string seen;
  // The 64 characters are more than common std::string implementations hold inline, so the
  // captured text has heap storage that would be freed along with the lambda.
  GetParam().add(MsgHandler(&seen, [text = std::string(64, 'q'), &seen, route = s.route](const Box&, const Box&, const Box&) {
    // The list is dropped before the capture is read, so the assignment below works only if the
    // send itself keeps the callable alive.
    route->removeAll();
    seen = text;
  }));
  GetParam().send();
  EXPECT_EQ(seen, std::string(64, 'q'));
}

TEST_P(MsgDispatcherOneHandlerTest, ASecondHandlerEndsTheShortWayAndRemovingItRestoresIt) {
  GetParam().add(s.Handler(&SelfChanging::Other));
  GetParam().add(s.Handler(&SelfChanging::AddsAnother));
  GetParam().send();
  // The first send recorded "other", "adds" and left Other, AddsAnother, Other. Removing
  // AddsAnother and then one Other leaves a single handler, so the last send adds just one
  // "other".
  GetParam().remove(s.Handler(&SelfChanging::AddsAnother));
  GetParam().remove(s.Handler(&SelfChanging::Other));
  GetParam().send();
  EXPECT_EQ(s.calls, (std::vector<std::string>{"other", "adds", "other"}));
}

// Runs each test above once per route, with the route's name in place of an index.
INSTANTIATE_TEST_SUITE_P(EveryTable, MsgDispatcherOneHandlerTest, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MsgType, NamesFollowTheNumbers) {
  EXPECT_EQ(BrimelFrame::MsgTypeName(MsgType::None), "None");
  EXPECT_EQ(BrimelFrame::MsgTypeName(MsgType::OnHit), "OnHit");
  // These two pin neighbouring numbers, so inserting or removing a value earlier in the
  // enumeration is noticed here.
  EXPECT_EQ(static_cast<int>(MsgType::ChangeHard), 59);
  EXPECT_EQ(static_cast<int>(MsgType::OnLogoutSuccess), 60);
  EXPECT_EQ(BrimelFrame::MsgTypeName(MsgType::MemoryNotEnough), "MemoryNotEnough");
  // A number below the range must be printed as it is, not used to look up a name.
  EXPECT_EQ(BrimelFrame::MsgTypeName(static_cast<MsgType>(-1)), "-1");
}

}  // namespace
