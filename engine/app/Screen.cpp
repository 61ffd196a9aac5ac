/*
 * Serves the screen's facts from one record per world, fetched through PerWorld at each call. The
 * setters store what they are given, except SetSize, which checks its input and also rewrites the
 * safe area.
 */
#include "engine/app/Screen.h"

#include "engine/core/PerWorld.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

struct ScreenFacts {
  int32_t width = Screen::kDefaultWidth;
  int32_t height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
  Rect safeArea{0, 0, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
  int32_t refreshRate = Screen::kDefaultRefreshRate;
  int32_t sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenFacts& Facts() { return PerWorld<ScreenFacts>::Get(); }

}  // namespace

int32_t Screen::width() { return Facts().width; }
int32_t Screen::height() { return Facts().height; }
float Screen::dpi() { return Facts().dpi; }
Rect Screen::safeArea() { return Facts().safeArea; }

Resolution Screen::currentResolution() {
  const ScreenFacts& facts = Facts();
  // Assembled from the current fields at each call, so a copy held by a caller does not follow
  // later changes.
  return {facts.width, facts.height, facts.refreshRate};
}

int32_t Screen::sleepTimeout() { return Facts().sleepTimeout; }
void Screen::SetSleepTimeout(int32_t timeout) { Facts().sleepTimeout = timeout; }

void Screen::SetSize(int32_t width, int32_t height) {
  // Checked before anything is written, so a refused size such as 0 x 1920 leaves the old size and
  // safe area intact.
  if (width < 1 || height < 1) throw support::lang::ArgumentOutOfRangeError("a screen is at least 1 x 1 pixels");
  ScreenFacts& facts = Facts();
  facts.width = width;
  facts.height = height;
  // After SetSize(1920, 1080) the safe area is (0, 0, 1920, 1080), whatever was set before.
  facts.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetDpi(float dpi) { Facts().dpi = dpi; }
void Screen::SetSafeArea(Rect area) { Facts().safeArea = area; }
void Screen::SetRefreshRate(int32_t hertz) { Facts().refreshRate = hertz; }

}  // namespace engine
