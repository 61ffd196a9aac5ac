/*
 * Checks that an owner object can register handlers with the static message dispatcher and later
 * undo exactly its own registrations, one by one, all together or by being destroyed. Messages
 * live in separate tables, keyed by text, by group number with a name, and by enum value. The
 * tests register counters through an owner, undo some of them, send to the tables and compare the
 * calls. Dispatcher and record pool are shared by the whole process, so an owner that left
 * something behind would disturb later tests.
 */
#include "framework/BaseInternalMsg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

using BrimelFrame::BaseInternalMsg;
using BrimelFrame::MsgDispatcher;
using BrimelFrame::MsgHandler;
using BrimelFrame::MsgType;
using support::lang::Box;
using Record = BaseInternalMsg::MsgRecord;

// The handler is bound to this object's address, so a counter must not move or end while it is
// registered. Handlers from separate calls of h() count as the same one, which the duplicate test
// and the unregistering by handler depend on.
struct Counter {
  int calls = 0;
  void On(const Box&, const Box&, const Box&) { ++calls; }
  MsgHandler h() { return MsgHandler::Bind(this, &Counter::On); }
};

class BaseInternalMsgTest : public ::testing::Test {
 protected:
  void SetUp() override { MyDebuger::InitLogger(); }

  // One send in each table that the tests below use.
  void SendAll() {
    // Group 3 is sent to under two names, so that undoing one name can be told apart from undoing
    // the whole group.
    MsgDispatcher::Send("x");
    MsgDispatcher::SendTypeMsg(3, "x");
    MsgDispatcher::SendTypeMsg(3, "y");
    MsgDispatcher::Send(MsgType::OnHit);
  }

  vostre::test::CapturedLog log;
  Counter text, group, other, enumerated;
};

