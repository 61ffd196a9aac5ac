/*
 * Drives scripted mouse input through world steps and records which object receives the press and
 * release messages. Input is set first and takes effect when the fixture steps, so the order of
 * these calls is the scenario itself. The camera turns the pointer position into a pick against
 * the sphere collider.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/ObjectMessages.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using Texts = std::vector<std::string>;

class MouseJournal : public engine::Behaviour, public engine::MouseMessages {
 public:
  // The journal is borrowed, so it has to outlive the component.
  explicit MouseJournal(Texts* journal) : journal_(journal) {}
  void OnMouseDown() override { journal_->push_back(GetName() + " down"); }
  void OnMouseUp() override { journal_->push_back(GetName() + " up"); }

 private:
  Texts* journal_;
};

TEST(ColliderMouseTest, TheReleaseGoesToTheObjectThatGotThePress) {
  vostre::test::TestWorld fixture;
  Texts journal;
  Ref<SceneObject> cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
  Ref<SceneObject> button = SceneObject::Create("Button");
  button->transform()->SetPosition({0, 0, 10});
  button->AddComponent<engine::SphereCollider>()->radius = 1;
  button->AddComponent<MouseJournal>(&journal);
  // The middle pixel looks straight along the camera's forward axis, where the button sits 10
  // units away.
  const engine::Vector2 centre(static_cast<float>(camera->pixelWidth()) / 2, static_cast<float>(camera->pixelHeight()) / 2);
  engine::InputScript& input = engine::Input::Script();

  input.SetMousePosition({1, 1});  // over nothing
  input.PressMouseButton(0);
  fixture.Step();
  input.ReleaseMouseButton(0);
  fixture.Step();
  EXPECT_TRUE(journal.empty());

  input.SetMousePosition(centre);
  input.PressMouseButton(0);
  fixture.Step();
  EXPECT_EQ(journal, Texts{"Button down"});
  // The pointer leaves the button while the mouse button is held, yet the release still reaches
  // the object that was pressed.
  input.SetMousePosition({1, 1});
  fixture.Step();
  input.ReleaseMouseButton(0);
  fixture.Step();
  EXPECT_EQ(journal, (Texts{"Button down", "Button up"}));

  // Beyond the far plane nothing is pressed.
  camera->farClipPlane = 5;
  // The sphere's nearest point is at z = 9, beyond the far plane at 5, so the journal keeps its
  // two entries.
  input.SetMousePosition(centre);
  input.PressMouseButton(0);
  fixture.Step();
  EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
