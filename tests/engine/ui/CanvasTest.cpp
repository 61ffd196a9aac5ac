/*
 * Checks how a canvas gets its scale and its rect from the screen, and how nested canvases and
 * canvas groups combine. The scaler's arithmetic is tested on loose scalers with no scene, through
 * a table of cases. The other tests build objects in a fresh world and either force a canvas
 * update or step a frame before they read sizes, since a changed screen reaches the rects through
 * such an update.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Canvas;
using engine::CanvasScaler;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

struct ScalerCase {
  const char* name;
  Mode mode;
  Match match;
  float matchWidthOrHeight;
  Vector2 screen;
  float expected;
};

TEST(CanvasScalerTest, ScaleFactorFollowsTheModeAndTheScreen) {
  const Vector2 reference{1080, 1920};
  // Against the 1080 x 1920 reference, a 2160 x 1920 screen has a width ratio of 2 and a height
  // ratio of 1. Match 0 takes the first and match 1 the second, while 0.5 averages their
  // logarithms: 2 to the power 0.5 is 1.414. A match of 3 counts as 1, so 960 / 1920 gives 0.5.
  // For 1080 x 2400 the ratios are 1 and 1.25.
  const ScalerCase cases[] = {
      {"constant pixel size", Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, {2160, 3840}, 1},
      {"match width", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {2160, 1920}, 2},
      {"match height", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {2160, 1920}, 1},
      {"halfway in log space", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, {2160, 1920}, 1.4142135f},
      {"match beyond 1 clamps", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 3, {2160, 960}, 0.5f},
      {"expand takes the smaller ratio", Mode::ScaleWithScreenSize, Match::Expand, 0, {1080, 2400}, 1},
      {"shrink takes the larger ratio", Mode::ScaleWithScreenSize, Match::Shrink, 0, {1080, 2400}, 1.25f},
      {"physical size in points", Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0, {1080, 1920}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CanvasScaler scaler;
    scaler.uiScaleMode = c.mode;
    scaler.screenMatchMode = c.match;
    scaler.matchWidthOrHeight = c.matchWidthOrHeight;
    scaler.referenceResolution = reference;
    // The 144 is the screen's dots per inch and matters to the physical size case: 144 dots over
    // 72 points an inch give 2.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(c.screen, 144), c.expected);
  }
  // The mode is left at its default here, and the scaler hands back its own factor whatever the
  // screen.
  CanvasScaler constant;
  constant.scaleFactor = 3;
  EXPECT_FLOAT_EQ(constant.ComputeScaleFactor({100, 100}, 96), 3);
}

class CanvasFixture : public ::testing::Test {
 protected:
  Ref<Canvas> MakeCanvas(const char* name = "Canvas") {
    Ref<SceneObject> object = SceneObject::CreateUI(name);
    return object->AddComponent<Canvas>();
  }

  vostre::test::TestWorld test_;
};

TEST_F(CanvasFixture, RootCanvasRectIsTheScreenOverTheScaleFactor) {
  engine::Screen::SetSize(1080, 2340);
  Ref<Canvas> canvas = MakeCanvas();
  Ref<CanvasScaler> scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = Mode::ScaleWithScreenSize;
  scaler->referenceResolution = {540, 960};
  // Applies the scaler at once, so the sizes below can be read without stepping a frame.
  Canvas::ForceUpdateCanvases();

  // The width ratio is 1080 / 540 = 2 and the height ratio 2340 / 960 = 2.4375, so a result of 2
  // also shows that the default match follows the width. The canvas height is then 2340 / 2 = 1170
  // units.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  auto rect = canvas->transform().Cast<RectTransform>();
  EXPECT_FLOAT_EQ(rect->rect().width, 540);
  EXPECT_FLOAT_EQ(rect->rect().height, 1170);
  const auto corners = rect->GetWorldCorners();
  // World corners of an overlay canvas are screen pixels, with the origin at the bottom left. The
  // canvas's scale turns its 540 x 1170 units back into 1080 x 2340.
  EXPECT_EQ(corners[0], Vector3(0, 0, 0));
  EXPECT_EQ(corners[2], Vector3(1080, 2340, 0));

  // A full-screen child follows a new screen size at the next frame.
  Ref<SceneObject> panel = SceneObject::CreateUI("Panel");
  panel->transform()->SetParent(rect, false);
  auto panelRect = panel->transform().Cast<RectTransform>();
  // With the anchors on the parent's corners and no size delta, the panel takes its parent's size
  // exactly.
  panelRect->SetAnchorMin({0, 0});
  panelRect->SetAnchorMax({1, 1});
  panelRect->SetSizeDelta({0, 0});
  engine::Screen::SetSize(1080, 1920);
  test_.Step();
  // The factor is still 1080 / 540 = 2, so the new height is 1920 / 2 = 960 units.
  EXPECT_FLOAT_EQ(panelRect->rect().height, 960);
  EXPECT_EQ(panelRect->GetWorldCorners()[2], Vector3(1080, 1920, 0));
}

TEST_F(CanvasFixture, NestedCanvasesAnswerForTheirRoot) {
  Ref<Canvas> root = MakeCanvas("Root");
  root->renderMode = engine::RenderMode::ScreenSpaceCamera;
  Ref<Canvas> nested = MakeCanvas("Nested");
  nested->transform()->SetParent(root->transform(), false);
  EXPECT_TRUE(root->isRootCanvas());
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), root);
  // A camera canvas without its camera takes screen points as an overlay one does.
  EXPECT_FALSE(nested->eventCamera());
  EXPECT_EQ(root->additionalShaderChannels, engine::kShaderChannelsNone);
  root->additionalShaderChannels = engine::kShaderChannelTexCoord1 | engine::kShaderChannelTexCoord2;
  // The two channels are separate bits of one mask, and together they make 3.
  EXPECT_EQ(root->additionalShaderChannels, 3);
}

TEST_F(CanvasFixture, CanvasGroupsAreGotOrAddedAndCombineDownTheTree) {
  Ref<SceneObject> outer = SceneObject::CreateUI("Outer");
  Ref<SceneObject> inner = SceneObject::CreateUI("Inner");
  inner->transform()->SetParent(outer->transform(), false);
  Ref<engine::CanvasGroup> outerGroup = outer->GetOrAddComponent<engine::CanvasGroup>();
  EXPECT_EQ(outer->GetOrAddComponent<engine::CanvasGroup>(), outerGroup);
  // The two components are the transform and the one group; the second call found that group and
  // added nothing.
  EXPECT_EQ(outer->componentCount(), 2);
  outerGroup->alpha = 0.5f;
  Ref<engine::CanvasGroup> innerGroup = inner->GetOrAddComponent<engine::CanvasGroup>();
  innerGroup->alpha = 0.5f;
  // Alphas multiply on the way up the tree: 0.5 x 0.5 = 0.25.
  EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaAt(*inner->transform()), 0.25f);
  outerGroup->interactable = false;
  EXPECT_FALSE(engine::CanvasGroup::InteractableAt(*inner->transform()));
  // Cuts the inner object off from the outer group, so its own 0.5 stands alone and the outer
  // group's interactable flag no longer reaches it.
  innerGroup->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaAt(*inner->transform()), 0.5f);
  EXPECT_TRUE(engine::CanvasGroup::InteractableAt(*inner->transform()));
}

}  // namespace
