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

}  // namespace
