/*
 * Checks the meshes that graphics build, when they rebuild them, and how images, texts and buttons
 * answer to their settings. Tests about shape call Rebuild directly and read the mesh, while the
 * test about timing steps frames and counts rebuilds. Mesh effects run after the graphic has
 * filled its mesh and work on that same mesh one after another. Most elements stand alone without
 * a canvas, with their pivot in the middle of a 100 x 50 rect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/events/EventDelivery.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Image;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Written by the effects in the order they run; SetUp empties it because it outlives a single
// test.
std::vector<std::string> effects;

// Records its turn and moves the mesh's first vertex, so the order of effects shows.
class RecordingEffect : public engine::Behaviour, public engine::IMeshModifier {
 public:
  explicit RecordingEffect(std::string name) : name_(std::move(name)) {}
  // Notes the vertex count it was given and then empties the mesh, so an effect that runs later
  // sees 0 vertices.
  void ModifyMesh(engine::VertexHelper& mesh) override {
    effects.push_back(name_ + " saw " + std::to_string(mesh.currentVertCount()));
    mesh.Clear();
  }

 private:
  std::string name_;
};

// Draws nothing, as an input blocker does.
class BlockerImage : public Image {
 protected:
  // Replaces the image's own quad with an empty mesh and leaves the rest of the image's behaviour
  // as it is.
  void OnPopulateMesh(engine::VertexHelper& mesh) override { mesh.Clear(); }
};

class GraphicFixture : public ::testing::Test {
 protected:
  void SetUp() override { effects.clear(); }

  // The default size puts the corners at (-50, -25) and (50, 25), the numbers the mesh tests
  // expect.
  template <class T>
  Ref<T> Element(const char* name, Vector2 size = {100, 50}) {
    Ref<SceneObject> object = SceneObject::CreateUI(name);
    object->transform().Cast<RectTransform>()->SetSizeDelta(size);
    return object->AddComponent<T>();
  }

  vostre::test::TestWorld test_;
};

TEST_F(GraphicFixture, FillAmountIsAlwaysWithinZeroAndOne) {
  Ref<Image> image = Element<Image>("Bar");
  // Values outside the range are clamped when they are set. NaN compares false with everything, so
  // it needs a result of its own, and that is 0; infinity clamps to 1 like any large number.
  const struct {
    float set;
    float read;
  } cases[] = {{0.25f, 0.25f}, {-0.5f, 0}, {1.5f, 1}, {0, 0}, {1, 1},
               {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    image->SetFillAmount(c.set);
    EXPECT_EQ(image->fillAmount(), c.read);
  }
}

TEST_F(GraphicFixture, AHorizontalFillCutsTheQuadFromItsOrigin) {
  Ref<Image> image = Element<Image>("Bar");
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillAmount(0.25f);
  image->Rebuild();
  ASSERT_EQ(image->mesh().currentVertCount(), 4);
  // A quarter of the width of 100 is 25, so the quad runs from x -50 to -25. Its texture
  // coordinates are cut at 0.25 as well, which crops the picture instead of squeezing it.
  EXPECT_EQ(image->mesh().vertices()[0].position, Vector3(-50, -25, 0));
  EXPECT_EQ(image->mesh().vertices()[2].position, Vector3(-25, 25, 0));
  EXPECT_EQ(image->mesh().vertices()[2].uv0, engine::Vector4(0.25f, 1, 0, 0));
  image->SetFillOrigin(Image::kOriginRight);
  image->Rebuild();
  // From the right the same 25 units start at 50 - 25 = 25.
  EXPECT_EQ(image->mesh().vertices()[0].position, Vector3(25, -25, 0));
  image->SetFillAmount(0);
  image->Rebuild();
  // An empty fill leaves no vertices at all rather than a quad of zero width.
  EXPECT_EQ(image->mesh().currentVertCount(), 0);
}

TEST_F(GraphicFixture, TheDefaultMeshIsOneQuadOfTheRect) {
  Ref<Image> image = Element<Image>("Quad");
  image->SetColor({1, 0, 0, 0.5f});
  image->Rebuild();
  const auto& mesh = image->mesh();
  ASSERT_EQ(mesh.currentVertCount(), 4);
  // Bottom-left, top-left, top-right, bottom-right; triangles 0 1 2 and 2 3 0.
  EXPECT_EQ(mesh.vertices()[0].position, Vector3(-50, -25, 0));
  EXPECT_EQ(mesh.vertices()[1].position, Vector3(-50, 25, 0));
  EXPECT_EQ(mesh.vertices()[2].position, Vector3(50, 25, 0));
  EXPECT_EQ(mesh.vertices()[3].position, Vector3(50, -25, 0));
  EXPECT_EQ(mesh.indices(), (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));
  // An alpha of 0.5 is 127.5 of 255 and rounds up to 128.
  EXPECT_EQ(mesh.vertices()[0].color, engine::Color32(255, 0, 0, 128));
  std::vector<engine::UIVertex> stream;
  mesh.GetUIVertexStream(stream);
  // The stream writes out a vertex for each index, so the 4 shared corners become 6. The last
  // index is 0, which makes the last entry the bottom-left corner again.
  ASSERT_EQ(stream.size(), 6u);
  EXPECT_EQ(stream[5].position, Vector3(-50, -25, 0));
}

TEST_F(GraphicFixture, DirtyGraphicsRebuildInTheRenderPhaseThroughTheirEffects) {
  Ref<Image> image = Element<Image>("Icon");
  test_.Step();
  // A new image starts out dirty and is built on its first frame without being asked.
  EXPECT_EQ(image->rebuildCount(), 1);
  test_.Step();
  EXPECT_EQ(image->rebuildCount(), 1) << "nothing changed";

  // Two changes in one frame cost a single rebuild, because they just mark the image and the work
  // waits for the render phase.
  image->SetColor(engine::Color::Red());
  image->transform().Cast<RectTransform>()->SetSizeDelta({10, 10});
  test_.Step();
  EXPECT_EQ(image->rebuildCount(), 2);

  image->transform().Cast<RectTransform>()->SetSizeDelta({20, 10});
  test_.Step();
  EXPECT_EQ(image->rebuildCount(), 3) << "a new rect rebuilds too";

  // Disable then enable forces a rebuild.
  image->SetEnabled(false);
  image->SetEnabled(true);
  test_.Step();
  EXPECT_EQ(image->rebuildCount(), 4);

  // The effects are added in the order they should run, with a disabled one between them that must
  // be skipped.
  auto first = image->sceneObject()->AddComponent<RecordingEffect>("first");
  auto off = image->sceneObject()->AddComponent<RecordingEffect>("off");
  off->SetEnabled(false);
  image->sceneObject()->AddComponent<RecordingEffect>("last");
  image->SetVerticesDirty();
  test_.Step();
  // The first effect gets the image's 4 vertices and clears them, so the last one gets 0. The mesh
  // that remains is what the last effect left.
  EXPECT_EQ(effects, (std::vector<std::string>{"first saw 4", "last saw 0"}));
  EXPECT_EQ(image->mesh().currentVertCount(), 0);
}

TEST_F(GraphicFixture, ADrawsNothingImageIsStillARayCastTarget) {
  Ref<BlockerImage> blocker = Element<BlockerImage>("Mask");
  blocker->Rebuild();
  EXPECT_EQ(blocker->mesh().currentVertCount(), 0);
  EXPECT_TRUE(blocker->raycastTarget());
  // Being hit depends on the image's settings and its groups and not on its mesh, so an image
  // without vertices still stops rays until a group lets them through.
  EXPECT_TRUE(blocker->Raycast({0, 0}, {}));
  auto group = blocker->sceneObject()->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_FALSE(blocker->Raycast({0, 0}, {}));
}

TEST_F(GraphicFixture, SetNativeSizeTakesTheSpritesRectInUiUnits) {
  Ref<SceneObject> canvas = SceneObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  Ref<Image> image = Element<Image>("Icon");
  image->transform()->SetParent(canvas->transform(), false);
  auto rect = image->transform().Cast<RectTransform>();
  // Stretched anchors would make the size delta a difference from the canvas's size. SetNativeSize
  // must therefore bring the anchors together before it writes a size.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});

  image->SetNativeSize();
  EXPECT_EQ(rect->sizeDelta(), Vector2(100, 50)) << "no sprite: unchanged";

  auto texture = std::make_shared<engine::Texture2D>("atlas", 256, 128);
  // The sprite is a 64 x 32 pixel piece of a 256 x 128 texture, with 200 pixels to a unit.
  auto sprite = std::make_shared<engine::Sprite>("icon", Ref<engine::Texture2D>(texture), engine::Rect(64, 0, 64, 32),
                                                 Vector2(0.5f, 0.5f), 200.0f);
  image->SetSprite(Ref<engine::Sprite>(sprite));
  image->SetNativeSize();
  // The upper anchor is moved onto the lower one, so the size delta is now the size itself. At 200
  // pixels per unit the 64 x 32 pixels come to 32 x 16.
  EXPECT_EQ(rect->anchorMax(), Vector2(0, 0));
  EXPECT_EQ(rect->sizeDelta(), Vector2(32, 16));
  image->Rebuild();
  // Texture coordinates are the sprite's edges over the texture's size: 64 / 256 = 0.25 and 128 /
  // 256 = 0.5 across, 0 and 32 / 128 = 0.25 up.
  EXPECT_EQ(image->mesh().vertices()[0].uv0, engine::Vector4(0.25f, 0, 0, 0));
  EXPECT_EQ(image->mesh().vertices()[2].uv0, engine::Vector4(0.5f, 0.25f, 0, 0));
}

TEST_F(GraphicFixture, PreferredWidthCountsTheVisibleCharactersOfTheWidestLine) {
  Ref<engine::Text> text = Element<engine::Text>("Label");
  text->SetFontSize(20);
  // At font size 20 a character counts as 10 wide. Known tags count nothing while rich text is on,
  // but with it off all 9 characters of "<b>Hi</b>" do, and so does an unknown tag. A size tag
  // does not change the width: "red big" is 7 x 10 = 70. Characters are counted and not bytes, so
  // the two Chinese ones give 20.
  const struct {
    const char* text;
    bool rich;
    float width;
  } cases[] = {
      {"Hello", true, 50},
      {"<b>Hi</b>\nThere", true, 50},
      {"<b>Hi</b>", false, 90},
      {"<color=#FF0000>red</color> <size=30>big</size>", true, 70},
      {"<notatag>", true, 90},
      {"你好", true, 20},
      {"", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    text->SetText(c.text);
    text->SetSupportRichText(c.rich);
    EXPECT_FLOAT_EQ(text->preferredWidth(), c.width);
  }
  text->SetText("a\nb\nc");
  text->SetLineSpacing(1.5f);
  // Three lines of 20 at a spacing of 1.5 make 90.
  EXPECT_FLOAT_EQ(text->preferredHeight(), 90);
}

TEST_F(GraphicFixture, ButtonInvokesItsListenersInOrderWhileInteractable) {
  Ref<Image> image = Element<Image>("Button");
  Ref<engine::Button> button = image->sceneObject()->AddComponent<engine::Button>();
  // The button was given no image; it finds the one on its own object.
  EXPECT_EQ(button->image(), image);
  std::vector<int> calls;
  button->onClick.AddListener([&calls] { calls.push_back(1); });
  button->onClick.AddListener([&calls] { calls.push_back(2); });
  engine::PointerEventData click;
  engine::EventDelivery::PointerClick(image->sceneObject(), click);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  auto group = image->sceneObject()->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  engine::EventDelivery::PointerClick(image->sceneObject(), click);
  EXPECT_EQ(calls.size(), 2u);
  group->interactable = true;
  // The group allows clicks again, so the right button alone is the reason the listeners stay
  // silent.
  click.button = engine::PointerEventData::InputButton::Right;
  engine::EventDelivery::PointerClick(image->sceneObject(), click);
  EXPECT_EQ(calls.size(), 2u);

  button->onClick.RemoveAllListeners();
  // Back to the left button, so that the empty listener list is all that can keep the count at 2.
  click.button = engine::PointerEventData::InputButton::Left;
  engine::EventDelivery::PointerClick(image->sceneObject(), click);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

}  // namespace
