#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Scheduler, NextFrameNeverRunsInTheFrameItWasParked) {
  engine::Scheduler s;
  std::vector<std::string> ran;
  s.Advance(1, 0, 0);
  s.NextFrame([&] {
    ran.push_back("a");
    s.NextFrame([&] { ran.push_back("b"); });
  });
  s.RunFramePhase();
  EXPECT_TRUE(ran.empty());
  s.Advance(2, 0, 0);
  s.RunFramePhase();
  EXPECT_EQ(ran, std::vector<std::string>{"a"});
  s.Advance(3, 0, 0);
  s.RunFramePhase();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(s.HasPending());
}

TEST(Scheduler, TimedWaitsFollowTheirOwnClock) {
  engine::Scheduler s;
  int game = 0, real = 0;
  s.WaitGameSeconds(0.5f, [&] { ++game; });
  s.WaitRealSeconds(0.5f, [&] { ++real; });
  s.Advance(1, 0.25f, 0.5f);  // game time runs at half speed
  s.RunFramePhase();
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  s.Advance(2, 0.5f, 1.0f);
  s.RunFramePhase();
  EXPECT_EQ(game, 1);
}

TEST(Scheduler, EndOfFrameRunsInTheSameFrameAndExceptionsAreContained) {
  engine::Scheduler s;
  int ran = 0;
  s.Advance(1, 0, 0);
  s.EndOfFrame([&] { throw std::runtime_error("boom"); });
  s.EndOfFrame([&] {
    ++ran;
    s.EndOfFrame([&] { ++ran; });  // parked during the phase: next frame
  });
  s.RunEndOfFrame();
  EXPECT_EQ(ran, 1);
  s.Advance(2, 0, 0);
  s.RunEndOfFrame();
  EXPECT_EQ(ran, 2);
}

// A parked resumption runs only once signalled, as a wake in the next routine phase; while a wake
// is due the frame has work waiting.
TEST(Scheduler, AParkedResumptionWaitsForItsSignalAndRunsAsAWake) {
  engine::Scheduler s;
  std::vector<std::string> ran;
  s.Advance(1, 0, 0);
  const engine::Scheduler::Ticket first = s.Park([&] { ran.push_back("first"); });
  const engine::Scheduler::Ticket second = s.Park([&] { ran.push_back("second"); });
  EXPECT_NE(first, second);
  EXPECT_TRUE(s.HasPending());
  s.Advance(2, 0, 0);
  s.RunFramePhase();
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(s.Signal(second));
  EXPECT_FALSE(s.Signal(second));  // signalled already
  EXPECT_FALSE(s.IsParked(second));
  EXPECT_TRUE(s.IsParked(first));
  EXPECT_TRUE(s.WakesDue());
  s.RunFramePhase();  // the frame it was signalled in
  EXPECT_TRUE(ran.empty());
  s.Advance(3, 0, 0);
  s.RunFramePhase();
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
  EXPECT_FALSE(s.WakesDue());

  // Tickets are never reused, so another scheduler knows none of these.
  engine::Scheduler other;
  EXPECT_FALSE(other.Signal(first));
  EXPECT_GT(other.Park([] {}), first);
}

}  // namespace
