/*
 * Drives the static logger and reads back what arrived in a captured engine log. InitLogger picks
 * a level, the engine platform can override that choice, and the log calls then add a prefix and
 * write to the info, warning or error channel. Level and platform are state shared by the calls,
 * so a test sets the platform before InitLogger and calls InitLogger before it expects prefixed
 * text. LogTime stands apart: it pairs calls by label and writes at NoLog too.
 */
#include "framework/MyDebuger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::LogChannel;
using engine::RuntimePlatform;
using Texts = std::vector<std::string>;

class MyDebugerTest : public ::testing::Test {
 protected:
  vostre::test::CapturedLog log;
};

TEST_F(MyDebugerTest, NothingIsWrittenBeforeTheFirstInit) {
  MyDebuger::LogError("x");
  MyDebuger::LogWarning("x");
  MyDebuger::Log("x");
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(MyDebugerTest, LevelsGateTheThreeChannelsOnAndroid) {
  // The platform comes first because InitLogger depends on it: off Android the requested level
  // turns into All and the gating below could not show.
  engine::Application::SetPlatform(RuntimePlatform::Android);
  struct Case {
    LogLevel level;
    bool info, warning, error;
  };
  const Case cases[] = {
      {LogLevel::NoLog, false, false, false},
      {LogLevel::Error, false, false, true},
      {LogLevel::Waring, false, true, true},
      {LogLevel::All, true, true, true},
  };
  for (const auto& c : cases) {
    // The four cases share one captured log, so lines from the previous level must go before the
    // exact comparison.
    log->Clear();
    MyDebuger::InitLogger(c.level);
    MyDebuger::Log("i");
    MyDebuger::LogFormat("{0}", "f");
    MyDebuger::LogWarning("w");
    MyDebuger::LogWarningFormat("{0}", "wf");
    MyDebuger::LogError("e");
    MyDebuger::LogErrorFormat("{0}", "ef");
    EXPECT_EQ(log->Texts(LogChannel::Info), (c.info ? Texts{"[MyLog]i", "[MyLog]f"} : Texts{}))
        << static_cast<int>(c.level);
    EXPECT_EQ(log->Texts(LogChannel::Warning), (c.warning ? Texts{"[MyLog]w", "[MyLog]wf"} : Texts{}));
    EXPECT_EQ(log->Texts(LogChannel::Error), (c.error ? Texts{"[MyLog]e", "[MyLog]ef"} : Texts{}));
  }
}

TEST_F(MyDebugerTest, OffAndroidEveryLevelBecomesAll) {
  engine::Application::SetPlatform(RuntimePlatform::LinuxEditor);
  MyDebuger::InitLogger(LogLevel::NoLog);
  EXPECT_EQ(MyDebuger::Level(), LogLevel::All);
  engine::Application::SetPlatform(RuntimePlatform::Android);
  MyDebuger::InitLogger(LogLevel::Error);
  EXPECT_EQ(MyDebuger::Level(), LogLevel::Error);
  MyDebuger::InitLogger();
  EXPECT_EQ(MyDebuger::Level(), LogLevel::All);
}

TEST_F(MyDebugerTest, MessagesBecomeTextAfterThePrefix) {
  MyDebuger::InitLogger();
  MyDebuger::LogFormat("{0}-{1}", 1, "a");
  MyDebuger::Log(true);
  MyDebuger::Log(nullptr);
  MyDebuger::Log(0.1f);
  // A null script object still adds the word script with an empty value, whereas a null context
  // adds nothing.
  MyDebuger::LogWarning("m", support::lang::Box{});  // a null script object
  MyDebuger::LogWarning("m", nullptr);              // a null context
  MyDebuger::LogWarning("m", 5);
  MyDebuger::LogTodo("t");
  EXPECT_EQ(log->Texts(), (Texts{"[MyLog]1-a", "[MyLog]True", "[MyLog]", "[MyLog]0.1", "[MyLog]m script ", "[MyLog]m",
                                 "[MyLog]m script 5", "[MyLog]==============Todo t"}));
  // The fourth warning is the LogTodo line; the other three are the calls with m.
  EXPECT_EQ(log->Texts(LogChannel::Warning).size(), 4u);
}

TEST_F(MyDebugerTest, ABadFormatIsWrittenUnformatted) {
  MyDebuger::InitLogger();
  // An unclosed brace or a name in place of an index leaves the format string as the text, so a
  // bad format neither throws nor loses the line.
  MyDebuger::LogFormat("{1} of {0", 1);
  MyDebuger::LogErrorFormat("{x}", "text");
  EXPECT_EQ(log->Texts(), (Texts{"[MyLog]{1} of {0", "[MyLog]{x}"}));
}

TEST_F(MyDebugerTest, TheContextObjectReachesTheEngineLog) {
  struct Thing : engine::Object {
    Thing() : engine::Object("thing") {}
  } thing;
  MyDebuger::InitLogger();
  MyDebuger::Log("a", &thing);
  MyDebuger::LogWarning("b", &thing);
  MyDebuger::LogErrorFormat(&thing, "c{0}", 1);
  for (const auto& entry : log->Entries()) EXPECT_EQ(entry.contextId, thing.GetInstanceID());
  EXPECT_EQ(log->Texts(), (Texts{"[MyLog]a", "[MyLog]b", "[MyLog]c1"}));
}

TEST(MyDebugerTime, PairsOfCallsWriteTheRealTimeBetweenThemEvenAtNoLog) {
  vostre::test::TestWorld t;
  auto at = [&](double seconds) { t.world.clock().SetRealtimeSinceStartup(seconds); };
  at(1.0);
  MyDebuger::LogTime("a");
  at(2.0);
  MyDebuger::LogTime("b");
  at(3.5);
  MyDebuger::LogTime("a");
  at(4.0);
  // The second call for a label closes its pair and forgets the start, so 4.0 - 3.5 is not
  // written. The b pair overlaps both a calls and runs from 2.0 to 4.25, giving 2.25.
  MyDebuger::LogTime("a");  // starts a new measurement
  at(4.25);
  MyDebuger::LogTime("b");
  EXPECT_EQ(MyDebuger::Level(), LogLevel::NoLog);
  EXPECT_EQ(t.log->Texts(LogChannel::Info), (Texts{"[LogTime] a take time 2.5", "[LogTime] b take time 2.25"}));
}

}  // namespace
