/*
 * Checks which camera is chosen as the main one as tags, enabled flags, active states and object
 * lifetimes change, and which cameras are listed at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Camera;
using engine::Ref;
using engine::SceneObject;

Ref<Camera> TaggedCamera(const char* name, const char* tag = "MainCamera") {
  auto object = SceneObject::Create(name);
  object->SetTag(tag);
  return object->AddComponent<Camera>();
}

TEST(CameraMainTest, MissingWithoutATaggedEnabledCameraOnAnActiveObject) {
  vostre::test::TestWorld t;
  EXPECT_FALSE(Camera::main());
  auto untagged = TaggedCamera("Untagged", "Untagged");
  auto disabled = TaggedCamera("Disabled");
  disabled->SetEnabled(false);
  auto hidden = TaggedCamera("Hidden");
  hidden->sceneObject()->SetActive(false);
  // The tag alone is not enough: this object has no camera.
  SceneObject::Create("NoCamera")->SetTag("MainCamera");
  EXPECT_FALSE(Camera::main());
  // The list ignores tags but leaves out disabled cameras and those on inactive objects.
  EXPECT_EQ(Camera::allCameras(), std::vector<Ref<Camera>>{untagged});
}

TEST(CameraMainTest, TheFirstInCreationOrderWinsAndTheChoiceFollowsChanges) {
  vostre::test::TestWorld t;
  auto first = TaggedCamera("First");
  auto second = TaggedCamera("Second");
  EXPECT_EQ(Camera::main(), first);

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);
  // Enabled again but without the tag, the first camera stays out of the choice.
  first->sceneObject()->SetTag("Untagged");
  EXPECT_EQ(Camera::main(), second);

  // On one object, the first enabled camera in component order.
  auto extra = second->sceneObject()->AddComponent<Camera>();
  second->SetEnabled(false);
  EXPECT_EQ(Camera::main(), extra);

  // This takes both of the object's cameras with it. The first camera is still listed, but lacks
  // the tag to be main.
  SceneObject::DestroyImmediate(second->sceneObject());
  EXPECT_FALSE(Camera::main());
  EXPECT_EQ(Camera::allCameras(), std::vector<Ref<Camera>>{first});
}

// No TestWorld is created here, and the lookup must still return an empty reference.
TEST(CameraMainTest, NoWorldNoMainCamera) { EXPECT_FALSE(Camera::main()); }

}  // namespace
