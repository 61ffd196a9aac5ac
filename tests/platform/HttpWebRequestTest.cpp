// The game-server client against the loopback game server: answers and error texts, the blocking
// refusal, the wait view hidden before the handler runs, the record pool, and equipment answers.

#include "platform/HttpWebRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/fixtures/GameServer.h"
#include "tests/fixtures/WebPump.h"

namespace Vostrelin::WebRequest {
namespace {

using vostre::test::GameServer;

// Every show, hide and handler call, in order, in one journal.
class JournalWaitView final : public WaitViewPresenter {
 public:
  // The journal is kept by reference, so the fixture's vector must outlive this presenter's last
  // call.
  explicit JournalWaitView(std::vector<std::string>& journal) : journal_(journal) {}
  void Show(const std::string& viewName) override { journal_.push_back("show " + viewName); }
  void Hide(const std::string& viewName) override { journal_.push_back("hide " + viewName); }

 private:
  std::vector<std::string>& journal_;
};

// The view and the handlers write to one vector, so a single comparison proves their relative
// order. The presenter is installed through a static setter, so it would outlast the test if
// TearDown did not remove it.
class HttpWebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override { HttpWebRequest::SetWaitViewPresenter(std::make_shared<JournalWaitView>(journal)); }
  // TearDown runs before the fixture's members are destroyed, so the presenter is detached while
  // the journal still exists.
  void TearDown() override { HttpWebRequest::SetWaitViewPresenter(nullptr); }

  // Builds a handler that writes "who true text" or "who false text". An empty text still leaves
  // the separating space, hence entries such as "bad false ". The handler captures the fixture and
  // must not run after it is gone.
  HandleRequestResult Note(const std::string& who) {
    return [this, who](bool success, const std::string& text) {
      journal.push_back(who + " " + (success ? "true " : "false ") + text);
    };
  }
  // Waits for a number of entries, not for their content, so a test has to count each line it
  // expects: an accepted blocking request gives three, namely show, hide and handler.
  bool Until(std::size_t entries) {
    return vostre::test::StepUntil(world, [&] { return journal.size() >= entries; });
  }
  engine::Ref<HttpWebRequest> Client() { return HttpWebRequest::Instance(); }

  GameServer server;
  vostre::test::TestWorld world;
  std::vector<std::string> journal;
};

TEST_F(HttpWebRequestTest, BlockingRequestPostsJsonAndAnswersAfterTheViewIsHidden) {
  server.Answer("/login", R"({"ok":true,"data":"d"})");
  // The result is false although the request is accepted, and a refused request returns false too.
  // Acceptance shows in working() and in the journal.
  EXPECT_FALSE(Client()->StartWebRequest(server.Url("/login"), R"({"uid":"u1"})", Note("handler")));
  EXPECT_TRUE(Client()->working());
  ASSERT_TRUE(Until(3));
  // Comparing the whole vector fixes the order as well as the content: the handler may run only
  // after the view is hidden.
  EXPECT_EQ(journal, (std::vector<std::string>{"show WaitWebRespon", "hide WaitWebRespon",
                                               R"(handler true {"ok":true,"data":"d"})"}));
  EXPECT_FALSE(Client()->working());
  const auto log = server.Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].method, "POST");
  EXPECT_EQ(log[0].body, R"({"uid":"u1"})");
  EXPECT_EQ(log[0].contentType, "application/json");
  // The JSON type must be the only Content-Type header; a second one sent beside it would fail
  // here.
  EXPECT_EQ(log[0].contentTypeHeaders, 1u);
  // The request body holds the user id, so no log line on any channel may quote it.
  for (const auto& text : world.log->Texts()) EXPECT_EQ(text.find("u1"), std::string::npos) << text;
}

