/*
 * Checks how a rect's size and place follow from its anchors, pivot, anchored position and size
 * delta, and that the relation holds when a parent changes, a position is written or an object is
 * moved, replaced or copied. The tests build a 400 x 300 panel whose middle is its origin, hang
 * children on it and compare with numbers worked out by hand. Local positions are measured from
 * the parent's pivot, anchored positions from the anchors. The last test sends the same layout
 * through a written bundle and a live copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"
#include "tools/content/writers/BundleWriter.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Compares field by field so that a failure names the wrong side and small rounding differences
// pass.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

class RectTransformFixture : public ::testing::Test {
 protected:
  // A 400 x 300 root panel, pivot in the middle: its rect is (-200, -150, 400, 300).
  Ref<RectTransform> Panel() {
    Ref<SceneObject> panel = SceneObject::CreateUI("Panel");
    auto rect = panel->transform().Cast<RectTransform>();
    // The panel has no parent, so there is no anchor span to add and its size delta is its size.
    rect->SetSizeDelta({400, 300});
    return rect;
  }

  // Keeps the local values when it sets the parent, so a child starts with its default anchors in
  // the middle of the parent.
  Ref<RectTransform> Child(const Ref<RectTransform>& parent, const std::string& name = "Child") {
    Ref<SceneObject> child = SceneObject::CreateUI(name);
    child->transform()->SetParent(parent, false);
    return child->transform().Cast<RectTransform>();
  }

  vostre::test::TestWorld test_;
};

struct PlacementCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect rect;
  Vector2 localPosition;
};

TEST_F(RectTransformFixture, RectAndLocalPositionFollowAnchorsPivotAndParentRect) {
  // A side is the anchor span times the parent's side plus the size delta, and the rect starts at
  // minus the pivot times that side. The local position is the anchor point chosen by the pivot
  // plus the anchored position. For the split anchors the width is 0.5 x 400 + 10 = 210, and a
  // pivot x of 0 picks the left anchor at -200 + 0.25 x 400 = -100.
  const PlacementCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {0, 0, 100, 50}, {-195, -145}},
      {"stretched both ways", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -145, 380, 290}, {0, 0}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {-200, -40, 400, 40}, {0, 140}},
      {"split anchors, left pivot", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {0, 0}, {10, 20}, {0, -10, 210, 20},
       {-100, 0}},
  };
  Ref<RectTransform> panel = Panel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new child for each case, so that no setting carries over from the one before.
    Ref<RectTransform> child = Child(panel);
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(child->rect(), c.rect);
    EXPECT_EQ(child->localPosition(), Vector3(c.localPosition.x, c.localPosition.y, 0));
    EXPECT_EQ(child->anchoredPosition(), c.anchoredPosition);
  }
}

TEST_F(RectTransformFixture, StretchedChildrenFollowWhenTheParentRectChanges) {
  Ref<RectTransform> panel = Panel();
  Ref<RectTransform> strip = Child(panel);
  strip->SetAnchorMin({0, 1});
  strip->SetAnchorMax({1, 1});
  strip->SetPivot({0.5f, 1});
  strip->SetSizeDelta({0, 40});
  strip->SetAnchoredPosition({0, -10});
  Ref<RectTransform> inner = Child(strip, "Inner");
  inner->SetAnchorMin({0, 0});
  inner->SetAnchorMax({1, 1});
  inner->SetSizeDelta({-10, 0});

  // The panel alone is changed; the strip and its child must follow without being touched.
  panel->SetSizeDelta({800, 600});

  EXPECT_FLOAT_EQ(strip->rect().width, 800);
  // The panel's top edge is now at 300, and the strip's pivot hangs 10 below it. The anchored
  // position is the stored value and stays as it was, while the local position is worked out anew.
  EXPECT_EQ(strip->localPosition(), Vector3(0, 290, 0));
  EXPECT_EQ(strip->anchoredPosition(), Vector2(0, -10));
  EXPECT_FLOAT_EQ(inner->rect().width, 790);
  // Its anchor reference is the strip's centre, which sits 20 below the strip's pivot.
  EXPECT_EQ(inner->localPosition(), Vector3(0, -20, 0));
}

TEST_F(RectTransformFixture, OffsetsMoveOneCornerAndKeepTheOther) {
  Ref<RectTransform> panel = Panel();
  Ref<RectTransform> child = Child(panel);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetSizeDelta({-20, -10});
  // The child is 20 narrower and 10 lower than the panel and centred in it, which leaves 10 on the
  // left and right and 5 at the top and bottom.
  EXPECT_EQ(child->offsetMin(), Vector2(10, 5));
  EXPECT_EQ(child->offsetMax(), Vector2(-10, -5));

  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
  // The size delta is the upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60.
  // With the pivot in the middle the anchored position is their average, (10 - 30) / 2 = -10 and
  // (20 - 40) / 2 = -10.
  EXPECT_EQ(child->sizeDelta(), Vector2(-40, -60));
  EXPECT_EQ(child->anchoredPosition(), Vector2(-10, -10));
  ExpectRect(child->rect(), {-180, -120, 360, 240});

  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(child->rect().width, 100);
  // The anchors stay stretched over 400, so a width of 100 needs a delta of 100 - 400 = -300. The
  // other axis is left alone.
  EXPECT_EQ(child->sizeDelta(), Vector2(-300, -60));
}

TEST_F(RectTransformFixture, WritingPositionsSetsTheAnchoredPosition) {
  Ref<RectTransform> panel = Panel();
  Ref<RectTransform> child = Child(panel);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({0, 0});
  child->SetLocalPosition({-150, -100, 3});
  // The anchors sit on the panel's bottom-left corner at (-200, -150), so local (-150, -100) is
  // (50, 50) from there. The z value has no anchor and passes through unchanged.
  EXPECT_EQ(child->anchoredPosition(), Vector2(50, 50));
  EXPECT_EQ(child->anchoredPosition3D(), Vector3(50, 50, 3));

  panel->SetLocalPosition({1000, 0, 0});
  child->SetPosition({860, -90, 0});
  // World 860 is local -140 under the moved panel, and -140 + 200 = 60; in y, -90 + 150 = 60.
  EXPECT_EQ(child->anchoredPosition(), Vector2(60, 60));
  child->Translate({1, 2, 0});
  EXPECT_EQ(child->anchoredPosition(), Vector2(61, 62));
}

TEST_F(RectTransformFixture, ReparentingKeepsTheAnchoredPositionOrTheWorldPosition) {
  Ref<RectTransform> panel = Panel();
  Ref<RectTransform> other = Panel();
  other->SetSizeDelta({100, 100});
  other->SetLocalPosition({500, 0, 0});
  Ref<RectTransform> child = Child(panel);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({0, 0});
  child->SetAnchoredPosition({10, 10});

  child->SetParent(other, false);
  EXPECT_EQ(child->anchoredPosition(), Vector2(10, 10));
  // The new parent's bottom-left corner is at (-50, -50), and the kept anchored position of 10
  // leads to -40.
  EXPECT_EQ(child->localPosition(), Vector3(-40, -40, 0));

  const Vector3 world = child->position();
  child->SetParent(panel, true);
  EXPECT_EQ(child->position(), world);
  // The world position is (500 - 40, -40) = (460, -40). From the first panel's corner at (-200,
  // -150) that is (660, 110), so the anchored position has to change to keep the child in place.
  EXPECT_EQ(child->anchoredPosition(), Vector2(660, 110));
}

TEST_F(RectTransformFixture, WorldCornersGoBottomLeftTopLeftTopRightBottomRight) {
  Ref<RectTransform> panel = Panel();
  panel->SetLocalPosition({100, 100, 0});
  panel->SetLocalScale({2, 2, 1});
  Ref<RectTransform> child = Child(panel);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({0, 0});
  child->SetPivot({0, 0});
  child->SetSizeDelta({100, 50});
  child->SetAnchoredPosition({5, 5});

  const auto corners = child->GetWorldCorners();
  // The child's corner is at (-195, -145) in the panel; doubled and moved by 100 it lands on
  // (-290, -190). The far corners lie 200 and 100 further on, twice the child's size.
  EXPECT_EQ(corners[0], Vector3(-290, -190, 0));
  EXPECT_EQ(corners[1], Vector3(-290, -90, 0));
  EXPECT_EQ(corners[2], Vector3(-90, -90, 0));
  EXPECT_EQ(corners[3], Vector3(-90, -190, 0));

  // Edges count as inside.
  const Rect rect = child->rect();
  // The pivot is the bottom-left corner, so the rect runs from (0, 0) to (100, 50) in the child's
  // own space, untouched by the panel's scale.
  EXPECT_TRUE(rect.Contains(Vector2(100, 50)));
  EXPECT_TRUE(rect.Contains(Vector2(0, 0)));
  EXPECT_FALSE(rect.Contains(Vector2(100.01f, 25)));

  Ref<RectTransform> grandchild = Child(child, "Grandchild");
  grandchild->SetSizeDelta({300, 10});
  // Bounds are given in the panel's space, before its scale. The child's centre is at x -195 + 50
  // = -145, and 150 to either side gives -295 and 5. In y the child's own 50 is the larger extent.
  const engine::Bounds bounds = engine::CalculateRelativeRectTransformBounds(*panel, *child);
  // The grandchild (300 wide around the child's centre) widens the child's 100 x 50.
  EXPECT_EQ(bounds.Min(), Vector3(-295, -145, 0));
  EXPECT_EQ(bounds.Max(), Vector3(5, -95, 0));
}

TEST_F(RectTransformFixture, AddingARectTransformReplacesThePlainOneInPlace) {
  Ref<SceneObject> parent = SceneObject::Create("Parent");
  Ref<SceneObject> first = SceneObject::Create("First");
  Ref<SceneObject> object = SceneObject::Create("Object");
  Ref<SceneObject> child = SceneObject::Create("Child");
  // The sibling is attached first so that the object has index 1, which shows whether the
  // replacement keeps its place or goes to an end.
  first->transform()->SetParent(parent->transform());
  object->transform()->SetParent(parent->transform());
  child->transform()->SetParent(object->transform());
  object->transform()->SetLocalPosition({3, 4, 5});
  object->transform()->SetLocalScale({2, 2, 2});
  // Held across the replacement to show that a reference to the old transform becomes empty.
  Ref<engine::Transform> plain = object->transform();

  Ref<RectTransform> rect = object->AddComponent<RectTransform>();
  ASSERT_TRUE(rect);
  EXPECT_FALSE(plain);
  EXPECT_EQ(object->transform(), rect);
  EXPECT_EQ(object->GetComponent<engine::Transform>(), rect);
  // Still one component: the new transform takes the old one's slot along with its parent, its
  // children and its local values.
  EXPECT_EQ(object->componentCount(), 1);
  EXPECT_EQ(rect->parent(), parent->transform());
  EXPECT_EQ(rect->GetSiblingIndex(), 1);
  EXPECT_EQ(parent->transform()->GetChild(1), rect);
  EXPECT_EQ(child->transform()->parent(), rect);
  EXPECT_EQ(rect->localPosition(), Vector3(3, 4, 5));
  EXPECT_EQ(rect->localScale(), Vector3(2, 2, 2));
  // Against an empty parent rect the anchored position is the local position.
  EXPECT_EQ(rect->anchoredPosition(), Vector2(3, 4));

  // A second transform is refused with an empty reference and a logged error, and the one in place
  // stays. GetOrAddComponent finds that one and has nothing to add.
  EXPECT_FALSE(object->AddComponent<RectTransform>());
  EXPECT_TRUE(test_.log->Contains(engine::LogChannel::Error, "'Object' already has a transform of its own kind"));
  EXPECT_EQ(object->GetOrAddComponent<RectTransform>(), rect);
}

// The strip repeats the top strip case from the placement table. Its "position" gives z alone,
// since x and y follow from the anchored position.
const char* kPanelTemplate = R"({
  "name": "Panel",
  "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 400, "y": 300}}}],
  "children": [{"name": "Strip", "position": {"z": 7},
    "components": [{"type": "RectTransform", "fields": {
      "anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1}, "pivot": {"x": 0.5, "y": 1},
      "anchoredPosition": {"x": 0, "y": -10}, "sizeDelta": {"x": 0, "y": 40}}}]}]})";

// Used for the template's instance and for its copy, so both must match in full. A failed ASSERT
// here leaves this helper but not the test that called it.
void ExpectStripPanel(const Ref<SceneObject>& panel) {
  auto rect = panel->transform().Cast<RectTransform>();
  ASSERT_TRUE(rect);
  ExpectRect(rect->rect(), {-200, -150, 400, 300});
  auto strip = panel->transform()->Find("Strip").Cast<RectTransform>();
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->anchorMin(), Vector2(0, 1));
  EXPECT_EQ(strip->pivot(), Vector2(0.5f, 1));
  ExpectRect(strip->rect(), {-200, -40, 400, 40});
  // The y is the panel's top edge at 150 less 10, and the 7 shows that the template's z survives
  // beside the anchored position.
  EXPECT_EQ(strip->localPosition(), Vector3(0, 140, 7));
}

TEST_F(RectTransformFixture, TemplatesAndLiveCopiesCarryRectTransforms) {
  engine::BundleWriter writer("ui");
  writer.AddAsset("Panel", engine::AssetKind::Template, kPanelTemplate);
  // The bundle is written and loaded in memory, so the template passes through the real format
  // without touching a file.
  auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
  ASSERT_TRUE(bundle);
  auto original = bundle->LoadAsset<engine::ObjectTemplate>("Panel");
  ASSERT_TRUE(original);

  Ref<SceneObject> panel = engine::Instantiate(original);
  ExpectStripPanel(panel);

  Ref<RectTransform> canvas = Panel();
  canvas->SetSizeDelta({1000, 1000});
  // Copies the live panel, not the template, under a larger parent. Its anchors are together in
  // the middle, so the parent's 1000 x 1000 does not change its 400 x 300, and it stays centred
  // with an anchored position of zero.
  Ref<SceneObject> copy = engine::Instantiate(panel, canvas);
  ExpectStripPanel(copy);
  EXPECT_EQ(copy->transform()->parent(), canvas);
  EXPECT_EQ(copy->transform().Cast<RectTransform>()->anchoredPosition(), Vector2(0, 0));
}

}  // namespace
