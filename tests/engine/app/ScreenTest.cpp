/*
 * Checks the simulated screen behind Screen's static functions. Its state follows the life of an
 * engine::World: tests create a world first, change size, density or sleep timeout, and find the
 * defaults again in the next world.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/World.h"
#include "engine/app/Screen.h"
#include "support/lang/Exceptions.h"

namespace {

using engine::Rect;
using engine::Screen;

TEST(ScreenTest, AWorldStartsOnAPortraitPhoneScreen) {
  engine::World world;
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::dpi(), 440);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
  EXPECT_EQ(Screen::currentResolution().refreshRate, 60);
  EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
}

TEST(ScreenTest, ANewSizeResetsTheSafeArea) {
  engine::World world;
  // The inset is 80 at both ends: 80 + 1760 leaves 80 of the 1920 height.
  Screen::SetSafeArea(Rect(0, 80, 1080, 1760));
  EXPECT_EQ(Screen::safeArea(), Rect(0, 80, 1080, 1760));
  Screen::SetSize(1920, 1080);
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
  const engine::Resolution resolution = Screen::currentResolution();
  EXPECT_EQ(resolution.width, 1920);
  EXPECT_EQ(resolution.height, 1080);
  for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-1, -1}}) {
    EXPECT_THROW(Screen::SetSize(w, h), support::lang::ArgumentOutOfRangeError);
  }
  // A refused size leaves the earlier one in place, so the throw happens before anything is
  // stored.
  EXPECT_EQ(Screen::width(), 1920);
}

TEST(ScreenTest, EveryWorldStartsFromTheDefaults) {
  std::optional<engine::World> world(std::in_place);
  Screen::SetSize(640, 480);
  Screen::SetDpi(160);
  Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  // The old world is ended before the next one is built, so the two never overlap.
  world.reset();
  world.emplace();
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::dpi(), 440);
  EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
}

}  // namespace