// Each row ends in the same outcome: false, an empty text and one error line. A row waits for its
// handler before the next one starts, because the client is shared and would refuse a second
// blocking request.
TEST_F(HttpWebRequestTest, FailuresGiveFalseAndAnErrorWithoutTheQuery) {
  server.Answer("/pay", R"({"ok":false})", 500);
  struct Row {
    const char* name;
    std::string url;
  };
  const std::vector<Row> rows = {
      {"an HTTP error status with a body", server.Url("/pay?token=SECRET-TOKEN")},
      {"an unknown path", server.Url("/missing?token=SECRET-TOKEN")},
      {"a refused connection", "http://127.0.0.1:1/x?token=SECRET-TOKEN"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Until counts from the start of the journal, so old entries would satisfy the wait for three
    // at once.
    journal.clear();
    world.log->Clear();
    Client()->StartWebRequest(row.url, "{}", Note("handler"));
    ASSERT_TRUE(Until(3));
    // The 500 answer carries a body, yet the handler gets an empty text, which is why the entry
    // ends in a space.
    EXPECT_EQ(journal.back(), "handler false ");
    const auto errors = world.log->Texts(engine::LogChannel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(errors[0].rfind("WebRequestError:", 0), 0u) << errors[0];
    for (const auto& text : world.log->Texts()) EXPECT_EQ(text.find("SECRET-TOKEN"), std::string::npos) << text;
  }
}

TEST_F(HttpWebRequestTest, ASecondBlockingRequestIsRefusedWithAWarning) {
  server.Answer("/a", R"("first")");
  server.Answer("/b", R"("second")");
  EXPECT_FALSE(Client()->StartWebRequest(server.Url("/a"), "{}", Note("first")));
  EXPECT_FALSE(Client()->StartWebRequest(server.Url("/b"), "{}", Note("second")));
  EXPECT_EQ(world.log->Texts(engine::LogChannel::Warning),
            std::vector<std::string>{"HttpWebRequest: a blocking request is already running; this one is dropped"});
  ASSERT_TRUE(Until(3));
  // The extra steps give a request that was queued instead of dropped time to appear in the
  // journal or the server's log.
  world.Step(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"show WaitWebRespon", "hide WaitWebRespon", R"(first true "first")"}));
  EXPECT_EQ(server.Log().size(), 1u);
}

// The client must be free before it calls the handler. If working() were still true there, the
// nested request would be dropped with the warning that the last check rules out.
TEST_F(HttpWebRequestTest, AHandlerMayStartTheNextBlockingRequest) {
  server.Answer("/a", "1");
  server.Answer("/b", "2");
  Client()->StartWebRequest(server.Url("/a"), "{}", [this](bool success, const std::string& text) {
    // std::to_string turns the bool into "1", so this entry reads "first 1 1" where Note would
    // have written "true".
    journal.push_back("first " + std::to_string(success) + " " + text);
    EXPECT_FALSE(Client()->working());
    Client()->StartWebRequest(server.Url("/b"), "{}", Note("second"));
  });
  // Six entries are two full rounds of show, hide and handler.
  ASSERT_TRUE(Until(6));
  EXPECT_EQ(journal, (std::vector<std::string>{"show WaitWebRespon", "hide WaitWebRespon", "first 1 1",
                                               "show WaitWebRespon", "hide WaitWebRespon", "second true 2"}));
  EXPECT_TRUE(world.log->Texts(engine::LogChannel::Warning).empty());
}

