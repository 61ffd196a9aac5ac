// Safe-area fitting and background scaling against the screen facts of the running world.

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/TestWorld.h"
#include "ui/components/SafeArea.h"
#include "ui/components/ScaleBGImg.h"

namespace {

using engine::Rect;
using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;

// Screen size and safe area are set first, then a fitting component is added to a UI element, and
// its anchors, offset or scale are compared with values worked out by hand. The order matters,
// since the components read the screen when they are created or in the first frame after that. The
// parameter tables hold one screen per row. The logger is set up in the constructor so that the
// component's error text reaches the world's log.
class ScreenFit : public ::testing::Test {
 protected:
  ScreenFit() { MyDebuger::InitLogger(); }

  Ref<RectTransform> Element(const char* name) {
    return SceneObject::CreateUI(name)->transform().Cast<RectTransform>();
  }

  vostre::test::TestWorld t;
};

// One screen and the rect expected on it. The anchors are fractions of the screen, and topOffset
// is the y of offsetMax in UI units, negative when the top edge is lowered.
struct SafeAreaCase {
  const char* name;
  int32_t width;
  int32_t height;
  Rect safe;  // empty: the whole screen
  Vector2 anchorMin;
  Vector2 anchorMax;
  float topOffset;
};

class SafeAreas : public ScreenFit, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeAreas, AnchorTheRectAndLowerATallScreensTop) {
  const SafeAreaCase& c = GetParam();
  Screen::SetSize(c.width, c.height);
  // An empty rect leaves the safe area as SetSize made it, so this call must come after the size
  // is set.
  if (c.safe.width > 0) Screen::SetSafeArea(c.safe);
  Ref<RectTransform> rect = Element("Fitted");
  // With no size of its own the rect fills its anchors exactly, so whatever offsetMax shows was
  // put there by the component.
  rect->SetSizeDelta(Vector2(0, 0));
  rect->sceneObject()->AddComponent<SafeArea>();
  t.Step();
  EXPECT_EQ(rect->anchorMin(), c.anchorMin);
  EXPECT_EQ(rect->anchorMax(), c.anchorMax);
  EXPECT_NEAR(rect->offsetMax().y, c.topOffset, 1e-4f);
  EXPECT_EQ(rect->offsetMax().x, 0);
}

// The top is lowered when the height is at least twice the width and there is no cut-out: 2000 /
// 1000 - 1 = 1 gives -63, while 1920 / 1080 = 1.78 gives 0. With a cut-out the anchors do the work
// instead: the safe area runs from 60 to 60 + 2180 = 2240 of 2340, and the offset stays 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreas,
    ::testing::Values(
        // (2340 / 1080 - 1) * -63 = -73.5; integer division would give -63.
        SafeAreaCase{"TallWithoutCutOut", 1080, 2340, {}, {0, 0}, {1, 1}, -73.5f},
        SafeAreaCase{"ExactlyTwice", 1000, 2000, {}, {0, 0}, {1, 1}, -63},
        SafeAreaCase{"Phone16By9", 1080, 1920, {}, {0, 0}, {1, 1}, 0},
        SafeAreaCase{"TallWithCutOut", 1080, 2340, Rect(0, 60, 1080, 2180), {0, 60.0f / 2340},
                     {1, 2240.0f / 2340}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// No frame is stepped, so the anchors must be set while the component is being added. The safe
// area ends at 100 + 800 = 900 of 1000 and at 200 + 1600 = 1800 of 2000, which is 0.9 both ways.
TEST_F(ScreenFit, AreaRawAnchorsWhenCreated) {
  Screen::SetSize(1000, 2000);
  Screen::SetSafeArea(Rect(100, 200, 800, 1600));
  Ref<RectTransform> rect = Element("Raw");
  rect->sceneObject()->AddComponent<AreaRaw>();
  EXPECT_EQ(rect->anchorMin(), Vector2(0.1f, 0.1f));
  EXPECT_EQ(rect->anchorMax(), Vector2(0.9f, 0.9f));
}

struct BackgroundCase {
  const char* name;
  int32_t width;
  int32_t height;
  Vector2 canvas;
  float scale;
};

class Backgrounds : public ScreenFit, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(Backgrounds, ScaleByTheCanvasSideTheScreenRatioPicks) {
  const BackgroundCase& c = GetParam();
  Screen::SetSize(c.width, c.height);
  // The component finds this element by the name "Canvas", so it has to exist before the step.
  Element("Canvas")->SetSizeDelta(c.canvas);
  Ref<RectTransform> background = Element("Background");
  background->sceneObject()->AddComponent<ScaleBGImg>();
  t.Step();
  EXPECT_EQ(background->localScale(), Vector3(c.scale, c.scale, 1));
}

// The design size is 1080 x 1920, a ratio of 1.78. A taller screen scales by height: 2400 / 1080 =
// 2.22, so 2400 / 1920 = 1.25. A wider one scales by width: 2048 / 1536 = 1.33, so 1536 / 1080 =
// 1.42. Either way the image covers the whole canvas.
INSTANTIATE_TEST_SUITE_P(
    Screens, Backgrounds,
    ::testing::Values(BackgroundCase{"Tall", 1080, 2400, {1080, 2400}, 2400.0f / 1920},
                      BackgroundCase{"Tablet", 1536, 2048, {1536, 2048}, 1536.0f / 1080},
                      // 2000 / 1080 is 1.85 in floating division (1 in integer division).
                      BackgroundCase{"SlightlyTall", 1080, 2000, {1080, 2000}, 2000.0f / 1920},
                      BackgroundCase{"Exactly16By9", 1080, 1920, {1080, 1920}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenFit, ABackgroundWithoutCanvasKeepsItsScaleAndSaysWhy) {
  Ref<RectTransform> background = Element("Background");
  background->sceneObject()->AddComponent<ScaleBGImg>();
  t.Step();
  EXPECT_EQ(background->localScale(), Vector3(1, 1, 1));
  EXPECT_TRUE(t.log->Contains(engine::LogChannel::Error,
                              "[MyLog]ScaleBGImg: no active \"Canvas\" with a UI rect; 'Background' keeps its scale"));
}

}  // namespace
