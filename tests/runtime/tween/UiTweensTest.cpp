// UI shortcuts driven by the world's tween phase: start values read at start-up, kill by the
// component, destroyed targets.

#include "runtime/tween/UiTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TweenManager.h"
#include "runtime/tween/Tweens.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::CanvasGroup;
using engine::Color;
using engine::Image;
using engine::LogChannel;
using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Text;
using engine::Vector2;
using runtime::tween::Ease;
using runtime::tween::TweenManager;
namespace tween = runtime::tween;

// One UI element with every tweened component.
struct Element {
  Ref<SceneObject> object = SceneObject::CreateUI("Element");
  // The cast works because a UI object's transform is a RectTransform. This refers to that same
  // transform, not to an extra component.
  Ref<RectTransform> rect = object->transform().Cast<RectTransform>();
  Ref<Image> image = object->AddComponent<Image>();
  Ref<CanvasGroup> group = object->AddComponent<CanvasGroup>();
  // The label is a separate object, so its text does not depend on the lifetime of `object`.
  Ref<Text> text = SceneObject::CreateUI("Label")->AddComponent<Text>();
};

// A shortcut seen through one float it moves: how to set that float, how to read it, and the
// tween towards `end` over one second.
struct ShortcutCase {
  // Serves as the test's name suffix, so it must be unique and alphanumeric. Its prefix also
  // decides which component the destruction test removes, so a new row needs a name that fits
  // those branches.
  const char* name;
  std::function<void(Element&, float)> set;
  std::function<float(const Element&)> read;
  // Returns the base tween type, so that shortcuts over floats, vectors and colours fit in one
  // table.
  std::function<std::shared_ptr<tween::Tween>(Element&, float end)> make;
  float start;
  float moved;  // set after the tween was made, before its first step
  float end;
};

// Takes the colour by value, so the caller gets a changed copy with the other channels kept.
Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}

// In each row `moved` differs from `start`, so a tween that captured its start too early gives a
// wrong midpoint: for AnchorPos, (100 + 200) / 2 = 150 instead of (0 + 200) / 2 = 100. Setters and
// ends agree on the fixed parts, such as the 7 and the 50, so only the observed float moves.
const ShortcutCase kShortcuts[] = {
    {"AnchorPos", [](Element& e, float v) { e.rect->SetAnchoredPosition(Vector2(v, 7)); },
     [](const Element& e) { return e.rect->anchoredPosition().x; },
     [](Element& e, float end) { return tween::AnchorPos(e.rect, Vector2(end, 7), 1); }, 0, 100, 200},
    {"AnchorPosX", [](Element& e, float v) { e.rect->SetAnchoredPosition(Vector2(v, 7)); },
     [](const Element& e) { return e.rect->anchoredPosition().x; },
     [](Element& e, float end) { return tween::AnchorPosX(e.rect, end, 1); }, 0, -40, 40},
    {"AnchorPosY", [](Element& e, float v) { e.rect->SetAnchoredPosition(Vector2(7, v)); },
     [](const Element& e) { return e.rect->anchoredPosition().y; },
     [](Element& e, float end) { return tween::AnchorPosY(e.rect, end, 1); }, 0, 60, 120},
    {"SizeDelta", [](Element& e, float v) { e.rect->SetSizeDelta(Vector2(50, v)); },
     [](const Element& e) { return e.rect->sizeDelta().y; },
     [](Element& e, float end) { return tween::SizeDelta(e.rect, Vector2(50, end), 1); }, 100, 20, 220},
    {"ImageColor", [](Element& e, float v) { e.image->SetColor(Color(v, 0, 0, 1)); },
     [](const Element& e) { return e.image->color().r; },
     [](Element& e, float end) { return tween::Color(e.image, Color(end, 0, 0, 1), 1); }, 1, 0.5f, 0},
    {"ImageFade", [](Element& e, float v) { e.image->SetColor(WithAlpha(e.image->color(), v)); },
     [](const Element& e) { return e.image->color().a; },
     [](Element& e, float end) { return tween::Fade(e.image, end, 1); }, 1, 0.5f, 0},
    {"ImageFill", [](Element& e, float v) { e.image->SetFillAmount(v); },
     [](const Element& e) { return e.image->fillAmount(); },
     [](Element& e, float end) { return tween::FillAmount(e.image, end, 1); }, 1, 0.25f, 0.75f},
    {"TextColor", [](Element& e, float v) { e.text->SetColor(Color(0, v, 0, 1)); },
     [](const Element& e) { return e.text->color().g; },
     [](Element& e, float end) { return tween::Color(e.text, Color(0, end, 0, 1), 1); }, 0, 0.5f, 1},
    {"TextFade", [](Element& e, float v) { e.text->SetColor(WithAlpha(e.text->color(), v)); },
     [](const Element& e) { return e.text->color().a; },
     [](Element& e, float end) { return tween::Fade(e.text, end, 1); }, 0, 0.5f, 1},
    {"CanvasGroupFade", [](Element& e, float v) { e.group->alpha = v; },
     [](const Element& e) { return e.group->alpha; },
     [](Element& e, float end) { return tween::Fade(e.group, end, 1); }, 1, 0.5f, 0},
};

// Runs both tests below once per table row, each with a new world and element. The world is
// declared before the element so that it exists when the scene objects are created.
class UiShortcuts : public ::testing::TestWithParam<ShortcutCase> {
 protected:
  void Frames(int n) { t.Step(n); }  // 1/64 s each

  vostre::test::TestWorld t;
  Element e;
};