TEST_F(BaseInternalMsgTest, ADuplicateRegistrationIsRefusedSilently) {
  BaseInternalMsg owner;
  owner.RegisterMsg("x", text.h());
  owner.RegisterMsg("x", text.h());
  owner.RegisterMsg(MsgType::OnHit, text.h());
  owner.RegisterMsg(MsgType::OnHit, text.h());
  owner.RegisterMsg(3, "x", text.h());
  owner.RegisterMsg(3, "x", text.h());
  // Six registrations leave three records, one per table, because a repeat within the same table
  // is dropped. Each of the three then runs once; the fourth send, to group 3 under "y", has no
  // handler.
  EXPECT_EQ(owner.mMsgRecorder().size(), 3u);
  SendAll();
  EXPECT_EQ(text.calls, 3);
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(BaseInternalMsgTest, EachFormUndoesOnlyItsOwnKind) {
  struct Case {
    const char* name;
    // The lambdas capture nothing and so convert to plain function pointers. The counter passed in
    // is the one registered under text, for the forms that name a handler.
    void (*undo)(BaseInternalMsg&, Counter&);
    int text, group, other, enumerated;  // calls per counter after one round of sends
  };
  // In the row "group, name, handler" the handler given is the text one, while group 3 holds
  // another under "x", so nothing matches and all four still run. The cast in the null row selects
  // the overload that takes a C string.
  const Case cases[] = {
      {"text name", [](BaseInternalMsg& o, Counter&) { o.UnRegisterMsg("x"); }, 0, 1, 1, 1},
      {"text name and handler", [](BaseInternalMsg& o, Counter& t) { o.UnRegisterMsg("x", t.h()); }, 0, 1, 1, 1},
      {"null text", [](BaseInternalMsg& o, Counter&) { o.UnRegisterMsg(static_cast<const char*>(nullptr)); }, 1, 1, 1, 1},
      {"empty text", [](BaseInternalMsg& o, Counter&) { o.UnRegisterMsg(""); }, 1, 1, 1, 1},
      {"group", [](BaseInternalMsg& o, Counter&) { o.UnRegisterMsg(3); }, 1, 0, 0, 1},
      {"group and name", [](BaseInternalMsg& o, Counter&) { o.UnRegisterMsg(3, "y"); }, 1, 1, 0, 1},
      {"group, name, handler", [](BaseInternalMsg& o, Counter& t) { o.UnRegisterMsg(3, "x", t.h()); }, 1, 1, 1, 1},
      {"enum", [](BaseInternalMsg& o, Counter&) { o.UnRegisterMsg(MsgType::OnHit); }, 1, 1, 1, 0},
      {"never registered", [](BaseInternalMsg& o, Counter&) { o.UnRegisterMsg("nobody"); }, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigning new values sets the counts to zero but keeps the counters at the same addresses.
    text = group = other = enumerated = Counter();
    {
      BaseInternalMsg owner;
      owner.RegisterMsg("x", text.h());
      owner.RegisterMsg(3, "x", group.h());
      owner.RegisterMsg(3, "y", other.h());
      owner.RegisterMsg(MsgType::OnHit, enumerated.h());
      c.undo(owner, text);
      SendAll();
      EXPECT_EQ(text.calls, c.text);
      EXPECT_EQ(group.calls, c.group);
      EXPECT_EQ(other.calls, c.other);
      EXPECT_EQ(enumerated.calls, c.enumerated);
    }
    SendAll();  // the owner is gone: nothing of it runs any more
    // The sum must not have grown in the second round. For the "group" row it is 1 + 0 + 0 + 1 = 2
    // both before and after the owner ends.
    EXPECT_EQ(text.calls + group.calls + other.calls + enumerated.calls, c.text + c.group + c.other + c.enumerated);
  }
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(BaseInternalMsgTest, TheSameHandlerUnderTextAndGroupStaysApart) {
  BaseInternalMsg owner;
  owner.RegisterMsg("x", text.h());
  owner.RegisterMsg(3, "x", text.h());
  owner.UnRegisterMsg("x");
  SendAll();
  EXPECT_EQ(text.calls, 1);  // the group registration still delivers
  ASSERT_EQ(owner.mMsgRecorder().size(), 1u);
  // The record that is left has group 3, so it was the text registration that went, although both
  // share name and handler.
  EXPECT_EQ(owner.mMsgRecorder()[0]->mMsgType, 3);
}

TEST_F(BaseInternalMsgTest, UnRegisterAllEmptiesTheOwnerAndResetsThePooledRecords) {
  const size_t pooledBefore = Record::Pool().size();
  BaseInternalMsg owner;
  owner.RegisterMsg("x", text.h());
  owner.RegisterMsg(3, "x", group.h());
  owner.RegisterMsg(MsgType::OnHit, enumerated.h());
  owner.UnRegisterAll();
  SendAll();
  EXPECT_EQ(text.calls + group.calls + enumerated.calls, 0);
  EXPECT_TRUE(owner.mMsgRecorder().empty());
  ASSERT_EQ(Record::Pool().size(), pooledBefore + 3);
  // A record given back must hold no handler or name, or the pool would keep the former
  // registration's data and pass it on to the next user.
  for (const auto& record : Record::Pool()) {
    EXPECT_EQ(record->mMsgType, -1);
    EXPECT_EQ(record->Msgtype, MsgType::None);
    EXPECT_FALSE(record->MsgName.has_value());
    EXPECT_FALSE(record->OnMsgReceived);
  }

  // Reused records carry nothing of their former registration.
  owner.RegisterMsg(MsgType::OnRevive, text.h());
  // Starting from an empty pool, three records come back from UnRegisterAll and this registration
  // takes one of them, which leaves two.
  EXPECT_EQ(Record::Pool().size(), pooledBefore + 2);
  const Record& reused = *owner.mMsgRecorder()[0];
  // Registering by enum value does not set the group, so the field still has its reset value.
  EXPECT_EQ(reused.mMsgType, -1);
  EXPECT_FALSE(reused.MsgName.has_value());
}

TEST_F(BaseInternalMsgTest, TwoOwnersEachUndoTheirOwnOccurrence) {
  BaseInternalMsg first;
  auto second = std::make_unique<BaseInternalMsg>();
  first.RegisterMsg("x", text.h());
  second->RegisterMsg("x", text.h());
  MsgDispatcher::Send("x");
  // Duplicates are refused per owner, not by the dispatcher, so the same handler is in the table
  // twice and one send runs it twice. When the second owner ends, one occurrence goes and the next
  // send adds a single call: 2 + 1 = 3.
  EXPECT_EQ(text.calls, 2);
  second.reset();
  MsgDispatcher::Send("x");
  EXPECT_EQ(text.calls, 3);
}

TEST_F(BaseInternalMsgTest, GroupMinusOneIsStillUndoneFromTheGroupTable) {
  {
    BaseInternalMsg owner;
    // The group number -1 is also what a reset record holds in mMsgType. The field alone therefore
    // cannot tell this registration from one without a group, and the record must still be undone
    // from the group table.
    owner.RegisterMsg(-1, "x", group.h());
  }
  MsgDispatcher::SendTypeMsg(-1, "x");
  EXPECT_EQ(group.calls, 0);
}

TEST_F(BaseInternalMsgTest, AnEmptyNameIsRefusedByTheBusButKeptByTheOwner) {
  BaseInternalMsg owner;
  owner.RegisterMsg("", text.h());
  // The dispatcher refuses the name with one logged error, but the owner has a record all the
  // same. Undoing that record must cope with a registration the dispatcher does not have.
  EXPECT_EQ(log->Texts(engine::LogChannel::Error).size(), 1u);
  EXPECT_EQ(owner.mMsgRecorder().size(), 1u);
  owner.UnRegisterAll();
  EXPECT_TRUE(owner.mMsgRecorder().empty());
}

TEST_F(BaseInternalMsgTest, SendFormsReachTheirTables) {
  std::vector<std::string> seen;
  // Builds a handler that notes its tag and the first argument, so "g2" means the group handler
  // received 2. The argument must hold an int, since any_cast throws for other types. The list is
  // captured by reference and declared before the owner, so it outlives the registrations.
  auto record = [&seen](const char* tag) {
    return MsgHandler([&seen, tag](const Box& d1, const Box&, const Box&) {
      seen.push_back(std::string(tag) + std::to_string(std::any_cast<int>(d1)));
    });
  };
  BaseInternalMsg owner;
  owner.RegisterMsg("x", record("t"));
  owner.RegisterMsg(5, "x", record("g"));
  owner.RegisterMsg(MsgType::OnHit, record("e"));
  owner.SendMsg("x", 1);
  owner.SendMsg(5, "x", 2);
  owner.SendMsg(MsgType::OnHit, 3);
  // A std::string name reaches the same text table as the literal in the first send.
  owner.SendMsg(std::string("x"), 4);
  EXPECT_EQ(seen, (std::vector<std::string>{"t1", "g2", "e3", "t4"}));
}

}  // namespace
