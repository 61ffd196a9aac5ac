/*
 * Writes a JSON template into an asset bundle held in memory, loads it back and instantiates it,
 * then checks that the field values arrive on the live components. The data passes through the
 * writer, the bundle and the template before it becomes scene objects. The test world has to exist
 * first, because the clone is created in it. The camera is then fetched through Camera::main and
 * the other object by its path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "tests/fixtures/TestWorld.h"
#include "tools/content/writers/BundleWriter.h"

namespace {

using engine::Ref;
using engine::SceneObject;

TEST(RenderTemplateTest, TemplatesCarryCamerasAndRecordedRenderers) {
  vostre::test::TestWorld t;
  engine::BundleWriter writer("scene");
  writer.AddAsset("Cameras", engine::AssetKind::Template, R"({"name": "Cameras", "children": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {
          "orthographic": true, "orthographicSize": 7.5, "nearClipPlane": 0.5, "depth": -1,
          "rect": {"x": 0.25, "width": 0.5}, "depthTextureMode": 1}}]},
      {"name": "Hand", "components": [{"type": "Animation", "fields": {"clips": ["HandD", "Idle"]}},
                                      {"type": "LineRenderer", "fields": {"startWidth": 0.25, "useWorldSpace": false}},
                                      {"type": "MeshFilter"}]}]})");
  auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
  Ref<SceneObject> cameras = engine::Instantiate(bundle->LoadAsset<engine::ObjectTemplate>("Cameras"));
  ASSERT_TRUE(cameras);
  // Checked before the single fields, so a complaint raised while loading or instantiating fails
  // the test even if the values below come out right.
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Warning).empty());

  Ref<engine::Camera> main = engine::Camera::main();
  ASSERT_TRUE(main);
  // Only the root of the clone gets "(Clone)" added to its name; children keep theirs, so paths
  // start with the changed root name.
  EXPECT_EQ(main->sceneObject(), SceneObject::Find("Cameras(Clone)/Main Camera"));
  EXPECT_TRUE(main->orthographic);
  EXPECT_EQ(main->orthographicSize, 7.5f);
  EXPECT_EQ(main->nearClipPlane, 0.5f);
  EXPECT_EQ(main->depth, -1);
  // The template gives only x and width. The missing y and height keep the full view's 0 and 1
  // instead of becoming zero.
  EXPECT_EQ(main->rect, engine::Rect(0.25f, 0, 0.5f, 1));
  // Enum fields are written as numbers in the template; the 1 there arrives as Depth.
  EXPECT_EQ(main->depthTextureMode, engine::DepthTextureMode::Depth);
  EXPECT_FALSE(main->targetTexture);

  Ref<SceneObject> hand = SceneObject::Find("Cameras(Clone)/Hand");
  EXPECT_EQ(hand->GetComponent<engine::Animation>()->clips, (std::vector<std::string>{"HandD", "Idle"}));
  EXPECT_EQ(hand->GetComponent<engine::LineRenderer>()->startWidth, 0.25f);
  EXPECT_FALSE(hand->GetComponent<engine::LineRenderer>()->useWorldSpace);
  // A component entry without "fields" is still added.
  EXPECT_TRUE(hand->GetComponent<engine::MeshFilter>());
}

}  // namespace