TEST_P(UiShortcuts, ReadTheStartWhenTheyStartAndEndOnTheGivenValue) {
  const ShortcutCase& c = GetParam();
  c.set(e, c.start);
  auto made = c.make(e, c.end);
  made->SetEase(Ease::Linear);
  // Written after the tween was made but before its first frame, so this is the value it has to
  // start from.
  c.set(e, c.moved);
  Frames(32);
  EXPECT_FLOAT_EQ(c.read(e), (c.moved + c.end) / 2);
  Frames(32);
  // Exact, unlike the midpoint, because the final write is the given end value.
  EXPECT_EQ(c.read(e), c.end);
  EXPECT_FALSE(made->IsActive());
}

TEST_P(UiShortcuts, AreKilledThroughTheirComponentAndStopWhenItIsDestroyed) {
  const ShortcutCase& c = GetParam();
  c.set(e, c.start);
  auto first = c.make(e, c.end);
  Frames(4);
  // Killing by the tween's own target id must hit exactly one tween, and completing it writes the
  // end value after only 4 frames.
  ASSERT_EQ(TweenManager::Default().Kill(first->TargetId(), true), 1);
  EXPECT_EQ(c.read(e), c.end);

  // Back to the start, so that the second tween has a distance to cover when its target
  // disappears.
  c.set(e, c.start);
  int completes = 0;
  auto second = c.make(e, c.end);
  second->OnComplete([&] { ++completes; });
  Frames(4);
  // The rect stays: its object goes. The other components go alone.
  const std::string name = c.name;
  // rfind with position 0 can match only at the front, so this is a prefix test: "Anchor" covers
  // AnchorPos, AnchorPosX and AnchorPosY.
  if (name.rfind("Anchor", 0) == 0 || name == "SizeDelta") {
    engine::Object::DestroyImmediate(e.object);
  } else if (name.rfind("Text", 0) == 0) {
    engine::Object::DestroyImmediate(e.text);
  } else if (name == "CanvasGroupFade") {
    engine::Object::DestroyImmediate(e.group);
  } else {
    // What remains are the rows starting with "Image".
    engine::Object::DestroyImmediate(e.image);
  }
  // 64 frames are more than the 60 the tween had left, so a tween that had kept running would have
  // completed and raised the count.
  Frames(64);
  EXPECT_FALSE(second->IsActive());
  EXPECT_EQ(completes, 0);
  // A destroyed target is a normal way for a tween to end and must not be logged as an error.
  EXPECT_TRUE(t.log->Texts(LogChannel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, UiShortcuts, ::testing::ValuesIn(kShortcuts),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers rules that concern particular components and so do not fit the table. It uses the same
// world and element, without a parameter.
class UiShortcutRules : public ::testing::Test {
 protected:
  void Frames(int n) { t.Step(n); }

  vostre::test::TestWorld t;
  Element e;
};

TEST_F(UiShortcutRules, KillingOneComponentLeavesTheOthersTweensRunning) {
  // Three tweens on one scene object, each aimed at a different component, so a kill that matched
  // by object would count more than one.
  tween::Fade(e.image, 0, 1);
  tween::Fade(e.group, 0, 1);
  tween::AnchorPos(e.rect, Vector2(10, 10), 1);
  EXPECT_EQ(tween::Kill(e.image), 1);
  EXPECT_TRUE(tween::IsTweening(e.group));
  // A rect is its object's transform: the transform's kill finds its tweens.
  EXPECT_EQ(tween::Kill(e.object->transform()), 1);
  EXPECT_TRUE(tween::IsTweening(e.group));
}

TEST_F(UiShortcutRules, AnAlphaTweenKeepsTheColourOthersWriteMeanwhile) {
  e.image->SetColor(Color(1, 1, 1, 1));
  tween::Fade(e.image, 0, 1)->SetEase(Ease::Linear);
  // After 16 frames alpha is 0.75. The next write changes red, green and blue but passes the
  // current alpha through, as another user of the image might.
  Frames(16);
  e.image->SetColor(Color(0.2f, 0.4f, 0.6f, e.image->color().a));
  Frames(16);
  // The fade has to read the current colour at each write and replace only its alpha.
  // Interpolating the whole colour from the captured start would bring back white.
  EXPECT_EQ(e.image->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
}

TEST_F(UiShortcutRules, AFillTweenEndsWithinTheImagesRange) {
  e.image->SetFillAmount(0.5f);
  // The end is limited to 0..1 when the tween is made, so no step is needed to see it: 1.5 becomes
  // 1 and -2 becomes 0. NaN becomes 0, so it cannot reach the image.
  EXPECT_EQ(tween::FillAmount(e.image, 1.5f, 1)->EndValue(), 1);
  EXPECT_EQ(tween::FillAmount(e.image, -2, 1)->EndValue(), 0);
  EXPECT_EQ(tween::FillAmount(e.image, std::nanf(""), 1)->EndValue(), 0);
}

TEST_F(UiShortcutRules, SnappedRectTweensWriteWholeNumbers) {
  tween::AnchorPos(e.rect, Vector2(10, 3), 1, true)->SetEase(Ease::Linear);
  // The size is not set beforehand, so the tween starts from the element's initial 100 by 100, and
  // a quarter of the way to 0 is 75.
  tween::SizeDelta(e.rect, Vector2(0, 0), 1, true)->SetEase(Ease::Linear);
  Frames(16);  // a quarter: 2.5 and 0.75 snap to 2 and 1; 75 stays
  EXPECT_EQ(e.rect->anchoredPosition(), Vector2(2, 1));
  EXPECT_EQ(e.rect->sizeDelta(), Vector2(75, 75));
}

}  // namespace