TEST_F(HttpWebRequestTest, NonBlockingRequestsAnswerTheirOwnHandlersAndPoolTheirRecords) {
  server.Answer("/ok", "fine");
  server.Answer("/bad", "", 503);
  server.Answer("/slow", "slow");
  // Holding the answer keeps the blocking request running while the two others finish, which shows
  // that they are neither refused nor queued behind it.
  server.Hold("/slow");
  Client()->StartWebRequest(server.Url("/slow"), "{}", Note("blocking"));
  Client()->StartWebRequestUnblock(server.Url("/ok"), "", Note("ok"));
  Client()->StartWebRequestUnblock(server.Url("/bad"), "{}", Note("bad"));
  // The three entries are the show line and the two non-blocking answers. Those two may arrive in
  // either order, so they are searched for and not read by index.
  ASSERT_TRUE(Until(3));
  server.Release("/slow");
  ASSERT_TRUE(Until(5));
  EXPECT_EQ(journal[0], "show WaitWebRespon");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "ok true fine"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "bad false "), journal.end());
  // From here the positions are fixed again: only the released blocking request can add entries 3
  // and 4.
  EXPECT_EQ(journal[3], "hide WaitWebRespon");
  EXPECT_EQ(journal[4], "blocking true slow");
  // Three requests overlapped, but the pool holds two records: the blocking one adds none.
  EXPECT_EQ(Client()->PooledRecords(), 2u);

  // A reused record starts empty: one more request in flight at once does not grow the pool.
  Client()->StartWebRequestUnblock(server.Url("/ok"), "{}", Note("again"));
  ASSERT_TRUE(Until(6));
  EXPECT_EQ(journal.back(), "again true fine");
  EXPECT_EQ(Client()->PooledRecords(), 2u);
  const auto log = server.Log();
  // Two requests went to /ok, and find_if stops at the earlier one, which was sent with an empty
  // body; the later one sent "{}".
  const auto empty = std::find_if(log.begin(), log.end(), [](const auto& r) { return r.path == "/ok"; });
  ASSERT_NE(empty, log.end());
  EXPECT_EQ(empty->body, "");
}

// The server sends flags as numbers, so locked 2 becomes true and equipped 0 becomes false. Both
// property lists arrive as JSON text inside a string and need a second parse.
TEST(EquipmentAnswerTest, TransferEquipmentModelConvertsTheServersValues) {
  const auto answer = Answers::Json::parse(R"({"equipID":"e1","equipped":0,"locked":2,"name":"n","title":"t",
      "quality":3,"star":4,"gem1":5,"gem2":-1,"Icon":"i","type":3,
      "normalProperties":"[{\"type\":4,\"value\":1.5}]",
      "specialProperties":"[{\"type\":9,\"value\":2,\"roleId\":60001}]"})")
                          .get<HttpWebRequest::GetEquipDataResult>();
  const EquipmentModel model = answer.TransferEquipmentModel();
  EXPECT_EQ(model.ID, "e1");
  EXPECT_TRUE(model.locked);
  EXPECT_FALSE(model.equipped);
  EXPECT_EQ(model.type, EnumEquipType::finger);
  EXPECT_EQ(model.gem1, 5);
  EXPECT_EQ(model.gem2, -1);
  ASSERT_EQ(model.normalProperties.size(), 1u);
  EXPECT_EQ(model.normalProperties[0].type, EnumNormalProperty::cri);
  EXPECT_FLOAT_EQ(model.normalProperties[0].value, 1.5f);
  ASSERT_EQ(model.specialProperties.size(), 1u);
  EXPECT_EQ(model.specialProperties[0].roleId, 60001);

  // The build answer wraps the same equipment one level deeper and must convert to the same model.
  // Comparing both as JSON covers each serialised field at once.
  HttpWebRequest::BuildEquipmnetResult built;
  built.equip.equip = answer;
  EXPECT_EQ(Answers::Json(built.TransferEquipmentModel()), Answers::Json(model));
}

// The two lists fail independently: each logs its own error and stays empty, while the rest of the
// model is still filled.
TEST(EquipmentAnswerTest, MalformedPropertyTextLogsAndLeavesTheListEmpty) {
  vostre::test::CapturedLog log;
  HttpWebRequest::GetEquipDataResult answer;
  answer.equipID = "e2";
  answer.normalProperties = "[{\"type\":";
  // The brackets balance, so this is well-formed JSON, 100 arrays deep, that still is no list of
  // properties. The other text is simply cut off.
  answer.specialProperties = std::string(100, '[') + std::string(100, ']');
  const EquipmentModel model = answer.TransferEquipmentModel();
  EXPECT_EQ(model.ID, "e2");
  EXPECT_TRUE(model.normalProperties.empty());
  EXPECT_TRUE(model.specialProperties.empty());
  const auto errors = log->Texts(engine::LogChannel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("TransferEquipmentModel: normalProperties is not a list of properties: ", 0), 0u);
  EXPECT_EQ(errors[1].rfind("TransferEquipmentModel: specialProperties is not a list of properties: ", 0), 0u);
}

}  // namespace
}  // namespace Vostrelin::WebRequest
